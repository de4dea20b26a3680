#!/usr/bin/env bash
# Starts the demo: simulated LON devices (lonsim) on a CN/IP channel over loopback, the simulated VN36B
# controller behind its HTTPS proxy page on loopback (vn36bsim), the demo project in the user's data
# folder (made once by the program itself, "Lumetra --make-demo"), and Lumetra on that project with its
# network open; Connect takes it on line. The simulators stop when Lumetra exits.
#   run-demo.sh [BUILD] [--setup-only] [Lumetra's arguments...]
# --setup-only makes the project, the settings and the VN36B's certificate, and ends.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
shift || true
setup_only=0
if [ "${1:-}" = --setup-only ]; then
  setup_only=1
  shift
fi
bin="$build/bin"
if [ ! -x "$bin/Lumetra" ]; then
  echo "Lumetra: the application program is not built yet (run 'make build')."
  exit 1
fi
site="$here/../sim/sites/demo.site"
port=${LUMETRA_DEMO_PORT:-1628}
vn36b_port=${LUMETRA_DEMO_VN36B_PORT:-4443}
data="${XDG_DATA_HOME:-$HOME/.local/share}/Lumetra"
settings="${XDG_CONFIG_HOME:-$HOME/.config}/Lumetra/registry.ini"
project=DEMO
network=BUILDING_A

# The demo project, made once through the program's own New Project, New Network, Add Subnet and New
# Controller; it registers itself in the user's master catalogue.
QT_QPA_PLATFORM=offscreen "$bin/Lumetra" --make-demo

# The simulated VN36B's certificate, made once as a device's own (not an authority: CA:FALSE); the
# program trusts it by name for the hosts it carries. One made as an authority by an earlier demo is
# made again.
certs="$data/demo"
if [ ! -f "$certs/vn36b.pem" ] || [ ! -f "$certs/vn36b.key" ] ||
   ! openssl x509 -in "$certs/vn36b.pem" -noout -ext basicConstraints 2>/dev/null | grep -q 'CA:FALSE'; then
  mkdir -p "$certs"
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 \
    -keyout "$certs/vn36b.key" -out "$certs/vn36b.pem" -subj /CN=localhost \
    -addext basicConstraints=critical,CA:FALSE -addext subjectAltName=DNS:localhost,IP:127.0.0.1 2>/dev/null
  chmod 600 "$certs/vn36b.key"
fi

# Connection settings, unless the user has chosen others: a PC LON card in the first slot, whose link
# goes to the simulated channel; the VN36B's proxy page on its port, its certificate trusted.
mkdir -p "$(dirname "$settings")"
touch "$settings"
grep -q '^\[HKLM\]' "$settings" || printf '[HKLM]\n' >> "$settings"
ensure() {
  local key=$1 value=$2
  grep -qF "$key=" "$settings" && return 0
  sed -i "/^\[HKLM\]/a $(printf '%s' "$key=$value" | sed 's/\\/\\\\/g')" "$settings"
}
ensure 'SOFTWARE\Velmora%20Inc\Trellan\Comm\Connect' 0
ensure 'SOFTWARE\Velmora%20Inc\Trellan\Comm\NInterface' 1
ensure 'SOFTWARE\Velmora%20Inc\Trellan\Comm\PCCName' PCCLON1
ensure 'SOFTWARE\Velmora%20Inc\Trellan\Comm\Port' 1
ensure 'SOFTWARE\Velmora%20Inc\Trellan\Comm\Baud' 38400
ensure 'SOFTWARE\Velmora%20Inc\Trellan\Comm\ProxyAddress' 0.0.0.0
ensure 'SOFTWARE\Velmora%20Inc\Trellan\Comm\VN36B\Port' "$vn36b_port"
ensure 'SOFTWARE\Velmora%20Inc\Trellan\Comm\VN36B\TrustedCertificates' "$certs/vn36b.pem"
ensure 'SOFTWARE\DOROZERA32\Link\LON%201' "127.0.0.1:$port"
[ "$setup_only" = 1 ] && exit 0

sims=()
stop() {
  for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${sims[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop EXIT
"$bin/lonsim" --site "$site" --port "$port" &
sims+=($!)
"$bin/vn36bsim" --port "$vn36b_port" --certificate "$certs/vn36b.pem" --key "$certs/vn36b.key" &
sims+=($!)

# The Makefile defaults to the offscreen platform for tests; a desktop session shows the window.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  unset QT_QPA_PLATFORM
fi
"$bin/Lumetra" "$project" "$network" "$@"
