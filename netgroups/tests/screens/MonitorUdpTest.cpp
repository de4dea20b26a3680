// The monitor over the real transport: the kit on loopback UDP, the thermostat in the lonsim program.
// A value is read, one is written, and a device that is gone reads "No Response".
#include "CMonitorNetworkGroupDlg.h"
#include "NetworkGroupFixture.h"

#include "CCommunication.h"
#include "CSpreadSheet.h"
#include "LonsimProgram.h"
#include "PatientClock.h"


namespace netgroups {
namespace {

using netgroupstest::kNetwork;

class MonitorUdp : public netgroupstest::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        QString said;
        ASSERT_TRUE(simulator.Start(dir.path(),
                                    "device THERMO type=46 neuron=04A5C1000305 domain=123456 subnet=1 node=5\n"
                                    "  nv 10 nciBypassTime 2 002d\n",
                                    &said))
            << said.toStdString();
        ASSERT_NE(CCommunication().OpenComm("", "", 0, 0x123456, 3), 0);
        AddController("THERMO", 46, 1, 5, "04A5C1000305");
        db.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                      "\"NVName\", \"NVValue\") VALUES (1, 1, 5, 46, 'nciBypassTime', '002d')");
    }
    void TearDown() override
    {
        simulator.Stop();
        ProjectTest::TearDown();
    }
    testsupport::LonsimConnection simulator;
    // Real time, but not while lonsim, left unscheduled by a loaded machine, still owes an answer.
    testsupport::PatientClock clock{[this] { return lonkit::answerAwaited() && simulator.Behind(); }};
};

TEST_F(MonitorUdp, ReadsAndWritesOverUdp)
{
    ASSERT_EQ(db.WriteNetworkGroupDetails(kNetwork, "Thermostats", {"THERMO/Bypass Time"}), 1);
    std::vector<CNetworkGroupController> group;
    ASSERT_EQ(db.ReadNetworkGroupDetails(kNetwork, "Thermostats", group), 1);
    CMonitorNetworkGroupDlg dialog(group, kNetwork);
    dialog.OnInitDialog();
    pluginkit::CSpreadSheet* grid = dialog.Grid();
    auto data = [&] {
        grid->SetCol(3);
        grid->SetRow(1);
        return grid->Text();
    };
    // 45 minutes, in the project's unit of time.
    EXPECT_EQ(data(), "2700");

    // The engineer types 90 minutes into the cell.
    data();
    grid->SetText("5400");
    ASSERT_EQ(dialog.WritePointValue(1), 1);
    dialog.OnRefresh();
    EXPECT_EQ(data(), "5400") << "read back from the device";
    QString stored;
    db.GetNVDataFromProjDbs(kNetwork, 1, 5, "nciBypassTime", stored);
    EXPECT_EQ(stored.toLower(), "005a");

    simulator.Stop();
    dialog.OnRefresh();
    EXPECT_EQ(data(), "No Response");
}

} // namespace
} // namespace netgroups
