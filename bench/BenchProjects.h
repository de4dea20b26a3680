#pragma once
// What the benchmarks of project files share: a controller model of 100 configuration and 100 bound
// NVs in private catalogue copies, and project files of many controllers built in bulk, each
// controller with the rows that adding it leaves.
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "DatabaseUtility.h"
#include "Paths.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace bench {

constexpr unsigned char kType = 10; // fan-coil unit catalogue, grown to kNVs configuration and bound NVs
constexpr int kNVs = 100;
constexpr int kAddressEntries = 15;
constexpr int kPerSubnet = 120;

// Settings, traces and data files of the run go to folder, not to the user's own.
inline void usePrivateFolders(const QString& folder)
{
    const QDir dir(folder);
    platform::setSettingsFilePath(dir.filePath(QStringLiteral("registry.ini")));
    platform::setLogDirectory(dir.filePath(QStringLiteral("logs")));
    platform::setDataDirectory(dir.filePath(QStringLiteral("data")));
    platform::setRuntimeDirectory(dir.filePath(QStringLiteral("run")));
}

// The process's peak resident set size starts again from what it holds now (Linux: clear_refs 5).
inline void resetPeakMemory()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// The peak resident set size since the last reset, in megabytes (VmHWM).
inline double peakMemoryMB()
{
    double kilobytes = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                kilobytes = std::atof(line + 6);
        std::fclose(f);
    }
    return kilobytes / 1024.0;
}

// Peak memory of a benchmark: reset when it is made, reported as the counter "peak_MB" at its end.
class PeakMemory {
public:
    explicit PeakMemory(benchmark::State& state) : m_state(state) { resetPeakMemory(); }
    ~PeakMemory() { m_state.counters["peak_MB"] = peakMemoryMB(); }
    PeakMemory(const PeakMemory&) = delete;
    PeakMemory& operator=(const PeakMemory&) = delete;

private:
    benchmark::State& m_state;
};

// The processor time of the process, user and system, in seconds.
inline double processorSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline QString templatePath()
{
    return GetModuleDirectory() + QStringLiteral("/Database/project.mdb");
}

inline bool copyWritable(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (from.isEmpty() || !QFile::copy(from, to))
        return false;
    return QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Copies the shipped master catalogue and the model's catalogue into folder, gives the model its
// NVs and points the library's catalogue folder there; the run's own files go there as well.
inline bool prepareCatalogues(const QString& folder)
{
    usePrivateFolders(folder);
    SetGenericDatabaseFolder({});
    const QString model = GetGenericDatabasePath(kType), master = GetGenericDatabasePath(255);
    const QString copy = QDir(folder).filePath(QFileInfo(model).fileName());
    if (!copyWritable(model, copy) || !copyWritable(master, QDir(folder).filePath(QFileInfo(master).fileName())))
        return false;
    CCorvexDatabase db;
    db.OpenFile(copy);
    CTransaction tx(db);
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
    tx.Commit();
    db.CloseConnection();
    SetGenericDatabaseFolder(folder);
    return true;
}

// A fresh project file at path, copied from the shipped template.
inline bool copyTemplate(const QString& path)
{
    return copyWritable(templatePath(), path);
}

// Network `network` ("Net-<network>") with `count` controllers of the model named "C-<network>-<k>",
// in subnets of 120 from firstSubnet on, with their subnet rows and number pools (every number of a
// full subnet handed out), and every controller's NV and address rows, each controller's rows side by
// side as adding it one by one leaves them.
inline void addNetwork(CCorvexDatabase& db, int network, int count, int firstSubnet = 1)
{
    CTransaction tx(db);
    const int subnets = (count + kPerSubnet - 1) / kPerSubnet;
    db.ExecuteSQL(QStringLiteral("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\", \"No_Of_Subnets\", "
                                 "\"Domain_0_ID\", \"Domain_0_Length\") VALUES (?, ?, ?, ?, 1)"),
                  {network, QStringLiteral("Net-%1").arg(network), subnets + firstSubnet - 1, network});
    for (int s = 0; s < subnets; ++s) {
        const int subnet = firstSubnet + s;
        const int inSubnet = std::min(kPerSubnet, count - s * kPerSubnet);
        db.ExecuteSQL(QStringLiteral("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\", "
                                     "\"No_Of_Controllers\") VALUES (?, ?, ?, ?)"),
                      {network, subnet, QStringLiteral("S-%1-%2").arg(network).arg(subnet), inSubnet});
        db.ExecuteSQL(QStringLiteral("INSERT INTO \"UniqueContrID\" (\"Network_ID\", \"Subnet_ID\", \"NextConID\") "
                                     "VALUES (?, ?, ?)"),
                      {network, subnet, inSubnet < kPerSubnet ? inSubnet + 1 : 0});
    }
    db.ExecuteSQL(QStringLiteral(
                      "WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i + 1 < ?) "
                      "INSERT INTO \"Controllers\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Name\", "
                      "\"Neuron_ID\", \"Controller_Type\", \"Config_State\", \"TimeBase\", \"VN31\") "
                      "SELECT ?, ? + i / 120, 1 + i % 120, 'C-' || ? || '-' || i, '000000000000', ?, 1, 1, 1 FROM k"),
                  {count, network, firstSubnet, network, int(kType)});
    const QString perController = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) %2 "
        "FROM \"Controllers\" c CROSS JOIN n WHERE c.\"Network_ID\" = ? ORDER BY c.rowid, n.i");
    db.ExecuteSQL(perController.arg(kNVs).arg(QStringLiteral(
                      "INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                      "\"NVName\", \"NVValue\", \"ChangedOrNot\") SELECT c.\"Network_ID\", c.\"Subnet_ID\", "
                      "c.\"Controller_ID\", c.\"Controller_Type\", 'nciBench' || n.i, '00112233445566778899', 1")),
                  {network});
    db.ExecuteSQL(perController.arg(kNVs).arg(QStringLiteral(
                      "INSERT INTO \"Bound_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                      "\"NVName\", \"Direction\") SELECT c.\"Network_ID\", c.\"Subnet_ID\", c.\"Controller_ID\", "
                      "c.\"Controller_Type\", 'nvBench' || n.i, n.i % 2")),
                  {network});
    db.ExecuteSQL(perController.arg(kAddressEntries).arg(QStringLiteral(
                      "INSERT INTO \"Controller_Address\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                      "\"Address_ID_In_Controller\") SELECT c.\"Network_ID\", c.\"Subnet_ID\", c.\"Controller_ID\", n.i")),
                  {network});
    tx.Commit();
}

} // namespace bench
