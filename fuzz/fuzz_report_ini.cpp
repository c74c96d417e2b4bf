// report.ini's first line, whatever it holds, becomes the report footer's web address: one line
// of text, never more, whatever bytes (GBK or not) it is made of.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "report/report_content.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const QString address = report::webAddressFromText(text);
    if (address.contains('\n') || address.contains('\r')) std::abort();
    if (address.size() > static_cast<qsizetype>(size)) std::abort();
    return 0;
}
