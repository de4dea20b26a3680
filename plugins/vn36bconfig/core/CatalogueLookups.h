#pragma once
// Network variables of a controller model by name, as its catalogue numbers them.
#include "CCorvexGenericDatabase.h"

#include <QString>
#include <optional>

namespace vn36b {

inline std::optional<NetworkVariableDetails> CatalogueNV(int controllerType, const QString& name)
{
    NetworkVariableDetails details;
    details.Controller_TypeID = static_cast<unsigned char>(controllerType);
    details.NV_Name = name;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details))
        return std::nullopt;
    return details;
}

} // namespace vn36b
