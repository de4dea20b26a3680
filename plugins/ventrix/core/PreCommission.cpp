#include "PreCommission.h"

#include "CDeviceAccess.h"
#include "MessageBox.h"
#include "SharedSettings.h"
#include "CImageSet.h"
#include "UvKeys.h"
#include "UvStrings.h"

namespace ventrix {

bool IsOlderThan1010(const ProgramVersion& v)
{
    return v.major < 1 || (v.major == 1 && v.minor == 0 && v.bug < 10);
}

bool ReadProgramVersion(const ControllerData& controller, ProgramVersion& version)
{
    pluginkit::CDeviceAccess device(controller);
    const std::optional<pluginkit::CConfigImage> value = device.FetchImage(QStringLiteral("nroPgmVer"));
    if (!value) {
        platform::MessageBox(QLatin1String(kProgramVersionFailed));
        return false;
    }
    value->Read(QStringLiteral("MajorVersion"), version.major);
    value->Read(QStringLiteral("MinorVersion"), version.minor);
    value->Read(QStringLiteral("BugVersion"), version.bug);
    return true;
}

int PreCommission(CUvContext& context)
{
    ProgramVersion version;
    if (!ReadProgramVersion(context.m_CurrentController, version)) {
        platform::MessageBox(LoadString(IDS_VERSION_READ_FAILED));
        return 0;
    }
    const bool old = IsOlderThan1010(version);
    pluginkit::CProjectImages images(context.m_CurrentController);
    if (old && images.Image(QLatin1String(fv::IoSelect)).Bits(QStringLiteral("SpaceSensor")) == kLcdWallModule) {
        platform::MessageBox(QString::fromLatin1(kLcdNotSupported).arg(context.m_CurrentController.Controller_Name),
                             platform::MB_OK | platform::MB_ICONERROR);
        return 0;
    }
    LoadSharedSettings(context, images);
    const auto unsupported = [](const QString& kind) {
        return kind == QLatin1String(keys::RtnHumidityS4431) || kind == QLatin1String(keys::OdHumidityS4431);
    };
    if (old && (unsupported(context.g_Voltage1Kind) || unsupported(context.g_Voltage2Kind))) {
        platform::MessageBox(QString::fromLatin1(kSensorsNotSupported)
                                 .arg(QLatin1String(keys::RtnHumidityS4431), QLatin1String(keys::OdHumidityS4431)),
                             platform::MB_OK | platform::MB_ICONERROR);
        return 0;
    }
    return 1;
}

} // namespace ventrix
