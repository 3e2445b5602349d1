#!/usr/bin/env bash
# Start-up time: launches build/bin/uvo96 --quit-after-show N times (default
# 15) on one virtual X display and reports the median time from process start
# to the first painted window, as the program measures it, and as wall-clock
# time of the whole run (start, show, quit).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
[ -x build/bin/uvo96 ] || scripts/build.sh >/dev/null
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
xvfb-run -a -s "-screen 0 1280x900x24" env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  QT_QPA_PLATFORM=xcb bash -c '
  runs=$1
  for i in $(seq "$runs"); do
    t0=$(date +%s%N)
    shown=$(build/bin/uvo96 --quit-after-show 2>&1 >/dev/null | sed -n "s/.*shown after \([0-9]*\) ms.*/\1/p")
    t1=$(date +%s%N)
    echo "$shown $(( (t1 - t0) / 1000000 ))"
  done' _ "$runs" >"$home/runs.txt"
median() { sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms, min %d ms, max %d ms", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
echo "runs: $(wc -l <"$home/runs.txt")"
echo "shown (in process): $(cut -d' ' -f1 "$home/runs.txt" | median)"
echo "wall clock start..quit: $(cut -d' ' -f2 "$home/runs.txt" | median)"
