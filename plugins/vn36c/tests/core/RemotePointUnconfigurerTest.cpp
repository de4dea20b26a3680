// The point usage walk on a plant controller's images: what goes in mode 0 and mode 1, a control loop
// reset for its main sensor and the references to its outputs cleared in the next pass, the logic
// blocks' outputs cut by their inputs, the unit records, absent lists, and a scan that cannot read
// its file variable.
#include "CConfigImage.h"
#include "ExtensionLists.h"
#include "PluginExports.h"
#include "RemotePointUnconfigurer.h"
#include "VN36CFixture.h"

#include <gtest/gtest.h>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using vn36c::CRemotePointUnconfigurer;

class RemotePointWalk : public VN36CTest {
protected:
    void Edit(const QString& fv, const std::function<void(CConfigImage&)>& edit)
    {
        EditStored(VN36C(), ImageKind::FV, fv, edit);
    }
    CConfigImage Image(const QString& fv) { return CConfigImage::FV(VN36C(), fv); }
    int Walk(int mode, UnconfiguredPointLists* lists)
    {
        CRemotePointUnconfigurer walk(VN36C().Network_ID, VN36C().Subnet_ID, VN36C().Controller_ID, mode);
        return walk.Run(&Db(), lists);
    }
    static QStringList Lines(const UnconfiguredPointLists& lists)
    {
        QStringList lines;
        for (qsizetype k = 0; k < lists.objectNames.size(); ++k)
            lines << lists.objectNames[k] + " | " + lists.userNames.value(k) + " | " + lists.pointNames.value(k);
        return lines;
    }
    void StoreUnits(short type, const QStringList& items)
    {
        ASSERT_EQ(extlists::StoreItems(Db(), VN36C(), type, items), 1);
    }
    QStringList Units(short type) { return extlists::StoredItems(Db(), VN36C(), type).value_or(QStringList{}); }
};

// Control loop 2 loses its main sensor (an analog general-poll point): reset, its lines replaced by
// one, its unit items not assigned; its EPID output (analog point 51) feeds math function 4, which
// loses that input in the next pass.
TEST_F(RemotePointWalk, ALoopWithoutItsMainSensorIsResetAndItsOutputsReferencesGo)
{
    Edit("Object_Name_Table", [](CConfigImage& i) { ASSERT_TRUE(i.SetText("FlexibleControlLoopName_2", "AHU2")); });
    Edit("Flexible_Loop_Config2", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetWord("SensorIndex", 27));
        ASSERT_TRUE(i.SetWord("BypassIndex", 20));
        ASSERT_TRUE(i.SetByte("AO_Index1", 3));
    });
    Edit("Math_Configuration", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetWord("AI_Index1_4", 51));
        ASSERT_TRUE(i.SetWord("AI_Index2_4", 5));
    });
    Edit("User_Attribute_Name_Table", [](CConfigImage& i) { ASSERT_TRUE(i.SetText("Math_Function_4", "Mix")); });
    const QStringList units{"L1~Temperature~-1~-1~62", "AHU2~Temperature~-1~-1~62", "L3~Temperature~-1~-1~62"};
    for (const short type : {207, 209, 210})
        StoreUnits(type, units);
    StoreUnits(205, {"Logic~Temperature~-1~-1~62"});

    UnconfiguredPointLists lists;
    EXPECT_EQ(Walk(0, &lists), 1);
    EXPECT_EQ(Lines(lists), QStringList({"Control Loop 2 | AHU2 | All Inputs and Outputs",
                                         "Math Function 4 | Mix | Analog Input 1"}));
    EXPECT_EQ(Image("Flexible_Loop_Config2").Word("SensorIndex"), 0);
    EXPECT_EQ(Image("Flexible_Loop_Config2").Byte("AO_Index1"), 0) << "the catalogue's loop";
    EXPECT_EQ(Image("Math_Configuration").Word("AI_Index1_4"), 0);
    EXPECT_EQ(Image("Math_Configuration").Word("AI_Index2_4"), 5) << "a local input stays";
    for (const short type : {207, 209, 210})
        EXPECT_EQ(Units(type), QStringList({units[0], "AHU2~Not Assigned~-1~-1~95", units[2]})) << type;
    EXPECT_EQ(Units(205), QStringList{"Logic~Temperature~-1~-1~62"}) << "not touched";
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(RemotePointWalk, ModeOneKeepsRemoteInputsAndClearsRemoteOutputs)
{
    Edit("Start_Stop_Config1", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetWord("BypassSS", 20));
        ASSERT_TRUE(i.SetByte("DigitalOutSS", 10));
    });
    Edit("Flexible_Loop_Config1", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetWord("SensorIndex", 27));
        ASSERT_TRUE(i.SetWord("ResetIndex", 30));
        ASSERT_TRUE(i.SetByte("AO_Index2", 20));
        ASSERT_TRUE(i.SetByte("DO_Index6", 50));
        ASSERT_TRUE(i.SetByte("DO_Index7", 40)); // between the remote ranges: a local output
    });
    UnconfiguredPointLists lists;
    EXPECT_EQ(Walk(1, &lists), 1);
    EXPECT_EQ(Lines(lists), QStringList({"StartStopLoop 1 |  | StartStopLoop Digital Output",
                                         "Control Loop 1 |  | Seq1(Heat) Output",
                                         "Control Loop 1 |  | Stage2 Output of Seq1(Heat) Output"}));
    EXPECT_EQ(Image("Start_Stop_Config1").Word("BypassSS"), 20);
    EXPECT_EQ(Image("Start_Stop_Config1").Byte("DigitalOutSS"), 255);
    const CConfigImage loop = Image("Flexible_Loop_Config1");
    EXPECT_EQ(loop.Word("SensorIndex"), 27);
    EXPECT_EQ(loop.Word("ResetIndex"), 30);
    EXPECT_EQ(loop.Byte("AO_Index2"), 255);
    EXPECT_EQ(loop.Byte("DO_Index6"), 255);
    EXPECT_EQ(loop.Byte("DO_Index7"), 40);
}

// Logic loop 3: AND block 1 loses DI1 with DI2 still set (its output stays); AND block 2 loses DI1
// with the others 0 (its output goes, and with it the OR input of loop 4 that used it); the DCAO
// block loses its DI and AI1 (one cut, no "Analog output" line, its unit item reset).
TEST_F(RemotePointWalk, LogicBlocksLoseTheirOutputsWithTheirInputs)
{
    const int andTwoOutput = CRemotePointUnconfigurer::LogicOutput(3, 1, 2);
    EXPECT_EQ(andTwoOutput, 275);
    Edit("Logic_Configuration3", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetWord("AND1_DI1", 20));
        ASSERT_TRUE(i.SetWord("AND1_DI2", 5));
        ASSERT_TRUE(i.SetWord("AND2_DI1", 40));
        ASSERT_TRUE(i.SetWord("DCAO_DI", 18));
        ASSERT_TRUE(i.SetWord("DCAO_AI1", 12));
        ASSERT_TRUE(i.SetByte("DCAO_AO", 3));
    });
    Edit("Logic_Configuration4", [&](CConfigImage& i) {
        ASSERT_TRUE(i.SetWord("OR_DI2", std::uint16_t(andTwoOutput)));
        ASSERT_TRUE(i.SetByte("OR_DO", 4));
    });
    StoreUnits(205, {"L1~A~-1~-1~62", "L2~A~-1~-1~62", "L3~A~-1~-1~62"});
    UnconfiguredPointLists lists;
    EXPECT_EQ(Walk(0, &lists), 1);
    EXPECT_EQ(Lines(lists), QStringList({"Logic Loop 3 |  | Digital Input1 of AND block 1",
                                         "Logic Loop 3 |  | Digital Input1 of AND block 2",
                                         "Logic Loop 3 |  | AND block 2 output",
                                         "Logic Loop 3 |  | Digital input of DCAO block",
                                         "Logic Loop 3 |  | Analog input1 of DCAO block",
                                         "Logic Loop 4 |  | Digital Input2 of OR block",
                                         "Logic Loop 4 |  | Digital output"}));
    const CConfigImage three = Image("Logic_Configuration3");
    EXPECT_EQ(three.Word("AND1_DI2"), 5);
    EXPECT_EQ(three.Byte("DCAO_AO"), 0);
    EXPECT_EQ(Image("Logic_Configuration4").Byte("OR_DO"), 0);
    EXPECT_EQ(Units(205), QStringList({"L1~A~-1~-1~62", "L2~A~-1~-1~62", "~Not Assigned~-1~-1~95"}));
}

TEST_F(RemotePointWalk, WithoutListsEverythingIsClearedAndNothingReported)
{
    Edit("Start_Stop_Config2", [](CConfigImage& i) { ASSERT_TRUE(i.SetWord("DisableSS", 30)); });
    EXPECT_EQ(Walk(0, nullptr), 1);
    EXPECT_EQ(Image("Start_Stop_Config2").Word("DisableSS"), 0);
}

TEST_F(RemotePointWalk, AScanThatCannotReadItsImageFailsTheWalkWithThreeMessages)
{
    Value("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'Start_Stop_Config3'");
    UnconfiguredPointLists lists;
    EXPECT_EQ(Walk(0, &lists), 0);
    EXPECT_EQ(messages().texts(), QStringList({"Failed to read data of 'Start_Stop_Config3' from the database",
                                              "Failed to unconfigure remote points in  StartStop loops.",
                                              "Failed to unconfigure remote points."}));
}

TEST_F(RemotePointWalk, OutputLabelsAndIndexes)
{
    EXPECT_EQ(CRemotePointUnconfigurer::ControlLoopOutputLabel(1, 5002), "Loop EPID Output");
    EXPECT_EQ(CRemotePointUnconfigurer::ControlLoopOutputLabel(16, 5004), "Stage4 Output of Seq3(Cool) Output");
    EXPECT_EQ(CRemotePointUnconfigurer::ControlLoopAnalogOutput(2, 1), 51);
    EXPECT_EQ(CRemotePointUnconfigurer::ControlLoopDigitalOutput(10, 17), 49 + 17 * 9 + 16);
    EXPECT_EQ(CRemotePointUnconfigurer::LogicOutput(32, 2), 250);
    EXPECT_EQ(CRemotePointUnconfigurer::LogicOutput(1, 3), 87);
}

} // namespace
