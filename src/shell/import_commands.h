#pragma once
// The Internet menu's "RadioReference Import" (toolbar key "RR").

namespace uvo {

class CommandTable;
class MainWindow;

void registerImportCommands(CommandTable& table, MainWindow& window);

} // namespace uvo
