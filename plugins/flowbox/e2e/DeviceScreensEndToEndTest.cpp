// A VAV II commissioned by the program, then calibrated and tested through the shipped module's
// screens (offscreen, driven, on virtual time) against the simulated box, in process and over UDP
// through lonsim: after a temperature calibration the device holds the project's nciConfig with the
// new offset, the flow set points typed on the flow page reach both, and the diagnosis dialog's Set
// puts the box in manual mode with the values typed. A box that goes silent leaves the project's new
// offset marked for the next commissioning, and a flow calibration it stops answering ends with the
// project as it was. A project that refuses the offset or the set points leaves the box as it was.
#include "CDeviceAccess.h"
#include "FlowboxFixture.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "VavFVs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using namespace flowbox;

class DeviceScreensEndToEnd : public FlowboxTest {
protected:
    // In Cool at 72.00 F, 150 l/s, the damper at 40 %.
    QByteArray DeviceLines() const override
    {
        return "  nv 42 nvoData 31 0002240000000096500000" + QByteArray(40, '0') + "\n";
    }
    template <typename Fn> void Show(const char* name, const std::function<void(QDialog&)>& steps)
    {
        ShowDeviceScreen<Fn>("Flowbox", name, Vav(), 0, steps);
    }
    template <class T> static T* Child(QWidget& w, int id) { return w.findChild<T*>(QString::number(id)); }
    static void Type(QWidget& w, int id, const char* text) { Child<QLineEdit>(w, id)->setText(QLatin1String(text)); }
    static void Click(QWidget& w, int id) { Child<QAbstractButton>(w, id)->click(); }
    static pluginkit::PropertySheet& Sheet(QDialog& d) { return static_cast<pluginkit::PropertySheet&>(d); }

    QString DeviceHex(const char* fv)
    {
        const std::optional<pluginkit::CConfigImage> held = pluginkit::CDeviceAccess(Vav()).ReadFileVariable(fv);
        return held ? held->Hex() : QStringLiteral("<silent>");
    }
    QString DeviceNV(int index)
    {
        return QString::fromLatin1(pluginkit::CDeviceAccess(Vav()).FetchNV(index).value_or("?").toHex());
    }
    QStringList ChangedFVs()
    {
        const ControllerData r = Vav();
        QStringList names, values;
        Db().GetChangedConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, values);
        return names;
    }
    void Commission()
    {
        messages().clear();
        ASSERT_EQ(m_vav->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
        ExpectDeviceHoldsTheProject(Vav());
        ExpectDeviceFileHoldsTheProject(Vav(), 0);
        messages().clear();
    }
    // The space sensor calibrated to 73.00 F, then the flow set points 1000 and 300 CFM set; the flow
    // page's status after the Set.
    void CalibrateAndSet(const char* status = "Setpoint configured successfully\n")
    {
        Show<ShowCalibrationScreenFn>(pluginexports::ShowCalibrationScreen, [&](QDialog& d) {
            Type(d, 1079, "73.00");
            Click(d, 1074);
            m_clock.advance(2000);
            ASSERT_TRUE(Sheet(d).SetActivePage(1));
            QWidget& flow = *Sheet(d).GetPage(1)->Window();
            Type(flow, 1002, "1000");
            Type(flow, 1008, "300");
            Click(flow, 1085);
            EXPECT_EQ(Child<QPlainTextEdit>(flow, 1001)->toPlainText(), status);
            Sheet(d).Button(pluginkit::IDCANCEL_BUTTON)->click();
            EXPECT_TRUE(Sheet(d).HasEnded());
        });
    }
    // Damper 50 % and reheat stage 1 on, then closed back to automatic mode.
    void TestOutputs()
    {
        messages().answer(platform::IDYES);
        Show<ShowTestScreenFn>(pluginexports::ShowTestScreen, [&](QDialog& d) {
            Type(d, 1038, "50");
            auto* stage = Child<QComboBox>(d, 1044);
            stage->setCurrentIndex(stage->findText("On"));
            Click(d, 1049);
            m_clock.advance(2000);
            heldManualValues = DeviceNV(34);
            heldMode = DeviceNV(24);
            Click(d, 8);
        });
    }
    void CommissionCalibrateAndTest()
    {
        Commission();
        CalibrateAndSet();
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), fv::Config).SignedWord("SpaceTempZeroCal"), 128);
        EXPECT_EQ(DeviceHex(fv::Config), FV(fv::Config)) << "the device holds the calibrated image";
        EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), "nciMaxFlow").Word("MaxFlow"), 472);
        EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), "nciMinFlow").Word("MinFlow"), 142) << "300 CFM is 141.6 l/s";
        EXPECT_EQ(DeviceHex("nciMaxFlow"), FV("nciMaxFlow"));
        EXPECT_EQ(DeviceHex("nciMinFlow"), FV("nciMinFlow"));

        TestOutputs();
        EXPECT_EQ(heldManualValues, "640000000100") << "damper 50 %, reheat stage 1";
        EXPECT_EQ(heldMode, "02");
        EXPECT_EQ(messages().texts(), QStringList{"Controller is in Manual Mode. Do you want to put to AutoMode ?"});
        EXPECT_EQ(DeviceNV(24), "00");
    }

    // The project refuses the new offset, then the set points: each is told once, naming the box, and
    // the box is not told them.
    void ExpectRefusedValuesReachNoBox()
    {
        Commission();
        const QString config = FV(fv::Config), maximum = FV("nciMaxFlow");
        RefuseWrites("Controller_File_Variable_Data", "1");
        CalibrateAndSet("The flow set points could not be stored in the controller.\n");
        AllowWrites();
        ASSERT_EQ(messages().count(), 2) << messages().texts().join('\n').toStdString();
        for (const QString& text : messages().texts())
            EXPECT_TRUE(text.startsWith(QLatin1String(kName) + ": ")) << text.toStdString();
        EXPECT_EQ(FV(fv::Config), config);
        EXPECT_EQ(FV("nciMaxFlow"), maximum);
        ExpectDeviceHoldsTheProject(Vav());
        ExpectDeviceFileHoldsTheProject(Vav(), 0);
        EXPECT_EQ(DeviceHex(fv::Config), config);
        EXPECT_EQ(DeviceHex("nciMaxFlow"), maximum);
    }

    QString heldManualValues, heldMode;
};

using ScreensInProcess = plugintest::AtSite<DeviceScreensEndToEnd, plugintest::Site::InProcess>;
using ScreensOverUdp = plugintest::AtSite<DeviceScreensEndToEnd, plugintest::Site::Udp>;

TEST_F(ScreensInProcess, TheDeviceHoldsTheCalibrationTheSetPointsAndTheManualValues)
{
    CommissionCalibrateAndTest();
}

TEST_F(ScreensOverUdp, TheDeviceHoldsTheCalibrationTheSetPointsAndTheManualValues)
{
    CommissionCalibrateAndTest();
}

TEST_F(ScreensInProcess, RefusedValuesReachNoBox)
{
    ExpectRefusedValuesReachNoBox();
}

TEST_F(ScreensOverUdp, RefusedValuesReachNoBox)
{
    ExpectRefusedValuesReachNoBox();
}

TEST_F(ScreensInProcess, ABoxThatGoesSilentLeavesTheProjectConsistent)
{
    Commission();
    const QString misc = FV(fv::Misc), config = FV(fv::Config);
    EXPECT_FALSE(ChangedFVs().contains("nciConfig"));
    lonsim::Device& box = *Devices().device(kName);
    Show<ShowCalibrationScreenFn>(pluginexports::ShowCalibrationScreen, [&](QDialog& d) {
        box.faults.noAnswer = true;
        Type(d, 1079, "73.00");
        Click(d, 1074);
        m_clock.advance(2000);
        // A zero calibration the box stops answering in: it ends, and the sheet closes.
        box.faults.noAnswer = false;
        ASSERT_TRUE(Sheet(d).SetActivePage(1));
        QWidget& flow = *Sheet(d).GetPage(1)->Window();
        Click(flow, 1072);
        Click(flow, 1085);
        m_clock.advance(2000);
        box.faults.noAnswer = true;
        m_clock.advance(3000);
        EXPECT_EQ(Child<QPushButton>(flow, 1085)->text(), "&Start");
        EXPECT_EQ(Child<QPlainTextEdit>(flow, 1001)->toPlainText(),
                  "Communication error: Controller is not responding.\nZero Calibration Aborted.\n"
                  "Communication error: Controller is not responding.\n")
            << "the tick that found no box, the end, and the release that could not reach it";
        Sheet(d).Button(pluginkit::IDCANCEL_BUTTON)->click();
        EXPECT_TRUE(Sheet(d).HasEnded());
    });
    EXPECT_EQ(messages().texts().first(), "Failed in Fetch NV");
    const pluginkit::CConfigImage project = pluginkit::CConfigImage::FV(Vav(), fv::Config);
    EXPECT_EQ(project.SignedWord("SpaceTempZeroCal"), 128);
    EXPECT_TRUE(ChangedFVs().contains("nciConfig")) << "marked for the next commissioning";
    EXPECT_EQ(FV(fv::Misc).left(90), misc.left(90)) << "no calibration flag but the zero's own clearing";

    box.faults.noAnswer = false;
    messages().clear();
    ASSERT_EQ(m_vav->Commission(0, 0), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(DeviceHex(fv::Config), FV(fv::Config));
    EXPECT_NE(FV(fv::Config), config);
}

} // namespace
