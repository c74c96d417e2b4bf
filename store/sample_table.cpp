#include "store/sample_table.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "store/file_write.h"
#include "store/project_file.h"
#include "store/text_file.h"

namespace store {

SampleTable openTable;

std::span<const Sample> openSamples() {
    if (!Lsample || AllSample <= 0) return {};
    return {Lsample.get(), static_cast<std::size_t>(AllSample)};
}
std::string FileName;
int FileHandle = -1;
int Edit = 0;

void SampleBlockDeleter::operator()(Sample* block) const noexcept {
    std::free(block);
}

SampleBlock allocateSampleBlock(int records) {
    // calloc: fresh pages are zero already, so a large table is not written twice on loading.
    if (records <= 0) return nullptr;
    SampleBlock block(
        static_cast<Sample*>(std::calloc(static_cast<std::size_t>(records), sizeof(Sample))));
#ifdef __linux__
    // A large project fills tens of megabytes at once; in huge pages that is a few dozen page
    // faults instead of thousands (a quarter of the loading time otherwise).
    constexpr std::uintptr_t kHugePage = 2u << 20;
    const std::size_t bytes = static_cast<std::size_t>(records) * sizeof(Sample);
    if (block && bytes >= 2 * kHugePage) {
        const auto begin = reinterpret_cast<std::uintptr_t>(block.get());
        const std::uintptr_t alignedBegin = (begin + kHugePage - 1) & ~(kHugePage - 1);
        const std::uintptr_t alignedEnd = (begin + bytes) & ~(kHugePage - 1);
        if (alignedEnd > alignedBegin) {
            ::madvise(reinterpret_cast<void*>(alignedBegin), alignedEnd - alignedBegin,
                      MADV_HUGEPAGE);
        }
    }
#endif
    return block;
}

namespace {

int countSamples(LineReader& reader, int& count) {
    std::string line;
    int r = reader.readLine(line, kHeaderReadLimit);
    int samples = 0;
    while (r > 0) {
        r = reader.readLine(line, kLineReadLimit);
        if (r == kReadError) return -1;
        if (r > 0 && samples < INT_MAX - 1) ++samples;
    }
    if (r == kReadError) return -1;
    count = samples;
    return 0;
}

// Reads one line into `slot`; true when it holds a sample. A line without a name holds none and
// leaves the slot cleared.
bool readNamedSample(Sample& slot, std::string_view line) {
    readsample(slot, line);
    if (slot.name[0] != '\0') return true;
    slot = Sample{};
    return false;
}

// Loads the samples; with `kept`, notes each line the writer would write back as it stands.
int loadSamples(SampleTable& table, LineReader& reader, int count,
                std::vector<KeptLine>* kept = nullptr) {
    SampleBlock block = allocateSampleBlock(count + 1);
    if (!block) return -1;
    if (kept) kept->assign(static_cast<std::size_t>(count), KeptLine{});

    std::string line;
    line.reserve(kLineReadLimit);
    int r = reader.readLine(line, kHeaderReadLimit);
    int loaded = 0;
    // The file is counted first and assumed unchanged; should it have grown meanwhile, the lines
    // beyond the count are not read, so the block is never overrun and the sentinel stays empty.
    while (r > 0 && loaded < count) {
        const std::uint64_t at = reader.position();
        r = reader.readLine(line, kLineReadLimit);
        if (r == kReadError) return -1;
        if (r <= 0) break;
        if (!readNamedSample(block[loaded], line)) continue;
        if (kept && line.size() < kLineReadLimit && writesBackAsRead(line, block[loaded])) {
            (*kept)[static_cast<std::size_t>(loaded)] = {at, lineCheck(block[loaded]),
                                                         bytesCheck(line),
                                                         static_cast<std::uint32_t>(line.size())};
        }
        ++loaded;
    }
    if (r == kReadError) return -1;

    table.records = std::move(block);
    table.capacity = count + 1;
    table.count = loaded;
    table.lines.clear();
    table.linesFile.clear();
    table.lineBytes.clear();
    if (kept) kept->resize(static_cast<std::size_t>(loaded));
    return 0;
}

}  // namespace

int ChekSampleNumber(const std::string& path, int& count) {
    LineReader reader;
    if (!reader.open(path)) return -1;
    return countSamples(reader, count);
}

int MapCache(SampleTable& table, const std::string& path, int count, KeepLines keep) {
    if (count < 0 || count == INT_MAX) return -1;
    // The file is opened and read before anything is released, so a file that cannot be read
    // leaves the open project as it was.
    LineReader reader;
    if (!reader.open(path)) return -1;
    if (keep == KeepLines::No) return loadSamples(table, reader, count);
    std::vector<KeptLine> kept;
    if (loadSamples(table, reader, count, &kept) != 0) return -1;
    table.lines = std::move(kept);
    table.linesFile = path;
    return 0;
}

int loadTableFromBytes(SampleTable& table, std::string_view bytes, KeepLines keep) {
    LineReader reader;
    reader.openBytes(bytes);
    int count = 0;
    countSamples(reader, count);
    if (count == INT_MAX) return -1;
    if (keep == KeepLines::No) {
        reader.openBytes(bytes);
        return loadSamples(table, reader, count);
    }
    std::string copy(bytes);
    std::vector<KeptLine> kept;
    reader.openBytes(copy);
    if (loadSamples(table, reader, count, &kept) != 0) return -1;
    table.lineBytes = std::move(copy);
    table.lines = std::move(kept);
    return 0;
}

namespace {

// The next line of `rest` as LineReader reads bytes in memory, without copying it: at most
// `limit` bytes of it, the CR before its LF dropped where nothing was cut. False after the last.
bool nextLine(std::string_view& rest, std::string_view& line, std::size_t limit) {
    if (rest.empty()) return false;
    const std::size_t lf = rest.find('\n');
    const std::string_view whole = rest.substr(0, lf);
    rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
    line = whole.substr(0, limit);
    if (lf != std::string_view::npos && line.size() == whole.size() && !line.empty() &&
        line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

// Lines of a piece read on a second core beside the first: below this, one does them all.
constexpr std::size_t kLinesShared = 512;

// Reads lines[i] into block[i] for every line, half of them on another thread where there are
// many (each line's sample is its own: the halves never meet). Whether each was named.
std::vector<char> readLines(std::span<const std::string_view> lines, Sample* block) {
    std::vector<char> named(lines.size());
    const auto read = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            named[i] = readNamedSample(block[i], lines[i]);
    };
    const std::size_t half = lines.size() / 2;
    if (lines.size() < kLinesShared || std::thread::hardware_concurrency() < 2) {
        read(0, lines.size());
        return named;
    }
    std::thread other;
    try {
        other = std::thread(read, half, lines.size());
    } catch (const std::system_error&) {
        read(0, lines.size());  // no thread to be had: one core reads them all
        return named;
    }
    read(0, half);
    other.join();
    return named;
}

}  // namespace

std::vector<std::string_view> PieceLoader::sampleLines(std::string_view piece) {
    std::vector<std::string_view> lines;
    std::string_view line;
    if (stopped_) return lines;
    if (!headerRead_) {
        if (!nextLine(piece, line, kHeaderReadLimit)) return lines;  // the header is to come
        headerRead_ = true;
        if (line.empty()) stopped_ = true;  // an empty header line: a project of no samples
    }
    while (!stopped_ && nextLine(piece, line, kLineReadLimit)) {
        if (line.empty())
            stopped_ = true;  // an empty line ends the samples
        else
            lines.push_back(line);
    }
    return lines;
}

int PieceLoader::load(std::string_view piece, SampleTable& table) {
    releaseTable(table);
    const std::vector<std::string_view> lines = sampleLines(piece);
    if (lines.size() >= static_cast<std::size_t>(INT_MAX)) return -1;
    SampleBlock block = allocateSampleBlock(static_cast<int>(lines.size()) + 1);
    if (!block) return -1;
    const std::vector<char> named = readLines(lines, block.get());
    // Lines without a name count as absent: the named ones close up, in their order.
    int loaded = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!named[i]) continue;
        if (static_cast<std::size_t>(loaded) != i) {
            block[loaded] = block[i];
            block[i] = Sample{};
        }
        ++loaded;
    }
    table.records = std::move(block);
    table.capacity = static_cast<int>(lines.size()) + 1;
    table.count = loaded;
    return 0;
}

int PieceLoader::count(std::string_view piece) {
    int samples = 0;
    for (const std::string_view line : sampleLines(piece)) {
        // A line holds a sample when its name, from byte 7 to the next blank, is not empty.
        constexpr std::size_t kNameStart = 7;
        if (line.size() > kNameStart && line[kNameStart] != ' ' && line[kNameStart] != '\0')
            ++samples;
    }
    return samples;
}

std::string_view LineCutter::cut(std::string_view block, bool last) {
    // What the reader keeps of a line, and more, so it still sees that the line is longer.
    constexpr std::size_t kLongestKept = 2 * kLineReadLimit;
    piece_.clear();
    if (skipping_) {
        const std::size_t end = block.find('\n');
        if (end == std::string_view::npos) {
            block = {};
        } else {
            block.remove_prefix(end);  // its line end ends the beginning that was kept
            skipping_ = false;
        }
    }
    if (last) {
        piece_.swap(rest_);
        piece_.append(block);
        rest_.clear();
        skipping_ = false;
        return piece_;
    }
    const std::size_t lastEnd = block.rfind('\n');
    if (lastEnd == std::string_view::npos) {
        if (!skipping_)
            rest_.append(block.substr(0, kLongestKept + 1 - std::min(rest_.size(), kLongestKept)));
    } else {
        piece_.swap(rest_);
        piece_.append(block.substr(0, lastEnd + 1));
        rest_.assign(block.substr(lastEnd + 1, kLongestKept + 1));
    }
    if (rest_.size() > kLongestKept) {
        rest_.resize(kLongestKept);
        skipping_ = true;
    }
    return piece_;
}

PieceSource filePieces(const std::string& path) {
    struct Reading {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
        bool opened = false;
        bool ended = false;
        LineCutter cutter;
        std::vector<char> block = std::vector<char>(1u << 20);
    };
    auto reading = std::make_shared<Reading>();
    return [path, reading](std::string_view& piece) {
        piece = {};
        if (!reading->opened) {
            reading->file.reset(openFile(path, "rb"));
            reading->opened = true;
            if (!reading->file) return false;
        }
        while (piece.empty() && !reading->ended) {
            if (!reading->file) return false;
            std::FILE* const file = reading->file.get();
            const std::size_t n = std::fread(reading->block.data(), 1, reading->block.size(), file);
            if (n < reading->block.size() && std::ferror(file)) return false;
            reading->ended = n < reading->block.size();
            piece = reading->cutter.cut(std::string_view(reading->block.data(), n), reading->ended);
        }
        return true;
    };
}

SamplePieces projectSamplePieces(const std::string& path) {
    // The next piece is read on another core while the caller works on the one it was given.
    struct Reading {
        PieceSource input;
        PieceLoader loader;
        SampleTable parts[2];
        int given = 1;           // the part the caller holds
        std::future<int> ahead;  // the other part being read (destroyed first: waited for)
        // The next piece that holds samples into `part`: 1, or 0 at the end, -1 on failure. A
        // piece of lines may hold none (the header alone, lines without a name).
        int readInto(SampleTable& part) {
            for (;;) {
                std::string_view piece;
                if (!input(piece)) return -1;
                if (piece.empty()) return 0;
                if (loader.load(piece, part) != 0) return -1;
                if (part.count > 0) return 1;
            }
        }
    };
    auto reading = std::make_shared<Reading>();
    reading->input = filePieces(path);
    return [reading](std::span<const Sample>& samples) {
        Reading& r = *reading;
        samples = {};
        const int next = 1 - r.given;
        const int got = r.ahead.valid() ? r.ahead.get() : r.readInto(r.parts[next]);
        if (got <= 0) return got == 0;
        r.given = next;
        samples = std::span<const Sample>(r.parts[next].records.get(),
                                          static_cast<std::size_t>(r.parts[next].count));
        try {
            r.ahead = std::async(std::launch::async,
                                 [&r, other = 1 - next] { return r.readInto(r.parts[other]); });
        } catch (const std::system_error&) {
            // No thread to be had: the next piece is read when it is asked for.
        }
        return true;
    };
}

int MapCache(const std::string& path, int count, KeepLines keep) {
    return MapCache(openTable, path, count, keep);
}

int RemapCache(SampleTable& table) {
    if (!table.records) return 0;
    Sample* const Lsample = table.records.get();
    const int AllSample = table.count;
    // Everything between a record that was just filled and the record it was filled from is
    // empty, so the search for the next named record resumes behind the last one taken.
    int searchFrom = 0;
    for (int i = 0; i <= AllSample - 2; ++i) {
        if (Lsample[i].name[0] != '\0') continue;
        int j = std::max(i + 1, searchFrom);
        while (j <= AllSample - 1 && Lsample[j].name[0] == '\0')
            ++j;
        if (j > AllSample - 1) j = AllSample;  // the sentinel record
        Lsample[i] = Lsample[j];
        Lsample[j].name[0] = '\0';
        if (static_cast<std::size_t>(j) < table.lines.size()) {
            table.lines[static_cast<std::size_t>(i)] = table.lines[static_cast<std::size_t>(j)];
            table.lines[static_cast<std::size_t>(j)] = KeptLine{};
        }
        searchFrom = j + 1;
        if (searchFrom > AllSample) searchFrom = AllSample;
    }
    return 0;
}

int RemapCache() {
    Edit = 1;
    return RemapCache(openTable);
}

namespace {

// Appends record i's line: its kept line as it stands in `source` (its number renewed) while the
// record's values and the bytes there still give the kept checks, else formatted. With
// `written`, notes where it went; counts the lines copied in `copied`.
void appendTableLine(std::string& bytes, const SampleTable& table, std::string_view source, int i,
                     KeptLine* written, int* copied) {
    constexpr std::size_t kNumberBytes = 6;
    const Sample& sample = table.records[i];
    const std::size_t index = static_cast<std::size_t>(i);
    const std::size_t start = bytes.size();
    const KeptLine kept = index < table.lines.size() ? table.lines[index] : KeptLine{};
    const bool inSource = kept.bytes > kNumberBytes && kept.at + kept.bytes <= source.size();
    const std::uint64_t check = inSource || written ? lineCheck(sample) : 0;
    const std::string_view line =
        inSource ? source.substr(kept.at, kept.bytes) : std::string_view();
    if (inSource && check == kept.check && bytesCheck(line) == kept.bytesCheck) {
        appendSampleNumber(bytes, i);
        bytes.append(line.substr(kNumberBytes));
        bytes.append("\r\n");
        if (copied) ++*copied;
    } else {
        appendSampleLine(bytes, sample, i);
    }
    if (written) {
        const std::string_view out =
            std::string_view(bytes).substr(start, bytes.size() - start - 2);
        *written = {start, check, bytesCheck(out), static_cast<std::uint32_t>(out.size())};
    }
}

// The bytes the table's kept lines stand in: those held, else its file read again (nothing when
// it has no lines or the file cannot be read: every line is then formatted).
std::string_view lineSource(const SampleTable& table, std::string& read) {
    if (table.lines.empty()) return {};
    if (!table.lineBytes.empty()) return table.lineBytes;
    if (table.linesFile.empty() || !readWholeFile(table.linesFile, read)) read.clear();
    return read;
}

}  // namespace

std::string projectFileBytes(const SampleTable& table, std::vector<KeptLine>* written,
                             int* copied) {
    std::string read;
    const std::string_view source = lineSource(table, read);
    std::string bytes;
    bytes.reserve(kHeaderBytes + 2 + static_cast<std::size_t>(table.count) * 260);
    appendLine(bytes, btstr());
    if (written) written->assign(static_cast<std::size_t>(std::max(table.count, 0)), KeptLine{});
    if (copied) *copied = 0;
    for (int i = 0; i < table.count && table.records; ++i)
        appendTableLine(bytes, table, source, i,
                        written ? &(*written)[static_cast<std::size_t>(i)] : nullptr, copied);
    return bytes;
}

PieceSource projectFilePieces(const SampleTable& table, std::size_t pieceBytes) {
    struct Progress {
        std::string piece;
        std::string read;  // the kept lines' file, where it is read again
        std::string_view source;
        int next = -1;  // -1: the header is still to come
    };
    auto progress = std::make_shared<Progress>();
    return [&table, pieceBytes, progress](std::string_view& piece) {
        std::string& bytes = progress->piece;
        bytes.clear();
        if (progress->next < 0) {
            progress->source = lineSource(table, progress->read);
            appendLine(bytes, btstr());
            progress->next = 0;
        }
        while (bytes.size() < pieceBytes && progress->next < table.count && table.records)
            appendTableLine(bytes, table, progress->source, progress->next++, nullptr, nullptr);
        piece = bytes;
        return true;
    };
}

void keepWrittenLines(SampleTable& table, const std::string& file,
                      std::vector<KeptLine>&& written) {
    table.lines = std::move(written);
    table.linesFile = file;
    table.lineBytes = std::string();
}

std::string projectFileBytes() {
    return projectFileBytes(openTable);
}

int SaveCacheToFile(const SampleTable& table, const std::string& path, int* fileHandle) {
    const std::string bytes = projectFileBytes(table);
    int handle = -1;
    const bool saved = replaceFile(path, bytes, fileHandle ? *fileHandle : handle);
    return saved ? 0 : -1;
}

int SaveCacheToFile(const std::string& path) {
    return SaveCacheToFile(openTable, path, &FileHandle);
}

int appendTable(SampleTable& to, const SampleTable& from) {
    if (from.count <= 0) return 0;
    if (to.count < 0 || to.count > INT_MAX - 1 - from.count) return -1;
    const int count = to.count + from.count;
    SampleBlock block = allocateSampleBlock(count + 1);
    if (!block) return -1;
    if (to.count > 0) std::memcpy(block.get(), to.records.get(), sizeof(Sample) * to.count);
    std::memcpy(block.get() + to.count, from.records.get(), sizeof(Sample) * from.count);
    to.records = std::move(block);
    to.capacity = count + 1;
    to.count = count;
    if (!to.lines.empty()) to.lines.resize(static_cast<std::size_t>(count));  // new: none
    return 0;
}

void releaseTable(SampleTable& table) {
    table.records.reset();
    table.lines = std::vector<KeptLine>();
    table.linesFile = std::string();
    table.lineBytes = std::string();
    table.capacity = 0;
    table.count = 0;
}

void releaseTable() {
    releaseTable(openTable);
}

}  // namespace store
