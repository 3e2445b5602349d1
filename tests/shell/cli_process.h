#pragma once
// Runs the built program as a script would: headless, with its own settings
// folder, and collects the exit code and both output streams.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace uvo::test {

struct CliOutcome {
    int code = -1; // -1 when it crashed or did not finish
    QByteArray out;
    QByteArray err;
};

inline QString uvo96Program() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/uvo96");
}

// No display, and settings under `configHome` instead of the user's.
inline QProcessEnvironment headlessEnvironment(const QString& configHome) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    return env;
}

inline CliOutcome runUvo96(const QStringList& args, const QString& configHome,
                           const QByteArray& input = {}, int timeoutMs = 30000) {
    QProcess p;
    p.setProcessEnvironment(headlessEnvironment(configHome));
    p.start(uvo96Program(), args);
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace uvo::test
