#include "ScheduleRules.h"

#include "PluginRules.h"
#include "ReportHelpers.h"

#include <algorithm>

namespace vn36b {

const char* const kDayRowHeadings[kWeeklyDays] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Spe1", "Spe2", "Spe3"};

QStringList DayNames()
{
    return pluginkit::WeekdayNames() << QStringLiteral("Special 1") << QStringLiteral("Special 2")
                                     << QStringLiteral("Special 3");
}

bool IsValidScheduleName(const QString& name)
{
    return pluginkit::IsValidName(name);
}

int ModeCodeFromPosition(int position)
{
    static constexpr int codes[] = {1, 2, 4, 0};
    return position >= 0 && position < 4 ? codes[position] : 0;
}

int ModePositionFromCode(int code, int fallback)
{
    switch (code) {
    case 1: return ModeOccupied;
    case 2: return ModeUnOccupied;
    case 4: return ModeStandBy;
    case 0:
    case 3: return ModeNoEvent;
    }
    return fallback;
}

DayBar PaintDayBar(const std::vector<BarEvent>& events)
{
    std::vector<BarEvent> sorted = events;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BarEvent& a, const BarEvent& b) { return a.startMinutes / 4 < b.startMinutes / 4; });
    DayBar bar;
    bar.fill(ModeNoEvent);
    for (const BarEvent& event : sorted) {
        if (event.position == ModeNoEvent)
            continue;
        for (int cell = std::max(0, event.startMinutes / 4); cell < kDayCells; ++cell)
            bar[size_t(cell)] = event.position;
    }
    return bar;
}

QStringList HolidayDayTexts()
{
    static const char* const weeks[] = {"First", "Second", "Third", "Fourth", "Fifth", "Last"};
    QStringList texts;
    for (int day = 1; day <= 31; ++day)
        texts << QString::number(day);
    texts << QStringLiteral("Last Day Of The Month");
    for (const char* week : weeks)
        for (int day = 0; day < 7; ++day)
            texts << QString::fromLatin1(week) + QLatin1Char(' ') + pluginkit::WeekdayName(day) + QLatin1Char(' ');
    // Only the very last item has no trailing space.
    texts.last().chop(1);
    return texts;
}

bool IsHolidayDateValid(int month, int dayCode)
{
    switch (month) {
    case 2: return dayCode != 30 && dayCode != 31;
    case 4:
    case 6:
    case 9:
    case 11: return dayCode != 31;
    }
    return true;
}

bool IsWeeklyInUse(const CGlobalScheduleConfigMap& globals, int arrayIndex)
{
    for (const auto& [name, global] : globals) {
        if (!global || global->nGlobalSchedType != CGlobalScheduleConfig::Master)
            continue;
        for (const CWeeklyMapEntry& entry : global->WeeklyMap)
            if (entry.nWeeklyArrayIndex == arrayIndex)
                return true;
    }
    return false;
}

bool IsHolidayInUse(const CGlobalScheduleConfigMap& globals, int arrayIndex)
{
    for (const auto& [name, global] : globals)
        if (global && std::find(std::begin(global->nHolidayArrayIndex), std::end(global->nHolidayArrayIndex),
                                arrayIndex) != std::end(global->nHolidayArrayIndex))
            return true;
    return false;
}

bool IsTemporaryInUse(const CGlobalScheduleConfigMap& globals, int arrayIndex)
{
    for (const auto& [name, global] : globals)
        if (global && std::find(std::begin(global->nTemporaryArrayIndex), std::end(global->nTemporaryArrayIndex),
                                arrayIndex) != std::end(global->nTemporaryArrayIndex))
            return true;
    return false;
}

} // namespace vn36b
