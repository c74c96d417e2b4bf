#include "history/postgres_rows.h"

#include <QSqlDriver>
#include <QVariant>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "history/client_libraries.h"
#include "history/history_columns.h"
#include "history/shared_text.h"

namespace history {
namespace {

// The COPY stream goes to the server about this much at a time.
constexpr std::size_t kSendBytes = 1u << 20;

struct ResultClearer {
    void operator()(PGresult* result) const { libpq()->clear(result); }
};
using Result = std::unique_ptr<PGresult, ResultClearer>;

PGconn* handleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Qt names the type by its struct ("pg_conn*") or by libpq's name for it ("PGconn*").
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "PGconn*") != 0 &&
                              qstrcmp(handle.typeName(), "pg_conn*") != 0)) {
        return nullptr;
    }
    return *static_cast<PGconn* const*>(handle.constData());
}

// A text value of COPY's text format: the backslash and the three line and field ends escaped.
void appendText(std::string& out, const QString& value) {
    const auto escaped = [&out](char c) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    };
    // Most texts are ASCII (paths, dates, verdict words aside): their UTF-16 units are the bytes.
    bool ascii = true;
    for (const QChar c : value) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        for (const QChar c : value)
            escaped(static_cast<char>(c.unicode()));
        return;
    }
    for (const char c : value.toUtf8())
        escaped(c);
}

// A number as the shortest text that reads back as the same double; a value that is no number
// (none, infinite, not a number) is NULL, which the required columns refuse.
void appendNumber(std::string& out, std::optional<double> value) {
    if (!value || !std::isfinite(*value)) {
        out += "\\N";
        return;
    }
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, *value).ptr;
    out.append(digits, end);
}

void appendRow(std::string& out, const HistoryRow& row, const long long* ord = nullptr) {
    bool first = true;
    if (ord) {
        out += std::to_string(*ord);
        first = false;
    }
    for (const Column& column : kColumns) {
        if (!first) out += '\t';
        first = false;
        std::visit(
            [&](auto member) {
                const auto& value = row.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, QString>) {
                    appendText(out, value);
                } else {
                    appendNumber(out, value);
                }
            },
            column.member);
    }
    out += '\n';
}

class Session {
  public:
    explicit Session(PGconn* connection) : connection_(connection) {}

    // Runs one statement; false with the server's word on failure.
    bool run(const std::string& sql, ExecStatusType expected, Result* kept = nullptr) {
        Result result(libpq()->exec(connection_, sql.c_str()));
        if (!result || libpq()->resultStatus(result.get()) != expected) return failed(result.get());
        if (kept) *kept = std::move(result);
        return true;
    }

    // The rows sent in COPY's text format, `columns` in the order of kColumns.
    bool copy(const std::string& columns, const std::vector<HistoryRow>& rows,
              bool numbered = false) {
        long long ord = 0;
        return copyInto("vexa_incoming", (numbered ? "ord, " : "") + columns, rows.size(),
                        [&](std::string& stream, std::size_t i) {
                            appendRow(stream, rows[i], numbered ? &ord : nullptr);
                            ++ord;
                        });
    }

    // `count` lines, each written by `line`, into `table (columns)` through COPY.
    template <typename Line>
    bool copyInto(const std::string& table, const std::string& columns, std::size_t count,
                  Line line) {
        if (!run("COPY " + table + " (" + columns + ") FROM STDIN", PGRES_COPY_IN)) return false;
        std::string stream;
        stream.reserve(kSendBytes + 4096);
        bool sent = true;
        for (std::size_t i = 0; i < count; ++i) {
            line(stream, i);
            if (stream.size() >= kSendBytes) {
                sent = put(stream);
                if (!sent) break;
                stream.clear();
            }
        }
        if (sent && !stream.empty()) sent = put(stream);
        // The end of the stream, or its cancelling: either way the server answers once.
        if (libpq()->putCopyEnd(connection_, sent ? nullptr : "the rows could not be sent") != 1)
            return failed(nullptr);
        Result result(libpq()->getResult(connection_));
        bool done = result && libpq()->resultStatus(result.get()) == PGRES_COMMAND_OK;
        if (!done) failed(result.get());
        while (Result more{libpq()->getResult(connection_)}) {
        }
        return done && sent;
    }

    QString problem;
    FailureKind kind = FailureKind::Failed;

  private:
    bool put(const std::string& bytes) {
        return libpq()->putCopyData(connection_, bytes.data(), static_cast<int>(bytes.size())) ==
                   1 ||
               failed(nullptr);
    }

    bool failed(const PGresult* result) {
        const char* message =
            result ? libpq()->resultErrorMessage(result) : libpq()->errorMessage(connection_);
        problem = QString::fromUtf8(message).trimmed().section('\n', 0, 0).trimmed();
        if (problem.isEmpty()) problem = "unknown database error";
        const char* state = result ? libpq()->resultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const std::string code = state ? state : "";
        kind = kindOfCode(QString::fromStdString(code));
        return false;
    }

    PGconn* connection_;
};

void appendEvent(std::string& out, const Event& e) {
    out += std::to_string(e.id);
    out += '\t';
    out += e.measurement ? std::to_string(*e.measurement) : std::string("\\N");
    for (const QString* text : {&e.kind, &e.time, &e.operatorName, &e.workstation, &e.project,
                                &e.sample, &e.reason, &e.detail}) {
        out += '\t';
        appendText(out, *text);
    }
    out += '\t';
    out += e.previous.toStdString();
    out += '\t';
    out += e.hash.toStdString();
    out += '\n';
}

// `work` done in a session of the connection's libpq handle; false with the server's word and
// what kind of failure it was. A connection without a handle is not the rows' fault (they wait in
// the queue).
template <typename Work>
bool inSession(const QSqlDatabase& db, QString& problem, FailureKind& kind, Work work) {
    kind = FailureKind::Failed;
    PGconn* const connection = libpq() ? handleOf(db) : nullptr;
    if (!connection) {
        problem = "the PostgreSQL connection has no libpq handle";
        kind = FailureKind::Busy;
        return false;
    }
    Session session(connection);
    if (work(session)) return true;
    problem = session.problem;
    kind = session.kind;
    return false;
}

// Qt's placeholders (?) as libpq's ($1, $2, …); a quoted literal is passed over.
std::string numberedPlaceholders(const QString& sql) {
    std::string out;
    int placeholder = 0;
    bool quoted = false;
    for (const char c : sql.toStdString()) {
        if (c == '\'') quoted = !quoted;
        if (c == '?' && !quoted)
            out += '$' + std::to_string(++placeholder);
        else
            out += c;
    }
    return out;
}

// A float8 of the binary format: its IEEE bits, most significant byte first.
double bigEndianDouble(const char* bytes) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = bits << 8 | static_cast<unsigned char>(bytes[i]);
    return std::bit_cast<double>(bits);
}

// A text value of a binary answer: its bytes.
std::string_view textAt(const PGresult* result, int row, int column) {
    return {libpq()->getvalue(result, row, column),
            static_cast<std::size_t>(libpq()->getlength(result, row, column))};
}

constexpr Oid kFloat8 = 701;  // the type of DOUBLE PRECISION

}  // namespace

std::optional<std::vector<SeriesRow>> readSeriesFromPostgres(const QSqlDatabase& db,
                                                             const QString& sql,
                                                             const QStringList& values,
                                                             QString& problem) {
    PGconn* const connection = libpq() ? handleOf(db) : nullptr;
    if (!connection) {
        problem = "the PostgreSQL connection has no libpq handle";
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const QString& v : values)
        texts.push_back(v.toStdString());
    std::vector<const char*> parameters;
    for (const std::string& t : texts)
        parameters.push_back(t.c_str());
    const std::unique_ptr<PGresult, ResultClearer> result(libpq()->execParams(
        connection, numberedPlaceholders(sql).c_str(), static_cast<int>(parameters.size()), nullptr,
        parameters.data(), nullptr, nullptr, 1));
    if (!result || libpq()->resultStatus(result.get()) != PGRES_TUPLES_OK) {
        const char* message =
            result ? libpq()->resultErrorMessage(result.get()) : libpq()->errorMessage(connection);
        problem = QString::fromUtf8(message).trimmed().section('\n', 0, 0).trimmed();
        if (problem.isEmpty()) problem = "unknown database error";
        return std::nullopt;
    }
    constexpr int kNumbers = std::tuple_size_v<decltype(SeriesRow().numbers())>;
    constexpr int kFirstNumber = 4;
    if (libpq()->nfields(result.get()) != kFirstNumber + kNumbers + 1) {
        problem = "the series' query selects other columns";
        return std::nullopt;
    }
    for (int column = kFirstNumber; column < kFirstNumber + kNumbers; ++column) {
        if (libpq()->ftype(result.get(), column) != kFloat8) {
            problem = "a number of the series is not stored as DOUBLE PRECISION";
            return std::nullopt;
        }
    }
    const int count = libpq()->ntuples(result.get());
    std::vector<SeriesRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    SharedText project, sample, measured, recorded, standard;
    const PGresult* const r = result.get();
    for (int i = 0; i < count; ++i) {
        SeriesRow& row = rows.emplace_back();
        row.project = project.of(textAt(r, i, 0));
        row.sample = sample.of(textAt(r, i, 1));
        row.measured = measured.of(textAt(r, i, 2));
        row.recorded = recorded.of(textAt(r, i, 3));
        int column = kFirstNumber;
        for (double* number : row.numbers()) {
            *number = libpq()->getisnull(r, i, column) || libpq()->getlength(r, i, column) != 8
                          ? 0
                          : bigEndianDouble(libpq()->getvalue(r, i, column));
            ++column;
        }
        row.standard = standard.of(textAt(r, i, column));
    }
    return rows;
}

bool stageRowsInPostgres(const QSqlDatabase& db, const std::vector<HistoryRow>& rows,
                         QString& problem, FailureKind& kind) {
    const std::string columns = columnNames().toStdString();
    // The measurements' columns, none of their constraints: a row the history refuses is
    // refused by the history's table itself.
    return inSession(db, problem, kind, [&](Session& session) {
        return session.run(
                   "CREATE TEMP TABLE IF NOT EXISTS vexa_incoming ON COMMIT DELETE ROWS AS "
                   "SELECT 0::bigint AS ord, " +
                       columns + " FROM measurements WITH NO DATA",
                   PGRES_COMMAND_OK) &&
               session.run("TRUNCATE vexa_incoming", PGRES_COMMAND_OK) &&
               session.copy(columns, rows, true) &&
               session.run("ANALYZE vexa_incoming", PGRES_COMMAND_OK);
    });
}

bool appendEventsToPostgres(const QSqlDatabase& db, const std::vector<Event>& events,
                            QString& problem, FailureKind& kind) {
    return inSession(db, problem, kind, [&](Session& session) {
        return session.copyInto(
            "events", kEventColumns, events.size(),
            [&](std::string& stream, std::size_t i) { appendEvent(stream, events[i]); });
    });
}

}  // namespace history
