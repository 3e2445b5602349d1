#pragma once
// In-place editing of one grid cell, without widgets: the checks a typed value
// goes through before it lands in the cell, the key filters of the edit box,
// what a click on a cell does and which editor an edit opens. The view places
// the editors; everything it has to decide comes from here. Columns are known
// only by their header text, compared without regard to case.
//
// Number columns and their limits (a value above the limit is written as the
// limit; below the lower limit as the lower limit):
//   "LCN" 0 - 30, "NumberTag" 0 - 999, "Car#"/"Car" 0 - 999,
//   "Delay Time"/"Dwell" 0 - 200, "Bank Channel"/"Threshold Low"/"Threshold High"
//   0 - 99, "Lo Chan:"/"Hi Chan:"/"Offset:"/"TGID" 0 - 65535, "Unit ID" 1 - 9999999.
// An empty text stays empty. Anything else is read like BASIC's Val() (leading
// number, else 0) and the whole part is kept. "Car#" and "Car" keep one or two
// leading zeros as typed ("007", "07"); a zero car number keeps up to three
// zeros ("0", "00", "000").

#include "editing/editing_state.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace uvo {

class Grid;

// --- key filters of the edit box ---

enum class KeyFilter { Text, Number };
// Swallows Enter (13), codes 25 - 30, '"' ',' ':' '=' '\' and codes from 123 up.
[[nodiscard]] int textKeyFilter(int key);
// Passes the digits and the control codes below 25 other than Enter.
[[nodiscard]] int numberKeyFilter(int key);
// The number filter for the number columns above, the text filter otherwise
// (frequencies and talkgroups need "." and "-").
[[nodiscard]] KeyFilter keyFilterFor(const QString& header);
// Filters a key; a key that passes marks the document modified.
int g_filter_key(EditingState& st, KeyFilter filter, int key);

// --- checks of typed text ---

struct NumberLimits {
    qint64 lower = 0;
    qint64 upper = 0;
};
[[nodiscard]] std::optional<NumberLimits> numberLimits(const QString& header);
// The typed text of a number column, clamped (see above). Returns the text
// unchanged for a header that is not a number column.
[[nodiscard]] QString clampNumber(const QString& header, const QString& typed);

// Drops codes 0 - 31, 91 - 93 and 123 up, turns '"', '=' and '`' into "_", and
// cuts the result to `width` characters.
[[nodiscard]] QString cleanAlphaTag(const QString& text, int width);

struct CellRules {
    QString alphaTagColumn = QStringLiteral("Alpha Tag");
    int alphaTagWidth = 12;
    QString sqMode; // the line's "SQ Mode", for "SQ Code"
};
// The text a typed value becomes in a column with this header, or nothing when
// the column's formatter refuses it. Headers without a rule keep the text.
[[nodiscard]] std::optional<QString> checkedCellText(const QString& header, const QString& typed,
                                                     const CellRules& rules);

// A pasted value goes through the same checks, except that an alpha tag longer
// than the alpha tag width is refused instead of cut: the edit box never lets
// such a tag be typed, and cutting a pasted one would lose its end unseen.
struct PastedText {
    std::optional<QString> text; // nothing when refused
    bool tooLong = false;        // refused for its length
};
[[nodiscard]] PastedText checkedPastedText(const QString& header, const QString& value,
                                           const CellRules& rules);

enum class CommitOutcome { Written, Refused, NoCell };
// Checks the typed text by the cursor column's header and writes it into the
// cursor cell, marking the document modified. A refused value leaves the cell
// as it was, beeps and says why on the status line. With `trunkNameFlag`, a
// name that another line of the column already has is kept but warned about.
CommitOutcome g_commit_cell(EditingState& st, Grid* grid, const QString& typed, bool trunkNameFlag);

// Leaving the edit box: Tab commits and moves right, Enter commits and moves
// to the next cell. The view hides the edit box.
enum class EditExit { Tab, Enter };
CommitOutcome g_commit_and_move(EditingState& st, Grid* grid, const QString& typed,
                                bool trunkNameFlag, EditExit exit);

// --- editors ---

enum class EditorKind { TextBox, ValueList, NotDefined };
struct CellEditor {
    EditorKind kind = EditorKind::NotDefined;
    QStringList entries;     // the value list's entries, in order
    bool showLength = false; // show the length of the text being typed
    KeyFilter filter = KeyFilter::Text;
};
// The editor a column opens. `sqMode` is the line's "SQ Mode" (for "SQ Code").
[[nodiscard]] CellEditor editorFor(const QString& header, const QString& alphaTagColumn,
                                   const QString& sqMode = {});
// The alpha tag and frequency columns show the typed length.
[[nodiscard]] bool showsTypedLength(const QString& header, const QString& alphaTagColumn);
// The editor for the cursor cell; a column without one shows "not defined:"
// followed by its header.
CellEditor g_edit_start(EditingState& st, Grid* grid);

// --- clicks ---

enum class ToggleKind { None, OnOff, YesNo, Polarity };
[[nodiscard]] ToggleKind toggleKind(const QString& header);
// On/off: "" and "Off" -> "On", "On" -> "Off". Yes/no: "Yes" -> "", else "Yes".
// Polarity: "Normal" -> "Reverse", else "Normal".
[[nodiscard]] QString toggledValue(ToggleKind kind, const QString& current);

enum class ClickKind { Nothing, Sorted, Toggled, Edit };
struct ClickAction {
    ClickKind kind = ClickKind::Nothing;
    CellEditor editor; // for Edit
};
// A click on (row, col): the header row sorts by that column, a toggle column
// cycles its value, any other data cell moves the cursor there and asks for
// its editor (as g_edit_start).
ClickAction g_cell_click(EditingState& st, Grid* grid, int row, int col);

// --- key shortcuts of the grid (see shortcutsOverview()) ---

// On/off columns: 0 and F give "Off", 1 and N "On". "Mode": C "CTCSS", D "DCS",
// P "FM/P25" (the PRO-96's P25 mode), A "AM", F "FM". Letters in either case.
[[nodiscard]] std::optional<QString> shortcutValue(const QString& header, int key);
// Writes the shortcut's value into the cursor cell; false when the key means
// nothing in that column.
bool g_apply_shortcut(EditingState& st, Grid* grid, int key);

} // namespace uvo
