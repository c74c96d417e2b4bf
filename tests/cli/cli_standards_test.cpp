// vexa-cli standards and --standard NAME: the library from the command line, its errors, and a
// project judged against a library standard.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <filesystem>

#ifndef _WIN32
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "tests/support/cli_run.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::cli;
using testsupport::CliRun;

// A failure is one line on standard error, and nothing on standard output.
void expectFailure(const CliRun& run, int status, const std::string& containing) {
    EXPECT_EQ(run.status, status);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(containing), std::string::npos) << run.err;
}

class CliStandards : public testing::Test {
  protected:
    CliRun run(const QStringList& arguments) { return cli(arguments, dir.path().string()); }
    testsupport::TempDir dir;
};

TEST_F(CliStandards, AddChangeListShowAndTheirErrors) {
    CliRun added = run({"standards", "add", "漂白棉 A-12", "--lab", "94.8", "0.6", "-3.8", "--tol",
                        "de:0.5:1,white:1.5:3", "--formula", "cmc:2:1", "--note", "客户甲"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "漂白棉 A-12 (第 1 版)\n");
    expectFailure(run({"standards", "add", "漂白棉 A-12", "--lab", "90", "0", "0"}), 1,
                  "already in the library");
    expectFailure(run({"standards", "add", "B", "--lab", "x", "0", "0"}), 2,
                  "bad number for --lab: \"x\"");
    expectFailure(run({"standards", "add", "B", "--lab", "90", "0", "0", "--tol", "de:2:1"}), 1,
                  "pass limit is above");
    expectFailure(run({"standards", "add", "B", "--lab", "90", "0", "0", "--formula", "lab"}), 2,
                  "--formula takes");
    expectFailure(run({"standards", "add", "B"}), 2, "--lab");
    expectFailure(run({"standards", "add", "B", "--lab", "0", "0", "0"}), 1, "empty standard");
    expectFailure(run({"standards", "show", "没有"}), 1, "no standard named \"没有\"");
    expectFailure(run({"standards", "change", "没有", "--lab", "90", "0", "0"}), 1,
                  "no standard named");

    const CliRun changed = run({"standards", "change", "漂白棉 A-12", "--tol", "de:0.6:1.2"});
    ASSERT_EQ(changed.status, 0) << changed.err;
    EXPECT_EQ(changed.out, "漂白棉 A-12 (第 2 版)\n");
    const QStringList listed = QString::fromStdString(run({"standards", "list"}).out).split('\n');
    EXPECT_TRUE(
        listed.value(1).startsWith("漂白棉 A-12\t2\t94.80\t0.60\t-3.80\tCMC(2:1)\t0.60\t1.20"))
        << listed.value(1).toStdString();
    const std::string first = run({"standards", "show", "漂白棉 A-12", "--version", "1"}).out;
    EXPECT_NE(first.find("dE\t0.50\t1.00\n"), std::string::npos) << first;
    EXPECT_NE(first.find("白度容差\tW10 低于标准 > 1.50 偏色，> 3.00 超差（白度低）"),
              std::string::npos);
    EXPECT_NE(first.find("备注\t客户甲"), std::string::npos);
    expectFailure(run({"standards", "show", "漂白棉 A-12", "--version", "3"}), 1, "no version 3");
}

// Exported from one working folder and imported into another, the library reads the same.
// standards retire: every version kept and shown, the standard listed no more and refused as
// --standard; retiring twice is refused; a change puts it back.
TEST_F(CliStandards, RetireKeepsTheVersionsAndOffersItNoMore) {
    ASSERT_EQ(run({"standards", "add", "漂白棉 A-12", "--lab", "94.8", "0.6", "-3.8"}).status, 0);
    ASSERT_EQ(run({"standards", "add", "纸 B-7", "--lab", "92", "0", "1"}).status, 0);
    const CliRun retired = run({"standards", "retire", "漂白棉 A-12", "--note", "客户改用新布样"});
    ASSERT_EQ(retired.status, 0) << retired.err;
    EXPECT_EQ(retired.out, "漂白棉 A-12 (第 2 版) 停用\n");
    const std::string listed = run({"standards", "list"}).out;
    EXPECT_EQ(listed.find("漂白棉 A-12"), std::string::npos) << listed;
    EXPECT_NE(listed.find("纸 B-7"), std::string::npos);
    const std::string shown = run({"standards", "show", "漂白棉 A-12"}).out;
    EXPECT_NE(shown.find("\n停用\t20"), std::string::npos) << shown;
    EXPECT_NE(shown.find("备注\t客户改用新布样"), std::string::npos);
    EXPECT_NE(run({"standards", "show", "漂白棉 A-12", "--version", "1"}).out.find("版本\t1"),
              std::string::npos);
    expectFailure(run({"standards", "retire", "漂白棉 A-12"}), 1, "retired already");
    expectFailure(run({"standards", "retire", "没有"}), 1, "no standard named");
    const std::string project = testsupport::dataFile("ten_samples.col");
    expectFailure(run({"show", QString::fromStdString(project), "--standard", "漂白棉 A-12"}), 1,
                  "was retired");
    ASSERT_EQ(run({"standards", "change", "漂白棉 A-12", "--tol", "de:0.6:1.2"}).status, 0);
    EXPECT_NE(run({"standards", "list"}).out.find("漂白棉 A-12\t3"), std::string::npos);
}

TEST_F(CliStandards, ExportAndImportCarryEveryVersion) {
    ASSERT_EQ(run({"standards", "add", "A", "--xyz", "80", "85", "92"}).status, 0);
    ASSERT_EQ(run({"standards", "change", "A", "--tol", "dl:0.3:0.5"}).status, 0);
    ASSERT_EQ(run({"standards", "add", "B, \"引号\"", "--lab", "50", "10", "-10"}).status, 0);
    const std::string csv = dir.file("lib.csv");
    ASSERT_EQ(run({"standards", "export", QString::fromStdString(csv)}).status, 0);

    testsupport::TempDir other;
    testsupport::writeBytes(other.file("lib.csv"), testsupport::readBytes(csv));
    const CliRun imported = cli({"standards", "import", "lib.csv"}, other.path().string());
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "新增 2，新版本 1，未变 0\n");
    const CliRun again = cli({"standards", "import", "lib.csv"}, other.path().string());
    EXPECT_EQ(again.out, "新增 0，新版本 0，未变 3\n") << "the same file twice changes nothing";
    // Read back where it was written: every number exact (A's L*a*b* come from X, Y, Z), so
    // nothing is a new version.
    const CliRun home = run({"standards", "import", QString::fromStdString(csv)});
    EXPECT_EQ(home.out, "新增 0，新版本 0，未变 3\n") << home.err;
    // Who made it when differ; everything else reads the same.
    const auto cut = [](std::string listing) {
        QStringList lines;
        for (const QString& line : QString::fromStdString(listing).split('\n'))
            lines << line.section('\t', 0, 7);
        return lines;
    };
    EXPECT_EQ(cut(cli({"standards", "list"}, other.path().string()).out),
              cut(run({"standards", "list"}).out));

    // With the lab away the file goes into the local copy, and that is said once.
    testsupport::TempDir away;
    testsupport::writeBytes(away.file("vexa-cm.ini"),
                            "history=sqlite://" + away.file("gone/lab.sqlite") + "\n");
    testsupport::writeBytes(away.file("lib.csv"), testsupport::readBytes(csv));
    const CliRun offline = cli({"standards", "import", "lib.csv"}, away.path().string());
    EXPECT_EQ(offline.status, 0) << offline.err;
    EXPECT_EQ(offline.out, "新增 2，新版本 1，未变 0\n");
    EXPECT_EQ(QString::fromStdString(offline.err).count("was not reached"), 1) << offline.err;

    testsupport::writeBytes(other.file("bad.csv"), "名称,版本\r\nC,1,90,0,0,0.5,1\r\n");
    expectFailure(cli({"standards", "import", "bad.csv"}, other.path().string()), 2, "line 2");
}

#ifndef _WIN32
// A lab that takes the connection and never answers: standards export asks it once, then writes
// every standard's versions from the local copy (it asked once per standard: a minute for 300).
TEST_F(CliStandards, ExportAsksTheLabOnce) {
    for (const char* name : {"A", "B", "C", "D"})
        ASSERT_EQ(run({"standards", "add", name, "--lab", "90", "0", "1"}).status, 0);
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 64), 0);  // the kernel takes them; nobody answers
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "history=postgresql://qc@127.0.0.1:" +
                                                         std::to_string(ntohs(address.sin_port)) +
                                                         "/lab?connect_timeout=1\n");
    const CliRun exported = run({"standards", "export", "lib.csv"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(QString::fromUtf8(testsupport::readBytes(dir.file("lib.csv"))).count("\r\n"), 5)
        << "the title and the four standards, from the local copy";
    ::fcntl(listener, F_SETFL, O_NONBLOCK);
    int asked = 0;
    for (int taken; (taken = ::accept(listener, nullptr, nullptr)) >= 0; ++asked)
        ::close(taken);
    ::close(listener);
    // One sync; libpq may try once with TLS and once without.
    EXPECT_GE(asked, 1);
    EXPECT_LE(asked, 2) << "asked the lab " << asked << " times";
}
#endif

// What was made here while the lab is away is listed as waiting, with the reason.
TEST_F(CliStandards, ListSaysWhatWaitsForTheLabAndWhy) {
    testsupport::writeBytes(dir.file("vexa-cm.ini"),
                            "history=postgresql://qc@127.0.0.1:1/lab?sslmode=disable\n");
    ASSERT_EQ(run({"standards", "add", "A", "--lab", "90", "0", "1"}).status, 0);
    const CliRun listed = run({"standards", "list"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find("\nA\t1\t"), std::string::npos) << listed.out;
    EXPECT_NE(listed.err.find("1 versions made here wait to be sent"), std::string::npos)
        << listed.err;
    EXPECT_NE(listed.err.find("A (第 1 版): the lab was not reached"), std::string::npos)
        << listed.err;
    // The lab is the local copy itself: nothing waits.
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "history=off\n");
    ASSERT_EQ(run({"standards", "add", "B", "--lab", "90", "0", "1"}).status, 0);
    EXPECT_EQ(run({"standards", "list"}).err.find("wait to be sent"), std::string::npos);
}

// A name or note holding a terminal's escape sequence is printed escaped by list and show: it
// can neither drive the terminal nor shift the columns.
TEST_F(CliStandards, ControlCharactersArePrintedEscaped) {
    ASSERT_EQ(run({"standards", "add", "红\x1b[2J布", "--lab", "90", "0", "1", "--note",
                   "a\x07"
                   "b\\c"})
                  .status,
              0);
    const std::string listed = run({"standards", "list"}).out;
    EXPECT_EQ(listed.find('\x1b'), std::string::npos) << listed;
    EXPECT_NE(listed.find("\n红\\x1B[2J布\t1\t"), std::string::npos) << listed;
    const std::string shown = run({"standards", "show", "红\x1b[2J布"}).out;
    EXPECT_EQ(shown.find('\x07'), std::string::npos);
    EXPECT_NE(shown.find("备注\ta\\x07b\\\\c\n"), std::string::npos) << shown;
}

// A name a spreadsheet would take for a formula, or one already guarded by an apostrophe, reads
// back whole; a name is at most 64 characters, on the command line and in a file.
TEST_F(CliStandards, NamesRoundTripAndHaveALimit) {
    for (const char* name : {"=SUM(A1)", "'=guarded", "+7 号"})
        ASSERT_EQ(run({"standards", "add", name, "--lab", "90", "0", "1"}).status, 0) << name;
    const std::string csv = dir.file("names.csv");
    ASSERT_EQ(run({"standards", "export", QString::fromStdString(csv)}).status, 0);
    testsupport::TempDir other;
    const CliRun imported =
        cli({"standards", "import", QString::fromStdString(csv)}, other.path().string());
    ASSERT_EQ(imported.status, 0) << imported.err;
    const std::string listed = cli({"standards", "list"}, other.path().string()).out;
    for (const char* name : {"\n=SUM(A1)\t", "\n'=guarded\t", "\n+7 号\t"})
        EXPECT_NE(listed.find(name), std::string::npos) << name << " in\n" << listed;

    const QString longest = QString(64, QChar(0x5E03));  // 布 × 64
    EXPECT_EQ(run({"standards", "add", longest, "--lab", "90", "0", "1"}).status, 0);
    expectFailure(run({"standards", "add", longest + "布", "--lab", "90", "0", "1"}), 2,
                  "at most 64 characters");
    testsupport::writeBytes(other.file("long.csv"),
                            "名称,版本\r\n" + (longest + "布").toStdString() +
                                ",1,90,0,1,0.15,0.3,0,0,0,0,0,0,meter,0,0,,,\r\n");
    expectFailure(cli({"standards", "import", "long.csv"}, other.path().string()), 2,
                  "longer than 64 characters");
    // A project's side file names its standard in GBK: a name GBK cannot hold is refused.
    expectFailure(run({"standards", "add", "红\xF0\x9F\x98\x80", "--lab", "90", "0", "1"}), 2,
                  "GBK cannot hold");
    testsupport::writeBytes(other.file("emoji.csv"),
                            "名称,版本\r\n红\xF0\x9F\x98\x80,1,90,0,1,0.15,0.3,0,0,0,0,0,0,"
                            "meter,0,0,,,\r\n");
    const CliRun emoji = cli({"standards", "import", "emoji.csv"}, other.path().string());
    EXPECT_NE(emoji.status, 0);
    EXPECT_NE(emoji.err.find("GBK cannot hold"), std::string::npos) << emoji.err;
}

// recalc --standard judges a project against the library standard's L*a*b*, exactly as --std
// with the same values; show --standard judges with its limits and formula.
TEST_F(CliStandards, AProjectJudgedAgainstALibraryStandard) {
    ASSERT_EQ(
        run({"standards", "add", "A", "--lab", "93", "-0.5", "2", "--tol", "de:100:200"}).status,
        0);
    const std::string project = dir.file("p.col");
    testsupport::writeBytes(project,
                            testsupport::readBytes(testsupport::dataFile("ten_samples.col")));
    ASSERT_EQ(run({"recalc", "p.col", "--standard", "A", "-o", "by-name.col"}).status, 0);
    ASSERT_EQ(run({"recalc", "p.col", "--std", "93", "-0.5", "2", "-o", "by-values.col"}).status,
              0);
    EXPECT_EQ(testsupport::readBytes(dir.file("by-name.col")),
              testsupport::readBytes(dir.file("by-values.col")));
    // The project remembers the standard beside it; typed values name none.
    const std::string side = testsupport::readBytes(dir.file("by-name.标准.txt"));
    EXPECT_EQ(side.rfind("standard=A\r\nversion=1\r\nlab=93 -0.5 2\r\n", 0), 0u) << side;
    EXPECT_NE(side.find("\r\norigin="), std::string::npos) << side;
    EXPECT_FALSE(std::filesystem::exists(dir.file("by-values.标准.txt")));
    ASSERT_EQ(run({"export", "by-name.col", "--csv", "named.csv", "--samples", "1"}).status, 0);
    const QStringList exported =
        QString::fromUtf8(testsupport::readBytes(dir.file("named.csv"))).split("\r\n");
    EXPECT_TRUE(exported.value(0).endsWith(",标准,555分档"));
    EXPECT_TRUE(exported.value(1).contains(",A (第 1 版),")) << exported.value(1).toStdString();
    ASSERT_EQ(run({"export", "by-values.col", "--csv", "plain.csv"}).status, 0);
    EXPECT_FALSE(QString::fromUtf8(testsupport::readBytes(dir.file("plain.csv"))).contains("标准"))
        << "the export of a project without a library standard is as it was";
    // Changed since: the version judged against is still the one named.
    ASSERT_EQ(run({"standards", "change", "A", "--lab", "94", "0", "0"}).status, 0);
    ASSERT_EQ(run({"export", "by-name.col", "--csv", "named.csv", "--samples", "1"}).status, 0);
    EXPECT_TRUE(
        QString::fromUtf8(testsupport::readBytes(dir.file("named.csv"))).contains("A (第 1 版)"));
    expectFailure(run({"recalc", "p.col", "--standard", "没有"}), 1, "no standard named");
    EXPECT_EQ(run({"recalc", "p.col"}).status, 2) << "a standard is needed";

    // The library standard's limits pass every sample that the default limits do not.
    const std::string shown = run({"show", "by-name.col", "--standard", "A"}).out;
    EXPECT_EQ(QString::fromStdString(shown).count("\t合格\n"), 10) << shown;
    EXPECT_LT(QString::fromStdString(run({"show", "by-name.col"}).out).count("\t合格\n"), 10);
}

}  // namespace
