// A Keypane configured on its sheet through the shipped module (a group of a VN36A and a VN36C loop
// made on the Groups page, saved by OK), commissioned by the program's own commissioning against the
// simulated Keypane in process and over UDP through lonsim: its memory files hold the records the page
// saved, and once the VN36A's tables are down its local-bus alarms reach the Keypane. A Keypane that
// goes silent mid-run is left to be commissioned again, the records still marked.
#include "CController.h"
#include "CEchelonBusAddress.h"
#include "DeviceProofs.h"
#include "NameTables.h"
#include "PluginFixture.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class GroupsEndToEnd : public plugintest::PluginTest, public ::testing::WithParamInterface<plugintest::Site> {
protected:
    static constexpr const char* kKeypane = "KP2_1";

    void SetUp() override
    {
        PluginTest::SetUp();
        // The Keypane's nine memory files as long as its catalogue's; the VN36A on line and configured.
        ASSERT_TRUE(MakePlant(GetParam(),
                              "device KP2_1 type=35 neuron=04A5C1000935\n"
                              "  memfile 0 18\n  memfile 1 612\n  memfile 2 8100\n  memfile 3 1890\n  memfile 4 432\n"
                              "  memfile 5 3200\n  memfile 6 3848\n  memfile 7 1400\n  memfile 8 4660\n"
                              "device HMR type=5 neuron=04A5C1000905 state=4 domain=123456 subnet=1 node=5\n"));
        m_keypane = Add(QLatin1String(kKeypane), ctype::Keypane2, 40, 0, 1, QStringLiteral("04A5C1000935"));
        m_vn36a = Add("VN36A_1", ctype::VN36A, 5, 2, 1, QStringLiteral("04A5C1000905"));
        ASSERT_TRUE(m_keypane && m_vn36a);
        ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
        nametables::ObjectNameTable names(Db(), Record("VN36C_1"));
        ASSERT_TRUE(names.SetName(nametables::Loop::Control, 1, "AHU_Supply"));
        ASSERT_TRUE(names.Store());
        EditStored(Record("VN36C_1"), pluginkit::ImageKind::FV, "Flexible_Loop_Config1", [](auto& image) {
            image.SetBits("Type", 1);
            image.SetByte("DO_Index5", 3);
        });
    }
    ControllerData Keypane() { return Record(QLatin1String(kKeypane)); }

    // On the Groups page: "Plant room" with the VN36A's node object and the VN36C's loop; OK.
    void Configure()
    {
        QStringList dialogs;
        const int changed = ShowConfigurationThroughModule(
            QStringLiteral("Keypane2"), plugintest::HostEntry(Keypane()), [&](QDialog& shown) {
                auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&shown);
                if (!sheet) {
                    dialogs << shown.windowTitle();
                    return 1;
                }
                QWidget* page = sheet->GetPage(0)->Window();
                page->findChild<QLineEdit*>("1038")->setText("Plant room");
                page->findChild<QPushButton*>("1035")->click();
                auto* tree = page->findChild<QTreeWidget*>("1001");
                QTreeWidgetItem* root = tree->topLevelItem(0);
                for (int c = 0; c < root->childCount(); ++c) {
                    QTreeWidgetItem* controller = root->child(c);
                    controller->setExpanded(true);
                    for (int i = 0; i < controller->childCount(); ++i) {
                        const QString text = controller->child(i)->text(0);
                        if (text == "VN36A_1" || text == "AHU_Supply") {
                            tree->setCurrentItem(controller->child(i));
                            page->findChild<QPushButton*>("1004")->click();
                        }
                    }
                }
                sheet->Button(pluginkit::IDOK_BUTTON)->click();
                return sheet->result();
            });
        EXPECT_EQ(changed, 1);
        EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(", ").toStdString() << ": nothing to warn of";
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
        ASSERT_EQ(pluginkit::CConfigImage::FV(Keypane(), "_nciNumLDL").Word("nciNumLDL"), 2);
        ASSERT_EQ(Value("SELECT COUNT(*) FROM \"Controller_Binding\" WHERE \"Output_Controller_ID\" = 5 AND "
                        "\"Input_Controller_ID\" = 40")
                      .toInt(),
                  1)
            << "the VN36A's alarms bound by the save";
    }
    int Commission()
    {
        messages().clear();
        return m_keypane->Commission(1, 0);
    }
    int ChangedRecords()
    {
        const ControllerData r = Keypane();
        QStringList names, images;
        Db().GetChangedConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
        return int(names.size());
    }
    void ExpectDeviceHoldsTheConfiguration()
    {
        ExpectDeviceHoldsTheProject(Keypane());
        for (int file = 0; file < 9; ++file)
            ExpectDeviceFileHoldsTheProject(Keypane(), file);
    }
    // The VN36A's domain, address and selector tables as the project has them.
    void DownloadVN36ATables()
    {
        CEchelonBusAddress address;
        address.Make_LonBus_Address(m_vn36a->GetNeuronID().toLatin1().constData());
        EXPECT_EQ(m_vn36a->UpdateDomainTable(address), 1);
        EXPECT_EQ(m_vn36a->UpdateAddressTable(address), 1);
        EXPECT_EQ(m_vn36a->UpdateSelectorTable(address, 0), 1);
    }
    // An alarm sent by the VN36A, and what the Keypane's input holds afterwards.
    std::string SendAlarm(const std::string& alarm)
    {
        if (GetParam() == plugintest::Site::Udp) {
            EXPECT_TRUE(LonsimSetOutput("HMR", "nvoLocalBusAlarm", QString::fromStdString(alarm)));
            const std::unique_ptr<lonsim::Device> keypane = plugintest::DeviceFromDump(LonsimDump().toStdString(), kKeypane);
            const lonproto::NvEntry* nv = keypane ? keypane->nvByName("nviLocalBusAlarm") : nullptr;
            return nv ? lonproto::hex(nv->value) : std::string();
        }
        const QByteArray raw = QByteArray::fromHex(QByteArray::fromStdString(alarm));
        std::string held;
        Devices().withDevices([&](auto&) {
            EXPECT_TRUE(Devices().device("HMR")->setOutput("nvoLocalBusAlarm", lonproto::Bytes(raw.begin(), raw.end())));
            const lonproto::NvEntry* nv = Devices().device(kKeypane)->nvByName("nviLocalBusAlarm");
            held = nv ? lonproto::hex(nv->value) : std::string();
        });
        return held;
    }

    CController* m_keypane = nullptr;
    CController* m_vn36a = nullptr;
};

// A zone alarm of 29 bytes.
const std::string kAlarm = "0105" "0203" "41484F5F537570706C79" + std::string(30, '0');

TEST_P(GroupsEndToEnd, TheKeypaneHoldsWhatThePageSavedAndHearsTheVN36AsAlarms)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(Keypane().Config_State, 2);
    EXPECT_EQ(ChangedRecords(), 0);
    ExpectDeviceHoldsTheConfiguration();
    ASSERT_EQ(kAlarm.size(), 58u);
    DownloadVN36ATables();
    EXPECT_EQ(SendAlarm(kAlarm), kAlarm);
}

// The silent device is simulated in process.
using GroupsEndToEndFault = GroupsEndToEnd;

TEST_P(GroupsEndToEndFault, AKeypaneThatGoesSilentIsLeftToBeCommissionedAgain)
{
    Configure();
    const QString groups = StoredFV(Keypane(), "_nciGroupEntryTable");
    Devices().device(kKeypane)->faults.silentFrom = int(Devices().device(kKeypane)->log.size()) + 20;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(Keypane().Config_State, 2);
    EXPECT_GT(ChangedRecords(), 0) << "the records stay marked";
    EXPECT_EQ(StoredFV(Keypane(), "_nciGroupEntryTable"), groups);
    DownloadVN36ATables();
    EXPECT_NE(SendAlarm(kAlarm), kAlarm) << "the Keypane did not take it";

    Devices().device(kKeypane)->faults = {};
    // The lock the broken run took has timed out on the device.
    Devices().device(kKeypane)->nvByName("nviInUse")->value = {0, 0};
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheConfiguration();
    EXPECT_EQ(ChangedRecords(), 0);
    EXPECT_EQ(SendAlarm(kAlarm), kAlarm);
}

INSTANTIATE_TEST_SUITE_P(Link, GroupsEndToEndFault, ::testing::Values(plugintest::Site::InProcess),
                         [](const auto&) { return "InProcess"; });
INSTANTIATE_TEST_SUITE_P(Links, GroupsEndToEnd, ::testing::Values(plugintest::Site::InProcess, plugintest::Site::Udp),
                         [](const auto& info) { return info.param == plugintest::Site::Udp ? "Udp" : "InProcess"; });

} // namespace
