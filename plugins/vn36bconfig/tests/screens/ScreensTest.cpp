// Each screen built as the user sees it; under "make screenshots" each is saved as a picture.
#include "CVN36BConfigDlg.h"
#include "Screenshot.h"
#include "VN36BPluginFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Builds the plug-in's dialogs on fixture data and hands each to the screenshot helper in a
// settled state. The main dialog and the schedules sheet are built and pictured directly. The
// point, trend and holiday dialogs run modally: a driver installed with SetModalDriver is called
// while DoModal runs, brings the dialog into the wanted state, takes the picture and closes it.
// Project records therefore have to be stored, and the driver installed, before the dialog under
// test starts.
class Screens : public VN36BTest {};

TEST_F(Screens, MainDialog)
{
    vn36b::CVN36BConfigDlg dialog(context);
    dialog.adjustSize();
    // Controls are found by object name, which here is the numeric control id as text. A missing
    // label ends the test before a picture is taken.
    for (const char* label : {"208", "210", "211", "214"})
        ASSERT_NE(dialog.findChild<QLabel*>(label), nullptr) << label;
    testsupport::screenshot(&dialog, "vn36b-main-dialog");
}

} // namespace

#include "CScheduleEditor.h"
#include "CItemTipListBox.h"
#include "CSelectPointDlg.h"
#include "CSelectScheduleDlg.h"
#include "CTrendsDlg.h"
#include "CTreeCtrl.h"
#include "SchedulesFixture.h"

namespace {

class ScheduleScreens : public SchedulesTest {};

TEST_F(ScheduleScreens, Editors)
{
    // The first element spells out std::pair because the loop's list type is deduced from it; the
    // later elements can then be plain braces.
    for (const auto& [name, node] : {std::pair{"Lobby_FCU_Ground_Floor_East_Wing", 10}, {"Office_2", 11}})
        Add(name, ctype::K2410, node);
    CWeeklyConfig weekly;
    weekly.szWeeklyConfigName = "Office";
    // Days 1 to 5 get the same four events and the other entries of Days keep their defaults.
    // Start times are minutes after midnight in rising order: 450 is 07:30, 720 is 12:00, 780 is
    // 13:00 and 1110 is 18:30.
    for (int day = 1; day <= 5; ++day) {
        const int events[][2] = {{450, 1}, {720, 4}, {780, 1}, {1110, 2}};
        for (int e = 0; e < 4; ++e) {
            weekly.Days[day].Events[e].nStartTime = events[e][0];
            weekly.Days[day].Events[e].nMode = events[e][1];
        }
    }
    // The returned index is what the global schedule below uses to refer to this weekly schedule,
    // so a 0 ends the test here. The holiday and the temporary schedule follow the same pattern.
    const int weeklyIndex = Db().AddVN36BWeeklysInfo(context.m_lControllerIndex, &weekly, 1);
    ASSERT_NE(weeklyIndex, 0);
    CHolidayConfig holiday = Holiday("Christmas", 12, 24, 1, 2);
    const int holidayIndex = Db().AddVN36BHolidaysInfo(context.m_lControllerIndex, &holiday, 1);
    ASSERT_NE(holidayIndex, 0);
    CTemporaryConfig temporary = Temporary("Inventory", 2025, 3, 3, 7);
    temporary.Day.Events[0].nStartTime = 360;
    temporary.Day.Events[0].nMode = 1;
    temporary.Day.Events[1].nStartTime = 1320;
    temporary.Day.Events[1].nMode = 4;
    const int temporaryIndex = Db().AddVN36BTemporarysInfo(context.m_lControllerIndex, &temporary, 1);
    ASSERT_NE(temporaryIndex, 0);
    CGlobalScheduleConfig building;
    building.szGlobalScheduleName = "Building";
    building.bMultipleWeeks = 1;
    // A global schedule holds no copies of its parts but their array indexes, so all three parts
    // must be stored before it.
    building.WeeklyMap[0] = {weeklyIndex, 1, 1};
    building.nHolidayArrayIndex[0] = holidayIndex;
    building.nTemporaryArrayIndex[0] = temporaryIndex;
    int key = 0;
    ASSERT_EQ(Db().AddVN36BGlobalsInfo(context.m_lControllerIndex, &building, 1, key), 1);
    CGlobalScheduleConfig late;
    late.szGlobalScheduleName = "Late_Shift";
    late.nGlobalSchedType = CGlobalScheduleConfig::Shifted;
    // Late_Shift refers to Building through the key left by the insert above, so the two inserts
    // cannot change places. The next call is handed the same variable, so the key has to be copied
    // into Shift first.
    late.Shift = {key, 30, -15, 0};
    ASSERT_EQ(Db().AddVN36BGlobalsInfo(context.m_lControllerIndex, &late, 1, key), 1);
    Open();
    sheet->AddHeaderFlags(pluginkit::PSH_HASHELP | pluginkit::PSH_NOAPPLYNOW | pluginkit::PSH_PROPTITLE);
    sheet->adjustSize();
    // Taken before anything in the tree is clicked, so no schedule has been chosen yet.
    testsupport::screenshot(sheet.get(), "vn36b-schedules-empty");
    // Each pair gives the tree item to click and the ending of the picture's name. Building and
    // Late_Shift are both global schedules but are listed separately, to picture the master and
    // the shifted form.
    for (const auto& [item, name] : {std::pair{"Office", "weekly"}, {"Christmas", "holiday"}, {"Inventory", "temporary"},
                                             {"Building", "global-master"}, {"Late_Shift", "global-shifted"}}) {
        Click(item);
        EXPECT_TRUE(Page().ShownEditor()->isVisible()) << name;
        // The size is adjusted again after each click because another editor may need other room
        // than the one before it.
        sheet->adjustSize();
        testsupport::screenshot(sheet.get(), QString("vn36b-schedules-%1").arg(name));
    }
    sheet->SetActivePage(1);
    // No modal loop runs here, so pending events are delivered by hand to let the page change
    // settle before the picture.
    QCoreApplication::processEvents();
    testsupport::screenshot(sheet.get(), "vn36b-schedules-assignment");
}

TEST_F(Screens, SelectPoint)
{
    Add("Lobby_FCU_Ground_Floor_East_Wing", ctype::K2410, 5);
    vn36b::CSelectPointDlg dialog(context, nullptr);
    dialog.m_nMode = vn36b::CSelectPointDlg::OverridePoint;
    pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
        // The three lists depend on each other: the object decides the NVs and the NV decides the
        // fields. Selections made in code are followed by the matching fill or handler call, and
        // the order must stay object, NV, field.
        dialog.ObjectList()->SetCurSel(0);
        dialog.FillNvList();
        dialog.NvList()->SetCurSel(0);
        dialog.FillFieldList();
        dialog.FieldList()->SetCurSel(0);
        dialog.OnFieldSelected();
        shown.adjustSize();
        testsupport::screenshot(&shown, "vn36b-select-point");
        // Rejecting ends the dialog without taking the point; the result is read afterwards so
        // that the driver returns what the dialog itself reports.
        shown.reject();
        return shown.result();
    });
    dialog.DoModal();
}

TEST_F(Screens, Trends)
{
    // Node 5 is the controller that the trend's first point names below.
    Add("Lobby_FCU_Ground_Floor_East_Wing", ctype::K2410, 5);
    CTrendInfo trend;
    trend.szTrendName = "Lobby_Temperature";
    // 500 samples lie inside the 100 to 10000 the dialog accepts, and 900 seconds is 15 minutes,
    // the shortest interval it takes without a warning.
    trend.nSamples = 500;
    trend.lInterval = 900;
    trend.lStartDate = 46000.25;
    trend.TrendPoints[0].nIsConfigured = 1;
    trend.TrendPoints[0].ushSubnetID = kSubnet;
    trend.TrendPoints[0].ushNodeID = 5;
    trend.TrendPoints[0].ushNvIndex = 1;
    ASSERT_EQ(Db().AddVN36BTrendsInfo(kNetwork, context.m_lControllerIndex, &trend, 0), 1);
    vn36b::CVN36BConfigData data(context);
    // The dialog works on the trends held in data, so they are loaded before it is built.
    ASSERT_TRUE(data.LoadTrends());
    vn36b::CTrendsDlg dialog(data, context);
    pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
        auto* tree = shown.findChild<pluginkit::CTreeCtrl*>("1001");
        // Emitting the tree's signal by hand stands for a mouse click on the first trend and makes
        // the dialog fill its form.
        emit tree->SelChanged(tree->topLevelItem(0), nullptr, pluginkit::CTreeCtrl::ByMouse);
        shown.adjustSize();
        testsupport::screenshot(&shown, "vn36b-trends");
        shown.done(0);
        return 0;
    });
    dialog.DoModal();
}

TEST_F(Screens, SelectHoliday)
{
    vn36b::CSelectHolidayDlg dialog({"Christmas", "Easter", "Labour_Day", "New_Year"});
    // The assigned names are set before DoModal, so the picture shows one of the four holidays
    // already chosen.
    dialog.m_lstAssigned = {"Christmas"};
    pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
        testsupport::screenshot(&shown, "vn36b-select-holiday");
        shown.reject();
        return shown.result();
    });
    dialog.DoModal();
}

} // namespace
