#include "ExceptionTable.h"

#include "CConfigImage.h"

namespace vn36a {

namespace {

struct FieldOf {
    const char* base;
    std::uint8_t ExceptionEntry::*member;
};
constexpr FieldOf kFields[] = {
    {"Start_Date_", &ExceptionEntry::startDay}, {"Start_Month_", &ExceptionEntry::startMonth},
    {"Start_Year_", &ExceptionEntry::startYear}, {"End_Date_", &ExceptionEntry::endDay},
    {"End_Month_", &ExceptionEntry::endMonth},   {"End_Year_", &ExceptionEntry::endYear},
    {"Sched_List_", &ExceptionEntry::schedules}, {"Sched_Day_", &ExceptionEntry::dayRow},
};

} // namespace

ExceptionFormat ExceptionEntry::Format() const
{
    if (!IsConfigured())
        return ExceptionFormat::Unconfigured;
    const bool byStop = endDay != 0;
    const int day = byStop ? endDay : startDay;
    const int year = byStop ? endYear : startYear;
    if (day >= 1 && day <= 31)
        return year == 100 ? ExceptionFormat::RecurringDate : ExceptionFormat::Date;
    return ExceptionFormat::DayOfWeekOfMonth;
}

ExceptionEntry ReadException(const pluginkit::CConfigImage& image, int n)
{
    ExceptionEntry entry;
    for (const FieldOf& field : kFields) {
        std::uint8_t value = 0;
        image.Read(pluginkit::CConfigImage::Indexed(QLatin1String(field.base), n + 1), value);
        entry.*field.member = value;
    }
    return entry;
}

ExceptionEntries ReadExceptions(const pluginkit::CConfigImage& image)
{
    ExceptionEntries entries;
    for (int n = 0; n < int(entries.size()); ++n)
        entries[n] = ReadException(image, n);
    return entries;
}

bool WriteExceptions(pluginkit::CConfigImage& image, const ExceptionEntries& entries)
{
    bool written = image.SetByte(QStringLiteral("Num_Of_Exceptions"), models::vn36a::kExceptions);
    written = image.SetByte(QStringLiteral("Sched_List_Size"), 1) && written;
    for (int n = 0; n < int(entries.size()); ++n)
        for (const FieldOf& field : kFields)
            written = image.SetByte(pluginkit::CConfigImage::Indexed(QLatin1String(field.base), n + 1),
                                    entries[n].*field.member) &&
                      written;
    return written;
}

} // namespace vn36a
