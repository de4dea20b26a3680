// Demand-limit control, a shed VAV II, a start/stop loop and a logic function set through the shipped
// sheet, then the building manager and the VAV commissioned by the program against the simulated
// devices: the device's file 1 holds the project's images at their places and the shed output of the
// VAV's entry reaches its shed input; a device falling silent mid-run leaves the project as it was;
// over UDP an upload after the commission leaves the building manager's images as they were.
#include "CController.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "PollingClock.h"
#include "QueryRows.h"
#include "SheetPages.h"

#include "CSpreadSheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The name is also written out in the site text's device line, and the two must agree for
// Devices().device(kVav) to find the box. The neuron goes from one constant into both the site and
// the project's controller.
constexpr const char* kVav = "VAV_1";
constexpr const char* kVavNeuron = "04A5C1000303";

class DemandLimitEndToEnd : public HmrSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    // The nvoIO value must fill its stated length of 31 bytes: "03" is one byte and the 60 zeros
    // are 30 more.
    QByteArray SiteText() const override
    {
        // A standard box (model byte 3 in nvoIO) with its memory file.
        return DeviceSiteText() + "device VAV_1 type=3 neuron=" + kVavNeuron + "\n  nv 44 nvoIO 31 03" +
               QByteArray(60, '0') + "\n  memfile 0 271 defaults\n";
    }
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        // Node 5 is the address that the check of "NodeID_18" looks for after the sheet has stored
        // the shed table.
        m_vav = Add(kVav, ctype::VAVII, 5, 0, 1, QLatin1String(kVavNeuron));
        ASSERT_NE(m_vav, nullptr);
        // Entries 0 to 2 of the shed table are taken: the VAV becomes entry 3.
        EditStored(Hmr(), pluginkit::ImageKind::FV, "Load_Assignment_File", [](pluginkit::CConfigImage& image) {
            // The table's fields start at suffix 15, so entry 0 is "NodeID_15" and the first free
            // one, entry 3, is "NodeID_18". The entries filled here get nodes 55 to 57, which
            // keeps them apart from the VAV's node 5.
            for (int n = 15; n <= 17; ++n) {
                image.SetByte(QStringLiteral("SubnetID_%1").arg(n), 1);
                image.SetByte(QStringLiteral("NodeID_%1").arg(n), std::uint8_t(40 + n));
            }
        });
        // A digital input for the logic function.
        EditStored(Hmr(), pluginkit::ImageKind::FV, "Digital_Input_Config",
                   [](pluginkit::CConfigImage& image) { image.SetBits("Kind1", 1); });
    }
    template <class T> static T* Get(pluginkit::PropertySheet& sheet, int page, int id)
    {
        return OnShown<T>(sheet, page, id);
    }
    // Edits three pages in one showing of the sheet and stores them with a single OK, then decodes
    // the stored images to prove that each page's edits arrived. The tests rely on these values,
    // so a change to an input here needs the matching expectation below changed too.
    void SetThroughTheSheet()
    {
        Show([&](pluginkit::PropertySheet& sheet) {
            constexpr int dlc = vn36a::page::DLC;
            sheet.SetActivePage(dlc);
            auto* grid = Get<pluginkit::CSpreadSheet>(sheet, dlc, 1227);
            // SetCol and SetRow pick the cell that SetText then writes, so both must come first.
            grid->SetCol(1);
            grid->SetRow(1);
            grid->SetText("08:30 am");
            Get<QLineEdit>(sheet, dlc, 1000)->setText("1200");
            auto* load = Get<QComboBox>(sheet, dlc, 1020);
            load->setCurrentIndex(1);
            // setCurrentIndex alone does not emit activated; without this the page would not be
            // told of the newly chosen load.
            emit load->activated(1);
            Get<QAbstractButton>(sheet, dlc, 1070)->click();
            // Has to be installed before button 1127 is clicked, since the dialogs run inside that
            // click. One driver serves both kinds of dialog and tells them apart by the window
            // title: the priority dialog gets a row, the other one gets the VAV picked and moved
            // over.
            const pluginkit::ModalDriver before = pluginkit::SetModalDriver([](QDialog& dialog) -> std::optional<int> {
                if (dialog.windowTitle() == "Select DLC Shed Priority") {
                    // Rows count from 0, so row 4 is the fifth, stored as "LoadNumber_3" = 5.
                    dialog.findChild<QListWidget*>("1260")->setCurrentRow(4);
                } else {
                    auto* available = dialog.findChild<QListWidget*>("1013");
                    // value(0) gives a null item when the name is not listed, which leaves nothing
                    // selected instead of reading past the end of an empty list.
                    available->setCurrentItem(available->findItems(kVav, Qt::MatchExactly).value(0));
                    dialog.findChild<QPushButton*>("1026")->click();
                }
                dialog.findChild<QPushButton*>("1")->click();
                return dialog.result();
            });
            Get<QPushButton>(sheet, dlc, 1127)->click();
            // Puts the earlier driver back, so that dialogs opened later are not answered by this
            // one.
            pluginkit::SetModalDriver(before);

            constexpr int loops = vn36a::page::StartStopLoops;
            Choose(sheet, loops, 1027, "34");
            Type(sheet, loops, 1228, "90");

            constexpr int logic = vn36a::page::LogicFunctions;
            Get<QAbstractButton>(sheet, logic, 1288)->click();
            auto* input = Get<QComboBox>(sheet, logic, 1292);
            // The input is chosen by the text the combo itself shows at index 1, so the test does
            // not depend on how the page words it.
            Choose(sheet, logic, 1292, input->itemText(1));
            Get<QAbstractButton>(sheet, logic, 1344)->click();
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
        const auto stored = [this](const char* name) {
            return pluginkit::CConfigImage::FromHex(ctype::VN36A, pluginkit::ImageKind::FV, QLatin1String(name), FV(name));
        };
        // 08:30 am is 8 * 60 + 30 = 510 minutes after midnight; the stored word is one less, 509.
        ASSERT_EQ(stored("Demand_Limit_Control_Runtime").Word("Start_Mf"), 509);
        ASSERT_EQ(stored("Demand_Limit_Control_Config").Byte("Max_Sched_Time_2"), 101);
        // The top bit of a node byte can carry the domain bit, so it is masked off: 0x85 and 0x05
        // both give node 5.
        ASSERT_EQ(stored("Load_Assignment_File").Byte("NodeID_18") & 0x7F, 5);
        ASSERT_EQ(stored("Load_Assignment_File").Byte("LoadNumber_3"), 5);
        ASSERT_EQ(stored("Load_Assignment_File").Byte("SSLoop_0"), 34);
        ASSERT_EQ(stored("Start_Stop_Runtime").Word("BypassTime_1"), 90);
        ASSERT_EQ(stored("Logic_Configuration1").Bits("LogicOperation"), 10);
    }
    int Commission(CController* controller, int fileTransfer)
    {
        // Clearing per controller keeps the messages of one commission out of the next one's
        // failure text.
        messages().clear();
        return controller->Commission(1, fileTransfer);
    }
    // Reads the file variables straight from the project's table, ordered by name so that two
    // readings line up row by row. NVs are not part of this comparison.
    QStringList Images(const QString& name)
    {
        const ControllerData r = Record(name);
        return testsupport::queryRows(Db(),
                                      "SELECT \"FileVarName\", \"FileVarData\" FROM \"Controller_File_Variable_Data\" WHERE "
                                      "\"Network_ID\" = ? AND \"Subnet_ID\" = ? AND \"Controller_ID\" = ? ORDER BY "
                                      "\"FileVarName\"",
                                      {r.Network_ID, r.Subnet_ID, r.Controller_ID});
    }

    CController* m_vav = nullptr;
};

class DemandLimitOverUdp : public plugintest::AtSite<DemandLimitEndToEnd, plugintest::Site::Udp> {
protected:
    // The simulator runs as a separate process here, so polling for its answers needs real time to
    // pass.
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(DemandLimitEndToEnd, TheDeviceHoldsThePagesImagesAndItsShedOutputReachesTheVav)
{
    SetThroughTheSheet();
    ASSERT_EQ(Commission(m_hmr, 1), 1) << messages().texts().join('\n').toStdString();
    // The shed output can only be followed to the VAV once both ends are commissioned.
    ASSERT_EQ(Commission(m_vav, 1), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceHoldsTheProject(Record(kVav));
    bool sent = false;
    QString received;
    // The results are copied into locals and checked outside, because an ASSERT inside the lambda
    // would leave only the lambda and let the test go on.
    Devices().withDevices([&](auto&) {
        // Output 3 belongs to the VAV because entries 0 to 2 were taken in SetUp; a different
        // number of filled entries would move it to another output.
        sent = Devices().device(kName)->setOutput("nvoDlcShed_3", {0x00, 0x01});
        received = QString::fromStdString(lonproto::hex(Devices().device(kVav)->nvByName("nviDlcShed")->value));
    });
    ASSERT_TRUE(sent);
    EXPECT_EQ(received, "0001");
}

TEST_F(DemandLimitEndToEnd, ADeviceFallingSilentMidRunLeavesTheProjectAsItWas)
{
    SetThroughTheSheet();
    const QStringList images = Images(kName);
    Devices().withDevices([&](auto&) {
        lonsim::Device& device = *Devices().device(kName);
        // Counted from the present length of the device's log, so whatever was logged before does
        // not use up the 40. The number must stay below what a whole commission logs, or the
        // device would never fall silent and the run would succeed.
        device.faults.silentFrom = int(device.log.size()) + 40;
    });
    EXPECT_EQ(Commission(m_hmr, 1), 0);
    EXPECT_EQ(Images(kName), images);
    EXPECT_NE(Record(kName).Config_State, 2);
}

TEST_F(DemandLimitOverUdp, AnUploadAfterTheCommissionLeavesTheBuildingManagersImages)
{
    SetThroughTheSheet();
    ASSERT_EQ(Commission(m_hmr, 1), 1) << messages().texts().join('\n').toStdString();
    // Checked before the upload, so that the upload starts from a device file that matches the
    // project.
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr);
}

} // namespace
