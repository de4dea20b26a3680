#pragma once
// One export call of the unit-ventilator plug-in: besides the record and the host's settings, the
// settings the configuration pages share through the sheet (what stands on the eight output
// terminals, the voltage input kinds, the knob, wall-module, cycle, economizer and override choices
// and the knob limits), the flags one page leaves for the others, and the result of the last page's
// leaving check. They start from their defaults at every call.
#include "CCallContext.h"
#include "UvUnits.h"

#include <QString>

#include <array>

namespace ventrix {

using Terminals = std::array<QString, 8>;

class CUvContext : public pluginkit::CCallContext {
public:
    using CCallContext::Begin;
    // A new record: the shared settings go back to their defaults.
    void Begin(const ControllerData& record) override;
    // The context of the running export (the plug-in's own calls only).
    static CUvContext& Current();

    Terminals g_OutputTerminals;
    QString g_Voltage1Kind;
    QString g_Voltage2Kind;
    QString g_SetPntKnob;
    QString g_UseWallModStPt;
    QString g_UvCycleSelect;
    QString g_EconEnableType;
    QString g_OverrideType;
    // The knob limits in the unit the pages show them (degrees or their differences, Celsius in a
    // metric project), with the stored steps they were loaded from.
    float g_LowSetPtLimit = 0;
    float g_HighSetPtLimit = 0;
    CKeptSteps m_keptLimits;
    // Left by the Output page (a floating or PWM heating or cooling output) and the Input page (a
    // discharge sensor, an air-flow proof switch, a filter pressure sensor); set until those pages are
    // left.
    int g_ModulatingHeatCool = 1;
    int g_DischargeTempSensor = 1;
    int g_ProofAirFlowInput = 1;
    int g_FilterPressureSensor = 1;

private:
    void ResetShared();
};

} // namespace ventrix
