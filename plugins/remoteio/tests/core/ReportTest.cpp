// The module's section of the documentation for a module of known images, in both unit systems:
// the header lines, the Inputs and Outputs tables (a floating-open output shows its function's
// speed, a modulating one its PWM times, others name and type only) and the deltas.
#include "CReportWriter.h"
#include "RioFixture.h"
#include "RioReport.h"


#include <cstdio>
#include <functional>

namespace {

// SetUp stores known values, and Expected writes by hand, through the same report writer, the
// section they should give. The test then compares the two byte for byte.
class Report : public RioTest {
protected:
    void SetUp() override
    {
        // Has to run first: the images below are read from the project that it sets up.
        RioTest::SetUp();
        pluginkit::CConfigImage select = NV("nciIoSelect"), names = FV("InputNameInfo"), pwm = NV("nciPWMConfig1"),
                                floating = NV("nciFloatConfig"), delta = NV("nciDelta");
        // Function and output numbers differ on purpose: function 3 is driven by outputs 5 and 6,
        // so its speed has to be looked up by the number in the type and not by the output's
        // position.
        const char* types[] = {"DISCRETE1", "MODULATE2", "UNUSED_OUT", "UNUSED_OUT",
                               "FLOAT3_OPEN", "FLOAT3_CLOSE", "UNUSED_OUT", "UNUSED_OUT"};
        for (int k = 1; k <= 8; ++k)
            ASSERT_TRUE(select.SetEnumName(QStringLiteral("DigitalOut%1Select").arg(k), types[k - 1]));
        // Inputs 1 to 4 have resistive types and 5 and 6 voltage types, with a separate field name
        // for each kind. That is why the unset ones read UNUSED_RAI and UNUSED_VAI in the table.
        ASSERT_TRUE(select.SetEnumName("Ai1ResistiveInput", "SPACE_TEMP_K2450"));
        ASSERT_TRUE(select.SetEnumName("Ai5VoltageInput", "SPACE_CO2_AI"));
        ASSERT_TRUE(select.SetEnumName("DigitalIn2Sel1", "ACTIVE_OPEN"));
        ASSERT_TRUE(select.SetEnumName("DigitalIn2Sel2", "MAINTAINED"));
        ASSERT_TRUE(names.SetText("Ai1Name", "Space"));
        // The name holds a printf conversion. It must reach the report as typed, which fails if a
        // name is ever used as a format string.
        ASSERT_TRUE(names.SetText("Di2Name", "Fan %d"));
        ASSERT_TRUE(names.SetText("Do5Name", "Damper"));
        // Tenths of a second: 256, 250 and 3 are reported as 25.6, 25.0 and 0.3 sec. The field
        // delta_time gives the "PWM Full" row and percent_time the "PWM Zero" row.
        ASSERT_TRUE(pwm.SetWord("DO2.PWM.period", 256));
        ASSERT_TRUE(pwm.SetWord("DO2.PWM.delta_time", 250));
        ASSERT_TRUE(pwm.SetWord("DO2.PWM.percent_time", 3));
        // Set under the function's number, DO3, and expected in the column of output 5.
        ASSERT_TRUE(floating.SetWord("DO3.floatPeriod", 90));
        ASSERT_TRUE(delta.SetWord("deltatemp[1]", std::uint16_t(-128)));
        ASSERT_TRUE(delta.SetWord("deltahum", 1000));
        ASSERT_TRUE(delta.SetWord("deltapres", 1024));
        // All five images are stored in one call, after every field is set.
        ASSERT_TRUE(pluginkit::StoreImages({&select, &names, &pwm, &floating, &delta}));
    }
    QByteArray Written(const std::function<void(FILE*)>& write) { return testsupport::written(write); }
    // What the section should read, from the stored values.
    QByteArray Expected(int units)
    {
        return Written([units](FILE* file) {
            // The header is written straight to the file before the report writer starts. The
            // space after RIO_1 and the empty line belong to the expected text.
            const QByteArray rule = "/" + QByteArray(71, '*') + "/\n";
            std::fputs(rule + "CONFIGURATION SUMMARY FOR RIO_1 \n\n" + rule, file);
            platform::CReportWriter w(file, 8, 80, platform::ReportVariant::Plugin);
            w.WriteTitle("Input Page", 70);
            w.WriteLine("Analog Inputs", 0);
            platform::CReportTable analog;
            // Rows first, then columns. Row 0 holds the column headings and the first cell of each
            // row its own heading, so the data starts at GetRow(1) and a row of six inputs has
            // seven strings.
            analog.SetSize(2, 6);
            analog.SetColumnHeadings({"Input_1", "Input_2", "Input_3", "Input_4", "Input_5", "Input_6"});
            analog.SetRowHeadings({"Name", "Type"});
            analog.GetRow(1) = QStringList{"Name", "Space", "", "", "", "", ""};
            analog.GetRow(2) = QStringList{"Type",       "SPACE_TEMP_K2450", "UNUSED_RAI", "UNUSED_RAI",
                                           "UNUSED_RAI", "SPACE_CO2_AI",     "UNUSED_VAI"};
            w.WriteTable(analog, -1, 0);
            w.WriteLine("Digital Inputs", 0);
            platform::CReportTable digital;
            digital.SetSize(3, 4);
            digital.SetColumnHeadings({"Input_1", "Input_2", "Input_3", "Input_4"});
            // No row headings are set for this table; the first string of each row supplies them.
            digital.GetRow(1) = QStringList{"Name", "", "Fan %d", "", ""};
            // The state comes from the input's Sel1 field and the type from its Sel2 field. Inputs
            // left alone show UNUSED_DI and still have a type, MOMENTARY.
            digital.GetRow(2) = QStringList{"State", "UNUSED_DI", "ACTIVE_OPEN", "UNUSED_DI", "UNUSED_DI"};
            digital.GetRow(3) = QStringList{"Type", "MOMENTARY", "MAINTAINED", "MOMENTARY", "MOMENTARY"};
            w.WriteTable(digital, -1, 0);
            w.WriteBanner("End of Input", 70);
            w.WriteTitle("Output page", 70);
            platform::CReportTable outputs;
            outputs.SetSize(6, 8);
            outputs.SetColumnHeadings({"Output_1", "Output_2", "Output_3", "Output_4", "Output_5", "Output_6",
                                       "Output_7", "Output_8"});
            outputs.GetRow(1) = QStringList{"Name", "", "", "", "", "Damper", "", "", ""};
            outputs.GetRow(2) = QStringList{"Type",        "DISCRETE1",    "MODULATE2",  "UNUSED_OUT", "UNUSED_OUT",
                                            "FLOAT3_OPEN", "FLOAT3_CLOSE", "UNUSED_OUT", "UNUSED_OUT"};
            // Only the opening half carries the speed. Output 6, the closing half of the same
            // function, stays blank, as do the PWM rows of every output but the modulating one.
            outputs.GetRow(3) = QStringList{"Speed", "", "", "", "", "90 sec", "", "", ""};
            outputs.GetRow(4) = QStringList{"PWM Period", "", "25.6 sec", "", "", "", "", "", ""};
            outputs.GetRow(5) = QStringList{"PWM Full", "", "25.0 sec", "", "", "", "", "", ""};
            outputs.GetRow(6) = QStringList{"PWM Zero", "", "0.3 sec", "", "", "", "", "", ""};
            w.WriteTable(outputs, -1, 0);
            w.WriteBanner("End of Output", 70);
            w.WriteTitle("DELTAS Page", 70);
            w.WriteHeading("Delta For Sensors", 1);
            const char* unit = units == 1 ? "DDC" : "DDF";
            // The catalogue's starting deltas: 0.5 delta F, 10 in. wc / 1024, 0.1 V, 0.1 mA, 50 ppm.
            w.WriteLabelColonValue("Delta T1", units == 1 ? "0.3 DDC" : "0.5 DDF", 1);
            // -128 steps of 1/128 delta F are -1.0, and divided by 1.8 they are -0.56, shown as
            // -0.6. The sign has to survive reading the word.
            w.WriteLabelColonValue("Delta T2", units == 1 ? "-0.6 DDC" : "-1.0 DDF", 1);
            w.WriteLabelColonValue("Delta T3", QStringLiteral("%1 %2").arg(units == 1 ? "0.3" : "0.5", unit), 1);
            w.WriteLabelColonValue("Delta T4", QStringLiteral("%1 %2").arg(units == 1 ? "0.3" : "0.5", unit), 1);
            // 1000 steps of 1/200 %. Humidity, voltage, current and CO2 read the same in both unit
            // systems.
            w.WriteLabelColonValue("Delta H", "5 %", 1);
            w.WriteLabelColonValue("Delta P", units == 1 ? "0.249 kPa" : "1.000 in. wc", 1);
            w.WriteLabelColonValue("Delta V", "0.1 V", 1);
            w.WriteLabelColonValue("Delta C", "0.1 mA", 1);
            w.WriteLabelColonValue("Delta CO2", "50 ppm", 1);
            w.WriteBanner("End of Delta", 70);
        });
    }
};

TEST_F(Report, EachUnitSystemReadsAsTheStoredImages)
{
    for (int units : {0, 1}) {
        // Names the unit system in a failure, as both run through the same lines.
        SCOPED_TRACE(units);
        // Starts again in the other units. The images from SetUp stay as they are, so only the
        // conversion may differ between the two reports.
        Begin(units);
        const QByteArray written = Written([this](FILE* file) { remoteio::DocumentController(context(), file); });
        // Compared as std::string so that a failure prints the text of both reports.
        EXPECT_EQ(written.toStdString(), Expected(units).toStdString());
    }
}

} // namespace
