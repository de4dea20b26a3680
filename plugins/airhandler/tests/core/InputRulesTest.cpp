// The Inputs page's rules: the lists by model, the cascade of unused inputs, the refusals of a new
// choice, the main sensor's fallback and the economizer's sensor warnings on leaving, and the space
// sensor's field.
#include "AirhandlerFixture.h"
#include "InputRules.h"

namespace {

using airhandler::InputTexts;

const QString DI = QStringLiteral("Unused DI"), RAI = QStringLiteral("Unused RAI"), VAI = QStringLiteral("Unused VAI");

TEST(InputChoices, DuplicatesAndSensorsOfOneKindAreRefused)
{
    const struct {
        InputTexts inputs;
        int index;
        const char* text;
        const char* refusal;
    } cases[] = {
        {{"OccSensor", DI, DI, DI, RAI, RAI, VAI, VAI}, 1, "OccSensor", "'OccSensor' is Duplicate"},
        {{DI, DI, DI, DI, RAI, RAI, VAI, VAI}, 2, "Unused DI", ""},
        {{"OccSensor", DI, DI, DI, RAI, RAI, VAI, VAI}, 3, "ShutDown", ""},
        {{DI, DI, DI, DI, "DschgTempPT3000", RAI, VAI, VAI}, 5, "DschgTemp20KNTC",
         "'DschgTemp20KNTC' and 'DschgTempPT3000' cannot be selected at same time"},
        {{DI, DI, DI, DI, "DschgTempPT3000", RAI, VAI, VAI}, 5, "DschgTempPT3000", "'DschgTempPT3000' is Duplicate"},
        {{DI, DI, DI, DI, "DschgTempPT3000", RAI, VAI, VAI}, 5, "RtnTemp20KNTC", ""},
        {{DI, DI, DI, DI, RAI, RAI, "RtnHumidityS4420C", VAI}, 7, "RtnHumidityS4431/32",
         "'RtnHumidityS4431/32' and 'RtnHumidityS4420C' cannot be selected at same time"},
        {{DI, DI, DI, DI, RAI, RAI, "RtnHumidityS4420C", VAI}, 7, "RtnEnthalpyS4410", ""},
        {{DI, DI, DI, DI, RAI, RAI, VAI, "OdHumidityS4420B"}, 6, "OdHumidityS4420C",
         "'OdHumidityS4420C' and 'OdHumidityS4420B' cannot be selected at same time"},
        {{DI, DI, DI, DI, RAI, RAI, VAI, VAI}, 7, "Unused VAI", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(airhandler::CheckInputChoice(c.inputs, c.index, c.text), c.refusal) << c.text;
}

TEST(InputChoices, UnusedInputsCascadeAndAP2630AHasThreeInputs)
{
    InputTexts inputs{DI, "OccSensor", "ShutDown", "WindowOpen", RAI, "RtnTempPT3000", "SpaceCo2", "FilterPress"};
    std::array<bool, 8> enabled = airhandler::UpdateControlStates("P2630B", inputs);
    EXPECT_EQ(inputs, (InputTexts{DI, DI, DI, DI, RAI, RAI, "SpaceCo2", "FilterPress"}));
    EXPECT_EQ(enabled, (std::array<bool, 8>{true, false, false, false, true, false, true, true}));

    inputs = {"OccSensor", "ShutDown", "WindowOpen", "MonitorSw", "DschgTempPT3000", "RtnTempPT3000", "SpaceCo2",
              "FilterPress"};
    enabled = airhandler::UpdateControlStates("P2630A", inputs);
    EXPECT_EQ(inputs, (InputTexts{"OccSensor", "ShutDown", DI, DI, "DschgTempPT3000", RAI, VAI, VAI}));
    EXPECT_EQ(enabled, (std::array<bool, 8>{true, true, false, false, true, false, false, false}));
    inputs[0] = DI;
    enabled = airhandler::UpdateControlStates("P2630A", inputs);
    EXPECT_EQ(inputs[1], DI);
    EXPECT_FALSE(enabled[1]);
}

TEST(InputChoices, TheExtendedModelsOfferTheirOwnSensors)
{
    const airhandler::InputLists a = airhandler::InputListsFor("P2630A");
    const airhandler::InputLists c = airhandler::InputListsFor("P2630C");
    EXPECT_FALSE(a.digital.contains("CoilFreezeStat"));
    EXPECT_FALSE(a.resistive.contains("OutdoorTemp20KNTC"));
    EXPECT_FALSE(a.voltage.contains("RtnHumidityS4431/32"));
    EXPECT_EQ(c.digital.size(), a.digital.size() + 1);
    EXPECT_EQ(c.voltage.mid(9), (QStringList{"RtnHumidityS4431/32", "OdHumidityS4431/32", "Unused VAI"}));
    EXPECT_EQ(airhandler::InputListsFor("P2630B Enhanced").resistive, c.resistive);
    EXPECT_EQ(c.resistive.last(), "Unused RAI");
}

class InputsPage : public AirhandlerTest {};

TEST_F(InputsPage, LeavingFallsBackToTheSpaceSensorAndWarnsOfWhatTheEconomizerLacks)
{
    const struct {
        const char* enable;
        std::array<QString, 4> digital;
        std::array<QString, 2> resistive, voltage;
        const char* mainSensor;
        QString warnings;
    } cases[] = {
        {"DiffEnthalpy", {DI, DI, DI, DI}, {RAI, RAI}, {VAI, VAI}, "Space Temperature",
         "\nWarning:None of the Voltage analog input is configured as outdoor enthalpy."
         "\nWarning:None of the Voltage analog input is configured as Return Enthalpy"},
        {"NoLocalEconSensor", {DI, DI, DI, DI}, {RAI, RAI}, {VAI, VAI}, "Space Temperature", ""},
        {"Digital", {"OccSensor", DI, DI, DI}, {"RtnTemp20KNTC", RAI}, {VAI, VAI}, "Return Air Temperature",
         "\nWarning: None of the digital input is configured as EconEnable."},
        {"Digital", {"OccSensor", "EconEnable", DI, DI}, {RAI, "RtnTempPT3000"}, {VAI, VAI}, "Return Air Temperature",
         ""},
        {"DiffTemp", {DI, DI, DI, DI}, {"DschgTemp20KNTC", RAI}, {VAI, VAI}, "Space Temperature",
         "\nWarning:None of the resistive analog input is configured as Return air temperature."},
        {"OutdoorTemp", {DI, DI, DI, DI}, {"RtnTempPT3000", RAI}, {VAI, VAI}, "Return Air Temperature",
         "\nWarning: Missing analog input, discharge air temperature sensor.  DAT required to support low "
         "temperature protection with economizer operation. \n"},
        {"OdEnthTypeC", {DI, DI, DI, DI}, {RAI, RAI}, {"SpaceCo2", "OdEnthalpyS4410"}, "Space Temperature", ""},
    };
    for (const auto& c : cases) {
        airhandler::SharedConfig& s = context().Shared;
        s.EconEnableText = c.enable;
        s.DigitalInText = c.digital;
        s.ResistiveInText = c.resistive;
        s.VoltageInText = c.voltage;
        s.MainSensorText = "Return Air Temperature";
        EXPECT_EQ(airhandler::LeaveInputsPage(context()), c.warnings) << c.enable;
        EXPECT_EQ(s.MainSensorText, c.mainSensor) << c.enable;
    }
}

TEST_F(InputsPage, TheSpaceSensorIsItsBitsOfTheIoSelection)
{
    pluginkit::CProjectImages images(Ahu());
    EXPECT_EQ(airhandler::LoadSpaceSensor(context(), images), "Wall Module");
    airhandler::SaveSpaceSensor(context(), images, "LCD Wall Module");
    airhandler::SaveSpaceSensor(context(), images, "No such sensor");
    ASSERT_TRUE(images.Store());
    EXPECT_EQ(NV("nciIoSelect").right(2), "08");
    pluginkit::CProjectImages again(Ahu());
    EXPECT_EQ(airhandler::LoadSpaceSensor(context(), again), "LCD Wall Module");
}

} // namespace
