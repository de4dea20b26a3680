#include "AlarmLayout.h"

#include "CCorvexGenericDatabase.h"

namespace monitoring {

QHash<unsigned, QString> GroupBoxNames(int controllerType)
{
    QList<unsigned int> ids;
    QStringList names;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetGroupBoxNames(controllerType, ids, names);
    QHash<unsigned, QString> byId;
    for (qsizetype i = 0; i < ids.size() && i < names.size(); ++i)
        byId.insert(ids[i], names[i]);
    return byId;
}

QList<GroupBox> GroupBoxes(const QList<MonitorPointInfo>& points, const QHash<unsigned, QString>& names)
{
    QList<GroupBox> boxes;
    int top[2] = {3, 3};
    int lastHeight = 0;
    int counted = 0;
    int groupColumn = 0;
    for (int i = 0; i < points.size(); ++i) {
        const MonitorPointInfo& point = points[i];
        if (i == 0 || point.GroupBoxID != points[i - 1].GroupBoxID)
            groupColumn = i == 0 ? 0 : point.ColNo & 1;
        ++counted;
        const bool ends = i + 1 == points.size() || points[i + 1].GroupBoxID != point.GroupBoxID;
        if (!ends)
            continue;
        if (point.GroupBoxID == 0) {
            top[groupColumn] = 3 + lastHeight;
            continue;
        }
        const auto name = names.constFind(unsigned(point.GroupBoxID));
        if (name == names.constEnd())
            continue; // no name: no box, the points keep their places
        const int x = (point.ColNo & 1) == 0 ? 4 : 272;
        const int y = top[groupColumn] + 3;
        const int height = 17 * counted + 15;
        boxes << GroupBox{QRect(x, y, 258, height), *name};
        top[groupColumn] = y + height;
        lastHeight = height;
        counted = 0;
    }
    return boxes;
}

std::optional<AlarmWord> AlarmWordOf(const QString& text)
{
    const QString upper = text.toUpper();
    if (upper == QLatin1String("TRUE") || upper == QLatin1String("ON") || upper == QLatin1String("ALARM"))
        return AlarmWord{QStringLiteral("ALARM"), AlarmState::Alarm};
    if (upper == QLatin1String("FALSE") || upper == QLatin1String("OFF") || upper == QLatin1String("NORMAL"))
        return AlarmWord{QStringLiteral("NORMAL"), AlarmState::Normal};
    return std::nullopt;
}

} // namespace monitoring
