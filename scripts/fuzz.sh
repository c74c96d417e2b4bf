#!/usr/bin/env bash
# Fuzzing by hand: installs clang with libFuzzer, builds the fuzz targets and runs each for the
# given number of seconds (default 600), one after another, in a corpus folder of its own
# seeded from tests/fuzz_corpus. Findings land in build/fuzz/findings/<target>/.
#   bash scripts/fuzz.sh [SECONDS] [TARGET ...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-600}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(project_line project_file meter_record settings capture_conversion transfer port_map
             arguments report_ini)
fi

bash scripts/install-deps.sh
if [ "$(id -u)" -eq 0 ]; then apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev
else sudo apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev; fi

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVEXA_FUZZ=ON -DVEXA_BUILD_TESTS=OFF -DVEXA_BUILD_BENCH=OFF
cmake --build build/fuzz -j2 --target $(printf 'fuzz_%s ' "${targets[@]}")

for target in "${targets[@]}"; do
    corpus="build/fuzz/corpus/$target"
    findings="build/fuzz/findings/$target"
    mkdir -p "$corpus" "$findings"
    cp -n tests/fuzz_corpus/"$target"/* "$corpus"/ 2>/dev/null || true
    echo "== $target for $seconds s"
    "build/fuzz/fuzz/fuzz_$target" "$corpus" -max_total_time="$seconds" -max_len=8192 \
        -artifact_prefix="$findings/" -print_final_stats=1 2>&1 | tail -n 12
done
