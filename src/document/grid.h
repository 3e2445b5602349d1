#pragma once
// A headless editing table. Row 0 holds the column headers, column 0 the line
// numbers; data cells are rows 1..rows()-1 and columns 1..cols()-1. Columns are
// found by their header text (case-insensitive). The grid also carries the
// cursor (row/col) with its selection end (rowSel/colSel), column widths
// (0 = hidden), row heights (0 = hidden), cell backgrounds and a redraw switch.
//
// It is a QAbstractTableModel so a QTableView can show it directly: model row i
// is grid row i+1, model column j is grid column j+1; the header row and the
// number column become the view's header sections.

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace uvo {

class Grid : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int DefaultWidth = 90;
    static constexpr int DefaultHeight = 20;

    explicit Grid(QObject* parent = nullptr);
    Grid(int rows, int cols, QObject* parent = nullptr);

    // --- size ---
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int cols() const { return cols_; }
    void setRows(int rows); // never below 1 (the header row)
    void setCols(int cols); // never below 1 (the number column)

    // --- cells ---
    [[nodiscard]] bool validCell(int r, int c) const {
        return r >= 0 && r < rows_ && c >= 0 && c < cols_;
    }
    [[nodiscard]] QString text(int r, int c) const;
    // The cell itself, for hot loops that only compare; the cell must be valid.
    [[nodiscard]] const QString& cellRef(int r, int c) const { return cells_[at(r, c)]; }
    // Returns false (and changes nothing) for a cell outside the grid.
    bool setText(int r, int c, const QString& value);
    bool setText(int r, int c, QString&& value);
    // For bulk loaders that have already compared the cell with `value` and
    // found it different: stores it without comparing again.
    void replaceText(int r, int c, QString&& value);
    // Header row helpers.
    void setHeaders(const QStringList& headers); // columns 1.. ; resizes cols
    [[nodiscard]] QString header(int c) const { return text(0, c); }
    [[nodiscard]] int colnum(const QString& header) const;            // -1 when none matches
    [[nodiscard]] QString dataAt(int r, const QString& header) const; // "" when none
    [[nodiscard]] bool isLineEmpty(int r) const { return text(r, 1).isEmpty(); }
    [[nodiscard]] bool isEmpty() const; // every data line empty
    // Empty every data cell (rows 1.., columns 1..).
    void clearData();
    // Copy every cell of `other` (resizing this grid to match).
    void copyFrom(const Grid& other);
    // Number column 0 with 1..rows-1.
    void numberRows();
    // Rewrites the data cells (columns 1..) of lines first .. first+from.size()-1
    // in one pass: line first+i receives what line from[i] held before the call
    // (from[i] < 0 gives an empty line). Column 0, backgrounds and heights stay
    // where they are. One change notice instead of one per cell, which keeps
    // sorting and compacting large grids fast. Out-of-range lines are refused.
    bool rearrangeLines(int first, const std::vector<int>& from);

    // --- cursor and selection ---
    [[nodiscard]] int row() const { return row_; }
    [[nodiscard]] int col() const { return col_; }
    [[nodiscard]] int rowSel() const { return rowSel_; }
    [[nodiscard]] int colSel() const { return colSel_; }
    // Moves the cursor and collapses the selection onto it.
    void setCursor(int r, int c);
    void setRow(int r) { setCursor(r, col_); }
    void setCol(int c) { setCursor(row_, c); }
    // Sets the selection end, keeping the cursor.
    void setSelEnd(int rowSel, int colSel);
    void select(int r1, int c1, int r2, int c2) {
        setCursor(r1, c1);
        setSelEnd(r2, c2);
    }
    [[nodiscard]] int selTop() const { return std::min(row_, rowSel_); }
    [[nodiscard]] int selBottom() const { return std::max(row_, rowSel_); }
    [[nodiscard]] int selLeft() const { return std::min(col_, colSel_); }
    [[nodiscard]] int selRight() const { return std::max(col_, colSel_); }

    // Selection text: cells separated by TAB, lines by CR (no trailing CR).
    [[nodiscard]] QString clip() const;
    // Spreads TAB/CR text over the selection from its top-left cell; values
    // beyond the selection are dropped, cells without a value are left alone.
    void setClip(const QString& text);

    // --- layout ---
    [[nodiscard]] int colWidth(int c) const;
    void setColWidth(int c, int width);
    [[nodiscard]] bool colHidden(int c) const { return colWidth(c) == 0; }
    [[nodiscard]] int rowHeight(int r) const;
    void setRowHeight(int r, int height);
    [[nodiscard]] bool rowHidden(int r) const { return rowHeight(r) == 0; }
    [[nodiscard]] QColor cellBackground(int r, int c) const;
    void setCellBackground(int r, int c, const QColor& colour);
    void setRowBackground(int r, const QColor& colour);

    // While redraw is off, views are not told about cell changes; switching it
    // back on refreshes them in one go.
    [[nodiscard]] bool redraw() const { return redraw_; }
    void setRedraw(bool on);

    // --- QAbstractTableModel ---
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  Q_SIGNALS:
    // A data cell (row >= 1, column >= 1) got a different text.
    void contentEdited(int row, int col);
    void cursorMoved(int row, int col);

  private:
    [[nodiscard]] int at(int r, int c) const { return r * cols_ + c; }
    void resize(int rows, int cols);
    void notifyCell(int r, int c);
    void cellChanged(int r, int c);

    int rows_ = 1;
    int cols_ = 1;
    std::vector<QString> cells_;
    std::vector<QColor> background_; // invalid colour = default
    std::vector<int> widths_;
    std::vector<int> heights_;
    int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
    bool redraw_ = true;
    bool dirty_ = false;
};

} // namespace uvo
