// The Schedules and Schedule Assign pages through the shipped module: the weekly schedule shown in
// the control's order and stored back in the file's, the fifth target refused, a changed assignment
// stored and told to the operator displays.
#include "CQENSchedule.h"
#include "M5100SheetFixture.h"
#include "Screenshot.h"

#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kSchedules = 3, kAssign = 4;

class SchedulePages : public M5100Sheet {
protected:
    void SetUp() override
    {
        M5100Sheet::SetUp();
        for (const auto& [name, type, node] : {std::tuple{"FCU_1", int(ctype::FCU), 30}, {"FCU_2", ctype::FCU, 31},
                                               {"VAV_1", ctype::VAVII, 32}, {"UV_1", ctype::UnitVent, 33},
                                               {"FCU_3", ctype::FCU, 35}})
            ASSERT_NE(Add(name, type, node), nullptr) << name;
    }
    // The schedule control's whole text.
    static QString ControlText(pluginkit::PropertySheet& sheet)
    {
        sheet.SetActivePage(kSchedules);
        QWidget* control = sheet.GetPage(kSchedules)->Window()->findChild<QWidget*>(QStringLiteral("1045"));
        if (!control)
            return QStringLiteral("<none>");
        pluginkit::CQENSchedule schedule;
        schedule.Attach(control);
        return schedule.GetWholeSchedule(0);
    }
    static void AddTarget(pluginkit::PropertySheet& sheet, const QString& name)
    {
        auto* list = On<QListWidget>(sheet, kAssign, 1002);
        ASSERT_NE(list, nullptr);
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.front());
        On<QPushButton>(sheet, kAssign, 1004)->click();
    }
    static QStringList Items(pluginkit::PropertySheet& sheet, int id)
    {
        QStringList items;
        auto* list = On<QListWidget>(sheet, kAssign, id);
        for (int i = 0; list && i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    // Sunday: occupied 06:00 and 12:30, unoccupied 11:00 and 18:00, as the file keeps them.
    static QString StoredWeek()
    {
        return QStringLiteral("060000" "0c1e00" "0b0001" "120001") + QString(6 * 24, QLatin1Char('0'));
    }
};

TEST_F(SchedulePages, TheControlShowsEachDayInTimeOrderAndOkStoresTheFilesOrder)
{
    ASSERT_TRUE(StoreFV("SchedFile", StoredWeek()));
    QString shown;
    Show([&](pluginkit::PropertySheet& sheet) {
        shown = ControlText(sheet);
        Press(sheet, pluginkit::IDOK_BUTTON);
        return sheet.result();
    });
    EXPECT_TRUE(shown.startsWith("0001000004" "060000" "0b0001" "0c1e00" "120001")) << shown.toStdString();
    EXPECT_EQ(FV("SchedFile"), StoredWeek());
}

TEST_F(SchedulePages, OpeningAndLeavingTheSchedulesWritesNothing)
{
    ASSERT_TRUE(StoreFV("SchedFile", StoredWeek()));
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        sheet.SetActivePage(kSchedules);
        sheet.SetActivePage(0);
        EXPECT_FALSE(sheet.IsApplyEnabled());
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    EXPECT_EQ(changed, -5);
    EXPECT_EQ(FV("SchedFile"), StoredWeek());
}

TEST_F(SchedulePages, AFifthTargetIsRefusedAndTheChangedAssignmentIsStoredAndTold)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_FALSE(Items(sheet, 1002).contains(kName)) << "never this M5100 itself";
        for (const char* name : {"FCU_1", "FCU_2", "VAV_1", "UV_1"})
            AddTarget(sheet, name);
        messages().clear();
        AddTarget(sheet, "FCU_3");
        EXPECT_EQ(messages().texts(), QStringList({"Can not add. Max. 4 controllers can be scheduled by this M5100. "
                                                   "Already 4 controllers are scheduled by this M5100"}));
        EXPECT_EQ(Items(sheet, 1003), QStringList({"FCU_1", "FCU_2", "UV_1", "VAV_1"}));
        EXPECT_TRUE(Items(sheet, 1002).contains("FCU_3"));
        Press(sheet, pluginkit::IDOK_BUTTON);
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(FV("AssignFile"), "011e00000001" "011f00000001" "012000000001" "012100000001");
    EXPECT_FALSE(KeypaneCalls().isEmpty()) << "the operator displays are told";

    // Opened again: the four are listed as scheduled, sorted; one taken out and OK frees its slot.
    Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_EQ(Items(sheet, 1003), QStringList({"FCU_1", "FCU_2", "UV_1", "VAV_1"}));
        auto* scheduled = On<QListWidget>(sheet, kAssign, 1003);
        scheduled->setCurrentRow(1);
        On<QPushButton>(sheet, kAssign, 1005)->click();
        EXPECT_EQ(Items(sheet, 1003), QStringList({"FCU_1", "UV_1", "VAV_1"}));
        Press(sheet, pluginkit::IDOK_BUTTON);
        return sheet.result();
    });
    EXPECT_EQ(FV("AssignFile"), "011e00000001" "000000000000" "012000000001" "012100000001");
}

// make screenshots: the Schedules and Schedule Assign pages.
TEST_F(SchedulePages, Look)
{
    ASSERT_TRUE(StoreFV("SchedFile", StoredWeek()));
    Show([&](pluginkit::PropertySheet& sheet) {
        sheet.SetActivePage(kSchedules);
        testsupport::screenshot(&sheet, QStringLiteral("m5100-schedules"));
        AddTarget(sheet, "FCU_1");
        testsupport::screenshot(&sheet, QStringLiteral("m5100-schedule-assign"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
}

} // namespace
