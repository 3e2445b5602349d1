/*
 * Implements a Qt table model over a flat row-major grid of texts in which row 0 holds column
 * headers and column 0 holds row headers. The model shows only rows and columns from 1 on, so
 * model (i, j) is grid cell (i + 1, j + 1). Each cell also has a background colour, and columns
 * and rows have sizes where -1 means the default. Writes pass through cellChanged, which signals
 * the views through notifyCell and the document through contentEdited. Turning redraw off batches
 * view updates into one refresh when it is turned back on.
 */
#include "document/grid.h"

#include <algorithm>

namespace uvo {

// Starts with the single corner cell, so rows_ and cols_ are never below 1.
Grid::Grid(QObject* parent) : QAbstractTableModel(parent) { resize(1, 1); }

Grid::Grid(int rows, int cols, QObject* parent) : QAbstractTableModel(parent) {
    resize(std::max(rows, 1), std::max(cols, 1));
}

// Builds fresh vectors and moves over the overlapping top-left block; the other cells start empty
// with no colour. Example: going from 3×4 to 2×6 keeps rows 0..1 and columns 0..3. It emits no
// model signals; setRows and setCols wrap it in the insert and remove notifications.
void Grid::resize(int rows, int cols) {
    std::vector<QString> cells(static_cast<size_t>(rows) * cols);
    std::vector<QColor> bg(cells.size());
    const int keepR = std::min(rows, rows_), keepC = std::min(cols, cols_);
    if (!cells_.empty()) {
        for (int r = 0; r < keepR; ++r)
            for (int c = 0; c < keepC; ++c) {
                cells[static_cast<size_t>(r) * cols + c] = std::move(cells_[at(r, c)]);
                bg[static_cast<size_t>(r) * cols + c] = background_[at(r, c)];
            }
    }
    cells_ = std::move(cells);
    background_ = std::move(bg);
    widths_.resize(cols, -1);
    heights_.resize(rows, -1);
    rows_ = rows;
    cols_ = cols;
    // The cursor and the selection end are pulled inside the new bounds.
    row_ = std::min(row_, rows_ - 1);
    rowSel_ = std::min(rowSel_, rows_ - 1);
    col_ = std::min(col_, cols_ - 1);
    colSel_ = std::min(colSel_, cols_ - 1);
}

void Grid::setRows(int rows) {
    rows = std::max(rows, 1);
    if (rows == rows_) return;
    if (rows > rows_) {
        // Model rows are grid rows minus one. Growing from 5 to 8 grid rows inserts model rows
        // 4..6, and shrinking back removes the same range.
        beginInsertRows({}, rows_ - 1, rows - 2);
        resize(rows, cols_);
        endInsertRows();
    } else {
        beginRemoveRows({}, rows - 1, rows_ - 2);
        resize(rows, cols_);
        endRemoveRows();
    }
}

void Grid::setCols(int cols) {
    cols = std::max(cols, 1);
    if (cols == cols_) return;
    if (cols > cols_) {
        // Columns use the same offset; the header column 0 is never inserted or removed.
        beginInsertColumns({}, cols_ - 1, cols - 2);
        resize(rows_, cols);
        endInsertColumns();
    } else {
        beginRemoveColumns({}, cols - 1, cols_ - 2);
        resize(rows_, cols);
        endRemoveColumns();
    }
}

QString Grid::text(int r, int c) const {
    if (!validCell(r, c)) return {};
    return cells_[at(r, c)];
}

// Writing an equal text is a no-op that still returns true and sends no signal. false means only
// that the cell lies outside the grid.
bool Grid::setText(int r, int c, const QString& value) {
    if (!validCell(r, c)) return false;
    QString& cell = cells_[at(r, c)];
    if (cell == value) return true;
    cell = value;
    cellChanged(r, c);
    return true;
}

bool Grid::setText(int r, int c, QString&& value) {
    if (!validCell(r, c)) return false;
    QString& cell = cells_[at(r, c)];
    if (cell == value) return true;
    cell = std::move(value);
    cellChanged(r, c);
    return true;
}

// Unlike setText, this notifies even when the text is unchanged.
void Grid::replaceText(int r, int c, QString&& value) {
    if (!validCell(r, c)) return;
    cells_[at(r, c)] = std::move(value);
    cellChanged(r, c);
}

// Header cells in row 0 or column 0 update the views but never emit contentEdited.
void Grid::cellChanged(int r, int c) {
    notifyCell(r, c);
    // Bulk loaders block signals and announce their changes once.
    if (r >= 1 && c >= 1 && !signalsBlocked()) Q_EMIT contentEdited(r, c);
}

// With redraw off only dirty_ is set, and setRedraw sends one refresh later. The corner cell (0,
// 0) has no model counterpart and signals nothing.
void Grid::notifyCell(int r, int c) {
    if (!redraw_) {
        dirty_ = true;
        return;
    }
    if (r == 0 && c >= 1) {
        Q_EMIT headerDataChanged(Qt::Horizontal, c - 1, c - 1);
    } else if (c == 0 && r >= 1) {
        Q_EMIT headerDataChanged(Qt::Vertical, r - 1, r - 1);
    } else if (r >= 1 && c >= 1) {
        const QModelIndex i = index(r - 1, c - 1);
        Q_EMIT dataChanged(i, i);
    }
}

// Widens the grid when needed: three headers need four columns, since column 0 stays the row
// header.
void Grid::setHeaders(const QStringList& headers) {
    if (cols_ < headers.size() + 1) setCols(headers.size() + 1);
    for (int i = 0; i < headers.size(); ++i) setText(0, i + 1, headers[i]);
}

// The match is case-insensitive and the first match wins. With no match it returns -1, which
// dataAt turns into an empty text.
int Grid::colnum(const QString& header) const {
    for (int c = 1; c < cols_; ++c)
        if (cells_[at(0, c)].compare(header, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

QString Grid::dataAt(int r, const QString& header) const {
    const int c = colnum(header);
    if (c < 0) return {};
    return text(r, c);
}

bool Grid::isEmpty() const {
    for (int r = 1; r < rows_; ++r)
        if (!isLineEmpty(r)) return false;
    return true;
}

// The header row and column stay. Redraw is off during the loop so the views get a single refresh,
// yet contentEdited still fires per changed cell unless signals are blocked.
void Grid::clearData() {
    const bool was = redraw_;
    setRedraw(false);
    for (int r = 1; r < rows_; ++r)
        for (int c = 1; c < cols_; ++c) setText(r, c, QString());
    setRedraw(was);
}

// A full model reset replaces the shape, texts, colours, sizes and cursor; redraw_ and dirty_ stay
// this grid's own. contentEdited(0, 0) stands for a change of the whole grid.
void Grid::copyFrom(const Grid& other) {
    beginResetModel();
    rows_ = other.rows_;
    cols_ = other.cols_;
    cells_ = other.cells_;
    background_ = other.background_;
    widths_ = other.widths_;
    heights_ = other.heights_;
    row_ = other.row_;
    col_ = other.col_;
    rowSel_ = other.rowSel_;
    colSel_ = other.colSel_;
    endResetModel();
    Q_EMIT contentEdited(0, 0);
}

// Writes column 0, so the views see header changes but no contentEdited is sent.
void Grid::numberRows() {
    for (int r = 1; r < rows_; ++r) setText(r, 0, QString::number(r));
}

// from[i] is the source row for target row first + i, and a negative source empties the target.
// Example: first 3 with from {5, -1} copies row 5 into row 3 and clears row 4. Row 0 and rows past
// the end are refused before anything changes.
bool Grid::rearrangeLines(int first, const std::vector<int>& from) {
    const int n = int(from.size());
    if (n == 0) return true;
    if (first < 1 || first + n > rows_) return false;
    for (int src : from)
        if (src >= rows_ || src == 0) return false;
    const int width = cols_ - 1;
    if (width <= 0) return true;

    // Read every source before writing anything: sources may overlap targets.
    std::vector<QString> block(static_cast<size_t>(n) * width);
    for (int i = 0; i < n; ++i) {
        if (from[i] < 0) continue;
        for (int c = 1; c < cols_; ++c)
            block[static_cast<size_t>(i) * width + c - 1] = cells_[at(from[i], c)];
    }
    // Only cells that really change are written. The span of changed rows gives one dataChanged
    // over all data columns, and contentEdited reports the first changed cell.
    int firstChanged = -1, lastChanged = -1, changedCol = 1;
    for (int i = 0; i < n; ++i) {
        const int r = first + i;
        for (int c = 1; c < cols_; ++c) {
            QString& cell = cells_[at(r, c)];
            QString& value = block[static_cast<size_t>(i) * width + c - 1];
            if (cell == value) continue;
            cell = std::move(value);
            if (firstChanged < 0) {
                firstChanged = r;
                changedCol = c;
            }
            lastChanged = r;
        }
    }
    if (firstChanged < 0) return true;
    if (redraw_)
        Q_EMIT dataChanged(index(firstChanged - 1, 0), index(lastChanged - 1, cols_ - 2));
    else
        dirty_ = true;
    Q_EMIT contentEdited(firstChanged, changedCol);
    return true;
}

// Moving the cursor collapses the selection onto it.
void Grid::setCursor(int r, int c) {
    r = std::clamp(r, 0, rows_ - 1);
    c = std::clamp(c, 0, cols_ - 1);
    row_ = rowSel_ = r;
    col_ = colSel_ = c;
    Q_EMIT cursorMoved(row_, col_);
}

// Only the far end of the selection moves. cursorMoved still reports the unchanged cursor, not the
// selection end.
void Grid::setSelEnd(int rowSel, int colSel) {
    rowSel_ = std::clamp(rowSel, 0, rows_ - 1);
    colSel_ = std::clamp(colSel, 0, cols_ - 1);
    Q_EMIT cursorMoved(row_, col_);
}

// Rows are joined by a carriage return and cells by a tab, with no trailing separator; a 2×2
// selection gives a, tab, b, carriage return, c, tab, d.
QString Grid::clip() const {
    QString out;
    for (int r = selTop(); r <= selBottom(); ++r) {
        if (r > selTop()) out += QLatin1Char('\r');
        for (int c = selLeft(); c <= selRight(); ++c) {
            if (c > selLeft()) out += QLatin1Char('\t');
            out += cells_[at(r, c)];
        }
    }
    return out;
}

// Pastes from the selection's top-left corner and stays inside the selection. Extra rows or cells
// in the text are dropped, and cells the text does not reach keep their content.
void Grid::setClip(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\r'));
    const bool was = redraw_;
    setRedraw(false);
    for (int i = 0; i < lines.size(); ++i) {
        const int r = selTop() + i;
        if (r > selBottom()) break;
        const QStringList values = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < values.size(); ++j) {
            const int c = selLeft() + j;
            if (c > selRight()) break;
            setText(r, c, values[j]);
        }
    }
    setRedraw(was);
}

int Grid::colWidth(int c) const {
    if (c < 0 || c >= cols_) return 0;
    // A stored -1 means the default width; a column outside the grid reports 0.
    return widths_[c] < 0 ? DefaultWidth : widths_[c];
}

void Grid::setColWidth(int c, int width) {
    if (c < 0 || c >= cols_) return;
    // Negative widths become 0, and only data columns signal a header change.
    widths_[c] = std::max(width, 0);
    if (c >= 1) Q_EMIT headerDataChanged(Qt::Horizontal, c - 1, c - 1);
}

int Grid::rowHeight(int r) const {
    if (r < 0 || r >= rows_) return 0;
    return heights_[r] < 0 ? DefaultHeight : heights_[r];
}

void Grid::setRowHeight(int r, int height) {
    if (r < 0 || r >= rows_) return;
    // Stores the height without any signal.
    heights_[r] = std::max(height, 0);
}

QColor Grid::cellBackground(int r, int c) const {
    if (!validCell(r, c)) return {};
    return background_[at(r, c)];
}

void Grid::setCellBackground(int r, int c, const QColor& colour) {
    if (!validCell(r, c)) return;
    // Only a real change of colour notifies the views. Colour is not content, so no contentEdited
    // is sent.
    if (background_[at(r, c)] == colour) return;
    background_[at(r, c)] = colour;
    notifyCell(r, c);
}

void Grid::setRowBackground(int r, const QColor& colour) {
    // Covers data columns only; the row header keeps its colour.
    for (int c = 1; c < cols_; ++c) setCellBackground(r, c, colour);
}

void Grid::setRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    // Switching redraw on after suppressed changes sends one dataChanged over the whole data area
    // and both headers, since which cells changed was not recorded.
    if (on && dirty_) {
        dirty_ = false;
        if (rows_ > 1 && cols_ > 1) Q_EMIT dataChanged(index(0, 0), index(rows_ - 2, cols_ - 2));
        if (cols_ > 1) Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols_ - 2);
        if (rows_ > 1) Q_EMIT headerDataChanged(Qt::Vertical, 0, rows_ - 2);
    }
}

int Grid::rowCount(const QModelIndex& parent) const {
    // Row 0 is the header, so a grid of 11 rows shows 10.
    return parent.isValid() ? 0 : rows_ - 1;
}

int Grid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant Grid::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int r = index.row() + 1, c = index.column() + 1;
    if (!validCell(r, c)) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cells_[at(r, c)];
    case Qt::BackgroundRole: {
        const QColor& bg = background_[at(r, c)];
        return bg.isValid() ? QVariant(bg) : QVariant();
    }
    case Qt::ForegroundRole: {
        // Text on a coloured cell stays readable whatever the theme: dark on
        // light colours (banding, find hits), light on dark ones.
        const QColor& bg = background_[at(r, c)];
        if (!bg.isValid()) return {};
        // A lightness of 128 or more counts as light and gets near-black text.
        return bg.lightness() >= 128 ? QColor(0x10, 0x10, 0x10) : QColor(0xF0, 0xF0, 0xF0);
    }
    default:
        return {};
    }
}

bool Grid::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only edits are accepted. They go through setText, so contentEdited fires as for any other
    // write.
    if (!index.isValid() || role != Qt::EditRole) return false;
    return setText(index.row() + 1, index.column() + 1, value.toString());
}

QVariant Grid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Horizontal sections read row 0; vertical ones read column 0.
    if (orientation == Qt::Horizontal) return text(0, section + 1);
    return text(section + 1, 0);
}

Qt::ItemFlags Grid::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Every valid data cell is editable; headers are outside the model's cells.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace uvo
