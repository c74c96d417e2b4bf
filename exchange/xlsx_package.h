// An Excel package put together again with one worksheet's rows made elsewhere: every part
// libxlsxwriter wrote is copied as it is (still compressed), and the worksheet's part becomes
// its own XML up to the end of its rows, the rows streamed in, and the rest of its XML.
#pragma once

#include <string>

#include "exchange/deflated_stream.h"

namespace exchange {

struct StreamedRows {
    const DeflatedStream* rows = nullptr;  // ended
    std::string lastCell;                  // "AM100001": the sheet's new dimension's end
};

// The package at `from` with the part `sheet` ("xl/worksheets/sheet1.xml") given `rows`
// after its own, written to `to`; false, with `problem`, when it cannot be.
bool packageWithRows(const std::string& from, const std::string& sheet, const StreamedRows& rows,
                     const std::string& to, std::string& problem);

}  // namespace exchange
