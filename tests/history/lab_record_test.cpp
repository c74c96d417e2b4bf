// The lab's record on SQLite: what a save implies, the chain of events, and upgrades to it.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "tests/history/lab_record_support.h"

namespace {

class LabRecordTest : public testsupport::HistoryFolderTest {
  protected:
    void run(const QString& sql) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "behind");
            db.setDatabaseName(QDir(folder()).filePath("history.sqlite"));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase("behind");
    }
};

TEST_F(LabRecordTest, TheRecordKeepsEveryJudgementRenameAndRemoval) {
    testsupport::expectTheLabRecordKeepsWhatWasDone(
        folder(), [&] { return database(); }, [&](const QString& sql) { run(sql); });
}

}  // namespace

namespace {

// An event's hash is SHA-256 over the previous hash and its fields, each after a unit separator,
// text as UTF-8: any SHA-256 (histories written before the digest moved to libcrypto) agrees.
TEST(EventHash, IsTheSha256OfThePreviousHashAndTheFieldsAsStored) {
    history::Event e;
    e.id = 42;
    e.measurement = 7;
    e.kind = "renamed";
    e.time = "2027-01-04T10:00:00Z";
    e.operatorName = "张工";
    e.workstation = "lab-3";
    e.project = "/lab/lot.col";
    e.sample = "改后";
    e.detail = R"({"new":"改后","old":"0002"})";
    e.previous = QByteArray(64, 'a');
    const QByteArray content = e.previous +
                               "\x1f"
                               "42\x1f"
                               "7\x1frenamed\x1f" +
                               e.time.toUtf8() + "\x1f" + e.operatorName.toUtf8() +
                               "\x1flab-3\x1f" + e.project.toUtf8() + "\x1f" + e.sample.toUtf8() +
                               "\x1f\x1f" + e.detail.toUtf8();
    EXPECT_EQ(history::eventHash(e),
              QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
    e.measurement.reset();  // an event of no one measurement: its place left empty
    EXPECT_EQ(history::eventHash(e),
              QCryptographicHash::hash(QByteArray(content).replace("\x1f"
                                                                   "7\x1f",
                                                                   "\x1f\x1f"),
                                       QCryptographicHash::Sha256)
                  .toHex());
}

}  // namespace
