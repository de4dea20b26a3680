// The controller's documentation: its title and heading, the Configuration page's section from the
// stored images with the ranges applied, the other pages' sections in their order, and the defaults for a controller whose images are missing.
#include "FlowboxFixture.h"
#include "VavReport.h"

#include <QFile>

namespace {

class Report : public FlowboxTest {
protected:
    QString Write()
    {
        const QString path = m_dir.file("report.txt");
        FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
        EXPECT_NE(file, nullptr);
        flowbox::DocumentController(context(), file);
        std::fclose(file);
        QFile read(path);
        return read.open(QIODevice::ReadOnly) ? QString::fromLatin1(read.readAll()) : QString();
    }
    static QString Line(const QString& label, const QString& value)
    {
        // Label padded to column 45 at indent 8, then " : " and the value.
        return QString(8, ' ') + label.leftJustified(45 - 8, ' ') + " : " + value;
    }
};

TEST_F(Report, TheConfigurationSectionFromTheStoredImages)
{
    Edit(flowbox::fv::Config, [](pluginkit::CConfigImage& config) {
        config.SetByte("ReHeatType", 6);
        config.SetBits("ReheatPropControl", 1);
        config.SetWord("uiHeatMtrTimeS0", 700);
        config.SetSignedWord("siPwm0pcntS4", 5);
    });
    const QString text = Write();
    EXPECT_TRUE(text.contains("Configuration report for :VAV_001")) << text.toStdString();
    EXPECT_TRUE(text.contains("VN31 VAV2 Controller\n--------------------"));
    EXPECT_TRUE(text.contains("Summary Report : Configuration Page"));
    EXPECT_TRUE(text.contains(Line("Controller Type", "Standard/OEM"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Line("Box Type", "Single Duct")));
    EXPECT_TRUE(text.contains(Line("Reheat Type", "Float Reheat")));
    EXPECT_TRUE(text.contains(Line("Modulated Reheat Flow", "True")));
    EXPECT_TRUE(text.contains(Line("Auxillary ", "Unassigned")));
    EXPECT_TRUE(text.contains(Line("Wall Module Type", "Sensor Override")));
    // Ranges applied, no rounding: 700 s is out of range, 5 sixteenths is 0.3125 s.
    EXPECT_TRUE(text.contains(QRegularExpression("Reheat Motor Speed +90 +sec"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("PWM Zero +0\\.3 +sec")));
    EXPECT_TRUE(text.contains(QRegularExpression("PWM Period +25\\.6 +sec")));
    EXPECT_TRUE(text.contains("End of the Configuration Page Summary"));
    EXPECT_LT(text.indexOf("Optional Outputs"), text.indexOf("Motor Speed"));
}

// The pages' sections follow the Configuration page's in the sheet's order, from the stored values.
TEST_F(Report, TheInputWiringPidAndMiscSectionsInTheirOrder)
{
    Edit("nciAux1SetPt", [](pluginkit::CConfigImage& aux) {
        aux.SetByte("WindowOpenPos", 101);
        aux.SetByte("BypassTime", 12);
    });
    Edit("nciAux2SetPt", [](pluginkit::CConfigImage& aux) { aux.SetByte("TrCoolGain", 24); });
    const QString text = Write();
    const QStringList titles{"Summary Report : Configuration Page", "Summary Report : Input Page",
                             "End of Input Page Summary", "Digital Output 8", "Summary Report : PID Page",
                             "Summary Report : Control Parameter Page", "End of Control Parameter  Page Summary",
                             "Summary Report : Miscellaneous Page", "End of Miscellaneous Page Summary"};
    qsizetype at = -1;
    for (const QString& title : titles) {
        const qsizetype next = text.indexOf(title, at + 1);
        EXPECT_GT(next, at) << title.toStdString() << "\n" << text.toStdString();
        at = next;
    }
    EXPECT_TRUE(text.contains(Line("Digital Output 1", "Damper Open"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Line("Window", "50 Percent")));
    EXPECT_TRUE(text.contains(Line("Time", "60 Min")));
    EXPECT_TRUE(text.contains(QRegularExpression("Throttling Range +6 DDF +5 DDF"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Line("Maximum", "1000 CFM"))) << "472 l/s";
    EXPECT_TRUE(text.contains(Line("Dia", "CustomArea")));
    EXPECT_TRUE(text.contains(Line("Asia Flow Units", "No")));
}

// Missing images read as the catalogue's defaults.
TEST_F(Report, AControllerWithoutImagesIsDocumentedWithTheDefaults)
{
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\"");
    const QString text = Write();
    EXPECT_TRUE(text.contains(Line("Controller Type", "Standard/OEM"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Line("Fan Type", "Serial Fan")));
    EXPECT_TRUE(text.contains(Line("Morning Warm up Type", "Fixed Flow")));
    EXPECT_TRUE(text.contains(QRegularExpression("Damper Motor Speed +90 +sec")));
    EXPECT_TRUE(text.contains(QRegularExpression("PWM Full +25\\.5 +sec")));
}

} // namespace
