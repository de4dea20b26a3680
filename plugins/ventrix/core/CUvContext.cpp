#include "CUvContext.h"

#include "UvKeys.h"

#include <stdexcept>

namespace ventrix {

void CUvContext::Begin(const ControllerData& record)
{
    CCallContext::Begin(record);
    ResetShared();
}

CUvContext& CUvContext::Current()
{
    auto* context = dynamic_cast<CUvContext*>(CCallContext::Current());
    if (!context)
        throw std::logic_error("no unit-ventilator call is running");
    return *context;
}

void CUvContext::ResetShared()
{
    g_OutputTerminals.fill(QLatin1String(keys::UnusedOut));
    g_Voltage1Kind.clear();
    g_Voltage2Kind.clear();
    g_SetPntKnob = QLatin1String(keys::AbsoluteMiddle);
    g_UseWallModStPt = QLatin1String(keys::YesUse);
    g_UvCycleSelect = QLatin1String(keys::Cycle3);
    g_EconEnableType = QLatin1String(keys::OdTemp);
    g_OverrideType = QLatin1String(keys::Normal);
    g_LowSetPtLimit = 0;
    g_HighSetPtLimit = 0;
    m_keptLimits.Clear();
    g_ModulatingHeatCool = 1;
    g_DischargeTempSensor = 1;
    g_ProofAirFlowInput = 1;
    g_FilterPressureSensor = 1;
}

} // namespace ventrix
