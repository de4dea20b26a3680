#include "TWireFilePackets.h"

#include "CErrorReporter.h"
#include "TWireRequests.h"

#include <cstring>

namespace {


bool validSlot(int slot)
{
    return slot >= 0 && slot <= twireframe::kSlotMask;
}

// Multi-packet transfers take only these destinations.
bool fileDestination(int mode)
{
    return mode == 2 || mode == 3 || mode == 5;
}

void putWord(std::uint8_t* at, unsigned value)
{
    at[0] = std::uint8_t(value >> 8);
    at[1] = std::uint8_t(value);
}

void finish(TWireMessage* message, int length)
{
    auto& f = message->frame;
    f[twireframe::kLength] = std::uint8_t(length);
    f[twireframe::kNotLength] = std::uint8_t(~length);
    f[length + 1] = twireframe::Checksum(f.data());
}

} // namespace

TWireFileTiming EffectiveFileTiming(const TWireFileTiming& timing)
{
    if (!timing.useDefaults)
        return timing;
    TWireFileTiming defaults;
    defaults.useDefaults = 1;
    defaults.retryCount = 3;
    defaults.transmitTimer = 256;
    defaults.repeatTimer = 256;
    defaults.initRetries = 3;
    defaults.transferTimeValue = 7650;
    return defaults;
}

int BuildFileInit(TWireMessage* message, int kind, int slot, const TWireFileTiming& timing,
                  const TWireFileRequest& request)
{
    if (!message)
        return TWIRE_INVALID_POINTER;
    const TWireAddress& a = message->address;
    if (kind < twirefile::Download || kind > twirefile::AlarmUpload || !validSlot(slot) ||
        !fileDestination(a.addressingMode))
        return TWIRE_INVALID_PARAMETERS;
    std::uint8_t address[11];
    if (ExplicitAddressBytes(a, address) != TWIRE_NO_ERROR)
        return TWIRE_INVALID_PARAMETERS;
    const TWireFileTiming t = EffectiveFileTiming(timing);
    auto& f = message->frame;
    f.fill(0);
    f[2] = twirerequest::kLonTalkLink;
    f[3] = std::uint8_t(twireframe::kMultiPacket | twireframe::kInTransaction | slot);
    f[4] = std::uint8_t(kind * 16 + 1);
    f[5] = 0x80;
    f[6] = std::uint8_t(request.requestNV);
    f[9] = ServiceHeaderByte(a);
    f[10] = PriorityHeaderByte(a);
    f[11] = 13;
    std::memcpy(&f[12], address, sizeof address);
    f[25] = std::uint8_t(request.requestCode);
    f[27] = request.fileIndex;
    putWord(&f[28], request.timeValue);
    f[35] = request.bytes[0];
    f[36] = request.bytes[1];
    f[37] = std::uint8_t(request.positionNV);
    f[40] = f[9];
    f[41] = f[10];
    f[42] = 8;
    std::memcpy(&f[43], address, sizeof address);
    putWord(&f[56], request.offset >> 16);
    putWord(&f[58], request.offset & 0xFFFF);
    putWord(&f[60], request.length);
    f[62] = std::uint8_t(request.statusNV);
    f[63] = std::uint8_t(request.inUseNV);
    putWord(&f[64], t.transferTimeValue);
    f[66] = t.initRetries;
    finish(message, 66);
    return TWIRE_NO_ERROR;
}

int BuildFileDataPacket(TWireMessage* message, int window, int packet, bool acknowledge, const std::uint8_t* data,
                        int length)
{
    if (!message || (length > 0 && !data))
        return TWIRE_INVALID_POINTER;
    if (window < 0 || window > 7 || packet < 0 || packet > 7 || length < 0 || length > twirefile::kPacketSize)
        return TWIRE_INVALID_PARAMETERS;
    auto& f = message->frame;
    f[4] = 0x10;
    f[5] = std::uint8_t((acknowledge ? 0x80 : 0) | (window << 3) | packet);
    if (length > 0)
        std::memcpy(&f[6], data, size_t(length));
    finish(message, length + 5);
    return TWIRE_NO_ERROR;
}

int BuildFileAcknowledgement(TWireMessage* message, int kind, int number)
{
    if (!message)
        return TWIRE_INVALID_POINTER;
    if (kind < twirefile::Download || kind > twirefile::AlarmUpload || number < 0 || number > 255)
        return TWIRE_INVALID_PARAMETERS;
    auto& f = message->frame;
    f[4] = std::uint8_t(kind * 16);
    f[5] = 0xC0;
    f[6] = std::uint8_t(number);
    finish(message, 6);
    return TWIRE_NO_ERROR;
}

int BuildClearSelectors(TWireMessage* message, int slot, int firstSelector, int lastSelector)
{
    if (!message)
        return TWIRE_INVALID_POINTER;
    const TWireAddress& a = message->address;
    if (!validSlot(slot) || (a.addressingMode != 2 && a.addressingMode != 3) || firstSelector < 0 ||
        lastSelector > 0xFFFF || firstSelector >= lastSelector)
        return TWIRE_INVALID_PARAMETERS;
    std::uint8_t address[11];
    if (ExplicitAddressBytes(a, address) != TWIRE_NO_ERROR)
        return TWIRE_INVALID_PARAMETERS;
    auto& f = message->frame;
    f.fill(0);
    f[2] = twirerequest::kLonTalkLink;
    f[3] = std::uint8_t(twireframe::kMultiPacket | twireframe::kInTransaction | slot);
    f[4] = 0x41;
    f[5] = 0x80;
    f[8] = ServiceHeaderByte(a);
    f[9] = PriorityHeaderByte(a);
    std::memcpy(&f[11], address, sizeof address);
    putWord(&f[22], unsigned(firstSelector));
    putWord(&f[24], unsigned(lastSelector));
    finish(message, 27);
    return TWIRE_NO_ERROR;
}
