#pragma once
// Helpers shared by the window tests.

#include "shell/main_window.h"
#include "support/widget_keys.h"

namespace uvo::test {

// A window that touches neither the user's settings nor their folders.
inline StartupOptions quietStart() {
    StartupOptions o;
    o.useSettingsStore = false;
    o.createFolders = false;
    o.autoLoad = false;
    // No manual there, and nothing is opened on the desktop.
    o.programFolder = QStringLiteral("/nonexistent");
    o.openUrl = [](const QUrl&) { return false; };
    return o;
}

} // namespace uvo::test
