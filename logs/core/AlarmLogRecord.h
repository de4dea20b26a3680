#pragma once
// One entry of the VN36A alarm history and the decoding of the history's hexadecimal text.
#include <QString>
#include <array>
#include <cstdint>

namespace qenlogs {

struct AlarmLogRecord {
    std::uint8_t Subnet = 0;
    std::uint8_t Node = 0; // 0-127
    std::uint16_t ObjectId = 0;
    QString Text1;
    std::uint16_t AttributeId = 0; // 0: an alarm of the controller itself
    QString Text2;
    std::uint8_t AlarmNumber = 0;
    std::uint8_t AlarmCode = 0;
    std::uint8_t Byte44 = 0;
    float Value1 = 0;
    std::uint32_t TimeStamp = 0; // seconds since 1 January 1970, no time zone
    float Value2 = 0;
    std::uint8_t Byte57 = 0;
    std::uint8_t UnitCode = 0;
};

inline constexpr int MaxAlarmLogRecords = 50;
using AlarmLogRecords = std::array<AlarmLogRecord, MaxAlarmLogRecords>;

// Decodes the first AlarmHistoryBytes bytes' worth of digits (a shorter text counts as padded with
// zeros) into records; the number decoded (at most 50), 0 when the count is 0. A text with a character
// that is no hexadecimal digit decodes nothing (-1): it is not the history.
int DecodeAlarmLog(const QString& hexText, AlarmLogRecords& records);

} // namespace qenlogs
