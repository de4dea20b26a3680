// VN36B schedule assignments and the scheduled marks of their targets.
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "VN36BTableSupport.h"

using namespace vn36b;

namespace {

// Links the global schedules of a VN36B to the controllers or objects they run, one row per link.
// A target also carries a scheduled mark, so rows and marks have to change together: adding a row
// raises the mark, and removal goes through ReleaseAssignments or ReleaseTarget. Reading groups
// the rows by schedule and keys the groups by schedule name.
const QString kAssignments = QStringLiteral("ScheduleAssignment");

// The id column is nGlobalScheduleID in this table but nGlobalSchedID in GlobalSchedule, so the
// two filters cannot be exchanged.
QString ScheduleRowsFilter(int scheduleId, long vn36bId)
{
    return QStringLiteral("\"nGlobalScheduleID\" = %1 AND %2").arg(scheduleId).arg(OwnerFilter(vn36bId));
}

// An empty optional means that the VN36B has no such schedule, which differs from a schedule whose
// name is empty.
std::optional<QString> GlobalScheduleName(CCorvexDatabase& db, int scheduleId, long vn36bId)
{
    CRecordSet set(db, QStringLiteral("GlobalSchedule"));
    set.SetFilter(QStringLiteral("\"nGlobalSchedID\" = %1 AND %2").arg(scheduleId).arg(OwnerFilter(vn36bId)));
    set.Open();
    if (set.IsEOF())
        return std::nullopt;
    return set.Text("szGlobalScheduleName");
}

// The controller's name, and for an object of a VN36C ":" and the object's name.
QString TargetText(CCorvexProjectDatabase& db, const CRecordSet& row)
{
    // The text also serves as a key: DeleteSchedAssignmentsFromVN36B builds it again for its rows
    // and compares. A change of format therefore has to reach the listing and the delete alike, as
    // it does while both call this function. An unknown device gives an empty text.
    int network = row.Int("Network_ID"), subnet = row.Int("Subnet_ID"), node = row.Int("Controller_ID");
    std::optional<DeviceRow> target = DeviceByNode(db, network, subnet, node);
    if (!target)
        return {};
    int objectId = row.Int("nObjectID");
    if (target->type != ctype::VN36C || objectId <= 0)
        return target->name;
    return target->name + QLatin1Char(':') + ObjectName(db, network, subnet, node, objectId);
}

} // namespace

int CCorvexProjectDatabase::GetVN36BSchedAssignInfo(long vn36bId, CScheduleAssignMap* assignments,
                                                    const QString& version, int& flag)
{
    if (!assignments)
        return 0;
    return Reported([&] {
        CRecordSet set(*this, kAssignments);
        set.SetFilter(OwnerFilter(vn36bId));
        // The grouping below needs the rows of one schedule next to each other; rowid fixes their
        // order within the schedule.
        set.SetSort(QStringLiteral("\"nGlobalScheduleID\" ASC, rowid ASC"));
        set.Open();
        CScheduleAssignList list;
        while (!set.IsEOF()) {
            auto entry = std::make_unique<CScheduleAssignInfo>();
            entry->ushDeviceID = uint16_t(set.Int("ushDeviceID"));
            entry->nObjectID = uint16_t(set.Int("nObjectID"));
            entry->ushNetworkID = uint16_t(set.Int("Network_ID"));
            entry->ushSubnetID = uint16_t(set.Int("Subnet_ID"));
            entry->ushNodeID = uint16_t(set.Int("Controller_ID"));
            entry->nGlobalScheduleID = set.Int("nGlobalScheduleID");
            // The failure values match those of the alarm and trend reads: 100 for a version
            // rejection, -1 for a device without an entry in the node map.
            if (VersionRejectsDevice(*this, version, entry->ushNetworkID, entry->ushSubnetID, entry->ushNodeID)) {
                flag = 100;
                return 0;
            }
            if (flag != 0 && !NodeNeuronID(entry->ushSubnetID, entry->ushNodeID, entry->strNeuronID)) {
                flag = -1;
                return 0;
            }
            std::optional<QString> name = GlobalScheduleName(*this, entry->nGlobalScheduleID, vn36bId);
            // An assignment to a schedule that does not exist fails the read, with flag left as it
            // was.
            if (!name)
                return 0;
            entry->strGlobalScheduleName = *name;
            // The id is copied because entry is empty after the move into the list.
            const int scheduleId = entry->nGlobalScheduleID;
            list.push_back(std::move(entry));
            set.MoveNext();
            // The set already stands on the next row here, so this looks ahead. For the ids 1, 1,
            // 2 the first row finds another 1 and goes on, the second sees 2 and stores a list of
            // two, and the third meets the end and stores a list of one.
            if (set.IsEOF() || set.Int("nGlobalScheduleID") != scheduleId) {
                (*assignments)[*name] = std::move(list);
                // A list that has been moved from has no guaranteed content, so it is emptied
                // before the next schedule.
                list.clear();
            }
        }
        return 1;
    });
}

// A nonzero uploadMode replaces all assignments of the VN36B and finds targets by Neuron ID; 0
// replaces those of scheduleId and finds targets by address. After an upload uploadMode is 1, or 0
// when a target was passed over as already scheduled. The return value is 1 in both cases.
int CCorvexProjectDatabase::AddVN36BSchedAssignInfo(long vn36bId, CScheduleAssignList* entries,
                                                    unsigned char scheduleId, int& uploadMode)
{
    if (!entries)
        return 0;
    return Reported([&] {
        const bool upload = uploadMode != 0;
        // Everything the upload depends on is checked before the old assignments go.
        int vn36bNetwork = 0;
        if (upload) {
            if (!GlobalScheduleName(*this, scheduleId, vn36bId))
                return 0;
            std::optional<DeviceRow> vn36b = DeviceByKey(*this, vn36bId);
            if (!vn36b)
                return 0;
            vn36bNetwork = vn36b->network;
        }

        CTransaction tx(*this);
        // The old rows are released before the loop, so that marks set by this VN36B do not make
        // its own targets look taken.
        ReleaseAssignments(*this, upload ? OwnerFilter(vn36bId) : ScheduleRowsFilter(scheduleId, vn36bId));

        int result = 1;
        CRecordSet set(*this, kAssignments);
        set.SetFilter(QStringLiteral("0"));  // adding only
        set.Open();
        for (const std::unique_ptr<CScheduleAssignInfo>& entry : *entries) {
            if (!entry)
                continue;
            std::optional<DeviceRow> target =
                upload ? DeviceByNeuronID(*this, vn36bNetwork, entry->strNeuronID)
                       : DeviceByNode(*this, entry->ushNetworkID, uint8_t(entry->ushSubnetID), uint8_t(entry->ushNodeID));
            if (!target)
                continue;
            // The object id is cut to 8 bits: 258 becomes 2, and 256 becomes 0 and so stands for
            // the whole controller.
            const int objectId = uint8_t(entry->nObjectID);
            // A VN36C entry without an object schedules the whole controller.
            const bool objectTarget = target->type == ctype::VN36C && objectId != 0;
            if (upload) {
                // An object for which no count can be had is taken as scheduled by value_or(1),
                // and its entry is passed over.
                bool scheduled = objectTarget ? ObjectScheduledCount(*this, target->network, target->subnet,
                                                                     target->node, objectId)
                                                    .value_or(1) != 0
                                              : DeviceScheduledCount(*this, *target) != 0;
                if (scheduled) {
                    result = 0;  // already scheduled, by another VN36B
                    continue;
                }
            }
            set.AddNew();
            // The schedule id stored is the one in the entry; scheduleId just selects what is
            // released and, for an upload, which schedule must exist.
            set.SetValue(QStringLiteral("nGlobalScheduleID"), uint8_t(entry->nGlobalScheduleID));
            set.SetValue(QStringLiteral("Network_ID"), upload ? vn36bNetwork : int(entry->ushNetworkID));
            set.SetValue(QStringLiteral("Subnet_ID"), upload ? target->subnet : int(uint8_t(entry->ushSubnetID)));
            set.SetValue(QStringLiteral("Controller_ID"), upload ? target->node : int(uint8_t(entry->ushNodeID)));
            set.SetValue(QStringLiteral("ushDeviceID"), entry->ushDeviceID);
            set.SetValue(QStringLiteral("nObjectID"), entry->nObjectID);
            set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
            set.Update();
            // The mark goes to the same kind of target that was checked above, object or
            // controller, one for each row added.
            if (objectTarget) {
                MarkObjectScheduled(*this, target->network, target->subnet, target->node, objectId, +1);
                entry->nObjectID = uint16_t(objectId);
            } else {
                MarkDeviceScheduled(*this, *target, +1);
            }
        }
        tx.Commit();
        // Set after the commit, so the early returns leave the caller's value alone.
        if (upload)
            uploadMode = result;
        return 1;
    });
}

int CCorvexProjectDatabase::DeleteVN36BSchedAssignInfo(long vn36bId, unsigned char scheduleId)
{
    return Reported([&] {
        CTransaction tx(*this);
        ReleaseAssignments(*this, ScheduleRowsFilter(scheduleId, vn36bId));
        tx.Commit();
        return 1;
    });
}

// Removes the assignments of all schedules of the VN36B at this network and node; the result is 0
// if there is no such device.
int CCorvexProjectDatabase::RemoveScheduleAssignmentsByVN36B(int networkId, int nodeId)
{
    return Silent([&] {
        std::optional<DeviceRow> vn36b = DeviceByNetworkAndNode(*this, networkId, nodeId);
        if (!vn36b)
            return 0;
        CTransaction tx(*this);
        ReleaseAssignments(*this, OwnerFilter(vn36b->id));
        tx.Commit();
        return 1;
    });
}

// Appends one text per row without clearing the list first. An unknown target adds an empty text.
int CCorvexProjectDatabase::GetVN36BSchedAssignedControllersInfo(int, long vn36bId, QStringList& texts)
{
    return Silent([&] {
        CRecordSet set(*this, kAssignments);
        set.SetFilter(OwnerFilter(vn36bId));
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            texts.append(TargetText(*this, set));
        return 1;
    });
}

int CCorvexProjectDatabase::DeleteSchedAssignmentsFromVN36B(long vn36bId, const QStringList& texts)
{
    // Database errors reach the caller.
    CTransaction tx(*this);
    CRecordSet set(*this, kAssignments);
    set.SetFilter(OwnerFilter(vn36bId));
    set.Open();
    while (!set.IsEOF()) {
        // Rows with an equal text go together, for instance one controller assigned to two
        // schedules.
        if (!texts.contains(TargetText(*this, set), Qt::CaseSensitive)) {
            set.MoveNext();
            continue;
        }
        // The target is released first, since its address is read from the row about to be
        // deleted. Delete then brings up the next row, so MoveNext is called just for rows that
        // stay.
        ReleaseTarget(*this, set.Int("Network_ID"), set.Int("Subnet_ID"), set.Int("Controller_ID"), set.Int("nObjectID"));
        set.Delete();
    }
    tx.Commit();
    return 1;
}
