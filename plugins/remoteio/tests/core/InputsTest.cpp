// The Inputs page's data without a window: what its OK stores in the module's images and at the
// associated controller, the default names, the units of the voltage inputs, the module's timing,
// line frequency and name, a master of another kind or one that cannot be read, and the name check.
#include "MasterPoints.h"
#include "RioFixture.h"
#include "RioInputs.h"
#include "RioKeys.h"
#include "RioStrings.h"

#include "CDeviceAccess.h"

namespace {

using remoteio::CRioInputs;

// Runs SaveInputs on the fixture's module and reads the results back from the project, both the
// module's own images and the table of the associated manager.
class Inputs : public RioTest {
protected:
    // A mix that reaches the naming rules in one save: AI2 is used but has an empty name, while
    // AI3, AI6 and DI2 are unused but have a typed one. The names hold the six analog inputs
    // first, then the four digital ones.
    static CRioInputs Chosen()
    {
        CRioInputs inputs;
        inputs.analogTypes = {"DISCHARGE_TEMP_PT3000", "RETURN_TEMP_20KNTC", "UNUSED_RAI",
                              "SPACE_TEMP_K2450",      "FIL_ST_PRESS_DIFF_AI", "UNUSED_VAI"};
        inputs.digitalStates = {"ACTIVE_SHORT", "UNUSED_DI", "ACTIVE_OPEN", "ACTIVE_SHORT"};
        inputs.digitalModes = {"MAINTAINED", "MOMENTARY", "MOMENTARY", "MAINTAINED"};
        inputs.names = {"Supply", "", "Typed", "Space", "Filter", "Typed6", "Fan", "Typed8", "Pump", "Alarm"};
        return inputs;
    }
    // Table() loads the manager's table anew on each call, so this sees what was stored and not an
    // image left over from the save. A failed read is reported and gives 0.
    std::uint8_t TableByte(const char* base, int n)
    {
        std::uint8_t value = 0;
        EXPECT_TRUE(Table()->Byte(QLatin1String(base), n, value)) << base << n;
        return value;
    }
    QString TableName(int n)
    {
        QString name;
        EXPECT_TRUE(Table()->Name(n, name)) << n;
        return name;
    }
};

TEST_F(Inputs, TheSaveStoresTheSelectionNamesAndSettingsAndTheEntriesAtTheMaster)
{
    // Not const, because the save writes the final names back into it; the name checks further
    // down rely on that.
    CRioInputs inputs = Chosen();
    const remoteio::InputSaveResult saved = remoteio::SaveInputs(context(), inputs);
    ASSERT_TRUE(saved.stored) << saved.error.toStdString();
    EXPECT_TRUE(saved.entriesWritten);
    EXPECT_FALSE(saved.masterNotRead);

    const pluginkit::CConfigImage select = NV("nciIoSelect");
    const char* types[] = {"Ai1ResistiveInput", "Ai2ResistiveInput", "Ai3ResistiveInput",
                           "Ai4ResistiveInput", "Ai5VoltageInput",   "Ai6VoltageInput"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(select.EnumName(types[i]), inputs.analogTypes[size_t(i)]) << types[i];
    // Resistive inputs get 62 even when unused, as AI3 shows. The voltage inputs get the code of
    // their type: 53 for the pressure sensor on AI5 and 95 for the unused AI6.
    const int units[] = {62, 62, 62, 62, 53, 95};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(select.Byte(QStringLiteral("Ai%1Unit").arg(i + 1)), units[i]) << i + 1;
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(select.EnumName(QStringLiteral("DigitalIn%1Sel1").arg(j + 1)), inputs.digitalStates[size_t(j)]);
        EXPECT_EQ(select.EnumName(QStringLiteral("DigitalIn%1Sel2").arg(j + 1)), inputs.digitalModes[size_t(j)]);
    }
    EXPECT_EQ(select.Bits("FiftySixtyHz"), 1) << "line frequency 0";

    // An unused input keeps no name of its own, an empty one takes its default.
    const QStringList expected{"Supply", "RemoteAnalog2", "RemoteAnalog3", "Space",  "Filter",
                               "RemoteAnalog6", "Fan", "RemoteDigital2", "Pump", "Alarm"};
    const pluginkit::CConfigImage names = FV("InputNameInfo");
    const char* fields[] = {"Ai1Name", "Ai2Name", "Ai3Name", "Ai4Name", "Ai5Name",
                            "Ai6Name", "Di1Name", "Di2Name", "Di3Name", "Di4Name"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(names.Text(fields[i]), expected[i]) << fields[i];
        EXPECT_EQ(inputs.names[size_t(i)], expected[i]) << "the page shows it too";
    }

    // The fixture's refresh time of 55 s and failure-detect time of 300 s are stored times ten, as
    // 550 and 3000.
    EXPECT_EQ(NV("nciRioSendT").Word("RioObjSendT"), 550);
    EXPECT_EQ(NV("nciRioRcvT").Word("RioObjRcvT"), 3000);
    EXPECT_EQ(NV("nciDeviceName").Bytes(), pluginkit::CDeviceAccess::DeviceNameImage(kModule));
    EXPECT_EQ(NV("nciApplVer").Byte("ApplicationType"), 0);

    // Slot 1 of the manager: AI1 at 37, the unused AI3 and DI2 blanked, AI5's unit its sensor's.
    EXPECT_EQ(TableName(37), "Supply");
    // The default given to the unnamed AI2 also goes to the manager. The unused AI3 differs
    // between the two places: the module stores RemoteAnalog3, the manager's entry 39 has no name.
    EXPECT_EQ(TableName(38), "RemoteAnalog2");
    EXPECT_EQ(TableName(39), QString());
    EXPECT_EQ(TableByte("EUI_", 39), 95);
    // Entries in slot 1 are 30 + 6 + i for analog input i, so AI5 is at 41, and 48 + 4 + j for
    // digital input j, so DI1 to DI3 are at 53 to 55.
    EXPECT_EQ(TableByte("EUI_", 41), 53);
    EXPECT_EQ(TableName(53), "Fan");
    EXPECT_EQ(TableName(54), QString());
    EXPECT_EQ(TableName(55), "Pump");
    EXPECT_EQ(TableByte("EUI_", 55), 251);

    // What was stored loads back.
    CRioInputs loaded;
    // Loaded into a fresh object from a newly read record, so nothing can carry over from the
    // inputs that were saved.
    loaded.Load(Record(kModule));
    EXPECT_EQ(loaded.analogTypes, inputs.analogTypes);
    EXPECT_EQ(loaded.digitalStates, inputs.digitalStates);
    EXPECT_EQ(loaded.digitalModes, inputs.digitalModes);
    EXPECT_EQ(loaded.names, inputs.names);
    // The unit of AI5 comes back with the selection, although Chosen never sets it.
    EXPECT_EQ(loaded.ai5Unit, 53);
}

// Changes the context after SetUp has begun the call: 15 s and 60 s become 150 and 600, and line
// frequency index 1 clears the bit that index 0 sets.
TEST_F(Inputs, TimesAreTenTimesTheProjectsAndTheLineFrequencyFollowsItsIndex)
{
    context().m_nRefreshTime = 15;
    context().m_nFailureDetectTime = 60;
    context().m_nLineFrequency = 1;
    CRioInputs inputs = Chosen();
    ASSERT_TRUE(remoteio::SaveInputs(context(), inputs).stored);
    EXPECT_EQ(NV("nciRioSendT").Word("RioObjSendT"), 150);
    EXPECT_EQ(NV("nciRioRcvT").Word("RioObjRcvT"), 600);
    EXPECT_EQ(NV("nciIoSelect").Bits("FiftySixtyHz"), 0);
}

TEST_F(Inputs, ANetworkWithoutDomainZeroFlagsTheNodes)
{
    Db().Query("UPDATE \"Networks\" SET \"Domain_0_Length\" = 0");
    // The call begins again after the update, since the context from SetUp was begun with the
    // network's former domain length.
    Begin();
    EXPECT_EQ(context().m_NodeAddressFlag, 0x80);
    CRioInputs inputs = Chosen();
    ASSERT_TRUE(remoteio::SaveInputs(context(), inputs).stored);
    // The flag is ored into the node number: 20 | 0x80 is 148.
    EXPECT_EQ(TableByte("Node_", 37), kModuleNode | 0x80);
}

// Both modules must store their own settings in full while no entry is written. Only the module
// whose associated node is absent from the project reports masterNotRead; the FCU was read and
// simply takes no names.
TEST_F(Inputs, AMasterThatTakesNoNamesOrCannotBeReadKeepsItsTableAndTheModuleIsStored)
{
    // Associated with an FCU: no entries anywhere.
    ASSERT_NE(Add("RIO_2", ctype::RIO, 21), nullptr);
    ASSERT_NE(Add("FCU_1", ctype::FCU, 30), nullptr);
    Associate("RIO_2", "FCU_1", 0);
    // Associated with a node the project does not hold.
    ASSERT_NE(Add("RIO_3", ctype::RIO, 22), nullptr);
    // Node 99 has no controller in the project, so the association exists but leads to no record.
    ASSERT_EQ(Db().Add_Association_entry(Record("RIO_3").Network_ID, 1, 1, 99, 22, "nviRioAi_0", "nvoRioAi", 0), 1);
    // Taken before the saves. VN36A_1 is the master of neither module, so its table must be
    // unchanged afterwards.
    const QString table = StoredFV("User_Attribute_Name_Table", kMaster);
    for (const char* module : {"RIO_2", "RIO_3"}) {
        SCOPED_TRACE(module);
        // Moves the call context to the module under test, because SaveInputs works on the
        // context's current controller.
        Begin(0, 0, module);
        CRioInputs inputs = Chosen();
        const remoteio::InputSaveResult saved = remoteio::SaveInputs(context(), inputs);
        EXPECT_TRUE(saved.stored);
        EXPECT_FALSE(saved.entriesWritten);
        EXPECT_EQ(saved.masterNotRead, QLatin1String(module) == QLatin1String("RIO_3"));
        EXPECT_EQ(NV("nciIoSelect", module).EnumName("Ai1ResistiveInput"), "DISCHARGE_TEMP_PT3000");
        EXPECT_EQ(NV("nciRioSendT", module).Word("RioObjSendT"), 550);
        EXPECT_EQ(NV("nciDeviceName", module).Bytes(), pluginkit::CDeviceAccess::DeviceNameImage(module));
    }
    EXPECT_EQ(StoredFV("User_Attribute_Name_Table", kMaster), table);
}

// The two lookups treat letter case differently. The unit code needs the exact name, so
// space_co2_ai falls to 95 like an unused input, while the prefix search finds space_temp at 6.
TEST_F(Inputs, VoltageUnitsAndListSelection)
{
    const struct {
        const char* type;
        int unit;
    } units[] = {{"RTN_HUM_S4420C_AI", 98}, {"OD_HUM_S4420C_AI", 98},  {"RTN_HUM_S4420B_AI", 98},
                 {"OD_HUM_S4420B_AI", 98},  {"RETURN_ENTHALPY_AI", 2}, {"OUTDOOR_ENTHALPY_AI", 2},
                 {"MONITOR_SENSOR1_AI", 5}, {"SPACE_CO2_AI", 96},      {"FIL_ST_PRESS_DIFF_AI", 53},
                 {"UNUSED_VAI", 95},        {"space_co2_ai", 95}};
    for (const auto& u : units)
        EXPECT_EQ(remoteio::VoltageInputUnitCode(u.type), u.unit) << u.type;
    EXPECT_EQ(remoteio::VoltageTypes().first(), "FIL_ST_PRESS_DIFF_AI") << "sorted";
    const struct {
        const char* text;
        int index;
    } prefixes[] = {{"space_temp", 6}, {"RETURN_TEMP_PT3000", 3}, {"RETURN", 3}, {"", -1}, {"LIGHT", -1}};
    // A short prefix can fit several types: RETURN gives index 3, the same as the full name
    // RETURN_TEMP_PT3000. An empty prefix and one that fits nothing both give -1.
    for (const auto& p : prefixes)
        EXPECT_EQ(remoteio::FindByPrefix(remoteio::ResistiveTypes(), p.text), p.index) << p.text;
}

// Names are compared without regard to case with the controller's name, the other inputs as shown,
// and the outputs through a callback. The result is a message id, or 0 when the name is accepted.
TEST(InputNames, ARepeatedNameIsRefused)
{
    // Indexes 0 to 5 are the analog inputs and 6 to 9 the digital ones, so FAN typed at index 7
    // meets the Fan at index 6.
    const std::array<QString, 10> shown{"Supply", "Return", "", "", "", "", "Fan", "", "", ""};
    const auto outputs = [](const QString& name) { return name.compare("Heat", Qt::CaseInsensitive) == 0; };
    const struct {
        int index;
        const char* typed;
        // The name the input had before. Typing SUPPLY over Supply at index 0 is accepted, because
        // an input does not clash with itself.
        const char* old;
        int message;
    } cases[] = {
        {0, "SUPPLY", "Supply", 0},                                 // its own name in another case
        {0, "Mixed", "Supply", 0},                                  // a new name
        {0, "rio_1", "Supply", remoteio::IDS_SAME_AS_CONTROLLER},   // the controller's
        {0, "return", "Supply", remoteio::IDS_DUPLICATE_NAME},      // another input's as shown
        {7, "FAN", "", remoteio::IDS_DUPLICATE_NAME},               // a digital input's
        {2, "heat", "", remoteio::IDS_DUPLICATE_NAME},              // an output's
    };
    for (const auto& c : cases)
        EXPECT_EQ(remoteio::CheckInputName(c.index, c.typed, c.old, "RIO_1", shown, outputs), c.message) << c.typed;
    EXPECT_EQ(remoteio::LoadString(remoteio::IDS_SAME_AS_CONTROLLER),
              "New name is same as Controller name. Setting back to oldname !");
}

} // namespace
