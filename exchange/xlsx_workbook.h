// An Excel workbook (.xlsx) written row by row with libxlsxwriter in its constant-memory mode, so
// a large table is never held whole: text, numbers with the decimals shown as their format,
// dates, a cell's font colour, a frozen header. The file replaces what was at the path only when
// it is whole.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace exchange {

struct WorkbookCell {
    enum class Kind { Empty, Text, Number, Date } kind = Kind::Empty;
    std::string text;     // Text; a Date's "YYYY-MM-DD"
    double number = 0;    // Number
    int decimals = 2;     // Number: shown with these decimals
    int fontRgb = -1;     // 0xRRGGBB, or -1 for the sheet's own
    bool bold = false;
};

class XlsxWorkbook {
public:
    // A workbook to be written to `path`; nothing, with `problem`, when it cannot be begun.
    static std::unique_ptr<XlsxWorkbook> begin(const std::string& path, std::string& problem);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // A new sheet that the rows go to from now on, with its first `frozenRows` rows frozen.
    bool addSheet(const std::string& name, int frozenRows = 0);
    void setColumnWidth(int first, int last, double width);
    // The next row of the sheet.
    void writeRow(const std::vector<WorkbookCell>& cells);
    // Writes the file and puts it in place; false, with `problem`, when it cannot.
    bool finish(std::string& problem);

private:
    XlsxWorkbook() = default;
    lxw_format* formatFor(const WorkbookCell& cell);

    std::string path_, workPath_, workFolder_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    unsigned row_ = 0;
    std::map<std::tuple<int, int, int, bool>, lxw_format*> formats_;
};

}  // namespace exchange
