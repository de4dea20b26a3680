#include "VN36BPlugin.h"

#include "CProject.h"
#include "CWorkspace.h"
#include "ControllerModels.h"

#include <QHash>

namespace vn36bplugin {

pluginkit::PluginCall* Load()
{
    // Never destroyed, nor the table that holds them: freeing one call would unload the library
    // under a later call of the same file.
    static auto& loaded = *new QHash<QString, pluginkit::PluginCall*>;
    pluginkit::PluginCall*& kept = loaded[pluginkit::PluginPath(pluginkit::PluginNameForType(ctype::VN36B))];
    if (!kept)
        kept = new pluginkit::PluginCall(pluginkit::PluginNameForType(ctype::VN36B));
    // Another host's call that frees the same file unloads it too; the kept call then loads it again.
    return kept->IsLoaded() || kept->Load() ? kept : nullptr;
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
