#include "TWireRequests.h"

#include "CErrorReporter.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace twirerequest;

TWireMessage* refuse(int code = TWIRE_INVALID_PARAMETERS)
{
    TWireReport(code);
    return nullptr;
}

TWireMessage* allocate()
{
    auto* message = new (std::nothrow) TWireMessage;
    if (!message)
        TWireReport(TWIRE_NO_MEMORY);
    return message;
}

// A request: L = 19 + byte 8, where byte 8 counts the code and its data.
TWireMessage* newRequest(std::uint8_t code, const Bytes& data)
{
    const int dataLength = int(data.size()) + 1;
    const int length = 19 + dataLength;
    if (length > twireframe::kMaxLength)
        return refuse();
    TWireMessage* message = allocate();
    if (!message)
        return nullptr;
    auto& f = message->frame;
    f[twireframe::kLength] = std::uint8_t(length);
    f[twireframe::kNotLength] = std::uint8_t(~length);
    f[twireframe::kLinkByte] = kLonTalkLink;
    f[twireframe::kTransactionByte] = twireframe::kInTransaction;
    f[kHeader2] = 0x08; // explicit address
    f[kDataLength] = std::uint8_t(dataLength);
    f[kCode] = code;
    if (!data.empty())
        std::memcpy(&f[kData], data.data(), data.size());
    f[length + 1] = twireframe::Checksum(f.data());
    return message;
}

// One byte up to 254, else 0xFF and the 16-bit index, high byte first.
bool appendIndex(Bytes& data, int index)
{
    if (index < 0 || index > 0xFFFF)
        return false;
    if (index <= 254) {
        data.push_back(std::uint8_t(index));
    } else {
        data.push_back(0xFF);
        data.push_back(std::uint8_t(index >> 8));
        data.push_back(std::uint8_t(index));
    }
    return true;
}

TWireMessage* indexRequest(std::uint8_t code, int index)
{
    Bytes data;
    if (!appendIndex(data, index))
        return refuse();
    return newRequest(code, data);
}

TWireMessage* byteRequest(std::uint8_t code, int value)
{
    if (value < 0 || value > 255)
        return refuse();
    return newRequest(code, {std::uint8_t(value)});
}

bool appendMemory(Bytes& data, const TWireMemoryRequest& request)
{
    if (request.mode < 0 || request.mode > 255)
        return false;
    data.push_back(std::uint8_t(request.mode));
    data.push_back(std::uint8_t(request.address >> 8));
    data.push_back(std::uint8_t(request.address));
    data.push_back(request.count);
    return true;
}

int timerCode(int milliseconds, int base)
{
    for (int code = 0; code < 15; ++code)
        if (milliseconds <= base * TransmitTimerValue(code) / 16)
            return code;
    return 15;
}

} // namespace

int TransmitTimerValue(int code)
{
    code &= 0x0F;
    return code % 2 == 0 ? 16 << (code / 2) : 24 << ((code - 1) / 2);
}

int ReceiveTimerValue(int code)
{
    return TransmitTimerValue(code) * 8;
}

int TransmitTimerCode(int milliseconds)
{
    return timerCode(milliseconds, 16);
}

int ReceiveTimerCode(int milliseconds)
{
    return timerCode(milliseconds, 128);
}

int ExplicitAddressBytes(const TWireAddress& a, std::uint8_t* address)
{
    std::memset(address, 0, 11);
    const std::uint8_t domainBit = std::uint8_t((a.domainIndex & 1) << 7);
    address[2] = std::uint8_t((TransmitTimerCode(a.repeatTimer) << 4) | (a.retryCount & 0x0F));
    address[3] = std::uint8_t(TransmitTimerCode(a.transmitTimer));
    switch (a.addressingMode) {
    case 1: // the local interface
        address[0] = 0x7F;
        break;
    case 2:
        address[0] = 1;
        address[1] = std::uint8_t(domainBit | (a.node & 0x7F));
        address[4] = std::uint8_t(a.subnet);
        break;
    case 3: {
        char text[18];
        if (!NeuronIdToText(a.neuronId, text) || HexTextToBytes(text, &address[5], 6) != 6)
            return TWIRE_INVALID_PARAMETERS;
        address[0] = 2;
        address[1] = domainBit;
        address[4] = std::uint8_t(a.subnet);
        break;
    }
    case 4:
        address[0] = 3;
        address[1] = std::uint8_t(domainBit | (a.backlog & 0x3F));
        address[4] = std::uint8_t(a.subnet);
        break;
    case 5:
        address[0] = std::uint8_t(0x80 | (a.groupSize & 0x7F));
        address[1] = std::uint8_t(domainBit | (a.member & 0x7F));
        address[4] = std::uint8_t(a.group);
        break;
    default:
        return TWIRE_INVALID_PARAMETERS;
    }
    return TWIRE_NO_ERROR;
}

std::uint8_t ServiceHeaderByte(const TWireAddress& a)
{
    return std::uint8_t(((a.serviceType & 0x03) << 5) | (a.authenticated ? 0x10 : 0));
}

std::uint8_t PriorityHeaderByte(const TWireAddress& a)
{
    return std::uint8_t((a.priority ? 0x80 : 0) | 0x08);
}

int WriteExplicitAddress(TWireMessage* message)
{
    if (!message)
        return TWIRE_INVALID_POINTER;
    const TWireAddress& a = message->address;
    auto& f = message->frame;
    if (a.addressingMode == kDeviceMode) {
        f[twireframe::kLinkByte] = kDeviceLink;
        f[message->Length() + 1] = twireframe::Checksum(f.data());
        return TWIRE_NO_ERROR;
    }
    std::uint8_t address[11];
    int rc = ExplicitAddressBytes(a, address);
    if (rc != TWIRE_NO_ERROR)
        return rc;
    f[twireframe::kLinkByte] = kLonTalkLink;
    f[kHeader1] = ServiceHeaderByte(a);
    f[kHeader2] = PriorityHeaderByte(a);
    std::memcpy(&f[kAddress], address, sizeof address);
    f[message->Length() + 1] = twireframe::Checksum(f.data());
    return TWIRE_NO_ERROR;
}

TWireMessage* TWireNewNVFetchMsg(int index)
{
    return indexRequest(twirecode::kFetchNV, index);
}

TWireMessage* TWireNewNVUpdateMsg(const TWireNVUpdate* update)
{
    if (!update)
        return refuse(TWIRE_INVALID_POINTER);
    if (update->selector < 0 || update->selector >= 0x4000 || update->length < 0 ||
        update->length > TWireNVUpdate::kDataSize)
        return refuse();
    Bytes data{std::uint8_t(update->selector)};
    data.insert(data.end(), update->data, update->data + update->length);
    return newRequest(std::uint8_t(0x80 | (update->selector >> 8)), data);
}

TWireMessage* TWireNewQueryNVConfigMsg(int index)
{
    return indexRequest(twirecode::kQueryNVConfig, index);
}

TWireMessage* TWireNewUpdateNVConfigMsg(const TWireNVConfig* c)
{
    if (!c)
        return refuse(TWIRE_INVALID_POINTER);
    Bytes data;
    if (c->selector < 0 || c->selector >= 0x4000 || !appendIndex(data, c->nvIndex))
        return refuse();
    data.push_back(std::uint8_t((c->priority ? 0x80 : 0) | (c->direction ? 0x40 : 0) | ((c->selector >> 8) & 0x3F)));
    data.push_back(std::uint8_t(c->selector));
    data.push_back(std::uint8_t((c->turnaround ? 0x80 : 0) | ((c->serviceType & 0x03) << 5) |
                                (c->authenticated ? 0x10 : 0) | (c->addressTableIndex & 0x0F)));
    return newRequest(twirecode::kUpdateNVConfig, data);
}

TWireMessage* TWireNewQueryAddressMsg(int tableIndex)
{
    if (tableIndex < 0 || tableIndex >= 15)
        return refuse();
    return newRequest(twirecode::kQueryAddress, {std::uint8_t(tableIndex)});
}

TWireMessage* TWireNewUpdateAddressMsg(const TWireAddressEntry* e)
{
    if (!e)
        return refuse(TWIRE_INVALID_POINTER);
    if (e->tableIndex < 0 || e->tableIndex >= 15)
        return refuse();
    if (e->type >= 1 && e->type <= 3 && (e->subnet < 0 || e->subnet > 255 || e->node < 0 || e->node > 127))
        return refuse();
    const std::uint8_t domainBit = std::uint8_t((e->domain & 1) << 7);
    std::uint8_t type, member, last;
    switch (e->type) {
    case 0:
    case 4:
        type = 0;
        member = std::uint8_t(e->rawByte);
        last = 0;
        break;
    case 1:
        type = 1;
        member = std::uint8_t(domainBit | (e->node & 0x7F));
        last = std::uint8_t(e->subnet);
        break;
    case 2:
        type = 2;
        member = std::uint8_t(domainBit | (e->backlog & 0x3F));
        last = std::uint8_t(e->subnet);
        break;
    case 3:
        type = std::uint8_t(0x80 | (e->groupSize & 0x7F));
        member = e->groupSize == 0 ? domainBit : std::uint8_t(domainBit | (e->member & 0x7F));
        last = std::uint8_t(e->group);
        break;
    default:
        return refuse();
    }
    Bytes data{std::uint8_t(e->tableIndex),
               type,
               member,
               std::uint8_t((TransmitTimerCode(e->repeatTimer) << 4) | (e->retry & 0x0F)),
               std::uint8_t((ReceiveTimerCode(e->receiveTimer) << 4) | TransmitTimerCode(e->transmitTimer)),
               last};
    return newRequest(twirecode::kUpdateAddress, data);
}

TWireMessage* TWireNewQueryDomainMsg(int tableIndex)
{
    return byteRequest(twirecode::kQueryDomain, tableIndex);
}

TWireMessage* TWireNewUpdateDomainMsg(const TWireDomainEntry* e)
{
    if (!e)
        return refuse(TWIRE_INVALID_POINTER);
    if (e->tableIndex < 0 || e->tableIndex > 1 || e->subnet < 0 || e->subnet > 255 || e->node < 0 || e->node > 127)
        return refuse();
    char text[18];
    int domainLength = 0;
    std::uint8_t id[6] = {};
    std::uint8_t key[6] = {};
    if (!DomainIdToText(e->domainId, text, &domainLength) || HexTextToBytes(text, id, 6) != domainLength)
        return refuse();
    if (!DomainIdToText(e->authenticationKey, text) || HexTextToBytes(text, key, 6) < 0)
        return refuse();
    Bytes data{std::uint8_t(e->tableIndex)};
    data.insert(data.end(), id, id + 6);
    data.push_back(std::uint8_t(e->subnet));
    data.push_back(std::uint8_t(0x80 | e->node));
    // The length the domain was written with: zero bytes inside an id are part of it.
    data.push_back(std::uint8_t(domainLength));
    data.insert(data.end(), key, key + 6);
    return newRequest(twirecode::kUpdateDomain, data);
}

TWireMessage* TWireNewQueryStatusMsg()
{
    return newRequest(twirecode::kQueryStatus, {});
}

TWireMessage* TWireNewClearStatusMsg()
{
    return newRequest(twirecode::kClearStatus, {});
}

TWireMessage* TWireNewSetNodeModeMsg(int mode, int state)
{
    if (mode < 0 || mode > 255 || (mode == 3 && (state < 0 || state > 255)))
        return refuse();
    Bytes data{std::uint8_t(mode)};
    if (mode == 3)
        data.push_back(std::uint8_t(state));
    return newRequest(twirecode::kSetNodeMode, data);
}

TWireMessage* TWireNewWinkMsg(const TWireWink* wink)
{
    if (!wink)
        return refuse(TWIRE_INVALID_POINTER);
    if (wink->kind < 0 || wink->kind > 255)
        return refuse();
    Bytes data{std::uint8_t(wink->kind)};
    if (wink->kind == 1)
        data.push_back(wink->extra);
    return newRequest(twirecode::kWink, data);
}

TWireMessage* TWireNewReadMemoryMsg(const TWireMemoryRequest* request)
{
    if (!request)
        return refuse(TWIRE_INVALID_POINTER);
    Bytes data;
    if (!appendMemory(data, *request))
        return refuse();
    return newRequest(twirecode::kReadMemory, data);
}

TWireMessage* TWireNewWriteMemoryMsg(const TWireMemoryRequest* request)
{
    if (!request)
        return refuse(TWIRE_INVALID_POINTER);
    Bytes data;
    if (!appendMemory(data, *request) || request->count > TWireMemoryRequest::kDataSize)
        return refuse();
    data.push_back(request->form);
    data.insert(data.end(), request->data, request->data + request->count);
    return newRequest(twirecode::kWriteMemory, data);
}

TWireMessage* TWireNewRespondToQueryMsg(int flag)
{
    return byteRequest(twirecode::kRespondToQuery, flag);
}

TWireMessage* TWireNewQueryIdMsg(int selector, const TWireMemoryRequest* match)
{
    if (selector < 0 || selector > 255)
        return refuse();
    Bytes data{std::uint8_t(selector)};
    if (match) {
        if (!appendMemory(data, *match) || match->count > TWireMemoryRequest::kDataSize)
            return refuse();
        data.insert(data.end(), match->data, match->data + match->count);
    }
    return newRequest(twirecode::kQueryId, data);
}

TWireMessage* TWireNewAnyMsg(const TWireNVValue* value)
{
    if (!value)
        return refuse(TWIRE_INVALID_POINTER);
    if (value->index < 0 || value->index > 255 || value->length < 0 || value->length > TWireNVValue::kRequestDataSize)
        return refuse();
    return newRequest(std::uint8_t(value->index), Bytes(value->data, value->data + value->length));
}

TWireMessage* TWireNewLocalIdQueryMsg()
{
    TWireMessage* message = allocate();
    if (!message)
        return nullptr;
    auto& f = message->frame;
    f[twireframe::kLength] = 5;
    f[twireframe::kNotLength] = std::uint8_t(~5);
    f[twireframe::kLinkByte] = kDeviceLink;
    f[twireframe::kTransactionByte] = twireframe::kInTransaction;
    f[4] = 0x03;
    f[5] = 0x83;
    f[6] = twireframe::Checksum(f.data());
    message->address.addressingMode = kDeviceMode;
    return message;
}

TWireMessage* TWireNewDeviceCommandMsg(std::uint8_t subcommand, const std::uint8_t* data, int length)
{
    if (length < 0 || (length > 0 && !data))
        return refuse(TWIRE_INVALID_POINTER);
    Bytes body{0x01, subcommand};
    if (length > 0)
        body.insert(body.end(), data, data + length);
    TWireMessage* message = newRequest(twirecode::kDeviceCommand, body);
    if (message) {
        message->frame[twireframe::kLinkByte] = kDeviceLink;
        message->frame[message->Length() + 1] = twireframe::Checksum(message->frame.data());
    }
    return message;
}

TWireMessage* TWireNewSettingStringMsg(std::uint8_t subcommand, const TWireSettingString* setting)
{
    if (!setting)
        return refuse(TWIRE_INVALID_POINTER);
    if (setting->length > TWireSettingString::kTextSize)
        return refuse();
    Bytes data{setting->length, setting->index};
    data.insert(data.end(), setting->text, setting->text + setting->length);
    return TWireNewDeviceCommandMsg(subcommand, data.data(), int(data.size()));
}

void TWireMsgFree(TWireMessage* message)
{
    delete message;
}
