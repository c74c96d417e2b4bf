// An Excel workbook (.xlsx) written row by row with libxlsxwriter in its constant-memory mode, so
// a large table is never held whole: text, numbers with the decimals shown as their format,
// dates, a cell's font colour, a frozen header. A sheet's rows after its header may be streamed:
// made as XML here and compressed on a second thread at deflate's fastest level, then put into
// the package libxlsxwriter wrote (its own path costs a microsecond a cell and compresses at its
// fixed default level, a table of 100,000 samples twenty times its CSV file's time). The file
// replaces what was at the path only when it is whole.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace exchange {

struct WorkbookCell {
    enum class Kind { Empty, Text, Number, Date } kind = Kind::Empty;
    std::string text;   // Text; a Date's "YYYY-MM-DD"; a Number's value as shown, if given
    double number = 0;  // Number (where no text is given)
    int decimals = 2;   // Number: shown with these decimals
    int fontRgb = -1;   // 0xRRGGBB, or -1 for the sheet's own
    bool bold = false;
};

class XlsxWorkbook {
  public:
    // A workbook to be written to `path`; nothing, with `problem`, when it cannot be begun.
    static std::unique_ptr<XlsxWorkbook> begin(const std::string& path, std::string& problem);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // A new sheet that the rows go to from now on, with its first `frozenRows` rows frozen. The
    // first sheet only may stream its rows after the first (the header).
    bool addSheet(const std::string& name, int frozenRows = 0, bool streamRows = false);
    void setColumnWidth(int first, int last, double width);
    // The sheet printed across: landscape, its columns fitted to the page's width, its first
    // row repeated on every page.
    void printAcross();
    // The next row of the sheet.
    void writeRow(const std::vector<WorkbookCell>& cells);
    // Writes the file and puts it in place; false, with `problem`, when it cannot.
    bool finish(std::string& problem);

  private:
    struct Style {
        lxw_format* format = nullptr;
        int xf = 0;             // its index among the package's cell formats
        std::string attribute;  // ` s="7"`, or empty for the default
    };
    using StyleKey = std::tuple<int, int, int, bool>;
    static StyleKey keyOf(const WorkbookCell& cell);
    XlsxWorkbook() = default;
    const Style& styleOf(const WorkbookCell& cell);
    lxw_format* formatFor(const WorkbookCell& cell) { return styleOf(cell).format; }
    void streamRow(const std::vector<WorkbookCell>& cells);

    std::string path_, workPath_, workFolder_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    unsigned row_ = 0;
    std::map<StyleKey, Style> formats_;
    // The style each column's last streamed cell had: a column's cells mostly share one.
    std::vector<std::pair<StyleKey, const Style*>> columnStyles_;
    // The streamed rows: their XML gathered into pieces for the compressing thread.
    std::unique_ptr<class DeflatedStream> stream_;
    lxw_worksheet* streamSheet_ = nullptr;
    bool streaming_ = false;
    std::string xml_;
    unsigned streamedRows_ = 0, widest_ = 0;
};

}  // namespace exchange
