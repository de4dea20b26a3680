// The pre-commission step against the simulated VAV II in process: the firmware against the morning
// warm-up and the LCD wall module, the model of an LCD box, the linearisation of the pickup table with
// the device's factory calibration (or the defaults of a device that keeps none), the times, device
// name, application type and line frequency, the knob record, and a table that cannot go to the device.
#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "FlowPickup.h"
#include "FlowboxFixture.h"
#include "PreCommission.h"
#include "VavStrings.h"

#include <tuple>

namespace {

using namespace flowbox;

class PreCommissionTest : public FlowboxTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    lonsim::Device& Device() { return *Devices().device(kName); }
    // Both version NVs of the device, as it keeps them.
    void SetVersion(std::uint8_t major, std::uint8_t minor, std::uint8_t build)
    {
        Device().nvByName("nroPgmVer")->value = {0, 0, 0, 0, major, minor};
        Device().nvByName("nroVersion")->value = {0, 0, 0, 0, major, minor, build};
    }
    void UseLcdWallModule()
    {
        Edit(fv::IoSelect, [](pluginkit::CConfigImage& io) { io.SetBits("SpaceInSelect", 2); });
    }
    int Run(int lineFrequency = 0)
    {
        messages().clear();
        Begin(0, lineFrequency);
        return PreCommission(context());
    }
    pluginkit::CConfigImage Image(const char* name) { return pluginkit::CConfigImage::FV(Vav(), QLatin1String(name)); }
};

const char* const kLcdOld = "The current firmware version of VAV_001 does not support LCD Wall Module.";
const char* const kLcdModel =
    "The LCD Wall Module is supported by VAV device types of model type 'Smart Actuator'.\n"
    "The cuurent device model type is not a Smart Actuator and hence does not support LCD Wall Module.\n"
    "Please change the Wall Module Type selection and try commissioning again.";

TEST_F(PreCommissionTest, TheFirmwareAndTheModelMustTakeTheLcdWallModule)
{
    UseLcdWallModule();
    struct Case {
        std::uint8_t major, minor, build;
        unsigned char model;
        int result;
        QStringList told;
    } cases[] = {
        {1, 2, 13, 1, 0, {kLcdOld}},  {1, 1, 99, 1, 0, {kLcdOld}}, {1, 2, 14, 3, 0, {kLcdModel}},
        {1, 2, 14, 1, 1, {}},         {1, 3, 0, 1, 1, {}},         {2, 0, 0, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SetVersion(c.major, c.minor, c.build);
        SetModel(c.model);
        EXPECT_EQ(Run(), c.result) << int(c.major) << '.' << int(c.minor) << '.' << int(c.build);
        EXPECT_EQ(messages().texts(), c.told) << int(c.major) << '.' << int(c.minor) << '.' << int(c.build);
        if (!c.told.isEmpty()) {
            EXPECT_EQ(messages().messages().at(0).type & platform::MB_ICONMASK, unsigned(platform::MB_ICONERROR));
        }
    }
    // A version the device does not give: told, then the model decides.
    Device().nvByName("nroVersion")->value.resize(3);
    SetModel(3);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(messages().texts(), QStringList({"Failed in reading device version.", kLcdModel}));
}

TEST_F(PreCommissionTest, AnOldFirmwareLosesTheCommercialZoningWarmUp)
{
    for (std::uint8_t build : {12, 13}) {
        Edit(fv::Config, [](pluginkit::CConfigImage& config) { config.SetByte("MornWarmType", 100); });
        SetVersion(1, 2, build);
        EXPECT_EQ(Run(), 1);
        EXPECT_EQ(Image(fv::Config).Byte("MornWarmType"), build == 12 ? 0 : 100) << int(build);
        EXPECT_EQ(messages().count(), build == 12 ? 1 : 0);
        if (build == 12) {
            EXPECT_TRUE(messages().texts().at(0).endsWith("from CZSTerminalLoad to  Mixed Flow type."));
        }
    }
}

// What the project refuses is told once, naming the controller, and stops the run: the warm-up type
// the firmware cannot run, and the knob record.
TEST_F(PreCommissionTest, ARefusedChangeIsToldAndStopsTheRun)
{
    // The table refused (its rows that match), and the firmware's build.
    for (const auto& [table, rows, build] :
         {std::tuple{"Controller_File_Variable_Data", "NEW.\"FileVarName\" = 'nciConfig'", 12},
          std::tuple{"ExtenRec_Data", "1", 13}}) {
        SCOPED_TRACE(table);
        Edit(fv::Config, [](pluginkit::CConfigImage& config) { config.SetByte("MornWarmType", 100); });
        SetVersion(1, 2, std::uint8_t(build));
        RefuseWrites(table, rows);
        EXPECT_EQ(Run(), 0);
        AllowWrites();
        ASSERT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_TRUE(messages().lastText().startsWith(QLatin1String(kName) + ": "))
            << messages().lastText().toStdString();
        EXPECT_EQ(Image(fv::Config).Byte("MornWarmType"), 100);
    }
}

TEST_F(PreCommissionTest, TheDownloadGetsTheLinearisationTimesNameAndLineFrequency)
{
    StorePickupTable();
    Edit(fv::IoSelect, [](pluginkit::CConfigImage& io) { io.SetBits("ResistiveIn1Select", 1); });
    for (int lineFrequency : {1, 0}) {
        EXPECT_EQ(Run(lineFrequency), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(Image(fv::Config).Bits("FiftySixtyHz"), lineFrequency == 0 ? 1 : 0);
    }
    EXPECT_EQ(FV("nciVoltsCal"), "1013171d24324353729" "0");
    EXPECT_EQ(FV("nciFlowCal"), "0000080610ac182a1d9e276e321c39614809" "5460");
    EXPECT_EQ(Image("nciNodeSendT").Word("NodeObjSendT"), 550);
    EXPECT_EQ(Image("nciRcvHrtBt").Word("VavObjRcvT"), 3000);
    EXPECT_EQ(Image("nciSndHrtBt").Word("VavObjSendT"), 550);
    EXPECT_EQ(pluginkit::CConfigImage::NV(Vav(), "nciDeviceName").Hex(), "5641565f303031" "00" + QString("20").repeated(10));
    EXPECT_EQ(pluginkit::CConfigImage::NV(Vav(), "nciApplVer").Byte("ApplicationType"), 0);
    QString record;
    const ControllerData r = Vav();
    Db().GetExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 212, record, 0, 0);
    EXPECT_EQ(record, "TempName~Temperature - Delta~-1~-1~144~-9~9:") << "Analog 1 relative";
}

TEST_F(PreCommissionTest, ADeviceWithoutFactoryCalibrationGetsTheDefaultsAndABadTableStopsIt)
{
    // The shipped table with the defaults 2048, 10650, 18432, then with the device's own 0.4 V at zero.
    Device().faults.refusals.push_back({.code = 0x4D, .from = 1, .index = std::nullopt, .seen = 0}); // memory reads refused
    EXPECT_EQ(Run(), 1);
    const QString withDefaults = FV("nciVoltsCal");
    Device().faults.refusals.clear();
    pluginkit::CDeviceAccess access(Vav());
    ASSERT_TRUE(access.WriteMemoryFile(0, kFactoryCalOffset, QByteArray::fromHex("0666299a480000")));
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(FV("nciVoltsCal"), withDefaults);
    EXPECT_EQ(Image("nciVoltsCal").Byte("FlowCalVolts0"), 12) << "0.4 V";

    // Points 3 to 5 at one pressure: nothing is stored and the commissioning stops, naming the point.
    const QString volts = FV("nciVoltsCal"), flows = FV("nciFlowCal");
    Edit(pickup::Volts, [](pluginkit::CConfigImage& image) {
        image.SetFloat("Volts4", image.Float("Volts3"));
        image.SetFloat("Volts5", image.Float("Volts3"));
    });
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(messages().count(), 1);
    EXPECT_TRUE(messages().texts().at(0).contains("VAV_001 gives no flow velocity at point 4"))
        << messages().texts().at(0).toStdString();
    EXPECT_EQ(FV("nciVoltsCal"), volts);
    EXPECT_EQ(FV("nciFlowCal"), flows);
    // A name with a percent sign is named as it is.
    messages().clear();
    Begin(0, 0);
    context().m_CurrentController.Controller_Name = QStringLiteral("Box%2 50%");
    EXPECT_EQ(PreCommission(context()), 0);
    ASSERT_EQ(messages().count(), 1);
    EXPECT_TRUE(messages().texts().at(0).contains("of Box%2 50% gives no flow velocity at point 4"))
        << messages().texts().at(0).toStdString();
}

} // namespace
