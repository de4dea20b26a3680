#pragma once
// The modem hang-up timer of a serial LON adapter, kept in the field "HangupTimer" of its "OtherInfo"
// image, which moves to the Tidewire interface that replaces it.
#include <cstdint>
#include <optional>

class CController;
class CCorvexProjectDatabase;

namespace rude {

inline constexpr std::uint8_t kDefaultHangupMinutes = 15;

// The minutes from the adapter's image; the default when the image or its field cannot be read.
std::uint8_t ReadHangupTimer(CCorvexProjectDatabase& db, const CController& adapter);
// The minutes from the image decoded as the controller's own type; nothing when the image is missing
// or has no such field.
std::optional<std::uint8_t> FindHangupTimer(CCorvexProjectDatabase& db, const CController& device);
// Writes the minutes into the field of the device's image, decoded as the device's own type, and
// stores the image again; with fromCatalogue, a device without the image gets one from its
// catalogue's default first. Nothing when the image cannot be had.
void StoreHangupTimer(CCorvexProjectDatabase& db, const CController& device, std::uint8_t minutes,
                      bool fromCatalogue = false);

} // namespace rude
