// The clean-up of replicated VN36A and VN36C controllers, on copies written as rows.
#include "ReplicateFixture.h"

#include "ControllerFileVariable.h"
#include "PluginExports.h"

namespace {

using repltest::Reference;

// Field n of entry e of a user attribute table image.
QString Entry(const char* field, int entry)
{
    // Entry("Subnet_", 31) gives "Subnet_31", the field name the table layout uses.
    return QLatin1String(field) + QString::number(entry);
}

// An entry of the user attribute table with its subnet, node and other fields set.
void SetEntry(repairtest::Image& table, int entry, int subnet, int node)
{
    // The offset 4, EUI 12 and index 0x0123 are nonzero, so a test can tell a field that was
    // cleared from one that was left alone.
    table.Byte(Entry("Subnet_", entry), subnet).Byte(Entry("Node_", entry), node);
    table.Byte(Entry("ByteOffset_", entry), 4).Byte(Entry("EUI_", entry), 12).Word(Entry("Nvindex_", entry), 0x0123);
}

} // namespace

// Rewritten and untouched entries stand side by side in one image, so a range that is one entry
// too wide or too narrow fails here.
TEST_F(ReplicateCleanUpTest, NodeAddressesOfTheUserAttributeTableBecomeTheCopysOwn)
{
    // Entries 1-30 of both models, and 61-155 of a VN36C; an entry that names no node keeps its
    // zeros, a zero node stays zero.
    struct Case {
        int type;
        int entry;
        // True when the entry must take subnet 1 and the controller's own node; false when it must
        // keep subnet 3 and node 44.
        bool rewritten;
    };
    const Case cases[] = {{ctype::VN36A, 1, true},   {ctype::VN36A, 30, true},  {ctype::VN36A, 31, false},
                          {ctype::VN36C, 30, true},  {ctype::VN36C, 40, false}, {ctype::VN36C, 61, true},
                          {ctype::VN36C, 155, true}, {ctype::VN36C, 60, false}};
    const ControllerData vn36a = AddController(7, "BM_1", ctype::VN36A);
    const ControllerData vn36c = AddController(8, "PC_1", ctype::VN36C);
    for (const ControllerData& controller : {vn36a, vn36c}) {
        auto table = Image(controller.Controller_Type, "User_Attribute_Name_Table");
        for (const Case& c : cases)
            if (c.type == controller.Controller_Type)
                SetEntry(table, c.entry, 3, 44);
        SetEntry(table, 2, 0, 0);
        // Subnet and node are treated apart: this entry's subnet 5 becomes 1, while its node 0
        // stays 0 and does not get the domain flag either.
        SetEntry(table, 3, 5, 0);
        StoreFV(controller, table);
    }
    ASSERT_TRUE(m_replicate.UpdateUserAttributeNodeAddresses(m_networkId, 1, 7, ctype::VN36A));
    ASSERT_TRUE(m_replicate.UpdateUserAttributeNodeAddresses(m_networkId, 1, 8, ctype::VN36C));

    for (const ControllerData& controller : {vn36a, vn36c}) {
        ControllerFileVariable table(Db(), controller, "User_Attribute_Name_Table");
        ASSERT_TRUE(table.Loaded());
        const auto byte = [&](const char* field, int entry) {
            // Starting from 0xFF keeps a failed read from passing as one of the zeros expected
            // below.
            std::uint8_t value = 0xFF;
            EXPECT_TRUE(table.GetByte(Entry(field, entry), value));
            return int(value);
        };
        for (const Case& c : cases) {
            if (c.type != controller.Controller_Type)
                continue;
            SCOPED_TRACE(QStringLiteral("type %1 entry %2").arg(c.type).arg(c.entry).toStdString());
            // For the VN36A with ID 7 a rewritten entry reads subnet 1 and node 7 | 0x80 = 135.
            EXPECT_EQ(byte("Subnet_", c.entry), c.rewritten ? 1 : 3);
            // The network runs on its second domain: the node carries the flag.
            EXPECT_EQ(byte("Node_", c.entry), c.rewritten ? (controller.Controller_ID | 0x80) : 44);
            EXPECT_EQ(byte("ByteOffset_", c.entry), 4);
        }
        EXPECT_EQ(byte("Subnet_", 2), 0);
        EXPECT_EQ(byte("Node_", 2), 0);
        EXPECT_EQ(byte("Subnet_", 3), 1);
        EXPECT_EQ(byte("Node_", 3), 0);
    }
}

TEST_F(ReplicateCleanUpTest, NodeAddressesWorkOnAnObjectNeverShownAndOwningNoDatabase)
{
    UseDomain0(true);
    const ControllerData vn36a = AddController(9, "BM_1", ctype::VN36A);
    auto table = Image(ctype::VN36A, "User_Attribute_Name_Table");
    SetEntry(table, 5, 2, 17);
    StoreFV(vn36a, table);
    // Remembered to show that the dialog's construction, update and destruction leave the shared
    // database pointer as it was.
    CCorvexProjectDatabase* library = m_pDLLProjDbsPtr;
    {
        CReplicateDlg unshown;
        // Both databases of this dialog are null and the update still succeeds, so
        // UpdateUserAttributeNodeAddresses must not come to depend on either of them.
        EXPECT_EQ(unshown.SourceDatabase(), nullptr);
        EXPECT_EQ(unshown.TargetDatabase(), nullptr);
        EXPECT_TRUE(unshown.UpdateUserAttributeNodeAddresses(m_networkId, 1, 9, ctype::VN36A));
    }
    EXPECT_EQ(m_pDLLProjDbsPtr, library);
    ControllerFileVariable stored(Db(), vn36a, "User_Attribute_Name_Table");
    std::uint8_t node = 0;
    ASSERT_TRUE(stored.GetByte("Node_5", node));
    EXPECT_EQ(node, 9); // domain 0 in use: no flag

    // A controller without the table fails.
    AddController(10, "BM_2", ctype::VN36A);
    EXPECT_FALSE(m_replicate.UpdateUserAttributeNodeAddresses(m_networkId, 1, 10, ctype::VN36A));
}

// A Start_Stop_Config image is four references of four hex digits each. The remote I/O reference
// is cleared in both cases, the one to another controller only when the copy goes to another
// network.
TEST_F(ReplicateCleanUpTest, StartStopLoopReferencesAreClearedByKindAndRecorded)
{
    // A local point, a remote I/O point (kind 03), no point, a point of another controller (08).
    const QString references = Reference(0x12, 0x01) + Reference(0x08, 0x03) + "0000" + Reference(0x2a, 0x08);
    struct Case {
        bool sameNetwork;
        QString stored;
        // The labels recorded for the cleared references, in slot order.
        QStringList points;
    };
    // The labels are those GetPointLabel gives for kind 1: slot 1, the remote I/O point, has an
    // empty one, and slot 3 is "Start/Stop Digital Output". An empty label is still recorded, so
    // the second case expects one entry and not none.
    const Case cases[] = {
        {false, Reference(0x12, 0x01) + "0000" + "0000" + "0000", {"", "Start/Stop Digital Output"}},
        {true, Reference(0x12, 0x01) + "0000" + "0000" + Reference(0x2a, 0x08), {""}},
    };
    int node = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sameNetwork ? "same network" : "another network");
        // Each case gets a controller of its own, 21 and 22, so the second does not meet images
        // the first has already changed.
        ++node;
        const ControllerData vn36a = AddController(node, QStringLiteral("BM_%1").arg(node), ctype::VN36A);
        StoreFV(vn36a, Image(ctype::VN36A, "Object_Name_Table").Text("SSLoopName_0", "MAIN FAN"));
        StoreFV(vn36a, "Start_Stop_Config1", references);
        // The remaining loops are stored as zeros because the clean-up fails when it meets a loop
        // without an image; zeros refer to no point and add nothing to the lists.
        for (int n = 2; n <= 8; ++n)
            StoreFV(vn36a, QStringLiteral("Start_Stop_Config%1").arg(n), QString(16, '0'));
        for (int n = 1; n <= 6; ++n)
            StoreFV(vn36a, QStringLiteral("Flex_ThermSt_Config%1").arg(n), QString(56, '0'));
        for (int n = 1; n <= 8; ++n)
            StoreFV(vn36a, QStringLiteral("Logic_Configuration%1").arg(n), QString(22, '0'));
        StoreFV(vn36a, Image(ctype::VN36A, "User_Attribute_Name_Table"));
        StoreFV(vn36a, Image(ctype::VN36A, "Demand_Limit_Control_Config"));
        StoreFV(vn36a, Image(ctype::VN36A, "Alarm_File"));

        CReplicateDlg replicate;
        replicate.SetSameNetwork(c.sameNetwork);
        // The lists must exist before the clean-up runs; without them it clears the references but
        // records nothing.
        replicate.CreateUnconfiguredPointLists();
        ASSERT_TRUE(replicate.UnconfigureVN36ARemotePoints(m_networkId, 1, std::uint8_t(node)));
        EXPECT_EQ(FV(vn36a, "Start_Stop_Config1"), c.stored);
        const UnconfiguredPointLists& lists = *replicate.UnconfiguredPoints();
        EXPECT_EQ(lists.pointNames, c.points);
        // The three lists run in parallel, one entry per cleared reference, so the loop's names
        // repeat for each of its points. Loop numbers start at 1 but the name fields at 0:
        // Start_Stop_Config1 is "StartStop Loop1" and takes its user name from SSLoopName_0.
        EXPECT_EQ(lists.objectNames, QStringList(c.points.size(), "StartStop Loop1"));
        EXPECT_EQ(lists.userNames, QStringList(c.points.size(), "MAIN FAN"));
    }
}

// One clean-up passes over control loops, logic loops, demand limit loads and the alarm file. Each
// image mixes references that must go with bytes that must stay, and the lists at the end show the
// order in which the points are recorded.
TEST_F(ReplicateCleanUpTest, ControlLogicLoadAndAlarmReferencesAreClearedInPlace)
{
    const ControllerData vn36a = AddController(30, "BM_1", ctype::VN36A);
    // The name fields count from 0, so FTLoopName_1 belongs to Flex_ThermSt_Config2 and "Control
    // Loop2".
    StoreFV(vn36a, Image(ctype::VN36A, "Object_Name_Table").Text("FTLoopName_1", "AHU LOOP"));
    for (int n = 1; n <= 8; ++n)
        StoreFV(vn36a, QStringLiteral("Start_Stop_Config%1").arg(n), QString(16, '0'));
    // Control loop 2: its main sensor a point of another controller, its stage-2 output a remote
    // I/O point; the three bytes before and after the references stay.
    const QString loop = "a1b2c3" + Reference(0x05, 0x08) + QString(24, '0') + Reference(0x07, 0x16) +
                         QString(12, '0') + "d4e5f6";
    // The image is 6 + 4 + 24 + 4 + 12 + 6 = 56 digits, with eleven references between the outer
    // three-byte parts. The first reference is slot 0, the main sensor; the second one set lies 28
    // digits further on, and 28 / 4 = slot 7, the stage-2 output.
    ASSERT_EQ(loop.size(), 56);
    for (int n = 1; n <= 6; ++n)
        StoreFV(vn36a, QStringLiteral("Flex_ThermSt_Config%1").arg(n), n == 2 ? loop : QString(56, '0'));
    // Logic loop 3: a remote I/O input (not recorded) and another controller's point (recorded).
    for (int n = 1; n <= 8; ++n)
        StoreFV(vn36a, QStringLiteral("Logic_Configuration%1").arg(n),
                n == 3 ? "07" + Reference(1, 0x17) + Reference(2, 0x08) + QString(12, '0') : QString(22, '0'));
    // Logic loops take their user name from this table and not from Object_Name_Table, and the
    // field counts from 1: Logic_Function_3 names loop 3.
    StoreFV(vn36a, Image(ctype::VN36A, "User_Attribute_Name_Table").Text("Logic_Function_3", "OR GATE"));
    // The two loads differ in the low byte alone: 0x0907 is cleared and recorded as load 4, 0x0901
    // stays as it is.
    StoreFV(vn36a, Image(ctype::VN36A, "Demand_Limit_Control_Config")
                       .Word("IoType_In_Fetched_4", 0x0907)
                       .Word("IoType_In_Fetched_5", 0x0901));
    // The delay of 9 stands next to the reference to show that only the silencer's word is reset.
    StoreFV(vn36a, Image(ctype::VN36A, "Alarm_File").Word("AlarmLocalSilenceIOType", 0x0408).Byte("AlarmDelay", 9));
    // The middle entry, at index 1, belongs to control loop 2. Clearing that loop's main sensor
    // must also turn this entry into "Not Assigned", while its neighbours stay.
    StoreList(vn36a, 109, {"L1~a~1~1~3", "AHU LOOP~Space~2~7~12", "L3~c~1~1~3"});

    m_replicate.CreateUnconfiguredPointLists();
    ASSERT_TRUE(m_replicate.UnconfigureVN36ARemotePoints(m_networkId, 1, 30));

    EXPECT_EQ(FV(vn36a, "Flex_ThermSt_Config2"), "a1b2c3" + QString(44, '0') + "d4e5f6");
    EXPECT_EQ(FV(vn36a, "Logic_Configuration3"), "07" + QString(20, '0'));
    EXPECT_EQ(List(vn36a, 109), (QStringList{"L1~a~1~1~3", "AHU LOOP~Not Assigned~-1~-1~95", "L3~c~1~1~3"}));
    // The expected image is built afresh with load 5 alone, so the word of load 4 must be back at
    // the value of an image in which it was never set.
    const auto loads = Image(ctype::VN36A, "Demand_Limit_Control_Config").Word("IoType_In_Fetched_5", 0x0901);
    EXPECT_EQ(FV(vn36a, "Demand_Limit_Control_Config"), loads.Hex());
    EXPECT_EQ(FV(vn36a, "Alarm_File"), Image(ctype::VN36A, "Alarm_File").Byte("AlarmDelay", 9).Hex());

    // Five points are recorded: two of control loop 2, then one each of the logic loop, the loads
    // and the alarm file. The remote I/O input of logic loop 3 is cleared without an entry,
    // whereas the remote I/O output of the control loop has one. Where a point has no user name of
    // its own, its object name is repeated.
    const UnconfiguredPointLists& lists = *m_replicate.UnconfiguredPoints();
    EXPECT_EQ(lists.objectNames, (QStringList{"Control Loop2", "Control Loop2", "Logic Loop3", "Demand Limit 4",
                                              "Alarm Annunciator Silencer"}));
    EXPECT_EQ(lists.userNames,
              (QStringList{"AHU LOOP", "AHU LOOP", "OR GATE", "Demand Limit 4", "Alarm Annunciator Silencer"}));
    EXPECT_EQ(lists.pointNames, (QStringList{"Main Sensor", "Stage2 output", "Logic Input 2", "DLC Load 4",
                                             "Alarm Annunciator Silencer"}));
}

// The images are handled one after the other and each is stored as it is done. A false result
// therefore does not mean that the controller is unchanged.
TEST_F(ReplicateCleanUpTest, AMissingLoopImageFailsAndPointsAreRecordedOnlyWithLists)
{
    const ControllerData vn36a = AddController(31, "BM_1", ctype::VN36A);
    EXPECT_FALSE(m_replicate.UnconfigureVN36ARemotePoints(m_networkId, 1, 31)); // no loop names
    StoreFV(vn36a, Image(ctype::VN36A, "Object_Name_Table"));
    StoreFV(vn36a, "Start_Stop_Config1", Reference(1, 0x03) + QString(12, '0'));
    EXPECT_FALSE(m_replicate.UnconfigureVN36ARemotePoints(m_networkId, 1, 31)); // no Start_Stop_Config2
    // What was stored before the failure stays stored; without lists nothing is recorded.
    EXPECT_EQ(FV(vn36a, "Start_Stop_Config1"), QString(16, '0'));
    // The pointer stays null until CreateUnconfiguredPointLists is called, so a caller has to
    // check it before reading the lists.
    EXPECT_EQ(m_replicate.UnconfiguredPoints(), nullptr);
}

// The cases sit at the ends of the cleared ranges and just outside them: entry 30 of a VN36A and
// entries 61 and 155 of a VN36C must keep their contents.
TEST_F(ReplicateCleanUpTest, RemoteIOEntriesAreEmptied)
{
    struct Case {
        int type;
        int entry;
        QString name; // the entry's name text; empty when it has none in the layout
        bool cleared;
    };
    // In a VN36C the name fields are numbered per group: entry 48 is AI 48 - 30 = 18, entry 49
    // starts the DI group at 49 - 48 = 1, and entry 154 is DO 154 - 130 = 24. A VN36A uses the
    // entry number itself.
    const Case cases[] = {
        {ctype::VN36A, 31, "Attribute_Name_31", true},   {ctype::VN36A, 48, "Attribute_Name_48", true},
        {ctype::VN36A, 84, "Attribute_Name_84", true},   {ctype::VN36A, 30, "Attribute_Name_30", false},
        {ctype::VN36C, 31, "Remote_Sensor_AI_1", true},  {ctype::VN36C, 48, "Remote_Sensor_AI_18", true},
        {ctype::VN36C, 49, "Remote_Sensor_DI_1", true},  {ctype::VN36C, 60, "Remote_Sensor_DI_12", true},
        {ctype::VN36C, 131, "Remote_DO_1", true},        {ctype::VN36C, 154, "Remote_DO_24", true},
        {ctype::VN36C, 61, "", false},                   {ctype::VN36C, 155, "", false},
    };
    const ControllerData vn36a = AddController(40, "BM_1", ctype::VN36A);
    const ControllerData vn36c = AddController(41, "PC_1", ctype::VN36C);
    for (const ControllerData& controller : {vn36a, vn36c}) {
        auto table = Image(controller.Controller_Type, "User_Attribute_Name_Table");
        for (const Case& c : cases)
            if (c.type == controller.Controller_Type) {
                SetEntry(table, c.entry, 3, 4);
                table.Word(Entry("ObjectID_", c.entry), 0x0203);
                if (!c.name.isEmpty())
                    table.Text(c.name, "RIO POINT");
            }
        StoreFV(controller, table);
    }
    // Each model has its own method, because the entries it clears and the names that go with them
    // differ.
    ASSERT_TRUE(m_replicate.ClearVN36ARioEntries(m_networkId, 1, 40));
    ASSERT_TRUE(m_replicate.ClearVN36CRioEntries(m_networkId, 1, 41));

    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 entry %2").arg(c.type).arg(c.entry).toStdString());
        ControllerFileVariable table(Db(), c.type == ctype::VN36A ? vn36a : vn36c, "User_Attribute_Name_Table");
        std::uint8_t subnet = 0, unit = 0, offset = 0;
        unsigned short object = 0, index = 0;
        ASSERT_TRUE(table.GetByte(Entry("Subnet_", c.entry), subnet));
        ASSERT_TRUE(table.GetByte(Entry("EUI_", c.entry), unit));
        ASSERT_TRUE(table.GetByte(Entry("ByteOffset_", c.entry), offset));
        ASSERT_TRUE(table.GetWord(Entry("ObjectID_", c.entry), object));
        ASSERT_TRUE(table.GetWord(Entry("Nvindex_", c.entry), index));
        EXPECT_EQ(subnet, c.cleared ? 0 : 3);
        EXPECT_EQ(offset, c.cleared ? 0 : 4);
        EXPECT_EQ(object, c.cleared ? 0 : 0x0203);
        EXPECT_EQ(index, c.cleared ? 0 : 0x0123);
        // The EUI of an emptied entry becomes 95 and not 0, the same number that ends a "Not
        // Assigned" list entry.
        EXPECT_EQ(unit, c.cleared ? 95 : 12);
        if (!c.name.isEmpty()) {
            QString name;
            ASSERT_TRUE(table.GetText(c.name, name));
            // QString compares null and empty text as equal, so either form of a cleared name
            // passes.
            EXPECT_EQ(name, c.cleared ? QString() : "RIO POINT");
        }
    }
}

TEST_F(ReplicateCleanUpTest, ScheduleAssignmentsKeepTheFirstEntriesAndTakeTheRestFromTheCatalogue)
{
    // Byte i of the default holds the value i, so a tail taken from the wrong offset would show.
    // The table has 206 bytes, which is 412 hex digits.
    QString defaults;
    for (int i = 0; i < 206; ++i)
        defaults += QStringLiteral("%1").arg(i % 256, 2, 16, QLatin1Char('0'));
    repltest::SetCatalogueDefault(ctype::VN36A, "Schedule_Assignment_Table", defaults);
    const ControllerData vn36a = AddController(50, "BM_1", ctype::VN36A);
    auto own = Image(ctype::VN36A, "Schedule_Assignment_Table").Byte("SubnetID_2", 9).Byte("NodeID_2", 33);
    QString stored = own.Hex();
    // Digit 200 is past the first 172, so this mark must vanish from the first copy and survive in
    // the later one.
    stored.replace(200, 8, "abcdabcd"); // in the part the catalogue gives back
    StoreFV(vn36a, "Schedule_Assignment_Table", stored);

    ASSERT_TRUE(m_replicate.UpdateVN36AScheduleAssignment(m_networkId, 1, 50, true));
    // The first 172 digits (86 bytes) stay the controller's own and the last 240 (120 bytes) come
    // from the catalogue, together 412. Within the kept part entry 2 is readdressed to subnet 1
    // and node 50 | 0x80 = 178, b2 in hex.
    QString expected = own.Byte("SubnetID_2", 1).Byte("NodeID_2", 50 | 0x80).Hex().left(172) + defaults.right(240);
    EXPECT_EQ(FV(vn36a, "Schedule_Assignment_Table"), expected);

    // A later copy keeps its own image.
    const ControllerData later = AddController(51, "BM_2", ctype::VN36A);
    StoreFV(later, "Schedule_Assignment_Table", stored);
    // With domain 0 in use node 51 is written as 33 hex; with the flag it would be b3.
    UseDomain0(true);
    ASSERT_TRUE(m_replicate.UpdateVN36AScheduleAssignment(m_networkId, 1, 51, false));
    expected = stored;
    expected.replace(12, 4, "0133"); // entry 2: subnet 1, node 51
    EXPECT_EQ(FV(later, "Schedule_Assignment_Table"), expected);
}

// Two file variables are changed in one call: the site becomes that of the network the controller
// is in, and a route whose selector is 0 loses its subnet and node.
TEST_F(ReplicateCleanUpTest, DialOutTakesTheNetworksSiteAndLosesRoutesWithoutSelector)
{
    Db().ExecuteSQL("UPDATE \"Networks\" SET \"SiteID\" = 4660 WHERE \"Network_ID\" = ?", {m_networkId});
    const ControllerData vn36a = AddController(60, "BM_1", ctype::VN36A);
    StoreFV(vn36a, Image(ctype::VN36A, "Dial_mysite_Config").Word("Site_id", 7));
    StoreFV(vn36a, Image(ctype::VN36A, "Dial_Out_Specifier")
                       .Byte("GRSubnet_1", 5).Byte("GRNode_1", 6)
                       .Byte("GRSelector_2", 3).Byte("GRSubnet_2", 7).Byte("GRNode_2", 8));
    // Checked before and after, since the dialog keeps this as a state: it turns true once a route
    // has been dropped.
    EXPECT_FALSE(m_replicate.DialOutUnconfigured());
    ASSERT_TRUE(m_replicate.UpdateVN36ADialOut(m_networkId, 1, 60));
    EXPECT_EQ(FV(vn36a, "Dial_mysite_Config"), Image(ctype::VN36A, "Dial_mysite_Config").Word("Site_id", 4660).Hex());
    // Three bytes per route. Route 1 has no selector, so its 5 and 6 are gone and 000080 is left;
    // route 2 has selector 3 and keeps 7 and 8, giving 030708.
    EXPECT_EQ(FV(vn36a, "Dial_Out_Specifier"), "000080030708");
    EXPECT_TRUE(m_replicate.DialOutUnconfigured());
    // A controller without the dial-out file variables fails.
    AddController(61, "BM_2", ctype::VN36A);
    EXPECT_FALSE(m_replicate.UpdateVN36ADialOut(m_networkId, 1, 61));
}

TEST_F(ReplicateCleanUpTest, GeneralPollTableTakesTheCatalogueDefault)
{
    repltest::SetCatalogueDefault(ctype::VN36C, "General_Poll_Config", "0102030405060708");
    const ControllerData vn36c = AddController(70, "PC_1", ctype::VN36C);
    StoreFV(vn36c, "General_Poll_Config", "ffffffffffffffff");
    ASSERT_TRUE(m_replicate.ResetGeneralPollTable(m_networkId, 1, 70, ctype::VN36C));
    EXPECT_EQ(FV(vn36c, "General_Poll_Config"), "0102030405060708");
    // The type passed in decides: for FCU the call fails although controller 70 has the table.
    EXPECT_FALSE(m_replicate.ResetGeneralPollTable(m_networkId, 1, 70, ctype::FCU));
}

TEST_F(ReplicateCleanUpTest, PointLabelsAndTheSensorListEntry)
{
    struct Case {
        int kind;
        int slot;
        QString label;
    };
    // Kinds 1 and 2 count their slots from 0 and have a text for each, while kinds 3 and 4 put the
    // slot number itself into the label: slot 34 of kind 4 is "DLC Load 34".
    const Case cases[] = {{1, 0, "Bypass Input"},      {1, 1, ""},
                          {1, 2, "Loop Disable Input"}, {1, 3, "Start/Stop Digital Output"},
                          {2, 0, "Main Sensor"},        {2, 5, "Occupancy Sensor"},
                          {2, 6, "Modulating/Stage1 output"}, {2, 10, "Auxiliary output"},
                          {3, 4, "Logic Input 4"},      {4, 34, "DLC Load 34"},
                          {5, 0, "Alarm Annunciator Silencer"}, {6, 0, "Alarm Annunciator"}};
    for (const Case& c : cases) {
        // The old text makes sure that a slot without a label, such as slot 1 of kind 1, empties
        // the string and does not leave it untouched.
        QString label = "stale";
        CReplicateDlg::GetPointLabel(c.kind, c.slot, label);
        EXPECT_EQ(label, c.label) << c.kind << " " << c.slot;
    }
    QStringList entries{"A", "B"};
    CReplicateDlg::MarkLoopSensorNotAssigned(1, "FAN", entries);
    // Index 2 is past the end of the two entries: the call must neither fail nor lengthen the
    // list. Index 1 above replaces "B" as a whole.
    CReplicateDlg::MarkLoopSensorNotAssigned(2, "PUMP", entries);
    EXPECT_EQ(entries, (QStringList{"A", "FAN~Not Assigned~-1~-1~95"}));
}
