// The desktop program started headless in a fresh working folder, dialogs answered by script,
// and the operator's gestures as real clicks on the real widgets.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QDir>
#include <QTest>
#include <string>
#include <vector>

#include "app/startup.h"
#include "color/settings_record.h"
#include "runtime/scripted_dialogs.h"
#include "runtime/tree_operations.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "tests/support/temp_dir.h"
#include "text/language.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace testsupport {

class AppTest : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir.path().string()));
        app::resetProgramState();
        runtime::resetQuitRequest();
        ASSERT_EQ(app::startUp(VEXA_UIR_FILE), 0);
        runtime::DisplayPanel(ui::panelHandle);
    }
    void TearDown() override {
        for (int panel : {ui::panelHandle, ui::panel2Handle, ui::panel3Handle, ui::panel4Handle,
                          ui::panel5Handle, ui::panel6Handle}) {
            runtime::DiscardPanel(panel);
        }
        app::resetProgramState();
        QDir::setCurrent(previous_);
    }

    // 工程 > 打开工程 with the file dialog answered.
    void open(const std::string& path) {
        // The dialog asks while the menu item is being handled, so its answer has to be queued
        // first.
        dialogs.fileAnswers.push_back(QString::fromStdString(path));
        menu(MAINBAR_MENU1_MENU2);
    }
    // A copy of a golden project in the working folder, opened.
    std::string openCopy(const std::string& golden) {
        const std::string path = dir.file(golden);
        // Working on a copy keeps a test that saves from changing the golden file.
        writeBytes(path, readBytes(dataFile(golden)));
        open(path);
        return path;
    }
    // An item of the main menu bar, chosen.
    void menu(int item) {
        QAction* action = runtime::menuItemAction(runtime::menuBarShown(ui::panelHandle), item);
        // A missing item fails the test but returns only from this helper; the calling test goes
        // on.
        ASSERT_TRUE(action);
        action->trigger();
    }
    // A right click on tree item k and the popup item with this caption chosen.
    void popup(int k, const QString& caption) {
        // Queued before the click, because the popup asks for its choice during it.
        dialogs.popupChoices.push_back(caption);
        clickTree(k, runtime::VAL_ITEM_LABEL_AREA, Qt::RightButton);
    }
    void clickTree(int k, int area, Qt::MouseButton button = Qt::LeftButton) {
        auto* tree =
            qobject_cast<QAbstractScrollArea*>(runtime::controlWidget(ui::panelHandle, PANEL_TREE));
        const QPoint onPanel = runtime::treeItemPoint(ui::panelHandle, PANEL_TREE, k, area);
        // A scroll area gets its mouse events through its viewport, so the point is mapped from
        // the parent's coordinates to the viewport's.
        QTest::mouseClick(tree->viewport(), button, {},
                          tree->viewport()->mapFrom(tree->parentWidget(), onPanel));
    }
    void showSample(int k) { clickTree(k, runtime::VAL_ITEM_LABEL_AREA); }
    void check(int k) { clickTree(k, runtime::VAL_MARK_AREA); }
    void clickBox(int control) {
        // Aims near the left edge; without a point QTest clicks the centre of the widget.
        QTest::mouseClick(runtime::controlWidget(ui::panelHandle, control), Qt::LeftButton, {},
                          QPoint(8, 10));
    }
    void clickButton(int control) {
        QTest::mouseClick(runtime::controlWidget(ui::panelHandle, control), Qt::LeftButton);
    }

    double number(int control) {
        // Shows up in a comparison if the control's value is never written.
        double value = -999;
        runtime::GetCtrlVal(ui::panelHandle, control, value);
        return value;
    }
    QString text(int control) {
        QString value;
        runtime::GetCtrlVal(ui::panelHandle, control, value);
        return value;
    }
    bool visible(int control) {
        // Neither 0 nor 1, so an attribute that could not be read counts as not visible.
        int value = -1;
        runtime::GetCtrlAttribute(ui::panelHandle, control, runtime::Attribute::Visible, value);
        return value == 1;
    }
    QStringList treeLabels() {
        QStringList labels;
        int count = 0;
        runtime::GetNumTreeItems(ui::panelHandle, PANEL_TREE, count);
        for (int i = 0; i < count; ++i) {
            QString label;
            runtime::GetTreeItemLabel(ui::panelHandle, PANEL_TREE, i, label);
            labels << label;
        }
        return labels;
    }
    // Every tree item k stands for table record k - 1, and there is one item per sample.
    void expectTreeMatchesTable() {
        const QStringList labels = treeLabels();
        // Checked first, because the lookups below rely on the length. Three samples make four
        // items: item 0 is the file's path, and item 3 stands for record 2.
        ASSERT_EQ(labels.size(), store::AllSample + 1);
        EXPECT_EQ(labels[0], text::fromPath(store::FileName));
        for (int k = 1; k <= store::AllSample; ++k) {
            // Names are stored as GBK bytes and have to be converted before they can equal a
            // label.
            EXPECT_EQ(labels[k], text::fromGbk(store::Lsample[k - 1].name)) << "item " << k;
        }
    }
    QStringList tableNames() {
        QStringList names;
        for (int k = 0; k < store::AllSample; ++k)
            names << store::Lsample[k].name;
        return names;
    }

    // Created with the fixture, so the folder exists before SetUp moves into it.
    TempDir dir;
    runtime::ScriptedDialogs dialogs;

  private:
    QString previous_;
};

// The program as an operator who chose English starts it (language=en in vexa-cm.ini); the next
// test starts in Chinese again.
class EnglishAppTest : public AppTest {
  protected:
    void SetUp() override {
        writeBytes(dir.file("vexa-cm.ini"), "language=en\n");
        AppTest::SetUp();
        ASSERT_EQ(text::currentLanguage(), text::Language::English);
    }
    void TearDown() override {
        AppTest::TearDown();
        text::useLanguage(text::Language::Chinese);
    }
};

// The program started in an English locale (LANG=en_US.UTF-8, nothing chosen in vexa-cm.ini);
// the locale the tests run in is put back after.
class EnglishLocaleAppTest : public AppTest {
  protected:
    void SetUp() override {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QByteArray value = qgetenv(name);
            saved_.push_back({name, value, qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        qputenv("LANG", "en_US.UTF-8");
        AppTest::SetUp();
        ASSERT_EQ(text::currentLanguage(), text::Language::English);
    }
    void TearDown() override {
        AppTest::TearDown();
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
        text::useLanguage(text::Language::Chinese);
    }

  private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved_;
};

}  // namespace testsupport
