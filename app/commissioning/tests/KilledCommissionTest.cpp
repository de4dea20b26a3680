// A commission over UDP against the lonsim program killed at random moments in a child process: the
// project file passes the engine's check and holds either nothing of the run or all of it. The child
// waits on the patient clock: on a loaded machine lonsim may answer later than a request's timers,
// and a run that ended on a device taken for silent would be neither.
#include "CController.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "KilledChild.h"
#include "LonsimProgram.h"
#include "ModelTestSupport.h"
#include "PatientClock.h"
#include "QueryRows.h"
#include "TestPlugins.h"

#include <QRegularExpression>

using testsupport::everyRowOf;
using testsupport::integrityOf;

namespace {

const char* const kCommissionedSite = "device FCU type=10 neuron=04A5C1000801\n  file 0 8\n";

// Every row of the file, with the times a run stamps left out: the application version a commission
// writes and the modification time a close writes (to the minute, so two whole runs can straddle one).
QStringList rowsOf(const QString& file)
{
    QStringList rows = everyRowOf(file);
    static const QRegularExpression stamp(QStringLiteral("^(Config_NV: .*\\|nciApplVer\\|[^|]*\\|[^|]*\\|)[0-9a-f]{8}"));
    static const int kModifiedDate = 10; // "Projects" column
    for (QString& row : rows) {
        row.replace(stamp, QStringLiteral("\\1(time)"));
        if (row.startsWith(QStringLiteral("Projects: "))) {
            QStringList values = row.split(QLatin1Char('|'));
            if (values.size() > kModifiedDate)
                values[kModifiedDate] = QStringLiteral("(time)");
            row = values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

} // namespace

TEST(KilledCommissionChild, DISABLED_CommissionsTheFcu)
{
    SetGenericDatabaseFolder(testsupport::child::setting("CATALOGUES"));
    platform::setInstallDirectory(testsupport::binDirectory());
    comm::resetZazaDariBinding();
    comm::connectionState() = comm::ConnectionState();
    lonkit::resetKit();
    platform::writeSetting(lonkit::kLinkSettingsKey, "Members", testsupport::child::setting("MEMBERS"),
                           platform::Hive::LocalMachine);
    platform::writeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", 30000, platform::Hive::LocalMachine);
    modeltest::UsePcLonCard();
    testsupport::PatientClock clock;
    {
        std::unique_ptr<CommServices> services = CreateLonCommServices();
        CWorkspace workspace;
        workspace.SetCommunication(services.get());
        CProject* plant = modeltest::OpenProject(workspace, "Plant");
        ASSERT_NE(plant, nullptr);
        plant->OpenNetwork("North");
        CNetwork* north = plant->CurrentNetwork();
        ASSERT_NE(north, nullptr);
        CController* fcu = north->FindController("FCU_1");
        ASSERT_NE(fcu, nullptr);
        ASSERT_EQ(north->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
        testsupport::TempDir dir;
        TestPlugins plugins(dir);
        testsupport::child::ready();
        EXPECT_EQ(fcu->Commission(1, 0), 1) << testsupport::messages().texts().join('\n').toStdString();
        testsupport::child::done();
        north->Disconnect();
        plant->Close();
    }
    lonkit::resetKit();
    SetGenericDatabaseFolder({});
}

TEST_F(ModelTest, ACommissionKilledAnywhereLeavesNothingOfItOrAllOfIt)
{
    ASSERT_NE(Create("Plant"), nullptr);
    CNetwork* north = AddCurrentNetwork("North", 0x123456, 3);
    ASSERT_NE(north, nullptr);
    CSubnet* subnet = modeltest::AddSubnet(*north, 1, "FLOOR 1");
    auto* fcu = new CController;
    fcu->SetName("FCU_1");
    fcu->SetControllerType(ctype::FCU);
    fcu->SetNeuronID("04A5C1000801");
    ASSERT_EQ(subnet->AddController(fcu, 1, 0), 1);
    const QString file = Current()->ProjectDatabase()->GetDatabaseName();
    Current()->Close();
    m_workspace.reset();
    const QByteArray closed = testsupport::bytesOf(file);

    // Each run commissions a device of its own, which a run that was killed leaves locked.
    QString said; // what the last child printed
    const auto run = [&](int moment, QStringList* before, bool* finished, qint64* ranMs) {
        testsupport::LonsimProgram lonsim;
        ASSERT_TRUE(lonsim.Start(m_dir.path(), kCommissionedSite));
        const QString members =
            platform::readSetting(lonkit::kLinkSettingsKey, "Members", {}, platform::Hive::LocalMachine).toString();
        testsupport::KilledChild child("KilledCommissionChild.DISABLED_CommissionsTheFcu",
                                       {{"CATALOGUES", m_catalogueDir.path()}, {"MEMBERS", members}});
        ASSERT_TRUE(child.Start()) << child.Output().toStdString();
        *before = rowsOf(file);
        *finished = child.Run(moment);
        *ranMs = child.RanMs();
        said = child.Output();
        if (moment < 0) {
            ASSERT_TRUE(*finished) << child.Output().toStdString();
        }
    };
    QStringList before, after;
    bool finished = false;
    qint64 runMs = 0;
    run(-1, &before, &finished, &runMs);
    after = rowsOf(file);
    ASSERT_NE(after, before);

    int nothing = 0;
    for (int moment : testsupport::killMoments(runMs, 10)) {
        SCOPED_TRACE(testing::Message() << "killed after " << moment << " ms of a " << runMs << " ms run");
        ASSERT_TRUE(testsupport::putBack(file, closed));
        QStringList ready;
        qint64 ranMs = 0;
        run(moment, &ready, &finished, &ranMs);
        EXPECT_EQ(ready, before);
        EXPECT_EQ(integrityOf(file), "ok");
        const QStringList rows = rowsOf(file);
        nothing += rows == before;
        EXPECT_TRUE(rows == after || (rows == before && !finished))
            << rows.join('\n').toStdString() << "\nThe child said:\n" << said.toStdString();
    }
    EXPECT_GT(nothing, 0);
}
