// A text cell of a CSV file as every export writes it, and read back.
#pragma once

#include <string>

namespace store {

// Quoted when it holds a comma, a quote or a line end. Text that a spreadsheet would take for a
// formula (it begins with =, +, -, @, a tab or a CR) gets a leading apostrophe, so it stays text.
std::string csvField(std::string text);
// A cell's text as it was before csvField guarded it: the apostrophe taken off again.
std::string csvFieldText(std::string cell);

}  // namespace store
