// The test report row by row, and printed to PDF through the real menu items.
#include "color/display_colour.h"
#include "color/formula.h"
#include "commands/report_commands.h"
#include "report/batch_report.h"
#include "report/report_content.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

#include "color/averaging.h"
#include "history/tiles_library.h"
#include "tests/support/app_fixture.h"

namespace {

using Document = report::ReportDocument;
using testsupport::dataFile;
using testsupport::readBytes;
using testsupport::writeBytes;

color::CtrlRecord defaultTolerances() {
    color::CtrlRecord c{};
    c.dEPass = 0.15;
    c.dECast = 0.3;
    c.dLTol = 0.1;
    c.daTol = 0.1;
    c.dbTol = 0.1;
    c.standardL = 95;
    c.standardA = -0.5;
    c.standardB = 2;
    return c;
}

store::Sample sample(double dL, double da, double db, double dE) {
    store::Sample s{};
    std::strcpy(s.name, "A002");
    s.year = 2006;
    s.month = 8;
    s.day = 7;
    s.X = 78.5;
    s.Y = 83.2;
    s.Z = 88.9;
    s.x = 0.31321;
    s.y = 0.33196;
    s.Lstar = 93.1;
    s.astar = -0.79;
    s.bstar = 0.31;
    s.C = 0.85;
    s.H = 158.58;
    s.dC = 0.01;
    s.degs = 0.12;
    s.ssr = 4.97;
    s.dLstar = dL;
    s.dastar = da;
    s.dbstar = db;
    s.dEstar = dE;
    return s;
}

// One line a string: each run as [size, b(old) or n(ormal), L(eft) or C(entred)] and its text.
std::vector<std::string> transcript(const Document& d) {
    std::vector<std::string> lines;
    for (const auto& line : d.lines()) {
        std::string text;
        for (const auto& run : line.runs) {
            EXPECT_EQ(run.state.face, "宋体");
            // A swatch's words are dark or light on its colour: the run shows its fill instead.
            if (run.state.fill.isValid()) {
                text += "{" + run.state.fill.name().toUpper().toStdString() + "}";
            } else {
                EXPECT_EQ(run.state.colour, QColor(Qt::black));
            }
            text += "[" + std::to_string(static_cast<int>(run.state.points)) +
                    (run.state.bold ? "b" : "n") +
                    (run.state.alignment == Document::Alignment::Centre ? "C" : "L") + "]" +
                    run.text.toStdString();
        }
        lines.push_back(text);
    }
    return lines;
}

std::string swatch(const color::Lab& lab) {
    return color::displayColourText(color::displayColour(lab));
}

TEST(TestReport, RowsInOrderWithTheirTextState) {
    const auto d =
        report::buildReport(sample(-0.12, 0.05, 0.20, 0.24), defaultTolerances(), "www.example.cn");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->footerLeft(), "<shortdate>");
    EXPECT_EQ(d->footerCentre(), "www.example.cn");
    EXPECT_EQ(d->footerRight(), "<pagenofm>");
    const std::vector<std::string> expected = {
        "",
        "",
        "[24bC]测试报告",
        "",
        "",
        "",
        "[16bL]样品名称:[14nL]A002",
        "",
        "",
        "[14bL]采样时间: [14nL]2006-08-07",
        "",
        "[16bL]测试数据:",
        "[16bC]X=78.50   Y=83.20   Z=88.90",
        "[16bC]x=0.3132   y=0.3320",
        "",
        "[16bC]L*=93.10   a*=-0.79   b*=0.31",
        "[10bC]C*=0.85   h°=158.58",
        "[16bL]分析结果:",
        "[16bC]dL*=-0.12   da*=0.05   db*=0.20",
        // dH* is the metric hue difference of the two L*a*b*; the rating is read to one decimal.
        "[10bC]dC*=0.01   dH*=-0.21   ΔE(GS)=0.12   沾色等级=5.0",
        "[16bC]dE*=0.24 [16bC]偏色\t\t[16bC]偏暗\t\t[16bC]偏黄\t\t",
        "",
        "",
        "[16bL]标准对比数据:[14nL]\t\t[14nL]L*=93.22   a*=-0.84   b*=0.11",
        "[14nL]\t\t色样:  {" + swatch({93.1, -0.79, 0.31}) + "}[14nL]      样品      [14nL] " +
            swatch({93.1, -0.79, 0.31}) + "    {" + swatch({93.22, -0.84, 0.11}) +
            "}[14nL]      标准      [14nL] " + swatch({93.22, -0.84, 0.11}) + "    ",
        "",
        "[14bL]判断条件:[14nL]\t\t\t\t[14nL]合格(dE*<0.15)   偏色(0.15<dE*<0.30)   超差(dE*>0.30)",
        "",
        "[16bL]测试条件:[16nL]     0/d 照明条件  D65光源  10°视场  符合CIE1976 ",
        "[14nL]               测试仪器(VEXA-60系列) ",
        "",
        "",
        "[16bL]备注:",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "[16bL]测试环境:           温度:        湿度:",
        "",
        "[16bL]测试人: ",
        "",
        "",
        "",
        "[16nL]报告生成时间: <longdate> <time>",
        "",
    };
    EXPECT_EQ(transcript(*d), expected);
    EXPECT_EQ(d->state().points, 12) << "the size goes back to 12 at the end";
}

TEST(TestReport, VerdictTextByCase) {
    const struct {
        const char* what;
        store::Sample s;
        const char* verdictRuns;
    } cases[] = {
        {"pass at the limit", sample(0.05, 0.05, 0.05, 0.15), "[16bC]dE*=0.15 [16bC]合格"},
        {"cast with every component within: the largest, said so", sample(0.1, 0.1, 0.1, 0.1732),
         "[16bC]dE*=0.17 [16bC]偏色\t\t[16bC]偏亮（各分量均在容差内，此为最大分量）\t\t"},
        {"out of tolerance: only the components outside their tolerance",
         sample(0.0, -0.5, 0.4, 0.64), "[16bC]dE*=0.64 [16bC]超差\t\t[16bC]偏绿\t\t[16bC]偏黄\t\t"},
        {"dL* within and db* 0.00 are not named", sample(0.08, 0.35, 0.0, 0.36),
         "[16bC]dE*=0.36 [16bC]超差\t\t[16bC]偏红\t\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto d = report::buildReport(c.s, defaultTolerances(), "");
        EXPECT_EQ(transcript(*d)[20], c.verdictRuns);
    }
    // With cast limits set, a component beyond its own is 超差 after its direction; one between
    // its pass and cast limits keeps the direction alone.
    color::CtrlRecord withCasts = defaultTolerances();
    withCasts.dLCast = withCasts.daCast = withCasts.dbCast = 0.3;
    const auto d = report::buildReport(sample(0.0, -0.5, 0.2, 0.54), withCasts, "");
    EXPECT_EQ(transcript(*d)[20], "[16bC]dE*=0.54 [16bC]超差\t\t[16bC]偏绿 超差\t\t[16bC]偏黄\t\t");
}

TEST(TestReport, FooterTags) {
    const QDateTime time(QDate(2026, 12, 17), QTime(9, 30, 5));
    EXPECT_EQ(Document::expandTags("<shortdate>|<longdate> <time>|<pagenofm>", time, 2, 3),
              "2026-12-17|2026年12月17日 09:30:05|2/3");
}

// Text of a PDF file, by poppler's pdftotext.
QString pdfText(const QString& path, const QStringList& options = {}) {
    QProcess process;
    process.start("pdftotext", options + QStringList{path, "-"});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& path) {
    QProcess process;
    process.start("pdfinfo", {path});
    process.waitForFinished(20000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : info.split('\n')) {
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    }
    return -1;
}

using ReportCommandTest = testsupport::AppTest;

TEST_F(ReportCommandTest, WithoutAChosenSampleItAsksAndPrintsNothing) {
    openCopy("ten_samples.col");
    showSample(0);  // the root: no sample on show
    dialogs.confirmAnswers = {true, false};
    menu(MAINBAR_REPORT_PRINT);
    popup(0, "输出报告");                 // the root's row is no sample
    ASSERT_EQ(dialogs.shown.size(), 4u);  // open, question, popup, question
    EXPECT_EQ(dialogs.shown[1].title, "报告输出");
    EXPECT_EQ(dialogs.shown[1].text, "请选择样品");
    EXPECT_EQ(dialogs.shown[3].text, "请选择样品");
    for (const auto& shown : dialogs.shown)
        EXPECT_NE(shown.kind, "print");
}

// The 备注 text belongs to the project: typed, it is a change; saved beside the project file,
// it comes back when the project opens, never carries over to another one, and is printed on the
// report under 备注.
TEST_F(ReportCommandTest, NotesBelongToTheProjectAndGoOnTheReport) {
    const std::string path = openCopy("ten_samples.col");
    auto* box = runtime::controlWidget(ui::panelHandle, PANEL_TEXTBOX);
    box->setFocus();
    // Typed as key presses carrying their text (QTest types ASCII keys only).
    for (const QChar c : QString("批号 B-17")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "second line");
    EXPECT_EQ(store::Edit, 1) << "typed notes are a change";
    menu(MAINBAR_MENU1_SAVE);
    EXPECT_EQ(store::Edit, 0);
    EXPECT_EQ(readBytes(dir.file("ten_samples.备注.txt")),
              "\xEF\xBB\xBF批号 B-17\r\nsecond line\r\n");
    EXPECT_EQ(readBytes(path), readBytes(dataFile("ten_samples.col")))
        << "the project file's format is untouched";

    openCopy("worked_example.col");
    QString shown;
    runtime::GetCtrlVal(ui::panelHandle, PANEL_TEXTBOX, shown);
    EXPECT_EQ(shown, "") << "no notes carried over";
    open(path);
    runtime::GetCtrlVal(ui::panelHandle, PANEL_TEXTBOX, shown);
    EXPECT_EQ(shown, "批号 B-17\nsecond line");
    EXPECT_EQ(store::Edit, 0) << "notes shown by the program are no change";

    showSample(2);
    const QString pdf = QString::fromStdString(dir.file("notes.pdf"));
    dialogs.printAnswers = {pdf};
    menu(MAINBAR_REPORT_PRINT);
    const QString text = pdfText(pdf, {"-layout"});
    const auto notesAt = text.indexOf("批号 B-17");
    EXPECT_GT(notesAt, text.indexOf("备注:")) << text.toStdString();
    EXPECT_LT(notesAt, text.indexOf("测试环境:"));
    EXPECT_TRUE(text.contains("second line"));
}

// The test report names the meter's last check on a tile, under the test's environment; a
// workstation whose meter was never checked prints the line empty, as before.
TEST_F(ReportCommandTest, TheReportPrintsTheMetersLastCheck) {
    openCopy("ten_samples.col");
    showSample(2);
    const auto printed = [&](const char* name) {
        const QString pdf = QString::fromStdString(dir.file(name));
        dialogs.printAnswers = {pdf};
        menu(MAINBAR_REPORT_PRINT);
        return pdfText(pdf, {"-layout"}).simplified();
    };
    EXPECT_FALSE(printed("never.pdf").contains("仪器校验"));
    history::Tile tile;
    tile.name = "绿砖 G-1";
    tile.certified = color::labOfXyz({78.5, 83.2, 88.9});
    ASSERT_TRUE(history::keepTile(QDir::currentPath(), tile));
    ASSERT_TRUE(history::checkTile(QDir::currentPath(), "绿砖 G-1", {79.5, 83.2, 88.9}, "COM1"));
    ASSERT_TRUE(history::checkTile(QDir::currentPath(), "绿砖 G-1", {78.5, 83.2, 88.9}, "COM1"));
    const QString text = printed("checked.pdf");
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    const auto at = text.indexOf("仪器校验: 绿砖 G-1 " + today);
    ASSERT_GE(at, 0) << text.toStdString();
    EXPECT_TRUE(text.mid(at).contains(
        QRegularExpression("^仪器校验: 绿砖 G-1 \\S+ \\S+ ΔE\\*ab 0.00 合格")))
        << "the last check, not the failed one before it: " << text.mid(at, 60).toStdString();
    EXPECT_GT(at, text.indexOf("测试环境:"));
    EXPECT_LT(at, text.indexOf("测试人:"));
}

// Every line of the report stays inside the page's margins, whatever the tolerances; printed to
// a file, it is named after its sample in the working folder; 标准对比数据 is the standard the
// differences were computed against.
TEST_F(ReportCommandTest, TheReportStaysInsideItsMarginsAndIsNamedAfterItsSample) {
    openCopy("ten_samples.col");
    color::Ctrl.dEPass = 10.0;
    color::Ctrl.dECast = 20.0;
    color::Ctrl.standardL = 50;  // typed but not recalculated: not what the report compares to
    showSample(3);
    const QString pdf = QString::fromStdString(dir.file("margins.pdf"));
    dialogs.printAnswers = {pdf};
    menu(MAINBAR_REPORT_PRINT);
    const auto print = std::find_if(dialogs.shown.begin(), dialogs.shown.end(),
                                    [](const auto& shown) { return shown.kind == "print"; });
    ASSERT_NE(print, dialogs.shown.end());
    EXPECT_EQ(print->text, QDir::current().absoluteFilePath("A003.pdf")) << "the default file";
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("超差(dE*>20.00)")) << "the closing parenthesis is there";
    EXPECT_TRUE(text.contains("L*=93.10")) << "A003's L* 93.32 less its dL* 0.22";

    // Word boxes in points: A4 is 595.3 wide, the margins 20 mm (56.7) each side.
    const QString boxes = pdfText(pdf, {"-bbox"});
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)")re");
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto match = it.next();
        EXPECT_GE(match.captured(1).toDouble(), 56.0);
        EXPECT_LE(match.captured(2).toDouble(), 595.3 - 56.0) << "a word past the right margin";
        ++words;
    }
    EXPECT_GT(words, 40);
}

TEST_F(ReportCommandTest, PrintsTheCurrentSampleToPdf) {
    writeBytes(dir.file("report.ini"), "www.vexa-colour.cn\r\n");
    openCopy("ten_samples.col");
    showSample(3);
    const QString pdf = QString::fromStdString(dir.file("报告.pdf"));
    dialogs.printAnswers = {pdf};
    menu(MAINBAR_REPORT_PRINT);
    ASSERT_EQ(dialogs.shown.back().kind, "message");
    EXPECT_EQ(dialogs.shown.back().title, "测试报告");
    EXPECT_EQ(dialogs.shown.back().text, "打印完成，已写入 " + QDir::toNativeSeparators(pdf))
        << "a file printed says where it went";
    // The print dialog offered a file named after the sample, beside its project.
    const auto offered = std::find_if(dialogs.shown.begin(), dialogs.shown.end(),
                                      [](const auto& d) { return d.kind == "print"; });
    ASSERT_NE(offered, dialogs.shown.end());
    EXPECT_EQ(offered->text, QFileInfo(QString::fromStdString(store::FileName))
                                 .absoluteDir()
                                 .absoluteFilePath("A003.pdf"));
    const QString text = pdfText(pdf, {"-layout"});
    for (const char* expected : {"测试报告",
                                 "样品名称:",
                                 "A003",
                                 "2006-08-09",
                                 "测试数据:",
                                 "分析结果:",
                                 "偏色",
                                 "标准对比数据:",
                                 "合格(dE*<0.15)",
                                 "偏色(0.15<dE*<0.30)",
                                 "超差(dE*>0.30)",
                                 "0/d 照明条件",
                                 "D65光源",
                                 "10°视场",
                                 "符合CIE1976",
                                 "测试仪器(VEXA-60系列)",
                                 "测试人:",
                                 "www.vexa-colour.cn",
                                 "1/1",
                                 "报告生成时间:"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_FALSE(text.contains("<pagenofm>"));
    EXPECT_FALSE(text.contains("<longdate>")) << "tags are replaced in the body too";
    EXPECT_TRUE(text.contains(QDate::currentDate().toString("yyyy-MM-dd")));
    EXPECT_EQ(pdfPages(pdf), 1);
}

TEST_F(ReportCommandTest, CancelledPrintSaysNothingAndPreviewDrawsTheReport) {
    openCopy("ten_samples.col");
    showSample(2);
    dialogs.printAnswers = {QString()};
    menu(MAINBAR_REPORT_PRINT);
    EXPECT_EQ(dialogs.shown.back().kind, "print");

    dialogs.previewFile = QString::fromStdString(dir.file("preview.pdf"));
    const std::string before = store::projectFileBytes();
    menu(MAINBAR_REPORT_VIEW);
    EXPECT_EQ(dialogs.shown.back().kind, "preview");
    EXPECT_TRUE(pdfText(dialogs.previewFile).contains("A002"));
    EXPECT_EQ(store::projectFileBytes(), before);
}

}  // namespace

namespace {

// A batch of `count` samples around a near-white standard, each third one far out.
std::vector<store::Sample> batchOf(int count) {
    std::vector<store::Sample> table(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        store::Sample& s = table[static_cast<std::size_t>(i)];
        std::snprintf(s.name, sizeof s.name, "B%04d", i + 1);
        s.year = 2026, s.month = 12, s.day = 1 + i % 28;
        s.dLstar = 0.01 * (i % 7) - 0.03;
        s.dastar = 0.02 * (i % 5) - 0.04;
        s.dbstar = i % 3 == 0 ? 0.9 : 0.02;
        s.Lstar = 93 + s.dLstar, s.astar = -0.8 + s.dastar, s.bstar = 0.3 + s.dbstar;
        s.dEstar = std::sqrt(s.dLstar * s.dLstar + s.dastar * s.dastar + s.dbstar * s.dbstar);
    }
    return table;
}

// The page of a pdftotext text (pages split by form feeds) that holds `what`; empty for none.
QString pageWith(const QString& text, int pages, const QString& what) {
    for (int page = 0; page < pages; ++page) {
        const QString shown = text.section('\f', page, page);
        if (shown.contains(what)) return shown;
    }
    return {};
}

// 1,000 samples: the header and the page numbers on every page, every sample once, the
// statistics block after the last one, verdicts in their colours; the text reads back.
TEST(BatchReport, ThousandSamplesWithRepeatedHeadersPageNumbersAndStatistics) {
    const std::vector<store::Sample> table = batchOf(1000);
    std::vector<int> records(table.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i] = static_cast<int>(i);
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 0.15, ctrl.dECast = 0.3, ctrl.dLTol = 0.1, ctrl.daTol = 0.1, ctrl.dbTol = 0.1;
    const report::BatchReport document("/lab/批次.col", table, records, ctrl);
    const auto pdf = document.pdf(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    ASSERT_TRUE(pdf);
    testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("batch.pdf"));
    testsupport::writeBytes(path.toStdString(), std::string(pdf->constData(), pdf->size()));
    const int pages = pdfPages(path);
    EXPECT_GT(pages, 10);
    EXPECT_EQ(pages, document.pageCount());
    const QString text = pdfText(path, {"-layout"});
    EXPECT_EQ(text.count("批量检测报告"), pages) << "the header on every page";
    EXPECT_EQ(text.count("工程: /lab/批次.col"), pages);
    const QString unspaced = QString(text).remove(' ');  // pdftotext spaces CJK as it likes
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(unspaced.contains(QString("第%1页/共%2页").arg(page).arg(pages))) << page;
    EXPECT_EQ(unspaced.count("判定基准:合格(dE*≤0.15)偏色(0.15<dE*≤0.30)超差(dE*>0.30)dL*±0.10"),
              pages);
    for (const char* name : {"B0001", "B0500", "B1000"})
        EXPECT_EQ(text.count(name), 1) << name;
    // The statistics block whole on one page after the last sample; the shade groups after it
    // end the report.
    const QString statisticsPage = pageWith(text, pages, "平均");
    for (const char* title : {"平均", "标准差", "最小", "最大", "极差"})
        EXPECT_TRUE(statisticsPage.contains(title)) << title;
    const color::BatchStatistics& s = document.statistics();
    EXPECT_EQ(s.count, 1000u);
    EXPECT_TRUE(statisticsPage.contains(QString("超差 %1").arg(s.verdicts.outOfTolerance)));
    EXPECT_GT(text.indexOf("平均"), text.indexOf("B1000")) << "after the last sample";
    EXPECT_GT(text.indexOf("组"), text.indexOf("平均")) << "the shade groups after the statistics";
    // Every sample in one group: the groups' counts add up to the samples.
    int grouped = 0;
    for (auto it = QRegularExpression(R"((\d{3})\s+(\d+) 个)").globalMatch(text); it.hasNext();)
        grouped += it.next().captured(2).toInt();
    EXPECT_EQ(grouped, 1000);
    EXPECT_TRUE(text.section('\f', pages - 1, pages - 1).contains("1000")) << "the groups end it";

    // The verdicts in colour: the first page drawn has green (合格) and red (超差) ink.
    QProcess render;
    render.start("pdftoppm",
                 {"-r", "60", "-png", "-singlefile", "-f", "1", "-l", "1", path, path + "-1"});
    ASSERT_TRUE(render.waitForFinished(20000));
    const QImage page(path + "-1.png");
    ASSERT_FALSE(page.isNull());
    int green = 0, red = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            green += c.green() > c.red() + 40 && c.green() > c.blue() + 40 ? 1 : 0;
            red += c.red() > c.green() + 60 && c.red() > c.blue() + 60 ? 1 : 0;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(red, 20);
}

// 报表 > 批量报告: the checked samples (all when none is), through the print dialog to a PDF.
TEST_F(ReportCommandTest, BatchReportOfTheCheckedSamples) {
    openCopy("ten_samples.col");
    const QString pdf = QString::fromStdString(dir.file("批量.pdf"));
    dialogs.printAnswers = {pdf};
    menu(MAINBAR_REPORT_BATCH);
    EXPECT_EQ(dialogs.shown.back().text, "打印完成，已写入 " + QDir::toNativeSeparators(pdf));
    QString text = pdfText(pdf);
    for (const char* name : {"A001", "A005", "B002"})
        EXPECT_TRUE(text.contains(name)) << "all ten without a mark: " << name;
    EXPECT_TRUE(text.contains("样品数: 10"));

    check(2);
    check(6);
    dialogs.printAnswers = {pdf};
    menu(MAINBAR_REPORT_BATCH);
    text = pdfText(pdf);
    EXPECT_TRUE(text.contains("样品数: 2"));
    EXPECT_TRUE(text.contains("A002"));
    EXPECT_FALSE(text.contains("A003"));

    dialogs.shown.clear();
    dialogs.printAnswers = {QString()};  // cancelled: nothing printed, nothing said
    menu(MAINBAR_REPORT_BATCH);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "print");
}

}  // namespace

namespace {

// The report names the standard its samples were judged against, not the one the box shows now;
// samples judged against different standards are listed under a line naming each.
TEST(BatchReport, NamesTheStandardsTheSamplesWereJudgedAgainst) {
    std::vector<store::Sample> table = batchOf(6);  // judged against 93, -0.8, 0.3
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 0.15, ctrl.dECast = 0.3;
    ctrl.standardL = 93.4, ctrl.standardA = -0.58, ctrl.standardB = 0.3;
    color::setFormulaChoice(ctrl, {color::Formula::Cmc});
    testsupport::TempDir dir;
    const auto textOf = [&](const std::vector<int>& records) {
        const report::BatchReport document("/lab/b.col", table, records, ctrl);
        const auto pdf = document.pdf(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        const QString path = QString::fromStdString(dir.file("s.pdf"));
        testsupport::writeBytes(path.toStdString(), std::string(pdf->constData(), pdf->size()));
        return pdfText(path, {"-layout"}).replace(QRegularExpression(" +"), " ");
    };
    QString text = textOf({0, 1, 2});
    EXPECT_TRUE(
        text.contains("判定所用标准: L* 93.00 a* -0.80 b* 0.30（与当前标准 L* 93.40 "
                      "a* -0.58 b* 0.30 不同）"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("标准: L* 93.40 a*")) << "the box's standard judged nothing";
    {
        // The box holding the library standard the samples were judged against: the same
        // numbers are not called different because the judged one carries its name.
        color::NamedStandard a12;
        a12.name = "漂白棉 A-12";
        a12.version = 1;
        a12.lab = {93.0, -0.8, 0.3};
        color::CtrlRecord same = ctrl;
        same.standardL = 93.0, same.standardA = -0.8, same.standardB = 0.3;
        const report::BatchReport named("/lab/b.col", table, std::vector<int>{0, 1, 2}, same,
                                        color::ColourSpace::Cie1976, &a12);
        const auto pdf = named.pdf(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        const QString path = QString::fromStdString(dir.file("n.pdf"));
        testsupport::writeBytes(path.toStdString(), std::string(pdf->constData(), pdf->size()));
        const QString line = pdfText(path, {"-layout"}).replace(QRegularExpression(" +"), " ");
        EXPECT_TRUE(line.contains("判定所用标准: L* 93.00 a* -0.80 b* 0.30 漂白棉 A-12 (第 1 版)"))
            << line.toStdString();
        EXPECT_FALSE(line.contains("不同")) << line.toStdString();
    }
    // The formula's column title stays in its column: it starts right of the dE* title.
    {
        const report::BatchReport document("/lab/b.col", table, std::vector<int>{0, 1}, ctrl);
        const auto pdf = document.pdf(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        const QString path = QString::fromStdString(dir.file("t.pdf"));
        testsupport::writeBytes(path.toStdString(), std::string(pdf->constData(), pdf->size()));
        const QString boxes = pdfText(path, {"-bbox"});
        const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
        // The titles' line: the CMC(2:1) on the line of the dE* title (the header names the
        // shade sorting's CMC as well).
        double deRight = -1, deTop = -1, cmcLeft = -1;
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(4) == "dE*" && deRight < 0) {
                deRight = m.captured(3).toDouble();
                deTop = m.captured(2).toDouble();
            }
            if (m.captured(4).startsWith("CMC(2:1)") && cmcLeft < 0 && deTop >= 0 &&
                std::abs(m.captured(2).toDouble() - deTop) < 2)
                cmcLeft = m.captured(1).toDouble();
        }
        ASSERT_GT(deRight, 0);
        ASSERT_GT(cmcLeft, 0) << boxes.toStdString();
        EXPECT_GT(cmcLeft, deRight + 2) << "CMC(2:1) runs into the dE* column";
    }

    // Samples 4 to 6 judged against another standard (as after a 重新计算 of some of them).
    for (std::size_t i = 3; i < 6; ++i) {
        table[i].dLstar = table[i].Lstar - 93.5;
        table[i].dastar = table[i].astar + 0.7;
    }
    text = textOf({0, 1, 3, 4, 2});
    EXPECT_TRUE(text.contains("判定所用标准: 各样品不尽相同（2 个标准）"));
    const QString first = "判定所用标准 L* 93.00 a* -0.80 b* 0.30";
    const QString second = "判定所用标准 L* 93.50 a* -0.70 b* 0.30";
    EXPECT_EQ(text.count(first), 2) << "before samples 1-2 and again before sample 3";
    EXPECT_EQ(text.count(second), 1);
    EXPECT_LT(text.indexOf(second), text.indexOf("B0004"));
    EXPECT_GT(text.lastIndexOf(first), text.indexOf("B0005"));
    EXPECT_LT(text.lastIndexOf(first), text.indexOf("B0003"));
    EXPECT_TRUE(text.contains("样品数: 5"));
}

// The pages are planned once for counting and for drawing: around the point where the statistics
// block no longer fits under the last samples, the count and the drawn pages agree, and the block
// is whole on the last page.
TEST(BatchReport, StatisticsBlockStaysWholeAtEveryPageBoundary) {
    const std::vector<store::Sample> table = batchOf(120);
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 0.15, ctrl.dECast = 0.3;
    const auto reportOf = [&](int n) {
        std::vector<int> records(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            records[static_cast<std::size_t>(i)] = i;
        return report::BatchReport("/lab/b.col", table, records, ctrl);
    };
    int firstOfTwo = 1;  // the fewest samples that push the block onto a second page
    while (firstOfTwo < 120 && reportOf(firstOfTwo).pageCount() == 1)
        ++firstOfTwo;
    ASSERT_LT(firstOfTwo, 120);
    testsupport::TempDir dir;
    for (const int n : {0, 1, firstOfTwo - 1, firstOfTwo, firstOfTwo + 6, firstOfTwo + 7}) {
        SCOPED_TRACE(n);
        const report::BatchReport document = reportOf(n);
        const auto pdf = document.pdf(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        ASSERT_TRUE(pdf);
        const QString path = QString::fromStdString(dir.file("b" + std::to_string(n) + ".pdf"));
        testsupport::writeBytes(path.toStdString(), std::string(pdf->constData(), pdf->size()));
        const int pages = pdfPages(path);
        EXPECT_EQ(pages, document.pageCount());
        const QString text = pdfText(path, {"-layout"});
        const QString block = pageWith(text, pages, "平均");
        EXPECT_EQ(text.count("平均"), 1);
        for (const char* title : {"平均", "极差", "合格率"})
            EXPECT_TRUE(block.contains(title)) << title;
    }
    EXPECT_EQ(reportOf(firstOfTwo - 1).pageCount(), 1);
    EXPECT_EQ(reportOf(firstOfTwo).pageCount(), 2);
}

// Judged by another formula, the report names it with its factors, gives its difference with
// the verdict and every formula's difference, and still fits one page.
TEST(TestReport, AnotherFormulaIsNamedWithItsFactors) {
    store::Sample s = batchOf(3)[0];  // a sample 0.9 out in b*
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 0.15, ctrl.dECast = 0.3, ctrl.dLTol = 0.1, ctrl.daTol = 0.1, ctrl.dbTol = 0.1;
    color::setFormulaChoice(ctrl, {color::Formula::Cmc});
    const auto document = report::buildReport(s, ctrl, {});
    ASSERT_TRUE(document);
    testsupport::TempDir dir;
    const std::string path = dir.file("cmc.pdf");
    const auto pdf = document->pdf("cmc");
    ASSERT_TRUE(pdf);
    testsupport::writeBytes(path, std::string(pdf->constData(), pdf->size()));
    const QString text = pdfText(QString::fromStdString(path), {"-layout"});
    const double cmc = color::totalDifference(s, color::formulaChoice(ctrl));
    EXPECT_TRUE(text.contains(QString("CMC(2:1)=%1").arg(cmc, 0, 'f', 2))) << text.toStdString();
    EXPECT_TRUE(text.contains("超差"));
    EXPECT_TRUE(text.contains("ΔE00="));
    EXPECT_TRUE(text.contains("合格(CMC(2:1)≤0.15)"));
    EXPECT_TRUE(text.contains("偏色(0.15<CMC(2:1)≤0.30)"));
    EXPECT_TRUE(text.contains("超差(CMC(2:1)>0.30)"));
    EXPECT_TRUE(text.contains("CMC l:c = 2:1"));
    EXPECT_FALSE(text.contains("dE*=")) << "the formula in force, not the meter's";
    EXPECT_EQ(pdfPages(QString::fromStdString(path)), 1);
}

}  // namespace
