// The KeyPd/Display, Setpoints, Equip Control, Scheduling and Holidays values set through the core's
// page objects (what the pages' OK stores), commissioned by the program with the shipped module against the simulated
// thermostat, in process and over UDP through lonsim: its files (read back over the wire by file
// transfer) and configuration NVs hold the project's images byte for byte.
#include "CDeviceAccess.h"
#include "EnumLists.h"
#include "EquipControl.h"
#include "Holidays.h"
#include "K2410Fixture.h"
#include "KeypadSettings.h"
#include "Schedule.h"
#include "Setpoints.h"
#include "SharedConfig.h"

namespace {

class PagesEndToEnd : public K2410Test, public ::testing::WithParamInterface<plugintest::Site> {
protected:
    plugintest::Site SiteKind() const override { return GetParam(); }
    QByteArray SiteText() const override
    {
        return "device RTU-1 type=46 neuron=04A5C1000746\n" + Data1Line(3) +
               "  file 0 64\n  file 1 30\n  file 2 9\n  file 3 27\n  file 4 4\n";
    }
    // The device's NV, fetched as the program fetches it.
    QString DeviceNV(const char* name)
    {
        const std::optional<pluginkit::CConfigImage> held = pluginkit::CDeviceAccess(Thermostat()).FetchImage(name);
        return held ? held->Hex() : QString();
    }
};

TEST_P(PagesEndToEnd, TheDeviceHoldsWhatThePagesStored)
{
    SetModel(3);
    Begin();
    k2410::BuildEnumLists(context().EnumTable());
    ASSERT_EQ(k2410::ReadSharedConfig(context()), 1);

    k2410::KeypadSettings keypad = k2410::KeypadSettings::Load(context());
    keypad.lockout = 1;
    keypad.units = 1;
    keypad.fan = 1;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return keypad.Store(images); }));

    k2410::SetpointsSettings setpoints = k2410::SetpointsSettings::Defaults(false);
    ASSERT_TRUE(setpoints.Read(context()));
    setpoints.setpoints[k2410::CoolOccupied] = 76;
    setpoints.setpoints[k2410::HeatOccupied] = 69;
    setpoints.setpoints[k2410::MaxCoolOccupied] = 88;
    setpoints.overrideHours = "4";
    setpoints.seqStart = "60";
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return setpoints.Write(images); }));

    k2410::EquipControlSettings equip;
    ASSERT_TRUE(equip.Read(context()));
    equip.TakeShared(context());
    equip.heatResponse = "Fast 9 cph";
    equip.heatDeriv = 120;
    equip.anticAuthority = 9;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return equip.Write(context(), images); }));

    // Weekdays occupied at 07:30 and unoccupied at 18:00.
    pluginkit::CConfigImage week = pluginkit::CConfigImage::FV(Thermostat(), "nciDaySchedule");
    for (int day = 1; day <= 5; ++day)
        for (const auto& [event, minutes, state] : {std::tuple{1, 450, 0}, {2, 1080, 1}}) {
            week.SetByte(QString("event%1TimeLow_%2").arg(event).arg(day), std::uint8_t(minutes % 256));
            week.SetBits(QString("event%1TimeHigh_%2").arg(event).arg(day), short(minutes / 256));
            week.SetBits(QString("event%1State_%2").arg(event).arg(day), short(state));
        }
    ASSERT_TRUE(Stored(
        [&](pluginkit::CImageSet& images) { return k2410::StoreDaySchedule(images, Thermostat(), week.Hex()); }));
    k2410::CHolidayTable holidays(context().EnumTable());
    holidays.Read(Thermostat());
    QList<int> taken;
    holidays.LoadUSHolidays(taken);
    ASSERT_TRUE(
        Stored([&](pluginkit::CImageSet& images) { return holidays.Store(images, Thermostat()); }));

    messages().clear();
    ASSERT_EQ(m_thermostat->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Thermostat());
    for (int file = 0; file < 5; ++file)
        ExpectDeviceFileHoldsTheProject(Thermostat(), file);
    EXPECT_EQ(FV("nciHolSched").left(18), "010101" "054501" "070401");
    EXPECT_EQ(DeviceNV("nviFanAuto"), NV("nviFanAuto"));
    EXPECT_EQ(NV("nciBypassTime"), "00f0");
    EXPECT_EQ(NV("nviFanAuto"), "6401");
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Thermostat(), "nciConfig");
    EXPECT_EQ(config.Bits("heatResponse"), 2);
    EXPECT_EQ(config.Bits("keyPadLockout"), 1);
    EXPECT_EQ(config.Bits("SeqStartDelay"), 6);
    EXPECT_EQ(pluginkit::CConfigImage::FV(Thermostat(), "nciConfigPts").Word("heatDerivTime"), 120);
}

INSTANTIATE_TEST_SUITE_P(Links, PagesEndToEnd, ::testing::Values(plugintest::Site::InProcess, plugintest::Site::Udp),
                         [](const auto& info) { return info.param == plugintest::Site::Udp ? "Udp" : "InProcess"; });

} // namespace
