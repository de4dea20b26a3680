// The thermostat's schedule followers: the candidates of its network, the bindings of
// "nvoOccSchedule" made and removed with the controllers' marks and the objects' counts, the failures
// told in one message, and the schedule section of the report.
#include "CCorvexProjectDatabase.h"
#include "CNVBindHelper.h"
#include "EnumLists.h"
#include "K2410Fixture.h"
#include "K2410Report.h"
#include "Schedule.h"

#include <QFile>

namespace {

using k2410::ApplyScheduleFollowers;
using k2410::ReadScheduleCandidates;
using k2410::ReadScheduleFollowers;

// Fixture with a thermostat and four more controllers on its network. ApplyScheduleFollowers()
// takes the old and the new follower list and changes the bindings; the helpers read the effects
// straight from the database: the bindings, the mark of a controller and the count of an object.
class ScheduleFollowersTest : public K2410Test {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the controllers are added to the project it makes,
        // and Begin() comes last, when all four exist.
        K2410Test::SetUp();
        ASSERT_TRUE(Add("VAV II_1", ctype::VAVII, 21));
        ASSERT_TRUE(Add("FCU_1", ctype::FCU, 22));
        ASSERT_TRUE(Add("VN36C_1", ctype::VN36C, 23));
        ASSERT_TRUE(Add("RTU-2", ctype::K2410, 24));
        Begin();
    }
    // The thermostat's schedule bindings as "<input controller> <input NV index> <group> <tag>".
    QStringList Bindings()
    {
        // Only the network and the output controller are filled in, so the query returns every
        // binding that leaves the thermostat, whatever tool made it.
        CNVBindDetails pattern;
        pattern.Network_ID = Thermostat().Network_ID;
        pattern.Output_Controller_ID = Thermostat().Controller_ID;
        std::vector<CNVBindDetails> rows;
        Db().QueryForBindingDetails(pattern, rows, 0);
        QStringList texts;
        for (const CNVBindDetails& row : rows) {
            QString name;
            // A binding row holds the follower's subnet and number and no name, so the name is
            // looked up for a readable comparison.
            Db().GetControllerNameFromID(row.Network_ID, std::uint8_t(row.Input_Subnet_ID),
                                         std::uint8_t(row.Input_Controller_ID), name);
            texts << QStringLiteral("%1 %2 %3 %4").arg(name).arg(row.Input_NV_Index).arg(row.SN_or_Group).arg(
                         row.Explicit_Binding);
        }
        return texts;
    }
    int Marked(const char* controller)
    {
        // The mark belongs to a whole controller; followers that are objects are counted in their
        // own table.
        return Value("SELECT \"Scheduled\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {controller}).toInt();
    }
    int Count(const char* object)
    {
        // A count and not a mark, because one object may follow several schedules.
        return Value("SELECT \"Scheduled\" FROM \"Objects\" WHERE \"Object_Name\" = ?", {object}).toInt();
    }
    void SetCount(const char* object, int count)
    {
        Db().ExecuteSQL("UPDATE \"Objects\" SET \"Scheduled\" = ? WHERE \"Object_Name\" = ?", {count, object});
    }
    // Takes the index from the catalogue, so the expected bindings do not depend on fixed numbers.
    int Index(int type, const char* nv) { return pluginkit::CatalogueNV(type, nv)->NV_Index; }
};

TEST_F(ScheduleFollowersTest, AddingAndRemovingAControllerAndAnObject)
{
    const QStringList candidates = ReadScheduleCandidates(Thermostat());
    EXPECT_TRUE(candidates.contains("VAV II_1"));
    EXPECT_TRUE(candidates.contains("RTU-2")) << "another thermostat may follow";
    EXPECT_TRUE(candidates.contains("VN36C_1:ControlLoop_3"));
    EXPECT_FALSE(candidates.contains("RTU-1")) << "never the thermostat itself";
    EXPECT_FALSE(candidates.contains("VN36C_1")) << "a plant controller follows by its objects";

    // One follower of each form: a controller by its name, and an object as the controller's name,
    // a colon and the object's name.
    const QStringList followers{"VAV II_1", "VN36C_1:ControlLoop_3"};
    const k2410::FollowerChanges added = ApplyScheduleFollowers(context(), {}, followers);
    EXPECT_FALSE(added.Failed()) << added.Message().toStdString();
    // Loops count from 1 and their inputs from 0, so ControlLoop_3 is bound to "nviTodEventIn_2".
    // Both bindings share group 16 and the tag -303, which marks them as made for the schedule.
    EXPECT_EQ(Bindings(), (QStringList{QString("VAV II_1 %1 16 -303").arg(Index(ctype::VAVII, "nviTodEvent")),
                                       QString("VN36C_1 %1 16 -303").arg(Index(ctype::VN36C, "nviTodEventIn_2"))}));
    EXPECT_EQ(Marked("VAV II_1"), 1);
    EXPECT_EQ(Count("ControlLoop_3"), 1);
    EXPECT_EQ(ReadScheduleFollowers(Thermostat()), followers) << "read back from the bindings";
    // A follower leaves the candidates while it is bound and, as shown below, returns once it is
    // removed.
    EXPECT_FALSE(ReadScheduleCandidates(Thermostat()).contains("VAV II_1"));
    EXPECT_FALSE(ReadScheduleCandidates(Thermostat()).contains("VN36C_1:ControlLoop_3"));

    // Only the difference between the two lists is acted on: the loop is in the old list alone and
    // is unbound, while "VAV II_1" is in both and keeps its binding.
    const k2410::FollowerChanges removed = ApplyScheduleFollowers(context(), followers, {"VAV II_1"});
    EXPECT_FALSE(removed.Failed());
    EXPECT_EQ(Bindings().size(), 1);
    EXPECT_EQ(Count("ControlLoop_3"), 0);
    EXPECT_TRUE(ReadScheduleCandidates(Thermostat()).contains("VN36C_1:ControlLoop_3"));
    ApplyScheduleFollowers(context(), {"VAV II_1"}, {});
    EXPECT_TRUE(Bindings().isEmpty());
    EXPECT_EQ(Marked("VAV II_1"), 0);
}

TEST_F(ScheduleFollowersTest, AnObjectOfTwoSchedulesAndRefusedBindings)
{
    // Stands for a schedule elsewhere that the loop follows already.
    SetCount("ControlLoop_5", 1);
    ApplyScheduleFollowers(context(), {}, {"VN36C_1:ControlLoop_5"});
    EXPECT_EQ(Count("ControlLoop_5"), 2) << "it follows another schedule too";
    const k2410::FollowerChanges removed = ApplyScheduleFollowers(context(), {"VN36C_1:ControlLoop_5"}, {});
    EXPECT_FALSE(removed.Failed());
    EXPECT_TRUE(Bindings().isEmpty()) << "unbound whatever its count";
    // Removing takes one off the count and does not clear it, so 2 goes back to 1 and the other
    // schedule's share stays.
    EXPECT_EQ(Count("ControlLoop_5"), 1);

    // The pair is bound already (by another tool's tag): the binding is refused, and nothing is marked.
    pluginkit::CNVBindHelper helper(short(Thermostat().Network_ID));
    const ControllerData fcu = Record("FCU_1"), thermostat = Thermostat();
    // Makes the same pair with the tag -1 beforehand; the result 1 means that it was bound, which
    // the refusal below depends on.
    ASSERT_EQ(helper.BindNVsMarkingControllers(&thermostat, &fcu, "nvoOccSchedule", "nviTodEvent", 0, 2, -1), 1);
    // One refused follower does not stop the rest: "FCU_1" is reported and stays unmarked, while
    // "VAV II_1" is bound and marked.
    const k2410::FollowerChanges refused = ApplyScheduleFollowers(context(), {}, {"FCU_1", "VAV II_1"});
    EXPECT_EQ(refused.notAdded, QStringList{"FCU_1"});
    EXPECT_EQ(refused.Message(), "Failed to add binding for FCU_1");
    EXPECT_EQ(Marked("FCU_1"), 0);
    EXPECT_EQ(Marked("VAV II_1"), 1);

    // A name that no controller has cannot be unbound. It is reported, and the next follower in
    // the list is still removed.
    const k2410::FollowerChanges gone = ApplyScheduleFollowers(context(), {"Deleted_1", "VAV II_1"}, {});
    EXPECT_EQ(gone.notRemoved, QStringList{"Deleted_1"});
    EXPECT_EQ(gone.Message(), "Failed to remove binding for Deleted_1");
    EXPECT_EQ(Marked("VAV II_1"), 0);
}

TEST_F(ScheduleFollowersTest, AVN36CLoopWithoutAStoredNameIsListedAndFollowsByItsDefaultName)
{
    // Empties the name of one loop; the default name then shown is "Control_Loop_4", which has one
    // more underscore than the stored form.
    Db().ExecuteSQL("UPDATE \"Objects\" SET \"Object_Name\" = '' WHERE \"Object_Name\" = 'ControlLoop_4'");
    const QStringList candidates = ReadScheduleCandidates(Thermostat());
    EXPECT_TRUE(candidates.contains("VN36C_1:Control_Loop_4")) << candidates.join(", ").toStdString();
    // An empty name must not be listed as it is, since a bare colon could not be traced back to a
    // loop.
    EXPECT_FALSE(candidates.contains("VN36C_1:"));

    const QStringList followers{"VN36C_1:Control_Loop_4"};
    const k2410::FollowerChanges added = ApplyScheduleFollowers(context(), {}, followers);
    EXPECT_FALSE(added.Failed()) << added.Message().toStdString();
    EXPECT_EQ(Bindings(), QStringList{QString("VN36C_1 %1 16 -303").arg(Index(ctype::VN36C, "nviTodEventIn_3"))});
    // Listing, binding and reading back must all use the same default name; otherwise the follower
    // would be bound but could not be found again for removal.
    EXPECT_EQ(ReadScheduleFollowers(Thermostat()), followers);
}

TEST(ScheduleEvents, TimesAndStatesAsTheReportShowsThem)
{
    // Minutes since midnight become a 12-hour time: 0 is 12:00am, 750 is 12:30pm and 785 is
    // 01:05pm. States 0, 1 and 3 print OC, UO and SB; states 2 and 7 give ten blanks, the width of
    // a printed event, so the columns stay in line.
    const struct {
        int minutes, state;
        const char* text;
    } cases[] = {
        {8 * 60 + 30, 0, "08:30am OC"}, {12 * 60 + 30, 1, "12:30pm UO"}, {13 * 60 + 5, 3, "01:05pm SB"},
        {0, 0, "12:00am OC"},           {23 * 60 + 59, 0, "11:59pm OC"}, {0, 7, "          "},
        {9 * 60, 2, "          "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(k2410::ScheduleEventText(c.minutes, c.state), c.text) << c.minutes << " " << c.state;
}

TEST_F(ScheduleFollowersTest, WithoutAStoredScheduleTheGridIsStored)
{
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'nciDaySchedule'");
    EXPECT_TRUE(k2410::ReadDaySchedule(Thermostat()).isEmpty());
    // 8 digits and 120 zeros make 128, the 64 bytes of a week.
    const QString week = "01c20000" + QString(120, '0');
    ASSERT_TRUE(
        Stored([&](pluginkit::CImageSet& images) { return k2410::StoreDaySchedule(images, Thermostat(), week); }));
    // The store must create the row that was deleted, not only update one.
    EXPECT_EQ(FV("nciDaySchedule"), week);
}

TEST_F(ScheduleFollowersTest, TheReportSection)
{
    pluginkit::CConfigImage schedule = pluginkit::CConfigImage::FV(Thermostat(), "nciDaySchedule");
    // Splits the time over two fields: 17:30 is 1050 minutes, 4 * 256 + 26, so 26 goes to the low
    // field and 4 to the high one.
    const auto event = [&](int e, int day, int minutes, int state) {
        schedule.SetByte(QString("event%1TimeLow_%2").arg(e).arg(day), std::uint8_t(minutes % 256));
        schedule.SetBits(QString("event%1TimeHigh_%2").arg(e).arg(day), short(minutes / 256));
        schedule.SetBits(QString("event%1State_%2").arg(e).arg(day), short(state));
    };
    event(1, 1, 8 * 60, 0);
    event(2, 1, 17 * 60 + 30, 1);
    // Minute 0 is a real time. The state alone decides whether a cell is empty, so this one prints
    // as 12:00am SB.
    event(1, 7, 0, 3);
    // The edits are only in memory until now, and the report reads the stored image.
    ASSERT_TRUE(schedule.Store());
    ApplyScheduleFollowers(context(), {}, {"VAV II_1"});

    const QString report = ReportText();

    const auto heading = [](const QString& text) { return "\n" + text + "\n" + QString(text.size(), '-'); };
    // The padding rounds down for a text of odd length. Each tab counts as one character in the
    // size, which matters for the legend line below.
    const auto centred = [](const QString& text, char rule) {
        return "\n" + QString(70, rule) + "\n" + QString((70 - text.size()) / 2, ' ') + text + "\n" + QString(70, rule);
    };
    const QString blank(10, ' '), gap(4, ' ');
    QString expected = "\n" + centred("Schedule Page", '=') +
                       heading(QString(8, ' ') + "     Event1     Event2     Event3     Event4");
    const char* days[] = {"Sun ", "Mon ", "Tue ", "Wed ", "Thu ", "Fri ", "Sat ", "Hol "};
    // A row is a five-character day label and four cells of a 4-space gap and 10 characters, 61 in
    // all, empty cells included, so each dash line has the same length.
    for (int day = 0; day < 8; ++day) {
        QString line = QString(days[day]) + ":";
        for (int e = 1; e <= 4; ++e) {
            QString text = blank;
            if (day == 1 && e == 1)
                text = "08:00am OC";
            else if (day == 1 && e == 2)
                text = "05:30pm UO";
            else if (day == 7 && e == 1)
                text = "12:00am SB";
            line += gap + text;
        }
        expected += heading(line);
    }
    expected += heading("Scheduled Controllers") + heading("VAV II_1") + "\n" +
                centred("OC = Occupied  \tUO = Unoccupied  \tSB = Standby  \t UC = Unconfigured", '=') +
                centred("End of Schedule Page", '*') + "\n\n";
    // The section is compared as one text from title to end banner, so the followers and the
    // legend must come directly after the grid.
    EXPECT_TRUE(report.contains(expected)) << report.toStdString();
}

} // namespace
