// Adding controllers of a model with about 100 NVs to one subnet, and finding a controller by name,
// in projects of growing size: the per-controller cost of adding and the cost of a look-up must
// stay flat (index look-ups only) as the project grows. Adding runs with the project on the disk
// (the run's temporary folder) and in a memory folder (/dev/shm), where a flush costs nothing and
// what is left is the program's own work. Each add is set beside a bare commit of one small row to a
// file of the same folder, made right after it with the engine's same journal mode and synchronous
// setting, and beside the engine's own commit of the same rows into the same project (the floor that
// the engine's tables and indexes set, without the program's work).
#include "BenchProjects.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kBatch = 120;

// Where a run's files go: the disk (the run's temporary folder) or a memory folder.
enum Folder { Disk = 0, Memory = 1 };

QTemporaryDir* workDir = nullptr;
QTemporaryDir* memoryDir = nullptr; // null when the machine has no memory folder
// Open projects by size and folder; they close before the folders go.
std::map<std::pair<int, int>, std::unique_ptr<CCorvexProjectDatabase>>* projects = nullptr;
// Milliseconds a controller of BM_CommitOfControllerRows by project size and folder, in this run
// (the size of the project the adds go to: the floor's project for adds to an empty one holds the
// one controller it copies).
std::map<std::pair<int, int>, double> rowsCommitMs;
// Milliseconds per controller added to an empty project by folder, for the growth figure, in all and
// of the program's own.
std::map<int, double> emptyProjectMs;
std::map<int, double> emptyProjectOwnMs;

QTemporaryDir* folder(int where)
{
    return where == Memory ? memoryDir : workDir;
}

// The engine's journal mode and synchronous setting of the connection, as "delete/2".
std::string durability(CCorvexDatabase& db)
{
    return (db.Scalar(QStringLiteral("PRAGMA journal_mode")).toString() + QLatin1Char('/') +
            db.Scalar(QStringLiteral("PRAGMA synchronous")).toString())
        .toStdString();
}

// A file of its own in a folder, a small row committed to it at a time as the engine commits a
// controller added: the floor that the disk sets for any commit that must reach it.
class BareFile {
public:
    // False when the file could not be made.
    bool Open(const QDir& folder, const QString& name)
    {
        const QString path = folder.filePath(name);
        QFile::remove(path);
        QFile empty(path);
        if (!empty.open(QIODevice::WriteOnly))
            return false;
        empty.close();
        m_db.OpenFile(path);
        m_db.ExecuteSQL("CREATE TABLE \"Rows\" (\"Id\" INTEGER PRIMARY KEY, \"Name\" TEXT, \"Value\" INTEGER)");
        return true;
    }
    ~BareFile()
    {
        if (m_db.IsOpen())
            m_db.CloseConnection();
    }
    // One row, one commit; false when the commit failed.
    bool CommitOne()
    {
        CTransaction tx(m_db);
        m_db.ExecuteSQL(QStringLiteral("INSERT INTO \"Rows\" (\"Name\", \"Value\") VALUES (?, ?)"),
                        {QStringLiteral("Row-%1").arg(m_rows), m_rows});
        ++m_rows;
        return tx.Commit();
    }
    CCorvexDatabase& Database() { return m_db; }

private:
    CCorvexDatabase m_db;
    int m_rows = 0;
};

void BM_BareDurableCommit(benchmark::State& state)
{
    const int where = int(state.range(0));
    if (!folder(where)) {
        state.SkipWithError("no memory folder");
        return;
    }
    BareFile bare;
    if (!bare.Open(QDir(folder(where)->path()), QStringLiteral("bare.db"))) {
        state.SkipWithError("the bare file could not be made");
        return;
    }
    for (auto _ : state)
        if (!bare.CommitOne()) {
            state.SkipWithError("the commit failed");
            return;
        }
    state.SetLabel(durability(bare.Database()));
}
BENCHMARK(BM_BareDurableCommit)->ArgName("memory")->Arg(Disk)->Arg(Memory)->Unit(benchmark::kMillisecond)->UseRealTime();

// The project of `existing` controllers of the model in network 1, subnets 2 and up (subnet 1 stays
// free for the adds), built once per size and folder and opened.
CCorvexProjectDatabase* project(int existing, int where)
{
    auto& db = (*projects)[{existing, where}];
    if (db)
        return db.get();
    if (!folder(where))
        return nullptr;
    QString path = folder(where)->filePath(QStringLiteral("project-%1.mdb").arg(existing));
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

// The statements that copy the rows adding a controller writes (its row, address entries,
// configuration and bound NVs) from the controller at sourceSubnet/sourceNode of network 1 to node
// :node of subnet 1, one a table.
QStringList rowCopies(CCorvexProjectDatabase* db, int sourceSubnet, int sourceNode)
{
    QStringList copies;
    for (const char* table : {"Controllers", "Controller_Address", "Config_NV", "Bound_NV"}) {
        QStringList columns, values;
        for (QSqlQuery info = db->Query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QLatin1String(table)));
             info.next();) {
            const QString column = info.value(1).toString();
            if (column == QLatin1String("ID"))
                continue;
            columns << QLatin1Char('"') + column + QLatin1Char('"');
            values << (column == QLatin1String("Subnet_ID")         ? QStringLiteral("1")
                       : column == QLatin1String("Controller_ID")   ? QStringLiteral(":node")
                       : column == QLatin1String("Controller_Name") ? QStringLiteral("'Floor-' || :node")
                                                                    : QLatin1Char('"') + column + QLatin1Char('"'));
        }
        copies << QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %3 FROM \"%1\" WHERE \"Network_ID\" = 1 AND "
                                 "\"Subnet_ID\" = %4 AND \"Controller_ID\" = %5")
                      .arg(QLatin1String(table), columns.join(QLatin1String(", ")), values.join(QLatin1String(", ")))
                      .arg(sourceSubnet)
                      .arg(sourceNode);
    }
    return copies;
}

// The rows that adding a controller writes, copied by the engine alone from a controller of the
// project of range(0) controllers (at least one), one commit a controller: the floor that the engine and the disk set for a commit of that many
// rows into the project's tables and indexes, without the program's work.
void BM_CommitOfControllerRows(benchmark::State& state)
{
    const int existing = int(state.range(0)), where = int(state.range(1));
    CCorvexProjectDatabase* db = project(std::max(existing, 1), where);
    if (!db) {
        state.SkipWithError(folder(where) ? "no project template" : "no memory folder");
        return;
    }
    const QStringList copies = rowCopies(db, 2, 1);
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        state.PauseTiming();
        clearSubnet1(*db);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int node = 1; node <= kBatch; ++node) {
            CTransaction tx(*db);
            for (const QString& copy : copies)
                db->ExecuteSQL(copy, {node});
            if (!tx.Commit()) {
                state.SkipWithError("the commit failed");
                return;
            }
        }
        spent += std::chrono::steady_clock::now() - start;
    }
    const double ms = spent.count() / (double(state.iterations()) * kBatch);
    rowsCommitMs[{existing, where}] = ms;
    state.counters["ms_per_controller"] = ms;
    if (existing > 0)
        if (const auto first = rowsCommitMs.find({0, where}); first != rowsCommitMs.end() && first->second > 0)
            state.counters["x_from_empty"] = ms / first->second;
    state.counters["rows_per_controller"] =
        db->Scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM \"Config_NV\" WHERE \"Subnet_ID\" = 1) + "
                                  "(SELECT COUNT(*) FROM \"Bound_NV\" WHERE \"Subnet_ID\" = 1) + "
                                  "(SELECT COUNT(*) FROM \"Controller_Address\" WHERE \"Subnet_ID\" = 1) + "
                                  "(SELECT COUNT(*) FROM \"Controllers\" WHERE \"Subnet_ID\" = 1)"))
            .toDouble() /
        kBatch;
    state.SetLabel(durability(*db));
}
BENCHMARK(BM_CommitOfControllerRows)
    ->ArgNames({"existing", "memory"})
    ->ArgsProduct({{0, 2000, 10000}, {Disk}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_CommitOfControllerRows)
    ->ArgNames({"existing", "memory"})
    ->ArgsProduct({{0, 2000, 10000}, {Memory}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

// Adds 120 controllers to subnet 1 of a project that already has range(0) controllers with their
// rows, in the folder of range(1). Counters: the time a controller, its processor time, the time as a
// multiple of the bare durable commit of the same folder and of the same adds to an empty project. In
// the memory folder besides the program's own time: after each round of adds the engine alone copies
// the first added controller's rows to 120 new nodes, one commit each, into a project of the same
// size give or take one controller (the floor, timed in the same round so that the machine's load
// weighs on both alike); the add less that floor is the program's own work.
void BM_Add120Controllers(benchmark::State& state)
{
    const int existing = int(state.range(0)), where = int(state.range(1));
    CCorvexProjectDatabase* db = project(existing, where);
    if (!db) {
        state.SkipWithError(folder(where) ? "no project template" : "no memory folder");
        return;
    }
    // A bare commit after each controller, timed on its own: the disk's floor at the same moment.
    BareFile bare;
    if (!bare.Open(QDir(folder(where)->path()), QStringLiteral("beside.db"))) {
        state.SkipWithError("the bare file could not be made");
        return;
    }
    const QStringList copies = rowCopies(db, 1, 1);
    bench::PeakMemory peak(state);
    std::chrono::duration<double, std::milli> spent{}, bareSpent{}, floorSpent{};
    double processor = 0;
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
            const auto added = std::chrono::steady_clock::now();
            const double beforeAdd = bench::processorSeconds();
            if (!db->Add_controller_to_database(c)) {
                state.SkipWithError("adding a controller failed");
                return;
            }
            processor += bench::processorSeconds() - beforeAdd;
            const auto committed = std::chrono::steady_clock::now();
            spent += committed - added;
            state.PauseTiming();
            const bool bareCommitted = bare.CommitOne();
            bareSpent += std::chrono::steady_clock::now() - committed;
            state.ResumeTiming();
            if (!bareCommitted) {
                state.SkipWithError("the bare commit failed");
                return;
            }
        }
        if (where != Memory)
            continue;
        state.PauseTiming();
        {
            CTransaction tx(*db);
            for (const char* table : {"Controllers", "Controller_Address", "Config_NV", "Bound_NV", "Controller_File_Variable_Data"})
                db->ExecuteSQL(QStringLiteral("DELETE FROM \"%1\" WHERE \"Network_ID\" = 1 AND \"Subnet_ID\" = 1 AND "
                                              "\"Controller_ID\" > 1")
                                   .arg(QLatin1String(table)));
            tx.Commit();
        }
        const auto floorStart = std::chrono::steady_clock::now();
        for (int node = 2; node <= kBatch + 1; ++node) {
            CTransaction tx(*db);
            for (const QString& copy : copies)
                db->ExecuteSQL(copy, {node});
            if (!tx.Commit()) {
                state.SkipWithError("the floor's commit failed");
                return;
            }
        }
        floorSpent += std::chrono::steady_clock::now() - floorStart;
        state.ResumeTiming();
    }
    const double added = double(state.iterations()) * kBatch;
    const double ms = spent.count() / added;
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["ms_per_controller"] = ms;
    state.counters["cpu_ms_per_controller"] = processor * 1e3 / added;
    state.counters["bare_commit_ms"] = bareSpent.count() / added;
    state.counters["x_bare_commit"] = spent.count() / bareSpent.count();
    if (const auto rows = rowsCommitMs.find({existing, where}); rows != rowsCommitMs.end() && rows->second > 0)
        state.counters["x_rows_commit"] = ms / rows->second;
    if (where == Memory) {
        const double floorMs = floorSpent.count() / added;
        state.counters["floor_ms_per_controller"] = floorMs;
        state.counters["own_ms_per_controller"] = ms - floorMs;
        if (existing == 0)
            emptyProjectOwnMs[where] = ms - floorMs;
        else if (const auto empty = emptyProjectOwnMs.find(where); empty != emptyProjectOwnMs.end() && empty->second > 0)
            state.counters["own_x_from_empty"] = (ms - floorMs) / empty->second;
    }
    if (existing == 0)
        emptyProjectMs[where] = ms;
    else if (const auto empty = emptyProjectMs.find(where); empty != emptyProjectMs.end() && empty->second > 0)
        state.counters["x_from_empty"] = ms / empty->second;
    state.SetLabel(durability(*db));
}
// On the disk a few rounds, each one's flushes being what it costs; in the memory folder more, so that
// the program's own time is a steady figure.
BENCHMARK(BM_Add120Controllers)
    ->ArgNames({"existing", "memory"})
    ->ArgsProduct({{0, 2000, 10000}, {Disk}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_Add120Controllers)
    ->ArgNames({"existing", "memory"})
    ->ArgsProduct({{0, 2000, 10000}, {Memory}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

// Finds controllers by name in a project of range(0) controllers.
void BM_LookupByName(benchmark::State& state)
{
    const int existing = int(state.range(0));
    CCorvexProjectDatabase* db = project(existing, Disk);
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
    // The memory folder, where the machine has one.
    std::unique_ptr<QTemporaryDir> memory;
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        memory = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/lumetra-bench-XXXXXX"));
        if (memory->isValid())
            memoryDir = memory.get();
    }
    CCorvexGenericDatabase generic;
    std::map<std::pair<int, int>, std::unique_ptr<CCorvexProjectDatabase>> open;
    projects = &open;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    open.clear();
    SetGenericDatabaseFolder({});
    return 0;
}
