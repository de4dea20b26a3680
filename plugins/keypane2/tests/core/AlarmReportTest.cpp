// The report after a save of what the VN36As' local-bus alarm bindings do: alarms the display will
// not get because both ends are bound elsewhere, bindings that stop working, displays of a group that
// hear VN36As they are not bound to, and the display's input under another selector; its text as
// the user reads it.
#include "KeypaneFixture.h"

#include "AlarmReport.h"
#include "KeypaneBindings.h"

using namespace keypane2;

namespace {

// Sets a second display at node 41 beside the fixture's own at node 40, with VN36As at nodes 5 and
// 6, so the rows and the reports can be matched: 5->41 is VN36A_1 to KP2_2.
class AlarmReport : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        ASSERT_NE(Add("KP2_2", ctype::Keypane2, 41), nullptr);
        ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
        ASSERT_NE(Add("VN36A_2", ctype::VN36A, 6), nullptr);
        ASSERT_NE(Add("M5100_1", ctype::M5100, 7), nullptr);
    }
    // Puts a VN36A into both the device list, with its node object, and the HMR sources. It makes
    // no binding: that is left to a save or to Bind.
    void Shows(const QString& vn36a)
    {
        Object(Device(vn36a), kind::HmrNode, vn36a);
        kp().HmrSources().push_back(std::make_unique<CHmrNodeData>(kp(), Record(vn36a)));
    }
    bool Bind(const QString& vn36a, const QString& keypane)
    {
        CNVBindHelper helper(short(Keypane().Network_ID));
        // BindNVs gives 1 on success. The last argument ends up in Explicit_Binding, so these
        // bindings count as implicit until a test sets the column to 1.
        return helper.BindNVs(Record(vn36a), Record(keypane), "nvoLocalBusAlarm", "nviLocalBusAlarm", 0, 1, -400) == 1;
    }
    QString Rows()
    {
        // The inner query sorts by ID so the joined text has a fixed order; each row reads output
        // node, input node, then the group in SN_or_Group, as in "5->41 g20".
        return Db().Scalar("SELECT group_concat(r, ', ') FROM (SELECT \"Output_Controller_ID\" || '->' || "
                           "\"Input_Controller_ID\" || ' g' || \"SN_or_Group\" "
                           "AS r FROM \"Controller_Binding\" ORDER BY \"ID\")")
            .toString();
    }
};

const QString kHelp = QStringLiteral("\r\nPlease refer to help for more details.");

TEST_F(AlarmReport, ADisplayShowingNoVN36AHasNothingToReport)
{
    // Both displays have a binding and an M5100 is shown, but no VN36A is among the display's
    // sources, so the report stays empty.
    ASSERT_TRUE(Bind("VN36A_1", "KP2_2"));
    ASSERT_TRUE(Bind("VN36A_2", "KP2_1"));
    Object(Device("M5100_1"), kind::M5100Object, "M5100_1");
    EXPECT_EQ(LocalBusAlarmReport(kp()), "");
}

TEST_F(AlarmReport, AVN36ANotBoundBecauseBothEndsAreBoundElsewhereIsNamed)
{
    // In the first case VN36A_1's output already goes to KP2_2 and KP2_1's input is already fed by
    // VN36A_2, so the save adds no row. In the second KP2_1's input is free: the save adds 5->40
    // and both rows end in group 20.
    const struct {
        bool displayBound; // the display's input bound by the user from VN36A_2
        const char* rows;  // after the save
        QString report;
    } cases[] = {
        {true, "6->40 g0, 5->41 g0",
         "\r\nBinding between KP2_1 to VN36A_1 was not created because 'Local Bus Alarm' nvs on both the controllers "
         "are already bound to other controllers\r\n" + kHelp},
        {false, "5->41 g20, 5->40 g20", ""},
    };
    for (const auto& each : cases) {
        // Bindings and selectors of the case before would otherwise decide whether an end counts
        // as bound.
        Db().ExecuteSQL("DELETE FROM \"Controller_Binding\"");
        Db().ExecuteSQL("DELETE FROM \"Controller_Network_Selector\"");
        if (each.displayBound) {
            ASSERT_TRUE(Bind("VN36A_2", "KP2_1"));
            // Runs before VN36A_1 is bound, so it marks just the row from VN36A_2. Left implicit,
            // that row would go in the save, because KP2_1 does not show VN36A_2, and its input
            // would be free again.
            Db().ExecuteSQL("UPDATE \"Controller_Binding\" SET \"Explicit_Binding\" = 1");
        }
        ASSERT_TRUE(Bind("VN36A_1", "KP2_2"));
        Begin();
        Shows("VN36A_1");
        ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
        EXPECT_EQ(Rows(), each.rows) << each.displayBound;
        EXPECT_EQ(LocalBusAlarmReport(kp()), each.report) << each.displayBound;
    }
}

TEST_F(AlarmReport, DisplaysOfTheGroupHearingAVN36ANotBoundToThemAreToldOnce)
{
    // The save adds 5->40 and 6->40 to this row, all in group 20. KP2_2 thus hears VN36A_2
    // although there is no row 6->41, and that pair is the one reported.
    ASSERT_TRUE(Bind("VN36A_1", "KP2_2"));
    Shows("VN36A_1");
    Shows("VN36A_2");
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    EXPECT_EQ(Rows(), "5->41 g20, 5->40 g20, 6->40 g20");
    // Both VN36As send into the group: examined once.
    EXPECT_EQ(LocalBusAlarmReport(kp()), "\r\nBecause of the current configuration, following Keypanes will receive "
                                         "alarms from the VN36As listed below, even if they are not bound:\r\n"
                                         "VN36A_2->KP2_2" + kHelp);
}

TEST_F(AlarmReport, BindingsUnderAnotherSelectorThanTheirInputsAreTold)
{
    Shows("VN36A_1");
    ASSERT_TRUE(Bind("VN36A_1", "KP2_1"));
    ASSERT_TRUE(Bind("VN36A_1", "KP2_2"));
    ASSERT_TRUE(Bind("VN36A_2", "KP2_2"));
    ASSERT_EQ(Rows(), "5->40 g20, 5->41 g20, 6->41 g20");
    // The changes add up, as nothing is restored between cases. Selector 99 cuts VN36A_2 off from
    // KP2_2; 0 on the same row lets it be heard by KP2_1 as well; 77 on both rows into KP2_1 then
    // silences that display, so VN36A_2->KP2_1 is no longer listed.
    const struct {
        const char* change;
        QString report;
    } cases[] = {
        {"UPDATE \"Controller_Binding\" SET \"NV_Selector_Alloted\" = 99 WHERE \"Output_Controller_ID\" = 6",
         "The current configuration has caused the following bindings to stop working:\r\n"
         "VN36A_2:Local Bus Alarm -> KP2_2:Local Bus Alarm\r\n" + kHelp},
        {"UPDATE \"Controller_Binding\" SET \"NV_Selector_Alloted\" = 0 WHERE \"Output_Controller_ID\" = 6",
         "\r\nBecause of the current configuration, following Keypanes will receive alarms from the VN36As listed "
         "below, even if they are not bound:\r\nVN36A_2->KP2_1" + kHelp},
        {"UPDATE \"Controller_Binding\" SET \"NV_Selector_Alloted\" = 77 WHERE \"Input_Controller_ID\" = 40",
         "Following Keypane(s) do not receive alarms from the VN36As listed below because the destination has invalid "
         "selector assigned to it:\r\nVN36A_1:Local Bus Alarm->KP2_1:Local Bus Alarm\r\n" + kHelp},
    };
    for (const auto& each : cases) {
        Db().ExecuteSQL(QLatin1String(each.change));
        EXPECT_EQ(LocalBusAlarmReport(kp()), each.report) << each.change;
    }
}

} // namespace
