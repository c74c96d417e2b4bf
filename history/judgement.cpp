/*
 * Writes two kinds of JSON text: the judgement of one row, and one version of a library standard.
 * The first goes through JsonText, which keeps the order it is given, so the sequence of calls is
 * itself the format; the second goes through QJsonObject, which sorts its keys. Since judgements
 * are compared as texts, any change of key order, of number form or of when a member is left out
 * makes equal judgements look different.
 */
#include "history/judgement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

#include "color/formula.h"
#include "color/verdicts.h"
#include "history/json_text.h"

namespace history {

QString judgementText(const HistoryRow& row, const OtherLimits& other) {
    // Holds just the component limits, which the component verdicts below need; the total verdict
    // is taken ready-made from the row.
    color::CtrlRecord ctrl{};
    ctrl.dLTol = row.dLTol, ctrl.daTol = row.daTol, ctrl.dbTol = row.dbTol;
    // The components as the detail view judges them, so the record says what the screen said.
    ctrl.dLCast = other.dLCast.value_or(0), ctrl.daCast = other.daCast.value_or(0),
    ctrl.dbCast = other.dbCast.value_or(0);
    // In the order dL, da, db; the index passed to `word` must follow it.
    const std::array<bool, 3> beyond = color::componentsBeyondCast(row.dL, row.da, row.db, ctrl);
    const auto word = [&beyond](color::Verdict verdict, std::size_t i) {
        return QString::fromStdString(color::componentWordUtf8(verdict, beyond[i]));
    };
    // The members in the order of their keys, as JSON objects keep them.
    JsonText json;
    // Keys sort by character code, capitals before small letters: components, dE, dL, da, db,
    // difference, formula, limits, standard, verdict. A new member must go in at its sorted place.
    json.beginObject();
    json.key("components")
        .beginObject()
        .key("dL")
        .text(word(color::lightnessVerdict(row.dL, ctrl), 0))
        .key("da")
        .text(word(color::redGreenVerdict(row.da, ctrl), 1))
        .key("db")
        .text(word(color::yellowBlueVerdict(row.db, ctrl), 2))
        .endObject();
    json.key("dE").number(row.dE).key("dL").number(row.dL).key("da").number(row.da);
    // The difference that was judged: with dE* 1.2 and a formula's 0.8 the text has "dE":1.2 and
    // "difference":0.8; without a formula's value both are 1.2.
    json.key("db").number(row.db).key("difference").number(row.formulaDE.value_or(row.dE));
    json.key("formula").text(row.formula);
    const auto limit = [&json](const char* name, double pass, std::optional<double> cast) {
        json.key(name).beginArray().number(pass);
        // An absent cast limit and one of 0 are judged alike above but written differently: [0.5]
        // against [0.5,0].
        if (cast) json.number(*cast);
        json.endArray();
    };
    json.key("limits").beginObject();
    limit("dE", row.dEPass, row.dECast);
    limit("dL", row.dLTol, other.dLCast);
    limit("da", row.daTol, other.daCast);
    limit("db", row.dbTol, other.dbCast);
    // One limit above 0 is enough to write both, so a pass limit of 60 alone gives [60,0].
    if (other.whitenessPass > 0 || other.whitenessCast > 0)
        limit("whiteness", other.whitenessPass, other.whitenessCast);
    json.endObject();
    json.key("standard").beginObject();
    json.key("L").number(row.standardL).key("a").number(row.standardA);
    json.key("b").number(row.standardB);
    // The version is written only beside a name; a nameless standard is told by its L, a and b
    // alone.
    if (!row.standard.isEmpty()) {
        json.key("name").text(row.standard);
        if (row.standardVersion) json.key("version").number(*row.standardVersion);
    }
    json.endObject();
    json.key("verdict").text(row.verdict);
    json.endObject();
    return json.result();
}

QString standardVersionText(const color::NamedStandard& s) {
    // Both numbers are always written here, a cast limit of 0 included, unlike the component
    // limits of a judgement.
    QJsonObject limits{{"dE", QJsonArray{s.dEPass, s.dECast}},
                       {"dL", QJsonArray{s.dLTol, s.dLCast}},
                       {"da", QJsonArray{s.daTol, s.daCast}},
                       {"db", QJsonArray{s.dbTol, s.dbCast}}};
    if (s.whitenessPass > 0 || s.whitenessCast > 0)
        limits["whiteness"] = QJsonArray{s.whitenessPass, s.whitenessCast};
    // The order of this list does not matter, as QJsonObject sorts by key.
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
    // Present only once the standard is retired, so the text of one in use has no such key rather
    // than an empty one.
    if (!s.retired.empty()) version["retired"] = QString::fromStdString(s.retired);
    return QString::fromUtf8(QJsonDocument(version).toJson(QJsonDocument::Compact));
}

}  // namespace history
