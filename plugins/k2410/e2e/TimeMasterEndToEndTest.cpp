// A K2410 made the network's time master through the General page's values, commissioned by the
// program with the shipped module (in process and over UDP through lonsim): its files hold the
// project's images, and once the receivers' tables are down its clock reaches the VN36A and the M5100.
#include "CEchelonBusAddress.h"
#include "DeviceProofs.h"
#include "EnumLists.h"
#include "GeneralSettings.h"
#include "K2410Fixture.h"
#include "SharedConfig.h"

namespace {

class TimeMasterEndToEnd : public K2410Test, public ::testing::WithParamInterface<plugintest::Site> {
protected:
    plugintest::Site SiteKind() const override { return GetParam(); }
    QByteArray SiteText() const override
    {
        return "device RTU-1 type=46 neuron=04A5C1000746\n" + Data1Line(3) +
               "  file 0 64\n  file 1 30\n  file 2 9\n  file 3 27\n  file 4 4\n"
               // The receivers are on line and configured; their tables come from the project.
               "device HMR type=5 neuron=04A5C1000747 state=4 domain=123456 subnet=1 node=21\n"
               "device M5100 type=23 neuron=04A5C1000748 state=4 domain=123456 subnet=1 node=22\n";
    }
    void SetUp() override
    {
        K2410Test::SetUp();
        m_hmr = Add("HMR_1", ctype::VN36A, 21, 2, 1, "04A5C1000747");
        m_m5100 = Add("M5100_1", ctype::M5100, 22, 2, 1, "04A5C1000748");
        ASSERT_TRUE(m_hmr && m_m5100);
        SetModel(3);
        Begin();
    }
    template <class F> auto OnDevices(F f)
    {
        decltype(f()) result{};
        Devices().withDevices([&](auto&) { result = f(); });
        return result;
    }
    std::string Value(const char* device, int index)
    {
        return OnDevices([&] {
            const lonproto::NvEntry* nv = Devices().device(device)->nvByIndex(std::uint16_t(index));
            return nv ? lonproto::hex(nv->value) : std::string();
        });
    }
    // The domain, address and selector tables of the project in the controller's device.
    static void DownloadTables(CController& controller)
    {
        CEchelonBusAddress address;
        address.Make_LonBus_Address(controller.GetNeuronID().toLatin1().constData());
        EXPECT_EQ(controller.UpdateDomainTable(address), 1) << controller.GetName().toStdString();
        EXPECT_EQ(controller.UpdateAddressTable(address), 1) << controller.GetName().toStdString();
        EXPECT_EQ(controller.UpdateSelectorTable(address, 0), 1) << controller.GetName().toStdString();
    }
    CController* m_hmr = nullptr;
    CController* m_m5100 = nullptr;
};

TEST_P(TimeMasterEndToEnd, TheDeviceHoldsThePageAndItsClockReachesTheOtherClocks)
{
    // What the General page's OK stores: an H1009 with a K2461 wall module, daylight saving from the
    // second Sunday of March to the first Sunday of November, and the thermostat as time master.
    k2410::BuildEnumLists(context().EnumTable());
    ASSERT_EQ(k2410::ReadSharedConfig(context()), 1);
    k2410::GeneralSettings page = k2410::GeneralSettings::Load(context());
    page.roomTemperature = "K2461";
    page.timeMaster = true;
    page.daylight = {true, "March", "SECOND_SUN", "November", "FIRST_SUN"};
    k2410::GeneralSettings::SaveNotes notes;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return page.Save(context(), images, notes); }));
    EXPECT_TRUE(notes.failedBindings.isEmpty()) << notes.failedBindings.join(", ").toStdString();
    EXPECT_TRUE(notes.warning.isEmpty()) << notes.warning.toStdString();
    EXPECT_EQ(FV("nciDayLghtSav"), "03280b21");

    messages().clear();
    ASSERT_EQ(m_thermostat->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(pluginkit::CConfigImage::FV(Thermostat(), "nciConfig").Bits("K2461"), 1);
    ExpectDeviceHoldsTheProject(Thermostat());
    for (int file = 0; file < 5; ++file)
        ExpectDeviceFileHoldsTheProject(Thermostat(), file);
    if (GetParam() == plugintest::Site::Udp) {
        // lonsim's dump: the master's address table holds the clocks' group.
        const std::unique_ptr<lonsim::Device> device =
            plugintest::DeviceFromDump(LonsimDump().toStdString(), kName);
        bool group11 = false;
        for (const auto& entry : device->addressTable)
            group11 = group11 || ((entry[0] & 0x80) && entry[4] == 11);
        EXPECT_TRUE(group11) << LonsimDump().toStdString();
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
        return;
    }

    for (CController* receiver : {m_hmr, m_m5100})
        DownloadTables(*receiver);
    const lonproto::Bytes time{0x07, 0xEA, 0x0C, 0x12, 0x07, 0x1E, 0x00};
    ASSERT_NE(Value("HMR", 9), lonproto::hex(time));
    ASSERT_TRUE(OnDevices([&] { return Devices().device(kName)->setOutput("nvoTime", time); }));
    EXPECT_EQ(Value("HMR", 9), lonproto::hex(time));
    EXPECT_EQ(Value("M5100", 18), lonproto::hex(time));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Links, TimeMasterEndToEnd,
                         ::testing::Values(plugintest::Site::InProcess, plugintest::Site::Udp),
                         [](const auto& info) { return info.param == plugintest::Site::Udp ? "Udp" : "InProcess"; });

} // namespace
