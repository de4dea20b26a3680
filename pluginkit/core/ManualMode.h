#pragma once
// The manual (test) mode of a device: one byte of its manual-mode NV, 2 for manual operation and 0
// for automatic, written through the NV's selector; the screens that drive outputs by hand switch it
// and then give the device time to follow.
//
//     pluginkit::CDeviceAccess device(context.Controller());
//     pluginkit::WriteManualMode(device, true, 2000);        // selector, 1 byte, 2000 ms on the clock
//     if (pluginkit::ReadManualMode(device).value_or(false))
//         ... ask before leaving
//
// A device with one mode NV a loop ("nviManualMode_3") and a disabled mode besides takes the mode
// form, which tells which step failed:
//
//     using pluginkit::ManualModeForm;
//     if (pluginkit::WriteManualMode(device, ManualModeForm{ManualModeForm::Manual, 3}, 2000) !=
//         pluginkit::ModeWrite::Sent) ...
#include "CDeviceAccess.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace pluginkit {

inline constexpr std::uint8_t kManualModeOn = 2;
inline constexpr std::uint8_t kManualModeOff = 0;
inline constexpr const char* kManualModeNv = "nviManualMode";

// The selector of the NV fetched and, when the device gave it, the one byte sent; then the wait (on
// platform::clock(), whether or not the write went out). True when the update was acknowledged.
bool WriteManualMode(CDeviceAccess& device, bool manual, int waitMilliseconds,
                     const QString& nvName = QLatin1String(kManualModeNv));

// A mode value for one numbered mode NV: the base followed by the number (no number: the base alone).
struct ManualModeForm {
    enum Mode : std::uint8_t { Automatic = 0, Disabled = 1, Manual = 2 };
    std::uint8_t mode = Automatic;
    int number = -1;
    QString base = QLatin1String(kManualModeNv) + QLatin1Char('_');

    QString NvName() const;
};
enum class ModeWrite { Sent, NoSelector, NotTaken };
// The selector fetched (nothing sent without it, or when the catalogue lacks the NV), the mode byte
// sent with the NV's length, and only then the wait. Sent when the update was acknowledged.
ModeWrite WriteManualMode(CDeviceAccess& device, const ManualModeForm& form, int waitMilliseconds);

// The NV fetched: whether its first byte says manual mode; nothing when the device does not answer.
std::optional<bool> ReadManualMode(CDeviceAccess& device, const QString& nvName = QLatin1String(kManualModeNv));

} // namespace pluginkit
