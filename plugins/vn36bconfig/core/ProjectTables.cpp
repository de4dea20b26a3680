#include "ProjectTables.h"

#include "CCorvexProjectDatabase.h"

namespace vn36b {

namespace {

// The index an add gave, for the adds that give 0 on failure.
std::optional<int> NonZeroIndex(int index)
{
    return index != 0 ? std::optional<int>(index) : std::nullopt;
}

template <class Record, class Add, class Update, class Remove>
ScheduleTable<Record> TableOf(Add add, Update update, Remove remove)
{
    return {[add](long index, Record* record) -> std::optional<int> {
                return m_pDLLProjDbsPtr && record ? add(*m_pDLLProjDbsPtr, index, record) : std::nullopt;
            },
            [update](long index, Record* record, const QString& stored) {
                return m_pDLLProjDbsPtr && record && update(*m_pDLLProjDbsPtr, index, record, stored) != 0;
            },
            [remove](long index, const QString& name) {
                return m_pDLLProjDbsPtr && remove(*m_pDLLProjDbsPtr, index, name) != 0;
            }};
}

} // namespace

ScheduleTable<CHolidayConfig> HolidayTable()
{
    return TableOf<CHolidayConfig>(
        [](CCorvexProjectDatabase& db, long i, CHolidayConfig* r) { return NonZeroIndex(db.AddVN36BHolidaysInfo(i, r, 1)); },
        [](CCorvexProjectDatabase& db, long i, CHolidayConfig* r, const QString& s) { return db.UpdateVN36BHolidaysInfo(i, r, s); },
        [](CCorvexProjectDatabase& db, long i, const QString& n) { return db.DeleteVN36BHolidayInfo(i, n); });
}

ScheduleTable<CTemporaryConfig> TemporaryTable()
{
    return TableOf<CTemporaryConfig>(
        [](CCorvexProjectDatabase& db, long i, CTemporaryConfig* r) { return NonZeroIndex(db.AddVN36BTemporarysInfo(i, r, 1)); },
        [](CCorvexProjectDatabase& db, long i, CTemporaryConfig* r, const QString& s) { return db.UpdateVN36BTemporarysInfo(i, r, s); },
        [](CCorvexProjectDatabase& db, long i, const QString& n) { return db.DeleteVN36BTemporaryInfo(i, n); });
}

ScheduleTable<CWeeklyConfig> WeeklyTable()
{
    return TableOf<CWeeklyConfig>(
        [](CCorvexProjectDatabase& db, long i, CWeeklyConfig* r) { return NonZeroIndex(db.AddVN36BWeeklysInfo(i, r, 1)); },
        [](CCorvexProjectDatabase& db, long i, CWeeklyConfig* r, const QString& s) { return db.UpdateVN36BWeeklysInfo(i, r, s); },
        [](CCorvexProjectDatabase& db, long i, const QString& n) { return db.DeleteVN36BWeeklyInfo(i, n); });
}

ScheduleTable<CGlobalScheduleConfig> GlobalTable()
{
    return TableOf<CGlobalScheduleConfig>(
        // The first key of a controller is 0: the status tells a failure.
        [](CCorvexProjectDatabase& db, long i, CGlobalScheduleConfig* r) -> std::optional<int> {
            int key = 0;
            if (!db.AddVN36BGlobalsInfo(i, r, 1, key))
                return std::nullopt;
            return key;
        },
        [](CCorvexProjectDatabase& db, long i, CGlobalScheduleConfig* r, const QString& s) { return db.UpdateVN36BGlobalsInfo(i, r, s); },
        [](CCorvexProjectDatabase& db, long i, const QString& n) { return db.DeleteVN36BGlobalInfo(i, n); });
}

std::optional<int> GlobalScheduleKey(long vn36b, const QString& name)
{
    int key = -1;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetVN36bGlobalScheduleKey(vn36b, name, key))
        return std::nullopt;
    return key;
}

bool AddAlarm(int network, long vn36b, CAlarmInfo* alarm)
{
    return m_pDLLProjDbsPtr && alarm && m_pDLLProjDbsPtr->AddVN36BAlarmsInfo(network, vn36b, alarm, 0);
}

bool UpdateAlarm(long vn36b, CAlarmInfo* alarm, const QString& storedName)
{
    return m_pDLLProjDbsPtr && alarm && m_pDLLProjDbsPtr->UpdateVN36BAlarmsInfo(vn36b, alarm, storedName);
}

bool DeleteAlarm(long vn36b, const QString& name)
{
    return m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->DeleteVN36BAlarmsInfo(vn36b, name);
}

bool AddTrend(int network, long vn36b, CTrendInfo* trend)
{
    return m_pDLLProjDbsPtr && trend && m_pDLLProjDbsPtr->AddVN36BTrendsInfo(network, vn36b, trend, 0);
}

bool UpdateTrend(int network, long vn36b, CTrendInfo* trend, const QString& storedName)
{
    return m_pDLLProjDbsPtr && trend && m_pDLLProjDbsPtr->UpdateVN36BTrendsInfo(network, vn36b, trend, storedName);
}

bool DeleteTrend(long vn36b, const QString& name)
{
    return m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->DeleteVN36BTrendsInfo(vn36b, name);
}

bool StoreScheduleAssignments(long vn36b, CScheduleAssignList& entries, std::uint8_t scheduleId)
{
    int uploadMode = 0;
    return m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->AddVN36BSchedAssignInfo(vn36b, &entries, scheduleId, uploadMode) == 1;
}

std::pair<std::uint8_t, std::uint8_t> PowerMaster(int network)
{
    unsigned char subnet = 0, node = 0;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetPowerMaster(network, subnet, node);
    return {subnet, node};
}

QStringList UnshedControllers(int network)
{
    QStringList names;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->Get_List_of_unshed_controllers(network, names);
    return names;
}

CObjectDataList UnshedObjects(int network)
{
    CObjectData filter;
    filter.Network_ID = network;
    filter.DLCShed = 0;
    CObjectDataList objects;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetObjectDetails(filter, objects);
    return objects;
}

} // namespace vn36b
