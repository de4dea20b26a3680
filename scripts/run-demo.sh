#!/usr/bin/env bash
# Starts Lumetra. Until the program is built this says so plainly.
set -euo pipefail
build=${1:-build}
shift || true
if [ ! -x "$build/bin/Lumetra" ]; then
  echo "Lumetra: the application program is not built yet; the libraries and their tests are (see README)."
  exit 0
fi
# The Makefile defaults to the offscreen platform for tests; a desktop session shows the window.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  unset QT_QPA_PLATFORM
fi
exec "$build/bin/Lumetra" "$@"
