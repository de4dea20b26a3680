// Repair of a restored project's general poll: a building manager whose entries, configuration
// references and "General_Poll_Config" disagree is brought into agreement.
#include "CCorvexGenericDatabase.h"
#include "GenericPoints.h"
#include "OpenProjectFixture.h"
#include "Paths.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The twelve fields laid out in ManagerCatalogue cover bytes 0 to 14, so 50 entries fill 50 * 15 =
// 750 bytes, the length declared there for "General_Poll_Config".
constexpr int kEntrySize = 15; // bytes of one "General_Poll_Config" entry

// SetUp builds one project with deliberate disagreements; the tests run the repair on it and read
// the result back through Row, FV, EntryByte and Log. Two numberings meet here: poll rows count
// from 0 and configuration entries from 1, so row 7 is described by entry 8.
class RestoreRepair : public OpenProject {
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        // The copies are made first, while the path lookup still leads to the shipped files. The
        // folder is pointed at the copies only afterwards, and the generic database object is
        // created last, under the new folder. Types 6 and 10 are copied unchanged.
        ASSERT_TRUE(CopyCatalogue(5, ManagerCatalogue()));
        ASSERT_TRUE(CopyCatalogue(6, {}));
        ASSERT_TRUE(CopyCatalogue(10, {}));
        ASSERT_TRUE(testsupport::AddGenericPoints(catalogues.file(QStringLiteral("fcuGeneric.mdb"))));
        SetGenericDatabaseFolder(catalogues.path());
        generic = std::make_unique<CCorvexGenericDatabase>();

        db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\", \"Domain_0_Length\") VALUES (1, 'Net', 0)");
        // The arguments are network, subnet, node, name and type. HMR is the type 5 manager; the
        // other two controllers supply the points that its entries name.
        AddController(1, 1, 10, "HMR", 5);
        AddController(1, 2, 20, "FCU-1", 10);
        AddController(1, 2, 30, "RIO-1", 6);
        db.BeginTransaction();
        // Entry only updates, so the 50 rows, index 0 to 49, have to exist before it is called.
        for (int i = 0; i < 50; ++i)
            db.ExecuteSQL("INSERT INTO \"HMRGeneralPoll\" (\"NetworkID\", \"SubnetID\", \"ControllerID\", "
                          "\"General_Poll_Index\") VALUES (1, 1, 10, ?)",
                          {i});
        db.CommitTransaction();
        Entry(3, "Gone", "nvoSpaceTemp", "SpaceTemp", 1);    // its controller was deleted
        // Two references reach this row, BypassSS and TODBypass_15, so the stored 5 has to become
        // 2.
        Entry(7, "FCU-1", "nvoSpaceTemp", "SpaceTemp", 5);   // count out of step
        Entry(12, "RIO-1", "nvoRioAi", "AI5FLInput", 1);     // unit from the module's own FV
        Entry(20, "FCU-1", "nciSetpoints", "occupied_cool", 2); // nothing refers to it

        // The module's unit of its fifth input, at byte 112 of its names and units.
        StoreFV(30, "InputNameInfo", QString(224, '0') + "2a" + QString(434, '0'), 6);
        // Point codes: kind 8 in the low byte, the entry in the high byte. BypassSS -> entry 7, DisableSS ->
        // entry 3 (blanked).
        StoreFV(10, "Start_Stop_Config1", "0708" "0308" "00000000");
        // Entry 3 at TODBypass_1 (not scanned), entry 7 at 15, entry 55 at 16 (no such entry), entry 12 at 17.
        QString tod(136, '0');
        // A code is two bytes, that is four digits, so field n starts at digit 4 * (n - 1): field
        // 15 at digit 56. The entry number is hexadecimal: 37 is 55, beyond the last index 49, and
        // 0c is 12.
        tod.replace(0, 4, "0308");
        tod.replace(4 * 14, 4, "0708");
        tod.replace(4 * 15, 4, "3708");
        tod.replace(4 * 16, 4, "0c08");
        StoreFV(10, "TOD_Bypass_History_Log_Setup", tod);
        // Filled with ff, so that a byte the repair does not write shows up as 255 in the later
        // checks.
        StoreFV(10, "General_Poll_Config", QString(2 * 50 * kEntrySize, 'f'));
    }

    void TearDown() override
    {
        // The generic database object goes before the folder it was created under is reset.
        generic.reset();
        SetGenericDatabaseFolder({});
        OpenProject::TearDown();
    }

    // Statements that CopyCatalogue runs on the type 5 copy. They set the length of the file
    // variables and the byte offsets of their fields, which the images stored by SetUp follow. The
    // existing Start_Stop_Config1 rows are deleted first, so that the new layout does not stand
    // beside them.
    static QStringList ManagerCatalogue()
    {
        QStringList sql{
            // The test's own layout of the loop in place of the shipped one.
            "DELETE FROM \"Controller_File_Variable_Info\" WHERE \"Type_ID\" = 5 AND \"Name\" = 'Start_Stop_Config1'",
            "DELETE FROM \"Controller_Field\" WHERE \"Controller_Type_ID\" = 5 AND \"NVName\" = 'Start_Stop_Config1'",
            "INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", \"Name\", \"FileIndex\", \"FileVarLen\", "
            "\"Version\") VALUES (5, 'General_Poll_Config', 4, 750, '2.4'), (5, 'Start_Stop_Config1', 4, 8, '2.4'), "
            "(5, 'TOD_Bypass_History_Log_Setup', 4, 68, '2.4'), (5, 'Alarm_File', 4, 4, '2.4'), "
            "(5, 'Counter_Config', 5, 32, '2.4')",
            "UPDATE \"Controller_File_Variable_Info\" SET \"FileVarLen\" = 4 WHERE \"Type_ID\" = 5 AND "
            "\"Name\" = 'User_Attribute_Name_Table'",
            "INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", \"Byte_Offset\") VALUES "
            "(5, 'Start_Stop_Config1', 'BypassSS', 0), (5, 'Start_Stop_Config1', 'DisableSS', 2), "
            "(5, 'Alarm_File', 'AlarmLocalSilenceIOType', 0)",
            "INSERT INTO \"Controller_File_Variable_Data\" (\"Controller_Type_ID\", \"FileVarName\", \"FileVarData\") "
            "VALUES (5, 'General_Poll_Config', ''), (5, 'Start_Stop_Config1', ''), (5, 'TOD_Bypass_History_Log_Setup', '')"};
        // 34 codes of two bytes give the 68 bytes declared above; TODBypass_34 starts at byte 66.
        for (int i = 1; i <= 34; ++i)
            sql << QString("INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", "
                           "\"Byte_Offset\") VALUES (5, 'TOD_Bypass_History_Log_Setup', 'TODBypass_%1', %2)")
                       .arg(i)
                       .arg(2 * (i - 1));
        // NVIndex_, ObjectID_ and AttributeID_ are two bytes wide, and the test reads them high
        // byte first. The other fields take one byte each.
        const std::pair<const char*, int> layout[] = {{"SubnetID_", 0},   {"ControllerID_", 1}, {"NVIndex_", 2},
                                                      {"ObjectID_", 4},   {"AttributeID_", 6},  {"SNVTType_", 8},
                                                      {"ByteOffset_", 9}, {"BitOffset_", 10},   {"BitLength_", 11},
                                                      {"DataType_", 12},  {"Scale_", 13},       {"EUIndex_", 14}};
        // Offsets count from the start of the whole variable, not of the entry: EUIndex_8 is at 7
        // * 15 + 14 = 119.
        for (int n = 1; n <= 50; ++n)
            for (const auto& [prefix, offset] : layout)
                sql << QString("INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", "
                               "\"Byte_Offset\") VALUES (5, 'General_Poll_Config', '%1%2', %3)")
                           .arg(prefix)
                           .arg(n)
                           .arg((n - 1) * kEntrySize + offset);
        return sql;
    }

    // Copies the shipped catalogue of a type into the temporary folder under the same file name
    // and runs the statements on the copy, so the shipped file stays as it is. Returns false when
    // no path is found or the copy fails, which includes a file of that name being there already.
    bool CopyCatalogue(unsigned char type, const QStringList& statements)
    {
        QString shipped = GetGenericDatabasePath(type);
        QString copy = catalogues.file(QFileInfo(shipped).fileName());
        if (shipped.isEmpty() || !QFile::copy(shipped, copy))
            return false;
        // QFile::copy carries the permissions over, so a read-only original would give a copy that
        // the statements cannot change.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        CCorvexDatabase file;
        file.OpenFile(copy);
        // The manager's layout takes more than 600 inserts; one transaction spares a separate
        // commit for each.
        file.BeginTransaction();
        for (const QString& statement : statements)
            file.ExecuteSQL(statement);
        file.CommitTransaction();
        return true;
    }

    // The index is the row's "General_Poll_Index", counted from 0. An index without a row changes
    // nothing.
    void Entry(int index, const QString& controller, const QString& nv, const QString& field, int used)
    {
        db.ExecuteSQL("UPDATE \"HMRGeneralPoll\" SET \"ControllerName\" = ?, \"NVName\" = ?, \"FieldName\" = ?, "
                      "\"UsedOrNot\" = ? WHERE \"General_Poll_Index\" = ?",
                      {controller, nv, field, used, index});
    }

    // An FV image in rows of 64 digits, as the project keeps it.
    void StoreFV(int node, const QString& name, const QString& image, int type = 5)
    {
        // Of the controllers added in SetUp, only node 10 is on subnet 1.
        int subnet = node == 10 ? 1 : 2;
        // The last row holds what is left over: 1500 digits make 23 full rows and one of 28. Rows
        // are added, never replaced, and an empty image adds none.
        for (qsizetype at = 0; at < image.size(); at += 64)
            db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                          "\"Controller_Type_ID\", \"FileVarName\", \"FileVarData\") VALUES (1, ?, ?, ?, ?, ?)",
                          {subnet, node, type, name, image.mid(at, 64)});
    }

    // Reads from the manager at subnet 1, node 10 only, with the stored rows joined into one
    // string again.
    QString FV(const QString& name)
    {
        QString value;
        db.GetFVDataFromProjDbs(1, 1, 10, name, value);
        return value;
    }

    // Byte `offset` of "General_Poll_Config" entry n (from 1).
    int EntryByte(int n, int offset)
    {
        // A byte is two digits: byte 14 of entry 8 is read at digit 2 * (7 * 15 + 14) = 238. Past
        // the end of the image the text is empty and converts to 0.
        return FV("General_Poll_Config").mid(2 * ((n - 1) * kEntrySize + offset), 2).toInt(nullptr, 16);
    }

    // Joins the four columns with slashes, so a blanked row reads "///0", while an index without a
    // row gives "?".
    QString Row(int index)
    {
        QSqlQuery q = db.Query("SELECT \"ControllerName\", \"NVName\", \"FieldName\", \"UsedOrNot\" FROM \"HMRGeneralPoll\" "
                               "WHERE \"General_Poll_Index\" = ?",
                               {index});
        return q.next() ? QString("%1/%2/%3/%4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                     q.value(3).toString())
                        : "?";
    }

    // A log that cannot be opened reads as empty, so a check for its text fails without further
    // handling.
    static QString Log(const QString& name)
    {
        QFile file(platform::logFilePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Declared before generic and therefore destroyed after it.
    testsupport::TempDir catalogues;
    std::unique_ptr<CCorvexGenericDatabase> generic;
};

TEST_F(RestoreRepair, ReferencesEntriesAndConfigurationAreReconciled)
{
    // The result is 0 although the repair is carried out, because two references could not be
    // kept.
    EXPECT_EQ(db.CleanVN36aGPTables("restore.log"), 0);

    // Entries: the missing point blanked, counts recounted, the unreferenced entry freed.
    EXPECT_EQ(Row(3), "///0");
    EXPECT_EQ(Row(7), "FCU-1/nvoSpaceTemp/SpaceTemp/2");
    EXPECT_EQ(Row(12), "RIO-1/nvoRioAi/AI5FLInput/1");
    EXPECT_EQ(Row(20), "///0");

    // References: the one to the blanked entry and the one past the 50 entries are cleared.
    EXPECT_EQ(FV("Start_Stop_Config1"), "0708000000000000");
    QString tod = FV("TOD_Bypass_History_Log_Setup");
    EXPECT_EQ(tod.mid(0, 4), "0308"); // not a scanned field
    EXPECT_EQ(tod.mid(4 * 14, 4), "0708");
    EXPECT_EQ(tod.mid(4 * 15, 4), "0000");
    EXPECT_EQ(tod.mid(4 * 16, 4), "0c08");

    QString restoreLog = Log("restore.log");
    EXPECT_TRUE(restoreLog.contains("Point assigned to Disable Input of StartStop Loop_1 of controller HMR can not be "
                                    "reconciled. Reassign the Disable Input of StartStop Loop_1."));
    // BypassLog2 is TODBypass_16, the field that pointed at entry 55.
    EXPECT_TRUE(restoreLog.contains("Point assigned to BypassLog2 Input of controller HMR can not be reconciled. "
                                    "Reassign the BypassLog2 Input."));
    // Exactly the two cleared references are reported. The code in TODBypass_1 also names the
    // blanked entry 3 but yields no message.
    EXPECT_EQ(restoreLog.count("can not be reconciled"), 2);
    QString trace = Log("database.log");
    EXPECT_TRUE(trace.contains("Updating the General Poll table information for VN36A - HMR"));
    EXPECT_TRUE(trace.contains("GPoll Index 3 of the controller Gone has invalid entries and is being blanked out."));

    // "General_Poll_Config": entry 8 describes entry index 7 from the catalogue; node flag 0x80.
    EXPECT_EQ(EntryByte(8, 0), 2);
    // Node 20 with the flag set is 148.
    EXPECT_EQ(EntryByte(8, 1), 20 | 0x80);
    EXPECT_EQ(EntryByte(8, 2) << 8 | EntryByte(8, 3), 6);
    EXPECT_EQ(EntryByte(8, 5), 1);  // object id
    EXPECT_EQ(EntryByte(8, 7), 1);  // attribute id
    EXPECT_EQ(EntryByte(8, 8), 105);
    EXPECT_EQ(EntryByte(8, 14), 62); // the catalogue's unit
    EXPECT_EQ(EntryByte(13, 14), 42); // the module's own unit
    EXPECT_EQ(EntryByte(13, 2) << 8 | EntryByte(13, 3), 26); // the module's "nvoRioAi"
    // Blank entries: everything 0 but the node flag and "no unit".
    for (int n : {1, 4, 21, 50}) {
        // Entry 1 was never used, 4 was blanked, 21 was freed and 50 is the last one. Since SetUp
        // stored ff throughout, a 0 found here was written by the repair.
        for (int offset = 0; offset < kEntrySize; ++offset) {
            int expected = offset == 1 ? 0x80 : offset == 14 ? 95 : 0;
            EXPECT_EQ(EntryByte(n, offset), expected) << "entry " << n << " byte " << offset;
        }
    }

    // A second run finds nothing left to reconcile.
    EXPECT_EQ(db.CleanVN36aGPTables("restore.log"), 1);
    // The count is taken afresh on each run: it stays at 2 and does not grow to 4.
    EXPECT_EQ(Row(7), "FCU-1/nvoSpaceTemp/SpaceTemp/2");
}

TEST_F(RestoreRepair, LogNameWithFoldersIsRefusedAndNothingChanges)
{
    // The names cover a step up, a subfolder, the bare parent folder and no name at all. The
    // result 0 here means a refusal before any repair, so the count, the codes and the log are
    // checked to be untouched.
    for (const char* name : {"../restore.log", "sub/restore.log", "..", ""}) {
        EXPECT_EQ(db.CleanVN36aGPTables(name), 0) << name;
    }
    EXPECT_EQ(Row(7), "FCU-1/nvoSpaceTemp/SpaceTemp/5");
    EXPECT_EQ(FV("Start_Stop_Config1"), "0708030800000000");
    // The folder part is not simply dropped in favour of the plain name either. The check needs a
    // log folder without a "restore.log" left by another test.
    EXPECT_FALSE(QFile::exists(platform::logFilePath("restore.log")));
}

TEST_F(RestoreRepair, ProjectWithoutBuildingManagersIsLeftAlone)
{
    // This takes away the one type 5 controller that SetUp adds. With nothing to repair the result
    // is 1, and the wrong count of 5 stays.
    db.ExecuteSQL("UPDATE \"Controllers\" SET \"Controller_Type\" = 3 WHERE \"Controller_Name\" = 'HMR'");
    EXPECT_EQ(db.CleanVN36aGPTables("restore.log"), 1);
    EXPECT_EQ(Row(7), "FCU-1/nvoSpaceTemp/SpaceTemp/5");
    EXPECT_EQ(FV("Start_Stop_Config1"), "0708030800000000");
}

TEST_F(RestoreRepair, FileVariablesAreCutToTheirLengthAndCounterConfigAdded)
{
    // StoreFV adds rows, so rows already stored under this name would mix with the new image.
    db.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'Dial_reciever_Config'");
    StoreFV(10, "Dial_reciever_Config", "00112233445566778899aabbccddeeff0011"); // file 1 of the catalogue: 3 bytes
    StoreFV(10, "User_Attribute_Name_Table", "0102030405");                     // catalogue: 4 bytes
    EXPECT_EQ(db.CleanFVDatasForVN36aInProjectMDB(), 1);
    EXPECT_EQ(FV("Dial_reciever_Config"), "001122");
    EXPECT_EQ(FV("User_Attribute_Name_Table"), "01020304");
    // Nothing was stored under this name before; the 32 bytes declared in the catalogue become 64
    // zero digits.
    EXPECT_EQ(FV("Counter_Config"), QString(64, '0'));
}

} // namespace
