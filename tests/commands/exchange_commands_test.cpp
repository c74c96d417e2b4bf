// The exchange files from the program: 导出 and the table's 导出表格 write the workbook vexa-cli
// writes of the same samples; 工程 > 导入… makes a new project of a CGATS or CxF3 file, judged
// against the standard in force, refuses a file it cannot read and never replaces a project.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>

#include "color/settings_record.h"
#include "store/sample_table.h"
#include "tests/support/app_fixture.h"
#include "text/language.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;
using ExchangeCommandsTest = testsupport::AppTest;

// The workbook as another program reads it (openpyxl), its creation time aside.
std::string workbookAsRead(const std::string& path) {
    QProcess reader;
    reader.start(VEXA_SYSTEM_PYTHON,
                 {QString(VEXA_TEST_DATA) + "/xlsx_as_csv.py", QString::fromStdString(path)});
    reader.waitForFinished(60000);
    return reader.readAllStandardOutput().toStdString();
}

// vexa-cli run in the test's folder.
int cli(const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(QDir::currentPath());
    process.start(VEXA_CLI, arguments);
    process.waitForFinished(30000);
    return process.exitCode();
}

TEST_F(ExchangeCommandsTest, ExportAndTheTablesButtonWriteTheWorkbookVexaCliWrites) {
    const std::string project = openCopy("ten_samples.col");
    for (const int k : {2, 5, 9})
        check(k);
    ASSERT_EQ(cli({"export", QString::fromStdString(project), "--xlsx", "expected.xlsx", "--space",
                   "cie", "--samples", "2,5,9"}),
              0);
    const std::string expected = workbookAsRead(dir.file("expected.xlsx"));
    ASSERT_NE(expected.find("#sheets 样品,统计"), std::string::npos) << expected;

    dialogs.fileAnswers = {QString::fromStdString(dir.file("menu.xlsx"))};
    menu(MAINBAR_MENU1_EXPROT);
    EXPECT_EQ(workbookAsRead(dir.file("menu.xlsx")), expected);

    // The button stands beside the table only while the table is shown.
    EXPECT_FALSE(visible(PANEL_EXPORT_TABLE));
    clickBox(PANEL_CHECKBOX_4);
    ASSERT_TRUE(visible(PANEL_EXPORT_TABLE));
    dialogs.fileAnswers = {QString::fromStdString(dir.file("table.xlsx"))};
    clickButton(PANEL_EXPORT_TABLE);
    ASSERT_FALSE(dialogs.fileRequests.empty());
    EXPECT_EQ(dialogs.fileRequests.back().filters,
              QStringList({"Excel 工作簿 (*.xlsx)", "CSV 表格 (*.csv)"}));
    EXPECT_EQ(workbookAsRead(dir.file("table.xlsx")), expected);
    // A name that is no table's is said, and nothing written.
    dialogs.fileAnswers = {QString::fromStdString(dir.file("table.col"))};
    clickButton(PANEL_EXPORT_TABLE);
    EXPECT_EQ(dialogs.shown.back().title, "导出表格");
    EXPECT_FALSE(std::filesystem::exists(dir.file("table.col")));
    clickBox(PANEL_CHECKBOX_7);
    EXPECT_FALSE(visible(PANEL_EXPORT_TABLE));
}

TEST_F(ExchangeCommandsTest, ImportMakesANewProjectJudgedAgainstTheStandardInForce) {
    writeBytes(dir.file("ten.col"), readBytes(testsupport::dataFile("ten_samples.col")));
    ASSERT_EQ(cli({"export", "ten.col", "--cxf", "brand.cxf"}), 0);
    // The standard in force: sample A001's colour.
    color::Ctrl.standardL = 93.10, color::Ctrl.standardA = -0.79, color::Ctrl.standardB = 0.31;
    dialogs.fileAnswers = {QString::fromStdString(dir.file("brand.cxf")),
                           QString::fromStdString(dir.file("brand.col"))};
    dialogs.choiceAnswers = {"打开(&O)"};
    menu(MAINBAR_MENU1_IMPORTEXCHANGE);
    ASSERT_TRUE(std::filesystem::exists(dir.file("brand.col")));
    EXPECT_NE(dialogs.shown.back().text.indexOf("导入 10 个样品"), -1)
        << dialogs.shown.back().text.toStdString();
    // Opened: the samples by name, each judged against the standard box.
    EXPECT_EQ(store::FileName, dir.file("brand.col"));
    ASSERT_EQ(store::AllSample, 10);
    EXPECT_EQ(tableNames().first(), "A001");
    EXPECT_NEAR(store::Lsample[0].dEstar, 0.0, 0.005);
    EXPECT_NEAR(store::Lsample[0].X, 78.50, 1e-9);
    EXPECT_GT(store::Lsample[5].dEstar, 1.0);  // B001, far from A001
}

TEST_F(ExchangeCommandsTest, ImportRefusesWhatItCannotReadAndReplacesNoProject) {
    writeBytes(dir.file("ten.col"), readBytes(testsupport::dataFile("ten_samples.col")));
    ASSERT_EQ(cli({"export", "ten.col", "--cgats", "t.txt"}), 0);
    // A file that is not what its name says.
    writeBytes(dir.file("bad.cxf"), readBytes(dir.file("t.txt")));
    dialogs.fileAnswers = {QString::fromStdString(dir.file("bad.cxf"))};
    menu(MAINBAR_MENU1_IMPORTEXCHANGE);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().title, "导入");
    EXPECT_NE(dialogs.shown.back().text.indexOf("no valid CxF3 file: line 1"), -1)
        << dialogs.shown.back().text.toStdString();
    EXPECT_EQ(dialogs.fileRequests.size(), 1u) << "no project was asked for";
    // A project chosen that is there: it stays as it was.
    const std::string before = readBytes(dir.file("ten.col"));
    dialogs.fileAnswers = {QString::fromStdString(dir.file("t.txt")),
                           QString::fromStdString(dir.file("ten.col"))};
    menu(MAINBAR_MENU1_IMPORTEXCHANGE);
    EXPECT_NE(dialogs.shown.back().text.indexOf("不会覆盖"), -1);
    EXPECT_EQ(readBytes(dir.file("ten.col")), before);
}

}  // namespace

namespace {

using LanguageCommandsTest = testsupport::AppTest;

// 帮助 > 语言 / Language and 报表 > 报告语言… keep the operator's choices in vexa-cm.ini, beside
// what the file held; the report's language is the program's until one is chosen.
TEST_F(LanguageCommandsTest, TheChoicesAreKeptInTheProgramsSettings) {
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "operator=王\n");
    EXPECT_EQ(text::reportWording(QDir::currentPath()), text::Wording::Chinese);
    dialogs.choiceAnswers = {"中文 + English"};
    menu(MAINBAR_REPORT_REPORTLANGUAGE);
    EXPECT_EQ(text::reportWording(QDir::currentPath()), text::Wording::Both);
    dialogs.choiceAnswers = {"English"};
    menu(MAINBAR_HELP_LANGUAGE);
    EXPECT_EQ(testsupport::readBytes(dir.file("vexa-cm.ini")),
              "operator=王\nreport_language=zh+en\nlanguage=en\n");
    EXPECT_EQ(text::chosenLanguage(QDir::currentPath()), text::Language::English);
    // Said in both languages: it takes effect when the program starts again.
    EXPECT_NE(dialogs.shown.back().text.indexOf("when it starts again"), -1);
    // Cancelled, nothing changes.
    dialogs.choiceAnswers = {"取消 / Cancel"};
    menu(MAINBAR_HELP_LANGUAGE);
    EXPECT_EQ(text::chosenLanguage(QDir::currentPath()), text::Language::English);
}

}  // namespace
