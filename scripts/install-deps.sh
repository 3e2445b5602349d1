#!/usr/bin/env bash
# Installs the Debian 12 packages UVO96 needs to build, run and test.
# Only missing packages are installed; nothing prompts.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-httpserver-dev qt6-websockets-dev
  qcoro-qt6-dev qtkeychain-qt6-dev libqt6svg6 qt6-svg-dev
  desktop-file-utils appstream dpkg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth socat fonts-dejavu-core dbus gnome-keyring libsecret-1-0
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
