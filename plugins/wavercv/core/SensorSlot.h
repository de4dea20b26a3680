#pragma once
// The wireless receiver's fourteen sensor slots (K2470C wall modules) at fixed positions, the
// controllers a sensor may feed, and the texts of a sensor's radio address.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace wavercv {

inline constexpr int kSensorSlots = 14;
// The extension record that holds the sensors' names in slot order.
inline constexpr short kSensorNamesRecord = 211;
inline constexpr int kDefaultRefreshRate = 24;
inline constexpr int kMaxRefreshRate = 72;
// The alarm type of a used slot, and the marker of a slot assigned in the dialog.
inline constexpr std::uint8_t kAlarmType = 72;
// A radio address as the grid shows it; this one is none.
inline constexpr const char* kNoAddress = "0-00-00";

QString UnAssignedText();

struct SensorSlot {
    QString name;                 // empty: a free slot
    QString address = QString::fromLatin1(kNoAddress);
    std::uint8_t subnet = 0;      // of the assigned controller
    std::uint8_t node = 0;        // 0: none assigned
    std::uint8_t marker = 0;
    QString assigned = UnAssignedText();
    QString alarmManager;         // the VN36A receiving the assigned controller's alarms

    bool Used() const { return !name.isEmpty(); }
    bool IsAssigned() const { return assigned != UnAssignedText(); }
    void ClearAssignment();
    void Clear();
    // Both address the same controller (none counts as none whatever its subnet).
    bool SameController(const SensorSlot& other) const;
};
using SensorSlots = std::array<SensorSlot, kSensorSlots>;

// A controller a sensor may be assigned to: its own subnet and node, its name and the VN36A its
// alarm output is bound to (empty when none).
struct RFControllerEntry {
    std::uint8_t subnet = 0;
    std::uint8_t node = 0;
    QString name;
    QString alarmManager;
};

// "a-bc-de" of the last five digits of the address field's hex text.
QString AddressFromField(const QString& hex);
// The address field's hex text of a grid address: "0" and the five digits; "000000" for none or the
// empty mask. Nothing when the text holds other than five hexadecimal digits.
std::optional<QString> FieldFromAddress(const QString& address);
// A grid address, the empty mask read as none; nothing for an incomplete one.
std::optional<QString> NormalizedAddress(const QString& address);

} // namespace wavercv
