/*
 * Registers the Internet menu's import handler. For each run it opens a settings store on the user
 * settings file and shows a modal import browser for the window's session, aimed at the bank
 * currently on screen.
 */
#include "shell/import_commands.h"

#include "import/ui/import_browser.h"
#include "session/session.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"
#include "shell/command_table.h"
#include "shell/main_window.h"

namespace uvo {

void registerImportCommands(CommandTable& table, MainWindow& window) {
    // The window is captured by reference and must outlive the table's handlers.
    table.handle(QStringLiteral("Internet"), QStringLiteral("RadioReference Import"), [&window] {
        SettingsStore settings(userSettingsFile());
        rr::ImportBrowser browser(window.session(), window.interaction(), settings, &window);
        browser.setTargetBank(window.currentBank());
        browser.exec();
    });
}

} // namespace uvo
