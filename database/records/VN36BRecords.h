#pragma once
// The VN36B application objects as they travel between the project database, the communication
// library and the VN36B plug-in: alarms, trends and their points, holidays, temporary, weekly and
// global schedules, and schedule assignments. Plain values: members in the controller's order, with
// the column each one is stored in noted where the names differ. Every deliverable uses this one
// definition.
//
// The readers hand out records in the maps below; the caller owns them from then on.
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// One switch point of a day.
class CScheduleEvent {
public:
    CScheduleEvent() { Reset(); }
    void Reset()
    {
        uchValid = 1;
        nStartTime = 9999;
        nMode = 0;
    }

    uint8_t uchValid;    // not stored
    int32_t nStartTime;  // minutes after midnight; 9999 = no switch (StartTime1..StartTime6)
    int32_t nMode;       // Mode1..Mode6
};

// One day of six switch points.
class CDailyConfig {
public:
    static constexpr int kEvents = 6;

    CDailyConfig() { Reset(); }
    void Reset()
    {
        uchSkip = 0;
        for (CScheduleEvent& event : Events)
            event.Reset();
    }

    uint8_t uchSkip;  // not stored; 1: the weekly add leaves this day out
    CScheduleEvent Events[kEvents];
};

// A weekly schedule: days 0 to 6 Sunday to Saturday, 7 to 9 the special days.
class CWeeklyConfig {
public:
    static constexpr int kDays = 10;

    CWeeklyConfig() { ResetDays(); }
    // Index and name stay.
    void ResetDays()
    {
        for (CDailyConfig& day : Days)
            day.Reset();
    }

    int32_t WeeklyConfigArrayIndex = -1;  // one byte in the table; links the day rows
    QString szWeeklyConfigName;
    CDailyConfig Days[kDays];  // day d is the DailyConfig row with nWeekDay = d
};

class CHolidayConfig {
public:
    void Reset() { *this = CHolidayConfig(); }

    int32_t nHolidayArrayIndex = -1;  // one byte in the table
    QString szHolidayName;
    uint16_t nStartMonth = 0;
    uint16_t nStartDay = 0;
    uint16_t nEndMonth = 0;
    uint16_t nEndDay = 0;
    uint16_t nFollowDay = 0;
};

class CTemporaryConfig {
public:
    int32_t nTempArrayIndex = 1;  // a new temporary schedule starts at 1, unlike the others
    QString szTemporaryName;
    int32_t nStartYear = 0;
    uint16_t nStartMonth = 0;
    uint16_t nStartDay = 0;
    int32_t nEndYear = 0;
    uint16_t nEndMonth = 0;
    uint16_t nEndDay = 0;
    CDailyConfig Day;  // its events are the row's StartTime/Mode columns; the skip flag is not stored
};

class CAlarmInfo {
public:
    uint8_t uchPriority = 0;
    float fMinimum = 0;
    float fMaximum = 0;
    int32_t nNVFieldDataType = 0;
    int32_t nSysUnits = 95;
    int32_t nDisplayUnit = 95;
    int32_t nPreDelay = 0;
    int32_t nPostDelay = 0;
    uint8_t uchDisable = 0;
    uint16_t ushDeviceID = 0;  // controller type number of the monitored device
    uint16_t ushObjectId = 0;
    uint16_t ushNvIndex = 0;
    uint16_t ushNvFieldIndex = 0;
    QString strNeuronID;  // not stored: finds the device, filled on request when reading
    int32_t nSubnetID = 0;  // Subnet_ID (one byte)
    int32_t nNodeID = 0;    // Controller_ID (one byte)
    QString szAlarmName;
    QString strDisplayName;  // not stored
    QString strDeviceName;   // not stored
    QString strNVName;       // not stored
    QString strFieldName;    // not stored
};

class CTrendPointConfig {
public:
    CTrendPointConfig() { Reset(); }
    CTrendPointConfig(const CTrendPointConfig&) = default;
    CTrendPointConfig& operator=(const CTrendPointConfig&) = default;
    virtual ~CTrendPointConfig() = default;

    // Numbers back to their defaults; the texts stay.
    int Reset()
    {
        ushDeviceID = ushObjectId = ushSubnetID = ushNodeID = ushNvIndex = ushNvFieldIndex = 0;
        nSysUnit = nDisplayUnit = 95;
        NvFieldDataType = nIsConfigured = lTrendPointIndex = 0;
        return 1;
    }

    uint16_t ushDeviceID;
    uint16_t ushObjectId;
    uint16_t ushSubnetID;  // Subnet_ID (one byte)
    QString strNeuronID;   // not stored
    uint16_t ushNodeID;    // Controller_ID (one byte)
    uint16_t ushNvIndex;
    uint16_t ushNvFieldIndex;
    int32_t nSysUnit;
    int32_t nDisplayUnit;
    int32_t NvFieldDataType;
    int32_t nIsConfigured;     // only points with 1 are stored
    int32_t lTrendPointIndex;  // the reader sets it to the point's position
    QString strDeviceName;     // not stored
    QString strNVName;         // not stored
    QString strFieldName;      // not stored
};

class CTrendInfo {
public:
    static constexpr int kPoints = 10;

    CTrendInfo() { ResetPoints(); }
    CTrendInfo(const CTrendInfo&) = default;
    CTrendInfo& operator=(const CTrendInfo&) = default;
    virtual ~CTrendInfo() = default;

    int ResetPoints()
    {
        for (CTrendPointConfig& point : TrendPoints)
            point.Reset();
        return 1;
    }

    QString szTrendName;
    int32_t nDisabled = 0;
    int32_t TrendType = 1;
    double lStartDate = 0;  // days since 30 December 1899, time of day as the fraction
    int32_t nSamples = 0;
    int32_t lInterval = 0;
    QString strDisplayName;  // not stored
    CTrendPointConfig TrendPoints[kPoints];  // point p is the TrendPointConfig row with lTrendPointIndex = p
};

class CScheduleAssignInfo {
public:
    uint16_t ushDeviceID = 0;  // controller type number of the target
    uint16_t nObjectID = 0;    // Object_ID of a VN36C target's object; 0 = the whole controller
    uint16_t ushNetworkID = 0;
    uint16_t ushSubnetID = 0;  // one byte in the table
    uint16_t ushNodeID = 0;    // Controller_ID, one byte in the table
    QString strNeuronID;       // not stored
    int32_t nGlobalScheduleID = 0;  // one byte in the table
    QString strGlobalScheduleName;  // not stored; the reader fills it from GlobalSchedule
};

// A weekly schedule of a master schedule and the date from which it applies.
struct CWeeklyMapEntry {
    int32_t nWeeklyArrayIndex;  // -1: entry not used
    uint16_t nStartMonth;
    uint16_t nStartDay;
};

// What a shifted or follower schedule keeps in place of the weekly map. The master id lies where
// the first weekly index lies, so a fresh record's master id is -1 as well.
struct CShiftedForm {
    int32_t nMasterSchedID;
    int16_t nOccShift;      // shifts are used by shifted schedules only
    int16_t nUnOccShift;
    int16_t nStandByShift;
};

class CGlobalScheduleConfig {
public:
    static constexpr int kWeeklyEntries = 20;
    static constexpr int kHolidayKeys = 50;
    static constexpr int kTemporaryKeys = 50;
    enum Type { Master = 0, Shifted = 1, Follower = 2 };

    CGlobalScheduleConfig()
    {
        for (CWeeklyMapEntry& entry : WeeklyMap)
            entry = {-1, 0, 0};
        for (int32_t& key : nHolidayArrayIndex)
            key = -1;
        for (int32_t& key : nTemporaryArrayIndex)
            key = -1;
    }

    int32_t nGlobalSchedID = 0;  // one byte in the table
    QString szGlobalScheduleName;
    int32_t nGlobalSchedType = Master;
    // The controller's layout: both forms start at the same place.
    union {
        CWeeklyMapEntry WeeklyMap[kWeeklyEntries];  // master schedules
        CShiftedForm Shift;                         // shifted and follower schedules
    };
    int32_t nHolidayArrayIndex[kHolidayKeys];  // -1: none
    int32_t bMultipleWeeks = 0;                // masters only
    int32_t nTemporaryArrayIndex[kTemporaryKeys];  // -1: none
};

// What the readers fill: name -> record. A name the map already holds is replaced.
using CAlarmInfoMap = std::map<QString, std::unique_ptr<CAlarmInfo>>;
using CTrendInfoMap = std::map<QString, std::unique_ptr<CTrendInfo>>;
using CHolidayConfigMap = std::map<QString, std::unique_ptr<CHolidayConfig>>;
using CTemporaryConfigMap = std::map<QString, std::unique_ptr<CTemporaryConfig>>;
using CWeeklyConfigMap = std::map<QString, std::unique_ptr<CWeeklyConfig>>;
using CGlobalScheduleConfigMap = std::map<QString, std::unique_ptr<CGlobalScheduleConfig>>;
// Assignments: the entries of one global schedule, and the schedule name -> its entries.
using CScheduleAssignList = std::vector<std::unique_ptr<CScheduleAssignInfo>>;
using CScheduleAssignMap = std::map<QString, CScheduleAssignList>;
// Assignments as a controller gives them back: the global schedule's key -> its entries.
using CScheduleAssignKeyMap = std::map<int32_t, CScheduleAssignList>;
