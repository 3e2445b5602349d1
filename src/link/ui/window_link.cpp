/*
 * Chooses the port and clock a transfer window uses: a given port or clock is used as is and not
 * owned; otherwise a serial port and the system clock are made and owned here.
 */
#include "link/ui/window_link.h"

#include "link/link_clock.h"
#include "link/link_settings.h"
#include "link/qt_serial_port.h"
#include "link/tracing_port.h"
#include "settings/settings_store.h"

namespace uvo::link {

WindowLink::WindowLink(SerialPort* port, LinkClock* clock, const SettingsStore& store) {
    if (port) {
        port_ = port;
    } else {
        ownPort_ = std::make_unique<QtSerialPort>();
        port_ = ownPort_.get();
        const QString trace = store.get(setting::serialtrace);
        if (!trace.isEmpty()) {
            // The traced port wraps the owned port, and parenting it to that port makes it go when
            // ownPort_ is destroyed; port_ then points at the wrapper, never at ownPort_ directly.
            auto* traced = new TracingPort(*ownPort_, trace);
            traced->setParent(ownPort_.get()); // goes with the port
            port_ = traced;
        }
    }
    if (clock) {
        clock_ = clock;
    } else {
        ownClock_ = std::make_unique<SystemClock>();
        clock_ = ownClock_.get();
    }
}

WindowLink::~WindowLink() = default;

} // namespace uvo::link
