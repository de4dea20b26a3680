/*
 * Sets up and takes down what a plugin test runs on: private catalogues, a workspace with a
 * project, and a plant that is offline, simulated in the process, reached through lonsim or
 * through the VN36B. SetUp prepares the catalogues and the workspace, MakePlant picks the site and
 * connects, and TearDown goes by the kept site to undo it. The free functions build projects,
 * networks, subnets and controllers; the members wrap them for the fixture's current project. On
 * top stand the store checks, which refuse a store's writes row by row or by disk space and
 * compare the project afterwards, and helpers that call a plugin module's exports with driven
 * dialogs.
 */
#include "PluginFixture.h"

#include "GenericPoints.h"

#include "CommState.h"
#include "DatabaseUtility.h"
#include "Link.h"
#include "LonKit.h"
#include "Paths.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "Settings.h"
#include "UdpPort.h"
#include "ZazaDariKit.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>

#include <algorithm>
#include <cstdio>

// Tests change catalogues by SQL, so each gets copies in its own folder. The folder is switched
// only after every copy has succeeded, because a failed ASSERT leaves the function first.
void UsePrivateCatalogues(const testsupport::TempDir& dir)
{
    const QDir shipped(testsupport::binDirectory() + "/Database");
    for (const QString& name : shipped.entryList({"*.mdb"}, QDir::Files)) {
        if (name == QLatin1String("project.mdb"))
            continue;
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), dir.file(name))) << name.toStdString();
        // QFile::copy carries the source's permissions over, so the copy of a read-only catalogue
        // could not be changed without this.
        QFile::setPermissions(dir.file(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    SetGenericDatabaseFolder(dir.path());
}

namespace plugintest {

// Every plant here writes these settings before it calls CreateLonCommServices, so that the
// services start from them.
void UseCommSettings(unsigned connection, unsigned networkInterface, const QString& pcCard, unsigned port,
                     unsigned baud)
{
    const char* key = "SOFTWARE\\Velmora Inc\\Trellan\\Comm";
    const auto lm = platform::Hive::LocalMachine;
    platform::writeSetting(key, "Connect", connection, lm);
    platform::writeSetting(key, "NInterface", networkInterface, lm);
    platform::writeSetting(key, "PCCName", pcCard, lm);
    platform::writeSetting(key, "Port", port, lm);
    platform::writeSetting(key, "Baud", baud, lm);
    platform::writeSetting(key, "ProxyAddress", QStringLiteral("0.0.0.0"), lm);
}

void UsePcLonCard()
{
    UseCommSettings(0, 2, QStringLiteral("PCCLON1"), 1, 38400);
}

// The binding, the connection state and the kit are shared by the whole process, so they are reset
// here as well as in the destructor, and nothing of an earlier test reaches this one.
UdpSimulatedDevices::UdpSimulatedDevices()
{
    platform::setInstallDirectory(testsupport::binDirectory());
    comm::resetZazaDariBinding();
    comm::connectionState() = comm::ConnectionState();
    lonkit::resetKit();
}

// The simulator lets go of the link before the link is closed. The link is null when Load failed
// at the site. The settings go before the kit is reset, so that the reset kit does not find them.
UdpSimulatedDevices::~UdpSimulatedDevices()
{
    m_simulator.setLink(nullptr);
    if (m_link)
        m_link->close();
    platform::removeSetting(lonkit::kLinkSettingsKey, "LON 1", platform::Hive::LocalMachine);
    platform::removeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", platform::Hive::LocalMachine);
    lonkit::resetKit();
    comm::connectionState() = comm::ConnectionState();
    comm::resetZazaDariBinding();
}

bool UdpSimulatedDevices::Load(const char* site, std::string& error)
{
    if (!m_simulator.loadSite(site, &error))
        return false;
    // Port 0 lets the system choose a free port, so tests running side by side do not collide. The
    // real number is known only once the link is open, which is why the setting is written after
    // that.
    m_link = std::make_shared<lonproto::UdpLink>(lonproto::UdpEndpoint{"127.0.0.1", 0},
                                                 std::vector<lonproto::UdpEndpoint>{}, true);
    if (!m_link->open(&error))
        return false;
    m_simulator.setLink(m_link);
    platform::writeSetting(lonkit::kLinkSettingsKey, "LON 1", QStringLiteral("127.0.0.1:%1").arg(m_link->localPort()),
                           platform::Hive::LocalMachine);
    // The channel's first answer may take long on a busy machine; a prompt one ends the wait.
    platform::writeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", 30000, platform::Hive::LocalMachine);
    return true;
}

// The refresh and failure detect times are fixed; the entry gets no callback here, so a test that
// wants one sets it on the result.
pluginkit::CallEntry HostEntry(const ControllerData& record, int unitsIndex, int lineFrequency)
{
    return pluginkit::CallEntry{.record = record,
                                .refreshTime = 55,
                                .failureDetectTime = 300,
                                .lineFrequency = lineFrequency,
                                .unitsIndex = unitsIndex};
}

// The project carries its name and refresh time before the workspace creates it. On failure it is
// deleted here and null comes back; on success the pointer is handed out and nothing here deletes
// it.
CProject* CreateProject(CWorkspace& workspace, const QString& folder, const QString& name, int refresh)
{
    auto* project = new CProject(&workspace);
    project->SetName(name);
    project->SetRefreshTime(&refresh);
    if (!workspace.CreateProject(project, folder)) {
        delete project;
        return nullptr;
    }
    return project;
}

// As with CreateProject, a project that does not open is deleted and the caller gets null.
CProject* OpenProject(CWorkspace& workspace, const QString& name)
{
    auto* project = new CProject(&workspace);
    if (!project->Open(name)) {
        delete project;
        return nullptr;
    }
    return project;
}

// Go on with the returned network, not with the one passed in: that one only carries the values to
// store, and in AddCurrentNetwork it is a local that ends with the call.
CNetwork* StoreAndOpen(CProject& project, CNetwork& added)
{
    // EXPECT and not ASSERT, here and in the other helpers that return a value, because gtest's
    // ASSERT works only in functions returning void.
    EXPECT_EQ(project.AddNetwork(&added), 1);
    added.AddUniqueSubnetIDEntry();
    project.OpenNetwork(added.GetName());
    return project.CurrentNetwork();
}

CNetwork* AddCurrentNetwork(CProject& project, const QString& name, int domain0Id, int domain0Length)
{
    CNetwork added(&project);
    added.SetName(name);
    added.SetDomain0ID(domain0Id);
    added.SetDomain0Length(domain0Length);
    return StoreAndOpen(project, added);
}

// The ID is narrowed to a byte, so it has to lie in 0 to 255. A refused subnet is recorded as a
// failure, but the pointer still comes back.
CSubnet* AddSubnet(CNetwork& network, int id, const QString& name)
{
    auto* subnet = new CSubnet;
    subnet->SetSubnetID(std::uint8_t(id));
    subnet->SetName(name);
    EXPECT_EQ(network.AddSubnet(subnet), 1);
    return subnet;
}

// Sets no node ID and passes 0 as the last argument; PluginTest::Add is the form for a test that
// chooses the node. A refused controller is deleted, and the caller gets null.
CController* AddController(CSubnet& subnet, const QString& name, int type, const QString& neuronId)
{
    auto* controller = new CController;
    controller->SetName(name);
    controller->SetControllerType(type);
    controller->SetNeuronID(neuronId);
    if (subnet.AddController(controller, 1, 0) != 1) {
        delete controller;
        ADD_FAILURE() << "cannot add " << name.toStdString();
        return nullptr;
    }
    return controller;
}

// The full disk comes first, so that it is in place before any database is opened; TearDown
// removes it after the workspace for the same reason. The catalogues are copied before any SQL
// runs on them, so the changes land in the private copies.
void PluginTest::SetUp()
{
    if (OnAFullDisk())
        m_disk = std::make_unique<testsupport::FullDisk>();
    UsePrivateCatalogues(m_catalogueDir);
    if (GenericPoints()) {
        ASSERT_TRUE(testsupport::AddGenericPoints(m_catalogueDir.file(QLatin1String(models::Of(ctype::FCU).catalogue))));
        ASSERT_TRUE(
            testsupport::AddVav2GenericPoints(m_catalogueDir.file(QLatin1String(models::Of(ctype::VAVII).catalogue))));
        ASSERT_TRUE(
            testsupport::AddGenericRemotePoints(m_catalogueDir.file(QLatin1String(models::Of(ctype::VN36A).catalogue))));
    }
    // Each change names a controller type, and the model's catalogue file for that type is the one
    // the SQL runs on.
    for (const auto& [type, sql] : CatalogueChanges())
        ASSERT_TRUE(testsupport::RunCatalogueSql(m_catalogueDir.file(QLatin1String(models::Of(type).catalogue)), sql,
                                                 "SELECT 1"));
    m_workspace = std::make_unique<CWorkspace>();
    m_workspace->SetCommunication(&m_comm);
    // Help calls are kept as "file|keyword" for HelpKeywords. The handler captures this fixture,
    // so TearDown has to put the previous one back.
    m_previousHelp = platform::setHelpHandler(
        [this](const QString& file, const QString& keyword) { m_help << file + QLatin1Char('|') + keyword; });
}

// The gate is made on first use over the database open at that moment. AllowWrites,
// CloseAndReopenProject and TearDown drop it, and the next call makes a new one.
testsupport::RowGate& PluginTest::ProjectRows()
{
    if (!m_rows)
        m_rows = std::make_unique<testsupport::RowGate>(Db());
    return *m_rows;
}

namespace {

// What one of the two lists holds that the other lacks, a few rows of each, for a failure's text.
std::string RowsApart(const QStringList& expected, const QStringList& actual)
{
    std::string text;
    // The row counter rises only for rows that are missing, so up to twelve of them are shown,
    // each cut to 300 characters. Lists that differ only in order or in repeats give an empty
    // text.
    const auto missing = [&](const QStringList& from, const QStringList& in, const char* sign) {
        int shown = 0;
        for (const QString& row : from)
            if (!in.contains(row) && shown++ < 12)
                text += std::string(sign) + row.left(300).toStdString() + "\n";
    };
    missing(expected, actual, "- ");
    missing(actual, expected, "+ ");
    return text;
}

} // namespace

// One list for the whole process, which nothing here clears: a reader notes its size first and
// looks only at what came after.
QStringList& PluginTest::StoreHost::Reports()
{
    static QStringList reports;
    return reports;
}

// State 2 of a controller FCU_1 is kept as "FCU_1=2".
void PluginTest::StoreHost::Notify(QString name, std::uint32_t state)
{
    Reports() << name + QLatin1Char('=') + QString::number(state);
}

// Runs the session once with nothing refused to learn the rows and their number, then again for
// each row and each kind of refusal, and for a few rows with a cancel after the refusal. Each run
// starts from the same copy of the project. Returns the number of rows the store writes, or 0 when
// the check could not be carried through; single expectations may have failed even when a number
// comes back.
int PluginTest::RefuseEachRowInTurn(const QString& controller, const std::function<void(const StoreTurn&)>& session)
{
    // The name is escaped, since it may hold characters with a meaning in a pattern, and the
    // anchors keep out any text before or after the one message.
    const QRegularExpression told(QStringLiteral("^%1: .+ could not be stored \\(refused\\)\\. Nothing of this OK "
                                                 "was stored\\.$")
                                      .arg(QRegularExpression::escape(controller)));
    testsupport::RowGate& rows = ProjectRows();
    if (!rows.Watching()) {
        ADD_FAILURE() << "the project's rows cannot be gated";
        return 0;
    }
    // Taken before the first session, so that PutBack gives the project as no store has touched
    // it.
    testsupport::DatabaseCopy start(Db(), m_dir.path() + QStringLiteral("/before-the-stores.db"));
    if (!start.Kept()) {
        ADD_FAILURE() << "the project cannot be copied";
        return 0;
    }
    const QStringList startRows = testsupport::everyRow(Db());
    // Wraps one run of the session. The session calls back once its edits are made, handing over
    // its OK button and a way to ask whether the store was kept. The flag catches a session that
    // never gets that far, which would otherwise pass without checking anything.
    const auto run = [&](const StoreTurn& turn) {
        bool turned = false;
        session([&](const std::function<void()>& store, const std::function<bool()>& stored) {
            turned = true;
            // Nothing may leave the button: Qt's event loop would end the program.
            const auto press = [&store] {
                try {
                    store();
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "thrown out of the store: " << e.what();
                } catch (...) {
                    ADD_FAILURE() << "thrown out of the store";
                }
            };
            turn(press, stored);
        });
        EXPECT_TRUE(turned) << "the session never came to its store";
    };
    // What the host was told: the table's own host and the fixture's usual one.
    const auto hostHeard = [] { return StoreHost::Reports() + HostCallback<>::Reports(); };
    const auto toldSince = [&](const QStringList& before) { return hostHeard().mid(before.size()); };

    // The store as the edits make it when nothing refuses: what every store retried after a refusal
    // must keep, and tell the host.
    int written = 0;
    QStringList referenceTold;
    run([&](const std::function<void()>& store, const std::function<bool()>& stored) {
        rows.RefuseNone();
        testsupport::messages().clear();
        const QStringList heard = hostHeard();
        store();
        // This count sets the range of rows to refuse below and is also what a store that meets no
        // refusal has to reach again.
        written = rows.Tried();
        referenceTold = toldSince(heard);
        EXPECT_TRUE(stored()) << "the store with nothing refused";
        EXPECT_EQ(testsupport::messages().texts(), QStringList());
    });
    const QStringList reference = testsupport::everyRow(Db());
    // Without rows, or after any failure so far in the test, there is no sound reference to
    // compare with, so the gate is lifted and the check ends.
    if (written == 0 || ::testing::Test::HasFailure()) {
        AllowWrites();
        return 0;
    }

    // The k-th row alone (its writer must say so: no later refusal does it for him), the k-th and
    // every one after it, and the k-th rolling the whole transaction back; each time on the sheet as
    // the edits left it, with the project as it was before them. The refused store keeps nothing,
    // tells the host nothing and says so once; then the refusal is lifted and the same OK again stores
    // what the store with nothing refused stored.
    enum class Refusal { Once, From, Whole };
    const auto refuse = [&rows](Refusal refusal, int k) {
        switch (refusal) {
        case Refusal::Once: rows.RefuseOnce(k); break;
        case Refusal::From: rows.RefuseFrom(k); break;
        case Refusal::Whole: rows.RollBackAt(k); break;
        }
    };
    // A refused store the user cancels after: a few places are enough to find what a writer keeps
    // outside the store.
    const std::vector<int> cancelledAt{1, (written + 1) / 2, written};
    // Goes one past the last row on purpose. With three rows written, rows 1 to 3 are refused in
    // turn, and at 4 nothing is met: the store goes through, and the function ends there with the
    // count.
    for (int k = 1; k <= written + 1; ++k) {
        for (const Refusal refusal : {Refusal::Once, Refusal::From, Refusal::Whole}) {
            const std::string named = refusal == Refusal::Once   ? "row "
                                      : refusal == Refusal::From ? "rows from "
                                                                 : "rolled back whole at row ";
            SCOPED_TRACE(named + std::to_string(k));
            if (!start.PutBack()) {
                ADD_FAILURE() << "the project cannot be put back";
                AllowWrites();
                return 0;
            }
            // These starting values stand for a refused store that was not kept, so a session that
            // never calls back ends the check with 0 further down.
            bool met = true;
            bool kept = false;
            run([&](const std::function<void()>& store, const std::function<bool()>& stored) {
                // The refusal is set before the digest is taken, so that setting it cannot pass
                // for a change made by the store.
                refuse(refusal, k);
                const QByteArray before = ProjectDigest();
                testsupport::messages().clear();
                const QStringList heard = hostHeard();
                store();
                met = rows.Refused() > 0;
                kept = stored();
                if (!met) {
                    EXPECT_TRUE(kept) << "a store that met no refusal";
                    EXPECT_EQ(testsupport::messages().texts(), QStringList());
                    EXPECT_EQ(rows.Tried(), written) << "the rows the store with nothing refused wrote";
                    return;
                }
                // Rows are counted from 1 and the list from 0; value gives an empty text when the
                // gate noted fewer rows.
                const QString row = rows.Rows().value(k - 1);
                EXPECT_FALSE(kept) << "row " << k << " of " << written << " refused: " << row.toStdString();
                const QStringList texts = testsupport::messages().texts();
                EXPECT_EQ(texts.size(), 1) << row.toStdString() << ": " << texts.join("\n").toStdString();
                for (const QString& text : texts)
                    EXPECT_TRUE(told.match(text).hasMatch()) << row.toStdString() << ": " << text.toStdString();
                EXPECT_EQ(ProjectDigest(), before) << "nothing of the store kept: " << row.toStdString();
                EXPECT_EQ(toldSince(heard), QStringList()) << "the host told of a refused store: " << row.toStdString();
                // A store that claims to be kept in spite of the refusal has failed already, and
                // pressing OK again would prove nothing.
                if (kept)
                    return;
                // The cause is gone (the disk has room again): OK once more.
                rows.RefuseNone();
                testsupport::messages().clear();
                const QStringList heardAgain = hostHeard();
                store();
                kept = stored();
                EXPECT_TRUE(kept) << "the OK after the refused one: " << row.toStdString();
                EXPECT_EQ(testsupport::messages().texts(), QStringList()) << row.toStdString();
                EXPECT_EQ(toldSince(heardAgain), referenceTold) << "the host told as by the store with nothing refused";
            });
            // Whether the store was refused and repeated or went straight through, the project has
            // to end with the same rows in the same order.
            const QStringList after = testsupport::everyRow(Db());
            EXPECT_TRUE(after == reference) << "the OK after the refused one stored otherwise than the store with "
                                               "nothing refused:\n"
                                            << RowsApart(reference, after);
            if (!met || !kept) {
                // A refusal was met and the retry was not kept: later rows would only repeat the
                // failure. With no refusal met, all rows have had their turn, and the disk check
                // follows if the fixture has a limited disk.
                if (met)
                    return 0;
                if (m_disk)
                    RefuseEachBudget(controller, start, reference, session);
                AllowWrites();
                return written;
            }
        }
        // With nine rows written, the cancel runs at rows 1, 5 and 9; with a single row all three
        // places are 1, which does no harm in a search.
        if (std::find(cancelledAt.begin(), cancelledAt.end(), k) == cancelledAt.end())
            continue;
        SCOPED_TRACE("rows from " + std::to_string(k) + " refused, then Cancel");
        if (!start.PutBack()) {
            ADD_FAILURE() << "the project cannot be put back";
            AllowWrites();
            return 0;
        }
        // The refusal is lifted before the turn ends, so anything the session still writes while
        // it is cancelled gets through and shows up in the rows compared below.
        run([&](const std::function<void()>& store, const std::function<bool()>&) {
            rows.RefuseFrom(k);
            store();
            rows.RefuseNone();
        });
        const QStringList after = testsupport::everyRow(Db());
        EXPECT_TRUE(after == startRows) << "a refused OK and Cancel kept rows:\n" << RowsApart(startRows, after);
    }
    // Reached only when even the row after the last one met a refusal, which means that the store
    // wrote more rows than it did in the reference run.
    ADD_FAILURE() << "the store never ended";
    AllowWrites();
    return 0;
}

// Repeats the idea of RefuseEachRowInTurn with disk space in place of rows. It measures how much
// the store writes with room enough, then gives it budgets that grow by one page, and at the end
// closes and opens the project to see that the last store lasted.
void PluginTest::RefuseEachBudget(const QString& controller, testsupport::DatabaseCopy& start,
                                 const QStringList& reference, const std::function<void(const StoreTurn&)>& session)
{
    // Takes the row gate away, so that only the disk can refuse from here on.
    AllowWrites();
    testsupport::FullDisk& disk = *m_disk;
    const QString full = DiskFullText(Db().GetDatabaseName());
    // What the store makes the files grow by, with room enough.
    if (!start.PutBack()) {
        ADD_FAILURE() << "the project cannot be put back";
        return;
    }
    long long whole = 0;
    session([&](const std::function<void()>& store, const std::function<bool()>&) {
        const long long before = disk.Written();
        store();
        // The disk's counter runs on, so the store's own share is the difference.
        whole = disk.Written() - before;
    });
    // From a full disk to one with room for the whole store, a page at a time: refused twice in a
    // row it keeps nothing and says so once each time; with room again the OK keeps what the store
    // with nothing refused kept, in the file itself.
    constexpr long long kPage = 4096;
    int refusedBudgets = 0;
    // The extra page makes sure that at least one budget covers the whole store: for 10000 bytes
    // the budgets are 0, 4096, 8192 and 12288.
    for (long long budget = 0; budget <= whole + kPage; budget += kPage) {
        SCOPED_TRACE("a disk with room for " + std::to_string(budget) + " of " + std::to_string(whole) + " bytes");
        if (!start.PutBack()) {
            ADD_FAILURE() << "the project cannot be put back";
            return;
        }
        bool kept = false;
        session([&](const std::function<void()>& store, const std::function<bool()>& stored) {
            for (int turn = 0; turn < 2; ++turn) {
                const QByteArray before = ProjectDigest();
                // Refused is a running total as well; a count unchanged after the store means that
                // this budget was enough.
                const int refused = disk.Refused();
                testsupport::messages().clear();
                disk.SetBudget(budget);
                try {
                    store();
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "thrown out of the store: " << e.what();
                }
                // The limit is lifted straight after the store, so that the questions and reads
                // that follow are not refused too.
                disk.SetBudget(-1);
                kept = stored();
                if (disk.Refused() == refused) {
                    EXPECT_TRUE(kept) << "a store with room enough";
                    // Leaves only the callback. The budget is not counted as refused, and the rows
                    // are still compared after the session.
                    return;
                }
                EXPECT_FALSE(kept);
                EXPECT_EQ(testsupport::messages().texts(), QStringList{full});
                EXPECT_EQ(ProjectDigest(), before) << "nothing of the store kept";
                if (kept)
                    return;
            }
            ++refusedBudgets;
            testsupport::messages().clear();
            store();
            kept = stored();
            EXPECT_TRUE(kept) << "the OK with room again";
            EXPECT_EQ(testsupport::messages().texts(), QStringList());
        });
        // Read from the database file by its name and not through the project's connection, so
        // that the rows are seen to have reached the file.
        const QStringList inFile = testsupport::everyRowOf(Db().GetDatabaseName());
        EXPECT_TRUE(kept && inFile == reference) << "the kept store's rows in the file:\n"
                                                 << RowsApart(reference, inFile);
        if (::testing::Test::HasFailure())
            break;
    }
    // Guards against a check that passes because no budget was ever too small.
    EXPECT_GT(refusedBudgets, 0) << "the store never met a full disk (" << controller.toStdString() << ")";
    if (::testing::Test::HasFailure())
        return;
    // The last store's rows, kept after two refusals, are the project's after Project -> Close and open.
    ASSERT_TRUE(CloseAndReopenProject());
    // Closing stamps the project's own row with the file's time, and nothing else.
    const auto stored = [](QStringList rows) {
        // The same filter is applied to both lists, so the row that closing changes drops out of
        // the comparison on either side.
        rows.removeIf([](const QString& row) { return row.startsWith(QLatin1String("Projects: ")); });
        return rows;
    };
    const QStringList reopened = stored(testsupport::everyRow(Db()));
    EXPECT_TRUE(reopened == stored(reference))
        << "the kept store's rows after the project was closed and opened again:\n"
        << RowsApart(stored(reference), reopened);
}

::testing::AssertionResult PluginTest::CloseAndReopenProject()
{
    CProject* project = Current();
    if (!project)
        return ::testing::AssertionFailure() << "no project is open";
    // The name, network name and subnet ID are copied while the project is open. The pointers are
    // cleared before Close, so that none is left pointing into a closed project if a later step
    // fails.
    const QString name = project->GetName();
    const QString network = m_network ? m_network->GetName() : QString();
    const int subnet = m_subnet ? m_subnet->GetSubnetID() : 0;
    // The gate's triggers are the closed connection's.
    m_rows.reset();
    m_network = nullptr;
    m_subnet = nullptr;
    if (project->Close() != 1)
        return ::testing::AssertionFailure() << "the project does not close";
    project = OpenProject(name);
    if (!project)
        return ::testing::AssertionFailure() << "the project does not open again";
    // A project without a current network is complete here, and both pointers stay null.
    if (network.isEmpty())
        return ::testing::AssertionSuccess();
    project->OpenNetwork(network);
    m_network = project->CurrentNetwork();
    if (!m_network)
        return ::testing::AssertionFailure() << "the network does not open again";
    // The subnet objects are new after opening, so the old one is found again by its ID; m_subnet
    // stays null when none has it.
    for (CSubnet* each : m_network->Subnets())
        if (each->GetSubnetID() == subnet)
            m_subnet = each;
    return ::testing::AssertionSuccess();
}

// Undoes SetUp and MakePlant, roughly in reverse. The plant is disconnected while the workspace
// and the devices still exist, then the workspace goes, then the devices, then the disk. The row
// gate goes first, while its database is still open.
void PluginTest::TearDown()
{
    m_rows.reset();
    switch (m_site) {
    case Site::Offline:
        break;
    case Site::InProcess:
    case Site::VN36B:
        DisconnectPlant();
        break;
    case Site::Udp:
        StopLonsimPlant();
        break;
    }
    // Set only after start succeeded, so a VN36B that never ran is not stopped.
    if (m_vn36bStarted)
        stop();
    if (m_driven)
        pluginkit::SetModalDriver({});
    platform::setHelpHandler(m_previousHelp);
    m_workspace.reset();
    m_devices.reset();
    // The connections that wrote through it are closed.
    m_disk.reset();
    SetGenericDatabaseFolder({});
}

// Hands the check the device that has the record's Neuron ID, wherever the site keeps it. Offline
// and VN36B sites have no device to hand out, so the call fails there.
void PluginTest::OnDeviceOf(const ControllerData& record, const std::function<void(lonsim::Device&)>& check)
{
    ControllerData now = record;
    // The record is read again from the project, because the caller's copy may be older than the
    // Neuron ID stored there now.
    ASSERT_TRUE(Db().Get_controller(now)) << record.Controller_Name.toStdString();
    if (m_site == Site::Udp) {
        const std::string dump = LonsimDump().toStdString();
        const std::string name = DeviceNameInDump(dump, now.Neuron_ID);
        ASSERT_FALSE(name.empty()) << "lonsim has no device " << now.Neuron_ID.toStdString();
        // This device is built from the dump for this one call: whatever the check changes in it
        // never reaches lonsim.
        check(*DeviceFromDump(dump, name));
        return;
    }
    ASSERT_EQ(m_site, Site::InProcess) << "the site's devices are not simulated here";
    bool found = false;
    // The check runs inside withDevices, on the simulated device itself, so its changes stay. The
    // flag lets only the first match through.
    Devices().withDevices([&](std::vector<std::unique_ptr<lonsim::Device>>& devices) {
        for (const auto& device : devices)
            if (!found && QString::fromStdString(lonproto::neuronIdHex(device->neuronId()))
                                  .compare(now.Neuron_ID, Qt::CaseInsensitive) == 0) {
                found = true;
                check(*device);
            }
    });
    EXPECT_TRUE(found) << "no simulated device " << now.Neuron_ID.toStdString();
}

// Makes the device differ from the project: the image starts from what the project holds, is
// changed, and is written into the device's file alone. Other bytes of the file stay as they are.
void PluginTest::ChangeFileVariableOnDevice(const ControllerData& record, const QString& fileVariable,
                                            const QString& version,
                                            const std::function<void(pluginkit::CConfigImage&)>& change)
{
    ASSERT_EQ(m_site, Site::InProcess) << "only a device in the process is changed";
    pluginkit::CConfigImage image =
        pluginkit::CConfigImage::FromHex(record.Controller_Type, pluginkit::ImageKind::FV, fileVariable,
                                         StoredFV(record, fileVariable));
    change(image);
    auto type = static_cast<unsigned char>(record.Controller_Type);
    unsigned char fvClass = 0;
    QString name = fileVariable;
    int file = 0, offset = 0, length = 0;
    // The catalogue fills in file, offset and length, which for some models depend on the version
    // passed.
    ASSERT_TRUE(Catalogue()->GetFVInfoFromGenDbs(type, name, file, offset, length, fvClass, version))
        << fileVariable.toStdString();
    const QByteArray bytes = image.Bytes();
    // An image of another length would run into the next variable or leave old bytes behind.
    ASSERT_EQ(bytes.size(), length);
    OnDeviceOf(record, [&](lonsim::Device& device) {
        lonproto::Bytes& held = device.files[std::uint16_t(file)];
        ASSERT_GE(held.size(), std::size_t(offset + length));
        std::copy(bytes.begin(), bytes.end(), held.begin() + offset);
    });
}

void PluginTest::ExpectDeviceHoldsTheProject(const ControllerData& record, ProjectMarks marks)
{
    OnDeviceOf(record, [&](lonsim::Device& device) {
        // The qualified name is needed: inside this member the bare name would find the member
        // itself. The same holds for the file check below.
        plugintest::ExpectDeviceHoldsTheProject(Db(), record, device, marks);
    });
}

void PluginTest::ExpectDeviceFileHoldsTheProject(const ControllerData& record, int fileIndex)
{
    OnDeviceOf(record, [&](lonsim::Device& device) {
        plugintest::ExpectDeviceFileHoldsTheProject(Db(), record, fileIndex, device);
    });
}

QVariant PluginTest::Value(const QString& sql, const QVariantList& binds)
{
    return Current()->ProjectDatabase()->Scalar(sql, binds);
}

// Taken over the database file, so equal digests before and after a store mean that the file's
// content is unchanged.
QByteArray PluginTest::ProjectDigest()
{
    return testsupport::fileDigest(Db().GetDatabaseName());
}

// Sets triggers that abort an insert or update wherever the condition holds, with NEW standing for
// the row being written. Deletes still go through. The trigger names hold only the kind of write,
// so call AllowWrites before refusing on another table. SQLite's ABORT undoes the statement but
// leaves an open transaction standing.
void PluginTest::RefuseWrites(const QString& table, const QString& condition)
{
    for (const char* change : {"INSERT", "UPDATE"})
        Db().ExecuteSQL(QStringLiteral("CREATE TRIGGER \"refuse_%1\" BEFORE %1 ON \"%2\" WHEN %3 BEGIN SELECT "
                                       "RAISE(ABORT, 'refused'); END")
                            .arg(QLatin1String(change), table, condition));
}

// Lifts both ways of refusing, the row gate and the triggers of RefuseWrites. It may be called
// when neither is set.
void PluginTest::AllowWrites()
{
    m_rows.reset();
    for (const char* change : {"INSERT", "UPDATE"})
        Db().ExecuteSQL(QStringLiteral("DROP TRIGGER IF EXISTS \"refuse_%1\"").arg(QLatin1String(change)));
}

// The project's folder in the test's own directory carries the project's name.
CProject* PluginTest::Create(const QString& name, int refresh)
{
    return plugintest::CreateProject(Workspace(), m_dir.file(name), name, refresh);
}

CProject* PluginTest::OpenProject(const QString& name)
{
    return plugintest::OpenProject(Workspace(), name);
}

CNetwork* PluginTest::StoreAndOpen(CNetwork& added)
{
    return plugintest::StoreAndOpen(*Current(), added);
}

CNetwork* PluginTest::AddCurrentNetwork(const QString& name, int domain0Id, int domain0Length)
{
    return plugintest::AddCurrentNetwork(*Current(), name, domain0Id, domain0Length);
}

::testing::AssertionResult PluginTest::MakeProject()
{
    if (!Create("Plant"))
        return ::testing::AssertionFailure() << "no project";
    // The domain ID 0x123456 fills the three bytes given as its length.
    m_network = AddCurrentNetwork("North", 0x123456, 3);
    if (!m_network)
        return ::testing::AssertionFailure() << "no network";
    m_subnet = AddSubnet(*m_network, 1, "FLOOR 1");
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult PluginTest::MakePlant(Site site, const QByteArray& siteText)
{
    // Kept before anything is started, since TearDown and OnDeviceOf go by it.
    m_site = site;
    switch (site) {
    case Site::Offline:
        return MakeProject();
    case Site::InProcess: {
        m_devices = std::make_unique<SimulatedDevices>();
        std::string error;
        if (!m_devices->Load(siteText.constData(), error))
            return ::testing::AssertionFailure() << "the site does not load: " << error;
        ConnectPlant();
        // ConnectPlant returns void and reports through ASSERT, so its failure has to be asked for
        // here.
        if (::testing::Test::HasFatalFailure())
            return ::testing::AssertionFailure() << "the plant does not connect";
        return ::testing::AssertionSuccess();
    }
    case Site::Udp: {
        ::testing::AssertionResult started = StartLonsimPlant(siteText);
        if (!started)
            return started;
        m_network = m_lonsimNetwork;
        m_subnet = m_lonsimSubnet;
        if (m_network->Connect() != 1)
            return ::testing::AssertionFailure() << "the plant does not connect to lonsim: "
                                                 << testsupport::messages().texts().join('\n').toStdString();
        return ::testing::AssertionSuccess();
    }
    case Site::VN36B: {
        ::testing::AssertionResult started = start();
        if (!started)
            return started;
        m_vn36bStarted = true;
        // The settings come before the services, which come before the project and its Connect.
        UseCommSettings(2, 0, QStringLiteral("UNUSED"), 1, 38400); // remote, to the VN36B
        m_lon = CreateLonCommServices();
        Workspace().SetCommunication(m_lon.get());
        ::testing::AssertionResult made = MakeProject();
        if (!made)
            return made;
        m_network->SetHostName("localhost");
        m_network->SetLogin("admin", "secret");
        if (m_network->Connect() != 1)
            return ::testing::AssertionFailure() << "the plant does not connect through the VN36B: "
                                                 << testsupport::messages().texts().join('\n').toStdString();
        // A successful Connect does not show which way it went, so the back end is checked as
        // well.
        if (comm::connectionState().backEnd != comm::kBackEndVN36B)
            return ::testing::AssertionFailure() << "connected, but not through the VN36B";
        return ::testing::AssertionSuccess();
    }
    }
    return ::testing::AssertionFailure() << "no such site";
}

// Finds the subnet or adds it, so a test can name any ID without making the subnet first.
CSubnet* PluginTest::Subnet(int id)
{
    for (CSubnet* subnet : m_network->Subnets())
        if (subnet->GetSubnetID() == id)
            return subnet;
    return AddSubnet(*m_network, id, QStringLiteral("FLOOR %1").arg(id));
}

// A node other than 0 is the test's own choice, which the last argument of AddController passes on
// as true; 0 passes false. The configuration state is set before the controller is added.
CController* PluginTest::Add(const QString& name, int type, int node, int configState, int subnet,
                             const QString& neuronId)
{
    auto* controller = new CController;
    controller->SetName(name);
    controller->SetControllerType(type);
    controller->SetNeuronID(neuronId);
    controller->SetNodeID(std::uint8_t(node));
    controller->StoreConfigState(configState);
    if (Subnet(subnet)->AddController(controller, 1, node != 0) != 1) {
        delete controller;
        ADD_FAILURE() << "cannot add " << name.toStdString();
        return nullptr;
    }
    return controller;
}

// When the name is unknown the expectation fails and the record comes back as it was constructed.
ControllerData PluginTest::Record(const QString& name)
{
    ControllerData record;
    EXPECT_EQ(Db().GetControllerDetailsFromName(m_network->GetNetworkID(), name, record), 1) << name.toStdString();
    return record;
}

QStringList PluginTest::HelpKeywords() const
{
    QStringList keywords;
    // Takes everything after the first bar, so a keyword that holds a bar itself stays whole:
    // "a|b|c" gives "b|c".
    for (const QString& call : m_help)
        keywords << call.section(QLatin1Char('|'), 1);
    return keywords;
}

// Every modal dialog from here on is run by the steps, whose number is its result, until the
// driver is replaced or cleared. The flag has TearDown clear it.
void PluginTest::Drive(std::function<int(QDialog&)> steps)
{
    m_driven = true;
    pluginkit::SetModalDriver([steps](QDialog& dialog) -> std::optional<int> { return steps(dialog); });
}

::testing::AssertionResult PluginTest::StartLonsimPlant(const QByteArray& site)
{
    m_lonsim = std::make_unique<testsupport::LonsimConnection>();
    QString said;
    if (!m_lonsim->Start(m_dir.path(), site, &said))
        return ::testing::AssertionFailure() << "lonsim does not start: " << said.toStdString();
    m_clock.setHold([this] { return LonsimAnswerAwaited(); }, 60000);
    // As at the other sites, settings, services and project follow in this order. Connecting is
    // left to MakePlant.
    UsePcLonCard();
    m_lonsimServices = CreateLonCommServices();
    Workspace().SetCommunication(m_lonsimServices.get());
    if (!Create("Plant"))
        return ::testing::AssertionFailure() << "no project";
    m_lonsimNetwork = AddCurrentNetwork("North", 0x123456, 3);
    if (!m_lonsimNetwork)
        return ::testing::AssertionFailure() << "no network";
    m_lonsimSubnet = AddSubnet(*m_lonsimNetwork, 1, "FLOOR 1");
    return ::testing::AssertionSuccess();
}

// Disconnects while lonsim still runs and its services are still attached; only then does the
// workspace get the fixture's own communication back, and lonsim stops last.
void PluginTest::StopLonsimPlant()
{
    m_lonsimNetwork->Disconnect();
    Workspace().SetCommunication(&m_comm);
    Current()->Close();
    platform::removeSetting(lonkit::kLinkSettingsKey, "Members", platform::Hive::LocalMachine);
    m_lonsim->Stop();
}

void PluginTest::ConnectPlant()
{
    UsePcLonCard();
    m_lon = CreateLonCommServices();
    Workspace().SetCommunication(m_lon.get());
    ASSERT_TRUE(MakeProject());
    ASSERT_EQ(m_network->Connect(), 1) << m_lon->GetLastConnectError().toStdString() << " "
                                       << testsupport::messages().texts().join('\n').toStdString();
}

// Either may be null when the plant failed on its way up, and TearDown calls this all the same.
void PluginTest::DisconnectPlant()
{
    if (m_network)
        m_network->Disconnect();
    if (Current())
        Current()->Close();
}

QString PluginTest::StoredNV(const ControllerData& controller, const QString& name)
{
    QString text;
    Db().GetNVDataFromProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, name, text);
    return text;
}

QString PluginTest::StoredFV(const ControllerData& controller, const QString& name)
{
    QString text;
    Db().GetFVDataFromProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, name, text);
    return text;
}

QString PluginTest::StoredNVAndMark(const ControllerData& controller, const QString& name)
{
    // Gives value and mark in one text, such as "0A/1", so one comparison covers both. It is empty
    // when no such row exists.
    return Value("SELECT \"NVValue\" || '/' || \"ChangedOrNot\" FROM \"Config_NV\" WHERE \"Controller_ID\" = ? "
                 "AND \"NVName\" = ?",
                 {controller.Controller_ID, name})
        .toString();
}

bool PluginTest::StoreNV(const ControllerData& controller, const QString& name, const QString& hex)
{
    return Db().SetNVDataInProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, name,
                                   hex) != 0;
}

bool PluginTest::StoreFV(const ControllerData& controller, const QString& name, const QString& hex)
{
    return Db().SetFVDataInProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, name,
                                   hex) != 0;
}

double PluginTest::StoredNumber(const ControllerData& controller, pluginkit::ImageKind kind, const QString& image,
                                const QString& field)
{
    return pluginkit::CConfigImage(controller, kind, image).Number(field);
}

void PluginTest::EditStored(const ControllerData& controller, pluginkit::ImageKind kind, const QString& name,
                            const std::function<void(pluginkit::CConfigImage&)>& edit)
{
    pluginkit::CConfigImage image(controller, kind, name);
    // Edits only what the project already holds; an image that is not stored fails before the edit
    // runs.
    ASSERT_TRUE(image.IsStored()) << name.toStdString();
    edit(image);
    ASSERT_TRUE(image.Store()) << image.Error().toStdString();
}

// Gives the caller's text when there is no record, which keeps a missing record apart from an
// empty one.
QString PluginTest::ExtensionRecord(const ControllerData& controller, short type, const QString& none)
{
    QString text;
    if (!Db().GetExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, type, text, 0,
                                 0))
        return none;
    return text;
}

int PluginTest::StoredModel(const ControllerData& controller)
{
    std::uint8_t model = 0;
    Db().ReadControllerModelTypeFromProjDbs(controller.Network_ID, std::uint8_t(controller.Subnet_ID),
                                            std::uint8_t(controller.Controller_ID), model);
    return model;
}

bool PluginTest::StoreModel(const ControllerData& controller, int model)
{
    return Db().UpdateControllerModelTypeInProjDbs(controller.Network_ID, std::uint8_t(controller.Subnet_ID),
                                                   std::uint8_t(controller.Controller_ID), std::uint8_t(model)) != 0;
}

int PluginTest::ShowConfigurationThroughModule(const QString& module, const pluginkit::CallEntry& entry,
                                               std::function<int(QDialog&)> steps, int changedBefore)
{
    // The call object holds the module and lives until the screen has closed. To show several
    // screens from one load, use the form that takes a PluginCall.
    pluginkit::PluginCall call(module);
    EXPECT_TRUE(call.Load()) << module.toStdString();
    return ShowConfigurationThroughModule(call, entry, std::move(steps), changedBefore);
}

int PluginTest::ShowConfigurationThroughModule(pluginkit::PluginCall& module, const pluginkit::CallEntry& entry,
                                               std::function<int(QDialog&)> steps, int changedBefore)
{
    auto show = module.Resolve<ShowConfigurationScreenFn>(pluginexports::ShowConfigurationScreen);
    EXPECT_NE(show, nullptr);
    // A missing export has to return here, as EXPECT does not stop the function; -99 stands out
    // from a real result.
    if (!show)
        return -99;
    // Asked before the steps are moved from, because a moved-from function can no longer tell.
    const bool driven = bool(steps);
    if (driven)
        Drive(std::move(steps));
    // Goes in with the caller's value and comes back as the screen left it, so a screen that does
    // not touch it returns changedBefore.
    int changed = changedBefore;
    show(entry.record, &changed, entry.refreshTime, entry.failureDetectTime, entry.lineFrequency, entry.unitsIndex,
         entry.callback);
    // Clears only a driver set here; one that the test set with Drive before a call without steps
    // stays in force.
    if (driven)
        pluginkit::SetModalDriver({});
    return changed;
}

void PluginTest::ShowScreenThroughModule(const QString& module, const char* exportName, const ControllerData& record,
                                         int units, std::function<int(QDialog&)> steps)
{
    pluginkit::PluginCall call(module);
    ASSERT_TRUE(call.Load()) << module.toStdString();
    ShowScreenThroughModule(call, exportName, record, units, std::move(steps));
}

// The export named has to have the signature of ShowCalibrationScreenFn, as the name alone picks
// it.
void PluginTest::ShowScreenThroughModule(pluginkit::PluginCall& module, const char* exportName,
                                         const ControllerData& record, int units, std::function<int(QDialog&)> steps)
{
    auto show = module.Resolve<ShowCalibrationScreenFn>(exportName);
    ASSERT_NE(show, nullptr) << exportName;
    const bool driven = bool(steps);
    if (driven)
        Drive(std::move(steps));
    show(record, units);
    if (driven)
        pluginkit::SetModalDriver({});
}

int PluginTest::MonitorThroughModule(const ControllerData& record, std::function<int(QDialog&)> steps)
{
    pluginkit::PluginCall call(QStringLiteral("CORVEXMONITORING"));
    EXPECT_TRUE(call.Load());
    auto monitor = call.Resolve<InitMonitorFn>(pluginexports::InitMonitor);
    EXPECT_NE(monitor, nullptr);
    if (!monitor)
        return -1;
    // There is no undriven form here, so the steps have to be given.
    Drive(std::move(steps));
    const int result = monitor(record.Network_ID, record.Subnet_ID, record.Controller_ID);
    pluginkit::SetModalDriver({});
    return result;
}

QByteArray PluginTest::DocumentThroughModule(const QString& module, const ControllerData& record, int units)
{
    pluginkit::PluginCall call(module);
    EXPECT_TRUE(call.Load()) << module.toStdString();
    auto document = call.Resolve<DocumentControllerFn>(pluginexports::DocumentController);
    EXPECT_NE(document, nullptr);
    if (!document)
        return {};
    // The module writes to a C file, and what it wrote comes back as bytes; a missing export gives
    // an empty array.
    return testsupport::written([&](std::FILE* file) { document(record, units, file); });
}

} // namespace plugintest
