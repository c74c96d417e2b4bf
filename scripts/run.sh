#!/usr/bin/env bash
# Set-up and start: installs the packages, builds in Release and starts the program in the
# user's working folder ~/VEXA-cm, where it keeps its settings file vexa60.ini.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j2

workdir="${HOME:-/root}/VEXA-cm"
mkdir -p "$workdir"
cd "$workdir"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo
    echo "VEXA-cm is built ($repo/build/release/app/VEXA-cm), but this machine has no display."
    echo "Start it on a desktop, or under a virtual display:"
    echo "    cd $workdir && xvfb-run -a $repo/build/release/app/VEXA-cm"
    exit 0
fi
exec "$repo/build/release/app/VEXA-cm"
