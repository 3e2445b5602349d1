#pragma once
// What the scanner-link subcommands share: file kinds, the link table, one
// line for a message, the serial port with the trace the user asked for, and
// the progress bar on a terminal.

#include "link/link_settings.h"
#include "link/qt_serial_port.h"
#include "link/tracing_port.h"
#include "link/transfer.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"

#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace uvo::cli {

using namespace uvo::link;

inline bool documentFile(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    return ext == QLatin1String("bin") || ext == QLatin1String("rsf");
}

inline records::LinkTable linkTable() {
    const SettingsStore settings(userSettingsFile());
    return linkTableSetting(settings);
}

// A progress bar on a terminal; nothing otherwise, so that a failure stays
// one line on stderr.
class ProgressBar {
  public:
    ProgressBar() : tty_(::isatty(2) == 1) {}
    void show(const TransferProgress& p) {
        if (!tty_ || p.totalBytes <= 0) return;
        const int width = 30;
        const int done = int(qMin<qint64>(width, p.bytes * width / p.totalBytes));
        QString line =
            QStringLiteral("\r%1[%2%3] %4/%5 bytes")
                .arg(prefix)
                .arg(QString(done, QLatin1Char('#')), QString(width - done, QLatin1Char(' ')))
                .arg(p.bytes)
                .arg(p.totalBytes);
        if (p.totalLines > 0)
            line += QStringLiteral(", %1/%2 lines").arg(p.lines).arg(p.totalLines);
        line += QStringLiteral(", %1 s").arg(p.elapsedMs / 1000);
        if (p.remainingMs >= 0)
            line += QStringLiteral(", %1 s left").arg((p.remainingMs + 999) / 1000);
        std::fputs(qPrintable(line + QStringLiteral("   ")), stderr);
        shown_ = true;
    }
    void end() {
        if (shown_) std::fputs("\r\033[K", stderr);
        shown_ = false;
    }

    // Shown before the bar ("V Folder 3 ").
    QString prefix;

  private:
    bool tty_;
    bool shown_ = false;
};

inline QString oneLine(const QString& text) {
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The port a subcommand talks through: the device, traced into `traceOption`
// or else the file the serialtrace setting names.
class CliPort {
  public:
    explicit CliPort(const QString& traceOption) {
        const SettingsStore settings(userSettingsFile());
        QString trace = traceOption;
        if (trace.isEmpty()) trace = settings.get(link::setting::serialtrace);
        if (!trace.isEmpty()) traced_ = std::make_unique<TracingPort>(serial_, trace);
    }
    SerialPort& port() { return traced_ ? static_cast<SerialPort&>(*traced_) : serial_; }

  private:
    QtSerialPort serial_;
    std::unique_ptr<TracingPort> traced_;
};

} // namespace uvo::cli
