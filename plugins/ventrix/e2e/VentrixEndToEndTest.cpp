// A UnitVent configured through the plug-in's core as its pages and its sheet store it (the Output,
// Custom Wiring and Input pages, then the other six in British and in metric units), commissioned
// by the program with the shipped module against the simulated device (in process and over UDP
// through lonsim): the module's pre-commission check passes on the device's firmware, the device's
// memory file holds the project's images at their offsets and its nciDeviceName the name.
#include "CUvContext.h"
#include "CustomWiring.h"
#include "EconomizerRules.h"
#include "EquipmentRules.h"
#include "InputRules.h"
#include "MiscRules.h"
#include "OutputRules.h"
#include "PidRules.h"
#include "SharedSettings.h"
#include "StagesRules.h"
#include "ZoneRules.h"
#include "VentrixFixture.h"

#include <QSqlQuery>

namespace {

class EndToEnd : public VentrixTest {
protected:
    // What the sheet's OK stores: the Output page's selections laid out and rearranged on the Custom
    // Wiring page (FanSpeed1 to terminal 8, HeatClose to 3, HeatOpen left waiting and placed on the
    // first free terminal), its times, the Input page's selections and the shared settings.
    void Configure()
    {
        ventrix::COutputSelections s;
        s.fan = "FanSpeed2";
        s.heating = "HeatingFloating";
        s.cooling = "CoolPwmOut";
        s.optional[0] = "OccupancyStatus";
        ASSERT_TRUE(ventrix::TerminalsFromSelections(s, context().g_OutputTerminals));
        pluginkit::CTerminalPoolRule pool = ventrix::MakeWiringPool();
        pool.SetTerminals(ventrix::ToList(context().g_OutputTerminals));
        ASSERT_TRUE(pool.TakeOff(0));
        ASSERT_TRUE(pool.PutOn(0, 7));
        ASSERT_TRUE(pool.TakeOff(2));
        ASSERT_TRUE(pool.TakeOff(3));
        ASSERT_TRUE(pool.PutOn(1, 2));
        pool.PlaceAll(); // HeatOpen onto terminal 1, the first free
        context().g_OutputTerminals = ventrix::FromList(pool.Terminals());
        ventrix::CInputSelections inputs;
        inputs.spaceSensor = "LCD Wall Module";
        inputs.inputs[ventrix::CInputSelections::D1] = "ProofAirFlow";
        inputs.inputs[ventrix::CInputSelections::Resistive1] = "DischargeTemp20kntc";
        inputs.inputs[ventrix::CInputSelections::Voltage1] = "SpaceCo2";
        ASSERT_EQ(ventrix::LeaveInputPage(context(), inputs), QString());
        context().g_SetPntKnob = "Relative";
        context().g_UvCycleSelect = "Cycle2";
        pluginkit::CProjectImages images(context().m_CurrentController);
        ventrix::CMotorAndPwm times;
        times.heatMotor = 150;
        times.period = 12.5f;
        times.fullScale = 12.0f;
        times.Save(images);
        inputs.Save(images);
        ventrix::SaveSharedSettings(context(), images);
        ASSERT_TRUE(images.Store());
    }
    // What the OK of the Zone Options, PID, Economizer, Equipment Control, H/C Stages and Miscellaneous
    // pages stores, each value typed in the unit of the project, with the shared settings the pages
    // leave: the knob turned relative on the Miscellaneous page and its limits narrowed on Zone Options.
    void ConfigurePages(int units)
    {
        Begin(units);
        const bool metric = units == 1;
        pluginkit::CProjectImages images(context().m_CurrentController);
        ventrix::LoadSharedSettings(context(), images);
        ventrix::CZoneValues zone(metric);
        zone.Load(images);
        zone.setPoints = metric ? std::array<float, 6>{24.5f, 26, 29.5f, 20.5f, 18, 15.25f}
                                : std::array<float, 6>{75, 78, 84, 68, 64, 58.5f};
        zone.Save(images);
        ventrix::CPidValues pid(metric);
        pid.Load(images);
        pid.coolKp = metric ? 3 : 6;
        pid.heatKp = metric ? 4 : 8;
        pid.coolKi = 1500;
        pid.heatKi = 2500;
        pid.heatKd = 30;
        pid.Save(images);
        ventrix::CEconomizerValues economizer(metric);
        economizer.Load(images);
        economizer.enableType = "SingleEnth";
        economizer.enthalpy = metric ? 12.5f : 28.25f;
        economizer.highLimit = metric ? 18.5f : 66;
        economizer.mixedAir = metric ? 12 : 55.5f;
        economizer.iaqCo2 = 1100;
        economizer.oaq = 700;
        economizer.iaqPosition = 35;
        economizer.minPosition = 15;
        economizer.useHeat = "No";
        economizer.Save(images);
        context().g_EconEnableType = economizer.enableType;
        ventrix::CEquipmentValues equipment(metric);
        equipment.Load(images);
        equipment.cascade = "Yes";
        equipment.fanMode = "AutoFan";
        equipment.smoke = "FanOnDamperOpen";
        equipment.fanFailTime = 18;
        equipment.filter = metric ? 200 : 1.2f;
        equipment.Save(images);
        context().g_UvCycleSelect = "Cycle1";
        ventrix::CStagesValues stages(metric);
        stages.Load(images);
        stages.heatCph = 4;
        stages.coolRunOn = 90;
        stages.heatLockout = metric ? 15 : 60;
        stages.coolRamp = metric ? 2.5f : 5;
        stages.heatMin = "MinHeatOn";
        stages.Save(images);
        ventrix::CMiscValues misc(metric);
        misc.Load(images);
        misc.TakeShared(context());
        misc.knob = "Relative";
        misc.overrideType = "BypassOnly";
        misc.priority = "Last";
        misc.bump = metric ? 2.5f : 4.5f;
        misc.bypassTime = 90;
        misc.maximumDischarge = metric ? 50 : 120;
        misc.Save(images);
        misc.GiveShared(context());
        context().g_HighSetPtLimit = metric ? 4 : 7;
        ventrix::SaveSharedSettings(context(), images);
        ASSERT_TRUE(images.Store());
    }
    // The shared proofs: the device's tables and NVs, and its memory file.
    void ExpectDeviceHoldsTheConfiguration()
    {
        ExpectDeviceHoldsTheProject(Record(kName));
        ExpectDeviceFileHoldsTheProject(Record(kName), 0);
    }
    int Commission()
    {
        messages().clear();
        return m_uv->Commission(1, 0);
    }
};

using InProcess = plugintest::AtSite<EndToEnd, plugintest::Site::InProcess>;
using OverUdp = plugintest::AtSite<EndToEnd, plugintest::Site::Udp>;

TEST_F(InProcess, TheDeviceHoldsWhatThePagesStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheConfiguration();
    EXPECT_EQ(FV("nciIoSelect").left(16), "070208000b110001")
        << "the terminals as the pool left them: HeatOpen, FanSpeed2, HeatClose, free, CoolPwmOut, "
           "OccupancyStatus, free, FanSpeed1";
    // Bytes 9 to 12: D1 ProofAirFlow (3), D2 to D4 unused, R1 DischargeTemp20kntc (6), V1 SpaceCo2 (6).
    EXPECT_EQ(FV("nciIoSelect").mid(18, 8), "03000606");
    const lonproto::NvEntry* name = Devices().device(kName)->nvByName("nciDeviceName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(lonproto::hex(name->value), ("55565F30303100" + QString("20").repeated(11)).toStdString());
}

TEST_F(InProcess, EveryPageSetInEitherUnitSystemReachesTheDevice)
{
    Configure();
    for (int units : {0, 1}) {
        SCOPED_TRACE(units ? "metric" : "British");
        const QString before = FV("nciAux1SetPt") + FV("nciAux2SetPt") + NV("nciSetpoints");
        ConfigurePages(units);
        ASSERT_NE(FV("nciAux1SetPt") + FV("nciAux2SetPt") + NV("nciSetpoints"), before);
        ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
        ExpectDeviceHoldsTheConfiguration();
    }
    // The British values in their stored steps: 75 F cooling occupied is 2388 hundredths of a degree
    // Celsius; the metric run overwrote it with 24.5 C.
    EXPECT_EQ(NV("nciSetpoints").left(4), "0992");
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

TEST_F(OverUdp, TheDeviceHoldsWhatThePagesStored)
{
    Configure();
    ConfigurePages(1);
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheConfiguration();
}

} // namespace
