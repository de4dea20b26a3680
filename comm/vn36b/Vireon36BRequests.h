#pragma once
// The request routines: each builds one request record (ten-byte header, then the payload of its
// code), sends it to the host of its address through the connection manager, checks the status
// and decodes the payload into the caller's records. Results: 0 or a driver error code, every
// failure stored as the last error.
#include "ResponsePacket.h"
#include "Vireon36BRecords.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vn36b {

constexpr int kWireAddressSize = 20;

// The 20-byte LonTalk destination of a network-management request.
void EncodeWireAddress(const Vireon36BAddress& address, std::uint8_t out[kWireAddressSize]);
// The subnet/node shape that alarm, trend and assignment records carry.
void EncodeRecordAddress(const Vireon36BAddress& address, std::uint8_t out[kWireAddressSize]);
void DecodeRecordAddress(const std::uint8_t in[kWireAddressSize], Vireon36BAddress* address);

// n bytes from hexadecimal text (blank, comma, hyphen and full stop skipped); false for any
// other character.
bool HexTextToBytes(const char* text, std::uint8_t* out, int n);
// Leading non-zero bytes of a 6-byte domain ID.
int DomainLength(const std::uint8_t id[6]);

// A request being built: the header with its code, then the payload.
class Request {
public:
    explicit Request(std::uint8_t code);
    Request& Address(const Vireon36BAddress& address);
    Request& U8(std::uint32_t v);
    Request& U16(std::uint32_t v);
    Request& U32(std::uint32_t v);
    Request& Bytes(const void* data, qsizetype n);
    Request& Zeros(qsizetype n);
    // The header's payload length is what was appended, unless given.
    QByteArray& Finish(qint64 payloadLength = -1);
    ~Request(); // zeroes what it held (a login carries a password)

    std::uint8_t Code() const { return std::uint8_t(m_bytes[0]); }

private:
    QByteArray m_bytes;
};

// Sends to host and checks the status (request 38 also succeeds on 33). On success the payload
// is given; its length must not pass room (-1: any), else 13.
int SendVireon36BRequest(const QString& host, Request& request, QByteArray* payload = nullptr, qsizetype room = -1);

// Called before every send (tests inject failures here).
void SetRequestHookForTests(std::function<void(int code)> hook);

QString HostOf(const Vireon36BAddress& address);

// One routine per request form.
int RequestLogin(const QString& host, const char* credentials);
int RequestLogout(const QString& host);
int RequestSendDatabase(const Vireon36BAddress& address, const QString& path);
int RequestFetchDatabase(const Vireon36BAddress& address, const QString& path);
int RequestRespondToQuery(const Vireon36BAddress& address, std::uint8_t on);
int RequestQueryStatus(const Vireon36BAddress& address, Vireon36BQueryStatusResp* status, Vireon36BAnyMsg* raw);
int RequestIsConnected(const Vireon36BAddress& address);
int RequestClearStatus(const Vireon36BAddress& address);
int RequestUpdateAddress(const Vireon36BAddress& address, const Vireon36BUpdateAddressMsg& entry);
int RequestUpdateAddressRaw(const Vireon36BAddress& address, const Vireon36BAnyMsg& entry);
int RequestQueryAddress(const Vireon36BAddress& address, int index, Vireon36BQueryAddressResp* entry,
                        Vireon36BAnyMsg* raw);
int RequestUpdateNVConfig(const Vireon36BAddress& address, const Vireon36BUpdateNVConfigMsg& entry);
int RequestUpdateNVConfigs(const Vireon36BAddress& address, const std::vector<Vireon36BUpdateNVConfigMsg>& entries);
int RequestQueryNVConfig(const Vireon36BAddress& address, int nvIndex, Vireon36BQueryNVConfigResp* entry,
                         Vireon36BAnyMsg* raw);
int RequestUpdateDomain(const Vireon36BAddress& address, const Vireon36BUpdateDomainMsg& entry);
int RequestUpdateDomainRaw(const Vireon36BAddress& address, const Vireon36BAnyMsg& entry);
int RequestQueryDomain(const Vireon36BAddress& address, int index, Vireon36BQueryDomainResp* entry,
                       Vireon36BAnyMsg* raw);
int RequestReadMemory(const Vireon36BAddress& address, const Vireon36BReadMemoryMsg& read, Vireon36BAnyMsg* raw,
                      Vireon36BReadMemoryResp* bytes);
int RequestWriteMemory(const Vireon36BAddress& address, const Vireon36BWriteMemoryMsg& write);
int RequestWriteMemories(const Vireon36BAddress& address, const std::vector<Vireon36BWriteMemoryMsg>& writes);
int RequestSetNodeMode(const Vireon36BAddress& address, std::uint8_t mode, std::uint8_t state);
int RequestNVFetch(const Vireon36BAddress& address, int nvIndex, Vireon36BNVFetchResp* value, Vireon36BAnyMsg* raw);
int RequestNVUpdateFixed(const Vireon36BAddress& address, int nvIndex, const std::uint8_t value[32]);
int RequestNVUpdate(const Vireon36BAddress& address, const Vireon36BNVUpdateMsg& update);
int RequestNVUpdates(const Vireon36BAddress& address, const std::vector<Vireon36BNVUpdateMsg>& updates);
int RequestModemConfigString(const Vireon36BAddress& address, std::uint8_t length, std::uint8_t second,
                             std::uint8_t code, const char* text);
int RequestModemHangupTimer(const Vireon36BAddress& address, const std::uint8_t message[4]);
int RequestDiscovery(const Vireon36BAddress& address, Vireon36BDiscoveryList* devices);
int RequestReadFile(const Vireon36BAddress& address, const Vireon36BFileTransferReq& file, std::uint8_t* data);
int RequestWriteFile(const Vireon36BAddress& address, const Vireon36BFileTransferReq& file, const std::uint8_t* data);
int RequestDeleteAllConfig(const Vireon36BAddress& address);
int RequestVersion(const Vireon36BAddress& address, Vireon36BVersionResp* version);
int RequestReadDlcImage(const Vireon36BAddress& address, VN36BDlcImage* image);
int RequestWriteDlcImage(const Vireon36BAddress& address, const VN36BDlcImage& image);
int RequestModifiedDates(const Vireon36BAddress& address, _Vireon36BAppsLastModifiedDates* dates);

// Alarms, trends and schedules.
int RequestWriteAlarms(const Vireon36BAddress& address, const Vireon36BAlarmList& alarms);
int RequestReadAlarms(const Vireon36BAddress& address, Vireon36BAlarmList* alarms);
int RequestWriteTrends(const Vireon36BAddress& address, const Vireon36BTrendList& trends);
int RequestReadTrends(const Vireon36BAddress& address, Vireon36BTrendList* trends);
int RequestWriteSchedules(const Vireon36BAddress& address, const Vireon36BScheduleConfig& schedules);
int RequestReadSchedules(const Vireon36BAddress& address, Vireon36BScheduleConfig* schedules);
// The schedule set as request 35 carries it, and back (13 when the counts promise more than it holds).
QByteArray EncodeScheduleSet(const Vireon36BScheduleConfig& schedules, int* error);
int DecodeScheduleSet(const QByteArray& payload, Vireon36BScheduleConfig* schedules);

} // namespace vn36b
