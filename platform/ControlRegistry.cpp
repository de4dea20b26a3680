#include "ControlRegistry.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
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
    const QString path = QDir(installDirectory()).filePath(fileName);
    if (!QFileInfo(path).isFile())
        return false;
    // A library object that goes does not unload its library: the registrations stay.
    QLibrary library(path);
    return library.load();
}

} // namespace platform
