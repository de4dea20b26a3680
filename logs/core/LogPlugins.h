#pragma once
// The plug-ins that read the controllers' logs: the plug-in of a model of the table's log-reader
// role, loaded for one call and freed after it.
//
//     const std::optional<int> read = qenlogs::CallLogPlugin<GetRuntimeLogDataFn>(
//         request.Controller.Controller_Type, pluginexports::GetRuntimeLogData, {}, &request, &buffer);
//     if (read && *read != 0) ...
#include "PluginLibrary.h"

#include <QString>

#include <optional>
#include <utility>

namespace qenlogs {

// The file of the plug-in that reads the controller type's logs; empty for a model that reads none.
QString LogPluginPath(int controllerType);

// What a call tells when it cannot be made; an empty text is the logs library's "cannot load".
struct LogCallTexts {
    QString loadFailed;
    bool loadFailedNamesPlugin = false; // the plug-in's path follows the text
    QString missingExport;
};

// The plug-in loaded; false after telling the user when it cannot be (or the model reads no logs).
bool LoadLogPlugin(platform::PluginLibrary& plugin, const LogCallTexts& texts = {});
// The export of the loaded plug-in, or null after freeing it and telling the user.
QFunctionPointer ResolveLogExport(platform::PluginLibrary& plugin, const char* exportName,
                                  const LogCallTexts& texts = {});

// The export of the controller type's log-reading plug-in called with the arguments, the plug-in freed
// after it: the export's result; nothing, after telling the user, when the plug-in or the export
// cannot be had.
template <class Function, class... Args>
std::optional<int> CallLogPlugin(int controllerType, const char* exportName, const LogCallTexts& texts, Args&&... args)
{
    platform::PluginLibrary plugin(LogPluginPath(controllerType));
    if (!LoadLogPlugin(plugin, texts))
        return std::nullopt;
    const auto call = reinterpret_cast<Function>(ResolveLogExport(plugin, exportName, texts));
    if (!call)
        return std::nullopt;
    const int result = call(std::forward<Args>(args)...);
    plugin.unload();
    return result;
}

} // namespace qenlogs
