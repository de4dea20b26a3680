// The check before a building manager is commissioned: only a dial-out receptor that is a Tidewire
// remote interface sends it to the device, whose firmware must then be 2.4.60 or later.
#include "HmrFixture.h"
#include "PreCommission.h"

#include "NetworkManagement.h"

namespace {

const QString kUnread = "Unable to fetch the program version of the controller";
// The tests compare the message whole, so the joined pieces must match to the character, with no
// space after "screen." where the first two meet.
const QString kTidewire = "Tidewire has been selected in the General Dialing configuration screen.The current firmware "
                          "of this HMR controller does not support Tidewire.HMR firmware version 2.4.60 or greater is "
                          "compatible with Tidewire.";

class PreCommissionTest : public HmrTest {
protected:
    // Below 128, so a route can also carry it with bit 7 set: 30 | 0x80 is 158, whose low seven
    // bits are still 30.
    static constexpr int kTidewireNode = 30;

    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        // The last three of the seven bytes are the version: 02 04 3c is 2.4.60, the oldest one
        // accepted. A test that sets no version therefore passes the firmware check.
        return QByteArray("device VN36A_1 type=5 neuron=") + kNeuron + "\n  nv 5 nroPgmVer 7 0000000002043c\n";
    }
    void SetUp() override
    {
        HmrTest::SetUp();
        ASSERT_NE(Add("TIDEWIRE_1", ctype::Tidewire, kTidewireNode), nullptr);
        ASSERT_NE(Add("FCU_1", ctype::FCU, 31), nullptr);
        // The tests count messages from zero, so whatever adding the controllers reported is
        // dropped.
        messages().clear();
    }
    lonsim::Device& Device() { return *Devices().device(kName); }
    // Replaces the whole value, so the length of the hex text also sets the length of the device's
    // reply. The text must be valid hex, since the parse result is dereferenced unchecked.
    void SetVersion(const QByteArray& hex) { Device().nvByIndex(5)->value = *lonproto::parseHex(hex.toStdString()); }
    // Receptors 1 and 2 as selector, subnet and node; routes 3 and 4 name no workstation.
    void StoreReceptors(int selector1, int node1, int selector2, int node2)
    {
        // Three bytes in hex, with the subnet fixed at 1: selector 0 and node 30 give "00011e".
        // Two digits is a minimum width, so values above 255 would shift the bytes that follow.
        const auto route = [](int selector, int node) {
            return QStringLiteral("%1%2%3").arg(selector, 2, 16, QLatin1Char('0')).arg(1, 2, 16, QLatin1Char('0'))
                .arg(node, 2, 16, QLatin1Char('0'));
        };
        ASSERT_TRUE(StoreFV("Dial_Out_Specifier", route(selector1, node1) + route(selector2, node2) + "fe0000fe0000"));
    }
    int Check()
    {
        // Emptied first, so that an entry found afterwards comes from this call.
        Device().log.clear();
        return vn36a::PreCommission(Hmr());
    }
};

TEST_F(PreCommissionTest, OnlyATidewireReceptorAsksTheDevice)
{
    // A new controller's routes name no workstation.
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(Device().log.empty());

    const struct {
        const char* what;
        int selector1, node1, selector2, node2;
        bool asks;
    } cases[] = {
        {"no workstation on either route", 254, 0, 254, 0, false},
        {"the Tidewire behind a selector that is not 0", 255, kTidewireNode, 254, kTidewireNode, false},
        {"a receptor of another model", 0, 31, 254, 0, false},
        {"a receptor the project does not hold", 0, 77, 0, 0, false},
        {"the Tidewire, its node with bit 7 set, on route 2", 254, 0, 0, kTidewireNode | 0x80, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreReceptors(c.selector1, c.node1, c.selector2, c.node2);
        // The result is 1 even where the device is asked, because its firmware is 2.4.60; only the
        // log tells the cases apart.
        EXPECT_EQ(Check(), 1);
        EXPECT_EQ(!Device().log.empty(), c.asks);
        EXPECT_EQ(messages().count(), 0);
    }
}

TEST_F(PreCommissionTest, TheFirmwareMustBe2460OrLater)
{
    StoreReceptors(0, kTidewireNode, 254, 0);
    // The parts count in order, major first: 2.5.0 passes although its last byte is below 60, and
    // 2.3.99 fails although its last byte is above it.
    const struct {
        const char* version;
        int result;
    } cases[] = {
        {"0000000002043c", 1}, {"00000000020500", 1}, {"00000000030000", 1}, {"0000000002043d", 1},
        {"0000000002043b", 0}, {"00000000020363", 0}, {"000000000109ff", 0}, {"00000000020400", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        messages().clear();
        SetVersion(c.version);
        EXPECT_EQ(Check(), c.result);
        EXPECT_EQ(messages().texts(), c.result ? QStringList() : QStringList{kTidewire});
    }
}

TEST_F(PreCommissionTest, AVersionThatCannotBeReadStopsTheCommissioning)
{
    StoreReceptors(0, kTidewireNode, 254, 0);
    const struct {
        const char* what;
        std::function<void(lonsim::Device&)> fault;
    } cases[] = {
        {"a reply of six bytes", [](lonsim::Device& d) { d.nvByIndex(5)->value = *lonproto::parseHex("000000000205"); }},
        {"a device that refuses the fetch", [](lonsim::Device& d) { d.faults.failCodes.insert(lonproto::code::kNvFetch); }},
        {"a silent device", [](lonsim::Device& d) { d.faults.noAnswer = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().clear();
        // Faults and the shortened value outlast a case, so both are reset before the next fault
        // is set. Version 3.0.0 is new enough, which leaves the fault as the sole reason for a 0.
        Device().faults = {};
        SetVersion("00000000030000");
        c.fault(Device());
        EXPECT_EQ(Check(), 0);
        EXPECT_EQ(messages().texts(), QStringList{kUnread});
    }
}

TEST_F(PreCommissionTest, AStoredImageOfAnotherLengthReadsAsTheCatalogueDefault)
{
    // Six bytes naming the Tidewire on route 1: read as the default, whose routes name no workstation.
    const ControllerData r = Hmr();
    Db().ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"FileVarData\" = ? WHERE \"Network_ID\" = ? AND "
                    "\"Controller_ID\" = ? AND \"FileVarName\" = 'Dial_Out_Specifier'",
                    {QStringLiteral("00011efe0000"), r.Network_ID, r.Controller_ID});
    // Firmware 2.4.0 is too old: had the six bytes been used as a route to node 30, the check
    // would return 0 with a message.
    SetVersion("00000000020400");
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(Device().log.empty());
    EXPECT_EQ(messages().count(), 0);
}

} // namespace
