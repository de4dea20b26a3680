#pragma once
// What the binding rules read of the open project and the catalogue, shared by their sources.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PluginHost.h"

#include <optional>
#include <utility>
#include <vector>

namespace bindinglookups {

inline CCorvexProjectDatabase* projectDatabase()
{
    CProject* project = CurrentProject();
    return project ? project->ProjectDatabase() : nullptr;
}

inline CNetwork* openNetwork()
{
    CProject* project = CurrentProject();
    return project ? project->CurrentNetwork() : nullptr;
}

inline std::optional<NetworkVariableDetails> nvByIndex(int type, int nvIndex)
{
    NetworkVariableDetails details;
    details.Controller_TypeID = static_cast<unsigned char>(type);
    details.NV_Index = nvIndex;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(details))
        return std::nullopt;
    return details;
}

inline std::optional<NetworkVariableDetails> nvByName(int type, const QString& name)
{
    NetworkVariableDetails details;
    details.Controller_TypeID = static_cast<unsigned char>(type);
    details.NV_Name = name;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details))
        return std::nullopt;
    return details;
}

// The point text (alias) of an NV of the model by index; empty when the catalogue does not know it.
inline QString pointText(int type, int nvIndex)
{
    const auto nv = nvByIndex(type, nvIndex);
    return nv ? nv->AliasNVName : QString();
}

inline bool controllerByNode(CCorvexProjectDatabase& db, int network, int subnet, int node, ControllerData& record)
{
    record = ControllerData();
    record.Network_ID = network;
    record.Subnet_ID = static_cast<unsigned char>(subnet);
    record.Controller_ID = static_cast<unsigned char>(node);
    return db.Get_controller(record) != 0;
}

inline std::vector<CNVBindDetails> bindings(CCorvexProjectDatabase& db, const CNVBindDetails& pattern)
{
    std::vector<CNVBindDetails> rows;
    db.QueryForBindingDetails(pattern, rows, 0);
    return rows;
}

// Bindings out of one output NV (outputSide) or into one input NV; kAny leaves a member open.
inline CNVBindDetails sidePattern(bool outputSide, int network, int subnet, int node, int nvIndex)
{
    CNVBindDetails pattern;
    pattern.Network_ID = network;
    (outputSide ? pattern.Output_Subnet_ID : pattern.Input_Subnet_ID) = subnet;
    (outputSide ? pattern.Output_Controller_ID : pattern.Input_Controller_ID) = node;
    (outputSide ? pattern.Output_NV_Index : pattern.Input_NV_Index) = nvIndex;
    return pattern;
}

// The serial adapter, the Tidewire and the VN36B take part in no binding the user makes, and the
// plug-ins keep no reference to them.
inline bool isBindingExempt(int type)
{
    const models::ControllerModel& model = models::Of(type);
    return model.Is(models::SerialAdapter) || model.Is(models::TidewireDevice) || model.Is(models::VN36BDevice);
}

inline std::optional<ControllerData> controllerByName(CCorvexProjectDatabase& db, int network, const QString& name)
{
    ControllerData record;
    if (name.isEmpty() || !db.GetControllerDetailsFromName(network, name, record))
        return std::nullopt;
    return record;
}

inline QStringList controllersOfType(CCorvexProjectDatabase& db, int network, int type)
{
    QStringList names;
    db.GetListOfControllersOfType(network, type, names);
    return names;
}

// The network's time or power master: both its numbers set and its record readable.
enum class Master { Time, Power };
inline std::optional<ControllerData> masterRecord(CCorvexProjectDatabase& db, int network, Master kind)
{
    unsigned char subnet = 0, node = 0;
    if (!(kind == Master::Time ? db.GetTimeMaster(network, subnet, node) : db.GetPowerMaster(network, subnet, node)) ||
        subnet == 0 || node == 0)
        return std::nullopt;
    ControllerData record;
    if (!controllerByNode(db, network, subnet, node, record))
        return std::nullopt;
    return record;
}

// The first binding row on the side of the controller's NV of that name (its side and index from its
// model's catalogue); none when the catalogue does not know the NV or nothing is bound there.
inline std::optional<NVBindDetails> boundRow(CCorvexProjectDatabase& db, const ControllerData& controller,
                                             const QString& nvName)
{
    const auto nv = nvByName(controller.Controller_Type, nvName);
    NVBindDetails row;
    if (!nv || !db.IsNVBinded(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, nv->NV_Index,
                              nv->Direction == 1 ? 1 : 0, row))
        return std::nullopt;
    return row;
}

// Whether a plug-in that cannot be loaded is told of: it is when the project holds its model.
enum class MissingPlugin { Silent, Told };

// Calls the plug-in's export with the arguments; 0 when the plug-in or its export is missing, and the
// caller goes on without it.
template <class Function, class... Args>
int callPluginExport(MissingPlugin missing, const QString& deliverable, const char* exportName, Args&&... args)
{
    pluginkit::PluginCall call(deliverable);
    if (!(missing == MissingPlugin::Told ? call.Load() : call.TryLoad()))
        return 0;
    auto function = reinterpret_cast<Function>(call.Find(exportName));
    if (!function)
        return 0;
    function(std::forward<Args>(args)...);
    return 1;
}

// The operator display plug-in told of the controller (warn 0).
inline int checkNodeInKeypane(const ControllerData& record, int engineeringUnits,
                              MissingPlugin missing = MissingPlugin::Silent)
{
    return callPluginExport<CheckIfNodeConfiguredInKPFn>(missing, pluginkit::PluginNameForType(ctype::Keypane2),
                                                         pluginexports::CheckIfNodeConfiguredInKP, record,
                                                         engineeringUnits, &NotifyControllerChanged, 0);
}

inline int projectEngineeringUnits(CCorvexProjectDatabase& db)
{
    ProjectData project;
    db.Get_project(project);
    return project.Engg_Units;
}

} // namespace bindinglookups
