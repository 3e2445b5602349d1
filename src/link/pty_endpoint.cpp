/*
 * Opens a pseudo-terminal pair, sets both ends raw and serves the master through socket notifiers.
 * Reads are drained in one go and emitted as received, and sends are buffered and written as far
 * as the line takes them, with the write notifier on only while bytes wait.
 */
#include "link/pty_endpoint.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace uvo::link {

PtyEndpoint::PtyEndpoint(QObject* parent) : QObject(parent) {}

PtyEndpoint::~PtyEndpoint() {
    delete readable_;
    delete writable_;
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

bool PtyEndpoint::open() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // The checks short-circuit, so errno belongs to the first call that failed.
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    path_ = QString::fromLocal8Bit(::ptsname(master_));
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave_ < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Raw both ways: no echo of what we send, no CR/LF games with 0x0D.
    termios t{};
    for (int fd : {slave_, master_})
        if (::tcgetattr(fd, &t) == 0) {
            ::cfmakeraw(&t);
            ::tcsetattr(fd, TCSANOW, &t);
        }
    readable_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(readable_, &QSocketNotifier::activated, this, &PtyEndpoint::readMaster);
    writable_ = new QSocketNotifier(master_, QSocketNotifier::Write, this);
    // Off while nothing waits, or an always-writable master would wake the loop without end.
    writable_->setEnabled(false);
    connect(writable_, &QSocketNotifier::activated, this, &PtyEndpoint::flush);
    return true;
}

void PtyEndpoint::readMaster() {
    char buf[4096];
    QByteArray got;
    while (true) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        // The non-blocking read returns -1 once drained, ending the loop; end of file ends it too.
        if (n <= 0) break;
        got.append(buf, n);
    }
    if (!got.isEmpty()) emit received(got);
}

void PtyEndpoint::send(const QByteArray& bytes) {
    out_ += bytes;
    flush();
}

void PtyEndpoint::flush() {
    while (!out_.isEmpty()) {
        const ssize_t n = ::write(master_, out_.constData(), size_t(out_.size()));
        if (n <= 0) break; // the line is full: wait until it takes more
        out_.remove(0, n);
    }
    // Re-armed only while bytes remain; flush() before open() has no notifier to touch.
    if (writable_) writable_->setEnabled(!out_.isEmpty());
}

} // namespace uvo::link
