#include "TimeMaster.h"

#include "BindingEffects.h"
#include "CCorvexProjectDatabase.h"
#include "CK2410Context.h"
#include "CNVBindHelper.h"
#include "ControllerModels.h"

#include <vector>

namespace k2410 {

namespace {

constexpr int kTimeGroup = 11;
constexpr unsigned char kAcknowledged = 2;

struct Clock {
    ControllerData record;
    QString input;
    int inputIndex;
};

// The clock-keeping controllers of the network, by type in the table's order, the thermostat too.
std::vector<Clock> ClocksOfTheNetwork(CCorvexProjectDatabase& db, int networkId)
{
    std::vector<Clock> clocks;
    for (const models::ControllerModel& model : models::All()) {
        if (!model.clock.Any())
            continue;
        QStringList names;
        db.GetListOfControllersOfType(networkId, model.type, names);
        for (const QString& name : names) {
            Clock clock{{}, QString::fromLatin1(model.clock.input), model.clock.inputIndex};
            if (db.GetControllerDetailsFromName(networkId, name, clock.record))
                clocks.push_back(clock);
        }
    }
    return clocks;
}

bool IsThermostat(const ControllerData& record, const ControllerData& thermostat)
{
    return record.Subnet_ID == thermostat.Subnet_ID && record.Controller_ID == thermostat.Controller_ID;
}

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

QStringList MakeTimeMaster(CK2410Context& context)
{
    QStringList failed;
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return failed;
    const ControllerData& thermostat = context.m_CurrentController;
    const int networkId = thermostat.Network_ID;
    db->UpdateTimeMaster(networkId, std::uint8_t(thermostat.Subnet_ID), std::uint8_t(thermostat.Controller_ID));
    pluginkit::CNVBindHelper helper(short(networkId), context.m_pfnControllerChanged);
    const std::vector<Clock> clocks = ClocksOfTheNetwork(*db, networkId);
    for (const Clock& clock : clocks) {
        for (const CNVBindDetails& binding : pluginkit::NVBindings(*db, clock.record, false, clock.inputIndex)) {
            QString sourceName;
            ControllerData source;
            if (!db->GetControllerNameFromID(networkId, std::uint8_t(binding.Output_Subnet_ID),
                                             std::uint8_t(binding.Output_Controller_ID), sourceName) ||
                !db->GetControllerDetailsFromName(networkId, sourceName, source) ||
                !helper.UnbindNVsMarkingControllers(&source, &clock.record, binding.Output_NV_Index,
                                                    binding.Input_NV_Index))
                failed << clock.record.Controller_Name;
        }
    }
    const int tag = models::Of(thermostat.Controller_Type).timeMaster.explicitBinding;
    for (const Clock& clock : clocks)
        if (!IsThermostat(clock.record, thermostat) &&
            !helper.BindNVsMarkingControllers(&thermostat, &clock.record, Output(thermostat), clock.input, kTimeGroup,
                                              kAcknowledged, tag))
            failed << clock.record.Controller_Name;
    failed.removeDuplicates();
    return failed;
}

QStringList RemoveTimeMaster(CK2410Context& context)
{
    QStringList failed;
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return failed;
    const ControllerData& thermostat = context.m_CurrentController;
    const int networkId = thermostat.Network_ID;
    db->RemoveTimeMaster(networkId);
    pluginkit::CNVBindHelper helper(short(networkId), context.m_pfnControllerChanged);
    for (const Clock& clock : ClocksOfTheNetwork(*db, networkId))
        if (!IsThermostat(clock.record, thermostat) &&
            !helper.UnbindNVsByNameMarkingControllers(&thermostat, &clock.record, Output(thermostat), clock.input))
            failed << clock.record.Controller_Name;
    return failed;
}

} // namespace k2410
