/*
 * Implements CsvMapper, which holds its own grid and runs every operation on it. The file, text
 * and clipboard paths all end in loadRows, which rebuilds the grid from rows of fields, numbers
 * the lines and guesses the column meanings. Meanings live only as texts in header row 0, so
 * meaning() reads them back by their position in meaningTexts. Line removals go through keepLines,
 * the filter options through scope, and saving through csvText and QSaveFile. editing_ points at
 * the grid, so the shared grid operations treat it as the current one.
 */
#include "editing/csv_mapper.h"

#include "document/interaction.h"
#include "editing/grid_ops.h"
#include "editing/grid_ops_internal.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace uvo::csv {

namespace {
// Far more than MaxLines ordinary lines; a larger file is read this far.
constexpr qint64 MaxReadBytes = 64 * 1024 * 1024;
} // namespace

// Starts with one data line and one data column headed Unknown, the cursor on that cell; editing_
// is pointed at this grid before any use.
CsvMapper::CsvMapper(Interaction& ui) : ui_(ui), grid_(2, 2) {
    editing_.ui = &ui;
    editing_.currentGrid = &grid_;
    grid_.setText(0, 1, meaningText(Meaning::Unknown));
    grid_.numberRows();
    grid_.setCursor(1, 1);
}

// --- loading ---

bool CsvMapper::open() {
    const QString path = ui_.chooseOpenFile(QStringLiteral("Open"), OpenFilter);
    if (path.isEmpty()) return false;
    return loadFile(path);
}

bool CsvMapper::loadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ui_.message(QStringLiteral("Could not open %1: %2").arg(path, file.errorString()));
        return false;
    }
    // Reads MaxReadBytes at most; anything left after that marks the result too large, the same as
    // too many lines.
    const QByteArray bytes = file.read(MaxReadBytes);
    const bool cut = !file.atEnd();
    ReadLines read = readLines(decodeText(bytes));
    if (cut) read.tooLarge = true;
    std::vector<QStringList> rows;
    rows.reserve(size_t(read.lines.size()));
    for (const QString& line : std::as_const(read.lines))
        if (rules.accepts(line)) rows.push_back(splitLine(line));
    // The lines read so far stay in the grid.
    if (read.tooLarge) ui_.message(FileTooLarge);
    // Loading goes on after the too-large message, so the grid gets the lines read before the
    // limit.
    loadRows(rows);
    return true;
}

void CsvMapper::loadText(const QString& text) {
    const ReadLines read = readLines(text);
    std::vector<QStringList> rows;
    rows.reserve(size_t(read.lines.size()));
    for (const QString& line : read.lines)
        if (rules.accepts(line)) rows.push_back(splitLine(line));
    if (read.tooLarge) ui_.message(FileTooLarge);
    loadRows(rows);
}

void CsvMapper::loadClipboard(Separator sep) {
    // Clipboard rows skip readLines and the acceptance rules entirely.
    loadRows(splitClipboard(ui_.clipboardText(), sep));
}

void CsvMapper::loadRows(const std::vector<QStringList>& rows) {
    // Starts at 1, so an empty list of rows still yields one data column.
    int cols = 1;
    for (const QStringList& r : rows)
        cols = std::max(cols, int(r.size()));
    // A binary or damaged file can hold lines of thousands of commas; the grid
    // would need millions of cells for them.
    if (cols > MaxColumns) {
        cols = MaxColumns;
        ui_.message(TooManyFields);
    }
    const gridops::RedrawOff off(grid_);
    // Cleared first: the old meanings and widths do not carry over.
    grid_.setCursor(0, 0);
    grid_.setRows(1);
    grid_.setCols(1);
    // One column more than the widest row leaves column 0 for the line numbers: rows of 3 and 5
    // fields give cols 5 and a grid 6 columns wide.
    grid_.setCols(cols + 1);
    // At least one data line even when there are no rows, plus header row 0.
    grid_.setRows(std::max(int(rows.size()), 1) + 1);
    for (int c = 1; c <= cols; ++c)
        grid_.setText(0, c, meaningText(Meaning::Unknown));
    for (size_t i = 0; i < rows.size(); ++i) {
        const QStringList& fields = rows[i];
        for (int c = 0; c < std::min(int(fields.size()), cols); ++c)
            if (!fields[c].isEmpty()) grid_.replaceText(int(i) + 1, c + 1, QString(fields[c]));
    }
    grid_.numberRows();
    // Guessing runs after the fill because it reads data rows 1 to 20.
    guessMeanings(grid_);
    grid_.setCursor(1, 1);
}

// --- columns ---

Meaning CsvMapper::meaning(int col) const {
    // A header that is no meaning text, such as one typed by hand, reads as Unknown.
    const int code = int(meaningTexts().indexOf(grid_.header(col)));
    return code < 0 ? Meaning::Unknown : Meaning(code);
}

void CsvMapper::setMeaning(int col, Meaning m) {
    // Column 0 and columns past the last are ignored.
    if (col < 1 || col >= grid_.cols()) return;
    grid_.setText(0, col, meaningText(m));
}

void CsvMapper::addColumn() {
    grid_.setCols(grid_.cols() + 1);
    grid_.setText(0, grid_.cols() - 1, meaningText(Meaning::Unknown));
}

void CsvMapper::paste() {
    QString text = ui_.clipboardText();
    // Only one trailing CR LF is cut; then every LF is removed, leaving CR as the only line break.
    // "a\tb\r\nc\r\n" becomes the lines "a\tb" and "c".
    if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
    text.remove(QLatin1Char('\n'));
    if (text.isEmpty()) return;
    // A cursor in row 0 or column 0 is moved to the first data row or column.
    const int row = std::max(grid_.row(), 1), col = std::max(grid_.col(), 1);
    const QStringList lines = text.split(QLatin1Char('\r'));
    const gridops::RedrawOff off(grid_);
    if (lines.size() > 1) {
        // A block from the cursor; the lines grow to hold it, the columns
        // stay (Add Column makes room on purpose).
        const int bottom = row + int(lines.size()) - 1;
        // Rows grow to fit, but columns never do, so values past the last column are dropped.
        if (bottom >= grid_.rows()) {
            grid_.setRows(bottom + 1);
            grid_.numberRows();
        }
        int right = col;
        for (int i = 0; i < int(lines.size()); ++i) {
            const QStringList values = lines[i].split(QLatin1Char('\t'));
            for (int j = 0; j < int(values.size()) && col + j < grid_.cols(); ++j) {
                grid_.setText(row + i, col + j, values[j]);
                right = std::max(right, col + j);
            }
        }
        // Selects the pasted block; right is the rightmost column that got a value.
        grid_.select(row, col, bottom, right);
        return;
    }
    // A single line follows the selection's rows, clipped to start at row 1.
    const int top = std::max(grid_.selTop(), 1), bottom = grid_.selBottom();
    // One value goes into every selected data cell: a selection of rows 2 to 4 and columns 1 to 2
    // gets six copies.
    if (!text.contains(QLatin1Char('\t'))) {
        // One value fills the selection.
        for (int r = top; r <= bottom; ++r)
            for (int c = std::max(grid_.selLeft(), 1); c <= grid_.selRight(); ++c)
                grid_.setText(r, c, text);
        return;
    }
    // A TAB-separated line goes into each selected row, starting at the cursor's column, not the
    // selection's left edge.
    const QStringList values = text.split(QLatin1Char('\t'));
    for (int r = top; r <= bottom; ++r)
        for (int j = 0; j < int(values.size()) && col + j < grid_.cols(); ++j)
            grid_.setText(r, col + j, values[j]);
}

// --- lines ---

void CsvMapper::keepLines(const std::vector<int>& kept, int cursorRow) {
    // An empty kept list still leaves one data line.
    const int lines = std::max(int(kept.size()), 1);
    {
        const gridops::RedrawOff off(grid_);
        std::vector<int> from = kept;
        from.resize(size_t(grid_.rows() - 1), -1);
        (void)grid_.rearrangeLines(1, from);
        // The grid is cut to the kept count, and the lines are renumbered after the move.
        grid_.setRows(lines + 1);
        grid_.numberRows();
    }
    // The cursor is clamped into the remaining lines and keeps its column, which is at least 1.
    grid_.setCursor(std::clamp(cursorRow, 1, grid_.rows() - 1), std::max(grid_.col(), 1));
}

void CsvMapper::removeSelectedLines() {
    const int top = std::max(grid_.selTop(), 1), bottom = grid_.selBottom();
    if (top > bottom) return;
    std::vector<int> kept;
    for (int r = 1; r < grid_.rows(); ++r)
        if (r < top || r > bottom) kept.push_back(r);
    keepLines(kept, top);
}

void CsvMapper::removeEmptyLines() {
    std::vector<int> kept;
    for (int r = 1; r < grid_.rows(); ++r)
        for (int c = 1; c < grid_.cols(); ++c)
            if (!grid_.cellRef(r, c).isEmpty()) {
                kept.push_back(r);
                break;
            }
    keepLines(kept, 1);
}

void CsvMapper::removeLinesWithoutNumbers() {
    const auto hasDigit = [](const QString& s) {
        return std::any_of(s.begin(), s.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    };
    std::vector<int> kept;
    for (int r = 1; r < grid_.rows(); ++r)
        for (int c = 1; c < grid_.cols(); ++c)
            if (hasDigit(grid_.cellRef(r, c))) {
                kept.push_back(r);
                break;
            }
    keepLines(kept, 1);
}

// --- filter options ---

CsvMapper::Scope CsvMapper::scope(const FilterOptions& o) const {
    // Defaults to every data cell: rows 1 to rows-1 and columns 1 to cols-1.
    Scope s{1, grid_.rows() - 1, 1, grid_.cols() - 1};
    if (o.rows == FilterOptions::Rows::Selected) {
        s.top = std::max(grid_.selTop(), 1);
        s.bottom = grid_.selBottom();
    }
    // A single column past the right end is cut to the last column; one below 1 stays, and
    // selectScope and applyFilter then do nothing.
    if (o.columns == FilterOptions::Columns::Single) s.left = s.right = o.column;
    s.right = std::min(s.right, grid_.cols() - 1);
    return s;
}

void CsvMapper::selectScope(const FilterOptions& options) {
    const Scope s = scope(options);
    // Nothing is selected for an empty row range or a column outside the data.
    if (s.top > s.bottom || s.left < 1 || s.left > s.right) return;
    grid_.select(s.top, s.left, s.bottom, s.right);
}

void CsvMapper::applyFilter(const FilterOptions& o) {
    using Action = FilterOptions::Action;
    // An empty search text would match between every two characters.
    if ((o.action == Action::Replace || o.action == Action::Remove) && o.find.isEmpty()) return;
    const Scope s = scope(o);
    if (s.left < 1) return;
    const gridops::RedrawOff off(grid_);
    for (int r = s.top; r <= s.bottom; ++r)
        for (int c = s.left; c <= s.right; ++c) {
            // Every cell in scope is read, changed and written back, even when its text does not
            // change.
            QString text = grid_.text(r, c);
            switch (o.action) {
            case Action::Upper:
                text = text.toUpper();
                break;
            case Action::Lower:
                text = text.toLower();
                break;
            case Action::Replace:
                // Replace and Remove are case-sensitive and act on every occurrence in the cell.
                text.replace(o.find, o.by);
                break;
            case Action::Remove:
                text.remove(o.find);
                break;
            }
            grid_.setText(r, c, std::move(text));
        }
}

// --- saving ---

bool CsvMapper::saveAs() {
    QString path = ui_.chooseSaveFile(QStringLiteral("Save As CSV"), SaveFilter);
    if (path.isEmpty()) return false;
    // The extension is looked for in the name only, not in the folders.
    if (!QFileInfo(path).fileName().contains(QLatin1Char('.'))) path += QStringLiteral(".csv");
    return saveCsv(path);
}

bool CsvMapper::saveCsv(const QString& path) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(csvText().toUtf8()) < 0 || !file.commit()) {
        ui_.message(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

namespace {
// Cells are written as they stand, except that one holding a comma, a quote
// or a line break is quoted (quotes doubled): written bare, it would fall
// apart into several fields or lines for every reader.
QString csvCell(const QString& cell) {
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(cell.begin(), cell.end(), [](QChar ch) { return special.contains(ch); }))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace

QString CsvMapper::csvText() const {
    // Column 0 is written with the rest, but header row 0 is not, so the column meanings never
    // reach the file.
    QString out = SavedFirstLine + QStringLiteral("\r\n");
    for (int r = 1; r < grid_.rows(); ++r) {
        for (int c = 0; c < grid_.cols(); ++c) {
            out += csvCell(grid_.cellRef(r, c));
            // Every cell, the last one included, is followed by a comma, so a row of column 0 and
            // two data cells gives "1,a,b," when column 0 holds 1.
            out += QLatin1Char(',');
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

// --- status bar ---

QString CsvMapper::selectionText() const {
    // The counts come from the selection's corners; a single selected cell gives 1 x 1.
    const int lines = grid_.selBottom() - grid_.selTop() + 1;
    const int cols = grid_.selRight() - grid_.selLeft() + 1;
    return QStringLiteral("Selection: %1 Rows x %2 Cols").arg(lines).arg(cols);
}

QStringList CsvMapper::cursorTexts() const {
    return {
        QStringLiteral("Row:%1").arg(grid_.row()), QStringLiteral("RowSel:%1").arg(grid_.rowSel()),
        QStringLiteral("Col:%1").arg(grid_.col()), QStringLiteral("ColSel:%1").arg(grid_.colSel())};
}

} // namespace uvo::csv
