// Column lookup and line operations: insert, remove, compact, clear, shift.
#include "document/interaction.h"
#include "editing/grid_ops.h"
#include "editing/grid_ops_internal.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace uvo {

using namespace gridops;

int g_get_colnum(EditingState& st, Grid* grid, const QString& header) {
    if (!grid) {
        logMissing(st, "func g_get_colnum no_invoer");
        return -1;
    }
    return grid->colnum(header);
}

QString g_get_data(EditingState& st, Grid* grid, int row, const QString& header) {
    if (!grid) {
        logMissing(st, "func g_get_data no_invoer");
        return {};
    }
    if (row < 0 || row >= grid->rows()) {
        tell(st, QStringLiteral("row error in get_data"));
        return {};
    }
    return grid->dataAt(row, header);
}

QString g_get_header(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, "func g_get_header no_invoer");
        return {};
    }
    return grid->header(grid->col());
}

bool g_grid_empty(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return true;
    }
    return grid->isEmpty();
}

void g_insert_line(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    // The new lines take the place of the selected lines, whichever way the
    // selection was dragged.
    const int top = grid->selTop();
    if (top < 1 || top >= grid->rows()) return;
    const SavedCursor saved(*grid);
    int count = grid->selBottom() - top + 1;

    if (st.autoExtend) {
        grid->setRows(grid->rows() + count);
    } else {
        count = std::min(count, grid->rows() - top);
        // Every line pushed off the end is lost, not only the last one, so a
        // multi-line insert asks when any of them holds data.
        bool losesData = false;
        for (int r = grid->rows() - count; r < grid->rows(); ++r)
            if (!grid->isLineEmpty(r)) losesData = true;
        if (losesData) {
            if (!st.ui) return;
            const Answer a = st.ui->question(
                QStringLiteral("Last line in this grid contains data: ") +
                    QStringLiteral("This data will be lost. ") + QStringLiteral("Continue?"),
                QStringLiteral("Warning"), Buttons::YesNo, Icon::Critical);
            if (a != Answer::Yes) return;
        }
    }

    const RedrawOff off(*grid);
    std::vector<int> from(grid->rows() - top);
    for (int i = 0; i < int(from.size()); ++i)
        from[i] = i < count ? -1 : top + i - count;
    grid->rearrangeLines(top, from);
    saved.restore(*grid);
    markEdited(st, grid);
}

bool g_remove_line(EditingState& st, Grid* grid, Grid* /*scratch*/) {
    if (!grid) {
        logMissing(st, "func g_remove_line no_invoer");
        return true;
    }
    if (grid->row() != grid->rowSel() || grid->row() < 1) {
        tell(st, QStringLiteral("Please select only one row."));
        return true;
    }
    // Done in place: the lines below move up one and the last line is emptied,
    // so no scratch copy is needed.
    const int row = grid->row();
    {
        const RedrawOff off(*grid);
        std::vector<int> from(grid->rows() - row);
        for (int i = 0; i < int(from.size()); ++i)
            from[i] = row + 1 + i;
        from.back() = -1;
        grid->rearrangeLines(row, from);
    }
    grid->setCursor(1, 1);
    markEdited(st, grid);
    return false;
}

void g_r_elines(EditingState& st, Grid* grid, Grid* /*scratch*/, bool shrink, bool focus) {
    if (focus && !st.currentGrid) {
        logMissing(st, "g_r_elines no focus");
        return;
    }
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    if (grid->rows() < 2) return;

    const RedrawOff off(*grid);
    const int lines = grid->rows() - 1;
    std::vector<int> from;
    from.reserve(lines);
    for (int r = 1; r <= lines; ++r)
        if (!grid->isLineEmpty(r)) from.push_back(r);
    const int kept = int(from.size());
    // A line that counts as empty loses whatever its other cells held.
    from.resize(lines, -1);
    grid->rearrangeLines(1, from);
    // Shrinking leaves one empty line after the kept ones to type into, but
    // never grows a full grid: its size may be the scanner's bank size.
    if (shrink) grid->setRows(std::min(kept + 2, grid->rows()));
    grid->setCursor(1, 1);
}

void g_clear_lines(EditingState& st, Grid* grid) {
    if (!needsCurrentGrid(st, grid)) return;
    const DataRange sel = selectedData(*grid);
    if (sel.top > sel.bottom) return;
    const SavedCursor saved(*grid);
    const RedrawOff off(*grid);
    grid->rearrangeLines(sel.top, std::vector<int>(sel.bottom - sel.top + 1, -1));
    saved.restore(*grid);
}

namespace {
void shiftLine(EditingState& st, Grid* grid, int direction) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    const int row = grid->row();
    const int target = row + direction;
    if (row != grid->rowSel() || row < 1 || target < 1 || target >= grid->rows()) {
        if (st.ui) st.ui->beep();
        return;
    }
    {
        const RedrawOff off(*grid);
        const int first = std::min(row, target);
        grid->rearrangeLines(first, {first + 1, first});
    }
    const int col = grid->col(), colSel = grid->colSel();
    grid->setCursor(target, col);
    grid->setSelEnd(target, colSel);
}
} // namespace

void g_shift_up(EditingState& st, Grid* grid) {
    shiftLine(st, grid, -1);
}

void g_shift_down(EditingState& st, Grid* grid) {
    shiftLine(st, grid, +1);
}

void g_select_lines(Grid* grid) {
    if (!grid || grid->rows() < 2 || grid->cols() < 2) return;
    const int top = std::max(grid->selTop(), 1);
    const int bottom = std::max(grid->selBottom(), 1);
    grid->setCursor(top, 1);
    grid->setSelEnd(bottom, grid->cols() - 1);
}

void g_select_all(Grid* grid) {
    if (!grid || grid->rows() < 2 || grid->cols() < 2) return;
    grid->setCursor(1, 1);
    grid->setSelEnd(grid->rows() - 1, grid->cols() - 1);
}

} // namespace uvo
