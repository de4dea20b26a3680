#include "K2410Access.h"

#include "CCommunication.h"
#include "CCorvexGenericDatabase.h"
#include "CDeviceAccess.h"
#include "CNVUtility.h"
#include "CatalogueFields.h"
#include "MonitorStrings.h"

#include <algorithm>
#include <vector>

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
    CNVUtility codec;
    if (!codec.Init(static_cast<unsigned char>(controller.Controller_Type), nvName, buffer.toHex().constData()))
        return;
    unsigned char field = 0;
    if (codec.GetCharFieldType(fieldName, &field))
        value = field;
}

int WriteInUseNV(const ControllerData& controller, int value)
{
    const std::optional<NetworkVariableDetails> nv =
        pluginkit::CatalogueNV(controller.Controller_Type, QStringLiteral("nviInUse"));
    if (!nv)
        return 0;
    pluginkit::CDeviceAccess device(controller);
    const std::optional<std::uint16_t> selector = device.FetchSelector(nv->NV_Index);
    if (!selector)
        return 0;
    const char bytes[2] = {char((value >> 8) & 0xFF), char(value & 0xFF)};
    return device.UpdateSelector(*selector, QByteArray(bytes, 2)) ? 1 : 0;
}

void GetMonthName(std::uint8_t month, QString& name)
{
    if (month >= 1 && month <= 12)
        name = LoadString(IDS_MONTH_FIRST + month - 1);
}

ThermostatFile ReadThermostatFile(const ControllerData& controller, const QString& fvName, int minimumBuffer)
{
    ThermostatFile file;
    short request = 0, position = 0, status = 0;
    int fileIndex = 0, offset = 0, length = 0;
    unsigned char type = static_cast<unsigned char>(controller.Controller_Type), fvClass = 0;
    QString name = fvName;
    if (!m_pDLLGenDbsPtr ||
        !m_pDLLGenDbsPtr->GetFileTransferIndices(short(controller.Controller_Type), request, position, status) ||
        !m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, fileIndex, offset, length, fvClass, QString()) ||
        length <= 0)
        return file;
    CEchelonBusAddress address;
    address.Make_LonBus_Address(controller.Neuron_ID.toLatin1().constData());
    std::vector<unsigned char> buffer(std::size_t(std::max(length, minimumBuffer)), 0);
    file.outcome = FileOutcome::Failed;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        // The type as the in-use check: the thermostat marks a claim held by another tool.
        const int result = CCommunication().Read_File_with_random_acsses(
            address, unsigned(std::uint16_t(request)), unsigned(std::uint16_t(position)), status,
            std::uint8_t(fileIndex), std::uint16_t(offset), std::uint16_t(length), buffer.data(),
            std::uint8_t(controller.Controller_Type), 0);
        if (result == 1) {
            file.outcome = FileOutcome::Read;
            file.bytes = QByteArray(reinterpret_cast<const char*>(buffer.data()), length);
            break;
        }
        if (result == -1) {
            file.outcome = FileOutcome::LoggedOnElsewhere;
            return file;
        }
    }
    file.released = WriteInUseNV(controller, 0) == 1;
    return file;
}

} // namespace monitoring
