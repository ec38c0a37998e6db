#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests
# need. Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev
  qt6-httpserver-dev qt6-websockets-dev qt6-svg-dev qt6-pdf-dev
  libgl-dev libvulkan-dev libxkbcommon-dev libfontconfig-dev
  libssl-dev libsodium-dev qt6-connectivity-dev qtkeychain-qt6-dev libsqlite3-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-roboto fonts-noto-color-emoji
  poppler-utils xvfb xauth
  libqrencode-dev libcurl4-openssl-dev chromium chromium-driver
  libzint-dev zbar-tools libxlsxwriter-dev libquazip1-qt6-dev fonts-material-design-icons-iconfont
  qt6-translations-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
