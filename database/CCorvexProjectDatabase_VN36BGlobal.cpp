// VN36B global schedules: masters with their weekly, holiday and temporary maps, shifted and
// follower schedules.
#include "CCorvexProjectDatabase.h"
#include "VN36BTableSupport.h"

using namespace vn36b;

namespace {

// Keeps global schedules in one main table and their details in tables chosen by type: map rows
// for a master, one row for a shifted or follower schedule, and temporary rows for all three.
// Details refer to their schedule by id and owner. Updates therefore keep the id and rewrite the
// details, while deletes also release the assignments. The methods that write run in a
// transaction, because a schedule spans several tables.
const QString kGlobal = QStringLiteral("GlobalSchedule");
const QString kWeeklyMap = QStringLiteral("MasterWeeklyMapTable");
const QString kHolidayMap = QStringLiteral("MasterHolidayMapTable");
const QString kTemporaryMap = QStringLiteral("MasterTemporaryMapTable");
const QString kShifted = QStringLiteral("ShiftedSchedConfig");
const QString kFollower = QStringLiteral("FollowerSchedConfig");

// The id column differs from table to table, so it is an argument. With nShiftedSchedID and 4 the
// text is "nShiftedSchedID" = 4, followed by the owner condition. The column name enters the SQL
// unchecked, so pass fixed names.
QString ScheduleFilter(const QString& idColumn, int scheduleId, long vn36bId)
{
    return QStringLiteral("\"%1\" = %2 AND %3").arg(idColumn).arg(scheduleId).arg(OwnerFilter(vn36bId));
}

// The map rows of one schedule ("nGlobalSchedID" and owner).
QString MapFilter(int scheduleId, long vn36bId)
{
    // Fits GlobalSchedule as well as the map tables, since the id column has the same name there;
    // the lookups by id at the end use it that way.
    return ScheduleFilter(QStringLiteral("nGlobalSchedID"), scheduleId, vn36bId);
}

// The condition 0 matches no row, so the set opens empty for appending.
void OpenForAdding(CRecordSet& set)
{
    set.SetFilter(QStringLiteral("0"));
    set.Open();
}

// Opens no transaction of its own; it runs inside the one its caller has begun.
void DeleteRows(CCorvexDatabase& db, const QString& table, const QString& filter)
{
    CRecordSet set(db, table);
    set.SetFilter(filter);
    set.Open();
    DeleteAll(set);
}

// Reads a key column of a schedule's map rows into keys, in the order the table returns them.
void ReadKeys(CCorvexDatabase& db, const QString& table, const QString& column, int scheduleId, long vn36bId,
              int32_t* keys, int capacity)
{
    CRecordSet set(db, table);
    set.SetFilter(MapFilter(scheduleId, vn36bId));
    set.Open();
    // Rows beyond the capacity are ignored, and slots beyond the last row keep their initial
    // values. Positions are not stored: the keys 5, -1, 7 are saved as two rows and come back in
    // slots 0 and 1.
    for (int n = 0; !set.IsEOF() && n < capacity; set.MoveNext(), ++n)
        keys[n] = set.Int(column);
}

void AddKeyRows(CCorvexDatabase& db, const QString& table, const QString& column, int scheduleId, long vn36bId,
                const int32_t* keys, int capacity)
{
    CRecordSet set(db, table);
    OpenForAdding(set);
    for (int n = 0; n < capacity; ++n) {
        // A negative key marks an empty slot; 0 is a real key and is stored.
        if (keys[n] < 0)
            continue;
        set.AddNew();
        set.SetValue(QStringLiteral("nGlobalSchedID"), scheduleId);
        // Keys are kept in 8 bits, so values up to 255 survive.
        set.SetValue(column, uint8_t(keys[n]));
        set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
        set.Update();
    }
}

void AddTemporaryRows(CCorvexDatabase& db, const CGlobalScheduleConfig& schedule, int scheduleId, long vn36bId)
{
    AddKeyRows(db, kTemporaryMap, QStringLiteral("nTemporaryArrayIndex"), scheduleId, vn36bId,
               schedule.nTemporaryArrayIndex, CGlobalScheduleConfig::kTemporaryKeys);
}

// Holiday keys are plain numbers and go through AddKeyRows. Weekly entries also carry a start
// month and day, so they are written by a loop of their own.
void AddMasterRows(CCorvexDatabase& db, const CGlobalScheduleConfig& schedule, int scheduleId, long vn36bId)
{
    AddKeyRows(db, kHolidayMap, QStringLiteral("nHolidayArrayIndex"), scheduleId, vn36bId, schedule.nHolidayArrayIndex,
               CGlobalScheduleConfig::kHolidayKeys);
    CRecordSet set(db, kWeeklyMap);
    OpenForAdding(set);
    for (const CWeeklyMapEntry& entry : schedule.WeeklyMap) {
        // Same rule as for the keys: a negative index marks an unused entry.
        if (entry.nWeeklyArrayIndex < 0)
            continue;
        set.AddNew();
        set.SetValue(QStringLiteral("nWeeklyArrayIndex"), uint8_t(entry.nWeeklyArrayIndex));
        set.SetValue(QStringLiteral("nGlobalSchedID"), scheduleId);
        set.SetValue(QStringLiteral("nStartMonth"), entry.nStartMonth);
        set.SetValue(QStringLiteral("nStartDay"), entry.nStartDay);
        set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
        set.Update();
    }
}

// The row carries the schedule's name beside its id. DeleteDependentRows searches by both, so it
// has to be given the name under which this row was written.
void AddShiftedRow(CCorvexDatabase& db, const CGlobalScheduleConfig& schedule, int scheduleId, long vn36bId)
{
    CRecordSet set(db, kShifted);
    OpenForAdding(set);
    set.AddNew();
    set.SetValue(QStringLiteral("szShiftedSchedConfigName"), schedule.szGlobalScheduleName);
    set.SetValue(QStringLiteral("nOccShift"), schedule.Shift.nOccShift);
    set.SetValue(QStringLiteral("nUnOccShift"), schedule.Shift.nUnOccShift);
    set.SetValue(QStringLiteral("nStandByShift"), schedule.Shift.nStandByShift);
    set.SetValue(QStringLiteral("nMasterSchedID"), uint8_t(schedule.Shift.nMasterSchedID));
    set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
    set.SetValue(QStringLiteral("nShiftedSchedID"), scheduleId);
    set.Update();
}

// Takes just the master id from Shift; a follower row has no columns for the three shift values.
void AddFollowerRow(CCorvexDatabase& db, const CGlobalScheduleConfig& schedule, int scheduleId, long vn36bId)
{
    CRecordSet set(db, kFollower);
    OpenForAdding(set);
    set.AddNew();
    set.SetValue(QStringLiteral("szSchedName"), schedule.szGlobalScheduleName);
    set.SetValue(QStringLiteral("nMasterSchedID"), uint8_t(schedule.Shift.nMasterSchedID));
    set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
    set.SetValue(QStringLiteral("nFollowerSchedID"), scheduleId);
    set.Update();
}

// The rows that belong to the type: map rows of a master, the shifted or follower row and the
// temporary rows.
void AddDependentRows(CCorvexDatabase& db, const CGlobalScheduleConfig& schedule, int scheduleId, long vn36bId)
{
    switch (schedule.nGlobalSchedType) {
    case CGlobalScheduleConfig::Master:
        AddMasterRows(db, schedule, scheduleId, vn36bId);
        break;
    case CGlobalScheduleConfig::Shifted:
        AddShiftedRow(db, schedule, scheduleId, vn36bId);
        break;
    case CGlobalScheduleConfig::Follower:
        AddFollowerRow(db, schedule, scheduleId, vn36bId);
        break;
    default:
        // A schedule of another type gets no detail rows, and the return also skips the temporary
        // rows below.
        return;
    }
    AddTemporaryRows(db, schedule, scheduleId, vn36bId);
}

// Every row that hangs on one schedule: its map rows and its shifted or follower row, found by id
// and by name.
void DeleteDependentRows(CCorvexProjectDatabase& db, int scheduleId, const QString& name, long vn36bId)
{
    // All tables are cleared whatever the current type is, because an update may have changed it:
    // a master turned follower would otherwise leave its weekly and holiday rows behind.
    for (const QString& table : {kWeeklyMap, kHolidayMap, kTemporaryMap})
        DeleteRows(db, table, MapFilter(scheduleId, vn36bId));
    DeleteRows(db, kShifted, ScheduleFilter(QStringLiteral("nShiftedSchedID"), scheduleId, vn36bId));
    DeleteRows(db, kFollower, ScheduleFilter(QStringLiteral("nFollowerSchedID"), scheduleId, vn36bId));
    // The second search, by name, also removes rows stored under this name with a different id.
    // Since it matches on the name alone within the VN36B, the caller must pass the former name
    // and not the new one.
    CRecordSet shifted(db, kShifted);
    SetNamedRowFilter(shifted, vn36bId, QStringLiteral("szShiftedSchedConfigName"), name);
    shifted.Open();
    DeleteAll(shifted);
    CRecordSet follower(db, kFollower);
    SetNamedRowFilter(follower, vn36bId, QStringLiteral("szSchedName"), name);
    follower.Open();
    DeleteAll(follower);
}

// One more than the last id of the run that starts at the lowest id; 0 for the first schedule.
int NextFreeScheduleId(CRecordSet& set, long vn36bId)
{
    // Besides finding the id, this leaves the set open on the rows of the VN36B, and
    // AddVN36BGlobalsInfo goes on to add its row through it.
    set.SetFilter(OwnerFilter(vn36bId));
    set.SetSort(QStringLiteral("\"nGlobalSchedID\" ASC"));
    set.Open();
    if (set.IsEOF())
        return 0;
    int last = set.Int("nGlobalSchedID");
    for (set.MoveNext(); !set.IsEOF(); set.MoveNext()) {
        int id = set.Int("nGlobalSchedID");
        // A repeated id does not end the run.
        if (id == last)
            continue;
        // The first gap ends the run. The ids 0, 1, 2, 5 give 3, while 3, 4 give 5: the free ids
        // below the lowest are not used.
        if (id != last + 1)
            break;
        last = id;
    }
    return last + 1;
}

// Lowers every schedule id of the VN36B by one when the lowest is above 0, with every row that
// refers to those ids, so that each schedule keeps its parts and assignments.
int LowerScheduleKeys(CCorvexDatabase& db, long vn36bId)
{
    // One call moves the ids down by a single step: 1, 2, 4 become 0, 1, 3, and 3, 4 become 2, 3.
    // Gaps stay as they are.
    CTransaction tx(db);
    QVariant lowest =
        db.Scalar(QStringLiteral("SELECT MIN(\"nGlobalSchedID\") FROM \"GlobalSchedule\" WHERE \"nVN36BID\" = ?"),
                  {qint64(vn36bId)});
    // Without schedules, or with the lowest id already at 0, there is nothing to do, and that
    // counts as success.
    if (lowest.isNull() || lowest.toInt() == 0)
        return 1;
    // The subquery limits each update to ids that belong to a schedule of this VN36B; a row that
    // refers to any other id keeps its value.
    const QString ids =
        QStringLiteral("(SELECT \"nGlobalSchedID\" FROM \"GlobalSchedule\" WHERE \"nVN36BID\" = ?)");
    // A table added later that stores a schedule id needs its entry here, ahead of GlobalSchedule,
    // or its rows would point to the wrong schedule afterwards. The shifted and follower tables
    // appear twice because they hold both their own id and that of the master.
    const struct {
        const char* table;
        const char* column;
    } references[] = {
        {"MasterWeeklyMapTable", "nGlobalSchedID"}, {"MasterHolidayMapTable", "nGlobalSchedID"},
        {"MasterTemporaryMapTable", "nGlobalSchedID"}, {"ShiftedSchedConfig", "nShiftedSchedID"},
        {"ShiftedSchedConfig", "nMasterSchedID"}, {"FollowerSchedConfig", "nFollowerSchedID"},
        {"FollowerSchedConfig", "nMasterSchedID"}, {"ScheduleAssignment", "nGlobalScheduleID"},
        {"GlobalSchedule", "nGlobalSchedID"},  // last: the others select by the former ids
    };
    for (const auto& reference : references) {
        // The owner is bound twice, once for the rows to change and once for the subquery.
        db.ExecuteSQL(QStringLiteral("UPDATE \"%1\" SET \"%2\" = \"%2\" - 1 WHERE \"nVN36BID\" = ? AND \"%2\" IN %3")
                          .arg(QLatin1String(reference.table), QLatin1String(reference.column), ids),
                      {qint64(vn36bId), qint64(vn36bId)});
    }
    tx.Commit();
    return 1;
}

} // namespace

// Adds to the map without clearing it. Schedules are keyed by name, so a later row with the same
// name replaces an earlier one.
int CCorvexProjectDatabase::GetVN36BGlobalInfo(long vn36bId, CGlobalScheduleConfigMap* schedules)
{
    if (!schedules)
        return 0;
    return Reported([&] {
        CRecordSet set(*this, kGlobal);
        set.SetFilter(OwnerFilter(vn36bId));
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto schedule = std::make_unique<CGlobalScheduleConfig>();
            const int id = set.Int("nGlobalSchedID");
            schedule->nGlobalSchedID = id;
            schedule->szGlobalScheduleName = set.Text("szGlobalScheduleName");
            schedule->nGlobalSchedType = set.Int("nGlobalSchedType");
            // The type decides which tables are read, in step with what AddDependentRows writes.
            switch (schedule->nGlobalSchedType) {
            case CGlobalScheduleConfig::Master: {
                schedule->bMultipleWeeks = set.Int("bMultipleWeeks");
                ReadKeys(*this, kHolidayMap, QStringLiteral("nHolidayArrayIndex"), id, vn36bId,
                         schedule->nHolidayArrayIndex, CGlobalScheduleConfig::kHolidayKeys);
                CRecordSet weekly(*this, kWeeklyMap);
                weekly.SetFilter(MapFilter(id, vn36bId));
                weekly.Open();
                // Entries are filled in the order the table returns them, up to the capacity; the
                // rest keep their initial values.
                for (int n = 0; !weekly.IsEOF() && n < CGlobalScheduleConfig::kWeeklyEntries; weekly.MoveNext(), ++n) {
                    schedule->WeeklyMap[n].nWeeklyArrayIndex = weekly.Int("nWeeklyArrayIndex");
                    schedule->WeeklyMap[n].nStartMonth = uint16_t(weekly.Int("nStartMonth"));
                    schedule->WeeklyMap[n].nStartDay = uint16_t(weekly.Int("nStartDay"));
                }
                break;
            }
            case CGlobalScheduleConfig::Shifted: {
                CRecordSet shifted(*this, kShifted);
                shifted.SetFilter(ScheduleFilter(QStringLiteral("nShiftedSchedID"), id, vn36bId));
                shifted.Open();
                // A missing row is not an error: the schedule is still returned, with Shift as it
                // was created.
                if (!shifted.IsEOF()) {
                    schedule->Shift.nMasterSchedID = shifted.Int("nMasterSchedID");
                    schedule->Shift.nOccShift = int16_t(shifted.Int("nOccShift"));
                    schedule->Shift.nUnOccShift = int16_t(shifted.Int("nUnOccShift"));
                    schedule->Shift.nStandByShift = int16_t(shifted.Int("nStandByShift"));
                }
                break;
            }
            case CGlobalScheduleConfig::Follower: {
                CRecordSet follower(*this, kFollower);
                follower.SetFilter(ScheduleFilter(QStringLiteral("nFollowerSchedID"), id, vn36bId));
                follower.Open();
                if (!follower.IsEOF())
                    schedule->Shift.nMasterSchedID = follower.Int("nMasterSchedID");
                break;
            }
            default:
                break;
            }
            // The range test relies on the order of the enum values: the types that have temporary
            // rows must lie from Master to Follower.
            if (schedule->nGlobalSchedType >= CGlobalScheduleConfig::Master &&
                schedule->nGlobalSchedType <= CGlobalScheduleConfig::Follower)
                ReadKeys(*this, kTemporaryMap, QStringLiteral("nTemporaryArrayIndex"), id, vn36bId,
                         schedule->nTemporaryArrayIndex, CGlobalScheduleConfig::kTemporaryKeys);
            QString name = schedule->szGlobalScheduleName;
            (*schedules)[name] = std::move(schedule);
        }
        return 1;
    });
}

// The result depends on assignId: with 0 it is 1 or 0 for success, otherwise it is the new id. The
// first schedule of a VN36B gets id 0, which is also what a failure returns; the form with key
// keeps the two apart.
int CCorvexProjectDatabase::AddVN36BGlobalsInfo(long vn36bId, CGlobalScheduleConfig* schedule, int assignId)
{
    int key = 0;
    const int stored = AddVN36BGlobalsInfo(vn36bId, schedule, assignId, key);
    return assignId != 0 ? key : stored;
}

int CCorvexProjectDatabase::AddVN36BGlobalsInfo(long vn36bId, CGlobalScheduleConfig* schedule, int assignId, int& key)
{
    key = 0;
    if (!schedule)
        return 0;
    return Reported([&] {
        CTransaction tx(*this);
        CRecordSet set(*this, kGlobal);
        // Called even when the caller supplies the id, because it also opens the set that AddNew
        // needs.
        int id = NextFreeScheduleId(set, vn36bId);
        // The id given by the caller is used, cut to 8 bits, without looking for a schedule that
        // already has it.
        if (assignId == 0)
            id = uint8_t(schedule->nGlobalSchedID);
        set.AddNew();
        set.SetValue(QStringLiteral("nGlobalSchedID"), id);
        set.SetValue(QStringLiteral("szGlobalScheduleName"), schedule->szGlobalScheduleName);
        set.SetValue(QStringLiteral("nGlobalSchedType"), schedule->nGlobalSchedType);
        // The column is left unset for other types, and the read takes it up for masters alone.
        if (schedule->nGlobalSchedType == CGlobalScheduleConfig::Master)
            set.SetValue(QStringLiteral("bMultipleWeeks"), schedule->bMultipleWeeks);
        set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
        set.Update();
        AddDependentRows(*this, *schedule, id, vn36bId);
        tx.Commit();
        // Set after the commit, so a nonzero key belongs to a schedule that has been stored.
        key = id;
        return 1;
    });
}

int CCorvexProjectDatabase::UpdateVN36BGlobalsInfo(long vn36bId, CGlobalScheduleConfig* schedule,
                                                   const QString& storedName)
{
    if (!schedule)
        return 0;
    return Reported([&] {
        CTransaction tx(*this);
        CRecordSet set(*this, kGlobal);
        SetNamedRowFilter(set, vn36bId, QStringLiteral("szGlobalScheduleName"), storedName);
        set.Open();
        if (set.IsEOF())
            return 0;
        // The id is read from the row and not from the schedule passed in, whose nGlobalSchedID is
        // ignored. Keeping it means that assignments, and shifted or follower schedules that name
        // this one as master, still refer to it.
        const int id = set.Int("nGlobalSchedID");
        const QString lookupName = storedName.isEmpty() ? schedule->szGlobalScheduleName : storedName;

        set.Edit();
        set.SetValue(QStringLiteral("nGlobalSchedType"), schedule->nGlobalSchedType);
        set.SetValue(QStringLiteral("szGlobalScheduleName"), schedule->szGlobalScheduleName);
        if (schedule->nGlobalSchedType == CGlobalScheduleConfig::Master)
            set.SetValue(QStringLiteral("bMultipleWeeks"), schedule->bMultipleWeeks);
        set.Update();

        // Whatever the schedule was before, its former parts give way to the new ones; the id stays.
        DeleteDependentRows(*this, id, lookupName, vn36bId);
        // The order matters: adding first would let the delete remove the new rows, as they have
        // the same id.
        AddDependentRows(*this, *schedule, id, vn36bId);
        tx.Commit();
        return 1;
    });
}

int CCorvexProjectDatabase::DeleteVN36BGlobalInfo(long vn36bId, const QString& name)
{
    return Silent([&] {
        CTransaction tx(*this);
        CRecordSet set(*this, kGlobal);
        SetOwnerNameFilter(set, vn36bId, QStringLiteral("szGlobalScheduleName"), name);
        set.Open();
        while (!set.IsEOF()) {
            const int id = set.Int("nGlobalSchedID");
            // Assignments go through ReleaseAssignments and are not simply deleted, because their
            // targets carry scheduled marks.
            ReleaseAssignments(*this, QStringLiteral("\"nGlobalScheduleID\" = %1 AND %2").arg(id).arg(OwnerFilter(vn36bId)));
            DeleteDependentRows(*this, id, set.Text("szGlobalScheduleName"), vn36bId);
            // The schedule row goes last, since its id and name are needed to find the rest.
            // Delete is relied on to bring up the next row.
            set.Delete();
        }
        tx.Commit();
        return 1;
    });
}

// The result is 1 if the schedule exists and 0 if not. The id is an 8-bit value here, so a wider
// one is cut before the search: 256 would look for 0.
int CCorvexProjectDatabase::CheckIfGlobalSchedulePresent(long vn36bId, unsigned char scheduleId)
{
    return Silent([&] {
        CRecordSet set(*this, kGlobal);
        set.SetFilter(MapFilter(scheduleId, vn36bId));
        set.Open();
        return set.IsEOF() ? 0 : 1;
    });
}

// When there is no such schedule the result is 0 and name keeps its value.
int CCorvexProjectDatabase::GetVN36BGlobalScheduleName(long vn36bId, int scheduleId, QString& name)
{
    return Silent([&] {
        CRecordSet set(*this, kGlobal);
        set.SetFilter(MapFilter(scheduleId, vn36bId));
        set.Open();
        if (set.IsEOF())
            return 0;
        name = set.Text("szGlobalScheduleName");
        return 1;
    });
}

// The reverse lookup, from name to id. Since 0 is a real id, a caller has to go by the result and
// not by scheduleId, which stays unchanged when nothing is found.
int CCorvexProjectDatabase::GetVN36bGlobalScheduleKey(long vn36bId, const QString& name, int& scheduleId)
{
    return Silent([&] {
        CRecordSet set(*this, kGlobal);
        SetNamedRowFilter(set, vn36bId, QStringLiteral("szGlobalScheduleName"), name);
        set.Open();
        if (set.IsEOF())
            return 0;
        scheduleId = set.Int("nGlobalSchedID");
        return 1;
    });
}

int CCorvexProjectDatabase::AdjustVN36BGlobalScheduleKeys(ControllerData& vn36b)
{
    // The lambda hands on the result of LowerScheduleKeys, which is 1 whether or not ids were
    // lowered.
    return Silent([&] { return LowerScheduleKeys(*this, vn36b.ID); });
}
