#include "Vireon36BEntryPoints.h"

#include "ConnectionMgr.h"
#include "Vireon36BRequests.h"

#include <QString>

#include <string>

using namespace vn36b;

namespace {

// Nothing escapes an entry point: an exception becomes error 22 and one record naming the entry.
template <typename Routine>
bool guarded(const char* name, Routine&& routine)
{
    try {
        return routine() == VN36B_SUCCESS;
    } catch (...) {
        SetLastDriverError(VN36B_EXCEPTION);
        WriteDriverLog("DAPI", std::string("Unhandled Exception in ") + name + "()", "END");
        return false;
    }
}

bool refuse(int code)
{
    SetLastDriverError(code);
    return false;
}

bool empty(const char* text)
{
    return !text || !*text;
}

QString text(const char* t)
{
    return t ? QString::fromLatin1(t) : QString();
}

} // namespace

bool Vireon36BOpenAdapter(const char* host, const char* proxy, const char* bypass, const char* credentials)
{
    if (empty(host) || empty(credentials))
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BOpenAdapter", [&] {
        ConnectionMgr* manager = ConnectionMgr::GetCMInstance();
        if (!manager)
            return int(VN36B_SYSTEM_ERROR);
        int rc = manager->VN36BOpenAdapter(text(host), text(proxy), text(bypass));
        if (rc != VN36B_SUCCESS)
            return rc;
        rc = RequestLogin(text(host), credentials);
        if (rc != VN36B_SUCCESS)
            manager->VN36BCloseAdapter(text(host)); // a failed open leaves no connection behind
        return rc;
    });
}

bool Vireon36BCloseAdapter(const char* host)
{
    if (empty(host))
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BCloseAdapter", [&] {
        ConnectionMgr* manager = ConnectionMgr::GetCMInstance();
        if (!manager)
            return int(VN36B_SYSTEM_ERROR);
        // The connection is closed even when the controller cannot be logged out of: an
        // unreachable controller must not keep it open. The logout's failure stays the result.
        const int logout = RequestLogout(text(host));
        const int closed = manager->VN36BCloseAdapter(text(host));
        return logout != VN36B_SUCCESS ? RecordDriverError(logout) : closed;
    });
}

bool Vireon36BUpdateAlarmsConfig(const Vireon36BAddress& address, const Vireon36BAlarmList* alarms)
{
    if (!alarms)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BUpdateAlarmsConfig", [&] { return RequestWriteAlarms(address, *alarms); });
}

bool Vireon36BGetAlarmsConfig(const Vireon36BAddress& address, Vireon36BAlarmList* alarms)
{
    return guarded("Vireon36BGetAlarmsConfig", [&] { return RequestReadAlarms(address, alarms); });
}

bool Vireon36BUpdateTrendsConfig(const Vireon36BAddress& address, const Vireon36BTrendList* trends)
{
    if (!trends)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BUpdateTrendsConfig", [&] { return RequestWriteTrends(address, *trends); });
}

bool Vireon36BGetTrendsConfig(const Vireon36BAddress& address, Vireon36BTrendList* trends)
{
    return guarded("Vireon36BGetTrendsConfig", [&] { return RequestReadTrends(address, trends); });
}

bool Vireon36BUpdateSchedulesConfig(const Vireon36BAddress& address, const Vireon36BScheduleConfig* schedules)
{
    if (!schedules)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BUpdateSchedulesConfig", [&] { return RequestWriteSchedules(address, *schedules); });
}

bool Vireon36BGetSchedulesConfig(const Vireon36BAddress& address, Vireon36BScheduleConfig* schedules)
{
    return guarded("Vireon36BGetSchedulesConfig", [&] { return RequestReadSchedules(address, schedules); });
}

bool Vireon36BRespondToQueryMsg(std::uint8_t on, const Vireon36BAddress& address)
{
    return guarded("Vireon36BRespondToQueryMsg", [&] { return RequestRespondToQuery(address, on); });
}

bool Vireon36BMsgNVFetch(int nvIndex, const Vireon36BAddress& address, Vireon36BNVFetchResp* value,
                         Vireon36BAnyMsg* raw)
{
    return guarded("Vireon36BMsgNVFetch", [&] { return RequestNVFetch(address, nvIndex, value, raw); });
}

bool Vireon36BMsgNVUpdate(const Vireon36BAddress& address, const Vireon36BNVUpdateMsg* update)
{
    if (!update)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgNVUpdate", [&] { return RequestNVUpdate(address, *update); });
}

bool Vireon36BMsgNVUpdate(const Vireon36BAddress& address, int nvIndex, const std::uint8_t value[32])
{
    if (!value)
        return refuse(VN36B_INVALID_POINTER);
    return guarded("Vireon36BMsgNVUpdate", [&] { return RequestNVUpdateFixed(address, nvIndex, value); });
}

bool Vireon36BMsgNVUpdate(const Vireon36BAddress& address, const std::vector<Vireon36BNVUpdateMsg>* updates)
{
    if (!updates)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgNVUpdate", [&] { return RequestNVUpdates(address, *updates); });
}

bool Vireon36BMsgQueryAddress(int index, const Vireon36BAddress& address, Vireon36BQueryAddressResp* entry,
                              Vireon36BAnyMsg* raw)
{
    return guarded("Vireon36BMsgQueryAddress", [&] { return RequestQueryAddress(address, index, entry, raw); });
}

bool Vireon36BMsgUpdateAddress(const Vireon36BAddress& address, const Vireon36BUpdateAddressMsg* entry)
{
    if (!entry)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgUpdateAddress", [&] { return RequestUpdateAddress(address, *entry); });
}

bool Vireon36BMsgUpdateAddress(const Vireon36BAddress& address, const Vireon36BAnyMsg* entry)
{
    if (!entry)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgUpdateAddress", [&] { return RequestUpdateAddressRaw(address, *entry); });
}

bool Vireon36BMsgQueryNVConfig(int nvIndex, const Vireon36BAddress& address, Vireon36BQueryNVConfigResp* entry,
                               Vireon36BAnyMsg* raw)
{
    return guarded("Vireon36BMsgQueryNVConfig", [&] { return RequestQueryNVConfig(address, nvIndex, entry, raw); });
}

bool Vireon36BMsgUpdateNVConfig(const Vireon36BAddress& address, const Vireon36BUpdateNVConfigMsg* entry)
{
    if (!entry)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgUpdateNVConfig", [&] { return RequestUpdateNVConfig(address, *entry); });
}

bool Vireon36BMsgUpdateNVConfig(const Vireon36BAddress& address, const std::vector<Vireon36BUpdateNVConfigMsg>* entries)
{
    if (!entries)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgUpdateNVConfig", [&] { return RequestUpdateNVConfigs(address, *entries); });
}

bool Vireon36BMsgQueryDomain(int index, const Vireon36BAddress& address, Vireon36BQueryDomainResp* entry,
                             Vireon36BAnyMsg* raw)
{
    return guarded("Vireon36BMsgQueryDomain", [&] { return RequestQueryDomain(address, index, entry, raw); });
}

bool Vireon36BMsgUpdateDomain(const Vireon36BAddress& address, const Vireon36BUpdateDomainMsg* entry)
{
    if (!entry)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgUpdateDomain", [&] { return RequestUpdateDomain(address, *entry); });
}

bool Vireon36BMsgUpdateDomain(const Vireon36BAddress& address, const Vireon36BAnyMsg* entry)
{
    if (!entry)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgUpdateDomain", [&] { return RequestUpdateDomainRaw(address, *entry); });
}

bool Vireon36BMsgQueryStatus(const Vireon36BAddress& address, Vireon36BQueryStatusResp* status, Vireon36BAnyMsg* raw)
{
    return guarded("Vireon36BMsgQueryStatus", [&] {
        // The controller itself has no node status: the request asks whether it is connected.
        return address.nMode == 1 ? RequestIsConnected(address) : RequestQueryStatus(address, status, raw);
    });
}

bool Vireon36BMsgClearStatus(const Vireon36BAddress& address)
{
    return guarded("Vireon36BMsgClearStatus", [&] { return RequestClearStatus(address); });
}

bool Vireon36BMsgReadMemory(const Vireon36BAddress& address, const Vireon36BReadMemoryMsg* read, Vireon36BAnyMsg* raw,
                            Vireon36BReadMemoryResp* bytes)
{
    if (!read)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgReadMemory", [&] { return RequestReadMemory(address, *read, raw, bytes); });
}

bool Vireon36BMsgWriteMemory(const Vireon36BAddress& address, const Vireon36BWriteMemoryMsg* write)
{
    if (!write)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgWriteMemory", [&] { return RequestWriteMemory(address, *write); });
}

bool Vireon36BMsgWriteMemory(const Vireon36BAddress& address, const std::vector<Vireon36BWriteMemoryMsg>* writes)
{
    if (!writes)
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BMsgWriteMemory", [&] { return RequestWriteMemories(address, *writes); });
}

bool Vireon36BMsgSetNodeMode(std::uint8_t mode, std::uint8_t state, const Vireon36BAddress& address)
{
    return guarded("Vireon36BMsgSetNodeMode", [&] { return RequestSetNodeMode(address, mode, state); });
}

bool Vireon36BMsgDevDiscovery(const Vireon36BAddress& address, Vireon36BDiscoveryList* devices)
{
    return guarded("Vireon36BMsgDevDiscovery", [&] { return RequestDiscovery(address, devices); });
}

bool Vireon36BMsgReadFile(const Vireon36BAddress& address, const Vireon36BFileTransferReq* file, std::uint8_t* data)
{
    if (!file)
        return refuse(VN36B_INVALID_ARGUMENTS);
    if (!data)
        return refuse(VN36B_INVALID_POINTER);
    return guarded("Vireon36BMsgReadFile", [&] { return RequestReadFile(address, *file, data); });
}

bool Vireon36BMsgWriteFile(const Vireon36BAddress& address, const Vireon36BFileTransferReq* file,
                           const std::uint8_t* data)
{
    if (!file)
        return refuse(VN36B_INVALID_ARGUMENTS);
    if (!data)
        return refuse(VN36B_INVALID_POINTER);
    return guarded("Vireon36BMsgWriteFile", [&] { return RequestWriteFile(address, *file, data); });
}

bool Vireon36BDownLoadFile(const Vireon36BAddress& address, const char* path)
{
    if (empty(path))
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BDownLoadFile", [&] { return RequestSendDatabase(address, QString::fromUtf8(path)); });
}

bool Vireon36BUpLoadFile(const Vireon36BAddress& address, const char* path)
{
    if (empty(path))
        return refuse(VN36B_INVALID_ARGUMENTS);
    return guarded("Vireon36BUpLoadFile", [&] { return RequestFetchDatabase(address, QString::fromUtf8(path)); });
}

bool Vireon36BDeleteAllConfig(const Vireon36BAddress& address)
{
    return guarded("Vireon36BDeleteAllConfig", [&] { return RequestDeleteAllConfig(address); });
}

bool Vireon36BMsgHangupTimer(const Vireon36BAddress& address, const std::uint8_t message[4])
{
    if (!message)
        return refuse(VN36B_INVALID_POINTER);
    return guarded("Vireon36BMsgHangupTimer", [&] { return RequestModemHangupTimer(address, message); });
}

bool Vireon36BMsgModemCfgStr(const Vireon36BAddress& address, std::uint8_t length, std::uint8_t second,
                             std::uint8_t code, const char* text)
{
    return guarded("Vireon36BMsgModemCfgStr",
                   [&] { return RequestModemConfigString(address, length, second, code, text); });
}

bool Vireon36BVersionValidate(const Vireon36BAddress& address, Vireon36BVersionResp* version)
{
    return guarded("Vireon36BVersionValidate", [&] { return RequestVersion(address, version); });
}

bool Vireon36BUpdateDLCInfo(const Vireon36BAddress& address, const VN36BDlcImage* image)
{
    if (!image)
        return refuse(VN36B_INVALID_POINTER);
    return guarded("Vireon36BUpdateDLCInfo", [&] { return RequestWriteDlcImage(address, *image); });
}

bool Vireon36BGetDLCInfo(const Vireon36BAddress& address, VN36BDlcImage* image)
{
    if (!image)
        return refuse(VN36B_INVALID_POINTER);
    return guarded("Vireon36BGetDLCInfo", [&] { return RequestReadDlcImage(address, image); });
}

bool Vireon36BModifiedDateValidate(const Vireon36BAddress& address, _Vireon36BAppsLastModifiedDates* dates)
{
    return guarded("Vireon36BModifiedDateValidate", [&] { return RequestModifiedDates(address, dates); });
}
