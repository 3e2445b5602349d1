/*
 * Keeps a table of known editions and turns the built product name into the running program's
 * identity. modelForProduct maps the product name to a model number. set_scanner copies the
 * matching row's texts and, for model 96 only, the image sizes, which stay zero for other models.
 * current computes the identity once and hands out the same object afterwards.
 */
#include "document/edition.h"

#include "document/interaction.h"
#include "document/scanner_document.h"

#include <array>

namespace uvo::edition {

namespace {
struct EditionRow {
    const char* product;
    int model;
    const char* modelText;
    const char* version;
    bool byProduct; // listed in the product-name table (else only set_scanner knows it)
};

constexpr std::array kEditions{
    EditionRow{"UVO96", 96, "Radioshack PRO-96/PRO-2096/DTS-96", "1.24 build - 001", true},
    EditionRow{"UVO300", 300, "GRE PSR300/400(C) RS PRO163/164/97/2055 MFJ8322", "1.22 build 4",
               true},
    EditionRow{"UVO404", 100, "Radioshack PRO-404, PRO-405, GRE PSR100 and PSR200", "1.00 build 4",
               true},
    EditionRow{"UVO135", 135, "Radioshack PRO-135 & PRO-136", "1.21 build 1", true},
    EditionRow{"UVO137", 137, "Radioshack PRO-137", "1.22 build 1", true},
    EditionRow{"UVO160", 160, "Radioshack PRO-160 & PRO-162", "1.00 build 1", true},
    EditionRow{"UVO2000", 200, "AOR SR2000(A)", "1.03 build 1", true},
    EditionRow{"UVO1500", 1500, "Icom IC-R1500/R2500", "0.90 build 1", true},
    EditionRow{"UVO90", 1090, "Uniden UBC-90 family", "0.90 build 1", true},
    EditionRow{"UVO20", 1020, "Icom IC-R20", "0.90 build 1", true},
    EditionRow{"UVO ICOM SERIES", 1006, "Icom receivers", "0.90 build 1", true},
    EditionRow{"UVO444", 444, "Radioshack PRO-444", "0.80 build 1", false},
    EditionRow{"UVO-alfa", 1, "AOR AR-ALPHA", "0.10 build 1", false},
};
} // namespace

int modelForProduct(const QString& productName) {
    for (const EditionRow& e : kEditions)
        if (e.byProduct && productName == QLatin1String(e.product)) return e.model;
    // Rows with byProduct false never match here, so "UVO444" also falls back to model 300.
    return 300;
}

EditionIdentity set_scanner(int modelNumber, Interaction* ui) {
    EditionIdentity id;
    id.modelNumber = modelNumber;
    const EditionRow* row = nullptr;
    for (const EditionRow& e : kEditions)
        if (e.model == modelNumber) row = &e;
    if (!row) {
        if (ui) ui->message(QStringLiteral("please define scanner model"));
        return id;
    }
    id.programName = QString::fromLatin1(row->product);
    id.modelText = QString::fromLatin1(row->modelText);
    id.version = QString::fromLatin1(row->version);
    if (modelNumber == 96) {
        id.lines = 511;
        id.expectedLength = 32704;
        id.secondLength = 32640;
        id.banks = 10;
        id.channelsPerBank = 50;
        id.alphaTagLength = limits::AlphaTagLength;
    }
    // These notices go out only when a ui is given. current() passes none, so they never show for
    // the running identity.
    if (ui && modelNumber == 1020) ui->message(QStringLiteral("check filter_set routine!!"));
    if (ui && modelNumber == 1500)
        ui->message(QStringLiteral("WARNING beta version! Use at your own risk."));
    return id;
}

const EditionIdentity& current() {
    // Computed on the first call and kept for the program's life. set_scanner runs without a ui
    // here.
    static const EditionIdentity id = set_scanner(modelForProduct(ProductName));
    return id;
}

QString fileFilter() {
    // Description and pattern alternate, separated by "|".
    return QStringLiteral("UVO96 Binary Files|*.bin|RS CSV Data Files|*.rsf|All Files|*.*");
}

} // namespace uvo::edition
