#include "VN36BPlugin.h"

#include "CProject.h"
#include "CWorkspace.h"
#include "ControllerModels.h"

#include <QHash>

namespace vn36bplugin {

pluginkit::PluginCall* Load()
{
    // Never destroyed: freeing one call would unload the library under a later call of the same file.
    // Another host's call that frees the same file unloads it too; it is then loaded again.
    static QHash<QString, pluginkit::PluginCall*> loaded;
    const QString path = pluginkit::PluginPath(pluginkit::PluginNameForType(ctype::VN36B));
    pluginkit::PluginCall* kept = loaded.value(path);
    if (kept && kept->IsLoaded())
        return kept;
    auto* call = new pluginkit::PluginCall(pluginkit::PluginNameForType(ctype::VN36B));
    if (!call->Load()) {
        delete call;
        return nullptr;
    }
    loaded.insert(path, call);
    return call;
}

CCorvexProjectDatabase* ProjectDatabase()
{
    CProject* project = CurrentProject();
    return project ? project->ProjectDatabase() : nullptr;
}

bool IsAfterBaseVersion(const QString& version)
{
    return QString::compare(version, QLatin1String("02.01.00"), Qt::CaseSensitive) > 0;
}

} // namespace vn36bplugin
