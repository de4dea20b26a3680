#pragma once
// The main program's object for one controller (one LON node) of the open project, held in its
// subnet's controller list: its identity as the project knows it, the in-use lock that keeps two
// tools from configuring one node at once, and the device checks the commissioning engine runs.
#include "CEchelonBusAddress.h"
#include "VN36BRecords.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class CNVUtility;
struct ControllerData;

// True for exactly 12 hexadecimal digits.
bool IsValidNeuronID(const QString& neuronID);

// The device the running engine talks to and the kind of run (2 commission, 1 un-assign); one run
// at a time, so one of each for the process.
extern QString g_strCurrentNeuronID;
extern std::uint8_t g_nCurrentControllerType;
extern std::uint8_t g_nCommissionOperation;
// The commission option (0 Quick, 1 Full) last confirmed in the batch; a batch starts at 0.
extern int g_nCommissionOptionDefault;

class CController {
public:
    CController() = default;
    virtual ~CController();
    CController(const CController&) = delete;
    CController& operator=(const CController&) = delete;

    // Every field of the controller's record but the key.
    void LoadFromRecord(const ControllerData& record);

    std::uint8_t GetNodeID() const { return m_nNodeID; }
    std::uint8_t GetControllerID() const { return m_nNodeID; }
    void SetNodeID(std::uint8_t id) { m_nNodeID = id; }
    int GetNetworkID() const { return m_nNetworkID; }
    void SetNetworkID(int id) { m_nNetworkID = id; }
    std::uint8_t GetSubnetID() const { return m_nSubnetID; }
    void SetSubnetID(std::uint8_t id) { m_nSubnetID = id; }
    int GetRecordID() const { return m_nRecordID; }
    void SetRecordID(int id) { m_nRecordID = id; }
    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    QString GetNeuronID() const { return m_strNeuronID; }
    void SetNeuronID(const QString& id) { m_strNeuronID = id; }
    int GetControllerType() const { return m_nControllerType; }
    void SetControllerType(int type) { m_nControllerType = type; }
    int GetConfigState() const { return m_nConfigState; }
    std::uint8_t GetModelType() const { return m_nModelType; }
    void SetModelType(std::uint8_t model) { m_nModelType = model; }
    // Makes this the project's current controller and stores the state in the project database,
    // then here, and refreshes the controller's display. 0 when the database refuses the state: the
    // object keeps the one it had.
    int SetConfigState(std::uint32_t state);
    // Renames the controller and gives it the Neuron ID (12 hex digits) with the matching state:
    // 1 when a digit is not 0, else 0. The ID is checked and the row rewritten before the object,
    // its state and its tree item change; 0 (after a message) leaves all of them as they were.
    int AssignNeuronID(const QString& oldName, const QString& newName, const QString& newNeuronID);
    // Only the object, for loading.
    void StoreConfigState(int state) { m_nConfigState = state; }

    // --- The commissioning run (CController_Commission.cpp) ---
    // Downloads the configuration and, when they changed or the download is full, the tables; 1 done,
    // 2 done up to a selector-table error, 0 failed, -1 held by another tool, -2 the node does not
    // answer, -3 no network interface.
    virtual int Commission(int fullyCommission, int sequential);
    // Takes the controller out of the project's care: no Neuron ID, every configuration NV changed.
    virtual int UnAssign();
    // Mode 2 commission, 1 un-assign.
    int RunCommissioning(int mode, int fullyCommission, int sequential);

    // --- In-use lock (CController_InUse.cpp) ---
    // Types without an in-use NV: the lock is skipped and reported done.
    static bool HasInUseLock(int type);
    // Draws this run's token from a generator seeded with the clock's seconds; a K2410 never gets 0
    // or 0xFA81.
    void DrawInUseToken();
    // The catalogue index of the model's nviInUse; 0 when the catalogue has none.
    int LookUpInUseIndex();
    // The node's selector of nviInUse; 0 when the node does not give it.
    int FetchInUseSelector();
    // Writes the value into the node's nviInUse, high byte first.
    int SetInUse(std::uint16_t value);
    // What CheckNodeInUse found: the node free and holding this run's token, held by another tool,
    // free but not keeping the token written to it, or not answering the check.
    enum InUseCheck : int { kInUseHeld = 0, kInUseClaimed = 1, kInUseNotKept = 2, kInUseNoAnswer = -2 };
    // kInUseClaimed once the node is free and holds this run's token, read back after it settled.
    int CheckNodeInUse();
    // CheckNodeInUse for a run, which says what stopped it: 1 claimed; -1 held by another tool; -2
    // the node does not answer; 0 it does not keep the token (nodeState: its node state).
    int ClaimNode(int nodeState);

    // --- Device checks and node states (CController_Checks.cpp) ---
    // The last byte of the program ID against the type; a VN36A also gets its version text.
    int CheckControllerNodeTypeNumber();
    // The version text "%d.%d" from bytes 4 and 5 of NV 5.
    int ReadApplicationVersion();
    // The VN36C's version, read; one above 99.0 is a VN36D, which is not configured here. 0 after a message.
    int CheckVN36CVersion();
    // The hardware model the node reports in nvName's field against the project's model type.
    int CheckControllerModel(const QString& nvName, const QString& fieldName);
    // The name as the project's nciDeviceName image, marked changed.
    int WriteDeviceName();
    // Target 1: application off line, then unconfigured; 2: configured, then application on line.
    static int SetControllerState(CEchelonBusAddress& address, int target, std::uint8_t type);
    int SetDeviceToOnline();

    // --- Configuration download (CController_Download.cpp) ---
    // The changed images of the pass: 2 FVs; 1 online NVs, the node configured and on line first;
    // 0 offline NVs, the application taken off line when there are any.
    int GetChangedNVsAndFVs(QStringList& names, QStringList& images, CEchelonBusAddress& address, int pass);
    // Sends one NV image; a commission sends the device's own nciApplVer stamped, type 0, version + 1.
    int UpdateNetworkVariables(const QString& nvName, QString image, CEchelonBusAddress& address);
    void StampApplicationTime(QString& image);
    void SetApplicationTypeAndVersion(QString& image);
    // Writes one FV image by LON file transfer (class 1) or into the memory file (class 2); an FV the
    // catalogue does not list counts as written.
    int WriteFileVariables(const QString& fvName, QString image, CEchelonBusAddress& address, unsigned requestNV,
                           unsigned positionNV, short statusNV, short directoryNV, int selectorsGiven);
    int WriteMemoryFileVariables(const QString& fvName, QString image, CEchelonBusAddress& address, short directoryNV);
    // The whole files of a VN36C (1 and 3) or a VN36A (1 from byte 221, and 8), the lock renewed between.
    int WriteFileIndices();
    int WriteFileIndex(CEchelonBusAddress& address, short requestNV, short statusNV, short inUseNV, short fileIndex,
                       unsigned short offset, unsigned short length, const unsigned char* bytes, std::uint16_t token);
    // After a write attempt failed: false when the device no longer answers a status query; the step
    // (when given) then says so while attempts are left. nodeState: the state it answered with.
    bool StillAnswers(CEchelonBusAddress& address, const QString& step = {}, int attempt = 0,
                      int* nodeState = nullptr);
    // The failure of a write: "Unable to write X", naming the controller and why when it stopped
    // answering.
    void TellWriteFailed(const QString& failure, bool answers);
    // The failure of a step, naming the controller and why when it no longer answers a status query
    // or answers it unconfigured.
    void TellFailed(const QString& failure, CEchelonBusAddress& address);
    // The project's refresh and failure-detect times in tenths of a second into the model's NVs.
    int WriteProjectTimeSettings(int unused = 0);
    // The same times into the heartbeat FV images of the UnitVent, M5100 and M5170 (project only).
    int UpdateHeartbeatSettings();

    // --- Upload (CController_Upload.cpp) ---
    // Reads the device's configuration into the project: every configuration NV and FV the project
    // holds for it, its hardware model and (VN36A, VN36C) the name records that follow from them, and
    // marks it not commissioned. The project changes only when the result is 1; 0 failed, -1 held by
    // another tool, -2 the node does not answer, -3 no network interface.
    virtual int Upload();
    // Fetches one NV into its project image (64 hex digits); the K2410's nvoData1 gives only its
    // system mode to the project's nviApplicMode. An NV the catalogue does not list is skipped.
    int ReadNetworkVariables(const QString& nvName, CEchelonBusAddress& address, CNVUtility& codec);
    // Reads one FV into its project image as its catalogue record says: LON file transfer (class 1),
    // memory file (class 2); an FV of no record or another class counts as read.
    int ReadFileVariables(const QString& fvName, CEchelonBusAddress& address, short requestNV, short positionNV,
                          short statusNV, short directoryNV);
    int ReadMemoryFileVariables(const QString& fvName, CEchelonBusAddress& address, short directoryNV);
    // Stores the hardware model the node reports in nvName's field as the controller's model type.
    int WriteControllerModelToDB(QString nvName, QString fieldName);
    // Marks the VN36A's local points that its start/stop and thermostat loops use as assigned.
    int CheckVN36ALoopConfigurations();

    // --- Tables (CController_Tables.cpp) ---
    int UpdateDomainTable(CEchelonBusAddress& address);
    int UpdateAddressTable(CEchelonBusAddress& address);
    // 1 all written; 2 an unbound default failed and the operator went on; 0 failed or stopped.
    int UpdateSelectorTable(CEchelonBusAddress& address, std::uint8_t quick);

    // --- Serial LON adapter and Tidewire device (CController_Adapter.cpp) ---
    // Prepare the device for dial-in: modem string, configuration byte, hang-up timer, domain table;
    // 1 commissioned, 0 failed, -3 no network interface.
    int CommissionRude();
    int CommissionTidewire();

    // --- VN36B commissioning (CController_VN36B.cpp) ---
    // Downloads the applications that changed since the last commissioning (all of them when full);
    // 1 commissioned, 0 failed.
    int CommissionVN36B(int fullyCommission);
    int CommissionVN36BAlarms(CEchelonBusAddress& address, const QString& version);
    int CommissionVN36BTrends(CEchelonBusAddress& address, const QString& version);
    int CommissionVN36BSchedules(CEchelonBusAddress& address, const QString& version);
    // 1 downloaded or nothing to download.
    int CommissionVN36BDemandLimitControl(CEchelonBusAddress& address, const ControllerData& record,
                                          const QString& version, int fullyCommission, int dateChanged);

    // --- VN36B upload and storage (CController_VN36BUpload.cpp) ---
    // Replaces the project's rows of every application uploaded; 1 when nothing failed.
    int UploadVN36B();
    // Each replaces the VN36B's rows of its kind with the map's objects in one transaction: on any
    // failure the old rows stay, the success flag (m_bValid) is cleared and the result is 0.
    int StoreVN36BAlarms(CAlarmInfoMap& alarms);
    int StoreVN36BTrends(CTrendInfoMap& trends);
    int StoreVN36BHolidays(CHolidayConfigMap& holidays);
    int StoreVN36BTemporarySchedules(CTemporaryConfigMap& schedules);
    int StoreVN36BWeeklySchedules(CWeeklyConfigMap& schedules);
    // Masters first, then shifted schedules, then followers, so that a master is there before its
    // followers.
    int StoreVN36BGlobalSchedules(CGlobalScheduleConfigMap& schedules);
    // Reports error 6 when the database left out targets scheduled elsewhere; 0 only when storing
    // failed.
    int StoreVN36BScheduleAssignments(CScheduleAssignKeyMap& assignments);
    // 1 uploaded or not supported by the device's version.
    int UploadVN36BDemandLimitControl(CEchelonBusAddress& address, const ControllerData& record);
    // The plug-in's schedule bindings for the assignments as they are stored now; before is the
    // assignments as they stood and is emptied on every path. The ID is not used: the object's own
    // record is. 1 when the plug-in was called.
    int CreateVN36BScheduleBindings(long vn36bId, CScheduleAssignMap& before, QStringList& results, int reportChanges);
    // The message of a plug-in or assignment error code; code 5 is a warning and is reset to 0.
    int ReportVN36BUploadError(int* code);
    int FreeVN36BAlarmMap(CAlarmInfoMap& alarms);
    int FreeVN36BTrendMap(CTrendInfoMap& trends);
    void FreeVN36BScheduleMaps(CHolidayConfigMap& holidays, CTemporaryConfigMap& temporaries,
                               CWeeklyConfigMap& weeklies, CGlobalScheduleConfigMap& globals,
                               CScheduleAssignMap& byName, CScheduleAssignKeyMap& byKey);
    void FreeVN36BAssignmentMap(CScheduleAssignMap& assignments);

    // Engine fields, read and written by the engines under these names.
    int m_nLastUpdatedTime = 0;
    int m_nNetworkState = 0;
    std::uint8_t m_nTimeBase = 1;
    int m_nTransferFlag = 0;      // handed to the LON file transfers of the file variables
    QString m_strVersion;         // "%d.%d" read from the device
    std::uint16_t m_wInUseIndex = 0;
    std::uint16_t m_wInUseToken = 0;
    std::uint16_t m_wInUseSelector = 0;
    // The run has fetched the selector of nviInUse: only then does a write to it reach that NV.
    bool m_bInUseSelectorFetched = false;
    int m_bValid = 1;

protected:
    // The release of the lock after a run with that result.
    void ReleaseInUse(int result);
    // The node's address, from the Neuron ID.
    CEchelonBusAddress NodeAddress() const;
    // The VN36B's record (state and the later fields 0 unless withState) completed with its key, which
    // becomes the object's record ID.
    ControllerData VN36BRecord(bool withState);

private:
    std::uint8_t m_nNodeID = 0;
    int m_nNetworkID = 0;
    std::uint8_t m_nSubnetID = 0;
    int m_nRecordID = 0;
    QString m_strName;
    QString m_strNeuronID = QStringLiteral("000000000000");
    int m_nControllerType = 0;
    int m_nConfigState = 0;
    std::uint8_t m_nModelType = 0;
};

// The record of a controller object: every field the record has; the record's key stays as it was
// (the last updated time keeps its low byte).
void FillControllerData(const CController& controller, ControllerData& record);
// The record a plug-in export is handed: the controller's identity and state, every other field 0.
ControllerData PluginRecordOf(const CController& controller);
// The object of a controller record: every field the object keeps but its record ID.
void SetControllerFromData(CController& controller, const ControllerData& record);

// Writes a 16-bit value, high byte first, into the NV of that index of the current run's device.
int WriteInUseValue(std::uint16_t value, short nvIndex);
// Direction 0: configured, then application on line; 1: application off line.
int ChangeControllerStateToOnline(CEchelonBusAddress& address, int direction);
