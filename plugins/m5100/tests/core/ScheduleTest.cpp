// The weekly schedule between its file and the control, the assignment of targets to the four
// slots with their bindings, building-manager entries and object counts, and the report's lines.
#include "CatalogueFields.h"
#include "M5100Fixture.h"
#include "M5100Report.h"
#include "ScheduleAssignment.h"
#include "WeeklySchedule.h"

#include <QFile>

namespace {

using m5100::CScheduleAssignment;

TEST(WeeklySchedule, TheControlShowsEachDaysEventsInTimeOrder)
{
    // Sunday: occupied 1 06:00, occupied 2 12:30, unoccupied 1 11:00, unoccupied 2 18:00.
    const QString sunday = "060001" "0c1e01" "0b0002" "120002";
    const QString image = sunday + QString("000000").repeated(24);
    const QString control = m5100::ControlTextOf(image);
    EXPECT_EQ(control.left(10 + 24), "0001000004" "060001" "0b0002" "0c1e01" "120002");
    EXPECT_EQ(control.size(), 10 + 168);
    EXPECT_EQ(m5100::ImageOf(control), image);
    // A short image loads the cells it holds.
    EXPECT_EQ(m5100::ControlTextOf(sunday.left(12)), "0001000004" "060001" "0c1e01");
    EXPECT_EQ(m5100::ControlTextOf(sunday.left(18)), "0001000004" "060001" "0b0002" "0c1e01");
}

TEST(ReportRules, TimesOfTheScheduleSection)
{
    const struct {
        int h, m;
        const char* text;
    } cases[] = {{13, 5, "01:05pm"}, {12, 30, "12:30pm"}, {0, 30, "12:30am"}, {9, 5, "09:05am"},
                 {23, 59, "11:59pm"}, {11, 0, "11:00am"}, {0, 0, "       "}};
    for (const auto& c : cases)
        EXPECT_EQ(m5100::ReportTime(c.h, c.m), c.text) << c.h << ":" << c.m;
}

class AssignmentTest : public M5100Test {
protected:
    void SetUp() override
    {
        M5100Test::SetUp();
        for (const auto& [name, type, node] : {std::tuple{"FCU_1", int(ctype::FCU), 30}, {"FCU_2", ctype::FCU, 31},
                                               {"VAV_1", ctype::VAVII, 32}, {"UV_1", ctype::UnitVent, 33},
                                               {"TDX_1", ctype::VN36C, 34}})
            ASSERT_NE(Add(name, type, node), nullptr) << name;
    }
    QString ObjectName(const char* controller, int id)
    {
        const ControllerData c = Record(controller);
        CObjectData object;
        object.Network_ID = c.Network_ID;
        object.Subnet_ID = c.Subnet_ID;
        object.Controller_ID = c.Controller_ID;
        object.Object_ID = std::uint8_t(id);
        EXPECT_TRUE(Db().GetSingleObject(object));
        return object.Object_Name;
    }
    int Scheduled(const char* controller, int id)
    {
        const ControllerData c = Record(controller);
        CObjectData object;
        object.Network_ID = c.Network_ID;
        object.Subnet_ID = c.Subnet_ID;
        object.Controller_ID = c.Controller_ID;
        object.Object_ID = std::uint8_t(id);
        EXPECT_TRUE(Db().GetSingleObject(object));
        return object.Scheduled;
    }
    // The bindings from this M5100: "output>input-controller:input index|value".
    QStringList Bindings()
    {
        const ControllerData self = M5100();
        QSqlQuery q = Db().Query(
            QStringLiteral("SELECT \"Output_NV_Index\", \"Input_Controller_ID\", \"Input_NV_Index\", "
                           "\"Explicit_Binding\" FROM \"Controller_Binding\" WHERE \"Output_Controller_ID\" = ? "
                           "ORDER BY \"Output_NV_Index\""),
            {int(self.Controller_ID)});
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1>%2:%3|%4")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toInt());
        return rows;
    }
};

TEST_F(AssignmentTest, SlotsBindTheirOutputsToTheTargetsScheduleInputs)
{
    CScheduleAssignment assignment(M5100());
    assignment.Load();
    const QStringList offered = assignment.UnscheduledNames();
    EXPECT_FALSE(offered.contains(kName)) << "never this M5100 itself";
    const QString object3 = "TDX_1:" + ObjectName("TDX_1", 3);
    EXPECT_TRUE(offered.contains("FCU_1"));
    EXPECT_TRUE(offered.contains(object3)) << offered.join(", ").toStdString();
    assignment.Begin();
    for (const char* name : {"FCU_1", "VAV_1"})
        ASSERT_TRUE(assignment.Add(name));
    ASSERT_TRUE(assignment.Add(object3));
    ASSERT_TRUE(assignment.Add("UV_1"));
    EXPECT_FALSE(assignment.Add("FCU_2")) << "a fifth target";
    QStringList failed;
    EXPECT_TRUE(assignment.Apply(&failed));
    EXPECT_TRUE(failed.isEmpty()) << failed.join(", ").toStdString();

    const auto index = [](int type, const char* nv) { return pluginkit::CatalogueNV(type, nv)->NV_Index; };
    const int out0 = index(ctype::M5100, "nvoOccSchedule0");
    EXPECT_EQ(Bindings(), QStringList({QStringLiteral("%1>30:%2|-200").arg(out0).arg(index(ctype::FCU, "nviTodEvent")),
                                       QStringLiteral("%1>32:%2|-200").arg(out0 + 1).arg(index(ctype::VAVII, "nviTodEvent")),
                                       QStringLiteral("%1>34:%2|-200").arg(out0 + 2).arg(index(ctype::VN36C, "nviTodEventIn_2")),
                                       QStringLiteral("%1>33:%2|-200").arg(out0 + 3).arg(index(ctype::UnitVent, "nviTodEvent"))}));
    EXPECT_EQ(Scheduled("TDX_1", 3), 1);
    EXPECT_EQ(FV("AssignFile"), "011e00000001" "012000000001" "012200030001" "012100000001");
    QStringList listed;
    Db().Get_List_of_HMR_scheduled_controllers(M5100().Network_ID, kName, listed);
    EXPECT_EQ(listed, QStringList({"FCU_1", "VAV_1", "UV_1"}));

    // Taken out and put back before OK: nothing changes; taken out for good: its slot and binding go.
    CScheduleAssignment again(M5100());
    again.Load();
    EXPECT_FALSE(again.Modified());
    again.Begin();
    EXPECT_EQ(again.ScheduledNames(), QStringList({"FCU_1", "VAV_1", object3, "UV_1"}));
    ASSERT_TRUE(again.Remove("VAV_1"));
    ASSERT_TRUE(again.Add("VAV_1"));
    ASSERT_TRUE(again.Remove(object3));
    EXPECT_TRUE(again.Apply(&failed));
    EXPECT_TRUE(failed.isEmpty()) << failed.join(", ").toStdString();
    EXPECT_EQ(Bindings().size(), 3);
    EXPECT_EQ(Scheduled("TDX_1", 3), 0);
    EXPECT_EQ(FV("AssignFile"), "011e00000001" "012000000001" "000000000000" "012100000001");
}

TEST_F(AssignmentTest, ASlotOfADeletedControllerIsClearedOnLoading)
{
    ASSERT_TRUE(StoreFV("AssignFile", "011e00000001" "017700000001" "000000050000" "000000000000"));
    CScheduleAssignment assignment(M5100());
    assignment.Load();
    EXPECT_TRUE(assignment.Modified());
    EXPECT_EQ(assignment.ScheduledNames(), QStringList{"FCU_1"});
    EXPECT_EQ(assignment.node[1], 0);
    EXPECT_EQ(assignment.objectId[2], 0);
    EXPECT_EQ(assignment.objectId[0], 0);
}

TEST_F(AssignmentTest, TheReportsLines)
{
    const QString path = m_dir.file("report.txt");
    const auto write = [&] {
        FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
        m5100::WriteReport(context(), file);
        std::fclose(file);
        QFile read(path);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return QString::fromLatin1(read.readAll());
    };
    ASSERT_NE(Add("M5100_5", ctype::M5100, 5), nullptr);
    const ControllerData fifth = Record("M5100_5");
    ASSERT_NE(Db().SetFVDataInProjDbs(fifth.Network_ID, fifth.Subnet_ID, fifth.Controller_ID, QStringLiteral("SchedFile"),
                                      "0d0501" "000000" "120002" "000000" + QString("000000").repeated(24)),
              0);
    context().Begin(Record("M5100_5"));
    QString text = write();
    EXPECT_TRUE(text.startsWith("\n/" + QString(71, '*') + "/\n\nCONFIGURATION SUMMARY FOR M5100\n\n")) << text.left(120).toStdString();
    EXPECT_TRUE(text.contains("Subnet ID\t001\nController ID\t005\n\n"));
    EXPECT_TRUE(text.contains("\t\tNIL\n"));
    EXPECT_TRUE(text.contains("\tDisplay Temperature\t\t: Is SET\n"));
    EXPECT_TRUE(text.contains("\tHeating Occ. Setpoint\t: 69.80 Deg F\tHeating Unocc. Setpoint\t: 59.00 Deg F\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\tStage 2\t\t: 6 Cycles/h\n"));
    EXPECT_FALSE(text.contains("\tStage 3\t\t:"));
    EXPECT_TRUE(text.contains("\n\tSUNDAY   \t 01:05pm     06:00pm     " + QString(2 + 24, ' ') + "\n\tMONDAY")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("/\n"));

    CScheduleAssignment assignment(Record("M5100_5"));
    assignment.Load();
    assignment.Begin();
    ASSERT_TRUE(assignment.Add("FCU_2"));
    assignment.Apply();
    text = write();
    EXPECT_TRUE(text.contains("\tScheduled controllers :\n\t\tFCU_2\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("NIL"));
}

} // namespace
