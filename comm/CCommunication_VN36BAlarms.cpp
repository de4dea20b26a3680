// The alarms and trend logs of a VN36B controller: the tool's records to the driver's and back, and
// their transfer as whole tables.
#include "CCommunication.h"

#include "CCommunication_VN36B.h"
#include "Vireon36BEntryPoints.h"

#include <cmath>
#include <limits>
#include <optional>

using comm::vn::toToolDevice;
using comm::vn::toVN36BDevice;

namespace {

// Start dates are days since 30 December 1899 on the tool's side, seconds since 1 January 1970
// 00:00 on the controller's; both in local time.
constexpr double kDaysTo1970 = 25569.0;
constexpr double kSecondsPerDay = 86400.0;
// Added before truncation, so that a date standing for a whole second but stored a hair below it
// still gives that second.
constexpr double kRoundingSeconds = 5.787037037037037e-6;

std::optional<int32_t> startSeconds(double date)
{
    const double seconds = std::trunc((date - kDaysTo1970) * kSecondsPerDay + kRoundingSeconds);
    if (!(seconds >= double(std::numeric_limits<int32_t>::min()) &&
          seconds <= double(std::numeric_limits<int32_t>::max())))
        return std::nullopt;
    return int32_t(seconds);
}

double startDate(int32_t seconds)
{
    return kDaysTo1970 + double(seconds) / kSecondsPerDay;
}

QString alarmName(const CAlarmInfo& alarm)
{
    return alarm.szAlarmName;
}

QString trendName(const CTrendInfo& trend)
{
    return trend.szTrendName;
}

void copyPoint(Vireon36BTrendPoint& driver, CTrendPointConfig& tool, int direction, int domainIndex)
{
    if (direction) {
        driver.ushDeviceId = toVN36BDevice(tool.ushDeviceID);
        driver.ushObjectId = tool.ushObjectId;
        driver.ushNvIndex = tool.ushNvIndex;
        driver.ushFieldIndex = tool.ushNvFieldIndex;
        driver.nSystemUnit = tool.nSysUnit;
        driver.nDisplayUnit = tool.nDisplayUnit;
        driver.nDataType = tool.NvFieldDataType;
        driver.nConfigured = tool.nIsConfigured;
        comm::vn::setText(driver.address.szNeuronId, tool.strNeuronID);
        driver.address.nSubnet = tool.ushSubnetID;
        driver.address.nNode = tool.ushNodeID;
        driver.address.nDomainIndex = domainIndex;
    } else {
        tool.ushDeviceID = toToolDevice(driver.ushDeviceId);
        tool.ushObjectId = driver.ushObjectId;
        tool.ushNvIndex = driver.ushNvIndex;
        tool.ushNvFieldIndex = driver.ushFieldIndex;
        tool.nSysUnit = driver.nSystemUnit;
        tool.nDisplayUnit = driver.nDisplayUnit;
        tool.NvFieldDataType = driver.nDataType;
        tool.nIsConfigured = driver.nConfigured;
        tool.strNeuronID = comm::vn::text(driver.address.szNeuronId);
        tool.ushSubnetID = uint16_t(driver.address.nSubnet);
        tool.ushNodeID = uint16_t(driver.address.nNode);
    }
}

} // namespace

int CCommunication::CopyAlarmConfigValues(Vireon36BAlarmConfig& driver, CAlarmInfo& tool, int direction)
{
    if (direction) {
        comm::vn::setText(driver.szAlarmName, tool.szAlarmName);
        // The controller shows an alarm by its name.
        comm::vn::setText(driver.szDisplayName, tool.szAlarmName);
        driver.uchPriority = tool.uchPriority;
        driver.fLowLimit = tool.fMinimum;
        driver.fHighLimit = tool.fMaximum;
        driver.nDataType = tool.nNVFieldDataType;
        driver.nSystemUnit = tool.nSysUnits;
        driver.nDisplayUnit = tool.nDisplayUnit;
        driver.nPreDelay = tool.nPreDelay;
        driver.nPostDelay = tool.nPostDelay;
        driver.uchDisabled = tool.uchDisable;
        driver.ushDeviceId = toVN36BDevice(tool.ushDeviceID);
        driver.ushObjectId = tool.ushObjectId;
        driver.ushNvIndex = tool.ushNvIndex;
        driver.ushFieldIndex = tool.ushNvFieldIndex;
        comm::vn::setText(driver.address.szNeuronId, tool.strNeuronID);
        driver.address.nSubnet = tool.nSubnetID;
        driver.address.nNode = tool.nNodeID;
    } else {
        tool.szAlarmName = comm::vn::text(driver.szAlarmName);
        tool.strDisplayName = comm::vn::text(driver.szDisplayName);
        tool.uchPriority = driver.uchPriority;
        tool.fMinimum = driver.fLowLimit;
        tool.fMaximum = driver.fHighLimit;
        tool.nNVFieldDataType = driver.nDataType;
        tool.nSysUnits = driver.nSystemUnit;
        tool.nDisplayUnit = driver.nDisplayUnit;
        tool.nPreDelay = driver.nPreDelay;
        tool.nPostDelay = driver.nPostDelay;
        tool.uchDisable = driver.uchDisabled;
        tool.ushDeviceID = toToolDevice(driver.ushDeviceId);
        tool.ushObjectId = driver.ushObjectId;
        tool.ushNvIndex = driver.ushNvIndex;
        tool.ushNvFieldIndex = driver.ushFieldIndex;
        tool.strNeuronID = comm::vn::text(driver.address.szNeuronId);
        tool.nSubnetID = driver.address.nSubnet;
        tool.nNodeID = driver.address.nNode;
    }
    return 1;
}

int CCommunication::CleanDriverAlarmStrutures(Vireon36BAlarmList& alarms)
{
    for (auto& alarm : alarms)
        alarm.reset();
    return 1;
}

int CCommunication::CleanLumetraAlarmStructures(CAlarmInfoMap& alarms)
{
    alarms.clear();
    return 1;
}

int CCommunication::Commission_VN36B_Alarms(CEchelonBusAddress& address, CAlarmInfoMap& alarms)
{
    Vireon36BAlarmList records;
    const int domainIndex = get_domain_index();
    auto copy = [&](Vireon36BAlarmConfig& driver, CAlarmInfo& tool, int direction) {
        CopyAlarmConfigValues(driver, tool, direction);
        driver.address.nDomainIndex = domainIndex;
        return 1;
    };
    const int result = comm::vn::guarded([&] {
        return comm::vn::convertRecords(alarms, records, 1, "alarms", copy, alarmName) &&
               Vireon36BUpdateAlarmsConfig(address.VN36BForm(), &records);
    });
    CleanDriverAlarmStrutures(records);
    return result;
}

int CCommunication::Upload_VN36B_Alarms(CEchelonBusAddress& address, CAlarmInfoMap& alarms)
{
    Vireon36BAlarmList records;
    auto copy = [this](Vireon36BAlarmConfig& driver, CAlarmInfo& tool, int direction) {
        return CopyAlarmConfigValues(driver, tool, direction);
    };
    const int result = comm::vn::guarded([&] {
        return Vireon36BGetAlarmsConfig(address.VN36BForm(), &records) &&
               comm::vn::convertRecords(alarms, records, 0, "alarms", copy, alarmName);
    });
    CleanDriverAlarmStrutures(records);
    return result;
}

int CCommunication::CopyTrendConfigValues(Vireon36BTrendConfig& driver, CTrendInfo& tool, int direction)
{
    const int domainIndex = get_domain_index();
    if (direction) {
        // Checked first: a date the record cannot hold leaves the record as it was.
        const std::optional<int32_t> seconds = startSeconds(tool.lStartDate);
        if (!seconds) {
            SetLastDriverError(VN36B_INVALID_ARGUMENTS);
            return 0;
        }
        comm::vn::setText(driver.szTrendName, tool.szTrendName);
        comm::vn::setText(driver.szDisplayName, tool.szTrendName);
        driver.nDisabled = tool.nDisabled;
        driver.nTrendType = tool.TrendType;
        driver.nStartDate = *seconds;
        driver.nSamples = tool.nSamples;
        driver.nInterval = tool.lInterval;
    } else {
        tool.szTrendName = comm::vn::text(driver.szTrendName);
        tool.strDisplayName = comm::vn::text(driver.szDisplayName);
        tool.nDisabled = driver.nDisabled;
        tool.TrendType = driver.nTrendType;
        tool.lStartDate = startDate(driver.nStartDate);
        tool.nSamples = driver.nSamples;
        tool.lInterval = driver.nInterval;
    }
    // Every point, configured or not.
    for (int p = 0; p < CTrendInfo::kPoints; ++p)
        copyPoint(driver.points[p], tool.TrendPoints[p], direction, domainIndex);
    return 1;
}

int CCommunication::CleanDriverTrendStrutures(Vireon36BTrendList& trends)
{
    for (auto& trend : trends)
        trend.reset();
    return 1;
}

int CCommunication::CleanLumetraTrendStructures(CTrendInfoMap& trends)
{
    trends.clear();
    return 1;
}

int CCommunication::Commission_VN36B_Trends(CEchelonBusAddress& address, CTrendInfoMap& trends)
{
    Vireon36BTrendList records;
    auto copy = [this](Vireon36BTrendConfig& driver, CTrendInfo& tool, int direction) {
        return CopyTrendConfigValues(driver, tool, direction);
    };
    const int result = comm::vn::guarded([&] {
        return comm::vn::convertRecords(trends, records, 1, "trends", copy, trendName) &&
               Vireon36BUpdateTrendsConfig(address.VN36BForm(), &records);
    });
    CleanDriverTrendStrutures(records);
    return result;
}

int CCommunication::Upload_VN36B_Trends(CEchelonBusAddress& address, CTrendInfoMap& trends)
{
    Vireon36BTrendList records;
    auto copy = [this](Vireon36BTrendConfig& driver, CTrendInfo& tool, int direction) {
        return CopyTrendConfigValues(driver, tool, direction);
    };
    const int result = comm::vn::guarded([&] {
        return Vireon36BGetTrendsConfig(address.VN36BForm(), &records) &&
               comm::vn::convertRecords(trends, records, 0, "trends", copy, trendName);
    });
    CleanDriverTrendStrutures(records);
    return result;
}
