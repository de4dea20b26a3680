// Statements kept prepared on the connection and read straight from the engine give what a one-off
// Qt query gives: the same values of the same types, the same columns, the same errors.
#include "CDBException.h"
#include "CRecordSet.h"
#include "ProjectFixture.h"
#include "RowGate.h"

#include <QDateTime>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace {

// One result row, compared more strictly than QVariant does by itself. QVariant converts between
// numeric types, so the integer 1 equals the real 1.0, and that difference is just what these
// tests must catch.
struct Row {
    QList<QVariant> values;
    friend bool operator==(const Row& a, const Row& b)
    {
        // The loop below indexes both lists by the length of the first, so the lengths must match
        // before it starts.
        if (a.values.size() != b.values.size())
            return false;
        for (qsizetype i = 0; i < a.values.size(); ++i) {
            const QVariant &x = a.values[i], &y = b.values[i];
            // Nullness is compared separately because a null value of a type can compare equal to
            // that type's default, such as a null integer and 0.
            if (x.typeId() != y.typeId() || x.isNull() != y.isNull() || x != y)
                return false;
        }
        return true;
    }
};

// Text for failure messages. The type name is printed beside the value, since two rows can differ
// in type alone and would otherwise look the same. An invalid value has no type name and is shown
// as "-".
std::string describe(const QList<Row>& rows)
{
    std::string text;
    for (const Row& row : rows) {
        for (const QVariant& v : row.values)
            text += std::string(v.typeName() ? v.typeName() : "-") + (v.isNull() ? "(null)" : ":" + v.toString().toStdString()) + " ";
        text += "| ";
    }
    return text;
}

// What either path produced, in a form that can be compared part by part. After a success the
// error is empty and the code 0.
struct Result {
    QList<Row> rows;
    QStringList columns;
    QList<int> types;
    QString error;
    int code = 0;
};

// The kept path: the statement runs twice so that the second run uses the kept statement.
Result kept(CCorvexDatabase& db, const QString& sql, const QVariantList& binds)
{
    // The result is cleared before each run, so what is returned belongs to the second run alone.
    // Statements given to this function take effect twice: use it for reads or for statements that
    // are meant to fail.
    Result result;
    for (int run = 0; run < 2; ++run) {
        result = {};
        try {
            db.Run(sql, binds, [&](CStatementRows& rows) {
                // The columns are taken before the first row is read, so they are recorded even
                // when there are no rows.
                QSqlRecord record = rows.record();
                for (int i = 0; i < record.count(); ++i) {
                    result.columns << record.fieldName(i);
                    result.types << record.field(i).metaType().id();
                }
                while (rows.next()) {
                    Row row;
                    for (int i = 0; i < rows.columnCount(); ++i)
                        row.values << rows.value(i);
                    result.rows << row;
                }
            });
        } catch (const CDBException& e) {
            // An error in the first run does not end the loop. The second run therefore also shows
            // that a failed statement gives the same error when it is tried again.
            result.error = e.m_strError;
            result.code = e.m_nRetCode;
        }
    }
    return result;
}

// The straightforward path: a one-off Qt query.
Result oneOff(CCorvexDatabase& db, const QString& sql, const QVariantList& binds)
{
    Result result;
    try {
        QSqlQuery query = db.Query(sql, binds);
        QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i) {
            result.columns << record.fieldName(i);
            result.types << record.field(i).metaType().id();
        }
        while (query.next()) {
            Row row;
            for (int i = 0; i < record.count(); ++i)
                row.values << query.value(i);
            result.rows << row;
        }
    } catch (const CDBException& e) {
        result.error = e.m_strError;
        result.code = e.m_nRetCode;
    }
    return result;
}

class KeptStatements : public ProjectDb {
protected:
    void SetUp() override
    {
        ProjectDb::SetUp();
        // The columns cover SQLite's affinities, and "Any" has no declared type, so it stores a
        // value as it was bound. "T" ignores case, and so does the unique index on it, which the
        // error test uses to make 'TAKEN' clash with 'taken'.
        db.ExecuteSQL("CREATE TABLE \"Probe\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"N\" INTEGER, \"R\" REAL, "
                      "\"T\" TEXT COLLATE NOCASE, \"B\" BLOB, \"Any\", \"Flag\" BOOLEAN, \"Num\" NUMERIC)");
        db.ExecuteSQL("CREATE UNIQUE INDEX \"idx_Probe_T\" ON \"Probe\" (\"T\")");
    }
};

TEST_F(KeptStatements, ValuesTypesAndColumnsAreThoseOfAOneOffQuery)
{
    // The values include those where the two paths could easily part: integers beyond 32 bits, one
    // beyond SQLite's signed 64-bit range, a zero byte inside a blob, and empty against null for
    // both text and bytes.
    struct Case {
        const char* what;
        QVariant value;
    } cases[] = {
        {"int", 42},
        {"negative long long", qlonglong(-5000000000LL)},
        {"unsigned", 4000000000u},
        {"unsigned long long (bound as text)", qulonglong(18000000000000000000ULL)},
        {"bool", true},
        {"double", 2.5},
        {"float", QVariant::fromValue(1.25f)},
        {"text with quotes", QString("O'Brien \"A\"")},
        {"text beyond ASCII", QString::fromUtf8("Ölkessel ß \xF0\x9F\x8C\xA1")},
        {"empty text", QString("")},
        {"null text", QString()},
        {"invalid value", QVariant()},
        {"bytes", QByteArray("\x00\x01\xff", 3)},
        {"empty bytes", QByteArray("")},
        {"null bytes", QByteArray()},
        {"date and time", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 7, 9))},
        {"time", QTime(1, 2, 3, 4)},
        {"date (as its text)", QDate(2024, 1, 2)},
        {"char", QVariant::fromValue(QChar('x'))},
    };
    // Counts along with the automatic "ID", which starts at 1 in the new table, so k finds the row
    // just inserted. It is also appended to "T" to keep that column unique: 42 in the first case
    // is stored as "421". Null values stay null there, which a unique index accepts more than
    // once.
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++k;
        // Every column takes the value, so each affinity converts it its own way.
        db.ExecuteSQL("INSERT INTO \"Probe\" (\"N\", \"R\", \"T\", \"B\", \"Any\", \"Flag\", \"Num\") "
                      "VALUES (?, ?, ? || ?, ?, ?, ?, ?)",
                      {c.value, c.value, c.value, k, c.value, c.value, c.value, c.value});
        // typeof shows how SQLite stored the value in the untyped column, and the bare ? returns
        // the bound value without any column in between. The rowid alias adds a column that * does
        // not list.
        const QString select = "SELECT rowid AS \"__rowid__\", *, typeof(\"Any\"), ? FROM \"Probe\" WHERE \"ID\" = ?";
        Result a = kept(db, select, {c.value, k}), b = oneOff(db, select, {c.value, k});
        EXPECT_EQ(a.error.toStdString(), b.error.toStdString());
        EXPECT_EQ(a.columns.join("|").toStdString(), b.columns.join("|").toStdString());
        EXPECT_EQ(a.types, b.types);
        EXPECT_TRUE(a.rows == b.rows) << describe(a.rows) << "\n" << describe(b.rows);
        // Two empty results would also compare equal, so the row itself has to be confirmed.
        EXPECT_EQ(a.rows.size(), 1);
    }
    // No rows: the columns are still there, typed from their declarations.
    const QString none = "SELECT rowid, * FROM \"Probe\" WHERE 0";
    Result a = kept(db, none, {}), b = oneOff(db, none, {});
    EXPECT_EQ(a.columns.join("|").toStdString(), b.columns.join("|").toStdString());
    EXPECT_EQ(a.types, b.types);
    EXPECT_TRUE(a.rows.isEmpty() && b.rows.isEmpty());
}

TEST_F(KeptStatements, ErrorsAreThoseOfAOneOffQuery)
{
    // The one row that exists. It gives the unique index something to refuse, and the count at the
    // end shows that none of the failing statements added another.
    db.ExecuteSQL("INSERT INTO \"Probe\" (\"T\") VALUES ('taken')");
    struct Case {
        const char* what;
        const char* sql;
        QVariantList binds;
    } cases[] = {
        {"syntax", "SELEC 1", {}},
        {"no such table", "SELECT * FROM \"Missing\"", {}},
        {"no such column", "SELECT Nope FROM \"Probe\"", {}},
        {"unique value taken (case ignored)", "INSERT INTO \"Probe\" (\"T\") VALUES (?)", {QString("TAKEN")}},
        {"too few values", "SELECT ?, ?", {1}},
        {"too many values", "SELECT ?", {1, 2}},
        {"two statements", "SELECT 1; SELECT 2", {}},
        {"nothing to run", "  ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Result a = kept(db, c.sql, c.binds), b = oneOff(db, c.sql, c.binds);
        // Two empty errors would match each other, so the one-off path must be seen to fail first.
        EXPECT_FALSE(b.error.isEmpty());
        EXPECT_EQ(a.error.toStdString(), b.error.toStdString());
        EXPECT_EQ(a.code, b.code);
    }
    EXPECT_EQ(count("SELECT count(*) FROM \"Probe\""), 1);
}

// A statement that fails is never run a second time to learn why: the caller hears of the first
// run's failure in its words, whether or not a second run would pass, and the rows it changed before
// it failed are not changed again.
TEST_F(KeptStatements, AFailedStatementIsRunOnceAndTellsItsOwnError)
{
    // Rows 3 and on of one statement are refused with FAIL, which keeps the rows before them.
    db.ExecuteSQL("CREATE TRIGGER \"fail_third\" BEFORE INSERT ON \"Probe\" WHEN NEW.\"N\" >= 3 BEGIN SELECT "
                  "RAISE(FAIL, 'third refused'); END");
    // In the cases with three rows the trigger stops at the third and FAIL keeps the first two, so
    // rowsLeft is 2. The cases with one refused row leave 0.
    struct Case {
        const char* what;
        bool refuseOnce; // the gate refuses the statement's first row, once
        bool inTransaction;
        const char* sql;
        QVariantList binds;
        const char* reason;
        int rowsLeft;
    } cases[] = {
        {"a row refused once", true, false, "INSERT INTO \"Probe\" (\"N\") VALUES (?)", {1}, "refused", 0},
        {"a row refused once, in a transaction", true, true, "INSERT INTO \"Probe\" (\"N\") VALUES (?)", {1},
         "refused", 0},
        {"refused after changing rows", false, false, "INSERT INTO \"Probe\" (\"N\") VALUES (1), (2), (3)", {},
         "third refused", 2},
        {"refused after changing rows, in a transaction", false, true,
         "INSERT INTO \"Probe\" (\"N\") VALUES (1), (2), (3)", {}, "third refused", 2},
    };
    testsupport::RowGate gate(db);
    // If the gate were not watching, the refusals would not happen and those cases would test
    // nothing.
    ASSERT_TRUE(gate.Watching());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.ExecuteSQL("DELETE FROM \"Probe\"");
        // Armed after the DELETE above, so that its single refusal is left for the statement under
        // test and not spent on clearing the table.
        if (c.refuseOnce)
            gate.RefuseOnce(1);
        else
            gate.RefuseNone();
        // Opened for just the cases that ask for it. As a local of the loop body it ends with its
        // case, so the next one starts outside any transaction.
        std::optional<CTransaction> transaction;
        if (c.inTransaction)
            transaction.emplace(db);
        QString error, reason;
        try {
            db.ExecuteSQL(c.sql, c.binds);
        } catch (const CDBException& e) {
            error = e.m_strError;
            reason = e.Reason();
        }
        // The full error is the database's own reason followed by a fixed text, as in "refused
        // Unable to fetch row". Reason() gives the first part alone.
        EXPECT_EQ(error.toStdString(), std::string(c.reason) + " Unable to fetch row") << "the failure is told";
        EXPECT_EQ(reason.toStdString(), c.reason);
        EXPECT_EQ(gate.Refused(), c.refuseOnce ? 1 : 0);
        // This is where a second run would show. After a single refusal it would pass and leave 1
        // row in place of 0, and the three-row insert would leave 4 in place of 2.
        EXPECT_EQ(count("SELECT count(*) FROM \"Probe\""), c.rowsLeft) << "nothing applied twice";
        // The failure belongs to the statement and not to the transaction, which must still
        // commit. The count that follows checks that the commit neither lost nor added rows.
        if (transaction) {
            EXPECT_TRUE(transaction->Commit()) << "the caller's transaction goes on";
        }
        EXPECT_EQ(count("SELECT count(*) FROM \"Probe\""), c.rowsLeft);
    }
    gate.RefuseNone();
}

TEST_F(KeptStatements, AKeptStatementFollowsTheSchemaAndItsOwnRowsInTurn)
{
    const QString select = "SELECT * FROM \"Probe\" ORDER BY \"ID\"";
    db.ExecuteSQL("INSERT INTO \"Probe\" (\"N\") VALUES (1), (2)");
    // This makes the statement a kept one while the table still has its first set of columns.
    ASSERT_EQ(kept(db, select, {}).rows.size(), 2);
    // A table dropped and made again with other columns.
    db.ExecuteSQL("DROP TABLE \"Probe\"");
    // With the table gone the kept statement must fail and not serve what it knew before.
    EXPECT_FALSE(kept(db, select, {}).error.isEmpty());
    db.ExecuteSQL("CREATE TABLE \"Probe\" (\"ID\" INTEGER PRIMARY KEY, \"Other\" TEXT)");
    db.ExecuteSQL("INSERT INTO \"Probe\" (\"Other\") VALUES ('x')");
    Result a = kept(db, select, {}), b = oneOff(db, select, {});
    // The expected names are spelled out as well as compared with the one-off query, so that the
    // old columns cannot pass unnoticed.
    EXPECT_EQ(a.columns.join("|").toStdString(), "ID|Other");
    EXPECT_EQ(a.columns.join("|").toStdString(), b.columns.join("|").toStdString());
    EXPECT_TRUE(a.rows == b.rows);
    // The same statement run again while its rows are read gets a query of its own.
    QStringList seen;
    // The inner run starts while the outer one stands on a row. If both used one statement, the
    // inner run would reset it and the outer would lose its place. The table has one row, 'x', so
    // the pairing gives "xx" exactly once.
    db.Run(select, {}, [&](CStatementRows& outer) {
        while (outer.next())
            db.Run(select, {}, [&](CStatementRows& inner) {
                while (inner.next())
                    seen << outer.value(1).toString() + inner.value(1).toString();
            });
    });
    EXPECT_EQ(seen, QStringList({"xx"}));
    // Closing the connection lets go of every kept statement; reopening starts afresh.
    db.CloseConnection();
    // The table and its row are in the project itself, so after reopening the same SQL is prepared
    // anew and finds that one row.
    ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
    EXPECT_EQ(kept(db, select, {}).rows.size(), 1);
}

} // namespace

// Numbers written into a record set's filter become bound values, so that every controller's filter
// shares one kept statement; quoted text, words with digits and reals stay as written.
TEST(RecordSetFilters, WholeNumbersOutsideQuotesBecomeBoundValues)
{
    // Each case gives a filter with its values and what both must become. Order matters because ?
    // marks are matched by position: a number before an existing ? goes ahead of its value, one
    // after it goes behind. For -4 the sign stays in the text and 4 is bound. A number too large
    // for 64 bits stays as written.
    struct Case {
        const char* filter;
        QVariantList binds;
        const char* text;
        QVariantList values;
    } cases[] = {
        {"\"Controller_ID\" = 12 AND \"Network_ID\" = 3", {}, "\"Controller_ID\" = ? AND \"Network_ID\" = ?", {12, 3}},
        {"\"Name\" = ? AND \"Index\" = 7", {QString("a")}, "\"Name\" = ? AND \"Index\" = ?", {QString("a"), 7}},
        {"\"Index\" = 7 AND \"Name\" = ?", {QString("a")}, "\"Index\" = ? AND \"Name\" = ?", {7, QString("a")}},
        {"\"Name\" = 'Unit 5' AND \"Col_2\" = -4", {}, "\"Name\" = 'Unit 5' AND \"Col_2\" = -?", {4}},
        {"\"Name\" = 'O''Brien 3' OR x2 = 1.5 OR y = 1e3 OR z = 0x1F", {},
         "\"Name\" = 'O''Brien 3' OR x2 = 1.5 OR y = 1e3 OR z = 0x1F", {}},
        {"\"Index\" IN (1,2)", {}, "\"Index\" IN (?,?)", {1, 2}},
        {"\"Index\" = 99999999999999999999", {}, "\"Index\" = 99999999999999999999", {}},
        {"\"Index\" = 4 AND \"Name\" = ?", {}, "\"Index\" = 4 AND \"Name\" = ?", {}}, // values missing: as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        QString filter = QString::fromUtf8(c.filter);
        QVariantList binds = c.binds;
        // Both arguments are changed in place, hence the copies made from the case.
        CRecordSet::BindNumbers(filter, binds);
        EXPECT_EQ(filter, QString::fromUtf8(c.text));
        // The loop below indexes the expected values by the actual size, so a difference in size
        // has to stop the test here.
        ASSERT_EQ(binds.size(), c.values.size());
        // Compared as text, so that a 7 held in a wider integer type still matches the int in the
        // table.
        for (qsizetype i = 0; i < binds.size(); ++i)
            EXPECT_EQ(binds[i].toString(), c.values[i].toString()) << i;
    }
}

TEST_F(KeptStatements, ARecordSetFilterWithNumbersFindsWhatTheWrittenFilterFound)
{
    // Both controllers have node 12 and differ by subnet, so a filter on the node alone finds two
    // and one that adds the subnet finds one.
    addController(1, 1, 12, "FCU_12", "000000000000", 10);
    addController(1, 2, 12, "FCU_2_12", "000000000000", 10);
    // "Neuron_ID" is text: the number compares with it as the written literal did.
    db.ExecuteSQL("UPDATE \"Controllers\" SET \"Neuron_ID\" = '5' WHERE \"Subnet_ID\" = 2");
    // The "Neuron_ID" case is the delicate one: the stored value is the text '5' and the bound
    // value is a number. The column's text affinity has to apply to the bound value too, or the
    // filter would find nothing.
    struct Case {
        const char* filter;
        QStringList names;
    } cases[] = {
        {"\"Network_ID\" = 1 AND \"Subnet_ID\" = 1 AND \"Controller_ID\" = 12", {"FCU_12"}},
        {"\"Controller_ID\" = 12", {"FCU_12", "FCU_2_12"}},
        {"\"Neuron_ID\" = 5", {"FCU_2_12"}},
        {"\"Controller_Name\" = 'FCU_12' AND \"Subnet_ID\" = 1", {"FCU_12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        CRecordSet set(db, "Controllers");
        set.SetFilter(QString::fromUtf8(c.filter));
        // Without a successful open, the loop below would have no rows to walk through.
        ASSERT_TRUE(set.Open());
        QStringList names;
        for (; !set.IsEOF(); set.MoveNext())
            names << set.Text("Controller_Name");
        EXPECT_EQ(names, c.names);
    }
}
