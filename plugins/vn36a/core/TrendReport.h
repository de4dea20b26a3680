#pragma once
// The trends' section of the building manager's configuration report: one table with a column per
// configured trend ("TREND_2", "TREND_7", by number whatever the names) and a row per setting, between
// its title and end banner; nothing at all when no trend is configured.
#include <QString>

namespace platform {
class CReportWriter;
class CReportTable;
} // namespace platform

namespace vn36a {

class CHmrContext;
class CTrendTable;

// The table of a loaded trend table (names from the context's name table); an empty table when no
// trend is configured.
platform::CReportTable TrendReportTable(CHmrContext& context, CTrendTable& trends);
// Reads "Trend_Config" and the trend names and writes the section.
void PrintTrendConfiguration(CHmrContext& context, platform::CReportWriter& writer);
// The text beside a delta in the report: 62 and 63 "DDK", 64 "DDF", 125 "DKJ/kg", 148 "DBTU/lb", 95
// nothing, else the unit's name; the delta converted in place to the display unit.
QString FormatDelta(const QString& pointText, float& delta, bool remote);

} // namespace vn36a
