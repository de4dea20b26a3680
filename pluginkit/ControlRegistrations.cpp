// The kit's hosted controls are created by class id: the grid under both ids its hosts use, and the
// calendar. Registered while the library is loaded.
#include "CMsacal70.h"
#include "CSpreadSheet.h"
#include "ControlRegistry.h"
#include "SpreadIds.h"

namespace pluginkit {

namespace {
template <class Control> QObject* make(QObject* parent)
{
    auto* widget = qobject_cast<QWidget*>(parent);
    if (parent && !widget)
        return nullptr;
    return new Control(widget);
}

struct Registrations {
    Registrations()
    {
        platform::registerControl(QString::fromLatin1(SpreadSheetClassId), make<CSpreadSheet>);
        platform::registerControl(QString::fromLatin1(SpreadSheetClassIdVN36B), make<CSpreadSheet>);
        platform::registerControl(QString::fromLatin1(CalendarClassId), make<CMsacal70>);
    }
    ~Registrations()
    {
        platform::unregisterControl(QString::fromLatin1(SpreadSheetClassId));
        platform::unregisterControl(QString::fromLatin1(SpreadSheetClassIdVN36B));
        platform::unregisterControl(QString::fromLatin1(CalendarClassId));
    }
};
const Registrations registrations;
} // namespace

} // namespace pluginkit
