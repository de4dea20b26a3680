// The VN36B commissioning: the applications (alarms, trends, schedules, demand-limit control) that
// changed since the last commissioning, read from the project and checked, go to the VN36B at the
// other end of the connection; then its modified dates are kept and the download flags cleared.
#include "CController.h"

#include "CCommunication.h"
#include "CCorvexProjectDatabase.h"
#include "CommissioningSteps.h"
#include "CommissioningStrings.h"
#include "ExtensionLists.h"
#include "MessageBox.h"
#include "PluginExports.h"
#include "ProjectRecords.h"
#include "VN36BPlugin.h"

#include <array>
#include <vector>

using commsteps::ShowStep;
using commsteps::text;

namespace {

void message(const char* latin1)
{
    platform::MessageBox(text(latin1));
}

// The device's first four modified dates: 0 alarms, 1 demand-limit control, 2 schedules, 3 trends.
std::array<std::int32_t, 4> deviceDates(CCommunication& comm)
{
    _Vireon36BAppsLastModifiedDates dates; // all 0 when the read fails
    comm.GetVireon36BModifiedDate(dates);
    std::array<std::int32_t, 4> values{};
    for (int i = 0; i < 4; ++i)
        values[i] = std::int32_t(dates.anStamps[i]);
    return values;
}

// Decimal fields separated by "~"; a field that is not a number reads as 0.
std::vector<int> fields(const QString& textValue)
{
    return extlists::NumberFields(textValue);
}

// The message of a failed application read by its validation status.
void reportReadStatus(int status, const char* unassigned, const char* notSupported, const QString& version)
{
    if (status == -1)
        message(unassigned);
    else if (status == 100)
        platform::MessageBox(text(notSupported).arg(version));
}

} // namespace

int CController::CommissionVN36BAlarms(CEchelonBusAddress& address, const QString& version)
{
    ShowStep(commstr::STEP_READING_ALARMS);
    CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase();
    CAlarmInfoMap alarms;
    int status = 1;
    if (!db || !db->GetVN36BAlarmsInfo(m_nRecordID, &alarms, version, status)) {
        reportReadStatus(status, commstr::UNASSIGNED_IN_ALARMS, commstr::ALARMS_NOT_SUPPORTED, version);
        FreeVN36BAlarmMap(alarms);
        return 0;
    }
    ShowStep(commstr::STEP_DOWNLOADING_ALARMS);
    CCommunication comm;
    const int downloaded = comm.Commission_VN36B_Alarms(address, alarms);
    FreeVN36BAlarmMap(alarms);
    return downloaded ? 1 : 0;
}

int CController::CommissionVN36BTrends(CEchelonBusAddress& address, const QString& version)
{
    ShowStep(commstr::STEP_READING_TRENDS);
    CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase();
    CTrendInfoMap trends;
    int status = 1;
    if (!db || !db->GetVN36BTrendsInfo(m_nRecordID, &trends, version, status)) {
        reportReadStatus(status, commstr::UNASSIGNED_IN_TRENDS, commstr::TRENDS_NOT_SUPPORTED, version);
        FreeVN36BTrendMap(trends);
        return 0;
    }
    ShowStep(commstr::STEP_DOWNLOADING_TRENDS);
    CCommunication comm;
    const int downloaded = comm.Commission_VN36B_Trends(address, trends);
    FreeVN36BTrendMap(trends);
    return downloaded ? 1 : 0;
}

int CController::CommissionVN36BSchedules(CEchelonBusAddress& address, const QString& version)
{
    ShowStep(commstr::STEP_READING_SCHEDULES);
    CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase();
    CHolidayConfigMap holidays;
    CTemporaryConfigMap temporaries;
    CWeeklyConfigMap weeklies;
    CGlobalScheduleConfigMap globals;
    CScheduleAssignMap assignments;
    CScheduleAssignKeyMap unusedByKey;
    auto failed = [&] {
        FreeVN36BScheduleMaps(holidays, temporaries, weeklies, globals, assignments, unusedByKey);
        return 0;
    };
    const long id = m_nRecordID;
    if (!db || !db->GetVN36BHolidayInfo(id, &holidays) || !db->GetVN36BTemporaryInfo(id, &temporaries)
        || !db->GetVN36BWeeklyInfo(id, &weeklies) || !db->GetVN36BGlobalInfo(id, &globals))
        return failed();
    int status = 1;
    if (!db->GetVN36BSchedAssignInfo(id, &assignments, version, status)) {
        reportReadStatus(status, commstr::UNASSIGNED_IN_ASSIGNMENTS, commstr::ASSIGNMENTS_NOT_SUPPORTED, version);
        return failed();
    }
    ShowStep(commstr::STEP_DOWNLOADING_SCHEDULES);
    CCommunication comm;
    const int downloaded = comm.Commission_VN36B_Schedules(address, holidays, temporaries, weeklies, globals, assignments);
    FreeVN36BScheduleMaps(holidays, temporaries, weeklies, globals, assignments, unusedByKey);
    return downloaded ? 1 : 0;
}

int CController::CommissionVN36BDemandLimitControl(CEchelonBusAddress& address, const ControllerData& record,
                                                   const QString& version, int fullyCommission, int dateChanged)
{
    if (!vn36bplugin::IsAfterBaseVersion(version)) {
        message(commstr::DLC_DOWNLOAD_NOT_SUPPORTED);
        commsteps::ClearStep();
        return 1;
    }
    commsteps::ClearStep();
    CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase();
    if (!db)
        return 0;
    if (!fullyCommission && !dateChanged) {
        QStringList names, images;
        db->GetChangedConfigFVs(m_nNetworkID, m_nSubnetID, m_nNodeID, names, images);
        if (names.isEmpty())
            return 1;
    } else {
        // Marked first, so that a download that fails is tried again the next time.
        db->SetFVChangedStatus(m_nNetworkID, m_nSubnetID, m_nNodeID, 1);
    }
    std::vector<std::uint8_t> image(VN36BDemandLimitImageSize, 0);
    pluginkit::PluginCall* plugin = vn36bplugin::Load();
    if (!plugin)
        return 0;
    auto preCommission = reinterpret_cast<PreCommissionVN36BFn>(plugin->Find(pluginexports::PreCommission));
    if (!preCommission) {
        message(commstr::DLC_NO_PRECOMMISSION);
        return 0;
    }
    ShowStep(commstr::STEP_VALIDATING_DLC);
    int unused = 0;
    if (!preCommission(record, image.data(), &unused)) {
        message(commstr::UNASSIGNED_IN_DLC);
        commsteps::ClearStep();
        return 0;
    }
    ShowStep(commstr::STEP_DOWNLOADING_DLC);
    CCommunication comm;
    const int downloaded = comm.Commission_VN36B_DLCInfo(address, image.data());
    commsteps::ClearStep();
    if (!downloaded)
        return 0;
    db->SetFVChangedStatus(m_nNetworkID, m_nSubnetID, m_nNodeID, 0);
    return 1;
}

int CController::CommissionVN36B(int fullyCommission)
{
    const ControllerData record = VN36BRecord(false);
    CEchelonBusAddress address;
    address.Make_LonBus_Address(AddrTypeLocal);
    CCorvexProjectDatabase* db = vn36bplugin::ProjectDatabase();
    if (!db)
        return 0;
    db->GetSubnetNodeIdsAndNeuronIds(m_nNetworkID);

    ShowStep(commstr::STEP_VALIDATING_VN36B_VERSION);
    CCommunication comm;
    QString version;
    comm.GetVireon36BVersion(version);

    QString flagsText;
    if (!db->GetExtensionRecord(m_nNetworkID, m_nSubnetID, m_nNodeID, vn36bplugin::kDownloadFlagsRecord, flagsText, 0, 0)
        || flagsText.isEmpty())
        flagsText = QStringLiteral("1~1~1");
    std::vector<int> flags = fields(flagsText);
    flags.resize(3, 1);

    // Marks of the applications whose date moved on the device: alarms, trends, schedules, DLC.
    bool moved[4] = {false, false, false, false};
    if (vn36bplugin::IsAfterBaseVersion(version)) {
        ShowStep(commstr::STEP_VALIDATING_VN36B_DATES);
        const std::array<std::int32_t, 4> device = deviceDates(comm);
        QString storedText;
        if (!db->GetExtensionRecord(m_nNetworkID, m_nSubnetID, m_nNodeID, vn36bplugin::kModifiedDatesRecord, storedText,
                                    0, 0)
            || storedText.isEmpty())
            storedText = QStringLiteral("0~0~0~0");
        std::vector<int> stored = fields(storedText);
        stored.resize(4, 0);
        const int order[4] = {0, 3, 2, 1};
        for (int i = 0; i < 4; ++i)
            moved[i] = stored[i] != device[order[i]];
    }

    if ((moved[0] || flags[0] != 0 || fullyCommission) && !CommissionVN36BAlarms(address, version))
        return 0;
    if ((moved[1] || flags[1] != 0 || fullyCommission) && !CommissionVN36BTrends(address, version))
        return 0;
    if ((moved[2] || flags[2] != 0 || fullyCommission) && !CommissionVN36BSchedules(address, version))
        return 0;
    if (!CommissionVN36BDemandLimitControl(address, record, version, fullyCommission, moved[3] ? 1 : 0))
        return 0;

    const std::array<std::int32_t, 4> after = deviceDates(comm);
    db->AddExtensionRecord(m_nNetworkID, m_nSubnetID, m_nNodeID, vn36bplugin::kModifiedDatesRecord,
                           QString::asprintf("%d~%d~%d~%d", after[0], after[3], after[2], after[1]), 0, 0);
    SetConfigState(2);
    db->AddExtensionRecord(m_nNetworkID, m_nSubnetID, m_nNodeID, vn36bplugin::kDownloadFlagsRecord,
                           QStringLiteral("0~0~0"), 0, 0);
    return 1;
}
