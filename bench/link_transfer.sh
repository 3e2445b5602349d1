#!/usr/bin/env bash
# Download and upload wall time and CPU against the simulated scanner at true
# wire speed (1920 bytes/s), side by side with their floors:
#   download: 1.0 s before 0xCB + 34754 bytes / 1920 bytes/s
#   upload:   1.0 s + 0.5 s + 510 x 0.05 s + one 68-byte record on the wire
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bin/uvo96
work=$(mktemp -d)
export HOME="$work" XDG_CONFIG_HOME="$work/config"
"$bin" simulate > "$work/sim.out" &
sim=$!
trap 'kill $sim 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
dev=$(head -1 "$work/sim.out")
measure() { # name floor command...
  local name=$1 floor=$2; shift 2
  /usr/bin/time -f "%e %U %S" -o "$work/t" "$@" > /dev/null
  read -r wall user sys < "$work/t"
  awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" -v f="$floor" 'BEGIN {
    printf "%-9s wall %6.2f s  floor %6.2f s  ratio %.4f  cpu %.2f s (%.2f %% of one core)\n",
           n, w, f, w / f, u + s, 100 * (u + s) / w }'
}
measure download "$(awk 'BEGIN{print 1.0 + 34754/1920}')" "$bin" download "$dev" "$work/out.bin"
measure upload "$(awk 'BEGIN{print 1.0 + 0.5 + 510*0.05 + 68/1920}')" "$bin" upload "$dev" "$work/out.bin"
