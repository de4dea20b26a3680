#pragma once
// The bindings that realise the assignments of global schedules: for schedule key k the VN36B's
// output "nvoTodEventCmd_<k>_0" goes to a whole controller's schedule input, "nvoTodEventCmd_<k>_<j-1>"
// to "nviTodEventIn_<j-1>" of a VN36C's object j. A target is named by its text: the controller's
// name, or the name, ":" and the object's name.
#include "VN36BRecords.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vn36b {

class CVN36BContext;

inline constexpr int kGlobalScheduleKeys = 20;
// Every schedule binding: group 18, unacknowledged service, made by the VN36B's schedules.
inline constexpr int kScheduleBindingGroup = 18;
inline constexpr int kScheduleBindingOrigin = -501;

// Makes (bind) or removes the binding of one target; 1 done, 0 refused.
short BindScheduleTarget(CVN36BContext& context, const QString& target, int globalScheduleKey, bool bind);

// The text of a controller, or of its object when objectId is not 0, as the project names it now;
// the demand-limit loads name the objects they shed the same way.
QString TargetText(int networkId, uint8_t subnetId, uint8_t nodeId, int objectId);
// The text of an assignment's target.
QString ScheduleTargetText(const CScheduleAssignInfo& entry);

// Brings the VN36B's schedule bindings from the assignments in before (which is emptied) to those
// stored now: per key, the targets that left are unbound, those that came are bound; the refused
// ones are appended to failed. Assignments with a key outside 0-19 take no part. Returns 1.
int CreateScheduleBindings(CVN36BContext& context, CScheduleAssignMap* before, QStringList* failed);

} // namespace vn36b
