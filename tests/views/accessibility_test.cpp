// What a screen reader is told: the detail view's text fields announced with the text they show,
// kept as samples change, their meaning in the description; fields that hold a value named by
// what they are. Read through Qt's accessibility interfaces, as the platform bridge reads them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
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
