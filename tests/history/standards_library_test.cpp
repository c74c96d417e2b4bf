// The standards library on SQLite: versions kept, names unique, two working folders sharing one
// lab library, a lab away (each folder judges against its local copy) and back (nothing lost).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <QJsonDocument>
#include <QJsonObject>
#include "color/named_standard.h"

#include "history/history_database.h"
#include "history/standards_library.h"
#include "history/standards_table.h"
#include "history/tiles_library.h"
#include "store/project_standard.h"
#include "tests/support/temp_dir.h"

namespace {

using history::StandardChange;

color::NamedStandard standard(const char* name, double L) {
    color::NamedStandard s;
    s.name = name;
    s.lab = {L, 0.6, -3.8};
    s.dEPass = 0.5, s.dECast = 1.0, s.dLTol = 0.2, s.daTol = 0.3, s.dbTol = 0.3;
    s.formula = {color::Formula::Cmc};
    return s;
}

class StandardsLibraryTest : public testing::Test {
  protected:
    // Both working folders keep their history (the lab's library) in one file in `lab`.
    void SetUp() override {
        for (const testsupport::TempDir* d : {&first, &second})
            point(*d, lab.file("lab.sqlite"));
    }
    static void point(const testsupport::TempDir& dir, const std::string& labFile) {
        testsupport::writeBytes(dir.file("vexa-cm.ini"), "history=sqlite://" + labFile + "\n");
    }
    static QString folder(const testsupport::TempDir& dir) {
        return QString::fromStdString(dir.path().string());
    }
    testsupport::TempDir first, second, lab;
};

TEST_F(StandardsLibraryTest, VersionsAreKeptAndNamesAreUnique) {
    const auto one =
        history::keepStandard(folder(first), standard("漂白棉 A-12", 94.8), StandardChange::New);
    ASSERT_TRUE(one) << one.message().toStdString();
    EXPECT_EQ(one->version, 1);
    EXPECT_FALSE(one->createdAt.empty());

    color::NamedStandard bad = standard("负的", 94);
    bad.dEPass = -1;
    const struct {
        const char* what;
        color::NamedStandard standard;
        StandardChange change;
        const char* says;
    } refusals[] = {
        {"a name taken", standard("漂白棉 A-12", 90), StandardChange::New, "already"},
        {"nothing changed", standard("漂白棉 A-12", 94.8), StandardChange::NewVersion,
         "nothing changed"},
        {"a new version of none", standard("没有", 94.8), StandardChange::NewVersion,
         "no standard"},
        {"a limit below zero", bad, StandardChange::New, ""},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        const auto kept = history::keepStandard(folder(first), r.standard, r.change);
        ASSERT_FALSE(kept);
        EXPECT_EQ(kept.failure().kind, history::FailureKind::Refused);
        EXPECT_TRUE(kept.message().contains(r.says)) << kept.message().toStdString();
    }

    color::NamedStandard edited = standard("漂白棉 A-12", 94.8);
    edited.dEPass = 0.6;
    const auto two = history::keepStandard(folder(first), edited, StandardChange::NewVersion);
    ASSERT_TRUE(two) << two.message().toStdString();
    EXPECT_EQ(two->version, 2);
    // The old version stays as it was; the newest is the default.
    const auto old = history::findStandard(folder(first), "漂白棉 A-12", 1);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->dEPass, 0.5);
    EXPECT_EQ(history::findStandard(folder(first), "漂白棉 A-12", 0)->dEPass, 0.6);
    EXPECT_FALSE(history::findStandard(folder(first), "漂白棉 A-12", 3));
    const auto none = history::findStandard(folder(first), "none", 0);
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.message().contains("no standard")) << none.message().toStdString();
}

// A retired standard keeps every version for the record (a project judged against one still
// finds it) and is offered no more, in this folder and, through the lab, in the other; a change
// puts it back.
TEST_F(StandardsLibraryTest, ARetiredStandardIsKeptButNoLongerOffered) {
    ASSERT_TRUE(
        history::keepStandard(folder(first), standard("漂白棉 A-12", 94.8), StandardChange::New));
    ASSERT_TRUE(history::keepStandard(folder(first), standard("纸 B-7", 92), StandardChange::New));
    color::NamedStandard why;
    why.name = "漂白棉 A-12";
    why.note = "客户改用新布样";
    const auto retired = history::keepStandard(folder(first), why, StandardChange::Retire);
    ASSERT_TRUE(retired) << retired.message().toStdString();
    EXPECT_EQ(retired->version, 2);
    EXPECT_FALSE(retired->retired.empty());
    EXPECT_EQ(retired->lab.L, 94.8) << "its content kept as it was";
    EXPECT_EQ(retired->note, "客户改用新布样");

    for (const testsupport::TempDir* at : {&first, &second}) {
        const auto offered = history::libraryStandards(folder(*at));
        ASSERT_TRUE(offered);
        ASSERT_EQ(offered->size(), 1u);
        EXPECT_EQ((*offered)[0].name, "纸 B-7");
        const auto versions = history::standardVersions(folder(*at), "漂白棉 A-12");
        ASSERT_TRUE(versions);
        ASSERT_EQ(versions->size(), 2u) << "every version kept";
        EXPECT_FALSE(versions->back().retired.empty()) << "the lab carries the retirement";
        EXPECT_TRUE(history::findStandard(folder(*at), "漂白棉 A-12", 1));
    }
    const auto again = history::keepStandard(folder(first), why, StandardChange::Retire);
    ASSERT_FALSE(again);
    EXPECT_TRUE(again.message().contains("retired already")) << again.message().toStdString();

    color::NamedStandard back = standard("漂白棉 A-12", 94.8);
    back.dEPass = 0.4;
    const auto revived = history::keepStandard(folder(first), back, StandardChange::NewVersion);
    ASSERT_TRUE(revived) << revived.message().toStdString();
    EXPECT_TRUE(revived->retired.empty());
    EXPECT_EQ(history::libraryStandards(folder(first))->size(), 2u);
}

// Two workstations share the lab's library; with the lab away each keeps judging against its
// local copy and keeps what it made; back, nothing is lost and a number taken twice is renumbered.
TEST_F(StandardsLibraryTest, TwoFoldersShareTheLabAndLoseNothingWhileItIsAway) {
    QString problem;
    ASSERT_TRUE(history::keepStandard(folder(first), standard("A", 94), StandardChange::New));
    auto seen = history::libraryStandards(folder(second));
    ASSERT_TRUE(seen) << seen.message().toStdString();
    ASSERT_EQ(seen->size(), 1u) << "made in one folder, seen in the other";
    EXPECT_EQ((*seen)[0].name, "A");

    // The lab away: both folders point at a file that cannot be opened.
    for (const testsupport::TempDir* d : {&first, &second})
        point(*d, lab.file("gone/lab.sqlite"));
    history::StandardsSync sync;
    color::NamedStandard a2 = standard("A", 95);
    ASSERT_TRUE(history::keepStandard(folder(first), a2, StandardChange::NewVersion, &sync));
    EXPECT_FALSE(sync.reached);
    color::NamedStandard other = standard("A", 96);
    const auto kept =
        history::keepStandard(folder(second), other, StandardChange::NewVersion, &sync);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->version, 2) << "the second folder numbers from what it has";
    EXPECT_EQ(history::findStandard(folder(second), "A", 0)->lab.L, 96)
        << "judged against the local copy while the lab is away";

    // Back: the first folder's version 2 goes first; the second's is renumbered 3 there.
    for (const testsupport::TempDir* d : {&first, &second})
        point(*d, lab.file("lab.sqlite"));
    EXPECT_TRUE(history::syncStandards(folder(first)).reached);
    const history::StandardsSync back = history::syncStandards(folder(second));
    EXPECT_TRUE(back.reached);
    EXPECT_EQ(back.sent, 1);
    history::syncStandards(folder(first));
    for (const testsupport::TempDir* d : {&first, &second}) {
        const auto versions = history::standardVersions(folder(*d), "A");
        ASSERT_TRUE(versions);
        ASSERT_EQ(versions->size(), 3u);
        EXPECT_EQ((*versions)[1].lab.L, 95);
        EXPECT_EQ((*versions)[2].lab.L, 96);
        EXPECT_EQ((*versions)[2].version, 3);
    }

    // The lab's record took each version once, as the lab numbered it, chained with the rest.
    history::Location labFile;
    labFile.sqlitePath = QString::fromStdString(lab.file("lab.sqlite"));
    auto db = history::HistoryDatabase::open(labFile);
    ASSERT_TRUE(db) << db.message().toStdString();
    history::EventFilter standards;
    standards.kind = history::event_kind::kStandard;
    const auto events = db->events(standards);
    ASSERT_TRUE(events) << events.message().toStdString();
    ASSERT_EQ(events->size(), 3u);
    for (int v = 0; v < 3; ++v) {
        const QJsonObject detail =
            QJsonDocument::fromJson((*events)[static_cast<std::size_t>(v)].detail.toUtf8())
                .object();
        EXPECT_EQ(detail["name"].toString(), "A");
        EXPECT_EQ(detail["version"].toInt(), v + 1);
        EXPECT_EQ(detail["L"].toDouble(), 94 + v);
        EXPECT_EQ(detail["formula"].toString(), "CMC(2:1)");
    }
    const auto verified = db->verify();
    ASSERT_TRUE(verified);
    EXPECT_FALSE(verified->firstBroken);
}

// The contents of every version of `name` in a folder's library, by version.
std::vector<double> lightnessesOf(const QString& folder, const char* name) {
    std::vector<double> L;
    const auto versions = history::standardVersions(folder, name);
    if (versions) {
        for (const color::NamedStandard& v : *versions)
            L.push_back(v.lab.L);
    }
    return L;
}

// Versions made in two folders while the lab is away: back, each reaches the lab once, numbered
// after the others, whatever this folder's own later versions are numbered; a send the lab took
// whose renumbering here was lost (a kill between the two) is not sent again; a project judged
// against a version renumbered since still finds that version, never another folder's of the
// same number.
TEST_F(StandardsLibraryTest, VersionsMadeApartReachTheLabOnceEach) {
    ASSERT_TRUE(history::keepStandard(folder(first), standard("A", 50), StandardChange::New));
    ASSERT_TRUE(history::libraryStandards(folder(second)));
    for (const testsupport::TempDir* d : {&first, &second})
        point(*d, lab.file("gone/lab.sqlite"));
    const auto mine =
        history::keepStandard(folder(first), standard("A", 60), StandardChange::NewVersion);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->version, 2);
    const store::ProjectStandard judged = color::sideFileRecordOf(*mine);
    ASSERT_TRUE(
        history::keepStandard(folder(first), standard("A", 61), StandardChange::NewVersion));
    ASSERT_TRUE(
        history::keepStandard(folder(second), standard("A", 70), StandardChange::NewVersion));
    const auto waiting = history::unsentStandards(folder(first));
    ASSERT_TRUE(waiting);
    ASSERT_EQ(waiting->size(), 2u);
    EXPECT_TRUE((*waiting)[0].reason.startsWith("the lab was not reached"))
        << (*waiting)[0].reason.toStdString();

    for (const testsupport::TempDir* d : {&first, &second})
        point(*d, lab.file("lab.sqlite"));
    ASSERT_TRUE(history::syncStandards(folder(second)).reached);
    const history::StandardsSync back = history::syncStandards(folder(first));
    EXPECT_TRUE(back.reached) << back.problem.toStdString();
    EXPECT_EQ(back.sent, 2);
    ASSERT_TRUE(history::syncStandards(folder(second)).reached);
    for (const testsupport::TempDir* d : {&first, &second}) {
        EXPECT_EQ(lightnessesOf(folder(*d), "A"), (std::vector<double>{50, 70, 60, 61}));
        EXPECT_TRUE(history::unsentStandards(folder(*d))->empty());
    }
    // Judged against 60 as version 2 while away: that version is now 3; the lab's 2 is not it.
    const auto found = history::findKeptStandard(folder(first), judged);
    ASSERT_TRUE(found) << found.message().toStdString();
    EXPECT_EQ(found->version, 3);
    EXPECT_EQ(found->lab.L, 60);
    store::ProjectStandard older = judged;  // a side file written before versions had an origin
    older.origin.clear();
    const auto other = history::findKeptStandard(folder(first), older);
    EXPECT_FALSE(other) << "version " << other->version << " of L* " << other->lab.L;

    // The lab took a version, the folder was killed before it marked it sent: sent once.
    point(first, lab.file("gone/lab.sqlite"));
    const auto late =
        history::keepStandard(folder(first), standard("A", 62), StandardChange::NewVersion);
    ASSERT_TRUE(late);
    {
        history::Location labFile;
        labFile.sqlitePath = QString::fromStdString(lab.file("lab.sqlite"));
        auto db = history::HistoryDatabase::open(labFile);
        ASSERT_TRUE(db);
        ASSERT_TRUE(history::StandardsTable(*db).add(*late, false, true));
    }
    point(first, lab.file("lab.sqlite"));
    ASSERT_TRUE(history::syncStandards(folder(first)).reached);
    ASSERT_TRUE(history::syncStandards(folder(second)).reached);
    for (const testsupport::TempDir* d : {&first, &second})
        EXPECT_EQ(lightnessesOf(folder(*d), "A"), (std::vector<double>{50, 70, 60, 61, 62}));
    EXPECT_TRUE(history::unsentStandards(folder(first))->empty());
}

// A tile is due when it was never checked or its interval has passed since its last check.
TEST_F(StandardsLibraryTest, ATileIsDueWhenItsIntervalHasPassed) {
    history::Tile tile;
    tile.name = "白砖";
    tile.certified = {95.1, -0.6, 2.1};
    tile.everyDays = 2;
    ASSERT_TRUE(history::keepTile(folder(first), tile));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto states = history::tileStates(folder(second), now);
    ASSERT_TRUE(states) << states.message().toStdString();
    ASSERT_EQ(states->size(), 1u);
    EXPECT_TRUE((*states)[0].due) << "never checked";
    const auto checked = history::checkTile(folder(second), "白砖", {88.0, 92.5, 99.0}, "COM1");
    ASSERT_TRUE(checked) << checked.message().toStdString();
    const struct {
        qint64 laterSeconds;
        bool due;
    } cases[] = {{0, false}, {2 * 86400 - 60, false}, {2 * 86400 + 60, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laterSeconds);
        states = history::tileStates(folder(first), now.addSecs(c.laterSeconds));
        ASSERT_TRUE(states);
        ASSERT_TRUE((*states)[0].last) << "the other workstation's check, taken from the lab";
        EXPECT_EQ((*states)[0].last->port, "COM1");
        EXPECT_EQ((*states)[0].due, c.due);
    }
    EXPECT_FALSE(history::checkTile(folder(first), "没有", {88, 92, 99}, ""));
    tile.tolerance = 0;
    tile.name = "零";
    EXPECT_FALSE(history::keepTile(folder(first), tile));
}

// Two folders that made a tile of one name while the lab was away: the lab keeps the first to
// reach it, the other waits refused, and neither folder's sync stops for it.
TEST_F(StandardsLibraryTest, ATileNamedTwiceWhileAwayStopsNoSync) {
    for (const testsupport::TempDir* d : {&first, &second})
        point(*d, lab.file("gone/lab.sqlite"));
    history::Tile tile;
    tile.name = "白砖";
    tile.certified = {95.1, -0.6, 2.1};
    ASSERT_TRUE(history::keepTile(folder(first), tile));
    tile.certified.L = 94;
    ASSERT_TRUE(history::keepTile(folder(second), tile));
    for (const testsupport::TempDir* d : {&first, &second})
        point(*d, lab.file("lab.sqlite"));
    EXPECT_TRUE(history::syncTiles(folder(first)).reached);
    const history::TilesSync second1 = history::syncTiles(folder(second));
    EXPECT_TRUE(second1.reached) << second1.problem.toStdString();
    EXPECT_EQ(second1.refused, 1);
    history::Tile green;
    green.name = "绿砖";
    green.certified = {52, -42, 18};
    ASSERT_TRUE(history::keepTile(folder(first), green));
    const history::TilesSync second2 = history::syncTiles(folder(second));
    EXPECT_TRUE(second2.reached) << second2.problem.toStdString();
    EXPECT_EQ(second2.taken, 1) << "the other tile taken all the same";
}

// The library's CSV: what export writes, import reads back, names and notes of any text too.
TEST(NamedStandards, CsvRoundTripAndItsErrors) {
    color::NamedStandard s = standard("=漂白, \"棉\"", 94.8);
    s.version = 2;
    s.formula = {color::Formula::Ciede2000, 2, 1, 1};
    s.whitenessPass = 1.5;
    s.note = "客户甲\n第二行";
    s.createdBy = "王五";
    s.createdAt = "2026-12-18T02:00:00Z";
    std::string problem;
    const auto back = color::standardsFromCsv(
        "\xEF\xBB\xBF" + color::standardsCsvHeader() + color::standardCsvLine(s), problem);
    ASSERT_TRUE(back) << problem;
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ((*back)[0].name, s.name);
    EXPECT_TRUE((*back)[0].sameContent(s));
    EXPECT_EQ((*back)[0].version, 2);
    EXPECT_EQ((*back)[0].createdBy, "王五");
    EXPECT_EQ(color::standardCsvLine(s).substr(0, 2), "\"'") << "no formula for a spreadsheet";

    const struct {
        const char* line;
        const char* says;
    } bad[] = {
        {",1,94,0,0,0.5,1,0.1,0.2,0.1,0.3,0.1,0.3,meter,0,0", "名称 is empty"},
        {"A,1,x,0,0,0.5,1,0.1,0.2,0.1,0.3,0.1,0.3,meter,0,0", "L* \"x\" is no number"},
        {"A,1,94,0,0,0.5,1,0.1,0.2,0.1,0.3,0.1,0.3,lab,0,0", "判定公式 \"lab\" names no formula"},
        {"A,1,94,0,0,2,1,0.1,0.2,0.1,0.3,0.1,0.3,meter,0,0", "pass limit is above"},
        {"A,1,94,0,0", "at least 16"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.line);
        EXPECT_FALSE(color::standardsFromCsv(color::standardsCsvHeader() + b.line, problem));
        EXPECT_NE(problem.find("line 2"), std::string::npos) << problem;
        EXPECT_NE(problem.find(b.says), std::string::npos) << problem;
    }
    for (const char* key :
         {"meter", "de76", "de00", "de00:2:1:1", "cmc:1:1", "de94", "de94:textiles"})
        EXPECT_EQ(color::formulaKey(*color::formulaFromKey(key)),
                  key == std::string("cmc") ? "cmc:2:1" : key);
    EXPECT_FALSE(color::formulaFromKey("cmc:0:1"));
}

// A standard judges as the settings it gives, and is made of the settings in force.
TEST(NamedStandards, JudgesByItsOwnLimitsAndFormula) {
    color::CtrlRecord ctrl{};
    ctrl.colorSpace = 1;
    const color::NamedStandard s = standard("A", 94.8);
    const color::CtrlRecord judging = color::judgedBy(ctrl, s);
    EXPECT_EQ(judging.standardL, 94.8);
    EXPECT_EQ(judging.dEPass, 0.5);
    EXPECT_EQ(color::formulaChoice(judging).formula, color::Formula::Cmc);
    EXPECT_EQ(judging.colorSpace, 1) << "what the standard does not hold stays";
    EXPECT_TRUE(color::standardFromSettings(judging, "A").sameContent(s));
}

// A project's side file keeps what judged it: read back, it judges as it was saved, and says
// whether that was the standard's own or changed from it; an older file keeps none of it.
TEST(NamedStandards, TheSideFileKeepsWhatJudgedTheProject) {
    color::NamedStandard s = standard("漂白棉 A-12", 93.1);
    s.version = 2;
    color::CtrlRecord ctrl = color::judgedBy(color::CtrlRecord{}, s);
    ctrl.whitenessPass = 1.5, ctrl.whitenessCast = 3;
    const struct {
        const char* what;
        double pass;
        bool modified;
    } cases[] = {{"the version's own (but whiteness)", 0.5, true},
                 {"a limit widened in the window", 0.7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        color::CtrlRecord judging = ctrl;
        judging.dEPass = c.pass;
        const store::ProjectStandard record = color::sideFileRecordOf(s, judging);
        EXPECT_EQ(record.modified, c.modified);
        const auto read = store::projectStandardIn(store::projectStandardText(record));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, record) << store::projectStandardText(record);
        const auto back = color::judgedAsKept(color::CtrlRecord{}, *read);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->dEPass, c.pass);
        EXPECT_EQ(back->whitenessCast, 3);
        EXPECT_EQ(color::formulaChoice(*back), s.formula);
        EXPECT_EQ(back->standardL, 93.1);
    }
    EXPECT_FALSE(color::sideFileRecordOf(s, color::judgedBy(color::CtrlRecord{}, s)).modified);
    // Written before the settings were kept: a name and version alone, nothing to judge with.
    const auto older = store::projectStandardIn("standard=漂白棉 A-12\r\nversion=2\r\n");
    ASSERT_TRUE(older);
    EXPECT_FALSE(color::judgedAsKept(color::CtrlRecord{}, *older));
    EXPECT_FALSE(older->modified);
}

}  // namespace
