// Building the widgets of the controls a definition describes.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <memory>

#include "runtime/footer_table_view.h"
#include "runtime/graph_widget.h"
#include "runtime/numeric_field.h"
#include "runtime/panel_window.h"
#include "runtime/table_model.h"
#include "runtime/table_operations.h"
#include "runtime/tree_control.h"
#include "runtime/ui_state.h"

namespace runtime {
namespace {

// A field with its caption on the left (numerics, rings) or above (text boxes).
QWidget* withCaption(QWidget* content, QWidget* field, const QString& caption, bool above) {
    if (caption.isEmpty()) {
        field->setParent(content);
        return field;
    }
    auto* frame = new QWidget(content);
    auto* label = new QLabel(caption, frame);
    label->setObjectName("caption");
    QBoxLayout* layout = above ? static_cast<QBoxLayout*>(new QVBoxLayout(frame))
                               : static_cast<QBoxLayout*>(new QHBoxLayout(frame));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(above ? 2 : 6);
    if (!above) label->setMinimumWidth(32);
    layout->addWidget(label);
    layout->addWidget(field, 1);
    return frame;
}

QWidget* makeTextMessage(QWidget* content, const ControlDefinition& d) {
    auto* label = new QLabel(d.text.isEmpty() ? d.caption : d.text, content);
    label->setAlignment((d.centered || d.verdict ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignVCenter);
    label->setWordWrap(d.wrap);
    // Each look is the widget's own style sheet: one sheet for the whole program would send
    // every widget through Qt's style-sheet style, a quarter of the time to the first window.
    if (d.heading) {
        label->setObjectName("heading");
        label->setStyleSheet(
            "QLabel#heading { font-weight: bold; padding: 0 4px; background: palette(window); }");
    }
    if (d.verdict) {
        label->setObjectName("verdict");
        label->setStyleSheet(
            "QLabel#verdict { font-weight: bold; border: 1px solid palette(mid); border-radius: "
            "3px; background: palette(base); }");
    }
    if (d.emphasis) {
        label->setObjectName("emphasis");
        label->setStyleSheet("QLabel#emphasis { font-weight: bold; }");
    }
    return label;
}

QWidget* makeDecoration(QWidget* content, const ControlDefinition& d) {
    auto* frame = new QFrame(content);
    if (d.height <= 2) {
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
    } else {
        frame->setObjectName("group");
        frame->setStyleSheet(
            "QFrame#group { border: 1px solid palette(mid); border-radius: 5px; }");
    }
    return frame;
}

// A control's widgets: the field that holds its value and the frame that is placed (the field
// itself, or the field with its caption).
struct Built {
    QWidget* field;
    QWidget* frame;
};

// Each kind raises its events as the callbacks expect them: numerics and rings
// EVENT_VAL_CHANGED then EVENT_COMMIT, buttons and boxes EVENT_COMMIT, and never for values set
// by code.

Built makeNumeric(QWidget* content, const ControlDefinition& d, int handle) {
    auto* numeric = new NumericField();
    numeric->setValue(d.value);
    numeric->setIndicator(d.indicator);
    QObject::connect(numeric, &NumericField::valueEdited, numeric, [handle, id = d.id] {
        fireControlEvent(handle, id, EVENT_VAL_CHANGED);
        fireControlEvent(handle, id, EVENT_COMMIT);
    });
    return {numeric, withCaption(content, numeric, d.caption, false)};
}

Built makeSlide(QWidget* content, const ControlDefinition& d, int handle) {
    if (d.indicator) {  // a slide that only shows progress is drawn as a bar
        auto* bar = new QProgressBar();
        bar->setRange(static_cast<int>(d.minimum), static_cast<int>(d.maximum));
        bar->setValue(static_cast<int>(d.value));
        bar->setTextVisible(true);
        return {bar, withCaption(content, bar, d.caption, false)};
    }
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(static_cast<int>(d.minimum), static_cast<int>(d.maximum));
    slider->setSingleStep(1);
    slider->setValue(static_cast<int>(d.value));
    QObject::connect(slider, &QSlider::sliderMoved, slider,
                     [handle, id = d.id] { fireControlEvent(handle, id, EVENT_VAL_CHANGED); });
    return {slider, withCaption(content, slider, d.caption, false)};
}

Built makeRing(QWidget* content, const ControlDefinition& d, int handle) {
    auto* ring = new QComboBox();
    for (const RingItem& item : d.items)
        ring->addItem(item.label, item.value);
    QObject::connect(ring, qOverload<int>(&QComboBox::activated), ring, [handle, id = d.id] {
        fireControlEvent(handle, id, EVENT_VAL_CHANGED);
        fireControlEvent(handle, id, EVENT_COMMIT);
    });
    return {ring, withCaption(content, ring, d.caption, false)};
}

Built makeBox(QWidget* content, const ControlDefinition& d, int handle) {
    QAbstractButton* box = d.kind == ControlKind::CheckBox
                               ? static_cast<QAbstractButton*>(new QCheckBox(d.caption))
                               : static_cast<QAbstractButton*>(new QRadioButton(d.caption));
    // Check boxes stand alone. Radio buttons exclude their siblings, as the callbacks keep them
    // too, and so a screen reader hears them as radio buttons (Qt names an auto-exclusive button
    // so; without, a check box).
    box->setAutoExclusive(d.kind == ControlKind::RadioButton);
    box->setChecked(d.value != 0);
    // clicked() comes after the box changed its own state, and never for values set by code.
    // A screen reader's toggle action changes the state without a click: a change that no click
    // follows at once is reported after it (a radio button only for the one chosen, not for the
    // sibling it cleared).
    auto clickPending = std::make_shared<bool>(false);
    QObject::connect(box, &QAbstractButton::clicked, box, [handle, id = d.id, clickPending] {
        *clickPending = false;
        fireControlEvent(handle, id, EVENT_COMMIT);
    });
    const bool radio = d.kind == ControlKind::RadioButton;
    QObject::connect(box, &QAbstractButton::toggled, box,
                     [box, handle, id = d.id, radio, clickPending](bool checked) {
                         if (radio && !checked) return;
                         *clickPending = true;
                         QMetaObject::invokeMethod(
                             box,
                             [handle, id, clickPending] {
                                 if (!*clickPending) return;
                                 *clickPending = false;
                                 fireControlEvent(handle, id, EVENT_COMMIT);
                             },
                             Qt::QueuedConnection);
                     });
    box->setParent(content);
    return {box, box};
}

Built makeCommandButton(QWidget* content, const ControlDefinition& d, int handle) {
    auto* button = new QPushButton(d.caption, content);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button,
                     [handle, id = d.id] { fireControlEvent(handle, id, EVENT_COMMIT); });
    return {button, button};
}

Built makeString(QWidget* content, const ControlDefinition& d, int handle) {
    auto* line = new QLineEdit();
    line->setText(d.text);
    // Return in the field: the operator is done with it.
    QObject::connect(line, &QLineEdit::returnPressed, line,
                     [handle, id = d.id] { fireControlEvent(handle, id, EVENT_COMMIT); });
    return {line, withCaption(content, line, d.caption, false)};
}

Built makeTextBox(QWidget* content, const ControlDefinition& d, int handle) {
    auto* box = new QPlainTextEdit();
    box->setPlainText(d.text);
    box->setTabChangesFocus(true);  // Tab leaves the box, as in every other field
    // What the operator types (text set by code raises nothing).
    QObject::connect(box, &QPlainTextEdit::textChanged, box,
                     [handle, id = d.id] { fireControlEvent(handle, id, EVENT_VAL_CHANGED); });
    return {box, withCaption(content, box, d.caption, true)};
}

Built makeTree(QWidget* content, const ControlDefinition& d, int handle) {
    const int id = d.id;
    auto* tree = new TreeControl(content);
    tree->setTextElideMode(Qt::ElideMiddle);  // a long project path keeps its file name
    QObject::connect(
        tree, &TreeControl::clicked, tree, [handle, id](Qt::MouseButton button, QPoint p) {
            fireControlEvent(handle, id,
                             button == Qt::RightButton ? EVENT_RIGHT_CLICK : EVENT_LEFT_CLICK,
                             p.y(), p.x());
        });
    // The highlight moved by the operator: EVENT_VAL_CHANGED with the item's index.
    QObject::connect(tree, &TreeControl::highlightMoved, tree, [handle, id](int index) {
        fireControlEvent(handle, id, EVENT_VAL_CHANGED, index, 0);
    });
    QObject::connect(tree, &TreeControl::marksChanged, tree,
                     [handle, id] { fireControlEvent(handle, id, EVENT_MARK_STATE_CHANGE); });
    return {tree, tree};
}

Built makeGraph(QWidget* content, const ControlDefinition& d) {
    auto* graph = new GraphWidget(content);
    graph->setRange(d.xMinimum, d.xMaximum, d.yMinimum, d.yMaximum);
    graph->setAutoScale(d.autoScale);
    if (!d.plotBackground.isEmpty()) graph->setPlotBackground(QColor(d.plotBackground));
    return {graph, graph};
}

Built makeTable(QWidget* content, const ControlDefinition& d, int handle) {
    const int id = d.id;
    auto* table = new FooterTableView(content);
    table->setModel(new TableModel(table));
    table->verticalHeader()->setDefaultSectionSize(22);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);  // nothing reads cells back
    table->setAlternatingRowColors(true);
    // Nine columns of the default width fit the view area without scrolling.
    table->horizontalHeader()->setDefaultSectionSize(80);
    table->horizontalHeader()->setStretchLastSection(true);
    // Ctrl+C copies the selected cells, with their titles, for a spreadsheet.
    auto* copy = new QAction(table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    table->addAction(copy);
    QObject::connect(copy, &QAction::triggered, table, [handle, id] {
        QGuiApplication::clipboard()->setText(selectedCellsText(handle, id));
    });
    // A click and a double click on a row: its row and column.
    QObject::connect(
        table, &QAbstractItemView::clicked, table, [handle, id](const QModelIndex& index) {
            fireControlEvent(handle, id, EVENT_LEFT_CLICK, index.row(), index.column());
        });
    QObject::connect(
        table, &QAbstractItemView::doubleClicked, table, [handle, id](const QModelIndex& index) {
            fireControlEvent(handle, id, EVENT_LEFT_DOUBLE_CLICK, index.row(), index.column());
        });
    return {table, table};
}

Built build(QWidget* content, const ControlDefinition& d, int handle) {
    switch (d.kind) {
        case ControlKind::Numeric: return makeNumeric(content, d, handle);
        case ControlKind::NumericSlide: return makeSlide(content, d, handle);
        case ControlKind::Ring: return makeRing(content, d, handle);
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: return makeBox(content, d, handle);
        case ControlKind::CommandButton: return makeCommandButton(content, d, handle);
        case ControlKind::TextMessage: {
            QWidget* label = makeTextMessage(content, d);
            return {label, label};
        }
        case ControlKind::String: return makeString(content, d, handle);
        case ControlKind::TextBox: return makeTextBox(content, d, handle);
        case ControlKind::Tree: return makeTree(content, d, handle);
        case ControlKind::Graph: return makeGraph(content, d);
        case ControlKind::Table: return makeTable(content, d, handle);
        case ControlKind::Decoration: break;
    }
    QWidget* frame = makeDecoration(content, d);
    return {frame, frame};
}

// What a screen reader announces. A field that shows text (a text message: a verdict, the
// sample's name, a count line) is announced with the text it shows, kept by Qt as the text
// changes, and what the text means goes in the description ("dL* 判定"). A field that holds a
// value is named by what it is, never by its value: its caption, or a fuller name where the
// caption alone is shared ("L*" of the standard and of the sample).
void nameForScreenReaders(QWidget* field, const ControlDefinition& d) {
    if (d.kind == ControlKind::TextMessage) {
        if (!d.accessibleName.isEmpty()) field->setAccessibleDescription(d.accessibleName);
        return;
    }
    const QString name = d.accessibleName.isEmpty() ? d.caption : d.accessibleName;
    if (!name.isEmpty()) field->setAccessibleName(name);
}

// Where the frame stands, whether it shows, how it follows a growing window, and what a screen
// reader (and a test) finds the field by.
void place(PanelState& panel, const Built& built, const ControlDefinition& d) {
    QWidget* frame = built.frame;
    frame->setGeometry(d.left, d.top, d.width, d.height);
    frame->setVisible(!d.hidden);
    nameForScreenReaders(built.field, d);
    Qt::Orientations grow;
    if (d.grow == "width" || d.grow == "both") grow |= Qt::Horizontal;
    if (d.grow == "height" || d.grow == "both") grow |= Qt::Vertical;
    Qt::Edges anchor;
    if (d.anchor.contains("right")) anchor |= Qt::RightEdge;
    if (d.anchor.contains("bottom")) anchor |= Qt::BottomEdge;
    if (grow || anchor) panel.window->followGrowth(frame, grow, anchor);
    if (d.kind == ControlKind::Decoration) frame->lower();  // frames stand behind what they group
    frame->setObjectName(frame->objectName().isEmpty() ? d.constant : frame->objectName());
    built.field->setProperty("vexaConstant", d.constant);
}

}  // namespace

void createControl(PanelState& panel, QWidget* content, const ControlDefinition& d) {
    const Built built = build(content, d, panel.handle);
    place(panel, built, d);
    ControlState& state = panel.controls[d.id];
    state.definition = d;
    state.frame = built.frame;
    state.widget = built.field;
}

}  // namespace runtime
