#include "TimeMaster.h"

#include "CCorvexProjectDatabase.h"
#include "CK2410Context.h"
#include "CNVBindHelper.h"
#include "ControllerModels.h"
#include "MasterBindings.h"

namespace k2410 {

namespace {

using pluginkit::kTimeGroup;
constexpr unsigned char kAcknowledged = 2;

QString Output(const ControllerData& thermostat)
{
    return QString::fromLatin1(models::Of(thermostat.Controller_Type).timeMaster.output);
}

} // namespace

bool IsTimeMaster(const ControllerData& thermostat)
{
    unsigned char subnet = 0, node = 0;
    return m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->GetTimeMaster(thermostat.Network_ID, subnet, node) &&
           subnet == thermostat.Subnet_ID && node == thermostat.Controller_ID;
}

bool MakeTimeMaster(CK2410Context& context, QStringList& failed)
{
    if (!m_pDLLProjDbsPtr)
        return false;
    const ControllerData& thermostat = context.m_CurrentController;
    pluginkit::CNVBindHelper helper(short(thermostat.Network_ID), context.m_pfnControllerChanged);
    return pluginkit::MakeTimeMasterBindings(
        *m_pDLLProjDbsPtr, helper, thermostat, Output(thermostat),
        {kTimeGroup, kAcknowledged, models::Of(thermostat.Controller_Type).timeMaster.explicitBinding}, failed);
}

bool RemoveTimeMaster(CK2410Context& context, QStringList& failed)
{
    if (!m_pDLLProjDbsPtr)
        return false;
    const ControllerData& thermostat = context.m_CurrentController;
    pluginkit::CNVBindHelper helper(short(thermostat.Network_ID), context.m_pfnControllerChanged);
    return pluginkit::RemoveTimeMasterBindings(*m_pDLLProjDbsPtr, helper, thermostat, Output(thermostat), failed);
}

} // namespace k2410
