// The project commands from both menus, through the real callbacks and widgets.
#include "commands/project_commands.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <cmath>

#include <QMimeData>
#include <QProcess>
#include <QUrl>
#include <filesystem>

#include "color/averaging.h"
#include "color/settings_record.h"
#include "color/standard.h"
#include "commands/command_state.h"
#include "history/tiles_library.h"
#include "store/project_file.h"
#include "tests/support/app_fixture.h"
#include "tests/support/gbk.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;
using ProjectCommandsTest = testsupport::AppTest;

// The numbers at the start of the sample lines of a file.
std::vector<int> lineNumbers(const std::string& bytes) {
    std::vector<int> numbers;
    std::size_t at = bytes.find("\r\n");
    while (at != std::string::npos && at + 2 < bytes.size()) {
        numbers.push_back(std::stoi(bytes.substr(at + 2, 6)));
        at = bytes.find("\r\n", at + 2);
    }
    return numbers;
}

int headers(const std::string& bytes) {
    int count = 0;
    for (std::size_t at = bytes.find(store::btstr()); at != std::string::npos;
         at = bytes.find(store::btstr(), at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(ProjectCommandsTest, DeleteTwoOfFiveThenSaveWritesLinesNumberedFromZero) {
    const std::string path = dir.file("five.col");
    std::string file = store::btstr() + "\r\n";
    for (int i = 0; i < 5; ++i) {
        store::Sample s{};
        s.name[0] = static_cast<char>('1' + i);
        s.X = i + 1;
        store::appendSampleLine(file, s, i);
    }
    writeBytes(path, file);
    open(path);
    check(2);
    check(4);
    dialogs.confirmAnswers = {true};
    popup(2, "删除");
    ASSERT_GE(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].kind, "popup");
    EXPECT_EQ(dialogs.shown[2].title, "删除选中样品？");
    EXPECT_EQ(dialogs.shown[2].text, "是否删除选中的 2 个样品?") << "says how many";
    EXPECT_EQ(store::AllSample, 3);
    EXPECT_EQ(tableNames(), (QStringList{"1", "3", "5"}));
    EXPECT_EQ(store::Edit, 1);
    expectTreeMatchesTable();
    EXPECT_EQ(views::checkedItemCount(), 0) << "a refill clears the marks";

    menu(MAINBAR_MENU1_SAVE);
    const std::string saved = readBytes(path);
    EXPECT_EQ(lineNumbers(saved), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(store::Edit, 0) << "a successful save clears the modified flag";
}

TEST_F(ProjectCommandsTest, DeleteAsksAndNoKeepsEverything) {
    openCopy("ten_samples.col");
    EXPECT_EQ(views::currentSample(), 1) << "the first sample on show once opened";
    showSample(0);               // the root: no sample on show
    menu(MAINBAR_MEDIT_DELETE);  // nothing checked and no sample on show: said so
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "没有勾选的样品：请先勾选要删除的样品");
    EXPECT_EQ(store::AllSample, 10);
    // Nothing checked with a sample on show: that one is offered, and a yes deletes it alone.
    showSample(4);
    dialogs.confirmAnswers = {true};
    menu(MAINBAR_MEDIT_DELETE);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text, "没有勾选的样品。是否删除当前样品 A004?");
    EXPECT_EQ(store::AllSample, 9);
    EXPECT_EQ(tableNames().indexOf("A004"), -1);
    EXPECT_EQ(tableNames().indexOf("A005"), 3) << "its neighbours stay";
    EXPECT_EQ(views::currentSample(), 4) << "the next sample takes the deleted one's place";
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "A005");
    dialogs.choiceAnswers = {"不保存"};
    openCopy("ten_samples.col");
    check(3);
    dialogs.confirmAnswers = {false};
    menu(MAINBAR_MEDIT_DELETE);
    EXPECT_EQ(store::AllSample, 10);
    EXPECT_EQ(store::Edit, 0);
    // Deleting every sample leaves the root alone.
    for (int k = 1; k <= 10; ++k) {
        if (k != 3) check(k);
    }
    dialogs.confirmAnswers = {true};
    menu(MAINBAR_MEDIT_DELETE);
    EXPECT_EQ(store::AllSample, 0);
    EXPECT_EQ(treeLabels().size(), 1);
}

TEST_F(ProjectCommandsTest, DeletingTheLastShownSampleShowsTheOneBeforeIt) {
    openCopy("ten_samples.col");
    showSample(10);
    EXPECT_EQ(views::currentSample(), 10);
    check(10);
    dialogs.confirmAnswers = {true};
    menu(MAINBAR_MEDIT_DELETE);
    EXPECT_EQ(views::currentSample(), 9) << "never past the table: the last one left";
    EXPECT_EQ(store::AllSample, 9);
    for (int k = 1; k <= 9; ++k)
        check(k);
    dialogs.confirmAnswers = {true};
    menu(MAINBAR_MEDIT_DELETE);
    EXPECT_EQ(views::currentSample(), 0) << "none left: none on show";
}

TEST_F(ProjectCommandsTest, SaveAsAndExportAppendWithOneHeader) {
    openCopy("ten_samples.col");
    const std::string copy = dir.file("copy.col");
    dialogs.fileAnswers = {QString::fromStdString(copy), QString::fromStdString(copy)};
    menu(MAINBAR_MENU1_SAVEAS);
    EXPECT_FALSE(dialogs.fileRequests.back().confirmOverwrite) << "no \"replace?\" of the dialog";
    EXPECT_EQ(dialogs.fileRequests.back().directory,
              QFileInfo(QString::fromStdString(store::FileName)).absolutePath())
        << "starts beside the open project";
    // The window says which file is open after it.
    EXPECT_EQ(runtime::statusMessage(ui::panelHandle), "已另存为 " + QString::fromStdString(copy) +
                                                           "（10 个样品）；打开的仍是 " +
                                                           QString::fromStdString(store::FileName));
    // The second time the file is there: the command's own question says it appends, with
    // buttons that say what they do; 取消 writes nothing and says so.
    const std::string once = readBytes(copy);
    dialogs.shown.clear();
    dialogs.fileAnswers = {QString::fromStdString(copy)};
    dialogs.choiceAnswers = {"取消"};
    menu(MAINBAR_MENU1_SAVEAS);
    EXPECT_EQ(readBytes(copy), once);
    EXPECT_EQ(runtime::statusMessage(ui::panelHandle), "另存为已取消，未写入任何文件");
    dialogs.fileAnswers = {QString()};  // the file dialog cancelled: the same
    runtime::ShowStatusMessage(ui::panelHandle, QString());
    menu(MAINBAR_MENU1_SAVEAS);
    EXPECT_EQ(runtime::statusMessage(ui::panelHandle), "另存为已取消，未写入任何文件");
    dialogs.shown.clear();
    dialogs.fileAnswers = {QString::fromStdString(copy)};
    dialogs.choiceAnswers = {"追加"};
    // A second name for the old file: appending writes a new file that replaces it, so a save
    // cut short can never leave the old one ending in half a line.
    std::filesystem::create_hard_link(copy, dir.file("old-copy.col"));
    menu(MAINBAR_MENU1_SAVEAS);
    EXPECT_EQ(readBytes(dir.file("old-copy.col")), once) << "the old file was never written into";
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].kind, "choice");
    EXPECT_EQ(dialogs.shown[1].text, "追加到已有的工程？\n" + QString::fromStdString(copy) +
                                         "\n（其中原有的样品保留，这些样品加在后面）");
    // Every sample is in the copy already: nothing is written twice, and that is said.
    EXPECT_EQ(dialogs.shown[2].text,
              "10 个样品都已在 " + QString::fromStdString(copy) + " 中，未重复写入");
    EXPECT_EQ(readBytes(copy), once);
    EXPECT_EQ(headers(once), 1);
    std::vector<int> expected;
    for (int k = 1; k <= 10; ++k)
        expected.push_back(k);
    EXPECT_EQ(lineNumbers(once), expected) << "save-as numbers from 1";
    EXPECT_EQ(dialogs.fileRequests.back().title, "保存数据文件");
    EXPECT_EQ(dialogs.fileRequests.back().button, runtime::VAL_SAVE_BUTTON);
    EXPECT_NE(store::FileName, copy) << "the open project stays the one it was";

    check(2);
    check(5);
    const std::string exported = dir.file("export.col");
    dialogs.fileAnswers = {QString::fromStdString(exported)};
    popup(1, "导出");
    EXPECT_EQ(lineNumbers(readBytes(exported)), (std::vector<int>{2, 5}));
    EXPECT_EQ(headers(readBytes(exported)), 1);
    // Exported again with one more: only the new one is added, and the operator is told.
    check(7);
    dialogs.shown.clear();
    dialogs.fileAnswers = {QString::fromStdString(exported)};
    dialogs.choiceAnswers = {"追加"};
    menu(MAINBAR_MENU1_EXPROT);
    EXPECT_EQ(lineNumbers(readBytes(exported)), (std::vector<int>{2, 5, 7}));
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, QString::fromStdString(exported) +
                                             " 中已有其中 2 个样品（未重复写入），加入了 1 个新的");
}

// 另存为, 导出 and a report printed to a file never write over the open project or a file the
// program keeps, whatever the name they are given; the operator is told why.
TEST_F(ProjectCommandsTest, NoCommandWritesOverTheProgramsOwnFiles) {
    const std::string project = openCopy("ten_samples.col");
    testsupport::writeBytes("vexa60.ini",
                            "0 1.0 2.0 1.0 2.0 1.0 2.0 1.0 2.0 0 0 0 0 0 93.1 -0.79 0.31\r\n");
    std::filesystem::create_hard_link("vexa60.ini", dir.file("limits.col"));
    const std::string settings = readBytes("vexa60.ini");
    const std::string before = readBytes(project);
    for (const std::string& target : {project, dir.file("limits.col")}) {
        SCOPED_TRACE(target);
        dialogs.shown.clear();
        dialogs.fileAnswers = {QString::fromStdString(target)};
        menu(MAINBAR_MENU1_SAVEAS);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].title, "另存为");
        EXPECT_TRUE(dialogs.shown[1].text.startsWith("不能写入 " + QString::fromStdString(target)));
    }
    EXPECT_TRUE(dialogs.shown[1].text.contains("公差设置文件")) << "named for what it is";
    EXPECT_EQ(readBytes(project), before);
    EXPECT_EQ(readBytes("vexa60.ini"), settings);
}

TEST_F(ProjectCommandsTest, ExportWithNothingChecked) {
    menu(MAINBAR_MENU1_EXPROT);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "数据导出");
    EXPECT_EQ(dialogs.shown[0].text, "请选择数据");
}

// 导出 offers a CSV table beside the project file: the checked samples in the space shown,
// judged as on screen, byte for byte what vexa-cli export writes of them; an existing table is
// replaced only after a question.
TEST_F(ProjectCommandsTest, ExportWritesACsvTableAsTheCommandLineDoes) {
    openCopy("ten_samples.col");
    for (const int k : {2, 5, 9})
        check(k);
    const std::string csv = dir.file("checked.csv");
    dialogs.fileAnswers = {QString::fromStdString(csv)};
    menu(MAINBAR_MENU1_EXPROT);
    ASSERT_FALSE(dialogs.fileRequests.empty());
    EXPECT_EQ(dialogs.fileRequests.back().filters,
              QStringList({"工程文件 (*.col)", "CSV 表格 (*.csv)", "Excel 工作簿 (*.xlsx)"}));
    const std::string written = testsupport::readBytes(csv);
    ASSERT_FALSE(written.empty());
    QProcess cli;
    cli.setWorkingDirectory(QDir::currentPath());
    const std::string expected = dir.file("expected.csv");
    cli.start(VEXA_CLI, {"export", QString::fromStdString(dir.file("ten_samples.col")), "--csv",
                         QString::fromStdString(expected), "--space", "cie", "--samples", "2,5,9"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(written, testsupport::readBytes(expected)) << written;
    EXPECT_NE(written.find(",超差,"), std::string::npos) << "the verdicts";

    // Asked before it is replaced; cancelled, the table stays as it was.
    dialogs.fileAnswers = {QString::fromStdString(csv)};
    dialogs.choiceAnswers = {"取消"};
    check(9);
    menu(MAINBAR_MENU1_EXPROT);
    EXPECT_TRUE(dialogs.shown.back().text.startsWith("替换已有的文件？"));
    EXPECT_EQ(testsupport::readBytes(csv), written);
}

TEST_F(ProjectCommandsTest, RenameChangesTheHighlightedSample) {
    openCopy("ten_samples.col");
    showSample(4);
    dialogs.promptAnswers = {"新样品"};
    menu(MAINBAR_MEDIT_RENAME);
    EXPECT_EQ(dialogs.shown.back().title, "改名");
    EXPECT_EQ(dialogs.shown.back().text, "A004") << "the prompt shows the current name";
    EXPECT_EQ(std::string(store::Lsample[3].name), testsupport::toGbk("新样品"));
    EXPECT_EQ(store::Edit, 1);
    expectTreeMatchesTable();
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "新样品");
    // From the popup menu, the same.
    showSample(5);
    dialogs.promptAnswers = {"B-5"};
    popup(5, "改名");
    EXPECT_STREQ(store::Lsample[4].name, "B-5");
}

TEST_F(ProjectCommandsTest, RenameRefusesNamesTheFileCannotCarry) {
    openCopy("ten_samples.col");
    showSample(2);
    const QString tooLong = QString(16, QChar(0x6837));                // 16 × 样 = 32 GBK bytes
    const QString oneByteTooLong = QString(15, QChar(0x6837)) + "AB";  // 32 bytes
    for (const QString& name :
         {QString("A B"), QString("A\tB"), tooLong, oneByteTooLong, QString("A😀")}) {
        SCOPED_TRACE(name.toStdString());
        dialogs.shown.clear();
        dialogs.promptInitials.clear();
        dialogs.promptAnswers = {name, QString()};  // the second prompt is cancelled
        menu(MAINBAR_MEDIT_RENAME);
        ASSERT_EQ(dialogs.shown.size(), 3u);
        EXPECT_EQ(dialogs.shown[1].kind, "message");
        EXPECT_EQ(dialogs.shown[1].title, "改名");
        // The prompt comes back with what was typed, to be corrected.
        EXPECT_EQ(dialogs.shown[2].kind, "prompt");
        EXPECT_EQ(dialogs.promptInitials, (std::vector<QString>{"A002", name}));
        EXPECT_STREQ(store::Lsample[1].name, "A002");
        EXPECT_EQ(store::Edit, 0);
    }
    // Fifteen Chinese characters are 30 bytes: accepted.
    dialogs.promptAnswers = {QString(15, QChar(0x6837))};
    menu(MAINBAR_MEDIT_RENAME);
    EXPECT_EQ(std::strlen(store::Lsample[1].name), 30u);
    // With one letter more, 31 bytes, the most a name may have: accepted, saved and read back.
    const QString longest = QString(15, QChar(0x6837)) + "A";
    dialogs.promptAnswers = {longest};
    menu(MAINBAR_MEDIT_RENAME);
    EXPECT_EQ(std::strlen(store::Lsample[1].name), 31u);
    menu(MAINBAR_MENU1_SAVE);
    const std::string saved = store::FileName;
    store::Edit = 0;
    open(saved);
    EXPECT_EQ(store::AllSample, 10);
    EXPECT_EQ(text::fromGbk(store::Lsample[1].name), longest);
    // An empty reply or a cancel changes nothing.
    store::Edit = 0;
    dialogs.promptAnswers = {"", QString()};
    menu(MAINBAR_MEDIT_RENAME);
    menu(MAINBAR_MEDIT_RENAME);
    EXPECT_EQ(store::Edit, 0);
    // The root cannot be renamed: no prompt at all.
    showSample(0);
    dialogs.shown.clear();
    menu(MAINBAR_MEDIT_RENAME);
    EXPECT_TRUE(dialogs.shown.empty());
}

// A file is opened as far as the format reads it; what it holds beyond that is said when it
// opens, and a save that would drop it asks first. A file that is no project opens nothing.
TEST_F(ProjectCommandsTest, FilesThatAreNotReadWholeOrAreNoProject) {
    const std::string samples = readBytes(testsupport::dataFile("ten_samples.col"));
    const std::string lines = samples.substr(samples.find("\r\n") + 2);
    std::string crOnly = samples;
    for (std::size_t at = 0; (at = crOnly.find("\r\n", at)) != std::string::npos;)
        crOnly.erase(at + 1, 1);
    const struct {
        const char* what;
        std::string content;
        int samples;  // -1: does not open
        const char* message;
    } cases[] = {
        {"a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR" + std::string(300, '\x7f'), -1,
         "不是工程文件"},
        {"a note", "shopping list\r\nmilk\r\n", -1, "不是工程文件"},
        {"another header, sample lines", "NAME DATE X Y Z\r\n" + lines, 10, nullptr},
        {"empty", "", 0, nullptr},
        {"empty first line", "\r\n" + lines, 0,
         "文件第 1 行后还有 10 行未读入，保存将不包含这些内容"},
        {"CR-only line ends", crOnly, 0,
         "文件的行尾只有回车符，有 10 行未读入，保存将不包含这些内容"},
    };
    const std::string previous = openCopy("worked_example.col");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("file.col");
        writeBytes(path, c.content);
        dialogs.shown.clear();
        open(path);
        QStringList messages;
        for (const auto& shown : dialogs.shown) {
            if (shown.kind == "message") messages << shown.text;
        }
        if (c.samples < 0) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0], QString(c.message) + "\n" + text::fromPath(path));
            EXPECT_EQ(store::FileName, previous) << "the open project stays";
            continue;
        }
        EXPECT_EQ(messages, c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(store::FileName, path);
        EXPECT_EQ(store::AllSample, c.samples);
        if (!c.message) continue;
        // 保存 asks first; no writes nothing, yes writes what was read and asks no more.
        dialogs.shown.clear();
        dialogs.confirmAnswers = {false};
        menu(MAINBAR_MENU1_SAVE);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, "保存");
        EXPECT_TRUE(dialogs.shown[0].text.endsWith("，保存将删去这些内容。是否保存?"));
        EXPECT_EQ(readBytes(path), c.content) << "byte-identical";
        dialogs.confirmAnswers = {true};
        menu(MAINBAR_MENU1_SAVE);
        EXPECT_EQ(readBytes(path), store::projectFileBytes());
        dialogs.shown.clear();
        menu(MAINBAR_MENU1_SAVE);
        EXPECT_TRUE(dialogs.shown.empty());
        open(previous);
    }
}

// The title names the project and marks unsaved changes; 保存 says it wrote the file.
TEST_F(ProjectCommandsTest, TitleAndStatusFollowTheProject) {
    QWidget* window = runtime::panelWindow(ui::panelHandle);
    const QString program = "VEXA-60系列色彩管理-L*a*b*";
    EXPECT_EQ(window->windowTitle(), program);
    const std::string path = openCopy("ten_samples.col");
    EXPECT_EQ(window->windowTitle(), "ten_samples.col - " + program);
    check(3);
    dialogs.confirmAnswers = {true};
    menu(MAINBAR_MEDIT_DELETE);
    EXPECT_EQ(window->windowTitle(), "ten_samples.col * - " + program);
    menu(MAINBAR_MENU1_SAVE);
    EXPECT_EQ(window->windowTitle(), "ten_samples.col - " + program);
    EXPECT_EQ(runtime::statusMessage(ui::panelHandle), "已保存 " + text::fromPath(path));
    // In a status bar of its own under the controls, tall enough for its text, never over the
    // sample list.
    auto* status = window->findChild<QLabel*>("status");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isVisible());
    const QWidget* tree = runtime::controlFrame(ui::panelHandle, PANEL_TREE);
    const QRect treeInWindow(tree->mapTo(window, QPoint(0, 0)), tree->size());
    EXPECT_FALSE(status->geometry().intersects(treeInWindow));
    EXPECT_GE(status->contentsRect().height(), status->fontMetrics().height());
    EXPECT_GE(
        status->geometry().top(),
        runtime::controlFrame(ui::panelHandle, PANEL_TEXTBOX)->mapTo(window, QPoint(0, 0)).y() +
            runtime::controlFrame(ui::panelHandle, PANEL_TEXTBOX)->height());
}

TEST_F(ProjectCommandsTest, OpeningWithUnsavedChangesAsksFirst) {
    const std::string first = openCopy("ten_samples.col");
    check(1);
    dialogs.confirmAnswers = {true};
    menu(MAINBAR_MEDIT_DELETE);
    ASSERT_EQ(store::Edit, 1);
    const std::string before = readBytes(first);

    // 取消 first: nothing happens at all.
    dialogs.choiceAnswers = {"取消"};
    open(dir.file("other.col"));
    EXPECT_EQ(dialogs.shown.back().kind, "choice");
    EXPECT_EQ(store::FileName, first);
    EXPECT_EQ(store::Edit, 1);

    dialogs.shown.clear();
    dialogs.choiceAnswers = {"不保存"};
    openCopy("empty_line_ends_samples.col");
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].title, "文件已经更改？");
    EXPECT_EQ(dialogs.shown[1].text, "是否保存?");
    EXPECT_EQ(dialogs.shown[2].text, "文件第 5 行后还有 2 行未读入，保存将不包含这些内容");
    EXPECT_EQ(readBytes(first), before) << "no: nothing written";
    EXPECT_EQ(store::AllSample, 3);
    EXPECT_EQ(store::Edit, 0) << "a fresh project has no changes";

    check(2);
    // Delete, save the changes, and drop the two lines the file holds beyond its empty line.
    dialogs.confirmAnswers = {true, true};
    dialogs.choiceAnswers = {"保存"};
    menu(MAINBAR_MEDIT_DELETE);
    const std::string second = store::FileName;
    open(first);
    EXPECT_EQ(lineNumbers(readBytes(second)), (std::vector<int>{0, 1})) << "yes: saved first";
    EXPECT_EQ(store::FileName, first);
}

TEST_F(ProjectCommandsTest, AFileThatCannotBeReadKeepsTheOpenProject) {
    const std::string path = openCopy("ten_samples.col");
    showSample(2);
    dialogs.shown.clear();
    open(dir.file("missing.col"));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "打开工程");
    EXPECT_TRUE(dialogs.shown[1].text.contains("missing.col"));
    EXPECT_EQ(store::FileName, path);
    EXPECT_EQ(store::AllSample, 10);
    expectTreeMatchesTable();
    EXPECT_EQ(views::currentSample(), 2);
}

TEST_F(ProjectCommandsTest, FailedSavesAreReportedAndLeaveTheFile) {
    menu(MAINBAR_MENU1_SAVE);  // no project: nothing written, nothing said
    EXPECT_TRUE(dialogs.shown.empty());

    const std::string path = openCopy("ten_samples.col");
    const std::string before = readBytes(path);
    check(1);
    dialogs.confirmAnswers = {true};
    menu(MAINBAR_MEDIT_DELETE);
    // The project's place is taken by a folder: the save cannot replace it.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    dialogs.shown.clear();
    menu(MAINBAR_MENU1_SAVE);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "保存");
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("文件保存失败"));
    EXPECT_EQ(store::Edit, 1) << "still unsaved";

    dialogs.shown.clear();
    dialogs.fileAnswers = {QString::fromStdString(dir.path().string())};
    menu(MAINBAR_MENU1_SAVEAS);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "另存为");
    EXPECT_TRUE(dialogs.shown[1].text.startsWith("文件保存失败"));
}

TEST_F(ProjectCommandsTest, DoNothingItemsChangeNothing) {
    openCopy("ten_samples.col");
    showSample(2);
    const std::string before = store::projectFileBytes();
    menu(MAINBAR_MEDIT_SEACH);
    menu(MAINBAR_REPORT_VIEW);
    popup(2, "添加");
    EXPECT_EQ(store::projectFileBytes(), before);
    EXPECT_EQ(store::Edit, 0);
    EXPECT_EQ(views::currentSample(), 2) << "a right click does not choose";
}

// 添加: a sample typed in by hand joins the open project, judged against the box's standard and
// dated today; a name or values that cannot be are explained and asked again.
TEST_F(ProjectCommandsTest, ASampleTypedInByHand) {
    openCopy("ten_samples.col");
    dialogs.promptAnswers = {"手工 样品", "手工样品", "78.5 83.2", "78.50 -1 88.90",
                             "78.50 83.20 88.90"};
    popup(2, "添加");
    ASSERT_EQ(store::AllSample, 11);
    const store::Sample& s = store::Lsample[10];
    EXPECT_EQ(text::fromGbk(s.name), "手工样品");
    EXPECT_EQ(s.X, 78.5);
    EXPECT_EQ(s.Z, 88.9);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(QDate(s.year, s.month, s.day), today);
    store::Sample expected = s;
    color::recalculate(expected,
                       {color::Ctrl.standardL, color::Ctrl.standardA, color::Ctrl.standardB});
    EXPECT_EQ(s.Lstar, expected.Lstar);
    EXPECT_EQ(s.dLstar, s.Lstar - color::Ctrl.standardL) << "judged against the box";
    EXPECT_EQ(store::Edit, 1);
    EXPECT_EQ(views::currentSample(), 11) << "shown at once";
    EXPECT_EQ(treeLabels().back(), "手工样品");
    std::vector<QString> messages;
    for (const auto& shown : dialogs.shown)
        if (shown.kind == "message") messages.push_back(shown.text);
    EXPECT_EQ(messages,
              (std::vector<QString>{"名称中不能有空格或控制字符",
                                    "X、Y、Z 是 0 到 1000 之间的三个数，例如 78.50 83.20 88.90",
                                    "X、Y、Z 是 0 到 1000 之间的三个数，例如 78.50 83.20 88.90"}));

    // Given up at the values: nothing added.
    dialogs.promptAnswers = {"又一个", QString()};
    popup(2, "添加");
    EXPECT_EQ(store::AllSample, 11);
}

// 编辑 > 合并平均…: the checked readings' figures shown, the average added under the name the
// operator keeps or gives, judged as any sample; fewer than two readings checked are said.
TEST_F(ProjectCommandsTest, TheCheckedReadingsAveraged) {
    openCopy("ten_samples.col");
    menu(MAINBAR_MEDIT_AVERAGE);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "请先勾选同一样品的至少 2 个读数");
    EXPECT_EQ(store::AllSample, 10);

    for (const int k : {2, 3, 4})
        check(k);
    dialogs.promptAnswers = {"A 均", "A002-均值"};  // the blank refused, the default kept
    menu(MAINBAR_MEDIT_AVERAGE);
    ASSERT_EQ(store::AllSample, 11);
    const store::Sample& average = store::Lsample[10];
    EXPECT_EQ(text::fromGbk(average.name), "A002-均值");
    std::vector<color::Xyz> readings;
    for (const int k : {2, 3, 4})
        readings.push_back(
            {store::Lsample[k - 1].X, store::Lsample[k - 1].Y, store::Lsample[k - 1].Z});
    EXPECT_DOUBLE_EQ(average.X, (readings[0].X + readings[1].X + readings[2].X) / 3);
    std::string problem;
    const auto figures = color::averageReadings(readings, color::Ctrl.dEPass, 0.1, problem);
    ASSERT_TRUE(figures);
    EXPECT_DOUBLE_EQ(average.Lstar, figures->lab.L);
    std::vector<QString> prompts;
    for (const auto& shown : dialogs.shown)
        if (shown.kind == "prompt") prompts.push_back(shown.text);
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_TRUE(prompts[0].startsWith("读数：3\n采用：3\n")) << prompts[0].toStdString();
    EXPECT_TRUE(prompts[0].contains("MCDM：")) << prompts[0].toStdString();
    EXPECT_EQ(dialogs.promptInitials.front(), "A002-均值");
    EXPECT_EQ(views::currentSample(), 11) << "shown at once";
    EXPECT_EQ(treeLabels().back(), "A002-均值");
    EXPECT_EQ(store::Edit, 1);
}

// 报表 > 仪器一致性…: a project of each meter picked in turn, the pairs and figures shown as
// vexa-cli agreement gives them; a project of no namesake is said so.
TEST_F(ProjectCommandsTest, TwoMetersCompared) {
    const std::string a = openCopy("ten_samples.col");
    // Meter B: the same tiles a little apart, one renamed away.
    for (int k = 1; k <= store::AllSample; ++k)
        store::Lsample[k - 1].Lstar += 0.1 * k;
    std::snprintf(store::Lsample[9].name, sizeof store::Lsample[9].name, "SPARE");
    const std::string b = QDir::current().filePath("b.col").toStdString();
    ASSERT_EQ(store::SaveCacheToFile(b), 0);
    dialogs.fileAnswers = {QString::fromStdString(a), QString::fromStdString(b)};
    menu(MAINBAR_REPORT_AGREEMENT);
    ASSERT_FALSE(dialogs.shown.empty());
    const QString shown = dialogs.shown.back().text;
    EXPECT_EQ(dialogs.shown.back().title, "仪器一致性");
    // A table of what vexa-cli agreement lists, a cell each.
    EXPECT_TRUE(shown.startsWith("<p>仪器 A：ten_samples.col<br>仪器 B：b.col（B 相对 A）</p>"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("<tr><td>样品</td><td align=right>ΔE*ab</td>"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("<tr><td>A001</td><td align=right>0.1000</td>"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("<tr><td>配对</td><td align=right>9</td></tr>"));
    EXPECT_TRUE(shown.contains("<tr><td>偏差&nbsp;L*</td><td align=right>0.5000</td></tr>"))
        << "0.1 to 0.9, mean 0.5";
    EXPECT_TRUE(shown.contains("<tr><td>未配对</td><td align=right>B005,SPARE</td></tr>"))
        << shown.toStdString();
    // Cancelled at the second project: nothing shown.
    dialogs.shown.clear();
    dialogs.fileAnswers = {QString::fromStdString(a), QString()};
    menu(MAINBAR_REPORT_AGREEMENT);
    for (const auto& s : dialogs.shown)
        EXPECT_NE(s.kind, "message");
}

// 接口 > 仪器校验…: the sample on show, a reading of the tile, judged against it and kept; 读数
// then says, once a day, that the last check failed.
TEST_F(ProjectCommandsTest, TheMeterCheckedOnATile) {
    openCopy("ten_samples.col");
    menu(MAINBAR_CONECT_RS232C);  // no tile in the library: nothing to say
    for (const auto& shown : dialogs.shown)
        EXPECT_NE(shown.title, "仪器校验");
    runtime::HidePanel(ui::panel3Handle);
    commands::commandState().tilesWarnedOn = QDate();
    dialogs.shown.clear();
    menu(MAINBAR_CONECT_CHECKMETER);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "库中没有校验砖：请先用 vexa-cli tiles add 添加");
    history::Tile tile;
    tile.name = "绿砖 G-1";
    const store::Sample& reading = store::Lsample[1];
    tile.certified = color::labOfXyz({reading.X, reading.Y, reading.Z});
    tile.certified.a -= 0.5;  // the meter reads this tile 0.5 too red
    ASSERT_TRUE(history::keepTile(QDir::currentPath(), tile));
    showSample(2);
    menu(MAINBAR_CONECT_CHECKMETER);
    EXPECT_EQ(dialogs.shown.back().title, "仪器校验");
    EXPECT_TRUE(
        dialogs.shown.back().text.startsWith("绿砖 G-1：ΔE*ab 0.50 超差（容差 0.20）\n"
                                             "dL* 0.00  da* 0.50  db* 0.00"))
        << dialogs.shown.back().text.toStdString();
    const auto checks = history::tileChecks(QDir::currentPath(), "绿砖 G-1");
    ASSERT_TRUE(checks);
    ASSERT_EQ(checks->size(), 1u);
    EXPECT_EQ((*checks)[0].X, reading.X);

    dialogs.shown.clear();
    dialogs.choiceAnswers = {"先校验"};  // checked again first, on the reading on show
    menu(MAINBAR_CONECT_RS232C);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, "choice");
    EXPECT_TRUE(dialogs.shown[0].text.contains("绿砖 G-1 上次校验"))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains("超差"));
    EXPECT_TRUE(dialogs.shown[1].text.startsWith("绿砖 G-1：ΔE*ab 0.50 超差"))
        << dialogs.shown[1].text.toStdString();
    EXPECT_EQ(history::tileChecks(QDir::currentPath(), "绿砖 G-1")->size(), 2u);
    EXPECT_EQ(dialogs.unexpected, 0);
    runtime::HidePanel(ui::panel3Handle);
    dialogs.shown.clear();
    menu(MAINBAR_CONECT_RS232C);
    EXPECT_TRUE(dialogs.shown.empty()) << "once a day";
    runtime::HidePanel(ui::panel3Handle);
}

TEST_F(ProjectCommandsTest, ShortcutsAndADroppedFile) {
    const std::string path = openCopy("ten_samples.col");
    check(1);
    dialogs.confirmAnswers = {true};
    menu(MAINBAR_MEDIT_DELETE);
    QWidget* window = runtime::panelWindow(ui::panelHandle);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(store::Edit, 0) << "Ctrl+S saved";
    EXPECT_EQ(lineNumbers(readBytes(path)).size(), 9u);

    const std::string other = dir.file("dropped.col");
    writeBytes(other, readBytes(testsupport::dataFile("three_samples_saved.col")));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(other))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &drop);
    EXPECT_EQ(store::FileName, other);
    EXPECT_EQ(store::AllSample, 3);

    QMimeData notAProject;
    notAProject.setUrls({QUrl::fromLocalFile("/tmp/capture.dat")});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &notAProject, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
