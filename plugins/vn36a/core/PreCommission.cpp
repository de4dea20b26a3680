/*
 * Decides whether commissioning may go on by looking for a Tidewire device among the dial-out
 * receptors and, if there is one, checking this controller's firmware. The receptors come from the
 * stored dial-out image and are resolved to project records by address. The device itself is read
 * only after a Tidewire receptor is found, so other controllers pass without any communication.
 */
#include "PreCommission.h"

#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "PointRecords.h"
#include "ProjectLookups.h"

#include <optional>

namespace vn36a {

namespace {

const QString kDialOutSpecifier = QStringLiteral("Dial_Out_Specifier");
constexpr int kProgramVersionNv = 5;
constexpr int kReceptors = 2;

// The stored image when it has the catalogue's length, else the catalogue's default: a stored
// image of another length is not read.
pluginkit::CConfigImage DialOutSpecifier(const ControllerData& record)
{
    pluginkit::CConfigImage image = pluginkit::CConfigImage::FV(record, kDialOutSpecifier);
    pluginkit::CConfigImage catalogue =
        pluginkit::CConfigImage::FromHex(record.Controller_Type, pluginkit::ImageKind::FV, kDialOutSpecifier, {});
    // An image that is not stored goes back as it was read, without a trace; only a stored one of
    // the wrong length is replaced.
    if (!image.IsStored() || image.StoredSize() == catalogue.Size())
        return image;
    WriteDatabaseTrace(LoadString(IDS_TRACE_DIAL_OUT_LENGTH)
                           .arg(record.Controller_Name)
                           .arg(image.StoredSize())
                           .arg(catalogue.Size()));
    return catalogue;
}

// A receptor whose selector is 0 names a controller of the project by subnet and node.
bool ReceptorIsTidewire(const ControllerData& record, const pluginkit::CConfigImage& specifier, int n)
{
    if (specifier.Byte(QStringLiteral("GRSelector_%1").arg(n)) != 0)
        return false;
    const std::optional<pointrecords::PointRecord> receptor =
        pointrecords::Read(specifier, pointrecords::kVN36ADialOut, n);
    if (!receptor)
        return false;
    ControllerData key;
    // The receptor holds just subnet and node, so it is looked up in this controller's own
    // network.
    key.Network_ID = record.Network_ID;
    key.Subnet_ID = receptor->subnet;
    key.Controller_ID = receptor->node;
    const std::optional<ControllerData> found = pluginkit::StoredController(key);
    return found && models::Of(found->Controller_Type).Is(models::TidewireDevice);
}

} // namespace

bool ReadProgramVersion(const QByteArray& reply, ProgramVersion& version)
{
    if (reply.size() < 7)
        return false;
    // The unsigned casts keep bytes above 127 positive where char is signed: 0xC8 gives 200, not
    // -56.
    version = {std::uint8_t(reply[4]), std::uint8_t(reply[5]), std::uint8_t(reply[6])};
    return true;
}

bool SupportsTidewire(const ProgramVersion& v)
{
    // The third number counts only at exactly 2.4: 2.4.59 fails, while 2.4.60, 2.5.0 and 3.0.0
    // pass.
    return v.major > 2 || (v.major == 2 && v.minor > 4) || (v.major == 2 && v.minor == 4 && v.third >= 60);
}

int PreCommission(const ControllerData& record)
{
    const pluginkit::CConfigImage specifier = DialOutSpecifier(record);
    bool tidewire = false;
    // Receptors are numbered from 1, and the first Tidewire found ends the search.
    for (int n = 1; n <= kReceptors && !tidewire; ++n)
        tidewire = ReceptorIsTidewire(record, specifier, n);
    if (!tidewire)
        return 1;
    pluginkit::CDeviceAccess device(record);
    const std::optional<QByteArray> reply = device.FetchNV(kProgramVersionNv);
    ProgramVersion version;
    // A failed read and a reply that is too short both stop commissioning, since the version then
    // stays unknown.
    if (!reply || !ReadProgramVersion(*reply, version)) {
        platform::MessageBox(LoadString(IDS_PROGRAM_VERSION_UNREAD), platform::MB_OK);
        return 0;
    }
    if (SupportsTidewire(version))
        return 1;
    platform::MessageBox(LoadString(IDS_TIDEWIRE_FIRMWARE), platform::MB_OK);
    return 0;
}

} // namespace vn36a
