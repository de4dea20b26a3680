// The VN36A and VN36C name lists rebuilt from the controllers' file variables: replaced in a restore,
// merged after an upload so that the user's unit choices stay where the native unit did.
#include "RepairFixture.h"

using repairtest::Image;

namespace {

// Units of the shipped units catalogue: Deg F and Deg C are temperatures (native Deg C, 62), psi and
// kPa pressures (native kPa, 54), 95 is no unit, 200 is not in the catalogue.
constexpr int kDegF = 64;
constexpr int kPsi = 56;
constexpr int kKPa = 54;
constexpr int kPercent = 98;

class VN36ALists : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        hmr = AddController(10, QStringLiteral("HMR"), ctype::VN36A);
        Image names(ctype::VN36A, QStringLiteral("User_Attribute_Name_Table"));
        names.Text("Analog_Input_1", "Supply Temp").Byte("EUI_1", kDegF);
        names.Text("Analog_Input_2", "Duct Press").Byte("EUI_2", kPsi);
        names.Byte("EUI_3", 95); // analog input 3 has no name
        names.Text("Digital_Input_1", "Fan Status").Byte("EUI_9", 12);
        names.Text("Logic_Function_1", "Reset").Byte("EUI_23", kPercent);
        names.Byte("EUI_24", kDegF).Byte("EUI_25", 0).Byte("EUI_26", 200).Byte("EUI_27", kDegF);
        StoreFV(hmr, names);
        // Logic function 1 computes (function 1), 2 does not, 3 computes with EUI 0, 4 computes with a
        // unit the catalogue lacks; 5 has no configuration at all.
        const int functions[] = {1, 2, 1, 1};
        for (int n = 1; n <= 4; ++n)
            StoreFV(hmr, Image(ctype::VN36A, QStringLiteral("Logic_Configuration%1").arg(n)).Byte("LogicFunction", functions[n - 1]));
        StoreFV(hmr, Image(ctype::VN36A, QStringLiteral("Object_Name_Table")).Text("FTLoopName_0", "Zone 1").Text("FTLoopName_1", "Zone 2"));
        // Loops 1 and 2 are configured; loop 4 is not, whatever its unit field holds.
        StoreFV(hmr, Image(ctype::VN36A, QStringLiteral("Flex_ThermSt_Config1")).Byte("Type", 1).Byte("EU_index_control_ai", kDegF));
        StoreFV(hmr, Image(ctype::VN36A, QStringLiteral("Flex_ThermSt_Config2")).Byte("Type", 1).Byte("EU_index_control_ai", 95));
        StoreFV(hmr, Image(ctype::VN36A, QStringLiteral("Flex_ThermSt_Config4")).Byte("EU_index_control_ai", kDegF));
    }

    ControllerData hmr;
};

TEST_F(VN36ALists, ReplaceWritesTheFourListsFromTheFileVariables)
{
    ASSERT_EQ(m_project->RebuildVN36AExtensionRecords(hmr, 1), 1);

    const QStringList analog = List(hmr, 101);
    ASSERT_EQ(analog.size(), 8);
    EXPECT_EQ(analog[0], "Supply Temp~Temperature~-1~-1~62");
    EXPECT_EQ(analog[1], "Duct Press~Pressure~-1~-1~54");
    // The catalogue's type of no unit is named "Unassigned": still no unit choices.
    EXPECT_EQ(analog[2], "Analog Input 3~Unassigned~95~95~95");

    EXPECT_EQ(List(hmr, 110), (QStringList{"Fan Status~12", "Digital Input 2~0", "Digital Input 3~0", "Digital Input 4~0"}));

    const QStringList logic = List(hmr, 108);
    ASSERT_EQ(logic.size(), 8);
    EXPECT_EQ(logic[0], "Reset~Percentage~-1~-1~98");
    EXPECT_EQ(logic[1], "Logic Function 2~Unassigned~95~95~95"); // not a computing function: its EUI is not read
    EXPECT_EQ(logic[2], "Logic Function 3~Unassigned~95~95~95"); // EUI 0 is no unit
    EXPECT_EQ(logic[3], "Logic Function 4~Not Assigned~95~95~95"); // a unit of no known type
    EXPECT_EQ(logic[4], "Logic Function 5~Unassigned~95~95~95"); // no configuration

    const QStringList loops = List(hmr, 109);
    ASSERT_EQ(loops.size(), 6);
    EXPECT_EQ(loops[0], "Zone 1~Temperature~-1~-1~62");
    EXPECT_EQ(loops[1], "Zone 2~Unassigned~95~95~95");
    EXPECT_EQ(loops[2], "~Unassigned~95~95~95"); // neither name nor configuration
    EXPECT_EQ(loops[3], "~Unassigned~95~95~95"); // an unconfigured loop has no unit
}

TEST_F(VN36ALists, AConfigurationThatCannotBeReadIsAnEmptyOneNotThePreviousOne)
{
    // Logic function 5 has no configuration after one that computes (its EUI is Deg F); loop 2's
    // image is stored empty after loop 1's Deg F.
    Db().ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"FileVarData\" = '' WHERE \"FileVarName\" = "
                    "'Flex_ThermSt_Config2'");
    ASSERT_EQ(m_project->RebuildVN36AExtensionRecords(hmr, 1), 1);
    EXPECT_EQ(List(hmr, 108)[4], "Logic Function 5~Unassigned~95~95~95");
    EXPECT_EQ(List(hmr, 109)[1], "Zone 2~Unassigned~95~95~95");
}

TEST_F(VN36ALists, MergeKeepsUnitChoicesWhereTheNativeUnitStayed)
{
    // The user chose Deg F for input 1 and psi for input 2; input 2 is now a temperature.
    QStringList stored{"Old 1~Temperature~64~64~62", "Old 2~Pressure~56~56~54"};
    for (int n = 3; n <= 8; ++n)
        stored << QStringLiteral("Old %1~Unassigned~95~95~95").arg(n);
    StoreList(hmr, 101, stored);
    StoreList(hmr, 110, {"Old DI~7"});
    StoreList(hmr, 108, {"a~1", "b~2", "c~3"});
    Db().ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"FileVarData\" = ? WHERE \"FileVarName\" = "
                    "'User_Attribute_Name_Table'",
                    {Image(ctype::VN36A, "User_Attribute_Name_Table")
                         .Text("Analog_Input_1", "Supply Temp").Byte("EUI_1", kDegF)
                         .Text("Analog_Input_2", "Mixed Air").Byte("EUI_2", kDegF)
                         .Byte("EUI_3", 95).Hex()});

    ASSERT_EQ(m_project->RebuildVN36AExtensionRecords(hmr, 0x10002), 1);
    const QStringList analog = List(hmr, 101);
    ASSERT_EQ(analog.size(), 8);
    EXPECT_EQ(analog[0], "Supply Temp~Temperature~64~64~62");
    EXPECT_EQ(analog[1], "Mixed Air~Temperature~-1~-1~62");
    EXPECT_EQ(analog[2], "Analog Input 3~Unassigned~95~95~95");
    EXPECT_EQ(List(hmr, 110).size(), 4); // replaced outright
    EXPECT_EQ(List(hmr, 108), (QStringList{"a~1", "b~2", "c~3"})); // another length: as stored
    EXPECT_EQ(List(hmr, 109).size(), 6); // nothing stored: the new list
}

TEST_F(VN36ALists, OtherModesStoreOnlyTheDigitalInputs)
{
    StoreList(hmr, 101, {"kept~1"});
    ASSERT_EQ(m_project->RebuildVN36AExtensionRecords(hmr, 3), 1);
    EXPECT_EQ(List(hmr, 101), QStringList{"kept~1"});
    EXPECT_EQ(List(hmr, 110).size(), 4);
    EXPECT_TRUE(List(hmr, 108).isEmpty());
    EXPECT_TRUE(List(hmr, 109).isEmpty());
}

TEST_F(VN36ALists, NoNameTableNoLists)
{
    const ControllerData other = AddController(11, QStringLiteral("HMR-2"), ctype::VN36A);
    // Stored but not in the catalogue's layouts of the type: cannot be decoded.
    ControllerData wrongType = AddController(12, QStringLiteral("HMR-3"), ctype::VN36A);
    wrongType.Controller_Type = ctype::FCU;
    StoreFV(wrongType, "User_Attribute_Name_Table", Image(ctype::VN36A, "User_Attribute_Name_Table").Hex());
    for (const ControllerData& controller : {other, wrongType}) {
        SCOPED_TRACE(controller.Controller_Name.toStdString());
        EXPECT_EQ(m_project->RebuildVN36AExtensionRecords(controller, 1), 0);
        EXPECT_EQ(Value("SELECT COUNT(*) FROM \"ExtenRec_Data\" WHERE \"Controller_Id\" = ?", {controller.Controller_ID}).toInt(), 0);
    }
}

TEST_F(VN36ALists, MergeOfOneList)
{
    struct Case {
        const char* what;
        QStringList stored;
        QStringList fresh;
        int result;
        QStringList after;
    } cases[] = {
        {"nothing stored", {}, {"N~T~-1~-1~62"}, 1, {"N~T~-1~-1~62"}},
        {"same native unit", {"S~T~64~64~62", "S2~P~56~56~54"}, {"N~T~-1~-1~62", "N2~P~-1~-1~54"}, 1,
         {"N~T~64~64~62", "N2~P~56~56~54"}},
        {"native unit changed", {"S~T~64~64~62"}, {"N~P~-1~-1~54"}, 1, {"N~P~-1~-1~54"}},
        {"another length", {"S~T~64~64~62"}, {"N~T~-1~-1~62", "M~T~-1~-1~62"}, 0, {"S~T~64~64~62"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Db().DeleteExtensionRecord(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, 120);
        if (!c.stored.isEmpty())
            StoreList(hmr, 120, c.stored);
        EXPECT_EQ(m_project->MergeExtensionRecordList(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, 120, c.fresh),
                  c.result);
        EXPECT_EQ(List(hmr, 120), c.after);
    }
}

class VN36CLists : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        plant = AddController(20, QStringLiteral("PLANT"), ctype::VN36C);
        Image names(ctype::VN36C, QStringLiteral("User_Attribute_Name_Table"));
        names.Text("Analog_Input_1", "Return Temp").Byte("EUI_1", kDegF);
        names.Byte("EUI_3", kKPa); // analog input 3 has no name
        names.Text("Math_Function_1", "Average").Byte("EUI_61", 95);
        names.Text("Setpoint_1", "Occupied").Byte("EUI_91", 251).Byte("EUI_92", 200);
        for (int n = 1; n <= 8; ++n)
            names.Text(QStringLiteral("Digital_Input_%1").arg(n), QStringLiteral("DI %1").arg(n));
        names.Byte("EUI_9", 95).Byte("EUI_10", 95).Byte("EUI_11", 30);
        StoreFV(plant, names);
        StoreFV(plant, Image(ctype::VN36C, "Object_Name_Table").Text("FlexibleControlLoopName_1", "Boiler"));
        StoreFV(plant, Image(ctype::VN36C, "Flexible_Loop_Config1")
                           .Byte("EUIndexControlAI", kDegF).Byte("EUIndexResetAI", 95).Byte("EUIndexRecoveryAI", kPsi));
    }

    ControllerData plant;
};

TEST_F(VN36CLists, AControllerWithoutRecordsGetsAllSevenLists)
{
    ASSERT_EQ(m_project->RebuildVN36CExtensionRecords(plant), 1);
    const std::pair<short, int> counts[] = {{200, 8}, {203, 30}, {202, 40}, {207, 10}, {209, 10}, {210, 10}, {208, 8}};
    for (const auto& [type, count] : counts)
        EXPECT_EQ(List(plant, type).size(), count) << type;

    const QStringList analog = List(plant, 200);
    EXPECT_EQ(analog[0], "Return Temp~Temperature~-1~-1~62");
    EXPECT_EQ(analog[2], "Analog_Input_3~Pressure~-1~-1~54");
    EXPECT_EQ(List(plant, 203)[0], "Average~Unassigned~95~95~95");
    EXPECT_EQ(List(plant, 202)[0], "Occupied~DIGITAL_MEASURE~251~251~251");
    EXPECT_EQ(List(plant, 202)[1], "Setpoint_2~~-1~-1~95"); // a unit of no known type

    EXPECT_EQ(List(plant, 207)[0], "Boiler~Temperature~-1~-1~62");
    EXPECT_EQ(List(plant, 209)[0], "Boiler~Unassigned~95~95~95");
    EXPECT_EQ(List(plant, 210)[0], "Boiler~Pressure~-1~-1~54");
    // Loop 2 has neither a name nor a configuration image.
    EXPECT_EQ(List(plant, 207)[1], "Control_Loop_2~Unassigned~95~95~95");
    EXPECT_EQ(List(plant, 208).mid(0, 3), (QStringList{"DI 1~95", "DI 2~95", "DI 3~30"}));
}

TEST_F(VN36CLists, DigitalInputCodesMerge)
{
    // Stored 48 and 95 are no choice: the upload's entry stands; a stored choice stays when the
    // upload brings 95 and gives way to another uploaded code.
    StoreList(plant, 208, {"Old 1~48", "Old 2~12", "Old 3~12", "Old 4~95", "Old 5~5", "Old 6~5", "Old 7~5", "Old 8~5"});
    ASSERT_EQ(m_project->RebuildVN36CDigitalInputRecords(plant), 1);
    EXPECT_EQ(List(plant, 208).mid(0, 4), (QStringList{"DI 1~95", "DI 2~12", "DI 3~30", "DI 4~0"}));
}

TEST_F(VN36CLists, AStoredDigitalInputListOfAnotherLengthFailsTheRebuildAfterTheOtherLists)
{
    const QStringList seven{"a~1", "b~1", "c~1", "d~1", "e~1", "f~1", "g~1"};
    StoreList(plant, 208, seven);
    EXPECT_EQ(m_project->RebuildVN36CExtensionRecords(plant), 0);
    EXPECT_EQ(List(plant, 208), seven);
    for (short type : {200, 203, 202, 207, 209, 210})
        EXPECT_FALSE(List(plant, type).isEmpty()) << type;
}

TEST_F(VN36CLists, MergeKeepsTheStoredUnitChoices)
{
    ASSERT_EQ(m_project->RebuildVN36CExtensionRecords(plant), 1);
    QStringList analog = List(plant, 200);
    analog[0] = "Was~Temperature~64~64~62";
    StoreList(plant, 200, analog);
    ASSERT_EQ(m_project->RebuildVN36CExtensionRecords(plant), 1);
    EXPECT_EQ(List(plant, 200)[0], "Return Temp~Temperature~64~64~62");
}

} // namespace
