/*
 * Applies the alignment or case change to each grid in turn through the grid_ops helpers, skipping
 * null entries. Each enum's value is passed on as the helper's int code.
 */
#include "editing/alpha_tags.h"

#include "document/scanner_document.h"
#include "editing/grid_ops.h"

namespace uvo {

std::vector<Grid*> allTagGrids(const ScannerDocument& doc) {
    return doc.grids();
}

void justifyAlphaTags(EditingState& st, const std::vector<Grid*>& grids, TagAlignment how) {
    for (Grid* g : grids)
        if (g) g_align_text(st, g, QString(), int(how));
}

void convertAlphaTags(EditingState& st, const std::vector<Grid*>& grids, TagCase how) {
    for (Grid* g : grids)
        if (g) g_change_case(st, g, int(how));
}

} // namespace uvo
