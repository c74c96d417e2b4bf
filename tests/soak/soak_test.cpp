// A long seeded run of operator actions through the real callbacks, checking after every step
// that the tree shows exactly the table, the current sample stays inside it, and a save opened
// again gives back the samples as the file prints them.
//   VEXA_SOAK_STEPS (default 500), VEXA_SOAK_SEED (default 1), VEXA_SOAK_PDF=1 for reports
#include <gtest/gtest.h>

#include <QAction>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "store/project_file.h"
#include "tests/support/app_fixture.h"

namespace {

using testsupport::dataFile;
using testsupport::readBytes;
using testsupport::writeBytes;

// An unset variable gives the fallback. A set one goes through atoi, so text that is no number
// counts as 0: VEXA_SOAK_PDF=yes leaves the reports off.
int environmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// The fixture keeps one random generator for the whole run, and each choice of an action, item or
// answer draws from it. An added or removed draw therefore shifts what a given seed does from
// there on.
class SoakTest : public testsupport::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        for (const char* golden : {"ten_samples.col", "empty_line_ends_samples.col",
                                   "header_only.col", "name_31_bytes.col"}) {
            // The run saves and edits its projects, so it works on copies in the temporary folder
            // and the golden files stay as they are.
            const std::string path = dir.file(golden);
            writeBytes(path, readBytes(dataFile(golden)));
            projects.push_back(path);
        }
        // A bigger project of 40 samples with values of every size.
        std::string bytes = store::btstr() + "\r\n";
        // This local generator hides the member of the same name. Its fixed seed makes forty.col
        // the same under every VEXA_SOAK_SEED and takes no draws from the operator's sequence.
        std::mt19937 random(99);
        for (int i = 0; i < 40; ++i) {
            store::Sample s{};
            std::snprintf(s.name, sizeof s.name, "S%03d", i);
            s.year = 2026;
            s.month = 1 + i % 12;
            // Days stop at 28 so that each month has them: i = 30 gives month 7, day 3.
            s.day = 1 + i % 28;
            s.X = std::uniform_real_distribution<double>(1, 99)(random);
            s.Y = std::uniform_real_distribution<double>(1, 99)(random);
            s.Z = std::uniform_real_distribution<double>(1, 99)(random);
            s.Lstar = std::uniform_real_distribution<double>(-5, 105)(random);
            s.dEstar = std::uniform_real_distribution<double>(0, 2)(random);
            store::appendSampleLine(bytes, s, i);
        }
        // This is the fifth project, index 4; step() picks from 0 to 4 and must change if the list
        // does.
        projects.push_back(dir.file("forty.col"));
        writeBytes(projects.back(), bytes);
    }

    // Both ends are included.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool coin() { return pick(0, 1) == 1; }
    // Item 0 is a possible pick besides the samples 1 to AllSample. With an empty table the result
    // is 0.
    int anyItem() { return pick(0, std::max(0, store::AllSample)); }

    // Answers for whatever question the next action may ask.
    void answerEverything() {
        dialogs.confirmAnswers = {coin(), coin()};
        // The save question and the append question of 另存为 and 导出.
        const char* choices[] = {"保存", "不保存", "追加", "取消"};
        dialogs.choiceAnswers = {choices[pick(0, 3)], choices[pick(0, 3)]};
    }
    // Answers the action did not use must not answer a question in a later step.
    void forgetAnswers() {
        dialogs.confirmAnswers.clear();
        dialogs.choiceAnswers.clear();
        dialogs.promptAnswers.clear();
        dialogs.fileAnswers.clear();
        dialogs.popupChoices.clear();
        dialogs.printAnswers.clear();
        dialogs.shown.clear();
    }

    QString randomName() {
        switch (pick(0, 5)) {
            case 0: return "";
            case 1: return "名 字";                              // refused: a blank
            case 2: return QString(pick(1, 20), QChar(0x6837));  // 样 ×n: up to 40 bytes
            case 3: return QString("N%1").arg(pick(0, 99999));
            case 4: return QString(31, 'z');
            default: return QString("样品-%1").arg(pick(0, 99));
        }
    }

    // One operator action: answers are queued first, since a dialog may ask during the action, and
    // the counters are updated from the state before and after it.
    void step() {
        answerEverything();
        const bool projectOpen = !store::FileName.empty();
        const int action = pick(0, 13);
        // Counted as drawn, even when a condition below then leaves the action out.
        ++actions[action];
        const int before = store::AllSample;
        // A copy, because the action may overwrite or move the first record.
        const std::string name = before > 0 ? store::Lsample[0].name : "";
        switch (action) {
            case 0: open(projects[static_cast<std::size_t>(pick(0, 4))]); break;
            case 1:
            // Two numbers share this action, so it comes up twice as often as a single one: 2 in
            // 14.
            case 2:
                if (projectOpen) showSample(anyItem());
                break;
            case 3:
            case 4:
                if (projectOpen) check(anyItem());
                break;
            case 5:
                // Ticks or unticks a real sample first, leaving out item 0, so that a deletion
                // often has something to work on.
                if (projectOpen && store::AllSample > 0) check(pick(1, store::AllSample));
                if (projectOpen && coin()) {
                    popup(anyItem(), "删除");
                } else {
                    menu(MAINBAR_MEDIT_DELETE);
                }
                break;
            case 6:
                if (projectOpen) showSample(anyItem());
                dialogs.promptAnswers = {randomName()};
                menu(MAINBAR_MEDIT_RENAME);
                break;
            case 7: menu(MAINBAR_MEDIT_SeTStd); break;
            case 8:
                runtime::SetCtrlVal(ui::panelHandle, PANEL_NUMERIC_7, pick(80, 99) * 1.0);
                clickButton(PANEL_COMMANDBUTTON);
                break;
            case 9: clickBox(pick(0, 1) ? PANEL_CHECKBOX_4 : PANEL_CHECKBOX_7); break;
            case 10:
                clickBox(PANEL_CHECKBOX_6);
                runtime::SetCtrlVal(ui::panel2Handle, PANEL_2_CHECKBOX, pick(0, 1));
                runtime::SetCtrlVal(ui::panel2Handle, PANEL_2_CHECKBOX_7, pick(0, 1));
                QTest::mouseClick(runtime::controlWidget(ui::panel2Handle, PANEL_2_COMMANDBUTTON),
                                  Qt::LeftButton);
                break;
            case 11: saveAndReopen(); break;
            case 12:
                if (pdfs) {
                    dialogs.printAnswers = {QString::fromStdString(dir.file("soak.pdf"))};
                    menu(MAINBAR_REPORT_PRINT);
                }
                break;
            default:
                // The name is the same each time, so later exports can meet the file an earlier
                // one wrote.
                dialogs.fileAnswers = {QString::fromStdString(dir.file("export.col"))};
                menu(MAINBAR_MENU1_EXPROT);
                break;
        }
        // Opening a smaller project also shrinks the table, so only action 5 counts as a deletion.
        if (store::AllSample < before && action == 5) ++deletions;
        if (store::AllSample > 0 && action == 6 && name != store::Lsample[0].name) ++renames;
        forgetAnswers();
    }

    // A save, then the file opened again, gives back the samples as the file prints them.
    void saveAndReopen() {
        if (store::FileName.empty()) return;
        // Taken before the save, then compared twice: with the bytes on disk and with what the
        // reopened project prints. Comparing printed text allows for digits the file does not
        // hold.
        const std::string printed = store::projectFileBytes();
        // A file with lines the reader did not take asks before they go: yes.
        dialogs.confirmAnswers = {true};
        menu(MAINBAR_MENU1_SAVE);
        dialogs.confirmAnswers.clear();
        // A failed ASSERT leaves only this function; the test's loop stops the run through
        // HasFailure().
        ASSERT_EQ(readBytes(store::FileName), printed);
        open(store::FileName);
        ASSERT_EQ(store::projectFileBytes(), printed);
    }

    void checkInvariants() {
        if (store::FileName.empty()) {
            EXPECT_TRUE(treeLabels().isEmpty());
        } else {
            expectTreeMatchesTable();
        }
        EXPECT_GE(views::currentSample(), 0);
        // The upper bound is AllSample itself, and 0 is the one value allowed when the table is
        // empty.
        EXPECT_LE(views::currentSample(), store::AllSample);
        for (int i = 0; i < store::AllSample; ++i) {
            ASSERT_NE(store::Lsample[i].name[0], '\0') << "live records have names";
        }
    }

    std::vector<std::string> projects;
    std::map<int, int> actions;
    int deletions = 0;
    int renames = 0;
    // Seeded when the fixture is constructed, before SetUp() runs.
    std::mt19937 random{static_cast<unsigned>(environmentNumber("VEXA_SOAK_SEED", 1))};
    bool pdfs = environmentNumber("VEXA_SOAK_PDF", 0) == 1;
};

TEST_F(SoakTest, ThousandsOfOperatorActions) {
    const int steps = environmentNumber("VEXA_SOAK_STEPS", 500);
    for (int i = 0; i < steps; ++i) {
        step();
        checkInvariants();
        // Stops at the first bad step, as later ones would start from a state already wrong. The
        // step number and the seed lead back to it.
        if (HasFailure()) {
            ADD_FAILURE() << "at step " << i;
            break;
        }
    }
    // The run did reach the commands it is meant to exercise.
    EXPECT_EQ(actions.size(), steps >= 500 ? 14u : actions.size());
    // A short run may miss an action by chance. At 500 steps each of the 14 is expected about 36
    // times, so a zero points to a command that no longer works.
    if (steps >= 500) {
        EXPECT_GT(deletions, 0);
        EXPECT_GT(renames, 0);
    }
    std::printf("soak: %d steps, %d deletions, %d renames of the first sample\n", steps, deletions,
                renames);
}

}  // namespace
