#!/usr/bin/env bash
# Installs the build into a temporary prefix, makes the tree read-only and runs the installed program's
# install check offscreen as a user who cannot write there: it makes a new project with a network and
# a controller and exits cleanly. The build's own Database folder stays as the build made it.
#   check-install.sh BUILD              installs the build first
#   check-install.sh --installed USR    checks a tree installed already (an unpacked package's usr)
set -euo pipefail
work=$(mktemp -d)
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

shipped() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum) | sha256sum; }
if [ "${1:-}" = --installed ]; then
  tree=$(cd "${2:?installed usr folder}" && pwd)
  build=
else
  build=$(cd "${1:?build folder}" && pwd)
  tree="$work/usr"
  cmake --install "$build" --prefix "$tree" > "$work/install.log"
  build_before=$(shipped "$build/bin/Database")
fi
test -x "$tree/bin/lumetra"
test -d "$tree/lib/lumetra/CONTROLLERDLLS"
test -f "$tree/lib/lumetra/Database/Generic.mdb"
test -f "$tree/share/applications/lumetra.desktop"

tree_before=$(shipped "$tree")
chmod -R a-w "$tree"
chmod 755 "$work"
home="$work/home"
mkdir -p "$home/tmp"
# The home folder of the user the check runs as is that user's alone, as a home folder is: the
# program takes no run-time folder under one that others may write in.
[ "$(id -u)" != 0 ] || chown -R 65534:65534 "$home"
chmod 700 "$home" "$home/tmp"

# A temporary folder of its own: the single-instance socket of another run is not in the way.
run=(env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$home/tmp" QT_QPA_PLATFORM=offscreen
     "$tree/bin/lumetra" --check-install)
if [ "$(id -u)" = 0 ]; then
  # Root writes anywhere: the check runs as an ordinary user, so that read-only means something.
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
fi
"${run[@]}"

test -f "$home/.local/share/Lumetra/Database/Generic.mdb" || { echo "no catalogue copy in the data folder"; exit 1; }
ls -d "$home"/.local/share/Lumetra/CHECK_* > /dev/null || { echo "no project in the data folder"; exit 1; }
[ "$(shipped "$tree")" = "$tree_before" ] || { echo "the installed tree changed"; exit 1; }
[ -z "$build" ] || [ "$(shipped "$build/bin/Database")" = "$build_before" ] || { echo "the build's Database folder changed"; exit 1; }
echo "install check passed"
