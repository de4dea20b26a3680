/*
 * Carries out single reads and writes on a controller's node through a pluginkit::CDeviceAccess
 * made for the one call, so the class itself holds nothing but the controller's name. The calls
 * that are given a Neuron ID go straight to that node and pass 0 as the controller type. The
 * others look the controller up by the stored name each time and pass its own Neuron ID and type.
 * Failures come back as 0, kNoSelector or an empty optional, and no message is shown here.
 */
#include "CounterDeviceAccess.h"

#include "CConfigImage.h"
#include "CController.h"
#include "CDeviceAccess.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"

CCounterDeviceAccess::CCounterDeviceAccess(QString controllerName) : m_strControllerName(std::move(controllerName)) {}

// The search compares names exactly, case included, and the first match wins. Null means no open
// project, no current network or no such name, so callers test the result before using it.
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
    const std::optional<QByteArray> value = pluginkit::CDeviceAccess(neuronId, 0).FetchNV(nvIndex);
    if (!value)
        return 0;
    // The whole fetched value is copied and its length is not reported, so the caller's buffer
    // must have room for the full size of the NV at nvIndex. On a failed fetch the buffer is left
    // untouched.
    std::copy(value->begin(), value->end(), buffer);
    return 1;
}

std::uint16_t CCounterDeviceAccess::GetNVSelector(const QString& neuronId, int nvIndex) const
{
    return pluginkit::CDeviceAccess(neuronId, 0).FetchSelector(nvIndex).value_or(kNoSelector);
}

int CCounterDeviceAccess::SendNVUpdate(const QString& neuronId, std::uint16_t selector, int /*unused*/,
                                       std::uint8_t length, const unsigned char* data) const
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), length);
    return pluginkit::CDeviceAccess(neuronId, 0).UpdateSelector(selector, bytes) ? 1 : 0;
}

int CCounterDeviceAccess::WriteNVByIndex(int nvIndex, int length, int value) const
{
    if (length != 1 && length != 2)
        return 0;
    // Length 2: high byte, low byte; length 1: the low byte.
    QByteArray data;
    if (length == 2)
        data.append(char(std::uint8_t(value / 256)));
    // With value 300, length 2 sends the bytes 1 and 44 (300 / 256 and 300 % 256), while length 1
    // sends only 44, because the cast keeps the low eight bits.
    data.append(char(std::uint8_t(length == 2 ? value % 256 : value)));
    const CController* controller = Controller();
    if (!controller)
        return 0;
    return pluginkit::CDeviceAccess(controller->GetNeuronID(), controller->GetControllerType()).UpdateNV(nvIndex, data)
               ? 1
               : 0;
}

int CCounterDeviceAccess::QueryStatus() const
{
    const CController* controller = Controller();
    if (!controller)
        return 0;
    return pluginkit::CDeviceAccess(controller->GetNeuronID(), controller->GetControllerType()).QueryStatus() ? 1 : 0;
}

std::optional<pluginkit::CConfigImage> CCounterDeviceAccess::Fetch(int nvIndex, const QString& nvName) const
{
    const CController* controller = Controller();
    if (!controller)
        return std::nullopt;
    std::optional<pluginkit::CConfigImage> image =
        pluginkit::CDeviceAccess(controller->GetNeuronID(), controller->GetControllerType()).FetchImage(nvIndex, nvName);
    // An image that was fetched but not recognised counts as a failure too, so the two field
    // readers below only ever decode a known layout.
    if (!image || !image->IsKnown())
        return std::nullopt;
    return image;
}

std::optional<std::uint16_t> CCounterDeviceAccess::ReadLongField(int nvIndex, const QString& nvName,
                                                                 const QString& field) const
{
    const std::optional<pluginkit::CConfigImage> image = Fetch(nvIndex, nvName);
    std::uint16_t value = 0;
    if (!image || !image->Read(field, value))
        return std::nullopt;
    return value;
}

std::optional<short> CCounterDeviceAccess::ReadBitField(int nvIndex, const QString& nvName, const QString& field) const
{
    const std::optional<pluginkit::CConfigImage> image = Fetch(nvIndex, nvName);
    short value = 0;
    if (!image || !image->ReadBits(field, value))
        return std::nullopt;
    return value;
}
