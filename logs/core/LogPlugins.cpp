#include "LogPlugins.h"

#include "ControllerModels.h"
#include "LogsStrings.h"
#include "MessageBox.h"
#include "PluginCall.h"

namespace qenlogs {

namespace {

QString Or(const QString& text, int id)
{
    return text.isEmpty() ? LoadString(id) : text;
}

} // namespace

QString LogPluginPath(int controllerType)
{
    const models::ControllerModel& model = models::Of(controllerType);
    return model.Is(models::LogReader) && model.plugin ? pluginkit::PluginPath(model.Plugin()) : QString();
}

bool LoadLogPlugin(platform::PluginLibrary& plugin, const LogCallTexts& texts)
{
    if (plugin.load())
        return true;
    platform::MessageBox(Or(texts.loadFailed, IDS_PLUGIN_LOAD_FAILED) + (texts.loadFailedNamesPlugin ? plugin.path() : QString()));
    return false;
}

QFunctionPointer ResolveLogExport(platform::PluginLibrary& plugin, const char* exportName, const LogCallTexts& texts)
{
    QFunctionPointer function = plugin.resolve(exportName);
    if (!function) {
        plugin.unload();
        platform::MessageBox(Or(texts.missingExport, IDS_PLUGIN_LOAD_FAILED));
    }
    return function;
}

} // namespace qenlogs
