#!/usr/bin/env bash
# Installs what is missing, builds, and runs Quorra against the bundled drive simulator
# (on a pseudo-terminal mapped to COM1). Set QUORRA_COM1 yourself to use a real drive.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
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
"$top/build/src/app/quorra"
