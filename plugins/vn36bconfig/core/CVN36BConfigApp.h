#pragma once
// The plug-in's application object: the cache of VN36C object tables by controller name (exact
// letter case). The cache holds for one export call: each export empties it first, since the host
// may keep the plug-in loaded while the project changes.
#include "VN36BPointSelection.h"

#include <QString>
#include <map>
#include <memory>

namespace vn36b {

class CVN36BConfigApp {
public:
    // The table of the VN36C of that name in the network, made on first use; null (and not cached)
    // when the network has no controller of that name.
    VN36CObjectTable* GetVN36CObjectTable(const QString& controllerName, int networkId);
    void ReleaseObjectTables() { m_mapObjectTables.clear(); }

    std::map<QString, std::unique_ptr<VN36CObjectTable>> m_mapObjectTables;
};

} // namespace vn36b
