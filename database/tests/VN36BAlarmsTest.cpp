/*
 * Stores alarms and trends for an owner, reads them back, and changes and deletes them. The
 * fixture registers the devices first, because adding looks a device up, by subnet and node in
 * mode 0 or by Neuron ID in mode 1. Reads fill a map keyed by name. Their last argument goes in as
 * a request for Neuron IDs and comes out as a status, with 100 for a refused version and -1 when
 * the IDs cannot be supplied. Trend points lie in a second table, and their rows have to follow
 * the trend when it is renamed or deleted.
 */
#include "VN36BTablesFixture.h"

namespace {

// Sets just the name and the device address; the other fields keep their defaults until a test
// fills them.
CAlarmInfo Alarm(const QString& name, int subnet, int node)
{
    CAlarmInfo alarm;
    alarm.szAlarmName = name;
    alarm.nSubnetID = subnet;
    alarm.nNodeID = node;
    return alarm;
}

// The fixed values differ from one another, so two swapped columns would show, and the system unit
// 7 differs from the 95 of an unconfigured point. The point index is left at its default; the
// store has to work out the position.
CTrendPointConfig Point(int subnet, int node, int nvIndex)
{
    CTrendPointConfig point;
    point.nIsConfigured = 1;
    point.ushSubnetID = uint16_t(subnet);
    point.ushNodeID = uint16_t(node);
    point.ushNvIndex = uint16_t(nvIndex);
    point.ushObjectId = 2;
    point.ushNvFieldIndex = 4;
    point.ushDeviceID = 12;
    point.nSysUnit = 7;
    point.nDisplayUnit = 8;
    point.NvFieldDataType = 3;
    return point;
}

} // namespace

// Adds two devices to network kNet and one to the next network, which must not be found from kNet.
class VN36BAlarms : public VN36BProject {
protected:
    void SetUp() override
    {
        VN36BProject::SetUp();
        AddDevice(kNet, 1, 5, "AHU-1", 12, "00A0B1C2D3E4");
        AddDevice(kNet, 1, 6, "Meter", 46, "00A0B1C2D3E5");
        AddDevice(kNet + 1, 2, 9, "Elsewhere", 12, "00A0B1C2D3E6");
    }
};

TEST_F(VN36BAlarms, AlarmStoreReadUpdateDelete)
{
    CAlarmInfo alarm = Alarm("High temp", 1, 5);
    alarm.uchPriority = 3;
    // Both limits have an exact binary form, so they can be compared with EXPECT_EQ after the
    // round trip through the database.
    alarm.fMinimum = -2.5f;
    alarm.fMaximum = 28.25f;
    alarm.nNVFieldDataType = 4;
    alarm.nSysUnits = 10;
    alarm.nDisplayUnit = 11;
    alarm.nPreDelay = 2;
    alarm.nPostDelay = 3;
    alarm.uchDisable = 1;
    alarm.ushDeviceID = 12;
    // The largest 16-bit value, which must come back neither negative nor cut.
    alarm.ushObjectId = 65535;
    alarm.ushNvIndex = 17;
    alarm.ushNvFieldIndex = 2;
    alarm.strDisplayName = "not stored";
    ASSERT_EQ(db.AddVN36BAlarmsInfo(kNet, kOwner, &alarm, 0), 1);
    // The same name under a second owner is accepted as a row of its own. Reads, updates and
    // deletions for the first owner have to leave it alone.
    CAlarmInfo other = Alarm("High temp", 1, 5);
    ASSERT_EQ(db.AddVN36BAlarmsInfo(kNet, kOtherOwner, &other, 0), 1);

    CAlarmInfoMap map;
    int flag = 0;
    ASSERT_EQ(db.GetVN36BAlarmsInfo(kOwner, &map, "", flag), 1);
    ASSERT_EQ(map.size(), 1u);
    const CAlarmInfo& read = *map.at("High temp");
    EXPECT_EQ(read.uchPriority, 3);
    EXPECT_EQ(read.fMinimum, -2.5f);
    EXPECT_EQ(read.fMaximum, 28.25f);
    EXPECT_EQ(read.nNVFieldDataType, 4);
    EXPECT_EQ(read.nSysUnits, 10);
    EXPECT_EQ(read.nDisplayUnit, 11);
    EXPECT_EQ(read.nPreDelay, 2);
    EXPECT_EQ(read.nPostDelay, 3);
    EXPECT_EQ(read.uchDisable, 1);
    EXPECT_EQ(read.ushDeviceID, 12);
    EXPECT_EQ(read.ushObjectId, 65535);
    EXPECT_EQ(read.ushNvIndex, 17);
    EXPECT_EQ(read.ushNvFieldIndex, 2);
    EXPECT_EQ(read.nSubnetID, 1);
    EXPECT_EQ(read.nNodeID, 5);
    EXPECT_TRUE(read.strDisplayName.isEmpty());
    EXPECT_EQ(flag, 0);

    // An empty stored name finds the row by the record's own name; a new name renames.
    alarm.nPreDelay = 9;
    ASSERT_EQ(db.UpdateVN36BAlarmsInfo(kOwner, &alarm, ""), 1);
    alarm.szAlarmName = "Overheat";
    ASSERT_EQ(db.UpdateVN36BAlarmsInfo(kOwner, &alarm, "High temp"), 1);
    // The row is called "Overheat" by now, so the old name finds nothing and the result is 0, even
    // though the second owner still has a "High temp".
    EXPECT_EQ(db.UpdateVN36BAlarmsInfo(kOwner, &alarm, "High temp"), 0);
    map.clear();
    ASSERT_EQ(db.GetVN36BAlarmsInfo(kOwner, &map, "", flag), 1);
    ASSERT_EQ(map.count("Overheat"), 1u);
    EXPECT_EQ(map.at("Overheat")->nPreDelay, 9);

    CAlarmInfo second = Alarm("Low temp", 1, 5);
    ASSERT_EQ(db.AddVN36BAlarmsInfo(kNet, kOwner, &second, 0), 1);
    EXPECT_EQ(db.DeleteVN36BAlarmsInfo(kOwner, "Overheat"), 1);
    EXPECT_EQ(Count("AlarmConfig", "\"nVN36BID\" = 7"), 1);
    // An empty name deletes whatever alarms the owner has left, here "Low temp"; owner 8 keeps its
    // own.
    EXPECT_EQ(db.DeleteVN36BAlarmsInfo(kOwner, ""), 1);
    EXPECT_EQ(Count("AlarmConfig", "\"nVN36BID\" = 7"), 0);
    EXPECT_EQ(Count("AlarmConfig", "\"nVN36BID\" = 8"), 1);
}

// Each case adds one alarm, and storedSubnet and storedNode give the address expected in its row.
// In mode 1 that address comes from the device found, not from the zeros in the record.
TEST_F(VN36BAlarms, DeviceIsFoundByNodeOrNeuronID)
{
    struct Case {
        int network, subnet, node;
        const char* neuronId;
        int mode;
        int result, storedSubnet, storedNode;
    } cases[] = {
        {kNet, 1, 5, "", 0, 1, 1, 5},
        {kNet, 1, 7, "", 0, 0, 0, 0},                  // no such node
        {kNet, 0, 0, "00a0b1c2d3e5", 1, 1, 1, 6},      // Neuron ID in any letter case
        {kNet, 0, 0, "00A0B1C2D3E6", 1, 0, 0, 0},      // a device of another network
        {kNet, 1, 5 + 256, "", 0, 1, 1, 5},            // node stored as its low byte
    };
    int n = 0;
    for (const Case& c : cases) {
        // The counter rises here, so the messages below number the cases from 1, while the alarm
        // names start at "a0".
        CAlarmInfo alarm = Alarm(QString("a%1").arg(n++), c.subnet, c.node);
        alarm.strNeuronID = c.neuronId;
        EXPECT_EQ(db.AddVN36BAlarmsInfo(c.network, kOwner, &alarm, c.mode), c.result) << n;
        // A refused alarm leaves no row to compare.
        if (c.result == 0)
            continue;
        EXPECT_EQ(db.Scalar("SELECT \"Subnet_ID\" || '.' || \"Controller_ID\" FROM \"AlarmConfig\" WHERE "
                            "\"szAlarmName\" = ?",
                            {alarm.szAlarmName})
                      .toString(),
                  QString("%1.%2").arg(c.storedSubnet).arg(c.storedNode))
            << n;
    }
}

TEST_F(VN36BAlarms, VersionGateAndNodeMap)
{
    // The alarm is on the Meter, the device added with 46. The cases put the border between
    // 02.01.00, which is refused with flag 100 and an empty map, and 02.01.01, which is served. An
    // empty version is not checked at all.
    CAlarmInfo alarm = Alarm("Meter alarm", 1, 6);
    ASSERT_EQ(db.AddVN36BAlarmsInfo(kNet, kOwner, &alarm, 0), 1);
    struct Case {
        const char* version;
        int result;
    } cases[] = {{"02.01.00", 0}, {"02.00.07", 0}, {"02.01.01", 1}, {"02.02.00", 1}, {"", 1}};
    for (const Case& c : cases) {
        CAlarmInfoMap map;
        int flag = 0;
        EXPECT_EQ(db.GetVN36BAlarmsInfo(kOwner, &map, c.version, flag), c.result) << c.version;
        EXPECT_EQ(flag, c.result == 0 ? 100 : 0) << c.version;
        // One alarm is stored, so the expected size equals the expected result, 0 or 1.
        EXPECT_EQ(map.size(), size_t(c.result)) << c.version;
    }

    // Neuron IDs on request come from the node map of the caller's network.
    NodeNeuronIDMap.clear();
    CAlarmInfoMap map;
    // A flag of 1 asks for Neuron IDs. The node map has just been emptied, so they cannot be
    // supplied: the read fails and sets the flag to -1.
    int flag = 1;
    EXPECT_EQ(db.GetVN36BAlarmsInfo(kOwner, &map, "", flag), 0);
    EXPECT_EQ(flag, -1);
    ASSERT_EQ(db.GetSubnetNodeIdsAndNeuronIds(kNet), 1);
    // The failed read overwrote the flag, so the request has to be set again.
    flag = 1;
    ASSERT_EQ(db.GetVN36BAlarmsInfo(kOwner, &map, "", flag), 1);
    EXPECT_EQ(flag, 1);
    // Compared in upper case, since the letter case of the hexadecimal digits carries no meaning.
    EXPECT_EQ(map.at("Meter alarm")->strNeuronID.toUpper(), "00A0B1C2D3E5");
    // Emptied again, so that no later read finds the entries loaded here.
    NodeNeuronIDMap.clear();
}

TEST_F(VN36BAlarms, TrendPointsKeepTheirPositions)
{
    // A trend without configured points is stored as a trend row with no point rows.
    CTrendInfo empty;
    empty.szTrendName = "Empty";
    ASSERT_EQ(db.AddVN36BTrendsInfo(kNet, kOwner, &empty, 0), 1);
    EXPECT_EQ(Count("TrendConfig"), 1);
    EXPECT_EQ(Count("TrendPointConfig"), 0);

    CTrendInfo trend;
    trend.szTrendName = "Supply air";
    trend.nDisabled = 1;
    trend.TrendType = 2;
    trend.lStartDate = 46000.75;
    trend.nSamples = 500;
    trend.lInterval = 60;
    // Positions 2 and 7 have gaps around them: a store that closed the gaps would bring the points
    // back at 0 and 1.
    trend.TrendPoints[2] = Point(1, 5, 21);
    trend.TrendPoints[7] = Point(1, 6, 22);
    ASSERT_EQ(db.AddVN36BTrendsInfo(kNet, kOwner, &trend, 0), 1);

    CTrendInfoMap map;
    int flag = 0;
    ASSERT_EQ(db.GetVN36BTrendsInfo(kOwner, &map, "", flag), 1);
    ASSERT_EQ(map.size(), 2u);
    for (const CTrendPointConfig& point : map.at("Empty")->TrendPoints)
        EXPECT_EQ(point.nIsConfigured, 0);
    const CTrendInfo& read = *map.at("Supply air");
    EXPECT_EQ(read.nDisabled, 1);
    EXPECT_EQ(read.TrendType, 2);
    EXPECT_EQ(read.lStartDate, 46000.75);
    EXPECT_EQ(read.nSamples, 500);
    EXPECT_EQ(read.lInterval, 60);
    // Slots without a stored point keep their defaults, which are not configured, index 0 and unit
    // 95. For a stored point the index equals its slot.
    for (int p = 0; p < CTrendInfo::kPoints; ++p) {
        const CTrendPointConfig& point = read.TrendPoints[p];
        bool configured = p == 2 || p == 7;
        EXPECT_EQ(point.nIsConfigured, configured ? 1 : 0) << p;
        EXPECT_EQ(point.lTrendPointIndex, configured ? p : 0) << p;
        EXPECT_EQ(point.nSysUnit, configured ? 7 : 95) << p;
    }
    EXPECT_EQ(read.TrendPoints[7].ushNodeID, 6);
    EXPECT_EQ(read.TrendPoints[7].ushNvIndex, 22);
    EXPECT_EQ(read.TrendPoints[7].ushObjectId, 2);
    EXPECT_EQ(read.TrendPoints[7].ushNvFieldIndex, 4);
    EXPECT_EQ(read.TrendPoints[7].ushDeviceID, 12);
    EXPECT_EQ(read.TrendPoints[7].nDisplayUnit, 8);
    EXPECT_EQ(read.TrendPoints[7].NvFieldDataType, 3);

    // The gate applies to the points' devices as well.
    map.clear();
    // Point 7 is on the Meter, so this version gets the whole read refused and not just that point
    // left out.
    EXPECT_EQ(db.GetVN36BTrendsInfo(kOwner, &map, "02.01.00", flag), 0);
    EXPECT_EQ(flag, 100);

    EXPECT_EQ(db.DeleteVN36BTrendsPointsInfo(kOwner, "Supply air", 2), 1);
    // No point is stored at 3, yet deleting it counts as success. Point 2 went with the call
    // before, so the one row left is point 7.
    EXPECT_EQ(db.DeleteVN36BTrendsPointsInfo(kOwner, "Supply air", 3), 1);
    EXPECT_EQ(Count("TrendPointConfig"), 1);
}

// In mode 1 a point is matched by its Neuron ID, and the zero address given here is replaced by
// that of the device found, subnet 1 and node 5. A point with an unknown ID is left out while the
// add still returns 1, whereas an alarm with an unknown device is refused.
TEST_F(VN36BAlarms, NeuronIDModeLeavesUnknownPointsOut)
{
    CTrendInfo trend;
    trend.szTrendName = "Uploaded";
    trend.TrendPoints[0] = Point(0, 0, 1);
    trend.TrendPoints[0].strNeuronID = "00A0B1C2D3E4";
    trend.TrendPoints[1] = Point(0, 0, 2);
    trend.TrendPoints[1].strNeuronID = "FFFFFFFFFFFF";
    ASSERT_EQ(db.AddVN36BTrendsInfo(kNet, kOwner, &trend, 1), 1);
    EXPECT_EQ(Count("TrendPointConfig"), 1);
    EXPECT_EQ(Count("TrendPointConfig", "\"Subnet_ID\" = 1 AND \"Controller_ID\" = 5 AND \"lTrendPointIndex\" = 0"),
              1);
}

// Points are addressed by owner, trend name and index. A rename therefore has to carry them along
// and a deletion has to remove them, or they would turn up in a later trend of the same name.
TEST_F(VN36BAlarms, RenamedOrDeletedTrendLeavesNoPoints)
{
    CTrendInfo trend;
    trend.szTrendName = "Zone";
    trend.TrendPoints[1] = Point(1, 5, 1);
    trend.TrendPoints[4] = Point(1, 5, 2);
    ASSERT_EQ(db.AddVN36BTrendsInfo(kNet, kOwner, &trend, 0), 1);
    // An equal copy for the other owner, whose two points have to survive the steps below.
    CTrendInfo other = trend;
    ASSERT_EQ(db.AddVN36BTrendsInfo(kNet, kOtherOwner, &other, 0), 1);

    // The update writes each point at its point index.
    CTrendInfoMap map;
    int flag = 0;
    ASSERT_EQ(db.GetVN36BTrendsInfo(kOwner, &map, "", flag), 1);
    // This refers to the object held by the map, so it must not be used once the map is cleared
    // below.
    CTrendInfo& read = *map.at("Zone");
    read.szTrendName = "Zone east";
    read.TrendPoints[4].nIsConfigured = 0;
    read.TrendPoints[6] = Point(1, 6, 3);  // configured since the read: no point index yet
    ASSERT_EQ(db.UpdateVN36BTrendsInfo(kNet, kOwner, &read, "Zone"), 1);
    // Points 1 and 6 remain; the row of point 4 is gone because its configured flag was cleared
    // before the update.
    EXPECT_EQ(Count("TrendPointConfig", "\"nVN36BID\" = 7"), 2);
    map.clear();
    ASSERT_EQ(db.GetVN36BTrendsInfo(kOwner, &map, "", flag), 1);
    ASSERT_EQ(map.count("Zone"), 0u);
    const CTrendInfo& renamed = *map.at("Zone east");
    EXPECT_EQ(renamed.TrendPoints[1].nIsConfigured, 1);
    EXPECT_EQ(renamed.TrendPoints[4].nIsConfigured, 0);
    EXPECT_EQ(renamed.TrendPoints[6].nIsConfigured, 1);
    EXPECT_EQ(renamed.TrendPoints[6].ushNvIndex, 3);
    // Point 6 came without an index of its own. Stored with the default 0, it would have appeared
    // in this slot.
    EXPECT_EQ(renamed.TrendPoints[0].nIsConfigured, 0);

    // A new trend under the former name starts without points.
    CTrendInfo again;
    again.szTrendName = "Zone";
    ASSERT_EQ(db.AddVN36BTrendsInfo(kNet, kOwner, &again, 0), 1);
    map.clear();
    ASSERT_EQ(db.GetVN36BTrendsInfo(kOwner, &map, "", flag), 1);
    for (const CTrendPointConfig& point : map.at("Zone")->TrendPoints)
        EXPECT_EQ(point.nIsConfigured, 0);

    ASSERT_EQ(db.DeleteVN36BTrendsInfo(kOwner, "Zone east"), 1);
    EXPECT_EQ(Count("TrendConfig", "\"szTrendName\" = 'Zone east'"), 0);
    EXPECT_EQ(Count("TrendPointConfig", "\"nVN36BID\" = 7"), 0);
    // The trend left is the new "Zone", which the deletion by name did not touch.
    EXPECT_EQ(Count("TrendConfig", "\"nVN36BID\" = 7"), 1);
    // The empty name deletes the owner's remaining trends, while the other owner keeps both points
    // of its copy.
    ASSERT_EQ(db.DeleteVN36BTrendsInfo(kOwner, ""), 1);
    EXPECT_EQ(Count("TrendConfig", "\"nVN36BID\" = 7"), 0);
    EXPECT_EQ(Count("TrendPointConfig", "\"nVN36BID\" = 8"), 2);
}

TEST_F(VN36BAlarms, UnreadablePointTableFailsTheRead)
{
    // The trend has no points, yet reading it still needs the point table, so dropping that table
    // is enough to make the read fail.
    CTrendInfo trend;
    trend.szTrendName = "Zone";
    ASSERT_EQ(db.AddVN36BTrendsInfo(kNet, kOwner, &trend, 0), 1);
    db.ExecuteSQL("DROP TABLE \"TrendPointConfig\"");
    CTrendInfoMap map;
    int flag = 0;
    EXPECT_EQ(db.GetVN36BTrendsInfo(kOwner, &map, "", flag), 0);
    // A failed read hands out no trend without its points, and it raises exactly one message.
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(testsupport::messages().count(), 1);
}
