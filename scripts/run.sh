#!/usr/bin/env bash
# Set-up and start: installs the packages, builds in Release and starts the program in the
# user's working folder ~/VEXA-cm, where it keeps its settings file vexa60.ini.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"

bash scripts/install-deps.sh run
# What is run and installed: the program, the command-line companion, the meter emulator, the
# screenshot tool and the manual pages (the test command builds the tests and benchmarks in
# build/test).
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXA_BUILD_TESTS=OFF \
    -DVEXA_BUILD_BENCH=OFF
cmake --build build/release -j2

workdir="${HOME:-/root}/VEXA-cm"
mkdir -p "$workdir"
cd "$workdir"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo
    echo "This machine has no display, so the desktop program VEXA-cm cannot open its window."
    echo "Start it on a desktop, or under a virtual display:"
    echo "    cd $workdir && xvfb-run -a $repo/build/release/app/VEXA-cm"
    echo
    echo "Meanwhile, a short demonstration with the command-line companion: the meter emulator"
    echo "serves a dozen records, vexa-cli reads them into a project and shows them judged."
    echo
    emulator_out="$(mktemp)"
    "$repo/build/release/tools/vexa-meter-emulator" --records 12 >"$emulator_out" &
    emulator=$!
    trap 'kill $emulator 2>/dev/null || true; rm -f "$emulator_out"' EXIT
    for _ in $(seq 50); do [ -s "$emulator_out" ] && break; sleep 0.1; done
    device="$(head -n 1 "$emulator_out")"
    echo "\$ vexa-cli read --port $device demo.col"
    "$repo/build/release/cli/vexa-cli" read --port "$device" demo.col
    echo
    echo "\$ vexa-cli show demo.col --header"
    "$repo/build/release/cli/vexa-cli" show demo.col --header
    echo
    echo "(the project demo.col and its capture file are in $workdir)"
    exit 0
fi
exec "$repo/build/release/app/VEXA-cm"
