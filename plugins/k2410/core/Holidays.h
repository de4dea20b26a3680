#pragma once
// The Holidays page's work without its window: the thermostat's ten yearly holiday slots in
// "nciHolSched" (a month, a day code and a duration in days each), the six U.S. holidays, the texts
// the list shows, adding, removing and loading the U.S. holidays, and the page's report section.
#include "CReportWriter.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace pluginkit {
class CEnumStringTable;
class CImageSet;
}

namespace k2410 {

class CK2410Context;

inline constexpr int kHolidaySlots = 10;
inline constexpr int kHolidayTextLength = 60;

struct CHolidayEntry {
    QString month; // a text of "u_month_t"
    QString day;   // a day code's text
    int duration = 0;
    bool IsFree() const { return duration == 0 || month.isEmpty() || day.isEmpty(); }
    bool Same(const CHolidayEntry& other) const
    {
        return month == other.month && day == other.day && duration == other.duration;
    }
};

// The day rules of the weekday mode: "LASTDAYOFMONTH", then "FIRST_SUN" to "LAST_SAT".
QStringList HolidayDayRules();

class CHolidayTable {
public:
    explicit CHolidayTable(const pluginkit::CEnumStringTable& months);

    // The stored image decoded into ten slots; none stored: ten free slots.
    void Read(const ControllerData& thermostat);
    // A hex text of the image decoded into the slots; false (slots as they were) when it is none.
    bool Decode(const QString& hex);
    // The catalogue's default image with the ten slots; nothing when there is no default image.
    std::optional<QString> Encode() const;
    // Into "nciHolSched" of the images of the store that runs (a thermostat without one is given the
    // catalogue's); false when the store was refused.
    bool Store(pluginkit::CImageSet& images, const ControllerData& thermostat) const;

    const std::array<CHolidayEntry, kHolidaySlots>& Slots() const { return m_slots; }
    int Configured() const;
    // What the list shows for a slot: the U.S. holiday's name, or "<month> <day> for <n> day(s)".
    QString ListText(const CHolidayEntry& entry) const;

    enum class AddResult { Added, Full, Duplicate, NoFreeSlot };
    // The slot taken is in slot.
    AddResult Add(const CHolidayEntry& entry, int& slot);
    void Clear(int slot);
    enum class LoadResult { Loaded, Full, Partly };
    // The slots the U.S. holidays took, with their names.
    LoadResult LoadUSHolidays(QList<int>& taken);

    static const std::array<CHolidayEntry, 6>& USHolidays();
    static QStringList USHolidayNames();

private:
    const pluginkit::CEnumStringTable& m_months;
    std::array<CHolidayEntry, kHolidaySlots> m_slots;
};

void WriteHolidaySummary(CK2410Context& context, platform::CReportWriter& writer);

} // namespace k2410
