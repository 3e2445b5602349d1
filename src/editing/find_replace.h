#pragma once
// "Find/Replace Data": find text in one column of a grid (every hit is
// highlighted) and replace text in that column.

#include "editing/editing_state.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace uvo {

class Grid;

// The highlight of a hit (hex FFFF00 in the grid's blue-green-red notation).
inline const QColor FindHighlight = QColor(0x00, 0xFF, 0xFF);

// Re-bands the grid (clearing earlier highlights), then selects and
// highlights every cell of the column whose trimmed text contains `text`
// without regard to case; the cursor ends on the last hit. A header the grid
// does not have, or an empty search text, changes nothing. Returns the hits.
int g_find(EditingState& st, Grid* grid, const QString& header, const QString& text);
// Replaces every occurrence of `oldText` by `newText` (exact case) in the
// column, then re-bands. Returns the cells changed. An empty `oldText`
// changes nothing.
int g_replace(EditingState& st, Grid* grid, const QString& header, const QString& oldText,
              const QString& newText);

// The "In:" list: "Frequency" (or "Talkgroup") and the alpha tag column.
[[nodiscard]] QStringList findColumns(bool talkgroups, const QString& alphaTagColumn);

} // namespace uvo
