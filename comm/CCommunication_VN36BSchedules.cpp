// The schedules of a VN36B controller: holidays, temporary, weekly and global schedules and the
// assignments of global schedules to devices, moved as one schedule set. Keys are copied unchanged
// both ways; -1 marks an empty key slot.
#include "CCommunication.h"

#include "CCommunication_VN36B.h"
#include "Vireon36BEntryPoints.h"

namespace {

uint32_t key(int32_t toolKey)
{
    return uint32_t(toolKey);
}

int32_t key(uint32_t driverKey)
{
    return int32_t(driverKey);
}

void copyDay(Vireon36BDailyConfig& driver, CDailyConfig& tool, int direction)
{
    if (direction) {
        driver.uchInvalid = tool.uchSkip;
        for (int e = 0; e < Vireon36BDailyConfig::kEvents; ++e) {
            driver.events[e].nStartTime = tool.Events[e].nStartTime;
            driver.events[e].nMode = tool.Events[e].nMode;
            // The controller runs an event exactly when it has a mode.
            driver.events[e].uchValid = tool.Events[e].nMode != 0 ? 1 : 0;
        }
    } else {
        tool.uchSkip = driver.uchInvalid ? 1 : 0;
        for (int e = 0; e < CDailyConfig::kEvents; ++e) {
            tool.Events[e].nStartTime = driver.events[e].nStartTime;
            tool.Events[e].nMode = driver.events[e].nMode;
        }
    }
}

int copyHoliday(Vireon36BHolidayConfig& driver, CHolidayConfig& tool, int direction)
{
    if (direction) {
        driver.nKey = key(tool.nHolidayArrayIndex);
        comm::vn::setText(driver.szName, tool.szHolidayName);
        driver.nStartMonth = tool.nStartMonth;
        driver.nStartDay = tool.nStartDay;
        driver.nEndMonth = tool.nEndMonth;
        driver.nEndDay = tool.nEndDay;
        driver.nFollowDay = tool.nFollowDay;
    } else {
        tool.nHolidayArrayIndex = key(driver.nKey);
        tool.szHolidayName = comm::vn::text(driver.szName);
        tool.nStartMonth = driver.nStartMonth;
        tool.nStartDay = driver.nStartDay;
        tool.nEndMonth = driver.nEndMonth;
        tool.nEndDay = driver.nEndDay;
        tool.nFollowDay = driver.nFollowDay;
    }
    return 1;
}

int copyTemporary(Vireon36BTemporaryConfig& driver, CTemporaryConfig& tool, int direction)
{
    if (direction) {
        driver.nKey = key(tool.nTempArrayIndex);
        comm::vn::setText(driver.szName, tool.szTemporaryName);
        driver.nStartYear = tool.nStartYear;
        driver.nStartMonth = tool.nStartMonth;
        driver.nStartDay = tool.nStartDay;
        driver.nEndYear = tool.nEndYear;
        driver.nEndMonth = tool.nEndMonth;
        driver.nEndDay = tool.nEndDay;
    } else {
        tool.nTempArrayIndex = key(driver.nKey);
        tool.szTemporaryName = comm::vn::text(driver.szName);
        tool.nStartYear = driver.nStartYear;
        tool.nStartMonth = driver.nStartMonth;
        tool.nStartDay = driver.nStartDay;
        tool.nEndYear = driver.nEndYear;
        tool.nEndMonth = driver.nEndMonth;
        tool.nEndDay = driver.nEndDay;
    }
    copyDay(driver.day, tool.Day, direction);
    return 1;
}

int copyWeekly(Vireon36BWeeklyConfig& driver, CWeeklyConfig& tool, int direction)
{
    if (direction) {
        driver.nKey = key(tool.WeeklyConfigArrayIndex);
        comm::vn::setText(driver.szName, tool.szWeeklyConfigName);
    } else {
        tool.WeeklyConfigArrayIndex = key(driver.nKey);
        tool.szWeeklyConfigName = comm::vn::text(driver.szName);
    }
    for (int d = 0; d < Vireon36BWeeklyConfig::kDays; ++d)
        copyDay(driver.days[d], tool.Days[d], direction);
    return 1;
}

} // namespace

int CCommunication::FillHolidaySchedulesVector(CHolidayConfigMap& map,
                                               std::vector<std::unique_ptr<Vireon36BHolidayConfig>>& list,
                                               int direction)
{
    return comm::vn::convertRecords(map, list, direction, "holidays", copyHoliday,
                                    [](const CHolidayConfig& h) { return h.szHolidayName; });
}

int CCommunication::FillTemporarySchedulesVector(CTemporaryConfigMap& map,
                                                 std::vector<std::unique_ptr<Vireon36BTemporaryConfig>>& list,
                                                 int direction)
{
    return comm::vn::convertRecords(map, list, direction, "temporary schedules", copyTemporary,
                                    [](const CTemporaryConfig& t) { return t.szTemporaryName; });
}

int CCommunication::FillWeeklySchedulesVector(CWeeklyConfigMap& map,
                                              std::vector<std::unique_ptr<Vireon36BWeeklyConfig>>& list,
                                              int direction)
{
    return comm::vn::convertRecords(map, list, direction, "weekly schedules", copyWeekly,
                                    [](const CWeeklyConfig& w) { return w.szWeeklyConfigName; });
}

int CCommunication::FillGlobalSchedulesVector(CGlobalScheduleConfigMap& map,
                                              std::vector<std::unique_ptr<Vireon36BGlobalSchedule>>& list,
                                              int direction)
{
    auto copy = [this](Vireon36BGlobalSchedule& driver, CGlobalScheduleConfig& tool, int dir) {
        if (dir) {
            driver.nKey = key(tool.nGlobalSchedID);
            comm::vn::setText(driver.szName, tool.szGlobalScheduleName);
            driver.nType = tool.nGlobalSchedType;
        } else {
            // A fresh record has every key slot -1 and use-multiple 0.
            tool.nGlobalSchedID = key(driver.nKey);
            tool.nGlobalSchedType = driver.nType;
            tool.szGlobalScheduleName = comm::vn::text(driver.szName);
        }
        // Only the fields of the schedule's type travel; the others keep their constructed values.
        switch (tool.nGlobalSchedType) {
        case CGlobalScheduleConfig::Master:
            AssignMasterDriverStruct(driver, tool, dir);
            break;
        case CGlobalScheduleConfig::Shifted:
            AssignShiftedDriverStruct(driver, tool, dir);
            break;
        case CGlobalScheduleConfig::Follower:
            AssignFollowerDriverStruct(driver, tool, dir);
            break;
        default:
            break;
        }
        return AssignTemporaryConfigKeys(driver, tool, dir);
    };
    return comm::vn::convertRecords(map, list, direction, "global schedules", copy,
                                    [](const CGlobalScheduleConfig& g) { return g.szGlobalScheduleName; });
}

int CCommunication::AssignMasterDriverStruct(Vireon36BGlobalSchedule& driver, CGlobalScheduleConfig& tool,
                                             int direction)
{
    for (int i = 0; i < Vireon36BGlobalSchedule::kWeeklyEntries; ++i) {
        Vireon36BWeeklyEntry& d = driver.weekly[i];
        CWeeklyMapEntry& t = tool.WeeklyMap[i];
        if (direction)
            d = {key(t.nWeeklyArrayIndex), t.nStartMonth, t.nStartDay};
        else
            t = {key(d.nWeeklyKey), d.nStartMonth, d.nStartDay};
    }
    for (int i = 0; i < Vireon36BGlobalSchedule::kHolidayKeys; ++i) {
        if (direction)
            driver.anHolidayKeys[i] = key(tool.nHolidayArrayIndex[i]);
        else
            tool.nHolidayArrayIndex[i] = key(driver.anHolidayKeys[i]);
    }
    if (direction)
        driver.nUseMultiple = tool.bMultipleWeeks;
    else
        tool.bMultipleWeeks = driver.nUseMultiple;
    return 1;
}

int CCommunication::AssignShiftedDriverStruct(Vireon36BGlobalSchedule& driver, CGlobalScheduleConfig& tool,
                                              int direction)
{
    if (direction) {
        driver.shift.nMasterKey = key(tool.Shift.nMasterSchedID);
        driver.shift.nOccShift = tool.Shift.nOccShift;
        driver.shift.nUnOccShift = tool.Shift.nUnOccShift;
        driver.shift.nStandByShift = tool.Shift.nStandByShift;
    } else {
        tool.Shift.nMasterSchedID = key(driver.shift.nMasterKey);
        tool.Shift.nOccShift = driver.shift.nOccShift;
        tool.Shift.nUnOccShift = driver.shift.nUnOccShift;
        tool.Shift.nStandByShift = driver.shift.nStandByShift;
    }
    return 1;
}

int CCommunication::AssignFollowerDriverStruct(Vireon36BGlobalSchedule& driver, CGlobalScheduleConfig& tool,
                                               int direction)
{
    if (direction)
        driver.shift.nMasterKey = key(tool.Shift.nMasterSchedID);
    else
        tool.Shift.nMasterSchedID = key(driver.shift.nMasterKey);
    return 1;
}

int CCommunication::AssignTemporaryConfigKeys(Vireon36BGlobalSchedule& driver, CGlobalScheduleConfig& tool,
                                              int direction)
{
    for (int i = 0; i < Vireon36BGlobalSchedule::kTemporaryKeys; ++i) {
        if (direction)
            driver.anTemporaryKeys[i] = key(tool.nTemporaryArrayIndex[i]);
        else
            tool.nTemporaryArrayIndex[i] = key(driver.anTemporaryKeys[i]);
    }
    return 1;
}

int CCommunication::FillSchedDeviceAssignVector(CScheduleAssignMap& byName,
                                                std::vector<std::unique_ptr<Vireon36BSchedDeviceAssign>>& list,
                                                CScheduleAssignKeyMap& byKey, int direction)
{
    try {
        if (direction) {
            // Unlike alarms and trends, assignments keep domain index 0.
            for (auto& [name, entries] : byName) {
                for (auto& entry : entries) {
                    if (!entry)
                        continue;
                    auto record = std::make_unique<Vireon36BSchedDeviceAssign>();
                    record->ushDeviceType = comm::vn::toVN36BDevice(entry->ushDeviceID);
                    record->ushIdentifier = entry->nObjectID;
                    record->nGlobalKey = key(entry->nGlobalScheduleID);
                    comm::vn::setText(record->address.szNeuronId, entry->strNeuronID);
                    record->address.nSubnet = entry->ushSubnetID;
                    record->address.nNode = entry->ushNodeID;
                    list.push_back(std::move(record));
                }
            }
        } else {
            for (auto& record : list) {
                if (!record)
                    continue;
                auto entry = std::make_unique<CScheduleAssignInfo>();
                entry->ushDeviceID = comm::vn::toToolDevice(record->ushDeviceType);
                entry->nObjectID = record->ushIdentifier;
                entry->nGlobalScheduleID = key(record->nGlobalKey);
                entry->strNeuronID = comm::vn::text(record->address.szNeuronId);
                entry->ushSubnetID = uint16_t(record->address.nSubnet);
                entry->ushNodeID = uint16_t(record->address.nNode);
                CScheduleAssignList& entries = byKey[entry->nGlobalScheduleID];
                entries.push_back(std::move(entry));
            }
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

int CCommunication::CleanDriverScheduleStructures(Vireon36BScheduleConfig& schedules)
{
    schedules = Vireon36BScheduleConfig();
    return 1;
}

int CCommunication::CleanLumetraScheduleStructures(CHolidayConfigMap& holidays, CTemporaryConfigMap& temporaries,
                                                   CWeeklyConfigMap& weeklies, CGlobalScheduleConfigMap& globals,
                                                   CScheduleAssignMap& assignments)
{
    holidays.clear();
    temporaries.clear();
    weeklies.clear();
    globals.clear();
    assignments.clear();
    return 1;
}

int CCommunication::Commission_VN36B_Schedules(CEchelonBusAddress& address, CHolidayConfigMap& holidays,
                                               CTemporaryConfigMap& temporaries, CWeeklyConfigMap& weeklies,
                                               CGlobalScheduleConfigMap& globals, CScheduleAssignMap& assignments)
{
    Vireon36BScheduleConfig set;
    CScheduleAssignKeyMap unused;
    const int result = comm::vn::guarded([&] {
        if (!FillHolidaySchedulesVector(holidays, set.holidays, 1) ||
            !FillTemporarySchedulesVector(temporaries, set.temporaries, 1) ||
            !FillWeeklySchedulesVector(weeklies, set.weeklies, 1) ||
            !FillGlobalSchedulesVector(globals, set.globals, 1) ||
            !FillSchedDeviceAssignVector(assignments, set.assignments, unused, 1))
            return false;
        return Vireon36BUpdateSchedulesConfig(address.VN36BForm(), &set);
    });
    CleanDriverScheduleStructures(set);
    return result;
}

int CCommunication::Upload_VN36B_Schedules(CEchelonBusAddress& address, CHolidayConfigMap& holidays,
                                           CTemporaryConfigMap& temporaries, CWeeklyConfigMap& weeklies,
                                           CGlobalScheduleConfigMap& globals, CScheduleAssignMap& assignmentsByName,
                                           CScheduleAssignKeyMap& assignmentsByKey)
{
    Vireon36BScheduleConfig set;
    const int result = comm::vn::guarded([&] {
        // The maps are filled in this order; the first conversion that fails leaves the rest as they were.
        return Vireon36BGetSchedulesConfig(address.VN36BForm(), &set) &&
               FillHolidaySchedulesVector(holidays, set.holidays, 0) &&
               FillTemporarySchedulesVector(temporaries, set.temporaries, 0) &&
               FillWeeklySchedulesVector(weeklies, set.weeklies, 0) &&
               FillGlobalSchedulesVector(globals, set.globals, 0) &&
               FillSchedDeviceAssignVector(assignmentsByName, set.assignments, assignmentsByKey, 0);
    });
    CleanDriverScheduleStructures(set);
    return result;
}
