// The DEZAD's section of the project documentation: the title, then the Outputs, Inputs and Custom
// Wiring sections from the defaults and the project's images, a never-edited controller included.
#include "AhReport.h"
#include "AirhandlerFixture.h"

#include <cstdio>

namespace {

class Report : public AirhandlerTest {
protected:
    QString Written()
    {
        std::FILE* file = std::tmpfile();
        airhandler::DocumentController(context(), file);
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
    // A label and its value at indent level 1 (or 2): the colon at column 45.
    static QString Line(const QString& label, const QString& value, int level = 1)
    {
        return "\n" + QString(8 * level, ' ') + label.leftJustified(45 - 8 * level) + " : " + value;
    }
    static QString Banner(const QString& text)
    {
        const QString rule(70, '*');
        return "\n" + rule + "\n" + QString((70 - text.size()) / 2, ' ') + text + "\n" + rule + "\n\n";
    }
    static QString Inputs(const QString& sensor, const QStringList& inputs)
    {
        QString text = Title("Summary Report : Inputs Page") + Line("Space Temperature", sensor) +
                       "\n        Optional Digital Inputs";
        for (int n = 0; n < 4; ++n)
            text += Line(QString("Digital Input %1").arg(n + 1), inputs[n]);
        text += "\n        Optional Analog Inputs";
        for (int n = 0; n < 4; ++n)
            text += Line(QString("Analog Input %1").arg(n + 1), inputs[4 + n]);
        return text + Banner("End of the Inputs Page Summary");
    }
    static QString Wiring(const QStringList& terminals)
    {
        QString text = Title("Summary Report : Custom Wiring Page");
        for (int n = 0; n < 8; ++n)
            text += Line(QString("Digital Output %1").arg(n + 1), terminals[n]);
        return text + Banner("End of the Custom Wiring Page Summary");
    }
};

TEST_F(Report, ANeverEditedControllerIsDocumentedFromTheDefaults)
{
    const QString expected =
        Title("CONFIGURATION SUMMARY FOR AHU_001") + Title("Summary Report : Outputs Page") +
        Line("Hardware Type", "P2630A") + Line("Equipment Type", "Conventional") + Line("Heating", "Heat2") +
        Line("Cooling", "Cool2") + Line("Economizer", "EconNone") + Line("Optional Point 1", "Free1") +
        Line("Optional Point 2", "Unused Out") + Line("Optional Point 3", "Unused Out") +
        Banner("End of the Outputs Page Summary") +
        Inputs("Wall Module", {"Unused DI", "Unused DI", "Unused DI", "Unused DI", "Unused RAI", "Unused RAI",
                               "Unused VAI", "Unused VAI"}) +
        Wiring({"Free1", "Fan", "Cool2", "Cool1", "Heat2", "Heat1", "Unused Out", "Unused Out"});
    EXPECT_EQ(Written(), expected);
    Begin(1);
    EXPECT_EQ(Written(), expected) << "a metric project reads alike";
}

TEST_F(Report, FloatingMotorsAndPwmTimesAreDocumented)
{
    SetModel(1);
    // Terminals Fan, HeatOpen, HeatClose, EconPwm, Cool1, AuxEcon; DI 1 OccSensor, AI 1 DschgTempPT3000,
    // AI 3 SpaceCo2, the network-only sensor; heat motor 120 s; PWM 12.5, 0.0625 and 12.0625 s.
    ASSERT_TRUE(StoreNV("nciIoSelect", "0a1112" "1d" "01" "0b" "ffff" "02ffffff" "00ff" "05ff" "01" "04"));
    ASSERT_TRUE(StoreNV("nciConfig", "ff785a5a0603000000000a8201"));
    ASSERT_TRUE(StoreNV("nciAux1SetPt", "00c80001" "00c1" "005046046446320302005a080628460000000032001680"));
    const QString expected =
        Title("CONFIGURATION SUMMARY FOR AHU_001") + Title("Summary Report : Outputs Page") +
        Line("Hardware Type", "P2630B") + Line("Equipment Type", "Conventional") +
        Line("Heating", "HeatingFloating") + Line("Motor Speed", "120 Sec", 2) + Line("Cooling", "Cool1") +
        Line("Economizer", "EconPwm") + Line("Optional Point 1", "AuxEcon") + Line("Optional Point 2", "Unused Out") +
        Line("Optional Point 3", "Unused Out") + Line("PWM Period", "12.5 Sec") + Line("PWM Zero Scale", "0.1 Sec") +
        Line("PWM Full Scale", "12.1 Sec") + Banner("End of the Outputs Page Summary") +
        Inputs("NetworkOnly", {"OccSensor", "Unused DI", "Unused DI", "Unused DI", "DschgTempPT3000", "Unused RAI",
                               "SpaceCo2", "Unused VAI"}) +
        Wiring({"Fan", "HeatOpen", "HeatClose", "EconPwm", "Cool1", "AuxEcon", "Unused Out", "Unused Out"});
    EXPECT_EQ(Written(), expected);
}

} // namespace
