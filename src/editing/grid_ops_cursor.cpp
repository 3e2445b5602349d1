// Cursor moves of the grid key handlers, the auxiliary sort column and the
// column widths.
#include "editing/grid_ops.h"
#include "editing/grid_ops_internal.h"

#include <algorithm>
#include <limits>

namespace uvo {

using namespace gridops;

namespace {

// The next visible line from `from` in `direction`, or -1 when none is left.
int visibleLine(const Grid& g, int from, int direction) {
    // Stops before row 0, the header, and past the last row: with `direction` -1 from row 5 where
    // rows 5 and 4 are hidden it returns 3, or -1 when rows 3 to 1 are hidden too.
    for (int r = from; r >= 1 && r < g.rows(); r += direction)
        if (!g.rowHidden(r)) return r;
    return -1;
}

// The column counterpart of visibleLine; column 0, the number column, is never returned.
int visibleColumn(const Grid& g, int from, int direction) {
    for (int c = from; c >= 1 && c < g.cols(); c += direction)
        if (!g.colHidden(c)) return c;
    return -1;
}

} // namespace

void incr_celld(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, "incr_celld no_invoer");
        return;
    }
    // A grid holding only its header row has no line to move to.
    if (grid->rows() < 2) return;
    const int col = std::max(grid->col(), 1);
    // On the last line with auto-extend on, a line is appended and the bands redrawn first, so the
    // move below has a line to land on.
    if (grid->row() >= grid->rows() - 1 && st.autoExtend) {
        grid->setRows(grid->rows() + 1);
        g_band_rows(st, grid, true);
    }
    // Starting at least at 1 takes a cursor in the header row to the first visible line; the
    // column is kept but never 0.
    const int next = visibleLine(*grid, std::max(grid->row() + 1, 1), +1);
    if (next > 0) grid->setCursor(next, col);
}

void g_move_right(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    const int next = visibleColumn(*grid, grid->col() + 1, +1);
    if (next > 0) grid->setCursor(grid->row(), next);
}

void g_move_up(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    if (grid->row() <= 1) return;
    const int next = visibleLine(*grid, grid->row() - 1, -1);
    if (next > 0) grid->setCursor(next, grid->col());
}

void g_next_cell(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    // Nothing happens on the last line; from the last column the cursor wraps to the first visible
    // column of the next visible line, or to column 1 when every column is hidden.
    if (grid->row() >= grid->rows() - 1) return;
    const int next = visibleLine(*grid, std::max(grid->row() + 1, 1), +1);
    if (next < 0) return;
    int col = grid->col();
    if (col >= grid->cols() - 1) {
        col = visibleColumn(*grid, 1, +1);
        if (col < 0) col = 1;
    }
    grid->setCursor(next, col);
}

void g_remove_hidd(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, "func g_remove_hidd no_invoer");
        return;
    }
    const int last = grid->cols() - 1;
    // Drops the last column only when its header is "lastsort", compared without case.
    if (last >= 1 && headerIs(*grid, last, "lastsort")) grid->setCols(last);
}

void g_save_widths(EditingState& st, Grid* grid, int slot) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    if (slot < 0 || slot >= int(st.rememberedWidths.size())) return;
    auto& widths = st.rememberedWidths[slot];
    const int last = std::min(grid->cols() - 1, int(widths.size()) - 1);
    for (int c = 1; c <= last; ++c) {
        // A "hiddensort" column is remembered as width 0, and widths are clamped into qint16, so
        // 40000 is stored as 32767; index 0 is left alone.
        const int w = headerIs(*grid, c, "hiddensort") ? 0 : grid->colWidth(c);
        widths[c] = std::clamp(w, 0, int(std::numeric_limits<qint16>::max()));
    }
}

namespace {
// Without the window's font: a fixed pitch of 8 pixels per character.
int estimateWidth(const QString& text) {
    return 8 * int(text.size());
}
} // namespace

void g_autofit(EditingState& st, Grid* grid, int firstCol, int lastCol, TextMeasure measure) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    if (!measure) measure = estimateWidth;
    const int first = std::max(firstCol == -1 ? 1 : firstCol, 1);
    const int last = std::min(lastCol == -1 ? grid->cols() - 1 : lastCol, grid->cols() - 1);
    // -1 stands for the first or last data column; the margin is one "W", so with the fixed pitch
    // a column whose widest text is "Freq" gets 32 + 8 = 40.
    const int margin = measure(QStringLiteral("W"));
    for (int c = first; c <= last; ++c) {
        if (grid->colHidden(c)) continue;
        int widest = 0;
        // The header counts too, so a column never hides its own title.
        for (int r = 0; r < grid->rows(); ++r)
            widest = std::max(widest, measure(grid->text(r, c)));
        grid->setColWidth(c, widest + margin);
    }
}

} // namespace uvo
