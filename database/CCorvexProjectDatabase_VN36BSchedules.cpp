// VN36B holidays, temporary schedules and weekly schedules with their day rows.
#include "CCorvexProjectDatabase.h"
#include "VN36BTableSupport.h"

using namespace vn36b;

namespace {

const QString kHolidays = QStringLiteral("HolidayConfig");
const QString kTemporary = QStringLiteral("TemporaryConfig");
const QString kWeekly = QStringLiteral("WeeklyConfig");
// Weekly schedules span two tables: kWeekly holds the name and number, kDaily a row per stored
// weekday, tied to it by WeeklyConfigArrayIndex and the owner's id.
const QString kDaily = QStringLiteral("DailyConfig");

// Event columns are numbered from 1 while the Events array counts from 0, so StartTime1 belongs to
// Events[0].
QString StartTimeColumn(int n)
{
    return QStringLiteral("StartTime%1").arg(n);
}

QString ModeColumn(int n)
{
    return QStringLiteral("Mode%1").arg(n);
}

// Serves temporary schedules and day rows alike, since both tables name their event columns the
// same way. Expects the set to stand on a row.
void ReadEvents(const CRecordSet& set, CDailyConfig& day)
{
    for (int n = 1; n <= CDailyConfig::kEvents; ++n) {
        day.Events[n - 1].nStartTime = set.Int(StartTimeColumn(n));
        day.Events[n - 1].nMode = set.Int(ModeColumn(n));
    }
}

void WriteEvents(CRecordSet& set, const CDailyConfig& day)
{
    for (int n = 1; n <= CDailyConfig::kEvents; ++n) {
        set.SetValue(StartTimeColumn(n), day.Events[n - 1].nStartTime);
        set.SetValue(ModeColumn(n), day.Events[n - 1].nMode);
    }
}

// Opens the VN36B's rows in ascending number order and gives the number of a new part: 1 unless
// 1 is taken, else the one after the run that starts at the lowest number (0 counts as taken).
int NextFreeNumber(CRecordSet& set, long vn36bId, const QString& numberColumn)
{
    set.SetFilter(OwnerFilter(vn36bId));
    set.SetSort(QStringLiteral("\"%1\" ASC").arg(numberColumn));
    set.Open();
    if (set.IsEOF())
        return 1;
    int last = set.Int(numberColumn);
    // Rows come in ascending order, so a lowest number above 1 proves that 1 is free: stored 3 and
    // 4 give 1.
    if (last > 1)
        return 1;
    // Stops at the first gap. Stored 1, 2, 2, 4 moves last to 2, skips the repeat, breaks at 4 and
    // returns 3; a lone 0 returns 1.
    for (set.MoveNext(); !set.IsEOF(); set.MoveNext()) {
        int number = set.Int(numberColumn);
        if (number == last)
            continue;  // a repeated number ends no run
        if (number != last + 1)
            break;
        last = number;
    }
    return last + 1;
}

// The number the add writes: the record's own (low byte) or the next free one.
int NumberForAdd(CRecordSet& set, long vn36bId, const QString& numberColumn, int ownIndex, int assignNumber)
{
    // Both branches leave the set open, which the callers need because they go straight on to
    // AddNew. The number has to be known before AddNew, as finding it reads through the same set.
    if (assignNumber != 0)
        return NextFreeNumber(set, vn36bId, numberColumn);
    set.SetFilter(QStringLiteral("0"));  // adding only
    set.Open();
    // The narrowing applies only to the record's own number: 300 is written as 44 and 256 as 0. A
    // number from NextFreeNumber is not cut.
    return uint8_t(ownIndex);
}

// Deletes whatever rows the owner and name filter selects, in one transaction. The 1 does not say
// that a row matched: no count is taken, so a name that selects nothing also ends there.
int DeleteNamed(CCorvexDatabase& db, const QString& table, const QString& nameColumn, long vn36bId, const QString& name)
{
    return Silent([&] {
        CTransaction tx(db);
        CRecordSet set(db, table);
        SetOwnerNameFilter(set, vn36bId, nameColumn, name);
        set.Open();
        DeleteAll(set);
        tx.Commit();
        return 1;
    });
}

// Leaves the number and the owner id to the caller. An update can therefore rewrite the row
// without moving it to another number, while an add sets both columns itself.
void WriteHoliday(CRecordSet& set, const CHolidayConfig& holiday)
{
    set.SetValue(QStringLiteral("szHolidayName"), holiday.szHolidayName);
    set.SetValue(QStringLiteral("nStartMonth"), holiday.nStartMonth);
    set.SetValue(QStringLiteral("nStartDay"), holiday.nStartDay);
    set.SetValue(QStringLiteral("nEndMonth"), holiday.nEndMonth);
    set.SetValue(QStringLiteral("nEndDay"), holiday.nEndDay);
    set.SetValue(QStringLiteral("nFollowDay"), holiday.nFollowDay);
}

void WriteTemporary(CRecordSet& set, const CTemporaryConfig& schedule)
{
    set.SetValue(QStringLiteral("szTemporaryName"), schedule.szTemporaryName);
    set.SetValue(QStringLiteral("nStartYear"), schedule.nStartYear);
    set.SetValue(QStringLiteral("nStartMonth"), schedule.nStartMonth);
    set.SetValue(QStringLiteral("nStartDay"), schedule.nStartDay);
    set.SetValue(QStringLiteral("nEndYear"), schedule.nEndYear);
    set.SetValue(QStringLiteral("nEndMonth"), schedule.nEndMonth);
    set.SetValue(QStringLiteral("nEndDay"), schedule.nEndDay);
    WriteEvents(set, schedule.Day);
}

// The number alone does not identify a schedule, because numbers are handed out per VN36B and
// repeat between them. For number 3 the text begins "WeeklyConfigArrayIndex" = 3 AND, followed by
// the owner condition.
QString DayRowsFilter(int number, long vn36bId)
{
    return QStringLiteral("\"WeeklyConfigArrayIndex\" = %1 AND %2").arg(number).arg(OwnerFilter(vn36bId));
}

// Adds one day to a set that is already open. weekDay is the index into CWeeklyConfig::Days, so it
// counts from 0 and the reader can use it directly as an array index.
void AddDayRow(CRecordSet& days, long vn36bId, int number, int weekDay, const CDailyConfig& day)
{
    days.AddNew();
    days.SetValue(QStringLiteral("WeeklyConfigArrayIndex"), number);
    days.SetValue(QStringLiteral("nWeekDay"), weekDay);
    WriteEvents(days, day);
    days.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
    days.Update();
}

} // namespace

// --- Holidays ---

int CCorvexProjectDatabase::GetVN36BHolidayInfo(long vn36bId, CHolidayConfigMap* holidays)
{
    if (!holidays)
        return 0;
    return Reported([&] {
        CRecordSet set(*this, kHolidays);
        set.SetFilter(OwnerFilter(vn36bId));
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto holiday = std::make_unique<CHolidayConfig>();
            holiday->nHolidayArrayIndex = set.Int("nHolidayArrayIndex");
            holiday->szHolidayName = set.Text("szHolidayName");
            holiday->nStartMonth = uint16_t(set.Int("nStartMonth"));
            holiday->nStartDay = uint16_t(set.Int("nStartDay"));
            holiday->nEndMonth = uint16_t(set.Int("nEndMonth"));
            holiday->nEndDay = uint16_t(set.Int("nEndDay"));
            holiday->nFollowDay = uint16_t(set.Int("nFollowDay"));
            // The name is the map key, so of two rows with equal names the one read last remains.
            QString name = holiday->szHolidayName;
            (*holidays)[name] = std::move(holiday);
        }
        return 1;
    });
}

int CCorvexProjectDatabase::DeleteVN36BHolidayInfo(long vn36bId, const QString& name)
{
    return DeleteNamed(*this, kHolidays, QStringLiteral("szHolidayName"), vn36bId, name);
}

// The row is found by storedName, but the name written is the one in holiday, so this call also
// renames. Returns 0 if no row is found; the stored number stays as it was.
int CCorvexProjectDatabase::UpdateVN36BHolidaysInfo(long vn36bId, CHolidayConfig* holiday, const QString& storedName)
{
    if (!holiday)
        return 0;
    return Reported([&] {
        CRecordSet set(*this, kHolidays);
        SetNamedRowFilter(set, vn36bId, QStringLiteral("szHolidayName"), storedName);
        set.Open();
        if (set.IsEOF())
            return 0;
        set.Edit();
        WriteHoliday(set, *holiday);
        set.Update();
        return 1;
    });
}

// Returns the number written when one was assigned, otherwise just 1 for success. With 1 and 2
// stored, an assigning add returns 3; a non-assigning add with own index 9 writes 9 and returns 1.
int CCorvexProjectDatabase::AddVN36BHolidaysInfo(long vn36bId, CHolidayConfig* holiday, int assignNumber)
{
    if (!holiday)
        return 0;
    return Reported([&] {
        const QString numberColumn = QStringLiteral("nHolidayArrayIndex");
        CRecordSet set(*this, kHolidays);
        int number = NumberForAdd(set, vn36bId, numberColumn, holiday->nHolidayArrayIndex, assignNumber);
        set.AddNew();
        set.SetValue(numberColumn, number);
        WriteHoliday(set, *holiday);
        set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
        set.Update();
        return assignNumber != 0 ? number : 1;
    });
}

// --- Temporary schedules ---

int CCorvexProjectDatabase::GetVN36BTemporaryInfo(long vn36bId, CTemporaryConfigMap* schedules)
{
    if (!schedules)
        return 0;
    return Reported([&] {
        CRecordSet set(*this, kTemporary);
        set.SetFilter(OwnerFilter(vn36bId));
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto schedule = std::make_unique<CTemporaryConfig>();
            schedule->nTempArrayIndex = set.Int("nTempArrayIndex");
            schedule->szTemporaryName = set.Text("szTemporaryName");
            schedule->nStartYear = set.Int("nStartYear");
            schedule->nStartMonth = uint16_t(set.Int("nStartMonth"));
            schedule->nStartDay = uint16_t(set.Int("nStartDay"));
            schedule->nEndYear = set.Int("nEndYear");
            schedule->nEndMonth = uint16_t(set.Int("nEndMonth"));
            schedule->nEndDay = uint16_t(set.Int("nEndDay"));
            // The event columns are part of the schedule's own row, so no second query is needed,
            // unlike for weekly schedules.
            ReadEvents(set, schedule->Day);
            QString name = schedule->szTemporaryName;
            (*schedules)[name] = std::move(schedule);
        }
        return 1;
    });
}

int CCorvexProjectDatabase::DeleteVN36BTemporaryInfo(long vn36bId, const QString& name)
{
    return DeleteNamed(*this, kTemporary, QStringLiteral("szTemporaryName"), vn36bId, name);
}

int CCorvexProjectDatabase::UpdateVN36BTemporarysInfo(long vn36bId, CTemporaryConfig* schedule,
                                                      const QString& storedName)
{
    if (!schedule)
        return 0;
    return Reported([&] {
        CRecordSet set(*this, kTemporary);
        SetNamedRowFilter(set, vn36bId, QStringLiteral("szTemporaryName"), storedName);
        set.Open();
        if (set.IsEOF())
            return 0;
        set.Edit();
        WriteTemporary(set, *schedule);
        set.Update();
        return 1;
    });
}

// Numbers are counted within this table alone, so a holiday and a temporary schedule of one VN36B
// may both have number 1.
int CCorvexProjectDatabase::AddVN36BTemporarysInfo(long vn36bId, CTemporaryConfig* schedule, int assignNumber)
{
    if (!schedule)
        return 0;
    return Reported([&] {
        const QString numberColumn = QStringLiteral("nTempArrayIndex");
        CRecordSet set(*this, kTemporary);
        int number = NumberForAdd(set, vn36bId, numberColumn, schedule->nTempArrayIndex, assignNumber);
        set.AddNew();
        set.SetValue(numberColumn, number);
        WriteTemporary(set, *schedule);
        set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
        set.Update();
        return assignNumber != 0 ? number : 1;
    });
}

// --- Weekly schedules ---

int CCorvexProjectDatabase::GetVN36BWeeklyInfo(long vn36bId, CWeeklyConfigMap* schedules)
{
    if (!schedules)
        return 0;
    return Reported([&] {
        CRecordSet set(*this, kWeekly);
        set.SetFilter(OwnerFilter(vn36bId));
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto schedule = std::make_unique<CWeeklyConfig>();
            schedule->szWeeklyConfigName = set.Text("szWeeklyConfigName");
            schedule->WeeklyConfigArrayIndex = set.Int("WeeklyConfigArrayIndex");
            // Runs a separate query for each weekly row. A weekday without a row keeps the values
            // that CWeeklyConfig starts with.
            CRecordSet days(*this, kDaily);
            days.SetFilter(DayRowsFilter(schedule->WeeklyConfigArrayIndex, vn36bId));
            days.Open();
            for (; !days.IsEOF(); days.MoveNext()) {
                int weekDay = days.Int("nWeekDay");
                // The stored weekday becomes an array index, so a value outside 0 to kDays - 1 is
                // passed over rather than written outside Days.
                if (weekDay >= 0 && weekDay < CWeeklyConfig::kDays)
                    ReadEvents(days, schedule->Days[weekDay]);
            }
            QString name = schedule->szWeeklyConfigName;
            (*schedules)[name] = std::move(schedule);
        }
        return 1;
    });
}

int CCorvexProjectDatabase::DeleteVN36BWeeklyInfo(long vn36bId, const QString& name)
{
    // The day rows go with their weekly row: a later schedule given the same number must not
    // inherit them.
    return Silent([&] {
        CTransaction tx(*this);
        CRecordSet set(*this, kWeekly);
        SetOwnerNameFilter(set, vn36bId, QStringLiteral("szWeeklyConfigName"), name);
        set.Open();
        // There is no MoveNext in this loop: it relies on Delete to bring the set to the next row,
        // or to the end.
        while (!set.IsEOF()) {
            CRecordSet days(*this, kDaily);
            // The number must be read while the set still stands on the weekly row, so the day
            // rows are removed before it.
            days.SetFilter(DayRowsFilter(set.Int("WeeklyConfigArrayIndex"), vn36bId));
            days.Open();
            DeleteAll(days);
            set.Delete();
        }
        tx.Commit();
        return 1;
    });
}

int CCorvexProjectDatabase::UpdateVN36BWeeklysInfo(long vn36bId, CWeeklyConfig* schedule, const QString& storedName)
{
    if (!schedule)
        return 0;
    return Reported([&] {
        CTransaction tx(*this);
        CRecordSet set(*this, kWeekly);
        SetNamedRowFilter(set, vn36bId, QStringLiteral("szWeeklyConfigName"), storedName);
        set.Open();
        if (set.IsEOF())
            return 0;
        // Taken from the stored row, not from schedule: the schedule keeps its number under a new
        // name, and the day rows must be found and rewritten under that same number.
        int number = set.Int("WeeklyConfigArrayIndex");
        set.Edit();
        set.SetValue(QStringLiteral("szWeeklyConfigName"), schedule->szWeeklyConfigName);
        set.Update();

        CRecordSet days(*this, kDaily);
        days.SetFilter(DayRowsFilter(number, vn36bId));
        days.Open();
        // Day rows are replaced, not edited one by one, so it does not matter which weekdays had a
        // row before.
        DeleteAll(days);
        // All kDays days get a row here and uchSkip is not consulted. The set opened for deleting
        // serves for adding too.
        for (int d = 0; d < CWeeklyConfig::kDays; ++d)
            AddDayRow(days, vn36bId, number, d, schedule->Days[d]);
        tx.Commit();
        return 1;
    });
}

int CCorvexProjectDatabase::AddVN36BWeeklysInfo(long vn36bId, CWeeklyConfig* schedule, int assignNumber)
{
    if (!schedule)
        return 0;
    return Reported([&] {
        const QString numberColumn = QStringLiteral("WeeklyConfigArrayIndex");
        CTransaction tx(*this);
        CRecordSet set(*this, kWeekly);
        int number = NumberForAdd(set, vn36bId, numberColumn, schedule->WeeklyConfigArrayIndex, assignNumber);
        set.AddNew();
        set.SetValue(numberColumn, number);
        set.SetValue(QStringLiteral("szWeeklyConfigName"), schedule->szWeeklyConfigName);
        set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
        set.Update();

        CRecordSet days(*this, kDaily);
        days.SetFilter(QStringLiteral("0"));  // adding only
        days.Open();
        for (int d = 0; d < CWeeklyConfig::kDays; ++d) {
            // A day whose uchSkip is 1 gets no row, and reading the schedule back leaves that day
            // at its initial values.
            if (schedule->Days[d].uchSkip != 1)
                AddDayRow(days, vn36bId, number, d, schedule->Days[d]);
        }
        tx.Commit();
        return assignNumber != 0 ? number : 1;
    });
}
