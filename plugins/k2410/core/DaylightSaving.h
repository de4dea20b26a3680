#pragma once
// The thermostat's daylight-saving period in "nciDayLghtSav": months 1 to 12, and days as codes (the
// day of the month, the last day of the month, or the first to fifth or last weekday of it).
#include <QString>
#include <QStringList>

#include <optional>

namespace pluginkit {
class CConfigImage;
class CEnumStringTable;
} // namespace pluginkit

namespace k2410 {

// 1 to 31 "1".."31", 32 "LASTDAYOFMONTH", 33 + d "FIRST_SUN".., 40 SECOND_, 47 THIRD_, 54 FOURTH_,
// 61 FIFTH_, 68 LAST_ (d: SUN 0 .. SAT 6); nothing for 0 and above 74.
std::optional<QString> DayCodeToText(int code);
// A text with an underscore by its prefix and weekday (another weekday leaves the prefix's base),
// "LASTDAYOFMONTH" 32, any other text its decimal value.
int DayTextToCode(const QString& text);
// The texts of the day lists: "1" to "31", "LASTDAYOFMONTH", then the 42 weekday texts.
QStringList DayTexts();

struct DaylightSaving {
    bool enabled = false;
    QString startMonth;
    QString startDay = QStringLiteral("FIRST_SUN");
    QString endMonth;
    QString endDay = QStringLiteral("LAST_SUN");
};

// The page's values from the stored image (months by the table's "u_month_t"); enabled when the
// stored end day, end month and start day are all set.
DaylightSaving ReadDaylightSaving(const pluginkit::CConfigImage& image, const pluginkit::CEnumStringTable& table);
// Four zeros when disabled, else the codes and months.
void WriteDaylightSaving(pluginkit::CConfigImage& image, const DaylightSaving& values,
                         const pluginkit::CEnumStringTable& table);

} // namespace k2410
