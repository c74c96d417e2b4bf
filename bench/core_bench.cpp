// Figures for a project of 100,000 samples: count + load, save, recalculation against a new
// standard, parsing meter records, and the memory the loaded table takes.
//   build/.../bench/core_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "color/settings_record.h"
#include "color/standard.h"
#include "instrument/record_parser.h"
#include "store/file_write.h"
#include "store/number_text.h"
#include "store/project_file.h"
#include "store/sample_table.h"

namespace {

constexpr int kSamples = 100000;

// The folder has a fixed name and is not removed afterwards, so a later run overwrites the files
// of the earlier one.
std::string benchFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "vexa_bench";
    std::filesystem::create_directories(folder);
    return folder.string();
}

// Meter records with realistic values, as the meter sends them.
std::vector<std::string> meterRecords() {
    // The fixed seed gives the same draws on each run with the same library, so timings of two
    // builds are taken over equal data.
    std::mt19937 random(60);
    std::uniform_real_distribution<double> tristimulus(5.0, 95.0);
    std::vector<std::string> records;
    records.reserve(kSamples);
    char line[256];
    // The number in a name wraps at 10,000: record 12,345 is called ##2345, so each name occurs
    // ten times among the 100,000 records. The last two values are draws divided by 20, which puts
    // them between 0.25 and 4.75.
    for (int i = 0; i < kSamples; ++i) {
        std::snprintf(line, sizeof line,
                      "##%04d 2026-12-17 X=%.2f Y=%.2f Z=%.2f stdL=93.00 stdA=-0.50 stdB=2.00 "
                      "stdl=91.00 stda=-1.00 stdb=1.50 dE=%.2f dEh=%.2f",
                      i % 10000, tristimulus(random), tristimulus(random), tristimulus(random),
                      tristimulus(random) / 20, tristimulus(random) / 20);
        records.emplace_back(line);
    }
    return records;
}

// The project file of 100,000 samples, written once through the store itself.
const std::string& projectFile() {
    // The static local runs its initializer once, at the first call. That call fills and then
    // releases the program's shared table, so it must not come after a benchmark has loaded its
    // own data.
    static const std::string path = [] {
        const std::string file = benchFolder() + "/100k.col";
        const std::vector<std::string> records = meterRecords();
        // SaveCacheToFile is given only a path and works from the shared table, so block, capacity
        // and sample count have to be set together before it. The capacity is one more than the
        // count, matching the block allocated.
        store::Lsample = store::allocateSampleBlock(kSamples + 1);
        store::LsampleCapacity = kSamples + 1;
        store::AllSample = kSamples;
        for (int i = 0; i < kSamples; ++i)
            instrument::Get_sample(records[i], store::Lsample[i]);
        store::SaveCacheToFile(file);
        store::releaseTable();
        return file;
    }();
    return path;
}

// Reads the resident memory from the Linux status file, where the value follows the key VmRSS: in
// kilobytes. Where that file is absent the loop does not run and the result is 0.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        // Drops the rest of a line whose key was not the one wanted, so the next read starts at a
        // key again.
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

// Loads in two passes, as the store requires: the count from the first is handed to the second. A
// failure or a sample count other than 100,000 ends the process, because the figures of the
// benchmarks after it would mean nothing.
void loadProject() {
    int count = 0;
    if (store::ChekSampleNumber(projectFile(), count) != 0 ||
        store::MapCache(projectFile(), count) != 0 || store::AllSample != kSamples) {
        std::fprintf(stderr, "loading the benchmark project failed\n");
        std::exit(1);
    }
}

void BM_CountAndLoad(benchmark::State& state) {
    // Makes sure the file has been written before the timed loop, otherwise the first iteration
    // would include generating and saving it.
    projectFile();
    for (auto _ : state) {
        loadProject();
        benchmark::DoNotOptimize(store::Lsample.get());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(projectFile()));
    state.counters["samples"] = store::AllSample;
}
BENCHMARK(BM_CountAndLoad)->Unit(benchmark::kMillisecond);

// Loading as the program opens a project: each line's place and checks kept for the saves.
void BM_CountAndLoadKeepingLines(benchmark::State& state) {
    // Written here ahead of the loop for the same reason. The two calls are spelled out below
    // because loadProject does not ask for kept lines.
    projectFile();
    for (auto _ : state) {
        int count = 0;
        if (store::ChekSampleNumber(projectFile(), count) != 0 ||
            store::MapCache(projectFile(), count, store::KeepLines::Yes) != 0) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(store::Lsample.get());
    }
}
BENCHMARK(BM_CountAndLoadKeepingLines)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    // Loading once is enough, since saving leaves the samples in the table. Each iteration
    // replaces the same target file.
    loadProject();
    const std::string target = benchFolder() + "/saved.col";
    for (auto _ : state) {
        if (store::SaveCacheToFile(target) != 0) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// The two halves of a save: formatting the lines, and (the peer a save is measured against)
// putting the same bytes on disk, flushed, in place of the old file.
void BM_FormatProject(benchmark::State& state) {
    loadProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(store::projectFileBytes());
}
BENCHMARK(BM_FormatProject)->Unit(benchmark::kMillisecond);

// The values of every line as formatting prints them, by the writer's own fixed-point digits
// and (its peer) by std::to_chars; the same values, bytes appended to one text.
void formatValues(benchmark::State& state, bool toChars) {
    loadProject();
    std::string text;
    // Reserves 41,943,040 bytes up front, and clear() keeps that capacity, so the timing covers
    // the digits and not the growth of the text.
    text.reserve(40u << 20);
    for (auto _ : state) {
        text.clear();
        for (int i = 0; i < store::AllSample; ++i) {
            // Each entry carries a pointer to a member of the sample and its number of decimals,
            // so this inner loop visits the stored fields without naming them.
            for (const store::StoredValue& value : store::storedValues()) {
                const double v = store::Lsample[i].*value.field;
                if (toChars) {
                    char digits[32];
                    const auto result = std::to_chars(digits, digits + sizeof digits, v,
                                                      std::chars_format::fixed, value.decimals);
                    text.append(digits, result.ptr);
                } else {
                    char digits[store::kShortFixedRoom];
                    text.append(digits, store::writeShortFixed(digits, v, value.decimals));
                }
                text.push_back(' ');
            }
        }
        // Without a use of the result the optimizer would be free to drop the work being measured.
        benchmark::DoNotOptimize(text.data());
    }
}
void BM_FormatValuesFixedPoint(benchmark::State& state) {
    formatValues(state, false);
}
BENCHMARK(BM_FormatValuesFixedPoint)->Unit(benchmark::kMillisecond);
void BM_FormatValuesToChars(benchmark::State& state) {
    formatValues(state, true);
}
BENCHMARK(BM_FormatValuesToChars)->Unit(benchmark::kMillisecond);

void BM_WriteTheSameBytes(benchmark::State& state) {
    loadProject();
    // Formatted once, outside the loop, so only putting the bytes on disk is timed. Together with
    // the formatting benchmark this shows which half of a save is the slow one.
    const std::string bytes = store::projectFileBytes();
    const std::string target = benchFolder() + "/written.col";
    for (auto _ : state) {
        if (!store::replaceFile(target, bytes)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteTheSameBytes)->Unit(benchmark::kMillisecond);

// The program's save: the project opened with its lines kept, then saved as 保存 saves it (the
// lines of unchanged samples copied, what is written kept for the next save). `changed`
// samples are edited before each save.
void BM_SaveKeepingLines(benchmark::State& state) {
    int count = 0;
    if (store::ChekSampleNumber(projectFile(), count) != 0 ||
        store::MapCache(projectFile(), count, store::KeepLines::Yes) != 0) {
        state.SkipWithError("load failed");
        return;
    }
    const std::string target = benchFolder() + "/saved.col";
    // The argument given at registration: 0, 100 or 100,000 edited samples.
    const int changed = static_cast<int>(state.range(0));
    double shift = 0.0;
    int copied = 0;
    for (auto _ : state) {
        // The value must differ from the one of the previous save, otherwise the edited samples
        // would count as unchanged from the second iteration on and their lines would be copied.
        shift += 0.01;
        // 7919 shares no factor with 100,000, so the steps 0, 7919, 15838 and so on hit a
        // different sample each time and spread the edits over the table; step 13 wraps to sample
        // 2947. The largest product, 99,999 times 7919, is 791,892,081 and still fits an int.
        for (int i = 0; i < changed; ++i)
            store::Lsample[(i * 7919) % store::AllSample].dastar = shift;
        std::vector<store::KeptLine> lines;
        const std::string bytes = store::projectFileBytes(store::openTable, &lines, &copied);
        if (!store::replaceFile(target, bytes)) state.SkipWithError("save failed");
        // Hands the new lines to the table so that the next iteration copies from what this one
        // wrote, as a second save in the program would.
        store::keepWrittenLines(store::openTable, target, std::move(lines));
    }
    state.counters["changed"] = changed;
    // The number from the last iteration, not a sum over all of them.
    state.counters["copied"] = copied;
}
BENCHMARK(BM_SaveKeepingLines)->Arg(0)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CacleSTDAll(benchmark::State& state) {
    loadProject();
    // cacleSTD is passed only the sample, so the new standard reaches it through the shared
    // settings record. The values stay set after this benchmark.
    color::Ctrl.standardL = 90.0;
    color::Ctrl.standardA = -0.3;
    color::Ctrl.standardB = 1.2;
    for (auto _ : state) {
        for (int i = 0; i < store::AllSample; ++i)
            color::cacleSTD(store::Lsample[i]);
        // Makes the compiler treat the samples as read here, so the stores of one round cannot be
        // dropped because the next round overwrites them.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CacleSTDAll)->Unit(benchmark::kMillisecond);

void BM_ParseMeterRecords(benchmark::State& state) {
    const std::vector<std::string> records = meterRecords();
    // One sample is overwritten again and again, which keeps the memory cost of a table out of the
    // parsing time.
    store::Sample sample{};
    for (auto _ : state) {
        for (const std::string& record : records)
            instrument::Get_sample(record, sample);
        benchmark::DoNotOptimize(sample);
    }
}
BENCHMARK(BM_ParseMeterRecords)->Unit(benchmark::kMillisecond);

void BM_TableMemory(benchmark::State& state) {
    projectFile();
    // An earlier benchmark may have left its table loaded. Releasing it first keeps it out of the
    // starting figure.
    store::releaseTable();
    double perSample = 0;
    for (auto _ : state) {
        const long before = residentKilobytes();
        loadProject();
        const long after = residentKilobytes();
        // The growth is in kilobytes, so it is turned into bytes and shared among the samples:
        // 50,000 kB more would give 512 bytes each.
        perSample = (after - before) * 1024.0 / kSamples;
        state.PauseTiming();
        store::releaseTable();
        state.ResumeTiming();
    }
    state.counters["resident_bytes_per_sample"] = perSample;
    // The size of the bare record, to set beside the measured figure; the difference is what
    // loading needs on top of it.
    state.counters["record_bytes"] = sizeof(store::Sample);
}
// A single iteration, because memory freed by one round may stay with the process and would make
// the growth of a second round look too small.
BENCHMARK(BM_TableMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
