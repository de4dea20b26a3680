// Replicate on a site: one fan-coil controller copied 100 times, with its configuration, into the
// first subnet of its own network, as the Replicate dialog's run does without its window, on a
// network of 100 or of 1,000 controllers of every model the program adds. The run is one write; the
// time a copy takes must stay flat in the network's size.
#include "BenchSite.h"
#include "CReplicateDlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

constexpr int kCopies = 100;
const QString kSource = QStringLiteral("FCU_SOURCE");

QTemporaryDir* workDir = nullptr;
CWorkspace* workspace = nullptr;

// The project "Rep<n>" of one network "Net-1" of `controllers`: subnet 1 holds the source alone, the
// others 20 each, as many as leave room for the copies beside them (the run refuses copies that
// would overfill any subnet of the network). Open with the network current; null when the program
// refused it.
CProject* siteOf(int controllers)
{
    workspace->DeleteCurrentProject();
    const QString name = QStringLiteral("Rep%1").arg(controllers);
    CProject* project = benchsite::CreateProject(*workspace, workDir->filePath(name), name);
    CNetwork* network = project ? benchsite::AddNetwork(*project, QStringLiteral("Net-1"), 0x123456) : nullptr;
    CSubnet* first = network ? benchsite::AddSubnet(*network, 1) : nullptr;
    if (!first || !benchsite::AddController(*first, kSource, ctype::FCU) ||
        !benchsite::FillNetwork(*project, *network, controllers - 1, QStringLiteral("C_"),
                                {.firstSubnet = 2, .perSubnet = 120 - kCopies, .leftOut = {}}))
        return nullptr;
    return project;
}

// Takes the copies out of subnet 1 again, as Delete Controller does.
void deleteCopies(CProject& project)
{
    CSubnet* first = project.CurrentNetwork()->Subnets().front();
    std::vector<CController*> copies;
    for (CController* controller : first->Controllers())
        if (controller->GetName() != kSource)
            copies.push_back(controller);
    for (CController* copy : copies)
        first->DeleteController(copy);
}

void BM_Replicate100Copies(benchmark::State& state)
{
    const int controllers = int(state.range(0));
    CProject* project = siteOf(controllers);
    if (!project) {
        state.SkipWithError("the site could not be built");
        return;
    }
    bench::PeakMemory peak(state);
    double processor = 0, wall = 0;
    for (auto _ : state) {
        CReplicateDlg dialog;
        dialog.m_strCurrentProject = project->GetName();
        dialog.m_strCurrentNetwork = QStringLiteral("Net-1");
        if (!dialog.OnInitDialog()) {
            state.SkipWithError("the replication did not open");
            return;
        }
        dialog.m_strSourceProject = dialog.m_strTargetProject = project->GetName();
        dialog.m_strSourceNetwork = dialog.m_strTargetNetwork = QStringLiteral("Net-1");
        dialog.m_strSourceController = kSource;
        dialog.m_strTargetController = QStringLiteral("COPY???");
        dialog.m_nNumberOfCopies = kCopies;
        QElapsedTimer timer;
        timer.start();
        const double before = bench::processorSeconds();
        dialog.OnReplicate();
        processor += bench::processorSeconds() - before;
        wall += double(timer.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        const int made = int(project->CurrentNetwork()->Subnets().front()->Controllers().size()) - 1;
        dialog.OnCancel();
        deleteCopies(*project);
        state.ResumeTiming();
        if (made != kCopies) {
            state.SkipWithError(("not every copy was made: " + benchsite::messages().last).toStdString().c_str());
            return;
        }
    }
    const double copies = double(state.iterations()) * kCopies;
    state.counters["controllers"] = controllers;
    state.counters["ms_per_copy"] = wall * 1e3 / copies;
    state.counters["cpu_ms_per_copy"] = processor * 1e3 / copies;
    workspace->DeleteCurrentProject();
}
BENCHMARK(BM_Replicate100Copies)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return benchsite::RunBenchmarks<QCoreApplication>(argc, argv, workDir, workspace);
}
