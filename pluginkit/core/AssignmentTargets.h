#pragma once
// What the schedule and shed assignments of the masters (the M5100, the VN36A) share: the
// controller or VN36C object that an assignment text names ("controller", or "controller:object"),
// the text of a stored assignment entry, what may still be scheduled, and an object's count of the
// schedules that drive it. A whole controller's input stays each caller's rule. The project's
// repairs, which run without the plug-ins' databases, pass their own.
//
//     if (const auto target = pluginkit::ResolveAssignmentTarget(network, "VN36C_1:Loop 3"))
//         input = models::vn36c::ScheduleInputName(target->object->Object_ID);
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <optional>

class CCorvexGenericDatabase;
class CCorvexProjectDatabase;

namespace pluginkit {

struct AssignmentTarget {
    ControllerData controller;
    std::optional<CObjectData> object; // a VN36C's object
};

// The controller at the node of the network; none when there is none.
std::optional<ControllerData> ControllerAt(int network, int subnet, int node);
std::optional<ControllerData> ControllerAt(CCorvexProjectDatabase& db, int network, int subnet, int node);
// The controller's object of that number (its low byte); none when it has no Objects row.
std::optional<CObjectData> ObjectOf(CCorvexProjectDatabase& db, const ControllerData& controller, int objectId);
// A controller whose assignments name its objects (a VN36C).
bool HasAssignableObjects(const ControllerData& controller);
// The controller (and object) of the network a text names; none when either is not there.
std::optional<AssignmentTarget> ResolveAssignmentTarget(int network, const QString& text);
std::optional<AssignmentTarget> ResolveAssignmentTarget(CCorvexProjectDatabase& db, int network, const QString& text);
// The text of a stored entry: the controller's name, or "controller:object" for an object of a
// VN36C; empty when the controller or the object is gone (or an object of a VN36C is not named).
QString AssignmentText(int network, int subnet, int node, int objectId);
// The network's controllers no building manager schedules (exclude left out), then its objects that
// nothing schedules as "controller:object".
QStringList UnscheduledTargets(int network, const QString& exclude = {});
// The first input the type's catalogue marks as the one a schedule drives (transfer mechanism 5):
// "nviOccSchedule" of an M5100 or a K2410, "nviTodEvent" of the VN31 controllers; none when it marks
// none.
std::optional<QString> ScheduleInputOf(int type);
std::optional<QString> ScheduleInputOf(CCorvexGenericDatabase& catalogue, int type);
// The input a schedule output drives: a VN36C object's own schedule input, else the type's; none when
// the catalogue marks none.
std::optional<QString> ScheduleInputOf(const AssignmentTarget& target);
// The catalogue index of the input the target's schedule comes in on: a VN36C object's own input,
// else the type's schedule input; none when the catalogue lacks it.
std::optional<int> ScheduleInputIndexOf(CCorvexGenericDatabase& catalogue, const AssignmentTarget& target);
// One schedule more or less drives the object (never below 0); false when it could not be stored.
bool CountObjectSchedule(const CObjectData& object, bool more);

// The network's controllers no building manager sheds, then its objects that nothing sheds as
// "controller:object".
QStringList UnshedTargets(int network);
// The input a shed output drives: a VN36C object's "nviDlcShedIn_<object - 1>", else "nviDlcShed".
QString ShedInputOf(const AssignmentTarget& target);
// One shed output more or less drives the object (never below 0); false when it could not be stored.
bool CountObjectShed(const CObjectData& object, bool more);

} // namespace pluginkit
