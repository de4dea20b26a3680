#!/usr/bin/env bash
# Starts Lumetra on the demo project. Until the application shell exists this says so plainly.
set -euo pipefail
build=${1:-build}
if [ ! -x "$build/bin/Lumetra" ]; then
  echo "Lumetra: the application program is not built yet; the libraries and their tests are (see README)."
  exit 0
fi
exec "$build/bin/Lumetra" "$@"
