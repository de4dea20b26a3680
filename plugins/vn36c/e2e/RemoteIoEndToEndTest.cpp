// Two remote I/O modules associated with the plant controller, the second in slot 1, its names in the
// VN36C's attribute entries 37 to 42 through the shipped module's sheet; the VN36C and that module
// commissioned by the program against the simulated devices, in process and over UDP through lonsim:
// both devices hold the project's tables, the module's digital input reaches the VN36C's sensor input
// of slot 1, and an upload of the VN36C leaves the entries as they were stored.
#include "CController.h"
#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "ModuleSheet.h"
#include "NameTables.h"
#include "PollingClock.h"
#include "RemoteAssociation.h"
#include "RemoteInputTable.h"
#include "RemoteOutputTable.h"
#include "VN36CFixture.h"

namespace {

constexpr const char* kFirstModule = "RIO_1";
constexpr const char* kModule = "RIO_2";

class RemoteIoEndToEnd : public VN36CTest {
protected:
    QByteArray SiteText() const override
    {
        return "device VN36C_1 type=30 neuron=04A5C1000C36\n  file 1 7734\n  file 3 5118\n"
               "device RIO_2 type=6 neuron=04A5C1000B07\n  memfile 0 8\n  memfile 1 342\n  memfile 2 16\n";
    }
    void SetUp() override
    {
        VN36CTest::SetUp();
        ASSERT_NE(Add(kFirstModule, ctype::RIO, 20), nullptr);
        m_module = Add(kModule, ctype::RIO, 21, 0, 1, QStringLiteral("04A5C1000B07"));
        ASSERT_NE(m_module, nullptr);
        pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(Record(kModule), "InputNameInfo");
        for (int n = 1; n <= 6; ++n)
            ASSERT_TRUE(names.SetText(QStringLiteral("Ai%1Name").arg(n), QStringLiteral("ZONE %1").arg(n)));
        ASSERT_TRUE(names.Store());
        pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(Record(kModule), "nciIoSelect");
        for (int n = 1; n <= 6; ++n)
            ASSERT_TRUE(select.SetEnumName(n <= 4 ? QStringLiteral("Ai%1ResistiveInput").arg(n)
                                                  : QStringLiteral("Ai%1VoltageInput").arg(n),
                                           n <= 4 ? "RETURN_TEMP_PT3000" : "SPACE_CO2_AI"));
        ASSERT_TRUE(select.Store());

        // Associated as the remote point dialog does: the first module takes slot 0, this one slot 1.
        vn36c::CRemoteOutputTable analog(context(), 1);
        analog.ReadFromBindings();
        ASSERT_EQ(vn36c::CRemoteAssociation(context(), VN36C(), Record(kFirstModule), analog).Associate(), 1);
        vn36c::CRemoteAssociation association(context(), VN36C(), Record(kModule), analog);
        ASSERT_EQ(association.Associate(), 1);
        ASSERT_EQ(association.Slot(), 1);
        vn36c::CRemoteInputTable inputs(context(), analog);
        inputs.RegisterPoints();
        ASSERT_EQ(inputs.ImportRioPointNames(1, std::uint8_t(Record(kModule).Subnet_ID), 21), 1);
        context().Tables().Clear();

        // The sheet's OK writes the modules' entries.
        ASSERT_EQ(ShowConfigurationThroughModule("VN36CController", plugintest::HostEntry(VN36C()), OkAfterAChange), 1)
            << messages().texts().join('\n').toStdString();
        m_entries = Entries();
        ASSERT_EQ(m_entries.first(), "ZONE 1|1|21|26|0");
        ASSERT_EQ(m_entries.last(), "ZONE 6|1|21|26|20");
        messages().clear();
    }
    // Entries 37 to 42 (slot 1's analog inputs): name, subnet, node, NV index, byte offset.
    QStringList Entries()
    {
        const nametables::UserAttributeTable table(Db(), VN36C());
        QStringList entries;
        for (int entry = 37; entry <= 42; ++entry) {
            const AttributeEntry e = table.Entry(entry).value_or(AttributeEntry{});
            entries << QStringLiteral("%1|%2|%3|%4|%5")
                           .arg(e.name)
                           .arg(int(e.subnet))
                           .arg(int(e.node))
                           .arg(int(e.nvIndex))
                           .arg(int(e.byteOffset));
        }
        return entries;
    }
    void CommissionBoth()
    {
        ASSERT_EQ(m_vn36c->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
        ASSERT_EQ(m_module->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
        ExpectDeviceHoldsTheProject(VN36C());
        ExpectDeviceHoldsTheProject(Record(kModule));
    }
    void ExpectUploadKeepsTheEntries()
    {
        messages().clear();
        ASSERT_EQ(m_vn36c->Upload(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(Entries(), m_entries);
    }

    CController* m_module = nullptr;
    QStringList m_entries;
};

using RemoteIoInProcess = plugintest::AtSite<RemoteIoEndToEnd, plugintest::Site::InProcess>;
// lonsim answers the windows of a file transfer from its own process: the program's polls for them
// take real time.
class RemoteIoOverUdp : public plugintest::AtSite<RemoteIoEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(RemoteIoInProcess, TheModulesInputReachesSlotOneAndAnUploadKeepsItsEntries)
{
    CommissionBoth();
    lonsim::Device& module = *Devices().device(kModule);
    lonsim::Device& vn36c = *Devices().device(kName);
    ASSERT_TRUE(module.setOutput("nvoRemoteDigIn[0]", {0xC8, 0x01}));
    EXPECT_EQ(lonproto::hex(vn36c.nvByName("nviRemoteSensor_4")->value), "C801");
    EXPECT_EQ(lonproto::hex(vn36c.nvByName("nviRemoteSensor_0")->value), "0000") << "slot 0 is the other module's";
    ExpectUploadKeepsTheEntries();
}

TEST_F(RemoteIoOverUdp, TheModulesInputReachesSlotOneAndAnUploadKeepsItsEntries)
{
    CommissionBoth();
    ASSERT_TRUE(LonsimSetOutput(kModule, "nvoRemoteDigIn[0]", "c801"));
    const auto sensor = pluginkit::CatalogueNV(ctype::VN36C, "nviRemoteSensor_4");
    ASSERT_TRUE(sensor);
    EXPECT_EQ(pluginkit::CDeviceAccess(VN36C()).FetchNV(sensor->NV_Index).value_or(QByteArray()).toHex(), "c801");
    ExpectUploadKeepsTheEntries();
}

} // namespace
