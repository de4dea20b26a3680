// Adding controllers of a model with about 100 NVs to one subnet, and finding a controller by name,
// in projects of growing size: the per-controller cost of adding and the cost of a look-up must
// stay flat (index look-ups only) as the project grows.
#include "BenchProjects.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kBatch = 120;

QTemporaryDir* workDir = nullptr;
// Open projects by size; they close before the folder goes.
std::map<int, std::unique_ptr<CCorvexProjectDatabase>>* projects = nullptr;

// The project of `existing` controllers of the model in network 1, subnets 2 and up (subnet 1 stays
// free for the adds), built once per size and opened.
CCorvexProjectDatabase* project(int existing)
{
    auto& db = (*projects)[existing];
    if (db)
        return db.get();
    QString path = workDir->filePath(QStringLiteral("project-%1.mdb").arg(existing));
    if (!bench::copyTemplate(path))
        return nullptr;
    db = std::make_unique<CCorvexProjectDatabase>();
    db->UpdateProjDbNameInRegistry(path);
    db->Open_Database("PROJECT", 0, 0, "ODBC;", 0);
    bench::addNetwork(*db, 1, existing, 2);
    return db.get();
}

// Takes away what a run of adds left in subnet 1.
void clearSubnet1(CCorvexProjectDatabase& db)
{
    CTransaction tx(db);
    for (const char* table : {"Controllers", "Controller_Address", "Config_NV", "Bound_NV", "Controller_File_Variable_Data"})
        db.ExecuteSQL(QStringLiteral("DELETE FROM \"%1\" WHERE \"Network_ID\" = 1 AND \"Subnet_ID\" = 1")
                          .arg(QLatin1String(table)));
    tx.Commit();
}

// Adds 120 controllers to subnet 1 of a project that already has range(0) controllers with their rows.
void BM_Add120Controllers(benchmark::State& state)
{
    CCorvexProjectDatabase* db = project(int(state.range(0)));
    if (!db) {
        state.SkipWithError("no project template");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        clearSubnet1(*db);
        state.ResumeTiming();
        for (int node = 1; node <= kBatch; ++node) {
            ControllerData c;
            c.Network_ID = 1;
            c.Subnet_ID = 1;
            c.Controller_ID = static_cast<unsigned char>(node);
            c.Controller_Name = QStringLiteral("New-%1").arg(node);
            c.Neuron_ID = QStringLiteral("000000000000");
            c.Controller_Type = bench::kType;
            c.Config_State = 1;
            if (!db->Add_controller_to_database(c)) {
                state.SkipWithError("adding a controller failed");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    // Time per added controller, in seconds.
    state.counters["s_per_controller"] =
        benchmark::Counter(kBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Add120Controllers)->Arg(0)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Finds controllers by name in a project of range(0) controllers.
void BM_LookupByName(benchmark::State& state)
{
    const int existing = int(state.range(0));
    CCorvexProjectDatabase* db = project(existing);
    if (!db) {
        state.SkipWithError("no project template");
        return;
    }
    int k = 0;
    for (auto _ : state) {
        ControllerData c;
        if (!db->GetControllerDetailsFromName(1, QStringLiteral("C-1-%1").arg(k), c)) {
            state.SkipWithError("controller not found");
            return;
        }
        benchmark::DoNotOptimize(c.Controller_ID);
        k = (k + 7919) % existing;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupByName)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    workDir = &dir;
    if (!bench::prepareCatalogues(dir.path())) {
        std::fprintf(stderr, "catalogue of type %d not found\n", int(bench::kType));
        return 1;
    }
    CCorvexGenericDatabase generic;
    std::map<int, std::unique_ptr<CCorvexProjectDatabase>> open;
    projects = &open;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    open.clear();
    SetGenericDatabaseFolder({});
    return 0;
}
