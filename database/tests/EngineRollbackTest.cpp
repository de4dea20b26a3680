// A store whose transaction the engine rolls back by itself (a full disk, a trigger's ROLLBACK) keeps
// nothing, and the connection stays in step with the engine: the next store is whole and reaches the
// file.
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "FullDisk.h"
#include "OpenProjectFixture.h"
#include "RowGate.h"
#include "TestSupport.h"

#include <QFile>
#include <QStringList>
#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

// The router names the file holds, read by a connection of its own (without the padding that makes
// a store span pages).
QStringList NamesInFile(const QString& path)
{
    QStringList names;
    sqlite3* file = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(file, "SELECT \"Router_Name\" FROM \"Router\" ORDER BY \"ID\"", -1, &select, nullptr);
        while (select && sqlite3_step(select) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)))
                         .section(QLatin1Char('|'), 0, 0);
        sqlite3_finalize(select);
    } else {
        names << QStringLiteral("<cannot be read>");
    }
    sqlite3_close(file);
    return names;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

class EngineRollback : public OpenProject {
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        path = db.GetDatabaseName();
    }
    // The connection must not outlive the layer it writes through.
    void TearDown() override { db.CloseConnection(); }

    // A store as a sheet's OK makes one: rows of its own, a library operation with its own
    // transaction inside it, and writers that say no without throwing (a refused row of theirs leaves
    // the store to go on to the next writer, which must then write nothing either).
    QStringList Store(const QString& name)
    {
        QStringList rows;
        for (int i = 0; i < 9; ++i)
            rows << QStringLiteral("%1-%2").arg(name).arg(i);
        bool allWritten = true;
        const auto write = [&](const QString& row) {
            try {
                db.ExecuteSQL(QStringLiteral("INSERT INTO \"Router\" (\"Router_Name\") VALUES (?)"),
                              {row + QLatin1Char('|') + QString(700, QLatin1Char('x'))});
            } catch (const CDBException&) {
                allWritten = false;
            }
        };
        bool kept = false;
        try {
            CTransaction store(db);
            for (int i = 0; i < 3; ++i)
                write(rows[i]);
            {
                CTransaction operation(db);
                for (int i = 3; i < 6; ++i)
                    write(rows[i]);
                if (allWritten)
                    operation.Commit();
            }
            for (int i = 6; i < 9; ++i)
                write(rows[i]);
            kept = allWritten && store.Commit();
        } catch (const CDBException&) {
            kept = false;
        }
        return kept ? rows : QStringList();
    }

    // A store refused by whatever refuse arranged leaves the file as it was, and the connection ready
    // for the next one.
    void ExpectRefusedKeepsTheFile(const std::function<void()>& refuse, const std::function<void()>& lift,
                                   const QString& name)
    {
        const QStringList before = NamesInFile(path);
        const QByteArray bytes = Bytes(path);
        refuse();
        const QStringList stored = Store(name);
        lift();
        if (!stored.isEmpty()) {
            EXPECT_EQ(NamesInFile(path), before + stored) << "a store kept whole";
            return;
        }
        EXPECT_EQ(db.TransactionDepth(), 0);
        EXPECT_FALSE(db.TransactionLost());
        EXPECT_EQ(NamesInFile(path), before) << "nothing of a refused store reaches the file";
        EXPECT_EQ(Bytes(path), bytes);
        EXPECT_EQ(Bytes(path + QStringLiteral("-journal")), QByteArray("<none>"));
    }

    testsupport::FullDisk disk; // before the connection opens
    QString path;
};

// From an empty disk to one with room for the whole store: refused, twice in a row, the file stays as
// it was; with room again the store keeps every row, and so does the file after close and reopen.
TEST_F(EngineRollback, AStoreOnAFullDiskKeepsNothingAndTheNextStoreReachesTheFile)
{
    const long long before = disk.Written();
    ASSERT_EQ(Store(QStringLiteral("measure")).size(), 9);
    const long long whole = disk.Written() - before;
    ASSERT_GT(whole, 0);
    QStringList kept = NamesInFile(path);
    bool keptOnce = false;
    int budgets = 0;
    for (long long budget = 0; budget <= whole + 8192; budget += 1024, ++budgets) {
        SCOPED_TRACE("budget " + std::to_string(budget) + " of " + std::to_string(whole));
        const int refusedBefore = disk.Refused();
        for (const char* turn : {"first", "second"})
            ExpectRefusedKeepsTheFile([&] { disk.SetBudget(budget); }, [&] { disk.SetBudget(-1); },
                                      QStringLiteral("b%1-%2").arg(budget).arg(QLatin1String(turn)));
        keptOnce = keptOnce || disk.Refused() == refusedBefore;
        const QStringList stored = Store(QStringLiteral("room-b%1").arg(budget));
        ASSERT_EQ(stored.size(), 9) << "room given back, the store is kept";
        kept = NamesInFile(path);
        EXPECT_EQ(kept.mid(kept.size() - 9), stored);
        if (HasFailure())
            break;
    }
    EXPECT_TRUE(keptOnce) << "the last budgets hold the whole store";
    EXPECT_GT(budgets, 10);

    db.Close();
    ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
    QStringList reopened;
    QSqlQuery rows = db.Query(QStringLiteral("SELECT \"Router_Name\" FROM \"Router\" ORDER BY \"ID\""));
    while (rows.next())
        reopened << rows.value(0).toString().section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(reopened, kept);
}

// The engine rolls the whole transaction back at the k-th row, for every row of the store.
TEST_F(EngineRollback, AStoreRolledBackWholeAtAnyRowKeepsNothingAndTheNextIsKept)
{
    testsupport::RowGate gate(db);
    ASSERT_TRUE(gate.Watching());
    ASSERT_EQ(Store(QStringLiteral("measure")).size(), 9);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("rolled back at row " + std::to_string(k));
        ExpectRefusedKeepsTheFile([&] { gate.RollBackAt(k); }, [&] { gate.RefuseNone(); },
                                  QStringLiteral("k%1").arg(k));
        EXPECT_EQ(gate.Refused(), 0) << "the gate was lifted";
        const QStringList before = NamesInFile(path);
        const QStringList stored = Store(QStringLiteral("after-k%1").arg(k));
        ASSERT_EQ(stored.size(), 9);
        EXPECT_EQ(NamesInFile(path), before + stored);
    }
}

// A commit the engine refuses ends the transaction: rolled back, said so, and nothing is left open.
TEST_F(EngineRollback, AFailedOutermostCommitRollsBackAndEndsTheTransaction)
{
    const QStringList before = NamesInFile(path);
    ASSERT_EQ(db.BeginTransaction(), 1);
    db.ExecuteSQL(QStringLiteral("INSERT INTO \"Router\" (\"Router_Name\") VALUES ('unkept')"));
    disk.SetBudget(0);
    EXPECT_THROW(db.CommitTransaction(), CDBException);
    disk.SetBudget(-1);
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_EQ(NamesInFile(path), before);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM \"Router\" WHERE \"Router_Name\" = 'unkept'")).toInt(),
              0);
    ASSERT_EQ(Store(QStringLiteral("next")).size(), 9);
}

} // namespace
