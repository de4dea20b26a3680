#pragma once
// The point usage walk a controller replication runs on a copied plant controller: every reference
// of its math functions, start/stop loops, control loops and logic loops to a point of another node
// (remote I/O inputs and general-poll points, unless the mode keeps them) or to an output driven on
// another node is cleared in the project's images, with what follows from it (a control loop without
// its main sensor is reset to the catalogue's, a logic block without inputs loses its output, and
// every reference to an output that is gone is cleared too, pass after pass until nothing more goes),
// each cleared reference one line of the usage lists. Works on the file variables alone, without a
// sheet or the point index tables.
//
//     vn36c::CRemotePointUnconfigurer walk(networkId, subnetId, nodeId, sameNetwork);
//     if (!walk.Run(&db, &lists))
//         ... three messages were shown, what was stored stays
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <set>

class CCorvexProjectDatabase;
struct UnconfiguredPointLists;

namespace pluginkit {
class CConfigImage;
}

namespace vn36c {

class CRemotePointUnconfigurer {
public:
    // mode 0 clears references to remote inputs too; any other mode only those to remote outputs and
    // to outputs that go during the walk.
    CRemotePointUnconfigurer(int networkId, std::uint8_t subnetId, std::uint8_t nodeId, int mode);

    // 1 when every pass succeeded (the unit records stored after); 0 without the object name table
    // (nothing told) or after a failed pass ("Failed to unconfigure remote points.").
    int Run(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists);

    // Table 5001 or 5003: indexes that stopped existing during the walk.
    const std::set<std::uint16_t>& AnalogSet() const { return m_analog; }
    const std::set<std::uint16_t>& DigitalSet() const { return m_digital; }

    // The output indexes the walk computes (loops from 1): control loop i's analog output j (1-4) and
    // digital output n (1-16, 17 the auxiliary), logic loop f's ACDO (kind 0) and AND (1) block b
    // outputs (1-3), its OR (2) and DCAO (3) outputs.
    static std::uint16_t ControlLoopAnalogOutput(int loop, int output);
    static std::uint16_t ControlLoopDigitalOutput(int loop, int output);
    static std::uint16_t LogicOutput(int loop, int kind, int block = 1);
    // "Loop EPID Output", "Stage2 Output of Seq1(Heat) Output", ... for table 5002 (1-4) or 5004 (1-16).
    static QString ControlLoopOutputLabel(int output, int table);

private:
    int RunPass(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists);
    int ScanMathFunctions(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists);
    int ScanStartStopLoops(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists);
    int ScanControlLoops(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists);
    int ScanLogicLoops(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists);
    int ClearIfRemote(const QString& field, pluginkit::CConfigImage& image, int table);
    int ResetControlLoop(CCorvexProjectDatabase* db, int loop, const pluginkit::CConfigImage& image);
    int StoreIfChanged(pluginkit::CConfigImage& image, const char* failure);
    QString ObjectName(const QString& field) const;

    void LoadUnitRecord(CCorvexProjectDatabase* db, short type);
    int ResetUnitEntry(CCorvexProjectDatabase* db, short type, int loop, const QString& loopName);
    int SaveUnitRecord(CCorvexProjectDatabase* db, short type);

    static void AddUsage(const QString& where, const QString& name, const QString& what, UnconfiguredPointLists* lists);
    static void RemoveUsages(const QString& where, UnconfiguredPointLists* lists);

    struct UnitRecord {
        std::map<int, QString> items; // item number from 1
        bool loaded = false;
        bool changed = false;
    };

    ControllerData m_controller;
    int m_mode = 0;
    std::map<QString, QString> m_names;
    std::set<std::uint16_t> m_analog;
    std::set<std::uint16_t> m_digital;
    std::map<short, UnitRecord> m_units;
};

} // namespace vn36c
