#include "ControlRegistry.h"

#include "Paths.h"
#include "PluginLibrary.h"

#include <QDir>
#include <QHash>
#include <mutex>

namespace platform {

namespace {
std::mutex registryMutex;
// Never destroyed: control libraries unregister from their own static destructors, which may run
// after this module's at the end of the process.
QHash<QString, ControlFactory>& registry()
{
    static auto* r = new QHash<QString, ControlFactory>;
    return *r;
}

QString normalised(QString id)
{
    id = id.trimmed().toUpper();
    if (id.startsWith('{') && id.endsWith('}'))
        id = id.mid(1, id.size() - 2);
    return id;
}
} // namespace

void registerControl(const QString& classId, ControlFactory factory)
{
    std::lock_guard lock(registryMutex);
    registry().insert(normalised(classId), std::move(factory));
}

void unregisterControl(const QString& classId)
{
    std::lock_guard lock(registryMutex);
    registry().remove(normalised(classId));
}

bool isControlRegistered(const QString& classId)
{
    std::lock_guard lock(registryMutex);
    return registry().contains(normalised(classId));
}

QObject* createControl(const QString& classId, QObject* parent)
{
    ControlFactory factory;
    {
        std::lock_guard lock(registryMutex);
        factory = registry().value(normalised(classId));
    }
    return factory ? factory(parent) : nullptr;
}

ControlRegistration::ControlRegistration(std::initializer_list<const char*> names, ControlFactory factory)
{
    for (const char* name : names) {
        m_names << QString::fromLatin1(name);
        registerControl(m_names.back(), factory);
    }
}

ControlRegistration::~ControlRegistration()
{
    for (const QString& name : std::as_const(m_names))
        unregisterControl(name);
}

bool loadControlLibrary(const QString& fileName)
{
    if (!isPlainFileName(fileName))
        return false;
    // The checks of every module we load (inside the install folder, links resolved; nobody else
    // could have written it); loaded for good: the registrations stay.
    PluginLibrary library(QDir(installDirectory()).filePath(fileName));
    library.keepLoaded();
    return library.load();
}

} // namespace platform
