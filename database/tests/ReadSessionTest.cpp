// Reads of the project file outside a transaction share one read transaction: what is written is
// still committed at once, and nobody else who writes the file is kept waiting by it for long.
#include "CDBException.h"
#include "ProjectFixture.h"

#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

namespace {

// A connection of another kind (another program, say): it waits for no lock.
class Outsider {
public:
    explicit Outsider(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kName);
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        EXPECT_TRUE(db.open());
    }
    ~Outsider() { QSqlDatabase::removeDatabase(kName); }
    bool Write(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(kName));
        return query.exec(sql);
    }
    QString Read(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(kName));
        return query.exec(sql) && query.next() ? query.value(0).toString() : query.lastError().text();
    }

private:
    static constexpr const char* kName = "outsider";
};

void letTheEventLoopWait()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class ReadSession : public ProjectDb {
protected:
    QString Name() { return db.Scalar("SELECT \"Project_Name\" FROM \"Projects\"").toString(); }
    void SetUp() override
    {
        ProjectDb::SetUp();
        db.ExecuteSQL("INSERT INTO \"Projects\" (\"Project_Name\") VALUES ('Plant')");
    }
};

TEST_F(ReadSession, WritesOutsideATransactionAreCommittedAtOnceAndTheLockGoesWhenTheLoopWaits)
{
    Outsider outsider(path);
    EXPECT_EQ(Name(), "Plant");
    EXPECT_TRUE(db.InReadSession());
    // The session keeps other writers out while this thread reads on ...
    EXPECT_FALSE(outsider.Write("UPDATE \"Projects\" SET \"Refresh_Time\" = 7"));
    // ... a write of its own ends it, and is in the file when ExecuteSQL returns.
    db.ExecuteSQL("UPDATE \"Projects\" SET \"Project_Name\" = 'North'");
    EXPECT_FALSE(db.InReadSession());
    EXPECT_EQ(outsider.Read("SELECT \"Project_Name\" FROM \"Projects\""), "North");
    EXPECT_EQ(Name(), "North");
    EXPECT_TRUE(db.InReadSession());
    letTheEventLoopWait();
    EXPECT_FALSE(db.InReadSession());
    EXPECT_TRUE(outsider.Write("UPDATE \"Projects\" SET \"Project_Name\" = 'South'"));
    EXPECT_EQ(Name(), "South");
}

TEST_F(ReadSession, AnotherConnectionOfTheProgramOnTheFileEndsItAndStopsNewOnes)
{
    EXPECT_EQ(Name(), "Plant");
    ASSERT_TRUE(db.InReadSession());
    {
        CCorvexDatabase other;
        other.SetLoginTimeout(0);
        other.OpenFile(path);
        EXPECT_FALSE(db.InReadSession());
        EXPECT_NO_THROW(other.ExecuteSQL("UPDATE \"Projects\" SET \"Project_Name\" = 'East'"));
        EXPECT_EQ(Name(), "East");
        EXPECT_FALSE(db.InReadSession());
        EXPECT_NO_THROW(other.ExecuteSQL("UPDATE \"Projects\" SET \"Project_Name\" = 'West'"));
        EXPECT_EQ(Name(), "West");
        other.CloseConnection();
    }
    EXPECT_EQ(Name(), "West");
    EXPECT_TRUE(db.InReadSession());
}

TEST_F(ReadSession, ATransactionAfterReadsHoldsOnlyItsOwnWrites)
{
    EXPECT_EQ(Name(), "Plant");
    {
        CTransaction tx(db);
        ASSERT_TRUE(tx.IsActive());
        db.ExecuteSQL("UPDATE \"Projects\" SET \"Project_Name\" = 'Gone'");
        EXPECT_EQ(Name(), "Gone");
    }
    EXPECT_EQ(Name(), "Plant");
    {
        CTransaction tx(db);
        db.ExecuteSQL("UPDATE \"Projects\" SET \"Project_Name\" = 'Kept'");
        EXPECT_TRUE(tx.Commit());
    }
    Outsider outsider(path);
    EXPECT_EQ(outsider.Read("SELECT \"Project_Name\" FROM \"Projects\""), "Kept");
    // A failed read in a session leaves the connection as it was.
    EXPECT_THROW(db.Scalar("SELECT \"Nothing\" FROM \"Projects\""), CDBException);
    EXPECT_EQ(Name(), "Kept");
    db.ExecuteSQL("UPDATE \"Projects\" SET \"Project_Name\" = 'After'");
    EXPECT_EQ(outsider.Read("SELECT \"Project_Name\" FROM \"Projects\""), "After");
}
