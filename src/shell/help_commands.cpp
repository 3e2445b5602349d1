#include "shell/help_commands.h"

#include "document/edition.h"
#include "document/interaction.h"
#include "editing/line_tools.h"
#include "shell/command_table.h"
#include "shell/dec_hex_dialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace uvo {

void registerHelpCommands(CommandTable& t, Interaction& ui, QWidget* parent) {
    const QString help = QStringLiteral("Help");
    t.handle(help, QStringLiteral("Open Software Manual"), [&ui] {
        const QString manual = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                               edition::current().programName.toLower() + QStringLiteral(".pdf");
        if (!QFileInfo::exists(manual)) {
            ui.message(QStringLiteral("Sorry this manual is not available yet."));
            return;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(manual));
    });
    // The item is checkable; the setting is written on exit.
    t.handle(help, QStringLiteral("AutoCheck for Updates"), [] {});
    t.handle(help, QStringLiteral("Shortcuts Overview"),
             [&ui] { ui.message(shortcutsOverview(), QStringLiteral("Shortcuts Overview")); });
    t.handle(help, QStringLiteral("About"), [&ui] {
        const EditionIdentity& id = edition::current();
        ui.message(
            QStringLiteral("%1\nVersion %2\n%3").arg(id.programName, id.version, id.modelText),
            QStringLiteral("About ") + id.programName, Icon::Information);
    });
    t.handle(QStringLiteral("Tools"), QStringLiteral("DEC HEX Converter"), [parent] {
        DecHexDialog dialog(parent);
        dialog.exec();
    });
}

} // namespace uvo
