#include "K2410Access.h"

#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "MonitorStrings.h"

#include <algorithm>

namespace monitoring {

namespace {
constexpr int kEntryBytes = 32;
constexpr int kReadAttempts = 3;
} // namespace

void FetchNVCharField(const ControllerData& controller, int controllerType, const QString& nvName,
                      const QString& fieldName, std::uint8_t& value)
{
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(controllerType, nvName);
    if (!nv)
        return;
    pluginkit::CDeviceAccess device(controller);
    const std::optional<QByteArray> fetched = device.FetchNV(nv->NV_Index);
    if (!fetched)
        return;
    QByteArray buffer(kEntryBytes, '\0');
    buffer.replace(0, std::min<qsizetype>(fetched->size(), kEntryBytes), fetched->left(kEntryBytes));
    const pluginkit::CConfigImage image =
        pluginkit::CConfigImage::FromBytes(controller.Controller_Type, pluginkit::ImageKind::NV, nvName, buffer);
    image.Read(fieldName, value);
}

int WriteInUseNV(const ControllerData& controller, int value)
{
    return pluginkit::CDeviceAccess(controller).SetInUse(std::uint16_t(value)) ? 1 : 0;
}

void GetMonthName(std::uint8_t month, QString& name)
{
    if (month >= 1 && month <= 12)
        name = LoadString(IDS_MONTH_FIRST + month - 1);
}

ThermostatFile ReadThermostatFile(const ControllerData& controller, const QString& fvName)
{
    using Read = pluginkit::CDeviceAccess::FileVariableRead;
    const Read read = pluginkit::CDeviceAccess(controller).ReadFileVariableReleasingInUse(fvName, kReadAttempts);
    ThermostatFile file;
    file.outcome = read.outcome == Read::Read                ? FileOutcome::Read
                   : read.outcome == Read::NotInCatalogue    ? FileOutcome::CatalogueFailed
                   : read.outcome == Read::HeldByAnotherTool ? FileOutcome::LoggedOnElsewhere
                                                             : FileOutcome::Failed;
    file.released = read.released;
    file.bytes = read.bytes;
    return file;
}

} // namespace monitoring
