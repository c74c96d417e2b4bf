/*
 * Builds a workbook with libxlsxwriter in a temporary folder and copies it to its destination when
 * finished. If the first sheet is to be streamed, its first row goes through the library and later
 * ones are made as XML here, passed in pieces to a DeflatedStream that compresses them on its own
 * thread. finish() ends the stream, closes the library's book and has packageWithRows join the
 * two. Both ways of writing share the formats and the row counter, so a streamed cell can name a
 * style that the library writes into the package.
 */
#include "exchange/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "exchange/deflated_stream.h"
#include "exchange/xlsx_package.h"
#include "store/file_write.h"
#include "text/text.h"

namespace exchange {
namespace {

// The streamed rows go to the compressing thread in pieces of about this size.
constexpr std::size_t kStreamPiece = 1u << 20;

// "A", "Z", "AA": a column's name, from 1.
std::string columnName(unsigned column) {
    // There is no digit for zero, hence the column - 1 in each step. For 39: 38 % 26 is 12, an M,
    // and 38 / 26 leaves 1, an A, which gives "AM".
    std::string name;
    for (; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

// A date as the spreadsheet counts it: days from 1899-12-30.
long serialDay(const std::string& date) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(date.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return 0;
    // Days from the civil calendar's epoch (H. Hinnant's days_from_civil).
    y -= m <= 2;
    // Years are counted from March, so that a leap day comes last in its year. 2026-01-04 belongs
    // to year 2025: era 5, year 25 of the era, day 309 of the year; that is 20457 days from
    // 1970-01-01, and with 25569 added, 46026.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long fromUnixEpoch = era * 146097 + doe - 719468;
    return fromUnixEpoch + 25569;
}

// Text as XML character data: the markup signs escaped, a control character (which XML cannot
// hold) written as the spreadsheet's _xHHHH_.
void appendEscaped(std::string& xml, const std::string& text) {
    for (const char c : text) {
        switch (c) {
            case '&': xml += "&amp;"; break;
            case '<': xml += "&lt;"; break;
            case '>': xml += "&gt;"; break;
            default:
                // The cast matters where char is signed: the bytes of UTF-8 text from 0x80 up
                // would be negative and pass for control characters. Tab and line feed stay as
                // they are, while a carriage return becomes _x000D_.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
                    // Seven characters and the terminating null fill this exactly.
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "_x%04X_",
                                  static_cast<unsigned char>(c));
                    xml += escaped;
                } else {
                    xml += c;
                }
        }
    }
}

}  // namespace

std::unique_ptr<XlsxWorkbook> XlsxWorkbook::begin(const std::string& path, std::string& problem) {
    std::unique_ptr<XlsxWorkbook> book(new XlsxWorkbook);
    book->path_ = path;
    // The workbook is made in a folder of its own and copied into place when whole, as every
    // file the program writes is.
    QTemporaryDir folder;
    // The folder must outlive this local object; the book's destructor removes it, also on the
    // failures below once workFolder_ is set.
    folder.setAutoRemove(false);
    if (!folder.isValid()) {
        problem = "no temporary folder for the workbook";
        return nullptr;
    }
    book->workFolder_ = text::toPath(folder.path());
    book->workPath_ = text::toPath(folder.filePath("book.xlsx"));
    lxw_workbook_options options{};
    // In this mode the library keeps only the current row in memory, so rows must be written from
    // top to bottom.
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

// book_ is still set only if finish() did not get as far as closing it.
XlsxWorkbook::~XlsxWorkbook() {
    if (book_) {
        // Given up: the library still writes its file on close; the folder goes with it.
        workbook_close(book_);
    }
    if (!workFolder_.empty()) QDir(text::fromPath(workFolder_)).removeRecursively();
}

bool XlsxWorkbook::addSheet(const std::string& name, int frozenRows, bool streamRows) {
    const bool first = sheet_ == nullptr;
    sheet_ = workbook_add_worksheet(book_, name.c_str());
    row_ = 0;
    streaming_ = false;
    // Only the first sheet can be streamed, as finish() puts the rows into sheet1.xml. Streaming
    // itself starts after the first row, in writeRow.
    if (streamRows && first && sheet_) {
        stream_ = std::make_unique<DeflatedStream>();
        stream_->begin(workFolder_ + "/rows.deflate");
        streamSheet_ = sheet_;
    }
    if (sheet_ && frozenRows > 0)
        worksheet_freeze_panes(sheet_, static_cast<lxw_row_t>(frozenRows), 0);
    return sheet_ != nullptr;
}

void XlsxWorkbook::setColumnWidth(int first, int last, double width) {
    if (sheet_)
        worksheet_set_column(sheet_, static_cast<lxw_col_t>(first), static_cast<lxw_col_t>(last),
                             width, nullptr);
}

void XlsxWorkbook::printAcross() {
    if (!sheet_) return;
    worksheet_set_landscape(sheet_);
    worksheet_set_paper(sheet_, 9);  // A4
    // One page wide and as many pages long as needed; the line below repeats the first row on
    // each.
    worksheet_fit_to_pages(sheet_, 1, 0);
    worksheet_repeat_rows(sheet_, 0, 0);
}

XlsxWorkbook::StyleKey XlsxWorkbook::keyOf(const WorkbookCell& cell) {
    // Decimals matter only to numbers; set to 0 for other kinds, they do not split one style into
    // several.
    const int decimals = cell.kind == WorkbookCell::Kind::Number ? cell.decimals : 0;
    return {static_cast<int>(cell.kind), decimals, cell.fontRgb, cell.bold};
}

// Gives the style for a cell, making it on first use. columnStyles_ keeps the address of the
// result, so formats_ must be a container whose entries stay in place when others are added. New
// formats must be made before finish() closes the book, or they would not be in its styles.
const XlsxWorkbook::Style& XlsxWorkbook::styleOf(const WorkbookCell& cell) {
    const StyleKey key = keyOf(cell);
    const auto found = formats_.find(key);
    if (found != formats_.end()) return found->second;
    lxw_format* format = nullptr;
    if (cell.kind == WorkbookCell::Kind::Number || cell.kind == WorkbookCell::Kind::Date ||
        cell.fontRgb >= 0 || cell.bold) {
        format = workbook_add_format(book_);
        if (cell.kind == WorkbookCell::Kind::Number) {
            // Two decimals give "0.00", none gives "0".
            const std::string pattern =
                cell.decimals > 0 ? "0." + std::string(static_cast<std::size_t>(cell.decimals), '0')
                                  : "0";
            format_set_num_format(format, pattern.c_str());
        }
        if (cell.kind == WorkbookCell::Kind::Date) format_set_num_format(format, "yyyy-mm-dd");
        if (cell.fontRgb >= 0)
            format_set_font_color(format, static_cast<lxw_color_t>(cell.fontRgb));
        if (cell.bold) format_set_bold(format);
    }
    // The index the package's styles give the format; taking it puts the format among them.
    const int xf = format ? lxw_format_get_xf_index(format) : 0;
    const std::string attribute = xf ? " s=\"" + std::to_string(xf) + "\"" : std::string();
    return formats_.emplace(key, Style{format, xf, attribute}).first->second;
}

void XlsxWorkbook::writeRow(const std::vector<WorkbookCell>& cells) {
    if (!sheet_) return;
    if (streaming_) {
        streamRow(cells);
        return;
    }
    lxw_col_t column = 0;
    for (const WorkbookCell& cell : cells) {
        switch (cell.kind) {
            case WorkbookCell::Kind::Empty: break;
            case WorkbookCell::Kind::Text:
                worksheet_write_string(sheet_, row_, column, cell.text.c_str(), formatFor(cell));
                break;
            case WorkbookCell::Kind::Number: {
                // The text, when there is one, takes precedence over the number: "78.50" is stored
                // as 78.5. If it does not parse, from_chars leaves `value` as it was.
                double value = cell.number;
                if (!cell.text.empty())
                    std::from_chars(cell.text.data(), cell.text.data() + cell.text.size(), value);
                worksheet_write_number(sheet_, row_, column, value, formatFor(cell));
                break;
            }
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
        // Empty cells advance the column too, so the cells after them keep their place.
        ++column;
    }
    ++row_;
    // After the header, a streamed sheet's rows go to the stream.
    if (stream_ && sheet_ == streamSheet_) streaming_ = true;
}

void XlsxWorkbook::streamRow(const std::vector<WorkbookCell>& cells) {
    // Up to here row_ was the library's index from 0 of the next row. Raised first, it is now the
    // number from 1 of the row being made: after one header row, the first streamed row is 2.
    ++row_;
    ++streamedRows_;
    const std::string row = std::to_string(row_);
    xml_ += "<row r=\"" + row + "\">";
    bool gap = false;
    unsigned column = 0;
    for (const WorkbookCell& cell : cells) {
        ++column;
        if (cell.kind == WorkbookCell::Kind::Empty) {
            gap = true;  // the next cell says where it stands
            continue;
        }
        xml_ += "<c";
        // A cell without a reference follows directly on the one before, so only the first cell
        // after a gap needs one: with B empty in row 2, the third cell gets r="C2".
        if (gap) {
            xml_ += " r=\"" + columnName(column) + row + "\"";
            gap = false;
        }
        if (columnStyles_.size() < column)
            columnStyles_.resize(column, {StyleKey{-1, 0, 0, false}, nullptr});
        auto& [key, style] = columnStyles_[column - 1];
        // Cells of a column mostly share one style from row to row, so the last one is remembered
        // and formats_ is searched only on a change.
        if (const StyleKey now = keyOf(cell); !style || now != key) {
            key = now;
            style = &styleOf(cell);
        }
        xml_ += style->attribute;
        switch (cell.kind) {
            case WorkbookCell::Kind::Number:
                xml_ += "><v>";
                // The value as shown ("78.50" reads as the number 78.5).
                if (!cell.text.empty()) {
                    xml_ += cell.text;
                } else {
                    char digits[32];
                    // 17 significant digits are enough to read back the same double.
                    std::snprintf(digits, sizeof digits, "%.17g", cell.number);
                    xml_ += digits;
                }
                xml_ += "</v></c>";
                break;
            case WorkbookCell::Kind::Date:
                xml_ += "><v>" + std::to_string(serialDay(cell.text)) + "</v></c>";
                break;
            default:
                xml_ += " t=\"inlineStr\"><is><t";
                // Without this attribute a reader may drop blanks at the ends of the text.
                if (!cell.text.empty() && (cell.text.front() == ' ' || cell.text.back() == ' '))
                    xml_ += " xml:space=\"preserve\"";
                xml_ += '>';
                appendEscaped(xml_, cell.text);
                xml_ += "</t></is></c>";
                break;
        }
    }
    widest_ = std::max(widest_, column);
    xml_ += "</row>";
    // Checked only after a whole row, so a piece can exceed the limit by part of a row; the extra
    // 4096 bytes reserved below leave room for that.
    if (xml_.size() >= kStreamPiece) {
        stream_->write(std::move(xml_));
        // A moved-from string has unspecified contents, so a new one is begun.
        xml_ = std::string();
        xml_.reserve(kStreamPiece + 4096);
    }
}

bool XlsxWorkbook::finish(std::string& problem) {
    bool streamed = true;
    if (stream_) {
        if (!xml_.empty()) stream_->write(std::move(xml_));
        // Ending waits for the worker: only then are the rows' file, CRC and length complete for
        // packageWithRows.
        streamed = stream_->end();
    }
    const lxw_error closed = workbook_close(book_);
    // workbook_close has freed the book, even if it failed; left set, the pointer would be closed
    // again by the destructor.
    book_ = nullptr;
    if (closed != LXW_NO_ERROR || !streamed) {
        problem = streamed ? lxw_strerror(closed) : "the rows cannot be compressed";
        return false;
    }
    std::string whole = workPath_;
    if (stream_) {
        // libxlsxwriter's package with the streamed rows in its first sheet.
        whole = workFolder_ + "/whole.xlsx";
        // row_ is now the number of the last row: a header and 100000 streamed rows of 39 columns
        // give "AM100001". The 1 keeps the column name from being empty when no row was streamed.
        const StreamedRows rows{stream_.get(),
                                columnName(std::max(widest_, 1u)) + std::to_string(row_)};
        if (!packageWithRows(workPath_, "xl/worksheets/sheet1.xml", rows, whole, problem))
            return false;
    }
    QFile made(text::fromPath(whole));
    if (!made.open(QIODevice::ReadOnly)) {
        problem = "the workbook made cannot be read";
        return false;
    }
    // Declared outside the callback because the view handed out points into it and must stay valid
    // after the callback returns.
    QByteArray piece;
    const bool placed = store::replaceFileWith(path_, [&](std::string_view& next) {
        piece = made.read(1 << 20);
        next = std::string_view(piece.constData(), static_cast<std::size_t>(piece.size()));
        // At the end of the file read() gives an empty piece without an error; the check tells
        // that from a failed read.
        return made.error() == QFileDevice::NoError;
    });
    if (!placed) problem = "cannot write " + path_;
    return placed;
}

}  // namespace exchange
