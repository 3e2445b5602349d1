/*
 * Adapts a QSerialPort to the SerialPort interface. readyRead and bytesWritten are forwarded
 * unchanged, while port errors pass through noteError(), which records them and raises failed()
 * only for resource, read or write errors on an open port. open() clears the recorded error and
 * applies the fixed line settings. write() refuses while any error is recorded, so after one it
 * stays refused until the next open().
 */
#include "link/qt_serial_port.h"

namespace uvo::link {

QtSerialPort::QtSerialPort(QObject* parent) : SerialPort(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    connect(&port_, &QSerialPort::bytesWritten, this, &SerialPort::bytesWritten);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::noteError);
}

void QtSerialPort::noteError(QSerialPort::SerialPortError e) {
    // A pseudo-terminal has no modem lines: DTR/RTS answer "unsupported",
    // which is no reason to stop.
    if (e == QSerialPort::NoError || e == QSerialPort::UnsupportedOperationError) {
        // Clearing keeps port_.error() at NoError, so the refused line control leaves no trace.
        if (e == QSerialPort::UnsupportedOperationError) port_.clearError();
        return;
    }
    errorCode_ = int(e);
    errorText_ = port_.errorString();
    // An error while closed, such as a failed open, is reported through open()'s return value and
    // not by failed().
    if (port_.isOpen() && (e == QSerialPort::ResourceError || e == QSerialPort::WriteError ||
                           e == QSerialPort::ReadError))
        emit failed();
}

bool QtSerialPort::open(const QString& device) {
    if (port_.isOpen()) port_.close();
    errorCode_ = 0;
    errorText_.clear();
    port_.setPortName(device);
    port_.setBaudRate(QSerialPort::Baud19200);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        errorCode_ = int(port_.error());
        errorText_ = port_.errorString();
        port_.clearError();
        return false;
    }
    // Drops anything noteError() recorded during an open that succeeded, which would otherwise
    // make every write() refuse.
    errorCode_ = 0;
    return true;
}

void QtSerialPort::close() {
    if (port_.isOpen()) port_.close();
}

void QtSerialPort::setDtr(bool on) {
    if (!port_.setDataTerminalReady(on)) port_.clearError();
}

void QtSerialPort::setRts(bool on) {
    if (!port_.setRequestToSend(on)) port_.clearError();
}

bool QtSerialPort::write(const QByteArray& bytes) {
    if (!port_.isOpen() || errorCode_ != 0) return false;
    // True only when QSerialPort took every byte into its write buffer.
    return port_.write(bytes) == bytes.size();
}

void QtSerialPort::discardInput() {
    port_.readAll();
    if (!port_.clear(QSerialPort::Input)) port_.clearError();
}

} // namespace uvo::link
