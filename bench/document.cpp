// Document Project on a site: a network of 100 or 1,000 controllers of every model the program adds,
// the whole network selected, written as the command writes it (the project's, network's, subnets',
// controllers' and bindings' sections, then each controller's section by its installed plug-in) into
// a report file that takes the chosen file's place once written whole. The time per controller must
// stay near flat from 100 to 1,000.
#include "BenchSite.h"
#include "ProjectReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

QTemporaryDir* workDir = nullptr;
CWorkspace* workspace = nullptr;

// The project of one network of `controllers`, open with its network current; null when the program
// refused it.
CProject* siteOf(int controllers)
{
    workspace->DeleteCurrentProject();
    const QString name = QStringLiteral("Doc%1").arg(controllers);
    CProject* project = benchsite::CreateProject(*workspace, workDir->filePath(name), name);
    CNetwork* network = project ? benchsite::AddNetwork(*project, QStringLiteral("Net-1"), 0x123456) : nullptr;
    if (!network || !benchsite::FillNetwork(*project, *network, controllers, QStringLiteral("C_")))
        return nullptr;
    return project;
}

// Writes the report of the whole network into path as the command does; false when it was not written.
bool document(CProject& project, const QString& path)
{
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    const int fd = ::dup(target.handle());
    FILE* report = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (!report)
        return false;
    DocumentSelection selection{{QStringLiteral("Net-1"), std::nullopt}};
    project.WriteReport(report, selection);
    project.WriteControllerSections(report, selection);
    const bool written = !std::ferror(report);
    return std::fclose(report) == 0 && written && target.commit();
}

void BM_DocumentProject(benchmark::State& state)
{
    const int controllers = int(state.range(0));
    CProject* project = siteOf(controllers);
    if (!project) {
        state.SkipWithError("the site could not be built");
        return;
    }
    bench::PeakMemory peak(state);
    const QString path = workDir->filePath(QStringLiteral("report.txt"));
    double processor = 0, wall = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double before = bench::processorSeconds();
        const bool written = document(*project, path);
        processor += bench::processorSeconds() - before;
        wall += double(timer.nsecsElapsed()) / 1e9;
        if (!written) {
            state.SkipWithError("the report was not written");
            break;
        }
    }
    const double iterations = double(state.iterations());
    state.counters["controllers"] = controllers;
    state.counters["ms_per_controller"] = wall * 1e3 / (iterations * controllers);
    state.counters["cpu_ms_per_controller"] = processor * 1e3 / (iterations * controllers);
    state.counters["report_kB"] = double(QFileInfo(path).size()) / 1024;
    workspace->DeleteCurrentProject();
}
BENCHMARK(BM_DocumentProject)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return benchsite::RunBenchmarks<QCoreApplication>(argc, argv, workDir, workspace);
}
