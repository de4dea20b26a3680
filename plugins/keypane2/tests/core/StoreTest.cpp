// The Keypane's configuration through its file variables: what a save stores (record paging, the
// domain bit, devices without objects, groups, selections, splash rows) and what the load makes of it
// again, also when the project changed or the records hold what they should not.
#include "KeypaneFixture.h"

#include "CSubnet.h"
#include "TestPlugins.h"

using namespace keypane2;

namespace {

// Fills the Keypane's model by hand, saves it into the file variables, then either inspects the
// raw records or reloads and compares the model. A save packs devices, objects and groups into
// lists without gaps, and the records refer to each other by position in those lists. A load
// resolves these positions again and drops what has no counterpart in the project or in the lists.
// Several tests edit the records between save and load, to give the load contents that a save
// would not write.
class KeypaneStore : public KeypaneTest {
protected:
    // One of each kind of controller the tests show: their objects survive a load.
    void AddShown()
    {
        // A load keeps a device only if the project has a controller at its address, so tests that
        // reload need these two at nodes 20 and 21.
        ASSERT_NE(Add("M5100_1", ctype::M5100, 20), nullptr);
        ASSERT_NE(Add("K2410_1", ctype::K2410, 21), nullptr);
    }
};

TEST_F(KeypaneStore, AnEmptyKeypaneStoresNothingButItsSplashRowsAndReloadsTheSame)
{
    // A record that held counts before: the save writes 0 into each.
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciNumGDL", [](auto& image) { image.SetWord("nciNumGDL", 3); });
    Begin();
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 0);
    EXPECT_EQ(StoredWord("_nciNumLDL", "nciNumLDL"), 0);
    EXPECT_EQ(StoredWord("_nciNumGDL", "nciNumGDL"), 0);
    // A minimum of 1 means that no record of the controller was left with a lower mark.
    EXPECT_EQ(Value("SELECT MIN(\"ChangedOrNot\") FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = 40")
                  .toInt(),
              1)
        << "every record is marked for the next commissioning";
    // All eight rows are written even when nothing was set up, each with the default text at
    // column 1.
    const pluginkit::CConfigImage splash = Stored("_nciSplashScreenInfo");
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(splash.Byte(QStringLiteral("DataType_%1").arg(r)), 1) << r;
        EXPECT_EQ(splash.Byte(QStringLiteral("ColumnNo_%1").arg(r)), 1) << r;
        EXPECT_EQ(splash.Text(QStringLiteral("DisplayText_%1").arg(r)), "Velmora") << r;
    }
    Reload();
    EXPECT_TRUE(kp().Devices().empty());
    EXPECT_TRUE(kp().Groups().empty());
    EXPECT_EQ(kp().LiveGroups(), 0);
    for (const SplashRow& row : kp().SplashRows()) {
        EXPECT_EQ(row.DataType, SplashRow::Text);
        EXPECT_EQ(row.ColumnNo, 1);
        EXPECT_EQ(row.DisplayText, "Velmora");
        EXPECT_EQ(row.NVIndex, kNone);
    }
}

// The values sit at the edges: bits 0 and 39 are the first and last of the selection, and the
// names have the full length their fields allow.
TEST_F(KeypaneStore, ASaveReloadsAsTheSameModel)
{
    AddShown();
    PhysicalDevice* m5100 = Device("M5100_1");
    PhysicalDevice* k2410 = Device("K2410_1");
    LogicalObject* own = Object(m5100, kind::M5100Object, "x");
    own->SetSelected(0, true);
    own->SetSelected(39, true);
    own->PrimaryNV_Index = 39;
    own->bySchedType = 1;
    LogicalObject* thermostat = Object(k2410, kind::K2410Object, "y");
    // The first member is the number of objects in the group, and it has to agree with the
    // SetGroup calls below: one object in the first group, two in the second.
    kp().Groups() = {GroupEntry{1, "Lobby_and_first_floor_lights"}, GroupEntry{2, "All"}};
    kp().SetLiveGroups(2);
    own->SetGroup(1, true);
    thermostat->SetGroup(0, true);
    thermostat->SetGroup(1, true);
    kp().SplashRows()[2] = SplashRow{SplashRow::Point, k2410, thermostat, 7, "Space_temperature1", 1, ""};
    kp().SplashRows()[4].DataType = SplashRow::DateTime;
    kp().SplashRows()[5].DisplayText = "Welcome to the lobby, floor 1";
    // The text has 29 characters, so starting at column 2 it ends exactly at column 30.
    kp().SplashRows()[5].ColumnNo = 2;
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);

    Reload();
    ASSERT_EQ(kp().Devices().size(), 2u);
    const PhysicalDevice& first = *kp().Devices()[0];
    EXPECT_EQ(first.name, "M5100_1");
    EXPECT_EQ(first.byModelTypeIndex, ctype::M5100);
    ASSERT_EQ(first.objects.size(), 1u);
    const LogicalObject& loaded = *first.objects[0];
    EXPECT_EQ(loaded.sName, "M5100_1") << "a controller object takes its controller's name";
    EXPECT_TRUE(loaded.Selected(0));
    EXPECT_TRUE(loaded.Selected(39));
    EXPECT_EQ(loaded.SelectedCount(), 2);
    EXPECT_EQ(loaded.NVCount, 2);
    EXPECT_EQ(loaded.PrimaryNV_Index, 39);
    EXPECT_EQ(loaded.bySchedType, kNone) << "schedules are derived before each save, not read";
    EXPECT_TRUE(loaded.InGroup(1));
    EXPECT_FALSE(loaded.InGroup(0));
    EXPECT_EQ(loaded.groupCount, 1);
    const LogicalObject& second = *kp().Devices()[1]->objects[0];
    // The device index counts from 0, so 1 is the second stored device.
    EXPECT_EQ(second.byPhysDevIndex, 1);
    EXPECT_EQ(second.groupCount, 2);
    ASSERT_EQ(kp().Groups().size(), 2u);
    EXPECT_EQ(kp().Groups()[0].GroupName, "Lobby_and_first_floor_lights") << "group names of 28";
    EXPECT_EQ(kp().Groups()[1].ObjectCount, 2);
    EXPECT_EQ(kp().LiveGroups(), 2);
    const SplashRow& point = kp().SplashRows()[2];
    EXPECT_EQ(point.DataType, SplashRow::Point);
    // The row is stored with a position in the object list, and the load must turn it back into a
    // pointer to the newly loaded object and its device.
    EXPECT_EQ(point.object, &second);
    EXPECT_EQ(point.device, kp().Devices()[1].get());
    EXPECT_EQ(point.NVIndex, 7);
    EXPECT_EQ(point.NVLabel, "Space_temperature1") << "labels of 18";
    EXPECT_EQ(kp().SplashRows()[4].DataType, SplashRow::DateTime);
    EXPECT_EQ(kp().SplashRows()[5].DisplayText, "Welcome to the lobby, floor 1");
    EXPECT_EQ(kp().SplashRows()[5].ColumnNo, 2);
}

TEST_F(KeypaneStore, LongListsPageIntoTheNextRecordAndNodesCarryTheDomainBit)
{
    // With no domain 0 in use, nodes are stored with 0x80 added. The bit is worked out by
    // UpdateDomainBit, so the call has to follow the change in the table.
    Value("UPDATE \"Networks\" SET \"Domain_0_Length\" = 0");
    kp().UpdateDomainBit();
    ASSERT_EQ(kp().DomainBit(), 0x80);
    // 69 devices, the first 22 with two objects and the rest one: the 91st object is the 69th's.
    for (int d = 1; d <= 69; ++d) {
        PhysicalDevice* device = Device(1 + d / 100, d, ctype::M5100);
        Object(device, kind::M5100Object, QStringLiteral("D%1").arg(d));
        if (d <= 22)
            Object(device, kind::M5100Object, QStringLiteral("D%1b").arg(d));
    }
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    // A device record holds 68 places and an object record 90. There are 22 * 2 + 47 = 91 objects,
    // so the lists of 69 devices and 91 objects each run one entry into their second record.
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 69);
    EXPECT_EQ(StoredWord("_nciNumLDL", "nciNumLDL"), 91);
    // Node 69 with the domain bit is 69 | 0x80 = 197.
    EXPECT_EQ(StoredByte("_nciPDL_2", "byNodeAddress_1"), 69 | 0x80);
    EXPECT_EQ(StoredByte("_nciPDL_2", "byModelTypeIndex_1"), ctype::M5100);
    EXPECT_EQ(StoredByte("_nciPDL_2", "byNodeAddress_2"), 0) << "nothing after the last device";
    const pluginkit::CConfigImage first = Stored("_nciPDL_1");
    for (int k = 1; k <= 68; ++k)
        EXPECT_EQ(first.Byte(QStringLiteral("byNodeAddress_%1").arg(k)), k | 0x80) << k;
    EXPECT_EQ(Stored("_nciLDL_2").Text("sName_1"), "D69");
    // The index runs on across records: the first place of the second device record is position
    // 68, not 0.
    EXPECT_EQ(StoredByte("_nciLDL_2", "byPhysDevIndex_1"), 68);
    EXPECT_EQ(Stored("_nciLDL_1").Text("sName_90"), "D68");
}

TEST_F(KeypaneStore, TheLoadReadsTheSecondRecordsAtTheirFirstPlace)
{
    AddShown();
    // 68 devices no controller has, then the M5100 at the second record's first place; its object is
    // the 91st.
    for (int d = 1; d <= 68; ++d)
        Object(Device(3, d, ctype::M5100), kind::M5100Object, QStringLiteral("gone%1").arg(d));
    // Brings the objects in front of the M5100's to 68 + 22 = 90, which fills the first object
    // record exactly.
    for (int d = 1; d <= 22; ++d)
        Object(kp().Devices()[d - 1].get(), kind::M5100Object, "more");
    Object(Device("M5100_1"), kind::M5100Object, "x")->SetSelected(5, true);
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    Reload();
    ASSERT_EQ(kp().Devices().size(), 1u);
    EXPECT_EQ(kp().Devices()[0]->name, "M5100_1");
    ASSERT_EQ(kp().Devices()[0]->objects.size(), 1u);
    // The position is the one in the stored list, counted from 0, even though the 90 objects
    // before it were dropped at load.
    EXPECT_EQ(kp().Devices()[0]->objects[0]->storedPosition, 90);
    EXPECT_TRUE(kp().Devices()[0]->objects[0]->Selected(5));
}

TEST_F(KeypaneStore, ADeviceWithoutObjectsIsNotStoredAndTheNextOnesMoveUp)
{
    AddShown();
    // This device comes first in the list and has no object. If it were stored, node 20 would move
    // to the second place and both device indexes below would be one higher.
    Device(1, 30, ctype::M5100);
    Object(Device("M5100_1"), kind::M5100Object, "x");
    Object(Device("K2410_1"), kind::K2410Object, "y");
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 2);
    EXPECT_EQ(StoredByte("_nciPDL_1", "byNodeAddress_1"), 20);
    EXPECT_EQ(StoredByte("_nciPDL_1", "byNodeAddress_2"), 21);
    EXPECT_EQ(StoredByte("_nciLDL_1", "byPhysDevIndex_1"), 0);
    EXPECT_EQ(StoredByte("_nciLDL_1", "byPhysDevIndex_2"), 1);
    EXPECT_EQ(StoredByte("_nciLDL_1", "eType_2"), kind::K2410Object);
}

TEST_F(KeypaneStore, ADeviceWhoseControllerWasDeletedGoesAtLoadAndItsRowsShowText)
{
    AddShown();
    LogicalObject* own = Object(Device("M5100_1"), kind::M5100Object, "x");
    LogicalObject* thermostat = Object(Device("K2410_1"), kind::K2410Object, "y");
    kp().Groups() = {GroupEntry{2, "Both"}};
    kp().SetLiveGroups(1);
    own->SetGroup(0, true);
    thermostat->SetGroup(0, true);
    // One row for the object that will go and one for the object that stays, so the load is seen
    // to change just the affected row.
    kp().SplashRows()[0] = SplashRow{SplashRow::Point, kp().Devices()[0].get(), own, 3, "Mode", 1, "Hello"};
    kp().SplashRows()[1] = SplashRow{SplashRow::Point, kp().Devices()[1].get(), thermostat, 4, "Temp", 1, ""};
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    CController* m5100 = nullptr;
    for (CController* each : Subnet(1)->Controllers())
        if (each->GetName() == "M5100_1")
            m5100 = each;
    ASSERT_NE(m5100, nullptr);
    {
        // The host's deletion asks the Keypane plug-in to rewrite the records at once; here the load
        // meets them as they were.
        TestPlugins standIns(m_dir);
        ASSERT_TRUE(Subnet(1)->DeleteController(m5100));
    }

    Reload();
    ASSERT_EQ(kp().Devices().size(), 1u);
    EXPECT_EQ(kp().Devices()[0]->name, "K2410_1");
    const SplashRow& row = kp().SplashRows()[0];
    EXPECT_EQ(row.DataType, SplashRow::Text);
    EXPECT_EQ(row.object, nullptr);
    EXPECT_EQ(row.device, nullptr);
    EXPECT_EQ(row.NVIndex, kNone);
    EXPECT_EQ(row.NVLabel, "Mode") << "the texts stay";
    // The remaining device moves from the second place to the first, and its row must follow it by
    // object and not by the old position.
    EXPECT_EQ(kp().SplashRows()[1].DataType, SplashRow::Point);
    EXPECT_EQ(kp().Groups()[0].ObjectCount, 1) << "the object that went left its group";
}

TEST_F(KeypaneStore, AStoredSubnetOrNodeOfZeroDropsTheDevice)
{
    AddShown();
    // Node 20 does exist in subnet 1, so only the zero subnet keeps this device from being
    // matched. Both devices are saved normally; the load is what drops them.
    Object(Device(0, 20, ctype::M5100), kind::M5100Object, "a");
    Object(Device(1, 0, ctype::M5100), kind::M5100Object, "b");
    Object(Device("K2410_1"), kind::K2410Object, "c");
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    Reload();
    ASSERT_EQ(kp().Devices().size(), 1u);
    EXPECT_EQ(kp().Devices()[0]->name, "K2410_1");
}

TEST_F(KeypaneStore, DeletedGroupsLeaveNoGapAndTheBitsFollowTheNewNumbers)
{
    AddShown();
    LogicalObject* own = Object(Device("M5100_1"), kind::M5100Object, "x");
    // The third member marks a group as deleted. It stays in the list until the save, so the live
    // count is 2 with three entries. The last group has no objects but is kept, since being empty
    // is not being deleted.
    kp().Groups() = {GroupEntry{1, "First", true}, GroupEntry{1, "Second"}, GroupEntry{0, "Third"}};
    kp().SetLiveGroups(2);
    own->SetGroup(1, true);
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    EXPECT_EQ(StoredWord("_nciNumGDL", "nciNumGDL"), 2);
    EXPECT_EQ(Stored("_nciGroupEntryTable").Text("GroupName_1"), "Second");
    // The fields are numbered object first, then group, both from 1. The object was in the group
    // at index 1; with the deleted one gone, that group is number 1 in the record.
    EXPECT_EQ(Stored("_nciGroupEntryTable").Bits("LogicalObject_1_1"), 1);
    Reload();
    ASSERT_EQ(kp().Groups().size(), 2u);
    EXPECT_EQ(kp().Groups()[1].GroupName, "Third");
    const LogicalObject& loaded = *kp().Devices()[0]->objects[0];
    EXPECT_TRUE(loaded.InGroup(0));
    EXPECT_FALSE(loaded.InGroup(1));
}

TEST_F(KeypaneStore, ASaveLeavesNoBitOfAnEarlierSaveBehind)
{
    AddShown();
    LogicalObject* own = Object(Device("M5100_1"), kind::M5100Object, "x");
    LogicalObject* other = Object(kp().Devices()[0].get(), kind::M5100Object, "y");
    kp().Groups() = {GroupEntry{2, "Both"}};
    kp().SetLiveGroups(1);
    own->SetGroup(0, true);
    other->SetGroup(0, true);
    // The first save sets all 40 bits, so the second has to write zeros for 39 of them instead of
    // merely setting the one that remains.
    for (int b = 0; b < 40; ++b)
        own->SetSelected(b, true);
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);

    // The second object leaves the group, the first keeps one point, the group count stays 1.
    other->SetGroup(0, false);
    kp().Groups()[0].ObjectCount = 1;
    own->NVSelection.fill(0);
    own->SetSelected(3, true);
    own->NVCount = 40; // what a page forgot to lower: the save counts the bits
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    const pluginkit::CConfigImage groups = Stored("_nciGroupEntryTable");
    EXPECT_EQ(groups.Bits("LogicalObject_1_1"), 1);
    EXPECT_EQ(groups.Bits("LogicalObject_2_1"), 0);
    const pluginkit::CConfigImage selection = Stored("_nciNVSelectionInfo");
    EXPECT_EQ(selection.Byte("NVCount_1"), 1);
    // Fields count from 1 and bits from 0, so selected bit 3 is NVSelection_4_1. The second number
    // is the object.
    for (int b = 1; b <= 40; ++b)
        EXPECT_EQ(selection.Bits(QStringLiteral("NVSelection_%1_1").arg(b)), b == 4 ? 1 : 0) << b;
}

TEST_F(KeypaneStore, StoredCountsBeyondTheRecordsAreCut)
{
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciNumPDL", [](auto& image) { image.SetWord("nciNumPDL", 999); });
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciNumLDL", [](auto& image) { image.SetWord("nciNumLDL", 999); });
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciNumGDL", [](auto& image) { image.SetWord("nciNumGDL", 999); });
    Begin();
    // Loading the device list alone already applies the cut: 999 becomes 204, three records of 68
    // places. Devices without a valid address are still in the list at this point; the full reload
    // below removes them.
    ASSERT_EQ(kp().LoadPhysicalDeviceList(), 1);
    EXPECT_EQ(kp().Devices().size(), 204u);
    Reload();
    // Groups are cut to the 50 that the table holds, and the blank ones count as live groups.
    EXPECT_EQ(kp().Groups().size(), 50u);
    EXPECT_EQ(kp().LiveGroups(), 50);
    EXPECT_TRUE(kp().Devices().empty()) << "every stored device is at subnet 0";
}

TEST_F(KeypaneStore, MissingAndShortRecordsReadAsEmpty)
{
    // Three ways for a count to be unreadable: an empty record, one too short for its word, and no
    // record at all. Each must read as a count of 0 and not stop the load.
    ASSERT_TRUE(StoreFV(Keypane(), "_nciNumPDL", ""));
    ASSERT_TRUE(StoreFV(Keypane(), "_nciNumLDL", "00"));
    Value("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = '_nciNumGDL'");
    Reload();
    EXPECT_TRUE(kp().Devices().empty());
    EXPECT_TRUE(kp().Groups().empty());
}

TEST_F(KeypaneStore, ObjectsAndRowsThatNameNothingStoredAreLeftOut)
{
    AddShown();
    // A valid save comes first, so the edits below add exactly the faults to be tested and the
    // first object must survive.
    LogicalObject* own = Object(Device("M5100_1"), kind::M5100Object, "x");
    kp().Groups() = {GroupEntry{2, "Both"}};
    kp().SetLiveGroups(1);
    own->SetGroup(0, true);
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    // A second object of a device the list does not hold, in the group; a row showing an object
    // past the list.
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciNumLDL", [](auto& image) { image.SetWord("nciNumLDL", 2); });
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciLDL_1", [](auto& image) {
        // The stored list has one device, so index 7 points past its end and the second object
        // cannot be attached.
        image.SetByte("byPhysDevIndex_2", 7);
        image.SetByte("eType_2", kind::M5100Object);
    });
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciGroupEntryTable",
               [](auto& image) { image.SetBits("LogicalObject_2_1", 1); });
    EditStored(Keypane(), pluginkit::ImageKind::FV, "_nciSplashScreenInfo", [](auto& image) {
        image.SetByte("DataType_1", 3);
        // Position 5 lies past the two stored objects. Row 2 uses position 1, which is inside the
        // list but belongs to the object that is dropped; both rows must fall back to text.
        image.SetWord("LDLIndex_1", 5);
        image.SetWord("NVIndex_1", 2);
        image.SetByte("DataType_2", 3);
        image.SetWord("LDLIndex_2", 1);
        image.SetWord("NVIndex_2", 2);
    });
    Reload();
    ASSERT_EQ(kp().Devices().size(), 1u);
    EXPECT_EQ(kp().Devices()[0]->objects.size(), 1u);
    // The group was stored with a count of 2 and two member bits, and the dropped object must not
    // be counted.
    EXPECT_EQ(kp().Groups()[0].ObjectCount, 1);
    for (int r : {0, 1}) {
        EXPECT_EQ(kp().SplashRows()[r].DataType, SplashRow::Text) << r;
        EXPECT_EQ(kp().SplashRows()[r].object, nullptr) << r;
        EXPECT_EQ(kp().SplashRows()[r].NVIndex, kNone) << r;
    }
}

} // namespace
