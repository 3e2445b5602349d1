#pragma once
// File > "Import CSV": the CSV Mapper window, one at a time.

namespace uvo {

class CommandTable;
class CsvMapperWindow;
class MainWindow;

void registerCsvCommands(CommandTable& table, MainWindow& window);
// Shows the window's mapper, opening it when it is not open yet.
CsvMapperWindow* showCsvMapper(MainWindow& window);

} // namespace uvo
