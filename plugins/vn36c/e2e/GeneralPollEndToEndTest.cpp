// A fan coil's space temperature taken as a general-poll point through a point box's "**Remote**" in
// the configuration sheet and saved; the plant controller commissioned by the program against the
// simulated VN36C, in process and over UDP through lonsim: the device's file 1 holds the project's
// "General_Poll_Config" at its place, the node byte with the domain bit, and an upload brings it back
// with the point still named after the fan coil. A device that goes silent during the download is
// not marked commissioned, the project keeps its table and the next commissioning brings it.
#include "CIndexData.h"
#include "CNetworkPointDlg.h"
#include "CPointComboBox.h"
#include "CPointListBox.h"
#include "CVN36CPropertySheet.h"
#include "GeneralPollTable.h"
#include "PollingClock.h"
#include "PropertySheet.h"
#include "SheetPages.h"
#include "VN36CFixture.h"

#include <QListWidget>
#include <QPushButton>

#include <vector>

namespace {

using namespace vn36c;

constexpr int kFanCoilNode = 30;
constexpr int kPollOffset = 286; // in file 1, after the four I/O images
constexpr int kPollLength = 300;

class GeneralPollEndToEnd : public VN36CTest {
protected:
    QByteArray SiteText() const override
    {
        return "device VN36C_1 type=30 neuron=04A5C1000C36\n  file 1 7734\n  file 3 5118\n";
    }
    void SetUp() override
    {
        VN36CTest::SetUp();
        ASSERT_NE(Add("FCU1", ctype::FCU, kFanCoilNode), nullptr);
        // A domain of length 0: the node bytes of the table carry the domain bit.
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"Domain_0_Length\" = 0");
        Begin();
        messages().clear();
    }
    void TearDown() override
    {
        pluginkit::SetModalDriver({});
        VN36CTest::TearDown();
    }
    static bool Choose(QListWidget* list, const QString& text)
    {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        if (!found.isEmpty())
            list->setCurrentItem(found.front());
        return !found.isEmpty();
    }
    // A loop's sensor box on the sheet: "**Remote**", the fan coil's space temperature, OK; the field
    // takes the point as the loop's dialog takes a choice; then the sheet's OK after a change.
    void PickAndSave()
    {
        std::uint16_t field = 0;
        Drive([&](QDialog& shown) {
            if (auto* remote = dynamic_cast<CNetworkPointDlg*>(&shown)) {
                EXPECT_TRUE(Choose(remote->Sources(), "FCU1"));
                EXPECT_TRUE(Choose(remote->Points(), "Space Temperature"));
                remote->findChild<QPushButton*>(QString::number(CNetworkPointDlg::IDC_OK))->click();
                return remote->result();
            }
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            if (!sheet)
                return shown.result();
            CPointComboBox box(context(), sheet);
            box.setObjectName("1040");
            box.Init(table::AnalogPoints, &field, owner::ControlLoop);
            box.FillAndSelect(&field, -1, -1, -1);
            QObject::connect(&box, &CPointComboBox::PointChosen, [&](int, quint16 code) {
                field = code;
                Table(table::AnalogPoints).AddReference(&field, owner::ControlLoop, 0);
            });
            box.setCurrentIndex(box.findText("**Remote**"));
            box.OnSelChange();
            EXPECT_GE(box.findText("FCU1:Space Temperature"), 0) << "the chosen point joined the box";
            EXPECT_EQ(field, Table(table::AnalogPoints).GetPointIndex(category::PolledAnalogPoints, 0));
            sheet->GetActivePage()->SetModified();
            sheet->Button(pluginkit::IDOK_BUTTON)->click();
            EXPECT_TRUE(sheet->HasEnded()) << messages().texts().join('\n').toStdString();
            return sheet->result();
        });
        RunConfigurationScreen(context());
        pluginkit::SetModalDriver({});
        m_poll = QByteArray::fromHex(FV("General_Poll_Config").toLatin1());
        ASSERT_EQ(m_poll.size(), kPollLength);
        // Entry 1: subnet, the node with the domain bit, nvoSensor (12), object 1 attribute 6, the
        // catalogue's unit.
        const ControllerData fanCoil = Record("FCU1");
        EXPECT_EQ(int(std::uint8_t(m_poll[0])), fanCoil.Subnet_ID);
        EXPECT_EQ(int(std::uint8_t(m_poll[1])), 0x80 | kFanCoilNode);
        EXPECT_EQ(m_poll.mid(2, 6).toHex(), "000c00010006");
        EXPECT_EQ(int(std::uint8_t(m_poll[14])), 62);
        EXPECT_EQ(m_poll.mid(15), QByteArray(kPollLength - 15, '\0')) << "the other slots are free";
    }
    // The project's file 1 holds the table at its place, and the device holds the project's file 1.
    void ExpectTheDeviceHoldsThePoll()
    {
        std::vector<unsigned char> file1(7734);
        const ControllerData r = VN36C();
        ASSERT_EQ(Db().GetDataFromProjDBSForFileIndexX(r.Network_ID, r.Subnet_ID, r.Controller_ID, ctype::VN36C, 1,
                                                       int(file1.size()), file1.data()),
                  1);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file1.data()) + kPollOffset, kPollLength), m_poll);
        ExpectDeviceFileHoldsTheProject(r, 1);
    }
    void ExpectUploadBringsItBack()
    {
        plugintest::ExpectUploadBringsBack(Db(), *m_vn36c, {QStringLiteral("General_Poll_Config")});
        EXPECT_EQ(QByteArray::fromHex(FV("General_Poll_Config").toLatin1()), m_poll);
        CGeneralPollTable poll(context());
        poll.ReadFromDatabase();
        EXPECT_EQ(poll.DisplayName(0), "FCU1:Space Temperature");
        EXPECT_EQ(poll.Point(0).kind, 1);
    }

    QByteArray m_poll;
};

using GeneralPollInProcess = plugintest::AtSite<GeneralPollEndToEnd, plugintest::Site::InProcess>;
// lonsim answers the windows of a file transfer from its own process: the program's polls for them
// take real time.
class GeneralPollOverUdp : public plugintest::AtSite<GeneralPollEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

QByteArray Bytes(const lonproto::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TEST_F(GeneralPollInProcess, ThePointPickedInTheSheetReachesTheDeviceAndComesBack)
{
    PickAndSave();
    ASSERT_EQ(m_vn36c->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(Bytes(Devices().device(kName)->files[1]).mid(kPollOffset, kPollLength), m_poll);
    ExpectTheDeviceHoldsThePoll();
    ExpectUploadBringsItBack();
}

TEST_F(GeneralPollInProcess, ADeviceSilentDuringTheDownloadGetsTheTableAtTheNextRun)
{
    // A whole run first, to know how long one is; then the point, and silence half way.
    lonsim::Device& device = *Devices().device(kName);
    const int start = int(device.log.size());
    ASSERT_EQ(m_vn36c->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    PickAndSave();
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    EXPECT_NE(m_vn36c->Commission(1, 0), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(QByteArray::fromHex(FV("General_Poll_Config").toLatin1()), m_poll) << "the project keeps its table";

    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    messages().clear();
    ASSERT_EQ(m_vn36c->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsThePoll();
}

TEST_F(GeneralPollOverUdp, ThePointPickedInTheSheetReachesTheDeviceAndComesBack)
{
    PickAndSave();
    ASSERT_EQ(m_vn36c->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsThePoll();
    ExpectUploadBringsItBack();
}

} // namespace
