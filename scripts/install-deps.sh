#!/usr/bin/env bash
# Installs the Debian packages the build needs (sudo when not root); quiet when all are there.
#   scripts/install-deps.sh        the build and the tests
#   scripts/install-deps.sh fuzz   also clang and its sanitizer and libFuzzer runtime
# A package that cannot be installed fails the script.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools qt6-svg-dev libqt6opengl6-dev libgl-dev)
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
elif [ $# -gt 0 ]; then
  echo "usage: $0 [fuzz]" >&2
  exit 2
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
