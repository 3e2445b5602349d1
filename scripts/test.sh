#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# The keyring tests need a session bus with an unlocked keyring; everything
# else runs the same with or without it.
if command -v dbus-run-session >/dev/null && command -v gnome-keyring-daemon >/dev/null; then
  exec dbus-run-session -- sh -c \
    'printf uvo96 | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; ctest --test-dir build --output-on-failure --timeout 300 -j2'
fi
exec ctest --test-dir build --output-on-failure --timeout 300 -j2
