#pragma once
// The port and clock a transfer window works through: the ones a test gives,
// or the serial port (traced when the `serialtrace` setting names a file) and
// the system clock, owned here.

#include <memory>

namespace uvo {
class SettingsStore;
}

namespace uvo::link {

class LinkClock;
class SerialPort;

class WindowLink {
  public:
    WindowLink(SerialPort* port, LinkClock* clock, const SettingsStore& store);
    ~WindowLink();

    [[nodiscard]] SerialPort* port() const { return port_; }
    [[nodiscard]] LinkClock* clock() const { return clock_; }

  private:
    std::unique_ptr<SerialPort> ownPort_;
    std::unique_ptr<LinkClock> ownClock_;
    SerialPort* port_ = nullptr;
    LinkClock* clock_ = nullptr;
};

} // namespace uvo::link
