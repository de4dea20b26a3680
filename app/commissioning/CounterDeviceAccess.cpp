#include "CounterDeviceAccess.h"

#include "CCommunication.h"
#include "CController.h"
#include "CEchelonBusAddress.h"
#include "CNVUtility.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"

namespace {

CEchelonBusAddress addressOf(const QString& neuronId)
{
    CEchelonBusAddress address;
    address.Make_LonBus_Address(neuronId.toLatin1().constData());
    return address;
}

// A fetched value is at most 32 bytes.
constexpr int kValueBytes = 32;

} // namespace

CCounterDeviceAccess::CCounterDeviceAccess(QString controllerName) : m_strControllerName(std::move(controllerName)) {}

CController* CCounterDeviceAccess::FindController(const QString& name) const
{
    CProject* project = CurrentProject();
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    if (!network)
        return nullptr;
    for (CSubnet* subnet : network->Subnets())
        for (CController* controller : subnet->Controllers())
            if (controller->GetName() == name)
                return controller;
    return nullptr;
}

int CCounterDeviceAccess::FetchNVByIndex(const QString& neuronId, int nvIndex, unsigned char* buffer) const
{
    CEchelonBusAddress address = addressOf(neuronId);
    return CCommunication().FetchNV(address, short(nvIndex), buffer) ? 1 : 0;
}

std::uint16_t CCounterDeviceAccess::GetNVSelector(const QString& neuronId, int nvIndex) const
{
    CEchelonBusAddress address = addressOf(neuronId);
    short selector = 0;
    if (!CCommunication().FetchNVSelector(address, short(nvIndex), &selector))
        return kNoSelector;
    return std::uint16_t(selector);
}

int CCounterDeviceAccess::SendNVUpdate(const QString& neuronId, std::uint16_t selector, int unused, std::uint8_t length,
                                       const unsigned char* data) const
{
    CEchelonBusAddress address = addressOf(neuronId);
    return CCommunication().NV_Update(address, short(selector), short(unused), length, data) ? 1 : 0;
}

int CCounterDeviceAccess::WriteNVByIndex(int nvIndex, int length, int value) const
{
    unsigned char data[2] = {};
    if (length == 2) {
        data[0] = std::uint8_t(value / 256);
        data[1] = std::uint8_t(value % 256);
    } else if (length == 1) {
        data[0] = std::uint8_t(value);
    } else {
        return 0;
    }
    const CController* controller = Controller();
    if (!controller)
        return 0;
    const std::uint16_t selector = GetNVSelector(controller->GetNeuronID(), nvIndex);
    if (selector == kNoSelector)
        return 0;
    return SendNVUpdate(controller->GetNeuronID(), selector, 0, std::uint8_t(length), data);
}

int CCounterDeviceAccess::QueryStatus() const
{
    const CController* controller = Controller();
    if (!controller)
        return 0;
    CEchelonBusAddress address = addressOf(controller->GetNeuronID());
    unsigned char status[15] = {};
    return CCommunication().QueryStatus(address, status, sizeof status) ? 1 : 0;
}

std::optional<QByteArray> CCounterDeviceAccess::FetchHex(int nvIndex) const
{
    const CController* controller = Controller();
    unsigned char value[kValueBytes] = {};
    if (!controller || !FetchNVByIndex(controller->GetNeuronID(), nvIndex, value))
        return std::nullopt;
    char hex[2 * kValueBytes + 1] = {};
    CNVUtility::convert_byte_to_hex(hex, value, kValueBytes);
    return QByteArray(hex);
}

std::optional<std::uint16_t> CCounterDeviceAccess::ReadLongField(int nvIndex, const QString& nvName,
                                                                 const QString& field) const
{
    const std::optional<QByteArray> hex = FetchHex(nvIndex);
    if (!hex)
        return std::nullopt;
    CNVUtility codec;
    QString name = nvName;
    QString fieldName = field;
    unsigned short value = 0;
    if (!codec.Init(std::uint8_t(Controller()->GetControllerType()), name, hex->constData()) ||
        !codec.GetLongFieldType(fieldName, &value))
        return std::nullopt;
    return value;
}

std::optional<short> CCounterDeviceAccess::ReadBitField(int nvIndex, const QString& nvName, const QString& field) const
{
    const std::optional<QByteArray> hex = FetchHex(nvIndex);
    if (!hex)
        return std::nullopt;
    CNVUtility codec;
    QString name = nvName;
    QString fieldName = field;
    short value = 0;
    if (!codec.Init(std::uint8_t(Controller()->GetControllerType()), name, hex->constData()) ||
        !codec.GetBitfield(fieldName, &value))
        return std::nullopt;
    return value;
}
