#pragma once
// The serial ports present and what stands between the user and them. The
// port list numbers the ports 1, 2, … in the order of their device paths;
// the diagnostics say, per device, its driver, USB ids and permissions, and
// for the machine whether this user may open serial devices and whether
// ModemManager or brltty is running (both grab USB serial adapters).

#include <QList>
#include <QString>
#include <QStringList>

namespace uvo::link {

struct PortInfo {
    int number = 0;      // n of "usb/com" n
    QString device;      // /dev/ttyUSB0
    QString description; // FT232R USB UART
    QString manufacturer;
    QString driver;       // ftdi_sio
    QString usbIds;       // 0403:6001, empty for a port that is not on USB
    QString access;       // crw-rw---- root:dialout
    bool mayOpen = false; // this user has read and write access
};

// The ports, sorted by device path and numbered from 1.
[[nodiscard]] QList<PortInfo> listPorts();
// "usb/com1  /dev/ttyUSB0  FT232R USB UART"
[[nodiscard]] QString portItemText(const PortInfo& port);

struct PortDiagnostics {
    QList<PortInfo> ports;
    bool inDialout = false;
    bool modemManager = false;
    bool brltty = false;
};
[[nodiscard]] PortDiagnostics diagnosePorts();
// What the diagnostics window and "uvo96 ports" show, line by line.
[[nodiscard]] QStringList diagnosticsText(const PortDiagnostics& d);

// The command that gives this user access to serial devices.
inline const QString DialoutFix = QStringLiteral("sudo usermod -aG dialout $USER");

} // namespace uvo::link
