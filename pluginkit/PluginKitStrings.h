#pragma once
// Texts of the plug-in kit.
#include "StringTable.h"

namespace pluginkit {

enum StringId {
    IDS_PLUGIN_NOT_LOADED = 61314,
    IDS_EXPORT_MISSING = 61315,
};

const platform::StringTable& strings();
inline QString LoadString(int id) { return strings().text(id); }

} // namespace pluginkit
