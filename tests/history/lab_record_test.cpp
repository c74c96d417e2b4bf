// The lab's record on SQLite: what a save implies, the chain of events, and upgrades to it.
#include <gtest/gtest.h>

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
