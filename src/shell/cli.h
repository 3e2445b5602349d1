#pragma once
// The headless command line: `uvo96 SUBCOMMAND …` runs without a display.

#include <QStringList>

namespace uvo::cli {

// True when the arguments ask for a subcommand rather than the window.
[[nodiscard]] bool wantsCli(const QStringList& args);
// True when the subcommand paints text: it needs a GUI application (on the
// offscreen platform, never a display).
[[nodiscard]] bool needsGui(const QStringList& args);
// Runs the subcommand; returns the process exit code.
int run(const QStringList& args);

} // namespace uvo::cli
