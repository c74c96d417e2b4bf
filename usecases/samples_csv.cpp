#include "usecases/samples_csv.h"

#include "usecases/sample_columns.h"

#include <cstring>
#include <string_view>

#include "store/csv_field.h"
#include "store/file_write.h"
#include "store/project_file.h"

namespace usecases {

std::string_view plainSampleName(const store::Sample& s) {
    const std::string_view name(s.name, strnlen(s.name, store::kNameMaxBytes));
    for (const char c : name) {
        if (c <= ' ' || c >= 0x7F || c == '\\') return {};
    }
    return name;
}

bool writeSamplesCsv(const std::string& path, const SamplesCsv& r) {
    if (!r.ctrl) return false;
    // UTF-8 with a byte-order mark, so spreadsheet programs read the Chinese right.
    std::string csv = "\xEF\xBB\xBF";
    for (const std::string& title : sampleColumnTitles(r))
        csv += (csv.size() > 3 ? "," : "") + title;
    csv += "\r\n";
    const SampleRowMaker maker(r);
    std::vector<SampleCell> cells;
    // The samples to write in turn, from the table or from the pieces.
    std::size_t next = 0;  // of r.samples
    std::span<const store::Sample> piece;
    std::size_t inPiece = 0;
    int number = 0;  // of the pieces' samples, the last one given
    bool ended = false;
    const auto nextSample = [&](const store::Sample*& sample, int& k) {
        sample = nullptr;
        for (; next < r.samples.size() && !r.pieces; ++next) {
            k = r.samples[next];
            if (k < 1 || static_cast<std::size_t>(k) > r.table.size()) continue;
            sample = &r.table[static_cast<std::size_t>(k - 1)];
            ++next;
            return true;
        }
        while (r.pieces && next < r.samples.size() && !ended) {
            if (inPiece == piece.size()) {
                if (!r.pieces(piece)) return false;
                inPiece = 0;
                ended = piece.empty();
                continue;
            }
            const store::Sample& s = piece[inPiece++];
            if (++number != r.samples[next]) continue;
            ++next;
            sample = &s;
            k = number;
            return true;
        }
        return true;
    };
    // The rows go to the file piece by piece; the header is the first piece.
    bool headerGiven = false;
    const auto rows = [&](std::string_view& written) {
        if (!headerGiven) {
            headerGiven = true;
            written = csv;
            return true;
        }
        csv.clear();
        while (csv.size() < kWrittenPieceBytes) {
            const store::Sample* sample = nullptr;
            int k = 0;
            if (!nextSample(sample, k)) return false;
            if (!sample) break;
            maker.cells(*sample, k, cells);
            bool first = true;
            for (const SampleCell& cell : cells) {
                if (!first) csv += ',';
                first = false;
                // Names come from outside: quoted where needed, never taken for a formula.
                if (cell.kind == SampleCell::Kind::Name) {
                    csv += store::csvField(cell.text);
                } else {
                    csv += cell.text;
                }
            }
            csv += "\r\n";
        }
        written = csv;
        return true;
    };
    return store::replaceFileWith(path, rows);
}

}  // namespace usecases
