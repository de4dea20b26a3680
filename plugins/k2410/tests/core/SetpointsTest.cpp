// The Setpoints values read and written in both unit systems: setpoints in hundredths of a degree
// Celsius, unchanged temperatures left as stored, the override, start delay and bump encodings, and
// the dehumidification flags going with the humidity sensor.
#include "EnumLists.h"
#include "K2410Report.h"
#include "K2410Fixture.h"
#include "Setpoints.h"
#include "SharedConfig.h"

#include <QFile>

namespace {

using k2410::SetpointsSettings;

// Tests change the stored project first and call Open afterwards, since Open is what reads it.
// Edits to the returned settings reach the project only through Write inside Stored.
class SetpointsTest : public K2410Test {
protected:
    // The units are 1 for metric and 0 for British. The checks are EXPECT because a gtest ASSERT
    // cannot be used in a function that returns a value.
    SetpointsSettings Open(int units)
    {
        Begin(units);
        // Filled anew after Begin and before the shared configuration is read, the same order
        // SharedConfigTest keeps.
        k2410::BuildEnumLists(context().EnumTable());
        EXPECT_EQ(k2410::ReadSharedConfig(context()), 1);
        // The defaults take the same unit system as the context, and Read then puts the stored
        // values over them.
        SetpointsSettings s = SetpointsSettings::Defaults(units == 1);
        EXPECT_TRUE(s.Read(context()));
        return s;
    }
    // Replaces the whole variable, six words of two bytes, so the string must hold all six
    // setpoints.
    void SetSetpoints(const char* hex)
    {
        EditImage(pluginkit::ImageKind::NV, "nciSetpoints", [&](pluginkit::CConfigImage& i) { i.SetHex(hex); });
    }
};

// occupied, standby, unoccupied cool; occupied, standby, unoccupied heat (hundredths of a degree C).
constexpr const char* kStored = "0960"
                                "0a14"
                                "0b54"
                                "0834"
                                "076c"
                                "012c";

// The page shows whole degrees while the project holds hundredths, so Write must tell an edited
// setpoint from one that was only rounded for display.
TEST_F(SetpointsTest, SetpointsInBothUnitSystems)
{
    SetSetpoints(kStored);
    SetpointsSettings metric = Open(1);
    EXPECT_EQ(metric.setpoints[k2410::CoolOccupied], 24);
    EXPECT_EQ(metric.setpoints[k2410::CoolStandby], 26) << "25.8";
    EXPECT_EQ(metric.setpoints[k2410::CoolUnoccupied], 29);
    EXPECT_EQ(metric.setpoints[k2410::HeatUnoccupied], 3);
    // 22 C is 2200, hex 0898, the fourth word below. Cool standby, shown as 26, would turn from
    // 0a14 into 0a28 if it were written too.
    metric.setpoints[k2410::HeatOccupied] = 22;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return metric.Write(images); }));
    EXPECT_EQ(NV("nciSetpoints"), QString("0960" "0a14" "0b54" "0898" "076c" "012c"))
        << "only the changed heat occupied is written; 25.8 stays 25.8";

    // Stored again, because the metric half has changed heat occupied.
    SetSetpoints(kStored);
    SetpointsSettings british = Open(0);
    // 24 C is 75.2 F.
    EXPECT_EQ(british.setpoints[k2410::CoolOccupied], 75);
    // 40 is the lowest value the page allows here, the one normalisation raises a 0 to.
    EXPECT_EQ(british.setpoints[k2410::HeatUnoccupied], 40) << "3 degrees C, 37.4 F, shows 40";
    british.setpoints[k2410::CoolStandby] = 75;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return british.Write(images); }));
    // 75 F is 23.888 C and the hundredths are cut, not rounded, to 2388 (hex 0954). Writing the
    // shown 40 F back would store 444 in place of 300.
    EXPECT_EQ(NV("nciSetpoints"), QString("0960" "0954" "0b54" "0834" "076c" "012c"))
        << "75 F is 2388; the unchanged 40 F stays 3 C";
}

TEST_F(SetpointsTest, AFreshThermostatKeepsThePagesOwnRules)
{
    for (int units : {0, 1}) {
        SCOPED_TRACE(units == 1 ? "metric" : "British");
        const SetpointsSettings fresh = Open(units);
        // Normalise works in place, so it gets a copy and the fresh values stay for the
        // comparison.
        SetpointsSettings normalised = fresh;
        normalised.Normalise();
        EXPECT_EQ(normalised.setpoints.values, fresh.setpoints.values) << "leaving the page changes nothing";
        EXPECT_EQ(normalised.highLimit, fresh.highLimit);
        for (int index = 0; index < k2410::kSetpointCount; ++index) {
            SCOPED_TRACE(index);
            // A new copy for each index: CheckLimits may change the set, and one check must not
            // hide or cause the result of the next.
            k2410::SetpointValues checked = fresh.setpoints;
            EXPECT_FALSE(checked.CheckLimits(index).limited) << "no setpoint limits another";
            EXPECT_EQ(checked.values, fresh.setpoints.values);
        }
        // The default reset temperature already lies within its cap, so the cap returns it
        // unchanged.
        EXPECT_EQ(k2410::LimitResetTemperature(fresh.resetTemperature, fresh.setpoints), fresh.resetTemperature);
        EXPECT_EQ(fresh.minOnTime, "5") << "the first minimum on time the list offers";
        EXPECT_EQ(fresh.resetTemperature, "1");
    }
}

TEST_F(SetpointsTest, OverrideStartDelayBumpAndDehumidification)
{
    // Opened in metric, so the bump entered below is in degrees Celsius and has to be converted.
    SetpointsSettings s = Open(1);
    s.overrideHours = "3";
    s.seqStart = "150";
    s.bump = "6";
    s.minOn = s.reheat = s.reset = true;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return s.Write(images); }));
    // Three hours are 180 minutes, hex 00b4. The same override also goes into the configuration,
    // where it is stored as 2.
    EXPECT_EQ(NV("nciBypassTime"), "00b4");
    // Taken after the store, so that it holds the written fields.
    pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Thermostat(), "nciConfig");
    EXPECT_EQ(config.Bits("tempOvrdTime"), 2);
    // The delay is kept in tens: 150 becomes 15.
    EXPECT_EQ(config.Bits("SeqStartDelay"), 15);
    EXPECT_EQ(config.Bits("dLCBump"), 10) << "6 C is 10.8 F, capped at 10";
    // Only the shared text changes, not the project: StoreConfigFields decides about the flags by
    // what the context says of the humidity sensor.
    context().m_shared.HumiditySensorText = "Local";
    s.StoreConfigFields(config, context());
    EXPECT_EQ(config.Bits("dehumidReheat"), 1);
    // The settings still have all three choices ticked; without a sensor they must be stored as 0
    // all the same.
    context().m_shared.HumiditySensorText = "None";
    s.StoreConfigFields(config, context());
    EXPECT_EQ(config.Bits("dehumidMinOn") + config.Bits("dehumidReheat") + config.Bits("dehumidReset"), 0);
}

// The report's dehumidification lines: only with a humidity sensor, and no Reheat line on an H1017.
TEST_F(SetpointsTest, TheReportSection)
{
    // Cuts out this page's part. The checks that a word is absent would otherwise also see the
    // other sections of the report.
    const auto section = [&] {
        const QString text = ReportText();
        const int from = text.indexOf("Setpoints Page");
        return text.mid(from, text.indexOf("End of Setpoints Page") - from);
    };
    QString text = section();
    EXPECT_TRUE(text.contains("Cool Occupied Stpt                    : 75 Deg F\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Dehumidification High Limit           : 60 %\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Reheat                                : Not Selected\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Bypass                                : 3 Hrs\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Cool Min Ramp Rate                    : 3 F/Hr\n")) << text.toStdString();
    // The humidity sensor is left as it was, so a missing Reheat line can only come from the
    // change of model.
    EditConfig([](pluginkit::CConfigImage& c) { c.SetBits("subBaseType", 4); });
    SetModel(4);
    Begin();
    text = section();
    EXPECT_TRUE(text.contains("Dehumidification High Limit")) << text.toStdString();
    EXPECT_FALSE(text.contains("Reheat")) << "an H1017";
    EditConfig([](pluginkit::CConfigImage& c) { c.SetBits("humiditySensor", 0); });
    // Opened again after the edit, as the report is made from the reopened thermostat.
    Begin();
    text = section();
    EXPECT_FALSE(text.contains("Dehumidification")) << text.toStdString();
    EXPECT_FALSE(text.contains("Min On Time"));
}

} // namespace
