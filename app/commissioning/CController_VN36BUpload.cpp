// The VN36B upload: its four applications read from the device replace the VN36B's rows in the
// project, one application in one transaction, then the schedule bindings are made anew and every
// application is flagged for the next commissioning.
#include "CController.h"

#include "CCommunication.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CommissioningSteps.h"
#include "CommissioningStrings.h"
#include "MessageBox.h"
#include "PluginHost.h"
#include "ProjectRecords.h"
#include "VN36BExports.h"
#include "VN36BPlugin.h"

using commsteps::ShowStep;
using commsteps::text;

namespace {

void message(const char* latin1)
{
    platform::MessageBox(text(latin1));
}

// The old rows go and the objects of the map come in, all or nothing: whatever fails leaves the
// rows as they were.
template <class Map, class Delete, class Add> bool replaceRows(Map& map, Delete deleteOld, Add add)
{
    CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase();
    if (!db)
        return false;
    try {
        CTransaction tx(*db);
        if (!tx.IsActive() || !deleteOld(*db))
            return false;
        for (auto& entry : map)
            if (entry.second && !add(*db, *entry.second))
                return false;
        return tx.Commit();
    } catch (const CDBException&) {
        return false;
    }
}

} // namespace

ControllerData CController::VN36BRecord(bool withState)
{
    ControllerData record;
    record.ID = m_nRecordID;
    record.Controller_ID = m_nNodeID;
    record.Network_ID = m_nNetworkID;
    record.Subnet_ID = m_nSubnetID;
    record.Controller_Name = m_strName;
    record.Neuron_ID = m_strNeuronID;
    record.Controller_Type = m_nControllerType;
    if (withState)
        FillControllerData(*this, record);
    if (CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase())
        db->Get_Controller_Key(record);
    m_nRecordID = record.ID;
    return record;
}

int CController::StoreVN36BAlarms(CAlarmInfoMap& alarms)
{
    const long id = m_nRecordID;
    const int network = m_nNetworkID;
    if (replaceRows(
            alarms, [&](CCorvexProjectDatabase& db) { return db.DeleteVN36BAlarmsInfo(id, QString()); },
            [&](CCorvexProjectDatabase& db, CAlarmInfo& alarm) { return db.AddVN36BAlarmsInfo(network, id, &alarm, 1); }))
        return 1;
    m_bValid = 0;
    return 0;
}

int CController::StoreVN36BTrends(CTrendInfoMap& trends)
{
    const long id = m_nRecordID;
    const int network = m_nNetworkID;
    if (replaceRows(
            trends, [&](CCorvexProjectDatabase& db) { return db.DeleteVN36BTrendsInfo(id, QString()); },
            [&](CCorvexProjectDatabase& db, CTrendInfo& trend) { return db.AddVN36BTrendsInfo(network, id, &trend, 1); }))
        return 1;
    m_bValid = 0;
    return 0;
}

int CController::StoreVN36BHolidays(CHolidayConfigMap& holidays)
{
    const long id = m_nRecordID;
    if (replaceRows(
            holidays, [&](CCorvexProjectDatabase& db) { return db.DeleteVN36BHolidayInfo(id, QString()); },
            [&](CCorvexProjectDatabase& db, CHolidayConfig& holiday) { return db.AddVN36BHolidaysInfo(id, &holiday, 0); }))
        return 1;
    m_bValid = 0;
    return 0;
}

int CController::StoreVN36BTemporarySchedules(CTemporaryConfigMap& schedules)
{
    const long id = m_nRecordID;
    if (replaceRows(
            schedules, [&](CCorvexProjectDatabase& db) { return db.DeleteVN36BTemporaryInfo(id, QString()); },
            [&](CCorvexProjectDatabase& db, CTemporaryConfig& schedule) {
                return db.AddVN36BTemporarysInfo(id, &schedule, 0);
            }))
        return 1;
    m_bValid = 0;
    return 0;
}

int CController::StoreVN36BWeeklySchedules(CWeeklyConfigMap& schedules)
{
    const long id = m_nRecordID;
    if (replaceRows(
            schedules, [&](CCorvexProjectDatabase& db) { return db.DeleteVN36BWeeklyInfo(id, QString()); },
            [&](CCorvexProjectDatabase& db, CWeeklyConfig& schedule) { return db.AddVN36BWeeklysInfo(id, &schedule, 0); }))
        return 1;
    m_bValid = 0;
    return 0;
}

int CController::StoreVN36BGlobalSchedules(CGlobalScheduleConfigMap& schedules)
{
    const long id = m_nRecordID;
    // The map in the order the rows must come: a shifted schedule or a follower names its master.
    std::vector<std::pair<QString, CGlobalScheduleConfig*>> ordered;
    for (int kind : {CGlobalScheduleConfig::Master, CGlobalScheduleConfig::Shifted, CGlobalScheduleConfig::Follower})
        for (auto& [name, schedule] : schedules)
            if (schedule && schedule->nGlobalSchedType == kind)
                ordered.emplace_back(name, schedule.get());
    if (replaceRows(
            ordered, [&](CCorvexProjectDatabase& db) { return db.DeleteVN36BGlobalInfo(id, QString()); },
            [&](CCorvexProjectDatabase& db, CGlobalScheduleConfig& schedule) {
                return db.AddVN36BGlobalsInfo(id, &schedule, 0);
            }))
        return 1;
    m_bValid = 0;
    return 0;
}

int CController::StoreVN36BScheduleAssignments(CScheduleAssignKeyMap& assignments)
{
    CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase();
    if (!db)
        return 0;
    // The database replaces every assignment of the VN36B with one list named by Neuron ID: the
    // lists of all global schedules go in together, each entry with its schedule's ID.
    CScheduleAssignList all;
    int firstSchedule = -1;
    for (const auto& [scheduleId, list] : assignments)
        for (const std::unique_ptr<CScheduleAssignInfo>& entry : list) {
            if (!entry)
                continue;
            if (firstSchedule < 0)
                firstSchedule = scheduleId;
            all.push_back(std::make_unique<CScheduleAssignInfo>(*entry));
            all.back()->nGlobalScheduleID = scheduleId;
        }
    if (all.empty())
        return 1;
    int allStored = 1;
    if (!db->AddVN36BSchedAssignInfo(m_nRecordID, &all, static_cast<unsigned char>(firstSchedule), allStored)) {
        m_bValid = 0;
        return 0;
    }
    if (!allStored) {
        int code = 6;
        ReportVN36BUploadError(&code);
    }
    return 1;
}

int CController::FreeVN36BAlarmMap(CAlarmInfoMap& alarms)
{
    alarms.clear();
    return 1;
}

int CController::FreeVN36BTrendMap(CTrendInfoMap& trends)
{
    trends.clear();
    return 1;
}

void CController::FreeVN36BScheduleMaps(CHolidayConfigMap& holidays, CTemporaryConfigMap& temporaries,
                                        CWeeklyConfigMap& weeklies, CGlobalScheduleConfigMap& globals,
                                        CScheduleAssignMap& byName, CScheduleAssignKeyMap& byKey)
{
    holidays.clear();
    temporaries.clear();
    weeklies.clear();
    globals.clear();
    byName.clear();
    byKey.clear();
}

void CController::FreeVN36BAssignmentMap(CScheduleAssignMap& assignments)
{
    assignments.clear();
}

int CController::ReportVN36BUploadError(int* code)
{
    const char* texts[] = {nullptr,
                           commstr::UPLOAD_ERROR_1,
                           commstr::UPLOAD_ERROR_2,
                           commstr::UPLOAD_ERROR_3,
                           commstr::UPLOAD_ERROR_4,
                           commstr::UPLOAD_ERROR_5,
                           commstr::UPLOAD_ERROR_6};
    const int value = code ? *code : 0;
    QString shown;
    if (value >= 1 && value <= 6)
        shown = text(texts[value]);
    if (value >= 2 && value <= 4)
        shown = QStringLiteral("%1 %2").arg(shown, text(commstr::UPLOAD_HINT));
    platform::MessageBox(shown);
    if (code && *code == 5)
        *code = 0;
    return 1;
}

int CController::CreateVN36BScheduleBindings(long /*vn36bId*/, CScheduleAssignMap& before, QStringList& results,
                                             int reportChanges)
{
    ControllerData record = VN36BRecord(true);
    pluginkit::PluginCall* plugin = vn36bplugin::Load();
    if (!plugin) {
        FreeVN36BAssignmentMap(before);
        return 0;
    }
    auto createBindings = reinterpret_cast<CreateScheduleBindingsFn>(plugin->Find(pluginexports::CreateScheduleBindings));
    if (!createBindings) {
        message(commstr::NO_SCHEDULE_BINDINGS_EXPORT);
        FreeVN36BAssignmentMap(before);
        return 0;
    }
    createBindings(record, &before, &NotifyControllerChanged, reportChanges, &results);
    commsteps::ClearStep();
    FreeVN36BAssignmentMap(before);
    return 1;
}

int CController::UploadVN36BDemandLimitControl(CEchelonBusAddress& /*address*/, const ControllerData& record)
{
    ShowStep(commstr::STEP_VALIDATING_VN36B_VERSION);
    CCommunication comm;
    QString version;
    comm.GetVireon36BVersion(version);
    if (!vn36bplugin::IsAfterBaseVersion(version)) {
        message(commstr::DLC_UPLOAD_NOT_SUPPORTED);
        commsteps::ClearStep();
        return 1;
    }
    commsteps::ClearStep();
    pluginkit::PluginCall* plugin = vn36bplugin::Load();
    if (!plugin) {
        commsteps::ClearStep();
        return 0;
    }
    auto upload = reinterpret_cast<UploadDLCAndCreateBindingsFn>(plugin->Find(pluginexports::UploadDLCAndCreateBindings));
    if (!upload) {
        message(commstr::DLC_NO_UPLOAD_EXPORT);
        commsteps::ClearStep();
        return 0;
    }
    ShowStep(commstr::STEP_UPLOADING_DLC_BINDINGS);
    int errorCode = 0;
    const int uploaded = upload(record, &NotifyControllerChanged, &errorCode);
    if (errorCode != 0) {
        ReportVN36BUploadError(&errorCode);
        if (errorCode != 0)
            return 0;
    }
    if (!uploaded)
        return 0;
    if (CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase())
        db->SetFVChangedStatus(m_nNetworkID, m_nSubnetID, m_nNodeID, 1);
    commsteps::ClearStep();
    return 1;
}

int CController::UploadVN36B()
{
    ShowStep(commstr::STEP_UPLOADING_ALARMS);
    CEchelonBusAddress address;
    address.Make_LonBus_Address(AddrTypeLocal);
    m_bValid = 1;
    const ControllerData record = VN36BRecord(false);
    const long id = m_nRecordID;
    CCommunication comm;

    CAlarmInfoMap alarms;
    if (!comm.Upload_VN36B_Alarms(address, alarms)) {
        ShowStep(commstr::STEP_UPLOAD_ALARMS_FAILED);
        m_bValid = 0;
    } else {
        ShowStep(commstr::STEP_WRITING_ALARMS);
        if (!StoreVN36BAlarms(alarms)) {
            ShowStep(commstr::STEP_WRITE_ALARMS_FAILED);
            m_bValid = 0;
        }
    }
    FreeVN36BAlarmMap(alarms);

    ShowStep(commstr::STEP_UPLOADING_TRENDS);
    CTrendInfoMap trends;
    if (!comm.Upload_VN36B_Trends(address, trends)) {
        ShowStep(commstr::STEP_UPLOAD_TRENDS_FAILED);
        m_bValid = 0;
    } else {
        ShowStep(commstr::STEP_WRITING_TRENDS);
        if (!StoreVN36BTrends(trends)) {
            ShowStep(commstr::STEP_WRITE_TRENDS_FAILED);
            m_bValid = 0;
        }
    }
    FreeVN36BTrendMap(trends);

    ShowStep(commstr::STEP_UPLOADING_SCHEDULES);
    CHolidayConfigMap holidays;
    CTemporaryConfigMap temporaries;
    CWeeklyConfigMap weeklies;
    CGlobalScheduleConfigMap globals;
    CScheduleAssignMap byName;
    CScheduleAssignKeyMap byKey;
    if (!comm.Upload_VN36B_Schedules(address, holidays, temporaries, weeklies, globals, byName, byKey)) {
        m_bValid = 0;
    } else {
        ShowStep(commstr::STEP_WRITING_SCHEDULES);
        CScheduleAssignMap before;
        bool stored = false;
        if (CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase()) {
            // The schedules are one application: their kinds are stored together or not at all.
            try {
                CTransaction tx(*db);
                bool ok = tx.IsActive();
                if (!StoreVN36BHolidays(holidays)) {
                    ShowStep(commstr::STEP_WRITE_HOLIDAYS_FAILED);
                    ok = false;
                }
                if (ok && !StoreVN36BTemporarySchedules(temporaries)) {
                    ShowStep(commstr::STEP_WRITE_TEMPORARY_FAILED);
                    ok = false;
                }
                if (ok && !StoreVN36BWeeklySchedules(weeklies)) {
                    ShowStep(commstr::STEP_WRITE_WEEKLY_FAILED);
                    ok = false;
                }
                int status = 0;
                if (ok && !db->GetVN36BSchedAssignInfo(id, &before, QString(), status))
                    FreeVN36BAssignmentMap(before);
                if (ok && !StoreVN36BGlobalSchedules(globals)) {
                    ShowStep(commstr::STEP_WRITE_GLOBALS_FAILED);
                    ok = false;
                }
                if (ok && !StoreVN36BScheduleAssignments(byKey))
                    ok = false;
                stored = ok && tx.Commit();
            } catch (const CDBException&) {
                stored = false;
            }
        }
        if (stored) {
            QStringList results;
            CreateVN36BScheduleBindings(id, before, results, 1);
        } else {
            m_bValid = 0;
            FreeVN36BAssignmentMap(before);
        }
    }
    FreeVN36BScheduleMaps(holidays, temporaries, weeklies, globals, byName, byKey);

    ShowStep(commstr::STEP_UPLOADING_DLC);
    const int demandLimit = UploadVN36BDemandLimitControl(address, record);
    if (!demandLimit) {
        ShowStep(commstr::STEP_UPLOAD_DLC_FAILED);
        m_bValid = 0;
    }

    SetConfigState(1);
    if (!m_bValid && demandLimit)
        platform::MessageBox(text(commstr::VN36B_UPLOAD_FAILED).arg(text(commstr::UPLOAD_HINT)),
                             platform::MB_OK | platform::MB_ICONWARNING);
    CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase();
    if (!db
        || !db->AddExtensionRecord(m_nNetworkID, m_nSubnetID, m_nNodeID, vn36bplugin::kDownloadFlagsRecord,
                                   QStringLiteral("1~1~1"), 0, 0))
        return 0;
    return m_bValid ? 1 : 0;
}
