#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests
# need. Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld git python3
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev
  qt6-httpserver-dev qt6-websockets-dev qt6-svg-dev qt6-pdf-dev
  libgl-dev libvulkan-dev libxkbcommon-dev libfontconfig-dev
  libssl-dev libsodium-dev qt6-connectivity-dev qtkeychain-qt6-dev libsqlite3-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-roboto fonts-noto-color-emoji
  poppler-utils mupdf-tools xvfb xauth
  libqrencode-dev libcurl4-openssl-dev chromium chromium-driver
  libzint-dev zbar-tools libxlsxwriter-dev libquazip1-qt6-dev fonts-material-design-icons-iconfont
  qt6-translations-l10n
)

# Prints those of the given packages that are not installed.
missing_of() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}

export DEBIAN_FRONTEND=noninteractive
mapfile -t missing < <(missing_of "${PACKAGES[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The fuzz step (scripts/fuzz.sh): clang 14 with libFuzzer and the
# sanitizers' runtime. Optional: when they cannot be installed the build and
# the tests still run, and the fuzz step says it is skipped.
FUZZ_PACKAGES=(clang-14 libfuzzer-14-dev libclang-rt-14-dev)
mapfile -t fuzz_missing < <(missing_of "${FUZZ_PACKAGES[@]}")
if [ ${#fuzz_missing[@]} -gt 0 ]; then
  { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${fuzz_missing[@]}" >/dev/null; } ||
    echo "install-deps: the fuzz tools (${fuzz_missing[*]}) could not be installed; the fuzz step will be skipped"
fi
