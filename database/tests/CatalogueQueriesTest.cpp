// Further catalogue queries (units, remote points, file variables, configuration NVs, sensors, logs,
// associations, enumeration rows) and the monitoring layouts.
#include "CCorvexGenericDatabase.h"
#include "CatalogueCopy.h"
#include "GenericPoints.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Runs catalogue queries against private copies of the catalogues and pins both the return code
// and what each call does to the caller's variables. SetUp points the catalogue folder at a
// temporary directory that also holds the generic test points, and gen opens a catalogue there by
// its type number when a query first needs it. A test that needs other rows builds an edited copy
// with catalogueCopy and installs it for one type before querying it. The folder is set through a
// free function and outlasts the fixture object, so TearDown clears it for the next test.
class Queries : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::UseCataloguesWithGenericPoints(catalogues)); }
    void TearDown() override { SetGenericDatabaseFolder({}); }

    testsupport::TempDir catalogues;
    testsupport::TempDir dir;
    // Declared after both directories, so it is destroyed before them, while the files it may hold
    // open still exist.
    CCorvexGenericDatabase gen;
};

TEST_F(Queries, EngineeringUnits)
{
    // The units are numbered 1 to 20, so 0 and 21 are the nearest numbers outside the table and
    // answer an empty string.
    EXPECT_EQ(gen.Get_metric_unit(0), QString());
    EXPECT_EQ(gen.Get_metric_unit(21), QString());
    EXPECT_EQ(gen.Get_metric_unit(20), "h");
    EXPECT_EQ(gen.Get_british_unit(1), "DegF");
    // The -1 values are markers: an unknown unit has to leave the caller's factor as it was, so 21
    // is asked before the known unit 1.
    float factor = -1, offset = -1;
    gen.Get_metric_to_british_conversion_details(21, factor, offset);
    EXPECT_EQ(factor, -1);
    // Metric to British multiplies by the factor and then adds the offset: 100 DegC gives 100 *
    // 1.8 + 32 = 212 DegF.
    gen.Get_metric_to_british_conversion_details(1, factor, offset);
    EXPECT_FLOAT_EQ(factor, 1.8f);
    EXPECT_FLOAT_EQ(offset, 32.0f);

    QStringList british, metric;
    // The first argument picks the system, 0 for British and 1 for metric. The sizes are asserted
    // before first() is called, since first() on an empty QStringList is not allowed.
    EXPECT_EQ(gen.GetEngineeringUnitsNames(0, british), 1);
    EXPECT_EQ(gen.GetEngineeringUnitsNames(1, metric), 1);
    ASSERT_EQ(british.size(), 20);
    ASSERT_EQ(metric.size(), 20);
    EXPECT_EQ(british.first(), "DegF");
    EXPECT_EQ(metric.first(), "DegC");
}

TEST_F(Queries, RemotePoints)
{
    // The list starts with an entry of its own to show that the query appends and does not clear
    // what the caller collected before.
    QStringList names{"earlier"};
    EXPECT_EQ(gen.GetRemoteNVList(5, 10, 0, "AI", names), 1);
    EXPECT_EQ(names, (QStringList{"earlier", "FCU Space Temp", "FCU Unit Status"}));
    EXPECT_EQ(gen.GetRemoteNVList(5, 66, 0, "AI", names), 0);

    // A point that is one field of an NV comes back as "NV:field" with kind 3; a point that is a
    // whole NV comes back as the bare NV name with kind 1. Callers have to handle a reference
    // without a colon.
    QString reference = "kept";
    int kind = -1;
    EXPECT_EQ(gen.GetRemotePointDetails(5, 10, "AI", "FCU Space Temp", reference, kind), 1);
    EXPECT_EQ(reference, "nvoSpaceTemp:SpaceTemp");
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(gen.GetRemotePointDetails(5, 10, "AI", "FCU Unit Status", reference, kind), 1);
    EXPECT_EQ(reference, "nvoUnitStatus");
    EXPECT_EQ(kind, 1);
    // Pasted into the statement text, this name would end the quoted string and match every row.
    // The answer 0 shows it is compared as a plain name, and the reference found before stays in
    // place.
    EXPECT_EQ(gen.GetRemotePointDetails(5, 10, "AI", "x' OR 'a'='a", reference, kind), 0);
    EXPECT_EQ(reference, "nvoUnitStatus");

    QString friendly;
    // The same mapping the other way round: from the NV and its field back to the point's name,
    // here for remote type 3.
    EXPECT_EQ(gen.GetRemoteUserFriendlyName(5, 3, "AI", "nvoSpaceTemp", "SpaceTemp", friendly), 1);
    EXPECT_EQ(friendly, "VAV Space Temp");
}

TEST_F(Queries, NVListsAndIndexes)
{
    QStringList outputs, all, mech;
    // The second argument 1 selects outputs and 105 the type, so the input nviSpaceTemp, which the
    // generic points also bring, must not appear.
    EXPECT_EQ(gen.GetSNVT_nvlist(10, 1, 105, outputs), 1);
    EXPECT_EQ(outputs, QStringList{"nvoSpaceTemp"});
    EXPECT_EQ(gen.GetControllerNVs(66, all), 1);
    EXPECT_EQ(all, (QStringList{"nviInUse",      "nciDeviceName", "nvoDrvSpeed",   "nviDrvSpeedStpt", "nvoDrvCurnt",
                                "nciMaxSpeed",   "nciMinSpeed",   "nciNmlSpeed",   "nciNmlFreq",      "nciSndHrtBt",
                                "nciRcvHrtBt",   "nciSpeedDelta", "nciCurrDlta",   "nciPwrDelta",     "nciEnrgyDlt",
                                "nciParDelta",   "nciDrvSpeedScale", "nciRampUpTm", "nciRampDownTm",  "NciParInPt",
                                "NciParOutPt",   "NciEeprSave",   "nvoDrvFault",   "nvoDrvEnergy",    "nviFaultReset",
                                "nviCntrReset"}));
    EXPECT_EQ(gen.GetNVNameByTarnMechIDFromGenDBS(66, 9, mech), 0);

    QList<unsigned short> indexes;
    EXPECT_EQ(gen.GetAllNVIndexesFromGenDbs(66, indexes), 1);
    // Builds 0 to 25, one index for each of the 26 names above. Comparing whole lists demands
    // ascending order with no gap and no repeat.
    QList<unsigned short> all26;
    for (unsigned short i = 0; i < 26; ++i)
        all26 << i;
    EXPECT_EQ(indexes, all26);

    QString product;
    EXPECT_EQ(gen.GetProductIDFromGenDbs(46, product), 1);
    EXPECT_EQ(product, "K2410CS");
}

// Without its NV table each of the three queries fails inside the database engine. They have to
// answer 0, add nothing and show no message. One list is shared by the three calls, so the check
// at the end covers them all.
TEST_F(Queries, NVListsAbsorbADamagedTable)
{
    ASSERT_EQ(gen.InstallDatabase(10, catalogueCopy(dir, 10, {"DROP TABLE \"Controller_NV\""})), 1);
    QStringList names;
    EXPECT_EQ(gen.GetSNVT_nvlist(10, 1, 105, names), 0);
    EXPECT_EQ(gen.GetControllerNVs(10, names), 0);
    EXPECT_EQ(gen.GetNVNameByTarnMechIDFromGenDBS(10, 0, names), 0);
    EXPECT_TRUE(names.isEmpty());
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST_F(Queries, FileVariables)
{
    unsigned char hmr = 5, fcu = 10;
    // The building manager's rows of each application version: the shipped ones of 2.4 and a test
    // row of an older layout.
    ASSERT_EQ(gen.InstallDatabase(hmr, catalogueCopy(dir, hmr,
                                                     {"INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", "
                                                      "\"Name\", \"FileIndex\", \"Class\", \"FileVarOffset\", "
                                                      "\"FileVarLen\", \"Version\") VALUES "
                                                      "(5, 'Object_Name_Table', 9, 1, 0, 396, '2.3')"})),
              1);
    QString objectNames = "Object_Name_Table";
    int index = -1, offset = -1, length = -1;
    unsigned char fvClass = 0;
    // Two rows now carry the same name, and the version text decides between them: "2.3" gives
    // file 9 with length 396, "2.4" gives file 1 with length 414. A version that has no row
    // answers 0 and leaves the 414 of the call before.
    EXPECT_EQ(gen.GetFVInfoFromGenDbs(hmr, objectNames, index, offset, length, fvClass, "2.3"), 1);
    EXPECT_EQ(QList<int>({index, offset, length}), QList<int>({9, 0, 396}));
    EXPECT_EQ(gen.GetFVInfoFromGenDbs(hmr, objectNames, index, offset, length, fvClass, "2.4"), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(length, 414);
    EXPECT_EQ(gen.GetFVInfoFromGenDbs(hmr, objectNames, index, offset, length, fvClass, "9.9"), 0);
    EXPECT_EQ(length, 414);
    QString params = "FCU_Parameters";
    // The FCU's variable is found under a version text that names no real version, so the version
    // does not decide the answer for this type.
    EXPECT_EQ(gen.GetFVInfoFromGenDbs(fcu, params, index, offset, length, fvClass, "any"), 1);
    EXPECT_EQ(fvClass, 1);
    int downloadable = -1;
    // This shorter overload reports the downloadable flag and not the place of the variable.
    EXPECT_EQ(gen.GetFVInfoFromGenDbs(fcu, params, downloadable), 1);
    EXPECT_EQ(downloadable, 1);

    // An image stored in several rows comes back joined.
    QString data = "old", misc = "Vav2Miscellaneous", none = "Nothing";
    // The old text must be replaced, not extended. A miss differs from the place lookup above: it
    // empties the caller's string.
    EXPECT_EQ(gen.GetFVDataFromGenDbs(3, misc, data), 1);
    EXPECT_EQ(data, QString(140, QLatin1Char('0')));
    EXPECT_EQ(gen.GetFVDataFromGenDbs(3, none, data), 0);
    EXPECT_TRUE(data.isEmpty());

    // names starts with one entry and pieces with none. The result holds an empty piece in front,
    // so pieces[1] still belongs to names[1].
    QStringList names{"Extra"}, pieces;
    EXPECT_EQ(gen.GetConfigFVsFromGenDbs(10, names, pieces), 1);
    EXPECT_EQ(names, (QStringList{"Extra", "FCU_Parameters"}));
    EXPECT_EQ(pieces, (QStringList{"", "0001020304050607"}));
}

TEST_F(Queries, FileTransferNVs)
{
    short request = -1, position = -1, status = -1;
    EXPECT_EQ(gen.GetFileTransferIndices(46, request, position, status), 1);
    EXPECT_EQ(request, 6) << "the K2410's nviFileReq";
    EXPECT_EQ(position, 7);
    EXPECT_EQ(status, 17);
    // Reset before each call; otherwise indexes left by the type before could hide a call that
    // writes nothing. Type 43 has no such NVs, and the marker -1 must survive its answer 0.
    request = position = status = -1;
    EXPECT_EQ(gen.GetFileTransferIndices(10, request, position, status), 1);
    EXPECT_EQ(request, 17);
    EXPECT_EQ(position, 16);
    EXPECT_EQ(status, 15);
    request = position = status = -1;
    EXPECT_EQ(gen.GetFileTransferIndices(43, request, position, status), 0);
    EXPECT_EQ(request, -1);

    short directory = -1;
    // The memory file directory is a separate lookup: the FCU has the three transfer NVs above and
    // still answers 0 here.
    EXPECT_EQ(gen.GetMemoryFileTransferIndices(30, directory), 1);
    EXPECT_EQ(directory, 6);
    EXPECT_EQ(gen.GetMemoryFileTransferIndices(10, directory), 0);
    QString nv = "nviFileReq";
    EXPECT_EQ(gen.GetFileDirectoryIndices(10, nv, 0), 1);
    EXPECT_EQ(gen.GetFileDirectoryIndices(43, nv, 0), 0);
}

TEST_F(Queries, ConfigurationNVsOnlineAndOffline)
{
    QStringList names, data;
    // Type 1 has seven configuration NVs in all: six that may be written online and nciIoSelect,
    // which belongs to the offline list below. Names and data run in parallel, hence the check of
    // equal sizes.
    EXPECT_EQ(gen.GetOnlineConfigNVsFromGenDbs(1, names, data), 1);
    EXPECT_FALSE(names.contains("nciIoSelect", Qt::CaseInsensitive));
    EXPECT_EQ(names.size(), data.size());
    EXPECT_EQ(names.size(), 6);

    // Unlike the lists that append, this query replaces both lists: "stale" is gone after a hit,
    // and a type without such NVs leaves them empty, not as they were.
    QStringList offNames{"stale"}, offData{"stale"};
    EXPECT_EQ(gen.GetOfflineConfigNVsFromGenDbs(1, offNames, offData), 1);
    EXPECT_EQ(offNames, QStringList{"nciIoSelect"});
    EXPECT_EQ(offData, QStringList{"190a02010605ffffffffffffffffffff0100"});
    EXPECT_EQ(gen.GetOfflineConfigNVsFromGenDbs(10, offNames, offData), 0);
    EXPECT_TRUE(offNames.isEmpty());
    EXPECT_TRUE(offData.isEmpty());

    QString value;
    EXPECT_EQ(gen.GetNciConfigDataFromGenDbs(10, "nciFanConfig", value), 1);
    EXPECT_EQ(value, "10");
    EXPECT_EQ(gen.GetNciConfigDataFromGenDbs(10, "nciNone", value), 0);
}

TEST_F(Queries, SensorsLogsAssociationsAndEnumerationRows)
{
    // The doubled apostrophe is SQL's way to store a single one, so the sensor is named Setra's
    // 0-10 V. It shows that a name with an apostrophe can be looked up and that the match is on
    // the whole name, since "Setra" finds nothing.
    ASSERT_EQ(gen.InstallDatabase(5, catalogueCopy(dir, 5,
                                                   {"INSERT INTO \"Sensors\" (\"Controller_Type\", \"SensorType\", "
                                                    "\"Sensor_Name\", \"Output_High\") VALUES (5, 'Pressure', "
                                                    "'Setra''s 0-10 V', 250)"})),
              1);
    QStringList sensors;
    EXPECT_EQ(gen.GetSensorNames(5, "Voltage", sensors), 1);
    EXPECT_EQ(sensors, (QStringList{"Hum_S4420B", "Hum_S4420C", "Enthalpy_S4410", "Digital_Active_Open",
                                    "Digital_Active_Short"}));
    float inLow = 0, inHigh = 0, outLow = 0, outHigh = 0;
    EXPECT_EQ(gen.GetSensorDataForHmrAI(5, "Pressure", "Setra's 0-10 V", inLow, inHigh, outLow, outHigh), 1);
    // The inserted row sets the high output and no other limit, so this is the one value checked.
    EXPECT_EQ(outHigh, 250);
    EXPECT_EQ(gen.GetSensorDataForHmrAI(5, "Pressure", "Setra", inLow, inHigh, outLow, outHigh), 0);

    QStringList logs;
    EXPECT_EQ(gen.GetLogTypeForControllerName(5, logs), 1);
    EXPECT_EQ(logs, (QStringList{"Trend", "Alarm", "Bypass", "Energy", "Runtime"}));

    QList<AssociateInfo> associations;
    // The answer depends on both types: controller 5 has one association with remote type 10 and
    // none with type 3.
    EXPECT_EQ(gen.Get_Associate_List(5, 10, associations), 1);
    ASSERT_EQ(associations.size(), 1);
    EXPECT_EQ(associations[0].RemoteNV, "nviSpaceTemp");
    EXPECT_EQ(associations[0].MasterNVType, 105);
    EXPECT_EQ(gen.Get_Associate_List(5, 3, associations), 0);

    QList<EnumInfo> enums;
    // An empty list with result 1 means the read worked and found no rows. Result 0 is what a null
    // list pointer gives at the end of this test, so callers can tell the two apart.
    EXPECT_EQ(gen.ReadEnumDataFromGenDbs(201, &enums), 1); // the serial adapter has no enumerations
    EXPECT_TRUE(enums.isEmpty());
    EXPECT_EQ(gen.ReadEnumDataFromGenDbs(10, &enums), 1);
    // In stored order: the shipped catalogue's rows (its application modes first), then the generic
    // test points' ten.
    ASSERT_GT(enums.size(), 15);
    EXPECT_EQ(enums[4].EnumName, "MODE_OFF");
    EXPECT_EQ(enums[4].EnumValue, 6);
    EXPECT_EQ(enums.last().EnumName, "FAN_OFF");
    EXPECT_EQ(enums.last().EnumValue, 2);
    EXPECT_EQ(gen.ReadEnumDataFromGenDbs(10, nullptr), 0);
}

// --- Monitoring layouts ---

class Monitoring : public Queries {
protected:
    // Replaces the layout of one type. The shipped rows and titles are deleted first so that the
    // test sees its own rows alone. Each row lists type, page, column, row, label, NV name, NV
    // index and group box. The titles are written for type 10 whatever type is installed, and page
    // 1 before page 0, so sorted titles cannot come from stored order. A failed ASSERT_EQ here
    // leaves this helper, not the test that called it.
    void install(unsigned char type, const QStringList& rows)
    {
        QStringList statements{"DELETE FROM \"Controller_monitoring\"", "DELETE FROM \"Controller_TabTitle\""};
        for (const QString& row : rows)
            statements << "INSERT INTO \"Controller_monitoring\" (\"Controller_Type\", \"Tab_no\", \"Col_no\", "
                          "\"Row_no\", \"Label\", \"NVName\", \"NVIndex\", \"GroupBoxID\") VALUES "
                              + row;
        statements << "INSERT INTO \"Controller_TabTitle\" (\"Controller_Type\", \"Tab_no\", \"Tab_title\", "
                      "\"Template_Type\") VALUES (10, 1, 'Second', 2), (10, 0, 'First', 1)";
        ASSERT_EQ(gen.InstallDatabase(type, catalogueCopy(dir, type, statements)), 1);
    }
};

TEST_F(Monitoring, PagesInOrderWithPointsByColumnThenRow)
{
    // The rows are stored out of order on purpose. Column is compared before row, so on page 0 the
    // point at column 0, row 2 precedes the one at column 1, row 0. Page 14 does not make it into
    // the result.
    install(10, {"(10, 5, 1, 0, 'p5 c1', 'nvoA', 9, 0)", "(10, 0, 1, 1, 'c1r1', 'nvoA', 9, 0)",
                 "(10, 0, 0, 2, 'c0r2', 'nvoA', 9, 0)", "(10, 0, 1, 0, 'c1r0', 'nvoA', 9, 0)",
                 "(10, 2, 0, 0, 'p2', 'nvoA', 9, 7)", "(10, 14, 0, 0, 'never', 'nvoA', 9, 0)"});
    QList<TabInfo> tabs;
    EXPECT_EQ(gen.FillControllerPropSheetInfo(10, tabs), 1);
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs[0].TabNo, 0);
    EXPECT_EQ(tabs[1].TabNo, 2);
    EXPECT_EQ(tabs[2].TabNo, 5);
    QStringList labels;
    for (const auto& point : tabs[0].Points)
        labels << point.Label;
    EXPECT_EQ(labels, (QStringList{"c0r2", "c1r0", "c1r1"}));
    EXPECT_EQ(tabs[1].Points[0].GroupBoxID, 7);
    EXPECT_EQ(tabs[1].Points[0].Reserved, 0);
    // The three points of page 0 share nvoA with index 9, so the page needs that NV once.
    ASSERT_EQ(tabs[0].NVList.size(), 1);
    EXPECT_EQ(tabs[0].NVList[0].NVIndex, 9);
    // Filling the pages leaves the titles empty; they come from the separate query below, together
    // with the template numbers in the same page order.
    EXPECT_TRUE(tabs[0].Title.isEmpty());

    QStringList titles;
    QList<unsigned int> templates;
    EXPECT_EQ(gen.GetTabTitlesForMonitoring(10, titles, &templates), 1);
    EXPECT_EQ(titles, (QStringList{"First", "Second"}));
    EXPECT_EQ(templates, (QList<unsigned int>{1, 2}));
}

// Page 0 of type 46 is the exception to the sorting: the point at column 1, row 1 stays first
// because it is stored first. Page 1 is sorted as usual, so "earlier" at column 0 moves ahead of
// "later".
TEST_F(Monitoring, ThermostatFirstPageKeepsCatalogueOrder)
{
    install(46, {"(46, 0, 1, 1, 'first', 'nvoA', 6, 0)", "(46, 0, 0, 0, 'second', 'nvoA', 6, 0)",
                 "(46, 1, 1, 1, 'later', 'nvoA', 6, 0)", "(46, 1, 0, 0, 'earlier', 'nvoA', 6, 0)"});
    QList<TabInfo> tabs;
    ASSERT_EQ(gen.FillControllerPropSheetInfo(46, tabs), 1);
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs[0].Points[0].Label, "first");
    EXPECT_EQ(tabs[1].Points[0].Label, "earlier");
}

TEST_F(Monitoring, NVEntriesFileVariablesFirstThenEachIndexOnce)
{
    // Index -1 marks a file variable. Those come first in row order with repeats kept, giving A,
    // B, A. The real indexes follow in ascending order, each once under the name of its first row:
    // index 3 is nvoThree and not nvoOther, and 5 comes last although its row is the first.
    install(10, {"(10, 3, 0, 0, '', 'nvoFive', 5, 0)", "(10, 3, 0, 1, '', 'A', -1, 0)",
                 "(10, 3, 0, 2, '', 'nvoThree', 3, 0)", "(10, 3, 0, 3, '', 'B', -1, 0)",
                 "(10, 3, 0, 4, '', 'nvoOther', 3, 0)", "(10, 3, 0, 5, '', 'A', -1, 0)"});
    TabInfo tab;
    tab.TabNo = 3;
    EXPECT_EQ(gen.GetAndFillNvIndexesForTab(10, 3, &tab), 1);
    QStringList entries;
    for (const auto& nv : tab.NVList)
        entries << QStringLiteral("%1:%2").arg(nv.NVName).arg(nv.NVIndex);
    EXPECT_EQ(entries, (QStringList{"A:-1", "B:-1", "A:-1", "nvoThree:3", "nvoFive:5"}));

    TabInfo empty;
    empty.TabNo = 9;
    EXPECT_EQ(gen.GetAndFillNvIndexesForTab(10, 9, &empty), 0);
    EXPECT_TRUE(empty.NVList.isEmpty());
}

TEST_F(Monitoring, PointsOfOnePageAndGroupBoxes)
{
    TabInfo tab;
    tab.TabNo = 1;
    EXPECT_EQ(gen.GetListOfMonitorPointsFromGenericDatabase(10, &tab), 1);
    ASSERT_EQ(tab.Points.size(), 8);
    EXPECT_EQ(tab.Points[0].Label, "Output 1");
    // Column 0 before column 1.
    EXPECT_EQ(tab.Points[5].NVField, "switch_level_cool_0");

    TabInfo none;
    none.TabNo = 12;
    // A leftover point shows that a page without points clears the caller's list as well as
    // answering 0.
    none.Points << MonitorPointInfo{};
    EXPECT_EQ(gen.GetListOfMonitorPointsFromGenericDatabase(10, &none), 0);
    EXPECT_TRUE(none.Points.isEmpty());

    // Both lists are appended to, but names starts empty here, so the 99 shifts them: ids[1]
    // belongs to names[0]. Callers that pair them by position must start with lists of equal
    // length.
    QList<unsigned int> ids{99};
    QStringList names;
    EXPECT_EQ(gen.GetGroupBoxNames(10, ids, names), 1);
    EXPECT_EQ(ids, (QList<unsigned int>{99, 1, 2, 3, 4, 5}));
    EXPECT_EQ(names, (QStringList{"Temperatures", "Setpoints", "Outputs", "Mode and Status", "Control Settings"}));

    ASSERT_EQ(gen.InstallDatabase(46, catalogueCopy(dir, 46, {"DROP TABLE \"GroupBoxNames\""})), 1);
    QList<unsigned int> noIds;
    EXPECT_EQ(gen.GetGroupBoxNames(46, noIds, names), 0);
    // A missing group box table does show one message, unlike the missing NV table in the test of
    // the damaged catalogue.
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_TRUE(noIds.isEmpty());
}

} // namespace
