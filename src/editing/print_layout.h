#pragma once
// What a print-out holds, as plain text lines for a fixed-pitch font: the
// chosen banks' channel lists, talkgroup lists and settings, the bank-name
// sticker and the search ranges. The layout is built here without a printer;
// the window and the command line only paint the pages.
//
// Columns stand at fixed character positions: the first data column at
// position 7 (the line number before it), each further one 2 characters
// after the end of the previous column's header (the alpha tag column as
// wide as an alpha tag). A value longer than its column pushes the rest of
// the line on by one blank rather than being cut.

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace uvo {

class Grid;
class ScannerDocument;

enum class PrintBanks { None, All, One };

struct PrintChoice {
    PrintBanks banks = PrintBanks::All;
    int bank = 0; // 0..9 with PrintBanks::One
    // Which lists each bank prints.
    bool frequencies = true;
    bool talkgroups = true;
    bool bankSettings = false;
    bool sticker = false;      // "Banknames sticker"
    bool searchEdge = false;   // "Search / Edge Data"
    bool searchRanges = false; // "Search Ranges"
};

struct PrintContext {
    QString fileName; // the document's file name
    QDate date;
    QString alphaTagColumn = QStringLiteral("Alpha Tag");
    int alphaTagWidth = 12;
};

// One list: its heading lines, the column header line and one line per row.
struct PrintSection {
    QStringList heading;
    QString columns; // "" for a list without column headers
    QStringList rows;
};

struct PrintLayout {
    QString title; // the first line of every page
    std::vector<PrintSection> sections;
    [[nodiscard]] bool empty() const { return sections.empty(); }
};

namespace print {
inline const QString NothingToPrint =
    QStringLiteral("Nothing to print: the chosen banks are empty.");
// The font of every printed line.
inline const QString FontFamily = QStringLiteral("Lucida Console");
} // namespace print

[[nodiscard]] PrintLayout printLayout(const ScannerDocument& doc, const PrintChoice& choice,
                                      const PrintContext& context);

// A grid as a list: the header line and one line per grid line.
[[nodiscard]] PrintSection printGrid(const Grid& grid, const PrintContext& context);

// Pages of at most `linesPerPage` lines. Every page starts with the title
// and a blank line; a list whose heading, column line and first rows do not
// fit moves to the next page whole; a list that runs over a page goes on
// with its first heading line marked "(continued)" and its column line.
[[nodiscard]] std::vector<QStringList> paginate(const PrintLayout& layout, int linesPerPage);

} // namespace uvo
