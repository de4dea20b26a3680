#pragma once
// Dates as the controller's records keep them: days since 30 December 1899, the time of day as the
// fraction, in local time.
#include <QDateTime>

namespace vn36b {

QDateTime FromOleDate(double value);
double ToOleDate(const QDateTime& dateTime);

} // namespace vn36b
