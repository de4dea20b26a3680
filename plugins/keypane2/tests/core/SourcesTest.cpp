// What the Keypane reads of a VN36A and a VN36C in the project: the local points a node object
// offers and how its selection and primary read, the loops' names and states, the schedule
// assignment, the alarm names, and the catalogues' point lists.
#include "KeypaneFixture.h"

#include "ExtensionLists.h"
#include "NameTables.h"

using namespace keypane2;

namespace {

// Checks what the source objects read from a stored VN36A or VN36C configuration, before anything
// is written to a Keypane record. Each test names points or loops, edits the images that make them
// configured, and then constructs CHmrNodeData, CTdxNodePoints or CTdxLoopNames, whose public
// arrays are filled by the constructor. Point ids run through the tests: local inputs have their
// zero-based position as id, catalogue points have their index, and a selection bit carries the
// same number. The derived fixtures change the catalogue to test missing fields and too many
// points.
class Sources : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
        ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
    }
    ControllerData VN36A() { return Record("VN36A_1"); }
    ControllerData VN36C() { return Record("VN36C_1"); }
    // Names of the user attribute table by field base and number.
    void Name(const ControllerData& controller, std::initializer_list<std::tuple<const char*, int, const char*>> names)
    {
        // Only names are stored here, so a test must set the Kind bits itself if the input is to
        // count as configured. AttributeEntry turns a field base and number into the table's entry
        // for that controller type, which allows the same bases for both models.
        nametables::UserAttributeTable table(Db(), controller);
        for (const auto& [base, n, name] : names)
            ASSERT_TRUE(table.SetName(nametables::AttributeEntry(controller.Controller_Type, base, n), name)) << base;
        ASSERT_TRUE(table.Store());
    }
    void Edit(const ControllerData& controller, const QString& image,
              const std::function<void(pluginkit::CConfigImage&)>& edit)
    {
        EditStored(controller, pluginkit::ImageKind::FV, image, edit);
    }
};

// The local arrays hold 8 analog inputs from 0, digital inputs from 8, analog outputs from 12 and
// digital outputs from 14, so digital output 8 is at 21. Ids handed out for points use 0 to 11 for
// the inputs and continue with the catalogue at 12.
TEST_F(Sources, AVN36AGivesItsConfiguredLocalPointsThenTheCataloguePoints)
{
    Name(VN36A(), {{"Analog_Input_", 1, "OAT"}, {"Analog_Input_", 2, "RAT"}, {"Digital_Input_", 1, "Fan"},
                   {"Analog_Output_", 1, "Valve"}, {"Digital_Output_", 8, "Pump"}});
    Edit(VN36A(), "Analog_Input_Config", [](auto& image) { image.SetBits("Kind1", 1); });
    Edit(VN36A(), "Digital_Input_Config", [](auto& image) { image.SetBits("Kind1", 1); });
    // Table fields count from 1 and the arrays from 0: AttributeID_13 is read back at index 12,
    // the first analog output.
    Edit(VN36A(), "User_Attribute_Name_Table", [](auto& image) { image.SetWord("AttributeID_13", 513); });
    const CHmrNodeData source(kp(), VN36A());
    EXPECT_EQ(source.Name(), "VN36A_1");
    EXPECT_EQ(source.localPointNames[0], "OAT");
    EXPECT_EQ(source.localPointNames[1], "") << "an input of kind 0 has no name";
    EXPECT_EQ(source.localPointNames[8], "Fan");
    EXPECT_EQ(source.localPointNames[12], "Valve") << "outputs are never emptied";
    EXPECT_EQ(source.localPointNames[21], "Pump");
    EXPECT_EQ(source.localPointAttributeIds[12], 513);

    QStringList names;
    source.GetPointNames(names);
    // The 99 shows that GetPointIds replaces what the list held, since the ids are expected to
    // begin with 0.
    QList<unsigned short> ids{99};
    source.GetPointIds(ids);
    ASSERT_GE(names.size(), 3);
    // RAT is named but not configured, so it is left out and the ids jump from 0 to 8. Names and
    // ids must stay parallel, as a caller pairs them by position.
    EXPECT_EQ(names.mid(0, 3), (QStringList{"OAT", "Fan", "nvoOutsideTemp"}));
    EXPECT_EQ(ids.mid(0, 3), (QList<unsigned short>{0, 8, 12}));
    EXPECT_EQ(names.size(), ids.size());
    EXPECT_EQ(source.FindPointId("fan"), 8);
    EXPECT_EQ(source.FindPointId("NVOOUTSIDERH"), 13) << "a catalogue point's id is its index";
    // Pump sits at index 21 of the local names, yet it must not be found: from 12 on, an id means
    // a catalogue point and not an output.
    EXPECT_EQ(source.FindPointId("Pump"), -1) << "outputs are no points of the node object";
    EXPECT_EQ(source.GetPointName(13), "nvoOutsideRH");
    EXPECT_EQ(source.GetPointName(8), "Fan");
    EXPECT_EQ(source.GetPointName(99), "");
}

TEST_F(Sources, AVN36AGivesItsLoopsScheduleAssignmentAndAlarmNames)
{
    ASSERT_NE(Add("M5100_1", ctype::M5100, 12), nullptr);
    nametables::ObjectNameTable names(Db(), VN36A());
    ASSERT_TRUE(names.SetName(nametables::Loop::Control, 6, "Zone_6"));
    ASSERT_TRUE(names.SetName(nametables::Loop::StartStop, 1, "Fan_SS"));
    ASSERT_TRUE(names.Store());
    // Types are reduced to three kinds: 2 stays 2, the types 6 and 5 both become 1, and 0 stays 0.
    // Loops 5 and 6 are not edited and are expected as 0.
    for (const auto& [loop, type] : {std::pair{1, 2}, std::pair{2, 6}, std::pair{3, 0}, std::pair{4, 5}})
        Edit(VN36A(), QStringLiteral("Flex_ThermSt_Config%1").arg(loop),
             [type = type](auto& image) { image.SetBits("Type", short(type)); });
    // Naming a loop does not switch it on. Loop 1 has the name Fan_SS and state 0, while loop 2
    // has no name and gets state 1 from this output.
    Edit(VN36A(), "Start_Stop_Config2", [](auto& image) { image.SetWord("DigitalOutSS", 3); });
    // Three ways of counting meet here. Entry 15 is index 14 in the subnets and nodes, but index 0
    // in the object and schedule ids, which begin with that entry. The loop fields already count
    // from 0, so FTLoop_0 and SSLoop_7 keep their numbers.
    Edit(VN36A(), "Schedule_Assignment_Table", [](auto& image) {
        image.SetByte("SubnetID_15", 1);
        image.SetByte("NodeID_15", 0x80 | 12);
        image.SetWord("ObjectID_15", 3);
        image.SetWord("ScheduleID_15", 17);
        image.SetWord("FTLoop_0", 16);
        image.SetWord("SSLoop_7", 22);
    });
    QStringList analog, digital{"Door", "Smoke", "Filter"};
    // 22 names are two more than the array takes; the surplus must be dropped without disturbing
    // the first 20.
    for (int k = 1; k <= 22; ++k)
        analog << QStringLiteral("AA%1").arg(k);
    ASSERT_EQ(extlists::StoreItems(Db(), VN36A(), 107, analog), 1);
    ASSERT_EQ(extlists::StoreItems(Db(), VN36A(), 106, digital), 1);

    const CHmrNodeData source(kp(), VN36A());
    EXPECT_EQ(source.thermostatLoopNames[5], "Zone_6");
    EXPECT_EQ(source.startStopLoopNames[0], "Fan_SS");
    EXPECT_EQ(source.thermostatLoopKinds, (std::array<int, 6>{2, 1, 0, 1, 0, 0}));
    EXPECT_EQ(source.startStopLoopStates, (std::array<int, 8>{0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(source.entrySubnets[14], 1);
    EXPECT_EQ(source.entryNodes[14], 12) << "without the domain bit";
    EXPECT_EQ(source.objectIds[0], 3);
    EXPECT_EQ(source.scheduleIds[0], 17);
    EXPECT_EQ(source.thermostatLoopSchedules[0], 16);
    EXPECT_EQ(source.startStopLoopSchedules[7], 22);
    EXPECT_EQ(source.analogAlarmNames[19], "AA20") << "the first 20 of a longer record";
    EXPECT_EQ(source.digitalAlarmNames[2], "Filter");
    EXPECT_EQ(source.digitalAlarmNames[3], "") << "a shorter record leaves the rest empty";
}

// Compares how the two sources turn selection bits into names. CHmrNodeData is given the node
// object at each call, while CTdxNodePoints was bound to its node when constructed.
TEST_F(Sources, TheSelectionReadsByBitAndOnlyTheVN36AEmptiesAPrimaryOfNone)
{
    Name(VN36A(), {{"Analog_Input_", 1, "OAT"}, {"Analog_Input_", 2, "RAT"}});
    Edit(VN36A(), "Analog_Input_Config", [](auto& image) { image.SetBits("Kind1", 1); });
    Name(VN36C(), {{"Analog_Input_", 1, "Supply"}, {"Analog_Input_", 2, "Mixed"}, {"Digital_Input_", 3, "Door"}});
    Edit(VN36C(), "Analog_Input_Config", [](auto& image) { image.SetBits("Kind2", 1); });
    Edit(VN36C(), "Digital_Input_Config", [](auto& image) { image.SetBits("Kind3", 1); });

    LogicalObject hmrNode, tdxNode;
    hmrNode.SetKind("VN36A_1", kind::HmrNode, 0);
    hmrNode.SetSelected(1, true);  // RAT, not configured: listed with its empty name
    hmrNode.SetSelected(13, true); // the second catalogue point
    tdxNode.SetKind("VN36C_1", kind::TdxNode, 1);
    // For the VN36C, bit 10 is digital input 3, since 8 analog inputs come first. Its catalogue
    // begins at 16, so bit 17 is the second catalogue point.
    tdxNode.SetSelected(10, true);
    tdxNode.SetSelected(17, true);
    const CHmrNodeData hmr(kp(), VN36A());
    const CTdxNodePoints tdx(kp(), VN36C(), &tdxNode);

    QStringList points;
    // The marker text reveals whether a call writes the primary when the object has none: the
    // VN36A's source empties it, the VN36C's leaves it alone.
    QString primary = "kept";
    hmr.GetSelectedPoints(&hmrNode, points, primary);
    EXPECT_EQ(points, (QStringList{"", "nvoOutsideRH"}));
    EXPECT_EQ(primary, "");
    points.clear();
    primary = "kept";
    tdx.GetSelectedPoints(points, primary);
    EXPECT_EQ(points, (QStringList{"Door", "nvoOdHum"}));
    EXPECT_EQ(primary, "kept");
    // Neither of these two ids is among the selected bits. The primary is looked up by its id
    // alone, so it still gets a name.
    hmrNode.PrimaryNV_Index = 0;
    tdxNode.PrimaryNV_Index = 16;
    points.clear();
    hmr.GetSelectedPoints(&hmrNode, points, primary);
    EXPECT_EQ(primary, "OAT");
    tdx.GetSelectedPoints(points, primary);
    EXPECT_EQ(primary, "nvoOdTemp");

    EXPECT_EQ(tdx.localInputNames[0], "") << "kind 0 with a name in the table";
    QStringList names;
    tdx.GetPointNames(names);
    QList<unsigned short> ids;
    tdx.GetPointIds(ids);
    EXPECT_EQ(names.mid(0, 3), (QStringList{"Mixed", "Door", "nvoOdTemp"}));
    EXPECT_EQ(ids.mid(0, 3), (QList<unsigned short>{1, 10, 16}));
    EXPECT_EQ(tdx.FindPointId("NVOODHUM"), 17);
    EXPECT_EQ(tdx.GetPointName(17), "nvoOdHum");
    EXPECT_EQ(tdx.GetPointName(10), "Door");
}

// A loop's name is given out only if its configuration drives something. Flexible loop 1 has a
// type but no output and stays unnamed; loop 2 has the same type and one output, DO_Index5, which
// is enough. For a logic loop the OR output by itself suffices.
TEST_F(Sources, AVN36CLoopIsNamedOnlyWhileItIsConfigured)
{
    nametables::ObjectNameTable names(Db(), VN36C());
    ASSERT_TRUE(names.SetName(nametables::Loop::Control, 1, "Typed_only"));
    ASSERT_TRUE(names.SetName(nametables::Loop::Control, 2, "AHU_Supply"));
    ASSERT_TRUE(names.SetName(nametables::Loop::Logic, 1, "Only_OR"));
    ASSERT_TRUE(names.SetName(nametables::Loop::Logic, 2, "Unused"));
    ASSERT_TRUE(names.SetName(nametables::Loop::StartStop, 3, "Exhaust"));
    ASSERT_TRUE(names.Store());
    Edit(VN36C(), "Flexible_Loop_Config1", [](auto& image) { image.SetBits("Type", 1); });
    Edit(VN36C(), "Flexible_Loop_Config2", [](auto& image) {
        image.SetBits("Type", 1);
        image.SetByte("DO_Index5", 3);
    });
    Edit(VN36C(), "Logic_Configuration1", [](auto& image) { image.SetByte("OR_DO", 2); });
    Edit(VN36C(), "Start_Stop_Config3", [](auto& image) { image.SetByte("DigitalOutSS", 1); });
    const CTdxLoopNames loops(VN36C());
    EXPECT_EQ(loops.flexibleLoopNames[0], "") << "a type without any output is not configured";
    EXPECT_EQ(loops.flexibleLoopNames[1], "AHU_Supply");
    EXPECT_EQ(loops.logicLoopNames[0], "Only_OR");
    EXPECT_EQ(loops.logicLoopNames[1], "");
    EXPECT_EQ(loops.startStopLoopNames[2], "Exhaust");
    EXPECT_EQ(loops.startStopLoopNames[0], "");
}

// Source names are compared exactly, with case and trailing blanks, in contrast to FindPointId,
// which ignores case.
TEST_F(Sources, FindingASourceTakesTheExactName)
{
    kp().HmrSources().push_back(std::make_unique<CHmrNodeData>(kp(), VN36A()));
    LogicalObject node;
    kp().TdxSources().push_back(std::make_unique<CTdxNodePoints>(kp(), VN36C(), &node));
    EXPECT_NE(kp().FindHmrNodeData("VN36A_1"), nullptr);
    EXPECT_EQ(kp().FindHmrNodeData("vn36a_1"), nullptr);
    EXPECT_NE(kp().FindTdxNodePoints("VN36C_1"), nullptr);
    EXPECT_EQ(kp().FindTdxNodePoints("VN36C_1 "), nullptr);
    // The source keeps the pointer to the local node it was constructed with, so it has to go
    // before the node does at the end of the test.
    kp().TdxSources().clear();
}

// Catalogues that lack fields the sources read.
class MissingFields : public Sources {
protected:
    std::vector<std::pair<int, const char*>> CatalogueChanges() const override
    {
        // Each pair gives a controller type and the statement that changes its catalogue. The same
        // Kind1 field is removed for both models, because they treat its absence differently.
        return {{ctype::VN36A, "DELETE FROM \"Controller_Field\" WHERE \"NVName\" = 'Analog_Input_Config' "
                               "AND \"Field_Name\" = 'Kind1'"},
                {ctype::VN36A, "DELETE FROM \"Controller_Field\" WHERE \"NVName\" = 'Schedule_Assignment_Table' "
                               "AND \"Field_Name\" = 'ScheduleID_15'"},
                {ctype::VN36C, "DELETE FROM \"Controller_Field\" WHERE \"NVName\" = 'Analog_Input_Config' "
                               "AND \"Field_Name\" = 'Kind1'"}};
    }
};

// The missing field has opposite effects: the VN36A drops a name only on a kind read as 0 and so
// keeps OAT, while the VN36C needs a kind it can read and leaves its input unnamed.
TEST_F(MissingFields, AFieldTheCatalogueLacksReadsAsUnreadable)
{
    Name(VN36A(), {{"Analog_Input_", 1, "OAT"}});
    Name(VN36C(), {{"Analog_Input_", 1, "Supply"}});
    Edit(VN36A(), "Schedule_Assignment_Table", [](auto& image) { image.SetWord("ObjectID_15", 3); });
    const CHmrNodeData hmr(kp(), VN36A());
    EXPECT_EQ(hmr.localPointNames[0], "OAT") << "only a stored kind of 0 unconfigures a VN36A input";
    // A missing ScheduleID_15 reads as 0 and does not spoil the rest of its entry: ObjectID_15
    // still gives 3.
    EXPECT_EQ(hmr.scheduleIds[0], 0);
    EXPECT_EQ(hmr.objectIds[0], 3);
    LogicalObject node;
    const CTdxNodePoints tdx(kp(), VN36C(), &node);
    EXPECT_EQ(tdx.localInputNames[0], "") << "a VN36C input whose kind cannot be read is not configured";
}

// A catalogue with more points than the selection has bits.
class LongCatalogues : public Sources {
protected:
    std::vector<std::pair<int, const char*>> CatalogueChanges() const override
    {
        // The first and third statements add enough points to overrun the two node catalogues. The
        // second adds a single control loop point at index 40, one past the last selection bit,
        // 39.
        return {{ctype::VN36A, "INSERT INTO \"Logical_Object_Points\" SELECT 5, 2, \"NV_Name\", \"NV_Index\", 'Building Manager' "
                               "FROM \"Controller_NV\" WHERE \"NV_Name\" LIKE 'nvoRemoteCmd_%'"},
                {ctype::VN36A, "INSERT INTO \"Logical_Object_Points\" VALUES (5, 3, 'nvoRuntime_0', 40, 'Control Loop')"},
                {ctype::VN36C, "INSERT INTO \"Logical_Object_Points\" SELECT 30, 26, \"NV_Name\", \"NV_Index\", 'x' "
                               "FROM \"Controller_NV\" WHERE \"NV_Name\" LIKE 'nvoRemoteCmd_%'"}};
    }
};

TEST_F(LongCatalogues, PointsWithoutASelectionBitAreLeftOut)
{
    // The selection has 40 bits, numbered 0 to 39. The VN36A's catalogue starts at id 12 and keeps
    // 40 - 12 = 28 points; the VN36C's starts at 16 and keeps 24.
    EXPECT_EQ(kp().HmrCataloguePoints().names.size(), 28);
    EXPECT_EQ(kp().TdxCataloguePoints().names.size(), 24);
    LogicalObject loop;
    loop.SetKind("Loop", kind::HmrControlLoop, 0);
    ASSERT_EQ(loop.SelectAllPoints(kp()), 1);
    EXPECT_EQ(loop.NVCount, 3) << "index 40 has no bit";
    EXPECT_EQ(loop.SelectedCount(), 3);
    QStringList names;
    QList<unsigned short> indexes;
    // The list of points to choose from must leave out index 40 too, otherwise a user could pick a
    // point for which no bit exists.
    ASSERT_EQ(loop.GetCataloguePoints(kp(), names, indexes), 1);
    EXPECT_FALSE(names.contains("nvoRuntime_0"));
}

} // namespace
