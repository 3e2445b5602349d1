#pragma once
// Editions: one code base, one active scanner family per built program. The
// product name selects the model number; set_scanner fills the identity.

#include <QString>

namespace uvo {

class Interaction;

struct EditionIdentity {
    int modelNumber = 0;
    QString programName; // also the caption, the settings application and "[UVO],"
    QString modelText;
    QString version;
    // PRO-96 image parameters.
    int lines = 0;               // lines of line data (511)
    int expectedLength = 0;      // 32704
    int secondLength = 0;        // 32640 (DTS-96)
    int banks = 0;
    int channelsPerBank = 0;
    int alphaTagLength = 0;
    bool bankOffsetsRecord = false;
    bool p25 = false;
};

namespace edition {

// The product name this program is built as.
inline const QString ProductName = QStringLiteral("UVO96");

// Product name → model number; an unknown name runs as model 300.
[[nodiscard]] int modelForProduct(const QString& productName);

// Fills the identity for a model number. A model without a branch says
// "please define scanner model" and leaves the identity empty (model kept).
EditionIdentity set_scanner(int modelNumber, Interaction* ui = nullptr);

// The identity of the running program.
const EditionIdentity& current();

// Binary file filter of the open and save dialogs.
QString fileFilter();

} // namespace edition
} // namespace uvo
