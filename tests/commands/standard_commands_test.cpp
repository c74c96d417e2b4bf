// 设为标准 and 重新计算 through the real menu items and button.
#include <gtest/gtest.h>

#include "color/settings_file.h"
#include "color/standard.h"
#include "tests/support/app_fixture.h"
#include "ui/ui_constants.h"

namespace {

using StandardCommandsTest = testsupport::AppTest;

// Sample numbers start at 1 and the array at 0, so sample 4 on show is Lsample[3], named A004.
TEST_F(StandardCommandsTest, SetStdMakesTheCurrentSampleTheStandard) {
    openCopy("ten_samples.col");
    showSample(4);
    // A copy, not a reference: the command recalculates the array in place, and the checks need
    // the values from before it.
    const store::Sample chosen = store::Lsample[3];
    menu(MAINBAR_MEDIT_SeTStd);
    EXPECT_EQ(color::Ctrl.standardL, chosen.Lstar);
    EXPECT_EQ(color::Ctrl.standardA, chosen.astar);
    EXPECT_EQ(color::Ctrl.standardB, chosen.bstar);
    EXPECT_EQ(number(PANEL_NUMERIC_7), chosen.Lstar);
    EXPECT_EQ(number(PANEL_NUMERIC_9), chosen.bstar);
    EXPECT_EQ(text(PANEL_TEXTMSG_5), "A004");
    EXPECT_EQ(store::Edit, 1) << "every sample changed: quitting asks to save";
    // Read from the file into a fresh record, so a standard set only in memory would not pass.
    color::CtrlRecord kept{};
    ASSERT_EQ(color::loadSettingsFile(color::kSettingsFileName, kept),
              color::SettingsFileState::Read);
    EXPECT_EQ(kept.standardL, chosen.Lstar) << "the standard comes back at the next start";
    EXPECT_EQ(kept.standardB, chosen.bstar);
    // Loaded values are the file's two-decimal figures: the sample's own difference is small.
    EXPECT_LT(std::abs(store::Lsample[3].dEstar), 0.01);
    EXPECT_EQ(number(PANEL_NUMERIC_13), store::Lsample[3].dEstar);
    for (int k = 0; k < store::AllSample; ++k) {
        // The recalculation runs on a copy, so the stored sample stays as the command left it. If
        // the command had updated only the sample on show, the others would differ here.
        store::Sample expected = store::Lsample[k];
        color::cacleSTD(expected);
        EXPECT_EQ(expected.dEstar, store::Lsample[k].dEstar) << "every sample recalculated";
    }
}

TEST_F(StandardCommandsTest, SetStdThenRecalculateGivesTheSameValues) {
    openCopy("ten_samples.col");
    showSample(2);
    popup(2, "设为标准");
    // Taken between the two recalculations. The button works from the panel's fields, so exact
    // equality below also needs the command to have left the same standard there.
    std::vector<store::Sample> afterSetStd(store::Lsample.get(),
                                           store::Lsample.get() + store::AllSample);
    clickButton(PANEL_COMMANDBUTTON);
    EXPECT_EQ(store::Edit, 1);
    for (int k = 0; k < store::AllSample; ++k) {
        EXPECT_EQ(store::Lsample[k].dEstar, afterSetStd[k].dEstar);
        EXPECT_EQ(store::Lsample[k].dLstar, afterSetStd[k].dLstar);
        EXPECT_EQ(store::Lsample[k].dH, afterSetStd[k].dH);
    }
}

TEST_F(StandardCommandsTest, WithoutACurrentSampleSetStdDoesNothing) {
    openCopy("ten_samples.col");
    showSample(0);  // the root: no sample on show
    // A marker value: a command that filled the field from some sample would replace the 50.
    runtime::SetCtrlVal(ui::panelHandle, PANEL_NUMERIC_7, 50.0);
    // Taken after the field is set, so the comparison covers the menu command alone.
    const std::string before = store::projectFileBytes();
    menu(MAINBAR_MEDIT_SeTStd);
    EXPECT_EQ(number(PANEL_NUMERIC_7), 50.0);
    EXPECT_EQ(store::projectFileBytes(), before);
}

TEST_F(StandardCommandsTest, RecalculateTakesTheTypedStandardAndAFieldEditAloneDoesNot) {
    openCopy("ten_samples.col");
    showSample(1);
    const std::string before = store::projectFileBytes();
    runtime::SetCtrlVal(ui::panelHandle, PANEL_NUMERIC_7, 90.0);
    EXPECT_EQ(store::projectFileBytes(), before) << "nothing recalculated yet";
    clickButton(PANEL_COMMANDBUTTON);
    EXPECT_EQ(color::Ctrl.standardL, 90.0);
    // The difference is sample minus standard: an L* of 85 against the typed 90 gives -5.
    EXPECT_NEAR(store::Lsample[0].dLstar, store::Lsample[0].Lstar - 90.0, 1e-9);
    EXPECT_EQ(number(PANEL_NUMERIC_15), store::Lsample[0].dLstar) << "the detail view follows";
    EXPECT_EQ(store::Edit, 1);
}

}  // namespace
