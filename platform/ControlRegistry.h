#pragma once
// Hosted controls are created by class identifier, as a host names them; the control libraries
// register their factories.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

using ControlFactory = std::function<QObject*(QObject* parent)>;

// Class identifiers compare without regard to case and braces.
void registerControl(const QString& classId, ControlFactory factory);
void unregisterControl(const QString& classId);
bool isControlRegistered(const QString& classId);
// Null when no control of that class is registered.
QObject* createControl(const QString& classId, QObject* parent = nullptr);

// A control library's registrations: the factory under each name while the object lives (a static
// of the library, so from its loading to its unloading).
class ControlRegistration {
public:
    ControlRegistration(std::initializer_list<const char*> names, ControlFactory factory);
    ~ControlRegistration();
    ControlRegistration(const ControlRegistration&) = delete;
    ControlRegistration& operator=(const ControlRegistration&) = delete;

private:
    QStringList m_names;
};

// Loads a control library of the install folder by its file name ("Timegrid.so"); it registers its
// controls as it loads and stays loaded for the rest of the process. False when it is missing or
// cannot be loaded.
bool loadControlLibrary(const QString& fileName);

} // namespace platform
