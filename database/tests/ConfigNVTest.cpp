/*
 * Exercises the path of a controller's configuration values from the catalogue template into the
 * project's Config_NV table, and from there through editing, download lists, reset and copying.
 * Tests usually fill the template with templateNV and let AddControllerEntryToConfigNvTable create
 * the project rows; two of them insert the rows by hand to control their order or number. The db
 * calls checked here mostly answer 1 or 0, where 0 can mean no matching row as well as a failed
 * write, so the tests also read the stored rows back. Network 3, subnet 1 is used throughout, and
 * controllers differ only by number.
 */
#include "CDBException.h"
#include "ProjectFixture.h"

namespace {

class ConfigNV : public ProjectWithCatalogue {
protected:
    int rows(int controller = 1)
    {
        return count("SELECT count(*) FROM \"Config_NV\" WHERE \"Network_ID\" = 3 AND \"Subnet_ID\" = 1 AND "
                     "\"Controller_ID\" = ?",
                     {controller});
    }
    // The lookup's result is dropped, so a failed lookup shows up only as a text that differs from
    // the expected one.
    QString value(const QString& name, int controller = 1)
    {
        QString v;
        db.GetNVDataFromProjDbs(3, 1, static_cast<unsigned char>(controller), name, v);
        return v;
    }
};

TEST_F(ConfigNV, RowsComeFromTheCatalogueTemplate)
{
    // The third argument ends up in ChangedOrNot, as the expected rows below show: 1 for
    // nciSetpoints, 0 for nciIoSelect. The optional fourth is the array index.
    templateNV("nciSetpoints", "0a0b", 1);
    // These two names differ only in letter case. The exact spelling nciIoSelect gets Offline 1
    // and nciioselect gets 0, so the offline mark depends on a case-sensitive match.
    templateNV("nciIoSelect", "01", 0);
    templateNV("nciioselect", "02", 0);
    templateNV("nciArray", "10", 1, 0);
    templateNV("nciArray", "11", 1, 1);
    ASSERT_EQ(db.AddControllerEntryToConfigNvTable(3, 1, 1, kType), 1);

    auto q = db.Query("SELECT \"NVName\", \"Offline\", \"Array_Index\", \"NVValue\", \"ChangedOrNot\", \"Controller_Type\" "
                      "FROM \"Config_NV\" ORDER BY \"ID\"");
    // Each row becomes one text in the column order of the SELECT: "nciArray 0 1 11 1 1" is
    // online, element 1, value 11, changed, controller type 1.
    QStringList seen;
    while (q.next())
        seen << QString("%1 %2 %3 %4 %5 %6")
                    .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                         q.value(4).toString(), q.value(5).toString());
    EXPECT_EQ(seen, QStringList({"nciSetpoints 0 0 0a0b 1 1", "nciIoSelect 1 0 01 0 1", "nciioselect 0 0 02 0 1",
                                 "nciArray 0 0 10 1 1", "nciArray 0 1 11 1 1"}));
    // The single-value operations act on the first element of an array NV.
    EXPECT_EQ(value("nciArray"), QString("10"));

    EXPECT_EQ(db.AddControllerEntryToConfigNvTable(3, 1, 2, 2), 0) << "a type without catalogue";
    EXPECT_EQ(rows(2), 0);
    // With its NVs gone the type itself is still known, so the call succeeds and adds nothing. The
    // unknown type 2 above also adds nothing but returns 0, so callers must not read success as
    // "rows exist".
    catalogue.ExecuteSQL("DELETE FROM \"Config_NV\"");
    EXPECT_EQ(db.AddControllerEntryToConfigNvTable(3, 1, 3, kType), 1) << "a type without configuration NVs";
    EXPECT_EQ(rows(3), 0);
}

// The commissioning road: edits mark values changed, the changed lists feed the download, and the
// caller clears the flags afterwards.
TEST_F(ConfigNV, ChangedValuesAreListedForDownload)
{
    templateNV("nciSetpoints", "0a0b", 0);
    templateNV("nciIoSelect", "01", 0);
    templateNV("nciGain", "ff", 0);
    ASSERT_EQ(db.AddControllerEntryToConfigNvTable(3, 1, 1, kType), 1);

    // The lists start with an entry so that appending can be told from replacing.
    QStringList names{"kept"}, values{"kept"};
    EXPECT_EQ(db.GetChangedConfigNVs(3, 1, 1, names, values), 0);
    EXPECT_EQ(names, QStringList({"kept"})) << "no match leaves the lists as they were";

    EXPECT_EQ(db.SetNVDataInProjDbs(3, 1, 1, "nciSetpoints", "0A0B"), 1);
    EXPECT_EQ(value("nciSetpoints"), QString("0a0b")) << "a change of letter case only is no change";
    EXPECT_EQ(db.SetNVDataInProjDbs(3, 1, 1, "nciSetpoints", "0c0d"), 1);
    EXPECT_EQ(db.SetNVDataInProjDbs(3, 1, 1, "nciIoSelect", "02"), 1);
    EXPECT_EQ(db.SetNVDataInProjDbs(3, 1, 1, "nciMissing", "02"), 0);
    // An empty value is accepted with 1 even though no row has this name, while the non-empty
    // value on the line before returns 0.
    EXPECT_EQ(db.SetNVDataInProjDbs(3, 1, 1, "nciMissing", ""), 1);
    EXPECT_EQ(db.SetNVDataInProjDbs(3, 1, 1, "ncisetpoints", "0e0f"), 0) << "names compare exactly";

    // Only the two edited values are added, in row order and at equal positions in both lists.
    // nciGain was created with flag 0 and never edited, so it is absent.
    EXPECT_EQ(db.GetChangedConfigNVs(3, 1, 1, names, values), 1);
    EXPECT_EQ(names, QStringList({"kept", "nciSetpoints", "nciIoSelect"}));
    EXPECT_EQ(values, QStringList({"kept", "0c0d", "02"}));
    // The same two changes split by the Offline mark: nciIoSelect is the offline one, nciSetpoints
    // the online one, and together they make up the full changed list.
    QStringList offN, offV, onN, onV;
    EXPECT_EQ(db.GetChangedOfflineConfigNVs(3, 1, 1, offN, offV), 1);
    EXPECT_EQ(offN, QStringList({"nciIoSelect"}));
    EXPECT_EQ(db.GetChangedOnlineConfigNVs(3, 1, 1, onN, onV), 1);
    EXPECT_EQ(onN, QStringList({"nciSetpoints"}));

    // Reading the lists does not clear the flags; this call does, for all of the controller's
    // rows. Without it the edits above would be listed again.
    ASSERT_EQ(db.SetNVChangedStatus(3, 1, 1, 0), 1);
    QStringList after, afterValues;
    EXPECT_EQ(db.GetChangedConfigNVs(3, 1, 1, after, afterValues), 0);
    // 0x101 is 257, whose low byte is 1. A state wider than a byte must still leave the row listed
    // as changed.
    ASSERT_EQ(db.SetConfigNVState(3, 1, 1, "nciGain", 0x101), 1);
    EXPECT_EQ(db.GetChangedConfigNVs(3, 1, 1, after, afterValues), 1);
    EXPECT_EQ(after, QStringList({"nciGain"}));
    EXPECT_EQ(db.SetConfigNVsState(3, 1, 9, 1), 0);

    QStringList all, allValues, offline, offlineValues;
    EXPECT_EQ(db.GetConfigNVs(3, 1, 1, all, allValues), 1);
    EXPECT_EQ(all.size(), 3);
    // The list is passed on without clearing, so the two online values, nciSetpoints and nciGain,
    // join the three already there: 3 + 2 = 5.
    EXPECT_EQ(db.GetOnlineConfigNVs(3, 1, 1, all, allValues), 1);
    EXPECT_EQ(all.size(), 5);
    EXPECT_EQ(db.GetOfflineConfigNVs(3, 1, 1, offline, offlineValues), 1);
    // Without its table the call returns 0, the same as for no match; the message is what tells
    // the two apart. A count of exactly 1 also shows that the earlier zero results raised none.
    db.ExecuteSQL("DROP TABLE \"Config_NV\"");
    EXPECT_EQ(db.GetOfflineConfigNVs(3, 1, 1, offline, offlineValues), 0);
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(testsupport::messages().lastText(), QString("Project Config_NV Table Open Failed"));
}

TEST_F(ConfigNV, DecommissionRestoresDefaultsByNameAsOneChange)
{
    // Template flags differ on purpose: nciA carries 1 and nciB 0, while every project row starts
    // with 0. After the reset each flag must equal the template's.
    templateNV("nciA", "aa", 1);
    templateNV("nciB", "bb", 0);
    templateNV("nciC", "c0", 1, 0);
    templateNV("nciC", "c1", 1, 1);
    templateFV("fvOne", "1111");
    templateFV("fvTwo", "2222");
    catalogue.ExecuteSQL("UPDATE \"Controller\" SET \"HasFileVariables\" = 1 WHERE \"Type_ID\" = 1");
    CCorvexGenericDatabase gen;

    // The project's rows lie in another order than the template's.
    for (auto [name, index] : {std::pair{"nciC", 1}, {"nciB", 0}, {"nciExtra", 0}, {"nciC", 0}, {"nciA", 0}})
        db.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"NVName\", "
                      "\"Array_Index\", \"NVValue\", \"ChangedOrNot\") VALUES (3, 1, 1, ?, ?, 'edited', 0)",
                      {name, index});
    // File variables are also inserted in reverse, so a reset that paired them by position would
    // give fvOne the value 2222.
    for (const char* name : {"fvTwo", "fvOne"})
        db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                      "\"FileVarName\", \"FileVarData\") VALUES (3, 1, 1, ?, 'edited')",
                      {name});

    // Without an address table the whole reset fails and changes nothing.
    EXPECT_EQ(db.CopyDefaultValuesOnDecommision(3, 1, 1, kType), 0);
    // All five rows still hold the edited text, including those the template could have restored.
    EXPECT_EQ(count("SELECT count(*) FROM \"Config_NV\" WHERE \"NVValue\" = 'edited'"), 5);

    ASSERT_EQ(db.Add_Default_AddrTable_Entries(3, 1, 1), 1);
    // Every address entry is moved off its default first; otherwise the count of 15 restored
    // entries below would pass even if the reset never touched them.
    db.ExecuteSQL("UPDATE \"Controller_Address\" SET \"Address_Data\" = '0184010203'");
    ASSERT_EQ(db.CopyDefaultValuesOnDecommision(3, 1, 1, kType), 1);
    // Depth 0 means the reset closed whatever transaction it opened, so later writes do not end up
    // inside it.
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_EQ(value("nciA"), QString("aa"));
    EXPECT_EQ(value("nciB"), QString("bb"));
    EXPECT_EQ(value("nciExtra"), QString("edited")) << "a row the template lacks stays";
    EXPECT_EQ(count("SELECT \"ChangedOrNot\" FROM \"Config_NV\" WHERE \"NVName\" = 'nciB'"), 0);
    EXPECT_EQ(count("SELECT \"ChangedOrNot\" FROM \"Config_NV\" WHERE \"NVName\" = 'nciA'"), 1);
    // value() would return element 0 of nciC, so element 1 is read directly. It was inserted ahead
    // of element 0, and pairing by name alone could swap c0 and c1.
    EXPECT_EQ(db.Scalar("SELECT \"NVValue\" FROM \"Config_NV\" WHERE \"NVName\" = 'nciC' AND \"Array_Index\" = 1")
                  .toString(),
              QString("c1"));
    EXPECT_EQ(count("SELECT count(*) FROM \"Controller_Address\" WHERE \"Address_Data\" = '0080000000'"), 15);
    QString fv;
    ASSERT_EQ(db.GetFVDataFromProjDbs(3, 1, 1, "fvOne", fv), 1);
    EXPECT_EQ(fv, QString("1111"));
    ASSERT_EQ(db.GetFVDataFromProjDbs(3, 1, 1, "fvTwo", fv), 1);
    EXPECT_EQ(fv, QString("2222"));
}

// Rows pair first with first, second with second, and the shorter side ends the copy. Five source
// rows onto three targets drop s3 and s4; three onto seven leave t3 to t6 as they were.
TEST_F(ConfigNV, CopyBetweenControllersPairsByPosition)
{
    struct Case {
        int sourceRows;
        int targetRows;
        QStringList expected;
    } cases[] = {
        {5, 3, {"s0", "s1", "s2"}},
        {3, 7, {"s0", "s1", "s2", "t3", "t4", "t5", "t6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetRows);
        // Both cases use controllers 1 and 2, so rows left from the first would shift the
        // positions in the second.
        db.ExecuteSQL("DELETE FROM \"Config_NV\"");
        for (int i = 0; i < c.sourceRows; ++i)
            db.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"NVName\", "
                          "\"NVValue\") VALUES (3, 1, 1, ?, ?)",
                          {QString("nci%1").arg(i), QString("s%1").arg(i)});
        for (int i = 0; i < c.targetRows; ++i)
            db.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"NVName\", "
                          "\"NVValue\", \"ChangedOrNot\") VALUES (3, 1, 2, ?, ?, 1)",
                          {QString("nci%1").arg(i), QString("t%1").arg(i)});
        // The target comes first and the source second: controller 2 receives the values of
        // controller 1. Swapping the two address groups would overwrite the source.
        ASSERT_EQ(db.CopyConfigNVInfoFromSourceToTarget(3, 1, 2, 3, 1, 1), 1);
        QStringList values;
        ASSERT_EQ(db.CopyConfigNVInfoFromSource(3, 1, 2, values), 1);
        EXPECT_EQ(values, c.expected);
        EXPECT_EQ(count("SELECT count(*) FROM \"Config_NV\" WHERE \"Controller_ID\" = 2 AND \"ChangedOrNot\" = 1"),
                  c.targetRows)
            << "the copy leaves the change flags alone";
    }
    // Controller 9 has no rows. As a source here, and as a destination below, it gives 0.
    EXPECT_EQ(db.CopyConfigNVInfoFromSourceToTarget(3, 1, 2, 3, 1, 9), 0);
    // A list shorter than the destination is accepted: one value replaces the first row, nci0.
    EXPECT_EQ(db.CopyConfigNVInfoToDest({"x"}, 3, 1, 1), 1);
    EXPECT_EQ(value("nci0"), QString("x"));
    EXPECT_EQ(db.CopyConfigNVInfoToDest({"x"}, 3, 1, 9), 0);
}

TEST_F(ConfigNV, FailureToStoreIsReported)
{
    templateNV("nciSetpoints", "0a0b", 0);
    ASSERT_EQ(db.AddControllerEntryToConfigNvTable(3, 1, 1, kType), 1);
    // The trigger makes SQLite abort every update of the table, standing in for a failed write.
    // SetNVDataInProjDbs turns that into a 0 and the old value stays.
    db.ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE UPDATE ON \"Config_NV\" BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_EQ(db.SetNVDataInProjDbs(3, 1, 1, "nciSetpoints", "0c0d"), 0);
    EXPECT_EQ(value("nciSetpoints"), QString("0a0b"));
}

// Marking every configuration NV of a controller is one change: a row that cannot be written
// leaves none of them marked, and the next commission still sends them all.
TEST_F(ConfigNV, MarkingAllStopsWholeOrNotAtAll)
{
    templateNV("nciSetpoints", "0a0b", 0);
    templateNV("nciIoSelect", "01", 0);
    templateNV("nciGain", "ff", 0);
    ASSERT_EQ(db.AddControllerEntryToConfigNvTable(3, 1, 1, kType), 1);
    auto marked = [&] {
        return count("SELECT count(*) FROM \"Config_NV\" WHERE \"ChangedOrNot\" = 1", {});
    };
    // The flags are cleared before the trigger exists, because clearing also updates the nciGain
    // row and would be refused.
    ASSERT_EQ(db.SetNVChangedStatus(3, 1, 1, 0), 1);
    // Only nciGain is refused, and it was created last. Rows written in that order would already
    // have two marks when the abort comes, which is what makes a missing rollback visible.
    db.ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE UPDATE ON \"Config_NV\" WHEN NEW.\"NVName\" = 'nciGain' "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Unlike the single-value write, which answers 0 when refused, marking all rows throws, so
    // callers need a handler.
    EXPECT_THROW(db.SetConfigNVsState(3, 1, 1, 1), CDBException);
    EXPECT_EQ(marked(), 0) << "the rows before the refused one are not left marked";
    db.ExecuteSQL("DROP TRIGGER \"refuse\"");
    EXPECT_EQ(db.SetConfigNVsState(3, 1, 1, 1), 1);
    EXPECT_EQ(marked(), 3);
    EXPECT_EQ(db.SetNVChangedStatus(3, 1, 1, 0), 1);
    EXPECT_EQ(marked(), 0);
}

} // namespace
