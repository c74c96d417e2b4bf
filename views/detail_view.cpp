#include "views/detail_view.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "color/display_colour.h"
#include "color/formula.h"
#include "color/settings_record.h"
#include "color/verdicts.h"
#include "runtime/callbacks.h"
#include "runtime/graph_operations.h"
#include "runtime/user_interface.h"
#include "store/sample_date.h"
#include "text/core_words.h"
#include "text/text.h"
#include "text/verdict_word.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/document.h"
#include "views/space_fields.h"
#include "views/tolerance_plot.h"
#include "views/view_area.h"

namespace views {
namespace {

void showVerdict(int control, color::Verdict verdict) {
    runtime::SetCtrlVal(ui::panelHandle, control, text::verdictWord(verdict));
    runtime::SetCtrlAttribute(ui::panelHandle, control, runtime::Attribute::TextColor,
                              verdictColour(verdict));
}

// The total row names the formula that judges and shows its difference: the verdict beside it
// is by that difference.
void showTotalRow(const QString& formula, double value) {
    runtime::SetCtrlLabel(ui::panelHandle, PANEL_NUMERIC_13, formula);
    runtime::SetCtrlAccessibleName(ui::panelHandle, PANEL_NUMERIC_13,
                                   QCoreApplication::translate("detail", "样品") + " " + formula);
    runtime::SetCtrlVal(ui::panelHandle, PANEL_NUMERIC_13, value);
}

QString formulaShown() {
    return QString::fromStdString(color::formulaName(color::formulaChoice(document().settings())));
}

color::Lab boxStandard() {
    const color::CtrlRecord& ctrl = document().settings();
    return {ctrl.standardL, ctrl.standardA, ctrl.standardB};
}

void showSwatch(int control, const QString& what, const color::Lab& lab) {
    const color::DisplayColour colour = color::displayColour(lab);
    // The words name the colour too, for the operator and for a screen reader alike.
    const QString hex = QString::fromStdString(
        color::displayColourText({colour.red, colour.green, colour.blue, false}));
    // What the swatch is and its colour's name: on one line in Chinese, two in English.
    const QString text =
        QCoreApplication::translate("detail", "%1 %2").arg(what, hex) +
        (colour.clipped ? "\n" + QCoreApplication::translate("detail", "超出色域") : QString());
    runtime::SetCtrlVal(ui::panelHandle, control, text);
    runtime::SetCtrlAttribute(ui::panelHandle, control, runtime::Attribute::BackgroundColor,
                              colour.rgb());
    // Dark words on a light colour, light words on a dark one.
    runtime::SetCtrlAttribute(ui::panelHandle, control, runtime::Attribute::TextColor,
                              lab.L > 55 ? 0x202020 : 0xF4F4F4);
}

void clearSwatch(int control, const QString& what) {
    runtime::SetCtrlVal(ui::panelHandle, control, what);
    runtime::SetCtrlAttribute(ui::panelHandle, control, runtime::Attribute::BackgroundColor,
                              0xF0F0F0);
    runtime::SetCtrlAttribute(ui::panelHandle, control, runtime::Attribute::TextColor, 0x808080);
}

// The a*, b* picture shows ±100 until every sample lies near the centre: then it zooms in to
// the samples (whites would all be one dot at the origin), in steps of 5, 10, 20 or 50.
void zoomChromaticityPicture() {
    double farthest = 0;
    bool any = false;
    for (const store::Sample& s : document().samples()) {
        for (const double value : {s.astar, s.bstar}) {
            if (std::isfinite(value)) farthest = std::max(farthest, std::abs(value));
            any = true;
        }
    }
    for (const double half : {5.0, 10.0, 20.0, 50.0}) {
        if (any && farthest * 1.2 <= half) {
            runtime::SetAxisRanges(ui::panelHandle, PANEL_GRAPH, -half, half, -half, half);
            // Magnified 4 to 40 times the picture's axes would blur and stand off zero (its
            // centre is not the axes' zero): sharp axes through 0, 0 instead.
            runtime::SetGraphPictureShown(ui::panelHandle, PANEL_GRAPH, false);
            return;
        }
    }
    // The whole picture, as drawn at start-up (its centre a little off the axes' zero).
    runtime::SetAxisRanges(ui::panelHandle, PANEL_GRAPH, -98.5, 101.5, -99.5, 100.5);
    runtime::SetGraphPictureShown(ui::panelHandle, PANEL_GRAPH, true);
}

// One of four boxes is on: the one clicked. The settings record's colorSpace is set to 0 as
// it always was (vexa60.ini keeps it); the choice the views follow is the view area's.
void chooseColourSpace(color::ColourSpace chosen) {
    if (color::CtrlRecord* settings = document().editableSettings()) settings->colorSpace = 0;
    showSpace(chosen);
}

}  // namespace

int verdictColour(color::Verdict verdict) {
    return color::verdictRgb(verdict);
}

const int kDetailViewControls[kDetailViewControlCount] = {
    PANEL_GRAPH,           PANEL_TOLERANCE_PLOT, PANEL_TOLERANCE_CAPTION, PANEL_DIFFERENCES,
    PANEL_JUDGED_STANDARD, PANEL_SAMPLE_SWATCH,  PANEL_STANDARD_SWATCH,   PANEL_TEXTMSG_4,
    PANEL_TEXTMSG_5,       PANEL_TEXTMSG_6,      PANEL_TEXTMSG_7,         PANEL_TEXTMSG_8,
    PANEL_TEXTMSG_9,       PANEL_TEXTMSG_10,     PANEL_TEXTMSG_11,        PANEL_NUMERIC_13,
    PANEL_NUMERIC_14,      PANEL_NUMERIC_15,     PANEL_NUMERIC_16,        PANEL_NUMERIC_18,
    PANEL_NUMERIC_19,      PANEL_NUMERIC_20,     PANEL_SPACE_LINE,        PANEL_SPACE_TABLE,
    PANEL_SAMPLE_LOG,
};

void placeFieldsOfShownSpace() {
    // The name's field shows exactly while the detail view does.
    int shown = 0;
    runtime::GetCtrlAttribute(ui::panelHandle, PANEL_TEXTMSG_5, runtime::Attribute::Visible, shown);
    placeSpaceFields(shownSpace(), shown == 1);
}

void setDetailViewVisible(bool visible) {
    for (const int control : kDetailViewControls) {
        runtime::SetCtrlAttribute(ui::panelHandle, control, runtime::Attribute::Visible,
                                  visible ? 1 : 0);
    }
    // Of the fields, those the chosen space uses.
    placeSpaceFields(shownSpace(), visible);
}

namespace {

struct Place {
    int control;
    int left, top, width, height;  // at the definition's size
};

// Where the growing parts stand at the definition's size, and the room they share there: from
// the plots' left edge to the view area's right edge less 3, from their top to its bottom less
// the two wrapped lines of the fields' column (the space's further values and the standard)
// once the plots grow into the lines' place.
constexpr Place kGrowingParts[] = {
    {PANEL_TOLERANCE_PLOT, 580, 236, 202, 178}, {PANEL_TOLERANCE_CAPTION, 580, 418, 202, 22},
    {PANEL_SAMPLE_SWATCH, 580, 442, 100, 34},   {PANEL_STANDARD_SWATCH, 682, 442, 100, 34},
    {PANEL_GRAPH, 786, 236, 204, 236},
};
constexpr int kRoomLeft = 580, kRoomTop = 236, kRoomWidth = 410, kRoomHeight = 264;
constexpr int kFieldsRight = 574;  // the fields' column ends here; it never moves
constexpr int kLinesBelow = 68;    // below the plots' room once they grow: two wrapped lines

void setGeometry(int control, int left, int top, int width, int height) {
    using runtime::Attribute;
    runtime::SetCtrlAttribute(ui::panelHandle, control, Attribute::Left, left);
    runtime::SetCtrlAttribute(ui::panelHandle, control, Attribute::Top, top);
    runtime::SetCtrlAttribute(ui::panelHandle, control, Attribute::Width, width);
    runtime::SetCtrlAttribute(ui::panelHandle, control, Attribute::Height, height);
}

}  // namespace

void layoutDetailView() {
    int top = 0, left = 0, height = 0, width = 0;
    if (runtime::GetCtrlBoundingRect(ui::panelHandle, PANEL_DECORATION_5, top, left, height,
                                     width) < 0)
        return;
    const double roomWidth = left + width - 3 - kRoomLeft;
    const double roomHeight = top + height - 6 - kLinesBelow - kRoomTop;
    const double scale = std::max(1.0, std::min(roomWidth / kRoomWidth, roomHeight / kRoomHeight));
    for (const Place& p : kGrowingParts) {
        setGeometry(p.control,
                    kRoomLeft + static_cast<int>(std::lround((p.left - kRoomLeft) * scale)),
                    kRoomTop + static_cast<int>(std::lround((p.top - kRoomTop) * scale)),
                    static_cast<int>(std::lround(p.width * scale)),
                    // Captions and swatches keep their height: text does not grow.
                    p.height < 40 ? p.height : static_cast<int>(std::lround(p.height * scale)));
    }
    // The lines of the space's further values and of the standard run under the plots at the
    // first size; once the plots grow into their place, they keep to the fields' column and
    // wrap there.
    if (scale > 1) {
        setGeometry(PANEL_SPACE_LINE, 252, 480, kFieldsRight - 252, 44);
        setGeometry(PANEL_JUDGED_STANDARD, 252, 524, kFieldsRight - 252, 44);
    } else {
        setGeometry(PANEL_SPACE_LINE, 252, 480, 530, 22);
        setGeometry(PANEL_JUDGED_STANDARD, 252, 504, 530, 22);
    }
}

int MapLAB(int index) {
    using runtime::SetCtrlVal;
    // An index left over from a bigger project never reads outside the table.
    const store::Sample* shown = document().sample(index);
    if (!shown) return 0;
    const store::Sample& s = *shown;
    const int panel = ui::panelHandle;
    SetCtrlVal(panel, PANEL_TEXTMSG_10, QString::fromStdString(store::sampleDate(s)));
    // The chosen space's values, differences and words.
    showSpaceFields(s, shownSpace());
    const color::CtrlRecord& ctrl = document().settings();
    showTotalRow(formulaShown(), color::totalDifference(s, color::formulaChoice(ctrl)));
    SetCtrlVal(panel, PANEL_TEXTMSG_5, text::fromGbk(s.name));
    showVerdict(PANEL_TEXTMSG_11, color::totalVerdict(s, ctrl));
    // The picture drawn at start-up stays in place; only the cursor moves.
    // Every formula's difference in one row, with the factors of the one chosen.
    const color::SampleDifferences d = color::sampleDifferences(s, color::formulaChoice(ctrl));
    SetCtrlVal(panel, PANEL_DIFFERENCES,
               text::coreText(color::differencesRow(d, " ", color::formulaChoice(ctrl).formula)));
    // The standard this sample's differences and verdicts are by, which need not be the box's.
    const color::Lab judgedBy = color::standardLab(s);
    QString standard = QCoreApplication::translate("detail", "判定所用标准") + " " +
                       QString::fromStdString(color::standardText(judgedBy));
    // The library standard it is, where the sample was judged against the project's.
    if (const std::string name = color::standardNameFor(s, projectStandard()); !name.empty())
        standard += "  " + QString::fromStdString(name);
    if (!color::sameStandard(judgedBy, boxStandard()))
        standard += QCoreApplication::translate("detail", "（与当前标准不同）");
    SetCtrlVal(panel, PANEL_JUDGED_STANDARD, standard);
    showSwatch(PANEL_SAMPLE_SWATCH, QCoreApplication::translate("detail", "样品"),
               color::sampleLab(s));
    showSwatch(PANEL_STANDARD_SWATCH, QCoreApplication::translate("detail", "标准"), judgedBy);
    zoomChromaticityPicture();
    runtime::SetGraphCursor(panel, PANEL_GRAPH, 1, s.astar, s.bstar);
    drawTolerancePlot(index);
    return 0;
}

void clearDetailView() {
    using runtime::SetCtrlVal;
    const int panel = ui::panelHandle;
    SetCtrlVal(panel, PANEL_TEXTMSG_5, QCoreApplication::translate("detail", "未选择"));
    SetCtrlVal(panel, PANEL_TEXTMSG_10, QString(" "));
    SetCtrlVal(panel, PANEL_DIFFERENCES, QString(" "));
    SetCtrlVal(panel, PANEL_JUDGED_STANDARD, QString(" "));
    clearSpaceFields(shownSpace());
    showTotalRow(formulaShown(), 0.0);
    clearSwatch(PANEL_SAMPLE_SWATCH, QCoreApplication::translate("detail", "样品"));
    clearSwatch(PANEL_STANDARD_SWATCH, QCoreApplication::translate("detail", "标准"));
    zoomChromaticityPicture();
    // Words before any sample would read as a result.
    SetCtrlVal(panel, PANEL_TEXTMSG_11, QString());
    runtime::HideGraphCursor(panel, PANEL_GRAPH, 1);
    drawTolerancePlot(0);
}

int CheckNormol(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) showView(View::Detail);
    return 0;
}

int CheckCie(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) chooseColourSpace(color::ColourSpace::Cie1976);
    return 0;
}

int CheckHT(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) chooseColourSpace(color::ColourSpace::Hunter);
    return 0;
}

int CheckXYZ(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) chooseColourSpace(color::ColourSpace::Chromaticity);
    return 0;
}

int CheckWhite(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) chooseColourSpace(color::ColourSpace::Whiteness);
    return 0;
}

}  // namespace views
