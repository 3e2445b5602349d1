/*
 * Connects File > "Import CSV" to a single modeless CSV Mapper window, reused while open and
 * destroyed when closed.
 */
#include "shell/csv_commands.h"

#include "editing/ui/csv_mapper_window.h"
#include "settings/settings_store.h"
#include "shell/command_table.h"
#include "shell/main_window.h"

namespace uvo {

CsvMapperWindow* showCsvMapper(MainWindow& window) {
    // Modeless: the user pastes its result into a bank while it stays open.
    auto* mapper = window.findChild<CsvMapperWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!mapper) {
        const SettingsStore* store = window.settingsStore();
        // Passes the settings file name when a store exists, otherwise an empty string.
        mapper = new CsvMapperWindow(window.interaction(), store ? store->fileName() : QString(),
                                     &window);
        mapper->setAttribute(Qt::WA_DeleteOnClose);
    }
    mapper->show();
    mapper->raise();
    mapper->activateWindow();
    return mapper;
}

void registerCsvCommands(CommandTable& table, MainWindow& window) {
    // Captures the window by reference, so the window must outlive this handler.
    table.handle(QStringLiteral("File"), QStringLiteral("Import CSV"),
                 [&window] { showCsvMapper(window); });
}

} // namespace uvo
