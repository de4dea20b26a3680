#include "TextNumbers.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace rotavel {

std::int32_t leadingInteger(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            value = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(value);
}

double leadingNumber(const QString& text)
{
    int i = 0;
    auto at = [&](int k) { return k < text.size() ? text[k].unicode() : 0; };
    while (at(i) == ' ' || at(i) == '\t' || at(i) == '\n' || at(i) == '\r')
        ++i;
    int start = i;
    if (at(i) == '-' || at(i) == '+')
        ++i;
    bool digits = false;
    while (at(i) >= '0' && at(i) <= '9') {
        ++i;
        digits = true;
    }
    if (at(i) == '.') {
        int k = i + 1;
        while (at(k) >= '0' && at(k) <= '9') {
            ++k;
            digits = true;
        }
        i = k;
    }
    if (!digits)
        return 0;
    int end = i;
    if (at(i) == 'e' || at(i) == 'E') {
        int k = i + 1;
        if (at(k) == '-' || at(k) == '+')
            ++k;
        if (at(k) >= '0' && at(k) <= '9') {
            while (at(k) >= '0' && at(k) <= '9')
                ++k;
            end = k;
        }
    }
    bool ok = false;
    double value = text.mid(start, end - start).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

std::int64_t roundToInteger(double value)
{
    double r = roundHalfEven(value);
    if (!std::isfinite(r))
        return 0;
    if (r > double(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    if (r < double(std::numeric_limits<std::int64_t>::min()))
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(r);
}

QString formatFixed(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', std::max(0, decimals));
}

QString formatGeneral(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return locale.toString(qint64(value));
    return locale.toString(value, 'g', 15);
}

QString decimalFormatName(int decimals)
{
    if (decimals <= 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(decimals, '0');
}

QString formatWith(double value, const QString& formatName)
{
    int point = formatName.indexOf('.');
    int decimals = point < 0 ? 0 : int(formatName.size()) - point - 1;
    return formatFixed(value, decimals);
}

} // namespace rotavel
