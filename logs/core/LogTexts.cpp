#include "LogTexts.h"

#include <QDate>
#include <cmath>
#include <cstdlib>

namespace qenlogs {

QString DayNumberToDateText(int dayNumber)
{
    const QDate date = QDate(1988, 3, 6).addDays(dayNumber);
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

QString MinutesToTimeText(int minutes)
{
    const int hours = (minutes / 60) % 24;
    return QString::asprintf("%02d:%02d:%02d", hours, minutes % 60, 0);
}

QString ColonsToLineBreaks(QString text)
{
    return text.replace(QLatin1Char(':'), QStringLiteral("\r\n"));
}

namespace {
// The number the text reads as, when the whole text is one.
bool ReadsAsNumber(const QString& text, double& value)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty())
        return false;
    char* end = nullptr;
    value = std::strtod(bytes.constData(), &end);
    return end && *end == '\0';
}
} // namespace

bool IsInvalidValueText(const QString& text)
{
    for (QChar c : text)
        if (QStringLiteral("#$JINF").contains(c))
            return true;
    double value = 0;
    return ReadsAsNumber(text, value) && !std::isfinite(value);
}

bool IsNoDataValueText(const QString& text)
{
    if (text.startsWith(QLatin1String("-1.#INF")))
        return true;
    double value = 0;
    return ReadsAsNumber(text, value) && std::isinf(value) && value < 0;
}

double LeadingNumber(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const double value = std::strtod(bytes.constData(), nullptr);
    return std::isfinite(value) ? value : 0;
}

TimeStampParts ParseTimeStamp(const QString& stamp)
{
    auto at = [&](int from, int length) { return stamp.mid(from, length).toInt(); };
    return {at(0, 2), at(3, 2), at(6, 4), at(12, 2), at(15, 2), at(18, 2)};
}

} // namespace qenlogs
