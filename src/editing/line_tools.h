#pragma once
// Grid commands of the Edit menu and the grid pop-up that rewrite whole
// columns: "Paste Frequencies", "Convert Decimal", "Convert AFS" and
// "Split Comments"; and the text of "Shortcuts Overview".

#include "editing/editing_state.h"

#include <QString>
#include <QStringList>

namespace uvo {

class Grid;

// The frequencies in a clipboard text, in text order: every character but
// digits, "." and blanks is dropped or blanked, the text is split at blanks,
// and each word with a "." and a value above 0 is normalised by the frequency
// formatter; results above 25 MHz are kept (refused words are skipped).
[[nodiscard]] QStringList parseFrequencyPaste(const QString& clipboard);

// Writes `frequencies` into column 1 from the cursor row down, one per row;
// those that would fall below the last row are dropped. Each passes the checks
// of column 1 as a pasted value would (refusals are reported once). Returns how
// many were written; the document is marked modified when that is more than 0.
int writeFrequencyColumn(EditingState& st, Grid* grid, const QStringList& frequencies);

// "Paste Frequencies": the clipboard text of `st.ui`, parsed and written.
int g_paste_frequencies(EditingState& st, Grid* grid);

struct ConvertResult {
    int converted = 0;
    int skipped = 0; // cells left as they were because they have no such form
};
// "Convert Decimal": every "aa-ffs" cell of the "Talkgroup" column becomes the
// decimal ID. "Convert AFS": every decimal ID up to 2047 becomes "aa-ffs";
// larger IDs are no EDACS IDs and stay. Cells already in the target form and
// empty cells are left alone. Skipped cells are reported in one message. The
// caller switches the system's `cm_afs` display to match.
ConvertResult g_convert_decimal(EditingState& st, Grid* grid);
ConvertResult g_convert_afs(EditingState& st, Grid* grid);

// "Split Comments": every "Comments" cell holding a comma is split at the
// commas; part k (from 0, trimmed) goes into the column k places to the right
// of "Comments", so the first part stays; parts beyond the last column are
// dropped. Marks the document modified.
void g_split_comments(EditingState& st, Grid* grid);

// The message of "Shortcuts Overview".
[[nodiscard]] QString shortcutsOverview();

} // namespace uvo
