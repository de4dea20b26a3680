#pragma once
// The plain functions that controller plug-ins and the loadable libraries (monitoring, logs and
// alarms, network groups) export to the host, and the records that cross. Every module includes this
// header, so a plug-in whose export drifts from the host's expectation does not compile.
//
// All modules are built together by one compiler, so records with QString members cross by value;
// the callee owns and destroys its copy. Exports are extern "C" with the platform's plain calling
// convention, and no exception may leave one.
#include "ProjectRecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>

class CCorvexProjectDatabase;
class QWidget;

#define LUMETRA_EXPORT extern "C" __attribute__((visibility("default")))

// Host callback handed to plug-ins: a plug-in reports another controller whose configuration it
// changed (controller name, new configuration state). The host passes NotifyControllerChanged.
using ControllerChangedCallback = void (*)(QString controllerName, std::uint32_t configState);

// The request that LoadNetworkGroup takes by value; the callee owns the name.
struct NetworkGroupRequest {
    int networkId = 0;
    int connected = 0; // 1 when the network is the connected one
    QWidget* parent = nullptr;
    QString pointGroupName;
    int mode = 0; // 1 edit the group, 2 monitor it
};

// The event type (WM_USER + 45) that the network-group library posts to the main window after it
// saved or deleted a group, so that the window refreshes its view of the groups.
inline constexpr int NetworkGroupsChangedEvent = 1069;

// The logs library's request for one log. It is handed as a pointer to the plug-in exports
// ReadLogFieldsFromController and GetRuntimeLogData, which read the controller and the log kind from it.
// The four pointers refer to the members of the Read Alarms & Logs dialog that made the request.
struct LogViewRequest {
    int DisplayType = 0; // 0 table, 1 chart
    ControllerData Controller;
    std::int16_t LogType = 0; // VN36A: 0 alarm history, 1 bypass, 2 energy, 3 runtime, 4 trend
    QStringList* pSectionNames = nullptr;
    QStringList* pSelectedNames = nullptr;
    QByteArray* pSectionNumbers = nullptr;
    QByteArray* pSelectedNumbers = nullptr;
};

// One trend point as the VN36A plug-in fills it: a value text and a time stamp per sample, in the order
// sampled. A time stamp is "%.2d/%.2d/%4d\r\n%.2d:%.2d:%.2d" (month, day, year, hour, minute, second).
// A value is the sample's decimal text. A sample without data is written "-1.#INF00"; a value that is
// no number "1.#INF00" or "1.#QNAN0". Readers take a text that parses as a non-finite number ("inf",
// "-inf", "nan") the same way: negative infinity has no data, the others are invalid.
struct TrendPointData {
    QString UnitText; // shown after the point name when not empty
    QStringList Values;
    QStringList TimeStamps;
};

// One day of the VN36A energy log, 20 bytes as the plug-in writes them, little-endian.
struct EnergyDayRecord {
    std::int32_t Day = 0; // days from 6 March 1988; 0 = empty slot
    float Energy = 0;     // kWh
    float PeakPower = 0;  // kW
    std::int32_t PeakTime = 0; // minutes after midnight
    float DegreeDay = 0;
};
static_assert(sizeof(EnergyDayRecord) == 20, "the energy log's day record is 20 bytes");
inline constexpr int EnergyLogDays = 35;

// The VN36A alarm history crosses as text, two hexadecimal digits per byte; inside, every field of more
// than one byte is big-endian.
inline constexpr int AlarmHistoryBytes = 2952;

// --- Export names, as the host resolves them ---
namespace pluginexports {
inline constexpr const char* ShowConfigurationScreen = "ShowConfigurationScreen";
inline constexpr const char* ShowCalibrationScreen = "ShowCalibrationScreen";
inline constexpr const char* ShowTestScreen = "ShowTestScreen";
inline constexpr const char* ShowResetScreen = "ShowResetScreen";
inline constexpr const char* GetVersionData = "GetVersionData";
inline constexpr const char* CommissionController = "CommissionController";
inline constexpr const char* DeCommissionController = "DeCommissionController";
inline constexpr const char* UploadController = "UploadController";
inline constexpr const char* DocumentController = "DocumentController";
inline constexpr const char* ViewVavFlowSensorValues = "ViewVavFlowSensorValues";
inline constexpr const char* PreCommission = "PreCommission";
inline constexpr const char* PostUpload = "PostUpload";
inline constexpr const char* CheckUploadedConfiguration = "CheckUploadedConfiguration";
inline constexpr const char* CheckForCompatibleDeviceTypes = "CheckForCompatibleDeviceTypes";
inline constexpr const char* CheckIfNodeConfiguredInKP = "CheckIfNodeConfiguredInKP";
inline constexpr const char* UploadDLCAndCreateBindings = "UploadDLCAndCreateBindings";
inline constexpr const char* CreateScheduleBindings = "CreateScheduleBindings";
inline constexpr const char* RepairConfiguration = "RepairConfiguration";
inline constexpr const char* RemoveVN36BLoadBindings = "RemoveVN36BLoadBindings";
inline constexpr const char* CreateBindingsDuringAdd = "CreateBindingsDuringAdd";
inline constexpr const char* RepairRestoredProject = "RepairRestoredProject";
inline constexpr const char* UpdateEnggUnitsOfObjectsInKP2 = "UpdateEnggUnitsOfObjectsInKP2";
inline constexpr const char* UpdateFlowSensorsDatabaseWithCustom = "UpdateFlowSensorsDatabaseWithCustom";
inline constexpr const char* BlankOutRioEntriesInUATifNotAssociated = "BlankOutRioEntriesInUATifNotAssociated";
inline constexpr const char* UpdateKP2Database = "UpdateKP2Database";
inline constexpr const char* InitMonitor = "InitMonitor";
inline constexpr const char* DllGetClassObject = "DllGetClassObject";
inline constexpr const char* DllCanUnloadNow = "DllCanUnloadNow";
inline constexpr const char* DllRegisterServer = "DllRegisterServer";
inline constexpr const char* DisplayAlarmsAndLogs = "DisplayAlarmsAndLogs";
inline constexpr const char* LoadNetworkGroup = "LoadNetworkGroup";
inline constexpr const char* ReadConfiguredLogSections = "ReadConfiguredLogSections";
inline constexpr const char* ReadLogsFromController = "ReadLogsFromController";
inline constexpr const char* ReadLogFieldsFromController = "ReadLogFieldsFromController";
inline constexpr const char* ReadFVValueFromController = "ReadFVValueFromController";
inline constexpr const char* GetRuntimeLogData = "GetRuntimeLogData";
inline constexpr const char* UnConfigureVN36CRemotePoints = "UnConfigureVN36CRemotePoints";
inline constexpr const char* GetNetworkSpecialMathFnCnfg = "GetNetworkSpecialMathFnCnfg";
} // namespace pluginexports

// --- Signatures ---

// Configuration screens of every plug-in: modal; sets *changed to 1 when it stored a changed
// configuration; may call the callback for other controllers it changed.
using ShowConfigurationScreenFn = void (*)(ControllerData record, int* changed, int refreshTime,
                                           int failureDetectTime, int lineFrequency, int engineeringUnits,
                                           ControllerChangedCallback callback);
// Calibration, test and reset screens: modal.
using ShowCalibrationScreenFn = void (*)(ControllerData record, int engineeringUnits);
using ShowTestScreenFn = void (*)(ControllerData record, int engineeringUnits);
using ShowResetScreenFn = void (*)(ControllerData record, int engineeringUnits);
using ViewVavFlowSensorValuesFn = void (*)(ControllerData record, int engineeringUnits);
// Exported by some plug-ins and called by no part of the host: eight words, then two texts by value
// that the callee frees; nothing else is read.
using GetVersionDataFn = void (*)(int, int, int, int, int, int, int, int, QString, QString);
// Writes the controller's configuration summary into the host's open report file.
using DocumentControllerFn = void (*)(ControllerData record, int engineeringUnits, FILE* report);

// Commissioning and upload: non-zero lets commissioning go on.
using PreCommissionFn = int (*)(ControllerData record, int engineeringUnits, int refreshTime,
                                int failureDetectTime, int lineFrequency);
// A module that the host commissions through its plug-in: the communication settings go into the
// project's images of the module (send and receive times as given). 1 lets commissioning go on.
using CommissionControllerFn = int (*)(ControllerData record, int sendTime, int receiveTime, int lineFrequency);
// Un-assigning and uploading such a module: no record, nothing read; 1 lets the run go on.
using DeCommissionControllerFn = int (*)();
using UploadControllerFn = int (*)();
// The VN36B's form: fills the host's buffer of VN36BDemandLimitImageSize bytes.
inline constexpr int VN36BDemandLimitImageSize = 7896;
using PreCommissionVN36BFn = int (*)(ControllerData record, std::uint8_t* image, int* unused);
using PostUploadFn = int (*)(ControllerData record, int engineeringUnits, int refreshTime, int failureDetectTime,
                             int lineFrequency, QString fileVariableName, QString uploadedHexImage);
// After an upload has read the controller's file variables into the project, before the host keeps
// them: 1 when the plug-in reads those whose images the upload changed (named); 0, with what it
// cannot read in words, when it does not.
using CheckUploadedConfigurationFn = int (*)(ControllerData record, QStringList changedFileVariables,
                                             QString* unreadable);
using CheckForCompatibleDeviceTypesFn = int (*)(ControllerData record);
using UploadDLCAndCreateBindingsFn = int (*)(ControllerData record, ControllerChangedCallback callback,
                                             int* errorCode);

// Binding rules and deletion.
using CheckIfNodeConfiguredInKPFn = int (*)(ControllerData record, int engineeringUnits,
                                            ControllerChangedCallback callback, int warn);
using RepairConfigurationFn = void (*)(ControllerData deleted, ControllerData vn36b,
                                       ControllerChangedCallback callback);
using RemoveVN36BLoadBindingsFn = void (*)(ControllerData vn36b, ControllerChangedCallback callback);
// After a controller was added to the network: the VN36B's bindings that the new controller needs.
using CreateBindingsDuringAddFn = int (*)(int networkId, ControllerChangedCallback callback);

// Restore repair chain.
using RepairRestoredProjectFn = int (*)(QString restoreLogFileName);
using UpdateEnggUnitsOfObjectsInKP2Fn = int (*)(ControllerData record, int engineeringUnits);
using UpdateFlowSensorsDatabaseWithCustomFn = int (*)(ControllerData record, int* changed, int convert);
using BlankOutRioEntriesInUATifNotAssociatedFn = int (*)(ControllerData record);
using UpdateKP2DatabaseFn = int (*)(ControllerData record, int engineeringUnits);

// Monitoring, logs and alarms, network groups.
using InitMonitorFn = int (*)(int networkId, std::uint8_t subnetId, std::uint8_t nodeId);
// The monitoring library's in-process server entries, which nothing in the system calls: no class is
// creatable (the out pointer becomes null), nothing keeps the library loaded, nothing to register.
inline constexpr long kClassNotAvailable = static_cast<long>(0x80040111u);
using DllGetClassObjectFn = long (*)(const void* classId, const void* interfaceId, void** object);
using DllCanUnloadNowFn = long (*)();
using DllRegisterServerFn = long (*)();
using DisplayAlarmsAndLogsFn = void (*)(int networkId, QString controllerName, ControllerData record);
using LoadNetworkGroupFn = int (*)(NetworkGroupRequest request);

// Log exports of the VN36A and VN36C plug-ins. ReadConfiguredLogSections appends one section number and
// one name per log point of the kind, in the same order; 0 on failure.
using ReadConfiguredLogSectionsFn = int (*)(int logKind, ControllerData record, QByteArray* sectionNumbers,
                                            QStringList* sectionNames);
// The log's file variable as hexadecimal text (kind 0: the alarm history of AlarmHistoryBytes bytes).
using ReadLogsFromControllerFn = int (*)(int logKind, ControllerData record, QString* hexText);
// Fill the buffer the logs library allocated for the request's kind, one entry per chosen section:
// runtime one 16-bit hour count; bypass four 16-bit values (last initiated day, last initiated minute,
// this month's minutes, last month's minutes); energy EnergyLogDays EnergyDayRecords; trend one
// TrendPointData. buffer is the address of the library's pointer to it. 1 on success.
using ReadLogFieldsFromControllerFn = int (*)(LogViewRequest* request, void** buffer);
// The VN36A's read of one file variable from the controller of the call as hexadecimal text; no other
// deliverable calls it (an export call begins without a controller).
using ReadFVValueFromControllerFn = int (*)(QString fvName, QString* hexText);
using GetRuntimeLogDataFn = int (*)(LogViewRequest* request, void** buffer);

// The points a controller replication unconfigured in its copies, one entry of each list per point:
// the object, the name the user gave it and the point.
struct UnconfiguredPointLists {
    QStringList objectNames;
    QStringList userNames;
    QStringList pointNames;
};

// Replication of a VN36C. Unassigns the copy's remote points in that project database (reading its
// "Object_Name_Table") and appends each point it unconfigured to the lists; 1, or 0 after its own
// message. sameNetwork is 1 when the copy stays in the source's network.
using UnConfigureVN36CRemotePointsFn = int (*)(CCorvexProjectDatabase* projectDatabase, int networkId, int subnetId,
                                               int nodeId, UnconfiguredPointLists* lists, int sameNetwork);
// Appends, for each of the source's six network math functions, every named input (function name, a
// name text of its configuration, "Analog Input%d"); m_pDLLProjDbsPtr points at the given database
// for the call. 1, or 0 for null lists.
using GetNetworkSpecialMathFnCnfgFn = int (*)(CCorvexProjectDatabase* projectDatabase, int networkId, int subnetId,
                                              int nodeId, UnconfiguredPointLists* lists);
