// The samples of a project as a CSV file a spreadsheet reads (UTF-8 with a byte-order mark, CR
// LF): vexa-cli export --csv and the program's 导出 write it alike.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "color/colour_space.h"
#include "color/named_standard.h"
#include "color/settings_record.h"
#include "store/sample.h"
#include "store/sample_table.h"
#include "text/language.h"

namespace usecases {

// Listings and exports are written in pieces of about this size, so a large project's output is
// never held whole.
inline constexpr std::size_t kWrittenPieceBytes = 1u << 20;

// The name's bytes when they are plain ASCII letters, digits and signs (the usual case): they
// read the same in GBK, UTF-8 and shown. Empty otherwise.
std::string_view plainSampleName(const store::Sample& s);

struct SamplesCsv {
    std::span<const store::Sample> table;
    std::vector<int> samples;  // which (from 1), in order
    // Instead of `table`: the project's samples a piece at a time, numbered from 1 as they come;
    // `samples` then lists those written in ascending order (a project of any size is never held
    // whole).
    store::SamplePieces pieces;
    const color::CtrlRecord* ctrl = nullptr;
    double shadeBlock = 0;
    // A colour space: its quantities with their standard's values, differences and words, the
    // judged difference and the verdict. None: the 35 values the project file stores.
    std::optional<color::ColourSpace> space;
    bool formulaColumns = false;  // without a space: the judged difference and the verdict too
    // The library standard the samples were judged against, named in a column of its own.
    std::optional<color::NamedStandard> named;
    // The header's language: Chinese, as programs read it, unless English is asked for.
    text::Wording wording = text::Wording::Chinese;
};

// Written to `path` in pieces (a large project is never held whole), replacing what was there
// only once all is written; false when it cannot be written.
bool writeSamplesCsv(const std::string& path, const SamplesCsv& request);

}  // namespace usecases
