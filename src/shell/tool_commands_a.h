#pragma once
// The Options and View tools that work on the whole document: Easy Fill,
// alpha tag alignment and case, find and replace, duplicates, the lock-out
// review, Cleanup Grid, Lock Special and Check Bank/Channels.

namespace uvo {

class CommandTable;
class MainWindow;

void registerToolCommandsA(CommandTable& table, MainWindow& window);

} // namespace uvo
