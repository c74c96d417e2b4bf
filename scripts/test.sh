#!/usr/bin/env bash
# Set-up and test: installs the packages, builds everything with warnings as errors and runs the
# whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# Qt wants a runtime folder of the user's; one made here goes when the run ends (the build
# lists the tests by running them, so it is set first).
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export XDG_RUNTIME_DIR
# The tests read the program in its own language, Chinese, whatever the machine's locale (the
# program speaks English in an English one); the tests of English name theirs.
export LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXA_WERROR=ON
cmake --build build/test -j2
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test -j2 --output-on-failure
