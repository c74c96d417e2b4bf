// vexa-cli export --xlsx/--cgats/--cxf, import and standards import/export of CxF3: a project
// through each exchange file and back gives the same names and X, Y, Z; the workbook read back
// by another program (openpyxl) holds the CSV's values as numbers; files that cannot be read are
// refused and nothing is written; a project is never overwritten.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <sstream>

#include "tests/support/cli_run.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::cli;
using testsupport::CliRun;

std::vector<std::vector<std::string>> cellsOf(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        rows.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            rows.back().push_back(cell);
    }
    return rows;
}

// The sheet read back and the CSV file hold the same cells: the same texts, and numbers of the
// same value shown with the same decimals (a sheet's -0.00 is its 0.00).
void expectSameTable(const std::string& sheet, const std::string& csv, const std::string& what) {
    const auto a = cellsOf(sheet), b = cellsOf(csv);
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t r = 0; r < a.size(); ++r) {
        ASSERT_EQ(a[r].size(), b[r].size()) << what << " row " << r;
        for (std::size_t c = 0; c < a[r].size(); ++c) {
            char* endA = nullptr;
            char* endB = nullptr;
            const double va = std::strtod(a[r][c].c_str(), &endA);
            const double vb = std::strtod(b[r][c].c_str(), &endB);
            const bool numbers = !a[r][c].empty() && !b[r][c].empty() && *endA == 0 && *endB == 0;
            if (numbers) {
                EXPECT_EQ(va, vb) << what << " row " << r << " column " << c;
                EXPECT_EQ(a[r][c].size() - a[r][c].find('.'), b[r][c].size() - b[r][c].find('.'))
                    << what << " decimals at row " << r << " column " << c;
            } else {
                EXPECT_EQ(a[r][c], b[r][c]) << what << " row " << r << " column " << c;
            }
        }
    }
}

class CliExchange : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::writeBytes(dir.file("vexa-cm.ini"), "history=off\n");
        std::filesystem::copy_file(testsupport::dataFile("ten_samples.col"), dir.file("ten.col"));
    }
    CliRun run(const QStringList& arguments) { return cli(arguments, dir.path().string()); }
    // `show`'s columns of name, date and X, Y, Z of every sample of a project.
    std::string namesAndXyz(const std::string& project) {
        std::istringstream lines(testsupport::readBytes(dir.file(project)));
        std::string line, out;
        std::getline(lines, line);  // the header
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string number, name, date, x, y, z;
            words >> number >> name >> date >> x >> y >> z;
            if (!name.empty()) out += name + " " + date + " " + x + " " + y + " " + z + "\n";
        }
        return out;
    }
    testsupport::TempDir dir;
};

TEST_F(CliExchange, AProjectThroughCgatsAndCxfComesBackAsItWas) {
    const std::string before = namesAndXyz("ten.col");
    ASSERT_EQ(std::count(before.begin(), before.end(), '\n'), 10);
    for (const char* file : {"t.txt", "t.cxf"}) {
        const std::string option = std::string("--") + (file[2] == 't' ? "cgats" : "cxf");
        const CliRun exported = run({"export", "ten.col", QString::fromStdString(option), file});
        ASSERT_EQ(exported.status, 0) << exported.err;
        const std::string back = std::string(file) + ".col";
        const CliRun imported = run({"import", file, "-o", QString::fromStdString(back)});
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_NE(imported.err.find("10 samples from"), std::string::npos) << imported.err;
        EXPECT_EQ(namesAndXyz(back), before) << file;
    }
    // The CxF file follows the core schema.
    QProcess lint;
    lint.start("xmllint",
               {"--noout", "--schema", VEXA_CXF_SCHEMA, QString::fromStdString(dir.file("t.cxf"))});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

TEST_F(CliExchange, TheWorkbookHoldsTheCsvsValuesAsNumbers) {
    for (const QStringList& columns : {QStringList{}, QStringList{"--space", "cie"},
                                       QStringList{"--space", "white", "--samples", "2,4-6"}}) {
        ASSERT_EQ(run(QStringList{"export", "ten.col", "--csv", "t.csv"} + columns).status, 0);
        const CliRun book = run(QStringList{"export", "ten.col", "--xlsx", "t.xlsx"} + columns);
        ASSERT_EQ(book.status, 0) << book.err;
        QProcess reader;
        reader.start(VEXA_SYSTEM_PYTHON, {QString(VEXA_TEST_DATA) + "/xlsx_as_csv.py",
                                          QString::fromStdString(dir.file("t.xlsx"))});
        ASSERT_TRUE(reader.waitForFinished(60000));
        ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        const std::string read = reader.readAllStandardOutput().toStdString();
        std::string csv = testsupport::readBytes(dir.file("t.csv")).substr(3);  // its BOM
        csv.erase(std::remove(csv.begin(), csv.end(), '\r'), csv.end());
        expectSameTable(read.substr(0, read.find("#sheets")), csv, columns.join(" ").toStdString());
        EXPECT_NE(read.find("#sheets 样品,统计\n"), std::string::npos);
        EXPECT_NE(read.find("#freeze A2\n"), std::string::npos);
        // 序号 a number, the name a text, the date a date, the values numbers.
        EXPECT_NE(read.find("#types n,s,d,n,n"), std::string::npos) << read;
        EXPECT_NE(read.find("#stat 平均\t"), std::string::npos);
        EXPECT_NE(read.find("#stat 合格率\t"), std::string::npos);
    }
    // The verdict in its colour: sample 1 of the CIE columns passes (green).
    ASSERT_EQ(run({"export", "ten.col", "--xlsx", "t.xlsx", "--space", "cie"}).status, 0);
    QProcess reader;
    reader.start(VEXA_SYSTEM_PYTHON, {QString(VEXA_TEST_DATA) + "/xlsx_as_csv.py",
                                      QString::fromStdString(dir.file("t.xlsx"))});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const std::string read = reader.readAllStandardOutput().toStdString();
    const std::string firstRow = read.substr(
        read.find('\n') + 1, read.find('\n', read.find('\n') + 1) - read.find('\n') - 1);
    const int verdictColumn =
        static_cast<int>(std::count(firstRow.begin(), firstRow.end(), ',')) - 1;
    EXPECT_NE(read.find("#font " + std::to_string(verdictColumn) + " "), std::string::npos) << read;
}

TEST_F(CliExchange, AnEnglishHeaderOnlyWhenAskedFor) {
    ASSERT_EQ(run({"export", "ten.col", "--csv", "zh.csv", "--space", "cie"}).status, 0);
    ASSERT_EQ(
        run({"export", "ten.col", "--csv", "en.csv", "--space", "cie", "--lang", "en"}).status, 0);
    const std::string zh = testsupport::readBytes(dir.file("zh.csv"));
    const std::string en = testsupport::readBytes(dir.file("en.csv"));
    const std::string zhHeader = zh.substr(3, zh.find("\r\n") - 3);  // after the BOM
    const std::string enHeader = en.substr(3, en.find("\r\n") - 3);
    // Without --lang the header programs read, as before.
    EXPECT_EQ(zhHeader.substr(0, zhHeader.find(",dL*,")), "序号,样品,时间,L*,标准L*");
    EXPECT_EQ(enHeader.substr(0, enHeader.find(",a*,")),
              "No.,Sample,Date,L*,Standard L*,dL*,dL* Verdict");
    EXPECT_EQ(enHeader.substr(enHeader.rfind(",Staining")), ",Staining grade,dE*,Verdict,Shade");
    // The same columns, and the rows are the same rows.
    EXPECT_EQ(std::count(enHeader.begin(), enHeader.end(), ','),
              std::count(zhHeader.begin(), zhHeader.end(), ','));
    EXPECT_EQ(zh.substr(zh.find("\r\n")), en.substr(en.find("\r\n")));
    EXPECT_EQ(run({"export", "ten.col", "--csv", "x.csv", "--lang", "zh+en"}).status, 2);
}

TEST_F(CliExchange, TheLibraryThroughCxfComesBackWithItsLimits) {
    ASSERT_EQ(run({"standards", "add", "漂白棉 A-12", "--lab", "93.1", "-0.79", "0.31", "--tol",
                   "de:0.5:1,dl:0.2:0.4,white:1.5:3", "--formula", "cmc:2:1", "--note", "客户 甲"})
                  .status,
              0);
    ASSERT_EQ(run({"standards", "change", "漂白棉 A-12", "--lab", "93.2", "-0.7", "0.3"}).status,
              0);
    ASSERT_EQ(run({"standards", "add", "Red 1", "--xyz", "30.12", "20.5", "10.3"}).status, 0);
    ASSERT_EQ(run({"standards", "export", "lib.cxf"}).status, 0);
    ASSERT_EQ(run({"standards", "export", "lib.csv"}).status, 0);
    // Another workstation's empty library.
    testsupport::TempDir other;
    testsupport::writeBytes(other.file("vexa-cm.ini"), "history=off\n");
    std::filesystem::copy_file(dir.file("lib.cxf"), other.file("lib.cxf"));
    const CliRun imported = cli({"standards", "import", "lib.cxf"}, other.path().string());
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "新增 2，新版本 1，未变 0\n");
    ASSERT_EQ(cli({"standards", "export", "lib.csv"}, other.path().string()).status, 0);
    // Every version, its L*a*b*, limits, formula, whiteness limits and note (who made it and
    // when are the importing library's).
    const auto firstFields = [](std::string csv) {
        std::string out;
        std::istringstream lines(csv);
        for (std::string line; std::getline(lines, line);) {
            std::size_t at = 0;
            for (int field = 0; field < 17 && at != std::string::npos; ++field)
                at = line.find(',', at + 1);
            out += line.substr(0, at) + "\n";
        }
        return out;
    };
    EXPECT_EQ(firstFields(testsupport::readBytes(other.file("lib.csv"))),
              firstFields(testsupport::readBytes(dir.file("lib.csv"))));
    // Read again, nothing is added.
    EXPECT_EQ(cli({"standards", "import", "lib.cxf"}, other.path().string()).out,
              "新增 0，新版本 0，未变 3\n");
}

TEST_F(CliExchange, WhatCannotBeReadIsRefusedAndNothingIsWritten) {
    ASSERT_EQ(run({"export", "ten.col", "--cgats", "t.txt"}).status, 0);
    const std::string cgats = testsupport::readBytes(dir.file("t.txt"));
    std::string shortSet = cgats;
    shortSet.replace(shortSet.find(" 78.50 83.20"), 6, "");
    std::string notGbk = cgats;
    notGbk.replace(notGbk.find("A002"), 4, "A\xF0\x9F\x98\x80");  // an emoji
    std::string longName = cgats;
    longName.replace(longName.find("A003"), 4, std::string(40, 'N'));
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
        const char* said;
    } cases[] = {
        {"a project named as CGATS", "p.txt", testsupport::readBytes(dir.file("ten.col")),
         "line 1: no CGATS file"},
        {"a CGATS file named as CxF", "c.cxf", cgats, "no valid CxF3 file: line 1"},
        {"a short set", "s.txt", shortSet, "line 17: 8 values for 9 fields"},
        {"a name GBK cannot hold", "g.txt", notGbk, "名称中有无法保存的字符"},
        {"a name too long", "l.txt", longName, "名称太长"},
        {"no exchange file's name", "x.csv", cgats, "import reads CGATS"},
    };
    for (const auto& c : cases) {
        testsupport::writeBytes(dir.file(c.file), c.bytes);
        const CliRun refused = run({"import", c.file, "-o", "new.col"});
        EXPECT_EQ(refused.status, 2) << c.name;
        EXPECT_NE(refused.err.find(c.said), std::string::npos) << c.name << ": " << refused.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("new.col"))) << c.name;
    }
    // An existing project is never overwritten, even by a file that reads.
    const std::string project = testsupport::readBytes(dir.file("ten.col"));
    const CliRun over = run({"import", "t.txt", "-o", "ten.col"});
    EXPECT_EQ(over.status, 2);
    EXPECT_NE(over.err.find("overwrites none"), std::string::npos) << over.err;
    EXPECT_EQ(testsupport::readBytes(dir.file("ten.col")), project);
    // Export writes one file.
    EXPECT_EQ(run({"export", "ten.col", "--csv", "a.csv", "--xlsx", "a.xlsx"}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.csv")));
}

TEST_F(CliExchange, ImportedSamplesAreJudgedAgainstTheStandardInForce) {
    // vexa60.ini's standard box: the imported samples' differences are from it.
    ASSERT_EQ(run({"export", "ten.col", "--cgats", "t.txt"}).status, 0);
    ASSERT_EQ(run({"standards", "add", "Std", "--lab", "93.10", "-0.79", "0.31"}).status, 0);
    ASSERT_EQ(run({"import", "t.txt", "-o", "judged.col", "--standard", "Std"}).status, 0);
    const CliRun shown = run({"show", "judged.col"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // Sample 1 is the standard's colour: no difference.
    EXPECT_EQ(
        shown.out.substr(0, shown.out.find('\n')),
        "1\tA001\t2006-08-07\t93.10\t-0.79\t0.31\t0.00\t0.00\t0.00\t0.00\t合格\t合格\t合格\t合格");
    // The project names the standard it was judged against, as recalc's do.
    EXPECT_TRUE(std::filesystem::exists(dir.file("judged.标准.txt")));
}

}  // namespace
