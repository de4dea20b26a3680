// The building manager made time master through the shipped sheet beside a thermostat, its clock and
// dial-out set there too, then both commissioned by the program against the simulated devices: the
// manager's time output reaches the thermostat's clock input, and the devices hold the clock
// configuration and the dial file variables as the project does; over UDP an upload after the
// commission leaves them unchanged.
#include "CController.h"
#include "CatalogueFields.h"
#include "CHmrDialGenInfo.h"
#include "CHmrGeneral.h"
#include "HmrSheetFixture.h"
#include "MasterRoles.h"
#include "PollingClock.h"
#include "SheetPages.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

// Drives three tests through one sequence: SetUp adds the thermostat's record beside the
// manager's, EditThroughTheSheet stores the settings through the sheet, and a commission then runs
// against the simulated devices. The first test compares the devices with the stored project and
// sends a time from one device to the other. The other two take Images() straight after the edit
// and again at the end, so the snapshot has to come before the commission. The last test runs the
// same fixture over UDP instead of in process.
constexpr const char* kThermostat = "RTU-1";

class MasterRolesEndToEnd : public HmrSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        const std::optional<NetworkVariableDetails> data = pluginkit::CatalogueNV(ctype::K2410, "nvoData1");
        const int size = data ? data->NV_Size : 0;
        // The value is padded with zeros to the catalogue's size: a size of 10 gives the two
        // leading bytes and eight zeros. The max keeps the padding count from going negative when
        // the catalogue has no entry and size is 0.
        const QByteArray value = QByteArray::fromHex("0103") + QByteArray(std::max(size - 2, 0), '\0');
        return DeviceSiteText() + "device RTU-1 type=46 neuron=04A5C1000746\n  nv " +
               QByteArray::number(data ? data->NV_Index : 0) + " nvoData1 " + QByteArray::number(size) + " " +
               value.toHex() + "\n  file 0 64\n  file 1 30\n  file 2 9\n  file 3 27\n  file 4 4\n";
    }
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        // The neuron id has to equal the one in SiteText, which ties this record to the simulated
        // RTU-1.
        m_thermostat = Add(kThermostat, ctype::K2410, 20, 0, 1, QStringLiteral("04A5C1000746"));
        ASSERT_NE(m_thermostat, nullptr);
        ASSERT_TRUE(StoreModel(Record(kThermostat), 3));
        Begin();
    }
    // Time master, UTC offset -300 minutes, a local dial-out workstation; OK.
    void EditThroughTheSheet()
    {
        // The answer is set before the sheet opens, so a question raised by the clicks below
        // already has its yes.
        messages().answer(platform::IDYES);
        Show([](pluginkit::PropertySheet& sheet) {
            using G = vn36a::CHmrGeneral;
            OnShown<QAbstractButton>(sheet, vn36a::page::General, G::IDC_TIME_MASTER)->click();
            OnShown<QLineEdit>(sheet, vn36a::page::General, G::IDC_UTC_OFFSET)->setText("-300");
            OnShown<QAbstractButton>(sheet, vn36a::page::Dialing, vn36a::CHmrDialGenInfo::IDC_NONE)->click();
            OnShown<QAbstractButton>(sheet, vn36a::page::Dialing, vn36a::CHmrDialGenInfo::IDC_LOCAL)->click();
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        Begin();
        ASSERT_TRUE(vn36a::IsTimeMaster(context()));
        std::int8_t offset = 0;
        ASSERT_TRUE(context().FV("Dial_mysite_Config").Read("UTC_offset", offset));
        // The field is a signed byte and counts quarter hours: -300 minutes / 15 = -20.
        ASSERT_EQ(offset, -20);
        // Emptied so that the texts printed when a commission fails come from after the edit.
        messages().clear();
    }
    // The shipped modules of both models commission them, not the sheet's stand-ins.
    void CommissionBoth()
    {
        m_plugins.reset();
        ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
        ASSERT_EQ(m_thermostat->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    }
    QStringList Images()
    {
        // The order is fixed, because the tests compare two of these lists position by position.
        return {NV("nciRTCConfig"), FV("Dial_mysite_Config"), FV("Dial_site_config"), FV("Dial_Out_Specifier"),
                FV("Dial_initiator_Config"), FV("Dial_initiator_schedule_Config"), FV("Dial_directory_Config")};
    }
    QString NV(const char* name) { return StoredNV(Hmr(), QLatin1String(name)); }

    // Null until SetUp adds the controller; CommissionBoth dereferences it.
    CController* m_thermostat = nullptr;
};

class MasterRolesOverUdp : public plugintest::AtSite<MasterRolesEndToEnd, plugintest::Site::Udp> {
protected:
    // Declared in the derived class, so it is destroyed before the fixture its lambda calls into.
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(MasterRolesEndToEnd, TheTimeOutputReachesTheThermostatsClockAndTheDevicesHoldTheClockAndDialOut)
{
    EditThroughTheSheet();
    CommissionBoth();
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceHoldsTheProject(Record(kThermostat));
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    lonsim::Device& hmr = *Devices().device(kName);
    lonsim::Device& thermostat = *Devices().device(kThermostat);
    const lonproto::Bytes time{0x07, 0xEB, 0x01, 0x0F, 0x08, 0x1E, 0x00};
    // Only the manager's output is set; the thermostat's input is never written here, so a match
    // means the value travelled between the devices.
    ASSERT_TRUE(hmr.setOutput("nvoTimeOut", time));
    EXPECT_EQ(lonproto::hex(thermostat.nvByName("nviTimeSet")->value), lonproto::hex(time));
}

TEST_F(MasterRolesEndToEnd, ADeviceThatGoesSilentMidRunLeavesTheClockAndDialOutAsStored)
{
    EditThroughTheSheet();
    const QStringList stored = Images();
    Devices().withDevices([&](auto&) {
        lonsim::Device& device = *Devices().device(kName);
        // Counted from the log's present length, so traffic already logged does not use up the
        // allowance: with 30 entries logged, the threshold is 42.
        device.faults.silentFrom = int(device.log.size()) + 12;
    });
    // CommissionBoth is not used here because it asserts success; its plugin reset is still needed
    // before the run.
    m_plugins.reset();
    EXPECT_NE(m_hmr->Commission(1, 1), 1);
    EXPECT_NE(Hmr().Config_State, 2);
    EXPECT_EQ(Images(), stored);
}

TEST_F(MasterRolesOverUdp, ACommissionThenAnUploadLeavesTheClockAndDialOutAsTheSheetStoredThem)
{
    EditThroughTheSheet();
    const QStringList stored = Images();
    CommissionBoth();
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr);
    const QStringList after = Images();
    // Checked first, as the loop indexes both lists by the same position.
    ASSERT_EQ(after.size(), stored.size());
    // Each stored image need only be a prefix, ignoring case: stored 0A1B accepts 0a1b00 after the
    // upload but not 0a1c00.
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i].toLower().startsWith(stored[i].toLower())) << stored[i].toStdString() << " became "
                                                                        << after[i].toStdString();
}

} // namespace
