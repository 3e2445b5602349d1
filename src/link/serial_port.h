#pragma once
// The serial line as the transfers see it: open a device at 19200 baud 8N1,
// DTR/RTS, write bytes, take what arrived. The program uses QSerialPort
// (QtSerialPort), the unit tests an in-memory fake, and both may be wrapped
// in a trace that logs every byte.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace uvo::link {

class SerialPort : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // Opens `device` with the fixed line settings; on failure returns false
    // and errorCode()/errorText() say why.
    virtual bool open(const QString& device) = 0;
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
    // Line control; a line without it (a pseudo-terminal) ignores the call.
    virtual void setDtr(bool on) = 0;
    virtual void setRts(bool on) = 0;
    // Queues `bytes` for sending; false when the port refused them.
    virtual bool write(const QByteArray& bytes) = 0;
    // Bytes queued but not yet handed to the driver.
    [[nodiscard]] virtual qint64 bytesToWrite() const = 0;
    // Takes every byte that arrived.
    [[nodiscard]] virtual QByteArray readAll() = 0;
    // Drops what arrived and was not read.
    virtual void discardInput() = 0;
    // The last error: 0 = none. The number is the platform's.
    [[nodiscard]] virtual int errorCode() const = 0;
    [[nodiscard]] virtual QString errorText() const = 0;

  Q_SIGNALS:
    void readyRead();
    void bytesWritten(qint64 count);
    // The port failed while open (cable pulled, device gone).
    void failed();
};

} // namespace uvo::link
