#pragma once
// An in-memory serial port for tests: it records what was written (with the
// clock's time of each write) and delivers what the test or a scripted
// scanner feeds it on the next turn of the event loop, as a driver would.

#include "link/link_clock.h"
#include "link/serial_port.h"

#include <QList>
#include <functional>

namespace uvo::link {

class FakePort final : public SerialPort {
    Q_OBJECT
  public:
    explicit FakePort(LinkClock& clock, QObject* parent = nullptr);

    struct Write {
        qint64 at = 0;
        QByteArray bytes;
    };

    // --- what the test sets up ---
    // open() fails with this error number when not 0.
    int openError = 0;
    // write() fails once this many writes went through (-1: never).
    int failAfterWrites = -1;
    // Called with every write; a scripted scanner answers through feed().
    std::function<void(const QByteArray&)> onWrite;
    // Delivers `bytes` as received data on the next turn of the event loop.
    void feed(const QByteArray& bytes);

    // --- what the test checks ---
    QList<Write> writes;
    QString openedDevice;
    bool dtr = false;
    bool rts = false;
    int opens = 0;
    [[nodiscard]] QByteArray written() const;

    bool open(const QString& device) override;
    void close() override { open_ = false; }
    [[nodiscard]] bool isOpen() const override { return open_; }
    void setDtr(bool on) override { dtr = on; }
    void setRts(bool on) override { rts = on; }
    bool write(const QByteArray& bytes) override;
    [[nodiscard]] qint64 bytesToWrite() const override { return 0; }
    [[nodiscard]] QByteArray readAll() override;
    void discardInput() override { input_.clear(); }
    [[nodiscard]] int errorCode() const override { return error_; }
    [[nodiscard]] QString errorText() const override;

  private:
    LinkClock& clock_;
    bool open_ = false;
    int error_ = 0;
    QByteArray input_;
};

} // namespace uvo::link
