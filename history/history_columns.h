// The columns of the measurements table and the members of a row they keep.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <iterator>
#include <optional>
#include <variant>

#include "history/history_row.h"

namespace history {

// The measurements table, one column a line: its name, its SQL type and the member of a row it
// keeps. The schema, every insert (row by row or as arrays) and every select are made from it.
using Member =
    std::variant<QString HistoryRow::*, double HistoryRow::*, std::optional<double> HistoryRow::*>;
struct Column {
    const char* name;
    Member member;
    bool required;  // NOT NULL
};
inline const Column kColumns[] = {
    {"project", &HistoryRow::project, true},
    {"project_name", &HistoryRow::projectName, true},
    {"sample", &HistoryRow::sample, true},
    {"measured", &HistoryRow::measured, true},
    {"x", &HistoryRow::X, true},
    {"y", &HistoryRow::Y, true},
    {"z", &HistoryRow::Z, true},
    {"lstar", &HistoryRow::L, false},
    {"astar", &HistoryRow::a, false},
    {"bstar", &HistoryRow::b, false},
    {"dlstar", &HistoryRow::dL, false},
    {"dastar", &HistoryRow::da, false},
    {"dbstar", &HistoryRow::db, false},
    {"destar", &HistoryRow::dE, false},
    {"formula", &HistoryRow::formula, false},
    {"formula_de", &HistoryRow::formulaDE, false},
    {"std_l", &HistoryRow::standardL, false},
    {"std_a", &HistoryRow::standardA, false},
    {"std_b", &HistoryRow::standardB, false},
    {"de_pass", &HistoryRow::dEPass, false},
    {"de_cast", &HistoryRow::dECast, false},
    {"dl_tol", &HistoryRow::dLTol, false},
    {"da_tol", &HistoryRow::daTol, false},
    {"db_tol", &HistoryRow::dbTol, false},
    {"verdict", &HistoryRow::verdict, false},
    {"workstation", &HistoryRow::workstation, false},
    {"recorded", &HistoryRow::recorded, false},
    {"capture", &HistoryRow::capture, false},
    {"operator", &HistoryRow::operatorName, false},
    {"standard", &HistoryRow::standard, false},
    {"standard_version", &HistoryRow::standardVersion, false},
    {"judgement", &HistoryRow::judgement, false},
};
// The columns schema 4 added to the measurements table.
inline constexpr const char* kStandardColumns[] = {"standard", "standard_version"};
// The column schema 5 added: the latest judgement's whole text.
inline constexpr const char* kJudgementColumn = "judgement";
// The columns of the latest judgement, which a measurement judged again takes from its new row;
// what was measured, where and by whom stays as first recorded.
inline constexpr const char* kJudgementColumns[] = {
    "lstar",   "astar",      "bstar",  "dlstar",  "dastar",   "dbstar",           "destar",
    "formula", "formula_de", "std_l",  "std_a",   "std_b",    "de_pass",          "de_cast",
    "dl_tol",  "da_tol",     "db_tol", "verdict", "standard", "standard_version", "judgement"};

// The row's values bound to a query's placeholders in turn, in the order of kColumns.
void bindRow(QSqlQuery& query, const HistoryRow& r);
// The row a query's columns from `first` on hold, in the order of kColumns.
HistoryRow rowFrom(const QSqlQuery& q, int first = 0);

// "project, project_name, ...": the columns in the order of every insert and select.
inline QString columnNames() {
    QStringList names;
    for (const Column& column : kColumns)
        names << column.name;
    return names.join(", ");
}

// One row into the measurements, a placeholder for each column; a measurement already there
// is left as it is.
inline QString rowInsert() {
    const QStringList placeholders(static_cast<qsizetype>(std::size(kColumns)),
                                   QStringLiteral("?"));
    return QString("INSERT INTO measurements (%1) VALUES (%2) ON CONFLICT DO NOTHING")
        .arg(columnNames(), placeholders.join(','));
}

}  // namespace history
