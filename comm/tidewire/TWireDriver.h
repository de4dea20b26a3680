#pragma once
// The driver's entry points as the communication library calls them: lifetime, trace, opening and
// closing an adapter, sending, incoming messages and the commands to the device itself. They
// return a one-byte boolean (or a message); the reason of a failure is the last error.
#include "TWireConnectionMgr.h"
#include "TWireMessage.h"
#include "TWireRecords.h"
#include "TWireRequests.h"
#include "TWireResponses.h"

#include <cstdint>

using TWireBool = std::uint8_t;

void TWireInitialize();
void TWireShutdown();
void TWireSetTraceFile(const char* directory, int mask);
void TWireSetTraceLevel(int mask);

TWireBool TWireOpenAdapter(const char* name, const char* adapter);
TWireBool TWireCloseAdapter(const char* name);

int TWireGetLastError();
// buffer holds CErrorReporter::kTextSize bytes; returns it, or null.
char* TWireGetLastErrorString(char* buffer);
char* TWireGetErrorString(char* buffer, int code);

TWireBool TWireMsgSend(TWireMessage* message, const TWireAddress* address);

TWireBool TWireNewClient(TWireWindow window);
// Kind 100 application, 101 service pin, 102 network variable; the caller frees the message.
TWireMessage* TWireGetIncomingMsg(TWireWindow window, int kind);

TWireBool TWireInstallModemConfigString(const TWireAddress* address, const TWireSettingString* setting);
TWireBool TWireInstallHangupTimer(const TWireAddress* address, std::uint8_t minutes);
TWireBool TWireDeviceSet09(const TWireAddress* address, const std::uint8_t* value);
TWireBool TWireDeviceSet0B(const TWireAddress* address, const TWireSettingString* setting);
TWireBool TWireDeviceSet0C(const TWireAddress* address, const TWireSettingString* setting);
TWireBool TWireDeviceCommand0E(const TWireAddress* address);
