#!/usr/bin/env bash
# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak detection on); any report fails the run. Run after scripts/test.sh (which installs the
# packages).
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Memory that Qt's font and platform libraries keep until the process ends is not ours to free.
export LSAN_OPTIONS="suppressions=$repo/tests/sanitizer/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
# Qt wants a runtime folder of the user's; one made here goes when the run ends.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export XDG_RUNTIME_DIR
# The tests read the program in its own language, Chinese, whatever the machine's locale (the
# program speaks English in an English one); the tests of English name theirs.
export LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES
# The short soak in this build: a few thousand operator actions.
export VEXA_SOAK_STEPS="${VEXA_SOAK_STEPS:-3000}"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DVEXA_SANITIZE=ON -DVEXA_WERROR=ON \
    -DVEXA_BUILD_BENCH=OFF
cmake --build build/sanitize -j2
ctest --test-dir build/sanitize -j2 --output-on-failure
