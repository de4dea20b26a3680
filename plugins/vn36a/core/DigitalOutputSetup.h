#pragma once
// The building manager's eight digital outputs as the "Digital Outputs" page keeps them: the energised
// state and the three times of "Digital_Output_Config" (in tenths of a second; the kinds and names are
// the shared tables), the floating actuators' pairs of outputs and their speeds, and the report section.
#include "VN36A.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CConfigImage;
}

namespace vn36a {

class CHmrContext;

namespace dout {

inline constexpr int kOutputs = models::vn36a::kDigitalOutputs;
inline const QString kEnergizedOn = QStringLiteral("Energized_On");
inline const QString kEnergizedOff = QStringLiteral("Energized_Off");
inline const QString kPulseWidthModulated = QStringLiteral("Pulse_Width_Modulated");
// The times a page takes, in seconds.
inline constexpr double kShortestPeriod = 0.1, kLongestPeriod = 128.0;
inline constexpr double kLongestSpeed = 6553.5;
// What a floating output that is not shown as such shows as its speed.
inline constexpr double kShownSpeed = 90.0;

// The page's kinds, in the list's order.
QStringList Kinds();
bool IsFloat(const QString& kind);

struct DigitalOutputSetup {
    std::array<QString, kOutputs> state;
    // Tenths of a second: the pulse at 0 % (a floating output's speed), at 100 %, the period.
    std::array<std::uint16_t, kOutputs> pwAtZero{};
    std::array<std::uint16_t, kOutputs> pwAtHund{};
    std::array<std::uint16_t, kOutputs> pwPeriod{};
};
void ReadOutputConfig(const pluginkit::CConfigImage& image, DigitalOutputSetup& setup);
// Kind<n> (a kind the enumeration lacks stays as stored), State<n> and the three times.
bool WriteOutputConfig(const CHmrContext& context, pluginkit::CConfigImage& image, const DigitalOutputSetup& setup);

// Seconds to tenths, to the nearest, and back.
std::uint16_t Tenths(double seconds);
double Seconds(std::uint16_t tenths);

// The first output of exactly that kind.
std::optional<int> FindOutputByKind(const std::array<QString, kOutputs>& kinds, const QString& kind);
// The Open kind of a Close kind ("Float1 Close" -> "Float1 Open"); empty for any other.
QString OpenPartnerOf(const QString& kind);
// A floating actuator's kinds are each taken once, and an Open output with its Close output: the
// message id of the first rule broken, or none.
std::optional<int> CheckFloatPairs(const std::array<QString, kOutputs>& kinds);
// Each Close output takes its Open output's speed.
void CopyFloatSpeeds(const std::array<QString, kOutputs>& kinds, DigitalOutputSetup& setup);

// The "Digital Output" section: nothing without a configured output.
void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer);

} // namespace dout
} // namespace vn36a
