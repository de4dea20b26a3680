#include "PreCommission.h"

#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "ControlParaValues.h"
#include "DeviceFileVariables.h"
#include "EnumLists.h"
#include "FlowLinearisation.h"
#include "FlowPickup.h"
#include "MessageBox.h"
#include "StoreScope.h"
#include "VavStrings.h"

#include <tuple>
#include <utility>

namespace flowbox {

namespace {

constexpr int kCzsTerminalLoad = 100;
constexpr int kFixedFlow = 0;
constexpr int kLcdWallModule = 2;
constexpr unsigned char kSmartActuator = 1;

QString Indexed(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

} // namespace

bool FirmwareVersion::OlderThan(int otherMajor, int otherMinor, int otherBuild) const
{
    return std::tie(major, minor, build) < std::tie(otherMajor, otherMinor, otherBuild);
}

int PreCommission(CVavContext& context)
{
    const ControllerData& c = context.m_CurrentController;
    pluginkit::CDeviceAccess device(c);
    std::optional<FirmwareVersion> version = FirmwareVersion{};
    if (!ReadFirmwareVersion(device, version->major, version->minor, version->build)) {
        platform::MessageBox(LoadString(IDS_VERSION_READ_FAILED), platform::MB_OK);
        version.reset();
    }

    {
        // A change here stays, whatever the later checks say.
        pluginkit::CProjectImages images(c);
        pluginkit::CConfigImage& config = images.Image(fv::Config);
        if (config.Byte(QStringLiteral("MornWarmType")) == kCzsTerminalLoad && version && version->OlderThan(1, 2, 13)) {
            config.SetByte(QStringLiteral("MornWarmType"), kFixedFlow);
            // A change the project refused is no change: the device would get the type it cannot run.
            QString error;
            if (!images.Store(&error)) {
                platform::MessageBox(error, platform::MB_OK | platform::MB_ICONERROR);
                return 0;
            }
            platform::MessageBox(LoadString(IDS_MORNING_WARMUP_CHANGED), platform::MB_OK);
        }
        if (images.Image(fv::IoSelect).Bits(QStringLiteral("SpaceInSelect")) == kLcdWallModule) {
            if (version && version->OlderThan(1, 2, 14)) {
                platform::MessageBox(LoadString(IDS_LCD_FIRMWARE_NOT_SUPPORTED).arg(c.Controller_Name),
                                     platform::MB_OK | platform::MB_ICONERROR);
                return 0;
            }
            unsigned char model = 0;
            if (m_pDLLProjDbsPtr)
                m_pDLLProjDbsPtr->ReadControllerModelTypeFromProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, model);
            if (model != kSmartActuator) {
                platform::MessageBox(LoadString(IDS_LCD_MODEL_NOT_SUPPORTED), platform::MB_OK | platform::MB_ICONERROR);
                return 0;
            }
        }
    }

    std::int16_t zero = kFactoryZero, mid = kFactoryMid, high = kFactoryHigh;
    const pluginkit::CConfigImage factory = ReadDeviceImage(device, QStringLiteral("nciFactoryCal"));
    if (factory.IsStored()) {
        factory.Read(QStringLiteral("FlowVoltZero"), zero);
        factory.Read(QStringLiteral("FlowVoltMid"), mid);
        factory.Read(QStringLiteral("FlowVoltHigh"), high);
    }

    pluginkit::CProjectImages images(c);
    std::array<float, kPickupPoints> pressures{};
    std::array<std::uint16_t, kPickupPoints> velocities{};
    for (int n = 1; n <= kPickupPoints; ++n) {
        pressures[size_t(n - 1)] = images.Image(pickup::Volts).Float(Indexed("Volts", n));
        velocities[size_t(n - 1)] = images.Image(pickup::Velocity).Word(Indexed("Velocity", n));
    }
    const FlowLinearisation table = Linearise(pressures, velocities, zero, mid, high);
    if (table.problem != FlowLinearisation::None) {
        // The device would get a wrong table: nothing of it goes in, and the commissioning stops.
        const size_t at = size_t(table.badPoint - 1);
        platform::MessageBox(table.problem == FlowLinearisation::ZeroDivisor
                                 ? LoadString(IDS_PICKUP_NO_VELOCITY)
                                       .arg(c.Controller_Name, QString::number(table.badPoint))
                                 : LoadString(IDS_PICKUP_VOLTAGE_OUT_OF_RANGE)
                                       .arg(c.Controller_Name, QString::number(table.badPoint),
                                            QString::number(double(table.Q[at]), 'f', 2)),
                             platform::MB_OK | platform::MB_ICONERROR);
        return 0;
    }
    pluginkit::CConfigImage& volts = images.Image(QStringLiteral("nciVoltsCal"));
    pluginkit::CConfigImage& flows = images.Image(QStringLiteral("nciFlowCal"));
    for (int i = 0; i < kPickupPoints; ++i) {
        volts.SetByte(Indexed("FlowCalVolts", i), table.volts[size_t(i)]);
        flows.SetSignedWord(Indexed("FlowCalFpm", i), table.fpm[size_t(i)]);
    }

    // The times in tenths of a second.
    const std::pair<const char*, const char*> sendTimes[] = {{"nciNodeSendT", "NodeObjSendT"},
                                                             {"nciSndHrtBt", "VavObjSendT"}};
    for (const auto& [image, field] : sendTimes)
        images.Image(QLatin1String(image)).SetWord(QLatin1String(field), std::uint16_t(context.m_nRefreshTime * 10));
    images.Image(QStringLiteral("nciRcvHrtBt"))
        .SetWord(QStringLiteral("VavObjRcvT"), std::uint16_t(context.m_nFailureDetectTime * 10));
    images.Image(QStringLiteral("nciDeviceName"))
        .SetBytes(pluginkit::CDeviceAccess::DeviceNameImage(c.Controller_Name));
    images.Image(QStringLiteral("nciApplVer")).SetByte(QStringLiteral("ApplicationType"), 0);
    images.Image(fv::Config).SetBits(QStringLiteral("FiftySixtyHz"), context.m_nLineFrequency == 0 ? 1 : 0);
    QString error;
    if (!images.Store(&error)) {
        platform::MessageBox(error, platform::MB_OK | platform::MB_ICONERROR);
        return 0;
    }

    InitVav2EnumTable(context.EnumTable);
    const pluginkit::CConfigImage& io = images.Image(fv::IoSelect);
    for (int n = 1; n <= 2; ++n) {
        const short value = io.Bits(QStringLiteral("ResistiveIn%1Select").arg(n));
        context.Summary.ResistiveInputText[size_t(n - 1)] =
            context.EnumTable.GetTextFromValue(value, QLatin1String(list::AiRSel));
    }
    // Refused, the record's store is told and the commissioning stops.
    const CControlParaValues values(context);
    return pluginkit::StoreProject(c.Controller_Name, [&] { return values.WriteKnobUnitRecord(); }) ? 1 : 0;
}

} // namespace flowbox
