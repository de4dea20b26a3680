#pragma once
// The points the trend, alarm and runtime-log pages watch: a field of one of the controller's own NVs
// (offered by the log point lists) or of another controller's ("controller:point"), kept as a
// LogPointRecord. Here are the lists, a record's text and a text's record through the VN36A's
// catalogue, and the remote points' records and texts through the remote controller's.
//
//     LogPointRecord record = stored;
//     const QString text = vn36a::LogPointText(context, record, ownSubnet, ownNode);   // "RUNTIME_5"
//     vn36a::FillLogPointRecord(context, "AHU_MODOUT", ownSubnet, ownNode, record);
#include "PointRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vn36a {

class CHmrContext;

// Subnet, node, object and attribute, NV index, offsets, data type, length, scale, SNVT type and
// unit; empty is all 0 with unit 95.
using LogPointRecord = pointrecords::PointRecord;

namespace loglist {
inline constexpr int Trend = 1;
inline constexpr int AnalogAlarm = 2;
inline constexpr int DigitalAlarm = 3;
inline constexpr int Runtime = 4;
} // namespace loglist

// "UNCONFIGURED", then the list type's points once each (letter case aside).
QStringList LogPointList(CHmrContext& context, int listType);
// Of another controller: its subnet and node are not both the own ones, nor both 0.
bool IsRemoteRecord(const LogPointRecord& record, std::uint8_t ownSubnet, std::uint8_t ownNode);
// The text of an own record by its NV index (empty where it names no point, and for a remote record);
// an analog input's record also gives the input's unit.
QString LogPointText(CHmrContext& context, const LogPointRecord& record, std::uint8_t ownSubnet,
                     std::uint8_t ownNode, int* unit = nullptr);

// The NV and field of an own point's text, and the unit when the point's table fixes it.
struct LogPointField {
    QString nv;
    QString field;
    int unit = -1; // -1: the catalogue field's
};
std::optional<LogPointField> LogPointFieldOf(CHmrContext& context, const QString& text);
// The record of a chosen text: its unit 95 first; "UNCONFIGURED", an empty text or a field the
// catalogue lacks clear it; a text that names nothing leaves the rest as it was.
void FillLogPointRecord(CHmrContext& context, const QString& text, std::uint8_t ownSubnet, std::uint8_t ownNode,
                        LogPointRecord& record);

// A remote point's record by its text and its use ("ALARM_ANALOG", "ALARM_DIGITAL", "TREND"); false and
// the record as it was when the controller or the catalogue names no NV and field for it.
bool ResolvePointNVFieldDetails(CHmrContext& context, const QString& pointText, LogPointRecord* record,
                                const QString& pointType);
// "controller:point" of a remote record; false and the text as it was when its controller, NV or
// field is gone.
bool GetPointTextFromNVField(CHmrContext& context, const LogPointRecord* record, QString& text,
                             const QString& pointType);
// found 1 when the controller's outputs in use hold that point, else 0.
void FindRemotePointEntry(const CHmrContext& context, const QString& pointText, int& found);

} // namespace vn36a
