#pragma once
// The group, service type and explicit-binding code of each kind of binding the building manager
// makes through pluginkit::CNVBindHelper; the code is stored with the binding rows, so later steps
// (restore checks, unassignments) can tell whose binding a row is.
//
//     helper.BindNVsMarkingControllers(&hmr, &target, output, input, vn36a::bindrole::ScheduleAssignment);
#include "CNVBindHelper.h"

namespace vn36a::bindrole {

inline constexpr pluginkit::BindingRole RemotePoint{0, 2, 0};
inline constexpr pluginkit::BindingRole RioAssociation{0, 2, -102};
inline constexpr pluginkit::BindingRole DemandLimit{14, 2, -103};
inline constexpr pluginkit::BindingRole ScheduleAssignment{15, 2, -104};
inline constexpr pluginkit::BindingRole GeneralPage{11, 2, -100};
// The General page's bindings through group 12 or 13.
constexpr pluginkit::BindingRole GeneralPageGroup(int group)
{
    return {group, 2, 1};
}
inline constexpr pluginkit::BindingRole AlarmMappingGroup{16, 2, -104};
inline constexpr pluginkit::BindingRole AlarmMappingAcknowledged{0, 0, -106};
inline constexpr pluginkit::BindingRole AlarmMappingDirect{0, 2, 0};

} // namespace vn36a::bindrole
