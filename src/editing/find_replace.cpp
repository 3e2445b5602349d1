/*
 * Searches and rewrites the text of one named column of a grid, over data rows 1 and up. g_find
 * re-bands the grid, colours each matching cell and puts the cursor on the last hit. g_replace
 * rewrites the matching cells, re-bands, and marks the grid edited only when something changed.
 */
#include "editing/find_replace.h"

#include "document/grid.h"
#include "editing/grid_ops.h"
#include "editing/grid_ops_internal.h"

namespace uvo {

using namespace gridops;

int g_find(EditingState& st, Grid* grid, const QString& header, const QString& text) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return 0;
    }
    g_band_rows(st, grid, false);
    const int c = grid->colnum(header);
    // Banding has already run at this point, so an unknown header or an empty search text still
    // clears earlier highlights.
    if (c < 1 || text.isEmpty()) return 0;
    int hits = 0;
    int last = -1;
    {
        const RedrawOff off(*grid);
        for (int r = 1; r < grid->rows(); ++r) {
            if (!grid->text(r, c).trimmed().contains(text, Qt::CaseInsensitive)) continue;
            grid->setCellBackground(r, c, FindHighlight);
            last = r;
            ++hits;
        }
    }
    // Row 0 is the header, so `last` stays -1 when nothing matched and the cursor is left where it
    // was.
    if (last > 0) grid->setCursor(last, c);
    return hits;
}

int g_replace(EditingState& st, Grid* grid, const QString& header, const QString& oldText,
              const QString& newText) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return 0;
    }
    const int c = grid->colnum(header);
    if (c < 1 || oldText.isEmpty()) return 0;
    int changed = 0;
    {
        const RedrawOff off(*grid);
        for (int r = 1; r < grid->rows(); ++r) {
            QString cell = grid->text(r, c);
            // Counts cells, not occurrences: replacing "aa" in "aaaa" rewrites both occurrences
            // and adds one to `changed`.
            if (!cell.contains(oldText, Qt::CaseSensitive)) continue;
            cell.replace(oldText, newText, Qt::CaseSensitive);
            grid->setText(r, c, cell);
            ++changed;
        }
    }
    g_band_rows(st, grid, false);
    if (changed > 0) markEdited(st, grid);
    return changed;
}

QStringList findColumns(bool talkgroups, const QString& alphaTagColumn) {
    return {talkgroups ? QStringLiteral("Talkgroup") : QStringLiteral("Frequency"), alphaTagColumn};
}

} // namespace uvo
