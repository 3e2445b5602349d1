#pragma once
// Widths a grid column starts with before the user sizes it. The text columns
// need room for their text in the grid's font: a whole tag of the widest
// letters in the alpha tag column, a readable line of comment in "Comments".

#include <QFont>
#include <QString>

namespace uvo {

struct EditingState;

// `fallback` for columns without text of their own, and never less than it.
[[nodiscard]] int defaultColumnWidth(const QFont& font, const QString& header,
                                     const EditingState& st, int fallback);

} // namespace uvo
