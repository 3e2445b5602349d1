#pragma once
// CSV export: one block of lines per grid, for spreadsheets. The first block
// opens with the program name and the export date; each further block opens
// with a line holding one blank. Every line ends in CR LF; the file is UTF-8.
//
// Header line: an empty field, then each column header in double quotes.
// Data line: the line number unquoted, then each cell in double quotes, and
// every "-" of the line turned into "_". A double quote inside a text is
// doubled so that the field stays one field for every CSV reader.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace uvo {

class Grid;
class Interaction;
class ScannerDocument;

// What the "Data:" frame of the export dialog can choose in this edition.
enum class CsvData { Frequencies, Talkgroups, AllData };
enum class CsvSystems { All, One, Active };

struct CsvChoice {
    CsvData data = CsvData::Frequencies;
    int bank = -1; // 0..9, or -1 for "All Banks"
    CsvSystems systems = CsvSystems::All;
    int system = 0; // with CsvSystems::One
};

namespace csv {
// The dialog's file filter and the name that means "nothing chosen".
inline const QString FileFilter = QStringLiteral("Comma Separated Files (*.csv)|*.csv");
inline const QString NoAccess = QStringLiteral("No access to file or file used by other software");
} // namespace csv

// The grids a choice exports, in file order. "All Data" is every bank, then
// every trunk system. `activeSystem` is the system on screen.
[[nodiscard]] std::vector<const Grid*> csvGrids(const ScannerDocument& doc, const CsvChoice& choice,
                                                int activeSystem);

// One block for `grid`, columns 1 .. cols - columnLimit. `appName` and `date`
// fill the first block's title line.
[[nodiscard]] QByteArray csvBlock(const Grid& grid, bool first, const QString& appName,
                                  const QDate& date, int columnLimit = 1);

// The writer: one block into `fileName`. `append` 1 adds a further block to
// the file; any other value creates or overwrites it with a first block.
// Failures are told through `ui`; returns false then.
bool export_csv_sub(const Grid& grid, const QString& fileName, int columnLimit, int append,
                    Interaction& ui, const QDate& date = QDate::currentDate());

// A whole export, one block per grid, written in one go (a failure leaves
// any existing file as it was). Returns false after telling `ui` why.
bool exportCsv(const std::vector<const Grid*>& grids, const QString& fileName, Interaction& ui,
               const QDate& date = QDate::currentDate());

// The file name the save dialog gave, as the export uses it: "" when the
// user cancelled, ".CSV" added when the name has no CSV extension.
[[nodiscard]] QString csvFileName(const QString& chosen);

} // namespace uvo
