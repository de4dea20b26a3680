// A VAV II configured through the plug-in's Configuration, Misc Parameters, PID and Control Parameters
// pages as their OK stores them, commissioned by the program against the simulated device (in process
// and over UDP through lonsim): the program's model check reads the device's model, and the device's
// memory file then holds the project's images at their offsets, its nciSetpoints the project's set
// points. A device that goes silent mid-run leaves the project's images as they were and still marked
// for the next run. Misc, PID and Control Parameters values typed into the shipped module's sheet and
// saved with OK reach the device, and so does the module's pre-commission step's linearisation of a
// pickup table typed into its Flow Pickup Table page, with the times and the device name.
#include "CDeviceAccess.h"
#include "ConfigSummary.h"
#include "ConfigurationRules.h"
#include "ControlParaValues.h"
#include "FlowPickup.h"
#include "FlowboxFixture.h"
#include "FlowboxSheet.h"
#include "MiscRules.h"
#include "PidRules.h"
#include "PreCommission.h"
#include "VavStrings.h"

#include <QLineEdit>

namespace {

using namespace flowbox;

// The downloaded file variables in the order of their place in the memory file: the configuration
// from 0 to 153, the device's own calibration values from 154 to 167, then the linearisation, the
// times and the pickup table to 263, and the factory calibration.
constexpr const char* kConfigurationFVs[] = {"nciIoSelect",    "nciConfig",  "Vav2Miscellaneous", "nciAux1SetPt",
                                             "nciAux2SetPt",   "nciMaxFlow", "nciMinFlow",        "nciMaxFlowHeat",
                                             "nciMinFlowStdby", "nciDuctArea"};
// The linearisation the device gets of the fixture's pickup table with its factory calibration of
// 0.5, 2.6 and 4.5 V.
const char* const kVoltsCal = "1013171d243243537290";
const char* const kFlowCal = "0000080610ac182a1d9e276e321c396148095460";
constexpr const char* kLinearisationFVs[] = {"nciVoltsCal", "nciFlowCal",    "nciNodeSendT",    "nciRcvHrtBt",
                                             "nciSndHrtBt", "Vav2MiscVolts", "Vav2MiscVelocity"};

class EndToEnd : public FlowboxTest {
protected:
    // The page's OK: a parallel PWM fan with a floating reheat and Aux maintained, PWM 12.5/0.3/12 s,
    // reheat motor 150 s, morning warm-up modulating with reheat; the sheet's summary with it.
    void Configure()
    {
        pluginkit::CProjectImages images(Vav());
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
        // The Control Parameters page: occupied cooling 75.2 F, 800 CFM at most, a 0.6 ft2 duct.
        CControlParaValues control(context());
        control.ReadFromDatabase(images);
        control.ToDisplay();
        control.m_setPoints[CControlParaValues::OccCool] = 75.2f;
        control.m_flows[CControlParaValues::Maximum] = 800;
        control.m_fDuctArea = 0.6f;
        ASSERT_TRUE(control.WriteToDatabase(images));
        // The Flow Pickup Table page: the ten-point table.
        CFlowPickupValues table(context());
        table.ReadFromDatabase(images);
        table.ConvertUnits(true);
        table.LimitDecimals();
        table.KeepShown();
        table.m_pressure = kPickupPressures;
        table.m_velocity = kPickupVelocities;
        table.ConvertUnits(false);
        table.WriteToDatabase(images);
        QString error;
        ASSERT_TRUE(images.Store(&error)) << error.toStdString();
    }
    // The shared proofs: the device's tables and NVs (the set points among them), and its memory file.
    void ExpectDeviceHoldsTheConfiguration()
    {
        ExpectDeviceHoldsTheProject(Vav());
        ExpectDeviceFileHoldsTheProject(Vav(), 0);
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
        for (const char* fv : kLinearisationFVs)
            images += FV(fv);
        return images;
    }
};

using InProcess = plugintest::AtSite<EndToEnd, plugintest::Site::InProcess>;
using OverUdp = plugintest::AtSite<EndToEnd, plugintest::Site::Udp>;

TEST_F(InProcess, TheDeviceHoldsWhatThePageStored)
{
    Configure();
    // PWM fan, the valve pair on the freed stage pins, Aux on the next; then the inputs.
    EXPECT_EQ(FV("nciIoSelect"), "000111020312ffff" "f0f0ff") << "Analog 1 absolute for the set point";
    const pluginkit::CConfigImage aux1 = pluginkit::CConfigImage::FV(Vav(), QLatin1String(kAux1SetPt));
    EXPECT_EQ(aux1.Byte("WindowOpenPos"), 80);
    EXPECT_EQ(aux1.Byte("BypassTime"), 12);
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), QLatin1String(kAux2SetPt)).Byte("TrCoolGain"), 24);
    EXPECT_EQ(pluginkit::CConfigImage::NV(Vav(), QLatin1String(cp::Setpoints)).SignedWord("OccCoolStPt"), 2400);
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), QLatin1String(cp::MaxFlow)).Word("MaxFlow"), 378) << "800 CFM";
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), QLatin1String(cp::DuctArea)).Word("DuctArea"), 279) << "0.6 ft2";
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheConfiguration();
    const lonproto::Bytes file = Devices().device(kName)->memoryFile(0);
    const QString held = QString::fromStdString(lonproto::hex(file.data(), file.size())).toLower();
    // The device's own calibration values are never the project's to write.
    EXPECT_EQ(held.mid(2 * 154, 2 * 14), "9a9b9c9d9e9fa0a1a2a3a4a5a6a7");
    EXPECT_EQ(held.mid(2 * 264), "0800299a480000");
}

TEST_F(InProcess, AnotherModelOnTheDeviceIsNotCommissioned)
{
    Configure();
    Devices().device(kName)->nvByName("nvoIO")->value = {1, 0, 0, 0};
    const lonproto::Bytes before = Devices().device(kName)->memoryFile(0);
    EXPECT_EQ(Commission(), 0);
    EXPECT_EQ(Devices().device(kName)->memoryFile(0), before);
}

TEST_F(InProcess, ADeviceSilentMidRunLeavesTheImagesMarkedForTheNextRun)
{
    Configure();
    // What the module's pre-commission step stores before the download, as the run stores it.
    ASSERT_EQ(PreCommission(context()), 1) << messages().texts().join('\n').toStdString();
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
    ExpectDeviceHoldsTheConfiguration();
}

TEST_F(OverUdp, TheDeviceHoldsWhatThePageStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheConfiguration();
    // The pre-commission step's linearisation of the table, times and device name.
    pluginkit::CDeviceAccess device(Vav());
    EXPECT_EQ(device.ReadFileVariable("nciVoltsCal")->Hex(), kVoltsCal);
    EXPECT_EQ(device.ReadFileVariable("nciFlowCal")->Hex(), kFlowCal);
    EXPECT_EQ(device.ReadFileVariable("nciRcvHrtBt")->Word("VavObjRcvT"), 3000);
    EXPECT_EQ(device.FetchImage("nciDeviceName")->Hex(), "5641565f303031" "00" + QString("20").repeated(10));
}

using SheetInProcess = plugintest::AtSite<FlowboxSheetTest, plugintest::Site::InProcess>;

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
    ExpectDeviceHoldsTheProject(Vav());
    ExpectDeviceFileHoldsTheProject(Vav(), 0);
}

} // namespace

namespace {

// The Control Parameters page of the shipped module's sheet in metric units: set points, flows in
// m3/h and a duct size typed and chosen, OK, then the program's commissioning.
TEST_F(SheetInProcess, TheDeviceHoldsTheControlParametersSavedThroughTheSheet)
{
    enum Page { kControl = 2 };
    const QString setPoints = pluginkit::CConfigImage::NV(Vav(), QLatin1String(cp::Setpoints)).Hex();
    const int changed = Show(
        [&](pluginkit::PropertySheet& sheet) {
            EXPECT_TRUE(sheet.SetActivePage(kControl));
            const auto type = [&](int id, const char* text) { On<QLineEdit>(sheet, kControl, id)->setText(text); };
            type(IDC_CP_UNOCC_COOL, "29.5");
            type(IDC_CP_OCC_HEAT, "21.25");
            type(IDC_CP_MAX_FLOW, "1800");
            type(IDC_CP_MIN_FLOW, "400");
            type(IDC_CP_STANDBY_FLOW, "200");
            Choose(sheet, IDC_CP_DUCT_SIZE, "Round 200 mm");
            Press(sheet, pluginkit::IDOK_BUTTON);
            EXPECT_TRUE(sheet.HasEnded()) << messages().texts().join('\n').toStdString();
            return sheet.result();
        },
        1);
    ASSERT_EQ(changed, 1);
    const pluginkit::CConfigImage stored = pluginkit::CConfigImage::NV(Vav(), QLatin1String(cp::Setpoints));
    EXPECT_NE(stored.Hex(), setPoints);
    EXPECT_EQ(stored.SignedWord("UnOccCoolStPt"), 2950);
    EXPECT_EQ(stored.SignedWord("OccHeatStPt"), 2125);
    EXPECT_EQ(stored.SignedWord("OccCoolStPt"), 2300) << "untouched";
    const std::pair<const char*, int> flows[] = {{cp::MaxFlow, 500}, {cp::MinFlow, 111}, {cp::MaxFlowHeat, 142},
                                                 {cp::MinFlowStdby, 56}, {cp::DuctArea, 157}};

    messages().clear();
    ASSERT_EQ(m_vav->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Vav());
    ExpectDeviceFileHoldsTheProject(Vav(), 0);
    // The flows in l/s and the area in steps of 0.0002 m2, in the first two bytes of each image.
    pluginkit::CDeviceAccess device(Vav());
    for (const auto& [image, raw] : flows) {
        const std::optional<pluginkit::CConfigImage> file = device.ReadFileVariable(QLatin1String(image));
        ASSERT_TRUE(file) << image;
        EXPECT_EQ(file->Bytes().left(2).toHex().toUInt(nullptr, 16), unsigned(raw)) << image;
    }
}

} // namespace

namespace {

// A second box, "Box01": its pickup table typed into the shipped module's Flow Pickup Table page and
// saved with OK, then the program's commissioning (the model check, then the module's pre-commission
// step) with the project's refresh of 55 s and failure detection of 300 s.
class SecondBox : public FlowboxSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray DeviceLines() const override { return Device("Box01", "04A5C1000932"); }
};

TEST_F(SecondBox, TheDeviceHoldsTheLinearisationOfTheTableTypedIntoThePage)
{
    enum Page { kPickup = 3 };
    CController* box = Add("Box01", ctype::VAVII, 31, 0, 1, "04A5C1000932");
    ASSERT_NE(box, nullptr);
    const int changed = ShowFor(Record("Box01"), [&](pluginkit::PropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kPickup));
        for (int i = 0; i < 10; ++i) {
            const size_t at = size_t(i);
            On<QLineEdit>(sheet, kPickup, kPressureEdits[i])->setText(QString::number(double(kPickupPressures[at])));
            On<QLineEdit>(sheet, kPickup, kVelocityEdits[i])->setText(QString::number(double(kPickupVelocities[at])));
        }
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded()) << messages().texts().join('\n').toStdString();
        return sheet.result();
    });
    ASSERT_EQ(changed, 1);
    messages().clear();
    ASSERT_EQ(box->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Record("Box01"));
    ExpectDeviceFileHoldsTheProject(Record("Box01"), 0);

    pluginkit::CDeviceAccess device(Record("Box01"));
    const std::optional<pluginkit::CConfigImage> volts = device.ReadFileVariable("nciVoltsCal");
    const std::optional<pluginkit::CConfigImage> flows = device.ReadFileVariable("nciFlowCal");
    ASSERT_TRUE(volts && flows);
    EXPECT_EQ(volts->Hex(), kVoltsCal) << "16, 19, 23, 29, 36, 50, 67, 83, 114, 144";
    EXPECT_EQ(flows->SignedWord("FlowCalFpm1"), 2054);
    EXPECT_EQ(flows->SignedWord("FlowCalFpm9"), 21600);
    EXPECT_EQ(flows->Hex(), kFlowCal);
    EXPECT_EQ(device.ReadFileVariable("nciNodeSendT")->Word("NodeObjSendT"), 550);
    EXPECT_EQ(device.ReadFileVariable("nciRcvHrtBt")->Word("VavObjRcvT"), 3000);
    EXPECT_EQ(device.ReadFileVariable("nciSndHrtBt")->Word("VavObjSendT"), 550);
    EXPECT_EQ(device.FetchImage("nciDeviceName")->Hex(), "426f783031" "00" + QString("20").repeated(12));
    // The first box was not touched.
    EXPECT_NE(Devices().device(kName)->memoryFile(0), Devices().device("Box01")->memoryFile(0));
}

} // namespace
