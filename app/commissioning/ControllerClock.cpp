#include "ControllerClock.h"

#include "CCommunication.h"
#include "CController.h"
#include "CEchelonBusAddress.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "MessageBox.h"

#include <QRegularExpression>

namespace netclock {

namespace {

QString twoDigits(int value)
{
    return QString::asprintf("%02d", value);
}

CEchelonBusAddress addressOf(const CController& controller)
{
    CEchelonBusAddress address;
    address.Make_LonBus_Address(controller.GetNeuronID().toLatin1().constData());
    return address;
}

} // namespace

std::optional<ClockNvs> ClockNvsOf(int controllerType)
{
    const models::NetworkClock& clock = models::Of(controllerType).clock;
    if (!clock.Any())
        return std::nullopt;
    return ClockNvs{controllerType, clock.outputIndex, clock.inputIndex};
}

void ToTwelveHour(int hour24, std::uint8_t& hour, QString& halfDay)
{
    halfDay = hour24 >= 12 ? QStringLiteral("pm") : QStringLiteral("am");
    if (hour24 > 12)
        hour = std::uint8_t(hour24 - 12);
    else if (hour24 == 0)
        hour = 12;
    else
        hour = std::uint8_t(hour24);
}

ControllerTime DecodeTimeStamp(const TimeStamp& value)
{
    ControllerTime time;
    time.year = (value[0] << 8) | value[1];
    time.month = value[2];
    time.day = value[3];
    ToTwelveHour(value[4], time.hour, time.halfDay);
    time.minute = value[5];
    time.second = value[6];
    return time;
}

TimeStamp EncodeTimeStamp(const ControllerTime& time)
{
    const int year = time.year + (time.year < 97 ? 2000 : 1900);
    return {std::uint8_t(year >> 8), std::uint8_t(year & 0xFF), time.month, time.day,
            time.hour, time.minute, time.second};
}

QString DateText(const ControllerTime& time)
{
    return twoDigits(time.month) + '/' + twoDigits(time.day) + '/' + twoDigits(time.year % 100);
}

QString TimeText(const ControllerTime& time)
{
    return twoDigits(time.hour) + ':' + twoDigits(time.minute) + ':' + twoDigits(time.second) + ' ' + time.halfDay;
}

std::optional<ControllerTime> ParseEnteredTime(const QString& date, const QString& time)
{
    static const QRegularExpression datePattern(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d)$"));
    static const QRegularExpression timePattern(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d) (am|pm)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch d = datePattern.match(date.trimmed());
    const QRegularExpressionMatch t = timePattern.match(time.trimmed());
    if (!d.hasMatch() || !t.hasMatch())
        return std::nullopt;
    const int month = d.captured(1).toInt();
    const int day = d.captured(2).toInt();
    const int hour = t.captured(1).toInt();
    const int minute = t.captured(2).toInt();
    const int second = t.captured(3).toInt();
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 1 || hour > 12 || minute > 59 || second > 59)
        return std::nullopt;
    const bool pm = t.captured(4).compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0;
    ControllerTime parsed;
    parsed.year = d.captured(3).toInt();
    parsed.month = std::uint8_t(month);
    parsed.day = std::uint8_t(day);
    parsed.hour = std::uint8_t(pm ? (hour == 12 ? 12 : hour + 12) : (hour == 12 ? 0 : hour));
    parsed.minute = std::uint8_t(minute);
    parsed.second = std::uint8_t(second);
    parsed.halfDay = pm ? QStringLiteral("pm") : QStringLiteral("am");
    return parsed;
}

int ReadControllerTime(const CController& controller, ControllerTime& time)
{
    const std::optional<ClockNvs> nvs = ClockNvsOf(controller.GetControllerType());
    CEchelonBusAddress address = addressOf(controller);
    // Bytes the device does not send stay 0.
    unsigned char value[32] = {};
    if (!nvs || !CCommunication().FetchNV(address, nvs->readIndex, value)) {
        platform::MessageBox(QString::fromLatin1(commstr::READ_TIME_FAILED));
        return 0;
    }
    TimeStamp stamp{};
    std::copy_n(value, kTimeStampSize, stamp.begin());
    time = DecodeTimeStamp(stamp);
    return 1;
}

int WriteControllerTime(const CController& controller, const ControllerTime& time)
{
    const std::optional<ClockNvs> nvs = ClockNvsOf(controller.GetControllerType());
    if (!nvs)
        return 0;
    CEchelonBusAddress address = addressOf(controller);
    CCommunication comm;
    short selector = 0;
    if (!comm.FetchNVSelector(address, nvs->writeIndex, &selector)) {
        platform::MessageBox(QString::fromLatin1(commstr::FETCH_SELECTOR_FAILED));
        return 0;
    }
    const TimeStamp stamp = EncodeTimeStamp(time);
    if (!comm.NV_Update(address, selector, 0, kTimeStampSize, stamp.data())) {
        platform::MessageBox(QString::fromLatin1(commstr::UPDATE_NV_FAILED));
        return 0;
    }
    return 1;
}

} // namespace netclock
