#!/usr/bin/env bash
# Installs the build into a temporary prefix, makes the tree read-only and runs the installed program's
# install check offscreen as a user who cannot write there: it makes a new project with a network and
# a controller and exits cleanly. The build's own Database folder stays as the build made it.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
work=$(mktemp -d)
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

cmake --install "$build" --prefix "$work/usr" > "$work/install.log"
test -x "$work/usr/bin/lumetra"
test -d "$work/usr/lib/lumetra/CONTROLLERDLLS"
test -f "$work/usr/lib/lumetra/Database/Generic.mdb"
test -f "$work/usr/share/applications/lumetra.desktop"

shipped() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum) | sha256sum; }
build_before=$(shipped "$build/bin/Database")
tree_before=$(shipped "$work/usr")
chmod -R a-w "$work/usr"
chmod 755 "$work"
home="$work/home"
mkdir -p "$home/tmp"
chmod 777 "$home" "$home/tmp"

# A temporary folder of its own: the single-instance socket of another run is not in the way.
run=(env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$home/tmp" QT_QPA_PLATFORM=offscreen
     "$work/usr/bin/lumetra" --check-install)
if [ "$(id -u)" = 0 ]; then
  # Root writes anywhere: the check runs as an ordinary user, so that read-only means something.
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
fi
"${run[@]}"

test -f "$home/.local/share/Lumetra/Database/Generic.mdb" || { echo "no catalogue copy in the data folder"; exit 1; }
ls -d "$home"/.local/share/Lumetra/CHECK_* > /dev/null || { echo "no project in the data folder"; exit 1; }
[ "$(shipped "$work/usr")" = "$tree_before" ] || { echo "the installed tree changed"; exit 1; }
[ "$(shipped "$build/bin/Database")" = "$build_before" ] || { echo "the build's Database folder changed"; exit 1; }
echo "install check passed"
