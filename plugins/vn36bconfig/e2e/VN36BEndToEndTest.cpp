// A VN36B configured through the plug-in's own code, commissioned by the program against the
// simulated VN36B, and uploaded back into a project that has moved away from what the device holds.
#include "VN36BFixture.h"

#include "CDlcSheetData.h"
#include "CVN36BContext.h"
#include "DlcImage.h"
#include "DlcLoadObjects.h"
#include "ScheduleBindings.h"
#include "VN36BPlugin.h"

#include <QSqlQuery>

namespace {

// The VN36B's applications in the project, table by table.
constexpr const char* kApplicationTables[] = {
    "AlarmConfig",          "TrendConfig",           "TrendPointConfig",        "WeeklyConfig",
    "DailyConfig",          "HolidayConfig",         "TemporaryConfig",         "GlobalSchedule",
    "MasterWeeklyMapTable", "MasterHolidayMapTable", "MasterTemporaryMapTable", "ShiftedSchedConfig",
    "FollowerSchedConfig",  "ScheduleAssignment"};

class VN36BEndToEndTest : public vn36btest::VN36BProjectTest {
protected:
    void SetUp() override
    {
        VN36BProjectTest::SetUp();
        m_plugins.reset(); // the shipped plug-ins from here on
        m_plant = Add("PLANT_1", ctype::VN36C, "00a0b1c2d3e6");
        m_vav = Add("VAV_1", ctype::VAVII, "00a0b1c2d3e7");
        ASSERT_TRUE(m_plant && m_vav);
        FillControllerData(*m_vn36b, m_record);
        ASSERT_EQ(Db().Get_Controller_Key(m_record), 1);
        m_context.Begin(m_record);
        ASSERT_TRUE(m_context.FindControllerIndex());
        m_context.m_nDlcDataMode = vn36b::DlcUploadedImage; // limits stored as given
        testsupport::messages().clear();
    }

    // What the plug-in's pages store on OK: the master schedule assigned to the VAV and to one of the
    // VN36C's objects (in place of the fixture's AHU, which has no schedule input) with their
    // schedule bindings, and a demand-limit configuration with the master schedule, the VN36C as
    // pulse meter and one load that sheds the VAV and another of the VN36C's objects.
    void Configure()
    {
        CScheduleAssignList entries;
        for (auto [target, object] : {std::pair{m_vav, std::uint16_t(0)}, std::pair{m_plant, std::uint16_t(3)}}) {
            auto entry = std::make_unique<CScheduleAssignInfo>();
            entry->ushDeviceID = std::uint16_t(target->GetControllerType());
            entry->ushNetworkID = std::uint16_t(target->GetNetworkID());
            entry->ushSubnetID = target->GetSubnetID();
            entry->ushNodeID = target->GetNodeID();
            entry->nObjectID = object;
            entry->nGlobalScheduleID = 1;
            entries.push_back(std::move(entry));
        }
        Db().Query("DELETE FROM \"ScheduleAssignment\" WHERE \"nVN36BID\" = ?", {qint64(m_vn36bId)});
        int mode = 0;
        ASSERT_EQ(Db().AddVN36BSchedAssignInfo(m_vn36bId, &entries, 1, mode), 1);
        CScheduleAssignMap before;
        QStringList failed;
        vn36b::CreateScheduleBindings(m_context, &before, &failed);
        ASSERT_TRUE(failed.isEmpty()) << failed.join(", ").toStdString();

        StoreDlc([&](vn36b::CDlcSheetData& sheet) {
            vn36b::CDlcConfigData& data = sheet.m_DlcData;
            data.m_nGlobalScheduleKey = 1;
            data.m_nPulseMeterSubnet = m_plant->GetSubnetID();
            data.m_nPulseMeterNode = m_plant->GetNodeID();
            data.m_nOccupiedPeakSetpoint = 1500;
            data.m_nStagingInterval = 40;
            vn36b::CDlcLoadEntry& load = data.m_aLoads[0];
            load.m_nLoadNumber = 0;
            load.m_strLoadName = "Chillers";
            load.m_nShedMethod = 1;
            load.m_nMinShedTime = 5;
            load.m_nMaxShedTime = 9;
            ShedObjects(sheet, 0, {"VAV_1", "PLANT_1:ControlLoop_2"});
        });
    }
    // The project moves away from the device: the applications' rows gone, their schedule bindings
    // undone, and another demand-limit configuration that sheds nothing.
    void MoveProjectAway()
    {
        CScheduleAssignMap before;
        int status = 0;
        ASSERT_EQ(Db().GetVN36BSchedAssignInfo(m_vn36bId, &before, QString(), status), 1);
        CScheduleAssignList none;
        int mode = 0;
        ASSERT_EQ(Db().AddVN36BSchedAssignInfo(m_vn36bId, &none, 1, mode), 1); // the targets released
        for (const char* table : kApplicationTables)
            Db().Query(QStringLiteral("DELETE FROM \"%1\" WHERE \"nVN36BID\" = ?").arg(QLatin1String(table)),
                       {qint64(m_vn36bId)});
        QStringList failed;
        vn36b::CreateScheduleBindings(m_context, &before, &failed);
        StoreDlc([](vn36b::CDlcSheetData& sheet) {
            sheet.m_DlcData.m_nOccupiedPeakSetpoint = 900;
            sheet.m_DlcData.m_nPulseMeterNode = 0;
            ShedObjects(sheet, 0, {});
        });
    }
    template <class Steps> void StoreDlc(Steps steps)
    {
        vn36b::CDlcSheetData sheet(m_context);
        sheet.LoadDlcData(false, false);
        steps(sheet);
        sheet.SaveDlcConfigFile();
        sheet.SaveLoadAssignmentFile();
    }
    // The load holds the texts as the select-load-object dialog leaves it, applied as OK does.
    static void ShedObjects(vn36b::CDlcSheetData& sheet, int position, const QStringList& texts)
    {
        vn36b::SetLoadObjects(sheet, position, texts);
        QStringList refused;
        vn36b::ApplyLoadObjectChanges(sheet, &refused);
        vn36b::CommitObjectLists(sheet);
        EXPECT_TRUE(refused.isEmpty()) << refused.join(", ").toStdString();
    }

    // Everything of the VN36B's applications the project holds: each table's rows, the two
    // demand-limit file variables, the VN36B's bindings and the shed counts.
    QStringList Project()
    {
        QStringList all;
        for (const char* table : kApplicationTables) {
            QStringList rows = testsupport::queryRows(
                Db(), QStringLiteral("SELECT * FROM \"%1\" WHERE \"nVN36BID\" = ?").arg(QLatin1String(table)),
                {qint64(m_vn36bId)});
            rows.sort();
            all << QStringLiteral("%1: %2").arg(QLatin1String(table), rows.join(QStringLiteral(" / ")));
        }
        for (const char* name : {"Demand_Limit_Control_Config", "Load_Assignment_File"}) {
            QString image;
            Db().GetFVDataFromProjDbs(m_vn36b->GetNetworkID(), m_vn36b->GetSubnetID(), m_vn36b->GetNodeID(),
                                      QLatin1String(name), image);
            all << QStringLiteral("%1: %2").arg(QLatin1String(name), image);
        }
        QStringList bindings = Bindings();
        bindings.sort();
        all << bindings;
        all << QStringLiteral("shed: VAV_1 %1, PLANT_1 object 2 %2")
                   .arg(Value("SELECT \"DLCShed\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'VAV_1'").toInt())
                   .arg(Value("SELECT \"DLCShed\" FROM \"Objects\" WHERE \"Controller_ID\" = ? AND \"Object_ID\" = 2",
                              {m_plant->GetNodeID()})
                            .toInt());
        return all;
    }
    // The VN36B's bindings: "output index -> target.input index group origin".
    QStringList Bindings()
    {
        return testsupport::queryRows(
            Db(),
            "SELECT b.\"Output_NV_Index\" || ' -> ' || i.\"Controller_Name\" || '.' || b.\"Input_NV_Index\" || ' ' || "
            "b.\"SN_or_Group\" || ' ' || b.\"Explicit_Binding\" FROM \"Controller_Binding\" b "
            "JOIN \"Controllers\" i ON i.\"Network_ID\" = b.\"Network_ID\" AND i.\"Subnet_ID\" = b.\"Input_Subnet_ID\" "
            "AND i.\"Controller_ID\" = b.\"Input_Controller_ID\" "
            "WHERE b.\"Output_Subnet_ID\" = ? AND b.\"Output_Controller_ID\" = ?",
            {m_vn36b->GetSubnetID(), m_vn36b->GetNodeID()});
    }
    QString Messages() const { return testsupport::messages().texts().join('\n'); }

    CController* m_plant = nullptr;
    CController* m_vav = nullptr;
    ControllerData m_record;
    vn36b::CVN36BContext m_context;
};

} // namespace

TEST_F(VN36BEndToEndTest, TheDeviceHoldsWhatThePluginConfiguredAndAnUploadBringsItBack)
{
    Configure();
    const QStringList configured = Project();
    ASSERT_EQ(Bindings().size(), 4) << "two schedule bindings and two shed bindings";

    ASSERT_EQ(m_vn36b->CommissionVN36B(1), 1) << Messages().toStdString();
    std::vector<std::uint8_t> image(VN36BDemandLimitImageSize, 0);
    ASSERT_EQ(vn36b::PreCommission(m_context, image.data()), 1);
    device.inspect([&](vn36bsim::SimController& c) {
        EXPECT_EQ(c.image, QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size())))
            << "the device holds the plug-in's demand-limit image";
        EXPECT_FALSE(c.alarms.isEmpty() || c.trends.isEmpty() || c.schedules.isEmpty());
    });
    EXPECT_EQ(Extension(vn36bplugin::kDownloadFlagsRecord), "0~0~0");

    MoveProjectAway();
    ASSERT_NE(Project(), configured);
    ASSERT_EQ(m_vn36b->UploadVN36B(), 1) << Messages().toStdString();
    EXPECT_EQ(Project(), configured) << "rows, file variables, bindings and shed counts as the plug-in stored them";
    EXPECT_EQ(Messages(), QString()) << "nothing to tell";
    EXPECT_EQ(Extension(vn36bplugin::kDownloadFlagsRecord), "1~1~1");
}
