#!/usr/bin/env bash
# The Debian package as Debian's own tools take it: cpack makes it into a folder of its own; its name
# carries the project's version and it stays under 25 MB; unpacked into a scratch root (dpkg -x) its
# libraries are read-only and its programs executable, the installed program passes its install
# check with a fresh home, the desktop entry is valid and finds its icon, and man finds the manual
# page; lintian reports no error. Exit 77 (skipped) where Debian's tools are missing, and in a build
# with sanitizers or fuzzing instrumentation, whose package is not what ships (its programs need the
# sanitizers' run time and are several times larger): the release build's package is the one checked.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
if grep -Eq '^LUMETRA_(SANITIZE|FUZZ):BOOL=(ON|TRUE|1)$' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "skipped: $build is a sanitizer or fuzzing build; the package is checked in the release build (make test)"
  exit 77
fi
for tool in dpkg-deb lintian desktop-file-validate man; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "package check: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$work/out/lumetra_${version}_$(dpkg --print-architecture).deb"
[ -n "$version" ] && [ -f "$deb" ] || fail "no package named for version '$version': $(ls "$work/out")"
size=$(stat -c %s "$deb")
[ "$size" -lt $((25 * 1024 * 1024)) ] || fail "the package is $size bytes, 25 MB at most"

root="$work/root"
dpkg-deb -x "$deb" "$root"
lib="$root/usr/lib/lumetra"
executable=$(find "$lib" -name "*.so" -perm /111)
[ -z "$executable" ] || fail "shared libraries with an execute bit: $executable"
for program in Lumetra TWireFlasher Rotavel elf2bin; do
  [ -x "$lib/$program" ] || fail "$program is not executable"
done
[ ! -e "$lib/lonsim" ] && [ ! -e "$lib/vn36bsim" ] || fail "a simulator is packaged"
doc="$root/usr/share/doc/lumetra"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$doc/copyright" \
  || fail "no machine-readable copyright file"
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^lumetra ($version) " || fail "the changelog is not of version $version"
for page in lumetra twireflasher rotavel; do
  zcat "$root/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH .* \"Lumetra $version\"" || fail "no manual page $page.1.gz of $version"
done
MANPATH="$root/usr/share/man" MANWIDTH=80 man -P cat lumetra 2> "$work/man.err" | grep -q -- '--check-install' \
  || { cat "$work/man.err"; fail "man lumetra does not show the page"; }

entry="$root/usr/share/applications/lumetra.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
icon=$(sed -n 's/^Icon=//p' "$entry")
ls "$root"/usr/share/icons/hicolor/*/apps/"$icon".* > /dev/null 2>&1 || fail "no icon '$icon' where the entry looks"

# The unpacked program, as a user who cannot write its tree, with a home of its own.
chmod 755 "$work"
bash "$(dirname "$0")/check-install.sh" --installed "$root/usr" > "$work/check-install.log" 2>&1 \
  || { cat "$work/check-install.log"; fail "the unpacked program failed its install check"; }

lintian --fail-on error --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian reports errors"; }
grep -E '^[EW]: ' "$work/lintian.log" || true
echo "package check passed: $(basename "$deb"), $size bytes"
