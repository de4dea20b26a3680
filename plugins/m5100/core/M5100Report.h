#pragma once
// The M5100's section of the project documentation: keyboard and display, set points, system
// configuration, the weekly schedule and the scheduled controllers, from the project's images.
#include <QString>

#include <cstdio>

namespace m5100 {

class M5100CallContext;

// Hours and minutes as the report prints them: "hh:mmam" up to 11:59, 12:mm as "12:mmpm", hour 0 as
// "12:mmam"; an event at 0:00 (no event) is seven blanks.
QString ReportTime(int hours, int minutes);
void WriteReport(const M5100CallContext& context, FILE* report);

} // namespace m5100
