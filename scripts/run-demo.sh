#!/usr/bin/env bash
# Starts the demo: simulated LON devices (lonsim) on a CN/IP channel over loopback, a demo project in
# the user's data folder whose network reaches that channel (made once), and Lumetra on that project
# with its network open in the view; Connect takes it on line. lonsim stops when Lumetra exits.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
shift || true
bin="$build/bin"
if [ ! -x "$bin/Lumetra" ]; then
  echo "Lumetra: the application program is not built yet (run 'make build')."
  exit 1
fi
site="$here/../sim/sites/demo.site"
port=${LUMETRA_DEMO_PORT:-1628}
data="${XDG_DATA_HOME:-$HOME/.local/share}/Lumetra"
settings="${XDG_CONFIG_HOME:-$HOME/.config}/Lumetra/registry.ini"
project=DEMO
network=BUILDING_A
folder="$data/$project"
# The program works on the user's copy of the master catalogue (made from the shipped one on first
# use); the build's own stays as the build made it.
catalogue="$data/Database/Generic.mdb"
if [ ! -f "$catalogue" ] && [ -f "$bin/Database/Generic.mdb" ]; then
  mkdir -p "$data/Database"
  cp "$bin/Database/Generic.mdb" "$catalogue"
  chmod u+w "$catalogue"
fi

# The demo project: made from the empty template once; the user's master catalogue lists it.
if [ ! -f "$folder/project.mdb" ]; then
  mkdir -p "$folder"
  cp "$bin/Database/project.mdb" "$folder/project.mdb"
  chmod u+w "$folder/project.mdb"
  sqlite3 "$folder/project.mdb" <<'SQL'
BEGIN;
INSERT INTO "Projects" ("Project_Name", "Refresh_Time", "Failure_Detect_Time", "Line_Voltage", "Engg_Units",
                        "Version")
VALUES ('DEMO', 55, 300, 1, 1, '05.01.00.00');
INSERT INTO "Networks" ("Network_ID", "Network_Name", "No_Of_Subnets", "Domain_0_ID", "Domain_0_Length")
VALUES (1, 'BUILDING_A', 2, 4660, 2);
INSERT INTO "Subnets" ("Network_ID", "Subnet_ID", "Subnet_Name", "No_Of_Controllers") VALUES (1, 1, 'PLANT_ROOM', 3);
INSERT INTO "Subnets" ("Network_ID", "Subnet_ID", "Subnet_Name", "No_Of_Controllers") VALUES (1, 2, 'FLOOR_1', 2);
INSERT INTO "Controllers" ("Controller_ID", "Network_ID", "Subnet_ID", "Controller_Name", "Neuron_ID",
                           "Controller_Type", "Config_State")
VALUES (1, 1, 1, 'VN36A_MAIN', '04A5C1000101', 5, 1),
       (2, 1, 1, 'VN36C_PLANT', '04A5C1000202', 30, 1),
       (3, 1, 1, 'AHU_1', '04A5C1000303', 1, 0),
       (1, 1, 2, 'FCU_101', '04A5C1000404', 10, 1),
       (2, 1, 2, 'ADAPTER_1', '04A5C1000505', 201, 0);
COMMIT;
SQL
fi
if [ -f "$catalogue" ] &&
   [ "$(sqlite3 "$catalogue" "SELECT COUNT(*) FROM \"Projects\" WHERE \"Project_Name\" = 'DEMO'")" = 0 ]; then
  sqlite3 "$catalogue" <<SQL
INSERT INTO "Projects" ("Project_Name", "Location") VALUES ('DEMO', '$(printf %s "$folder" | sed "s/'/''/g")');
INSERT INTO "Networks" ("Project_Name", "Network_Name") VALUES ('DEMO', 'BUILDING_A');
SQL
fi

# Connection settings, unless the user has chosen others: a PC LON card in the first slot, whose link
# goes to the simulated channel.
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
ensure 'SOFTWARE\DOROZERA32\Link\LON%201' "127.0.0.1:$port"

"$bin/lonsim" --site "$site" --port "$port" &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true' EXIT

# The Makefile defaults to the offscreen platform for tests; a desktop session shows the window.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  unset QT_QPA_PLATFORM
fi
"$bin/Lumetra" "$project" "$network" "$@"
