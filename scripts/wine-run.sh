#!/usr/bin/env bash
# Runs one Windows program of the core under Wine for CTest. A run that fails because Wine itself
# failed (its client losing the server, "wine client error", and never GoogleTest's own verdict
# of a failed test) is run once more, and the log says so; a failed assertion is never retried.
set -u
out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT

wine "$@" >"$out" 2>"$err"
status=$?
infrastructure='wine client error|^wineserver:|^wine: '
if [ "$status" -ne 0 ] && grep -qE "$infrastructure" "$err" && ! grep -q '\[  FAILED  \]' "$out"; then
    echo "wine-run: Wine failed, not the test ($(grep -m1 -E "$infrastructure" "$err")):" \
        "running $(basename "$1") once more" >&2
    wine "$@" >"$out" 2>"$err"
    status=$?
fi
cat "$out"
cat "$err" >&2
exit "$status"
