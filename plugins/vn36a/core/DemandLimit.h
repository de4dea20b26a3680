#pragma once
// The building manager's demand-limit control: the peak-time schedule, window, interval and set
// points ("Demand_Limit_Control_Runtime") and its 34 loads ("Demand_Limit_Control_Config"): shed
// method and times, minimum on time and an override point (own or another controller's) with its two
// limits in the point's native unit. The page edits the model; the images change only when it stores.
//
//     vn36a::dlc::DemandLimit model;
//     vn36a::dlc::ReadDemandLimit(images, model);
//     model.runtime.startMf = *vn36a::dlc::TimeCodeFromText("08:30 am");    // 509
//     vn36a::dlc::WriteDemandLimit(images, model);
#include "RemoteSlots.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CImageSet;
}

namespace vn36a {
class CHmrContext;
}

namespace vn36a::dlc {

inline constexpr int kLoads = 34;

// Time codes: v stands for (v + 1) mod 65536 minutes after midnight, shown "hh:mm am|pm" with the
// hour above 12 given as pm. A code beyond the day (more than 1440 minutes) has no text.
inline constexpr int kMinutesADay = 1440;
QString TimeCodeText(std::uint16_t code);
// The code of a text "h:m am" or "h:m pm"; none for a text of another form.
std::optional<std::uint16_t> TimeCodeFromText(const QString& text);

// The shed method by the stored maximum shed time: 1-99 rotating (that many minutes), 100 off
// continuous, 101 last resort.
enum ShedMethod { Rotating = 0, OffContinuous = 1, LastResort = 2 };
inline constexpr int kOffContinuous = 100;
inline constexpr int kLastResort = 101;
inline constexpr int kMaxRotating = 99;
struct ShownShed {
    int method = Rotating;
    int maxShed = kMaxRotating;
    int minShed = 1;
    bool maxEditable = true;
};
// What the page shows of a load: a rotating maximum outside 1-99 as 99, a minimum outside 1-99 as 1.
ShownShed ShowShed(int maxShed, int minShed);
// The report's text of a method.
QString ShedMethodText(int maxShed);

struct DlcRuntime {
    std::uint8_t windowPeriod = 0;   // minutes, 1-15
    std::uint8_t stagingInterval = 0; // seconds, 20-120
    std::uint16_t startMf = 0, stopMf = 0, startSat = 0, stopSat = 0, startSun = 0, stopSun = 0;
    std::uint16_t peak = 0, offPeak = 0; // kW, 0-2000
    std::uint8_t peakDb = 0, offPeakDb = 0;
};

struct DlcLoad {
    std::uint8_t minShed = 0;
    std::uint8_t maxShed = 0;
    std::uint8_t minOn = 0;
    float hi = 0; // "Is Above", native unit
    float lo = 0; // "Is Below"
    RemoteSlot override; // code is "IoType_In_Fetched_"
};

struct DemandLimit {
    DlcRuntime runtime;
    std::array<DlcLoad, kLoads> loads{};
};

// The remote-point use of load n (1-34): "DLC_OVERRIDE_<n>", point type 3, "DLCOVERRIDE".
RemoteUse OverrideUse(int n);

void ReadDlcRuntime(pluginkit::CImageSet& images, DlcRuntime& runtime);
void ReadDlcConfig(pluginkit::CImageSet& images, DemandLimit& model);
void ReadDemandLimit(pluginkit::CImageSet& images, DemandLimit& model);
void WriteDlcRuntime(pluginkit::CImageSet& images, const DlcRuntime& runtime);
void WriteDlcConfig(pluginkit::CImageSet& images, const DemandLimit& model);
void WriteDemandLimit(pluginkit::CImageSet& images, const DemandLimit& model);

inline const QString kOverridesNotWritten =
    QStringLiteral("Some remote point selections made in DLC-Override Configuration not written to database");
// Remote overrides released and assigned as they changed; the texts of those refused.
QStringList StoreRemoteOverrides(DemandLimit& model);

// The override point's native unit: an own point's by the list of owner kind 200, another
// controller's as its use takes it.
int OverrideNativeUnit(const CHmrContext& context, const DlcLoad& load);
// The override point's text: an own point's, else the remote point's.
QString OverrideText(const CHmrContext& context, DlcLoad& load, int n);

// The section between "VN36A Demand Limit Control" and "End of VN36A  Demand Limit Control" (the
// caller writes those); the shed priorities follow when some load has an override point.
void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer);
// The whole section with its title and closing banner.
void PrintSection(CHmrContext& context, platform::CReportWriter& writer);

} // namespace vn36a::dlc
