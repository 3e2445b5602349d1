#pragma once
// Settings of the scanner link kept beside the "com" keys of the settings
// store: the device path of the chosen port and the serial trace file.

#include "settings/settings_store.h"

namespace uvo::link::setting {
// The device path of the chosen port; preferred over `usbport` at load,
// since port numbers move when adapters come and go.
constexpr SettingKey usbdevice{"com", "usbdevice", "x"};
// The trace file; empty = no trace.
constexpr SettingKey serialtrace{"com", "serialtrace", "x"};
} // namespace uvo::link::setting
