#pragma once
// The plug-in's enumeration lists: every coded choice of the VAV II with the text it shows. Each
// routine adds its lists to the table again on every call (lookups answer the same).
#include "CEnumStringTable.h"

namespace flowbox {

namespace list {
inline constexpr const char* ModelType = "MODEL_TYPE";
inline constexpr const char* PressureType = "PRESSURE_TYPE";
inline constexpr const char* BoxType = "BOX_TYPE";
inline constexpr const char* ReheatType = "REHEAT_TYPE";
inline constexpr const char* FanType = "FAN_TYPE";
inline constexpr const char* FlowCtrlType = "FLOW_CTRL_TYPE";
inline constexpr const char* WallModType = "WALL_MOD_TYPE";
inline constexpr const char* UseWallMod = "USE_WALL_MOD";
inline constexpr const char* MornWarmType = "MORN_WARM_TYPE";
inline constexpr const char* SpaceTemp = "SPACE_TEMP";
inline constexpr const char* OverrideType = "OVERRIDE_TYPE";
inline constexpr const char* OverridePriority = "OVERRIDE_PRIORITY";
inline constexpr const char* AiRSel = "AI_R_SEL";
inline constexpr const char* DiRSel = "DI_R_SEL";
inline constexpr const char* DoSel = "D_O_SEL";
inline constexpr const char* Boolean = "BOOLEAN";
inline constexpr const char* OnOff = "ON_OFF";
} // namespace list

// MODEL_TYPE to BOOLEAN: the sheet, the documentation and the pre-commission step.
int InitVav2EnumTable(pluginkit::CEnumStringTable& table);
// BOOLEAN, ON_OFF and D_O_SEL: the diagnosis screen.
int InitTestEnumLists(pluginkit::CEnumStringTable& table);
// SPACE_TEMP and AI_R_SEL: the temperature calibration page.
int InitCalibrationEnumLists(pluginkit::CEnumStringTable& table);

} // namespace flowbox
