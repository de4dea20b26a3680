#include "OleDate.h"

#include <cmath>

namespace vn36b {

namespace {
const QDate kEpoch(1899, 12, 30);
}

QDateTime FromOleDate(double value)
{
    const double days = std::floor(value);
    const qint64 seconds = std::llround((value - days) * 86400.0);
    return QDateTime(kEpoch.addDays(qint64(days)), QTime(0, 0)).addSecs(seconds);
}

double ToOleDate(const QDateTime& dateTime)
{
    const qint64 days = kEpoch.daysTo(dateTime.date());
    return double(days) + double(QTime(0, 0).secsTo(dateTime.time())) / 86400.0;
}

} // namespace vn36b
