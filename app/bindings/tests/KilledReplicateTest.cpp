// A replication of a controller into twenty copies killed at random moments in a child process: the
// project file passes the engine's check and holds either none of the copies or all of them.
#include "CNetwork.h"
#include "CReplicateDlg.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "KilledChild.h"
#include "ModelTestSupport.h"
#include "QueryRows.h"

#include <QRegularExpression>

using testsupport::everyRowOf;
using testsupport::integrityOf;

// The child half of the kill test. The DISABLED_ prefix keeps it out of an ordinary run, so it
// does its work when the test below names it for a KilledChild. It opens the project file that
// test has closed, fills the dialog's fields as a user would and lets OnReplicate write the
// copies.
TEST(KilledReplicateChild, DISABLED_MakesTwentyCopies)
{
    SetGenericDatabaseFolder(testsupport::child::setting("CATALOGUES"));
    {
        CWorkspace workspace;
        CProject* plant = modeltest::OpenProject(workspace, "Plant");
        ASSERT_NE(plant, nullptr);
        plant->OpenNetwork("North");
        CReplicateDlg dialog;
        dialog.m_strCurrentProject = "Plant";
        dialog.m_strCurrentNetwork = "North";
        ASSERT_TRUE(dialog.OnInitDialog());
        dialog.m_strSourceProject = "Plant";
        dialog.m_strSourceNetwork = "North";
        dialog.m_strSourceController = "FCU 1";
        dialog.m_strTargetProject = "Plant";
        dialog.m_strTargetNetwork = "North";
        // The parent counts names with two digits in this place, so the source "FCU 1" does not
        // match its pattern.
        dialog.m_strTargetController = "FCU ??";
        dialog.m_nNumberOfCopies = 20;
        dialog.m_nStartingNumber = 1;
        dialog.m_nIncrement = 1;
        // Opening the project and filling the dialog must be finished here: the parent takes its
        // "before" rows between Start and Run.
        testsupport::child::ready();
        dialog.OnReplicate();
        EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
        testsupport::child::done();
    }
    SetGenericDatabaseFolder({});
}

TEST_F(ModelTest, AReplicationKilledAnywhereLeavesNoneOrAllOfItsCopies)
{
    ASSERT_NE(Create("Plant"), nullptr);
    CNetwork* north = AddCurrentNetwork("North", 0x123456, 3);
    ASSERT_NE(north, nullptr);
    ASSERT_NE(modeltest::AddController(*modeltest::AddSubnet(*north, 1, "NORTH 1"), "FCU 1", ctype::FCU), nullptr);
    const QString file = Current()->ProjectDatabase()->GetDatabaseName();
    // The project and its workspace are closed before the bytes are read, so the image put back
    // for each kill is that of a file nobody has open.
    Current()->Close();
    m_workspace.reset();
    const QByteArray closed = testsupport::bytesOf(file);

    const QMap<QString, QString> task{{"CATALOGUES", m_catalogueDir.path()}};
    QStringList before, after;
    qint64 runMs = 0;
    {
        testsupport::KilledChild whole("KilledReplicateChild.DISABLED_MakesTwentyCopies", task);
        ASSERT_TRUE(whole.Start()) << whole.Output().toStdString();
        before = everyRowOf(file);
        ASSERT_TRUE(whole.Run(-1)) << whole.Output().toStdString();
        runMs = whole.RanMs();
        after = everyRowOf(file);
        ASSERT_EQ(after.filter(QRegularExpression("^Controllers: .*\\|FCU \\d\\d\\|")).size(), 20)
            << after.join('\n').toStdString();
    }
    int none = 0;
    for (int moment : testsupport::killMoments(runMs, 12)) {
        SCOPED_TRACE(testing::Message() << "killed after " << moment << " ms of a " << runMs << " ms run");
        ASSERT_TRUE(testsupport::putBack(file, closed));
        testsupport::KilledChild child("KilledReplicateChild.DISABLED_MakesTwentyCopies", task);
        ASSERT_TRUE(child.Start()) << child.Output().toStdString();
        const bool finished = child.Run(moment);
        EXPECT_EQ(integrityOf(file), "ok");
        const QStringList rows = everyRowOf(file);
        // A bool counts as 0 or 1 here.
        none += rows == before;
        // A killed run may still show all the copies, since the kill can land after they were
        // stored. Finding none is accepted only from a child that did not finish.
        EXPECT_TRUE(rows == after || (rows == before && !finished)) << rows.join('\n').toStdString();
    }
    // At least one kill must have come before the copies were stored; otherwise the loop would
    // have shown nothing about an interrupted replication.
    EXPECT_GT(none, 0);
}
