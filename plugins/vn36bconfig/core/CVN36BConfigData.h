#pragma once
// The VN36B's records as the screens and exports work on them: seven collections loaded from the
// project database (the container owns every record it holds), the four change flags the screens
// raise after a store, and the targets whose schedule binding was refused. The main dialog is one;
// the exports that work without a window use one of their own.
#include "VN36BRecords.h"

#include <QStringList>
#include <cstdio>
#include <functional>

namespace vn36b {

class CVN36BContext;

// Extension record 213: "%d~%d~%d" of the alarms, trends and schedules flags.
inline constexpr short kChangeFlagsRecord = 213;

class CVN36BConfigData {
public:
    explicit CVN36BConfigData(CVN36BContext& context);
    virtual ~CVN36BConfigData();
    CVN36BConfigData(const CVN36BConfigData&) = delete;
    CVN36BConfigData& operator=(const CVN36BConfigData&) = delete;

    CVN36BContext& Context() const { return m_context; }

    // Each reads the VN36B's rows (m_lControllerIndex) into its collection; 0 when the database
    // refuses (what was read stays).
    int LoadTrends();
    int LoadAlarms();
    int LoadHolidays();
    int LoadTemporaries();
    int LoadWeeklies();
    int LoadGlobalSchedules();
    int LoadScheduleAssignments();

    // Each destroys its records and empties the collection; 1.
    int FreeAlarms();
    int FreeTrends();
    int FreeWeeklies();
    int FreeHolidays();
    int FreeTemporaries();
    int FreeGlobalSchedules();
    int FreeScheduleAssignments();
    // All seven, in the order alarms, trends, weeklies, holidays, temporaries, globals, assignments.
    void FreeAll();

    // Reads record 213 into the three flags; 0 (flags unchanged) when there is none.
    int LoadChangeFlags();
    // Writes record 213 from the three flags when the project does not hold them so already (a store
    // that raised a flag writes it with its own rows, so that the close finds nothing to write).
    int StoreChangeFlags();
    bool AnyFlagRaised() const;
    // A screen's writes in one store of the project with the flag they raise (m_bAlarmsChanged,
    // m_bTrendsChanged, m_bSchedulesChanged) and record 213 that keeps it; refused, false, told once,
    // and the flag as it was.
    bool StoreChange(int CVN36BConfigData::*flag, const std::function<bool()>& writes);

    // Removes the bindings of the targets only in before and makes those only in after; refused
    // bindings land in m_listFailedBindings. Texts compare exactly. Returns 1.
    int UpdateScheduleBindings(int globalScheduleKey, const QStringList& before, const QStringList& after);

    // The controller's part of the project documentation: the seven collections loaded, a title
    // and the sections; 0 (nothing written) when a collection cannot be loaded. Each section
    // writes on its own writer and returns 1.
    int WriteConfigurationSummary(FILE* report);
    int WriteAlarmsSummary(FILE* report);
    int WriteTrendsSummary(FILE* report);
    int WriteHolidaysSummary(FILE* report);
    int WriteTemporariesSummary(FILE* report);
    int WriteWeekliesSummary(FILE* report);
    int WriteGlobalSchedulesSummary(FILE* report);
    int WriteScheduleAssignmentSummary(FILE* report);
    int WriteDlcSummary(FILE* report);
    // The network's controllers of the kinds a schedule drives and the in-use objects that no
    // schedule holds yet, as object texts.
    void GetUnscheduledDevices(QStringList& devices);

    CTrendInfoMap m_mapTrends;
    CAlarmInfoMap m_mapAlarms;
    CWeeklyConfigMap m_mapWeeklies;
    CHolidayConfigMap m_mapHolidays;
    CTemporaryConfigMap m_mapTemporaries;
    CGlobalScheduleConfigMap m_mapGlobalSchedules;
    CScheduleAssignMap m_mapScheduleAssignments;
    int m_bAlarmsChanged = 0;
    int m_bTrendsChanged = 0;
    int m_bSchedulesChanged = 0;
    int m_bDlcChanged = 0;
    QStringList m_listFailedBindings;

private:
    // Record 213 as the project holds it; empty while it holds none.
    QString m_strStoredFlags;
    CVN36BContext& m_context;
};

} // namespace vn36b
