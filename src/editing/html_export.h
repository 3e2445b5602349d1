#pragma once
// The web page of one grid: a bank's frequency grid or a trunk system's
// talkgroup grid, as a table with a heading, the file name and the date.
// One element per line, CR LF line ends, UTF-8. Every text taken from the
// document (cells, headers, names, the file name) is escaped, since a
// description imported from the online database may hold markup.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

namespace uvo {

class Grid;
class ScannerDocument;

namespace html {
inline const QString NoGrid = QStringLiteral("html export error, please select a grid first.");
inline const QString SaveCaption = QStringLiteral("Export Current Grid to Web Page:");
inline const QString FileFilter = QStringLiteral("HTML Files|*.html|All Files|*.*");
// Columns beyond this one are left off the page.
constexpr int MaxColumns = 12;
} // namespace html

struct HtmlSource {
    const Grid* grid = nullptr;
    bool frequencyGrid = false; // a bank's channel grid: frequencies end in "MHz"
    // Models with grids of variable length head the page with the system
    // (and group); models with fixed banks with the bank's name.
    bool autoExtend = false;
    QString bankName;
    QString systemName;
    QString groupName; // "" when no group is current
    QString fileName;  // the document's file name, without its folder
    QDate date;
};

// The page for the channel grid of `bank` (frequencyGrid) or the talkgroup
// grid of `system`; the names come from the bank table. Exactly one of the
// two is set; nullopt when it is out of range.
[[nodiscard]] std::optional<HtmlSource> htmlSourceForBank(const ScannerDocument& doc, int bank);
[[nodiscard]] std::optional<HtmlSource> htmlSourceForSystem(const ScannerDocument& doc, int system);

// &, <, > and " as character references.
[[nodiscard]] QString htmlEscaped(const QString& text);

[[nodiscard]] QByteArray htmlPage(const HtmlSource& source);

// The name the save dialog proposes: the document's name (without
// extension) + "_frequencies.html" or "_talkgroups.html".
[[nodiscard]] QString htmlProposedName(const QString& documentPath, bool frequencyGrid);

} // namespace uvo
