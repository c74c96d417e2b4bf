#include "exchange/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "store/file_write.h"
#include "text/text.h"

namespace exchange {

std::unique_ptr<XlsxWorkbook> XlsxWorkbook::begin(const std::string& path, std::string& problem) {
    std::unique_ptr<XlsxWorkbook> book(new XlsxWorkbook);
    book->path_ = path;
    // The workbook is made in a folder of its own and copied into place when whole, as every
    // file the program writes is.
    QTemporaryDir folder;
    folder.setAutoRemove(false);
    if (!folder.isValid()) {
        problem = "no temporary folder for the workbook";
        return nullptr;
    }
    book->workFolder_ = text::toPath(folder.path());
    book->workPath_ = text::toPath(folder.filePath("book.xlsx"));
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = book->workFolder_.data();
    options.use_zip64 = LXW_TRUE;
    book->book_ = workbook_new_opt(book->workPath_.c_str(), &options);
    if (!book->book_) {
        problem = "the workbook cannot be begun";
        return nullptr;
    }
    return book;
}

XlsxWorkbook::~XlsxWorkbook() {
    if (book_) {
        // Given up: the library still writes its file on close; the folder goes with it.
        workbook_close(book_);
    }
    if (!workFolder_.empty()) QDir(text::fromPath(workFolder_)).removeRecursively();
}

bool XlsxWorkbook::addSheet(const std::string& name, int frozenRows) {
    sheet_ = workbook_add_worksheet(book_, name.c_str());
    row_ = 0;
    if (sheet_ && frozenRows > 0) worksheet_freeze_panes(sheet_, static_cast<lxw_row_t>(frozenRows), 0);
    return sheet_ != nullptr;
}

void XlsxWorkbook::setColumnWidth(int first, int last, double width) {
    if (sheet_)
        worksheet_set_column(sheet_, static_cast<lxw_col_t>(first), static_cast<lxw_col_t>(last),
                             width, nullptr);
}

lxw_format* XlsxWorkbook::formatFor(const WorkbookCell& cell) {
    const int kind = static_cast<int>(cell.kind);
    const int decimals = cell.kind == WorkbookCell::Kind::Number ? cell.decimals : 0;
    const auto key = std::make_tuple(kind, decimals, cell.fontRgb, cell.bold);
    const auto found = formats_.find(key);
    if (found != formats_.end()) return found->second;
    lxw_format* format = nullptr;
    if (cell.kind == WorkbookCell::Kind::Number || cell.kind == WorkbookCell::Kind::Date ||
        cell.fontRgb >= 0 || cell.bold) {
        format = workbook_add_format(book_);
        if (cell.kind == WorkbookCell::Kind::Number) {
            const std::string pattern =
                decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
            format_set_num_format(format, pattern.c_str());
        }
        if (cell.kind == WorkbookCell::Kind::Date) format_set_num_format(format, "yyyy-mm-dd");
        if (cell.fontRgb >= 0) format_set_font_color(format, static_cast<lxw_color_t>(cell.fontRgb));
        if (cell.bold) format_set_bold(format);
    }
    formats_.emplace(key, format);
    return format;
}

void XlsxWorkbook::writeRow(const std::vector<WorkbookCell>& cells) {
    if (!sheet_) return;
    lxw_col_t column = 0;
    for (const WorkbookCell& cell : cells) {
        switch (cell.kind) {
            case WorkbookCell::Kind::Empty: break;
            case WorkbookCell::Kind::Text:
                worksheet_write_string(sheet_, row_, column, cell.text.c_str(), formatFor(cell));
                break;
            case WorkbookCell::Kind::Number:
                worksheet_write_number(sheet_, row_, column, cell.number, formatFor(cell));
                break;
            case WorkbookCell::Kind::Date: {
                lxw_datetime date{};
                if (std::sscanf(cell.text.c_str(), "%4d-%2d-%2d", &date.year, &date.month,
                                &date.day) == 3) {
                    worksheet_write_datetime(sheet_, row_, column, &date, formatFor(cell));
                } else {
                    worksheet_write_string(sheet_, row_, column, cell.text.c_str(), nullptr);
                }
                break;
            }
        }
        ++column;
    }
    ++row_;
}

bool XlsxWorkbook::finish(std::string& problem) {
    const lxw_error closed = workbook_close(book_);
    book_ = nullptr;
    if (closed != LXW_NO_ERROR) {
        problem = lxw_strerror(closed);
        return false;
    }
    QFile made(text::fromPath(workPath_));
    if (!made.open(QIODevice::ReadOnly)) {
        problem = "the workbook made cannot be read";
        return false;
    }
    QByteArray piece;
    const bool placed = store::replaceFileWith(path_, [&](std::string_view& next) {
        piece = made.read(1 << 20);
        next = std::string_view(piece.constData(), static_cast<std::size_t>(piece.size()));
        return made.error() == QFileDevice::NoError;
    });
    if (!placed) problem = "cannot write " + path_;
    return placed;
}

}  // namespace exchange
