// The UnitVent's section of the project documentation: the title, the controller type and the
// sections of the Output page (from the stored terminals and times), the Input page and the Custom
// Wiring page, in that order.
#include "InputRules.h"
#include "SharedSettings.h"
#include "UvReport.h"
#include "VentrixFixture.h"

#include <cstdio>

namespace {

class Report : public VentrixTest {
protected:
    QString Written()
    {
        std::FILE* file = std::tmpfile();
        ventrix::DocumentController(context(), file);
        std::rewind(file);
        QByteArray text;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, qsizetype(n));
        std::fclose(file);
        return QString::fromUtf8(text);
    }
    static QString Title(const QString& text)
    {
        const QString rule(70, '=');
        return "\n\n" + rule + "\n" + QString((70 - text.size()) / 2, ' ') + text + "\n" + rule;
    }
    static QString Line(const QString& label, const QString& value)
    {
        return "\n        " + label.leftJustified(37) + " : " + value;
    }
    static QString Banner(const QString& text)
    {
        const QString rule(70, '*');
        return "\n" + rule + "\n" + QString((70 - text.size()) / 2, ' ') + text + "\n" + rule + "\n\n";
    }
};

TEST_F(Report, TheOutputInputAndCustomWiringSectionsFollowTheTitle)
{
    ventrix::CUvImages images(context().m_CurrentController);
    context().g_OutputTerminals = {"FanSpeed1", "HeatOpen", "FanSpeed2", "HeatClose",
                                   "CoolPwmOut", "UnusedOut", "OccupancyStatus", "UnusedOut"};
    ventrix::SaveSharedSettings(context(), images);
    images.Image("nciConfig").SetByte("ubHeatMtrTimeS0", 120);
    ventrix::CInputSelections inputs;
    inputs.spaceSensor = "NetworkOnly";
    inputs.inputs[ventrix::CInputSelections::D1] = "ProofAirFlow";
    inputs.inputs[ventrix::CInputSelections::D2] = "WindowOpen";
    inputs.inputs[ventrix::CInputSelections::Resistive1] = "DischargeTemp20kntc";
    inputs.inputs[ventrix::CInputSelections::Voltage1] = "RtnHumidityS4431/32";
    inputs.Save(images);
    ASSERT_TRUE(images.Store());
    Begin();

    const QString expected =
        Title("Configuration Summary for :  UV_001") + "\nController Type : Unit Vent\n" + QString(27, '-') +
        Title("Summary Report : OUTPUT PAGE") + Line("Fan Speed", "FanSpeed2") + Line("Heating", "HeatingFloating") +
        Line("Motor Speed", "120 Sec") + Line("Cooling", "CoolPwmOut") + Line("Economizer", "EconoNonePkgd") +
        "\n        PWM Settings\n        ------------" + Line("Period", "25.60 Sec") + Line("ZeroScale", "0.10 Sec") +
        Line("Full Scale", "25.50 Sec") + "\nOptional Points" + Line("Optional Point 1", "OccupancyStatus") +
        Line("Optional Point 2", "UnusedOut") + Line("Optional Point 3", "UnusedOut") +
        Banner("End of the Output Page Summary ") +
        Title("Summary Report : INPUT PAGE") + Line("Space Temp", "NetworkOnly") + "\nOptional Digital Points" +
        Line("Digital Point1", "ProofAirFlow") + Line("Digital Point2", "WindowOpen") +
        Line("Digital Point3", "UnusedDi") + Line("Digital Point4", "UnusedDi") + "\nOptional Analog Points" +
        Line("Resistive 1", "DischargeTemp20kntc") + Line("Resistive 2", "UnusedRai") +
        Line("Voltage 1", "RtnHumidityS4431/32") + Line("Voltage 2", "UnusedVai") +
        Banner("End of the Input Page Summary ") + Title("Summary Report : CUSTOM WIRING PAGE") +
        Line("Digital Output 1", "FanSpeed1") + Line("Digital Output 2", "HeatOpen") +
        Line("Digital Output 3", "FanSpeed2") + Line("Digital Output 4", "HeatClose") +
        Line("Digital Output 5", "CoolPwmOut") + Line("Digital Output 6", "UnusedOut") +
        Line("Digital Output 7", "OccupancyStatus") + Line("Digital Output 8", "UnusedOut") +
        Banner("End of the Custom Wiring Page Summary");
    EXPECT_EQ(Written(), expected);
}

TEST_F(Report, StagedOutputsHaveNoMotorOrPwmLines)
{
    ventrix::CUvImages images(context().m_CurrentController);
    context().g_OutputTerminals = {"HeatingStage1", "CoolingStage1", "CoolingStage2", "EconOpen",
                                   "EconClose", "UnusedOut", "UnusedOut", "UnusedOut"};
    ventrix::SaveSharedSettings(context(), images);
    ASSERT_TRUE(images.Store());
    Begin();
    const QString text = Written();
    EXPECT_TRUE(text.contains(Line("Heating", "HeatingStage1") + Line("Cooling", "CoolingStage2") +
                              Line("Economizer", "EconoFloating") + Line("Motor Speed", "90 Sec") +
                              "\nOptional Points"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("PWM Settings"));
}

} // namespace
