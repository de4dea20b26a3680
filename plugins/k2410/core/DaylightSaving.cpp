#include "DaylightSaving.h"

#include "CConfigImage.h"
#include "CEnumStringTable.h"
#include "EnumLists.h"
#include "K2410Strings.h"

namespace k2410 {

namespace {

struct Ordinal {
    const char* prefix;
    int base;
};
constexpr Ordinal kOrdinals[] = {{"FIRST", 33}, {"SECOND", 40}, {"THIRD", 47}, {"FOURTH", 54}, {"FIFTH", 61}, {"LAST", 68}};
constexpr const char* kWeekdays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr int kLastDayOfMonth = 32;
const QString kLastDayText = QStringLiteral("LASTDAYOFMONTH");

} // namespace

std::optional<QString> DayCodeToText(int code)
{
    if (code >= 1 && code <= 31)
        return QString::number(code);
    if (code == kLastDayOfMonth)
        return kLastDayText;
    for (const Ordinal& ordinal : kOrdinals)
        if (code >= ordinal.base && code < ordinal.base + 7)
            return QLatin1String(ordinal.prefix) + QLatin1Char('_') + QLatin1String(kWeekdays[code - ordinal.base]);
    return std::nullopt;
}

int DayTextToCode(const QString& text)
{
    const qsizetype underscore = text.indexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        const QString prefix = text.left(underscore), weekday = text.mid(underscore + 1);
        int code = 0;
        for (const Ordinal& ordinal : kOrdinals)
            if (prefix == QLatin1String(ordinal.prefix))
                code = ordinal.base;
        for (int d = 0; d < 7; ++d)
            if (weekday == QLatin1String(kWeekdays[d]))
                code += d;
        return code;
    }
    if (text == kLastDayText)
        return kLastDayOfMonth;
    return text.toInt();
}

QStringList DayTexts()
{
    QStringList texts;
    for (int code = 1; code <= 74; ++code)
        texts << *DayCodeToText(code);
    return texts;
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
