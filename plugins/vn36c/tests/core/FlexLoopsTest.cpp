// The ten control loops' records in the project: names, the index test with its message, the
// parameters and setpoints written only when changed, the output forms through a remote I/O module,
// the defaults of a loop without main sensor, the points and references the loops give the index
// tables, the report rows, the manual-command attribute entries and the output rules that configure
// or unconfigure a loop's own points.
#include "AttributeEntries.h"
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "ExtensionLists.h"
#include "FlexLoops.h"
#include "LoopOutputRules.h"
#include "MessageBox.h"
#include "NameTables.h"
#include "QueryRows.h"
#include "RemoteInputTable.h"
#include "RemoteOutputTable.h"
#include "SheetPages.h"
#include "VN36C.h"
#include "VN36CFixture.h"

#include <map>
#include <memory>

using namespace vn36c;

namespace {

// The tests combine three sources: the project's records, the index tables filled in SetUp and,
// where AssociateModule is called, the remote tables. Loops are counted from 1 in record and field
// names and from 0 in m_configs, m_params, m_setpoints and m_names.
class FlexLoopsData : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        context().m_pPropertySheet = &m_owners;
        // Cleared at the end of the common set-up, so that the message checks in the tests count
        // only what the loops say.
        messages().clear();
        // The controller's own inputs and outputs, as their pages register them.
        for (int i = 0; i < 8; ++i) {
            // The tables are given the addresses of the names, so the names are held in a member
            // array and not in locals of this function. The same eight names serve all the tables,
            // so IO3 is input 3 as well as output 3.
            Table(table::AnalogPoints).SetPoint(category::AnalogInputs, i, &m_ioNames[std::size_t(i)], 1, nullptr, nullptr);
            Table(table::DigitalPoints).SetPoint(category::DigitalInputs, i, &m_ioNames[std::size_t(i)], 1, nullptr, nullptr);
            Table(table::DigitalOutputs).SetPoint(category::DigitalOutputs, i, &m_ioNames[std::size_t(i)], 1, nullptr, nullptr);
        }
        // There are six analog outputs against eight of the other kinds, so analog output indexes
        // 1 to 6 are the controller's own.
        for (int i = 0; i < 6; ++i)
            Table(table::AnalogOutputs).SetPoint(category::AnalogOutputs, i, &m_ioNames[std::size_t(i)], 1, nullptr, nullptr);
    }
    // The remote tables are null unless the test called AssociateModule before. They are set ahead
    // of the read because the read already turns stored output indexes into those of the tables.
    std::unique_ptr<FlexLoops> Read()
    {
        auto loops = std::make_unique<FlexLoops>(context());
        loops->SetRemoteTables(m_analogOutputs.get(), m_inputs.get());
        pluginkit::CProjectImages images(VN36C());
        EXPECT_EQ(loops->ReadFromDatabase(images), 1);
        return loops;
    }
    // The loops fill the images and Store puts them into the project. This helper expects success,
    // so a test of a declined save opens images of its own.
    void Write(FlexLoops& loops)
    {
        pluginkit::CProjectImages images(VN36C());
        ASSERT_EQ(loops.WriteToDatabase(images), 1);
        ASSERT_TRUE(images.Store());
    }
    // The loop is counted from 1 here, as in the record's name: EditConfig(1, ...) edits what Read
    // puts into m_configs[0].
    void EditConfig(int loop, const std::function<void(pluginkit::CConfigImage&)>& edit)
    {
        EditStored(VN36C(), pluginkit::ImageKind::FV, QStringLiteral("Flexible_Loop_Config%1").arg(loop), edit);
    }
    // The sheet's remote tables with slot 0 taken by module RIO1.
    void AssociateModule()
    {
        ASSERT_NE(Add("RIO1", ctype::RIO, 20), nullptr);
        // The output table has to exist first because the input table is built on a reference to
        // it. The members are declared in the same order, so the input table is also destroyed
        // first.
        m_analogOutputs = std::make_unique<CRemoteOutputTable>(context(), 1);
        m_inputs = std::make_unique<CRemoteInputTable>(context(), *m_analogOutputs);
        m_inputs->SetControllerName(0, "RIO1");
    }
    // Each pair is a module output, counted from 1, and the value stored in its select field.
    // Outputs not named keep their stored selection.
    void SelectModuleOutputs(const std::vector<std::pair<int, int>>& selects)
    {
        EditStored(Record("RIO1"), pluginkit::ImageKind::NV, "nciIoSelect", [&](pluginkit::CConfigImage& image) {
            for (const auto& [output, value] : selects)
                image.SetByte(QStringLiteral("DigitalOut%1Select").arg(output), std::uint8_t(value));
        });
    }

    // Takes the questions of the output rules: answer is set to 1 for Yes or 2 for No before a
    // call, and warnings is counted after it.
    Owners m_owners;
    std::array<QString, 8> m_ioNames{"IO1", "IO2", "IO3", "IO4", "IO5", "IO6", "IO7", "IO8"};
    std::unique_ptr<CRemoteOutputTable> m_analogOutputs;
    std::unique_ptr<CRemoteInputTable> m_inputs;
};

// Loop 1 gets two indexes outside their tables and a valid one between them. The invalid ones read
// as 0, each with its own message, and the valid 3 has to survive next to them.
TEST_F(FlexLoopsData, AnEmptyNameReadsAsTheDefaultAndAnIndexOutsideItsTableReadsZeroWithTheMessage)
{
    {
        nametables::ObjectNameTable objects(Db(), VN36C());
        ASSERT_TRUE(objects.SetName(nametables::Loop::Control, 2, "AHU LOOP"));
        ASSERT_TRUE(objects.Store());
    }
    EditConfig(1, [](pluginkit::CConfigImage& image) {
        image.SetWord("SensorIndex", 300);
        image.SetWord("RecoveryIndex", 3);
        // DO_Index7 is element 6. With four stages to each output, 6 is group 1, stage 3, which
        // the message calls "Seq1 Output_Stage3".
        image.SetByte("DO_Index7", 200);
    });
    auto loops = Read();
    EXPECT_EQ(loops->m_names[6], "Control_Loop_7");
    EXPECT_EQ(loops->m_names[1], "AHU LOOP");
    EXPECT_EQ(loops->m_configs[0].SensorIndex, 0);
    EXPECT_EQ(loops->m_configs[0].RecoveryIndex, 3);
    EXPECT_EQ(loops->m_configs[0].DO_Index[6], 0);
    // Taking the texts from the context shows that the load gathers them there. The message check
    // below shows that the loops themselves put up no message box.
    EXPECT_EQ(context().TakeResetPoints(),
              QStringList({"Flex Loop1  Main Sensor has an invalid index.This point is now set to Unconfigured",
                           "Flex Loop1  Seq1 Output_Stage3 has an invalid index.This point is now set to Unconfigured"}));
    EXPECT_TRUE(messages().texts().isEmpty()) << "told once, by the load";
}

// Configurations are written without a flag. Parameters wait for one flag for all loops, and
// setpoints for a flag of each loop. Loop 3 is flagged and loop 5 is not, so the read at the end
// tells the two apart.
TEST_F(FlexLoopsData, WrittenAndReadBackTheParametersAndSetpointsOnlyWhenFlagged)
{
    auto loops = Read();
    FlexLoopConfig& c = loops->m_configs[2];
    c.Type = looptype::FlexPid;
    c.SensorIndex = 1;
    c.ResetIndex = 2;
    c.AO_Index = {1, 0, 3, 0};
    c.DO_Index[4] = 5;
    // As a stage index, 20 would be taken for an output of a remote module and changed on its way
    // to the file. The auxiliary output has to come back as 20.
    c.AuxIndex = 20;
    c.DISetPtOvrRdIndex[3] = 4;
    FlexLoopParams& p = loops->m_params[2];
    p.Thrng = 4.5f;
    p.BypassTime = 120;
    p.SeqY2[2] = 77;
    p.LeadLag[1] = 2;
    p.FlexOffUnocc = 1;
    loops->m_setpoints[2] = {21.5f, 19, 16};
    // Loop 5 gets setpoints but no flag, so these values must not reach the project.
    loops->m_setpoints[4] = {30, 30, 30};
    loops->m_setpointsChanged[2] = 1;
    // The parameters and names are compared as stored text before and after the write, which shows
    // a change in any of their fields.
    const QString parametersBefore = FV("Flexible_Loop_Parameters");
    const QString namesBefore = FV("Object_Name_Table");
    Write(*loops);
    EXPECT_EQ(FV("Flexible_Loop_Parameters"), parametersBefore) << "parameters unflagged";
    EXPECT_EQ(FV("Object_Name_Table"), namesBefore) << "names unchanged";
    // The write clears the flag of the loop whose setpoints it stored.
    EXPECT_EQ(loops->m_setpointsChanged[2], 0);

    // The parameters were already changed in memory before the first write; the flag is what makes
    // this one store them.
    loops->m_bParametersChanged = true;
    loops->m_params[2] = p;
    Write(*loops);
    const pluginkit::CConfigImage params = pluginkit::CConfigImage::FV(VN36C(), "Flexible_Loop_Parameters");
    // Field names count from 1 throughout: the last number of Thrng_3 and LeadLag2_3 is the loop,
    // and the 2 in LeadLag2_3 is LeadLag[1].
    EXPECT_FLOAT_EQ(params.Float("Thrng_3"), 4.5f);
    EXPECT_FLOAT_EQ(params.Float("Seq_Y2_3_3"), 77);
    EXPECT_EQ(params.Byte("LeadLag2_3"), 2);
    EXPECT_EQ(params.Bits("FlexOffUnocc_3"), 1);
    // 24 characters are 12 bytes in hexadecimal, room for the three 4-byte setpoints.
    EXPECT_EQ(NV("nciFlexSetPt_2").size(), 24);

    auto back = Read();
    EXPECT_EQ(back->m_configs[2].Type, looptype::FlexPid);
    EXPECT_EQ(back->m_configs[2].AO_Index, c.AO_Index);
    EXPECT_EQ(back->m_configs[2].DO_Index[4], 5);
    EXPECT_EQ(back->m_configs[2].AuxIndex, 20) << "the auxiliary output is never translated";
    EXPECT_EQ(back->m_configs[2].DISetPtOvrRdIndex[3], 4);
    EXPECT_FLOAT_EQ(back->m_params[2].Thrng, 4.5f);
    EXPECT_EQ(back->m_params[2].BypassTime, 120);
    EXPECT_FLOAT_EQ(back->m_setpoints[2].Occupied, 21.5f);
    EXPECT_FLOAT_EQ(back->m_setpoints[2].Unoccupied, 16);
    EXPECT_FLOAT_EQ(back->m_setpoints[4].Occupied, 0) << "setpoints of an unflagged loop are not written";
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

// A loop's name is kept in two places, the controller's name table and the database's object
// table. One save has to bring both up to date, or they would show different names for the same
// loop.
TEST_F(FlexLoopsData, ChangedNamesGoToTheNameTableAndTheObjectTable)
{
    auto loops = Read();
    loops->m_names[0] = "BOILER";
    loops->m_bNamesChanged = true;
    Write(*loops);
    EXPECT_FALSE(loops->m_bNamesChanged);
    nametables::ObjectNameTable objects(Db(), VN36C());
    EXPECT_EQ(objects.Name(nametables::Loop::Control, 1), "BOILER");
    // The array receives the names of all the controller's objects; the control loops come first,
    // so loop 1 is element 0.
    QString names[18];
    ASSERT_TRUE(Db().ReadNamesFromObjectTable(VN36C().Network_ID, VN36C().Subnet_ID, VN36C().Controller_ID, names));
    EXPECT_EQ(names[0], "BOILER");
    EXPECT_EQ(Read()->m_names[0], "BOILER");
}

TEST_F(FlexLoopsData, ANameTableOfSixteenCharacterNamesIsReadAndUpgradedWhenWritten)
{
    // The old layout is built by hand: 800 bytes of zeros, with a name every 16 bytes. Slot 0 is
    // control loop 1, and slot 10 follows the ten control loops and is start/stop loop 1.
    QByteArray old(800, '\0');
    old.replace(0, 8, "OLD LOOP");
    old.replace(16 * 10, 6, "SS ONE");
    ASSERT_TRUE(StoreFV(VN36C(), "Object_Name_Table", QString::fromLatin1(old.toHex())));
    auto loops = Read();
    EXPECT_EQ(loops->m_names[0], "OLD LOOP");
    // A slot full of zeros is an empty name and reads as the default.
    EXPECT_EQ(loops->m_names[1], "Control_Loop_2");
    loops->m_names[1] = "NEW LOOP";
    loops->m_bNamesChanged = true;
    // Saving one changed name converts the whole table, so the names that this page does not own
    // have to be carried over too.
    Write(*loops);
    nametables::ObjectNameTable objects(Db(), VN36C());
    EXPECT_EQ(objects.Name(nametables::Loop::Control, 1), "OLD LOOP");
    EXPECT_EQ(objects.Name(nametables::Loop::Control, 2), "NEW LOOP");
    EXPECT_EQ(objects.Name(nametables::Loop::StartStop, 1), "SS ONE") << "the other loops' names kept";
    // The table is stored as hexadecimal text, two characters for each byte, so the upgraded table
    // of 918 bytes has 1836 characters.
    EXPECT_EQ(FV("Object_Name_Table").size(), 2 * 918);
}

// Each loop has one item in the record, in loop order, beginning with the loop's name. The unit is
// set on loop 1 alone, so loop 2 shows what a loop without a unit reads as.
TEST_F(FlexLoopsData, TheUnitRecordsKeepEachLoopsMainSensorUnits)
{
    auto loops = Read();
    loops->m_configs[0].EUIndexControlAI = 64; // Deg F, shown
    loops->m_mainUnits[0].british = "Deg F";
    Write(*loops);
    const QString record = ExtensionRecord(VN36C(), models::vn36c::record::MainSensorUnits);
    EXPECT_TRUE(record.startsWith("Control_Loop_1~Temperature~")) << record.toStdString();
    // One colon for each of the ten loops: loops without a unit have their item as well.
    EXPECT_EQ(record.count(':'), 10);
    auto back = Read();
    EXPECT_EQ(back->m_mainUnits[0].british, "Deg F");
    EXPECT_EQ(back->m_configs[0].EUIndexControlAI, 64) << "shown in the British unit again";
    EXPECT_EQ(back->m_mainUnits[1].british, "Not Assigned");
}

TEST_F(FlexLoopsData, AShortUnitRecordLeavesTheLoopsItLacksNotAssigned)
{
    // The record holds a single item instead of ten. Loop 1 takes its units from it, and loops 2
    // to 10 have to read as not assigned instead of running past the end.
    ASSERT_EQ(extlists::StoreItems(Db(), VN36C(), models::vn36c::record::ResetSensorUnits,
                                   {"Control_Loop_1~Temperature~-1~-1~62"}),
              1);
    auto loops = Read();
    EXPECT_NE(loops->m_resetUnits[0].british, "Not Assigned");
    for (int n = 1; n < kFlexLoops; ++n)
        EXPECT_EQ(loops->m_resetUnits[std::size_t(n)].british, "Not Assigned") << n;
}

// The file names the command that an output of the module runs on, and the tables name the
// module's output itself. The conversions look up the module's selections to go from one to the
// other: output 4 runs on command 2, so stage 12 (8 + 4) is stored as 10 (8 + 2) and read back as
// 12.
TEST_F(FlexLoopsData, OutputFormsThroughTheRemoteIoModule)
{
    AssociateModule();
    // Output 4 of the module runs on command 2, output 3 modulates on command 6; output 1 is the
    // closing half of a floating pair and never answers.
    SelectModuleOutputs({{1, 26}, {4, 2}, {3, 14}});
    // This binding decides how an analog index from the file is read: 20 belongs to the bound
    // command and becomes module output 17, while 21, which is not bound, becomes remote output
    // 49.
    m_analogOutputs->MarkRioCommand(5, "RIO1");
    FlexLoops loops(context());
    loops.SetRemoteTables(m_analogOutputs.get(), m_inputs.get());
    const struct {
        const char* what;
        // A pointer to a member function lets one table of rows cover all four conversions. They
        // share the signature, and being const they cannot change the loops between rows.
        int (FlexLoops::*form)(std::uint16_t) const;
        int value, expected;
    } cases[] = {
        {"stage 12 (slot 0, output 4) to file", &FlexLoops::StageOutputToFile, 12, 10},
        {"stage 10 from file: the output on command 2", &FlexLoops::StageOutputFromFile, 10, 12},
        {"stage 13 from file: no output on command 5", &FlexLoops::StageOutputFromFile, 13, kNoRioOutput},
        {"stage 20 (slot 1, no module) to file", &FlexLoops::StageOutputToFile, 20, 255},
        {"stage 5, the controller's own", &FlexLoops::StageOutputToFile, 5, 5},
        {"stage 44, a remote digital output", &FlexLoops::StageOutputFromFile, 44, 44},
        {"analog 20 from file, remote command 5 bound to the module", &FlexLoops::AnalogOutputFromFile, 20, 17},
        {"analog 17 (module output 3) to file", &FlexLoops::AnalogOutputToFile, 17, 20},
        {"analog 21 from file, remote output 6", &FlexLoops::AnalogOutputFromFile, 21, 49},
        {"analog 49 to file", &FlexLoops::AnalogOutputToFile, 49, 21},
        {"analog 255, the loop's own", &FlexLoops::AnalogOutputToFile, 255, 255},
    };
    // Two rows show the limits: a file index with no module output on its command gives
    // kNoRioOutput, and stage 20 is output 4 of slot 1 (8 + 8 + 4), which has no module, and is
    // stored as 255.
    for (const auto& c : cases)
        EXPECT_EQ((loops.*c.form)(std::uint16_t(c.value)), c.expected) << c.what;
}

// Stored stage 10 is command 2, which output 4 of the module runs on, and reads as 12. Stored 11
// is command 3, which no output selects, so it reads as 0 and is reported.
TEST_F(FlexLoopsData, AStoredStageNoModuleOutputSelectsReadsZeroWithTheMessage)
{
    AssociateModule();
    SelectModuleOutputs({{4, 2}});
    EditConfig(2, [](pluginkit::CConfigImage& image) {
        image.SetByte("DO_Index1", 10);
        image.SetByte("DO_Index2", 11);
    });
    auto loops = Read();
    EXPECT_EQ(loops->m_configs[1].DO_Index[0], 12);
    EXPECT_EQ(loops->m_configs[1].DO_Index[1], 0);
    EXPECT_EQ(context().TakeResetPoints(),
              QStringList("Flex Loop2  Loop EPID Output_Stage2 has an invalid index.This point is now set to Unconfigured"));
}

// The fields are given values other than the defaults first, so each check below shows either a
// reset or a value deliberately kept. The output indexes and the AI limit mode are among those
// kept.
TEST_F(FlexLoopsData, ALoopWithoutMainSensorTakesTheDefaultsAndLosesItsInputs)
{
    auto loops = Read();
    loops->RegisterOutputPoints();
    FlexLoopConfig& c = loops->m_configs[0];
    FlexLoopParams& p = loops->m_params[0];
    c.Type = looptype::FlexNonLinear;
    c.RecoveryIndex = 2;
    c.BypassIndex = 3;
    c.DirectReverse = 1;
    c.AO_Index[0] = 1;
    p.OverridePrio = 1;
    p.Thrng = 9;
    p.AILimitMode = 2;
    p.SeqX1[0] = 50;
    loops->m_setpoints[0].Standby = 4;
    // The references are registered before the reset, so that the reset has something to release:
    // analog input 2 is the recovery sensor and counts one reference.
    loops->RegisterPointReferences();
    ASSERT_EQ(Table(table::AnalogPoints).CountReferences(2), 1);
    loops->ResetLoopWithoutSensor(0);
    EXPECT_EQ(c.Type, looptype::Unconfigured);
    EXPECT_EQ(p.OverridePrio, 0);
    EXPECT_EQ(p.BypassTime, 180);
    EXPECT_FLOAT_EQ(p.Thrng, 0);
    EXPECT_FLOAT_EQ(loops->m_setpoints[0].Standby, 0);
    // The defaults split the range into thirds, each running from (X1, Y1) to (X2, Y2): the first
    // falls from 100 to 0 between 0 and 33, the second rises from 0 to 100 between 33 and 66, and
    // the third does so between 66 and 100.
    EXPECT_EQ(p.SeqX1, (std::array<float, 3>{0, 33, 66}));
    EXPECT_EQ(p.SeqY1, (std::array<float, 3>{100, 0, 0}));
    EXPECT_EQ(p.SeqX2, (std::array<float, 3>{33, 66, 100}));
    EXPECT_EQ(p.SeqY2, (std::array<float, 3>{0, 100, 100}));
    EXPECT_EQ(c.RecoveryIndex, 0);
    EXPECT_EQ(c.BypassIndex, 0);
    // Setting the index to 0 is not enough: the table must also forget the field, or the input
    // would still count as used.
    EXPECT_EQ(Table(table::AnalogPoints).CountReferences(2), 0);
    EXPECT_EQ(c.DirectReverse, 1) << "kept";
    EXPECT_EQ(c.AO_Index[0], 1) << "kept";
    EXPECT_EQ(p.AILimitMode, 2) << "kept";
    // The reset leaves the changed flags as they were, so it does not by itself make a save store
    // the parameters or setpoints.
    EXPECT_FALSE(loops->m_bParametersChanged);
    EXPECT_EQ(loops->m_setpointsChanged[0], 0);
}

// Loop 3 has an EPID output on its own point, one stage and an auxiliary output, so each kind of
// output appears once in the tables and once in the report.
TEST_F(FlexLoopsData, PointsReferencesAndReportRowsOfAStagedLoop)
{
    FlexLoops loops(context());
    FlexLoopConfig& c = loops.m_configs[2];
    c.Type = looptype::FlexPid;
    c.SensorIndex = 1;
    // This index stands for the loop's own analog point. It configures that point but refers to no
    // physical output, hence the reference count of 0 checked below.
    c.AO_Index[0] = kOwnOutputIndex;
    c.DO_Index[5] = 9;
    c.AuxIndex = 4;
    loops.RegisterOutputPoints();
    loops.RegisterPointReferences();
    const CIndexData digital = Table(table::DigitalPoints);
    const CIndexData analog = Table(table::AnalogPoints);
    // Each loop has 17 digital points, 16 stages and the auxiliary one: stage 6 of loop 3 is 2 *
    // 17 + 5 = 39, and the auxiliary point is 2 * 17 + 16 = 50.
    EXPECT_TRUE(digital.IsConfigured(category::LoopDigitalOutputs, 39)) << "stage 6 of loop 3";
    EXPECT_FALSE(digital.IsConfigured(category::LoopDigitalOutputs, 38));
    EXPECT_TRUE(digital.IsConfigured(category::LoopDigitalOutputs, 50)) << "the auxiliary point";
    // Each loop has four analog points, so the EPID output of loop 3 is 2 * 4 + 0 = 8.
    EXPECT_TRUE(analog.IsConfigured(category::LoopAnalogOutputs, 8)) << "an output held as 255";
    EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(9), 1);
    EXPECT_EQ(Table(table::AnalogPoints).CountReferences(1), 1);
    EXPECT_EQ(Table(table::AnalogOutputs).CountReferences(kOwnOutputIndex), 0) << "255 gives no reference";

    std::vector<LoopReportOutputRow> outputs;
    // The rows come in a fixed order, analog outputs, then stages, then the auxiliary output, and
    // outputs at 0 give no row.
    ASSERT_EQ(loops.GetReportOutputs(outputs, 2), 1);
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[0].role, "Loop AO");
    EXPECT_EQ(outputs[0].point, analog.GetPointNameAt(category::LoopAnalogOutputs, 8));
    EXPECT_EQ(outputs[1].role, "Seq 1 AO_Stage2");
    EXPECT_EQ(outputs[2].role, "Aux Out");

    std::vector<LoopReportInputRow> inputs;
    EXPECT_EQ(loops.GetReportInputs(inputs, 2), 1);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].role, "Main Sensor");
    std::vector<LoopReportOverrideRow> overrides;
    EXPECT_EQ(loops.GetReportOverrides(overrides, 2), 1);
    EXPECT_EQ(overrides.size(), 4u) << "unset overrides included";
    // The type starts with a text that no loop has, so finding "Flex PID" shows that the call
    // replaced it.
    QString name, type = "unchanged";
    loops.GetReportNameAndType(name, type, 2);
    EXPECT_EQ(name, "Control_Loop_3");
    EXPECT_EQ(type, "Flex PID");
    LoopReportParameters parameters;
    loops.GetReportParameters(parameters, 2);
    // Group 1 is marked because DO_Index[5] lies in it (5 / 4 = 1); the EPID output, group 0, has
    // no stage.
    EXPECT_EQ(parameters.stagingGroups, (std::array<int, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(parameters.rows[4].label, "Seq 1 AO:Lead Lag Selection");
    EXPECT_EQ(parameters.rows.back().label, "Seq3(Cool) End");
    EXPECT_EQ(parameters.rows.back().value, "(0,0)");

    // Typed without main sensor: left out of the report, no overrides of an untyped loop.
    loops.m_configs[4].Type = looptype::FlexPid;
    // The vector still holds the row of loop 3 from the call above. A loop left out of the report
    // has to empty it as well as return 0.
    EXPECT_EQ(loops.GetReportInputs(inputs, 4), 0);
    EXPECT_TRUE(inputs.empty());
    EXPECT_EQ(loops.GetReportOverrides(overrides, 5), 0);
}

// A setpoint is a temperature and a throttle range a difference, so they convert differently: 20
// becomes 20 * 1.8 + 32 = 68 Deg F, but 2 becomes 2 * 1.8 = 3.6 DDF. The ramp rate of 5 is a
// difference too and gives 9 DDF/Hour.
TEST_F(FlexLoopsData, ParameterRowsShowDifferencesInTheMainSensorsDeltaUnit)
{
    FlexLoops loops(context());
    loops.m_mainUnits[0] = {QString(), "Deg F", "Deg C", "Deg C"};
    loops.m_params[0].Thrng = 2;
    loops.m_params[0].RecMaxRampRate = 5;
    loops.m_params[0].AILimitMode = 7;
    loops.m_setpoints[0].Occupied = 20;
    LoopReportParameters parameters;
    ASSERT_EQ(loops.GetReportParameters(parameters, 0), 1);
    // The rows are put in a map by label, so the checks do not depend on their order in the
    // report.
    std::map<QString, LoopReportParameterRow> rows;
    for (const LoopReportParameterRow& row : parameters.rows)
        rows[row.label] = row;
    const struct {
        const char* label;
        const char* value;
        const char* unit;
    } expected[] = {
        {"Throttle Range", "3.6", "DDF"},     {"Recovery Max RampRate", "9", "DDF/Hour"},
        {"Occupied Setpoint", "68", "Deg F"}, {"Bypass Time", "0", "Min"},
        {"AILimit", "7", ""},                 {"Seq1(Heat) Start", "(0,0)", "%"},
    };
    for (const auto& e : expected) {
        // The subscript of a map adds an empty row for an unknown label, so the label is checked
        // first and the test stops with its name.
        ASSERT_TRUE(rows.count(e.label)) << e.label;
        EXPECT_EQ(rows[e.label].value, e.value) << e.label;
        EXPECT_EQ(rows[e.label].unit, e.unit) << e.label;
    }
    // No stage was set, so none of the five groups is marked.
    EXPECT_EQ(parameters.stagingGroups, (std::array<int, 5>{}));
}

// A loop counts as configured only with a main sensor, so a save gives up the outputs, stages and
// auxiliary output of one without, whatever its type: it names each such loop and what it would lose
// first. No writes nothing and changes nothing; Yes gives them up. A loop with a sensor keeps its own.
TEST_F(FlexLoopsData, ASaveNamesTheOutputsALoopWithoutMainSensorWouldLoseAndNoKeepsThem)
{
    // Loops 1 and 3 get outputs but no main sensor. They also get different types, since the type
    // must not matter. DO_Index5 is element 4, the first stage of Seq1, which is why the question
    // names IO3 there.
    for (int type : {1, 3})
        EditConfig(type, [type](pluginkit::CConfigImage& image) {
            image.SetBits(QStringLiteral("Type"), short(type));
            image.SetByte(QStringLiteral("AO_Index1"), 1);
            image.SetByte(QStringLiteral("DO_Index5"), 3);
            image.SetByte(QStringLiteral("AuxIndex"), 2);
        });
    // Loop 2 has a main sensor, so it must be absent from the question and keep its output through
    // both saves.
    EditConfig(2, [](pluginkit::CConfigImage& image) {
        image.SetBits(QStringLiteral("Type"), 1);
        image.SetWord(QStringLiteral("SensorIndex"), 1);
        image.SetByte(QStringLiteral("AO_Index1"), 2);
    });
    // Reads the record from the project anew at each call, so the checks see what was stored and
    // not what the loops hold in memory.
    const auto stored = [this](int loop) {
        return pluginkit::CConfigImage::FV(VN36C(), QStringLiteral("Flexible_Loop_Config%1").arg(loop));
    };
    // The name of loop 3 is changed in memory and not saved, and the question has to use it. The
    // points and references are registered as on the page because the question takes the outputs'
    // names from the tables.
    auto loops = Read();
    loops->m_names[2] = "Boiler";
    loops->RegisterOutputPoints();
    loops->RegisterPointReferences();
    const QString before = FV("Flexible_Loop_Config1");

    messages().answer(platform::IDNO);
    // Write() expects success, so the declined save is made with images opened here.
    pluginkit::CProjectImages declined(VN36C());
    EXPECT_EQ(loops->WriteToDatabase(declined), 0);
    // Both loops are named in a single question, with one line for each.
    ASSERT_EQ(messages().count(), 1);
    EXPECT_EQ(messages().lastText(),
              "These control loops have no main sensor: saving unconfigures them and gives up what their outputs "
              "drive.\n"
              "Control_Loop_1 (loop 1): Loop EPID Output: IO1, Seq1 Output_Stage1: IO3, Auxiliary Out: IO2\n"
              "Boiler (loop 3): Loop EPID Output: IO1, Seq1 Output_Stage1: IO3, Auxiliary Out: IO2\n\n"
              "Save anyway? No goes back to the Control Loops page, to choose a main sensor.");
    EXPECT_EQ(messages().messages()[0].type, unsigned(platform::MB_YESNO | platform::MB_ICONWARNING));
    EXPECT_EQ(loops->m_configs[0].AO_Index[0], 1) << "nothing changed";
    EXPECT_EQ(loops->m_configs[2].DO_Index[4], 3);
    EXPECT_TRUE(Table(table::AnalogPoints).IsConfigured(category::LoopAnalogOutputs, 0));
    // Storing the images after the refusal shows that nothing had been put into them before the
    // question was asked.
    ASSERT_TRUE(declined.Store());
    EXPECT_EQ(FV("Flexible_Loop_Config1"), before);

    // The first question is cleared, so the count after the second save is that save's own.
    messages().clear();
    messages().answer(platform::IDYES);
    Write(*loops);
    EXPECT_EQ(messages().count(), 1);
    for (int loop : {1, 3}) {
        EXPECT_EQ(stored(loop).Byte("AO_Index1"), 0) << loop;
        EXPECT_EQ(stored(loop).Byte("DO_Index5"), 0) << loop;
        EXPECT_EQ(stored(loop).Byte("AuxIndex"), 0) << loop;
    }
    EXPECT_EQ(stored(2).Word("SensorIndex"), 1);
    EXPECT_EQ(stored(2).Byte("AO_Index1"), 2);

    // Nothing left to lose: the next save asks nothing.
    messages().clear();
    Write(*loops);
    EXPECT_EQ(messages().count(), 0);
}

// These are the loop's own points, which others may read, and not the physical outputs it drives:
// hence the analog and digital point tables in the results.
TEST_F(FlexLoopsData, TheCascadeFollowsOnlyTheOutputsOfALoopWithoutMainSensor)
{
    FlexLoops loops(context());
    FlexLoopConfig& c = loops.m_configs[1];
    c.AO_Index = {1, 0, 0, 0};
    c.DO_Index[4] = 3;
    c.AuxIndex = 2;
    loops.RegisterOutputPoints();
    const std::vector<TablePoint> outputs = loops.GetConfiguredOutputs(1);
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[0].table, table::AnalogPoints);
    // Loop 2 starts at analog offset 1 * 4 = 4 and digital offset 1 * 17 = 17. Its Seq1 stage 1 is
    // therefore at 17 + 4 and its auxiliary point at 17 + 16.
    EXPECT_EQ(outputs[0].index, Table(table::AnalogPoints).GetPointIndex(category::LoopAnalogOutputs, 4));
    EXPECT_EQ(outputs[1].index, Table(table::DigitalPoints).GetPointIndex(category::LoopDigitalOutputs, 17 + 4));
    EXPECT_EQ(outputs[2].index, Table(table::DigitalPoints).GetPointIndex(category::LoopDigitalOutputs, 17 + 16));
    // With a main sensor the loop counts as configured and keeps its outputs, so nothing is left
    // to follow.
    c.SensorIndex = 1;
    EXPECT_TRUE(loops.GetConfiguredOutputs(1).empty());
}

// The entry depends on the physical output and not on the loop. Counting starts at 17: analog
// output 3 is 17 + 2 = 19, and digital output 5 comes after the six analog ones at 17 + 6 + 4 =
// 27.
TEST_F(FlexLoopsData, ManualCommandEntriesFollowTheOutputsPointIndex)
{
    QString valve = "VALVE", pump = "PUMP", fan = "FAN";
    Table(table::AnalogOutputs).SetPoint(category::AnalogOutputs, 2, &valve, 1, nullptr, nullptr);
    Table(table::DigitalOutputs).SetPoint(category::DigitalOutputs, 4, &pump, 1, nullptr, nullptr);
    Table(table::DigitalOutputs).SetPoint(category::AnalogDigitalOutputs, 2, &fan, 1, nullptr, nullptr);
    FlexLoops loops(context());
    FlexLoopConfig& c = loops.m_configs[3];
    c.Type = looptype::FlexPid;
    c.SensorIndex = 1;
    c.AO_Index = {3, 0, 0, 0};
    c.DO_Index[4] = 5;
    // Writes into a table object made for this call and reads the entry from it without storing,
    // so no call sees the entries of the one before. The result joins the entry's name and its
    // network variable index, as in "VALVE@189"; an entry not written gives "@0".
    const auto written = [&](int entry) {
        nametables::UserAttributeTable table(Db(), VN36C());
        int next = 17;
        EXPECT_EQ(loops.WriteUserAttributeNames(next, table), 1);
        QString name;
        std::uint16_t nv = 0;
        table.Name(entry, name);
        table.Word("Nvindex_", entry, nv);
        return name + QStringLiteral("@%1").arg(nv);
    };
    EXPECT_EQ(written(19), "VALVE@189") << "analog output 3";
    EXPECT_EQ(written(27), "PUMP@189") << "a stage on digital output 5";
    // Digital output 38 is analog output 3 used as a digital one, registered above as FAN. It
    // therefore shares entry 19, and the analog index is cleared first so that only the stage can
    // fill it.
    c.AO_Index[0] = 0;
    c.DO_Index[0] = 38;
    EXPECT_EQ(written(19), "FAN@189") << "a stage on digital output 38";
    c.SensorIndex = 0;
    EXPECT_EQ(written(27), "@0") << "a loop without main sensor writes nothing";
}

// The loops are built without reading the project. A test fills the configurations, calls Register
// and then applies the rules, which work on the configurations and the index tables together.
class LoopOutputRulesTest : public FlexLoopsData {
protected:
    void SetUp() override
    {
        FlexLoopsData::SetUp();
        m_loops = std::make_unique<FlexLoops>(context());
    }
    // Called after the configurations are filled, since both calls go by them: the output points
    // come first, and the references follow once all the points exist.
    void Register()
    {
        m_loops->RegisterOutputPoints();
        m_loops->RegisterPointReferences();
    }
    // Loop 2 (index 1) reads loop 1's output point as its main sensor.
    void SecondLoopUses(short category, int offset)
    {
        m_loops->m_configs[1].SensorIndex = Table(table::AnalogPoints).GetPointIndex(category, offset);
        // The table is given the address of loop 2's sensor field, so that it can set the field to
        // 0 when the point goes. That is how these tests see another loop lose its input.
        CIndexData(context(), table::AnalogPoints).AddReference(&m_loops->m_configs[1].SensorIndex, 1, looprole::Sensor);
    }
    // A new rules object for each call. It works on the configurations and parameters of m_loops,
    // so its changes show there at once.
    LoopOutputs Outputs(int loop) { return LoopOutputs(context(), m_loops->m_configs, m_loops->m_params, loop); }
    std::unique_ptr<FlexLoops> m_loops;
};

// Loop 1 has a main sensor, no EPID output, a point for Seq1 and one stage in group 2. Only the
// EPID output is given its own point; a sequencer without an output is left at 0.
TEST_F(LoopOutputRulesTest, AConfiguredLoopGivesAnUnusedEpidOutputItsOwnPoint)
{
    FlexLoopConfig& c = m_loops->m_configs[0];
    c.SensorIndex = 1;
    c.AO_Index = {0, 2, 0, 0};
    c.DO_Index[8] = 4;
    c.AuxIndex = 6;
    Register();
    // The point of the used stage is unconfigured by hand after registering, so finding it
    // configured below shows that ApplyOutputState restored it.
    Table(table::DigitalPoints).SetConfigured(category::LoopDigitalOutputs, 8, 0, 0);
    EXPECT_EQ(Outputs(0).ApplyOutputState(), status::Success);
    EXPECT_EQ(c.AO_Index[0], kOwnOutputIndex);
    const CIndexData analog = Table(table::AnalogPoints);
    EXPECT_TRUE(analog.IsConfigured(category::LoopAnalogOutputs, 0));
    EXPECT_TRUE(analog.IsConfigured(category::LoopAnalogOutputs, 1));
    EXPECT_FALSE(analog.IsConfigured(category::LoopAnalogOutputs, 3)) << "an unused sequencer stays";
    EXPECT_TRUE(Table(table::DigitalPoints).IsConfigured(category::LoopDigitalOutputs, 8)) << "a stage with an output";
    // DO_Index[8] is stage 1 of group 2 (8 / 4 = 2); group 1 has an analog output but no stage.
    EXPECT_EQ(Outputs(0).IsOutputStaged(2), 1);
    EXPECT_EQ(Outputs(0).IsOutputStaged(1), 0);
}

// SensorIndex stays at 0, which is the state just after the sensor was removed. Loop 2 reads the
// Seq1 point of this loop, so giving up the outputs has to be asked first.
TEST_F(LoopOutputRulesTest, RemovingTheMainSensorAsksOnceAndNoChangesNothing)
{
    FlexLoopConfig& c = m_loops->m_configs[0];
    c.AO_Index = {kOwnOutputIndex, 3, 0, 0};
    c.DO_Index[8] = 4;
    c.AuxIndex = 6;
    Register();
    SecondLoopUses(category::LoopAnalogOutputs, 1);
    // A copy and not a reference, since c itself would change along with the configuration it is
    // compared with.
    const FlexLoopConfig before = c;
    m_owners.answer = 2;
    EXPECT_EQ(Outputs(0).ApplyOutputState(), status::Declined);
    ASSERT_EQ(m_owners.warnings.size(), 1u);
    EXPECT_EQ(c.AO_Index, before.AO_Index);
    EXPECT_EQ(c.DO_Index, before.DO_Index);
    EXPECT_EQ(c.AuxIndex, 6);
    EXPECT_NE(m_loops->m_configs[1].SensorIndex, 0) << "the other loop keeps its sensor";
    EXPECT_TRUE(Table(table::AnalogPoints).IsConfigured(category::LoopAnalogOutputs, 1));

    m_owners.answer = 1;
    EXPECT_EQ(Outputs(0).ApplyOutputState(), status::Success);
    // The warnings are not cleared in between, so 2 means one more question for the second try.
    EXPECT_EQ(m_owners.warnings.size(), 2u);
    EXPECT_EQ(c.AO_Index, (std::array<std::uint16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(c.DO_Index[8], 0);
    EXPECT_EQ(c.AuxIndex, 0);
    EXPECT_EQ(m_loops->m_configs[1].SensorIndex, 0) << "the other loop lost the point";
    EXPECT_FALSE(Table(table::AnalogPoints).IsConfigured(category::LoopAnalogOutputs, 1));
    EXPECT_FALSE(Table(table::DigitalPoints).IsConfigured(category::LoopDigitalOutputs, 8));
    // The physical output is free again: the stage's reference to it went together with the index.
    EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(4), 0);
}

// Each output has four stages, so group g starts at element 4 * g. The check of one group must not
// report readers of another group's points.
TEST_F(LoopOutputRulesTest, AnUnconfiguredLoopChecksTheStagePointsOfItsOwnGroup)
{
    FlexLoopConfig& c = m_loops->m_configs[0];
    c.DO_Index[9] = 4; // group 2, stage 1
    Register();
    // Another loop reads group 2's second stage point.
    std::uint16_t field = Table(table::DigitalPoints).GetPointIndex(category::LoopDigitalOutputs, 9);
    // The point read is stage 2 of group 2 (element 9), while the stage set above is the one the
    // group has configured.
    CIndexData(context(), table::DigitalPoints).AddReference(&field, 1, looprole::Bypass);
    DependentPointList list;
    // Group 0 has no stage, so there is nothing to check and the list stays empty.
    EXPECT_EQ(LoopStaging(context(), m_loops->m_configs, m_loops->m_params, 0, 0).CheckStagePoints(&list),
              status::FieldIsZero);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(LoopStaging(context(), m_loops->m_configs, m_loops->m_params, 2, 0).CheckStagePoints(&list),
              status::Success);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].point->index, Table(table::DigitalPoints).GetPointIndex(category::LoopDigitalOutputs, 9));
    // The check is taken back before the next step: RestoreReferences gets the list that
    // CheckStagePoints filled.
    Table(table::DigitalPoints).RestoreReferences(list);

    LoopStaging staging(context(), m_loops->m_configs, m_loops->m_params, 2, 0);
    // Stage 1 counts from 0 within the group, so this is element 4 * 2 + 1 = 9. The reference
    // moves with the index: output 7 gains one and output 4 loses its own.
    staging.SetStagePoint(1, 7);
    EXPECT_EQ(c.DO_Index[9], 7);
    EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(7), 1);
    EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(4), 0);
}

// The choices of the output dialog's analog lists, one loop per row: the loop in use or not, the
// output's analog index and whether it is staged, a point that another loop's field reads (a stage
// point or the output's own point) and the user's answer; then the index stored, whether the stage
// stays, the own point's state and the questions asked.
struct AnalogChoice {
    // Says which of the loop's points another field reads: none, the stage's digital point, or the
    // output's own analog point. A used point is what makes a change ask first.
    enum Used { None, Stage, Own };
    bool inUse;
    // 0 is the EPID output; 1 and 2 are sequencers, which follow other rules when they are left
    // without a stage.
    int output;
    std::uint16_t index;
    bool staged;
    Used used;
    int answer;
    // What the user picks in the list: a physical output, 0 for none, or pointkind::Staged.
    std::uint16_t choice;
    int result;
    std::uint16_t stored;
    // Counts only in rows with staged set; in the others its value makes no difference.
    bool stageStays;
    int ownConfigured; // -1: not looked at
    int questions;
    const char* what;
};

class AnalogOutputChoices : public LoopOutputRulesTest {
protected:
    // Works in three passes over the rows: fill all the configurations and register them, add the
    // readers of the points, then make each choice and check it. Each row has a loop of its own,
    // so the rows do not disturb each other although they share the tables.
    void Run(const std::vector<AnalogChoice>& rows)
    {
        // With one loop for each row there can be at most ten rows in a table.
        ASSERT_LE(rows.size(), std::size_t(kFlexLoops));
        // One field for each row stands for another loop's input. The tables hold the addresses of
        // these fields, so the array has to outlive all three passes.
        std::array<std::uint16_t, kFlexLoops> readers{};
        for (std::size_t loop = 0; loop < rows.size(); ++loop) {
            const AnalogChoice& row = rows[loop];
            FlexLoopConfig& c = m_loops->m_configs[loop];
            c.SensorIndex = row.inUse ? 1 : 0;
            c.AO_Index[std::size_t(row.output)] = row.index;
            // The stage used is the second of the output's group, for example element 5 for output
            // 1. The loop number picks its digital output: loop index 2 gets 3, and index 8 starts
            // again at 1.
            if (row.staged)
                c.DO_Index[std::size_t(4 * row.output + 1)] = std::uint16_t(1 + loop % 8);
        }
        Register();
        // Runs after Register because the point indexes it looks up and the references it adds
        // belong to registered points.
        for (std::size_t loop = 0; loop < rows.size(); ++loop) {
            const AnalogChoice& row = rows[loop];
            const int l = int(loop);
            if (row.used == AnalogChoice::None)
                continue;
            const bool stage = row.used == AnalogChoice::Stage;
            readers[loop] = stage ? Table(table::DigitalPoints)
                                        .GetPointIndex(category::LoopDigitalOutputs, LoopStagePointOffset(l, 4 * row.output + 1))
                                  : Table(table::AnalogPoints)
                                        .GetPointIndex(category::LoopAnalogOutputs, LoopAnalogPointOffset(l, row.output));
            CIndexData(context(), stage ? table::DigitalPoints : table::AnalogPoints)
                .AddReference(&readers[loop], short(l), looprole::Bypass);
        }
        for (std::size_t loop = 0; loop < rows.size(); ++loop) {
            const AnalogChoice& row = rows[loop];
            const int l = int(loop);
            SCOPED_TRACE(row.what);
            m_owners.answer = row.answer;
            // Cleared for each row, so the count checked below belongs to this row's choice alone.
            m_owners.warnings.clear();
            // Read before the choice is made, since a choice that removes the stage sets this
            // element to 0 and its old output could not be checked any more.
            const std::uint16_t stageOutput = m_loops->m_configs[loop].DO_Index[std::size_t(4 * row.output + 1)];
            EXPECT_EQ(Outputs(l).ChangeAnalogOutput(row.output, row.choice), row.result);
            const FlexLoopConfig& c = m_loops->m_configs[loop];
            EXPECT_EQ(c.AO_Index[std::size_t(row.output)], row.stored);
            EXPECT_EQ(c.DO_Index[std::size_t(4 * row.output + 1)] != 0, row.staged && row.stageStays);
            EXPECT_EQ(int(m_owners.warnings.size()), row.questions);
            if (row.ownConfigured >= 0) {
                EXPECT_EQ(Table(table::AnalogPoints)
                              .IsConfigured(category::LoopAnalogOutputs, LoopAnalogPointOffset(l, row.output)),
                          row.ownConfigured == 1);
            }
            // Removing a stage has to release its physical output as well as clear the index.
            if (row.staged && !row.stageStays) {
                EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(stageOutput), 0) << "the stage's output is free";
            }
        }
    }
    // Short names that keep each row of the tables on one line.
    static constexpr std::uint16_t S = pointkind::Staged;
    static constexpr AnalogChoice::Used None = AnalogChoice::None;
    static constexpr AnalogChoice::Used Stage = AnalogChoice::Stage;
    static constexpr AnalogChoice::Used Own = AnalogChoice::Own;
};

// A point chosen in place of stages removes them, and a loop in use asks first when someone reads
// a stage's point: with No, the row for choice 3 keeps index 0 and the stage; with Yes, it stores
// 3 and the stage goes. Choosing "staged" for an output that has no stage leaves its index as it
// was.
TEST_F(AnalogOutputChoices, StagedOutputsAndLoopsNotInUse)
{
    Run({
        {false, 1, 3, false, None, 1, 5, status::Success, 5, true, -1, 0, "a loop not in use takes the point"},
        {false, 1, 0, true, None, 1, S, status::Success, 0, true, -1, 0, "staged again"},
        {false, 1, 0, true, None, 1, 3, status::Success, 3, false, -1, 0, "a point in place of the stages"},
        {false, 1, 3, false, None, 1, S, status::Success, 3, true, -1, 0, "no stage came of it"},
        {false, 1, 0, false, None, 1, S, status::Success, 0, true, -1, 0, "nothing to stage"},
        {false, 0, 0, false, None, 1, 4, status::Success, 4, true, -1, 0, "an EPID output given a point"},
        {true, 1, 0, true, None, 1, 3, status::Success, 3, false, 1, 0, "unused stages go without a question"},
        {true, 1, 0, true, Stage, 2, 3, status::Declined, 0, true, 0, 1, "No keeps the used stages"},
        {true, 1, 0, true, Stage, 1, 3, status::Success, 3, false, 1, 1, "Yes takes them away"},
        {true, 2, 0, true, None, 1, S, status::Success, 0, true, -1, 0, "staged with a stage: no analog output"},
    });
}

// Without a stage, the choice "staged" gives the EPID output its own point (255), while a
// sequencer keeps what it had, be it 0 or a point. Changing one physical output for another leaves
// the loop's own point configured, so it asks nothing; choosing none would take it from its
// readers and does ask.
TEST_F(AnalogOutputChoices, LoopsInUseWithoutStages)
{
    Run({
        {true, 0, 0, false, None, 1, S, status::Success, kOwnOutputIndex, true, -1, 0, "EPID without a stage: its own point"},
        {true, 1, 0, false, None, 1, S, status::Success, 0, true, -1, 0, "a sequencer without a stage keeps none"},
        {true, 2, 3, false, None, 1, S, status::Success, 3, true, 1, 0, "a sequencer keeps its point"},
        {true, 1, 0, false, None, 1, 3, status::Success, 3, true, 1, 0, "a first point configures the own point"},
        {true, 1, 3, false, Own, 2, 0, status::Declined, 3, true, 1, 1, "No keeps the point that others read"},
        {true, 1, 3, false, Own, 1, 0, status::Success, 0, true, 0, 1, "Yes unconfigures it"},
        {true, 1, 3, false, None, 1, 5, status::Success, 5, true, 1, 0, "one point for another"},
    });
}

// Loop 1 drives a remote output with its auxiliary output and has one EPID stage, and both of
// their points are read elsewhere. Each removal therefore asks, and the remote output may be
// released only after Yes.
TEST_F(LoopOutputRulesTest, AuxiliaryAndStageChoicesAskBeforeTheyTakeAUsedPointAndFreeARemoteOutput)
{
    QString remoteName = "FCU1:nviFan";
    Table(table::DigitalOutputs).SetPoint(category::RemoteDigitalOutputs, 0, &remoteName, 1, nullptr, nullptr);
    const std::uint16_t remote = Table(table::DigitalOutputs).GetPointIndex(category::RemoteDigitalOutputs, 0);
    ASSERT_EQ(remote, kFirstRemoteDigitalOutput);
    FlexLoopConfig& c = m_loops->m_configs[0];
    c.SensorIndex = 1;
    c.AO_Index[0] = kOwnOutputIndex;
    c.AuxIndex = remote;
    c.DO_Index[1] = 3;
    Register();
    // The first reader takes the auxiliary point and the second the point of EPID stage 2, the two
    // points that the choices below try to remove.
    std::array<std::uint16_t, 2> readers{
        Table(table::DigitalPoints).GetPointIndex(category::LoopDigitalOutputs, LoopAuxiliaryPointOffset(0)),
        Table(table::DigitalPoints).GetPointIndex(category::LoopDigitalOutputs, LoopStagePointOffset(0, 1))};
    // Taken by reference, because the table needs the addresses of the array's elements and not of
    // a loop copy.
    for (std::uint16_t& reader : readers)
        CIndexData(context(), table::DigitalPoints).AddReference(&reader, 1, looprole::Bypass);

    m_owners.answer = 2;
    EXPECT_EQ(Outputs(0).ChooseAuxiliaryOutput(0), status::Declined);
    EXPECT_EQ(c.AuxIndex, remote);
    EXPECT_TRUE(m_owners.released.isEmpty()) << "the output the loop keeps stays assigned";
    m_owners.answer = 1;
    EXPECT_EQ(Outputs(0).ChooseAuxiliaryOutput(0), status::Success);
    EXPECT_EQ(c.AuxIndex, 0);
    // The released output is recorded as its table and its offset among the remote outputs, which
    // is 0 for the first one.
    EXPECT_TRUE(m_owners.released.contains(QStringLiteral("%1:0").arg(table::DigitalOutputs)));
    EXPECT_EQ(readers[0], 0);
    EXPECT_FALSE(Table(table::DigitalPoints).IsConfigured(category::LoopDigitalOutputs, LoopAuxiliaryPointOffset(0)));

    LoopStaging epid(context(), m_loops->m_configs, m_loops->m_params, 0, 0);
    m_owners.answer = 2;
    // The answer is No again: stage 2 has a reader, so its removal is asked and declined.
    EXPECT_EQ(epid.ChooseStage(1, 0), status::Declined);
    EXPECT_EQ(c.DO_Index[1], 3);
    // Stage 3 had no output and its point no reader, so setting it succeeds although the answer is
    // still No.
    EXPECT_EQ(epid.ChooseStage(2, 5), status::Success);
    EXPECT_TRUE(Table(table::DigitalPoints).IsConfigured(category::LoopDigitalOutputs, LoopStagePointOffset(0, 2)));
    EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(5), 1);

    // Stages in place of the analog output: its own point goes; with none left it comes back.
    EXPECT_EQ(epid.AlignOutputPoint(), status::Success);
    EXPECT_FALSE(Table(table::AnalogPoints).IsConfigured(category::LoopAnalogOutputs, 0));
    // Yes is needed for stage 2, whose point is still read. Both stages have to go before
    // AlignOutputPoint gives the EPID output its own point back.
    m_owners.answer = 1;
    EXPECT_EQ(epid.ChooseStage(1, 0), status::Success);
    EXPECT_EQ(epid.ChooseStage(2, 0), status::Success);
    EXPECT_EQ(epid.AlignOutputPoint(), status::Success);
    EXPECT_TRUE(Table(table::AnalogPoints).IsConfigured(category::LoopAnalogOutputs, 0));
}

} // namespace
