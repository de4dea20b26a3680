// The shared point tables as the sheet reads them from the project: kinds, names and their defaults,
// the loops' outputs, the runtime targets, the remote I/O modules and the outputs other controllers
// give; and the configuration NVs the common save writes.
#include "HmrFixture.h"
#include "PointCodes.h"
#include "PointTables.h"

#include "NameTables.h"

namespace {

namespace vn = models::vn36a;
using pluginkit::CConfigImage;
using pluginkit::ImageKind;

class PointTablesTest : public HmrTest {
protected:
    // Changes the image stored in the project, not the context, so a test sees the edit in the
    // tables only after calling the matching Read function.
    void Edit(const char* fv, const std::function<void(CConfigImage&)>& edit)
    {
        EditStored(Hmr(), ImageKind::FV, QLatin1String(fv), edit);
    }
    // Loads the attribute table, lets the caller change it and stores it back. Without Store the
    // changes would be lost with the local table object.
    void EditAttributes(const std::function<void(nametables::UserAttributeTable&)>& edit)
    {
        nametables::UserAttributeTable table(Db(), Hmr());
        ASSERT_TRUE(table.Loaded());
        edit(table);
        ASSERT_TRUE(table.Store());
    }
    vn36a::PointTables& points() { return context().m_points; }
};

TEST_F(PointTablesTest, KindsSpeedsAndTypesOfTheInputsAndOutputs)
{
    Edit("Analog_Input_Config", [](CConfigImage& i) {
        // Field names count from 1 and the tables from 0, so Kind3 and Speed3 are read back at
        // index 2.
        ASSERT_TRUE(i.SetBitsEnumName("Kind3", "Voltage"));
        ASSERT_TRUE(i.SetBits("Speed3", 2));
        ASSERT_TRUE(i.SetBitsEnumName("Kind8", "20KNTC"));
    });
    Edit("Analog_Output_Config", [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind2", "Modulated")); });
    Edit("Digital_Input_Config", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Counter_Fast"));
        ASSERT_TRUE(i.SetBitsEnumName("Kind4", "PulseMeter_Slow"));
        ASSERT_TRUE(i.SetBits("Type2", 2));
    });
    Edit("Digital_Output_Config", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBitsEnumName("Kind8", "Float2 Close"));
        ASSERT_TRUE(i.SetBits("Type8", 1));
    });
    vn36a::ReadAnalogInputConfig(context());
    vn36a::ReadAnalogOutputConfig(context());
    vn36a::ReadDigitalInputConfig(context());
    vn36a::ReadDigitalOutputConfig(context());

    const vn36a::PointTables& p = points();
    EXPECT_EQ(p.m_strAIKind[0], "Unconfigured");
    EXPECT_EQ(p.m_strAIKind[2], "Voltage");
    EXPECT_EQ(p.m_strAIKind[7], "20KNTC");
    EXPECT_EQ(p.m_nAISpeed[2], 2);
    // Analog outputs spell this with a capital C, the inputs with a small one. The tables keep
    // each spelling, so ask IsUnconfigured instead of comparing the text.
    EXPECT_EQ(p.m_strAOKind[0], "UnConfigured");
    EXPECT_EQ(p.m_strAOKind[1], "Modulated");
    EXPECT_EQ(QStringList(p.m_strDIKind.begin(), p.m_strDIKind.end()),
              QStringList({"Counter_Fast", "Unconfigured", "Unconfigured", "PulseMeter_Slow"}));
    EXPECT_EQ(p.m_nDIType[1], 2);
    EXPECT_EQ(p.m_strDOKind[7], "Float2 Close");
    EXPECT_EQ(p.m_nDOType[7], 1);
    EXPECT_TRUE(vn36a::IsUnconfigured(p.m_strAOKind[0]));
}

// A controller whose project lacks an image: its tables keep what they held.
TEST_F(PointTablesTest, AMissingImageLeavesTheTables)
{
    const ControllerData r = Hmr();
    // The delete is bound to this controller's network, subnet and node, so the images of other
    // controllers stay.
    Value("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND "
          "\"Controller_ID\" = ? AND \"FileVarName\" IN ('Analog_Input_Config', 'Flex_ThermSt_Config2')",
          {r.Network_ID, r.Subnet_ID, r.Controller_ID});
    // Shows that the delete took effect. Otherwise the reads below would find their images and the
    // test would prove nothing about missing ones.
    ASSERT_EQ(FV("Analog_Input_Config"), "");
    // Known values go into the tables first, so that an entry that is kept can be told from one
    // that is reset.
    points().m_strAIKind[1] = "Resistive";
    points().m_nAISpeed[1] = 1;
    points().m_LoopSummary[1] = {2, 1};
    points().m_wLoopOutput[1][0] = vn36a::PointCode(vn36a::kind::AnalogOutput, 1);
    vn36a::ReadAnalogInputConfig(context());
    vn36a::ReadControlLoopSummary(context());
    EXPECT_EQ(points().m_strAIKind[1], "Resistive");
    EXPECT_EQ(points().m_nAISpeed[1], 1);
    // Loop 2 fares differently from the input table: its type is cleared, while its output kind
    // and its outputs keep the values set above.
    EXPECT_EQ(points().m_LoopSummary[1].loopType, 0) << "a loop that cannot be read is no loop";
    EXPECT_EQ(points().m_LoopSummary[1].outputKind, 1);
    EXPECT_EQ(points().m_wLoopOutput[1][0], vn36a::PointCode(vn36a::kind::AnalogOutput, 1));
}

TEST_F(PointTablesTest, LogicFunctionKindsByTheirNumber)
{
    for (int n : {1, 2, 5, 6})
        Edit(QStringLiteral("Logic_Configuration%1").arg(n).toLatin1().constData(), [n](CConfigImage& i) {
            // Functions 1, 2, 5 and 6 get the numbers 1, 2, 3 and 0. Of these, 3 is the one that
            // names no kind.
            ASSERT_TRUE(i.SetBits("LogicFunction", n == 1 ? 1 : n == 2 ? 2 : n == 5 ? 3 : 0));
        });
    vn36a::ReadLogicFunctionKinds(context());
    const auto& kinds = points().m_strLogicKind;
    EXPECT_EQ(kinds[0], "Analog");
    EXPECT_EQ(kinds[1], "Digital");
    EXPECT_EQ(kinds[4], "") << "3 is no kind: the entry stays as it was";
    EXPECT_EQ(kinds[5], "unconfigured");
    // Function 8 was not edited and reads the same as function 6, which was set to 0.
    EXPECT_EQ(kinds[7], "unconfigured");
}

// One attribute table holds the names of all the points in consecutive runs. Entry 10 is the
// second digital input, 14 the second analog output, 22 the eighth digital output and 28 the sixth
// logic function, so these runs start at 9, 13, 15 and 23, after the analog inputs from 1.
TEST_F(PointTablesTest, NamesTheirDefaultsAndUnits)
{
    EditAttributes([](nametables::UserAttributeTable& t) {
        ASSERT_TRUE(t.SetName(1, "Supply Air"));
        ASSERT_TRUE(t.SetByte("EUI_", 1, 64));
        ASSERT_TRUE(t.SetName(2, "Return Air"));
        ASSERT_TRUE(t.SetByte("EUI_", 2, 62));
        ASSERT_TRUE(t.SetName(10, "Fan Status"));
        ASSERT_TRUE(t.SetName(14, "Valve"));
        ASSERT_TRUE(t.SetName(22, "Pump"));
        ASSERT_TRUE(t.SetName(28, "Average"));
        ASSERT_TRUE(t.SetByte("EUI_", 28, 98));
    });
    vn36a::ReadAnalogInputNames(context());
    vn36a::ReadAnalogOutputNames(context());
    vn36a::ReadDigitalInputNames(context());
    vn36a::ReadDigitalOutputNames(context());
    vn36a::ReadLogicFunctionNames(context());
    const vn36a::PointTables& p = points();
    EXPECT_EQ(p.m_strAIName[0], "Supply Air");
    // An entry without a name gets a default numbered from 1, so index 2 becomes number 3.
    EXPECT_EQ(p.m_strAIName[2], "Analog Input 3");
    EXPECT_EQ(p.m_byAIUnit[0], 64);
    EXPECT_EQ(p.m_byAIUnit[1], 62);
    EXPECT_EQ(QStringList(p.m_strDIName.begin(), p.m_strDIName.end()),
              QStringList({"Digital Input 1", "Fan Status", "Digital Input 3", "Digital Input 4"}));
    EXPECT_EQ(QStringList(p.m_strAOName.begin(), p.m_strAOName.end()), QStringList({"Analog Output 1", "Valve"}));
    EXPECT_EQ(p.m_strDOName[6], "Digital Output 7");
    EXPECT_EQ(p.m_strDOName[7], "Pump");
    EXPECT_EQ(p.m_strLogicName[5], "Average");
    EXPECT_EQ(p.m_strLogicName[0], "Logic Function 1");
    // This table is indexed by the attribute entry's own number, unlike m_byAIUnit, where entry 1
    // is found at index 0.
    EXPECT_EQ(p.m_byAttrUnit[28], 98);
}

TEST_F(PointTablesTest, TheLoopsOutputsAndTheirKinds)
{
    // In the rows for types 2 and 1 the output kind equals ModStage. Type 6 gives 1 although
    // ModStage is 0, and type 5 gives 0 although it is 1, so these rows catch a read that looks at
    // the flag alone. Loop 5 has type 0, and loop 6 repeats loop 4 without a sensor.
    const struct {
        int loop; // from 1
        int type, modStage;
        int outputKind;
        bool sensor = true;
    } loops[] = {{1, 6, 0, 1}, {2, 5, 1, 0}, {3, 2, 1, 1}, {4, 1, 0, 0}, {5, 0, 1, 7}, {6, 1, 0, 0, false}};
    const std::uint16_t stage = vn36a::PointCode(vn36a::kind::DigitalOutput, 4);
    for (const auto& l : loops)
        Edit(QStringLiteral("Flex_ThermSt_Config%1").arg(l.loop).toLatin1().constData(), [&](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits("Type", short(l.type)));
            ASSERT_TRUE(i.SetBits("ModStage", short(l.modStage)));
            // Each image gets the same output, that of loop 5 included, so an output wrongly taken
            // over from a loop of type 0 shows up at index 2.
            ASSERT_TRUE(i.SetWord("Stage3", stage));
            ASSERT_TRUE(i.SetWord("ControlSensor", l.sensor ? vn36a::PointCode(vn36a::kind::AnalogInput, 2) : 0));
            ASSERT_TRUE(i.SetByte("EU_index_control_ai", l.sensor ? 64 : 0));
        });
    // A loop of type 0 must leave its output kind alone. The 7 put here is a value that no other
    // row expects, so it can only have been kept.
    points().m_LoopSummary[4].outputKind = 7;
    vn36a::ReadControlLoopSummary(context());
    for (const auto& l : loops) {
        SCOPED_TRACE(l.loop);
        const std::size_t i = std::size_t(l.loop - 1);
        EXPECT_EQ(points().m_LoopSummary[i].loopType, l.type);
        EXPECT_EQ(points().m_LoopSummary[i].outputKind, l.outputKind);
        EXPECT_EQ(points().m_wLoopOutput[i][2], l.type == 0 ? 0 : stage) << "a loop of type 0 keeps its outputs";
        // Loop 5 has a sensor with unit 64 in its image and still gets 95, because its type is 0.
        // The sensor alone does not decide.
        EXPECT_EQ(points().m_byLoopControlUnit[i], l.type == 0 || !l.sensor ? 95 : 64)
            << "a loop without a control sensor has no unit (its factory 0 would read as m2)";
    }
}

TEST_F(PointTablesTest, StartStopOutputsAndRuntimeTargets)
{
    Edit("Start_Stop_Config4", [](CConfigImage& i) {
        // The fourth image is read back at index 3. Its output is an analog one, despite the
        // field's name, and the code must arrive unchanged.
        ASSERT_TRUE(i.SetWord("DigitalOutSS", vn36a::PointCode(vn36a::kind::AnalogOutput, 0)));
    });
    Edit("Runtime_History_Log_Setup", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetByte("subnet_3", 2));
        // 0x85 is the top bit, 0x80, plus 5, and only the 5 may reach the table.
        ASSERT_TRUE(i.SetByte("node_3", 0x85));
    });
    vn36a::ReadStartStopOutputs(context());
    vn36a::ReadRuntimeLogTargets(context());
    EXPECT_EQ(points().m_wSSLoopOutput[3], vn36a::PointCode(vn36a::kind::AnalogOutput, 0));
    EXPECT_EQ(points().m_byRuntimeSubnet[2], 2);
    EXPECT_EQ(points().m_byRuntimeNode[2], 5) << "the domain bit is not the node's";
}

// Module slot 1 associated, 0 and 2 not: only slot 1 is named, and every slot's points are read.
TEST_F(PointTablesTest, TheRemoteModulesAndTheirPoints)
{
    ASSERT_NE(Add("RIO_7", ctype::RIO, 7), nullptr);
    const ControllerData hmr = Hmr(), rio = Record("RIO_7");
    // This association gives slot 1 its module name. AnalogInput(1) is chosen by the slot's
    // number, so another number here would name another slot.
    ASSERT_TRUE(Db().Add_Association_entry(hmr.Network_ID, hmr.Subnet_ID, rio.Subnet_ID, hmr.Controller_ID,
                                           rio.Controller_ID, models::rioslots::AnalogInput(1),
                                           QLatin1String(models::rioslots::kModuleAnalogOutput), 0));
    EditAttributes([](nametables::UserAttributeTable& t) {
        // A point is given by its slot and its place in the slot, both from 0, and the entry
        // functions turn the pair into a number in the attribute table. Slots 0 and 2 get a name
        // too, although no module is associated with them.
        ASSERT_TRUE(t.SetName(vn::RioAnalogInputEntry(1, 0), "Mixed Air"));
        ASSERT_TRUE(t.SetByte("EUI_", vn::RioAnalogInputEntry(1, 0), 64));
        ASSERT_TRUE(t.SetName(vn::RioDigitalInputEntry(0, 3), "Filter"));
        ASSERT_TRUE(t.SetName(vn::RioDigitalOutputEntry(2, 7), "Damper"));
    });
    vn36a::ReadRemoteIONames(context());
    const auto& rows = points().m_RioModuleTable;
    EXPECT_EQ(rows[0].moduleName, "");
    EXPECT_EQ(rows[1].moduleName, "RIO_7");
    EXPECT_EQ(rows[2].moduleName, "");
    EXPECT_EQ(rows[1].analogInputs[0], "Mixed Air");
    EXPECT_EQ(rows[0].digitalInputs[3], "Filter");
    EXPECT_EQ(rows[2].digitalOutputs[7], "Damper");
    EXPECT_EQ(points().m_byAttrUnit[std::size_t(vn::RioAnalogInputEntry(1, 0))], 64);
}

// A module on subnet 2 whose node number a controller of subnet 1 also has: its points are its own.
TEST_F(PointTablesTest, OutputsTakenFromOtherControllersAreAskedAtTheirOwnAddress)
{
    // Both controllers have node 20, this one on subnet 2 and the next on subnet 1, so a lookup by
    // node number alone would mix them up.
    ASSERT_NE(Add("RIO_2", ctype::RIO, 20, 0, 2), nullptr);
    ASSERT_NE(Add("VAV_20", ctype::VAVII, 20, 0, 1), nullptr);
    const ControllerData hmr = Hmr();
    ASSERT_TRUE(Db().WriteRemoteDetailsToRemPointsTable(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID,
                                                        hmr.Controller_Name, "Remote Point 1", 2, 20, "RIO_2",
                                                        "nvoRemoteDigIn[1]", "DI2State", -1));
    EXPECT_EQ(vn36a::BuildAssignedRemoteOutputs(context()), 1);
    QStringList listed;
    // Each entry is written as its controller and its points, so a text that ends at the colon
    // belongs to a controller from which nothing is taken.
    for (const vn36a::AssignedRemoteOutputs& e : points().m_AssignedRemoteOutputs)
        listed << e.controller + ":" + e.points.join(',');
    EXPECT_TRUE(listed.contains("RIO_2:nvoRemoteDigIn[1]")) << listed.join(' ').toStdString();
    // VAV_20 shares the node number but must show none of RIO_2's points.
    EXPECT_TRUE(listed.contains("VAV_20:")) << listed.join(' ').toStdString();
    EXPECT_TRUE(listed.contains("VN36A_1:")) << "every controller has an entry";
}

TEST_F(PointTablesTest, ConfigurationNVsTakeTheTimesTheNameAndTheStamp)
{
    // Each time is stored times ten in 16 bits: 55 becomes 550, which is 0x0226, and 300 becomes
    // 3000, which is 0x0bb8. 6553 gives 65530 and still fits; 6554 would give 65540 and is held at
    // 0xffff instead of wrapping round, as is 7000. Zero stays zero.
    const struct {
        int refresh, failure;
        const char* send;
        const char* receive;
    } cases[] = {{55, 300, "0226", "0bb8"}, {6553, 6554, "fffa", "ffff"}, {7000, 0, "ffff", "0000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refresh);
        context().m_nRefreshTime = c.refresh;
        context().m_nFailureDetectTime = c.failure;
        EXPECT_EQ(vn36a::WriteConfigurationNVs(context()), 1);
        EXPECT_EQ(StoredNV(Hmr(), "nciHmrSendT"), c.send);
        // The refresh time goes into two variables, so both have to be checked against the one
        // value.
        EXPECT_EQ(StoredNV(Hmr(), "nciNodeSendT"), c.send);
        EXPECT_EQ(StoredNV(Hmr(), "nciHmrRcvT"), c.receive);
    }
    // The name fills 18 bytes: its characters, a zero byte, then spaces up to the end. VN36A_1 has
    // 7 characters and is followed by the zero and 10 spaces.
    EXPECT_EQ(StoredNV(Hmr(), "nciDeviceName"), "564e3336415f310020202020202020202020") << "VN36A_1";
    // The name is taken from the controller record in the context, so a change there is enough.
    // AHU01 is shorter and gets 12 spaces, which shows that no tail of the old name is left
    // behind.
    context().m_CurrentController.Controller_Name = "AHU01";
    EXPECT_EQ(vn36a::WriteConfigurationNVs(context()), 1);
    EXPECT_EQ(StoredNV(Hmr(), "nciDeviceName"), "414855303100202020202020202020202020");
    // The first two bytes and the fifth are checked; the two between them are left open.
    EXPECT_EQ(StoredNV(Hmr(), "nciApplVer").mid(0, 4), "1234");
    EXPECT_EQ(StoredNV(Hmr(), "nciApplVer").mid(8, 2), "00");
}

} // namespace
