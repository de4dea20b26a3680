// The analog inputs' records in the project: the unit items of record 200 (digital units, names with
// "~", defaults as -1, short and broken records), the file variable in native units and written only
// when changed, what the project holds that cannot be shown as stored, the sensor names, the points
// and entries the inputs give the index tables and the attribute table, and the report section.
#include "AnalogInputs.h"
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CReportWriter.h"
#include "NameTables.h"
#include "TestSupport.h"
#include "VN36CFixture.h"

#include <memory>

using namespace vn36c;

namespace {

// Gives the tests a way to read and write the inputs through the project itself, so that what a
// second Read returns has really been stored and is not left over in memory.
class AnalogInputsData : public VN36CTest {
protected:
    // Builds a new object and a new image set on each call. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<AnalogInputs> Read()
    {
        auto inputs = std::make_unique<AnalogInputs>(context());
        pluginkit::CProjectImages images(VN36C());
        EXPECT_EQ(inputs->ReadFromDatabase(images), 1);
        return inputs;
    }
    // The inputs written as the sheet writes them: the page, the attribute entries, the images.
    void Write(AnalogInputs& inputs)
    {
        // WriteToDatabase works on this image set, and the file variable reaches the project with
        // images.Store() at the end; the attribute table is a separate object with its own Store.
        pluginkit::CProjectImages images(VN36C());
        ASSERT_EQ(inputs.WriteToDatabase(images), 1);
        nametables::UserAttributeTable table(Db(), VN36C());
        int next = 1;
        inputs.WriteUserAttributeNames(next, table);
        // The eight inputs take entries 1 to 8 whether configured or not, so the next free entry
        // is 9.
        EXPECT_EQ(next, 9);
        ASSERT_TRUE(table.Store());
        ASSERT_TRUE(images.Store());
    }
    // The native code goes in the record and the three unit names in m_units, two places that the
    // caller must keep in step. Type, scaling and sensor name stay as they were read.
    static void Set(AnalogInputs& inputs, int i, short kind, const QString& name, std::uint8_t native,
                    AnalogInputUnitNames units)
    {
        inputs.m_inputs[i].kind = kind;
        inputs.m_inputs[i].name = name;
        inputs.m_inputs[i].nativeUnit = native;
        inputs.m_units[i] = units;
    }
    pluginkit::CConfigImage Config() { return pluginkit::CConfigImage::FV(VN36C(), "Analog_Input_Config"); }
    QStringList Items() { return ExtensionRecord(VN36C(), 200).split(':', Qt::SkipEmptyParts); }
};

TEST_F(AnalogInputsData, UnitItemsRoundTrip)
{
    auto inputs = Read();
    Set(*inputs, 0, aikind::DigitalActiveShort, "Analog_Input_1", 251, {"Off/On", "Off/On", "Off/On"});
    // British and metric defaults are kept as -1; a name may hold "~".
    Set(*inputs, 1, aikind::Resistive, "Supply~Temp", 62, {"Deg F", "Deg C", "Deg C"});
    Set(*inputs, 2, aikind::Voltage, "Mixed", 62, {"Deg F", "K", "Deg C"});
    Set(*inputs, 3, aikind::DigitalActiveOpen, "Door", 221, {"Open/Short", "Open/Short", "Off/On"});
    Write(*inputs);

    const QStringList items = Items();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0], "Analog_Input_1~DIGITAL_MEASURE~251~251~251");
    // The name's own "~" gives this item six parts instead of five, so only counting the four
    // later fields from the end recovers "Supply~Temp".
    EXPECT_EQ(items[1], "Supply~Temp~Temperature~-1~-1~62");
    // The fields after the measure are British, metric and native. Deg F is the British default
    // and becomes -1, K is not the metric default and is stored as 63, and the native Deg C is
    // written as 62.
    EXPECT_EQ(items[2], "Mixed~Temperature~-1~63~62");
    EXPECT_EQ(items[3], "Door~DIGITAL_MEASURE~221~221~251");
    // An input that was never set still gets an item, so the record keeps one item per input and
    // the position identifies the input.
    EXPECT_EQ(items[4], "Analog_Input_5~Unassigned~-1~-1~95");

    auto back = Read();
    const struct {
        int input;
        const char *british, *metric, *native;
        int code;
    } cases[] = {{0, "Off/On", "Off/On", "Off/On", 251},
                 {1, "Deg F", "Deg C", "Deg C", 62},
                 {2, "Deg F", "K", "Deg C", 62},
                 {3, "Open/Short", "Open/Short", "Off/On", 221},
                 {4, "Not Assigned", "Not Assigned", "Not Assigned", 95}};
    for (const auto& c : cases) {
        EXPECT_EQ(back->m_units[c.input].british, c.british) << c.input;
        EXPECT_EQ(back->m_units[c.input].metric, c.metric) << c.input;
        EXPECT_EQ(back->m_units[c.input].native, c.native) << c.input;
        EXPECT_EQ(back->m_inputs[c.input].nativeUnit, c.code) << c.input;
    }
    EXPECT_EQ(back->m_inputs[1].name, "Supply~Temp");
    EXPECT_EQ(back->m_inputs[1].displayUnit, 64); // British project: shown in Deg F
}

TEST_F(AnalogInputsData, AShortOrBrokenRecordLeavesTheOtherInputsAlone)
{
    // Only two of the eight items are present, and the second has no "~" to split on.
    QStringList items{"A~DIGITAL_MEASURE~254~254~251", "broken"};
    ASSERT_EQ(Db().AddExtensionRecord(VN36C().Network_ID, VN36C().Subnet_ID, VN36C().Controller_ID, 200, items, ":",
                                      0, 0),
              1);
    auto inputs = Read();
    EXPECT_EQ(inputs->m_units[0].metric, "No/Yes");
    // For this digital input the code is 254, as in the first two unit fields, and not the 251 of
    // the last field.
    EXPECT_EQ(inputs->m_inputs[0].nativeUnit, 254);
    EXPECT_EQ(inputs->m_units[1].metric, "Not Assigned");
    // The broken item falls back to the same values as a missing one: code 95 and the default
    // name.
    EXPECT_EQ(inputs->m_inputs[1].nativeUnit, 95);
    EXPECT_EQ(inputs->m_inputs[1].name, "Analog_Input_2");
    for (int i = 2; i < kAnalogInputCount; ++i)
        EXPECT_EQ(inputs->m_units[i].native, "Not Assigned") << i;
}

TEST_F(AnalogInputsData, OutputsAreStoredInTheNativeUnitAndOnlyWhenChanged)
{
    auto inputs = Read();
    Set(*inputs, 0, aikind::Resistive, "Outdoor", 62, {"Deg F", "Deg C", "Deg C"});
    AnalogInputRecord& input = inputs->m_inputs[0];
    input.type = aitype::OdTemp;
    input.sensorName = "Temp_PT3000";
    input.inputLow = 2922;
    input.inputHigh = 4348;
    input.outputLow = -40;
    input.outputHigh = 257; // Deg F, as the British page holds it
    const QString before = FV("Analog_Input_Config");
    // m_bConfigChanged is still false although the record was edited directly, so the file
    // variable must stay as it was.
    Write(*inputs);
    EXPECT_EQ(FV("Analog_Input_Config"), before) << "nothing changed";
    EXPECT_FALSE(Items().isEmpty()) << "the unit items are written on every save";

    inputs->m_bConfigChanged = true;
    Write(*inputs);
    // A write clears the flag, so the next save skips the file variable until something changes
    // again.
    EXPECT_FALSE(inputs->m_bConfigChanged);
    const pluginkit::CConfigImage config = Config();
    EXPECT_EQ(config.Bits("Kind1"), aikind::Resistive);
    EXPECT_EQ(config.BitsEnumName("Kind1"), "Resistive");
    EXPECT_EQ(config.BitsEnumName("Kind2"), "Unconfigured");
    EXPECT_EQ(config.Bits("Type1"), aitype::OdTemp);
    EXPECT_EQ(config.Float("atod_input_high1"), 4348);
    EXPECT_FLOAT_EQ(config.Float("atod_output_low1"), -40);
    // 257 Deg F is stored as (257 - 32) / 1.8 = 125 Deg C. The low end proves nothing about the
    // conversion, since -40 is the same in both units.
    EXPECT_FLOAT_EQ(config.Float("atod_output_high1"), 125);
    EXPECT_FLOAT_EQ(inputs->m_inputs[0].outputHigh, 257) << "the page keeps display values";

    auto british = Read();
    EXPECT_EQ(british->m_inputs[0].name, "Outdoor");
    EXPECT_EQ(british->m_inputs[0].kind, aikind::Resistive);
    EXPECT_EQ(british->m_inputs[0].sensorName, "Temp_PT3000");
    EXPECT_FLOAT_EQ(british->m_inputs[0].outputHigh, 257);
    // The unit system is given when a call begins, so a metric reading needs the current call
    // ended and a new one begun with units 1. The stored 125 is then shown unconverted.
    m_context.End();
    Begin(1);
    auto metric = Read();
    EXPECT_FLOAT_EQ(metric->m_inputs[0].outputHigh, 125);
    EXPECT_EQ(metric->m_inputs[0].displayUnit, 62);
}

TEST_F(AnalogInputsData, WhatCannotBeShownAsStoredIsReadAsADefaultAndSaid)
{
    EditStored(VN36C(), pluginkit::ImageKind::FV, "Analog_Input_Config", [](pluginkit::CConfigImage& image) {
        // Kind 6 cannot be shown, so the third input is read as unconfigured and its stored low
        // value of 12 comes back as 0. Kind 2 on the fourth input is read as Voltage.
        image.SetBits("Kind3", 6);
        image.SetFloat("atod_input_low3", 12);
        image.SetBits("Kind4", 2);
    });
    {
        nametables::UserAttributeTable table(Db(), VN36C());
        // The ":" in this name is also the separator between the items of record 200. The second
        // input is read with its default name instead.
        ASSERT_TRUE(table.SetName(2, "AHU:1"));
        ASSERT_TRUE(table.Store());
    }
    // A custom scaling stored before "CUSTOM" was written for it.
    QString names[8], sensors[8];
    for (int i = 0; i < 8; ++i)
        names[i] = DefaultInputName(i);
    // Only the fourth sensor gets a name; the other seven stay empty, which is how the first input
    // comes to be read as kCustomSensor.
    sensors[3] = "Hum_S4420B";
    ASSERT_EQ(Db().UpdateHMRSensorsData(VN36C().Network_ID, VN36C().Subnet_ID, VN36C().Controller_ID, names, sensors),
              1);

    auto inputs = Read();
    EXPECT_EQ(inputs->m_inputs[2].kind, aikind::Unconfigured);
    EXPECT_EQ(inputs->m_inputs[2].inputLow, 0);
    EXPECT_EQ(inputs->m_inputs[3].kind, aikind::Voltage);
    EXPECT_EQ(inputs->m_inputs[1].name, "Analog_Input_2");
    EXPECT_EQ(inputs->m_inputs[0].sensorName, kCustomSensor);
    EXPECT_EQ(inputs->m_inputs[3].sensorName, "Hum_S4420B");
    const QString said = messages().texts().join('\n');
    EXPECT_TRUE(said.contains("AI_3")) << said.toStdString();
    EXPECT_TRUE(said.contains("AHU:1")) << said.toStdString();
    // One message for the kind and one for the name: filling in the missing sensor names is done
    // silently.
    EXPECT_EQ(messages().texts().size(), 2);

    // Written back, the sensor names are whole again.
    inputs->m_bConfigChanged = true;
    Write(*inputs);
    ASSERT_EQ(Db().ReadHMRSensorsData(VN36C().Network_ID, VN36C().Subnet_ID, VN36C().Controller_ID, sensors), 1);
    EXPECT_EQ(sensors[0], kCustomSensor);
    EXPECT_EQ(sensors[3], "Hum_S4420B");
}

TEST_F(AnalogInputsData, PointsAndAttributeEntries)
{
    auto inputs = Read();
    Set(*inputs, 0, aikind::Voltage, "Humidity", 98, {"%", "%", "%"});
    inputs->m_inputs[0].type = aitype::OdHum;
    Set(*inputs, 1, aikind::DigitalActiveOpen, "Filter", 251, {"Off/On", "Off/On", "Off/On"});
    Set(*inputs, 2, aikind::Resistive, "OA1", 62, {"Deg F", "Deg C", "Deg C"});
    Set(*inputs, 3, aikind::Ntc20K, "OA2", 62, {"Deg F", "Deg C", "Deg C"});
    // Two inputs share the outdoor temperature type, so registering the references has to cope
    // with a duplicate.
    inputs->m_inputs[2].type = inputs->m_inputs[3].type = aitype::OdTemp;
    inputs->RegisterOutputPoints();
    inputs->RegisterPointReferences();

    CIndexData analog = Table(table::AnalogPoints);
    CIndexData digital = Table(table::DigitalPoints);
    // The kind decides the table: the voltage input is a point of the analog table only, and the
    // digital one of the digital table only.
    EXPECT_EQ(analog.IsConfigured(category::AnalogInputs, 0), 1);
    EXPECT_EQ(analog.IsConfigured(category::AnalogInputs, 1), 0);
    EXPECT_EQ(digital.IsConfigured(category::AnalogDigitalInputs, 1), 1);
    EXPECT_EQ(digital.IsConfigured(category::AnalogDigitalInputs, 0), 0);
    EXPECT_EQ(analog.GetPointIndex(category::AnalogInputs, 0), 1);
    // Point indexes differ from offsets: offset 0 of the analog inputs is point 1, and offset 1 of
    // the analog inputs used as digital is point 10.
    EXPECT_EQ(digital.GetPointIndex(category::AnalogDigitalInputs, 1), 10);
    EXPECT_EQ(analog.IsConfigured(category::OutdoorPoints, 0), 1);
    EXPECT_EQ(analog.IsConfigured(category::OutdoorPoints, 1), 1);
    // The tables see the page's names as they change.
    inputs->m_inputs[0].name = "RH";
    // Nothing is registered again after the rename, so the table must reach the name in the record
    // itself. The inputs therefore have to outlive any use of the tables.
    EXPECT_EQ(analog.GetPointNameAt(category::AnalogInputs, 0), "RH");

    nametables::UserAttributeTable table(Db(), VN36C());
    // Entry 5 belongs to an input left unconfigured; the old name is put there so that clearing
    // the entry can be seen.
    ASSERT_TRUE(table.SetName(5, "OLD NAME"));
    int next = 1;
    inputs->WriteUserAttributeNames(next, table);
    EXPECT_EQ(next, 9);
    const std::optional<AttributeEntry> humidity = table.Entry(1);
    ASSERT_TRUE(humidity);
    EXPECT_EQ(humidity->name, "RH");
    // The index follows the entry number, 17 + 1 = 18 here and 17 + 4 = 21 for the fourth input,
    // while an unconfigured input gets 0.
    EXPECT_EQ(humidity->nvIndex, 18);
    EXPECT_EQ(humidity->unit, 98);
    EXPECT_EQ(table.Entry(4)->nvIndex, 21);
    // The entry carries the native code 62 (Deg C), not the Deg F in which a British page shows
    // the input.
    EXPECT_EQ(table.Entry(3)->unit, 62);
    const std::optional<AttributeEntry> unconfigured = table.Entry(5);
    ASSERT_TRUE(unconfigured);
    EXPECT_EQ(unconfigured->name, "");
    EXPECT_EQ(unconfigured->nvIndex, 0);
    EXPECT_EQ(unconfigured->unit, 95);
}

TEST_F(AnalogInputsData, ReportSection)
{
    auto inputs = Read();
    // Freshly read inputs are all unconfigured, and then not even the section's heading is
    // written.
    const QByteArray empty = testsupport::written([&](std::FILE* file) {
        platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Plugin);
        inputs->WriteReport(writer);
    });
    EXPECT_TRUE(empty.isEmpty());

    Set(*inputs, 0, aikind::Resistive, "Outdoor", 62, {"Deg F", "Deg C", "Deg C"});
    // The record is filled by position, so a change to the order of its fields has to be followed
    // here. The scaling is in display values, with 64 for Deg F, which is why the report must show
    // "257 Deg F".
    inputs->m_inputs[0] = {"Outdoor", aitype::OdTemp, aikind::Resistive, 62, 0, 2922, 4348, -40, 257, "Temp_PT3000", 64};
    Set(*inputs, 2, aikind::Voltage, "Humidity", 98, {"%", "%", "%"});
    inputs->m_inputs[2].inputHigh = 10;
    inputs->m_inputs[2].outputHigh = 100;
    Set(*inputs, 5, aikind::DigitalActiveShort, "Alarm", 251, {"Off/On", "Off/On", "Off/On"});
    // The high value of 1 makes sure there is a number after which a unit could wrongly appear;
    // the last check looks for "1 Off/On".
    inputs->m_inputs[5].outputHigh = 1;
    const QString text = QString::fromLocal8Bit(testsupport::written([&](std::FILE* file) {
        platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Plugin);
        inputs->WriteReport(writer);
    }));
    for (const char* part : {"VN36C Analog Inputs", "End VN36C Analog Inputs", "ANALOG_INPUT_1", "ANALOG_INPUT_3",
                             "ANALOG_INPUT_6", "Selected Sensor", "Engineering Unit", "2922 Ohms", "257 Deg F",
                             "10 V", "100 %", "DigitalActiveShort", "Temp_PT3000", "ODTemp"})
        EXPECT_TRUE(text.contains(part)) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("ANALOG_INPUT_2")) << "no row for an unconfigured input";
    EXPECT_FALSE(text.contains("1 Off/On")) << "no unit after a digital input's values";
}

} // namespace
