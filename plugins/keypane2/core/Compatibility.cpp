/*
 * Decides whether the firmware of a Keypane can show the device types in its configuration.
 * CheckCompatibleDeviceTypes reads the version from the device, loads the device list into the
 * context, collects the model types and passes both to RefusingRule. The rule number that comes
 * back is also the message number for CompatibilityMessage. The Below functions hold the version
 * limits. A failure before the rules are reached counts as not compatible.
 */
#include "Compatibility.h"

#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CKeypaneContext.h"
#include "CatalogueFields.h"

#include <algorithm>
#include <initializer_list>

namespace keypane2 {

namespace {

const QString kProgramVersion = QStringLiteral("nroPgmVer");

bool Below224(const FirmwareVersion& v)
{
    if (v.major != 2)
        return v.major < 2;
    if (v.minor != 2)
        return v.minor < 2;
    return v.bug < 4;
}
bool Below40(const FirmwareVersion& v) { return v.major < 4; }
// 4.6.9 and 4.7.0 are below, 4.7.1 and 4.8.0 are not.
bool Below471(const FirmwareVersion& v)
{
    return v.major < 4 || (v.major == 4 && (v.minor < 7 || (v.minor == 7 && v.bug == 0)));
}
bool Below50(const FirmwareVersion& v) { return v.major < 5; }

bool In(std::uint8_t type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), int(type)) != types.end();
}

} // namespace

std::optional<FirmwareVersion> FetchProgramVersion(const ControllerData& keypane)
{
    pluginkit::CDeviceAccess device(keypane);
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(keypane.Controller_Type, kProgramVersion);
    if (!nv)
        return std::nullopt;
    const std::optional<QByteArray> value = device.FetchNV(nv->NV_Index);
    // A shorter reply would decode as zeros, an old firmware that no device ever had.
    if (!value || value->size() < nv->NV_Size)
        return std::nullopt;
    const pluginkit::CConfigImage image =
        pluginkit::CConfigImage::FromBytes(keypane.Controller_Type, pluginkit::ImageKind::NV, kProgramVersion,
                                           value->left(32));
    FirmwareVersion version;
    version.major = image.Byte(QStringLiteral("MajorVersion"));
    version.minor = image.Byte(QStringLiteral("MinorVersion"));
    version.bug = image.Byte(QStringLiteral("BugVersion"));
    version.nodeType = image.Text(QStringLiteral("NodeType"));
    return version;
}

// The order decides which message appears, as only the first broken rule is returned: version
// 2.1.0 with type 46 breaks both the first and the last rule and gives 27. The first rule lists
// the types allowed, the others the types refused, so a type named nowhere here is refused below
// 2.2.4 and passes from 2.2.4 on. An empty list breaks no rule.
int RefusingRule(const FirmwareVersion& version, const std::vector<std::uint8_t>& deviceTypes)
{
    const auto any = [&](auto refused) { return std::any_of(deviceTypes.begin(), deviceTypes.end(), refused); };
    if (Below224(version) && any([](std::uint8_t t) { return !In(t, {5, 30, 1, 19, 23, 3, 6}); }))
        return 27;
    if (Below40(version) && any([](std::uint8_t t) { return In(t, {22, 11, 10}); }))
        return 28;
    if (Below471(version) && any([](std::uint8_t t) { return t == 4; }))
        return 31;
    if (Below50(version) && any([](std::uint8_t t) { return t == 46; }))
        return 32;
    return 0;
}

// 29 is not a result of RefusingRule; CheckCompatibleDeviceTypes uses it when the version cannot
// be read. An unknown number gives an empty text.
QString CompatibilityMessage(int messageId)
{
    switch (messageId) {
    case 27:
        return QStringLiteral("This version of KP2 supports only the following devices:\nVN36A, VN36C, VN31 DEZAD, "
                              "VN31 VAV2, VN31 RIO , VN31 UV and M5100.\nDevices other than the ones mentioned above "
                              "have been selected in the configuration. KP2 does not support them.");
    case 28:
        return QStringLiteral("Device types VN31 CHC, VN31 HYD, VN31 FCU2 are supported by KP2 with version 4.0 and "
                              "above. One or more devices of the these types are selected in the configuration and "
                              "not supported by this version of KP2. Aborting commissioning.");
    case 29:
        return QStringLiteral("Failed in Fetch NV Selector");
    case 31:
        return QStringLiteral("Device type TKVFD is supported by KP2 with version 4.7.1 and above.. Devices of the "
                              "this type are selected in the configuration and are not supported by this version of "
                              "KP2.Aborting commissioning.");
    case 32:
        return QStringLiteral("Device type K2410 is supported by KP2 with version 5.0 and above. One or more devices "
                              "of the these types are selected in the configuration and not supported by this "
                              "version of KP2. Aborting commissioning.");
    default:
        return {};
    }
}

CompatibilityCheck CheckCompatibleDeviceTypes(CKeypaneContext& kp)
{
    const std::optional<FirmwareVersion> version = FetchProgramVersion(kp.Controller());
    if (!version)
        return {0, CompatibilityMessage(29), false};
    // A list that does not load ends with compatible at 0 and an empty message, so the refusal
    // comes without a text to show.
    if (!kp.LoadPhysicalDeviceList())
        return {};
    std::vector<std::uint8_t> types;
    for (const auto& device : kp.Devices())
        types.push_back(device->byModelTypeIndex);
    if (const int rule = RefusingRule(*version, types))
        return {0, CompatibilityMessage(rule), true};
    return {1, {}, false};
}

} // namespace keypane2
