#pragma once
// The Help and Tools menus: manual, shortcuts, about and the converter.

class QWidget;

namespace uvo {

class CommandTable;
class Interaction;

void registerHelpCommands(CommandTable& table, Interaction& ui, QWidget* parent);

} // namespace uvo
