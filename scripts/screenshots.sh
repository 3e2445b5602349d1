#!/usr/bin/env bash
# Grabs PNGs of the main window (each view tab, a trunk system's settings, the
# grid pop-up menu, an open edit box and a value list) under a virtual X
# display, into /tmp/uvo96-shots/ or the folder given.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-/tmp/uvo96-shots}"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target shell_tests >/dev/null
rm -rf "$out"
mkdir -p "$out"
UVO96_SHOTS_DIR="$out" xvfb-run -a -s "-screen 0 1280x900x24" \
  env QT_QPA_PLATFORM=xcb build/bin/shell_tests --gtest_filter='Screenshots.*' >/dev/null
ls -1 "$out"
