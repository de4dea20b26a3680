#pragma once
// Every deliverable talks to LON devices through this class. All objects work over the process's one
// connection (CommState.h); results are int, non-zero for success, unless said otherwise.
#include "CCommParameters.h"
#include "CEchelonBusAddress.h"
#include "DOROZERA32.h"
#include "VN36BRecords.h"
#include "Vireon36BRecords.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

class QObject;
class CTapiLine;
namespace comm {
struct ModemSide;
}

class CCommunication {
public:
    CCommunication();
    ~CCommunication();
    CCommunication(const CCommunication&) = delete;
    CCommunication& operator=(const CCommunication&) = delete;

    // Connection.
    int OpenComm(const QString& phoneNumber, const QString& vn36bLogin, int domainIndex, int domainId,
                 int domainLength);
    int CloseComm(int keepLine);
    CCommParameters* get_comm_parameters() { return &Parameters(); }
    CCommParameters* get_comm_parameters_from_registry();
    int get_domain_index() const;
    int CreateLonChildWindow(QObject* window);
    TLonClient CreateLonClient(QObject* window, int commandId, void* moduleInstance);
    int CloseLonChildWindow() { return 1; }

    // Network variables.
    int FetchNV(CEchelonBusAddress& address, short nvIndex, unsigned char* value);
    // The same, with the length of the value the device answered with.
    int FetchNV(CEchelonBusAddress& address, short nvIndex, unsigned char* value, int& length);
    int NV_Update(CEchelonBusAddress& address, short selector, short unused, unsigned char length,
                  const unsigned char* data);
    int NV_Update(TLonAddress& address, TLonNVUpdateMsg& msg);
    int FetchNvSync(TLonAddress& address, short nvIndex, unsigned char* unused);
    int FetchNVSelector(CEchelonBusAddress& address, short nvIndex, short* selector);
    // raw holds 6 bytes: an NV answers its 3-byte entry, an index of the alias table 6 bytes.
    int FetchNVSelector(CEchelonBusAddress& address, short nvIndex, unsigned char* raw);
    int FetchNVSelector(TLonAddress& address, short nvIndex, TLonQueryNVConfigResp& resp);
    int UpdateNV_Config(CEchelonBusAddress& address, short nvIndex, unsigned char direction, short selector,
                        unsigned char turnaround, int serviceType, unsigned char addressIndex);
    int UpdateNV_Config(CEchelonBusAddress& address, short nvIndex, const unsigned char entry[3]);

    // Network management. Output buffers are bounded by bufferSize: a longer answer is refused.
    int QueryStatus(CEchelonBusAddress& address, unsigned char* status, int bufferSize = 255);
    // After a request that went unanswered: 1 when some member of the channel still answers a
    // status query sent to the whole domain, 0 when none does; 1 without asking otherwise.
    int ChannelAnswers();
    int ClearStatus(CEchelonBusAddress& address);
    int SetNodeState(CEchelonBusAddress& address, unsigned char mode, unsigned char state);
    int SendWinkMsg();
    int RespondToQuery(CEchelonBusAddress& address, unsigned char on);
    int FindNodes(QStringList& neuronIds, QStringList& programIds);
    int GetServiceMessage(char* neuronId, char* programId);
    int LeaveDomain(CEchelonBusAddress& address, unsigned char domainIndex);
    int QueryAddressTable(CEchelonBusAddress& address, unsigned char index, unsigned char* entry,
                          int bufferSize = 5);
    int UpdateAddressTable(CEchelonBusAddress& address, const unsigned char entry[6]);
    int UpdateAddressTable(CEchelonBusAddress& address, unsigned char index, unsigned char domainIndex,
                           unsigned char subnet, unsigned char node, unsigned char turnaround,
                           unsigned char backlog, unsigned char group, unsigned char groupSize,
                           unsigned char member, AddrType type);
    int QueryDomainTable(CEchelonBusAddress& address, unsigned char index, unsigned char* entry);
    int UpdateDomainTable(CEchelonBusAddress& address, const unsigned char entry[16]);
    // node 0 to 127; the entry's node byte gets bit 7 as commissioning's entries have it (no clone domain).
    int UpdateDomainTable(CEchelonBusAddress& address, unsigned char index, unsigned char unused1,
                          unsigned char unused2, unsigned char subnet, unsigned char node, int unused3);
    int Read_Memory(CEchelonBusAddress& address, unsigned short memoryAddress, unsigned char count,
                    unsigned char mode, unsigned char* buffer);
    int Write_Memory(CEchelonBusAddress& address, unsigned short memoryAddress, unsigned char count,
                     unsigned char mode, unsigned char form, const unsigned char* data);
    int SendApplicationMessage(CEchelonBusAddress& address, unsigned char unused, unsigned char code,
                               unsigned char length, const unsigned char* data);
    int SendResponse(TLonAnyMsg msg);
    int GetApplResp(TLonAnyMsg& msg, TLonMessage*& received);

    // Router and interface-buffer commands (kit only).
    int SetRouterMode(CEchelonBusAddress& address, unsigned char mode);
    int GroupOrSubnetTableClear(CEchelonBusAddress& address, unsigned char table, unsigned char b2,
                                unsigned char b3, unsigned char b4);
    int GroupOrSubnetTableDownload(CEchelonBusAddress& address, unsigned char table, unsigned char b2,
                                   unsigned char b3, unsigned char b4, const unsigned char* data);
    int GroupOrSubnetTableReport(CEchelonBusAddress& address, unsigned char table, unsigned char b2,
                                 unsigned char flag, unsigned char b4, unsigned char b5, TLonTableReport& out);
    int GroupForward(CEchelonBusAddress& address, unsigned char b1, unsigned char b2, unsigned char b3,
                     unsigned char flag, unsigned char b5);
    int SubnetForward(CEchelonBusAddress& address, unsigned char b1, unsigned char b2, unsigned char b3,
                      unsigned char flag, unsigned char b5);
    int GroupNoForward(CEchelonBusAddress& address, unsigned char b1, unsigned char b2, unsigned char b3,
                       unsigned char flag, unsigned char b5);
    int SubnetNoForward(CEchelonBusAddress& address, unsigned char b1, unsigned char b2, unsigned char b3,
                        unsigned char flag, unsigned char b5);
    int RouterStatus(CEchelonBusAddress& address, TLonRoutingAlgorithm& algorithm, TLonRouterMode& mode);
    int FarSideEscapeCode(CEchelonBusAddress& address, const TLonMessage* inner);
    int SetRoutingAlgorithm(CEchelonBusAddress& address, TLonRoutingAlgorithm algorithm);
    int SetBufferSize(CEchelonBusAddress& address, unsigned char a, unsigned char b);
    int SetPriorityOutputBufferQueueCount(CEchelonBusAddress& address, unsigned char count);
    int SetInputAndNonpriorityOutputBufferQueueCount(CEchelonBusAddress& address, unsigned char a,
                                                     unsigned char b);

    // LON file transfer (CCommunication_FileTransfer.cpp). Results 1, 0, or -1 when another tool
    // holds the device. inUseCheck kCheckInUse checks the in-use NV for the busy marker first.
    static constexpr unsigned char kCheckInUse = '.';
    // What another tool leaves in the in-use NV while it holds the device: the same in every tool
    // that shares these devices.
    static constexpr unsigned short kInUseBusyMarker = 0xFA81;
    int Write_File_with_random_acsses(CEchelonBusAddress& address, unsigned requestNV, unsigned positionNV,
                                      short statusNV, short fileIndex, unsigned short offset,
                                      unsigned short length, const unsigned char* data, unsigned char inUseCheck,
                                      int polling, int selectorsGiven);
    // Continues a file opened by OpenFileForRandomAccess (continueWrite 0: the first form).
    int Write_File_with_random_acsses(CEchelonBusAddress& address, unsigned requestNV, unsigned positionNV,
                                      short statusNV, short fileIndex, unsigned short offset,
                                      unsigned short length, const unsigned char* data, short continueWrite,
                                      unsigned char inUseCheck, int polling);
    int Read_File_with_random_acsses(CEchelonBusAddress& address, unsigned requestNV, unsigned positionNV,
                                     short statusNV, unsigned char fileIndex, unsigned short offset,
                                     unsigned short length, unsigned char* buffer, unsigned char inUseCheck,
                                     int polling);
    int WriteFileVariableSequentially(CEchelonBusAddress& address, short requestNV, short statusNV, short inUseNV,
                                      short fileIndex, unsigned short offset, unsigned short length,
                                      const unsigned char* data, short claimValue, unsigned char inUseCheck);
    int OpenFileForRandomAccess(CEchelonBusAddress& address, short requestNV, short statusNV, short fileIndex,
                                int polling);
    int CloseFile(CEchelonBusAddress& address, short requestNV, short statusNV, short fileIndex, int unused,
                  int polling);
    int Initiate_File_Open(TLonAddress& address, TLonNVUpdateMsg& msg, short statusNV, int flag);
    int Initiate_File_Open_Sequential(TLonAddress& address, TLonNVUpdateMsg& msg, short statusNV, int flag);
    int File_Position_Request(TLonAddress& address, TLonNVUpdateMsg& msg, short statusNV, int flag);
    int File_Close(TLonAddress& address, TLonNVUpdateMsg& msg, short statusNV, int flag);
    int MakeReqMsg(int type, TLonSNVTFileReq& request, short fileIndex);
    int MakeReqMsgSequential(int type, TLonSNVTFileReq& request, short fileIndex);
    int MakePosMsg(TLonSNVTFilePos& position, unsigned int offset, unsigned short length);
    int GetStatus();
    int GetNVInUseIndexFromFTIndices(int& inUseNV, int requestNV, int positionNV, int statusNV);
    int ReadMemoryFile(CEchelonBusAddress& address, short directoryNV, short fileIndex, int offset, short length,
                       unsigned char* buffer);
    int WriteMemoryFile(CEchelonBusAddress& address, short directoryNV, short fileIndex, int offset, short length,
                        unsigned char form, const unsigned char* data);

    // Dial-up and the modem commands of serial adapters and Tidewire devices (CCommunication_Modem.cpp).
    int InitializeTAPI();
    int UnInitializeTAPI();
    int Check_If_TAPI_Init_Done();
    // Puts the port name of every listed modem at the head of ports.
    int GetModemComPorts(QStringList& ports);
    int RUDEProductQuery(CEchelonBusAddress& address, unsigned char* out, int bufferSize = 255);
    int RUDESendModemString(CEchelonBusAddress& address, int mode, const char* text);
    int RUDEModemStatusReadback(CEchelonBusAddress& address, unsigned char unused);
    int RUDEModemResponseQuery(CEchelonBusAddress& address, unsigned char which, unsigned char* out,
                               int bufferSize = 255);
    int RUDEConnectionStatusQuery(CEchelonBusAddress& address, int state);
    int RUDEInstallDirectoryEntry(CEchelonBusAddress& address, unsigned char entry, unsigned char length,
                                  unsigned char third, const char* text);
    int RUDEDialFromDirectory(CEchelonBusAddress& address, int mode, unsigned char entry);
    int RUDEHangUp(CEchelonBusAddress& address, int value);
    int RUDEInstallPassword(CEchelonBusAddress& address, const char* text);
    int RUDEInstallModemConfigurationString(CEchelonBusAddress& address, unsigned char a, unsigned char b,
                                            const char* text, int tidewireCode);
    int RUDEInstallHangupString(CEchelonBusAddress& address, unsigned char a, unsigned char b, const char* text);
    int RUDEInstallDialPrefix(CEchelonBusAddress& address, unsigned char a, unsigned char b, const char* text);
    int RUDEInstallHangupTimer(CEchelonBusAddress& address, unsigned char timer, int tidewireCode);
    int RUDEConfigureModem(CEchelonBusAddress& address);
    int RUDERequestRelease(CEchelonBusAddress& address, int value);
    int RUDEClearEepromPool(CEchelonBusAddress& address);
    int TidewireInstallModemConfigString(CEchelonBusAddress& address, unsigned char a, unsigned char b,
                                         const char* text, int driverCommand, int code12);
    int TidewireInstallHangupTimer(CEchelonBusAddress& address, unsigned char timer, int driverCommand, int code12);
    int TidewireClearSelectors(CEchelonBusAddress& address, int firstSelector, int lastSelector);

    // The VN36B controller of a back-end 2 connection: its alarms and trends
    // (CCommunication_VN36BAlarms.cpp), schedules (CCommunication_VN36BSchedules.cpp), database,
    // version, modem and demand-limit image (CCommunication_VN36BController.cpp). Results 1 or 0;
    // the reason of a failure is GetLastError_VN36B(). Commission sends the tool's records of the
    // maps; upload enters new records, which the caller then owns. Direction non-zero converts
    // the tool's records into the driver's, zero the driver's into the tool's.
    int Commission_VN36B_Alarms(CEchelonBusAddress& address, CAlarmInfoMap& alarms);
    int Upload_VN36B_Alarms(CEchelonBusAddress& address, CAlarmInfoMap& alarms);
    int CopyAlarmConfigValues(Vireon36BAlarmConfig& driver, CAlarmInfo& tool, int direction);
    int CleanDriverAlarmStrutures(Vireon36BAlarmList& alarms);
    int CleanLumetraAlarmStructures(CAlarmInfoMap& alarms);
    int Commission_VN36B_Trends(CEchelonBusAddress& address, CTrendInfoMap& trends);
    int Upload_VN36B_Trends(CEchelonBusAddress& address, CTrendInfoMap& trends);
    // Commission fails (0, nothing changed) for a start date whose seconds do not fit the record.
    int CopyTrendConfigValues(Vireon36BTrendConfig& driver, CTrendInfo& tool, int direction);
    int CleanDriverTrendStrutures(Vireon36BTrendList& trends);
    int CleanLumetraTrendStructures(CTrendInfoMap& trends);

    int Commission_VN36B_Schedules(CEchelonBusAddress& address, CHolidayConfigMap& holidays,
                                   CTemporaryConfigMap& temporaries, CWeeklyConfigMap& weeklies,
                                   CGlobalScheduleConfigMap& globals, CScheduleAssignMap& assignments);
    // assignmentsByName is not touched; the assignments come back by their global schedule's key.
    int Upload_VN36B_Schedules(CEchelonBusAddress& address, CHolidayConfigMap& holidays,
                               CTemporaryConfigMap& temporaries, CWeeklyConfigMap& weeklies,
                               CGlobalScheduleConfigMap& globals, CScheduleAssignMap& assignmentsByName,
                               CScheduleAssignKeyMap& assignmentsByKey);
    int FillHolidaySchedulesVector(CHolidayConfigMap& map, std::vector<std::unique_ptr<Vireon36BHolidayConfig>>& list,
                                   int direction);
    int FillTemporarySchedulesVector(CTemporaryConfigMap& map,
                                     std::vector<std::unique_ptr<Vireon36BTemporaryConfig>>& list, int direction);
    int FillWeeklySchedulesVector(CWeeklyConfigMap& map, std::vector<std::unique_ptr<Vireon36BWeeklyConfig>>& list,
                                  int direction);
    int FillGlobalSchedulesVector(CGlobalScheduleConfigMap& map,
                                  std::vector<std::unique_ptr<Vireon36BGlobalSchedule>>& list, int direction);
    int FillSchedDeviceAssignVector(CScheduleAssignMap& byName,
                                    std::vector<std::unique_ptr<Vireon36BSchedDeviceAssign>>& list,
                                    CScheduleAssignKeyMap& byKey, int direction);
    int AssignMasterDriverStruct(Vireon36BGlobalSchedule& driver, CGlobalScheduleConfig& tool, int direction);
    int AssignShiftedDriverStruct(Vireon36BGlobalSchedule& driver, CGlobalScheduleConfig& tool, int direction);
    int AssignFollowerDriverStruct(Vireon36BGlobalSchedule& driver, CGlobalScheduleConfig& tool, int direction);
    int AssignTemporaryConfigKeys(Vireon36BGlobalSchedule& driver, CGlobalScheduleConfig& tool, int direction);
    int CleanDriverScheduleStructures(Vireon36BScheduleConfig& schedules);
    int CleanLumetraScheduleStructures(CHolidayConfigMap& holidays, CTemporaryConfigMap& temporaries,
                                       CWeeklyConfigMap& weeklies, CGlobalScheduleConfigMap& globals,
                                       CScheduleAssignMap& assignments);

    int Upload_VN36B_Database(QString path);
    int Download_Vireon36b_Db(QString path, QString version, QString user);
    int GetVireon36BVersion(QString& version);
    int GetVireon36BModifiedDate(_Vireon36BAppsLastModifiedDates& dates);
    // tidewireDevice: the remote interface is a Tidewire device (code 18), else a serial adapter (125).
    int Vireon36BInstallHangupTimer(CEchelonBusAddress& address, unsigned char minutes, int tidewireDevice);
    int Vireon36BInstallModemCfgStr(CEchelonBusAddress& address, unsigned char length, unsigned char second,
                                    QString text, int tidewireDevice);
    // image: the 7896 bytes of the demand-limit image.
    int Upload_VN36B_DLCInfo(CEchelonBusAddress& address, unsigned char* image);
    int Commission_VN36B_DLCInfo(CEchelonBusAddress& address, const unsigned char* image);
    // Empty when the driver's last error has no text.
    QString GetLastError_VN36B() const;
    // The kit's reason for the last OpenComm that failed to open its adapter; empty when the last
    // open went well or the kit gave none.
    QString GetLastOpenError() const;
    // The controller's own device codes for the tool's controller types, and back; 0 for any other.
    static int GetVN36BSpecificDeviceType(int toolType);
    static int GetLumetraSpecificDeviceType(int vn36bCode);

    // Appends one line to "LumetraTraceDump.txt": a time stamp and the texts, written as data.
    static void WriteCommTrace(std::initializer_list<QString> texts);

private:
    friend class CTapiLine;
    // The dial of OpenComm: 1 with the adapter string of the answering device, 0 when it failed.
    int DialForConnection(const QString& phoneNumber, QString* adapter);
    void DisconnectModemLine();
    void set_comm_parameters(CCommParameters* parameters)
    {
        m_pParameters.reset(parameters);
        m_bParametersRead = true;
    }
    // The parameters of the settings, read when first asked for: most objects only send a request
    // or two and never look at them.
    CCommParameters& Parameters();
    bool prepareLocalInterface(bool modem);
    int SetupRUDE(bool modem);
    void closeAdapter();

    std::unique_ptr<CCommParameters> m_pParameters;
    bool m_bParametersRead = false;
    int m_nOwnBackEnd = 0;
    QMap<QString, int> m_modemPorts; // "COM%d" of each dial-up modem -> its line device
    std::shared_ptr<comm::ModemSide> m_modem; // events and thread of the modem line (InitializeTAPI)
};
