#pragma once
// Tools "Open Calculator" and "Open NotePad": the desktop's own calculator
// and text editor, whichever of the known programs is installed.

#include <QString>
#include <QStringList>
#include <functional>

namespace uvo {

class Interaction;

enum class DesktopProgram { Calculator, TextEditor };

// The programs tried, in order.
[[nodiscard]] const QStringList& desktopProgramNames(DesktopProgram which);

// How a program is found and started; tests replace both.
struct ProgramLauncher {
    // The full path of an installed program, "" when there is none.
    std::function<QString(const QString& name)> find;
    // Starts the program on its own; false when it could not start.
    std::function<bool(const QString& path)> start;
    // QStandardPaths::findExecutable and QProcess::startDetached.
    static ProgramLauncher system();
};

// Starts the first installed program of the list and returns its name; tells
// the user when none is installed or it would not start, and returns "".
QString openDesktopProgram(DesktopProgram which, Interaction& ui,
                           const ProgramLauncher& launcher = ProgramLauncher::system());

} // namespace uvo
