#include "NameUse.h"

#include "CHmrContext.h"

namespace vn36a {

namespace {

template <class Table> bool Holds(const Table& table, const QString& name)
{
    for (const QString& entry : table)
        if (entry.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool IsObjectNameInUse(const CHmrContext& context, const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return false;
    if (context.m_CurrentController.Controller_Name.trimmed().compare(name, Qt::CaseInsensitive) == 0)
        return true;
    const EntryNames& n = context.m_names;
    return Holds(n.m_strFlexLoopName, name) || Holds(n.m_strSSLoopName, name) || Holds(n.m_strSchedName, name) ||
           Holds(n.m_strExceptionName, name) || Holds(n.m_strRuntimeName, name) || Holds(n.m_strTrendName, name) ||
           Holds(n.m_strBypassName, name) || Holds(n.m_strDigitalAlarmName, name) ||
           Holds(n.m_strAnalogAlarmName, name);
}

} // namespace vn36a
