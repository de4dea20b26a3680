// A UnitVent configured through the plug-in's core as its Output page and sheet store it, commissioned
// by the program with the shipped module against the simulated device (in process and over UDP
// through lonsim): the module's pre-commission check passes on the device's firmware, the device's
// memory file holds the project's images at their offsets and its nciDeviceName the name.
#include "CDeviceAccess.h"
#include "CUvContext.h"
#include "OutputRules.h"
#include "SharedSettings.h"
#include "VentrixFixture.h"

#include <QSqlQuery>

namespace {

constexpr const char* kConfigurationFVs[] = {"nciRcvHrtBt",  "nciSndHrtBt",    "nciNodeSendT", "nciIoSelect",
                                             "nciConfig",    "nciAux1SetPt",   "nciAux2SetPt", "nciSpaceCO2Lim",
                                             "nciOAMinPos",  "nciBypassTime",  "nciDeviceName"};

class EndToEnd : public VentrixTest {
protected:
    // What the Output page's OK stores: its selections laid out, its times, the shared settings.
    void Configure()
    {
        ventrix::COutputSelections s;
        s.fan = "FanSpeed2";
        s.heating = "HeatingFloating";
        s.cooling = "CoolPwmOut";
        s.optional[0] = "OccupancyStatus";
        ASSERT_TRUE(ventrix::TerminalsFromSelections(s, context().g_OutputTerminals));
        context().g_SetPntKnob = "Relative";
        context().g_UvCycleSelect = "Cycle2";
        ventrix::CUvImages images(context().m_CurrentController);
        ventrix::CMotorAndPwm times;
        times.heatMotor = 150;
        times.period = 12.5f;
        times.fullScale = 12.0f;
        times.Save(images);
        ventrix::SaveSharedSettings(context(), images);
        images.Image("nciIoSelect").SetBitsEnumName("SpaceSensor", "LCD Wall Module");
        ASSERT_TRUE(images.Store());
    }
    // The device's memory file read back over the wire by the kit, image by image.
    void ExpectDeviceHoldsTheProject()
    {
        pluginkit::CDeviceAccess device(Record(kName));
        for (const char* fv : kConfigurationFVs) {
            const std::optional<pluginkit::CConfigImage> held = device.ReadFileVariable(fv);
            ASSERT_TRUE(held) << fv;
            EXPECT_EQ(held->Hex(), FV(fv)) << fv;
        }
    }
    int Commission()
    {
        messages().clear();
        return m_uv->Commission(1, 0);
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

TEST_F(InProcess, TheDeviceHoldsWhatTheOutputPageStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    const lonproto::Bytes file = Devices().device(kName)->memoryFile(0);
    QString held = QString::fromStdString(lonproto::hex(file.data(), file.size())).toLower();
    QString expected;
    for (const char* fv : kConfigurationFVs)
        expected += FV(fv);
    EXPECT_EQ(held, expected);
    EXPECT_EQ(FV("nciIoSelect").left(16), "010207080b110000") << "FanSpeed1 FanSpeed2 HeatOpen HeatClose CoolPwmOut "
                                                              "OccupancyStatus";
    const lonproto::NvEntry* name = Devices().device(kName)->nvByName("nciDeviceName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(lonproto::hex(name->value), ("55565F30303100" + QString("20").repeated(11)).toStdString());
    ExpectDeviceHoldsTheProject();
}

TEST_F(InProcess, OlderFirmwareWithTheLcdWallModuleIsNotCommissioned)
{
    Configure();
    Devices().device(kName)->nvByName("nroPgmVer")->value = {0, 0, 0, 0, 1, 0, 9};
    const lonproto::Bytes before = Devices().device(kName)->memoryFile(0);
    EXPECT_EQ(Commission(), 0);
    EXPECT_TRUE(messages().contains("The current firmware version of UV_001 does not support LCD Wall Module."))
        << messages().texts().join('\n').toStdString();
    EXPECT_EQ(Devices().device(kName)->memoryFile(0), before);
}

TEST_F(OverUdp, TheDeviceHoldsWhatTheOutputPageStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject();
}

} // namespace
