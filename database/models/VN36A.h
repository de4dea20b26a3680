#pragma once
// What a building manager (VN36A) is, for every reader of its configuration: the numbers of its
// extension records and the default name lists among them, the loops and schedules it names in
// "Object_Name_Table", the numbering of its "User_Attribute_Name_Table", the alarm numbers its
// records name and the NVs its remote points travel on. Its plug-in, the restore's repairs, the
// replication, the logs, monitoring, network groups and the operator displays all read them here.
//
//     const QStringList trends = models::vn36a::DefaultNames(models::vn36a::record::TrendNames);
//     const QString field = models::vn36a::ObjectNameField(models::vn36a::Object::Schedule, 0); // "SchedName_0"
//     const int entry = models::vn36a::RioDigitalInputEntry(1, 2);                              // 55
#include "AttributeRanges.h"
#include "BuildingManagers.h"

#include <QString>
#include <QStringList>

#include <span>

namespace models::vn36a {

// Extension records, each per controller with object and attribute 0: a list of items each followed
// by ":" (database/ExtensionLists.h reads and writes them).
namespace record {
inline constexpr short AnalogInputUnits = 101;   // 8 unit items, one per analog input
inline constexpr short ExceptionNames = 102;     // 20 names
inline constexpr short RuntimeNames = 103;       // 15 names
inline constexpr short TrendNames = 104;         // 16 names
inline constexpr short BypassLogNames = 105;     // 20 names
inline constexpr short DigitalAlarmNames = 106;  // 20 names
inline constexpr short AnalogAlarmNames = 107;   // 20 names
inline constexpr short LogicFunctionUnits = 108; // 8 unit items
inline constexpr short ControlLoopUnits = 109;   // 6 unit items, the control input of each loop
inline constexpr short DigitalInputNames = 110;  // 4 state items (name and unit code)
} // namespace record

inline constexpr int kAnalogInputs = 8;
inline constexpr int kDigitalInputs = 4;
inline constexpr int kAnalogOutputs = 2;
inline constexpr int kDigitalOutputs = 8;
inline constexpr int kLogicFunctions = 8;
inline constexpr int kControlLoops = 6;
inline constexpr int kStartStopLoops = 8;
inline constexpr int kSchedules = 8;
inline constexpr int kExceptions = 20;
inline constexpr int kRuntimes = 15;
inline constexpr int kTrends = 16;
inline constexpr int kBypassLogs = 20;
inline constexpr int kPointAlarms = 20; // of each kind, analog and digital
inline constexpr int kGeneralPollPoints = 50;

// A name list the tool alone keeps (the device never sees it) and the names it holds until the user
// gives others: prefix + 1 .. prefix + count ("EXCEPTION1", "TREND_16").
struct NameList {
    short record;
    const char* prefix;
    int count;
};
// The six lists, in the order the configuration stores them.
std::span<const NameList> NameLists();
// The list of the record; null for a record that holds no names.
const NameList* NameListOf(short record);
// Its default names; empty for a record that holds no names.
QStringList DefaultNames(short record);

// The file variable that configures loop n (from 1): "Flex_ThermSt_Config1" .. 6, "Start_Stop_Config1"
// .. 8, "Logic_Configuration1" .. 8 (the logic functions); empty outside the range and for schedules.
QString LoopConfiguration(Loop kind, int n);

// "Type" of a control loop's configuration.
namespace looptype {
inline constexpr int Unconfigured = 0;
inline constexpr int PidFast = 1;
inline constexpr int NonLinearFast = 2;
inline constexpr int PidSlow = 3;
inline constexpr int NonLinearSlow = 4;
inline constexpr int Thermostat = 5;
inline constexpr int HeatPump = 6;
} // namespace looptype
// How a control loop of the type drives its outputs: not at all (unconfigured, or a type the device
// does not know), in stages (a thermostat or heat pump loop), or as its "ModStage" says (a flexible
// loop: 1 staged, else modulating).
enum class LoopKind { None, Staged, ByModStage };
LoopKind LoopKindOf(int type);
// The fields of a control loop's configuration that name its five outputs (the modulating or first
// stage, stages 2 to 4, the auxiliary output), and the one of a start/stop loop's.
std::span<const char* const> ControlLoopOutputFields();
inline constexpr const char* kStartStopOutputField = "DigitalOutSS";

// The loops and schedules the device names in "Object_Name_Table", each counted from 0.
enum class Object { ControlLoop, StartStopLoop, Schedule };
int ObjectCount(Object kind);
// "FTLoopName_0" .. "FTLoopName_5", "SSLoopName_0" .. "SSLoopName_7", "SchedName_0" .. "SchedName_7";
// empty outside the range.
QString ObjectNameField(Object kind, int k);

// "User_Attribute_Name_Table": 100 entries, of which 1 to 84 carry names: inputs, outputs and logic
// functions from 1, then the points of the three remote I/O modules as plain attribute names.
inline constexpr int kAttributeEntries = 100;
std::span<const AttributeRange> AttributeRanges();
// The entries of remote I/O module slot s (0 to 2): analog input p (0 to 5), digital input p (0 to
// 3), digital output p (0 to 7); 0 outside the ranges.
int RioAnalogInputEntry(int slot, int p);
int RioDigitalInputEntry(int slot, int p);
int RioDigitalOutputEntry(int slot, int p);

// Alarm numbers whose texts the records give: item k names alarm firstAlarm + k, for the set points
// of the control loops as "the set point of" the item's name.
struct AlarmTextRecord {
    short record;
    int firstAlarm;
    int count;
    bool setPoint;
};
std::span<const AlarmTextRecord> AlarmTextRecords();
// Alarms 1 to 20 are the failures of the devices that system-alarm entries 2 to 21 of
// "Alarm_Application" name.
inline constexpr int kDeviceFailureAlarms = 20;

// The controllers a remote point commands through the command outputs instead of reading them (the
// drives, the FCU, the HYD and the CHC): the table of models' RemoteCommanded role.
bool IsCommandedController(int type);

// The command outputs of remote points: nvoRemoteCmd_n at NV index 77 + n, the spare digital ones
// nvoDigCmdFree_n at 360 + n, n from 0 to 23.
inline constexpr int kCommandOutputs = 24;
inline constexpr int kFirstRemoteCommandIndex = 77;
inline constexpr int kFirstSpareCommandIndex = 360;

} // namespace models::vn36a
