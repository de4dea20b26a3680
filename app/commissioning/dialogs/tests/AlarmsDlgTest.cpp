// The Alarms dialog against simulated controllers: which controllers are offered, the active alarms
// named from the status bits and the log entries as alarm and return to normal.
#include "../../tests/CommissioningFixture.h"
#include "CAlarmsDlg.h"
#include "CCorvexProjectDatabase.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "ProjectRecords.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Status bit b of byte n stands for alarm 8n + b + 1: in AHU byte 0 is 01, alarm 1, and byte 7 is
// 10 (bit 4), alarm 61. NEWER's version byte 64 is 100, just past the limit of 99 that keeps it
// out of the list.
const char* const kSite = R"(
device HMR type=5 neuron=04A5C1000A01
  nv 26 nvoAlarmStatus 16 07001020000000002000000000000000
  nv 386 nvoAlarmLog 5 0182000000
device AHU type=30 neuron=04A5C1000A02
  nv 5 nroPgmVer 6 000000000501
  nv 394 nvoAlarmStatus 16 01000000000000100000000000000000
  nv 395 nvoAlarmLog 5 3cbd3f0000
device NEWER type=30 neuron=04A5C1000A03
  nv 5 nroPgmVer 6 000000006400
device FLOW type=43 neuron=04A5C1000A04
device SPARE type=5 neuron=04A5C1000A05
)";

} // namespace

// Puts five controllers into the project, each tied to a simulated device by its neuron ID. Two of
// them qualify for the dialog; the other three each fail for a different reason.
class AlarmsDlgTest : public commissioningtest::CommissioningTest {
protected:
    const char* Site() const override { return kSite; }
    void SetUp() override
    {
        // The base class provides the project and m_network, which the lines below use, so it has
        // to run first.
        CommissioningTest::SetUp();
        Current()->SetConnectedNetwork(m_network);
        // HMR_1 comes before AHU_1 here while the dialog offers AHU_1 first, so the expected order
        // cannot come from the order of adding. States 1 and 2 both count as configured; 0 does
        // not.
        for (const auto& [name, type, neuron, state] :
             {std::tuple{"HMR_1", ctype::VN36A, "04A5C1000A01", 2}, std::tuple{"AHU_1", ctype::VN36C, "04A5C1000A02", 1},
              std::tuple{"AHU_D", ctype::VN36C, "04A5C1000A03", 1}, std::tuple{"VN36B_1", ctype::VN36B, "04A5C1000A04", 1},
              std::tuple{"HMR_NEW", ctype::VN36A, "04A5C1000A05", 0}}) {
            CController* controller = AddController(name, type, neuron);
            ASSERT_NE(controller, nullptr);
            controller->SetConfigState(std::uint32_t(state));
        }
        // "Office" is in none of the expected lists: a name in the project must not show up unless
        // its alarm is active.
        Names("HMR_1", 109, {"Hall", "Office"});
        Names("HMR_1", 106, {"Door contact"});
        Names("AHU_1", 207, {"Supply air"});
        testsupport::messages().clear();
    }
    // Stores names for one controller in the project database under its network, subnet and
    // controller IDs. The controller must already be in m_network, as the result of the search is
    // dereferenced at once.
    void Names(const char* controller, short type, const QStringList& names)
    {
        ControllerData record;
        FillControllerData(*m_network->FindController(controller), record);
        ASSERT_TRUE(Current()->ProjectDatabase()->AddExtensionRecord(record.Network_ID, record.Subnet_ID,
                                                                     record.Controller_ID, type, names,
                                                                     QStringLiteral(":"), 0, 0));
    }
    // Returns the rows in the order shown, so the comparisons check the sorting as well as the
    // texts.
    static QStringList Items(CAlarmsDlg& dialog, const char* list)
    {
        QStringList items;
        auto* widget = dialog.findChild<QListWidget*>(list);
        for (int i = 0; i < widget->count(); ++i)
            items << widget->item(i)->text();
        return items;
    }
    static QStringList Offered(CAlarmsDlg& dialog)
    {
        QStringList names;
        auto* combo = dialog.findChild<QComboBox*>("1090");
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }
};

TEST_F(AlarmsDlgTest, ConfiguredControllersWithAlarmsAreOfferedAndTheFirstIsShown)
{
    // The constructor already reads the device and fills the lists; the checks follow without any
    // further call.
    CAlarmsDlg dialog;
    // Not the VN36B, not the VN36C answering with a version above 99, not the unconfigured one.
    EXPECT_EQ(Offered(dialog), (QStringList{"AHU_1", "HMR_1"}));
    EXPECT_EQ(dialog.m_strController, "AHU_1");
    // Alarm 1 named by the first set point, alarm 61 from the model's texts.
    EXPECT_EQ(Items(dialog, "1028"), (QStringList{"Low water flow", QString(commstr::SETPOINT_OF) + "\"Supply air\""}));
    // The top bit of a log byte marks the return to normal: bd is 80 + 3d, alarm 61 gone back to
    // normal, while 3c and 3f are alarms. The zero bytes add no row.
    EXPECT_EQ(Items(dialog, "1029"), (QStringList{"ALARM : Analog input out of range", "ALARM : Supply fan failure",
                                                  "NORMAL : Low water flow"}));
    testsupport::screenshot(&dialog, "Alarms");
}

TEST_F(AlarmsDlgTest, AVN36AShowsItsNamedAlarmsAndNoLog)
{
    CAlarmsDlg dialog;
    // Index 1 is HMR_1 in the sorted combo box; the change of index alone makes the dialog read
    // the other controller.
    dialog.findChild<QComboBox*>("1090")->setCurrentIndex(1);
    EXPECT_EQ(dialog.m_strController, "HMR_1");
    // Bits for alarms 1, 2, 3, 21, 30 and 70; alarm 3 has no text and adds nothing.
    EXPECT_EQ(Items(dialog, "1028"), (QStringList{"Battery low", "Clock not set", "Door contact", "Power failure",
                                                  QString(commstr::SETPOINT_OF) + "\"Hall\""}));
    // The simulated HMR does hold log bytes, so the empty list comes from the model and not from
    // an empty log.
    EXPECT_TRUE(Items(dialog, "1029").isEmpty());
}

TEST_F(AlarmsDlgTest, RefreshReadsTheDeviceAgainAndASilentDeviceLeavesTheListsEmpty)
{
    CAlarmsDlg dialog;
    // Keeps the full 16 bytes and clears the bits, so the device still answers but has no active
    // alarm.
    Device("AHU").nvByName("nvoAlarmStatus")->value.assign(16, 0);
    Device("AHU").nvByName("nvoAlarmLog")->value = {0x3d, 0, 0, 0, 0};
    dialog.findChild<QPushButton*>("1030")->click();
    EXPECT_TRUE(Items(dialog, "1028").isEmpty());
    EXPECT_EQ(Items(dialog, "1029"), QStringList{"ALARM : Low water flow"});

    Device("AHU").faults.noAnswer = true;
    // Opening the dialog and the first refresh have reported progress too; without this the exact
    // comparison below would include their steps.
    m_notices.progress.clear();
    const auto before = m_clock.now();
    dialog.findChild<QPushButton*>("1030")->click();
    // The log row of the first refresh must go as well: old entries would pass for the current
    // state of a device that said nothing.
    EXPECT_TRUE(Items(dialog, "1028").isEmpty());
    EXPECT_TRUE(Items(dialog, "1029").isEmpty());
    // The reads wait out their retries: the status bar says whose alarms and how far, then Ready.
    EXPECT_GT(before.msecsTo(m_clock.now()), 1000);
    const QString reading = QString(commstr::READING_ALARMS).arg("AHU_1");
    EXPECT_EQ(m_notices.progress, (QStringList{"create", "begin 2", "1: " + reading, "2: " + reading, "remove"}));
    EXPECT_EQ(m_notices.panes[0], "Ready");
}

TEST_F(AlarmsDlgTest, AModelWithoutAlarmRowsStillShowsTheAlarmsTheProjectNames)
{
    {
        // Qt wants the connection and its queries gone before removeDatabase, hence the inner
        // block. The rows are deleted before the dialog is built, as that is when it reads.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "catalogue-edit");
        db.setDatabaseName(m_catalogueDir.file("VN36CGeneric.mdb"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("DELETE FROM \"ControllerAlarmsLog\""));
    }
    QSqlDatabase::removeDatabase("catalogue-edit");
    CAlarmsDlg dialog;
    EXPECT_EQ(dialog.m_strController, "AHU_1");
    // Alarm 61 loses its text and drops out of both lists, while alarm 1 keeps the name that comes
    // from the project.
    EXPECT_EQ(Items(dialog, "1028"), QStringList{QString(commstr::SETPOINT_OF) + "\"Supply air\""});
    EXPECT_TRUE(Items(dialog, "1029").isEmpty());
}
