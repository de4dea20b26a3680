#include "PreCommission.h"

#include "AhNVs.h"
#include "AhStrings.h"
#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "Clock.h"
#include "CustomWiring.h"
#include "EnumLists.h"
#include "MessageBox.h"
#include "OutputRules.h"
#include "ProjectWrites.h"
#include "SharedConfigStore.h"
#include "StoreScope.h"

#include <optional>

namespace airhandler {

namespace {

constexpr int kLcdWallModule = 2;

// Sets the node's mode NV: its selector once, then up to three tries of reading it and, while it
// differs, writing it and waiting for the node to follow.
void SetControllerMode(pluginkit::CDeviceAccess& device, std::uint8_t mode)
{
    const std::optional<std::uint16_t> selector = device.FetchSelector(kModeNv);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<QByteArray> held = device.FetchNV(kModeNv);
        if (held && !held->isEmpty() && std::uint8_t(held->at(0)) == mode)
            return;
        if (selector)
            device.UpdateSelector(*selector, QByteArray(1, char(mode)));
        platform::clock().sleep(2000);
    }
}

// The output-current flags into byte 4 of the setup NV (bits 6 and 7 kept); true when the node holds
// them afterwards.
bool DownloadOutputCurrents(pluginkit::CDeviceAccess& device, const std::array<int, 6>& flags)
{
    SetControllerMode(device, 5);
    bool held = false;
    if (std::optional<QByteArray> setup = device.FetchNV(kOutputSetupNv); setup && setup->size() >= 8) {
        QByteArray value = setup->left(8);
        std::uint8_t byte = std::uint8_t(value[4]) & 0xC0;
        for (int n = 0; n < 6; ++n)
            if (flags[size_t(n)])
                byte |= std::uint8_t(1u << n);
        value[4] = char(byte);
        if (std::optional<std::uint16_t> selector = device.FetchSelector(kOutputSetupNv);
            selector && device.UpdateSelector(*selector, value)) {
            const std::optional<QByteArray> readBack = device.FetchNV(kOutputSetupNv);
            held = readBack && readBack->size() >= 8 && (std::uint8_t(readBack->at(4)) & 0x3F) == (byte & 0x3F);
        }
    }
    SetControllerMode(device, 0);
    return held;
}

bool HasOutput(const SharedConfig& shared, const char* name)
{
    return FindOutput(QLatin1String(name), shared) != 0;
}

} // namespace

int CheckLcdWallModuleFirmware(const CAhContext& context, int model, const FirmwareVersion& version)
{
    const pluginkit::CConfigImage io = pluginkit::CConfigImage::NV(context.m_CurrentController, QLatin1String(nv::IoSelect));
    if (io.Bits(QStringLiteral("SpaceSensorType")) != kLcdWallModule)
        return 1;
    switch (model) {
    case 0:
        return version.Below(2, 1, 13) ? 0 : 1;
    case 1:
        return 0;
    case 2:
    case 3:
        return version.Below(2, 1, 103) ? 0 : 1;
    default:
        return 1;
    }
}

int PreCommission(CAhContext& context)
{
    const ControllerData& c = context.m_CurrentController;
    const QString& name = c.Controller_Name;
    pluginkit::CDeviceAccess device(c);
    const std::optional<pluginkit::CConfigImage> programVersion = device.FetchImage(QStringLiteral("nroPgmVer"));
    if (!programVersion) {
        platform::MessageBox(QStringLiteral("Failed to read ProgramVersion from Controller"));
        return 0;
    }
    FirmwareVersion version;
    version.major = programVersion->Byte(QStringLiteral("MajorVersion"));
    version.minor = programVersion->Byte(QStringLiteral("MinorVersion"));
    version.revision = programVersion->Byte(QStringLiteral("BugVersion"));

    BuildEnumLists(context.EnumTable);
    unsigned char model = 0;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->ReadControllerModelTypeFromProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, model);
    const bool enhancedOrC = model == 2 || model == 3;
    pluginkit::CProjectImages images(c);
    if (enhancedOrC) {
        InitSharedDefaults(context);
        ReadSharedConfig(context, images);
        const bool packaged = HasOutput(context.Shared, "EconPackaged");
        const bool dehumidify = HasOutput(context.Shared, "Free1Dehumidify");
        if ((packaged || dehumidify) && version.Below(2, 1, 102)) {
            const char* text =
                packaged && dehumidify
                    ? "The current firmware version of %1 does not support DeHumidification and EconPackaged "
                      "options.\nDo you want to proceed?"
                : packaged ? "The current firmware version of %1 does not support EconPackaged option.\nDo you want "
                             "to proceed?"
                           : "The current firmware version of %1 does not support DeHumidification option.\nDo you "
                             "want to proceed?";
            if (platform::MessageBox(QString::fromLatin1(text).arg(name), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
                platform::IDYES)
                return 0;
        }
    }
    if (!CheckLcdWallModuleFirmware(context, model, version)) {
        platform::MessageBox(
            QStringLiteral("The current firmware version of %1 does not support LCD Wall Module.").arg(name),
            platform::MB_OK | platform::MB_ICONERROR);
        return 0;
    }
    if (enhancedOrC) {
        const auto s4431 = [](const QString& t) {
            return t == LoadString(IDS_RTN_HUM_S4431) || t == LoadString(IDS_OD_HUM_S4431);
        };
        if ((s4431(context.Shared.VoltageInText[0]) || s4431(context.Shared.VoltageInText[1])) &&
            version.Below(2, 1, 103)) {
            platform::MessageBox(QStringLiteral("The sensors %1 and %2 are supported by DEZAD firmware version 2.1.103 "
                                                "and above.Please change the Analog Inputs configuration and try "
                                                "commissioning again")
                                     .arg(LoadString(IDS_RTN_HUM_S4431), LoadString(IDS_OD_HUM_S4431)));
            return 0;
        }
    }
    // Record 100 with its mark cleared, once the node holds the output currents.
    std::optional<QString> sent;
    if (model == 3) {
        const AdvancedOutputSettings settings = PeekAdvancedOutputSettings(context);
        const bool pending = settings.stored.mid(12, 2).toInt() != 0;
        const int timeBase =
            m_pDLLProjDbsPtr ? m_pDLLProjDbsPtr->GetTimeBaseFieldOfTheController(c.Subnet_ID, c.Network_ID,
                                                                                  c.Controller_ID)
                             : 0;
        if (pending || timeBase != 0) {
            // The mark goes only once the node holds the flags: commissioning never goes on with wrong
            // output currents.
            if (!DownloadOutputCurrents(device, settings.choices)) {
                platform::MessageBox(
                    QStringLiteral("The analog output current settings could not be sent to %1. Commissioning is "
                                   "stopped; they are sent at the next try.")
                        .arg(name),
                    platform::MB_OK | platform::MB_ICONERROR);
                return 0;
            }
            if (pending)
                sent = settings.stored.left(12) + QStringLiteral("00");
        }
    }
    const pluginkit::CConfigImage& config = images.Image(nv::Config);
    context.Shared.UseWallModeStPt = config.Bits(QStringLiteral("UseWallModeStPt"));
    context.Shared.OverrideTypeText = config.FieldText(QStringLiteral("OverrideType"), context.EnumTable,
                                                       "OVERRIDE_TYPE", true);
    context.Shared.SetPtKnobText = config.FieldText(QStringLiteral("SetPtKnob"), context.EnumTable,
                                                    "SET_PNT_KNOB", true);
    // The project's records in one store: refused, it is told, and the commissioning goes on (a mark
    // left pending sends the currents again at the next one).
    pluginkit::StoreProject(name, [&] {
        return (!sent || pluginkit::StoreExtensionText(c, kAdvancedOutputRecord, *sent)) && WriteKnobRangeRecord(context);
    });
    return 1;
}

} // namespace airhandler
