// Tables and columns of a project file probed without being fooled by the engine's reading of an
// unknown double-quoted name, and tables copied from another file named by any path.
#include "CDBException.h"
#include "DatabaseSchema.h"
#include "OlderProjects.h"
#include "ProjectFixture.h"
#include "QueryRows.h"

#include <QDir>

namespace {

// The inherited db is the project under test, and OtherFile builds the second file that the copy
// tests read from. Rows turns a query into one string per row with the columns joined by a bar, so
// whole tables can be compared as lists.
class DatabaseSchema : public ProjectDb {
protected:
    // A copy of the template in a folder whose name holds a quote and a bracket, changed by the
    // statements.
    QString OtherFile(const QStringList& statements)
    {
        // The apostrophe would end a single-quoted SQL literal early, so a path pasted unescaped
        // into a statement such as ATTACH would fail here.
        const QString folder = dir.file("it's [other]");
        QDir().mkpath(folder);
        const QString other = testsupport::copyProjectTemplate(folder);
        CCorvexDatabase file;
        file.OpenFile(other);
        for (const QString& statement : statements)
            file.ExecuteSQL(statement);
        file.CloseConnection();
        return other;
    }
    QStringList Rows(const QString& sql) { return testsupport::queryRows(db, sql); }
};

TEST_F(DatabaseSchema, AnUnknownDoubleQuotedNameIsAnError)
{
    // SQLite can read an unknown double-quoted name as a string literal. This SELECT would then
    // return the text No_Such_Column for each project, and the UPDATE below would store it as the
    // project name, both without an error.
    EXPECT_THROW(db.Query("SELECT \"No_Such_Column\" FROM \"Projects\""), CDBException);
    EXPECT_THROW(db.ExecuteSQL("UPDATE \"Projects\" SET \"Project_Name\" = \"No_Such_Column\""), CDBException);
    // SQLite switches the string-literal reading separately for schema statements, so CREATE TABLE
    // needs its own check: B is no column of T.
    EXPECT_THROW(db.ExecuteSQL("CREATE TABLE \"T\" (\"A\" TEXT, CHECK (\"A\" <> \"B\"))"), CDBException);
}

TEST_F(DatabaseSchema, TablesAndColumnsAreFoundWithoutRegardToCase)
{
    db.ExecuteSQL("ALTER TABLE \"Networks\" DROP COLUMN \"HostName\"");
    db.ExecuteSQL("DROP TABLE \"DefaultUnits\"");
    struct Case {
        const char* table;
        const char* column;
        bool table_exists;
        bool column_exists;
    } cases[] = {
        {"Projects", "Version", true, true},     {"projects", "VERSION", true, true},
        {"Networks", "HostName", true, false},   {"Networks", "IPAddress", true, true},
        {"DefaultUnits", "ID", false, false},    {"No_Such_Table", "ID", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        EXPECT_EQ(TableExists(db, c.table), c.table_exists);
        EXPECT_EQ(ColumnExists(db, c.table, c.column), c.column_exists);
    }
}

TEST_F(DatabaseSchema, RowsAreReplacedByNameAndMissingColumnsKeepTheirDefaults)
{
    const QString other = OtherFile({"ALTER TABLE \"Networks\" DROP COLUMN \"HostName\"", "DELETE FROM \"CommSettings\"",
                                     "INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\", \"IPAddress\") "
                                     "VALUES (7, 'Old', '10.0.0.7')"});
    // Row 1 exists only here and row 7 only in the other file. After the copy just row 7 is left,
    // and its HostName, a column the other file lacks, shows as the empty field in
    // 7|Old||10.0.0.7.
    db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\", \"HostName\") VALUES (1, 'Gone', 'h')");
    // Without rows here beforehand, the empty result after the copy would prove nothing.
    ASSERT_FALSE(Rows("SELECT * FROM \"CommSettings\"").isEmpty());

    ReplaceTableRowsFromFile(db, other, {"Networks", "CommSettings"});
    EXPECT_EQ(Rows("SELECT \"Network_ID\", \"Network_Name\", \"HostName\", \"IPAddress\" FROM \"Networks\""),
              QStringList{"7|Old||10.0.0.7"});
    EXPECT_TRUE(Rows("SELECT * FROM \"CommSettings\"").isEmpty());
    // The other file is no longer attached.
    EXPECT_EQ(Rows("SELECT \"name\" FROM pragma_database_list").size(), 1);
}

TEST_F(DatabaseSchema, ATableTheOtherFileLacksUndoesTheWholeCopy)
{
    // CommSettings is emptied in the other file and named first below, so a copy that went table
    // by table without undoing would leave it empty here once HMRSchedule failed.
    const QString other = OtherFile({"DELETE FROM \"CommSettings\"", "DROP TABLE \"HMRSchedule\""});
    const QStringList before = Rows("SELECT * FROM \"CommSettings\"");
    try {
        ReplaceTableRowsFromFile(db, other, {"CommSettings", "HMRSchedule"});
        FAIL() << "no error";
    } catch (const CDBException& e) {
        EXPECT_TRUE(e.m_strError.contains("HMRSchedule")) << e.m_strError.toStdString();
    }
    EXPECT_EQ(Rows("SELECT * FROM \"CommSettings\""), before);
    // A single entry is the project's own database, so the other file has to be detached after a
    // failure too.
    EXPECT_EQ(Rows("SELECT \"name\" FROM pragma_database_list").size(), 1);
}

TEST_F(DatabaseSchema, AMissingTableIsMadeAsTheOtherFileDefinesItWithItsRows)
{
    for (const QString& statement : olderprojects::Release15())
        db.ExecuteSQL(statement);
    const QString other = OtherFile({"INSERT INTO \"ExtenRec_Data\" (\"Network_Id\", \"ExtenRec_Data\") VALUES (3, 'x:')"});
    CopyTablesFromFile(db, other, {"DefaultUnits", "ExtenRec_Data"});

    CCorvexDatabase source;
    source.OpenFile(other);
    for (const char* table : {"DefaultUnits", "ExtenRec_Data"}) {
        SCOPED_TRACE(table);
        // Filtering on tbl_name takes in the table's indexes and triggers as well as the table
        // itself, and comparing the sql text means the new definition has to match the source word
        // for word.
        const QString definitions = "SELECT \"type\", \"name\", \"sql\" FROM \"sqlite_master\" WHERE \"tbl_name\" = '"
                                    + QString(table) + "' ORDER BY \"name\"";
        const QString rows = "SELECT * FROM \"" + QString(table) + "\" ORDER BY rowid";
        const QStringList expectedDefinitions = testsupport::queryRows(source, definitions);
        const QStringList expectedRows = testsupport::queryRows(source, rows);
        EXPECT_EQ(Rows(definitions), expectedDefinitions);
        EXPECT_FALSE(expectedRows.isEmpty());
        EXPECT_EQ(Rows(rows), expectedRows);
    }
    source.CloseConnection();
}

} // namespace
