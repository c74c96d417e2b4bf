#!/usr/bin/env bash
# The core on Windows: cross-compiles the store, the colour maths and the meter records with
# their tests and fuzz replays for 64-bit Windows (MinGW-w64, warnings as errors, no Qt) and runs
# every one under Wine. GoogleTest is built for Windows from Debian's sources.
set -euo pipefail
cd "$(dirname "$0")/.."

run_as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
export DEBIAN_FRONTEND=noninteractive
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v wine >/dev/null \
    || [ ! -d /usr/src/googletest ] || [ ! -d /usr/include/boost/math ]; then
    run_as_root apt-get update -q
    run_as_root apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 \
        g++-mingw-w64-x86-64-posix wine wine64 googletest cmake ninja-build libboost-dev
fi

# A Wine of its own for this run, quiet, with nothing left behind.
export WINEPREFIX="$(mktemp -d)"
export WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
# One Wine server for the whole run, started before anything else uses the prefix: a server that
# goes away between two test programs breaks the next one's start ("wine client error: recvmsg:
# Connection reset by peer").
wineserver -p
wineboot --init >/dev/null 2>&1 || true

cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DVEXA_CORE_ONLY=ON -DVEXA_WERROR=ON
cmake --build build/windows -j2
# A test program that Wine fails to start prints nothing and fails in a few milliseconds (seen
# once in about thirty runs); such a program is run again, up to three times in all. A test that
# fails by its own checks fails every time and still fails the run.
ctest --test-dir build/windows -j2 --output-on-failure --repeat until-pass:3
