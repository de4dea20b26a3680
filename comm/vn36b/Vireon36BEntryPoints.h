#pragma once
// The VN36B driver's entry points: one plain function per operation. Each checks its pointer
// arguments, runs its request under a guard that turns any exception into error 22, and returns
// true exactly when the request succeeded; a failure's code is the driver's last error
// (Vireon36BGetLastError, Vireon36BErrorTable.h).
#include "Vireon36BErrorTable.h"
#include "Vireon36BRecords.h"

#include <cstdint>
#include <vector>

// credentials: user name, "=", password. Never logged.
bool Vireon36BOpenAdapter(const char* host, const char* proxy, const char* bypass, const char* credentials);
bool Vireon36BCloseAdapter(const char* host);

bool Vireon36BUpdateAlarmsConfig(const Vireon36BAddress& address, const Vireon36BAlarmList* alarms);
bool Vireon36BGetAlarmsConfig(const Vireon36BAddress& address, Vireon36BAlarmList* alarms);
bool Vireon36BUpdateTrendsConfig(const Vireon36BAddress& address, const Vireon36BTrendList* trends);
bool Vireon36BGetTrendsConfig(const Vireon36BAddress& address, Vireon36BTrendList* trends);
bool Vireon36BUpdateSchedulesConfig(const Vireon36BAddress& address, const Vireon36BScheduleConfig* schedules);
bool Vireon36BGetSchedulesConfig(const Vireon36BAddress& address, Vireon36BScheduleConfig* schedules);

bool Vireon36BRespondToQueryMsg(std::uint8_t on, const Vireon36BAddress& address);
bool Vireon36BMsgNVFetch(int nvIndex, const Vireon36BAddress& address, Vireon36BNVFetchResp* value,
                         Vireon36BAnyMsg* raw);
bool Vireon36BMsgNVUpdate(const Vireon36BAddress& address, const Vireon36BNVUpdateMsg* update);
bool Vireon36BMsgNVUpdate(const Vireon36BAddress& address, int nvIndex, const std::uint8_t value[32]);
bool Vireon36BMsgNVUpdate(const Vireon36BAddress& address, const std::vector<Vireon36BNVUpdateMsg>* updates);
bool Vireon36BMsgQueryAddress(int index, const Vireon36BAddress& address, Vireon36BQueryAddressResp* entry,
                              Vireon36BAnyMsg* raw);
bool Vireon36BMsgUpdateAddress(const Vireon36BAddress& address, const Vireon36BUpdateAddressMsg* entry);
bool Vireon36BMsgUpdateAddress(const Vireon36BAddress& address, const Vireon36BAnyMsg* entry);
bool Vireon36BMsgQueryNVConfig(int nvIndex, const Vireon36BAddress& address, Vireon36BQueryNVConfigResp* entry,
                               Vireon36BAnyMsg* raw);
bool Vireon36BMsgUpdateNVConfig(const Vireon36BAddress& address, const Vireon36BUpdateNVConfigMsg* entry);
bool Vireon36BMsgUpdateNVConfig(const Vireon36BAddress& address, const std::vector<Vireon36BUpdateNVConfigMsg>* entries);
bool Vireon36BMsgQueryDomain(int index, const Vireon36BAddress& address, Vireon36BQueryDomainResp* entry,
                             Vireon36BAnyMsg* raw);
bool Vireon36BMsgUpdateDomain(const Vireon36BAddress& address, const Vireon36BUpdateDomainMsg* entry);
bool Vireon36BMsgUpdateDomain(const Vireon36BAddress& address, const Vireon36BAnyMsg* entry);
bool Vireon36BMsgQueryStatus(const Vireon36BAddress& address, Vireon36BQueryStatusResp* status, Vireon36BAnyMsg* raw);
bool Vireon36BMsgClearStatus(const Vireon36BAddress& address);
bool Vireon36BMsgReadMemory(const Vireon36BAddress& address, const Vireon36BReadMemoryMsg* read, Vireon36BAnyMsg* raw,
                            Vireon36BReadMemoryResp* bytes);
bool Vireon36BMsgWriteMemory(const Vireon36BAddress& address, const Vireon36BWriteMemoryMsg* write);
bool Vireon36BMsgWriteMemory(const Vireon36BAddress& address, const std::vector<Vireon36BWriteMemoryMsg>* writes);
bool Vireon36BMsgSetNodeMode(std::uint8_t mode, std::uint8_t state, const Vireon36BAddress& address);
bool Vireon36BMsgDevDiscovery(const Vireon36BAddress& address, Vireon36BDiscoveryList* devices);
bool Vireon36BMsgReadFile(const Vireon36BAddress& address, const Vireon36BFileTransferReq* file, std::uint8_t* data);
bool Vireon36BMsgWriteFile(const Vireon36BAddress& address, const Vireon36BFileTransferReq* file,
                           const std::uint8_t* data);
bool Vireon36BDownLoadFile(const Vireon36BAddress& address, const char* path);
bool Vireon36BUpLoadFile(const Vireon36BAddress& address, const char* path);
bool Vireon36BDeleteAllConfig(const Vireon36BAddress& address);
bool Vireon36BMsgHangupTimer(const Vireon36BAddress& address, const std::uint8_t message[4]);
bool Vireon36BMsgModemCfgStr(const Vireon36BAddress& address, std::uint8_t length, std::uint8_t second,
                             std::uint8_t code, const char* text);
bool Vireon36BVersionValidate(const Vireon36BAddress& address, Vireon36BVersionResp* version);
bool Vireon36BUpdateDLCInfo(const Vireon36BAddress& address, const VN36BDlcImage* image);
bool Vireon36BGetDLCInfo(const Vireon36BAddress& address, VN36BDlcImage* image);
bool Vireon36BModifiedDateValidate(const Vireon36BAddress& address, _Vireon36BAppsLastModifiedDates* dates);
