// A text cell of the CSV exports: guarded against a spreadsheet's formulas, quoted where it must
// be, and read back as it was written.
#include "store/csv_field.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CsvField, GuardedQuotedAndReadBackWhole) {
    const struct {
        std::string text, cell;
    } cases[] = {
        {"A-12", "A-12"},
        {"=SUM(A1)", "'=SUM(A1)"},
        {"-0.5 布", "'-0.5 布"},
        {"'=guarded", "''=guarded"},  // an apostrophe before a formula's sign is kept too
        {"''+two", "'''+two"},
        {"'plain", "'plain"},  // an apostrophe before no sign needs no guard
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"'", "'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(store::csvField(c.text), c.cell);
        if (c.cell.front() != '"') {
            EXPECT_EQ(store::csvFieldText(c.cell), c.text);
        }
    }
    // However many apostrophes lead, one pass: no depth grows with the text.
    const std::string many = std::string(1 << 20, '\'') + "=x";
    EXPECT_EQ(store::csvFieldText(store::csvField(many)), many);
}

}  // namespace
