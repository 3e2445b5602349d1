#pragma once
// The Scanner menu's transfers: "Download from Scanner" and "Upload to
// Scanner" (toolbar keys Read and Send) open the transfer window.

namespace uvo {

class CommandTable;
class MainWindow;

void registerLinkCommands(CommandTable& table, MainWindow& window);

} // namespace uvo
