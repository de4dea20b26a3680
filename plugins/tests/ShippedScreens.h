#pragma once
// The shipped plug-in modules with the model each configures and the device screens it exports
// besides its configuration screen (exports taking the record and the units): the walks over every
// screen of the plug-ins go through this table.
#include "ControllerModels.h"
#include "PluginExports.h"

#include <vector>

namespace shipped {

struct ModuleScreens {
    const char* module;
    int type;
    std::vector<const char*> screens;
};

inline const std::vector<ModuleScreens>& Modules()
{
    static const std::vector<ModuleScreens> modules = {
        {"Airhandler", ctype::DEZAD, {pluginexports::ShowCalibrationScreen, pluginexports::ShowTestScreen}},
        {"Flowbox", ctype::VAVII,
         {pluginexports::ShowCalibrationScreen, pluginexports::ShowTestScreen, pluginexports::ViewVavFlowSensorValues}},
        {"TKVFD_Controller", ctype::TKVFD, {pluginexports::ShowTestScreen, pluginexports::ShowResetScreen}},
        {"Remoteio", ctype::RIO, {pluginexports::ShowCalibrationScreen, pluginexports::ShowTestScreen}},
        {"Fancoil", ctype::FCU, {pluginexports::ShowCalibrationScreen, pluginexports::ShowTestScreen}},
        {"Hydrix", ctype::HYD, {pluginexports::ShowCalibrationScreen, pluginexports::ShowTestScreen}},
        {"Ventrix", ctype::UnitVent, {pluginexports::ShowCalibrationScreen, pluginexports::ShowTestScreen}},
        {"Chillceil", ctype::CHC, {pluginexports::ShowCalibrationScreen, pluginexports::ShowTestScreen}},
        {"M5100dll", ctype::M5100, {pluginexports::ShowCalibrationScreen}},
        {"Wavercv", ctype::M5170, {}},
        {"vn36bconfig", ctype::VN36B, {}},
        {"K2410CSdll", ctype::K2410, {pluginexports::ShowCalibrationScreen, pluginexports::ShowTestScreen}},
        {"Drivecfg", ctype::VFD, {pluginexports::ShowTestScreen, pluginexports::ShowResetScreen}},
        {"ADAPTCFG", ctype::RUDE, {}},
        {"HMRDLL", ctype::VN36A, {}},
        {"VN36CController", ctype::VN36C, {}},
        {"Keypane2", ctype::Keypane2, {}},
    };
    return modules;
}

} // namespace shipped
