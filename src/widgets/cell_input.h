#pragma once
// What the in-place text box of a column lets the user type, and the words
// that explain a refused value at the cell. The box never holds more than the
// column can take: the column's key filter, the characters a number-like
// column is made of, and the longest text the column keeps.

#include "editing/cell_edit.h"

#include <QString>

namespace uvo {

struct EditingState;

struct CellInput {
    KeyFilter filter = KeyFilter::Text;
    // When not empty, the only printable characters the column takes (a
    // frequency is digits and a point; letters there are always a slip).
    QString only;
    int maxLength = 0; // 0: no limit of its own
    bool showLength = false;
};

// The box of the column headed `header`, opened as `editor`.
[[nodiscard]] CellInput cellInputFor(const QString& header, const CellEditor& editor,
                                     const EditingState& st);
// One typed or pasted character through the column's characters and key
// filter; 0 swallows it. A character that passes marks the document modified.
int filterCellKey(EditingState& st, const CellInput& input, int code);
// Why the value typed into the column was not taken: the status-line sentence
// and, where the column has one, what it does take.
[[nodiscard]] QString refusalText(const QString& header, const QString& typed);

} // namespace uvo
