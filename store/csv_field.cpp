/*
 * Guards and quotes text for a CSV cell, and strips the guard when the cell is read back.
 */
#include "store/csv_field.h"

#include <string_view>

namespace store {
namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

}  // namespace

std::string csvField(std::string text) {
    if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos)
        text.insert(text.begin(), '\'');
    // Checked after the guard, so the apostrophe lands inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Expects the cell already unquoted; 'tis keeps its apostrophe.
std::string csvFieldText(std::string cell) {
    if (cell.size() > 1 && cell[0] == '\'' &&
        kFormulaStarts.find(cell[1]) != std::string_view::npos)
        cell.erase(0, 1);
    return cell;
}

}  // namespace store
