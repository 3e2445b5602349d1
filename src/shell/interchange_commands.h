#pragma once
// The File menu's "Export CSV", "Create HTML" and "Print".

namespace uvo {

class CommandTable;
class MainWindow;

void registerInterchangeCommands(CommandTable& table, MainWindow& window);

} // namespace uvo
