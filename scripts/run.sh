#!/usr/bin/env bash
# Installs what is missing, builds, and runs Quorra against the bundled drive simulator
# (on a pseudo-terminal mapped to COM1; COM2-COM8 point at paths that do not exist, so they
# are absent ports). Set QUORRA_COM1 yourself to use a real drive; arguments go to the
# simulator (--address N, --baud N, ...).
#
# The program's folder gets "DebugMode.txt" and the data files, so this run keeps its
# settings ("Config.dat", ...) in the build folder instead of the user's data folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"

app_dir="$top/build/src/app"
touch "$app_dir/DebugMode.txt"
if [ -d "$top/data" ]; then
  cp -R "$top/data/." "$app_dir/"
fi

for n in 2 3 4 5 6 7 8; do
  var="QUORRA_COM$n"
  if [ -z "${!var:-}" ]; then
    export "$var=/nonexistent/quorra-com$n"
  fi
done

sim_pid=""
if [ -z "${QUORRA_COM1:-}" ]; then
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  "$top/build/sim/drivesim" "$@" >"$fifo" &
  sim_pid=$!
  exec 3<"$fifo"
  rm -f "$fifo"
  read -r device <&3
  export QUORRA_COM1="$device"
  echo "drive simulator on $device"
fi
trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true' EXIT
"$app_dir/quorra"
