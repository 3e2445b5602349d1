#!/usr/bin/env bash
# Builds the Debian package of UVO96 into build/ (uvo96_VERSION_ARCH.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && cpack -G DEB >/dev/null)
ls -1 build/uvo96_*.deb
