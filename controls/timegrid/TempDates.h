#pragma once
// The dates of a temporary day: six bytes (start year code, month, day, stop year code, month, day)
// written as 12 hexadecimal digits, and their texts.
#include <QString>

namespace timegrid {

inline constexpr const char* NoTempDates = "000000000000";

struct DateCodes {
    int yearCode = 0; // 97 to 99 for 1997 to 1999, 0 to 96 for 2000 to 2096, 100 every year
    int month = 0; // 1 to 12, 0 every month
    int day = 0; // 1 to 31; 33 to 74 a weekday of a week of the month; 75 all days
};

struct TempDates {
    DateCodes start;
    DateCodes stop;
};

TempDates DecodeTempDates(const QString& digits);
QString EncodeTempDates(const TempDates& dates);

int YearFromCode(int yearCode);
int YearCode(int year);

QString MonthName(int month);
// "1" to "31", "FIRST_Sun" .. "LAST_Sat" (with the process's weekday titles), "ALL_DAYS"; else empty.
QString SpecialDayName(int day);
QString YearCodeName(int yearCode);
// The date text of temporary day dayNumber (from 1); empty when a start or stop day is 0.
QString FormatTempDates(int dayNumber, const QString& digits);

} // namespace timegrid
