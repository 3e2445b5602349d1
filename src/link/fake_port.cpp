/*
 * Test double for the serial port: writes are logged with the clock's time and can be made to
 * fail, while fed bytes reach the reader through a clock call followed by readyRead.
 */
#include "link/fake_port.h"

#include <QTimer>

namespace uvo::link {

FakePort::FakePort(LinkClock& clock, QObject* parent) : SerialPort(parent), clock_(clock) {}

QByteArray FakePort::written() const {
    QByteArray all;
    for (const Write& w : writes)
        all += w.bytes;
    return all;
}

void FakePort::feed(const QByteArray& bytes) {
    // Queued at the current time rather than delivered at once; a port closed before the call runs
    // drops the bytes.
    clock_.callAt(clock_.now(), this, [this, bytes] {
        if (!open_) return;
        input_ += bytes;
        emit readyRead();
    });
}

bool FakePort::open(const QString& device) {
    ++opens;
    openedDevice = device;
    error_ = openError;
    open_ = openError == 0;
    return open_;
}

bool FakePort::write(const QByteArray& bytes) {
    if (!open_) return false;
    if (failAfterWrites >= 0 && writes.size() >= failAfterWrites) {
        error_ = 12; // a pulled cable
        return false;
    }
    writes.push_back({clock_.now(), bytes});
    if (onWrite) onWrite(bytes);
    return true;
}

QByteArray FakePort::readAll() {
    QByteArray out;
    out.swap(input_);
    return out;
}

QString FakePort::errorText() const {
    return error_ == 0 ? QString() : QStringLiteral("fake port error %1").arg(error_);
}

} // namespace uvo::link
