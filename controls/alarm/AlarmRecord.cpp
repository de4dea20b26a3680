#include "AlarmRecord.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace alarmctl {

namespace {

const QString separator = QStringLiteral("$$");

int atoiField(const QString& field)
{
    const QByteArray bytes = field.toUtf8();
    const long value = std::strtol(bytes.constData(), nullptr, 10);
    return int(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Cuts the next field off the rest; once a field has no separator behind it, it and every later
// field are empty.
class FieldReader {
public:
    explicit FieldReader(const QString& text) : m_rest(text) {}
    QString next()
    {
        if (m_exhausted)
            return {};
        const qsizetype end = m_rest.indexOf(separator);
        if (end < 0) {
            m_exhausted = true;
            return {};
        }
        const QString field = m_rest.left(end);
        m_rest = m_rest.mid(end + separator.size());
        return field;
    }

private:
    QString m_rest;
    bool m_exhausted = false;
};

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

AlarmRecord ParseAlarmString(const QString& alarmString)
{
    AlarmRecord record;
    FieldReader fields(alarmString);
    record.kind = atoiField(fields.next());
    const QStringList date = fields.next().split(QLatin1Char('-'));
    const QStringList time = fields.next().split(QLatin1Char(':'));
    record.priority = atoiField(fields.next());
    record.network = fields.next();
    record.device = fields.next();
    if (record.kind == DeviceAlarm) {
        record.description = fields.next();
    } else if (record.kind == LimitAlarm) {
        record.point = fields.next();
        record.limit = fields.next();
        record.value = fields.next();
        record.unit = fields.next();
        record.description = fields.next();
    } else {
        record.point = fields.next();
        record.description = fields.next();
    }

    auto part = [](const QStringList& parts, int i) { return i < parts.size() ? atoiField(parts[i]) : 0; };
    record.month = part(date, 0);
    record.day = part(date, 1);
    record.year = part(date, 2);
    record.hour = part(time, 0);
    record.minute = part(time, 1);
    record.second = part(time, 2);
    const QDate d(record.year, record.month, record.day);
    const QTime t(record.hour, record.minute, record.second);
    if (d.isValid() && t.isValid())
        record.generated = QDateTime(d, t);
    record.acknowledged = 0;
    return record;
}

QString FormatAlarmDate(const AlarmRecord& record)
{
    return twoDigits(record.month) + QLatin1Char('/') + twoDigits(record.day) + QLatin1Char('/') +
           QStringLiteral("%1").arg(record.year, 4, 10, QLatin1Char('0'));
}

QString FormatAlarmTime(const AlarmRecord& record)
{
    const bool afternoon = record.hour >= 13 && record.hour <= 23;
    const int hour = afternoon ? record.hour - 12 : record.hour;
    return twoDigits(hour) + QLatin1Char(':') + twoDigits(record.minute) + QLatin1Char(':') +
           twoDigits(record.second) + (afternoon ? QStringLiteral(" pm") : QStringLiteral(" am"));
}

QString DisplayUnit(const AlarmRecord& record)
{
    return record.unit.compare(QLatin1String("Not Assigned"), Qt::CaseInsensitive) == 0 ? QStringLiteral("No Units")
                                                                                       : record.unit;
}

QString FormatAlarmLine(const AlarmRecord& record)
{
    QStringList parts{FormatAlarmDate(record), FormatAlarmTime(record), QString::number(record.priority),
                      record.network, record.device};
    if (record.kind == LimitAlarm)
        parts << record.point << record.limit << record.value << DisplayUnit(record) << record.description;
    else if (record.kind == 1)
        parts << record.point << record.description;
    else
        parts << record.description;
    return parts.join(QStringLiteral("     "));
}

} // namespace alarmctl
