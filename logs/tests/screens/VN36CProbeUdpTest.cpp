// The VN36C probe of the controller list over the real transport: the kit on loopback UDP, the device
// in the lonsim program. A device that goes silent drops out of the list.
#include "CReadAlarmsLogsDlg.h"
#include "LogsFixture.h"

#include "CCommunication.h"
#include "LonsimProgram.h"
#include "PatientClock.h"

#include <QComboBox>


namespace qenlogs {
namespace {

class VN36CProbeUdp : public logstest::LogsTest {
protected:
    void SetUp() override
    {
        LogsTest::SetUp();
        QString said;
        ASSERT_TRUE(simulator.Start(dir.path(),
                                    "device TDX-1 type=30 neuron=0A0B0C0D0E20 domain=123456 subnet=2 node=3\n"
                                    "  nv 5 nroPgmVer 6 000000000300\n",
                                    &said))
            << said.toStdString();
        ASSERT_NE(CCommunication().OpenComm("", "", 0, 0x123456, 3), 0);
        AddController("TDX-1", 30, 2, 3, 2, "0A0B0C0D0E20");
        AddController("HMR-A", 5, 1, 11);
    }
    void TearDown() override
    {
        simulator.Stop();
        LogsTest::TearDown();
    }
    QStringList Listed()
    {
        CReadAlarmsLogsDlg dialog;
        dialog.m_nNetworkId = logstest::kNetwork;
        dialog.OnInitDialog();
        QStringList names;
        auto* combo = dialog.findChild<QComboBox*>(QString::number(IDC_CONTROLLER));
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }
    testsupport::LonsimConnection simulator;
    // Real time, but not while lonsim, left unscheduled by a loaded machine, still owes an answer.
    testsupport::PatientClock clock{[this] { return lonkit::answerAwaited() && simulator.Behind(); }};
};

TEST_F(VN36CProbeUdp, ListedWhileItAnswers)
{
    EXPECT_EQ(Listed(), (QStringList{"HMR-A", "TDX-1"}));
    simulator.Stop();
    EXPECT_EQ(Listed(), (QStringList{"HMR-A"}));
}

} // namespace
} // namespace qenlogs
