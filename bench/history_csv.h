// A history's rows as CSV lines in the order of its tables' columns, for the shell peers that
// load them (sqlite3's .import, psql's \copy) and for making a lab-sized history quickly.
#pragma once

#include <QByteArray>
#include <QString>
#include <type_traits>
#include <variant>

#include "history/history_columns.h"
#include "history/history_row.h"

namespace bench {

inline QByteArray csvQuoted(const QString& text) {
    return "\"" + QString(text).replace("\"", "\"\"").toUtf8() + "\"";
}

inline QByteArray csvNumber(double value) {
    return QByteArray::number(value, 'g', 17);
}

// The measurements table's line of `row`, numbered `id` as the table numbers it.
inline QByteArray measurementLine(long long id, const history::HistoryRow& row) {
    QByteArray line = QByteArray::number(id);
    for (const history::Column& column : history::kColumns) {
        line += ',';
        std::visit(
            [&](auto member) {
                const auto& value = row.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, QString>) {
                    line += csvQuoted(value);
                } else if constexpr (std::is_same_v<Value, double>) {
                    line += csvNumber(value);
                } else if (value) {
                    line += csvNumber(*value);
                }
            },
            column.member);
    }
    return line + "\n";
}

// The measurement_projects line of `row`: the project that holds it.
inline QByteArray projectLinkLine(const history::HistoryRow& row) {
    return csvQuoted(row.sample) + "," + csvQuoted(row.measured) + "," + csvNumber(row.X) + "," +
           csvNumber(row.Y) + "," + csvNumber(row.Z) + "," + csvQuoted(row.project) + ",\n";
}

}  // namespace bench
