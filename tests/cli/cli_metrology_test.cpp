// vexa-cli average and agreement: the figures of readings worked apart
// (tests/data/averaging_reference.py), the average added to a project, every name's readings at
// once, what it refuses and what the lab's record notes; two meters' projects compared.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/support/capture_line.h"
#include "tests/support/cli_run.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::cli;
using testsupport::CliRun;

// A capture of six readings of one sample (the last just above the outlier fence).
std::string sixReadings() {
    const double xyz[6][3] = {{78.50, 83.20, 88.90}, {78.52, 83.22, 88.86}, {78.47, 83.18, 88.93},
                              {78.55, 83.25, 88.88}, {78.49, 83.21, 88.91}, {78.65, 83.32, 88.77}};
    std::string bytes;
    for (int k = 0; k < 6; ++k)
        bytes += testsupport::captureLine(k + 1, "2026-01-05", xyz[k][0], xyz[k][1], xyz[k][2]);
    return bytes;
}

class CliAverage : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::writeBytes(dir.file("vexa-cm.ini"), "history=off\n");
        testsupport::writeBytes(dir.file("a.dat"), sixReadings());
        ASSERT_EQ(run({"convert", "a.dat", "a.col"}).status, 0);
    }
    CliRun run(const QStringList& arguments) { return cli(arguments, dir.path().string()); }
    testsupport::TempDir dir;
};

TEST_F(CliAverage, TheFiguresAreThoseWorkedApart) {
    const CliRun averaged = run({"average", "a.col", "--samples", "1-6", "--json"});
    ASSERT_EQ(averaged.status, 0) << averaged.err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(averaged.out)).object();
    EXPECT_EQ(o["n"].toInt(), 6);
    EXPECT_EQ(o["used"].toInt(), 5);
    EXPECT_EQ(o["outliers"].toArray(), QJsonArray({6}));
    const struct {
        const char* key;
        double value;
    } figures[] = {{"X", 78.506},          {"Y", 83.212},         {"Z", 88.896},
                   {"L", 93.1078429307},   {"a", -0.8037677668},  {"b", 0.3212591134},
                   {"mcdm", 0.0357343612}, {"s_L", 0.0113117340}, {"s_a", 0.0191092081},
                   {"s_b", 0.0358989058}};
    for (const auto& f : figures)
        EXPECT_NEAR(o[f.key].toDouble(), f.value, 1e-9) << f.key;
    EXPECT_EQ(o["needed"].toInt(), 6);
    // The outliers are positions in the list given, not in the project: readings 2 to 5 and a
    // far one, sample 6 of the project and the fifth of the list.
    std::string far = sixReadings();
    far.replace(far.find("X=78.65 Y=83.32 Z=88.77"), 23, "X=79.60 Y=84.10 Z=87.90");
    testsupport::writeBytes(dir.file("far.dat"), far);
    ASSERT_EQ(run({"convert", "far.dat", "far.col"}).status, 0);
    const CliRun listed = run({"average", "far.col", "--samples", "2-6", "--json"});
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(listed.out))["outliers"].toArray(),
              QJsonArray({5}))
        << listed.out;
}

TEST_F(CliAverage, TheAverageIsAddedAsASampleJudgedAsAny) {
    const CliRun added = run({"average", "a.col", "--samples", "1-5", "-o", "b.col"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_NE(added.out.find("样品\t0001-均值\n"), std::string::npos) << added.out;
    const CliRun shown = run({"show", "b.col"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    const QStringList lines = QString::fromStdString(shown.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7);
    // L*a*b* of the mean X, Y, Z and its difference from its readings' standard.
    EXPECT_TRUE(lines[6].startsWith("7\t0001-均值\t2026-01-05\t93.11\t-0.80\t0.32\t"))
        << lines[6].toStdString();
    EXPECT_EQ(
        run({"average", "a.col", "--samples", "2-3", "--name", "平均 7", "-o", "c.col"}).status, 2)
        << "a blank in the name";
}

TEST_F(CliAverage, EveryNameAtOnce) {
    for (const char* k : {"1", "2", "3"})
        ASSERT_EQ(run({"rename", "a.col", k, "红布"}).status, 0);
    for (const char* k : {"4", "5"})
        ASSERT_EQ(run({"rename", "a.col", k, "蓝布"}).status, 0);
    const CliRun averaged = run({"average", "a.col", "--by-name", "-o", "by.col", "--json"});
    ASSERT_EQ(averaged.status, 0) << averaged.err;
    const QJsonArray sets =
        QJsonDocument::fromJson(QByteArray::fromStdString(averaged.out)).array();
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets[0]["name"].toString(), "红布");
    EXPECT_EQ(sets[0]["n"].toInt(), 3);
    EXPECT_EQ(sets[1]["name"].toString(), "蓝布");
    EXPECT_NEAR(sets[1]["X"].toDouble(), (78.55 + 78.49) / 2, 1e-9);
    const QStringList names =
        QString::fromStdString(run({"show", "by.col"}).out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(names.size(), 3) << "two averages and the one reading of its own";
    EXPECT_TRUE(names[0].startsWith("1\t红布\t"));
    EXPECT_TRUE(names[1].startsWith("2\t蓝布\t"));
    EXPECT_TRUE(names[2].startsWith("3\t0006\t"));
}

// The lab's record notes which measurements an average was made of, and which were set aside;
// the average itself is a measurement recorded as any, found by the name and values the event
// gives.
TEST_F(CliAverage, TheRecordNotesWhatTheAverageWasMadeOf) {
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "history=sqlite://lab.sqlite\n");
    ASSERT_EQ(run({"convert", "a.dat", "a.col"}).status, 0);
    const CliRun averaged = run({"average", "a.col", "--samples", "1-6", "-o", "a.col"});
    ASSERT_EQ(averaged.status, 0) << averaged.err;
    const CliRun log = run({"history", "log", "--sample", "0001-均值", "--json"});
    ASSERT_EQ(log.status, 0) << log.err;
    QJsonObject noted, recorded;
    for (const QJsonValue& e :
         QJsonDocument::fromJson(QByteArray::fromStdString(log.out)).array()) {
        if (e["kind"] == "averaged") noted = e.toObject();
        if (e["kind"] == "recorded") recorded = e.toObject();
    }
    ASSERT_FALSE(noted.isEmpty()) << log.out;
    ASSERT_FALSE(recorded.isEmpty()) << log.out;
    const QJsonObject detail = noted["new"].toObject();
    const QJsonArray readings = detail["readings"].toArray();
    ASSERT_EQ(readings.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(readings[i]["name"].toString(), QString("000%1").arg(i + 1));
        EXPECT_EQ(readings[i]["measurement"].toInt(), i + 1) << "the history's own numbers";
    }
    ASSERT_EQ(detail["outliers"].toArray().size(), 1);
    EXPECT_EQ(detail["outliers"][0]["name"].toString(), "0006");
    EXPECT_NEAR(detail["mcdm"].toDouble(), 0.0357343612, 1e-9);
    // The average as its measurement was recorded.
    for (const QString key : {"X", "Y", "Z", "name", "measured"})
        EXPECT_EQ(detail["average"][key], recorded["new"][key]) << key.toStdString();
    const CliRun text = run({"history", "log", "--sample", "0001-均值"});
    EXPECT_NE(text.out.find("5 个读数的平均：0001、0002、0003、0004、0005；剔除 0006"),
              std::string::npos)
        << text.out;
}

TEST_F(CliAverage, FewerThanTwoReadingsWriteNothing) {
    const struct {
        QStringList arguments;
        const char* says;
    } refusals[] = {
        {{"average", "a.col", "--samples", "3", "-o", "one.col"}, "at least 2 readings"},
        {{"average", "a.col", "--by-name"}, "with -o OUT.col"},
        {{"average", "a.col", "--samples", "1-2", "--fraction", "0", "-o", "one.col"},
         "bad --fraction"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.arguments.join(' ').toStdString());
        const CliRun refused = run(r.arguments);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.err.find(r.says), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("one.col")));
    }
}

}  // namespace

namespace {

// vexa-cli agreement: two meters' projects of the same tiles, paired by name; the figures of the
// pairs from the L*a*b* the projects keep (the figures themselves are checked against a separate
// computation in the colour library's tests).
TEST(CliAgreement, PairsByNameAndSaysWhatIsUnpaired) {
    testsupport::TempDir dir;
    const std::string folder = dir.path().string();
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "history=off\n");
    std::string a, b;
    for (int k = 0; k < 3; ++k) {
        a += testsupport::captureLine(k + 1, "2026-01-05", 78.50 + k, 83.20, 88.90);
        b += testsupport::captureLine(k + 1, "2026-01-05", 78.61 + k, 83.24, 88.71);
    }
    testsupport::writeBytes(dir.file("a.dat"), a);
    testsupport::writeBytes(dir.file("b.dat"), b);
    ASSERT_EQ(cli({"convert", "a.dat", "a.col"}, folder).status, 0);
    ASSERT_EQ(cli({"convert", "b.dat", "b.col"}, folder).status, 0);
    ASSERT_EQ(cli({"rename", "b.col", "3", "备用"}, folder).status, 0);
    const CliRun json = cli({"agreement", "a.col", "b.col", "--json"}, folder);
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    const QJsonArray pairs = o["pairs"].toArray();
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(o["unpaired"].toArray(), QJsonArray({"0003", "备用"}));
    // ΔE*ab of each pair from the L*a*b* show prints.
    const auto labOf = [&](const char* project, int line) {
        const QStringList rows = QString::fromStdString(cli({"show", project}, folder).out)
                                     .split('\n', Qt::SkipEmptyParts);
        const QStringList cells = rows[line].split('\t');
        return std::array<double, 3>{cells[3].toDouble(), cells[4].toDouble(), cells[5].toDouble()};
    };
    double sum = 0;
    for (int i = 0; i < 2; ++i) {
        const auto p = labOf("a.col", i), q = labOf("b.col", i);
        const double deab = std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]);
        EXPECT_NEAR(pairs[i]["deab"].toDouble(), deab, 1e-9) << i;
        EXPECT_NEAR(pairs[i]["dL"].toDouble(), q[0] - p[0], 1e-9) << i;
        sum += deab;
    }
    EXPECT_NEAR(o["mean_deab"].toDouble(), sum / 2, 1e-9);
    for (const char* key : {"mean_de00", "max_de00", "max_deab", "bias_L", "bias_a", "bias_b"})
        EXPECT_TRUE(o.contains(key)) << key;
    const CliRun listed = cli({"agreement", "a.col", "b.col"}, folder);
    EXPECT_EQ(listed.out.rfind("样品\tΔE*ab\tΔE00\tdL*\tda*\tdb*\n0001\t", 0), 0u) << listed.out;
    EXPECT_NE(listed.out.find("\n未配对\t0003,备用\n"), std::string::npos) << listed.out;
    // No namesake at all: nothing to compare.
    ASSERT_EQ(cli({"rename", "b.col", "1", "X1"}, folder).status, 0);
    ASSERT_EQ(cli({"rename", "b.col", "2", "X2"}, folder).status, 0);
    EXPECT_EQ(cli({"agreement", "a.col", "b.col"}, folder).status, 1);
}

}  // namespace

namespace {

// vexa-cli tiles: a tile kept, the meter checked on it (合格 exit 0, 超差 exit 1), every check
// kept with where it was made, and the checks of two workstations while the lab was away sent
// once each when it is back.
TEST(CliTiles, ChecksAreJudgedKeptAndSentOnce) {
    testsupport::TempDir first, second, lab;
    const std::string labFile = lab.file("lab.sqlite");
    const auto point = [&](const testsupport::TempDir& ws, const std::string& history) {
        testsupport::writeBytes(ws.file("vexa-cm.ini"), "history=" + history + "\n");
    };
    point(first, "sqlite://" + labFile);
    point(second, "sqlite://" + labFile);
    const auto in = [](const testsupport::TempDir& ws, const QStringList& arguments) {
        return cli(arguments, ws.path().string());
    };
    ASSERT_EQ(in(first, {"tiles", "add", "绿砖 G-1", "--lab", "93.10", "-0.79", "0.31"}).status, 0);
    EXPECT_EQ(in(second, {"tiles", "add", "绿砖 G-1", "--lab", "90", "0", "0"}).status, 2)
        << "one name, one tile";
    const CliRun due = in(second, {"tiles", "due"});
    EXPECT_EQ(due.status, 1);
    EXPECT_EQ(due.out, "绿砖 G-1\t从未校验\n");

    const CliRun pass = in(first, {"tiles", "check", "绿砖 G-1", "--xyz", "78.50", "83.20", "88.90",
                                   "--port", "/dev/ttyS0"});
    EXPECT_EQ(pass.status, 0) << pass.err;
    EXPECT_EQ(pass.out.rfind("校验砖\t绿砖 G-1\nΔE*ab\t", 0), 0u) << pass.out;
    EXPECT_NE(pass.out.find("\n判定\t合格\n"), std::string::npos) << pass.out;
    const CliRun fail =
        in(first, {"tiles", "check", "绿砖 G-1", "--xyz", "79.50", "83.20", "88.90"});
    EXPECT_EQ(fail.status, 1);
    EXPECT_NE(fail.out.find("\nda*\t1.98\n"), std::string::npos) << fail.out;
    EXPECT_NE(fail.out.find("\n判定\t超差\n"), std::string::npos) << fail.out;
    EXPECT_EQ(in(first, {"tiles", "due"}).status, 0) << "checked today";

    // The lab away: a check at each workstation, kept locally; back, each reaches the lab once.
    point(first, "postgresql://qc@127.0.0.1:1/lab?sslmode=disable");
    point(second, "postgresql://qc@127.0.0.1:1/lab?sslmode=disable");
    EXPECT_EQ(in(first, {"tiles", "check", "绿砖 G-1", "--xyz", "78.51", "83.20", "88.90"}).status,
              0);
    EXPECT_EQ(in(second, {"tiles", "check", "绿砖 G-1", "--xyz", "78.52", "83.20", "88.90"}).status,
              0);
    point(first, "sqlite://" + labFile);
    point(second, "sqlite://" + labFile);
    for (const testsupport::TempDir* ws : {&first, &second})
        ASSERT_EQ(in(*ws, {"tiles", "list"}).status, 0);  // each sends what it kept
    for (int round = 0; round < 2; ++round) {             // synced again: nothing twice
        for (const testsupport::TempDir* ws : {&first, &second}) {
            const CliRun log = in(*ws, {"tiles", "log", "绿砖 G-1"});
            ASSERT_EQ(log.status, 0) << log.err;
            EXPECT_EQ(QString::fromStdString(log.out).count('\n'), 1 + 4) << log.out;
        }
    }
    const CliRun listed = in(second, {"tiles", "log", "绿砖 G-1"});
    EXPECT_NE(listed.out.find("\t/dev/ttyS0\t93.10\t-0.79\t0.31\t0.00\t合格\n"), std::string::npos)
        << listed.out;
    // In English (the last check: the counts above are done): the titles and the verdicts, the
    // tile's name as it is, the same numbers.
    const CliRun english = in(
        first, {"tiles", "check", "绿砖 G-1", "--xyz", "79.50", "83.20", "88.90", "--lang", "en"});
    EXPECT_EQ(english.status, 1);
    EXPECT_EQ(english.out.rfind("Tile\t绿砖 G-1\nΔE*ab\t", 0), 0u) << english.out;
    EXPECT_NE(english.out.find("\nda*\t1.98\n"), std::string::npos) << english.out;
    EXPECT_NE(english.out.find("\nVerdict\tFail\n"), std::string::npos) << english.out;
    const CliRun log = in(first, {"tiles", "log", "绿砖 G-1", "--lang", "zh+en"});
    EXPECT_EQ(log.out.rfind("时间 Date\t操作员 Operator\t", 0), 0u) << log.out;
    EXPECT_NE(log.out.find("\t合格 Pass\n"), std::string::npos) << log.out;
    EXPECT_EQ(in(first, {"tiles", "due", "--lang", "en"}).out, "No meter check is due\n");
    EXPECT_EQ(in(first, {"tiles", "list", "--lang", "fr"}).status, 2);
}

// A tile's checks as an individuals chart: a meter steady for ten checks, then one far off,
// breaks rule 1 at that check.
TEST(CliTiles, TheLogChartsTheChecksAsProcessControlDoes) {
    testsupport::TempDir ws;
    testsupport::writeBytes(ws.file("vexa-cm.ini"), "history=off\n");
    const std::string folder = ws.path().string();
    ASSERT_EQ(cli({"tiles", "add", "T", "--lab", "93.0", "-0.8", "0.3"}, folder).status, 0);
    for (int k = 0; k < 10; ++k) {
        const QString X = QString::number(78.50 + 0.01 * (k % 2), 'f', 2);
        cli({"tiles", "check", "T", "--xyz", X, "83.20", "88.90"}, folder);
    }
    cli({"tiles", "check", "T", "--xyz", "79.40", "83.20", "88.90"}, folder);
    const CliRun log = cli({"tiles", "log", "T", "--json"}, folder);
    ASSERT_EQ(log.status, 0) << log.err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(log.out)).object();
    EXPECT_EQ(o["n"].toInt(), 11);
    for (const char* key : {"cl", "sigma", "mr_bar", "ucl", "lcl", "mr_ucl"})
        EXPECT_TRUE(o.contains(key)) << key;
    bool ruleOneAtTheLast = false;
    for (const QJsonValue& v : o["violations"].toArray())
        ruleOneAtTheLast |= v["rule"].toInt() == 1 && v["sample"].toInt() == 11;
    EXPECT_TRUE(ruleOneAtTheLast) << log.out;
    EXPECT_GT(o["ucl"].toDouble(), o["cl"].toDouble());
}

}  // namespace
