#pragma once
// Texts of the units library: its messages, the names of the built-in analog units and the two-state
// texts. A unit's name is stored under UnitNameId(code); analog and two-state codes never overlap.
// (Not named "strings.h": this folder is on the include path and would hide the system header.)
#include "StringTable.h"

namespace engineering {

enum StringId : int {
    IDS_CONVERSION_SET_FAILED = 101,
    IDS_UNITS_DATABASE_OPEN_FAILED = 102,
    IDS_MEASUREMENT_SET_FAILED = 103,
    IDS_UNITS_SET_FAILED = 104,
    IDS_UNIT_STRING_LOAD_FAILED = 105,

    IDS_UNIT_NAME_BASE = 1000,
    IDS_PER_HOUR_KELVIN = 1300,
    IDS_PER_HOUR_OTHER = 1301,
};

constexpr int UnitNameId(int unitCode)
{
    return IDS_UNIT_NAME_BASE + unitCode;
}

const platform::StringTable& strings();

} // namespace engineering
