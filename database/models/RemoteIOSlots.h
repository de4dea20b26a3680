#pragma once
// The three slots in which a building manager (VN36A) or a plant controller (VN36C) takes remote I/O
// modules: the master's NVs that each slot binds to the module's. Slot s (0 to 2) takes the module's
// digital inputs "nvoRemoteDigIn[i]" on the master's "nviRemoteSensor_" + (4s + i), its analog inputs
// "nvoRioAi" on "nviRioAi_" + s, and drives its command inputs "nviRemoteCmd[j]" from the master's
// "nvoRemoteCmd_" + (8s + j).
//
//     const QString input = models::rioslots::AnalogInput(1);         // "nviRioAi_1"
//     const int slot = models::rioslots::SlotOf(models::rioslots::CommandOutput(2, 0)); // 2
#include <QString>
#include <QStringList>

namespace models::rioslots {

inline constexpr int kSlots = 3;
inline constexpr int kSensorInputs = 4;  // per slot
inline constexpr int kCommandOutputs = 8; // per slot
// The module's own points: six analog inputs, the four digital inputs and eight outputs the slot's
// NVs carry.
inline constexpr int kAnalogInputs = 6;
inline constexpr int kDigitalInputs = kSensorInputs;
inline constexpr int kOutputs = kCommandOutputs;

// The master's NVs of slot s; empty outside the ranges.
QString SensorInput(int slot, int i);
QString AnalogInput(int slot);
QString CommandOutput(int slot, int j);
// The master's NV of each slot that tells which module holds it: "nviRioAi_" 0 to 2, and the first
// command output of each slot.
QStringList AnalogInputs();
QStringList FirstCommandOutputs();
// The slot whose NV the master's NV is; -1 for an NV of no slot.
int SlotOf(const QString& masterNv);

// The number of point p of slot s where each slot numbers perSlot points in turn from first (the
// entries of "User_Attribute_Name_Table"); 0 outside the slots or the slot's points.
int SlotEntry(int first, int perSlot, int slot, int p);

// The module's NVs.
inline constexpr const char* kModuleAnalogOutput = "nvoRioAi";
QString ModuleDigitalOutput(int i);
QString ModuleCommandInput(int j);

} // namespace models::rioslots
