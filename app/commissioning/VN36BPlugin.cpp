#include "VN36BPlugin.h"

#include <QHash>
#include <memory>

namespace vn36bplugin {

pluginkit::PluginCall* Load()
{
    static QHash<QString, std::shared_ptr<pluginkit::PluginCall>> loaded;
    const QString path = pluginkit::PluginPath(QStringLiteral("vn36bconfig"));
    auto found = loaded.find(path);
    if (found != loaded.end() && found.value()->IsLoaded())
        return found.value().get();
    auto call = std::make_shared<pluginkit::PluginCall>(QStringLiteral("vn36bconfig"));
    if (!call->Load())
        return nullptr;
    loaded.insert(path, call);
    return call.get();
}

bool IsAfterBaseVersion(const QString& version)
{
    return QString::compare(version, QLatin1String("02.01.00"), Qt::CaseSensitive) > 0;
}

} // namespace vn36bplugin
