#include "TWireDriver.h"

#include "CErrorReporter.h"
#include "Clock.h"

#include <QString>
#include <cstring>
#include <memory>

namespace {

using Message = std::unique_ptr<TWireMessage, decltype(&TWireMsgFree)>;

constexpr int kOnLineWaitMs = 4000;
constexpr int kConfigured = 4;
constexpr std::uint8_t kDeviceSuccess = 0x3D;

TWireBool failed(int code)
{
    TWireReport(code);
    return 0;
}

bool endsWithNoInit(const char* adapter)
{
    return QString::fromLatin1(adapter).trimmed().endsWith(QLatin1String("NOINIT"), Qt::CaseInsensitive);
}

// The node state the local interface reports, or -1.
int queryNodeState(const TWireAddress& address)
{
    Message status(TWireNewQueryStatusMsg(), &TWireMsgFree);
    TWireStatus result;
    if (!status || !TWireMsgSend(status.get(), &address) || !TWireMsgRespIsQueryStatus(status.get(), &result))
        return -1;
    return result.nodeState;
}

bool bringOnLine(const char* name)
{
    TWireAddress local;
    local.addressingMode = 1;
    local.serviceType = 3;
    local.transmitTimer = 256;
    local.retryCount = 3;
    local.SetPortName(name);
    int state = queryNodeState(local);
    if (state == kConfigured)
        return true;
    if (state < 0)
        return false;
    Message mode(TWireNewSetNodeModeMsg(3, kConfigured), &TWireMsgFree);
    if (!mode || !TWireMsgSend(mode.get(), &local))
        return false;
    platform::clock().sleep(kOnLineWaitMs);
    return queryNodeState(local) == kConfigured;
}

TWireBool sendDeviceCommand(const TWireAddress* address, TWireMessage* built)
{
    Message message(built, &TWireMsgFree);
    if (!address)
        return failed(TWIRE_INVALID_POINTER);
    if (!message)
        return 0;
    if (!TWireMsgSend(message.get(), address))
        return 0;
    return message->response && message->response->frame[twireframe::kResponseCode] == kDeviceSuccess;
}

} // namespace

void TWireInitialize()
{
    CErrorReporter::Instance();
    TWireConnectionMgr::Instance();
}

void TWireShutdown()
{
    TWireConnectionMgr::Destroy();
    CErrorReporter::Destroy();
}

void TWireSetTraceFile(const char* directory, int mask)
{
    if (!directory)
        return (void)failed(TWIRE_INVALID_POINTER);
    CErrorReporter::Instance()->SetTraceFile(QString::fromLocal8Bit(directory), mask);
}

void TWireSetTraceLevel(int mask)
{
    CErrorReporter::Instance()->SetTraceLevel(mask);
}

TWireBool TWireOpenAdapter(const char* name, const char* adapter)
{
    if (!name || !adapter)
        return failed(TWIRE_INVALID_POINTER);
    if (std::strlen(name) > size_t(TWireConnectionMgr::kMaxConnectionName))
        return failed(TWIRE_INVALID_PARAMETERS);
    if (TWireConnectionMgr::Instance()->Open(name, adapter) != TWIRE_NO_ERROR)
        return 0;
    if (endsWithNoInit(adapter))
        return 1;
    if (bringOnLine(name))
        return 1;
    const int reason = TWireGetLastError();
    TWireCloseAdapter(name);
    CErrorReporter::Instance()->SetLastError(reason);
    return 0;
}

TWireBool TWireCloseAdapter(const char* name)
{
    return TWireConnectionMgr::Instance()->Close(name) == TWIRE_NO_ERROR;
}

int TWireGetLastError()
{
    CErrorReporter* reporter = CErrorReporter::Existing();
    return reporter ? reporter->GetLastError() : -1;
}

char* TWireGetErrorString(char* buffer, int code)
{
    return CErrorReporter::Instance()->GetErrorText(code, buffer) ? buffer : nullptr;
}

char* TWireGetLastErrorString(char* buffer)
{
    return TWireGetErrorString(buffer, CErrorReporter::Instance()->GetLastError());
}

TWireBool TWireMsgSend(TWireMessage* message, const TWireAddress* address)
{
    if (!message || !address)
        return failed(TWIRE_INVALID_POINTER);
    message->address = *address;
    int rc = WriteExplicitAddress(message);
    if (rc != TWIRE_NO_ERROR)
        return failed(rc);
    TWireConnectionMgr& manager = *TWireConnectionMgr::Instance();
    if (address->addressingMode == twirerequest::kDeviceMode)
        return manager.SendDeviceCommand(message) == TWIRE_NO_ERROR;
    if (manager.SendAndWait(message) != TWIRE_NO_ERROR)
        return 0;
    // The failure response of a network-management or diagnostic request is a failed send.
    const int failure = TWireFailureCode(message->frame[twirerequest::kCode]);
    return !(message->response && failure >= 0 && message->response->frame[twireframe::kResponseCode] == failure);
}

TWireBool TWireNewClient(TWireWindow window)
{
    return TWireConnectionMgr::Instance()->AddnewClienttoMap(window) == TWIRE_NO_ERROR;
}

TWireMessage* TWireGetIncomingMsg(TWireWindow window, int kind)
{
    if (kind < TWireConnectionMgr::Application || kind > TWireConnectionMgr::NetworkVariable) {
        TWireReport(TWIRE_DRIVER_NOT_SUPPORTED);
        return nullptr;
    }
    std::unique_ptr<TWireMessage> message;
    if (TWireConnectionMgr::Instance()->GetMessage(window, kind, &message) != TWIRE_NO_ERROR)
        return nullptr;
    return message.release();
}

TWireBool TWireInstallModemConfigString(const TWireAddress* address, const TWireSettingString* setting)
{
    return sendDeviceCommand(address, TWireNewSettingStringMsg(0x0A, setting));
}

TWireBool TWireInstallHangupTimer(const TWireAddress* address, std::uint8_t minutes)
{
    return sendDeviceCommand(address, TWireNewDeviceCommandMsg(0x0D, &minutes, 1));
}

TWireBool TWireDeviceSet09(const TWireAddress* address, const std::uint8_t* value)
{
    if (!value)
        return failed(TWIRE_INVALID_POINTER);
    return sendDeviceCommand(address, TWireNewDeviceCommandMsg(0x09, value, 8));
}

TWireBool TWireDeviceSet0B(const TWireAddress* address, const TWireSettingString* setting)
{
    return sendDeviceCommand(address, TWireNewSettingStringMsg(0x0B, setting));
}

TWireBool TWireDeviceSet0C(const TWireAddress* address, const TWireSettingString* setting)
{
    return sendDeviceCommand(address, TWireNewSettingStringMsg(0x0C, setting));
}

TWireBool TWireDeviceCommand0E(const TWireAddress* address)
{
    return sendDeviceCommand(address, TWireNewDeviceCommandMsg(0x0E, nullptr, 0));
}
