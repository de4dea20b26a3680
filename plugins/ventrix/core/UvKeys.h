#pragma once
// The catalogue's enumeration keys and the names of the file variables the plug-in reads by name.
namespace ventrix {

namespace fv {
inline constexpr const char* IoSelect = "nciIoSelect";
inline constexpr const char* Config = "nciConfig";
inline constexpr const char* Aux1SetPt = "nciAux1SetPt";
inline constexpr const char* Aux2SetPt = "nciAux2SetPt";
inline constexpr const char* DeviceName = "nciDeviceName";
inline constexpr const char* NodeSendT = "nciNodeSendT";
inline constexpr const char* RcvHrtBt = "nciRcvHrtBt";
inline constexpr const char* SndHrtBt = "nciSndHrtBt";
// Configuration network variables (not file variables).
inline constexpr const char* Setpoints = "nciSetpoints";
inline constexpr const char* ApplVer = "nciApplVer";
} // namespace fv

namespace keys {
// Output functions on the terminals.
inline constexpr const char* FanSpeed1 = "FanSpeed1";
inline constexpr const char* FanSpeed2 = "FanSpeed2";
inline constexpr const char* FanSpeed3 = "FanSpeed3";
inline constexpr const char* NoFan = "NoFan";
inline constexpr const char* HeatingStage1 = "HeatingStage1";
inline constexpr const char* HeatingStage2 = "HeatingStage2";
inline constexpr const char* HeatPwmOut = "HeatPwmOut";
inline constexpr const char* HeatingFloating = "HeatingFloating";
inline constexpr const char* HeatOpen = "HeatOpen";
inline constexpr const char* HeatClose = "HeatClose";
inline constexpr const char* NoHeating = "NoHeating";
inline constexpr const char* CoolingStage1 = "CoolingStage1";
inline constexpr const char* CoolingStage2 = "CoolingStage2";
inline constexpr const char* CoolPwmOut = "CoolPwmOut";
inline constexpr const char* CoolingFloating = "CoolingFloating";
inline constexpr const char* CoolOpen = "CoolOpen";
inline constexpr const char* CoolClose = "CoolClose";
inline constexpr const char* NoCooling = "NoCooling";
inline constexpr const char* EconoNonePkgd = "EconoNonePkgd";
inline constexpr const char* EconPwmOut = "EconPwmOut";
inline constexpr const char* EconoFloating = "EconoFloating";
inline constexpr const char* EconOpen = "EconOpen";
inline constexpr const char* EconClose = "EconClose";
inline constexpr const char* OccupancyStatus = "OccupancyStatus";
inline constexpr const char* AuxEcon = "AuxEcon";
inline constexpr const char* Free1 = "Free1";
inline constexpr const char* UnusedOut = "UnusedOut";
// Shared settings.
inline constexpr const char* AbsoluteMiddle = "AbsoluteMiddle";
inline constexpr const char* Relative = "Relative";
inline constexpr const char* YesUse = "YesUse";
inline constexpr const char* NoUse = "NoUse";
inline constexpr const char* Cycle1 = "Cycle1";
inline constexpr const char* Cycle2 = "Cycle2";
inline constexpr const char* Cycle3 = "Cycle3";
inline constexpr const char* OdTemp = "OdTemp";
inline constexpr const char* Normal = "Normal";
// Voltage input kinds the older firmware does not support.
inline constexpr const char* RtnHumidityS4431 = "RtnHumidityS4431/32";
inline constexpr const char* OdHumidityS4431 = "OdHumidityS4431/32";
} // namespace keys

// The space sensor value of the LCD wall module.
inline constexpr int kLcdWallModule = 2;

} // namespace ventrix
