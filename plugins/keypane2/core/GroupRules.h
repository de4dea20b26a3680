#pragma once
// What the Groups page does to the configuration: the groups by name, the objects the controller tree
// offers, an object found or created when it joins its first group and released when it leaves its
// last, and the schedule check of Apply. A refusal is the message the page shows; the model is then
// unchanged.
//
//     QString message;
//     if (!keypane2::AddGroup(kp, "Plant room", message))
//         platform::MessageBox(message);
//     const int p = keypane2::GroupPosition(kp, "Plant room");
//     keypane2::AddObjectToGroup(kp, p, "VN36C_1", "AHU_Supply", 28, message);
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace keypane2 {

class CKeypaneContext;
class LogicalObject;
struct PhysicalDevice;

// An object as the lists show it: "<device>:<object>" and the object's kind.
struct ObjectEntry {
    QString text;
    int kind = 0;
};

QString EntryText(const QString& device, const QString& object);

// --- The controller tree ---
// The kind of the device object of a controller type; -1 when the display shows no controller of it.
int DeviceObjectKind(int controllerType);
// The types whose tree node gets its loops on its first expansion (VN36A, VN36C).
bool OffersLoops(int controllerType);
// The controllers of the Keypane's network the tree shows, in the project's order.
std::vector<ControllerData> TreeControllers(CKeypaneContext& kp);
// The loops a VN36A or VN36C offers: its configured loops, each with its object kind; none when its
// configuration cannot be read.
std::vector<ObjectEntry> LoopObjects(CKeypaneContext& kp, const ControllerData& controller);
// The same of the controller of that name on the Keypane's network; none when there is no such.
std::vector<ObjectEntry> LoopObjects(CKeypaneContext& kp, const QString& controller);

// --- Groups ---
QStringList LiveGroupNames(const CKeypaneContext& kp);
// The list position (0-based, deleted groups counted) of the first live group of that name (letter
// case counts); -1 for none.
int GroupPosition(const CKeypaneContext& kp, const QString& name);
// The objects of the group at that position, in device and object order.
std::vector<ObjectEntry> GroupMembers(CKeypaneContext& kp, int position);
// text is the edit's, trimmed here. false with the message when refused.
bool AddGroup(CKeypaneContext& kp, const QString& text, QString& message);
// Renames the selected group. false with the message when refused, and without one when there is
// nothing to rename (no group selected, an empty edit).
bool RenameGroup(CKeypaneContext& kp, const QString& selected, const QString& text, QString& message);
// The group is marked deleted (its position stays); its objects leave it, those in no group then go
// and with them the devices left without objects.
bool DeleteGroup(CKeypaneContext& kp, const QString& name);
// Every object's membership covers every group record.
void GrowMembership(CKeypaneContext& kp);

// --- Objects ---
// The object of that kind of the controller, created (with its device) when the display has none;
// null with the message when refused.
LogicalObject* FindOrCreateObject(CKeypaneContext& kp, const QString& controller, const QString& objectName,
                                  int kind, QString& message);
// The object of that kind of the device named; null when the display has none.
LogicalObject* FindObject(CKeypaneContext& kp, const QString& controller, int kind, PhysicalDevice** device = nullptr);
// The object joins the group at position; null with the message when refused.
LogicalObject* AddObjectToGroup(CKeypaneContext& kp, int position, const QString& controller,
                                const QString& objectName, int kind, QString& message);
// The object of the entry leaves the group at position, and goes when it is in no group left. false
// with the message when refused.
bool RemoveObjectFromGroup(CKeypaneContext& kp, int position, const ObjectEntry& entry, QString& message);
// An object in no group goes: the splash rows showing it become text, its VN36C source goes; its
// device goes when it has no object left.
void ReleaseObject(CKeypaneContext& kp, PhysicalDevice* device, LogicalObject* object);

// --- The schedule check of Apply ---
// Every object's schedule reference derived; an object that this OK adds or changes and that a
// controller not shown schedules makes the user choose between selecting its scheduler (refused, 0)
// and going on (1, asked no more). An object whose schedule cannot be checked is told and refuses.
int CheckSchedulesAsking(CKeypaneContext& kp);

} // namespace keypane2
