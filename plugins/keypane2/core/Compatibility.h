#pragma once
// What the Keypane's firmware can show: its version read from the display, and the rules that
// refuse device types older firmware does not know.
//
//     const keypane2::CompatibilityCheck check = keypane2::CheckCompatibleDeviceTypes(kp);
//     if (!check.compatible) platform::MessageBox(check.message, ...);
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct ControllerData;

namespace keypane2 {

class CKeypaneContext;

struct FirmwareVersion {
    int major = 0, minor = 0, bug = 0;
    QString nodeType;
};

// "nroPgmVer" read from the Keypane by its Neuron ID; none when the device does not answer or
// answers with less than the whole value.
std::optional<FirmwareVersion> FetchProgramVersion(const ControllerData& keypane);

// The message id of the first rule the version breaks with the listed device types, 0 when none.
int RefusingRule(const FirmwareVersion& version, const std::vector<std::uint8_t>& deviceTypes);
QString CompatibilityMessage(int messageId);

struct CompatibilityCheck {
    int compatible = 0;
    QString message; // empty when no message is to be shown
    bool stopIcon = false;
};
// The version fetched, the device list loaded, the rules applied in order.
CompatibilityCheck CheckCompatibleDeviceTypes(CKeypaneContext& kp);

} // namespace keypane2
