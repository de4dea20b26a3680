#pragma once
// What a plant controller (VN36C) is, for every reader of its configuration: the numbers of its
// extension records, the loops it names in "Object_Name_Table" and their numbering as control
// objects, the numbering of its "User_Attribute_Name_Table", its schedulable objects with the inputs
// that schedule and shed them, and the alarm numbers its records name. Its plug-in, the restore's
// repairs, the replication, the VN36B plug-in, the logs, monitoring, network groups and the operator
// displays read them here; VN36CObjectTable.h reads one controller's objects.
//
//     const QString field = models::vn36c::ObjectNameField(models::vn36c::Object::LogicLoop, 32); // "LogicLoopName_32"
//     const int input = models::vn36c::ScheduleInputIndex(3);                                    // 74
#include "AttributeRanges.h"
#include "BuildingManagers.h"

#include <QString>

#include <span>

namespace models::vn36c {

// Extension records, each per controller with object and attribute 0: a list of items each followed
// by ":" (database/ExtensionLists.h reads and writes them).
namespace record {
inline constexpr short AnalogInputUnits = 200;    // 8 unit items
inline constexpr short GeneralPollUnits = 201;    // 20 measure items, one per general-poll point
inline constexpr short SetpointUnits = 202;       // 40 unit items
inline constexpr short MathFunctionUnits = 203;   // 30 unit items
inline constexpr short NetworkMathNames = 204;    // the sources of the network math functions
inline constexpr short LogicLoopUnits = 205;      // 32 unit items, the DCAO outputs
inline constexpr short NetworkPointUnits = 206;   // 10 measure items, one per analog network point
inline constexpr short MainSensorUnits = 207;     // 10 unit items, one per control loop
inline constexpr short DigitalInputNames = 208;   // 8 state items (name and unit code)
inline constexpr short ResetSensorUnits = 209;    // 10 unit items
inline constexpr short RecoverySensorUnits = 210; // 10 unit items
} // namespace record

inline constexpr int kAnalogInputs = 8;
inline constexpr int kDigitalInputs = 8;
inline constexpr int kAnalogOutputs = 6;
inline constexpr int kDigitalOutputs = 8;
inline constexpr int kControlLoops = 10;
inline constexpr int kStartStopLoops = 8;
inline constexpr int kLogicLoops = 32;
inline constexpr int kSetpoints = 40;
inline constexpr int kMathFunctions = 30;
inline constexpr int kGeneralPollPoints = 20;
inline constexpr int kNetworkPoints = 10;

// The file variable that configures loop n (from 1): "Flexible_Loop_Config1" .. 10,
// "Start_Stop_Config1" .. 8, "Logic_Configuration1" .. 32; empty outside the range.
QString LoopConfiguration(Loop kind, int n);

// The loops it names in "Object_Name_Table", each counted from 1.
enum class Object { ControlLoop, StartStopLoop, LogicLoop };
int ObjectCount(Object kind);
// "FlexibleControlLoopName_1" .. _10, "SSControlLoopName_1" .. _8, "LogicLoopName_1" .. _32; empty
// outside the range.
QString ObjectNameField(Object kind, int n);
// The name the VN36C's own pages give a loop whose stored name is empty: "Control_Loop_7",
// "SSControlLoopName_3", "Logic_Loop_12"; empty outside the range.
QString DefaultObjectName(Object kind, int n);
// The same by control object number (1 to 50); and the object a default name stands for, 0 for none.
QString DefaultObjectName(int object);
int ObjectOfDefaultName(const QString& name);
// The loops as control objects 1 to 50: the control loops, then the start/stop loops, then the
// logic loops. 0 outside the ranges.
inline constexpr int kObjects = kControlLoops + kStartStopLoops + kLogicLoops;
int ObjectNumber(Object kind, int n);

// "User_Attribute_Name_Table": its header counts 155 entries; 1 to 154 are named and written.
inline constexpr int kAttributeEntries = 155;
inline constexpr int kLastAttributeEntry = 154;
std::span<const AttributeRange> AttributeRanges();
// The entries of remote I/O slot s (0 to 2): analog input i (0 to 5), digital input n (0 to 3),
// output j (0 to 7, used as a digital or as an analog output); 0 outside the ranges.
int RioAnalogInputEntry(int slot, int i);
int RioDigitalInputEntry(int slot, int n);
int RioOutputEntry(int slot, int j);

// The first 18 control objects may be scheduled and shed: object k (from 1) through its inputs
// "nviTodEventIn_" and "nviDlcShedIn_" + (k - 1), NV indexes 71 + k and 53 + k.
inline constexpr int kSchedulableObjects = 18;
int ScheduleInputIndex(int object);
int ShedInputIndex(int object);
QString ScheduleInputName(int object);
QString ShedInputName(int object);

// The controllers whose inputs its remote analog outputs (table 5002) may drive: those a building
// manager commands, and the remote I/O modules.
bool IsRemoteOutputTarget(int type);

// Its remote outputs, 24 of each kind: analog output k is "nvoRemoteCmd_<k>" at NV 90 + k (outputs 8s
// to 8s + 7 are also the command outputs of remote I/O slot s), digital output k "nvoDigCmdFree_<k>"
// at NV 329 + k. Empty outside 0 to 23.
inline constexpr int kRemoteOutputs = 24;
inline constexpr int kFirstRemoteAnalogOutputNV = 90;
inline constexpr int kFirstRemoteDigitalOutputNV = 329;
QString RemoteAnalogOutput(int k);
QString RemoteDigitalOutput(int k);

// Alarms 1 to 10 are the set points of the control loops, named by the items of the main-sensor
// record.
inline constexpr short kSetPointAlarmRecord = record::MainSensorUnits;
inline constexpr int kSetPointAlarms = kControlLoops;

} // namespace models::vn36c
