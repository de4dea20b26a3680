// While the library is loaded, hosts create the control by its class id or ProgID, and the property
// page by its own.
#include "AlarmIds.h"
#include "CAlarmCtrl.h"
#include "CAlarmPropPage.h"
#include "ControlRegistry.h"

namespace alarmctl {

namespace {
QObject* makeControl(QObject* parent)
{
    auto* widget = qobject_cast<QWidget*>(parent);
    if (parent && !widget)
        return nullptr;
    return new CAlarmCtrl(widget);
}

QObject* makePropPage(QObject* parent)
{
    return new CAlarmPropPage(parent);
}

const char* const controlNames[] = {ControlClassId, ControlProgId};
const char* const pageNames[] = {PropPageClassId, PropPageProgId};

struct Registrations {
    Registrations()
    {
        for (const char* name : controlNames)
            platform::registerControl(QString::fromLatin1(name), makeControl);
        for (const char* name : pageNames)
            platform::registerControl(QString::fromLatin1(name), makePropPage);
    }
    ~Registrations()
    {
        for (const char* name : controlNames)
            platform::unregisterControl(QString::fromLatin1(name));
        for (const char* name : pageNames)
            platform::unregisterControl(QString::fromLatin1(name));
    }
};
const Registrations registrations;
} // namespace

} // namespace alarmctl
