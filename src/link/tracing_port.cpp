/*
 * Decorates another SerialPort with a trace. Each call is forwarded to the inner port, and opens,
 * closes, line control and the bytes sent and received are appended to the trace file with a
 * timestamp. Signals from the inner port are re-emitted unchanged, so callers see no difference.
 */
#include "link/tracing_port.h"

namespace uvo::link {

TracingPort::TracingPort(SerialPort& inner, const QString& path, QObject* parent)
    : SerialPort(parent), inner_(inner), file_(path) {
    // On failure the name is cleared and the file stays closed, so line() writes nothing while the
    // port still works.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file_.setFileName({});
    connect(&inner_, &SerialPort::readyRead, this, &SerialPort::readyRead);
    connect(&inner_, &SerialPort::bytesWritten, this, &SerialPort::bytesWritten);
    connect(&inner_, &SerialPort::failed, this, &SerialPort::failed);
}

void TracingPort::line(const QString& text) {
    if (!file_.isOpen()) return;
    // Milliseconds become seconds with three decimals, right-justified to eight characters: 1002
    // gives "   1.002".
    const QString t = QString::number(clock_.now() / 1000.0, 'f', 3).rightJustified(8);
    file_.write((t + QLatin1Char(' ') + text + QLatin1Char('\n')).toUtf8());
    // Flushed per line, so the file holds every call up to the latest even if the program stops.
    file_.flush();
}

bool TracingPort::open(const QString& device) {
    const bool ok = inner_.open(device);
    line(ok ? QStringLiteral("open %1").arg(device)
            : QStringLiteral("open %1 failed: %2").arg(device, inner_.errorText()));
    return ok;
}

void TracingPort::close() {
    // Logged only when a port was open, so repeated closes leave one line.
    if (inner_.isOpen()) line(QStringLiteral("close"));
    inner_.close();
}

void TracingPort::setDtr(bool on) {
    line(on ? QStringLiteral("DTR on") : QStringLiteral("DTR off"));
    inner_.setDtr(on);
}

void TracingPort::setRts(bool on) {
    line(on ? QStringLiteral("RTS on") : QStringLiteral("RTS off"));
    inner_.setRts(on);
}

bool TracingPort::write(const QByteArray& bytes) {
    // The write happens first so a refusal can be marked; refused bytes are still logged.
    const bool ok = inner_.write(bytes);
    line(QStringLiteral("> ") + QString::fromLatin1(bytes.toHex(' ').toUpper()) +
         (ok ? QString() : QStringLiteral("  (write failed)")));
    return ok;
}

QByteArray TracingPort::readAll() {
    const QByteArray bytes = inner_.readAll();
    if (!bytes.isEmpty())
        line(QStringLiteral("< ") + QString::fromLatin1(bytes.toHex(' ').toUpper()));
    return bytes;
}

void TracingPort::discardInput() {
    // Reading first puts the dropped bytes in the trace. The inner discard then drops whatever the
    // driver still holds, unlogged.
    const QByteArray dropped = inner_.readAll();
    if (!dropped.isEmpty())
        line(QStringLiteral("< ") + QString::fromLatin1(dropped.toHex(' ').toUpper()) +
             QStringLiteral("  (discarded)"));
    inner_.discardInput();
}

} // namespace uvo::link
