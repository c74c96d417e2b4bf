// 接口 > 读数 end to end: the real callbacks, a pseudo-terminal, the project's meter emulator.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <filesystem>

#include "commands/library_standards.h"
#include "commands/reading_commands.h"
#include "history/standards_library.h"
#include "tests/support/app_fixture.h"

namespace {

using testsupport::dataFile;
using testsupport::readBytes;
using testsupport::writeBytes;

class Emulator {
  public:
    explicit Emulator(const QStringList& arguments) {
        process_.start(VEXA_METER_EMULATOR, arguments);
        if (process_.waitForReadyRead(5000)) {
            device_ = QString::fromLocal8Bit(process_.readLine()).trimmed().toStdString();
        }
    }
    ~Emulator() {
        process_.kill();
        process_.waitForFinished(2000);
    }
    const std::string& device() const { return device_; }

  private:
    QProcess process_;
    std::string device_;
};

class ReadingTest : public testsupport::AppTest {
  protected:
    // Points COM1 at the emulator, shows the reading panel and presses 读仪器内数据.
    void read(const Emulator& meter) {
        ASSERT_FALSE(meter.device().empty());
        writeBytes(dir.file("comports.ini"), "COM1=" + meter.device() + "\n");
        menu(MAINBAR_CONECT_RS232C);
        ASSERT_TRUE(runtime::panelWindow(ui::panel3Handle)->isVisible());
        auto* bar = qobject_cast<QProgressBar*>(
            runtime::controlWidget(ui::panel3Handle, PANEL_3_NUMERICSLIDE));
        ASSERT_TRUE(bar);
        bar->reset();  // below its range, so the first value 0 shows as a change
        QObject::connect(bar, &QProgressBar::valueChanged, bar,
                         [this](int value) { progress.push_back(value); });
        press(PANEL_3_COMMANDBUTTON);
        waitForTheTransfer();
    }
    // The meter is read on a thread of its own: the window's events run until it has ended and
    // what it came to was said.
    void waitForTheTransfer() {
        ASSERT_TRUE(QTest::qWaitFor([] { return !commands::transferRunning(); }, 30000));
    }
    void press(int control) {
        QTest::mouseClick(runtime::controlWidget(ui::panel3Handle, control), Qt::LeftButton);
    }
    std::vector<std::string> captures() {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path().extension() == ".dat") found.push_back(entry.path().string());
        }
        return found;
    }
    std::string log() { return readBytes(dir.file("requests.log")); }
    QStringList logArguments() {
        return {"--log", QString::fromStdString(dir.file("requests.log"))};
    }
    std::vector<int> progress;
};

TEST_F(ReadingTest, ThreeRecordsBecomeAProject) {
    Emulator meter(QStringList{"--records", "3"} + logArguments());
    const std::string project = dir.file("读数.col");
    dialogs.fileAnswers = {QString::fromStdString(project)};
    read(meter);
    EXPECT_EQ(log(), "?l\n?d0001\n?d0002\n?d0003\n");
    EXPECT_EQ(progress, (std::vector<int>{0, 33, 66}));
    ASSERT_EQ(captures().size(), 1u);
    EXPECT_EQ(readBytes(captures()[0]), readBytes(dataFile("capture_three.dat")));
    EXPECT_EQ(readBytes(project), readBytes(dataFile("capture_three.col")));
    EXPECT_FALSE(runtime::panelWindow(ui::panel3Handle)->isVisible());
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "保存数据文件");
    EXPECT_EQ(dialogs.fileRequests[0].button, runtime::VAL_SAVE_BUTTON);
    // No project was open: the working folder, under today's date.
    EXPECT_EQ(
        dialogs.fileRequests[0].directory,
        QDir::current().absoluteFilePath(QDate::currentDate().toString("yyyy-MM-dd") + ".col"));
    QString said;
    runtime::GetCtrlVal(ui::panel3Handle, PANEL_3_TEXTMSG, said);
    EXPECT_EQ(said, "已读取 3 条，共 3 条");
    // Asked whether to open it: 不打开 leaves the program as it was.
    ASSERT_EQ(dialogs.shown.back().kind, "choice");
    EXPECT_EQ(dialogs.shown.back().text, "读数已存为 " + QString::fromStdString(project) +
                                             "（3 个样品）。\n是否打开这个工程？");
    EXPECT_FALSE(store::Lsample);
}

// After reading, the new project opens at once, or its samples join the open project.
TEST_F(ReadingTest, TheReadingsOpenOrJoinTheOpenProject) {
    const std::string open = openCopy("ten_samples.col");
    Emulator meter(QStringList{"--records", "3"});
    const std::string project = dir.file("新读数.col");
    dialogs.fileAnswers = {QString::fromStdString(project)};
    dialogs.choiceAnswers = {"追加到当前工程"};
    read(meter);
    // The dialog started beside the open project, under today's date.
    ASSERT_FALSE(dialogs.fileRequests.empty());
    EXPECT_EQ(QFileInfo(dialogs.fileRequests.back().directory).absolutePath(),
              QFileInfo(QString::fromStdString(open)).absolutePath());
    EXPECT_EQ(store::FileName, open) << "the open project stays open";
    ASSERT_EQ(store::AllSample, 13);
    EXPECT_STREQ(store::Lsample[10].name, "0001");
    EXPECT_STREQ(store::Lsample[12].name, "0003");
    EXPECT_EQ(store::Edit, 1) << "added, not yet saved";
    EXPECT_EQ(treeLabels().size(), 14);
    EXPECT_EQ(runtime::statusMessage(ui::panelHandle),
              "已将 3 个样品追加到 " + QString::fromStdString(open) + "（尚未保存）");

    store::Edit = 0;
    Emulator again(QStringList{"--records", "3"});
    dialogs.fileAnswers = {QString::fromStdString(dir.file("再读.col"))};
    dialogs.choiceAnswers = {"打开新工程"};
    read(again);
    EXPECT_EQ(store::FileName, dir.file("再读.col"));
    EXPECT_EQ(treeLabels().mid(1), (QStringList{"0001", "0002", "0003"}));
}

// A reading is judged as the meter judged it; where the library has standards, opening it offers
// to judge it against one instead (the choice then opens to pick it).
TEST_F(ReadingTest, AReadingIsOfferedTheLibrarysStandards) {
    color::NamedStandard s;
    s.name = "纸 B-7";
    s.lab = {93.1, -0.8, 0.3};
    s.dEPass = 0.5, s.dECast = 1.0;
    QString problem;
    ASSERT_TRUE(history::keepStandard(QDir::currentPath(), s, history::StandardChange::New));
    commands::fillStandardChoice();
    Emulator meter(QStringList{"--records", "3"});
    dialogs.fileAnswers = {QString::fromStdString(dir.file("读数.col"))};
    dialogs.choiceAnswers = {"打开", "按仪器标准"};
    read(meter);
    EXPECT_EQ(store::AllSample, 3);
    EXPECT_EQ(views::currentSample(), 1) << "the first reading on show at once";
    ASSERT_EQ(dialogs.shown.back().kind, "choice");
    EXPECT_EQ(dialogs.shown.back().title, "标准库");
    EXPECT_EQ(views::projectStandard(), nullptr) << "kept as the meter judged it";
}

TEST_F(ReadingTest, AnEmptyMeterGivesAHeaderOnlyProject) {
    Emulator meter(QStringList{"--records", "0"} + logArguments());
    dialogs.fileAnswers = {QString::fromStdString(dir.file("empty.col"))};
    read(meter);
    EXPECT_EQ(log(), "?l\n");
    ASSERT_EQ(captures().size(), 1u);
    EXPECT_EQ(readBytes(captures()[0]), "");
    EXPECT_EQ(readBytes(dir.file("empty.col")), readBytes(dataFile("header_only.col")));
}

TEST_F(ReadingTest, FaultsOfTheMeter) {
    const std::string record3 =
        readBytes(dataFile("capture_three.dat"))
            .substr(readBytes(dataFile("capture_three.dat")).rfind("##0003"));
    const struct {
        const char* what;
        QStringList switches;
        const char* message;  // nullptr: none
        int captureLines;     // -1: no capture file
        bool saveOffered;
    } cases[] = {
        {"silent meter", {"--silent"}, "仪器无应答", -1, false},
        {"count and then nothing", {"--count-only"}, "仪器无应答", -1, false},
        {"a count of 9999 and then nothing",
         {"--records", "9999", "--count-only"},
         "仪器无应答",
         -1,
         false},
        {"hang-up before record 2", {"--hangup-before", "2"}, "仪器连接已断开", 1, true},
        {"garbled record 2", {"--garbled", "2"}, nullptr, 3, true},
        {"record 2 without its CR", {"--no-cr", "2"}, nullptr, 3, true},
        {"record 2 over 1024 bytes", {"--long", "2"}, nullptr, 3, true},
        {"record 2 a flood without CR",
         {"--flood", "2", "--byte-us", "50"},
         "仪器数据异常",
         2,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& file : captures())
            std::filesystem::remove(file);
        dialogs.shown.clear();
        dialogs.fileRequests.clear();
        dialogs.fileAnswers = {QString()};  // cancel the save: the capture is what we look at
        Emulator meter(QStringList{"--records", "3"} + c.switches);
        read(meter);
        QStringList messages;
        for (const auto& shown : dialogs.shown) {
            if (shown.kind == "message") messages << shown.title + "/" + shown.text;
        }
        // The trouble named with the port and its device; a cancelled save says where the
        // capture is kept.
        int at = 0;
        if (c.message) {
            ASSERT_GE(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith(QString("读数/") + c.message))
                << messages[0].toStdString();
            EXPECT_TRUE(
                messages[0].contains("COM1（" + QString::fromStdString(meter.device()) + "）"));
            ++at;
        }
        if (c.saveOffered) {
            ASSERT_EQ(messages.size(), at + 1);
            EXPECT_TRUE(messages[at].startsWith("保存数据文件/采集文件保存在 "));
            EXPECT_TRUE(messages[at].contains("导入采集文件"));
        } else {
            EXPECT_EQ(messages.size(), at);
        }
        EXPECT_EQ(dialogs.fileRequests.size(), c.saveOffered ? 1u : 0u);
        if (c.captureLines < 0) {
            EXPECT_TRUE(captures().empty());
            continue;
        }
        ASSERT_EQ(captures().size(), 1u);
        const std::string capture = readBytes(captures()[0]);
        int lines = 0;
        for (std::size_t at = 0; (at = capture.find("\r\n", at)) != std::string::npos; at += 2) {
            ++lines;
        }
        EXPECT_GE(lines, c.captureLines);
        EXPECT_EQ(capture.substr(0, 6), "##0001");
        if (c.captureLines == 3 && c.switches[0] != "--garbled") {
            EXPECT_EQ(capture.substr(capture.size() - record3.size()), record3)
                << "the record after the trouble is read right";
        }
        if (c.switches[0] == "--long") {
            EXPECT_EQ(capture.find("\r\n##0003") - capture.find("\r\n##0002") - 2, 1024u);
        }
    }
}

// A record that does not become a sample is said when the project is saved, and never filled
// with another record's values: a garbled reply is skipped, and a reply that comes late is
// dropped, so the records after it are still each paired with their own reply.
TEST_F(ReadingTest, RecordsThatDidNotBecomeSamplesAreNamed) {
    const struct {
        const char* what;
        QStringList switches;
        QString message;
    } cases[] = {
        {"garbled record 2",
         {"--garbled", "2"},
         "仪器共有 4 条记录，只有 3 条存入工程\n第 2 "
         "条记录无法读取，未存入工程（原样保留在采集文件中）"},
        {"record 2 answered 0.7 s late",
         {"--late", "2", "700"},
         "仪器共有 4 条记录，只有 3 条存入工程\n第 2 条记录未及时应答，未存入工程"},
        // Later than the quiet wait before the next request: the reply comes while record 3
        // is asked for, and is known by the record it names.
        {"record 2 answered 1.3 s late",
         {"--late", "2", "1300"},
         "仪器共有 4 条记录，只有 3 条存入工程\n第 2 条记录未及时应答，未存入工程"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& file : captures())
            std::filesystem::remove(file);
        dialogs.shown.clear();
        const std::string project = dir.file("p.col");
        dialogs.fileAnswers = {QString::fromStdString(project)};
        Emulator meter(QStringList{"--records", "4", "--byte-us", "100"} + c.switches);
        read(meter);
        QStringList messages;
        for (const auto& shown : dialogs.shown) {
            if (shown.kind == "message") messages << shown.title + "/" + shown.text;
        }
        EXPECT_EQ(messages, QStringList{"保存数据文件/" + c.message});
        int count = 0;
        ASSERT_EQ(store::ChekSampleNumber(project, count), 0);
        store::SampleTable table;
        ASSERT_EQ(store::MapCache(table, project, count), 0);
        ASSERT_EQ(table.count, 3);
        // Each sample holds its own record: names and X as the emulator made them.
        const int records[] = {1, 3, 4};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(table.records[i].name, QString::asprintf("%04d", records[i]).toStdString());
            EXPECT_EQ(table.records[i].X, 78.0 + (records[i] % 7) * 0.25);
        }
    }
}

// The window answers while the meter is read: 取消读数 pressed while a silent meter keeps the
// transfer waiting for its list is heard at once, and the transfer ends as stopped, not as a
// meter that did not answer; nothing was read, so nothing is offered.
TEST_F(ReadingTest, CancelIsHeardWhileTheMeterIsSilent) {
    Emulator meter(QStringList{"--silent"} + logArguments());
    QTimer::singleShot(100, [this] {
        EXPECT_TRUE(commands::transferRunning());
        press(PANEL_3_COMMANDBUTTON_2);
    });
    read(meter);
    // The meter logs what it was sent in its own time.
    EXPECT_TRUE(QTest::qWaitFor([this] { return log() == "?l\n"; }, 2000)) << log();
    EXPECT_TRUE(dialogs.shown.empty()) << "stopped, so no 仪器无应答 and no save";
    EXPECT_TRUE(captures().empty());
}

TEST_F(ReadingTest, PortThatCannotBeOpened) {
    writeBytes(dir.file("comports.ini"), "COM1=/dev/no-such-port\n");
    menu(MAINBAR_CONECT_RS232C);
    press(PANEL_3_COMMANDBUTTON);
    waitForTheTransfer();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "读数");
    EXPECT_EQ(dialogs.shown[0].text, "串口 COM1（/dev/no-such-port） 无法打开");
    EXPECT_TRUE(captures().empty());
}

// 读仪器内数据 pressed again while a transfer runs is ignored; 取消读数 stops it before the next
// record, and what came is offered for saving like after any other stop. A cancelled save says
// where the capture is, and 接口 > 导入采集文件 converts it later.
TEST_F(ReadingTest, SecondPressIsIgnoredAndCancelStopsTheTransfer) {
    Emulator meter(QStringList{"--records", "40", "--byte-us", "500"} + logArguments());
    QTimer::singleShot(0, [this] { press(PANEL_3_COMMANDBUTTON); });
    QTimer::singleShot(400, [this] { press(PANEL_3_COMMANDBUTTON_2); });
    dialogs.fileAnswers = {QString()};  // and the save cancelled
    read(meter);
    const QStringList requests = QString::fromStdString(log()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(requests.size(), 2);
    EXPECT_EQ(requests.count("?l"), 1) << "one transfer";
    EXPECT_LT(requests.size(), 41) << "stopped before the end";
    EXPECT_EQ(dialogs.fileRequests.size(), 1u) << "what came is offered for saving";
    ASSERT_EQ(captures().size(), 1u) << "a cancelled save keeps the capture";
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "采集文件保存在 " + QString::fromStdString(captures()[0]) +
                                             "\n可用 接口 > 导入采集文件 转换为工程");
    const std::string capture = readBytes(captures()[0]);
    const auto lines = std::count(capture.begin(), capture.end(), '\n');
    // Every reply that came is kept; the request the stop came right after may have brought
    // nothing yet (its line is then not there, nor perhaps its entry in the meter's log).
    EXPECT_GE(lines, requests.size() - 2) << "every reply that came is kept";
    EXPECT_LE(lines, requests.size() - 1);

    // The kept capture converts later through 接口 > 导入采集文件.
    const std::string project = dir.file("imported.col");
    dialogs.fileAnswers = {QString::fromStdString(captures()[0]), QString::fromStdString(project)};
    menu(MAINBAR_CONECT_IMPORT);
    int count = 0;
    ASSERT_EQ(store::ChekSampleNumber(project, count), 0);
    // Every whole reply is a sample; the one the stop cut short, if it came in the middle of a
    // reply, is kept in the capture but is no sample.
    EXPECT_GE(count, lines - 1);
    EXPECT_LE(count, lines);
}

}  // namespace
