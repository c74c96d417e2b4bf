// The detail view as a screen reader gets it: through the accessibility bus (AT-SPI), from a
// client on a thread of its own while the program answers on its own thread, exactly as Orca
// would read it. Run by CTest under a virtual X server and a private D-Bus session
// (scripts/at-spi-test.sh), with Qt's accessibility bridge always on.
#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <future>
#include <map>
#include <string>
#include <thread>

#include "color/formula.h"
#include "runtime/table_operations.h"
#include "tests/support/app_fixture.h"
#include "tests/support/detail_view_fields.h"
#include "tests/support/holds_chinese.h"
#include "tests/support/stored_project.h"
#include "text/language.h"
#include "views/view_area.h"

namespace {

using ScreenReaderTest = testsupport::AppTest;

// What a screen reader hears of a field: its name, and what it means (the description).
struct Heard {
    std::string name, description, role;
    int rows = -1, columns = -1;  // a table's, as its table interface gives them
};

std::string take(gchar* text) {
    std::string s = text ? text : "";
    g_free(text);
    return s;
}

// One text of an accessible object (its name, description or role), empty where it has none.
std::string textOf(AtspiAccessible* object, gchar* (*get)(AtspiAccessible*, GError**)) {
    GError* error = nullptr;
    std::string text = take(get(object, &error));
    g_clear_error(&error);
    return text;
}

// Calls `visit` with each child of an accessible object.
template <class Visit>
void forEachChild(AtspiAccessible* object, Visit visit) {
    GError* error = nullptr;
    const gint children = atspi_accessible_get_child_count(object, &error);
    g_clear_error(&error);
    for (gint i = 0; i < children; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, &error);
        g_clear_error(&error);
        if (!child) continue;
        visit(child);
        g_object_unref(child);
    }
}

// Walks the program's accessible objects (not deeper than its panels' fields) and keeps every
// one that has a name or a description, keyed by the description where there is one, else by
// the name. Fresh values: the client's cache is cleared first.
void collect(AtspiAccessible* object, int depth, std::multimap<std::string, Heard>& heard) {
    if (depth > 8) return;
    GError* error = nullptr;
    Heard h;
    h.name = textOf(object, atspi_accessible_get_name);
    h.description = textOf(object, atspi_accessible_get_description);
    h.role = textOf(object, atspi_accessible_get_role_name);
    if (AtspiTable* table = atspi_accessible_get_table_iface(object)) {
        h.rows = atspi_table_get_n_rows(table, &error);
        g_clear_error(&error);
        h.columns = atspi_table_get_n_columns(table, &error);
        g_clear_error(&error);
        g_object_unref(table);
    }
    if (!h.description.empty() || !h.name.empty())
        heard.emplace(h.description.empty() ? h.name : h.description, h);
    // A tree's or a table's cells are never walked: a reader asks the table for what it wants.
    if (h.role == "tree" || h.role == "table" || h.role == "tree table") return;
    forEachChild(object, [&](AtspiAccessible* child) { collect(child, depth + 1, heard); });
}

std::multimap<std::string, Heard> readOverTheBus(const std::string& application) {
    static const bool initialised = (atspi_init(), true);
    (void)initialised;
    std::multimap<std::string, Heard> heard;
    AtspiAccessible* desktop = atspi_get_desktop(0);
    forEachChild(desktop, [&](AtspiAccessible* app) {
        atspi_accessible_clear_cache(app);
        if (textOf(app, atspi_accessible_get_name) == application) collect(app, 0, heard);
    });
    g_object_unref(desktop);
    return heard;
}

// Runs `work` on a thread of its own while this one answers the bus, as the program does while
// a screen reader asks it: this thread's loop runs until the work is done (the work ends it), so
// it answers each request as it comes, never sleeping between them.
template <class Work>
auto answeringWhile(Work work) -> decltype(work()) {
    using Answer = decltype(work());
    QEventLoop loop;
    std::packaged_task<Answer()> task([&] {
        Answer answer = work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        return answer;
    });
    std::future<Answer> result = task.get_future();
    std::thread worker(std::move(task));
    loop.exec();  // a quit posted before it starts waits in the queue: it still ends it
    worker.join();
    return result.get();
}

// Reads the program over the bus. The program joins the bus a moment after its window shows: it
// is waited for, a few seconds at most.
std::multimap<std::string, Heard> hear() {
    const std::string application = QCoreApplication::applicationName().toStdString();
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::multimap<std::string, Heard> heard =
            answeringWhile([&application] { return readOverTheBus(application); });
        if (!heard.empty()) return heard;
        QTest::qWait(100);
    }
    return {};
}

// Finds the program's first accessible object of `role` named `name` and does its first action
// (a click, as Orca's "activate" does).
bool actOn(AtspiAccessible* object, int depth, const std::string& name, const std::string& role) {
    if (depth > 8) return false;
    if (textOf(object, atspi_accessible_get_name) == name &&
        textOf(object, atspi_accessible_get_role_name) == role) {
        GError* error = nullptr;
        AtspiAction* action = atspi_accessible_get_action_iface(object);
        const bool done = action && atspi_action_do_action(action, 0, &error);
        g_clear_error(&error);
        if (action) g_object_unref(action);
        return done;
    }
    bool done = false;
    forEachChild(object, [&](AtspiAccessible* child) {
        if (!done) done = actOn(child, depth + 1, name, role);
    });
    return done;
}

// Does the action over the bus while this thread answers, as hear() reads.
bool actOverTheBus(const std::string& name, const std::string& role) {
    const std::string application = QCoreApplication::applicationName().toStdString();
    const bool done = answeringWhile([&] {
        bool found = false;
        AtspiAccessible* desktop = atspi_get_desktop(0);
        forEachChild(desktop, [&](AtspiAccessible* app) {
            atspi_accessible_clear_cache(app);
            if (!found && textOf(app, atspi_accessible_get_name) == application)
                found = actOn(app, 0, name, role);
        });
        g_object_unref(desktop);
        return found;
    });
    QCoreApplication::processEvents();
    return done;
}

std::string heardName(const std::multimap<std::string, Heard>& heard, const std::string& key) {
    const auto found = heard.find(key);
    return found == heard.end() ? std::string("(not found)") : found->second.name;
}

// A table heard by its name, reached as a table of the model's rows and columns.
void expectHeardAsTable(const std::multimap<std::string, Heard>& heard, const std::string& name,
                        const QAbstractItemModel& model) {
    bool found = false;
    for (auto [at, end] = heard.equal_range(name); at != end; ++at) {
        if (at->second.rows < 0) continue;
        found = true;
        EXPECT_EQ(at->second.rows, model.rowCount());
        EXPECT_EQ(at->second.columns, model.columnCount());
    }
    EXPECT_TRUE(found) << name;
}

TEST_F(ScreenReaderTest, EverySampleShownIsHeardAsDrawn) {
    openCopy("ten_samples.col");
    for (const int sample : {5, 2, 9}) {
        SCOPED_TRACE(sample);
        showSample(sample);
        const auto heard = hear();
        ASSERT_FALSE(heard.empty()) << "the program is on the accessibility bus";
        for (const auto& field : testsupport::kDetailTextFields) {
            SCOPED_TRACE(field.meaning);
            EXPECT_EQ(heardName(heard, field.meaning), text(field.control).toStdString());
        }
    }
}

TEST_F(ScreenReaderTest, LimitsAndFormulaAreNamedByWhatTheyAre) {
    openCopy("ten_samples.col");
    showSample(3);
    auto heard = hear();
    EXPECT_EQ(heard.count("合格 dE*"), 1u);
    EXPECT_EQ(heard.count("偏色 dE*"), 1u);
    auto* ring = qobject_cast<QComboBox*>(runtime::controlWidget(ui::panelHandle, PANEL_FORMULA));
    ASSERT_TRUE(ring);
    ring->setCurrentIndex(1);  // ΔE00
    emit ring->activated(1);
    ASSERT_EQ(color::formulaChoice(color::Ctrl).formula, color::Formula::Ciede2000);
    heard = hear();
    EXPECT_EQ(heard.count("合格 ΔE00"), 1u);
    EXPECT_EQ(heard.count("偏色 ΔE00"), 1u);
    EXPECT_EQ(heard.count("合格 dE*"), 0u);
    // The ring is heard by what it chooses, never by its value.
    bool ringNamed = false;  // beside its caption, a label of the same words
    for (auto [at, end] = heard.equal_range("判定公式"); at != end; ++at)
        ringNamed |= at->second.role == "combo box";
    EXPECT_TRUE(ringNamed);
    for (const auto& [key, field] : heard)
        EXPECT_FALSE(field.role == "combo box" && field.name == "ΔE00 (CIEDE2000)");
    // No field that holds a value is heard by its value: every one has a name, none a number.
    for (const auto& [key, field] : heard) {
        if (field.role != "spin button" && field.role != "combo box" && field.role != "text")
            continue;
        SCOPED_TRACE(field.name);
        EXPECT_FALSE(field.name.empty());
        bool isNumber = false;
        QString::fromStdString(field.name).toDouble(&isNumber);
        EXPECT_FALSE(isNumber);
    }
    // The main window is heard by its title.
    bool titled = false;
    for (const auto& [key, field] : heard)
        titled |=
            field.role == "frame" && field.name.find("VEXA-60系列色彩管理") != std::string::npos;
    EXPECT_TRUE(titled);
}

// A table of many rows is reached through its table interface, without walking its cells.
TEST_F(ScreenReaderTest, TheStatisticsTableIsReachedAsATable) {
    openCopy("ten_samples.col");
    check(0);  // the root's mark: every sample
    clickBox(PANEL_CHECKBOX_4);
    const QAbstractItemModel* model = runtime::tableModel(ui::panelHandle, PANEL_TABLE);
    ASSERT_TRUE(model);
    expectHeardAsTable(hear(), "统计表格", *model);
}

// The colour-space choice is heard as one choice of four, and the fields follow it: their names
// say which space's value they hold, the line under them is heard as it reads, and the whiteness
// table is reached as a table of its rows.
TEST_F(ScreenReaderTest, TheColourSpaceIsHeardAsChosen) {
    openCopy("near_whites.col");
    showSample(7);
    clickBox(PANEL_CHECKBOX_2);  // 亨特空间
    auto heard = hear();
    int radios = 0;
    for (const char* space : {"CIE1976(国际米制)", "亨特空间", "色品坐标", "白度"}) {
        for (auto [at, end] = heard.equal_range(space); at != end; ++at) {
            if (at->second.role != "radio button") continue;
            ++radios;
        }
    }
    EXPECT_EQ(radios, 4) << "four radio buttons: one choice";
    EXPECT_EQ(heard.count("样品 L(H)"), 1u);
    EXPECT_EQ(heard.count("样品 dL(H)"), 1u);
    EXPECT_EQ(heard.count("样品 L*"), 0u) << "no field keeps the name of another space";
    EXPECT_EQ(heardName(heard, "色度空间其他数值"), text(PANEL_SPACE_LINE).toStdString());
    EXPECT_EQ(heardName(heard, "db* 判定"), text(PANEL_TEXTMSG_7).toStdString());

    clickBox(PANEL_CHECKBOX_5);  // 白度
    heard = hear();
    const QAbstractItemModel* model = runtime::tableModel(ui::panelHandle, PANEL_SPACE_TABLE);
    ASSERT_TRUE(model);
    bool found = false;
    for (auto [at, end] = heard.equal_range("白度数值"); at != end; ++at) {
        if (at->second.rows < 0) continue;
        found = true;
        EXPECT_EQ(at->second.rows, model->rowCount());
        EXPECT_EQ(at->second.columns, 5);
    }
    EXPECT_TRUE(found);

    // Chosen over the bus, as a screen reader's user chooses: the view follows as after a click.
    ASSERT_TRUE(actOverTheBus("色品坐标", "radio button"));
    EXPECT_EQ(views::shownSpace(), color::ColourSpace::Chromaticity);
    EXPECT_EQ(number(PANEL_CHECKBOX_3), 1);
    EXPECT_EQ(number(PANEL_CHECKBOX_5), 0);
    EXPECT_EQ(runtime::controlWidget(ui::panelHandle, PANEL_NUMERIC_20)->accessibleName(),
              "样品 x");
}

// 报表 > 过程控制 is heard as it reads: what is charted and the figures by their meaning, with the
// text the window shows, and the points that break a rule as a table of its rows.
TEST_F(ScreenReaderTest, ProcessControlIsHeardAsShown) {
    open(testsupport::writeProject(dir, testsupport::stepSamples()));
    menu(MAINBAR_REPORT_SPC);
    const auto heard = hear();
    const auto shown = [](int control) {
        QString value;
        runtime::GetCtrlVal(ui::panel5Handle, control, value);
        return value.toStdString();
    };
    EXPECT_EQ(heardName(heard, "过程控制的数据"), shown(PANEL_5_SUMMARY));
    EXPECT_EQ(heardName(heard, "控制限与过程能力"), shown(PANEL_5_FIGURES));
    EXPECT_EQ(heard.count("控制图"), 1u);
    const QAbstractItemModel* model = runtime::tableModel(ui::panel5Handle, PANEL_5_VIOLATIONS);
    ASSERT_TRUE(model);
    expectHeardAsTable(heard, "违反判异规则的点", *model);
}

}  // namespace

namespace {

// The program started in an English locale: its window read over the bus.
using EnglishScreenReaderTest = testsupport::EnglishLocaleAppTest;
using testsupport::holdsChinese;

TEST_F(EnglishScreenReaderTest, TheWindowItsMenusButtonsAndCaptionsAreHeardInEnglish) {
    openCopy("ten_samples.col");
    showSample(3);
    const auto heard = hear();
    ASSERT_FALSE(heard.empty()) << "the program is on the accessibility bus";
    int chinese = 0;
    for (const auto& [key, h] : heard) {
        if (holdsChinese(h.name) || holdsChinese(h.description)) {
            ADD_FAILURE() << h.role << " \"" << h.name << "\" (" << h.description << ")";
            ++chinese;
        }
    }
    EXPECT_EQ(chinese, 0);
    // What is heard is the English of the definition and of the verdicts.
    EXPECT_EQ(heardName(heard, "Project"), "Project");
    EXPECT_NE(heard.find("Sample dL*"), heard.end());
    EXPECT_NE(heard.find("Recalculate"), heard.end());
    EXPECT_EQ(heardName(heard, "Verdict"), "Cast");  // A003's, in the colourist's word
}

}  // namespace
