// The restore's report of controllers and VN36C loops scheduled more than once by a network's
// VN36As and M5100s, with the devices whose bindings feed each one's schedule input.
#include "ScheduleFixture.h"

using repairtest::Image;
using scheduletest::M5100Schedule;
using scheduletest::VN36ASchedule;

namespace {

const QString kLog = QStringLiteral("duplicates.log");

QStringList Header()
{
    // The rule is 92 characters wide, narrower than the 118 of the three padded columns (36, 42
    // and 40).
    const QString rule(92, QLatin1Char('*'));
    return {"Lumetra has detected the following duplicate schedule assignments. Please remove the duplicate "
            "schedule assignments",
            rule, QString::asprintf("%-36s%-42s%-40s", "Network", "Controller/Object", "Assigned To"), rule};
}

QString Row(const QString& network, const QString& name, const QString& assignedTo)
{
    // Padding fills up short values but does not cut long ones, so an overlong value shifts the
    // columns after it.
    return network.leftJustified(36) + name.leftJustified(42) + assignedTo.leftJustified(40);
}

class DuplicateAssignmentReport : public ScheduleAssignmentTest {
protected:
    void SetUp() override
    {
        ScheduleAssignmentTest::SetUp();
        // A log left by an earlier test would otherwise add lines to the comparison, or make the
        // check that no file exists fail.
        QFile::remove(platform::logFilePath(kLog));
        ahu = AddBindableController(10, "AHU1", ctype::VN36A);
        bld = AddBindableController(11, "BLD2", ctype::M5100);
        AddBindableController(20, "FCU1", ctype::FCU);
        AddBindableController(21, "FCU2", ctype::FCU);
        AddBindableController(23, "VAV", ctype::VAVII);
        AddVN36C(30, "TDX");
    }

    ControllerData ahu, bld;
};

TEST_F(DuplicateAssignmentReport, EachDuplicateIsOneRowWithTheDevicesThatDriveIt)
{
    Image schedules = Schedules();
    Assign(schedules, 15, 21); // FCU2, also in the M5100: only the user drives it, so no row
    Assign(schedules, 16, 20); // FCU1 twice
    Assign(schedules, 17, 20);
    Assign(schedules, 18, 30, 2); // TDX's loop 2 twice
    Assign(schedules, 19, 30, 2);
    Assign(schedules, 20, 30, 3); // once
    StoreFV(ahu, schedules);
    Image file = M5100File();
    Assign(file, 1, 21);
    Assign(file, 2, 23); // the VAV twice in the M5100
    Assign(file, 3, 23);
    StoreFV(bld, file);
    // The last argument decides whether a binding counts: with 1 it is the user's own and FCU2
    // gets no row, while those with -104 and -200 below name a device in the report.
    Bind("AHU1", VN36ASchedule(15), "FCU2", "nviTodEvent", 1);
    Bind("AHU1", VN36ASchedule(16), "FCU1", "nviTodEvent", -104);
    // BLD2 has no assignment for FCU1 in its file, yet it appears in that row: the last column
    // comes from the bindings, not from where the duplicates were found.
    Bind("BLD2", M5100Schedule(4), "FCU1", "nviTodEvent", -200);
    // The inputs count from 0, so loop 2 is fed through nviTodEventIn_1.
    Bind("AHU1", VN36ASchedule(18), "TDX", "nviTodEventIn_1", -104);
    Bind("BLD2", M5100Schedule(2), "VAV", "nviTodEvent", -200);

    ASSERT_EQ(m_project->ReportDuplicateScheduleAssignments(kLog), 1);

    const QStringList rows{Row("N1", "FCU1", "AHU1,BLD2"), Row("N1", "TDX:Loop 2", "AHU1"), Row("N1", "VAV", "BLD2")};
    // The whole log is compared, so a row for FCU2 or for TDX's loop 3, which is assigned once,
    // would fail here too.
    EXPECT_EQ(LogLines(kLog), Header() + rows);
}

TEST_F(DuplicateAssignmentReport, ALongNetworkNamePushesTheColumnsWithoutBeingCut)
{
    // Four characters more than the 36 of the network column.
    const QString longName(40, QLatin1Char('W'));
    Db().ExecuteSQL("UPDATE \"Networks\" SET \"Network_Name\" = ?", {longName});
    Image schedules = Schedules();
    Assign(schedules, 15, 20);
    Assign(schedules, 16, 20);
    StoreFV(ahu, schedules);
    StoreFV(bld, M5100File());
    Bind("AHU1", VN36ASchedule(15), "FCU1", "nviTodEvent", -104);

    ASSERT_EQ(m_project->ReportDuplicateScheduleAssignments(kLog), 1);

    const QStringList lines = LogLines(kLog);
    // Four header lines and one row. The check must stop the test, as the lines below index into
    // the list.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.back(), longName + QString("FCU1").leftJustified(42) + QString("AHU1").leftJustified(40));
    // The title line is 118 wide and the row 40 + 42 + 40 = 122.
    EXPECT_EQ(lines.back().size(), lines[2].size() + 4);
}

TEST_F(DuplicateAssignmentReport, NoDuplicatesNoLines)
{
    Image schedules = Schedules();
    Assign(schedules, 15, 20);
    StoreFV(ahu, schedules);
    StoreFV(bld, M5100File());
    Bind("AHU1", VN36ASchedule(15), "FCU1", "nviTodEvent", -104);

    // The report succeeds, but without a duplicate not even the header is written.
    ASSERT_EQ(m_project->ReportDuplicateScheduleAssignments(kLog), 1);
    EXPECT_FALSE(QFile::exists(platform::logFilePath(kLog)));
}

} // namespace
