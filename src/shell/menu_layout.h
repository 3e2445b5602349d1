#pragma once
// The window's menus, toolbar keys and pop-ups as rows of the command table.

#include <QStringList>

namespace uvo {

class CommandTable;

// Declares every menu and row, without handlers.
void buildMenuLayout(CommandTable& table);
// The grid pop-up's captions in order; "-" separates groups.
[[nodiscard]] const QStringList& gridPopupOrder();

} // namespace uvo
