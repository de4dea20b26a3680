#include "WeeklySchedule.h"

#include "CCorvexProjectDatabase.h"

namespace m5100 {

QString ReadSchedFile(const ControllerData& controller)
{
    QString text;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetFVDataFromProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                               QStringLiteral("SchedFile"), text);
    return text;
}

QString ReorderSchedule(const QString& text)
{
    constexpr int swap[] = {0, 2, 1, 3};
    QString out = text.left(10);
    for (int day = 0; day < 7; ++day)
        for (int column = 0; column < 4; ++column) {
            const int at = 10 + (4 * day + swap[column]) * 6;
            if (at + 6 <= text.size())
                out += text.mid(at, 6);
        }
    return out;
}

QString ControlTextOf(const QString& image)
{
    return ReorderSchedule(QLatin1String(kScheduleHeader) + image);
}

QString ImageOf(const QString& controlText)
{
    return ReorderSchedule(controlText).right(kScheduleHexLength);
}

} // namespace m5100
