/*
 * Registers the Help and Tools menu handlers on a CommandTable. The manual command tries the
 * candidate paths in order and hands the first existing file to the supplied UrlOpener. About and
 * the shortcut list go through the Interaction's message box, and the converter runs as a modal
 * dialog on parent.
 */
#include "shell/help_commands.h"

#include "document/edition.h"
#include "document/interaction.h"
#include "editing/line_tools.h"
#include "shell/command_table.h"
#include "shell/dec_hex_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace uvo {

QStringList manualCandidates(const QString& programFolder) {
    // The program name is lower-cased, so a name "Foo" looks for "foo.pdf" in the program folder,
    // then for "../share/doc/foo/foo.pdf" from there.
    const QString name = edition::current().programName.toLower();
    const QDir dir(programFolder);
    // cleanPath resolves the "..", so a folder "/usr/bin" yields "/usr/share/doc/foo/foo.pdf".
    return {dir.filePath(name + QStringLiteral(".pdf")),
            QDir::cleanPath(dir.filePath(QStringLiteral("../share/doc/%1/%1.pdf").arg(name)))};
}

void registerHelpCommands(CommandTable& t, Interaction& ui, QWidget* parent,
                          const QString& programFolder, UrlOpener open) {
    const QString help = QStringLiteral("Help");
    // programFolder and open are captured by value, but ui by reference, so the Interaction must
    // outlive the table's handlers.
    t.handle(help, QStringLiteral("Open Software Manual"), [&ui, programFolder, open] {
        for (const QString& manual : manualCandidates(programFolder))
            if (QFileInfo::exists(manual)) {
                // The opener's result is ignored: the search stops at the first existing file
                // whether or not the viewer opened it.
                open(QUrl::fromLocalFile(manual));
                return;
            }
        ui.message(QStringLiteral("Sorry this manual is not available yet."));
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
        // exec blocks until the dialog is closed, and the dialog is destroyed when the handler
        // returns.
        DecHexDialog dialog(parent);
        dialog.exec();
    });
}

} // namespace uvo
