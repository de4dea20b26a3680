#pragma once
// What the Alarms dialog shows of a controller: the texts of its alarm numbers (the model's catalogue
// texts and the names the project gives some numbers), the active alarms its nvoAlarmStatus bits
// name and the entries of its nvoAlarmLog.
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class CController;

namespace alarmtext {

using AlarmTexts = QMap<unsigned short, QString>;

// The texts of the controller's alarm numbers, later sources replacing earlier ones: the model's
// catalogue texts; for a VN36A the devices of its device-failure alarms (1 to 20), its thermostat
// loops' set points (from 21), digital alarms (from 30) and analog alarms (from 50); for a VN36C its
// set points (from 1). Nothing when the model's catalogue cannot be read.
std::optional<AlarmTexts> LoadAlarmTexts(const CController& controller);

// The texts of the set bits: bit k of byte b stands for alarm 8b + k + 1. Numbers without a text add
// nothing.
QStringList ActiveAlarms(const std::vector<std::uint8_t>& status, const AlarmTexts& texts);
// One line per log entry: "ALARM : " and the text of n for 1 to 128, "NORMAL : " and the text of n -
// 128 above; 0 is an empty entry.
QStringList LogLines(const std::vector<std::uint8_t>& log, const AlarmTexts& texts);

// The value of the controller's NV of that name (index and size from its model's catalogue, at most
// 32 bytes); nothing when the catalogue has no such NV or the device does not give it.
std::optional<std::vector<std::uint8_t>> FetchNamedNV(const CController& controller, const QString& nvName);

} // namespace alarmtext
