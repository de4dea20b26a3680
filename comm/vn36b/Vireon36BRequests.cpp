#include "Vireon36BRequests.h"

#include "ConnectionMgr.h"
#include "Vireon36BErrorTable.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace vn36b {

namespace {

std::mutex hookMutex;
std::function<void(int)> requestHook;

// What each code sends and how much of an answer its caller has room for (-1: not bounded here).
struct RequestForm {
    int code;
    int payload; // fixed payload length, -1 variable
    qsizetype room;
};
constexpr RequestForm kForms[] = {
    {1, 62, 0},     {2, 0, 0},      {3, -1, 0},    {4, 0, -1},    {5, 21, 0},     {6, 20, 15},
    {7, 20, 0},     {8, 26, 0},     {9, 21, 5},    {10, 26, 0},   {11, 22, Vireon36BAnyMsg::kDataSize},
    {12, 36, 0},    {14, 21, 15},   {15, 24, Vireon36BAnyMsg::kDataSize}, {16, -1, 0}, {17, 22, 0},
    {19, 22, Vireon36BAnyMsg::kDataSize}, {20, 59, 0}, {21, 61, 0}, {22, -1, 0}, {23, -1, 0}, {24, 75, 0},
    {25, 24, 0},    {26, -1, 0},    {27, 0, -1},   {28, 48, -1},  {29, -1, 0},    {30, 0, -1},
    {31, -1, 0},    {32, 0, -1},    {33, -1, 0},   {34, 0, -1},   {35, -1, 0},    {36, 0, 0},
    {37, 0, qsizetype(sizeof(Vireon36BVersionResp))}, {38, 0, 0}, {39, 0, VN36BDlcImage::kSize},
    {40, VN36BDlcImage::kSize, 0}, {41, 0, qsizetype(sizeof(_Vireon36BAppsLastModifiedDates))},
};

const RequestForm* formOf(int code)
{
    for (const RequestForm& f : kForms)
        if (f.code == code)
            return &f;
    return nullptr;
}

int fail(int code)
{
    return RecordDriverError(code);
}

std::uint16_t u16At(const QByteArray& p, int at)
{
    return std::uint16_t(std::uint8_t(p[at]) | std::uint8_t(p[at + 1]) << 8);
}

// A fixed-size answer shorter than its entry reads as if padded with zero bytes.
QByteArray padded(const QByteArray& payload, int size)
{
    return payload.size() >= size ? payload : payload + QByteArray(size - payload.size(), '\0');
}

void fillRaw(Vireon36BAnyMsg* raw, const QByteArray& payload)
{
    if (!raw)
        return;
    raw->nLength = std::uint32_t(payload.size());
    std::memcpy(raw->abData, payload.constData(), size_t(payload.size()));
}

void hexText(char* out, std::size_t size, const QByteArray& bytes)
{
    char text[13] = {};
    ByteArrayToHexString(text, reinterpret_cast<const std::uint8_t*>(bytes.constData()), int(std::min<qsizetype>(6, bytes.size())));
    SetText(out, size, text);
}

std::uint8_t nvIndexField(int index, std::uint8_t out[3])
{
    if (index < 255) {
        out[0] = std::uint8_t(index);
        out[1] = out[2] = 0;
    } else {
        out[0] = 0xFF;
        out[1] = std::uint8_t(index);
        out[2] = std::uint8_t(index >> 8);
    }
    return 3;
}

bool encodeNVConfig(const Vireon36BUpdateNVConfigMsg& e, std::uint8_t out[3])
{
    if (e.nSelector < 0 || e.nSelector > 0x3FFF)
        return false;
    out[0] = std::uint8_t((e.uchPriority ? 0x80 : 0) | (e.uchDirection ? 0x40 : 0) | ((e.nSelector >> 8) & 0x3F));
    out[1] = std::uint8_t(e.nSelector);
    out[2] = std::uint8_t((e.uchTurnaround ? 0x80 : 0) | ((e.nServiceType & 3) << 5) | (e.uchAuthenticated ? 0x10 : 0) |
                          (e.nAddressIndex & 0x0F));
    return true;
}

// The entry bytes that the kit back-end builds from the same parts.
void addressEntry(const Vireon36BUpdateAddressMsg& m, std::uint8_t e[5])
{
    std::memset(e, 0, 5);
    switch (m.nType) {
    case 1:
        e[0] = 1;
        break;
    case 3:
        e[0] = 3;
        break;
    case 4:
        e[0] = std::uint8_t(0x80 + m.nGroupSize);
        break;
    default:
        e[0] = 0;
        break;
    }
    const std::uint8_t domainBit = std::uint8_t((m.nDomainIndex & 1) << 7);
    if (e[0] & 0x80) {
        e[1] = std::uint8_t(domainBit | (m.nMember & 0x7F));
        e[4] = std::uint8_t(m.nGroup);
    } else if (e[0] == 1) {
        e[1] = std::uint8_t(domainBit | (m.nNode & 0x7F));
        e[4] = std::uint8_t(m.nSubnet);
    } else if (e[0] == 3) {
        e[1] = std::uint8_t(domainBit | (m.nBacklog & 0x3F));
        e[4] = std::uint8_t(m.nSubnet);
    } else if (m.uchTurnaround) {
        e[1] = 1;
    }
}

} // namespace

void SetRequestHookForTests(std::function<void(int)> hook)
{
    std::lock_guard lock(hookMutex);
    requestHook = std::move(hook);
}

QString HostOf(const Vireon36BAddress& address)
{
    return QString::fromLatin1(address.szHost, qsizetype(strnlen(address.szHost, sizeof address.szHost)));
}

void EncodeWireAddress(const Vireon36BAddress& a, std::uint8_t out[kWireAddressSize])
{
    static const std::uint8_t initial[7] = {0xFE, 0x00, 0x60, 0x02, 0x08, 0x83, 0x08};
    char id[13];
    CopyText(id, a.szNeuronId);
    std::memcpy(out, id, 13);
    std::memcpy(out + 13, initial, 7);
    const std::uint8_t domain = std::uint8_t(a.nDomainIndex & 1);
    switch (a.nMode) {
    case 2:
        out[16] = 1;
        out[13] = std::uint8_t(domain | (a.nNode << 1));
        out[14] = std::uint8_t(a.nSubnet);
        break;
    case 3:
        out[16] = 2;
        out[13] = std::uint8_t((out[13] & 0xFE) | domain);
        break;
    case 4:
        out[16] = 3;
        out[13] = std::uint8_t((out[13] & 0xFE) | domain);
        out[14] = std::uint8_t(a.nSubnet);
        break;
    case 5:
        out[16] = std::uint8_t(0x80 | a.nGroupSize);
        out[13] = std::uint8_t(domain | (a.nMember << 1));
        out[14] = std::uint8_t(a.nGroup);
        break;
    default: // the controller itself, or a mode it does not know
        break;
    }
    if (a.nServiceType >= 0 && a.nServiceType <= 3)
        out[15] = std::uint8_t(a.nServiceType << 5);
    out[18] = std::uint8_t(std::uint8_t(a.nRetry) | std::uint8_t(std::uint8_t(a.nRptTimer) << 4));
    out[19] = 8;
}

void EncodeRecordAddress(const Vireon36BAddress& a, std::uint8_t out[kWireAddressSize])
{
    static const std::uint8_t tail[5] = {0x60, 0x02, 0x08, 0x83, 0x08};
    char id[13];
    CopyText(id, a.szNeuronId);
    std::memcpy(out, id, 13);
    out[13] = std::uint8_t((a.nDomainIndex & 1) | (a.nNode << 1));
    out[14] = std::uint8_t(a.nSubnet);
    std::memcpy(out + 15, tail, 5);
}

void DecodeRecordAddress(const std::uint8_t in[kWireAddressSize], Vireon36BAddress* a)
{
    CopyText(a->szNeuronId, sizeof a->szNeuronId, reinterpret_cast<const char*>(in), 13);
    a->nDomainIndex = in[13] & 1;
    a->nNode = in[13] >> 1;
    a->nSubnet = in[14];
}

bool HexTextToBytes(const char* text, std::uint8_t* out, int n)
{
    std::memset(out, 0, size_t(n));
    if (!text)
        return true;
    int digits = 0;
    for (const char* c = text; *c && digits < 2 * n; ++c) {
        int v;
        if (*c >= '0' && *c <= '9')
            v = *c - '0';
        else if (*c >= 'a' && *c <= 'f')
            v = *c - 'a' + 10;
        else if (*c >= 'A' && *c <= 'F')
            v = *c - 'A' + 10;
        else if (*c == ' ' || *c == ',' || *c == '-' || *c == '.')
            continue;
        else
            return false;
        out[digits / 2] |= std::uint8_t(digits % 2 == 0 ? v << 4 : v);
        ++digits;
    }
    return true;
}

int DomainLength(const std::uint8_t id[6])
{
    int n = 0;
    while (n < 6 && id[n] != 0)
        ++n;
    return n;
}

Request::Request(std::uint8_t code) : m_bytes(10, '\0')
{
    m_bytes[0] = char(code);
}

Request::~Request()
{
    std::memset(m_bytes.data(), 0, size_t(m_bytes.size()));
}

Request& Request::Address(const Vireon36BAddress& address)
{
    std::uint8_t wire[kWireAddressSize];
    EncodeWireAddress(address, wire);
    return Bytes(wire, kWireAddressSize);
}

Request& Request::U8(std::uint32_t v)
{
    m_bytes.append(char(v));
    return *this;
}

Request& Request::U16(std::uint32_t v)
{
    return U8(v).U8(v >> 8);
}

Request& Request::U32(std::uint32_t v)
{
    return U16(v).U16(v >> 16);
}

Request& Request::Bytes(const void* data, qsizetype n)
{
    m_bytes.append(static_cast<const char*>(data), n);
    return *this;
}

Request& Request::Zeros(qsizetype n)
{
    m_bytes.append(n, '\0');
    return *this;
}

QByteArray& Request::Finish(qint64 payloadLength)
{
    const std::uint32_t length = std::uint32_t(payloadLength >= 0 ? payloadLength : m_bytes.size() - 10);
    for (int i = 0; i < 4; ++i)
        m_bytes[6 + i] = char(length >> (8 * i));
    return m_bytes;
}

int SendVireon36BRequest(const QString& host, Request& request, QByteArray* payload, qsizetype room)
{
    {
        std::function<void(int)> hook;
        {
            std::lock_guard lock(hookMutex);
            hook = requestHook;
        }
        if (hook)
            hook(request.Code());
    }
    ConnectionMgr* manager = ConnectionMgr::GetCMInstance();
    if (!manager)
        return fail(VN36B_SYSTEM_ERROR);
    const int code = request.Code();
    std::unique_ptr<ResponsePacket> response;
    QByteArray& bytes = request.Finish();
    int rc = manager->VN36BSendMessage(host, &bytes, &response);
    if (rc != VN36B_SUCCESS)
        return rc;
    const int status = response->Status();
    if (code == 38 && (status == 0 || status == VN36B_CONNECTED))
        return VN36B_SUCCESS;
    if (status != 0)
        return fail(status);
    if (!payload)
        return VN36B_SUCCESS;
    *payload = response->Payload();
    const RequestForm* form = formOf(code);
    const qsizetype limit = room >= 0 ? room : (form ? form->room : -1);
    if (limit >= 0 && payload->size() > limit) {
        payload->clear();
        return fail(VN36B_INVALID_MESSAGE);
    }
    return VN36B_SUCCESS;
}

int RequestLogin(const QString& host, const char* credentials)
{
    const char* split = credentials ? std::strchr(credentials, '=') : nullptr;
    if (!split)
        return fail(VN36B_INVALID_ARGUMENTS);
    const std::size_t userLength = std::size_t(split - credentials);
    const std::size_t passwordLength = std::strlen(split + 1);
    if (userLength > 30 || passwordLength > 30)
        return fail(VN36B_INVALID_ARGUMENTS);
    // Each field: blanks, then the text with its NUL.
    char fields[62];
    std::memset(fields, ' ', sizeof fields);
    std::memcpy(fields, credentials, userLength);
    fields[userLength] = 0;
    std::memcpy(fields + 31, split + 1, passwordLength);
    fields[31 + passwordLength] = 0;
    Request r(1);
    r.Bytes(fields, sizeof fields);
    std::memset(fields, 0, sizeof fields);
    return SendVireon36BRequest(host, r);
}

int RequestLogout(const QString& host)
{
    Request r(2);
    return SendVireon36BRequest(host, r);
}

int RequestSendDatabase(const Vireon36BAddress& address, const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return fail(VN36B_INTERNAL_ERROR);
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(VN36B_SYSTEM_ERROR);
    Request r(3);
    r.Bytes(content.constData(), content.size());
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestFetchDatabase(const Vireon36BAddress& address, const QString& path)
{
    // Written aside and put in place only when whole: a failed fetch leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(VN36B_INTERNAL_ERROR);
    Request r(4);
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload);
    if (rc != VN36B_SUCCESS) {
        file.cancelWriting();
        return rc;
    }
    if (file.write(payload) != payload.size() || !file.commit())
        return fail(VN36B_INTERNAL_ERROR);
    return VN36B_SUCCESS;
}

int RequestRespondToQuery(const Vireon36BAddress& address, std::uint8_t on)
{
    Request r(5);
    r.Address(address).U8(on);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestQueryStatus(const Vireon36BAddress& address, Vireon36BQueryStatusResp* status, Vireon36BAnyMsg* raw)
{
    Request r(6);
    r.Address(address);
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload);
    if (rc != VN36B_SUCCESS)
        return rc;
    fillRaw(raw, payload);
    if (status) {
        const QByteArray p = padded(payload, 15);
        status->nTransmissionErrors = u16At(p, 0);
        status->nTransactionTimeouts = u16At(p, 2);
        status->nReceiveTransactionsFull = u16At(p, 4);
        status->nLostMessages = u16At(p, 6);
        status->nMissedMessages = u16At(p, 8);
        const int cause = std::uint8_t(p[10]);
        if (cause == 0 || cause == 1 || cause == 2 || cause == 12 || cause == 20)
            status->nResetCause = cause;
        const int state = std::uint8_t(p[11]);
        if (state == 2 || state == 3 || state == 4 || state == 6 || state == 12 || state == 140)
            status->nNodeState = state;
        status->nVersion = std::uint8_t(p[12]);
        status->nErrorLog = std::uint8_t(p[13]);
        status->nModelNumber = std::uint8_t(p[14]);
    }
    return VN36B_SUCCESS;
}

int RequestIsConnected(const Vireon36BAddress& address)
{
    Request r(38);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestClearStatus(const Vireon36BAddress& address)
{
    Request r(7);
    r.Address(address);
    return SendVireon36BRequest(HostOf(address), r);
}

namespace {

// The raw forms: the caller's table index and entry bytes, sent unchanged.
int sendRawEntry(const Vireon36BAddress& address, std::uint8_t code, const Vireon36BAnyMsg& entry, int n)
{
    Request r(code);
    r.Address(address).Bytes(entry.abData, n);
    return SendVireon36BRequest(HostOf(address), r);
}

// A table query: the address and the entry's index; the answer also goes to the raw record.
int queryEntry(const Vireon36BAddress& address, std::uint8_t code, int index, int lastIndex, QByteArray* payload,
               Vireon36BAnyMsg* raw)
{
    if (index < 0 || index > lastIndex)
        return fail(VN36B_INVALID_ARGUMENTS);
    Request r(code);
    r.Address(address).U8(std::uint32_t(index));
    const int rc = SendVireon36BRequest(HostOf(address), r, payload);
    if (rc == VN36B_SUCCESS)
        fillRaw(raw, *payload);
    return rc;
}

} // namespace

int RequestUpdateAddress(const Vireon36BAddress& address, const Vireon36BUpdateAddressMsg& entry)
{
    const bool unused = entry.nType == 0 || entry.nType == 4;
    if (entry.nIndex < 0 || entry.nIndex > 14 || (!unused && (entry.nSubnet > 255 || entry.nNode > 127)))
        return fail(VN36B_INVALID_ARGUMENTS);
    std::uint8_t bytes[5];
    addressEntry(entry, bytes);
    Request r(8);
    r.Address(address).U8(std::uint32_t(entry.nIndex)).Bytes(bytes, 5);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestUpdateAddressRaw(const Vireon36BAddress& address, const Vireon36BAnyMsg& entry)
{
    return sendRawEntry(address, 8, entry, 6);
}

int RequestQueryAddress(const Vireon36BAddress& address, int index, Vireon36BQueryAddressResp* entry,
                        Vireon36BAnyMsg* raw)
{
    QByteArray payload;
    const int rc = queryEntry(address, 9, index, 14, &payload, raw);
    if (rc != VN36B_SUCCESS)
        return rc;
    const QByteArray p = padded(payload, 5);
    // The entry as it is written: type in byte 0 (bit 7: a group), domain bit and node, member or
    // backlog in byte 1, timers in bytes 2 and 3, subnet or group in byte 4.
    if (entry) {
        const int type = std::uint8_t(p[0]);
        const int domain = std::uint8_t(p[1]) >> 7;
        if (type == 0) {
            entry->nType = 0;
        } else if (type & 0x80) {
            entry->nType = 4;
            entry->nDomainIndex = domain;
        } else if (type == 1) {
            entry->nType = 1;
            entry->nDomainIndex = domain;
            entry->nNode = std::uint8_t(p[1]) & 0x7F;
            entry->nSubnet = std::uint8_t(p[4]);
        } else if (type == 2 || type == 3) {
            entry->nType = type;
            entry->nDomainIndex = domain;
            entry->nSubnet = std::uint8_t(p[4]);
        }
    }
    return VN36B_SUCCESS;
}

int RequestUpdateNVConfig(const Vireon36BAddress& address, const Vireon36BUpdateNVConfigMsg& entry)
{
    std::uint8_t field[3], bytes[3];
    if (!encodeNVConfig(entry, bytes))
        return fail(VN36B_INVALID_ARGUMENTS);
    nvIndexField(entry.nIndex, field);
    Request r(10);
    r.Address(address).Bytes(field, 3).Bytes(bytes, 3);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestUpdateNVConfigs(const Vireon36BAddress& address, const std::vector<Vireon36BUpdateNVConfigMsg>& entries)
{
    Request r(23);
    for (const Vireon36BUpdateNVConfigMsg& entry : entries) {
        std::uint8_t field[3], bytes[3];
        if (!encodeNVConfig(entry, bytes))
            return fail(VN36B_INVALID_ARGUMENTS);
        nvIndexField(entry.nIndex, field);
        r.Address(address).Bytes(field, 3).Bytes(bytes, 3);
    }
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestQueryNVConfig(const Vireon36BAddress& address, int nvIndex, Vireon36BQueryNVConfigResp* entry,
                         Vireon36BAnyMsg* raw)
{
    Request r(11);
    r.Address(address).U16(std::uint32_t(nvIndex));
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload);
    if (rc != VN36B_SUCCESS)
        return rc;
    fillRaw(raw, payload);
    if (entry) {
        const QByteArray p = padded(payload, 3);
        const std::uint8_t b0 = std::uint8_t(p[0]), b1 = std::uint8_t(p[1]), b2 = std::uint8_t(p[2]);
        entry->uchPriority = b0 >> 7;
        entry->uchDirection = (b0 >> 6) & 1;
        entry->nSelector = (b0 & 0x3F) << 8 | b1;
        entry->uchTurnaround = b2 >> 7;
        entry->nServiceType = (b2 >> 5) & 3;
        entry->uchAuthenticated = (b2 >> 4) & 1;
        entry->nAddressIndex = b2 & 0x0F;
    }
    return VN36B_SUCCESS;
}

int RequestUpdateDomain(const Vireon36BAddress& address, const Vireon36BUpdateDomainMsg& entry)
{
    if (entry.nIndex < 0 || entry.nIndex > 1 || entry.nSubnet < 0 || entry.nSubnet > 255 || entry.nNode < 0 ||
        entry.nNode > 127)
        return fail(VN36B_INVALID_ARGUMENTS);
    char id[13], key[13];
    CopyText(id, entry.szDomainId);
    CopyText(key, entry.szAuthKey);
    std::uint8_t bytes[15];
    if (!HexTextToBytes(id, bytes, 6) || !HexTextToBytes(key, bytes + 9, 6))
        return fail(VN36B_INVALID_ARGUMENTS);
    bytes[6] = std::uint8_t(entry.nSubnet);
    bytes[7] = std::uint8_t(entry.nNode | 0x80);
    bytes[8] = std::uint8_t(DomainLength(bytes));
    Request r(12);
    r.Address(address).U8(std::uint32_t(entry.nIndex)).Bytes(bytes, 15);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestUpdateDomainRaw(const Vireon36BAddress& address, const Vireon36BAnyMsg& entry)
{
    return sendRawEntry(address, 12, entry, 16);
}

int RequestQueryDomain(const Vireon36BAddress& address, int index, Vireon36BQueryDomainResp* entry,
                       Vireon36BAnyMsg* raw)
{
    QByteArray payload;
    const int rc = queryEntry(address, 14, index, 1, &payload, raw);
    if (rc != VN36B_SUCCESS)
        return rc;
    if (entry) {
        const QByteArray p = padded(payload, 15);
        hexText(entry->szDomainId, sizeof entry->szDomainId, p.left(6));
        entry->nSubnet = std::uint8_t(p[6]);
        entry->nNode = std::uint8_t(p[7]);
        hexText(entry->szAuthKey, sizeof entry->szAuthKey, p.mid(9, 6));
    }
    return VN36B_SUCCESS;
}

int RequestReadMemory(const Vireon36BAddress& address, const Vireon36BReadMemoryMsg& read, Vireon36BAnyMsg* raw,
                      Vireon36BReadMemoryResp* bytes)
{
    Request r(15);
    r.Address(address).U8(std::uint32_t(read.nMode)).U16(std::uint32_t(read.nAddress)).U8(std::uint32_t(read.nCount));
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload);
    if (rc != VN36B_SUCCESS)
        return rc;
    fillRaw(raw, payload);
    fillRaw(bytes, payload);
    return VN36B_SUCCESS;
}

namespace {
bool addMemoryWrite(Request& r, const Vireon36BAddress& address, const Vireon36BWriteMemoryMsg& w)
{
    if (w.nCount < 0 || w.nCount > 228)
        return false;
    r.Address(address).U8(std::uint32_t(w.nMode)).U16(std::uint32_t(w.nAddress)).U8(std::uint32_t(w.nCount));
    r.U8(std::uint32_t(w.nForm)).Bytes(w.abData, w.nCount);
    return true;
}
} // namespace

int RequestWriteMemory(const Vireon36BAddress& address, const Vireon36BWriteMemoryMsg& write)
{
    Request r(16);
    if (!addMemoryWrite(r, address, write))
        return fail(VN36B_INVALID_ARGUMENTS);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestWriteMemories(const Vireon36BAddress& address, const std::vector<Vireon36BWriteMemoryMsg>& writes)
{
    Request r(26);
    for (const Vireon36BWriteMemoryMsg& w : writes)
        if (!addMemoryWrite(r, address, w))
            return fail(VN36B_INVALID_ARGUMENTS);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestSetNodeMode(const Vireon36BAddress& address, std::uint8_t mode, std::uint8_t state)
{
    Request r(17);
    r.Address(address).U8(mode).U8(state);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestNVFetch(const Vireon36BAddress& address, int nvIndex, Vireon36BNVFetchResp* value, Vireon36BAnyMsg* raw)
{
    Request r(19);
    r.Address(address).U16(std::uint32_t(nvIndex));
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload);
    if (rc != VN36B_SUCCESS)
        return rc;
    const int field = !payload.isEmpty() && std::uint8_t(payload[0]) == 0xFF ? 3 : 1;
    const QByteArray data = payload.mid(field);
    if (data.size() > 32 || payload.size() < field)
        return fail(VN36B_INVALID_MESSAGE);
    if (value) {
        value->nLength = std::uint32_t(data.size());
        std::memcpy(value->abValue, data.constData(), size_t(data.size()));
    }
    if (raw) {
        raw->nLength = std::uint32_t(data.size());
        std::memcpy(raw->abData, data.constData(), size_t(data.size()));
    }
    return VN36B_SUCCESS;
}

int RequestNVUpdateFixed(const Vireon36BAddress& address, int nvIndex, const std::uint8_t value[32])
{
    Request r(20);
    r.Address(address).U16(std::uint32_t(nvIndex)).U32(32).Bytes(value, 32).U8(0);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestNVUpdate(const Vireon36BAddress& address, const Vireon36BNVUpdateMsg& update)
{
    if (update.nLength > 32)
        return fail(VN36B_INVALID_ARGUMENTS);
    std::uint8_t area[32] = {};
    std::memcpy(area, update.abValue, update.nLength);
    Request r(21);
    r.Address(address).U32(update.nIndex).U32(update.nLength).Bytes(area, 32).U8(0);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestNVUpdates(const Vireon36BAddress& address, const std::vector<Vireon36BNVUpdateMsg>& updates)
{
    Request r(22);
    for (const Vireon36BNVUpdateMsg& u : updates)
        r.Address(address).U16(u.nIndex).U32(u.nLength).Bytes(u.abValue, 32).U8(0);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestModemConfigString(const Vireon36BAddress& address, std::uint8_t length, std::uint8_t second,
                             std::uint8_t code, const char* text)
{
    const std::size_t n = text ? std::strlen(text) : 0;
    if (n > 50)
        return fail(VN36B_INVALID_ARGUMENTS);
    std::uint8_t record[75] = {};
    EncodeWireAddress(address, record);
    record[20] = code;
    record[21] = 1;
    record[22] = 10;
    record[23] = length;
    record[24] = second;
    std::memcpy(record + 25, text, n);
    Request r(24);
    r.Bytes(record, sizeof record);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestModemHangupTimer(const Vireon36BAddress& address, const std::uint8_t message[4])
{
    Request r(25);
    r.Address(address).Bytes(message, 4);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestDiscovery(const Vireon36BAddress& address, Vireon36BDiscoveryList* devices)
{
    if (!address.szHost[0])
        return fail(VN36B_INVALID_ARGUMENTS);
    Request r(27);
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload);
    if (rc != VN36B_SUCCESS)
        return rc;
    const qsizetype size = qsizetype(sizeof(Vireon36BDiscoveredDevice));
    for (qsizetype at = 0; at + size <= payload.size(); at += size) {
        auto device = std::make_unique<Vireon36BDiscoveredDevice>();
        std::memcpy(static_cast<void*>(device.get()), payload.constData() + at, size_t(size));
        device->szNeuronId[12] = 0;
        device->szProgramId[16] = 0;
        WriteDriverLog(device->szNeuronId, device->szProgramId, "END");
        if (devices)
            devices->push_back(std::move(device));
    }
    return VN36B_SUCCESS;
}

namespace {
Request& fileBlock(Request& r, const Vireon36BAddress& address, const Vireon36BFileTransferReq& f)
{
    return r.Address(address)
        .U32(f.uchFileIndex)
        .U32(f.nOffset)
        .U32(f.nLength)
        .U32(f.nInUseNV)
        .U32(f.nSecondNV)
        .U32(f.nFirstNV)
        .U32(f.nThirdNV);
}
} // namespace

int RequestReadFile(const Vireon36BAddress& address, const Vireon36BFileTransferReq& file, std::uint8_t* data)
{
    Request r(28);
    fileBlock(r, address, file);
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload, qsizetype(file.nLength));
    if (rc != VN36B_SUCCESS)
        return rc;
    if (data)
        std::memcpy(data, payload.constData(), size_t(payload.size()));
    return VN36B_SUCCESS;
}

int RequestWriteFile(const Vireon36BAddress& address, const Vireon36BFileTransferReq& file, const std::uint8_t* data)
{
    Request r(29);
    fileBlock(r, address, file).Bytes(data, file.nLength);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestDeleteAllConfig(const Vireon36BAddress& address)
{
    if (!address.szHost[0])
        return fail(VN36B_INVALID_ARGUMENTS);
    Request r(36);
    return SendVireon36BRequest(HostOf(address), r);
}

namespace {
// A whole-record answer copied into the caller's record; never past it.
int readRecord(const Vireon36BAddress& address, std::uint8_t code, void* record, qsizetype size)
{
    Request r(code);
    QByteArray payload;
    const int rc = SendVireon36BRequest(HostOf(address), r, &payload, size);
    if (rc != VN36B_SUCCESS)
        return rc;
    if (record)
        std::memcpy(record, payload.constData(), size_t(payload.size()));
    return VN36B_SUCCESS;
}
} // namespace

int RequestVersion(const Vireon36BAddress& address, Vireon36BVersionResp* version)
{
    return readRecord(address, 37, version, sizeof(Vireon36BVersionResp));
}

int RequestReadDlcImage(const Vireon36BAddress& address, VN36BDlcImage* image)
{
    return readRecord(address, 39, image, sizeof(VN36BDlcImage));
}

int RequestWriteDlcImage(const Vireon36BAddress& address, const VN36BDlcImage& image)
{
    Request r(40);
    r.Bytes(image.abImage, VN36BDlcImage::kSize);
    return SendVireon36BRequest(HostOf(address), r);
}

int RequestModifiedDates(const Vireon36BAddress& address, _Vireon36BAppsLastModifiedDates* dates)
{
    return readRecord(address, 41, dates, sizeof(_Vireon36BAppsLastModifiedDates));
}

} // namespace vn36b
