/*
 * Finds and starts the desktop's calculator or text editor by walking a fixed, ordered list of
 * program names. A ProgramLauncher locates and starts each program, so the same loop runs against
 * either the system calls or replaced functions. The Interaction tells the user when nothing could
 * be started.
 */
#include "shell/desktop_programs.h"

#include "document/interaction.h"

#include <QProcess>
#include <QStandardPaths>

namespace uvo {

const QStringList& desktopProgramNames(DesktopProgram which) {
    static const QStringList calculators{
        "gnome-calculator", "kcalc",       "galculator", "qalculate-gtk",
        "mate-calc",        "speedcrunch", "xcalc"};
    static const QStringList editors{"gnome-text-editor", "gedit", "kate",  "kwrite",
                                     "mousepad",          "xed",   "pluma", "featherpad",
                                     "leafpad",           "geany", "xedit"};
    // Any value other than Calculator gets the editor list.
    return which == DesktopProgram::Calculator ? calculators : editors;
}

ProgramLauncher ProgramLauncher::system() {
    return {[](const QString& name) { return QStandardPaths::findExecutable(name); },
            [](const QString& path) { return QProcess::startDetached(path, {}); }};
}

QString openDesktopProgram(DesktopProgram which, Interaction& ui, const ProgramLauncher& launcher) {
    const QStringList& names = desktopProgramNames(which);
    const QString kind = which == DesktopProgram::Calculator ? QStringLiteral("calculator")
                                                             : QStringLiteral("text editor");
    for (const QString& name : names) {
        const QString path = launcher.find(name);
        if (path.isEmpty()) continue;
        // Only the first name that resolves to a path is tried. If it fails to start, the search
        // ends with a warning and does not fall back to the later names.
        if (launcher.start(path)) return name;
        ui.message(QStringLiteral("The %1 %2 could not be started.").arg(kind, name), QString(),
                   Icon::Warning);
        return {};
    }
    // Reached only when no name resolved to a path; the message lists every name, joined as
    // "gnome-calculator, kcalc, …".
    ui.message(QStringLiteral("No %1 program was found. Install one of these: %2.")
                   .arg(kind, names.join(QStringLiteral(", "))),
               QString(), Icon::Information);
    return {};
}

} // namespace uvo
