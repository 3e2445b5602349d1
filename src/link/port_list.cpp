/*
 * Lists the serial ports Qt finds and adds facts read from the system to each one: its sysfs
 * driver, its mode and owner, and whether this user may open it. diagnosePorts adds machine-wide
 * checks, group membership and two running services found through /proc. diagnosticsText turns all
 * of it into lines for display, one line per port with its facts indented below.
 */
#include "link/port_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>
#include <grp.h>
#include <unistd.h>

namespace uvo::link {

namespace {

// Builds an ls-style mode such as "crw-rw---- root:dialout"; a path that does not exist gives an
// empty string, which the display leaves out.
QString permissions(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists()) return {};
    const QFile::Permission bits[] = {QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner,
                                      QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup,
                                      QFile::ReadOther, QFile::WriteOther, QFile::ExeOther};
    const char* rwx = "rwxrwxrwx";
    // Anything that is neither a regular file nor a directory, as a device node is, gets the "c"
    // type letter.
    QString mode = fi.isFile() || fi.isDir() ? QStringLiteral("-") : QStringLiteral("c");
    for (int i = 0; i < 9; ++i)
        mode += fi.permissions().testFlag(bits[i]) ? QLatin1Char(rwx[i]) : QLatin1Char('-');
    return mode + QLatin1Char(' ') + fi.owner() + QLatin1Char(':') + fi.group();
}

// The sysfs driver link ends in the driver's name, so a target ".../drivers/ftdi_sio" gives
// "ftdi_sio"; with no link the result is empty and shown as unknown.
QString driverOf(const QString& device) {
    const QString name = QFileInfo(device).fileName();
    return QFileInfo(QStringLiteral("/sys/class/tty/%1/device/driver").arg(name))
        .symLinkTarget()
        .section(QLatin1Char('/'), -1);
}

bool running(const QString& command) {
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : pids) {
        // Only numeric entries are processes; each one's comm file holds its command name,
        // compared after trimming the newline.
        if (pid.isEmpty() || !pid[0].isDigit()) continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == command.toUtf8())
            return true;
    }
    return false;
}

bool inGroup(const char* name) {
    const group* g = ::getgrnam(name);
    if (!g) return false;
    // The effective group is checked first, then the supplementary groups; a failed getgroups
    // (negative n) counts as none.
    if (::getegid() == g->gr_gid) return true;
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    return std::find(groups, groups + qMax(n, 0), g->gr_gid) != groups + qMax(n, 0);
}

} // namespace

QList<PortInfo> listPorts() {
    QList<PortInfo> ports;
    for (const QSerialPortInfo& qi : QSerialPortInfo::availablePorts()) {
        PortInfo p;
        p.device = qi.systemLocation();
        p.description = qi.description();
        p.manufacturer = qi.manufacturer();
        // Ids are four lowercase hex digits each, zero-padded: vendor 0x403 and product 0x6001
        // give "0403:6001".
        if (qi.hasVendorIdentifier() && qi.hasProductIdentifier())
            p.usbIds = QStringLiteral("%1:%2")
                           .arg(qi.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                           .arg(qi.productIdentifier(), 4, 16, QLatin1Char('0'));
        p.driver = driverOf(p.device);
        p.access = permissions(p.device);
        // access() lets the kernel judge read and write permission for this user's real ids,
        // groups included.
        p.mayOpen = ::access(QFile::encodeName(p.device).constData(), R_OK | W_OK) == 0;
        ports << p;
    }
    // Numbers follow device-path order, so /dev/ttyACM0 is 1 and /dev/ttyUSB0 is 2; a port plugged
    // in or removed can renumber those after it.
    std::sort(ports.begin(), ports.end(),
              [](const PortInfo& a, const PortInfo& b) { return a.device < b.device; });
    for (qsizetype i = 0; i < ports.size(); ++i)
        ports[i].number = int(i) + 1;
    return ports;
}

QString portItemText(const PortInfo& p) {
    QString text = QStringLiteral("usb/com%1  %2").arg(p.number).arg(p.device);
    if (!p.description.isEmpty()) text += QStringLiteral("  ") + p.description;
    return text;
}

PortDiagnostics diagnosePorts() {
    PortDiagnostics d;
    d.ports = listPorts();
    d.inDialout = inGroup("dialout");
    d.modemManager = running(QStringLiteral("ModemManager"));
    d.brltty = running(QStringLiteral("brltty"));
    return d;
}

QStringList diagnosticsText(const PortDiagnostics& d) {
    QStringList lines;
    // An empty list still gets the group and service lines below, so the checks that could explain
    // a missing port still appear.
    if (d.ports.isEmpty())
        lines << QStringLiteral("No serial port found. Plug in the scanner cable and press "
                                "Refresh; a pseudo-terminal (the simulated scanner) is not "
                                "listed: choose \"Not Listed\" and type its path.");
    for (const PortInfo& p : d.ports) {
        lines << portItemText(p);
        QStringList facts;
        facts << QStringLiteral("driver %1")
                     .arg(p.driver.isEmpty() ? QStringLiteral("unknown") : p.driver);
        if (!p.usbIds.isEmpty()) facts << QStringLiteral("USB %1").arg(p.usbIds);
        if (!p.manufacturer.isEmpty()) facts << p.manufacturer;
        if (!p.access.isEmpty()) facts << p.access;
        facts << (p.mayOpen ? QStringLiteral("you may open it")
                            : QStringLiteral("you may NOT open it"));
        lines << QStringLiteral("    ") + facts.join(QStringLiteral(", "));
    }
    lines << (d.inDialout ? QStringLiteral("You are in the dialout group.")
                          : QStringLiteral("You are not in the dialout group: run \"%1\", then "
                                           "log out and in again.")
                                .arg(DialoutFix));
    lines << (d.modemManager ? QStringLiteral("ModemManager is running: it may grab the cable "
                                              "for a few seconds after it is plugged in.")
                             : QStringLiteral("ModemManager is not running."));
    lines << (d.brltty ? QStringLiteral("brltty is running: it takes many USB serial cables; "
                                        "remove it unless you use a braille display.")
                       : QStringLiteral("brltty is not running."));
    return lines;
}

} // namespace uvo::link
