// Copy, cut, paste and delete in the clipboard format: cells separated by TAB,
// lines by CR LF.
#include "document/interaction.h"
#include "editing/grid_ops.h"
#include "editing/grid_ops_internal.h"

#include <QStringList>
#include <cmath>

namespace uvo {

using namespace gridops;

namespace {

constexpr int MaxLineValues = 19;

struct BlockSize {
    int extraLines = 0;
    int extraCols = 0;
};

// Extra lines = CR count (one less for a closing CR LF); extra columns = TABs
// per line, rounded.
BlockSize measure(const QString& text) {
    BlockSize b;
    b.extraLines = int(text.count(QLatin1Char('\r')));
    if (text.endsWith(QLatin1String("\r\n"))) --b.extraLines;
    b.extraLines = std::max(b.extraLines, 0);
    const int tabs = int(text.count(QLatin1Char('\t')));
    b.extraCols = b.extraLines == 0 ? tabs : int(std::lround(double(tabs) / (b.extraLines + 1)));
    return b;
}

void emptyCells(Grid& g, int top, int bottom, int left, int right) {
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            g.setText(r, c, QString());
}

} // namespace

void g_copy(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    QString text = grid->clip();
    if (text.isEmpty() || !st.ui) return;
    text.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
    const BlockSize b = measure(text);
    st.clipExtraLines = b.extraLines;
    st.clipExtraCols = b.extraCols;
    st.ui->setClipboardText(QString());
    st.ui->setClipboardText(text);
}

void g_cut(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    // Without a clipboard the cut text would be lost.
    if (!st.ui) return;
    g_copy(st, grid);
    const DataRange sel = selectedData(*grid);
    if (sel.empty()) return;
    {
        const RedrawOff off(*grid);
        emptyCells(*grid, sel.top, sel.bottom, sel.left, sel.right);
    }
    markEdited(st, grid);
}

void g_paste(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    if (!st.ui) return;
    QString text = st.ui->clipboardText();
    const BlockSize b = measure(text);
    st.clipExtraLines = b.extraLines;
    st.clipExtraCols = b.extraCols;
    // The closing line break ends the last line; it is not a value of its own
    // (a cell copied elsewhere arrives as "value\r\n").
    if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
    text.remove(QLatin1Char('\n'));

    const int row = grid->row(), col = grid->col();
    if (row < 1 || col < 1) return; // never into the header row or number column
    const SavedCursor saved(*grid);
    // Every value passes the checks of a typed one; refused ones keep their cell.
    PasteChecker checker(st, *grid);
    bool keepBlock = false;
    {
        const RedrawOff off(*grid);
        if (b.extraLines > 0) {
            int bottom = row + b.extraLines;
            if (bottom >= grid->rows()) {
                if (st.autoExtend)
                    grid->setRows(bottom + 1);
                else
                    bottom = grid->rows() - 1;
            }
            const int right = std::min(col + b.extraCols, grid->cols() - 1);
            grid->setCursor(row, col);
            grid->setSelEnd(bottom, right);
            // TAB and CR place each value in its cell of the block; values
            // beyond it are dropped.
            const QStringList lines = text.split(QLatin1Char('\r'));
            for (int i = 0; i < int(lines.size()) && row + i <= bottom; ++i) {
                const QStringList values = lines[i].split(QLatin1Char('\t'));
                for (int j = 0; j < int(values.size()) && col + j <= right; ++j)
                    (void)checker.put(row + i, col + j, values[j]);
            }
            keepBlock = true;
        } else if (!text.isEmpty()) {
            const DataRange sel = selectedData(*grid);
            if (!text.contains(QLatin1Char('\t'))) {
                for (int r = sel.top; r <= sel.bottom; ++r)
                    for (int c = sel.left; c <= sel.right; ++c)
                        (void)checker.put(r, c, text);
            } else {
                const QStringList values = text.split(QLatin1Char('\t')).mid(0, MaxLineValues);
                const int count = std::min(int(values.size()), grid->cols() - col);
                for (int r = sel.top; r <= sel.bottom; ++r)
                    for (int j = 0; j < count; ++j)
                        (void)checker.put(r, col + j, values[j]);
            }
        }
    }
    // The pasted block stays selected so the user sees where it went.
    if (!keepBlock) saved.restore(*grid);
    g_band_rows(st, grid, st.autoExtend);
    if (!text.isEmpty()) markEdited(st, grid);
    checker.report();
}

void g_delete_cells(EditingState& st, Grid* grid) {
    if (!needsCurrentGrid(st, grid)) return;
    const DataRange sel = selectedData(*grid);
    if (sel.empty()) return;
    const SavedCursor saved(*grid);
    const RedrawOff off(*grid);
    if (sel.left == sel.right) {
        if (isKeyColumn(*grid, sel.left)) return;
        emptyCells(*grid, sel.top, sel.bottom, sel.left, sel.left);
    } else {
        for (int c = sel.left; c <= sel.right; ++c) {
            if (grid->colHidden(c) || isKeyColumn(*grid, c)) continue;
            emptyCells(*grid, sel.top, sel.bottom, c, c);
        }
    }
    saved.restore(*grid);
}

} // namespace uvo
