// vexa-cli through the real executable: each command on golden files, and its errors.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>

#include "tests/support/cli_run.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/holds_chinese.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::dataFile;
using testsupport::readBytes;
using testsupport::writeBytes;

using testsupport::cli;
using testsupport::CliRun;

QString data(const std::string& name) {
    return QString::fromStdString(dataFile(name));
}

// `vexa-cli read` of the meter emulator started with `switches`, into `project` with its capture
// in `dir`; with `fileSizeLimit`, the tool's writes stop there (a full disk).
CliRun readEmulator(const QStringList& switches, const testsupport::TempDir& dir,
                    const QString& project, rlim_t fileSizeLimit = 0) {
    QProcess meter;
    meter.start(VEXA_METER_EMULATOR, switches);
    if (!meter.waitForReadyRead(5000)) return {};
    const QString device = QString::fromLocal8Bit(meter.readLine()).trimmed();
    const QStringList arguments = {
        "read", "--port", device, "--capture-dir", QString::fromStdString(dir.path().string()),
        project};
    CliRun run;
    if (fileSizeLimit > 0) {
        testsupport::FileSizeLimit limit(fileSizeLimit);
        run = cli(arguments);
    } else {
        run = cli(arguments);
    }
    meter.kill();
    meter.waitForFinished();
    return run;
}

// The golden project of ten samples: the whole file, its header line, its sample lines.
struct ProjectParts {
    std::string whole, header, lines;
};
ProjectParts tenSamples() {
    const std::string whole = readBytes(dataFile("ten_samples.col"));
    const std::size_t headerEnd = whole.find("\r\n") + 2;
    return {whole, whole.substr(0, headerEnd), whole.substr(headerEnd)};
}

// A failure is exactly one line on standard error, and nothing on standard output.
void expectOneLineFailure(const CliRun& run, int status, const std::string& containing) {
    EXPECT_EQ(run.status, status);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("vexa-cli: "), std::string::npos);
    EXPECT_NE(run.err.find(containing), std::string::npos) << run.err;
}

TEST(Cli, ShowJudgesWithTheSettingsAsTheProgramLoadsThem) {
    testsupport::TempDir dir;  // no vexa60.ini here: the missing-file values
    const CliRun plain = cli({"show", data("ten_samples.col")}, dir.path().string());
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, readBytes(dataFile("cli/show_ten_samples.txt")));
    const CliRun strict =
        cli({"show", data("ten_samples.col"), "--settings", data("cli/strict.ini")});
    EXPECT_EQ(strict.out, readBytes(dataFile("cli/show_strict.txt")));
}

TEST(Cli, CalcPrintsEveryDerivedFieldAtFullPrecision) {
    const CliRun run = cli({"calc", "78.5", "83.2", "88.9", "--std", "93", "-0.5", "2",
                            "--hunter-std", "91", "-1", "1.5"});
    EXPECT_EQ(run.status, 0);
    // Every line printed before, unchanged, then the other formulas and the yellowness.
    const std::string before = readBytes(dataFile("cli/calc_worked_example.txt"));
    EXPECT_EQ(run.out.substr(0, before.size()), before);
    EXPECT_NE(run.out.find("dEstar=1.71888"), std::string::npos) << "the computed dE*";
    const QStringList added =
        QString::fromStdString(run.out.substr(before.size())).split('\n', Qt::SkipEmptyParts);
    QStringList names;
    for (const QString& line : added)
        names << line.section('=', 0, 0);
    EXPECT_EQ(names, (QStringList{"de76", "de00", "decmc", "de94", "yi"}));
    const auto value = [&](const char* name) {
        for (const QString& line : added)
            if (line.section('=', 0, 0) == name) return line.section('=', 1).toDouble();
        return -1.0;
    };
    const std::size_t dE = run.out.find("dEstar=");
    EXPECT_EQ(value("de76"), std::stod(run.out.substr(dE + 7))) << "CIE 1976 is the meter's dE*";
    EXPECT_NEAR(value("yi"), 100 * (1.3013 * 78.5 - 1.1498 * 88.9) / 83.2, 1e-12);
    for (const char* name : {"de00", "decmc", "de94"})
        EXPECT_GT(value(name), 0) << name;
}

// diff: every formula between a sample and a standard given in L*a*b*, with its parts.
TEST(Cli, DiffPrintsEveryFormulaAndChecksItsFactors) {
    const auto lines = [](const CliRun& run) {
        std::map<std::string, double> values;
        for (const QString& line : QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts))
            values[line.section('=', 0, 0).toStdString()] = line.section('=', 1).toDouble();
        return values;
    };
    // A published CIEDE2000 pair: 4.3065.
    const CliRun run = cli({"diff", "50", "2.5", "0", "--std", "50", "0", "-2.5"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto values = lines(run);
    EXPECT_EQ(values.size(), 16u);
    EXPECT_NEAR(values["de00"], 4.3065, 5e-5);
    EXPECT_NEAR(values["de76"], std::sqrt(12.5), 1e-12);
    EXPECT_EQ(values["dL76"], 0);
    EXPECT_GT(values["dH00"], 0) << "a turn from blue towards red is counter-clockwise";

    // Factors weigh the lightness difference: with one, each option changes its formula only.
    const auto lighter = [&](QStringList options) {
        return lines(
            cli(QStringList{"diff", "53", "2.5", "0", "--std", "50", "0", "-2.5"} + options));
    };
    const auto plain = lighter({});
    const auto weighted = lighter({"--cmc", "1:1", "--cie94", "textiles", "--kl", "2"});
    EXPECT_GT(weighted.at("decmc"), plain.at("decmc")) << "l = 1 weighs lightness more";
    EXPECT_LT(weighted.at("de94"), plain.at("de94")) << "textiles: kL = 2";
    EXPECT_LT(weighted.at("de00"), plain.at("de00")) << "kL = 2";
    EXPECT_EQ(weighted.at("de76"), plain.at("de76"));

    const struct {
        QStringList extra;
        const char* message;
    } bad[] = {{{"--cmc", "2"}, "--cmc takes l:c"},
               {{"--cmc", "0:1"}, "--cmc takes l:c"},
               {{"--kl", "0"}, "--kl takes a number above 0"},
               {{"--cie94", "paint"}, "--cie94 takes graphic or textiles"}};
    for (const auto& b : bad) {
        const CliRun failed =
            cli(QStringList{"diff", "50", "2.5", "0", "--std", "50", "0", "-2.5"} + b.extra);
        EXPECT_EQ(failed.status, 2);
        EXPECT_NE(failed.err.find(b.message), std::string::npos) << failed.err;
    }
    EXPECT_EQ(cli({"diff", "50", "2.5", "--std", "50", "0", "-2.5"}).status, 2) << "usage";
}

TEST(Cli, ConvertRecalcAndExportWriteTheGoldenFiles) {
    testsupport::TempDir dir;
    EXPECT_EQ(cli({"convert", data("capture_three.dat"), QString::fromStdString(dir.file("p.col"))})
                  .status,
              0);
    EXPECT_EQ(readBytes(dir.file("p.col")), readBytes(dataFile("capture_three.col")));

    writeBytes(dir.file("ten.col"), readBytes(dataFile("ten_samples.col")));
    EXPECT_EQ(
        cli({"recalc", QString::fromStdString(dir.file("ten.col")), "--std", "93", "-0.5", "2"})
            .status,
        0);
    EXPECT_EQ(readBytes(dir.file("ten.col")), readBytes(dataFile("cli/recalc_93_-0.5_2.col")));

    const QString csv = QString::fromStdString(dir.file("out.csv"));
    EXPECT_EQ(cli({"export", data("ten_samples.col"), "--csv", csv, "--samples", "4,1,3"}).status,
              0);
    const std::string bytes = readBytes(csv.toStdString());
    EXPECT_EQ(bytes, readBytes(dataFile("cli/export_1_3-4.csv")));
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << "a byte-order mark";
    EXPECT_NE(bytes.find("\r\n1,A001,2006-08-07,78.50,"), std::string::npos);
}

TEST(Cli, ReportWritesThePdfOfOneSample) {
    testsupport::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("报告 3.pdf"));
    const CliRun run = cli({"report", data("ten_samples.col"), "--sample", "3", "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err;
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    text.waitForFinished(20000);
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(content.contains("测试报告"));
    EXPECT_TRUE(content.contains("A003"));
    EXPECT_TRUE(content.contains("2006-08-09"));
    EXPECT_TRUE(content.contains("合格(dE*<0.15)"));
    EXPECT_FALSE(std::filesystem::exists(pdf.toStdString() + ".partial"));
}

// The text of the PDF a vexa-cli command writes to `pdf`, run in `locale` with no history.
QString pdfOfCommand(const QStringList& arguments, const QString& pdf, const QString& locale) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VEXA_HISTORY", "off");
    environment.insert("LANG", locale);
    environment.remove("LC_ALL");
    environment.remove("LC_MESSAGES");
    process.setProcessEnvironment(environment);
    process.start(VEXA_CLI, arguments);
    process.waitForFinished(30000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    text.waitForFinished(20000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

using testsupport::holdsChinese;

// report --lang: the test report in English has no Chinese but the sample's name; in both
// languages each caption is Chinese first; the numbers read the same in every language; the
// language of the locale when none is given; another word is refused.
TEST(Cli, ReportInEnglishAndInBothLanguages) {
    testsupport::TempDir dir;
    const auto reportText = [&](const QStringList& extra, const QString& locale = "C") {
        const QString pdf = QString::fromStdString(dir.file("r.pdf"));
        return pdfOfCommand(
            QStringList{"report", data("ten_samples.col"), "--sample", "3", "--pdf", pdf} + extra,
            pdf, locale);
    };
    const auto chinese = [](const QString& t) { return holdsChinese(t); };
    const QString english = reportText({"--lang", "en"});
    EXPECT_TRUE(english.contains("Test Report")) << english.toStdString();
    EXPECT_TRUE(english.contains("A003"));
    EXPECT_TRUE(english.contains("Pass(dE*<0.15)")) << english.toStdString();
    EXPECT_FALSE(chinese(english)) << english.toStdString();
    const QString both = reportText({"--lang", "zh+en"});
    EXPECT_TRUE(both.contains("测试报告 Test Report")) << both.toStdString();
    EXPECT_TRUE(both.contains("合格 Pass(dE*<0.15)"));
    // The numbers are the same numbers.
    for (const char* value : {"X=78.95", "dL*=0.22", "L*=93.10"}) {
        EXPECT_TRUE(english.contains(value)) << value;
        EXPECT_TRUE(both.contains(value)) << value;
    }
    // No --lang: the locale's language, Chinese where it says nothing.
    EXPECT_TRUE(reportText({}, "en_US.UTF-8").contains("Test Report"));
    EXPECT_TRUE(reportText({}).contains("测试报告"));
    const CliRun refused = cli({"report", data("ten_samples.col"), "--sample", "3", "--pdf",
                                QString::fromStdString(dir.file("x.pdf")), "--lang", "fr"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("zh, en or zh+en"), std::string::npos) << refused.err;
}

// report --batch --lang: the batch report's captions, columns, verdicts, statistics and page
// line in English (the sample names are ASCII here, so no Chinese at all), in both languages
// Chinese first; the sample lines read the same numbers in every wording.
TEST(Cli, BatchReportInEnglishAndInBothLanguages) {
    testsupport::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("b.pdf"));
    const auto batchText = [&](const QString& wording) {
        QStringList arguments{"report", data("ten_samples.col"), "--batch", "--pdf", pdf};
        if (!wording.isEmpty()) arguments << "--lang" << wording;
        return pdfOfCommand(arguments, pdf, "C");
    };
    const QString english = batchText("en");
    for (const char* caption :
         {"Batch Test Report", "Project: ", "Judged against: ", "Tolerances: ", "Formula: ",
          "Samples: 10", "Page 1 of 1", "Verdict", "Mean", "Pass"})
        EXPECT_TRUE(english.contains(caption)) << caption << "\n" << english.toStdString();
    EXPECT_FALSE(holdsChinese(english)) << english.toStdString();
    const QString both = batchText("zh+en");
    for (const char* caption :
         {"批量检测报告 Batch Test Report", "工程 Project: ", "第 1 页 / 共 1 页 Page 1 of 1"})
        EXPECT_TRUE(both.contains(caption)) << caption << "\n" << both.toStdString();
    const QString chinese = batchText("");
    EXPECT_TRUE(chinese.contains("批量检测报告"));
    EXPECT_FALSE(chinese.contains("Batch Test Report"));
    // Sample A003's line: its values the same in the three wordings.
    const auto valuesOf = [](const QString& text) {
        for (const QString& line : text.split('\n')) {
            if (line.contains("A003")) {
                QStringList numbers;
                for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) {
                    bool number = false;
                    word.toDouble(&number);
                    if (number) numbers << word;
                }
                return numbers;
            }
        }
        return QStringList{};
    };
    EXPECT_GE(valuesOf(chinese).size(), 7);
    EXPECT_EQ(valuesOf(english), valuesOf(chinese));
    EXPECT_EQ(valuesOf(both), valuesOf(chinese));
}

// spc --lang: the titles, figures' labels, caveat and rules in English, the numbers and sample
// names as they are; without it, today's Chinese.
TEST(Cli, ProcessControlInEnglish) {
    const CliRun chinese = cli({"spc", data("ten_samples.col")});
    const CliRun english = cli({"spc", data("ten_samples.col"), "--lang", "en"});
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(chinese.out.rfind("量\tdL*\n", 0), 0u) << chinese.out;
    EXPECT_EQ(english.out.rfind("Quantity\tdL*\n", 0), 0u) << english.out;
    for (const char* line : {"\nMR mean\t0.3467\n", "\nRule\tSample\tName\tMeaning\n",
                             "\nT²\t6\tB001\tT² above its upper limit\n"})
        EXPECT_NE(english.out.find(line), std::string::npos) << line << "\n" << english.out;
    EXPECT_FALSE(holdsChinese(QString::fromStdString(english.out))) << english.out;
    // Line for line, the numbers are the same.
    const auto numbersOf = [](const std::string& out) {
        QStringList numbers;
        for (const QString& line : QString::fromStdString(out).split('\n')) {
            const QString value = line.section('\t', 1, 1);
            bool isNumber = false;
            value.toDouble(&isNumber);
            numbers << (isNumber ? value : QString());
        }
        return numbers;
    };
    EXPECT_EQ(numbersOf(english.out), numbersOf(chinese.out));
}

// show and stats --lang: the titles and words in English, the numbers and names as they are,
// and as before without the option.
TEST(Cli, ShowAndStatsInEnglish) {
    const CliRun shown = cli({"show", data("ten_samples.col"), "--header", "--lang", "en"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out.substr(0, shown.out.find('\n')),
              "No.\tSample\tDate\tL*\ta*\tb*\tdL*\tda*\tdb*\tdE*\tdL* Verdict\tda* Verdict\tdb* "
              "Verdict\tVerdict");
    const CliRun chinese = cli({"show", data("ten_samples.col")});
    // Line 3 (A003): the same numbers, its words in English.
    const auto line = [](const std::string& out, int n) {
        std::size_t at = 0;
        for (int i = 0; i < n; ++i)
            at = out.find('\n', at) + 1;
        return out.substr(at, out.find('\n', at) - at);
    };
    EXPECT_EQ(line(shown.out, 3),
              "3\tA003\t2006-08-09\t93.32\t-0.84\t0.33\t0.22\t-0.05\t0.02\t0.20\t"
              "Lighter, fail\tPass\tPass\tCast");
    EXPECT_EQ(line(chinese.out, 2),
              "3\tA003\t2006-08-09\t93.32\t-0.84\t0.33\t0.22\t-0.05\t0.02\t0.20\t"
              "偏亮 超差\t合格\t合格\t偏色");
    const CliRun stats = cli({"stats", data("ten_samples.col"), "--lang", "en"});
    ASSERT_EQ(stats.status, 0) << stats.err;
    EXPECT_EQ(stats.out.substr(0, stats.out.find('\t')), "Statistics");
    EXPECT_NE(stats.out.find("\nMean\t93.0520"), std::string::npos) << stats.out;
    EXPECT_NE(stats.out.find("\nPassed\t"), std::string::npos);
    EXPECT_EQ(cli({"stats", data("ten_samples.col"), "--lang", "de"}).status, 2);
}

// stats, and show/export by a formula: the statistics of point and column, verdicts by the
// formula named, the old output untouched without it.
TEST(Cli, StatsAndTheFormulaOfShowAndExport) {
    const auto table = [](const std::string& out) {
        std::vector<QStringList> rows;
        for (const QString& line : QString::fromStdString(out).split('\n', Qt::SkipEmptyParts))
            rows.push_back(line.split('\t'));
        return rows;
    };
    CliRun run = cli({"stats", data("ten_samples.col")});
    ASSERT_EQ(run.status, 0) << run.err;
    auto rows = table(run.out);
    ASSERT_EQ(rows.size(), 11u);
    // The meter's dE* judges: its column once, as the table and the batch report show it.
    EXPECT_EQ(rows[0], (QStringList{"统计", "L*", "a*", "b*", "dL*", "da*", "db*", "dE*"}));
    QStringList titles;
    for (std::size_t r = 1; r <= 5; ++r)
        titles << rows[r][0];
    EXPECT_EQ(titles, (QStringList{"平均", "标准差", "最小", "最大", "极差"}));
    EXPECT_EQ(rows[6], (QStringList{"样品数", "10"}));
    const int counted = rows[7][1].toInt() + rows[8][1].toInt() + rows[9][1].toInt();
    EXPECT_EQ(counted, 10);

    run = cli({"stats", data("ten_samples.col"), "--samples", "1-2", "--formula", "de00"});
    rows = table(run.out);
    EXPECT_EQ(rows[0].back(), "ΔE00");
    EXPECT_EQ(rows[6], (QStringList{"样品数", "2"}));
    EXPECT_EQ(rows[3][1], "93.0800") << "the minimum L* of samples 1 and 2";

    // A list in any order, or naming a sample twice, is the set of samples it names.
    const auto statsOf = [&](const QString& list) {
        return table(cli({"stats", data("ten_samples.col"), "--samples", list}).out);
    };
    EXPECT_EQ(statsOf("3,1,2"), statsOf("1-3"));
    EXPECT_EQ(statsOf("2,2,1"), statsOf("1-2"));
    EXPECT_EQ(cli({"stats", data("ten_samples.col"), "--samples", "11"}).status, 2);

    // One sample has no deviation; a project without samples has no statistics at all.
    rows = table(cli({"stats", data("ten_samples.col"), "--samples", "3"}).out);
    EXPECT_EQ(rows[2], (QStringList{"标准差", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_NE(rows[1][1], "-");
    run = cli({"stats", data("header_only.col")});
    EXPECT_EQ(run.status, 0);
    rows = table(run.out);
    ASSERT_EQ(rows.size(), 11u);
    for (std::size_t r = 1; r <= 5; ++r)
        EXPECT_EQ(rows[r].mid(1), QStringList(7, "-")) << rows[r][0].toStdString();
    EXPECT_EQ(rows[10], (QStringList{"合格率", "-"}));

    // show: without --formula byte for byte as before; with it, one more column after dE*.
    const std::string plain = cli({"show", data("ten_samples.col")}).out;
    run = cli({"show", data("ten_samples.col"), "--formula", "cmc", "--header"});
    rows = table(run.out);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0][10], "CMC(2:1)");
    EXPECT_EQ(rows[0].size(), table(plain)[0].size() + 1);
    EXPECT_EQ(rows[1][10], "0.00") << "sample 1 is the standard itself";
    // The library's words for a formula, its factors with them.
    run = cli({"show", data("ten_samples.col"), "--formula", "cmc:1:1", "--header"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(table(run.out)[0][10], "CMC(1:1)");

    testsupport::TempDir dir;
    const QString csv = QString::fromStdString(dir.file("x.csv"));
    ASSERT_EQ(cli({"export", data("ten_samples.col"), "--csv", csv, "--formula", "de94"}).status,
              0);
    const QStringList lines = QString::fromStdString(readBytes(csv.toStdString())).split("\r\n");
    EXPECT_TRUE(lines[0].endsWith(",ΔE94,判定,555分档"));
    EXPECT_TRUE(lines[1].endsWith(",0.00,合格,555")) << "sample 1 is the standard itself";
    EXPECT_EQ(cli({"show", data("ten_samples.col"), "--formula", "xyz"}).status, 2);
}

// --version, and COMMAND --help naming every option the command takes.
TEST(Cli, VersionAndHelpOfEveryCommand) {
    const CliRun version = cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(QString::fromStdString(version.out)
                    .contains(QRegularExpression("^vexa-cli \\d+\\.\\d+\\.\\d+\n$")));
    const struct {
        const char* command;
        QStringList options;
    } cases[] = {
        {"show", {"--settings", "--formula", "--header"}},
        {"export", {"--csv", "--samples", "--formula", "--settings"}},
        {"report", {"--sample", "--batch", "--samples", "--pdf", "--settings"}},
        {"diff", {"--std", "--cmc", "--kl", "--kc", "--kh", "--cie94"}},
        {"history", {"--name", "--from", "--to", "--verdict", "--project", "--operator", "--csv"}},
        {"read", {"--port", "--capture-dir"}},
        {"recalc", {"--std", "-o", "--force"}},
    };
    for (const auto& c : cases) {
        const CliRun help = cli({c.command, "--help"});
        EXPECT_EQ(help.status, 0) << c.command;
        for (const QString& option : c.options)
            EXPECT_TRUE(QString::fromStdString(help.out).contains(option))
                << c.command << option.toStdString();
    }
    EXPECT_EQ(cli({"frobnicate", "--help"}).status, 2);
}

// A command line the command cannot use is told the same synopses COMMAND --help and --help
// give, so the three never drift apart.
TEST(Cli, UsageAndHelpNameTheSameSynopses) {
    const QString toolHelp = QString::fromStdString(cli({"--help"}).out);
    const struct {
        const char* command;
        QStringList arguments;
    } cases[] = {
        {"show", {"show"}},
        {"recalc", {"recalc", "a.col"}},  // without its --std
        {"calc", {"calc", "1", "2", "3", "--std", "1", "2", "3"}},
        {"read", {"read", "a.col"}},
        {"report", {"report", "a.col", "--pdf", "a.pdf"}},  // neither --sample nor --batch
        {"history", {"history", "frobnicate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const QStringList synopses = QString::fromStdString(cli({c.command, "--help"}).out)
                                         .split('\n')
                                         .filter(QRegularExpression("^vexa-cli "));
        ASSERT_FALSE(synopses.isEmpty());
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.status, 2);
        QStringList told = QString::fromStdString(run.err).trimmed().split('\n');
        ASSERT_EQ(told.size(), synopses.size());
        for (int i = 0; i < told.size(); ++i) {
            EXPECT_TRUE(told[i].endsWith(synopses[i])) << told[i].toStdString();
            EXPECT_TRUE(toolHelp.contains("  " + synopses[i] + "\n")) << synopses[i].toStdString();
        }
        EXPECT_TRUE(told[0].startsWith("vexa-cli: usage: vexa-cli "));
    }
}

// history: import without duplicates, query with filters (tab-separated or CSV), stats, and
// the commands that write projects record them.
TEST(Cli, HistoryImportQueryAndStats) {
    testsupport::TempDir dir;
    const std::string folder = dir.path().string();
    writeBytes(dir.file("ten.col"), readBytes(dataFile("ten_samples.col")));
    writeBytes(dir.file("vexa-cm.ini"), "operator=王五\n");
    qputenv("VEXA_HISTORY", "sqlite://lab.sqlite");
    CliRun run = cli({"history", "import", "ten.col"}, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("10 samples added from 1 files"), std::string::npos) << run.err;
    run = cli({"history", "import", "ten.col"}, folder);
    EXPECT_NE(run.err.find("0 samples added"), std::string::npos) << "imported twice";
    EXPECT_TRUE(std::filesystem::exists(dir.file("lab.sqlite")));

    run = cli({"history", "query", "--name", "A00%", "--verdict", "合格"}, folder);
    ASSERT_EQ(run.status, 0) << run.err;
    QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("工程\t样品\t时间"));
    for (const QString& line : lines.mid(1)) {
        EXPECT_TRUE(line.section('\t', 1, 1).startsWith("A00"));
        EXPECT_EQ(line.section('\t', 15, 15), "合格");
    }
    // Who measured: the last column, and a filter.
    run = cli({"history", "query", "--operator", "王%"}, folder);
    lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[0].endsWith("\t操作员"));
    EXPECT_TRUE(lines[1].endsWith("\t王五"));
    run = cli({"history", "query", "--operator", "李%"}, folder);
    EXPECT_EQ(QString::fromStdString(run.out).count('\n'), 1) << "the titles alone";

    const QString csv = QString::fromStdString(dir.file("h.csv"));
    ASSERT_EQ(cli({"history", "query", "--csv", csv}, folder).status, 0);
    lines = QString::fromStdString(readBytes(csv.toStdString())).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 11) << "a title and ten samples";

    // Names come from files: in CSV a formula-like name stays text, on the terminal an escape
    // sequence is shown, not sent.
    std::string odd = readBytes(dataFile("ten_samples.col"));
    odd.replace(odd.find(" A001 "), 6, " =A001 ");
    odd.replace(odd.find(" A002 "), 6, " A\x1B[2J ");
    writeBytes(dir.file("odd.col"), odd);
    ASSERT_EQ(cli({"history", "import", "odd.col"}, folder).status, 0);
    ASSERT_EQ(cli({"history", "query", "--project", "%odd.col", "--csv", csv}, folder).status, 0);
    EXPECT_TRUE(QString::fromStdString(readBytes(csv.toStdString())).contains(",'=A001,"));
    run = cli({"history", "query", "--project", "%odd.col"}, folder);
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos);
    EXPECT_NE(run.out.find("A\\x1B[2J"), std::string::npos);

    run = cli({"history", "stats", "--from", "2006-08-01", "--to", "2006-08-31"}, folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("统计\tL*"), std::string::npos);
    EXPECT_NE(run.out.find("样品数\t"), std::string::npos);

    // recalc writes a project: it is recorded too (new values, new rows).
    ASSERT_EQ(cli({"recalc", "ten.col", "--std", "93", "0", "0", "-o", "re.col"}, folder).status,
              0);
    run = cli({"history", "query", "--project", "%re.col"}, folder);
    EXPECT_EQ(QString::fromStdString(run.out).count('\n'), 11);

    EXPECT_EQ(cli({"history", "query", "--from", "17.12.2026"}, folder).status, 2);
    EXPECT_EQ(cli({"history", "query", "--verdict", "good"}, folder).status, 2);
    EXPECT_EQ(cli({"history", "frobnicate"}, folder).status, 2);
    // history queue: nothing waits, nothing refused; a queue file it cannot read is said, never
    // counted as empty.
    run = cli({"history", "queue"}, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "等待发送\t0\n拒收\t0\n");
    writeBytes(dir.file("history-queue.sqlite"), "not a database " + std::string(4096, 'x'));
    run = cli({"history", "queue"}, folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot read the queue"), std::string::npos) << run.err;
    std::filesystem::remove(dir.file("history-queue.sqlite"));
    qputenv("VEXA_HISTORY", "off");
    EXPECT_EQ(cli({"history", "import", "ten.col"}, folder).status, 1);
    qunsetenv("VEXA_HISTORY");
}

// report --batch: the samples listed (all without a list), judged by the settings given.
TEST(Cli, ReportBatchWritesTheBatchReport) {
    testsupport::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("批量.pdf"));
    const auto text = [&pdf] {
        QProcess process;
        process.start("pdftotext", {"-layout", pdf, "-"});
        process.waitForFinished(20000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    CliRun run = cli({"report", data("ten_samples.col"), "--batch", "--samples", "2-3", "--pdf",
                      pdf, "--settings", data("cli/strict.ini")});
    ASSERT_EQ(run.status, 0) << run.err;
    QString content = text();
    EXPECT_TRUE(content.contains("批量检测报告"));
    EXPECT_TRUE(content.contains("A002"));
    EXPECT_TRUE(content.contains("A003"));
    EXPECT_FALSE(content.contains("A004"));
    EXPECT_TRUE(content.contains("样品数: 2"));
    EXPECT_TRUE(QString(content).remove(' ').contains("第1页/共1页"));
    ASSERT_EQ(cli({"report", data("ten_samples.col"), "--batch", "--pdf", pdf}).status, 0);
    EXPECT_TRUE(text().contains("样品数: 10"));
    EXPECT_EQ(
        cli({"report", data("ten_samples.col"), "--batch", "--sample", "2", "--pdf", pdf}).status,
        2)
        << "one sample or a batch, not both";
    run = cli({"report", data("ten_samples.col"), "--batch", "--samples", "9-12", "--pdf", pdf});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("sample 11 is out of range"), std::string::npos) << run.err;
}

TEST(Cli, ReadPullsTheMeterIntoAProject) {
    testsupport::TempDir dir;
    const QString project = QString::fromStdString(dir.file("meter.col"));
    const CliRun run = readEmulator({"--records", "12", "--byte-us", "100"}, dir, project);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("reading record 12 of 12"), std::string::npos) << "progress";
    const CliRun shown = cli({"show", project});
    EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), 12);
    EXPECT_EQ(shown.out.substr(0, 7), "1\t0001\t");
    // The meter's dE* is the distance of its own dL*, da*, db*: verdicts a technician believes.
    for (const QString& line : QString::fromStdString(shown.out).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        ASSERT_GE(f.size(), 10);
        const double dL = f[6].toDouble(), da = f[7].toDouble(), db = f[8].toDouble();
        EXPECT_NEAR(f[9].toDouble(), std::sqrt(dL * dL + da * da + db * db), 0.011)
            << line.toStdString();
    }
}

// Reading a meter that leaves records out: the project holds what could be read, and the exit
// status and one line say how many of the announced records are missing, and why.
TEST(Cli, ReadFailsWhenRecordsAreMissing) {
    const struct {
        const char* what;
        QStringList switches;
        const char* message;
    } cases[] = {
        {"garbled record 2",
         {"--garbled", "2"},
         "record 2 could not be read: 2 of 3 records saved"},
        {"record 2 answered 0.7 s late",
         {"--late", "2", "700"},
         "record 2 did not answer in time: 2 of 3 records saved"},
        {"record 2 answered 1.3 s late",
         {"--late", "2", "1300"},
         "record 2 did not answer in time: 2 of 3 records saved"},
        {"hang-up before record 3", {"--hangup-before", "3"}, "the meter hung up: 2 of 3 records"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        const QString project = QString::fromStdString(dir.file("meter.col"));
        const CliRun run = readEmulator(
            QStringList{"--records", "3", "--byte-us", "100"} + c.switches, dir, project);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        const CliRun shown = cli({"show", project});
        EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), 2) << shown.out;
        EXPECT_EQ(shown.out.substr(0, 7), "1\t0001\t");
        if (c.switches[0] != "--hangup-before") {
            EXPECT_NE(shown.out.find("\n2\t0003\t"), std::string::npos) << "its own record";
        }
    }
}

// A capture file that fills the disk part-way is named, and what reached it becomes the project.
TEST(Cli, ReadIntoAFullDiskConvertsWhatTheCaptureHolds) {
    testsupport::TempDir dir;
    const QString project = QString::fromStdString(dir.file("meter.col"));
    // Records 1 and 2 fit; record 3 (over 1,024 bytes) does not. The project's three lines
    // still fit. (The history, which would not, is another test's.)
    qputenv("VEXA_HISTORY", "off");
    const CliRun run =
        readEmulator({"--records", "5", "--byte-us", "100", "--long", "3"}, dir, project, 1000);
    qunsetenv("VEXA_HISTORY");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write the capture file " + dir.path().string()),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("of 5 records saved in"), std::string::npos) << run.err;
    const CliRun shown = cli({"show", project});
    EXPECT_GE(std::count(shown.out.begin(), shown.out.end(), '\n'), 2) << shown.out;
    EXPECT_EQ(shown.out.substr(0, 7), "1\t0001\t");
}

// Input from outside changes nothing it should not: an output that is its own input is refused,
// a planted link is not followed, names cannot drive a terminal or a spreadsheet, and tolerances
// named on the command line are there or the command stops.
TEST(Cli, OutsideInputIsHandledSafely) {
    testsupport::TempDir dir;
    const std::string project = dir.file("p.col");
    writeBytes(project, readBytes(dataFile("ten_samples.col")));
    const QString p = QString::fromStdString(project);
    for (const QStringList& arguments :
         {QStringList{"export", p, "--csv", p},
          QStringList{"report", p, "--sample", "1", "--pdf", p},
          QStringList{"convert", data("capture_three.dat"), data("capture_three.dat")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        expectOneLineFailure(cli(arguments), 2, "the output would replace it");
    }
    EXPECT_EQ(readBytes(project), readBytes(dataFile("ten_samples.col")));

    // The report's PDF never goes through a name planted beside it.
    writeBytes(dir.file("victim.txt"), "precious");
    std::filesystem::create_symlink(dir.file("victim.txt"), dir.file("r.pdf.partial"));
    const QString pdf = QString::fromStdString(dir.file("r.pdf"));
    EXPECT_EQ(cli({"report", p, "--sample", "1", "--pdf", pdf}).status, 0);
    EXPECT_EQ(readBytes(dir.file("victim.txt")), "precious");
    EXPECT_EQ(readBytes(dir.file("r.pdf")).substr(0, 5), "%PDF-");

    // Names with an escape sequence, a tab, a formula.
    std::string named = readBytes(dataFile("worked_example.col"));
    const std::string line = named.substr(named.find("\r\n") + 2);
    named += line;
    const std::size_t first = named.find(" A001 ");
    named.replace(first, 6, " \x1b[2J ");  // not a valid blank-free name, but files carry it
    const std::size_t second = named.find(" A001 ");
    named.replace(second, 6, " =1+2 ");
    writeBytes(dir.file("named.col"), named);
    const CliRun shown = cli({"show", QString::fromStdString(dir.file("named.col"))});
    EXPECT_EQ(shown.out.find('\x1b'), std::string::npos) << "no escape byte reaches the terminal";
    EXPECT_NE(shown.out.find("\\x1B[2J"), std::string::npos) << shown.out;
    const QString csv = QString::fromStdString(dir.file("n.csv"));
    EXPECT_EQ(cli({"export", QString::fromStdString(dir.file("named.col")), "--csv", csv}).status,
              0);
    EXPECT_NE(readBytes(csv.toStdString()).find(",'=1+2,"), std::string::npos)
        << readBytes(csv.toStdString());

    // --settings names tolerances that must be had.
    writeBytes(dir.file("garbage.ini"), "\x89PNG\r\n");
    for (const char* settings : {"missing.ini", "garbage.ini"}) {
        SCOPED_TRACE(settings);
        expectOneLineFailure(
            cli({"show", p, "--settings", QString::fromStdString(dir.file(settings))}), 2,
            "settings file");
    }
}

// A file the reader stops in (an empty line, CR-only line ends) is not rewritten in place, for
// that would drop what the reader did not take; --force or another output does it. A file that
// is no project is not taken for one.
TEST(Cli, RecalcNeverDropsUnreadLinesSilently) {
    testsupport::TempDir dir;
    const auto [samples, header, lines] = tenSamples();
    const std::string third = lines.substr(0, 3 * (lines.find("\r\n") + 2));
    const struct {
        const char* what;
        std::string content;
        const char* message;
    } cases[] = {
        {"empty first line", "\r\n" + lines, "10 lines after line 1 are not read"},
        {"empty line after sample 3", header + third + "\r\n" + lines.substr(third.size()),
         "7 lines after line 5 are not read"},
        {"CR-only line ends",
         [&] {
             std::string cr = samples;
             for (std::size_t at = 0; (at = cr.find("\r\n", at)) != std::string::npos;)
                 cr.erase(at + 1, 1);
             return cr;
         }(),
         "10 lines run together by CR-only line ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("p.col");
        writeBytes(path, c.content);
        const QString p = QString::fromStdString(path);
        expectOneLineFailure(cli({"recalc", p, "--std", "93", "0", "0"}), 1, c.message);
        EXPECT_EQ(readBytes(path), c.content) << "byte-identical";
        EXPECT_EQ(cli({"recalc", p, "--std", "93", "0", "0", "-o",
                       QString::fromStdString(dir.file("out.col"))})
                      .status,
                  0);
        EXPECT_EQ(cli({"recalc", p, "--std", "93", "0", "0", "--force"}).status, 0);
        EXPECT_NE(readBytes(path), c.content);
    }
    writeBytes(dir.file("picture.col"), "\x89PNG\r\n\x1a\n" + std::string(500, '\x01'));
    expectOneLineFailure(cli({"show", QString::fromStdString(dir.file("picture.col"))}), 1,
                         "not a project file");
}

// A save killed at any moment leaves the old file or the new one, never a mix or nothing; what
// a killed save may leave beside it goes with the next save of the same project.
TEST(Cli, KilledDuringASaveLeavesTheOldOrTheNewFile) {
    testsupport::TempDir dir;
    // The saves alone: recording 30,000 samples in the history after each is another test's.
    qputenv("VEXA_HISTORY", "off");
    const auto [samples, header, lines] = tenSamples();
    std::string big = header;
    for (int i = 0; i < 3000; ++i)  // 30,000 samples, about 8 MB
        big += lines;
    const std::string path = dir.file("big.col");
    writeBytes(path, big);
    const QString p = QString::fromStdString(path);
    std::mt19937 random(20261217);
    int killedMidway = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const QString standard = QString::number(90 + round);
        const std::string old = readBytes(path);
        const QString expected = QString::fromStdString(dir.file("expected.out"));
        ASSERT_EQ(cli({"recalc", p, "--std", standard, "0", "0", "-o", expected}).status, 0);
        const std::string fresh = readBytes(expected.toStdString());
        std::filesystem::remove(expected.toStdString());

        QProcess save;
        save.start(VEXA_CLI, {"recalc", p, "--std", standard, "0", "0"});
        ASSERT_TRUE(save.waitForStarted());
        QThread::msleep(std::uniform_int_distribution<int>(0, 120)(random));
        save.kill();
        save.waitForFinished();
        const std::string now = readBytes(path);
        EXPECT_TRUE(now == old || now == fresh) << "a file of " << now.size() << " bytes";
        if (now == old) ++killedMidway;
    }
    EXPECT_GT(killedMidway, 0) << "some kills must land before the file was replaced";
    ASSERT_EQ(cli({"recalc", p, "--std", "93", "0", "0"}).status, 0);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"big.col"});
    qunsetenv("VEXA_HISTORY");
}

TEST(Cli, Errors) {
    testsupport::TempDir dir;
    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"show", "/no/such/project.col"}, 1, "cannot read project file /no/such/project.col"},
        {{"convert", "/no/such/capture.dat", "x.col"}, 1, "cannot read capture file"},
        {{"convert", QString::fromStdString(dir.path().string()), "x.col"},
         1,
         "cannot read capture file"},
        {{"convert", data("capture_with_gaps.dat"), "gaps.col"},
         1,
         "record 3 of the capture could not be read: 3 samples saved"},
        {{"calc", "78.5", "8x", "88.9", "--std", "93", "0", "0", "--hunter-std", "1", "2", "3"},
         2,
         "bad number"},
        {{"recalc", data("ten_samples.col"), "--std", "93", "abc", "2"}, 2, "bad number"},
        {{"report", data("ten_samples.col"), "--sample", "11", "--pdf", "x.pdf"},
         2,
         "sample 11 is out of range"},
        {{"export", data("ten_samples.col"), "--csv", "x.csv", "--samples", "2-12"},
         2,
         "sample 11 is out of range"},
        {{"export", data("ten_samples.col"), "--csv", "x.csv", "--samples", "3-1"},
         2,
         "bad sample list"},
        {{"read", "--port", "/dev/no-such-port", "x.col"}, 1, "cannot open port"},
        // Values no colour can have are refused; a result that is no number is said, not "nan".
        {{"diff", "1e200", "0", "0", "--std", "50", "0", "0"}, 2, "is no colour"},
        {{"diff", "50", "0", "0", "--std", "50", "600", "0"}, 2, "is no colour"},
        {{"calc", "-1", "83", "88", "--std", "93", "0", "0", "--hunter-std", "91", "0", "0"},
         2,
         "X Y Z are no colour"},
        {{"show"}, 2, "usage"},
        {{"show", "a.col", "--colour"}, 2, "unknown option --colour"},
        {{"frobnicate"}, 2, "unknown command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        expectOneLineFailure(cli(c.arguments, dir.path().string()), c.status, c.message);
    }
    EXPECT_EQ(cli({"--help"}).status, 0);

    // Without Y there is no yellowness: said as undefined, with every other value, and status 1.
    const CliRun noY = cli(
        {"calc", "95", "0", "105", "--std", "93", "-0.5", "1.2", "--hunter-std", "91", "-3", "5"});
    EXPECT_EQ(noY.status, 1);
    EXPECT_NE(noY.out.find("\nyi=undefined\n"), std::string::npos);
    EXPECT_EQ(noY.out.find("nan"), std::string::npos);
    EXPECT_NE(noY.err.find("undefined for these values: yi"), std::string::npos);
}

TEST(Cli, UnwritableOutputLeavesTheExistingFile) {
    testsupport::TempDir dir;
    const std::string csv = dir.file("out.csv");
    writeBytes(csv, "old,export\r\n");
    const std::string pdf = dir.file("out.pdf");
    writeBytes(pdf, "old pdf");
    {
        testsupport::FileSizeLimit limit(600);  // inherited by the tool: a full disk for it
        expectOneLineFailure(
            cli({"export", data("ten_samples.col"), "--csv", QString::fromStdString(csv)}), 1,
            "cannot write");
        expectOneLineFailure(cli({"recalc", data("ten_samples.col"), "--std", "1", "2", "3", "-o",
                                  QString::fromStdString(dir.file("r.col"))}),
                             1, "cannot write");
        expectOneLineFailure(cli({"report", data("ten_samples.col"), "--sample", "1", "--pdf",
                                  QString::fromStdString(pdf)}),
                             1, "cannot write");
    }
    EXPECT_EQ(readBytes(csv), "old,export\r\n");
    EXPECT_EQ(readBytes(pdf), "old pdf");
    EXPECT_FALSE(std::filesystem::exists(dir.file("r.col")));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
