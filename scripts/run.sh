#!/usr/bin/env bash
# Installs what is needed, builds and starts NAVO. Without a display it runs
# under a virtual one (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The program alone (its modules come with it): the tests and the
# benchmarks are the test command's to build.
bash scripts/build.sh navo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
  exec xvfb-run -a ./build-dev/bin/navo "$@"
fi
exec ./build-dev/bin/navo "$@"
