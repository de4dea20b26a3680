// The plug-in's enumeration lists: value to text and back, the twins of the analog and digital output
// names, the default texts, and the same answers after the lists are built again.
#include "AhStrings.h"
#include "EnumLists.h"

#include <gtest/gtest.h>

namespace {

using airhandler::LoadString;

struct Lookup {
    const char* list;
    int value;
    const char* text;
};

class EnumLists : public ::testing::Test {
protected:
    EnumLists() : m_table(-1, &LoadString) { airhandler::BuildEnumLists(m_table); }
    pluginkit::CEnumStringTable m_table;
};

TEST_F(EnumLists, ValuesLookUpAsTheirTextsAndBack)
{
    // A twin value looks up as the analog-output name; both names give the value.
    const Lookup cases[] = {
        {"D_OUTPUT_SEL", 25, "Free1AO"},       {"D_OUTPUT_SEL", 63, "CoolAORev"},
        {"D_OUTPUT_SEL", 255, "Unused Out"},   {"D_OUTPUT_SEL", 24, "Free1Dehumidify"},
        {"D_OUTPUT_SEL", 23, "EconPackaged"},  {"D_OUTPUT_SEL", 7, "Heat3"},
        {"D_OUTPUT_SEL", 10, "Fan"},           {"MODEL_TYPE", 2, "P2630B Enhanced"},
        {"MODEL_TYPE", 3, "P2630C"},           {"NOT_BOOLEAN", 0, "True"},
        {"NOT_BOOLEAN", 1, "False"},           {"BOOLEAN", 1, "True"},
        {"R_INPUT_SEL", 2, "RtnTempPT3000"},   {"R_INPUT_SEL", 5, "OutdoorTemp20KNTC"},
        {"V_INPUT_SEL", 10, "OdHumidityS4431/32"}, {"D_INPUT_SEL", 13, "CoilFreezeStat"},
        {"D_INPUT_SEL", 2, "OccSensor"},       {"SPACE_SENSOR", 2, "LCD Wall Module"},
        {"ECON_ENABLE", 255, "NoLocalEconSensor"}, {"ECON_ENABLE", 8, "DiffEnthalpy"},
        {"SET_PNT_KNOB", 1, "Absolute Middle"}, {"EQCTRL_MAIN_SENSOR", 1, "Return Air Temperature"},
        {"COR_ON_MODE", 1, "CorOnCool"},       {"SMOKE_CONTROL", 2, "FanOnDmperClose"},
    };
    for (const Lookup& c : cases) {
        EXPECT_EQ(m_table.GetTextFromValue(c.value, c.list), c.text) << c.list << " " << c.value;
        EXPECT_EQ(m_table.GetValueFromText(c.text, c.list), c.value) << c.list << " " << c.text;
    }
    for (const auto& [digital, value] : {std::pair{"Free1", 25}, {"EconPwm", 29}, {"HeatPwmRev", 62}})
        EXPECT_EQ(m_table.GetValueFromText(digital, "D_OUTPUT_SEL"), value) << digital;
}

TEST_F(EnumLists, UnknownValuesShowTheDefaultTextAndUnknownTextsGiveMinusOne)
{
    const Lookup defaults[] = {
        {"D_OUTPUT_SEL", 40, "Unused Out"}, {"MODEL_TYPE", 9, "P2630A"},      {"BOOLEAN", 7, "False"},
        {"NOT_BOOLEAN", 7, "True"},         {"R_INPUT_SEL", 9, "Unused RAI"}, {"V_INPUT_SEL", 99, "Unused VAI"},
        {"D_INPUT_SEL", 1, "Unused DI"},    {"ECON_ENABLE", 9, "NoLocalEconSensor"},
        {"HEAT_MIN_ON_OFF", 5, "MinHeatOff"}, {"COOL_MIN_ON_OFF", 5, "MinCoolOff"},
        {"FAN_MODE", 3, "AutoFan"},         {"EQCTRL_MAIN_SENSOR", 3, "Space Temperature"},
    };
    for (const Lookup& c : defaults)
        EXPECT_EQ(m_table.GetTextFromValue(c.value, c.list), c.text) << c.list;
    EXPECT_EQ(m_table.GetValueFromText("Nothing", "D_OUTPUT_SEL"), -1);
    EXPECT_EQ(m_table.GetValueFromText("Free1AO", "V_INPUT_SEL"), -1) << "a text of another list";
    EXPECT_EQ(m_table.GetValueFromText("", "MODEL_TYPE"), -1);
    EXPECT_EQ(m_table.GetValueFromText("Nothing", ""), -1);
}

TEST_F(EnumLists, BuildingAgainChangesNoLookup)
{
    airhandler::BuildEnumLists(m_table);
    airhandler::BuildOutputEnumLists(m_table);
    airhandler::BuildInputEnumLists(m_table);
    EXPECT_EQ(m_table.Texts("MODEL_TYPE"), (QStringList{"P2630A", "P2630B", "P2630B Enhanced", "P2630C"}));
    EXPECT_EQ(m_table.GetTextFromValue(25, "D_OUTPUT_SEL"), "Free1AO");
    EXPECT_EQ(m_table.Texts("SPACE_SENSOR"), (QStringList{"Wall Module", "NetworkOnly", "LCD Wall Module"}));
    // The two builders of the screens alone make their lists as the full one does.
    pluginkit::CEnumStringTable outputs(-1, &LoadString);
    airhandler::BuildOutputEnumLists(outputs);
    EXPECT_EQ(outputs.Texts("D_OUTPUT_SEL"), m_table.Texts("D_OUTPUT_SEL"));
    EXPECT_EQ(outputs.GetTextFromValue(1, "HT_PUMP"), "HeatPump");
    EXPECT_EQ(outputs.GetValueFromText("P2630A", "MODEL_TYPE"), -1);
    pluginkit::CEnumStringTable inputs(-1, &LoadString);
    airhandler::BuildInputEnumLists(inputs);
    EXPECT_EQ(inputs.Texts("V_INPUT_SEL"), m_table.Texts("V_INPUT_SEL"));
}

TEST(OutputNames, TwinsConvertAndOtherNamesStay)
{
    const struct {
        const char* text;
        bool analog;
        const char* toAnalog;
        const char* toDigital;
    } cases[] = {
        {"Cool1", false, "Cool1", "Cool1"},          {"Free1", false, "Free1AO", "Free1"},
        {"HeatAORev", true, "HeatAORev", "HeatPwmRev"}, {"EconAO", true, "EconAO", "EconPwm"},
        {"CoolPwm", false, "CoolAO", "CoolPwm"},     {"Free2Rev", false, "Free2AORev", "Free2Rev"},
        {"Unused Out", false, "Unused Out", "Unused Out"}, {"", false, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(airhandler::IsAnalogOutputName(c.text), c.analog) << c.text;
        EXPECT_EQ(airhandler::ToAnalogOutputName(c.text), c.toAnalog) << c.text;
        EXPECT_EQ(airhandler::ToDigitalOutputName(c.text), c.toDigital) << c.text;
    }
}

} // namespace
