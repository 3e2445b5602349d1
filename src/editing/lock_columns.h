#pragma once
// View, "Lock Special": while it is on, the special columns cannot be edited
// in place (typing, the edit box, value lists, click toggles and key
// shortcuts are refused with a status line). The special columns are the
// channel settings that a stray click changes unseen, "Mode", "PL/DPL",
// "Attenuator", "Delay" and "LockOut", and the internal key columns "index",
// "tindex" and "Object_ID". Frequencies, talkgroups, alpha tags and comments
// stay editable, and whole-grid commands (paste, delete, tools) still work.

#include "editing/editing_state.h"

#include <QString>
#include <QStringList>

namespace uvo {

[[nodiscard]] const QStringList& specialColumns();
[[nodiscard]] bool columnLocked(const EditingState& st, const QString& header);
// True (after a status line) when the column is locked.
bool refuseLocked(const EditingState& st, const QString& header);

} // namespace uvo
