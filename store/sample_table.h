// The sample table: the one in-memory store of the open project, and the routines that count a
// project file, load it, compact the table after names were cleared, and write it back.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/file_write.h"
#include "store/kept_lines.h"
#include "store/sample.h"
#include "store/text_file.h"

namespace store {

// A block of records, cleared: fields a project line does not carry (the meter's standard, dE,
// dEh) read 0. Null when the memory cannot be had.
struct SampleBlockDeleter {
    void operator()(Sample* block) const noexcept;
};
using SampleBlock = std::unique_ptr<Sample[], SampleBlockDeleter>;
SampleBlock allocateSampleBlock(int records);

// A table of samples: the samples, then one sentinel record with an empty name. Records behind
// the live ones keep empty names. "No table loaded" is a null block.
struct SampleTable {
    SampleBlock records;
    int capacity = 0;  // records in the block, the sentinel included
    int count = 0;     // live samples: records 0 to count - 1
    // Where record i's line stands in the project file as read or last written (lines[i]), and
    // the file, read again when the table is saved (only bytes loaded from memory are held, in
    // `lineBytes`); empty when the table was loaded without them.
    std::vector<KeptLine> lines;
    std::string linesFile;
    std::string lineBytes;
};

// Whether a loaded table keeps its file's lines: the program does, so that a save writes
// unchanged samples as they were read; a command that reads a project once does not need to.
enum class KeepLines { No, Yes };

// The table of the open project, and its state, under the names the program uses for them.
// The routines below without a table argument work on this one.
extern SampleTable openTable;
inline SampleBlock& Lsample = openTable.records;  // null until the first project is loaded
inline int& LsampleCapacity = openTable.capacity;
inline int& AllSample = openTable.count;
// The live samples of the open table; none when no table is loaded.
std::span<const Sample> openSamples();
extern std::string FileName;  // path of the open project, empty until one is opened
extern int FileHandle;        // descriptor of the project file while it is written, else -1
extern int Edit;              // the modified flag, 0 or 1

// Counts the sample lines of the project file at `path`: the non-empty lines after the header
// up to the first empty line or the end. An empty file, or one whose header line is empty,
// counts 0 samples. Returns 0, or -1 when the file cannot be read (`count` is then unchanged).
int ChekSampleNumber(const std::string& path, int& count);

// Loads at most `count` samples of the file at `path` into a new cleared block of count + 1
// records and makes it the table's; its count becomes the number of named records read. Lines
// without a name count as absent. Returns 0, or -1 when the file or the memory cannot be had
// or reading fails, in which case the table stays as it was.
int MapCache(SampleTable& table, const std::string& path, int count,
             KeepLines keep = KeepLines::No);
int MapCache(const std::string& path, int count, KeepLines keep = KeepLines::No);

// Counts and loads the project file's bytes as ChekSampleNumber and MapCache read the file: the
// same table, without a file (for the fuzzer and for tests). Returns 0, or -1 when the memory
// cannot be had. With KeepLines::Yes the table keeps a copy of the bytes.
int loadTableFromBytes(SampleTable& table, std::string_view bytes, KeepLines keep = KeepLines::No);

// Loads a project file's samples from its bytes given piece by piece, each piece whole lines (the
// last may lack its line end), as loadTableFromBytes loads the whole: the header line skipped,
// reading stopped at the first empty line, lines without a name left out. A large file's
// samples are read a piece at a time, never all at once.
class PieceLoader {
  public:
    // The samples of the next piece, in place of what `table` held (none once reading has
    // stopped). Returns 0, or -1 when the memory cannot be had.
    int load(std::string_view piece, SampleTable& table);
    // How many samples load would give for the next piece, without reading their values.
    int count(std::string_view piece);

  private:
    // The sample lines of the piece (the header passed, up to the stop), as LineReader reads
    // them (each cut to kLineReadLimit, a CR before its LF dropped), in the piece's order.
    std::vector<std::string_view> sampleLines(std::string_view piece);

    bool headerRead_ = false;
    bool stopped_ = false;
};

// Cuts bytes read in blocks into pieces of whole lines, for PieceLoader: what follows the last
// line end of a block waits for the next. A line longer than any reader keeps is held only to
// what the reader keeps of it, so a file without line ends never fills the memory.
class LineCutter {
  public:
    // The whole lines of what came so far, with `block` added; `last`: the file ends here, the
    // rest is given too.
    std::string_view cut(std::string_view block, bool last);

  private:
    std::string piece_;
    std::string rest_;       // the beginning of a line whose end is still to come
    bool skipping_ = false;  // that line is longer than kept: its bytes up to its end are not
};

// The file at `path` read in pieces of whole lines (a source for PieceLoader and for keeping);
// the source fails when the file cannot be opened or read.
PieceSource filePieces(const std::string& path);

// Samples a piece at a time: each call sets `samples` to the next piece's (valid until the next
// call), none after the last; false when they cannot be had.
using SamplePieces = std::function<bool(std::span<const Sample>& samples)>;
// The samples of the project file at `path` a piece at a time, as opening it reads them.
SamplePieces projectSamplePieces(const std::string& path);

// Moves every record with an empty name behind the named ones, keeping their order. The count
// is not changed: callers that removed samples lower it. The open table's form also sets Edit
// to 1. Kept lines move with their records. Returns 0.
int RemapCache(SampleTable& table);
int RemapCache();

// Writes the header and the table's samples (lines numbered from 0) to `path` without ever
// destroying the existing file; `fileHandle` (when given) holds the descriptor while writing.
// Edit is not changed. Returns 0, or -1 when the file could not be written (the old file is
// then intact).
int SaveCacheToFile(const SampleTable& table, const std::string& path, int* fileHandle = nullptr);
int SaveCacheToFile(const std::string& path);

// The bytes SaveCacheToFile writes. The line of a sample whose values still give its kept
// line's check is copied as it stands (its number renewed) from the file it was read from;
// every other line is formatted. With `written`, where each line stands in the result, for
// keepWrittenLines; with `copied`, how many lines were copied.
std::string projectFileBytes(const SampleTable& table, std::vector<KeptLine>* written = nullptr,
                             int* copied = nullptr);
std::string projectFileBytes();

// The same bytes piece by piece (about `pieceBytes` each), so a large table is written without
// its file ever being held whole. `table` must outlive the pieces.
PieceSource projectFilePieces(const SampleTable& table, std::size_t pieceBytes = 1u << 20);

// Once the bytes projectFileBytes gave with `written` are saved in `file`, the table keeps
// where their lines stand, so the next save copies what did not change since.
void keepWrittenLines(SampleTable& table, const std::string& file, std::vector<KeptLine>&& written);

// Adds the samples of `from` after those of `to`, in their order, in a new block (the sentinel
// after them). Returns 0, or -1 when the memory cannot be had or the count would overflow, in
// which case `to` is as it was.
int appendTable(SampleTable& to, const SampleTable& from);

// Releases the table: no block, no samples.
void releaseTable(SampleTable& table);
void releaseTable();

}  // namespace store
