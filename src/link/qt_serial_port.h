/*
 * Declares the QSerialPort-backed port. The accessors defined here read the owned QSerialPort
 * directly, except errorCode() and errorText(), which return what noteError() or open() last
 * recorded.
 */
#pragma once
// SerialPort on QSerialPort: 19200 baud, 8 data bits, no parity, 1 stop bit,
// no flow control.

#include "link/serial_port.h"

#include <QSerialPort>

namespace uvo::link {

class QtSerialPort final : public SerialPort {
    Q_OBJECT
  public:
    explicit QtSerialPort(QObject* parent = nullptr);

    bool open(const QString& device) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return port_.isOpen(); }
    void setDtr(bool on) override;
    void setRts(bool on) override;
    bool write(const QByteArray& bytes) override;
    [[nodiscard]] qint64 bytesToWrite() const override { return port_.bytesToWrite(); }
    [[nodiscard]] QByteArray readAll() override { return port_.readAll(); }
    void discardInput() override;
    [[nodiscard]] int errorCode() const override { return errorCode_; }
    [[nodiscard]] QString errorText() const override { return errorText_; }

  private:
    void noteError(QSerialPort::SerialPortError e);

    QSerialPort port_;
    // Holds a QSerialPort::SerialPortError value; nonzero makes write() refuse until open() resets
    // it.
    int errorCode_ = 0;
    QString errorText_;
};

} // namespace uvo::link
