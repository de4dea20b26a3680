// Adding controllers of a model with about 100 NVs to one subnet, and finding a controller by name,
// in projects of growing size: the per-controller cost of adding and the cost of a look-up must
// stay flat (index look-ups only) as the project grows.
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr unsigned char kType = 10; // fan-coil unit catalogue, grown to kNVs configuration and bound NVs
constexpr int kNVs = 100;
constexpr int kBatch = 120;

QTemporaryDir* workDir = nullptr;

QString templatePath()
{
    return GetModuleDirectory() + QStringLiteral("/Database/project.mdb");
}

bool prepareCatalogue()
{
    QString shipped = GetGenericDatabasePath(kType);
    QString copy = workDir->filePath(QFileInfo(shipped).fileName());
    if (shipped.isEmpty() || !QFile::copy(shipped, copy))
        return false;
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    CCorvexDatabase db;
    db.OpenFile(copy);
    db.BeginTransaction();
    db.ExecuteSQL(QStringLiteral("DELETE FROM \"Config_NV\""));
    db.ExecuteSQL(QStringLiteral("DELETE FROM \"Bound_NV\""));
    for (int i = 0; i < kNVs; ++i) {
        db.ExecuteSQL(QStringLiteral("INSERT INTO \"Config_NV\" (\"Controller_Type\", \"NVName\", \"NVValue\", "
                                     "\"ChangedOrNot\") VALUES (?, ?, ?, 1)"),
                      {int(kType), QStringLiteral("nciBench%1").arg(i), QStringLiteral("00112233445566778899")});
        db.ExecuteSQL(QStringLiteral("INSERT INTO \"Bound_NV\" (\"Controller_Type\", \"NVName\", \"Direction\") "
                                     "VALUES (?, ?, ?)"),
                      {int(kType), QStringLiteral("nvBench%1").arg(i), i % 2});
    }
    db.CommitTransaction();
    db.CloseConnection();
    SetGenericDatabaseFolder(workDir->path());
    return true;
}

// A fresh project with one network and `existing` controllers of the model in subnets other
// than subnet 1.
std::unique_ptr<CCorvexProjectDatabase> makeProject(int existing)
{
    QString path = workDir->filePath(QStringLiteral("project.mdb"));
    QFile::remove(path);
    if (!QFile::copy(templatePath(), path))
        return nullptr;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto db = std::make_unique<CCorvexProjectDatabase>();
    db->UpdateProjDbNameInRegistry(path);
    db->Open_Database("PROJECT", 0, 0, "ODBC;", 0);
    db->ExecuteSQL(QStringLiteral("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\") VALUES (1, 'Net')"));
    db->BeginTransaction();
    for (int k = 0; k < existing; ++k) {
        int subnet = 2 + k / 120;
        int node = 1 + k % 120;
        db->ExecuteSQL(QStringLiteral("INSERT INTO \"Controllers\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                                      "\"Controller_Name\", \"Controller_Type\") VALUES (1, ?, ?, ?, ?)"),
                       {subnet, node, QStringLiteral("C-%1").arg(k), int(kType)});
    }
    db->CommitTransaction();
    return db;
}

// Gives a project of `existing` controllers the NV rows each of them would have, in bulk.
void addNVRows(CCorvexProjectDatabase& db)
{
    db.BeginTransaction();
    db.ExecuteSQL(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 100) "
        "INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", \"NVName\", "
        "\"NVValue\") SELECT c.\"Network_ID\", c.\"Subnet_ID\", c.\"Controller_ID\", c.\"Controller_Type\", "
        "'nciBench' || n.i, '00112233445566778899' FROM \"Controllers\" c, n"));
    db.ExecuteSQL(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 100) "
        "INSERT INTO \"Bound_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", \"NVName\") "
        "SELECT c.\"Network_ID\", c.\"Subnet_ID\", c.\"Controller_ID\", c.\"Controller_Type\", 'nvBench' || n.i "
        "FROM \"Controllers\" c, n"));
    db.ExecuteSQL(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 15) "
        "INSERT INTO \"Controller_Address\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
        "\"Address_ID_In_Controller\") SELECT c.\"Network_ID\", c.\"Subnet_ID\", c.\"Controller_ID\", n.i "
        "FROM \"Controllers\" c, n"));
    db.CommitTransaction();
}

// Adds 120 controllers to subnet 1 of a project that already has range(0) controllers with their rows.
void BM_Add120Controllers(benchmark::State& state)
{
    const int existing = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = makeProject(existing);
        if (!db) {
            state.SkipWithError("no project template");
            return;
        }
        addNVRows(*db);
        state.ResumeTiming();
        for (int node = 1; node <= kBatch; ++node) {
            ControllerData c;
            c.Network_ID = 1;
            c.Subnet_ID = 1;
            c.Controller_ID = static_cast<unsigned char>(node);
            c.Controller_Name = QStringLiteral("New-%1").arg(node);
            c.Neuron_ID = QStringLiteral("000000000000");
            c.Controller_Type = kType;
            c.Config_State = 1;
            if (!db->Add_controller_to_database(c)) {
                state.SkipWithError("adding a controller failed");
                return;
            }
        }
        state.PauseTiming();
        db->CloseConnection();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    // Time per added controller, in seconds.
    state.counters["s_per_controller"] =
        benchmark::Counter(kBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Add120Controllers)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Finds controllers by name in a project of range(0) controllers.
void BM_LookupByName(benchmark::State& state)
{
    const int existing = int(state.range(0));
    auto db = makeProject(existing);
    if (!db) {
        state.SkipWithError("no project template");
        return;
    }
    int k = 0;
    for (auto _ : state) {
        ControllerData c;
        if (!db->GetControllerDetailsFromName(1, QStringLiteral("C-%1").arg(k), c)) {
            state.SkipWithError("controller not found");
            return;
        }
        benchmark::DoNotOptimize(c.Controller_ID);
        k = (k + 7919) % existing;
    }
    state.SetItemsProcessed(state.iterations());
    db->CloseConnection();
}
BENCHMARK(BM_LookupByName)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    workDir = &dir;
    if (!prepareCatalogue()) {
        std::fprintf(stderr, "catalogue of type %d not found\n", int(kType));
        return 1;
    }
    CCorvexGenericDatabase generic;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetGenericDatabaseFolder({});
    return 0;
}
