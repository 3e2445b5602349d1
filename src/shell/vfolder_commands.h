#pragma once
// The Scanner menu's folder and backup rows: "V-Scanner Editor", "Upload
// Backup" (a kept image back into the main memory) and "Backup/Restore
// Utility".

namespace uvo {

class CommandTable;
class MainWindow;

void registerVfolderCommands(CommandTable& table, MainWindow& window);

} // namespace uvo
