// A VN36A replicated within its network and into another one: its point references as the copy
// keeps them, the report of the run and the report's file (a VN36C's copies with the shipped module:
// vn36c_e2e_tests' HostReplication).
#include "ControllerFileVariable.h"
#include "ReplicateFixture.h"
#include "ReplicateStrings.h"

#include <QFile>

namespace {

using repltest::Reference;

class ReplicateVN36ATest : public ReplicateCleanUpTest {
protected:
    void SetUp() override
    {
        ReplicateCleanUpTest::SetUp();
        m_otherId = modeltest::StoreNetworkWithSubnet(*m_project, "Net2", 1, "Hall", 0);
        // The subnets' controller numbers, which the rows alone lack.
        for (int network : {m_networkId, m_otherId})
            Db().AddEntryInUniqContIDTable(network, 1);
        m_previous = CReplicateDlg::SetReportPresenter([this](const ReplicateReport& report) {
            m_reports.push_back(report);
            m_lists.push_back(*report.lists);
        });
    }
    void TearDown() override
    {
        CReplicateDlg::SetReportPresenter(std::move(m_previous));
        ReplicateCleanUpTest::TearDown();
    }

    // A VN36A with every file variable its copy is cleaned in; its first start/stop loop "MAIN FAN"
    // refers to a local point, a remote I/O point, no point and a point of another controller.
    ControllerData AddVN36A(int node, const QString& name)
    {
        // Added as the project adds a controller, with the catalogue's rows, which the copy's rows
        // match one for one.
        ControllerData vn36a;
        vn36a.Network_ID = m_networkId;
        vn36a.Subnet_ID = 1;
        vn36a.Controller_ID = std::uint8_t(node);
        vn36a.Controller_Name = name;
        vn36a.Neuron_ID = "000000000000";
        vn36a.Controller_Type = ctype::VN36A;
        EXPECT_EQ(Db().Add_controller_to_database(vn36a), 1);
        EXPECT_EQ(Db().GetControllerDetailsFromName(m_networkId, name, vn36a), 1);
        SetFV(vn36a, Image(ctype::VN36A, "Object_Name_Table").Text("SSLoopName_0", "MAIN FAN"));
        SetFV(vn36a, "Start_Stop_Config1", Reference(0x12, 0x01) + "0803" + "0000" + Reference(0x2a, 0x08));
        // A route without selector: the copy in another network loses it.
        SetFV(vn36a, Image(ctype::VN36A, "Dial_Out_Specifier").Byte("GRSubnet_1", 2).Byte("GRNode_1", 3));
        return vn36a;
    }
    void SetFV(const ControllerData& c, const QString& name, const QString& hex)
    {
        EXPECT_EQ(Db().SetFVDataInProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, name, hex), 1) << name.toStdString();
    }
    void SetFV(const ControllerData& c, const repairtest::Image& image) { SetFV(c, image.Name(), image.Hex()); }
    void Run(CReplicateDlg& dialog, const QString& targetNetwork, const QString& pattern)
    {
        dialog.m_strSourceProject = dialog.m_strTargetProject = "Site";
        dialog.m_strSourceNetwork = "Net";
        dialog.m_strSourceController = "BM_1";
        dialog.m_strTargetNetwork = targetNetwork;
        dialog.m_strTargetController = pattern;
        dialog.OnReplicate();
    }
    ControllerData Copy(int networkId, const QString& name)
    {
        ControllerData record;
        EXPECT_EQ(Db().GetControllerDetailsFromName(networkId, name, record), 1) << name.toStdString();
        return record;
    }

    int m_otherId = 0;
    std::vector<ReplicateReport> m_reports;
    std::vector<UnconfiguredPointLists> m_lists;
    CReplicateDlg::ReportPresenter m_previous;
};

} // namespace

TEST_F(ReplicateVN36ATest, InAnotherNetworkTheCopyLosesOtherControllersPointsAndTheReportListsThem)
{
    AddVN36A(5, "BM_1");
    CReplicateDlg dialog;
    dialog.m_strCurrentProject = "Site";
    ASSERT_TRUE(dialog.OnInitDialog());
    Run(dialog, "Net2", "BM ?");
    ASSERT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    const ControllerData copy = Copy(m_otherId, "BM 1");
    EXPECT_EQ(FV(copy, "Start_Stop_Config1"), Reference(0x12, 0x01) + "0000" + "0000" + "0000");

    ASSERT_EQ(m_reports.size(), 1u);
    const UnconfiguredPointLists& lists = m_lists.front();
    EXPECT_EQ(lists.objectNames, (QStringList{"StartStop Loop1", "StartStop Loop1"}));
    EXPECT_EQ(lists.userNames, (QStringList{"MAIN FAN", "MAIN FAN"}));
    EXPECT_EQ(lists.pointNames, (QStringList{"", "Start/Stop Digital Output"}));
    EXPECT_EQ(m_reports.front().note, replstr::NOTE_DIAL_OUT);
    EXPECT_EQ(m_reports.front().controllerType, ctype::VN36A);

    // The saved report: the run's names, the explanation, the columns at 0, 35 and 70, the note.
    ReplicateReport report = m_reports.front();
    report.lists = &m_lists.front();
    m_lists.front().objectNames << QString(40, 'O');
    m_lists.front().userNames << "SHORT";
    m_lists.front().pointNames << "Bypass Input";
    const QString path = m_dir.file("points.txt");
    ASSERT_TRUE(WriteReplicateReport(report, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected =
        "          Source Project     : Site\r\n"
        "          Source Network     : Net\r\n"
        "          Source Controller  : BM_1\r\n"
        "          Target Project     : Site\r\n"
        "          Target Network     : Net2\r\n"
        "The following points are unconfigured during replicate operation, because they either might be using "
        "remote points or outputs of other loops that got unconfigured during replicate operation.\r\n"
        "Object Names                       User Defined Object Names          Point Names\r\n"
        "StartStop Loop1                    MAIN FAN                           \r\n"
        "StartStop Loop1                    MAIN FAN                           Start/Stop Digital Output\r\n"
        "OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOSHORT                              Bypass Input\r\n"
        "\r\n\r\nNote:The RUDE selected for Dialout has been unconfigured.This has to be reconfigured.\r\n";
    EXPECT_EQ(file.readAll(), expected);
    file.close();
    // A file that cannot be made writes nothing.
    EXPECT_FALSE(WriteReplicateReport(report, m_dir.file("missing/points.txt")));
}

TEST_F(ReplicateVN36ATest, WithinItsNetworkTheCopyKeepsOtherControllersPoints)
{
    AddVN36A(5, "BM_1");
    CReplicateDlg dialog;
    dialog.m_strCurrentProject = "Site";
    ASSERT_TRUE(dialog.OnInitDialog());
    Run(dialog, "Net", "BM ?");
    ASSERT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    const ControllerData copy = Copy(m_networkId, "BM 1");
    EXPECT_EQ(FV(copy, "Start_Stop_Config1"), Reference(0x12, 0x01) + "0000" + "0000" + Reference(0x2a, 0x08));
    // The dial-out routes stay as they were within the network.
    EXPECT_EQ(FV(copy, "Dial_Out_Specifier"), Image(ctype::VN36A, "Dial_Out_Specifier")
                                                  .Byte("GRSubnet_1", 2)
                                                  .Byte("GRNode_1", 3)
                                                  .Hex());
    ASSERT_EQ(m_lists.size(), 1u);
    EXPECT_EQ(m_lists.front().pointNames, QStringList{""});
    EXPECT_TRUE(m_reports.front().note.isEmpty());
}

// A copy that cannot be cleaned is named to the user with its model as the user knows it.
TEST_F(ReplicateVN36ATest, AFailedCleanUpNamesTheModel)
{
    // An empty table of the source: the copy's points or schedule entries cannot be checked.
    const struct {
        const char* table;
        const char* message;
    } cases[] = {
        {"Object_Name_Table", "Replication of 'BM_1' failed during unconfiguring remote points in VN36A"},
        {"Schedule_Assignment_Table", "Replication of 'BM_2' failed during unconfiguring schedule assignment in VN36A"},
    };
    int node = 5;
    for (const auto& c : cases) {
        const QString source = QString("BM_%1").arg(node - 4);
        SetFV(AddVN36A(node++, source), c.table, "");
        CReplicateDlg dialog;
        dialog.m_strCurrentProject = "Site";
        ASSERT_TRUE(dialog.OnInitDialog());
        dialog.m_strSourceProject = dialog.m_strTargetProject = "Site";
        dialog.m_strSourceNetwork = "Net";
        dialog.m_strSourceController = source;
        dialog.m_strTargetNetwork = "Net2";
        dialog.m_strTargetController = source + " ?";
        dialog.OnReplicate();
        EXPECT_EQ(testsupport::messages().lastText(), c.message) << c.table;
    }
}
