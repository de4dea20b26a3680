#pragma once
// What the binding rules read of the open project and the catalogue, shared by their sources.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CWorkspace.h"

#include <optional>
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

} // namespace bindinglookups
