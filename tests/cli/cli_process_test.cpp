// vexa-cli spc and shade: the figures of a project's samples as worked outside the program, the
// same figures from the history's rows of those samples, and the 555 codes of samples worked by
// hand.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/stored_project.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::cli;
using testsupport::CliRun;
using testsupport::Stored;
using testsupport::writeProject;

QJsonObject json(const CliRun& run) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

TEST(CliProcess, SpcGivesTheFiguresOfTheWorkedSeries) {
    testsupport::TempDir dir;
    const std::string project = writeProject(dir, testsupport::stepSamples());
    const CliRun run = cli({"spc", QString::fromStdString(project), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject o = json(run);
    EXPECT_EQ(o["n"].toInt(), 14);
    EXPECT_NEAR(o["cl"].toDouble(), 0.23, 1e-9);
    EXPECT_NEAR(o["mr_bar"].toDouble(), 0.1838461538, 1e-9);
    EXPECT_NEAR(o["sigma"].toDouble(), 0.1629841789, 1e-9);
    EXPECT_NEAR(o["ucl"].toDouble(), 0.7189525368, 1e-9);
    EXPECT_NEAR(o["lcl"].toDouble(), -0.2589525368, 1e-9);
    EXPECT_NEAR(o["mr_ucl"].toDouble(), 0.6006253846, 1e-9);
    // da*, db* never change: T² is not defined, its limit is (14 points).
    EXPECT_TRUE(o["t2_ucl"].isDouble());
    const QJsonArray violations = o["violations"].toArray();
    ASSERT_EQ(violations.size(), 1);
    EXPECT_EQ(violations[0].toObject()["rule"].toInt(), 4);
    EXPECT_EQ(violations[0].toObject()["sample"].toInt(), 14);

    // The listing: the same figures to four decimals, the caveat, the violation with its name.
    const CliRun text = cli({"spc", QString::fromStdString(project)});
    ASSERT_EQ(text.status, 0) << text.err;
    const QString out = QString::fromStdString(text.out);
    EXPECT_TRUE(out.contains("CL\t0.2300\n")) << text.out;
    EXPECT_TRUE(out.contains("σ̂\t0.1630\n")) << text.out;
    EXPECT_TRUE(out.contains("少于 20 个数值")) << text.out;
    EXPECT_TRUE(out.contains("4\t14\tS014\t连续 8 点在中心线同侧\n")) << text.out;
}

// The moving-range chart's own breaks, each point's T² and those beyond its limit, and a colour
// difference's lower limit, which stops at 0.
TEST(CliProcess, SpcFlagsTheRangesAndTSquaredBreaksAndNoDifferenceBelowZero) {
    testsupport::TempDir dir;
    // Spread in every direction, with one sample far off in all three at the eighth.
    std::vector<Stored> samples;
    for (int i = 0; i < 12; ++i) {
        const double far = i == 7 ? 1.2 : 0.0;
        samples.push_back({93.0, -0.5, 2.0, 0.05 * (i % 3) - 0.05 + far,
                           0.04 * (i % 4) - 0.06 + far, 0.03 * ((i + 1) % 5) - 0.06 - far});
    }
    const std::string project = writeProject(dir, samples);
    const CliRun run = cli({"spc", QString::fromStdString(project), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject o = json(run);
    const QJsonArray t2 = o["t2"].toArray();
    ASSERT_EQ(t2.size(), 12) << "one T² a point";
    QJsonArray beyond;
    for (int i = 0; i < t2.size(); ++i) {
        ASSERT_TRUE(t2[i].isDouble()) << i;
        if (t2[i].toDouble() > o["t2_ucl"].toDouble()) beyond.append(i + 1);
    }
    EXPECT_EQ(o["t2_violations"].toArray(), beyond);
    EXPECT_TRUE(beyond.contains(8)) << run.out;
    // dL* jumps 1.2 into the eighth and back out of it: the ranges ending at 8 and 9 break.
    EXPECT_EQ(o["mr_violations"].toArray(), (QJsonArray{8, 9})) << run.out;

    // The judged difference (CIE 1976 of these small differences) cannot be negative: its lower
    // limit is 0, where 3σ̂ below the centre would be below it.
    const CliRun de = cli({"spc", QString::fromStdString(project), "--json", "--quantity", "de",
                           "--formula", "de76"});
    ASSERT_EQ(de.status, 0) << de.err;
    const QJsonObject d = json(de);
    ASSERT_TRUE(d["cl"].isDouble() && d["sigma"].isDouble());
    ASSERT_LT(d["cl"].toDouble() - 3 * d["sigma"].toDouble(), 0) << de.out;
    EXPECT_EQ(d["lcl"].toDouble(), 0.0) << de.out;

    // Too few points for T²: each one null, none flagged.
    const std::string four =
        writeProject(dir, std::vector<Stored>(samples.begin(), samples.begin() + 4));
    const QJsonObject few = json(cli({"spc", QString::fromStdString(four), "--json"}));
    EXPECT_EQ(few["t2"].toArray(),
              (QJsonArray{QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue()}));
    EXPECT_TRUE(few["t2_violations"].toArray().isEmpty());
}

TEST(CliProcess, UndefinedFiguresAreNullAndBadRequestsAreRefused) {
    testsupport::TempDir dir;
    const std::string one = writeProject(dir, {{93.1, -0.5, 2, 0.1, 0, 0}});
    const CliRun run = cli({"spc", QString::fromStdString(one), "--json", "--quantity", "da"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject o = json(run);
    EXPECT_EQ(o["n"].toInt(), 1);
    EXPECT_EQ(o["cl"].toDouble(), 0);
    for (const char* key :
         {"sigma", "mr_bar", "ucl", "lcl", "mr_ucl", "cp", "cpk", "pp", "ppk", "t2_ucl"})
        EXPECT_TRUE(o[key].isNull()) << key;
    EXPECT_TRUE(o["violations"].toArray().isEmpty());

    const struct {
        QStringList arguments;
        const char* said;
    } refused[] = {
        {{"spc"}, "spc takes a project or --history"},
        {{"spc", QString::fromStdString(one), "--quantity", "dE"}, "--quantity takes"},
        {{"spc", QString::fromStdString(one), "--history"}, "(not both)"},
        {{"shade", QString::fromStdString(one), "--cmc", "2"}, "--cmc takes l:c"},
        {{"shade", QString::fromStdString(one), "--block", "0"}, "--block takes"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.arguments.join(' ').toStdString());
        const CliRun bad = cli(r.arguments);
        EXPECT_EQ(bad.status, 2);
        EXPECT_NE(bad.err.find(r.said), std::string::npos) << bad.err;
    }
}

TEST(CliProcess, TheHistorysRowsOfTheSamplesGiveTheSameFigures) {
    testsupport::TempDir dir;
    const std::string project = writeProject(dir, testsupport::stepSamples());
    const std::string folder = dir.path().string();
    ASSERT_EQ(cli({"history", "import", QString::fromStdString(project)}, folder).status, 0);
    for (const char* quantity : {"dL", "de"}) {
        SCOPED_TRACE(quantity);
        const CliRun fromProject =
            cli({"spc", QString::fromStdString(project), "--json", "--quantity", quantity}, folder);
        const CliRun fromHistory =
            cli({"spc", "--history", "--json", "--quantity", quantity}, folder);
        ASSERT_EQ(fromHistory.status, 0) << fromHistory.err;
        EXPECT_EQ(json(fromHistory), json(fromProject));
        EXPECT_EQ(json(fromHistory)["n"].toInt(), 14);
    }
    // A filter that keeps no row: an empty series, said as such.
    const CliRun none = cli({"spc", "--history", "--json", "--name", "nothing"}, folder);
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(json(none)["n"].toInt(), 0);
    EXPECT_TRUE(json(none)["cl"].isNull());
}

TEST(CliProcess, ShadeCodesOfSamplesWorkedByHand) {
    // Against L* 50, a* 0, b* 20 (the core's worked cases): 0.8 lighter 655, 2.5 darker 355,
    // 0.6 more chroma 565, the standard itself 555 (twice).
    testsupport::TempDir dir;
    const std::string project = writeProject(dir, {{50.8, 0, 20, 0.8, 0, 0},
                                                   {47.5, 0, 20, -2.5, 0, 0},
                                                   {50, 0, 20.6, 0, 0, 0.6},
                                                   {50, 0, 20, 0, 0, 0},
                                                   {50, 0, 20, 0, 0, 0}});
    // The default block: two thirds of the pass limit, 1.00 in the settings written here.
    testsupport::writeBytes(dir.file("vexa60.ini"),
                            "0 1.000000 2.000000 0.100000 0.200000 0.100000 0.300000 0.100000 "
                            "0.300000 0 0 0 0 0 50 0 20\r\n");
    const CliRun run = cli({"shade", QString::fromStdString(project)}, dir.path().string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "1\tS001\t655\n2\tS002\t355\n3\tS003\t565\n4\tS004\t555\n5\tS005\t555\n\n"
              "355\t1\n555\t2\n565\t1\n655\t1\n");
    // CMC(1:1) halves S_L's weight twice over: 2.5 darker is −3.45 blocks.
    const CliRun oneToOne =
        cli({"shade", QString::fromStdString(project), "--cmc", "1:1"}, dir.path().string());
    EXPECT_NE(oneToOne.out.find("2\tS002\t255\n"), std::string::npos) << oneToOne.out;
    // Blocks of 0.4: 2.5 darker is −2.87 blocks; the block in vexa-cm.ini counts the same.
    const CliRun small =
        cli({"shade", QString::fromStdString(project), "--block", "0.4"}, dir.path().string());
    EXPECT_NE(small.out.find("2\tS002\t255\n"), std::string::npos) << small.out;
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "shade-block=0.4\r\n");
    const CliRun kept = cli({"shade", QString::fromStdString(project)}, dir.path().string());
    EXPECT_EQ(kept.out, small.out);
}

}  // namespace
