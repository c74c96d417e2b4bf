// The standards library in the program: a library standard chosen judges the project against
// it, the project remembers it beside itself and chooses it again on opening (saying when the
// library has a newer version), and 存入标准库 keeps the standard in force as a new one.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "color/named_standard.h"
#include "color/standard.h"
#include "history/standards_library.h"
#include "runtime/numeric_field.h"
#include "store/project_standard.h"
#include "tests/support/app_fixture.h"
#include "text/project_standard_file.h"

namespace {

class LibraryStandardsTest : public testsupport::AppTest {
  protected:
    QString folder() const { return QDir::currentPath(); }
    QComboBox* choice() {
        return qobject_cast<QComboBox*>(
            runtime::controlWidget(ui::panelHandle, PANEL_STANDARD_CHOICE));
    }
    void choose(const QString& name) {
        QComboBox* box = choice();
        const int at = box->findText(name);
        ASSERT_GE(at, 0) << name.toStdString();
        box->setCurrentIndex(at);
        emit box->activated(at);
    }
    // The text of the first question of `kind` asked ("prompt"), or "(not asked)".
    QString askedText(const char* kind) {
        for (const auto& d : dialogs.shown) {
            if (d.kind == kind) return d.text;
        }
        return "(not asked)";
    }
    // The text of the report a menu item prints, as pdftotext reads its PDF.
    QString printedText(int item) {
        const QString pdf = QString::fromStdString(dir.file("report.pdf"));
        QFile::remove(pdf);
        dialogs.printAnswers = {pdf};
        menu(item);
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        text.waitForFinished(20000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }
    // A library standard as vexa-cli's standards add makes it (the same library call).
    color::NamedStandard kept(const char* name, double L, double pass) {
        color::NamedStandard s;
        s.name = name;
        s.lab = {L, 0.6, -3.8};
        s.dEPass = pass, s.dECast = 2 * pass, s.dLTol = 0.2, s.daTol = 0.3, s.dbTol = 0.3;
        s.formula = {color::Formula::Ciede2000};
        QString problem;
        const auto done = history::keepStandard(folder(), s, history::StandardChange::New);
        EXPECT_TRUE(done) << done.message().toStdString();
        return done.value_or(s);
    }
};

TEST_F(LibraryStandardsTest, AChosenStandardJudgesTheProjectAndIsChosenAgainOnOpening) {
    kept("纸 B-7", 94.8, 1.0);
    TearDown();
    SetUp();  // the choice lists the library as the program starts
    ASSERT_GE(choice()->findText("纸 B-7"), 1);
    const std::string project = openCopy("ten_samples.col");
    showSample(1);

    dialogs.confirmAnswers = {true};  // judge the open project against it
    choose("纸 B-7");
    EXPECT_EQ(color::Ctrl.dEPass, 1.0) << "its limits in force";
    EXPECT_EQ(color::formulaChoice(color::Ctrl).formula, color::Formula::Ciede2000);
    EXPECT_EQ(number(PANEL_NUMERIC_7), 94.8);
    EXPECT_NEAR(store::Lsample[0].dLstar, store::Lsample[0].Lstar - 94.8, 1e-9);
    EXPECT_TRUE(text(PANEL_JUDGED_STANDARD).contains("纸 B-7 (第 1 版)"))
        << text(PANEL_JUDGED_STANDARD).toStdString();
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).contains("判定改变"));

    // The test report and the batch report name it.
    for (const int item : {MAINBAR_REPORT_PRINT, MAINBAR_REPORT_BATCH})
        EXPECT_TRUE(printedText(item).contains("纸 B-7 (第 1 版)")) << item;

    menu(MAINBAR_MENU1_SAVE);
    const auto side = text::loadProjectStandard(project);
    ASSERT_TRUE(side);
    EXPECT_EQ(side->name, "纸 B-7");
    EXPECT_EQ(side->version, 1);

    // The standard changes in the library; the project reopens judged against version 1.
    kept("纸 C-1", 90, 0.5);  // another beside it
    QString problem;
    color::NamedStandard newer = *history::findStandard(folder(), "纸 B-7", 0);
    newer.dEPass = 0.8;
    ASSERT_TRUE(history::keepStandard(folder(), newer, history::StandardChange::NewVersion));
    TearDown();
    SetUp();
    open(project);
    showSample(1);
    EXPECT_EQ(choice()->currentText(), "纸 B-7");
    EXPECT_EQ(color::Ctrl.dEPass, 1.0) << "the version it was judged against";
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).contains("已有第 2 版"))
        << runtime::statusMessage(ui::panelHandle).toStdString();
    EXPECT_TRUE(text(PANEL_JUDGED_STANDARD).contains("纸 B-7 (第 1 版)"));

    // Typed values judge against values that are no longer the standard's: nothing names it for
    // these samples, the choice says it was changed, the side file keeps what judged them.
    runtime::SetCtrlVal(ui::panelHandle, PANEL_NUMERIC_7, 90.0);
    clickButton(PANEL_COMMANDBUTTON);
    EXPECT_FALSE(text(PANEL_JUDGED_STANDARD).contains("纸 B-7"));
    EXPECT_EQ(choice()->currentText(), "纸 B-7（已修改）");
    menu(MAINBAR_MENU1_SAVE);
    const auto changed = text::loadProjectStandard(project);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->modified);
}

// A project remembers the limits and formula it was judged with: reopened, it is judged as it was
// saved, not by the version's limits; the choice says "（已修改）" until the change is kept as a
// new version (存入标准库… offers it) or the standard is chosen again; reports name the
// standard only while what they print is the version's own.
TEST_F(LibraryStandardsTest, ChangedLimitsStayWithTheProjectAndAreMarkedUntilKept) {
    color::NamedStandard a12;
    a12.name = "漂白棉 A-12";
    a12.lab = {93.1, -0.8, 0.3};
    a12.dEPass = 0.5, a12.dECast = 1.0;
    a12.dLTol = a12.daTol = a12.dbTol = 0.2;
    a12.dLCast = a12.daCast = a12.dbCast = 0.4;
    ASSERT_TRUE(history::keepStandard(folder(), a12, history::StandardChange::New));
    TearDown();
    SetUp();
    const std::string project = openCopy("ten_samples.col");
    dialogs.confirmAnswers = {true};
    choose("漂白棉 A-12");
    EXPECT_EQ(choice()->currentText(), "漂白棉 A-12");

    // The operator widens the pass limit in the window.
    const auto typePass = [](const char* value) {
        auto* pass = qobject_cast<runtime::NumericField*>(
            runtime::controlWidget(ui::panelHandle, PANEL_NUMERIC_25));
        ASSERT_TRUE(pass);
        pass->setFocus();
        pass->selectAll();
        QTest::keyClicks(pass, value);
        QTest::keyClick(pass, Qt::Key_Return);
    };
    typePass("0.70");
    ASSERT_EQ(color::Ctrl.dEPass, 0.7);
    EXPECT_EQ(choice()->currentText(), "漂白棉 A-12（已修改）");
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).contains("存入标准库"));
    showSample(1);
    EXPECT_FALSE(text(PANEL_JUDGED_STANDARD).contains("漂白棉 A-12"))
        << "its limits are printed beside it no more";
    for (const int item : {MAINBAR_REPORT_PRINT, MAINBAR_REPORT_BATCH}) {
        const QString printed = printedText(item);
        EXPECT_TRUE(printed.contains("0.70")) << item;
        EXPECT_FALSE(printed.contains("漂白棉 A-12")) << item << " names it beside other limits";
    }
    const QString verdicts = [&] {
        QString all;
        for (int k = 1; k <= 10; ++k) {
            showSample(k);
            all += text(PANEL_TEXTMSG_11) + " ";
        }
        return all;
    }();
    menu(MAINBAR_MENU1_SAVE);

    // Reopened: judged with 0.70 as saved, the choice still marked.
    TearDown();
    SetUp();
    open(project);
    EXPECT_EQ(color::Ctrl.dEPass, 0.7) << "not the version's 0.50";
    EXPECT_EQ(choice()->currentText(), "漂白棉 A-12（已修改）");
    QString again;
    for (int k = 1; k <= 10; ++k) {
        showSample(k);
        again += text(PANEL_TEXTMSG_11) + " ";
    }
    EXPECT_EQ(again, verdicts) << "the verdicts as they were saved";

    // 存入标准库… offers the change as version 2; the project is judged against it.
    dialogs.choiceAnswers = {"存为新版本(&V)"};
    menu(MAINBAR_MEDIT_SAVESTANDARD);
    const auto second = history::findStandard(folder(), "漂白棉 A-12", 0);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->version, 2);
    EXPECT_EQ(second->dEPass, 0.7);
    EXPECT_EQ(choice()->currentText(), "漂白棉 A-12");
    showSample(1);
    EXPECT_TRUE(text(PANEL_JUDGED_STANDARD).contains("漂白棉 A-12 (第 2 版)"));

    // A change, then the standard chosen again: its own limits back, the mark gone.
    typePass("0.90");
    EXPECT_EQ(choice()->currentText(), "漂白棉 A-12（已修改）");
    dialogs.confirmAnswers = {true};
    choose("漂白棉 A-12");
    EXPECT_EQ(color::Ctrl.dEPass, 0.7);
    EXPECT_EQ(choice()->currentText(), "漂白棉 A-12");
}

TEST_F(LibraryStandardsTest, TheStandardInForceIsKeptAsANewOne) {
    // The first start's empty standard box is refused before anything is asked.
    color::Ctrl.standardL = color::Ctrl.standardA = color::Ctrl.standardB = 0;
    dialogs.shown.clear();
    menu(MAINBAR_MEDIT_SAVESTANDARD);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "message");
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("标准值是 L* 0.00 a* 0.00 b* 0.00"))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(history::libraryStandards(folder(), false)->empty());

    runtime::SetCtrlVal(ui::panelHandle, PANEL_NUMERIC_7, 93.5);
    color::Ctrl.standardL = 93.5;  // as the field's callback puts it in force
    dialogs.promptAnswers = {"白布 W-3"};
    menu(MAINBAR_MEDIT_SAVESTANDARD);
    // The question shows what is kept: the values, the limits and the formula.
    const QString asked = askedText("prompt");
    EXPECT_TRUE(asked.contains("L* 93.50")) << asked.toStdString();
    EXPECT_TRUE(asked.contains("判定公式 ")) << asked.toStdString();
    QString problem;
    const auto s = history::findStandard(folder(), "白布 W-3", 0);
    ASSERT_TRUE(s) << s.message().toStdString();
    EXPECT_EQ(s->version, 1);
    EXPECT_EQ(s->dEPass, color::Ctrl.dEPass);
    EXPECT_GE(choice()->findText("白布 W-3"), 1) << "listed at once";
    dialogs.promptAnswers = {"白布 W-3"};
    menu(MAINBAR_MEDIT_SAVESTANDARD);
    EXPECT_TRUE(dialogs.shown.back().text.contains("已有")) << "a name is not taken twice";
}

// A side file written before the settings were kept, of a version this library lacks, still
// names the standard where a sample was judged against its values; one without values opens too.
TEST_F(LibraryStandardsTest, AnOlderSideFileOfAnUnknownVersion) {
    const std::string project = dir.file("old.col");
    testsupport::writeBytes(project,
                            testsupport::readBytes(testsupport::dataFile("ten_samples.col")));
    const store::Sample probe = [&] {
        openCopy("ten_samples.col");
        return store::Lsample[0];
    }();
    const color::Lab judged = color::standardLab(probe);
    testsupport::writeBytes(store::projectStandardPath(project),
                            "standard=外来 X\r\nversion=3\r\nlab=" + std::to_string(judged.L) +
                                " " + std::to_string(judged.a) + " " + std::to_string(judged.b) +
                                "\r\n");
    open(project);
    showSample(1);
    EXPECT_EQ(choice()->currentText(), "外来 X") << "not marked as changed";
    EXPECT_TRUE(text(PANEL_JUDGED_STANDARD).contains("外来 X (第 3 版)"))
        << text(PANEL_JUDGED_STANDARD).toStdString();
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).contains("标准库中没有这一版"));

    testsupport::writeBytes(store::projectStandardPath(project),
                            "standard=外来 X\r\nversion=3\r\n");
    open(project);  // no values: nothing to judge by, and no crash
    EXPECT_FALSE(text(PANEL_JUDGED_STANDARD).contains("外来 X"));
}

// 编辑 > 停用标准… retires the standard chosen after a question with its reason: the library
// lists it no more, here and after a new start, while the project judged against it keeps it.
TEST_F(LibraryStandardsTest, RetiringTheChosenStandard) {
    kept("纸 B-7", 94.8, 1.0);
    kept("纸 C-1", 90, 0.5);
    TearDown();
    SetUp();
    menu(MAINBAR_MEDIT_RETIRESTANDARD);  // none chosen: said, nothing asked
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.shown.back().text.contains("请先在“标准库”中选择"));
    openCopy("ten_samples.col");
    dialogs.confirmAnswers = {true};
    choose("纸 B-7");
    dialogs.promptAnswers = {"换用新纸样"};
    menu(MAINBAR_MEDIT_RETIRESTANDARD);
    const QString asked = askedText("prompt");
    EXPECT_TRUE(asked.contains("停用标准“纸 B-7”")) << asked.toStdString();
    EXPECT_LT(choice()->findText("纸 B-7"), 0) << "offered no more";
    EXPECT_GE(choice()->findText("纸 C-1"), 1);
    EXPECT_EQ(choice()->currentText(), "纸 B-7") << "still the one in force";
    const auto versions = history::standardVersions(folder(), "纸 B-7", false);
    ASSERT_TRUE(versions);
    ASSERT_EQ(versions->size(), 2u);
    EXPECT_EQ(versions->back().note, "换用新纸样");
    EXPECT_FALSE(versions->back().retired.empty());
    TearDown();
    SetUp();
    EXPECT_LT(choice()->findText("纸 B-7"), 0);
}

// A standard made with vexa-cli is chosen in the program; one kept in the program is listed by
// vexa-cli: one library, whichever door it is used through.
TEST_F(LibraryStandardsTest, ProgramAndCommandLineShareTheLibrary) {
    const auto cli = [](const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(QDir::currentPath());
        process.start(VEXA_CLI, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    EXPECT_EQ(
        cli({"standards", "add", "命令行 A", "--lab", "93", "-0.5", "2", "--formula", "de00"}),
        "命令行 A (第 1 版)\n");
    TearDown();
    SetUp();
    ASSERT_GE(choice()->findText("命令行 A"), 1);
    choose("命令行 A");  // no project open: its values are put in force
    EXPECT_EQ(number(PANEL_NUMERIC_7), 93.0);
    EXPECT_EQ(color::formulaChoice(color::Ctrl).formula, color::Formula::Ciede2000);

    dialogs.promptAnswers = {"程序 B"};
    menu(MAINBAR_MEDIT_SAVESTANDARD);
    const QString listed = cli({"standards", "list"});
    EXPECT_TRUE(listed.contains("\n程序 B\t1\t93.00\t-0.50\t2.00\tΔE00")) << listed.toStdString();
}

}  // namespace
