#pragma once
// The building manager's history logs as the logs viewer reads them: a file variable uploaded from the
// device, the sections a log can show, and a log decoded into the buffer the viewer
// allocated for its kind. Set-ups and logs always come from the device, never from the project.
//
//     QString hex;
//     if (vn36a::ReadFVValueFromController(context, "RuntimeHistoryLog", &hex)) ...
//     CHmrLogReader reader(context);
//     reader.ReadConfiguredSections(4, &numbers, &names);     // the configured trends
//     reader.ReadLogFields(request, &buffer);                 // request->LogType 4: TrendPointData
#include "PluginExports.h"
#include "VN36A.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vn36a {

class CHmrContext;

// The file variable of the context's controller read from the device, exactly its catalogue length
// for the device's program version; nothing after the reason in an OK box. A file variable the
// catalogue does not place for that version is nothing without a message.
std::optional<QByteArray> ReadFileVariableFromController(CHmrContext& context, const QString& fvName);
// The same as two lower-case hex digits per byte (the export's form): 1, or 0 with result untouched.
int ReadFVValueFromController(CHmrContext& context, const QString& fvName, QString* result);

namespace logkind {
inline constexpr int Alarm = 0;
inline constexpr int Bypass = 1;
inline constexpr int Energy = 2;
inline constexpr int Runtime = 3;
inline constexpr int Trend = 4;
} // namespace logkind

inline constexpr int kTrendImageBytes = 3226;
inline constexpr int kTrendCount = models::vn36a::kTrends;

// One trend's samples before unit conversion: value and seconds since 1970 (UTC).
struct TrendSample {
    float value = 0;
    std::uint32_t time = 0;
};
struct TrendBlock {
    std::vector<TrendSample> samples;
    bool periodicFromEnd = false; // sample kind 1 with order word 0
};
// The trends of a trend log image. Walks the blocks of trends 0 .. last; sample kind 0 (with samples)
// or above 3 ends the walk, the trends from it on stay empty. Nothing when the image is longer than
// the device's log or a block lies outside it.
std::optional<std::vector<TrendBlock>> DecodeTrendImage(const QByteArray& image);

// "%.2d/%.2d/%4d\r\n%.2d:%.2d:%.2d" (month, day, year, hour, minute, second) of seconds since 1970.
QString TrendTimeText(std::uint32_t seconds);
// "%g", the non-finite values as the logs viewer reads them.
QString TrendValueText(float value);

class CHmrLogReader {
public:
    explicit CHmrLogReader(CHmrContext& context) : m_context(context) {}

    static QString GetLogFVName(int kind);
    // 1 when listed (also when nothing was), 0 when a file variable could not be read or the kind is
    // above 4.
    int ReadConfiguredSections(int kind, QByteArray* numbers, QStringList* names);
    // 1 when the log was read and decoded into *output (the viewer's buffer for the kind).
    int ReadLogFields(const LogViewRequest& request, void** output);

private:
    int ReadBypassSections(QByteArray* numbers, QStringList* names);
    int ReadEnergySections(QByteArray* numbers, QStringList* names);
    int ReadPointSections(int kind, QByteArray* numbers, QStringList* names);
    QString GetGeneralPollPointName(int index);
    std::optional<QByteArray> ReadDevice(const QString& fvName);

    CHmrContext& m_context;
    std::optional<QByteArray> m_generalPoll;
};

} // namespace vn36a
