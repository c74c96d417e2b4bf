// The record's JSON texts written straight are byte for byte Qt's compact JSON of the same
// documents: numbers of every kind, texts with every escape, and the judgement and recorded
// details of uneven rows (library standards, casts, whiteness limits, awkward names).
#include "history/json_text.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

#include "history/judgement.h"
#include "history/record_events.h"
#include "tests/history/history_support.h"

namespace history {
namespace {

// QJsonObject keeps its members sorted by key, so the expected text comes out in key order however
// a test lists them. A writer that emits members in call order matches only if its calls follow
// that order.
QString qtText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

TEST(JsonText, NumbersAndTextsAsQtWritesThem) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it arrives here as
    // 9007199254740992. 0.1 + 0.2 needs 17 digits to survive (0.30000000000000004), 5e-324 is the
    // smallest positive double, and NaN and infinity have no JSON number, so Qt writes null for
    // them.
    const double numbers[] = {0.0,
                              -0.0,
                              93.1,
                              -0.79,
                              1e-7,
                              0.1 + 0.2,
                              123456789012345678.0,
                              9007199254740993.0,
                              1e21,
                              -1.5e300,
                              5e-324,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    // The last text holds two surrogates kept apart by "x", so neither forms a character, unlike
    // the proper pair inside the emoji. 0x7f is a control character that JSON does not require to
    // be escaped.
    const QString texts[] = {QString(),
                             "A001",
                             "say \"合格\"",
                             "back\\slash/",
                             QString("\t\n\r\b\f") + QChar(0x01) + QChar(0x1f) + QChar(0x7f),
                             QString::fromUtf8("样品 😀"),
                             QString(QChar(0xD800)) + "x" + QChar(0xDC00)};
    for (const double n : numbers) {
        for (const QString& t : texts) {
            SCOPED_TRACE(std::to_string(n) + " " + t.toStdString());
            JsonText json;
            // Each value is written in two places, the number as a member and again after the text
            // in an array, so separators are exercised at both levels. For 93.1 and "A001" the
            // text is {"a":93.1,"b":["A001",93.1],"c":{}}.
            json.beginObject().key("a").number(n).key("b").beginArray().text(t).number(n);
            json.endArray().key("c").beginObject().endObject().endObject();
            EXPECT_EQ(json.result(),
                      qtText(QJsonObject{{"a", n}, {"b", QJsonArray{t, n}}, {"c", QJsonObject{}}}));
        }
    }
}

// The judgement as Qt's writer makes it of the same members.
QString judgementByQt(const HistoryRow& row, const OtherLimits& other) {
    color::CtrlRecord ctrl{};
    ctrl.dLTol = row.dLTol, ctrl.daTol = row.daTol, ctrl.dbTol = row.dbTol;
    // An absent cast limit counts as 0 for the verdicts, while `pair` below leaves it out of the
    // JSON altogether.
    ctrl.dLCast = other.dLCast.value_or(0), ctrl.daCast = other.daCast.value_or(0),
    ctrl.dbCast = other.dbCast.value_or(0);
    const std::array<bool, 3> beyond = color::componentsBeyondCast(row.dL, row.da, row.db, ctrl);
    // `i` picks the component's flag in `beyond`: 0 for dL, 1 for da, 2 for db, the order in which
    // the differences were passed.
    const auto word = [&beyond](color::Verdict verdict, std::size_t i) {
        return QString::fromStdString(color::componentWordUtf8(verdict, beyond[i]));
    };
    QJsonObject standard{{"L", row.standardL}, {"a", row.standardA}, {"b", row.standardB}};
    // A version is written only beside a name; a row without a name gives L, a and b alone.
    if (!row.standard.isEmpty()) {
        standard["name"] = row.standard;
        if (row.standardVersion) standard["version"] = *row.standardVersion;
    }
    // A pass limit of 0.2 gives [0.2] without a cast limit and [0.2,0.3] with a cast of 0.3.
    const auto pair = [](double pass, std::optional<double> cast) {
        QJsonArray limits{pass};
        if (cast) limits.append(*cast);
        return limits;
    };
    QJsonObject limits{{"dE", QJsonArray{row.dEPass, row.dECast}},
                       {"dL", pair(row.dLTol, other.dLCast)},
                       {"da", pair(row.daTol, other.daCast)},
                       {"db", pair(row.dbTol, other.dbCast)}};
    // One whiteness limit above zero is enough to write both; with both at 0 the member is left
    // out.
    if (other.whitenessPass > 0 || other.whitenessCast > 0)
        limits["whiteness"] = QJsonArray{other.whitenessPass, other.whitenessCast};
    return qtText(QJsonObject{
        {"standard", standard},
        {"formula", row.formula},
        {"limits", limits},
        {"verdict", row.verdict},
        {"components", QJsonObject{{"dL", word(color::lightnessVerdict(row.dL, ctrl), 0)},
                                   {"da", word(color::redGreenVerdict(row.da, ctrl), 1)},
                                   {"db", word(color::yellowBlueVerdict(row.db, ctrl), 2)}}},
        {"difference", row.formulaDE.value_or(row.dE)},
        {"dL", row.dL},
        {"da", row.da},
        {"db", row.db},
        {"dE", row.dE},
    });
}

TEST(JsonText, TheRecordsDetailsAreQtsJsonOfTheSameMembers) {
    std::vector<HistoryRow> rows = testsupport::unevenRows("/lab/uneven.col");
    const std::vector<HistoryRow> odd = testsupport::oddlyNamedRows("/lab/odd \"q\".col");
    rows.insert(rows.end(), odd.begin(), odd.end());
    // The edits below index up to rows[5], so a shorter list has to end the test here.
    ASSERT_GT(rows.size(), 10u);
    rows[1].standard = "标样 \"A\"\\1";
    rows[1].standardVersion = 3;
    rows[2].standard = "STD07";
    rows[3].formulaDE = 0.125;
    rows[4].capture = "/lab/capture\t1.dat";
    rows[5].dL = -0.0;
    // No cast limits, then one of the three missing, then all of them with whiteness, so each
    // optional part of the limits is seen both present and absent.
    const OtherLimits others[] = {
        {},
        {0.2, std::nullopt, 0.35, 0, 0},
        {0.2, 0.3, 0.4, 1.5, 3.0},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        for (const OtherLimits& other : others)
            EXPECT_EQ(judgementText(rows[i], other), judgementByQt(rows[i], other));
        const HistoryRow& r = rows[i];
        QJsonObject detail{
            {"name", r.sample}, {"measured", r.measured}, {"X", r.X}, {"Y", r.Y}, {"Z", r.Z}};
        // An empty capture leaves the member out rather than writing an empty text.
        if (!r.capture.isEmpty()) detail["capture"] = r.capture;
        EXPECT_EQ(recordedDetailOf(r), qtText(detail));
    }
}

}  // namespace
}  // namespace history
