// What a load does to the objects of a controller that changed since the save (inputs unconfigured,
// loops retyped, renamed or removed), and where an object's schedule comes from.
#include "KeypaneFixture.h"

#include "AssignmentTargets.h"
#include "NameTables.h"

using namespace keypane2;

namespace {

class Reconcile : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
        ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
        nametables::UserAttributeTable table(Db(), VN36A());
        ASSERT_TRUE(table.SetName(1, "OAT"));
        ASSERT_TRUE(table.SetName(2, "RAT"));
        ASSERT_TRUE(table.Store());
        Edit(VN36A(), "Analog_Input_Config", [](auto& image) {
            image.SetBits("Kind1", 1);
            image.SetBits("Kind2", 1);
        });
    }
    ControllerData VN36A() { return Record("VN36A_1"); }
    ControllerData VN36C() { return Record("VN36C_1"); }
    void Edit(const ControllerData& controller, const QString& image,
              const std::function<void(pluginkit::CConfigImage&)>& edit)
    {
        EditStored(controller, pluginkit::ImageKind::FV, image, edit);
    }
    void NameLoop(const ControllerData& controller, nametables::Loop loop, int n, const QString& name)
    {
        nametables::ObjectNameTable names(Db(), controller);
        ASSERT_TRUE(names.SetName(loop, n, name));
        ASSERT_TRUE(names.Store());
    }
    const LogicalObject* Find(int kind)
    {
        for (const auto& device : kp().Devices())
            for (const auto& object : device->objects)
                if (object->eType == kind)
                    return object.get();
        return nullptr;
    }
};

TEST_F(Reconcile, AnUnconfiguredVN36AInputLeavesTheSelectionAndItsSplashRow)
{
    PhysicalDevice* vn36a = Device("VN36A_1");
    LogicalObject* node = Object(vn36a, kind::HmrNode, "VN36A_1");
    node->SetSelected(0, true);
    node->SetSelected(1, true);
    node->SetSelected(13, true);
    node->PrimaryNV_Index = 1;
    kp().SplashRows()[3] = SplashRow{SplashRow::Point, vn36a, node, 1, "Return", 1, ""};
    kp().SplashRows()[4] = SplashRow{SplashRow::Point, vn36a, node, 0, "Outside", 1, ""};
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    Edit(VN36A(), "Analog_Input_Config", [](auto& image) { image.SetBits("Kind2", 0); });

    Reload();
    const LogicalObject* loaded = Find(kind::HmrNode);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->Selected(0));
    EXPECT_FALSE(loaded->Selected(1));
    EXPECT_TRUE(loaded->Selected(13));
    EXPECT_EQ(loaded->NVCount, 2);
    EXPECT_EQ(loaded->PrimaryNV_Index, kNone);
    const SplashRow& row = kp().SplashRows()[3];
    EXPECT_EQ(row.DataType, SplashRow::Text);
    EXPECT_EQ(row.NVIndex, kNone);
    EXPECT_EQ(row.object, nullptr);
    EXPECT_EQ(row.NVLabel, "Return");
    EXPECT_EQ(kp().SplashRows()[4].DataType, SplashRow::Point);
    EXPECT_NE(kp().FindHmrNodeData("VN36A_1"), nullptr);
}

TEST_F(Reconcile, AVN36ALoopGoesWithItsTypeAndFollowsItsName)
{
    Edit(VN36A(), "Flex_ThermSt_Config1", [](auto& image) { image.SetBits("Type", 2); });
    Edit(VN36A(), "Start_Stop_Config1", [](auto& image) { image.SetWord("DigitalOutSS", 1); });
    NameLoop(VN36A(), nametables::Loop::StartStop, 1, "Fan_SS");
    PhysicalDevice* vn36a = Device("VN36A_1");
    LogicalObject* loop = Object(vn36a, kind::HmrControlLoop, "Loop_1");
    Object(vn36a, kind::HmrStartStopLoop, "old");
    kp().Groups() = {GroupEntry{1, "Loops"}};
    kp().SetLiveGroups(1);
    loop->SetGroup(0, true);
    kp().SplashRows()[0] = SplashRow{SplashRow::Point, vn36a, loop, 0, "Loop", 1, ""};
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    Reload();
    EXPECT_NE(Find(kind::HmrControlLoop), nullptr);
    ASSERT_NE(Find(kind::HmrStartStopLoop), nullptr);
    EXPECT_EQ(Find(kind::HmrStartStopLoop)->sName, "Fan_SS");
    EXPECT_EQ(Find(kind::HmrStartStopLoop)->byObjectIndex, 7);

    // Type 2 becomes type 6: the control loop's object goes, none of kinds 9-14 comes.
    Edit(VN36A(), "Flex_ThermSt_Config1", [](auto& image) { image.SetBits("Type", 6); });
    Reload();
    EXPECT_EQ(Find(kind::HmrControlLoop), nullptr);
    EXPECT_EQ(Find(kind::HmrThermostatLoop), nullptr);
    EXPECT_NE(Find(kind::HmrStartStopLoop), nullptr);
    EXPECT_EQ(kp().Groups()[0].ObjectCount, 0);
    EXPECT_EQ(kp().SplashRows()[0].DataType, SplashRow::Text);

    // Its last loop stopped: the device has nothing left to show and goes with its source.
    Edit(VN36A(), "Start_Stop_Config1", [](auto& image) { image.SetWord("DigitalOutSS", 0); });
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    Reload();
    EXPECT_TRUE(kp().Devices().empty());
    EXPECT_TRUE(kp().HmrSources().empty());
}

TEST_F(Reconcile, AVN36CLogicLoopPassesOnItsNameAndGoesWithItsConfiguration)
{
    Edit(VN36C(), "Logic_Configuration1", [](auto& image) { image.SetByte("DCAO_AO", 4); });
    NameLoop(VN36C(), nametables::Loop::Logic, 1, "Pump_Logic");
    PhysicalDevice* vn36c = Device("VN36C_1");
    LogicalObject* logic = Object(vn36c, kind::TdxLogicLoop, "Pump_Logic");
    Object(vn36c, kind::TdxNode, "VN36C_1");
    kp().Groups() = {GroupEntry{1, "One"}, GroupEntry{1, "Two"}};
    kp().SetLiveGroups(2);
    logic->SetGroup(1, true);
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);

    NameLoop(VN36C(), nametables::Loop::Logic, 1, "Boiler_Logic");
    Reload();
    ASSERT_NE(Find(kind::TdxLogicLoop), nullptr);
    EXPECT_EQ(Find(kind::TdxLogicLoop)->sName, "Boiler_Logic");
    EXPECT_EQ(kp().Groups()[1].ObjectCount, 1);

    Edit(VN36C(), "Logic_Configuration1", [](auto& image) { image.SetByte("DCAO_AO", 0); });
    Reload();
    EXPECT_EQ(Find(kind::TdxLogicLoop), nullptr);
    EXPECT_NE(Find(kind::TdxNode), nullptr);
    EXPECT_EQ(kp().Groups()[1].ObjectCount, 0);
}

TEST_F(Reconcile, AVN36CNodeGetsASourceOnlyForItsLocalInputs)
{
    nametables::UserAttributeTable table(Db(), VN36C());
    ASSERT_TRUE(table.SetName(nametables::AttributeEntry(ctype::VN36C, "Digital_Input_", 2), "Door"));
    ASSERT_TRUE(table.Store());
    Edit(VN36C(), "Digital_Input_Config", [](auto& image) { image.SetBits("Kind2", 1); });
    PhysicalDevice* vn36c = Device("VN36C_1");
    LogicalObject* node = Object(vn36c, kind::TdxNode, "VN36C_1");
    node->SetSelected(17, true);
    node->PrimaryNV_Index = 16;
    const auto selection = node->NVSelection;
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    Reload();
    EXPECT_TRUE(kp().TdxSources().empty()) << "catalogue points need no source";
    EXPECT_EQ(Find(kind::TdxNode)->NVSelection, selection);

    Begin();
    node = Object(Device("VN36C_1"), kind::TdxNode, "VN36C_1");
    node->SetSelected(9, true);  // Door
    node->SetSelected(10, true); // not configured
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    Reload();
    ASSERT_EQ(kp().TdxSources().size(), 1u);
    const LogicalObject* loaded = Find(kind::TdxNode);
    EXPECT_EQ(kp().TdxSources()[0]->Object(), loaded);
    EXPECT_TRUE(loaded->Selected(9));
    EXPECT_FALSE(loaded->Selected(10));
}

class ScheduleSource : public Reconcile {
protected:
    struct Source {
        int device, index, type, result;
        bool operator==(const Source&) const = default;
    };
    Source Of(const LogicalObject* object)
    {
        std::uint8_t device = 0, index = 0, type = 0;
        const int result = object->GetScheduleSource(kp(), kp().DeviceOf(object), device, index, type);
        return {device, index, type, result};
    }
};

TEST_F(ScheduleSource, EachKindFindsWhatSchedulesIt)
{
    ASSERT_NE(Add("M5100_1", ctype::M5100, 20), nullptr);
    ASSERT_NE(Add("K2410_1", ctype::K2410, 21), nullptr);
    ASSERT_NE(Add("K2410_2", ctype::K2410, 22), nullptr);
    Edit(VN36A(), "Schedule_Assignment_Table", [](auto& image) {
        image.SetWord("FTLoop_0", 17);
        image.SetByte("SubnetID_15", 1);
        image.SetByte("NodeID_15", 6);
        image.SetWord("ObjectID_15", 2); // VN36C flexible loop 2
        image.SetWord("ScheduleID_15", 19);
        image.SetByte("SubnetID_16", 1);
        image.SetByte("NodeID_16", 0x80 | 21);
        image.SetWord("ScheduleID_16", 16);
    });
    // The second K2410's schedule input is bound from the M5100.
    const ControllerData k2410 = Record("K2410_2");
    pluginkit::AssignmentTarget target{k2410, std::nullopt};
    const std::optional<int> input = pluginkit::ScheduleInputIndexOf(*Catalogue(), target);
    ASSERT_TRUE(input);
    Value(QStringLiteral("INSERT INTO \"Controller_Binding\" (\"Network_ID\", \"Output_Subnet_ID\", "
                         "\"Output_Controller_ID\", \"Output_NV_Index\", \"Input_Subnet_ID\", \"Input_Controller_ID\", "
                         "\"Input_NV_Index\", \"Binding_Type\") VALUES (%1, 1, 20, 0, 1, 22, %2, 1)")
              .arg(k2410.Network_ID)
              .arg(*input));

    Device(1, 90, ctype::M5100); // without objects: it takes no number
    PhysicalDevice* vn36c = Device("VN36C_1");
    const LogicalObject* flexible1 = Object(vn36c, kind::TdxFlexibleLoop, "L1");
    const LogicalObject* flexible2 = Object(vn36c, kind::TdxFlexibleLoop + 1, "L2");
    PhysicalDevice* vn36a = Device("VN36A_1");
    const LogicalObject* node = Object(vn36a, kind::HmrNode, "VN36A_1");
    const LogicalObject* loop1 = Object(vn36a, kind::HmrControlLoop, "Loop_1");
    const LogicalObject* loop2 = Object(vn36a, kind::HmrControlLoop + 1, "Loop_2");
    const LogicalObject* own = Object(Device("M5100_1"), kind::M5100Object, "M5100_1");
    const LogicalObject* assigned = Object(Device("K2410_1"), kind::K2410Object, "K2410_1");
    const LogicalObject* bound = Object(Device("K2410_2"), kind::K2410Object, "K2410_2");
    const LogicalObject* rio = Object(Device(1, 91, ctype::RIO), 1, "RIO");
    kp().HmrSources().push_back(std::make_unique<CHmrNodeData>(kp(), VN36A()));

    EXPECT_EQ(Of(flexible1), (Source{kNone, kNone, kNone, 0})) << "object 2's entry is not object 1's";
    EXPECT_EQ(Of(flexible2), (Source{1, 4, 0, 1})) << "the VN36A's schedule 4, the VN36A's place";
    EXPECT_EQ(Of(node), (Source{1, 0, 0, 1}));
    EXPECT_EQ(Of(loop1), (Source{1, 2, 0, 1}));
    EXPECT_EQ(Of(loop2), (Source{kNone, kNone, kNone, 0}));
    EXPECT_EQ(Of(own), (Source{2, 0, 1, 1})) << "an M5100 nothing schedules schedules itself";
    EXPECT_EQ(Of(assigned), (Source{1, 1, 0, 1}));
    EXPECT_EQ(Of(bound), (Source{2, 0, 1, 1})) << "its input is bound from the M5100";
    EXPECT_EQ(Of(rio), (Source{kNone, kNone, kNone, 1})) << "nothing schedules a remote I/O";

    Value(QStringLiteral("UPDATE \"Controllers\" SET \"Scheduled\" = 1 WHERE \"Controller_Name\" = 'M5100_1'"));
    EXPECT_EQ(Of(own), (Source{kNone, kNone, kNone, 0}));
}

} // namespace
