#include "ErrorLog.h"

#include "PointValues.h"

namespace monitoring {

const MonitorNVInfo* ErrorLogEntry(const TabInfo& tab)
{
    for (const MonitorNVInfo& entry : tab.NVList)
        if (entry.NVName == QLatin1String(kErrorLogNV))
            return &entry;
    return tab.NVList.isEmpty() ? nullptr : &tab.NVList.last();
}

QStringList StandingErrors(const PointAccess& access, const TabInfo& tab)
{
    QStringList labels;
    const MonitorNVInfo* entry = ErrorLogEntry(tab);
    if (!entry)
        return labels;
    for (const MonitorPointInfo& point : tab.Points) {
        if (point.FieldType != 1)
            continue;
        if (access.EnumValue(point, *entry).value_or(QString()) == QLatin1String(kErrorState))
            labels << point.Label;
    }
    return labels;
}

} // namespace monitoring
