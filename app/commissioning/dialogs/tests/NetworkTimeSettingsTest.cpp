// Network Time Settings against simulated clocks: reading, setting as typed or with the PC's date,
// and a node that does not answer.
#include "../../tests/CommissioningFixture.h"
#include "CNetworkTimeSettingsDlg.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "LonsimProgram.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

const char* const kSite = R"(
device HMR type=5 neuron=04A5C1000901 domain=123456 subnet=1 node=1
  nv 10 nvoClock 7 07ea030511050900
device KEY type=23 neuron=04A5C1000902 domain=123456 subnet=1 node=2
  nv 23 nvoTime 7 07ea0105080000
device DOWN type=5 neuron=04A5C1000903
  fault no-answer
device NEW type=5 neuron=04A5C1000904
)";

} // namespace

class NetworkTimeSettingsTest : public commissioningtest::CommissioningTest {
protected:
    const char* Site() const override { return kSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        for (const auto& [name, type, neuron, state] :
             {std::tuple{"HMR_1", ctype::VN36A, "04A5C1000901", 2}, std::tuple{"M5100_1", ctype::M5100, "04A5C1000902", 1},
              std::tuple{"HMR_2", ctype::VN36A, "04A5C1000903", 1}, std::tuple{"HMR_3", ctype::VN36A, "04A5C1000904", 0}}) {
            CController* controller = AddController(name, type, neuron);
            ASSERT_NE(controller, nullptr);
            controller->SetConfigState(std::uint32_t(state));
        }
        Current()->ProjectDatabase()->UpdateTimeMaster(m_network->GetNetworkID(), 1,
                                                       m_network->FindController("HMR_1")->GetNodeID());
        testsupport::messages().clear();
    }
    static QString Cell(CNetworkTimeSettingsDlg& dialog, int column)
    {
        return dialog.findChild<QTableWidget*>("1126")->item(0, column)->text();
    }
    static void Type(CNetworkTimeSettingsDlg& dialog, const QString& date, const QString& time)
    {
        dialog.findChild<QTableWidget*>("1126")->item(0, 0)->setText(date);
        dialog.findChild<QTableWidget*>("1126")->item(0, 1)->setText(time);
    }
    static QString LastRead(CNetworkTimeSettingsDlg& dialog) { return dialog.findChild<QLabel*>("1369")->text(); }
    static void Press(CNetworkTimeSettingsDlg& dialog, int id) { dialog.findChild<QPushButton*>(QString::number(id))->click(); }
    static int Updates(const lonsim::Device& device)
    {
        int updates = 0;
        for (int code : Codes(device))
            updates += code == 0x80;
        return updates;
    }
    static std::string Value(lonsim::Device& device, const char* nv)
    {
        const lonproto::NvEntry* entry = device.nvByName(nv);
        return entry ? lonproto::hex(entry->value) : "none";
    }
};

TEST_F(NetworkTimeSettingsTest, TheFirstClockIsReadAtOpeningAndATypedTimeIsWrittenToTheSettingNV)
{
    CNetworkTimeSettingsDlg dialog;
    QComboBox* combo = dialog.findChild<QComboBox*>("1368");
    // The VN36As first, then the M5100; a controller without a Neuron ID is not offered.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "HMR_1");
    EXPECT_EQ(combo->itemText(1), "HMR_2");
    EXPECT_EQ(combo->itemText(2), "M5100_1");
    EXPECT_EQ(dialog.findChild<QLabel*>("1371")->text(), "HMR_1");
    EXPECT_EQ(Cell(dialog, 0), "03/05/26");
    EXPECT_EQ(Cell(dialog, 1), "05:05:09 pm");
    EXPECT_EQ(LastRead(dialog), "Date : 03/05/26\nTime : 05:05:09 pm");
    testsupport::screenshot(&dialog, "NetworkTimeSettings");

    Type(dialog, "12/31/99", "11:59:58 PM");
    Press(dialog, 1006);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(Value(Device("HMR"), "nviTimeIn"), "07CF0C1F173B3A");
    // Read back, the clock shows the time set.
    dialog.OnGetTime();
    EXPECT_EQ(Cell(dialog, 0), "12/31/99");
    EXPECT_EQ(Cell(dialog, 1), "11:59:58 pm");

    // Use PC Time fills the cells from the PC's clock and sends nothing.
    const int updates = Updates(Device("HMR"));
    Press(dialog, 1370);
    EXPECT_EQ(Cell(dialog, 0), "01/05/26");
    // The virtual clock started at 9:00 and has moved on by the reads' waits.
    EXPECT_TRUE(Cell(dialog, 1).contains(QRegularExpression("^09:00:[0-5][0-9] am$"))) << Cell(dialog, 1).toStdString();
    EXPECT_EQ(Updates(Device("HMR")), updates);
}

TEST_F(NetworkTimeSettingsTest, ATypedDateOrTimeThatIsNoTimeIsRefusedBeforeAnythingIsSent)
{
    CNetworkTimeSettingsDlg dialog;
    const std::size_t requests = Device("HMR").log.size();
    for (const auto& [date, time] : {std::pair{"02/30/2", "01:00:00 am"}, std::pair{"13/01/24", "01:00:00 am"},
                                     std::pair{"01/01/24", "1:00:00 am"}, std::pair{"01/01/24", "10:00:00 xm"}}) {
        testsupport::messages().clear();
        Type(dialog, date, time);
        Press(dialog, 1006);
        EXPECT_EQ(testsupport::messages().texts(), QStringList{commstr::ENTER_VALID_DATE}) << date << " " << time;
    }
    EXPECT_EQ(Device("HMR").log.size(), requests);
    EXPECT_EQ(Value(Device("HMR"), "nviTimeIn"), "00000000000000");
}

TEST_F(NetworkTimeSettingsTest, AnM5100ShowsNoDateAndIsSetWithThePcsDate)
{
    CNetworkTimeSettingsDlg dialog;
    dialog.findChild<QComboBox*>("1368")->setCurrentIndex(2);
    EXPECT_EQ(Cell(dialog, 0), "");
    EXPECT_EQ(Cell(dialog, 1), "08:00:00 am");
    EXPECT_EQ(LastRead(dialog), "Time : 08:00:00 am");
    Type(dialog, "", "07:15:30 pm");
    Press(dialog, 1006);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
    // Monday 5 January 2026 of the virtual clock, with the typed time.
    EXPECT_EQ(Value(Device("KEY"), "nviTime"), "07EA0105130F1E");
}

TEST_F(NetworkTimeSettingsTest, ANodeThatDoesNotAnswerShowsThatNoDataIsAvailable)
{
    CNetworkTimeSettingsDlg dialog;
    dialog.findChild<QComboBox*>("1368")->setCurrentIndex(1);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{commstr::READ_TIME_FAILED});
    EXPECT_EQ(LastRead(dialog), "Data not available\nData not available");
    EXPECT_EQ(Cell(dialog, 0), "") << "nothing of the clock read before is left";

    testsupport::messages().clear();
    Type(dialog, "01/01/24", "01:00:00 am");
    Press(dialog, 1006);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{commstr::READ_TIME_FAILED});
    EXPECT_EQ(LastRead(dialog), "Data not available\nData not available");
    EXPECT_EQ(Cell(dialog, 0), "");
    EXPECT_EQ(Cell(dialog, 1), "");
}

// Over the kit's UDP link against the lonsim program: each model's clock is read from its output and
// set through the input a time master also feeds.
TEST_F(ModelTest, NetworkTimeReadsAndSetsLonsimClocksOverUdp)
{
    ASSERT_TRUE(StartLonsimPlant("device HMR type=5 neuron=04A5C1000911 domain=123456 subnet=1 node=1\n"
                                 "  nv 10 nvoClock 7 07e9071f000102\n"
                                 "device KEY type=23 neuron=04A5C1000912 domain=123456 subnet=1 node=2\n"
                                 "  nv 23 nvoTime 7 07e9071f000102\n"
                                 "device THERMO type=46 neuron=04A5C1000913 domain=123456 subnet=1 node=3\n"
                                 "  nv 12 nvoTime 7 07e9071f000102\n"));
    const struct {
        const char* name;
        int type;
        const char* neuron;
        const char* device;
        const char* input;
    } clocks[] = {{"HMR_1", ctype::VN36A, "04A5C1000911", "HMR", "nviTimeIn"},
                  {"M5100_1", ctype::M5100, "04A5C1000912", "KEY", "nviTime"},
                  {"K2410_1", ctype::K2410, "04A5C1000913", "THERMO", "nviTimeSet"}};
    for (const auto& c : clocks) {
        auto* controller = new CController;
        controller->SetName(c.name);
        controller->SetControllerType(c.type);
        controller->SetNeuronID(c.neuron);
        ASSERT_EQ(m_lonsimSubnet->AddController(controller, 1, 0), 1);
        controller->SetConfigState(1);
    }
    ASSERT_EQ(m_lonsimNetwork->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    {
        CNetworkTimeSettingsDlg dialog;
        QComboBox* combo = dialog.findChild<QComboBox*>("1368");
        ASSERT_EQ(combo->count(), 3);
        for (const auto& c : clocks) {
            combo->setCurrentIndex(combo->findText(c.name));
            EXPECT_EQ(dialog.findChild<QTableWidget*>("1126")->item(0, 1)->text(), "12:01:02 am") << c.name;
            dialog.findChild<QTableWidget*>("1126")->item(0, 1)->setText("12:00:00 pm");
            dialog.findChild<QPushButton*>("1006")->click();
            // Read back, the clock runs on from the time set (the program's clock is the real one).
            dialog.OnGetTime();
            const QString shown = dialog.findChild<QTableWidget*>("1126")->item(0, 1)->text();
            EXPECT_TRUE(shown.contains(QRegularExpression("^12:00:0\\d pm$")))
                << c.name << " " << shown.toStdString();
        }
    }
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    const std::string dump = LonsimDump().toStdString();
    for (const auto& c : clocks) {
        const auto device = plugintest::DeviceFromDump(dump, c.device);
        const lonproto::NvEntry* input = device->nvByName(c.input);
        ASSERT_NE(input, nullptr) << c.input;
        // Noon of the day read; the M5100 takes the PC's date with the typed time.
        EXPECT_TRUE(lonproto::hex(input->value).ends_with("0C0000")) << c.input << " " << lonproto::hex(input->value);
    }
    StopLonsimPlant();
}
