#!/usr/bin/env bash
# Set-up and start: installs the packages, builds in Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j2

if [ -x build/release/app/VEXA-cm ]; then
    exec build/release/app/VEXA-cm "$@"
fi
echo
echo "The core libraries are built (build/release). The desktop program VEXA-cm is not part of"
echo "this build yet; run 'bash scripts/test.sh' to see the core at work."
