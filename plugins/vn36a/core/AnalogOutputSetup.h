#pragma once
// The building manager's two analog outputs as the "Analog Outputs" page keeps them: the currents at 0
// and at 100 percent of "Analog_Output_Config" (the kinds and names are the shared tables), the rule
// of which kinds take currents, and the report section.
#include "VN36A.h"

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CConfigImage;
}

namespace vn36a {

class CHmrContext;

namespace ao {

inline constexpr int kOutputs = models::vn36a::kAnalogOutputs;
inline constexpr float kLowestCurrent = 4.0f;
inline constexpr float kHighestCurrent = 20.0f;

// The page's kinds, in the list's order.
QStringList Kinds();

struct AnalogOutputSetup {
    std::array<float, kOutputs> maAtZero{kLowestCurrent, kLowestCurrent};
    std::array<float, kOutputs> maAtHund{kHighestCurrent, kHighestCurrent};
};

void ReadOutputConfig(const pluginkit::CConfigImage& image, AnalogOutputSetup& setup);
// Kind<n> (a kind the enumeration lacks stays as stored) and the currents; false when a field refused.
bool WriteOutputConfig(const CHmrContext& context, pluginkit::CConfigImage& image, const AnalogOutputSetup& setup);
// Only a modulated output takes currents: an unconfigured or digital one spans 4 to 20 mA.
bool TakesCurrents(const QString& kind);

// The "Analog Outputs" section: nothing without a configured output.
void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer);

} // namespace ao
} // namespace vn36a
