#include "DaylightSaving.h"

#include "CConfigImage.h"
#include "CEnumStringTable.h"
#include "DayCodes.h"
#include "EnumLists.h"
#include "K2410Strings.h"

namespace k2410 {

namespace {

// The thermostat keeps no "every day".
constexpr unsigned kDays = pluginkit::daycodes::kDaysOfMonth | pluginkit::daycodes::kLastDayOfMonthCode |
                           pluginkit::daycodes::kWeekdaysOfMonth;

} // namespace

std::optional<QString> DayCodeToText(int code)
{
    QString text = pluginkit::daycodes::DayText(code, kDays);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

int DayTextToCode(const QString& text)
{
    return pluginkit::daycodes::DayCode(text);
}

QStringList DayTexts()
{
    return pluginkit::daycodes::DayTexts(kDays);
}

DaylightSaving ReadDaylightSaving(const pluginkit::CConfigImage& image, const pluginkit::CEnumStringTable& table)
{
    DaylightSaving values;
    const int fallDay = image.Byte(QStringLiteral("fallDay")), fallMonth = image.Byte(QStringLiteral("fallMonth"));
    const int springDay = image.Byte(QStringLiteral("springDay")),
              springMonth = image.Byte(QStringLiteral("springMonth"));
    if (std::optional<QString> text = DayCodeToText(fallDay))
        values.endDay = *text;
    values.endMonth = fallMonth ? table.GetTextFromValue(fallMonth, lists::Month()) : LoadString(IDS_OCTOBER);
    if (std::optional<QString> text = DayCodeToText(springDay))
        values.startDay = *text;
    values.startMonth = springMonth ? table.GetTextFromValue(springMonth, lists::Month()) : LoadString(IDS_APRIL);
    values.enabled = fallDay != 0 && fallMonth != 0 && springDay != 0;
    return values;
}

void WriteDaylightSaving(pluginkit::CConfigImage& image, const DaylightSaving& values,
                         const pluginkit::CEnumStringTable& table)
{
    const auto month = [&](const QString& text) {
        return std::uint8_t(table.GetValueFromText(text, lists::Month()));
    };
    image.SetByte(QStringLiteral("fallDay"), values.enabled ? std::uint8_t(DayTextToCode(values.endDay)) : 0);
    image.SetByte(QStringLiteral("fallMonth"), values.enabled ? month(values.endMonth) : 0);
    image.SetByte(QStringLiteral("springDay"), values.enabled ? std::uint8_t(DayTextToCode(values.startDay)) : 0);
    image.SetByte(QStringLiteral("springMonth"), values.enabled ? month(values.startMonth) : 0);
}

} // namespace k2410
