// The KeyPd/Display, Setpoints and Equip Control values set through the core's page objects (what
// the pages' OK stores), commissioned by the program with the shipped module against the simulated
// thermostat: its files and configuration NVs hold the project's images byte for byte.
#include "EnumLists.h"
#include "EquipControl.h"
#include "K2410Fixture.h"
#include "KeypadSettings.h"
#include "Setpoints.h"
#include "SharedConfig.h"

namespace {

class PagesEndToEnd : public K2410Test {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        return "device RTU-1 type=46 neuron=04A5C1000746\n" + Data1Line(3) +
               "  file 0 64\n  file 1 30\n  file 2 9\n  file 3 27\n  file 4 4\n";
    }
    template <class F> auto OnDevices(F f)
    {
        decltype(f()) result{};
        Devices().withDevices([&](auto&) { result = f(); });
        return result;
    }
    QString DeviceFile(int index, int length)
    {
        return OnDevices([&] {
            const lonproto::Bytes& file = Devices().device(kName)->files[std::uint16_t(index)];
            return QString::fromStdString(lonproto::hex(file.data(), std::min<std::size_t>(file.size(), length)))
                .toLower();
        });
    }
    QString DeviceNV(const char* name)
    {
        return OnDevices([&] {
            const lonproto::NvEntry* nv = Devices().device(kName)->nvByName(name);
            return nv ? QString::fromStdString(lonproto::hex(nv->value)).toLower() : QString();
        });
    }
};

TEST_F(PagesEndToEnd, TheDeviceHoldsWhatThePagesStored)
{
    SetModel(3);
    Begin();
    k2410::BuildEnumLists(context().EnumTable());
    ASSERT_EQ(k2410::ReadSharedConfig(context()), 1);

    k2410::KeypadSettings keypad = k2410::KeypadSettings::Load(context());
    keypad.lockout = 1;
    keypad.units = 1;
    keypad.fan = 1;
    ASSERT_TRUE(keypad.Store(context()));

    k2410::SetpointsSettings setpoints = k2410::SetpointsSettings::Defaults(false);
    ASSERT_TRUE(setpoints.Read(context()));
    setpoints.setpoints[k2410::CoolOccupied] = 76;
    setpoints.setpoints[k2410::HeatOccupied] = 69;
    setpoints.setpoints[k2410::MaxCoolOccupied] = 88;
    setpoints.overrideHours = "4";
    setpoints.seqStart = "60";
    ASSERT_TRUE(setpoints.Write(context()));

    k2410::EquipControlSettings equip;
    ASSERT_TRUE(equip.Read(context()));
    equip.TakeShared(context());
    equip.heatResponse = "Fast 9 cph";
    equip.heatDeriv = 120;
    equip.anticAuthority = 9;
    ASSERT_TRUE(equip.Write(context()));

    messages().clear();
    ASSERT_EQ(m_thermostat->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(DeviceFile(2, 9), FV("nciConfig"));
    EXPECT_EQ(DeviceFile(3, 27), FV("nciConfigPts"));
    EXPECT_EQ(DeviceNV("nciSetpoints"), NV("nciSetpoints"));
    EXPECT_EQ(DeviceNV("nciBypassTime"), NV("nciBypassTime"));
    EXPECT_EQ(DeviceNV("nviFanAuto"), NV("nviFanAuto"));
    EXPECT_EQ(NV("nciBypassTime"), "00f0");
    EXPECT_EQ(NV("nviFanAuto"), "6401");
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Thermostat(), "nciConfig");
    EXPECT_EQ(config.Bits("heatResponse"), 2);
    EXPECT_EQ(config.Bits("keyPadLockout"), 1);
    EXPECT_EQ(config.Bits("SeqStartDelay"), 6);
    EXPECT_EQ(pluginkit::CConfigImage::FV(Thermostat(), "nciConfigPts").Word("heatDerivTime"), 120);
}

} // namespace
