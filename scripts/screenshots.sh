#!/usr/bin/env bash
# Grabs PNGs of the main window (each view tab, a trunk system's settings, the
# grid pop-up menu, an open edit box, a value list and the dialogs) under a
# virtual X display, into /tmp/uvo96-shots/ or the folder given: the light
# theme at the top, dark/ in a dark Fusion palette, scale2/ at a device pixel
# ratio of 2.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-/tmp/uvo96-shots}"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target shell_tests >/dev/null
rm -rf "$out"
mkdir -p "$out" "$out/dark" "$out/scale2"
shots() {
  xvfb-run -a -s "-screen 0 $1x24" env QT_QPA_PLATFORM=xcb "${@:2}" \
    build/bin/shell_tests --gtest_filter='*Screenshots*:*Shots*' >/dev/null
}
shots 1280x900 UVO96_SHOTS_DIR="$out"
shots 1280x900 UVO96_SHOTS_DIR="$out/dark" UVO96_SHOTS_THEME=dark
shots 2560x1800 UVO96_SHOTS_DIR="$out/scale2" QT_SCALE_FACTOR=2
find "$out" -name '*.png' | sort
