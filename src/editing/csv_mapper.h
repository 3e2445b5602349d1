#pragma once
// The CSV Mapper's tool, without its window: a grid of its own (`trunkgrid`)
// that foreign lists are loaded into, filtered, split and cleaned in, and that
// leaves through the clipboard (TAB and CR LF, ready to paste into a bank) or
// as a CSV file. It never touches the scanner document.

#include "document/grid.h"
#include "editing/csv_import.h"
#include "editing/editing_state.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace uvo {

class Interaction;

namespace csv {

// "Filter Options (selected cells):": which cells "Apply" changes and how.
struct FilterOptions {
    enum class Rows { Selected, All };  // "Selected Rows" / "Entire Row"
    enum class Columns { All, Single }; // "All Columns" / "Single Column:"
    enum class Action { Upper, Lower, Replace, Remove };
    Rows rows = Rows::Selected;
    Columns columns = Columns::All;
    int column = 1; // grid column of "Single Column:"
    Action action = Action::Upper;
    QString find; // "Replace String:" / "Remove String:"
    QString by;   // "by:"
};

inline const QString OpenFilter =
    QStringLiteral("CSV Files|*.csv|Text Files|*.txt|MEM Files|*.mem|M96 Files|*.m96|ICOM PCR "
                   "files|*.mch|All Files|*.*");
inline const QString SaveFilter = QStringLiteral("CSV Files|*.csv");
// Fields beyond this many in a line are not taken.
inline constexpr int MaxColumns = 256;
inline const QString TooManyFields =
    QStringLiteral("Lines with more than 256 fields were cut after their 256th field.");
inline const QString SavedFirstLine = QStringLiteral("Lumarex,data,Vorel,The Netherlands");

class CsvMapper {
  public:
    // `ui` carries messages, file choices and the clipboard.
    explicit CsvMapper(Interaction& ui);

    [[nodiscard]] Grid& grid() { return grid_; }
    [[nodiscard]] const Grid& grid() const { return grid_; }
    // The grid operations' state for this grid (it is always the current one).
    [[nodiscard]] EditingState& editing() { return editing_; }

    AcceptanceRules rules;

    // --- loading: each replaces the grid ---
    // Asks for a file and loads it; false when cancelled or unreadable.
    bool open();
    bool loadFile(const QString& path);
    // Reads lines from text as a file would be read, then keeps, splits and
    // guesses. Tells the user when the text had too many lines.
    void loadText(const QString& text);
    // "New From Clipboard": the clipboard's lines split at `sep`, no rules.
    void loadClipboard(Separator sep);
    // Puts rows of fields into the grid, numbers the lines and guesses the
    // column meanings.
    void loadRows(const std::vector<QStringList>& rows);

    // --- columns ---
    [[nodiscard]] Meaning meaning(int col) const;
    void setMeaning(int col, Meaning m);
    void addColumn();

    // Paste in the clipboard format, like a bank's paste but without the
    // scanner's cell checks (these columns hold foreign data yet) and with the
    // grid growing to take a block of several lines.
    void paste();

    // --- lines (each closes the gap, renumbers and keeps one line at least) ---
    void removeSelectedLines();
    // Lines whose data cells are all empty.
    void removeEmptyLines();
    // Lines without a single digit in any data cell: titles, headings and
    // remarks that carry no frequency or number.
    void removeLinesWithoutNumbers();

    // --- "Filter Options (selected cells):" ---
    // "Auto Select": the selection grows to the cells in scope.
    void selectScope(const FilterOptions& options);
    void applyFilter(const FilterOptions& options);

    // --- saving ---
    // Asks for a name ("CSV Files|*.csv"; ".csv" added to a name without an
    // extension) and writes the file; false when cancelled or not written.
    bool saveAs();
    bool saveCsv(const QString& path);
    // The file's text: the fixed first line, then every line with its number
    // in front and a comma after each cell, CR LF ends.
    [[nodiscard]] QString csvText() const;

    // --- status bar ---
    // "Selection: 3 Rows x 2 Cols"
    [[nodiscard]] QString selectionText() const;
    // "Row:1", "RowSel:3", "Col:1", "ColSel:2"
    [[nodiscard]] QStringList cursorTexts() const;

  private:
    // Keeps the lines listed (in order) and drops the others.
    void keepLines(const std::vector<int>& kept, int cursorRow);
    struct Scope {
        int top, bottom, left, right;
    };
    [[nodiscard]] Scope scope(const FilterOptions& options) const;

    Interaction& ui_;
    Grid grid_;
    EditingState editing_;
};

} // namespace csv
} // namespace uvo
