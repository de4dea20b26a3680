#include "LogPlugins.h"

#include "ControllerModels.h"
#include "LogsStrings.h"
#include "MessageBox.h"
#include "PluginCall.h"

namespace qenlogs {

QString LogPluginPath(int controllerType)
{
    return pluginkit::PluginPath(pluginkit::PluginNameForType(controllerType));
}

bool LoadLogPlugin(platform::PluginLibrary& plugin)
{
    if (plugin.load())
        return true;
    platform::MessageBox(LoadString(IDS_PLUGIN_LOAD_FAILED));
    return false;
}

QFunctionPointer ResolveLogExport(platform::PluginLibrary& plugin, const char* exportName)
{
    QFunctionPointer function = plugin.resolve(exportName);
    if (!function) {
        plugin.unload();
        platform::MessageBox(LoadString(IDS_PLUGIN_LOAD_FAILED));
    }
    return function;
}

} // namespace qenlogs
