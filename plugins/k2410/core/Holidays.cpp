#include "Holidays.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CEnumStringTable.h"
#include "CK2410Context.h"
#include "ControllerModels.h"
#include "DaylightSaving.h"
#include "EnumLists.h"
#include "K2410Strings.h"
#include "StoreScope.h"
#include "ThermostatImages.h"

namespace k2410 {

namespace {

const QString kHolidays = QStringLiteral("nciHolSched");
constexpr int kWidth = 70;

QString Field(const char* stem, int slot)
{
    return QStringLiteral("holiday%1%2").arg(slot).arg(QLatin1String(stem));
}

} // namespace

QStringList HolidayDayRules()
{
    return DayTexts().mid(31);
}

CHolidayTable::CHolidayTable(const pluginkit::CEnumStringTable& months) : m_months(months) {}

const std::array<CHolidayEntry, 6>& CHolidayTable::USHolidays()
{
    static const std::array<CHolidayEntry, 6> holidays = {{
        {LoadString(IDS_JANUARY), QStringLiteral("1"), 1},
        {LoadString(IDS_MAY), QStringLiteral("LAST_MON"), 1},
        {LoadString(IDS_JULY), QStringLiteral("4"), 1},
        {LoadString(IDS_SEPTEMBER), QStringLiteral("FIRST_MON"), 1},
        {LoadString(IDS_NOVEMBER), QStringLiteral("FOURTH_THU"), 2},
        {LoadString(IDS_DECEMBER), QStringLiteral("24"), 2},
    }};
    return holidays;
}

QStringList CHolidayTable::USHolidayNames()
{
    QStringList names;
    for (int id : {IDS_US_JANUARY_1, IDS_US_MEMORIAL_DAY, IDS_US_JULY_4, IDS_US_LABOR_DAY, IDS_US_THANKSGIVING,
                   IDS_US_CHRISTMAS})
        names << LoadString(id);
    return names;
}

void CHolidayTable::Read(const ControllerData& thermostat)
{
    m_slots = {};
    QString hex;
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->GetFVDataFromProjDbs(thermostat.Network_ID, thermostat.Subnet_ID,
                                                                   thermostat.Controller_ID, kHolidays, hex))
        Decode(hex);
}

bool CHolidayTable::Decode(const QString& hex)
{
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::FromHex(ctype::K2410, pluginkit::ImageKind::FV,
                                                                          kHolidays, hex);
    if (!image.IsKnown() || hex.isEmpty())
        return false;
    for (int i = 1; i <= kHolidaySlots; ++i) {
        CHolidayEntry& slot = m_slots[std::size_t(i - 1)];
        slot.duration = image.Byte(Field("Duration", i));
        slot.day = DayCodeToText(image.Byte(Field("Day", i))).value_or(QString());
        slot.month = m_months.GetTextFromValue(image.Byte(Field("Month", i)), lists::Month());
    }
    return true;
}

std::optional<QString> CHolidayTable::Encode() const
{
    unsigned char type = ctype::K2410;
    QString name = kHolidays, defaultImage;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetFVDataFromGenDbs(type, name, defaultImage))
        return std::nullopt;
    pluginkit::CConfigImage image =
        pluginkit::CConfigImage::FromHex(ctype::K2410, pluginkit::ImageKind::FV, kHolidays, defaultImage);
    if (!image.IsKnown())
        return std::nullopt;
    for (int i = 1; i <= kHolidaySlots; ++i) {
        const CHolidayEntry& slot = m_slots[std::size_t(i - 1)];
        const int month = slot.month.isEmpty() ? 0 : m_months.GetValueFromText(slot.month, lists::Month());
        image.SetByte(Field("Month", i), std::uint8_t(std::max(month, 0)));
        image.SetByte(Field("Day", i), std::uint8_t(DayTextToCode(slot.day)));
        image.SetByte(Field("Duration", i), std::uint8_t(slot.duration & 0xFF));
    }
    return image.Hex();
}

bool CHolidayTable::Store(pluginkit::CImageSet& images, const ControllerData& thermostat) const
{
    const std::optional<QString> hex = Encode();
    if (!hex)
        return pluginkit::RefuseStore(kHolidays, QLatin1String(kNoCatalogueDefault));
    // A thermostat without a stored table is offered ten free slots: what is added into them is kept.
    pluginkit::CConfigImage* image = HeldImageToStore(images, thermostat, kHolidays);
    if (!image)
        return false;
    image->SetHex(*hex);
    return true;
}

int CHolidayTable::Configured() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const CHolidayEntry& e) { return !e.IsFree(); }));
}

QString CHolidayTable::ListText(const CHolidayEntry& entry) const
{
    const QStringList names = USHolidayNames();
    for (std::size_t i = 0; i < USHolidays().size(); ++i)
        if (USHolidays()[i].Same(entry))
            return names[qsizetype(i)];
    return QStringLiteral("%1 %2 for %3 day(s)").arg(entry.month, entry.day).arg(entry.duration);
}

CHolidayTable::AddResult CHolidayTable::Add(const CHolidayEntry& entry, int& slot)
{
    if (Configured() == kHolidaySlots)
        return AddResult::Full;
    for (const CHolidayEntry& held : m_slots)
        if (held.Same(entry))
            return AddResult::Duplicate;
    for (int i = 0; i < kHolidaySlots; ++i)
        if (m_slots[std::size_t(i)].IsFree()) {
            m_slots[std::size_t(i)] = entry;
            slot = i;
            return AddResult::Added;
        }
    return AddResult::NoFreeSlot;
}

void CHolidayTable::Clear(int slot)
{
    if (slot >= 0 && slot < kHolidaySlots)
        m_slots[std::size_t(slot)] = {};
}

CHolidayTable::LoadResult CHolidayTable::LoadUSHolidays(QList<int>& taken)
{
    if (Configured() == kHolidaySlots)
        return LoadResult::Full;
    const auto& holidays = USHolidays();
    for (std::size_t h = 0; h < holidays.size(); ++h) {
        int slot = -1;
        if (Add(holidays[h], slot) == AddResult::Added)
            taken << slot;
        if (Configured() == kHolidaySlots)
            return h + 1 == holidays.size() ? LoadResult::Loaded : LoadResult::Partly;
    }
    return LoadResult::Loaded;
}

void WriteHolidaySummary(CK2410Context& context, platform::CReportWriter& writer)
{
    writer.WriteTitle(LoadString(IDS_HOLIDAY_TITLE), kWidth);
    CHolidayTable table(context.EnumTable());
    table.Read(context.m_CurrentController);
    if (table.Configured() == 0)
        writer.WriteHeading(LoadString(IDS_NO_HOLIDAYS), 0);
    for (const CHolidayEntry& slot : table.Slots())
        if (!slot.IsFree())
            writer.WriteHeading(table.ListText(slot), 0);
    writer.WriteBanner(LoadString(IDS_HOLIDAY_END), kWidth);
}

} // namespace k2410
