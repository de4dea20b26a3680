#pragma once
// The texts of the codes in the VN36B's part of the project documentation; an empty text for any
// code not listed.
#include <QString>

#include <cstdio>

namespace vn36b {

class CVN36BContext;

// The export's frame with the controller's identity around its configuration summary; the summary
// only when the project has the controller's row. The file is flushed, not closed.
void WriteControllerDocumentation(CVN36BContext& context, FILE* report);

QString GetMonthName(int month);      // 1 "January" ... 12 "December"
QString GetDayName(int day);          // 0 "Sunday" ... 6 "Saturday", 7-9 "Special 1" ... "Special 3"
QString GetDayCodeText(int code);     // 1-31 the day, 32 "Last Day Of The Month", 33-74 "First Sunday" ...
QString GetModeName(int mode);        // 0 and 3 "No Event", 1 "Occupied", 2 "UnOccupied", 4 "StandBy"
QString GetTrendIntervalText(int seconds);  // "15Sec" ... "24hr"
QString GetShedMethodText(int method);      // "Off Continous", "Rotating", "Last Resort"

} // namespace vn36b
