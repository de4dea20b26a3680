#include "TWireMessages.h"

#include "CErrorReporter.h"

#include <algorithm>
#include <cstring>

namespace flasher {

namespace {

constexpr int kAddressOffset = 9;
constexpr std::uint32_t kTimerMs[16] = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048, 3072};

// Traces the reporter's own text of error 3.
std::uint32_t nullPointer()
{
    SetError(FL_NULL_POINTER);
    if (CErrorReporter* reporter = GetErrorReporter())
        reporter->TraceErrorText(FL_NULL_POINTER);
    return FL_NULL_POINTER;
}

void setLength(TWireMessage* message, int length)
{
    (*message)[0] = std::uint8_t(length);
    (*message)[1] = std::uint8_t(length ^ 0xFF);
}

// Bits 7-5 of byte 3 = 010, the others kept.
void markDeviceCommand(TWireMessage* message)
{
    (*message)[3] = std::uint8_t(((*message)[3] & 0x1F) | 0x40);
}

bool skipped(char c)
{
    return c == ' ' || c == ',' || c == '-' || c == '.';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

int EncodeLonTimer(std::uint32_t milliseconds)
{
    for (int code = 0; code < 16; ++code)
        if (kTimerMs[code] >= milliseconds)
            return code;
    return 15;
}

bool HexTextToBytes(std::uint8_t* out, const char* text, int count)
{
    if (!out)
        return false;
    std::memset(out, 0, size_t(std::max(0, count)));
    if (!text)
        return true;
    int index = 0;
    bool high = true;
    for (const char* p = text; *p && index < count; ++p) {
        if (skipped(*p))
            continue;
        const int value = hexValue(*p);
        if (value < 0)
            return false;
        if (high) {
            out[index] = std::uint8_t(value << 4);
        } else {
            out[index] |= std::uint8_t(value);
            ++index;
        }
        high = !high;
    }
    return true;
}

std::uint32_t FillMsgAddress(TWireMessage* message, const TWireAddress* address)
{
    if (!message || !address)
        return Fail(FL_NULL_POINTER, "Invalid pointer received in FillMsgAddress()...\n");
    std::uint8_t* a = message->Frame() + kAddressOffset;
    const std::uint8_t domain = std::uint8_t((address->domainIndex & 1) << 7);
    const std::uint32_t mode = address->addressingMode;
    switch (mode) {
    case 1:
        a[0] = 127;
        break;
    case 2:
        a[0] = 1;
        a[1] = std::uint8_t(domain | (address->node & 0x7F));
        a[4] = std::uint8_t(address->subnet);
        break;
    case 3:
        a[0] = 2;
        a[1] = std::uint8_t(domain | (a[1] & 0x7F));
        a[4] = std::uint8_t(address->subnet);
        if (!HexTextToBytes(a + 5, address->neuronId.c_str(), 6))
            return Fail(FL_INVALID_PARAMETER, "Invalid Params in FillMsgAddress() ...\n");
        break;
    case 4:
        a[0] = 3;
        a[1] = std::uint8_t(domain | (a[1] & 0x40) | (address->backlog & 0x3F));
        a[4] = std::uint8_t(address->subnet);
        break;
    case 5:
        a[0] = std::uint8_t(0x80 | (address->groupSize & 0x7F));
        a[1] = std::uint8_t(domain | (address->member & 0x7F));
        a[4] = std::uint8_t(address->group);
        break;
    default:
        break;
    }
    if (mode >= 1 && mode <= 5) {
        a[2] = std::uint8_t(EncodeLonTimer(address->repeatTimer) << 4 | (address->retryCount & 0x0F));
        a[3] = std::uint8_t((a[3] & 0xF0) | EncodeLonTimer(address->transmitTimer));
    }
    std::uint8_t& headerA = (*message)[6];
    headerA = std::uint8_t((headerA & 0x8F) | (address->serviceType & 0x03) << 5 | (address->authenticated & 1) << 4);
    std::uint8_t& headerB = (*message)[7];
    headerB = std::uint8_t((headerB & 0x7F) | (address->priority & 1) << 7);
    return FL_SUCCESS;
}

std::uint32_t MakeLonQueryStatusMsg(TWireMessage* message)
{
    if (!message)
        return Fail(FL_NULL_POINTER, "Invalid Pointer in function MakeLonQueryStatusMsg()...\n");
    (*message)[7] = std::uint8_t(((*message)[7] & 0x88) | 0x08);
    (*message)[20] = 0x51;
    (*message)[8] = 1;
    setLength(message, 20);
    markDeviceCommand(message);
    return FL_SUCCESS;
}

bool LonMsgRespISQueryStatus(const TWireMessage* message)
{
    if (!message) {
        Fail(FL_NULL_POINTER, "Invalid Pointer received in LonMsgRespISQueryStatus()...\n");
        return false;
    }
    return (*message)[4] == 0x31;
}

std::uint32_t MakeFirmwareVersionMsg(TWireMessage* message)
{
    if (!message)
        return nullPointer();
    setLength(message, 5);
    (*message)[3] = 0x40;
    (*message)[4] = 0x03;
    (*message)[5] = 0x83;
    return FL_SUCCESS;
}

bool GetFirmwareVersionFromResp(const TWireMessage* message, std::string* version)
{
    if (!message || !version) {
        nullPointer();
        return false;
    }
    if ((*message)[4] != 0x01)
        return false;
    const auto c = [&](int offset) { return char((*message)[offset]); };
    *version = std::string{c(5), c(6), '.', c(7), c(8), '.', c(9), c(10)};
    return true;
}

std::uint32_t MakeFWDAlertMsg(TWireMessage* message)
{
    if (!message)
        return Fail(FL_NULL_POINTER, "Invalid Pointer in function MakeFWDAlertMsg()...\n");
    setLength(message, 9);
    (*message)[3] = 0x00;
    (*message)[4] = 0xF1;
    (*message)[5] = 0x80;
    for (int i = 6; i <= 9; ++i)
        (*message)[i] = 0;
    return FL_SUCCESS;
}

std::uint32_t MakeFWDInitMsg(TWireMessage* message, std::uint16_t imageLength, std::uint16_t imageChecksum)
{
    if (!message)
        return Fail(FL_NULL_POINTER, "Invalid Pointer in function MakeFWDInitMsg().\n");
    if (imageLength == 0)
        return Fail(FL_INVALID_PARAMETER, "Invalid Length Param in function MakeFWDInitMsg().\n");
    setLength(message, 9);
    (*message)[2] = 0x00;
    (*message)[3] = 0x00;
    (*message)[4] = 0xF2;
    (*message)[5] = 0x00;
    (*message)[6] = std::uint8_t(imageLength >> 8);
    (*message)[7] = std::uint8_t(imageLength);
    (*message)[8] = std::uint8_t(imageChecksum >> 8);
    (*message)[9] = std::uint8_t(imageChecksum);
    return FL_SUCCESS;
}

std::uint32_t MakeFWDDataMsg(TWireMessage* message, const std::uint8_t* bytes, int count)
{
    if (!message || !bytes)
        return Fail(FL_NULL_POINTER, "Invalid Pointer in function MakeFWDDataMsg()...\n");
    if (count < 1 || count > kMaxDataPacket)
        return Fail(FL_INVALID_PARAMETER, "Invalid Length Param in function MakeFWDDataMsg()...\n");
    setLength(message, count);
    std::memcpy(message->Frame() + 2, bytes, size_t(count));
    return FL_SUCCESS;
}

bool GetResponse(const TWireMessage* message, std::uint8_t* code)
{
    if (!message || !code) {
        if (code)
            *code = 0;
        Fail(FL_NULL_POINTER, "Invalid Pointer in function GetResponse().\n");
        return false;
    }
    *code = (*message)[2];
    return true;
}

std::uint32_t MakeModemDataMsg(TWireMessage* message, const std::uint8_t* bytes, int count, std::uint16_t offset)
{
    if (!message || !bytes)
        return nullPointer();
    if (count < 1 || count > kMaxModemData)
        return Fail(FL_INVALID_PARAMETER, "Invalid Length Param in function MakeModemDataMsg()...\n");
    setLength(message, count + 6);
    markDeviceCommand(message);
    (*message)[4] = 0x05;
    (*message)[5] = std::uint8_t(offset >> 8);
    (*message)[6] = std::uint8_t(offset);
    std::memcpy(message->Frame() + 7, bytes, size_t(count));
    return FL_SUCCESS;
}

std::uint32_t MakeModemCloseMsg(TWireMessage* message)
{
    if (!message)
        return nullPointer();
    setLength(message, 6);
    (*message)[3] = 0x40;
    (*message)[4] = 0x05;
    (*message)[5] = 0xAA;
    (*message)[6] = 0xAA;
    return FL_SUCCESS;
}

bool GetModemResponse(const TWireMessage* message, std::uint8_t* code)
{
    if (!message || !code) {
        Fail(FL_NULL_POINTER, "Invalid Pointer in function GetResponse().\n");
        return false;
    }
    *code = (*message)[4];
    return true;
}

std::uint8_t ComputeChecksum(const TWireMessage& message)
{
    const int length = std::min<int>(message[0], TWireMessage::kBufferSize - 2);
    unsigned sum = 0;
    for (int i = 0; i <= length; ++i)
        sum += message[i];
    return std::uint8_t(0u - sum);
}

std::uint32_t SetChecksum(TWireMessage* message)
{
    if (!message || (*message)[0] > TWireMessage::kBufferSize - 2)
        return FL_INVALID_MESSAGE;
    (*message)[(*message)[0] + 1] = ComputeChecksum(*message);
    return FL_SUCCESS;
}

bool ValidateChecksum(const TWireMessage* message)
{
    if (!message || (*message)[0] > TWireMessage::kBufferSize - 2)
        return false;
    return (*message)[(*message)[0] + 1] == ComputeChecksum(*message);
}

std::uint32_t SetFrameHeader(TWireMessage* message, std::uint8_t code, int flag)
{
    if (!message)
        return FL_INVALID_MESSAGE;
    (*message)[2] = std::uint8_t(0x80 | 0x20 | (flag & 1) << 4 | (code & 0x0F));
    return SetChecksum(message);
}

} // namespace flasher
