#pragma once
// The demand-limit data of a VN36B as the plug-in keeps them: the settings with the 50 loads (file
// variable "Demand_Limit_Control_Config") and the 120 entries of the load-object table ("Load_Assignment_File").
#include <QString>
#include <QStringList>
#include <cstdint>

namespace vn36b {

inline constexpr int kDlcLoads = 50;
inline constexpr int kDlcLoadObjects = 120;
inline constexpr int kDlcLoadNameLength = 30;
inline constexpr uint16_t kDlcUnconfigured = 0xFFFF;  // a load number of no load / a free entry
inline constexpr uint32_t kDlcNoGlobalSchedule = 0xFFFFFFFF;
inline constexpr int kNoUnit = 95;

// The condition under which a load is not shed: a point of another controller above or below limits.
struct CDlcOverridePoint {
    uint8_t m_bEnabled = 0;
    uint8_t m_nSubnet = 0;
    uint8_t m_nNode = 0;  // 0: no override point
    uint16_t m_nObjectId = 0;  // 0: the controller itself
    uint16_t m_nNvIndex = 0;
    uint16_t m_nFieldIndex = 0;
    int32_t m_nFieldDataType = 0;  // 7: values with named states
    float m_fBelowLimit = 0;
    float m_fAboveLimit = 0;
    int32_t m_nSysUnit = kNoUnit;      // the unit the limits are stored in
    int32_t m_nDisplayUnit = kNoUnit;  // the unit they are shown in
    // Derived, not stored: filled from the indexes by the pages.
    QString m_strPointText;
    QString m_strNVName;
    QString m_strFieldName;
};

struct CDlcLoadEntry {
    uint16_t m_nLoadNumber = kDlcUnconfigured;  // the load's position 0-49 when configured
    QString m_strLoadName;  // at most 30 characters
    int32_t m_nShedMethod = 0;  // 0 "Off Continous", 1 "Rotating", 2 "Last Resort"
    uint16_t m_nMinShedTime = 0;  // minutes
    uint16_t m_nMaxShedTime = 0;
    uint16_t m_nMinOnTime = 0;
    CDlcOverridePoint m_Override;
    QStringList m_listCommittedObjects;  // object texts as last stored
    QStringList m_listObjects;           // object texts as edited
};

struct CDlcConfigData {
    uint32_t m_nGlobalScheduleKey = kDlcNoGlobalSchedule;
    uint8_t m_nPulseMeterSubnet = 0;
    uint8_t m_nPulseMeterNode = 0;  // 0: no pulse meter
    uint32_t m_nOccupiedPeakSetpoint = 1000;  // kW
    uint32_t m_nUnOccupiedPeakSetpoint = 100;
    uint32_t m_nStandByPeakSetpoint = 200;
    uint32_t m_nOccupiedDeadBand = 100;  // kW
    uint32_t m_nUnOccupiedDeadBand = 10;
    uint32_t m_nStandByDeadBand = 20;
    uint32_t m_nDemandWindowPeriod = 15;  // minutes
    uint32_t m_nStagingInterval = 20;     // seconds
    CDlcLoadEntry m_aLoads[kDlcLoads];    // load 1 is element 0
    uint8_t m_bServiceDisable = 0;
};

// One entry of the load-object table: what one load sheds.
struct DlcLoadObjectEntry {
    uint16_t m_nLoadNumber = kDlcUnconfigured;  // position of the load; 0xFFFF: entry free
    uint8_t m_nSubnet = 0;
    uint8_t m_nNode = 0;  // subnet and node 0: entry free
    uint16_t m_nObjectId = 0;  // 0: the whole controller
};

} // namespace vn36b
