// A VAV II configured through the plug-in's Configuration, Misc Parameters and PID pages as their OK
// stores them, commissioned by the program against the simulated device (in process and over UDP
// through lonsim): the program's model check reads the device's model, and the device's memory file
// then holds the project's images at their offsets. A device that goes silent mid-run leaves the
// project's images as they were and still marked for the next run. Misc and PID values typed into the
// shipped module's sheet and saved with OK reach the device's set-point images.
#include "CDeviceAccess.h"
#include "ConfigSummary.h"
#include "ConfigurationRules.h"
#include "FlowboxFixture.h"
#include "FlowboxSheet.h"
#include "MiscRules.h"
#include "PidRules.h"
#include "VavStrings.h"

#include <QLineEdit>

namespace {

using namespace flowbox;

constexpr const char* kConfigurationFVs[] = {"nciIoSelect",    "nciConfig",  "Vav2Miscellaneous", "nciAux1SetPt",
                                             "nciAux2SetPt",   "nciMaxFlow", "nciMinFlow",        "nciMaxFlowHeat",
                                             "nciMinFlowStdby", "nciDuctArea"};

class EndToEnd : public FlowboxTest {
protected:
    // The page's OK: a parallel PWM fan with a floating reheat and Aux maintained, PWM 12.5/0.3/12 s,
    // reheat motor 150 s, morning warm-up modulating with reheat; the sheet's summary with it.
    void Configure()
    {
        CVavImages images(Vav());
        SetDefaultConfigTexts(context());
        LoadConfiguration(context(), images);
        CConfigurationRules page(context());
        page.ReadFromDatabase(images);
        page.FillModelList();
        page.FillPressureTypeList();
        page.FillOptionalOutputLists();
        page.RoundPwmValues();
        page.ValidateRanges();
        page.KeepLoadedValues();
        page.OnSetActive();
        const QString fan = page.m_strFanType, reheat = page.m_strReheatType, aux = page.m_strAuxOutput;
        page.m_strFanType = LoadString(IDS_PARALLEL_PWM);
        ASSERT_FALSE(page.OnSelchangeFanType(fan));
        page.m_strReheatType = LoadString(IDS_FLOAT_REHEAT);
        ASSERT_FALSE(page.OnSelchangeReheatType(reheat));
        page.m_strAuxOutput = LoadString(IDS_AUX_MAINTAIN);
        ASSERT_FALSE(page.OnSelchangeAux(aux, page.m_strFreeOutput));
        page.m_strWallModuleType = LoadString(IDS_SENSOR_SETPOINT);
        page.ApplyWallModuleType();
        page.m_strMornWarmType = LoadString(IDS_MODULATING_WITH_REHEAT);
        page.m_fPwmPeriod = 12.5f;
        page.m_fPwmZero = 0.3f;
        page.m_fPwmFull = 12.0f;
        page.m_nReheatMotorTime = 150;
        std::optional<Notice> notice;
        ASSERT_TRUE(page.OnKillActive(notice));
        page.WriteToDatabase(images);
        SaveConfiguration(context(), images);
        // The Misc Parameters page: window open 40 %, bypass 60 minutes; the PID page: cooling 6 DDF.
        CMiscValues misc(context());
        misc.ReadFromDatabase(images);
        misc.ToDisplay();
        misc.OnSetActive();
        misc.m_positions[CMiscValues::Window] = 40;
        misc.m_nBypassTime = 60;
        misc.WriteToDatabase(images);
        CPidValues pid(context().Metric());
        pid.ReadFromDatabase(images);
        pid.ToDisplay();
        pid.m_fCoolTr = 6;
        pid.WriteToDatabase(images);
        QString error;
        ASSERT_TRUE(images.Store(&error)) << error.toStdString();
    }
    void ExpectDeviceHoldsTheProject()
    {
        pluginkit::CDeviceAccess device(Vav());
        for (const char* fv : kConfigurationFVs) {
            const std::optional<pluginkit::CConfigImage> held = device.ReadFileVariable(fv);
            ASSERT_TRUE(held) << fv;
            EXPECT_EQ(held->Hex(), FV(fv)) << fv;
        }
    }
    int Commission()
    {
        messages().clear();
        return m_vav->Commission(1, 0);
    }
    QString ProjectImages()
    {
        QString images;
        for (const char* fv : kConfigurationFVs)
            images += FV(fv);
        return images;
    }
};

class InProcess : public EndToEnd {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
};

class OverUdp : public EndToEnd {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
};

TEST_F(InProcess, TheDeviceHoldsWhatThePageStored)
{
    Configure();
    // PWM fan, the valve pair on the freed stage pins, Aux on the next; then the inputs.
    EXPECT_EQ(FV("nciIoSelect"), "000111020312ffff" "f0f0ff") << "Analog 1 absolute for the set point";
    const pluginkit::CConfigImage aux1 = pluginkit::CConfigImage::FV(Vav(), QLatin1String(kAux1SetPt));
    EXPECT_EQ(aux1.Byte("WindowOpenPos"), 80);
    EXPECT_EQ(aux1.Byte("BypassTime"), 12);
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), QLatin1String(kAux2SetPt)).Byte("TrCoolGain"), 24);
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    // The pre-commission step comes with a later build of the module.
    EXPECT_EQ(messages().texts(), QStringList{"Requested service is not supported from the controller DLL."});
    const lonproto::Bytes file = Devices().device(kName)->memoryFile(0);
    const QString held = QString::fromStdString(lonproto::hex(file.data(), file.size())).toLower();
    const QString images = ProjectImages();
    EXPECT_EQ(held.left(images.size()), images);
    // The device's own calibration values behind them are never the project's to write.
    EXPECT_EQ(held.mid(images.size()), "9a9b9c9d9e9fa0a1a2a3a4a5a6a7");
    ExpectDeviceHoldsTheProject();
}

TEST_F(InProcess, AnotherModelOnTheDeviceIsNotCommissioned)
{
    Configure();
    Devices().device(kName)->nvByName("nvoIO")->value[0] = 1;
    const lonproto::Bytes before = Devices().device(kName)->memoryFile(0);
    EXPECT_EQ(Commission(), 0);
    EXPECT_EQ(Devices().device(kName)->memoryFile(0), before);
}

TEST_F(InProcess, ADeviceSilentMidRunLeavesTheImagesMarkedForTheNextRun)
{
    Configure();
    const QString images = ProjectImages();
    lonsim::Device& device = *Devices().device(kName);
    // Silent from the middle of the memory-file writes on.
    const lonproto::Bytes before = device.memoryFile(0);
    device.faults.silentFrom = int(device.log.size()) + 64;
    EXPECT_EQ(Commission(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_NE(device.memoryFile(0), before) << "the run was cut off inside the writes";
    EXPECT_EQ(ProjectImages(), images);
    EXPECT_NE(Record(kName).Config_State, 2);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controller_File_Variable_Data\" WHERE \"ChangedOrNot\" = 0 AND "
                    "\"Controller_ID\" = ?",
                    {Vav().Controller_ID})
                  .toInt(),
              0)
        << "nothing counts as sent";
    // The cut-off run could not release its lock; once the device lets it go, the next run completes.
    device.faults.silentFrom = 0;
    device.nvByName("nviInUse")->value = {0, 0};
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject();
}

TEST_F(OverUdp, TheDeviceHoldsWhatThePageStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject();
}

class SheetInProcess : public FlowboxSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
};

TEST_F(SheetInProcess, TheDeviceHoldsTheMiscAndPidValuesSavedThroughTheSheet)
{
    enum Page { kPid = 4, kMisc = 5 };
    const QString aux1Default = FV(kAux1SetPt), aux2Default = FV(kAux2SetPt);
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kMisc));
        On<QLineEdit>(sheet, kMisc, IDC_MISC_WINDOW)->setText("40");
        On<QLineEdit>(sheet, kMisc, IDC_MISC_BYPASS_TIME)->setText("60");
        EXPECT_TRUE(sheet.SetActivePage(kPid));
        On<QLineEdit>(sheet, kPid, IDC_PID_COOL_TR)->setText("6");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded()) << messages().texts().join('\n').toStdString();
        return sheet.result();
    });
    ASSERT_EQ(changed, 1);
    const pluginkit::CConfigImage aux1 = pluginkit::CConfigImage::FV(Vav(), QLatin1String(kAux1SetPt));
    EXPECT_EQ(aux1.Byte("WindowOpenPos"), 80);
    EXPECT_EQ(aux1.Byte("BypassTime"), 12);
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), QLatin1String(kAux2SetPt)).Byte("TrCoolGain"), 24);
    EXPECT_NE(FV(kAux1SetPt), aux1Default);
    EXPECT_NE(FV(kAux2SetPt), aux2Default);

    messages().clear();
    ASSERT_EQ(m_vav->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    pluginkit::CDeviceAccess device(Vav());
    for (const char* fv : {kAux1SetPt, kAux2SetPt}) {
        const std::optional<pluginkit::CConfigImage> held = device.ReadFileVariable(fv);
        ASSERT_TRUE(held) << fv;
        EXPECT_EQ(held->Hex(), FV(fv)) << fv;
    }
}

} // namespace
