/*
 * Writes a sample's quantities in the chosen colour space to the detail fields of the main panel.
 * Two layouts share one place: three rows of fields with a line beneath, or a table for whiteness.
 * placeSpaceFields decides which of them is visible, while showSpaceFields and clearSpaceFields
 * fill or empty the one belonging to the space they are given. Callers must therefore pass the
 * same space to all of them, or the values land in controls that are hidden.
 */
#include "views/space_fields.h"

#include <QCoreApplication>

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <cmath>
#include <vector>

#include "runtime/table_operations.h"
#include "runtime/user_interface.h"
#include "text/core_words.h"
#include "text/verdict_word.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/detail_view.h"
#include "views/document.h"

namespace views {
namespace {

// The control ids of one row, filled together from a single quantity.
struct FieldRow {
    int value, difference, word;
};
// Rows are matched to quantities by position, and the ids do not run in display order. The first
// quantity goes to PANEL_NUMERIC_19, its difference to PANEL_NUMERIC_15 and its word to
// PANEL_TEXTMSG_6.
constexpr FieldRow kRows[3] = {{PANEL_NUMERIC_19, PANEL_NUMERIC_15, PANEL_TEXTMSG_6},
                               {PANEL_NUMERIC_20, PANEL_NUMERIC_16, PANEL_TEXTMSG_8},
                               {PANEL_NUMERIC_18, PANEL_NUMERIC_14, PANEL_TEXTMSG_7}};

// The controls of the rows of fields and the line under them; whiteness shows its table there.
constexpr int kFieldControls[] = {PANEL_NUMERIC_19,  PANEL_NUMERIC_20, PANEL_NUMERIC_18,
                                  PANEL_NUMERIC_15,  PANEL_NUMERIC_16, PANEL_NUMERIC_14,
                                  PANEL_TEXTMSG_6,   PANEL_TEXTMSG_8,  PANEL_TEXTMSG_7,
                                  PANEL_DIFFERENCES, PANEL_SPACE_LINE};

// Where the total row stands: beside the third row's fields, or under the whiteness table.
constexpr int kTotalTop = 420, kTotalTopUnderTable = 476;

// A text the colour library composed, in the reader's language.
QString qs(const std::string& utf8) {
    return text::coreText(utf8);
}

// The visible label and the accessible name change together; otherwise a screen reader would go on
// announcing the name from the space shown before.
void nameField(int control, const std::string& name) {
    runtime::SetCtrlLabel(ui::panelHandle, control, qs(name));
    runtime::SetCtrlAccessibleName(ui::panelHandle, control,
                                   QCoreApplication::translate("detail", "样品") + " " + qs(name));
}

void showWord(int control, const color::SpaceQuantity* quantity) {
    // Covers both a cleared view, which passes null, and a quantity that has no word. Writing an
    // empty text removes the word left by the previous sample.
    if (!quantity || !quantity->word) {
        runtime::SetCtrlVal(ui::panelHandle, control, QString());
        return;
    }
    runtime::SetCtrlVal(ui::panelHandle, control, qs(color::quantityWord(*quantity)));
    runtime::SetCtrlAttribute(ui::panelHandle, control, runtime::Attribute::TextColor,
                              color::componentWordRgb(*quantity->word, quantity->beyondCast));
}

void fillRows(const std::vector<color::SpaceQuantity>& quantities, bool withValues) {
    const int panel = ui::panelHandle;
    // Quantities after the third have no fields of their own; showSpaceFields passes the whole
    // list to furtherValuesLine for the line below the rows.
    for (std::size_t i = 0; i < 3 && i < quantities.size(); ++i) {
        const color::SpaceQuantity& q = quantities[i];
        const FieldRow& row = kRows[i];
        nameField(row.value, q.name);
        nameField(row.difference, q.differenceName);
        // Set at each fill, because the number of decimals belongs to the quantity and the same
        // fields serve several spaces.
        for (const int field : {row.value, row.difference})
            runtime::SetCtrlAttribute(panel, field, runtime::Attribute::Precision, q.decimals);
        // Without values the fields go to 0 while the names above are still set, so a cleared view
        // keeps the labels of its space.
        runtime::SetCtrlVal(panel, row.value, withValues ? q.sample : 0.0);
        runtime::SetCtrlVal(panel, row.difference, withValues ? q.difference : 0.0);
        showWord(row.word, withValues ? &q : nullptr);
    }
}

QTableView* whitenessTable() {
    // The cast gives null when the widget is missing or of another type, so callers have to test
    // the result.
    return qobject_cast<QTableView*>(runtime::controlWidget(ui::panelHandle, PANEL_SPACE_TABLE));
}

// Every index of the sample, its standard's, the difference and the note, one row each; the
// index of the other hue (WB or WY) is left out.
void fillTable(const std::vector<color::SpaceQuantity>& quantities) {
    // Built afresh for each sample. The five columns match the five titles, and appendRow hands
    // the items of each row over to the model.
    auto* model = new QStandardItemModel(0, 5);
    model->setHorizontalHeaderLabels({QCoreApplication::translate("detail", "项目"),
                                      QCoreApplication::translate("detail", "样品"),
                                      QCoreApplication::translate("detail", "标准"),
                                      QCoreApplication::translate("detail", "差值"),
                                      QCoreApplication::translate("detail", "说明")});
    for (const color::SpaceQuantity& q : quantities) {
        // An index that does not apply arrives with NaN as its sample value. NaN compares unequal
        // even to itself, so isnan is needed to detect it.
        if (std::isnan(q.sample)) continue;
        QList<QStandardItem*> row;
        auto* name = new QStandardItem(qs(q.name));
        name->setToolTip(qs(q.meaning));
        row << name;
        // The order must follow the titles: sample, standard, difference. The sample's cell
        // thereby becomes row[1], which is greyed below when the value is out of range.
        for (const double value : {q.sample, q.standard, q.difference}) {
            auto* cell = new QStandardItem(qs(color::valueText(value, q.decimals)));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row << cell;
        }
        auto* note = new QStandardItem(qs(color::quantityNote(q)));
        // The note in its verdict's colour (合格 green even beside the mark of a value the
        // formula is not meant for), else the mark alone in amber.
        if (q.word) {
            note->setForeground(QColor::fromRgb(color::componentWordRgb(*q.word, q.beyondCast)));
        } else if (q.outOfRange) {
            note->setForeground(QColor::fromRgb(verdictColour(color::Verdict::Cast)));
        }
        // A value the formula is not meant for is marked beside it, and not shown as plain.
        if (q.outOfRange) row[1]->setForeground(QColor::fromRgb(0x808080));
        row << note;
        model->appendRow(row);
    }
    // Not sortable, so the indices stay in the order the colour library lists them.
    runtime::SetTableModel(ui::panelHandle, PANEL_SPACE_TABLE, model, /*sortable=*/false);
    // Styled after the model is set, because column widths can only be applied to columns the
    // model already supplies.
    if (QTableView* table = whitenessTable()) {
        // Eight rows and the titles in the fields' place, without scrolling: a size smaller.
        QFont font = table->font();
        font.setPointSizeF(9);
        table->setFont(font);
        table->horizontalHeader()->setFont(font);
        table->verticalHeader()->setVisible(false);
        table->verticalHeader()->setMinimumSectionSize(16);
        // Eight rows of 19 pixels under a title row of 20 come to 172 pixels, not counting the
        // frame.
        table->verticalHeader()->setDefaultSectionSize(19);
        table->horizontalHeader()->setFixedHeight(20);
        const int widths[] = {40, 54, 54, 52};
        // Four of the five columns get a width; the note column is not sized here.
        for (int c = 0; c < 4; ++c)
            table->setColumnWidth(c, widths[c]);
    }
}

}  // namespace

void showSpaceFields(const store::Sample& sample, color::ColourSpace space) {
    const std::vector<color::SpaceQuantity> quantities =
        color::spaceQuantities(sample, space, document().settings());
    // Whiteness fills only the table and returns, since the rows of fields and their line are
    // hidden in that layout.
    if (space == color::ColourSpace::Whiteness) {
        fillTable(quantities);
        return;
    }
    fillRows(quantities, true);
    runtime::SetCtrlVal(ui::panelHandle, PANEL_SPACE_LINE,
                        qs(color::furtherValuesLine(quantities, space)));
}

void clearSpaceFields(color::ColourSpace space) {
    // An empty sample is enough here: the names and decimals are used, and fillRows is told to
    // ignore the values.
    const std::vector<color::SpaceQuantity> names =
        color::spaceQuantities(store::Sample{}, space, document().settings());
    if (space == color::ColourSpace::Whiteness) {
        // A model without rows replaces the old one, so no index of the previous sample stays in
        // view.
        runtime::SetTableModel(ui::panelHandle, PANEL_SPACE_TABLE, new QStandardItemModel(0, 5),
                               false);
        return;
    }
    fillRows(names, false);
    runtime::SetCtrlVal(ui::panelHandle, PANEL_SPACE_LINE, QString(" "));
}

void placeSpaceFields(color::ColourSpace space, bool detailViewShown) {
    using runtime::Attribute;
    const int panel = ui::panelHandle;
    const bool table = space == color::ColourSpace::Whiteness;
    // Both layouts are set on every call, so changing the space hides the one used before. With
    // the detail view not shown, the fields and the table are both hidden.
    for (const int control : kFieldControls)
        runtime::SetCtrlAttribute(panel, control, Attribute::Visible, detailViewShown && !table);
    runtime::SetCtrlAttribute(panel, PANEL_SPACE_TABLE, Attribute::Visible,
                              detailViewShown && table);
    // The total row is moved whether or not the detail view is shown, and its visibility is not
    // changed here. Under the table it stands 56 pixels lower, at 476 instead of 420.
    for (const int control : {PANEL_NUMERIC_13, PANEL_TEXTMSG_11}) {
        runtime::SetCtrlAttribute(panel, control, Attribute::Top,
                                  table ? kTotalTopUnderTable : kTotalTop);
    }
}

}  // namespace views
