#include "history/judgement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

#include "color/formula.h"
#include "color/verdicts.h"

namespace history {

QString judgementText(const HistoryRow& row, const OtherLimits& other) {
    color::CtrlRecord ctrl{};
    ctrl.dLTol = row.dLTol, ctrl.daTol = row.daTol, ctrl.dbTol = row.dbTol;
    QJsonObject standard{{"L", row.standardL}, {"a", row.standardA}, {"b", row.standardB}};
    if (!row.standard.isEmpty()) {
        standard["name"] = row.standard;
        if (row.standardVersion) standard["version"] = *row.standardVersion;
    }
    const auto pair = [](double pass, std::optional<double> cast) {
        QJsonArray limits{pass};
        if (cast) limits.append(*cast);
        return limits;
    };
    QJsonObject limits{{"dE", QJsonArray{row.dEPass, row.dECast}},
                       {"dL", pair(row.dLTol, other.dLCast)},
                       {"da", pair(row.daTol, other.daCast)},
                       {"db", pair(row.dbTol, other.dbCast)}};
    if (other.whitenessPass > 0 || other.whitenessCast > 0)
        limits["whiteness"] = QJsonArray{other.whitenessPass, other.whitenessCast};
    // The components as the detail view judges them, so the record says what the screen said.
    ctrl.dLCast = other.dLCast.value_or(0), ctrl.daCast = other.daCast.value_or(0),
    ctrl.dbCast = other.dbCast.value_or(0);
    const std::array<bool, 3> beyond = color::componentsBeyondCast(row.dL, row.da, row.db, ctrl);
    const auto word = [&beyond](color::Verdict verdict, std::size_t i) {
        return QString::fromStdString(color::componentWordUtf8(verdict, beyond[i]));
    };
    const QJsonObject components{
        {"dL", word(color::lightnessVerdict(row.dL, ctrl), 0)},
        {"da", word(color::redGreenVerdict(row.da, ctrl), 1)},
        {"db", word(color::yellowBlueVerdict(row.db, ctrl), 2)},
    };
    QJsonObject judgement{
        {"standard", standard},
        {"formula", row.formula},
        {"limits", limits},
        {"verdict", row.verdict},
        {"components", components},
        {"difference", row.formulaDE.value_or(row.dE)},
        {"dL", row.dL},
        {"da", row.da},
        {"db", row.db},
        {"dE", row.dE},
    };
    return QString::fromUtf8(QJsonDocument(judgement).toJson(QJsonDocument::Compact));
}

QString standardVersionText(const color::NamedStandard& s) {
    QJsonObject limits{{"dE", QJsonArray{s.dEPass, s.dECast}},
                       {"dL", QJsonArray{s.dLTol, s.dLCast}},
                       {"da", QJsonArray{s.daTol, s.daCast}},
                       {"db", QJsonArray{s.dbTol, s.dbCast}}};
    if (s.whitenessPass > 0 || s.whitenessCast > 0)
        limits["whiteness"] = QJsonArray{s.whitenessPass, s.whitenessCast};
    QJsonObject version{
        {"name", QString::fromStdString(s.name)},
        {"version", s.version},
        {"L", s.lab.L},
        {"a", s.lab.a},
        {"b", s.lab.b},
        {"formula", QString::fromStdString(color::formulaName(s.formula))},
        {"limits", limits},
        {"note", QString::fromStdString(s.note)},
        {"createdBy", QString::fromStdString(s.createdBy)},
        {"createdAt", QString::fromStdString(s.createdAt)},
    };
    if (!s.retired.empty()) version["retired"] = QString::fromStdString(s.retired);
    return QString::fromUtf8(QJsonDocument(version).toJson(QJsonDocument::Compact));
}

}  // namespace history
