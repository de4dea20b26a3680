#pragma once
// The building manager's four digital inputs as the "Digital Inputs" page keeps them: the contact and
// the pulse meter's scale of "Digital_Input_Config" (the kinds, types and names are the shared
// tables); the kinds as the page shows and stores them, the limits of two counters and two pulse
// meters, the alarm silencer and occupancy sensor rules, and the report section.
#include "VN36A.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CConfigImage;
}

namespace vn36a {

class CHmrContext;

namespace di {

inline constexpr int kInputs = models::vn36a::kDigitalInputs;
inline constexpr int kMaxCounters = 2;
inline constexpr int kMaxPulseMeters = 2;
inline const QString kShownUnconfigured = QStringLiteral("UnConfigured");

enum Speed { Slow = 0, Fast = 1 };
enum Type : short { NoType = 0, AlarmSilencer = 1, OccupancySensor = 2 };

// The page's kinds, in the list's order.
QStringList ShownKinds();
// The kind the page shows for a stored kind, and the speed its suffix gives (left as it was without
// one).
QString ShownKind(const QString& stored, int& speed);
QString StoredKind(const QString& shown, int speed);

struct DigitalInputSetup {
    std::array<short, kInputs> contact{}; // 0 normally open, 1 normally closed
    std::array<float, kInputs> scale{};   // kWh a pulse
};
void ReadInputConfig(const pluginkit::CConfigImage& image, DigitalInputSetup& setup);
// Kind<n> (a kind the enumeration lacks stays as stored), State<n>, KwScaleFactor<n> and Type<n>.
bool WriteInputConfig(const CHmrContext& context, pluginkit::CConfigImage& image, const DigitalInputSetup& setup);

int CountCounters(const std::array<QString, kInputs>& storedKinds);
int CountPulseMeters(const std::array<QString, kInputs>& storedKinds);

// Whether the shown kind of an input may change to another: the message id that refuses it, or none.
// counters and pulseMeters are the counts as they stand, and follow an allowed change.
std::optional<int> RefuseKindChange(const QString& oldShown, const QString& newShown, short type, int& counters,
                                    int& pulseMeters);
// The counter text of input shown of that shown kind: which counter it is.
QString CounterText(const std::array<QString, kInputs>& storedKinds, int shown, const QString& shownKind);
// The occupancy check box of input i: only a maintained or momentary input that is not the alarm
// silencer, while no other input is the occupancy sensor.
bool OccupancyEnabled(const std::array<QString, kInputs>& storedKinds, const std::array<short, kInputs>& types, int i);
// The highest-numbered input of the type, from 0; none when no input has it.
std::optional<int> InputOfType(const std::array<short, kInputs>& types, short type);
QString RoleText(short type, int input);

// The "Digital Input" section: nothing without a configured input.
void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer);

} // namespace di
} // namespace vn36a
