#pragma once
// Helpers shared by the VN36B sources of CCorvexProjectDatabase: filters, the devices that the
// VN36B rows refer to, and the scheduled marks of assignment targets.
#include "CDBException.h"
#include "CRecordSet.h"
#include "DatabaseUtility.h"

#include <QString>
#include <QVariant>
#include <optional>

class CCorvexDatabase;
class CCorvexProjectDatabase;

namespace vn36b {

// "nVN36BID" = id, optionally with a further numeric condition.
inline QString OwnerFilter(long vn36bId)
{
    return QStringLiteral("\"nVN36BID\" = %1").arg(vn36bId);
}

// Rows of one VN36B with a name column equal to name (bound), or all its rows for an empty name.
inline void SetOwnerNameFilter(CRecordSet& set, long vn36bId, const QString& column, const QString& name)
{
    if (name.isEmpty())
        set.SetFilter(OwnerFilter(vn36bId));
    else
        set.SetFilter(QStringLiteral("\"%1\" = ? AND %2").arg(column, OwnerFilter(vn36bId)), {name});
}

// Rows of one VN36B with a name column equal to name (bound), also for an empty name.
inline void SetNamedRowFilter(CRecordSet& set, long vn36bId, const QString& column, const QString& name)
{
    set.SetFilter(QStringLiteral("\"%1\" = ? AND %2").arg(column, OwnerFilter(vn36bId)), {name});
}

inline void DeleteAll(CRecordSet& set)
{
    while (!set.IsEOF())
        set.Delete();
}

// Get, add and update operations show a database error and fail; anything else fails silently.
template <class F>
int Reported(F&& operation)
{
    try {
        return operation();
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    } catch (...) {
        return 0;
    }
}

// Delete operations and lookups fail silently.
template <class F>
int Silent(F&& operation)
{
    try {
        return operation();
    } catch (...) {
        return 0;
    }
}

struct DeviceRow {
    long id = 0;
    int network = 0;
    int subnet = 0;
    int node = 0;
    QString name;
    int type = 0;
};

// Get_controller by node key and Get_controllerDetailsByNeuronID, as a row.
std::optional<DeviceRow> DeviceByNode(CCorvexProjectDatabase& db, int network, int subnet, int node);
std::optional<DeviceRow> DeviceByNeuronID(CCorvexProjectDatabase& db, int network, const QString& neuronId);
// The first controller of the network with that number, in any subnet.
std::optional<DeviceRow> DeviceByNetworkAndNode(CCorvexDatabase& db, int network, int node);
std::optional<DeviceRow> DeviceByKey(CCorvexDatabase& db, long id);

// Firmware up to "02.01.00" cannot watch controllers of types 46 and 4 (byte-wise text order).
bool VersionRejectsDevice(CCorvexProjectDatabase& db, const QString& version, int network, int subnet, int node);

// The Neuron ID that NodeNeuronIDMap holds for the node; false when it has none.
bool NodeNeuronID(int subnet, int node, QString& neuronId);

// Counts a target's scheduled mark up (+1) or down (-1, never below 0). An object target is a
// VN36C's object; objectId 0 with a controller target means the whole controller.
void MarkDeviceScheduled(CCorvexDatabase& db, const DeviceRow& device, int delta);
// The controller's Scheduled count.
int DeviceScheduledCount(CCorvexDatabase& db, const DeviceRow& device);
// false when the object has no row.
bool MarkObjectScheduled(CCorvexDatabase& db, int network, int subnet, int node, int objectId, int delta);
// The object's scheduled count, or nothing when it has no row.
std::optional<int> ObjectScheduledCount(CCorvexDatabase& db, int network, int subnet, int node, int objectId);
// Counts the mark of the target named by a row's node key down: the object of a VN36C, else the
// controller itself. A target that is gone has nothing to release.
void ReleaseTarget(CCorvexProjectDatabase& db, int network, int subnet, int node, int objectId);
// Releases the targets of the ScheduleAssignment rows that filter selects and deletes the rows.
void ReleaseAssignments(CCorvexProjectDatabase& db, const QString& filter);
QString ObjectName(CCorvexDatabase& db, int network, int subnet, int node, int objectId);

} // namespace vn36b
