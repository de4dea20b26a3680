#pragma once
// The kit's point selection and the VN36C object tables under the VN36B's names, with the VN36B's
// messages for the override limits.
#include "PointSelection.h"
#include "VN36CObjectTable.h"

namespace vn36b {

using pluginkit::GetPointUnit;
using pluginkit::IsPointSourceType;
using pluginkit::IsSchedulableType;
using pluginkit::kOverrideLimit;
using pluginkit::OfferedPointNVs;
using pluginkit::PointNames;
using pluginkit::ResolvePointNames;
using models::VN36CObjectTable;

// The override limits: 0 when they pass, else the message of the first fault (195, 196, 190).
int CheckOverrideLimits(double above, double below);

} // namespace vn36b
