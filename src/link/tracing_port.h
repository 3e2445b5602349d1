#pragma once
// A serial port that writes every byte sent and received to a trace file:
// one line per chunk, "seconds direction hex", ">" for sent and "<" for
// received, e.g. "   1.002 > CB". Owners of a misbehaving cable send us
// this file.

#include "link/link_clock.h"
#include "link/link_settings.h"
#include "link/serial_port.h"

#include <QFile>

namespace uvo::link {

class TracingPort final : public SerialPort {
    Q_OBJECT
  public:
    // Traces `inner` into `path` (replaced). ok() is false when the file
    // could not be created; the port then works untraced.
    TracingPort(SerialPort& inner, const QString& path, QObject* parent = nullptr);
    [[nodiscard]] bool ok() const { return file_.isOpen(); }

    bool open(const QString& device) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return inner_.isOpen(); }
    void setDtr(bool on) override;
    void setRts(bool on) override;
    bool write(const QByteArray& bytes) override;
    [[nodiscard]] qint64 bytesToWrite() const override { return inner_.bytesToWrite(); }
    [[nodiscard]] QByteArray readAll() override;
    void discardInput() override;
    [[nodiscard]] int errorCode() const override { return inner_.errorCode(); }
    [[nodiscard]] QString errorText() const override { return inner_.errorText(); }

  private:
    void line(const QString& text);

    SerialPort& inner_;
    QFile file_;
    SystemClock clock_;
};

} // namespace uvo::link
