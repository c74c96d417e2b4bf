// What a screen reader is told: the detail view's text fields announced with the text they show,
// kept as samples change, their meaning in the description; fields that hold a value named by
// what they are. Read through Qt's accessibility interfaces, as the platform bridge reads them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QWidget>

#include "color/formula.h"
#include "color/verdicts.h"
#include "runtime/numeric_field.h"
#include "tests/support/app_fixture.h"
#include "tests/support/detail_view_fields.h"
#include "text/text.h"

namespace {

using AccessibilityTest = testsupport::AppTest;

// Looks up the control's widget, then asks Qt for its accessible interface. When either is missing
// it returns a fixed text instead of dereferencing null, so a comparison with the expected text
// fails readably. Name and Value would then both be that same text, which the value-field test
// rejects as well.
QString announced(int control, QAccessible::Text what) {
    QWidget* field = runtime::controlWidget(ui::panelHandle, control);
    QAccessibleInterface* accessible =
        field ? QAccessible::queryAccessibleInterface(field) : nullptr;
    return accessible ? accessible->text(what) : QString("(no interface)");
}

TEST_F(AccessibilityTest, TextFieldsAreAnnouncedAsDrawnForEverySampleShown) {
    openCopy("ten_samples.col");
    // Out of order on purpose of the check: a text left over from the sample before would differ
    // from the one now drawn. Sample 9 comes last and stays shown after the loop.
    for (const int sample : {5, 2, 9}) {
        SCOPED_TRACE(sample);
        showSample(sample);
        for (const auto& field : testsupport::kDetailTextFields) {
            SCOPED_TRACE(field.meaning);
            EXPECT_EQ(announced(field.control, QAccessible::Name), text(field.control))
                << "announced as drawn";
            EXPECT_EQ(announced(field.control, QAccessible::Description), field.meaning);
        }
    }
    // Sample 9 is still shown, at index 8 since samples count from 1. This compares with the
    // stored GBK name, not with the widget's own text.
    EXPECT_EQ(announced(PANEL_TEXTMSG_5, QAccessible::Name), text::fromGbk(store::Lsample[8].name));
}

TEST_F(AccessibilityTest, ValueFieldsAreNamedByWhatTheyAreNeverByTheirValue) {
    openCopy("ten_samples.col");
    showSample(3);
    for (int control = 1; control <= PANEL_TEXTMSG_13; ++control) {
        QWidget* field = runtime::controlWidget(ui::panelHandle, control);
        // The cast gives null for a missing widget as well as for another kind of field, so gaps
        // in the control numbers are skipped too.
        if (!qobject_cast<runtime::NumericField*>(field)) continue;
        SCOPED_TRACE(control);
        const QString name = announced(control, QAccessible::Name);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_NE(name, announced(control, QAccessible::Value));
        // Catches a number formatted differently from Value, which the comparison above would let
        // through.
        bool isNumber = false;
        name.toDouble(&isNumber);
        EXPECT_FALSE(isNumber) << name.toStdString();
    }
    // The limits of the total difference name their class and the formula, both alike.
    const auto limitNames = [] {
        // Read afresh at each call, so the same lambda serves before and after the formula
        // changes.
        return std::pair{
            runtime::controlWidget(ui::panelHandle, PANEL_NUMERIC_25)->accessibleName(),
            runtime::controlWidget(ui::panelHandle, PANEL_NUMERIC_24)->accessibleName()};
    };
    EXPECT_EQ(limitNames(), std::pair(QString("合格 dE*"), QString("偏色 dE*")));
    auto* ring = qobject_cast<QComboBox*>(runtime::controlWidget(ui::panelHandle, PANEL_FORMULA));
    ASSERT_TRUE(ring);
    ring->setCurrentIndex(1);  // ΔE00
    // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so the
    // test emits it itself.
    emit ring->activated(1);
    ASSERT_EQ(color::formulaChoice(color::Ctrl).formula, color::Formula::Ciede2000);
    EXPECT_EQ(limitNames(), std::pair(QString("合格 ΔE00"), QString("偏色 ΔE00")));
    EXPECT_EQ(ring->accessibleName(), "判定公式");
}

TEST_F(AccessibilityTest, EveryWindowHasATitleAndExclusiveChoicesAreRadioButtons) {
    for (const int panel :
         {ui::panelHandle, ui::panel2Handle, ui::panel3Handle, ui::panel4Handle}) {
        QWidget* window = runtime::panelWindow(panel);
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->windowTitle().trimmed().isEmpty()) << panel;
    }
    QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(
        runtime::controlWidget(ui::panel2Handle, PANEL_2_RADIOBUTTON));
    ASSERT_TRUE(choice);
    // The role tells a listener that choosing one clears the other; a check box role would suggest
    // independent choices.
    EXPECT_EQ(choice->role(), QAccessible::RadioButton)
        << "所选数据 and 全部数据 exclude each other";
}

}  // namespace

namespace {

// The tree marks each sample's verdict: a dot in its colour and the word in the name a screen
// reader hears ("A005 超差"); a new limit marks them anew at once.
TEST_F(AccessibilityTest, TheTreeMarksEachSamplesVerdict) {
    openCopy("ten_samples.col");  // dE* 0.00, 0.10, ... 0.90 against 合格 0.15, 偏色 0.30
    QWidget* tree = runtime::controlWidget(ui::panelHandle, PANEL_TREE);
    QAccessibleInterface* accessible = tree ? QAccessible::queryAccessibleInterface(tree) : nullptr;
    ASSERT_TRUE(accessible && accessible->tableInterface());
    const auto heardRow = [&](int row) {
        QAccessibleInterface* cell = accessible->tableInterface()->cellAt(row, 0);
        return cell ? cell->text(QAccessible::Name) : QString("(no cell)");
    };
    const auto dot = [&](int k) {
        const QAbstractItemModel* model = qobject_cast<QAbstractItemView*>(tree)->model();
        const QModelIndex item = model->index(k - 1, 0, model->index(0, 0));
        return qvariant_cast<QIcon>(model->data(item, Qt::DecorationRole))
                   .pixmap(10, 10)
                   .toImage()
                   .pixelColor(5, 5)
                   .rgb() &
               0xFFFFFF;
    };
    const auto rgb = [](color::Verdict v) { return static_cast<QRgb>(color::verdictRgb(v)); };
    // Row 0 is the project; sample k is row k.
    EXPECT_EQ(heardRow(1), "A001 合格");
    EXPECT_EQ(heardRow(3), "A003 偏色");
    EXPECT_EQ(heardRow(5), "A005 超差");
    EXPECT_EQ(dot(1), rgb(color::Verdict::Pass));
    EXPECT_EQ(dot(3), rgb(color::Verdict::Cast));
    EXPECT_EQ(dot(5), rgb(color::Verdict::OutOfTolerance));

    runtime::DisplayPanel(ui::panelHandle);
    auto* cast = qobject_cast<runtime::NumericField*>(
        runtime::controlWidget(ui::panelHandle, PANEL_NUMERIC_24));
    ASSERT_TRUE(cast);
    cast->stepBy(1);  // the operator's arrow: 偏色 up to 1.30
    EXPECT_EQ(heardRow(5), "A005 偏色");
    EXPECT_EQ(dot(5), rgb(color::Verdict::Cast));
}

}  // namespace
