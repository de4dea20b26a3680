#include "ScheduleTitles.h"

#include "ScheduleSettings.h"

#include <QStringList>

namespace timegrid::titles {

namespace {
struct Tables {
    QStringList rows{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sp1", "Sp2", "Sp3"};
    QStringList temps{"Temp1", "Temp2"};
    QStringList cols[3]{
        {"Event1", "Event2", "Event3", "Event4", "Event5", "Event6"},
        {"Occupied1", "UnOccupied1", "Occupied2", "UnOccupied2", "Event5", "Event6"},
        {"Occ 1", "UnOcc 1", "Occ 2", "UnOcc 2", "Event5", "Event6"},
    };
};

// User-interface thread only, like every control of the process.
Tables& tables()
{
    static Tables t;
    return t;
}
} // namespace

QString RowTitle(int row)
{
    return tables().rows.value(row - 1);
}

void SetRowTitle(int row, const QString& title)
{
    if (row >= 1 && row <= MaxRows)
        tables().rows[row - 1] = title;
}

QString ColTitle(int scheduleType, int col)
{
    const int type = scheduleType >= GeneralSchedule && scheduleType <= K2410Schedule ? scheduleType : GeneralSchedule;
    return tables().cols[type].value(col - 1);
}

void SetColTitle(int col, const QString& title)
{
    if (col < 1 || col > MaxEvents)
        return;
    tables().cols[GeneralSchedule][col - 1] = title;
    tables().cols[CalvaneSchedule][col - 1] = title;
}

QString TempRowTitle(int row)
{
    return tables().temps.value(row - 1);
}

void SetTempRowTitle(int row, const QString& title)
{
    if (row >= 1 && row <= MaxTempDays)
        tables().temps[row - 1] = title;
}

} // namespace timegrid::titles
