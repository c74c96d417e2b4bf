#include "store/csv_field.h"

#include <string_view>

namespace store {
namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// A text read back from a cell loses its first apostrophe where what follows would need one: a
// formula's first sign, or an apostrophe that itself guards one ("'=…").
bool needsGuard(std::string_view text) {
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string_view::npos &&
           kFormulaStarts.find(text[first]) != std::string_view::npos;
}

}  // namespace

std::string csvField(std::string text) {
    // A text a spreadsheet would take for a formula gets an apostrophe; so does one that begins
    // as a guarded cell does ("'=…"), so that reading it back gives it whole.
    if (needsGuard(text)) text.insert(text.begin(), '\'');
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string csvFieldText(std::string cell) {
    if (cell.size() > 1 && cell.front() == '\'' && needsGuard(std::string_view(cell).substr(1)))
        cell.erase(0, 1);
    return cell;
}

}  // namespace store
