/*
 * Drives panels loaded from a definition file with simulated clicks, keys and timers, and compares
 * what the registered callbacks saw with what the control calls report. The fixture registers its
 * callbacks first, then loads the panel. Each callback appends to a vector of the fixture, and the
 * tests read these vectors for number, order and values of events. Return values follow one
 * pattern in the checks: handles are positive, failures negative. The last tests need no panel:
 * they cover load failures and question dialogs, both real and with scripted answers.
 */
#include "runtime/user_interface.h"
#include "runtime/dialogs.h"
#include "runtime/graph_operations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <vector>

#include "runtime/callbacks.h"
#include "runtime/graph_operations.h"
#include "runtime/graph_widget.h"
#include "runtime/numeric_field.h"
#include "runtime/scripted_dialogs.h"
#include "text/text.h"

namespace runtime {
namespace {

// Holds both the panels and the menu bar that the tests load by number: panel 1 loads, panel 2 and
// panel 9 are the failing cases.
const QString kDefinition = QString(VEXA_TEST_DATA) + "/runtime_test.uir";
// These must match the control numbers of panel 1 in the definition file; a control moved there
// breaks the tests here.
constexpr int kBox = 2, kNumber = 3, kButton = 4, kText = 5, kGraph = 6, kRing = 7, kRadio = 8;

struct Event {
    int control;
    int event;
    // Read inside the callback, so it tells whether the state changed before or after the call. It
    // stays 0 when the read writes nothing.
    double valueSeen;  // the control's value when its callback ran
};

class UserInterfaceTest : public testing::Test {
  protected:
    void SetUp() override {
        // Registration has to precede LoadPanel, because a panel naming an unknown callback does
        // not load. The lambdas write into this fixture object through `this`.
        auto& registry = CallbackRegistry::instance();
        registry.add("testControl",
                     ControlCallback([this](int panel, int control, int event, void*, int, int) {
                         double value = 0;
                         GetCtrlVal(panel, control, value);
                         events.push_back({control, event, value});
                         return 0;
                     }));
        registry.add("testPanel", PanelCallback([this](int, int event, void*, int, int) {
                         panelEvents.push_back(event);
                         return 0;
                     }));
        registry.add("testMenu", MenuCallback([this](int, int item, void*, int panel) {
                         menuItems.push_back(item);
                         menuPanels.push_back(panel);
                     }));
        panel = LoadPanel(0, kDefinition, 1);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a bad
        // handle.
        ASSERT_GT(panel, 0);
    }
    void TearDown() override { DiscardPanel(panel); }

    std::vector<Event> events;
    std::vector<int> panelEvents;
    std::vector<int> menuItems;
    std::vector<int> menuPanels;
    int panel = 0;
};

TEST_F(UserInterfaceTest, ClickedCheckBoxChangesItsStateBeforeItsCallbackRuns) {
    DisplayPanel(panel);
    // In the widget's own coordinates: 8 pixels from its left edge and 12 from its top, not the
    // centre that mouseClick takes by default.
    const QPoint onIndicator(8, 12);
    QTest::mouseClick(controlWidget(panel, kBox), Qt::LeftButton, {}, onIndicator);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].control, kBox);
    EXPECT_EQ(events[0].event, EVENT_COMMIT);
    EXPECT_EQ(events[0].valueSeen, 1.0);
    QTest::mouseClick(controlWidget(panel, kBox), Qt::LeftButton, {}, onIndicator);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].valueSeen, 0.0);
    // A radio button stands alone: a click toggles it, its callback keeps sets exclusive.
    QTest::mouseClick(controlWidget(panel, kRadio), Qt::LeftButton, {}, onIndicator);
    ASSERT_EQ(events.size(), 3u);
    // The radio button starts on in the definition, so one click leaves 0 where the first click on
    // the box left 1.
    EXPECT_EQ(events[2].valueSeen, 0.0);
    // A report still queued in the event loop would arrive here and show up as a fourth event.
    QCoreApplication::processEvents();
    EXPECT_EQ(events.size(), 3u) << "each click reported once";
}

// A screen reader's toggle action changes a box without a click: its callback runs once, after
// the change, as for a click; a click still runs it once, not twice.
TEST_F(UserInterfaceTest, AToggleWithoutAClickRunsTheCallbackOnce) {
    DisplayPanel(panel);
    auto* box = qobject_cast<QAbstractButton*>(controlWidget(panel, kBox));
    ASSERT_TRUE(box);
    // QAbstractButton::toggle emits toggled but not clicked, so a callback hung on clicked alone
    // would miss this change.
    box->toggle();
    QCoreApplication::processEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, EVENT_COMMIT);
    EXPECT_EQ(events[0].valueSeen, 1.0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 12));
    QCoreApplication::processEvents();
    ASSERT_EQ(events.size(), 2u) << "the click's own event only";
    EXPECT_EQ(events[1].valueSeen, 0.0);
}

TEST_F(UserInterfaceTest, ValuesSetByCodeRaiseNoEvents) {
    EXPECT_EQ(SetCtrlVal(panel, kBox, 1), 0);
    EXPECT_EQ(SetCtrlVal(panel, kNumber, 93.1026), 0);
    EXPECT_EQ(SetCtrlVal(panel, kRing, 2), 0);
    EXPECT_EQ(SetCtrlVal(panel, kRadio, 0), 0);
    QCoreApplication::processEvents();  // nothing waits to be reported either
    EXPECT_TRUE(events.empty());
    double value = 0;
    GetCtrlVal(panel, kBox, value);
    EXPECT_EQ(value, 1.0);
    int port = 0;
    // The ring is read into an int, the box above into a double: the type of the variable picks
    // the overload.
    GetCtrlVal(panel, kRing, port);
    EXPECT_EQ(port, 2);
}

TEST_F(UserInterfaceTest, NumericKeepsItsExactValueStepsByOneAndHasNoLimits) {
    DisplayPanel(panel);
    const double exact = 93.10263412345678;
    SetCtrlVal(panel, kNumber, exact);
    double value = 0;
    GetCtrlVal(panel, kNumber, value);
    EXPECT_EQ(value, exact) << "the display rounds, the value does not";

    auto* field = qobject_cast<NumericField*>(controlWidget(panel, kNumber));
    ASSERT_TRUE(field);
    // One step raises two events, the change first and the commit second. The exact comparison
    // with 93.10263412345678 + 1 also shows that the step starts from the stored value, not from
    // the rounded text.
    field->stepBy(1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, EVENT_VAL_CHANGED);
    EXPECT_EQ(events[1].event, EVENT_COMMIT);
    EXPECT_EQ(events[0].valueSeen, exact + 1);

    // Drops the two events of the step so that index 0 below belongs to the typed entry.
    events.clear();
    // With everything selected, the first key replaces the old text instead of adding to it.
    field->editor()->selectAll();
    QTest::keyClicks(field->editor(), "-123456789.5");
    QTest::keyClick(field->editor(), Qt::Key_Return);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].event, EVENT_VAL_CHANGED);
    // The first event already carries the whole number, so no partial value such as -12 was
    // reported while the keys were typed.
    EXPECT_EQ(events[0].valueSeen, -123456789.5);
}

TEST_F(UserInterfaceTest, ButtonsAndMenuItemsReachTheirCallbacks) {
    DisplayPanel(panel);
    QTest::mouseClick(controlWidget(panel, kButton), Qt::LeftButton);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, EVENT_COMMIT);

    const int bar = LoadMenuBar(panel, kDefinition, 1);
    ASSERT_GT(bar, 0);
    EXPECT_EQ(menuBarShown(panel), bar);
    // Menus and items are numbered from 2 in order: FILE 2, OPEN 3, SEP 4, QUIT 5.
    ASSERT_TRUE(menuOf(bar, 2));
    EXPECT_EQ(menuOf(bar, 2)->title(), "工程");
    QAction* quit = menuItemAction(bar, 5);
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->text(), "退出");
    quit->trigger();
    // The shortcut of 打开工程 through the keyboard.
    QWidget* window = panelWindow(panel);
    // Qt matches a shortcut only in the active window, so the key waits until activation has
    // happened.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    // In order of arrival: 5 from the direct trigger of 退出, then 3 from Ctrl+O.
    EXPECT_EQ(menuItems, (std::vector<int>{5, 3}));
    EXPECT_EQ(menuPanels, (std::vector<int>{panel, panel}));
}

TEST_F(UserInterfaceTest, ClosingThePanelAsksItsCallbackAndKeepsTheWindow) {
    DisplayPanel(panel);
    QWidget* window = panelWindow(panel);
    // QWidget::close returns false when the close event was refused, so the window outlives the
    // request and the callback hears of it once.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(panelEvents, std::vector<int>{EVENT_CLOSE});
}

TEST_F(UserInterfaceTest, AttributesAndBoundingRectangles) {
    int top = 0, left = 0, height = 0, width = 0;
    // The results come back as top, left, height, width; height before width is easy to swap, and
    // here both are 140.
    ASSERT_EQ(GetCtrlBoundingRect(panel, kGraph, top, left, height, width), 0);
    EXPECT_EQ(top, 150);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(height, 140);
    EXPECT_EQ(width, 140);
    SetCtrlAttribute(panel, kGraph, Attribute::Top, 20);
    SetCtrlAttribute(panel, kGraph, Attribute::Width, 300);
    SetCtrlAttribute(panel, kGraph, Attribute::Visible, 0);
    GetCtrlBoundingRect(panel, kGraph, top, left, height, width);
    EXPECT_EQ(top, 20);
    EXPECT_EQ(width, 300);
    // Starts at 1 so that the 0 expected below can only come from the call.
    int visible = 1;
    GetCtrlAttribute(panel, kGraph, Attribute::Visible, visible);
    EXPECT_EQ(visible, 0);
    EXPECT_LT(SetCtrlVal(panel, 99, 1.0), 0) << "no such control";
    EXPECT_LT(SetCtrlVal(999, kNumber, 1.0), 0) << "no such panel";
}

TEST_F(UserInterfaceTest, TextsAndTheGraph) {
    SetCtrlVal(panel, kText, QString("偏暗"));
    QString text;
    GetCtrlVal(panel, kText, text);
    EXPECT_EQ(text, "偏暗");
    auto* graph = qobject_cast<GraphWidget*>(controlWidget(panel, kGraph));
    ASSERT_TRUE(graph);
    // A picture that cannot be read gives a negative result and leaves the graph empty; the same
    // call with a real file then returns 0.
    EXPECT_LT(PlotBitmap(panel, kGraph, -98.5, -99.5, 200, 200, "/no/such/CIE.bmp"), 0);
    EXPECT_FALSE(graph->hasPicture());
    EXPECT_EQ(PlotBitmap(panel, kGraph, -98.5, -99.5, 200, 200, VEXA_CIE_PICTURE), 0);
    EXPECT_TRUE(graph->hasPicture());
    SetGraphCursor(panel, kGraph, 1, -0.79, 0.31);
    EXPECT_EQ(graph->cursorPosition(1), QPointF(-0.79, 0.31));
}

// The real question of several buttons: a button's key chooses it, also without Alt, and Escape
// chooses the escape button. Keys are pressed into the dialog once it is up.
TEST(Dialogs, ButtonKeysAndEscapeInTheRealQuestion) {
    runtime::setDialogService(nullptr);  // the Qt dialogs
    const struct {
        Qt::Key key;
        // Position of the chosen button in the list given to ChoicePopup: S gives 0, N gives 1,
        // and Escape gives 2, the escape button named by the last argument.
        int want;
    } cases[] = {{Qt::Key_S, 0}, {Qt::Key_N, 1}, {Qt::Key_Escape, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Set before the question is asked, since ChoicePopup returns only once it is answered;
        // the timer fires in the dialog's own event loop.
        QTimer::singleShot(50, [key = c.key] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            // A letter key carries its lower-case character, as typed without Shift: Key_S comes
            // with "s". Escape carries no text.
            const QString text = key == Qt::Key_Escape ? QString() : QString(QChar(key).toLower());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(box, &press);
            // A key that chose nothing must not leave the test waiting: the question goes away.
            QTimer::singleShot(2000, box, [box] {
                // The timer has the dialog as its context object, so it lapses if the dialog is
                // destroyed before the 2 seconds are over.
                if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
            });
        });
        EXPECT_EQ(runtime::ChoicePopup("文件已经更改？", "是否保存?",
                                       {"保存(&S)", "不保存(&N)", "取消"}, 2),
                  c.want);
    }
    // The mnemonic in brackets is cut off whole; a text without one passes unchanged.
    EXPECT_EQ(runtime::buttonWords("保存(&S)"), "保存");
    EXPECT_EQ(runtime::buttonWords("取消"), "取消");
}

TEST(UserInterfaceLoading, BadDefinitionsAreLoadErrors) {
    EXPECT_LT(LoadPanel(0, "/no/such/file.uir", 1), 0);
    EXPECT_LT(LoadPanel(0, kDefinition, 9), 0) << "no such panel";
    EXPECT_LT(LoadPanel(0, kDefinition, 2), 0) << "a callback the program does not know";
}

TEST(Dialogs, ScriptedAnswersAndTheGbkLimitOfAPrompt) {
    ScriptedDialogs dialogs;
    // Answers are used up in order, one for each question: true comes back as 1, false as 0.
    dialogs.confirmAnswers = {true, false};
    EXPECT_EQ(ConfirmPopup("文件已经更改？", "是否保存?"), 1);
    EXPECT_EQ(ConfirmPopup("t", "q"), 0);
    // Six Chinese characters are 12 GBK bytes; a limit of 7 keeps three, never half of one.
    dialogs.promptAnswers = {"样品名称测试", QString(), "A😀B"};
    std::string reply = "old";
    EXPECT_EQ(PromptPopup("改名", "新名称", reply, 7), 0);
    EXPECT_EQ(text::fromGbk(reply), "样品名");
    EXPECT_EQ(reply.size(), 6u);
    // The null QString stands for a cancelled prompt, which returns VAL_USER_CANCEL where an
    // answered one returns 0.
    EXPECT_EQ(PromptPopup("改名", "新名称", reply, 31), VAL_USER_CANCEL);
    EXPECT_EQ(PromptPopup("改名", "新名称", reply, 31), 0);
    EXPECT_EQ(reply, "AB") << "characters GBK cannot hold are left out";
    dialogs.fileAnswers = {QString(), "/tmp/项目.col"};
    std::string path;
    // A null path means the file dialog was cancelled and gives 0.
    EXPECT_EQ(FileSelectPopup("", "*.col", "打开工程", VAL_LOAD_BUTTON, path), 0);
    EXPECT_EQ(FileSelectPopup("", "*.col", "另存为", VAL_SAVE_BUTTON, path), VAL_NEW_FILE_SELECTED);
    EXPECT_EQ(path, "/tmp/项目.col");
    // The cancelled request is recorded too, so the 另存为 one is at index 1.
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[1].defaultSpec, "*.col");
    EXPECT_EQ(dialogs.fileRequests[1].button, VAL_SAVE_BUTTON);
    EXPECT_EQ(dialogs.unexpected, 0);
}

}  // namespace
}  // namespace runtime
