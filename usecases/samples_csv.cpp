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
    ChosenSamples chosen(r);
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
            if (!chosen.next(sample, k)) return false;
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
