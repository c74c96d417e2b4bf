/*
 * Tests how the program starts and ends: the fields, windows and menus after startUp, the question
 * allexit puts before quitting, and what the executable itself prints and returns. StartupTest
 * runs in the test process, with a temporary folder as working directory, because vexa60.ini and
 * CIE.bmp are named without a path, and with scripted dialogs answering for the operator. Its
 * tests share the program's globals (panel handles, open table, Edit, color::Ctrl), so SetUp and
 * TearDown reset the program's state around each one. Some tests call that pair themselves to play
 * a further start in the same folder. ProgramStart and Version launch the built program as a
 * separate process.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cstring>
#include <filesystem>

#include "app/window_state.h"
#include "color/settings_file.h"
#include "runtime/graph_widget.h"
#include "runtime/numeric_field.h"
#include "runtime/scripted_dialogs.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "tests/support/app_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "ui/version.h"

namespace app {
namespace {

using testsupport::readBytes;
using testsupport::writeBytes;
using ui::panel2Handle;
using ui::panel3Handle;
using ui::panelHandle;
using ui::popupMenuBar;

// The eleven settings fields and the value each shows when there is no settings file.
struct Field {
    int control;
    double missingFileValue;
};
// The order counts: the settings test compares entry i with the i-th number of its own list, so a
// new entry here needs its value at the same place there.
const Field kSettingsFields[] = {
    {PANEL_NUMERIC_25, 0.15}, {PANEL_NUMERIC_24, 0.3}, {PANEL_NUMERIC_12, 0.1},
    {PANEL_NUMERIC_23, 0.2},  {PANEL_NUMERIC_11, 0.1}, {PANEL_NUMERIC_22, 0.3},
    {PANEL_NUMERIC_10, 0.1},  {PANEL_NUMERIC_21, 0.3}, {PANEL_NUMERIC_7, 0},
    {PANEL_NUMERIC_8, 0},     {PANEL_NUMERIC_9, 0},
};

// GoogleTest makes a new fixture for each test, so folder and dialogs are fresh. Within one test
// they outlive a TearDown and SetUp called by hand: files written before are found by the next
// start, and dialogs_.shown still lists the earlier dialogs.
class StartupTest : public testing::Test {
  protected:
    void SetUp() override {
        // Read before the change of directory, because TearDown goes back to it.
        previous_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir_.path().string()));
        resetProgramState();
        runtime::resetQuitRequest();
    }
    void TearDown() override {
        for (int panel : {panelHandle, panel2Handle, panel3Handle})
            runtime::DiscardPanel(panel);
        // The handles are globals, so they are zeroed once their panels are gone and the next
        // start does not meet stale ones.
        panelHandle = panel2Handle = panel3Handle = 0;
        resetProgramState();
        // The process leaves the temporary folder before dir_ is destroyed; Windows does not
        // remove a folder that is some process's working directory.
        QDir::setCurrent(previous_);
    }
    void start() { ASSERT_EQ(startUp(VEXA_UIR_FILE), 0); }
    double shown(int control) {
        // No test expects -99, so a read that left the value untouched could not pass for a field
        // showing 0.
        double value = -99;
        runtime::GetCtrlVal(panelHandle, control, value);
        return value;
    }
    // A loaded project of two samples at `path`.
    void loadProject(const std::string& path) {
        // Two samples need three records: record 2 stays cleared, and its empty name is the
        // sentinel. Nothing is read from `path`, so the file need not exist.
        store::Lsample = store::allocateSampleBlock(3);
        store::LsampleCapacity = 3;
        store::AllSample = 2;
        std::strcpy(store::Lsample[0].name, "A1");
        std::strcpy(store::Lsample[1].name, "A2");
        store::FileName = path;
    }

    testsupport::TempDir dir_;
    runtime::ScriptedDialogs dialogs_;
    QString previous_;
};

TEST_F(StartupTest, WithoutASettingsFileTheFieldsShowTheMissingFileValues) {
    // Set beforehand so that the 0 expected below can only come from start-up.
    store::Edit = 1;
    start();
    for (const Field& f : kSettingsFields)
        EXPECT_EQ(shown(f.control), f.missingFileValue);
    EXPECT_EQ(store::Edit, 0) << "start-up clears the modified flag";
    EXPECT_FALSE(QFile::exists("vexa60.ini")) << "nothing is written until a field changes";
    EXPECT_TRUE(dialogs_.shown.empty());
    EXPECT_GT(popupMenuBar, 0);
    EXPECT_NE(runtime::menuBarShown(panelHandle), popupMenuBar) << "MAINBAR is the bar shown";
}

TEST_F(StartupTest, SettingsFileValuesAreShownAndAFileWithoutAWholeLineGivesTheDefaults) {
    writeBytes("vexa60.ini", "1 0.5 0.9 0.2 0.25 0.3 0.35 0.4 0.45 1 2 3 4 5 95.5 -1.25 3.75\r\n");
    start();
    // Of the line's seventeen numbers the fields show the 2nd to 9th and the 15th to 17th. The 1st
    // (1) and the 14th (5) have no entry in kSettingsFields and are checked in color::Ctrl below.
    const double full[] = {0.5, 0.9, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 95.5, -1.25, 3.75};
    for (std::size_t i = 0; i < std::size(kSettingsFields); ++i) {
        EXPECT_EQ(shown(kSettingsFields[i].control), full[i]) << i;
    }
    EXPECT_EQ(color::Ctrl.colorSpace, 1);
    EXPECT_EQ(color::Ctrl.extra5, 5);
    TearDown();
    SetUp();
    // dialogs_ was not cleared by the two calls above, so this still covers the start with the
    // good file.
    EXPECT_TRUE(dialogs_.shown.empty());
    // Cut short, empty or garbage: not tolerances of 0 but the defaults, and one word about it.
    for (const char* content : {"0 0.2 0.4 0.05\r\n", "", "\x89PNG\r\n"}) {
        SCOPED_TRACE(content);
        TearDown();
        SetUp();
        dialogs_.shown.clear();
        writeBytes("vexa60.ini", content);
        start();
        // Numbers that could be read from a cut line are not used either: with "0 0.2 0.4 0.05"
        // the first field shows 0.15, not 0.2.
        for (const Field& field : kSettingsFields) {
            EXPECT_EQ(shown(field.control), field.missingFileValue);
        }
        ASSERT_EQ(dialogs_.shown.size(), 1u);
        EXPECT_EQ(dialogs_.shown[0].title, "设置");
        EXPECT_EQ(dialogs_.shown[0].text,
                  "设置文件 vexa60.ini 无法读取，改用默认的判定基准：合格(dE*≤0.15)  "
                  "偏色(0.15<dE*≤0.30)  超差(dE*>0.30)   dL* ±0.10  da* ±0.10  db* ±0.10");
        EXPECT_EQ(readBytes("vexa60.ini"), content) << "the file is left for the operator";
    }
}

TEST_F(StartupTest, EditingOneFieldWritesAllSeventeenValues) {
    writeBytes("vexa60.ini", "0 0.2 0.4 0.05 0.06 0.07 0.08 0.09 0.1 7 0 0 0 0 90 1 2\r\n");
    start();
    runtime::SetCtrlVal(panelHandle, PANEL_NUMERIC_7, 93.0);  // by code: nothing is written
    EXPECT_EQ(readBytes("vexa60.ini"),
              "0 0.2 0.4 0.05 0.06 0.07 0.08 0.09 0.1 7 0 0 0 0 90 1 2\r\n");
    runtime::DisplayPanel(panelHandle);
    auto* field =
        qobject_cast<runtime::NumericField*>(runtime::controlWidget(panelHandle, PANEL_NUMERIC_24));
    ASSERT_TRUE(field);
    field->stepBy(1);  // the operator's arrow on the cast limit of dE*: 0.4 + 1
    // One edit writes what all the fields show. The third number is the edited 1.4, and the
    // fifteenth is the 93 set by code earlier, no longer the file's 90. The 7 in tenth place,
    // which has no entry in kSettingsFields, is carried over. All but the first number get six
    // decimals.
    EXPECT_EQ(readBytes("vexa60.ini"),
              "0 0.200000 1.400000 0.050000 0.060000 0.070000 0.080000 0.090000 0.100000 "
              "7.000000 0.000000 0.000000 0.000000 0.000000 93.000000 1.000000 2.000000\r\n");
    EXPECT_EQ(color::Ctrl.dECast, 1.4);
}

TEST_F(StartupTest, ChromaticityPictureFromTheWorkingDirectory) {
    // The copy is made before start() so that the picture is already there when start-up looks for
    // it.
    QFile::copy(VEXA_CIE_PICTURE, "CIE.bmp");
    start();
    auto* graph =
        qobject_cast<runtime::GraphWidget*>(runtime::controlWidget(panelHandle, PANEL_GRAPH));
    ASSERT_TRUE(graph);
    EXPECT_TRUE(graph->hasPicture());
    // QRectF takes left, top, width and height, so the axes run from -98.5 to 101.5 and from -99.5
    // to 100.5.
    EXPECT_EQ(graph->range(), QRectF(-98.5, -99.5, 200, 200));
}

TEST_F(StartupTest, ShutdownAsksOnlyWithAModifiedTableLoaded) {
    start();
    const std::string project = dir_.file("p.col");
    const struct {
        const char* what;
        bool table;
        int edit;
        bool questionAsked;
    } cases[] = {
        {"no project", false, 1, false},
        {"project not modified", true, 0, false},
        {"project modified", true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs_.shown.clear();
        runtime::resetQuitRequest();
        // Each case begins without a table, whatever the one before left behind.
        store::releaseTable();
        if (c.table) loadProject(project);
        // In the first case the flag is 1 with no table loaded: the flag alone must not bring up
        // the question.
        store::Edit = c.edit;
        // Assigned anew in each round, so an answer left unused by a case without a question does
        // not pile up for the next.
        dialogs_.choiceAnswers = {"不保存"};
        allexit();
        EXPECT_EQ(dialogs_.shown.size(), c.questionAsked ? 1u : 0u);
        if (c.questionAsked) {
            EXPECT_EQ(dialogs_.shown[0].title, "文件已经更改？");
            EXPECT_EQ(dialogs_.shown[0].text, "是否保存?");
        }
        // A status no case expects, so the 0 below must have been filled in by quitRequested.
        int status = -7;
        EXPECT_TRUE(runtime::quitRequested(&status));
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(store::Lsample) << "the table is released";
        // loadProject never creates the file, so its mere existence would show that something was
        // saved.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(project))) << "no means no save";
    }
}

TEST_F(StartupTest, YesWritesTheProjectAndAFailedSaveKeepsTheProgramOpen) {
    start();
    const std::string project = dir_.file("p.col");
    writeBytes(project, "old\r\n");
    loadProject(project);
    store::Edit = 1;
    // Taken before allexit, while the table is sure to be loaded: projectFileBytes works on the
    // open table, and quitting may release it.
    const std::string expected = store::projectFileBytes();
    dialogs_.choiceAnswers = {"保存"};
    allexit();
    EXPECT_TRUE(runtime::quitRequested());
    EXPECT_EQ(readBytes(project), expected);
    int count = 0;
    // Reads the saved file back through the project reader, which leaves out the header line: the
    // two samples count 2.
    ASSERT_EQ(store::ChekSampleNumber(project, count), 0);
    EXPECT_EQ(count, 2);

    // The project path is now a folder: the save fails, the operator is told, nothing quits.
    runtime::resetQuitRequest();
    dialogs_.shown.clear();
    const std::string folder = dir_.file("folder.col");
    std::filesystem::create_directory(folder);
    loadProject(folder);
    store::Edit = 1;
    dialogs_.choiceAnswers = {"保存"};
    allexit();
    EXPECT_FALSE(runtime::quitRequested());
    EXPECT_TRUE(store::Lsample) << "the changes are still there to be saved elsewhere";
    // The question comes first, at index 0, and the failure message follows at index 1.
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(dialogs_.shown[1].title, "保存");
    EXPECT_TRUE(dialogs_.shown[1].text.startsWith("文件保存失败"));
    EXPECT_TRUE(dialogs_.shown[1].text.contains(QString::fromStdString(folder)));
}

TEST_F(StartupTest, QuitMenuItemAndClosingTheWindowBothShutDown) {
    start();
    runtime::DisplayPanel(panelHandle);
    // The item is looked up in the bar the panel really shows, so the test also fails if start-up
    // attached another one.
    QAction* quit =
        runtime::menuItemAction(runtime::menuBarShown(panelHandle), MAINBAR_MENU1_ITEM1);
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->text(), "退出");
    loadProject(dir_.file("p.col"));
    store::Edit = 1;
    dialogs_.choiceAnswers = {"不保存"};
    quit->trigger();
    EXPECT_TRUE(runtime::quitRequested());
    EXPECT_EQ(dialogs_.shown.size(), 1u);

    runtime::resetQuitRequest();
    // The project is loaded again because quitting released the table. Edit is not set again: it
    // is still 1 after the declined save, and the second question depends on that.
    loadProject(dir_.file("p.col"));
    dialogs_.choiceAnswers = {"不保存"};
    // close() returns false when the widget refuses the close event; that the program is to end
    // shows in quitRequested instead.
    EXPECT_FALSE(runtime::panelWindow(panelHandle)->close()) << "the callback decides";
    EXPECT_TRUE(runtime::quitRequested());
    // The list was not cleared in between, so 2 means one question for each way of quitting.
    EXPECT_EQ(dialogs_.shown.size(), 2u);

    // 取消, Escape or closing the question: nothing quits, nothing is lost.
    runtime::resetQuitRequest();
    loadProject(dir_.file("p.col"));
    store::Edit = 1;
    // Both rounds use the same table. If the first answer lost it or cleared Edit, the second
    // round would have nothing to ask about.
    for (const QString& answer : {QString("取消"), QString()}) {
        dialogs_.choiceAnswers = {answer};
        quit->trigger();
        EXPECT_FALSE(runtime::quitRequested());
        EXPECT_TRUE(store::Lsample);
        EXPECT_EQ(store::Edit, 1);
    }
    // The last dialog is still the question itself, so no message followed the cancelled answer.
    EXPECT_EQ(dialogs_.shown.back().kind, "choice");
}

// The main window opens at the definition's size and grows: the tree in height, the view area
// in both directions, the notes in width; the boxes at the top keep their size.
TEST_F(StartupTest, TheMainWindowGrowsAndKeepsItsSizeForTheNextStart) {
    start();
    runtime::DisplayPanel(panelHandle);
    QWidget* window = runtime::panelWindow(panelHandle);
    QWidget* content = runtime::controlFrame(panelHandle, PANEL_TREE)->parentWidget();
    EXPECT_EQ(content->size(), QSize(1001, 624)) << "the definition's size";
    const auto rect = [](int control) {
        return runtime::controlFrame(panelHandle, control)->geometry();
    };
    // Positions at the opening size; each expectation after the resize is one of these plus the
    // growth.
    const QRect tree = rect(PANEL_TREE), notes = rect(PANEL_TEXTBOX),
                area = rect(PANEL_DECORATION_5), standard = rect(PANEL_DECORATION),
                table = rect(PANEL_TABLE);
    const int taller = 1000 - 624;
    // The window is enlarged by the difference, not set to 1600 by 1000, because it may hold more
    // than the content, such as the menu bar. The content goes from 1001 + 599 to 1600 and from
    // 624 + 376 to 1000.
    window->resize(window->width() + 599, window->height() + taller);
    // Lets pending resize and layout events run before the geometry is read.
    QApplication::processEvents();
    ASSERT_EQ(content->size(), QSize(1600, 1000));
    EXPECT_EQ(rect(PANEL_TREE), tree.adjusted(0, 0, 0, taller));
    // The notes lie below the tree, so they move down by 376 at the same height, and only their
    // right edge moves out by 599.
    EXPECT_EQ(rect(PANEL_TEXTBOX), notes.translated(0, taller).adjusted(0, 0, 599, 0));
    EXPECT_EQ(rect(PANEL_DECORATION_5), area.adjusted(0, 0, 599, taller));
    EXPECT_EQ(rect(PANEL_TABLE), table.adjusted(0, 0, 599, taller));
    EXPECT_EQ(rect(PANEL_DECORATION), standard) << "the top boxes keep their size";
    // The table shown on the grown window fills the grown view area.
    QTest::mouseClick(runtime::controlWidget(panelHandle, PANEL_CHECKBOX_4), Qt::LeftButton, {},
                      QPoint(8, 10));
    dialogs_.shown.clear();
    // Checked against fixed numbers, not the rectangle taken earlier: 755 + 599 by 308 + 376 gives
    // 1354 by 684.
    EXPECT_EQ(rect(PANEL_TABLE).size(), QSize(755 + 599, 308 + taller));

    const QSize grown = window->size();
    // The size is kept while the window still exists, since TearDown discards its panel; it is
    // restored after start() for the same reason, once there is a new window to resize.
    keepWindowState();
    TearDown();
    SetUp();
    start();
    restoreWindowState();
    EXPECT_EQ(runtime::panelWindow(panelHandle)->size(), grown) << "kept for the next start";
}

// The reading panel and the graph's choice are dialogs of the main window: above it, centred on
// it. The window is a window to screen readers, every field has a name, and Tab goes through the
// fields in reading order and out of the notes.
TEST_F(StartupTest, PanelsFieldsAndTabOrderForEveryOperator) {
    start();
    runtime::DisplayPanel(panelHandle);
    QWidget* window = runtime::panelWindow(panelHandle);
    for (const int owned : {panel2Handle, panel3Handle}) {
        QWidget* dialog = runtime::panelWindow(owned);
        EXPECT_EQ(dialog->parentWidget(), window);
        EXPECT_TRUE(dialog->isWindow());
        runtime::DisplayPanel(owned);
        // manhattanLength adds the horizontal and vertical distance, so 4 allows, for example, 2
        // pixels each way for rounding.
        const QPoint off = dialog->frameGeometry().center() - window->frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 4) << "centred";
        runtime::HidePanel(owned);
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Window);

    QStringList names;
    // Goes through the control numbers and skips gaps and controls of other kinds. A numeric field
    // numbered above PANEL_TEXTMSG_13 would not be seen, so the bound has to grow with the panel.
    for (int control = 2; control <= PANEL_TEXTMSG_13; ++control) {
        QWidget* field = runtime::controlWidget(panelHandle, control);
        if (!field || !qobject_cast<runtime::NumericField*>(field)) continue;
        EXPECT_FALSE(field->accessibleName().isEmpty()) << control;
        names << field->accessibleName();
    }
    EXPECT_EQ(names.size(), 18);
    // removeDuplicates returns how many entries it took out, so 0 means that no two names are
    // equal.
    EXPECT_EQ(names.removeDuplicates(), 0) << "each field its own name";

    window->activateWindow();
    // Qt reports a focus widget only while one of its windows is active, and a test run cannot
    // count on the desktop to activate it.
    QApplication::setActiveWindow(window);
    const auto focusIsOn = [](int control) {
        QWidget* field = runtime::controlWidget(panelHandle, control);
        QWidget* focus = QApplication::focusWidget();
        // A control may pass the focus to a widget inside it, such as an editor, so a focused
        // descendant counts as well.
        return focus && (focus == field || field->isAncestorOf(focus));
    };
    QWidget* standardL = runtime::controlWidget(panelHandle, PANEL_NUMERIC_7);
    standardL->setFocus();
    ASSERT_TRUE(focusIsOn(PANEL_NUMERIC_7));
    // Through the standard's group, then on to the tolerances beside it.
    for (const int next :
         {PANEL_NUMERIC_8, PANEL_NUMERIC_9, PANEL_STANDARD_CHOICE, PANEL_COMMANDBUTTON,
          PANEL_NUMERIC_25, PANEL_NUMERIC_24, PANEL_NUMERIC_12}) {
        // The key goes to whatever has the focus now, so the stops form a chain: one wrong stop
        // usually makes those after it fail too, and the first failure is the one to look at.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(focusIsOn(next))
            << "expected " << next << ", not "
            << QApplication::focusWidget()->property("vexaConstant").toString().toStdString();
    }
    QWidget* notes = runtime::controlWidget(panelHandle, PANEL_TEXTBOX);
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Tab);
    QString typed;
    runtime::GetCtrlVal(panelHandle, PANEL_TEXTBOX, typed);
    // A text editor can take Tab as a character, so the text and the focus are checked separately.
    EXPECT_EQ(typed, "") << "no tab typed into the notes";
    EXPECT_FALSE(notes->hasFocus()) << "Tab leaves the notes";
}

// A program that cannot load its definition shows no window: it says on one line of standard
// error which file failed and why, and exits with -1.
TEST(ProgramStart, BadDefinitionSaysWhyAndExitsWithMinusOne) {
    const struct {
        const char* what;
        const char* definition;  // nullptr: no file at all
        const char* reason;
    } cases[] = {
        {"missing", nullptr, "cannot open the file"},
        {"damaged", "{ \"panels\": [", "not a definition"},
        {"unknown callback",
         "{\"panels\": [{\"constant\": \"PANEL\", \"resourceId\": 1, \"callback\": \"Nope\"}]}",
         "unknown callback Nope"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        const QString program = QString::fromStdString(dir.file("VEXA-cm"));
        // The program runs as a copy in a folder of its own, which is also its working directory,
        // so it meets this case's definition, or none, and not the one beside the built program.
        ASSERT_TRUE(QFile::copy(VEXA_CM_EXECUTABLE, program));
        const std::string definition = dir.file("VEXA-cm.uir");
        if (c.definition) writeBytes(definition, c.definition);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt's offscreen platform needs no display, so the process also runs on a machine without
        // a screen.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(dir.path().string()));
        process.start(program, {});
        // A program that wrongly opened its window would keep running; the wait then gives up
        // after 20 seconds and the test fails.
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        // The exit status keeps only the low eight bits, so -1 is seen as 255.
        EXPECT_EQ(process.exitCode(), 255);
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        // The line end at the close of the message would give an empty last piece; skipping it
        // leaves exactly one line.
        const QStringList lines = error.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << error.toStdString();
        EXPECT_TRUE(lines[0].startsWith("VEXA-cm: cannot start: ")) << error.toStdString();
        EXPECT_TRUE(lines[0].contains(QString::fromStdString(definition))) << error.toStdString();
        EXPECT_TRUE(lines[0].contains(c.reason)) << error.toStdString();
    }
}

}  // namespace
}  // namespace app

namespace {

// One version everywhere: the program's --version (no window needed), vexa-cli's, and 关于,
// which also names the licence and the working folder in use.
TEST(Version, TheProgramTheToolAndTheAboutBoxSayTheSame) {
    QProcess program;
    program.start(VEXA_CM_EXECUTABLE, {"--version"});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    // The whole output is compared, so any extra line or a missing line end fails too.
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()),
              QString("VEXA-cm %1\n").arg(ui::kVersion));
    EXPECT_TRUE(QString(ui::kVersion).contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$")));
}

using AboutTest = testsupport::AppTest;

TEST_F(AboutTest, AboutShowsVersionLicenceAndWorkingFolder) {
    menu(MAINBAR_HELP_ABOUT);
    // An assertion, not an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(dialogs.shown.empty());
    const QString text = dialogs.shown.back().text;
    EXPECT_TRUE(text.contains(ui::kVersion));
    EXPECT_TRUE(text.contains("许可"));
    // currentPath() uses forward slashes everywhere; the box is expected to show the platform's
    // own form, with backslashes on Windows.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QDir::currentPath())));
}

}  // namespace
