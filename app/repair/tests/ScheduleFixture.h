#pragma once
// What the tests of the schedule-assignment steps share: network "N1", the VN36A's schedule and
// shed outputs, the M5100's schedule outputs and the shed inputs in the private catalogues, and
// assignment entries written into the devices' files.
#include "RepairFixture.h"

namespace scheduletest {

// Entry n of a VN36A file is driven by output n + 42 (schedules) or n + 16 (loads), entry n of an
// M5100's by n + 24.
inline QString VN36ASchedule(int n)
{
    return QStringLiteral("nvoSchedule_%1").arg(n);
}
inline QString VN36ALoad(int n)
{
    return QStringLiteral("nvoLoadShed_%1").arg(n);
}
inline QString M5100Schedule(int n)
{
    return QStringLiteral("nvoSchedule_%1").arg(n);
}

} // namespace scheduletest

class ScheduleAssignmentTest : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"Network_Name\" = 'N1'");
        std::vector<repairtest::CatalogueNV> vn36a;
        for (int n = 15; n <= 34; ++n) {
            vn36a.push_back({scheduletest::VN36ASchedule(n), n + 42, true});
            vn36a.push_back({scheduletest::VN36ALoad(n), n + 16, true});
        }
        repairtest::AddCatalogueNVs(ctype::VN36A, vn36a);
        std::vector<repairtest::CatalogueNV> m5100;
        for (int n = 1; n <= 4; ++n)
            m5100.push_back({scheduletest::M5100Schedule(n), n + 24, true});
        repairtest::AddCatalogueNVs(ctype::M5100, m5100);
        repairtest::AddCatalogueNVs(ctype::FCU, {{QStringLiteral("nviDlcShed"), 60, false}});
        std::vector<repairtest::CatalogueNV> loopSheds;
        repairtest::AddNumberedNVs(loopSheds, QStringLiteral("nviDlcShedIn_"), 54, 18, false);
        repairtest::AddCatalogueNVs(ctype::VN36C, loopSheds);
    }

    // A VN36C with its 18 loops, loop k named "Loop k".
    ControllerData AddVN36C(int node, const QString& name)
    {
        const ControllerData vn36c = AddBindableController(node, name, ctype::VN36C);
        EXPECT_EQ(Db().AddToObjectTable(m_networkId, 1, static_cast<unsigned char>(node)), 1);
        Db().ExecuteSQL("UPDATE \"Objects\" SET \"Object_Name\" = 'Loop ' || \"Object_ID\" WHERE \"Controller_ID\" = ?",
                        {node});
        return vn36c;
    }
    // Entry n of an assignment file names the controller at node (subnet 1) and, for a VN36C, a loop.
    static void Assign(repairtest::Image& image, int n, int node, int object = 0)
    {
        const bool m5100 = image.Name() == QLatin1String("AssignFile");
        const QString number = QString::number(n);
        image.Byte((m5100 ? "subnet_" : "SubnetID_") + number, 1)
            .Byte((m5100 ? "node_" : "NodeID_") + number, node)
            .Word((m5100 ? "ObjectId_" : "ObjectID_") + number, object);
        if (m5100)
            image.Word("ScheduleId_" + number, 3);
        else if (image.Name() == QLatin1String("Schedule_Assignment_Table"))
            image.Word("ScheduleID_" + number, 3);
        else
            image.Byte("LoadNumber_" + QString::number(n - 15), 4);
    }
    static repairtest::Image Schedules() { return repairtest::Image(ctype::VN36A, "Schedule_Assignment_Table"); }
    static repairtest::Image Loads() { return repairtest::Image(ctype::VN36A, "Load_Assignment_File"); }
    static repairtest::Image M5100File() { return repairtest::Image(ctype::M5100, "AssignFile"); }
    // "Scheduled|DLCShed" of a controller row.
    QString Counts(const QString& name)
    {
        return Rows("SELECT \"Scheduled\", \"DLCShed\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name})
            .value(0);
    }
    void SetCounts(const QString& name, int scheduled, int shed)
    {
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Scheduled\" = ?, \"DLCShed\" = ? WHERE \"Controller_Name\" = ?",
                        {scheduled, shed, name});
    }
};
