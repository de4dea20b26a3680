#include "SensorNames.h"

namespace wavercv {

bool IsValidSensorName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                           u == u'_' || u == u' ';
        if (!plain)
            return false;
    }
    return true;
}

bool IsDuplicateSensorName(const QStringList& rowNames, int row)
{
    const QString name = rowNames.value(row).trimmed();
    for (int other = 0; other < rowNames.size(); ++other)
        if (other != row && rowNames[other].trimmed() == name)
            return true;
    return false;
}

QString MakeDefaultSensorName(const QStringList& names)
{
    for (int k = 1;; ++k) {
        const QString name = QStringLiteral("K2470CWallModule%1").arg(k);
        if (!names.contains(name))
            return name;
    }
}

} // namespace wavercv
