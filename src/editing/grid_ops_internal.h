#pragma once
// Helpers shared by the grid operation files; not part of the public interface.

#include "document/grid.h"
#include "editing/editing_state.h"

#include <QString>
#include <vector>

namespace uvo::gridops {

// Appends "<label> <time>" to the diagnostic list (a missing grid argument).
void logMissing(const EditingState& st, const char* label);
// The label used by every operation that has no label of its own.
inline constexpr const char* DefaultLabel = "g_r_elines no_invoer";

void tell(const EditingState& st, const QString& text);

// Marks the document modified, as every edit does, and, when `grid` is one of
// the document's grids, the current bank changed. Operations call it even when
// the cells they rewrote kept their text, the same as a committed cell.
void markEdited(const EditingState& st, Grid* grid);
// A typed key counts against the current bank whichever grid has the focus.
void markKeyTyped(const EditingState& st);
inline const QString ClickGridFirst = QStringLiteral("Please click on a grid first.");
// For commands that act on the grid the user last clicked: a missing grid
// argument is logged like any other; without a current grid the user is asked
// to click one, even when a grid was passed (it may be a stale one). True when
// the command may go on.
[[nodiscard]] bool needsCurrentGrid(const EditingState& st, const Grid* grid);

// Numeric value of a text the way the grids have always read numbers: leading
// blanks skipped, blanks inside the number ignored, reading stops at the first
// character that cannot continue the number; no number gives 0.
[[nodiscard]] double textValue(const QString& text);

[[nodiscard]] bool headerIs(const Grid& g, int col, const char* name);
// "index" / "tindex": internal keys that deleting must not touch.
[[nodiscard]] bool isKeyColumn(const Grid& g, int col);

// Switches a grid's redraw off for a scope and restores the previous state.
class RedrawOff {
  public:
    explicit RedrawOff(Grid& g) : g_(g), was_(g.redraw()) { g_.setRedraw(false); }
    ~RedrawOff() { g_.setRedraw(was_); }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

  private:
    Grid& g_;
    bool was_;
};

// Writes pasted values through the checks of typed ones (checkedPastedText):
// a refused value leaves its cell as it was and is remembered for report(),
// which tells the user once how many were refused and where.
class PasteChecker {
  public:
    PasteChecker(const EditingState& st, Grid& grid) : st_(st), g_(grid) {}
    // False when the value was refused.
    bool put(int r, int c, const QString& value);
    void report() const;

  private:
    struct Refusal {
        QString header;
        int row;
        QString why;
    };
    const EditingState& st_;
    Grid& g_;
    std::vector<Refusal> refused_;
};

// Cursor and selection, saved and put back.
struct SavedCursor {
    int row, col, rowSel, colSel;
    explicit SavedCursor(const Grid& g)
        : row(g.row()), col(g.col()), rowSel(g.rowSel()), colSel(g.colSel()) {}
    void restore(Grid& g) const {
        g.setCursor(row, col);
        g.setSelEnd(rowSel, colSel);
    }
};

// The selection clipped to data cells; empty when it covers none.
struct DataRange {
    int top = 1, bottom = 0, left = 1, right = 0;
    [[nodiscard]] bool empty() const { return top > bottom || left > right; }
};
[[nodiscard]] DataRange selectedData(const Grid& g);

} // namespace uvo::gridops
