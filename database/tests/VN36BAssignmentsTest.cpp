#include "VN36BTablesFixture.h"

namespace {

std::unique_ptr<CScheduleAssignInfo> Entry(int subnet, int node, int objectId, int scheduleId, int type = 12)
{
    auto entry = std::make_unique<CScheduleAssignInfo>();
    entry->ushNetworkID = kNet;
    entry->ushSubnetID = uint16_t(subnet);
    entry->ushNodeID = uint16_t(node);
    entry->nObjectID = uint16_t(objectId);
    entry->nGlobalScheduleID = scheduleId;
    entry->ushDeviceID = uint16_t(type);
    return entry;
}

std::unique_ptr<CScheduleAssignInfo> Uploaded(const QString& neuronId, int objectId, int scheduleId)
{
    auto entry = std::make_unique<CScheduleAssignInfo>();
    entry->strNeuronID = neuronId;
    entry->nObjectID = uint16_t(objectId);
    entry->nGlobalScheduleID = scheduleId;
    return entry;
}

} // namespace

class VN36BAssignments : public VN36BProject {
protected:
    void SetUp() override
    {
        VN36BProject::SetUp();
        a = AddDevice(kNet, 1, 5, "A", 12, "00000000000A");
        b = AddDevice(kNet, 1, 6, "B", 12, "00000000000B");
        c = AddDevice(kNet, 2, 7, "C", 30, "00000000000C");
        AddObject(kNet, 2, 7, 3, "Lights");
        AddObject(kNet, 2, 7, 4, "Fans");
        AddDevice(kNet, 1, 125, "VN36B", 43, "0000000000B1", kOwner);
        AddDevice(kNet, 2, 125, "VN36B-2", 43, "0000000000B2", kOtherOwner);
        for (int id : {0, 2}) {
            CGlobalScheduleConfig schedule;
            schedule.szGlobalScheduleName = QString("G%1").arg(id);
            schedule.nGlobalSchedID = id;
            ASSERT_EQ(db.AddVN36BGlobalsInfo(kOwner, &schedule, 0), 1);
        }
        CGlobalScheduleConfig foreign;
        foreign.szGlobalScheduleName = "Foreign";
        ASSERT_EQ(db.AddVN36BGlobalsInfo(kOtherOwner, &foreign, 0), 1);
    }

    int Store(long owner, CScheduleAssignList& entries, int scheduleId, int mode = 0)
    {
        return db.AddVN36BSchedAssignInfo(owner, &entries, uint8_t(scheduleId), mode);
    }

    CScheduleAssignList ThreeTargets(int scheduleId)
    {
        CScheduleAssignList entries;
        entries.push_back(Entry(1, 5, 0, scheduleId));
        entries.push_back(Entry(1, 6, 0, scheduleId));
        entries.push_back(Entry(2, 7, 3, scheduleId, 30));
        return entries;
    }

    long a = 0, b = 0, c = 0;
};

TEST_F(VN36BAssignments, StoringAndClearingCountsMarksUpAndDown)
{
    CScheduleAssignList entries = ThreeTargets(2);
    ASSERT_EQ(Store(kOwner, entries, 2), 1);
    EXPECT_EQ(Count("ScheduleAssignment"), 3);
    EXPECT_EQ(ControllerScheduled(a), 1);
    EXPECT_EQ(ControllerScheduled(b), 1);
    EXPECT_EQ(ControllerScheduled(c), 0) << "an object target marks the object, not its controller";
    EXPECT_EQ(ObjectScheduled(kNet, 2, 7, 3), 1);

    // Storing the same list again replaces, it does not add up.
    ASSERT_EQ(Store(kOwner, entries, 2), 1);
    EXPECT_EQ(Count("ScheduleAssignment"), 3);
    EXPECT_EQ(ControllerScheduled(a), 1);
    EXPECT_EQ(ObjectScheduled(kNet, 2, 7, 3), 1);

    CScheduleAssignList none;
    ASSERT_EQ(Store(kOwner, none, 2), 1);
    EXPECT_EQ(Count("ScheduleAssignment"), 0);
    EXPECT_EQ(ControllerScheduled(a), 0);
    EXPECT_EQ(ControllerScheduled(b), 0);
    EXPECT_EQ(ObjectScheduled(kNet, 2, 7, 3), 0);

    // Releasing never goes below 0.
    db.ExecuteSQL("INSERT INTO \"ScheduleAssignment\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                  "\"nObjectID\", \"nGlobalScheduleID\", \"nVN36BID\") VALUES (3, 2, 7, 4, 2, 7)");
    ASSERT_EQ(db.DeleteVN36BSchedAssignInfo(kOwner, 2), 1);
    EXPECT_EQ(ObjectScheduled(kNet, 2, 7, 4), 0);
}

TEST_F(VN36BAssignments, ReadGroupsBySchedule)
{
    CScheduleAssignList first;
    first.push_back(Entry(1, 5, 0, 0));
    ASSERT_EQ(Store(kOwner, first, 0), 1);
    CScheduleAssignList second = ThreeTargets(2);
    ASSERT_EQ(Store(kOwner, second, 2), 1);

    CScheduleAssignMap map;
    int flag = 0;
    ASSERT_EQ(db.GetVN36BSchedAssignInfo(kOwner, &map, "", flag), 1);
    ASSERT_EQ(map.size(), 2u);
    ASSERT_EQ(map.at("G0").size(), 1u);
    ASSERT_EQ(map.at("G2").size(), 3u);
    EXPECT_EQ(map.at("G2")[2]->nObjectID, 3);
    EXPECT_EQ(map.at("G2")[2]->ushSubnetID, 2);
    EXPECT_EQ(map.at("G2")[2]->ushNodeID, 7);
    EXPECT_EQ(map.at("G2")[2]->ushDeviceID, 30);
    EXPECT_EQ(map.at("G2")[0]->strGlobalScheduleName, "G2");

    NodeNeuronIDMap.clear();
    ASSERT_EQ(db.GetSubnetNodeIdsAndNeuronIds(kNet), 1);
    flag = 1;
    map.clear();
    ASSERT_EQ(db.GetVN36BSchedAssignInfo(kOwner, &map, "", flag), 1);
    EXPECT_EQ(map.at("G2")[2]->strNeuronID.toUpper(), "00000000000C");
    NodeNeuronIDMap.clear();

    // A row whose schedule is gone fails the read.
    db.ExecuteSQL("DELETE FROM \"GlobalSchedule\" WHERE \"nGlobalSchedID\" = 2");
    map.clear();
    flag = 0;
    EXPECT_EQ(db.GetVN36BSchedAssignInfo(kOwner, &map, "", flag), 0);
}

TEST_F(VN36BAssignments, UploadLeavesOutTargetsScheduledElsewhere)
{
    CScheduleAssignList foreign;
    foreign.push_back(Entry(1, 6, 0, 0));
    ASSERT_EQ(Store(kOtherOwner, foreign, 0), 1);
    CScheduleAssignList own;
    own.push_back(Entry(1, 5, 0, 0));
    ASSERT_EQ(Store(kOwner, own, 0), 1);

    // The upload replaces every assignment of the VN36B; its own former marks do not count.
    CScheduleAssignList uploaded;
    uploaded.push_back(Uploaded("00000000000a", 0, 2));
    uploaded.push_back(Uploaded("00000000000B", 0, 2));  // scheduled by the other VN36B
    uploaded.push_back(Uploaded("00000000000C", 3, 0));
    uploaded.push_back(Uploaded("FFFFFFFFFFFF", 0, 0));  // unknown: left out silently
    int mode = 1;
    ASSERT_EQ(db.AddVN36BSchedAssignInfo(kOwner, &uploaded, 2, mode), 1);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(Count("ScheduleAssignment", "\"nVN36BID\" = 7"), 2);
    EXPECT_EQ(Count("ScheduleAssignment", "\"nVN36BID\" = 7 AND \"Subnet_ID\" = 1 AND \"Controller_ID\" = 5 AND "
                                          "\"nGlobalScheduleID\" = 2 AND \"Network_ID\" = 3"),
              1);
    EXPECT_EQ(ControllerScheduled(a), 1);
    EXPECT_EQ(ControllerScheduled(b), 1);
    EXPECT_EQ(ObjectScheduled(kNet, 2, 7, 3), 1);

    // Nothing is touched when the schedule or the VN36B does not exist.
    mode = 1;
    EXPECT_EQ(db.AddVN36BSchedAssignInfo(kOwner, &uploaded, 5, mode), 0);
    EXPECT_EQ(db.AddVN36BSchedAssignInfo(99, &uploaded, 0, mode), 0);
    EXPECT_EQ(Count("ScheduleAssignment", "\"nVN36BID\" = 7"), 2);
    EXPECT_EQ(ControllerScheduled(a), 1);

    CScheduleAssignList clean;
    clean.push_back(Uploaded("00000000000A", 0, 0));
    mode = 1;
    ASSERT_EQ(db.AddVN36BSchedAssignInfo(kOwner, &clean, 0, mode), 1);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(ObjectScheduled(kNet, 2, 7, 3), 0);
}

TEST_F(VN36BAssignments, TargetTextsAndPruning)
{
    CScheduleAssignList entries = ThreeTargets(2);
    entries.push_back(Entry(2, 7, 0, 2, 30));
    ASSERT_EQ(Store(kOwner, entries, 2), 1);
    QStringList texts{"already there"};
    ASSERT_EQ(db.GetVN36BSchedAssignedControllersInfo(0, kOwner, texts), 1);
    EXPECT_EQ(texts, QStringList({"already there", "A", "B", "C:Lights", "C"}));

    ASSERT_EQ(db.DeleteSchedAssignmentsFromVN36B(kOwner, {"b", "C:Lights"}), 1);
    EXPECT_EQ(Count("ScheduleAssignment"), 3) << "the match is case-sensitive";
    EXPECT_EQ(ObjectScheduled(kNet, 2, 7, 3), 0);
    EXPECT_EQ(ControllerScheduled(b), 1);
}

TEST_F(VN36BAssignments, RemoveByVN36BNode)
{
    CScheduleAssignList entries = ThreeTargets(2);
    ASSERT_EQ(Store(kOwner, entries, 2), 1);
    EXPECT_EQ(db.RemoveScheduleAssignmentsByVN36B(kNet, 124), 0) << "no VN36B there";
    EXPECT_EQ(Count("ScheduleAssignment"), 3);
    ASSERT_EQ(db.RemoveScheduleAssignmentsByVN36B(kNet, 125), 1);
    EXPECT_EQ(Count("ScheduleAssignment"), 0);
    EXPECT_EQ(ControllerScheduled(a), 0);
    EXPECT_EQ(ObjectScheduled(kNet, 2, 7, 3), 0);
}
