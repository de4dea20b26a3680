// A full commission of a fan-coil unit on the kit's in-process channel, with every wait of the
// platform clock taken at once: what is left is the processor time of the tool (and of the simulated
// device beside it) per LON request, which must stay far below what a real channel takes per request
// (counters cpu_us_per_request in user space and kernel_us_per_request in the kernel; together,
// total_us_per_request, at most 40). The run is one commit of the project file (a journal made,
// four flushes, the journal removed); the rest of the kernel's part is the trace lines, the
// catalogue's change counter read for each NV looked up and the plug-in's library loaded.
#include "BenchProjects.h"
#include "CController.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "CommServices.h"
#include "CommState.h"
#include "CCorvexGenericDatabase.h"
#include "LonKit.h"
#include "Paths.h"
#include "Settings.h"
#include "Simulator.h"
#include "ZazaDariKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <memory>

namespace {

const char* kSite = "device FCU type=10 neuron=04A5C1000901\n  file 0 8\n";

// Processor time of the process in user space, and in the kernel (the project file's journal and
// its flushes, the channel's hand-over between threads).
struct ProcessorTime {
    double user = 0, system = 0;
};
ProcessorTime processorTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) * 1e-6,
            double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) * 1e-6};
}

void BM_CommissionFanCoil(benchmark::State& state)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    platform::setSettingsFilePath(dir.filePath(QStringLiteral("registry.ini")));
    platform::setLogDirectory(dir.filePath(QStringLiteral("logs")));
    platform::setDataDirectory(dir.filePath(QStringLiteral("data")));
    platform::setRuntimeDirectory(dir.filePath(QStringLiteral("run")));
    platform::setInstallDirectory(GetModuleDirectory());
    // The run's own copies of the catalogues: the master one records the project.
    for (const char* name : {"Generic.mdb", "fcuGeneric.mdb"}) {
        if (!bench::copyWritable(GetModuleDirectory() + QStringLiteral("/Database/") + name, dir.filePath(name))) {
            state.SkipWithError("no catalogue to copy");
            return;
        }
    }
    SetGenericDatabaseFolder(folder.path());
    const auto lm = platform::Hive::LocalMachine;
    const char* key = "SOFTWARE\\Velmora Inc\\Trellan\\Comm";
    platform::writeSetting(key, "Connect", 0u, lm);
    platform::writeSetting(key, "NInterface", 2u, lm);
    platform::writeSetting(key, "PCCName", QStringLiteral("PCCLON1"), lm);
    // Every value written: a missing one sends the library to the first serial port.
    platform::writeSetting(key, "Port", 1u, lm);
    platform::writeSetting(key, "Baud", 38400u, lm);
    platform::writeSetting(key, "ProxyAddress", QStringLiteral("0.0.0.0"), lm);

    platform::VirtualClock clock;
    comm::resetZazaDariBinding();
    comm::connectionState() = comm::ConnectionState();
    lonkit::resetKit();
    lonproto::InProcessChannel channel;
    lonkit::useInProcessChannel(&channel);
    lonsim::Simulator simulator;
    simulator.setLink(std::shared_ptr<lonproto::Link>(channel.createPort()));
    std::string error;
    if (!simulator.loadSite(kSite, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }

    {
        CWorkspace workspace;
        std::unique_ptr<CommServices> lon = CreateLonCommServices();
        workspace.SetCommunication(lon.get());
        auto* project = new CProject(&workspace);
        project->SetName(QStringLiteral("Bench"));
        int refresh = 55;
        project->SetRefreshTime(&refresh);
        CNetwork added(project);
        added.SetName(QStringLiteral("North"));
        added.SetDomain0ID(0x123456);
        added.SetDomain0Length(3);
        auto* subnet = new CSubnet;
        subnet->SetSubnetID(1);
        subnet->SetName(QStringLiteral("FLOOR 1"));
        auto* fcu = new CController;
        fcu->SetName(QStringLiteral("FCU_1"));
        fcu->SetControllerType(10);
        fcu->SetNeuronID(QStringLiteral("04A5C1000901"));
        CNetwork* network = nullptr;
        if (workspace.CreateProject(project, dir.filePath(QStringLiteral("Bench"))) && project->AddNetwork(&added)) {
            added.AddUniqueSubnetIDEntry();
            project->OpenNetwork(added.GetName());
            network = project->CurrentNetwork();
        }
        if (!network || !network->AddSubnet(subnet) || !subnet->AddController(fcu, 0, 0) || !network->Connect()) {
            state.SkipWithError("the project or its connection could not be made");
            return;
        }

        ProcessorTime spent;
        std::size_t requests = 0;
        for (auto _ : state) {
            lonsim::Device& device = *simulator.device("FCU");
            const std::size_t before = device.log.size();
            const ProcessorTime start = processorTime();
            if (fcu->Commission(1, 0) != 1)
                state.SkipWithError("the commission failed");
            const ProcessorTime end = processorTime();
            spent.user += end.user - start.user;
            spent.system += end.system - start.system;
            requests += device.log.size() - before;
        }
        const double perRequest = requests ? 1e6 / double(requests) : 0;
        state.counters["requests_per_commission"] = double(requests) / double(state.iterations());
        state.counters["cpu_us_per_request"] = spent.user * perRequest;
        state.counters["kernel_us_per_request"] = spent.system * perRequest;
        state.counters["total_us_per_request"] = (spent.user + spent.system) * perRequest;
        network->Disconnect();
        workspace.DeleteCurrentProject();
    }
    simulator.setLink(nullptr);
    lonkit::useInProcessChannel(nullptr);
    lonkit::resetKit();
    comm::connectionState() = comm::ConnectionState();
    comm::resetZazaDariBinding();
}
BENCHMARK(BM_CommissionFanCoil)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
