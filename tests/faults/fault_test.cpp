// What a desk PC does to the program: full disks, places it cannot write, odd paths, files that
// are no projects. Each case: no crash, bounded time, a message where the operator waits, and
// the project file as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "store/project_file.h"
#include "tests/support/app_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using testsupport::dataFile;
using testsupport::readBytes;
using testsupport::writeBytes;

class FaultTest : public testsupport::AppTest {
  protected:
    // The open project, modified by a deletion, so a save has something to write.
    std::string openModified(const std::string& path) {
        writeBytes(path, readBytes(dataFile("ten_samples.col")));
        open(path);
        check(2);
        dialogs.confirmAnswers = {true};
        menu(MAINBAR_MEDIT_DELETE);
        EXPECT_EQ(store::Edit, 1);
        dialogs.shown.clear();
        return readBytes(path);
    }
    void expectSaveFailureMessage(const char* title) {
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().kind, "message");
        EXPECT_EQ(dialogs.shown.back().title, title);
        EXPECT_TRUE(dialogs.shown.back().text.startsWith("文件保存失败"));
    }
};

TEST_F(FaultTest, SaveIntoAFullDisk) {
    const std::string path = dir.file("p.col");
    const std::string before = openModified(path);
    {
        testsupport::FileSizeLimit limit(1000);  // less than the project needs
        menu(MAINBAR_MENU1_SAVE);
        expectSaveFailureMessage("保存");
        dialogs.fileAnswers = {QString::fromStdString(dir.file("copy.col"))};
        menu(MAINBAR_MENU1_SAVEAS);
        expectSaveFailureMessage("另存为");
        // Quitting offers the save, it fails, the program stays with the changes.
        dialogs.choiceAnswers = {"保存"};
        app::allexit();
        expectSaveFailureMessage("保存");
        EXPECT_FALSE(runtime::quitRequested());
    }
    EXPECT_EQ(readBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("copy.col"))) << "no half file";
    EXPECT_EQ(store::Edit, 1);
}

TEST_F(FaultTest, SaveWhereNothingCanBeWritten) {
    const std::string path = dir.file("p.col");
    const std::string before = openModified(path);
    // /proc takes no new files and no writes to this one: a place nothing can be written to,
    // whoever the user is.
    store::FileName = "/proc/version";
    const std::string system = readBytes("/proc/version");
    menu(MAINBAR_MENU1_SAVE);
    expectSaveFailureMessage("保存");
    EXPECT_EQ(readBytes("/proc/version"), system);
    dialogs.fileAnswers = {"/proc/vexa-export.col"};
    check(1);
    menu(MAINBAR_MENU1_EXPROT);
    expectSaveFailureMessage("数据导出");
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(FaultTest, ChineseFolderAndFileNamesWithBlanks) {
    std::filesystem::create_directories(dir.path() / "质检 数据");
    const std::string path = dir.file("质检 数据/样品 2026 12.col");
    openModified(path);
    expectTreeMatchesTable();
    menu(MAINBAR_MENU1_SAVE);
    EXPECT_EQ(store::Edit, 0);
    open(path);
    EXPECT_EQ(store::AllSample, 9);
}

TEST_F(FaultTest, ARandomFileOfAHundredMegabytesOpensInBoundedTime) {
    const int megabytes =
        std::getenv("VEXA_FAULT_BIG_MB") ? std::atoi(std::getenv("VEXA_FAULT_BIG_MB")) : 100;
    const std::string previous = dir.file("p.col");
    writeBytes(previous, readBytes(dataFile("ten_samples.col")));
    open(previous);
    const std::string big = dir.file("random.col");
    {
        std::string bytes(static_cast<std::size_t>(megabytes) << 20, '\0');
        std::mt19937_64 random(5);
        for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
            const std::uint64_t r = random();
            std::memcpy(&bytes[i], &r, 8);
        }
        writeBytes(big, bytes);
    }
    const auto start = std::chrono::steady_clock::now();
    open(big);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 60.0);
    // Whatever it held, the tree and the table agree, and the old project is untouched.
    expectTreeMatchesTable();
    EXPECT_EQ(readBytes(previous), readBytes(dataFile("ten_samples.col")));
    showSample(store::AllSample);
    clickBox(PANEL_CHECKBOX_7);
}

TEST_F(FaultTest, NulBytesAndLinesOfAMegabyte) {
    std::string bytes = store::btstr() + "\r\n";
    constexpr char kNulName[] = "000000 A\0B 2006-08-07 1.00 2.00";
    bytes += std::string(kNulName, sizeof kNulName - 1) + "\r\n";
    bytes += "000001 LONG 2006-08-07 " + std::string(1 << 20, '7') + "\r\n";
    bytes += std::string("000002 ", 7) + std::string(1 << 20, 'N') + "\r\n";
    bytes += "000003 LAST 2006-08-07 5.00\r\n";
    const std::string path = dir.file("odd.col");
    writeBytes(path, bytes);
    open(path);
    EXPECT_EQ(tableNames(), (QStringList{"A", "LONG", QString(31, 'N'), "LAST"}));
    expectTreeMatchesTable();
    EXPECT_EQ(store::Lsample[3].X, 5.0);
    // Saved, it becomes an ordinary project that reads back the same.
    const std::string printed = store::projectFileBytes();
    menu(MAINBAR_MENU1_SAVE);
    open(path);
    EXPECT_EQ(store::projectFileBytes(), printed);
}

}  // namespace
