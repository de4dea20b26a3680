#include "CVN36BConfigData.h"

#include "StoreScope.h"
#include "StoreUndo.h"

#include "CCorvexProjectDatabase.h"
#include "CVN36BContext.h"
#include "ExtensionLists.h"
#include "ScheduleBindings.h"

#include <exception>
#include <vector>

namespace vn36b {

namespace {
// A database call whose exception counts as a failure.
template <class Call> int Guarded(Call call)
{
    if (!m_pDLLProjDbsPtr)
        return 0;
    try {
        return call(*m_pDLLProjDbsPtr) ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

template <class Map> int Release(Map& map)
{
    map.clear();
    return 1;
}
} // namespace

CVN36BConfigData::CVN36BConfigData(CVN36BContext& context) : m_context(context) {}

CVN36BConfigData::~CVN36BConfigData()
{
    FreeAll();
}

int CVN36BConfigData::LoadTrends()
{
    return Guarded([this](CCorvexProjectDatabase& db) {
        int status = 0;
        return db.GetVN36BTrendsInfo(m_context.m_lControllerIndex, &m_mapTrends, QString(), status);
    });
}

int CVN36BConfigData::LoadAlarms()
{
    return Guarded([this](CCorvexProjectDatabase& db) {
        int status = 0;
        return db.GetVN36BAlarmsInfo(m_context.m_lControllerIndex, &m_mapAlarms, QString(), status);
    });
}

int CVN36BConfigData::LoadHolidays()
{
    return Guarded(
        [this](CCorvexProjectDatabase& db) { return db.GetVN36BHolidayInfo(m_context.m_lControllerIndex, &m_mapHolidays); });
}

int CVN36BConfigData::LoadTemporaries()
{
    return Guarded([this](CCorvexProjectDatabase& db) {
        return db.GetVN36BTemporaryInfo(m_context.m_lControllerIndex, &m_mapTemporaries);
    });
}

int CVN36BConfigData::LoadWeeklies()
{
    return Guarded(
        [this](CCorvexProjectDatabase& db) { return db.GetVN36BWeeklyInfo(m_context.m_lControllerIndex, &m_mapWeeklies); });
}

int CVN36BConfigData::LoadGlobalSchedules()
{
    return Guarded([this](CCorvexProjectDatabase& db) {
        return db.GetVN36BGlobalInfo(m_context.m_lControllerIndex, &m_mapGlobalSchedules);
    });
}

int CVN36BConfigData::LoadScheduleAssignments()
{
    return Guarded([this](CCorvexProjectDatabase& db) {
        int status = 0;
        return db.GetVN36BSchedAssignInfo(m_context.m_lControllerIndex, &m_mapScheduleAssignments, QString(), status);
    });
}

int CVN36BConfigData::FreeAlarms() { return Release(m_mapAlarms); }
int CVN36BConfigData::FreeTrends() { return Release(m_mapTrends); }
int CVN36BConfigData::FreeWeeklies() { return Release(m_mapWeeklies); }
int CVN36BConfigData::FreeHolidays() { return Release(m_mapHolidays); }
int CVN36BConfigData::FreeTemporaries() { return Release(m_mapTemporaries); }
int CVN36BConfigData::FreeGlobalSchedules() { return Release(m_mapGlobalSchedules); }
int CVN36BConfigData::FreeScheduleAssignments() { return Release(m_mapScheduleAssignments); }

void CVN36BConfigData::FreeAll()
{
    FreeAlarms();
    FreeTrends();
    FreeWeeklies();
    FreeHolidays();
    FreeTemporaries();
    FreeGlobalSchedules();
    FreeScheduleAssignments();
}

int CVN36BConfigData::LoadChangeFlags()
{
    const ControllerData& vn36b = m_context.m_CurrentController;
    QString text;
    if (!Guarded([&](CCorvexProjectDatabase& db) {
            return db.GetExtensionRecord(vn36b.Network_ID, vn36b.Subnet_ID, vn36b.Controller_ID, kChangeFlagsRecord,
                                         text, 0, 0);
        }))
        return 0;
    m_strStoredFlags = text;
    const std::vector<int> flags = extlists::NumberFields(text);
    auto flag = [&](std::size_t k) { return k < flags.size() ? flags[k] : 0; };
    m_bAlarmsChanged = flag(0);
    m_bTrendsChanged = flag(1);
    m_bSchedulesChanged = flag(2);
    return 1;
}

int CVN36BConfigData::StoreChangeFlags()
{
    const ControllerData& vn36b = m_context.m_CurrentController;
    const QString text =
        QString::asprintf("%d~%d~%d", m_bAlarmsChanged, m_bTrendsChanged, m_bSchedulesChanged);
    if (text == m_strStoredFlags)
        return 1;
    if (!Guarded([&](CCorvexProjectDatabase& db) {
            return db.AddExtensionRecord(vn36b.Network_ID, vn36b.Subnet_ID, vn36b.Controller_ID, kChangeFlagsRecord,
                                         text, 0, 0);
        }))
        return 0;
    pluginkit::RestoreIfRefused(m_strStoredFlags);
    m_strStoredFlags = text;
    return 1;
}

bool CVN36BConfigData::StoreChange(int CVN36BConfigData::*flag, const std::function<bool()>& writes)
{
    return pluginkit::StoreProject(m_context.m_CurrentController.Controller_Name, [&] {
        if (!writes())
            return false;
        // The flag goes with the rows it tells of.
        pluginkit::RestoreIfRefused(this->*flag);
        this->*flag = 1;
        return StoreChangeFlags() != 0;
    });
}

bool CVN36BConfigData::AnyFlagRaised() const
{
    return m_bAlarmsChanged || m_bTrendsChanged || m_bSchedulesChanged || m_bDlcChanged;
}

int CVN36BConfigData::UpdateScheduleBindings(int globalScheduleKey, const QStringList& before, const QStringList& after)
{
    for (const QString& target : before)
        if (!after.contains(target, Qt::CaseSensitive))
            BindScheduleTarget(m_context, target, globalScheduleKey, false);
    for (const QString& target : after)
        if (!before.contains(target, Qt::CaseSensitive) &&
            !BindScheduleTarget(m_context, target, globalScheduleKey, true))
            m_listFailedBindings << target;
    return 1;
}

} // namespace vn36b
