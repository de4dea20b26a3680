#pragma once
// The plug-ins that read the controllers' logs, loaded for one call each.
#include "PluginLibrary.h"

#include <QString>

namespace qenlogs {

// The file of the plug-in that reads a controller type's logs: the VN36C's own, the VN36A's for any
// other type.
QString LogPluginPath(int controllerType);

// Loads the plug-in; false after telling the user when it cannot.
bool LoadLogPlugin(platform::PluginLibrary& plugin);

// The export of the loaded plug-in, or null after freeing it and telling the user.
QFunctionPointer ResolveLogExport(platform::PluginLibrary& plugin, const char* exportName);
template <class Function> Function ResolveLogExport(platform::PluginLibrary& plugin, const char* exportName)
{
    return reinterpret_cast<Function>(ResolveLogExport(plugin, exportName));
}

} // namespace qenlogs
