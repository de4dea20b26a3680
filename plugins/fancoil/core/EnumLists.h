#pragma once
// The named enumeration lists of each module: field values paired with the texts of its string
// table. The configuration sheet and the documentation use one set, the diagnosis screen another.
#include "CEnumStringTable.h"
#include "FamilyVariant.h"

namespace fancoil {

// The list names the family's code uses.
namespace lists {
inline constexpr const char* ModelType = "MODEL_TYPE";
inline constexpr const char* ValveCount = "VALVE_COUNT";
inline constexpr const char* FanType = "FAN_TYPE";
inline constexpr const char* OutputMode = "OUTPUT_MODE";
inline constexpr const char* OutputType = "OUTPUT_TYPE";
inline constexpr const char* ReheatType = "REHEAT_TYPE";
inline constexpr const char* SetPntKnob = "SET_PNT_KNOB";
inline constexpr const char* TempSensorType = "TEMP_SENSOR_TYPE";
inline constexpr const char* DisplayType = "DISPLAY_TYPE";
inline constexpr const char* FanSwitchConfig = "FAN_SWITCH_CONFIG";
inline constexpr const char* DiInput = "DI_INPUT";
inline constexpr const char* Ai2Input = "AI2_INPUT";
inline constexpr const char* Ai3Input = "AI3_INPUT";
inline constexpr const char* OverrideType = "OVERRIDE_TYPE";
inline constexpr const char* FanMode = "FAN_MODE";
inline constexpr const char* Boolean = "BOOLEAN";
inline constexpr const char* FanInterlock = "FAN_INTERLOCK";
inline constexpr const char* ValveDirection = "VALVE_DIRECTION";
inline constexpr const char* OverridePriority = "OVERRIDE_PRIORITY";
inline constexpr const char* SafetyType = "SAFETY_TYPE";
inline constexpr const char* OverrideButton = "OVERRIDE_BUTTON";
inline constexpr const char* LevDisc = "SNVT_LEV_DISC";
inline constexpr const char* FcuStatus = "FCU_STATUS";
inline constexpr const char* RelayType = "RELAY_TYPE";
inline constexpr const char* FanSpeed = "FAN_SPEED";
inline constexpr const char* Occupancy = "SNVT_OCCUPANCY";
inline constexpr const char* CtlMode = "CTL_MODE";
inline constexpr const char* HvacMode = "SNVT_HVAC_MODE";
inline constexpr const char* CondensationState = "CONDENSATION_STATE";
} // namespace lists

// A table with the module's texts (default value -1), empty.
pluginkit::EnumTextLoader TextLoader(const Variant& variant);

// Adds the lists of the configuration sheet and the documentation, in the module's order.
void DefineConfigEnumLists(const Variant& variant, pluginkit::CEnumStringTable& table);
// Adds the lists of the diagnosis screen.
void DefineDiagnosisEnumLists(const Variant& variant, pluginkit::CEnumStringTable& table);

} // namespace fancoil
