#pragma once
// The building manager's alarm application: the set-point alarm of each of the six flexible loops
// (the DDC program alarms, kept in "Flex_ThermSt_Runtime") and 20 analog and 20 digital point alarms
// with their source points (kept in "Alarm_Application"). The page, the report and the repair hold
// one; it reads and writes images and shows nothing.
//
//     vn36a::CAlarmApplication alarms(context);
//     alarms.ReadAlarmFields(images);                     // the sheet's images, or CProjectImages
//     if (const char* error = vn36a::AnalogLimitError(a.high, a.highWarning, a.lowWarning, a.low)) ...
//     alarms.m_bAnalogOpened = true;                      // else "Alarm_Application" stays as it is
//     alarms.WriteAlarmFields(images);
#include "LogPoints.h"
#include "VN36A.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace pluginkit {
class CConfigImage;
class CImageSet;
} // namespace pluginkit

namespace vn36a {

class CHmrContext;

inline constexpr int kDdcAlarms = models::vn36a::kControlLoops;
inline constexpr int kAlarmSlots = models::vn36a::kPointAlarms;
// What the limit, delta and delay edits take.
inline constexpr double kAlarmValueBound = 2.0e32;
inline constexpr int kMaxAlarmDelay = 65535;
inline constexpr int kMaxAlarmPriority = 15;

inline constexpr const char* kAlarmApplication = "Alarm_Application";
inline constexpr const char* kLoopRuntime = "Flex_ThermSt_Runtime";
inline constexpr const char* kAnalogKeyword = "ALARM_ANALOG";
inline constexpr const char* kDigitalKeyword = "ALARM_DIGITAL";

// Routing 1-5 as the routing lists show it, in list order (stored value = list index + 1).
const QStringList& RoutingTexts();
// The list index of a stored routing; any value outside 1-5 shows as "DO NOTHING".
int RoutingIndex(int stored);
QString RoutingText(int stored);
// The report's texts ("DIALOUT,LOG & LOCAL ALARM" without the blank); outside 1-5 "DO NOTHING".
QString RoutingReportText(int stored);

// One analog or digital alarm; limits in the native unit of its source point.
struct PointAlarm {
    float high = 0, highWarning = 0, lowWarning = 0, low = 0;
    std::uint16_t preDelay = 0, postDelay = 0;
    std::uint8_t routing = 0, priority = 0, suppress = 0, trigger = 0;
    LogPointRecord point;
    bool remote = false;
    QString remoteText; // "controller:point" of a remote source
};

// The set-point alarm of a loop; the delta a difference in the native unit of the loop's sensor.
struct DdcAlarm {
    std::uint16_t preDelay = 0, postDelay = 0;
    float delta = 0;
};

// The first of the four limit rules the values break, as its message; null when they hold (equal
// values hold).
const char* AnalogLimitError(double high, double highWarning, double lowWarning, double low);

// The unit a loop's set-point delta is shown in: native and display units by the loop's unit texts,
// the label beside the delta and the decimals it takes.
struct LoopDeltaUnit {
    int native = 95;
    int display = 95;
    QString label;
    int decimals = 4;
    double Shown(double native) const;
    double Native(double shown) const;
};
LoopDeltaUnit LoopDeltaUnitOf(const CHmrContext& context, int loop);

class CAlarmApplication {
public:
    explicit CAlarmApplication(CHmrContext& context);

    // Both images: the entries, then the source points of each kind, then the loops.
    void ReadAlarmFields(pluginkit::CImageSet& images);
    // The 20 source points of one kind. A remote point whose controller or point is gone reads as the
    // empty point; the alarm is named in Unresolved() until the next read.
    void ReadAlarmPointFields(const pluginkit::CConfigImage& application, bool analog);
    // The loops always; "Alarm_Application" only once either kind was opened.
    void WriteAlarmFields(pluginkit::CImageSet& images);
    void WriteAlarmPointFields(pluginkit::CConfigImage& application, bool analog);
    // The unused slots (subnet and node 0) take their default names where the name is free; the last
    // shown names follow a renamed slot. True when a name changed (the caller stores the names).
    bool ResetUnusedAlarmNames(QString& lastAnalog, QString& lastDigital);

    // The names of the alarms whose remote source no longer resolved at the last read, analog first.
    QStringList Unresolved() const;
    // One message naming them; empty when there are none.
    QString UnresolvedMessage() const;

    std::array<PointAlarm, kAlarmSlots> m_analog{};
    std::array<PointAlarm, kAlarmSlots> m_digital{};
    std::array<DdcAlarm, kDdcAlarms> m_ddc{};
    bool m_bAnalogOpened = false;
    bool m_bDigitalOpened = false;

private:
    CHmrContext& m_context;
    std::array<QStringList, 2> m_unresolved; // analog, digital
};

} // namespace vn36a
