// A large site: a project file of 10 networks of 1,000 controllers (100 NVs each). Opening the
// project and loading one network into the shell's objects, as Open Project and Open Network do,
// must stay within 50 ms for a project the program closed itself (a file changed by anything else
// has all its pages checked first: about a second); deleting a controller with every row that names it, beside the
// 10,000 others, a few milliseconds.
#include "BenchProjects.h"
#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int kNetworks = 10;
constexpr int kPerNetwork = 1000;
const QString kProject = QStringLiteral("Bench");

CWorkspace* workspace = nullptr;

bool buildProject(const QString& folder)
{
    const QString location = QDir(folder).filePath(kProject);
    if (!QDir().mkpath(location) || !bench::copyTemplate(location + QStringLiteral("/project.mdb")))
        return false;
    {
        CCorvexDatabase db;
        db.OpenFile(location + QStringLiteral("/project.mdb"));
        db.ExecuteSQL(QStringLiteral("INSERT INTO \"Projects\" (\"Project_Name\", \"Refresh_Time\") VALUES (?, 55)"),
                      {kProject});
        db.ExecuteSQL(QStringLiteral("UPDATE \"UniqueNetworkID\" SET \"Unique ID\" = ?"), {kNetworks});
        for (int network = 1; network <= kNetworks; ++network)
            bench::addNetwork(db, network, kPerNetwork);
        db.CloseConnection();
    }
    CCorvexGenericDatabase* master = workspace->GenericDatabase();
    QString name = kProject, where = location;
    if (!master->Add_Project_to_generic_database(name, where))
        return false;
    for (int network = 1; network <= kNetworks; ++network)
        master->Add_network_to_generic_database(kProject, QStringLiteral("Net-%1").arg(network));
    // Opened and closed once, as the program leaves a project it worked on.
    auto* project = new CProject(workspace);
    if (!project->Open(kProject)) {
        delete project;
        return false;
    }
    project->Close();
    return true;
}

QString projectFile()
{
    QString name = kProject;
    return workspace->GenericDatabase()->Get_path_from_project_name(name) + QStringLiteral("/project.mdb");
}

int controllersOf(const CNetwork& network)
{
    int count = 0;
    for (const CSubnet* subnet : network.Subnets())
        count += int(subnet->Controllers().size());
    return count;
}

// Opens the project and its network "Net-<network>", as the commands do; null when that failed.
CNetwork* openNetwork(int network)
{
    auto* project = new CProject(workspace);
    if (!project->Open(kProject)) {
        delete project;
        return nullptr;
    }
    auto* loaded = new CNetwork(project); // the project owns it once loaded
    loaded->Load(QStringLiteral("Net-%1").arg(network), 1);
    project->SetCurrentNetwork(loaded);
    return loaded;
}

// One open and load, timed; false (the run skipped) when the network did not load. Before it,
// untimed, whatever prepares the file.
bool openAndLoad(benchmark::State& state, const std::function<void()>& before = {})
{
    if (before) {
        state.PauseTiming();
        before();
        state.ResumeTiming();
    }
    CNetwork* network = openNetwork(5);
    state.PauseTiming();
    const int loaded = network ? controllersOf(*network) : 0;
    workspace->DeleteCurrentProject();
    state.ResumeTiming();
    if (loaded != kPerNetwork)
        state.SkipWithError("the network did not load");
    return loaded == kPerNetwork;
}

void BM_OpenProjectAndLoadNetwork(benchmark::State& state)
{
    for (auto _ : state)
        if (!openAndLoad(state))
            return;
    state.counters["controllers"] = kPerNetwork;
}
BENCHMARK(BM_OpenProjectAndLoadNetwork)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with a project file that something other than the program changed since the program
// closed it (a copy, a restore by hand): its pages are checked before it opens.
void BM_OpenChangedProjectAndLoadNetwork(benchmark::State& state)
{
    const QByteArray file = QFile::encodeName(projectFile());
    for (auto _ : state)
        if (!openAndLoad(state, [&] { ::utimensat(AT_FDCWD, file.constData(), nullptr, 0); }))
            return;
}
BENCHMARK(BM_OpenChangedProjectAndLoadNetwork)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Deletes controllers of network 10 one by one, through the subnet as Delete Controller does.
void BM_DeleteControllerBeside10000(benchmark::State& state)
{
    CNetwork* network = openNetwork(kNetworks);
    if (!network) {
        state.SkipWithError("the project did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        CSubnet* subnet = nullptr;
        for (CSubnet* candidate : network->Subnets())
            if (!candidate->Controllers().empty()) {
                subnet = candidate;
                break;
            }
        CController* controller = subnet ? subnet->Controllers().front() : nullptr;
        state.ResumeTiming();
        if (!controller || !subnet->DeleteController(controller)) {
            state.SkipWithError("deleting a controller failed");
            break;
        }
    }
    workspace->DeleteCurrentProject();
}
BENCHMARK(BM_DeleteControllerBeside10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!bench::prepareCatalogues(dir.path())) {
        std::fprintf(stderr, "catalogue of type %d not found\n", int(bench::kType));
        return 1;
    }
    {
        CWorkspace shell;
        workspace = &shell;
        if (!buildProject(dir.path())) {
            std::fprintf(stderr, "the project of %d controllers could not be built\n", kNetworks * kPerNetwork);
            return 1;
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    SetGenericDatabaseFolder({});
    return 0;
}
