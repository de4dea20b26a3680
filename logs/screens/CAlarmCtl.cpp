#include "CAlarmCtl.h"

#include "AlarmIds.h"

namespace qenlogs {

QString CAlarmCtl::ClassId()
{
    return QString::fromLatin1(alarmctl::ControlClassId);
}

} // namespace qenlogs
