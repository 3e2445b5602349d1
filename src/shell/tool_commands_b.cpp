/*
 * Provides the texts for tools that this program answers with a message only, and registers the
 * Edit, Setup, Options, Trunk, Tools, Help and File commands that open their dialogs or start a
 * desktop program. Each dialog is built on the stack with the session and, where needed, the
 * current bank and the settings store, and runs modally until it closes. One bank names lambda
 * serves two entries, one under Setup and one with an empty menu name.
 */
#include "shell/tool_commands_b.h"

#include "document/edition.h"
#include "document/interaction.h"
#include "editing/ui/bank_names_dialog.h"
#include "editing/ui/grid_editor_dialog.h"
#include "editing/ui/memory_manager_dialog.h"
#include "editing/ui/reband_dialog.h"
#include "shell/command_table.h"
#include "shell/desktop_programs.h"
#include "shell/main_window.h"
#include "shell/software_options_dialog.h"

#include <QGuiApplication>

namespace uvo {

namespace tooltext {
QString importIcf() {
    return QStringLiteral("ICF clone files belong to other scanner makes; UVO96 does not read "
                          "them. Nothing was changed.");
}

QString checkForUpdates() {
    const EditionIdentity& id = edition::current();
    // The two-argument arg fills %1 and %2 in a single pass, so a program name that itself
    // contains "%2" is not substituted again.
    return QStringLiteral("%1 version %2.\nThis program does not look for updates on the "
                          "internet: new versions come with the releases of its source "
                          "code, or with your system's packages.")
        .arg(id.programName, id.version);
}
} // namespace tooltext

namespace {
// Without a display (tests, the offscreen platform) there is nowhere to show
// a program, so none is started.
ProgramLauncher desktopLauncher() {
    // The system launcher is kept as it is, and only its start function is replaced when there is
    // no display.
    ProgramLauncher launcher = ProgramLauncher::system();
    const QString platform = QGuiApplication::platformName();
    // On offscreen or minimal platforms start always returns false, so openDesktopProgram sees a
    // failed start instead of launching anything. The launcher is built anew each time a Tools
    // command runs.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        launcher.start = [](const QString&) { return false; };
    return launcher;
}
} // namespace

void registerToolCommandsB(CommandTable& t, MainWindow& w) {
    // The lambda is shared by the two bank names entries below.
    const auto bankNames = [&w] {
        BankNamesDialog dialog(w.session(), &w);
        dialog.exec();
    };
    t.handle(QStringLiteral("Edit"), QStringLiteral("Copy/Move/Swap Banks"), [&w] {
        MemoryManagerDialog dialog(w.session(), w.currentBank(), w.settingsStore(), &w);
        dialog.exec();
    });
    t.handle(QStringLiteral("Setup"), QStringLiteral("Bank Names"), bankNames);
    // This entry has an empty menu name, unlike the Setup entry above.
    t.handle({}, QStringLiteral("Edit Banknames"), bankNames);
    t.handle(QStringLiteral("Setup"), QStringLiteral("Software Options"), [&w] {
        SoftwareOptionsDialog dialog(w.session(), &w);
        dialog.exec();
    });
    t.handle(QStringLiteral("Options"), QStringLiteral("Rebanding Calculator"), [&w] {
        RebandDialog dialog(w.session(), w.currentBank(), w.settingsStore(), &w);
        dialog.exec();
    });
    t.handle(QStringLiteral("Trunk"), QStringLiteral("Edit Band Plan"), [&w] {
        GridEditorDialog dialog(w.session(), w.currentBank(), &w);
        dialog.exec();
    });
    t.handle(QStringLiteral("Tools"), QStringLiteral("Open Calculator"), [&w] {
        // Calculator and NotePad differ only in the DesktopProgram value passed.
        openDesktopProgram(DesktopProgram::Calculator, w.interaction(), desktopLauncher());
    });
    t.handle(QStringLiteral("Tools"), QStringLiteral("Open NotePad"), [&w] {
        openDesktopProgram(DesktopProgram::TextEditor, w.interaction(), desktopLauncher());
    });
    t.handle(QStringLiteral("Help"), QStringLiteral("Check for Updates"), [&w] {
        w.interaction().message(tooltext::checkForUpdates(), QStringLiteral("Check for Updates"),
                                Icon::Information);
    });
    t.handle(QStringLiteral("File"), QStringLiteral("Import ICF"), [&w] {
        w.interaction().message(tooltext::importIcf(), QStringLiteral("Import ICF"),
                                Icon::Information);
    });
}

} // namespace uvo
