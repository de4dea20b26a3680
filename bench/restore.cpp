// Restoring a site: the backup set of a project of 1,000 or 10,000 controllers (networks of 1,000,
// every model the program adds among them) taken through the restore as Project > Restore runs it,
// without its windows: copied into a staging file, through the chain of upgrades and repairs (the
// installed plug-ins' repairs included), put in place over the project of its name and registered.
// The program's own time (processor time of the process) per controller must stay near flat from
// 1,000 to 10,000; the counters name the chain's slowest step, timed step by step on the restored
// project, and give the image length check's processor time and share of it. Beside it, the plug-ins'
// own repair of a whole restored project, which the chain hands them for a set of the first release,
// on the restored site.
#include "BenchSite.h"
#include "Paths.h"
#include "RestoreChain.h"
#include "RestorePrompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace {

constexpr int kPerNetwork = 1000;
const QString kLog = QStringLiteral("Site_Restore.log");

QTemporaryDir* workDir = nullptr;
CWorkspace* workspace = nullptr;

// What a step of the chain is called in the counters: its status text, or for the steps that show
// none what they do.
QString stepName(const RestoreChainRow& row)
{
    switch (row.number) {
    case 2:
        return QStringLiteral("networks kept for the catalogue");
    case 45:
        return QStringLiteral("implicit group updates reported");
    case 46:
        return QStringLiteral("time bases reset");
    case 47:
        return QStringLiteral("changed controllers marked not commissioned");
    default:
        return row.status ? QString::fromLatin1(row.status).remove(QLatin1String("Please wait...")).trimmed()
                          : QStringLiteral("row %1").arg(row.number);
    }
}

// The step that checks every file variable image against the catalogue: it once looked up each
// controller and each of its images one by one, most of a restore's time.
const char* const kLengthCheck = "Checking the length of file variable images.";

// The steps of the chain that a restore of this release's set runs, timed one by one on the restored
// project as the chain runs them: the slowest one's number, name and time, and the processor time of
// the length check.
struct StepTimes {
    int number = -1;
    QString name;
    double seconds = 0;
    double lengthCheckProcessor = 0;
};

StepTimes timeSteps(CProject& project)
{
    RestoreJob job;
    job.log = kLog;
    job.silent = 1;
    StepTimes times;
    for (const RestoreChainRow& row : RestoreChainRows()) {
        if (!row.runs(job.version))
            continue;
        QElapsedTimer timer;
        timer.start();
        const double before = bench::processorSeconds();
        row.step(project, job);
        if (row.status && qstrcmp(row.status, kLengthCheck) == 0)
            times.lengthCheckProcessor = bench::processorSeconds() - before;
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (seconds > times.seconds) {
            times.number = row.number;
            times.name = stepName(row);
            times.seconds = seconds;
        }
    }
    return times;
}

// The backup set of a site of `controllers`, made once per size; empty when it could not be made.
QString backupOf(int controllers)
{
    static std::map<int, QString> sets;
    if (auto found = sets.find(controllers); found != sets.end())
        return found->second;
    const QString name = QStringLiteral("Site%1").arg(controllers);
    const QString folder = workDir->filePath(QStringLiteral("projects"));
    QDir().mkpath(folder);
    CProject* project = benchsite::CreateProject(*workspace, QDir(folder).filePath(name), name);
    if (!project)
        return {};
    for (int network = 1; network <= controllers / kPerNetwork; ++network) {
        CNetwork* added = benchsite::AddNetwork(*project, QStringLiteral("Net-%1").arg(network), 0x100000 + network);
        if (!added || !benchsite::FillNetwork(*project, *added, kPerNetwork, QStringLiteral("C%1_").arg(network))) {
            workspace->DeleteCurrentProject();
            return {};
        }
    }
    QString set = workDir->filePath(name + QStringLiteral(".ntb"));
    const int backedUp = project->Backup(set);
    workspace->DeleteCurrentProject();
    return sets[controllers] = backedUp ? set : QString();
}

// The user's answers to the restore's name questions: overwrite the project of the set's name, keep
// the name of a set no project has.
class OverwriteAnswers : public IRestorePrompts {
public:
    int NameClash(const QString&, QString&, bool, bool& leftAlone) override
    {
        leftAlone = false;
        return 10;
    }
    int ProjectName(const QString&, QString&) override { return -1; }
};

// Restores the set as the command does: a new project made current, restored into the user's
// projects folder, over the project of its name. The restored project stays current.
bool restore(const QString& set)
{
    static OverwriteAnswers answers;
    const RestorePromptsScope prompts(&answers);
    auto* project = new CProject(workspace);
    workspace->SetCurrentProject(project);
    QString source = set;
    return project->Restore(source, platform::dataDirectory(), kLog, 0) != 0;
}

// The restore log's lines of the last failure.
std::string failure()
{
    QFile log(platform::traceFilePath(kLog));
    const QByteArray text = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    return "the restore failed: " + text.right(300).simplified().toStdString();
}

void BM_Restore(benchmark::State& state)
{
    const int controllers = int(state.range(0));
    const QString set = backupOf(controllers);
    if (set.isEmpty()) {
        state.SkipWithError("the site could not be built and backed up");
        return;
    }
    bench::PeakMemory peak(state);
    double processor = 0;
    const int boxesBefore = benchsite::messages().count;
    for (auto _ : state) {
        const double before = bench::processorSeconds();
        const bool restored = restore(set);
        processor += bench::processorSeconds() - before;
        state.PauseTiming();
        workspace->DeleteCurrentProject();
        state.ResumeTiming();
        if (!restored) {
            state.SkipWithError(failure().c_str());
            return;
        }
    }
    const double iterations = double(state.iterations());
    const double perController = processor * 1e3 / (iterations * controllers);
    state.counters["controllers"] = controllers;
    state.counters["cpu_ms_per_controller"] = perController;
    state.counters["boxes"] = benchsite::messages().count - boxesBefore;
    if (restore(set)) {
        const StepTimes times = timeSteps(*workspace->CurrentProject());
        state.counters["slowest_step"] = times.number;
        state.counters["slowest_step_ms"] = times.seconds * 1e3;
        // The length check's processor time a controller, and its share of the restore's.
        const double check = times.lengthCheckProcessor * 1e3 / controllers;
        state.counters["length_check_cpu_ms_per_controller"] = check;
        state.counters["length_check_share"] = perController > 0 ? check / perController : 0;
        state.SetLabel(("slowest step: " + times.name).toStdString());
    }
    workspace->DeleteCurrentProject();
}
BENCHMARK(BM_Restore)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The image length check alone, on the restored site as the chain runs it: one pass over the
// project's images, its processor time a controller.
void BM_LengthCheck(benchmark::State& state)
{
    const int controllers = int(state.range(0));
    const QString set = backupOf(controllers);
    if (set.isEmpty() || !restore(set)) {
        state.SkipWithError(set.isEmpty() ? std::string("the site could not be built and backed up").c_str()
                                          : failure().c_str());
        return;
    }
    CProject* project = workspace->CurrentProject();
    double processor = 0;
    for (auto _ : state) {
        const double before = bench::processorSeconds();
        const int checked = project->CutImagesToCatalogueLength(kLog);
        processor += bench::processorSeconds() - before;
        if (!checked) {
            state.SkipWithError("the check did not complete");
            break;
        }
    }
    workspace->DeleteCurrentProject();
    state.counters["cpu_ms_per_controller"] = processor * 1e3 / (double(state.iterations()) * controllers);
}
BENCHMARK(BM_LengthCheck)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The plug-ins' repair of the restored site, model by model as the first release's chain calls it
// (remote I/O, building manager, unit ventilator); a model whose plug-in is not installed is passed
// over, as the chain passes over a model the project does not hold. Counters: each model's repair in
// all, the controllers of the model it had and its time for each; the label names the slowest repair
// and the models whose repair did not complete (the chain logs them and goes on).
void BM_PluginRepairsOfRestoredSite(benchmark::State& state)
{
    const int controllers = int(state.range(0));
    const QString set = backupOf(controllers);
    if (set.isEmpty() || !restore(set)) {
        state.SkipWithError(set.isEmpty() ? std::string("the site could not be built and backed up").c_str()
                                          : failure().c_str());
        return;
    }
    bench::PeakMemory peak(state);
    CProject* project = workspace->CurrentProject();
    std::map<int, double> seconds;
    std::map<int, int> incomplete;
    double processor = 0;
    for (auto _ : state) {
        for (int type : {ctype::RIO, ctype::VN36A, ctype::UnitVent}) {
            if (!benchsite::PluginInstalled(type))
                continue;
            QElapsedTimer timer;
            timer.start();
            const double before = bench::processorSeconds();
            // The chain goes on after a repair that did not complete, and so does this.
            incomplete[type] += project->CallRepairRestoredProject(type, kLog) == 0;
            processor += bench::processorSeconds() - before;
            seconds[type] += double(timer.nsecsElapsed()) / 1e9;
        }
    }
    // How many controllers of each model the repairs had before them.
    std::map<int, int> held;
    for (const auto& entry : seconds)
        held[entry.first] = project->ProjectDatabase()
                                ->Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Controller_Type\" = ?"),
                                         {entry.first})
                                .toInt();
    workspace->DeleteCurrentProject();
    const double iterations = double(state.iterations());
    state.counters["cpu_ms_per_controller"] = processor * 1e3 / (iterations * controllers);
    QStringList notCompleted;
    int slowest = -1;
    for (const auto& [type, spent] : seconds) {
        const std::string acronym = QString::fromLatin1(models::Of(type).acronym).toStdString();
        state.counters[acronym + "_ms"] = spent * 1e3 / iterations;
        state.counters[acronym + "_held"] = held[type];
        if (held[type] > 0)
            state.counters[acronym + "_ms_each"] = spent * 1e3 / (iterations * held[type]);
        if (slowest < 0 || spent > seconds[slowest])
            slowest = type;
        if (incomplete[type])
            notCompleted << QLatin1String(models::Of(type).acronym);
    }
    QString label;
    if (slowest >= 0)
        label = QStringLiteral("slowest repair: %1").arg(QLatin1String(models::Of(slowest).acronym));
    if (!notCompleted.isEmpty())
        label += QStringLiteral("; not completed: ") + notCompleted.join(QLatin1Char(' '));
    state.SetLabel(label.toStdString());
}
BENCHMARK(BM_PluginRepairsOfRestoredSite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return benchsite::RunBenchmarks<QCoreApplication>(argc, argv, workDir, workspace);
}
