#pragma once
// One project: a folder holding its own project database. While open it owns the database object,
// the settings handed to every plug-in call and the open networks.
#include "ProjectReport.h"
#include "VN36A.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <vector>

class CCorvexGenericDatabase;
class CCorvexProjectDatabase;
class CController;
class CNetwork;
class CWorkspace;
class IProjectObserver;
class QFile;
struct CNVBindDetails;
struct ControllerData;
struct ControllerIdColumn;
struct DriveInfo;
struct ExistingBindingRecord;
struct NetworkData;
struct RestoreChainRow;
struct RestoreJob;
struct SubnetData;

class CProject {
public:
    explicit CProject(CWorkspace* workspace);
    ~CProject();
    CProject(const CProject&) = delete;
    CProject& operator=(const CProject&) = delete;

    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    int GetProjectType() const { return m_nProjectType; }
    void SetProjectType(int type) { m_nProjectType = type; }
    int GetRefreshTime() const { return m_nRefreshTime; }
    void SetRefreshTime(const int* seconds) { m_nRefreshTime = *seconds; }
    int GetFailureDetectTime() const { return m_nFailureDetectTime; }
    void SetFailureDetectTime(const int* seconds) { m_nFailureDetectTime = *seconds; }
    int GetLineFrequency() const { return m_nLineFrequency; }
    void SetLineFrequency(const int* index) { m_nLineFrequency = *index; }
    int GetEngineeringUnits() const { return m_nEngineeringUnits; }
    void SetEngineeringUnits(const int* index) { m_nEngineeringUnits = *index; }

    CCorvexProjectDatabase* ProjectDatabase() const
    {
        return m_pBorrowedDatabase ? m_pBorrowedDatabase : m_pProjectDatabase.get();
    }
    // A carrier of a project whose database object another owns and opened (a controller
    // replication into a project that is not open): ProjectDatabase() is that object, which this
    // one never closes. Such a carrier is for the objects that reach the project through
    // ProjectDatabase() (networks, subnets); this class's own database operations are not for it.
    void UseProjectDatabase(CCorvexProjectDatabase* database) { m_pBorrowedDatabase = database; }
    CWorkspace* Workspace() const { return m_pWorkspace; }

    int Open(const QString& projectName);
    // Closes and destroys this project object: the caller must not touch it afterwards.
    int Close();
    int EditSettings(const CProject& edited, const QString& oldName, const QString& location);

    int AddNetwork(CNetwork* network);
    int RemoveNetwork(const QString& networkName);
    void CloseAllNetworks();
    void RemoveNetworkFromList(CNetwork* network);
    void AppendOpenNetwork(CNetwork* network);
    const std::list<CNetwork*>& OpenNetworks() const { return m_openNetworks; }
    // The loaded network of that name, or null.
    CNetwork* FindOpenNetwork(const QString& name) const;
    // Makes the network of that name the current one, loading it first unless it is loaded.
    void OpenNetwork(const QString& name);

    CNetwork* ConnectedNetwork() const { return m_pConnectedNetwork; }
    void SetConnectedNetwork(CNetwork* network) { m_pConnectedNetwork = network; }
    CNetwork* CurrentNetwork() const { return m_pCurrentNetwork; }
    void SetCurrentNetwork(CNetwork* network) { m_pCurrentNetwork = network; }
    CController* CurrentController() const { return m_pCurrentController; }
    void SetCurrentController(CController* controller) { m_pCurrentController = controller; }

    // Stamps the creation history into the project record (1 = creation).
    int UpdateProjectHistory(int isNewProject);
    // The release that wrote the project's database (set by the restore chain).
    QString GetVersion() const { return m_strVersion; }
    void SetVersion(const QString& version) { m_strVersion = version; }

    // --- Backup and restore (app/backup/)
    // Writes the project's database into the backup file set at dataFilePath (a data file and its
    // ".hdr" header; volumes on a removable drive). 1 when the whole set was written. The project
    // stays as it was, and its database is open again, whatever the end.
    int Backup(QString& dataFilePath);
    // Deletes what the folder holds that matches the pattern, folders with their trees, then the
    // folder; "/", the home folder and the system's folders are never touched.
    static void DeleteDirectoryTree(const char* directory, const char* pattern);
    // Appends the text and CR LF to the restore log of that name in the log folder; a name that is
    // not a plain file name writes nothing.
    static void WriteRestoreLog(QString text, QString logFileName);
    // The restore chain's last step: a commissioned controller with changed NVs or FVs is no longer
    // commissioned (adapters and the VN36B aside), and turned hears of it with its network's name; a
    // changed operator display gets everything marked changed. 1.
    int MarkChangedControllersNotCommissioned(
        const std::function<void(const ControllerData& controller, const QString& network)>& turned = {});
    // Copies the project database of the master catalogue's project sourceName into a new folder
    // newName under baseDirectory and registers the copy, renamed, with its networks. 1 when the copy
    // is complete; on 0 nothing of the copy is left. This object is only the copy's carrier: its
    // database is closed again before the return.
    int Replicate(QString& sourceName, QString newName, const QString* baseDirectory);
    // Restores a backup file set, or a project database file (a name ending in ".mdb"), into a
    // project of that name in a folder of projectRoot, runs the chain of upgrades and repairs the
    // release that saved it calls for, and leaves it open in the tree. The steps' findings go to the
    // restore log of that name. silent 1 leaves out the message boxes that only an interactive
    // restore shows. 1 when the project is restored and open; on 0 everything a project of that name
    // had is as it was and nothing of the restore is left.
    int Restore(QString& sourcePath, const QString& projectRoot, QString logFileName, int silent);
    // Why the last Restore of this object gave 0: the step, the controller it stopped at when one was
    // being worked on, and the reason; empty after a success.
    QString RestoreFailure() const { return m_strRestoreFailure; }
    // Settles the name the restore goes on with: -1 the name stays (no project has it), 10 the
    // project of that name is to be overwritten, 11 a new name (the name and the target folder
    // under projectRoot changed), 12 the restore ends. The overwritten project loses nothing until
    // the restore has succeeded. A silent restore's clash question overwrites when left alone, an
    // interactive one's ends the restore; leftAlone tells that nobody answered.
    int ResolveRestoreNameClash(QString& targetDirectory, QString& projectName, const QString& projectRoot, int silent,
                                int sourceIsDatabaseFile, bool* leftAlone = nullptr);

    // --- Documentation report (app/report/)
    // The project section, then the network, subnet, controller and binding sections of every
    // network the selection names. 1; 0 when the project's database failed on the way.
    int WriteReport(FILE* file, const DocumentSelection& selection);
    void WriteNetworkReport(NetworkData network, FILE* file);
    void WriteSubnetReport(SubnetData subnet, FILE* file);
    void WriteControllerReportLine(ControllerData controller, FILE* file);
    void WriteBindingReport(int networkId, FILE* file);
    // What follows the project's part: an empty heading line, then per selected network its name
    // and the section each selected controller's plug-in writes (a whole network's list is filled
    // in the selection). 0 when a plug-in could not be loaded or lacks its export (the user was
    // told); the report then ends there.
    int WriteControllerSections(FILE* file, DocumentSelection& selection);

    // --- Name lists of extension records (app/repair/): each reads and writes through this
    // project's own database object, so the library's project pointer is neither needed nor moved;
    // they work on any open project, in a restore or after an upload. Mode (low 16 bits): 1 replaces the stored
    // lists, 2 merges with them, keeping the user's unit choices.
    // The VN36A's four lists (101, 110, 108, 109) from its file variables; 0, with nothing stored,
    // when its "User_Attribute_Name_Table" cannot be read or decoded.
    int RebuildVN36AExtensionRecords(const ControllerData& controller, int mode);
    // Stores the list merged with the stored one of that type: an entry whose native unit (last
    // field) is unchanged takes only the new name. 0, nothing stored, when the lengths differ.
    int MergeExtensionRecordList(int networkId, unsigned char subnetId, unsigned char controllerId, short type,
                                 const QStringList& entries);
    // The VN36C's seven lists, merged; 1 when every part gave 1.
    int RebuildVN36CExtensionRecords(const ControllerData& controller);
    int RebuildNameUnitExtensionRecord(const ControllerData& controller, int type, int mode);
    int RebuildVN36CLoopRecords(const ControllerData& controller, int mode);
    int RebuildVN36CDigitalInputRecords(const ControllerData& controller);

    // --- Upgrades of a restored project database (app/repair/): 1 done, 0 failed (a database error
    // is shown with the engine's text). The version text keeps the release the file came from.
    int UpdateNetworkTableDesign();
    int UpgradeDatabase();
    int ReorderVN36AUserAttributeNames(CNetwork& network);
    int UpdateControllerType(int oldType, int newType);
    int ClearUnboundVN31AlarmFlags(QString& logFileName);
    // Before 4.6 the template takes the old file's place and gets the old rows of every kept table; a
    // failure leaves the old file as it was. 4.6 (but build 9) and 5.0.0-5.0.3 only refresh three
    // tables of fixed content; other releases are left alone.
    int RebuildFromTemplate(QString& logFileName, int major, int minor, int build);
    // Copies the tables older releases lacked from the template, then gives every VN36A its default
    // and rebuilt name lists.
    int UpgradeToCurrentVersion(QString databasePath);
    int AddDefaultVN36AExtensionRecords(const ControllerData& controller);

    // --- Loop outputs, command bindings and sensor bindings of a restored project (app/repair/):
    // each writes its findings to the restore log of that name; 1 done, 0 on the first failure.
    // The images of a VN36A's control loops, its start/stop loops and its "Alarm_File", in that order.
    using VN36AOutputImages =
        std::array<QString, models::vn36a::kControlLoops + models::vn36a::kStartStopLoops + 1>;
    // Unconfigures every VN36A output that drives a remote point without a binding behind it, and
    // every group of outputs that drive the same one, with that command output's bindings.
    int CheckVN36ALoopConfigurations(const QString& logFileName);
    // Counts the outputs of the images that hold the point reference and unconfigures, in the
    // images, all but the first; 0 when "Object_Name_Table" cannot be read.
    int UnconfigureDuplicateRemoteOutputs(ControllerData controller, unsigned short pointReference,
                                          VN36AOutputImages& images, int* counter, const QString& logFileName);
    static void GetVN36APointLabel(int loopKind, int index, QString& label);
    // Kind 1: the tool's bindings of nvoRemoteCmd_n with the remote-point row of that name; kind 2:
    // those of nvoDigCmdFree_n. 0 when a binding cannot be deleted.
    int DeleteVN36AOutputBindings(ControllerData controller, int kind, unsigned short number,
                                  const QString& remotePointName);
    int DeleteNVZeroOutputBindings(ControllerData controller);
    // Deletes the tool's bindings of VN36A command outputs that no output names.
    int DeleteInvalidVN36ACommandBindings(const QString& logFileName);
    // Reports the VN36C loop outputs that name a remote output without the plug-in's binding; reads
    // only.
    int CheckVN36CLoopConfigurations(const QString& logFileName);
    int IsVN36CRemoteOutputUnbound(ControllerData controller, int digital, unsigned char point);
    static void GetVN36COutputLabel(int output, int digital, QString& label);
    // Before version 4 removes the wireless receivers' sensor bindings that contradict their
    // configuration; for every version reports configured sensor outputs without a binding.
    int CheckWirelessSensorBindings(int majorVersion, const QString& logFileName);
    int DeleteDuplicateSensorBindings(ControllerData receiver, const QString& outputName, int outputIndex,
                                      int configuredId, const QString& logFileName);
    int HasSensorNodeBinding(ControllerData receiver, ControllerData vn36a, const std::array<int, 14>& configuredIds);
    // Lists the VN36A controllers with an auxiliary-heat loop to verify; 1.
    int ReportAuxiliaryHeatLoops(const QString& logFileName);

    // --- Repairs of a restored project (app/repair/): each writes its findings to the restore log.
    // Networks 1 and 2 are unbound and bound again through the binder, so that selectors, groups
    // and address entries are allotted afresh; a network whose bindings cannot all be made again
    // keeps them as they were (logged). Always 1.
    int RevalidateBindings(QString& logFileName);
    // Every controller above 120 in the subnet of each network's first listed controller (a VN36B
    // aside) takes a free number, with every row and node reference that names it, in one change
    // per controller: a failed statement leaves that controller as it was (logged). Always 1.
    int ReplaceControllerIDsGreaterThan120(QString& logFileName);
    // One column's rows take the new number; 0 after a database error, which is logged.
    int UpdateControllerIDInTable(QString& logFileName, const ControllerIdColumn& column,
                                  std::uint8_t newId, std::uint8_t oldId, int networkId, std::uint8_t subnetId);
    void ReplaceNodeIDInDomainEntries(ControllerData controller, std::uint8_t newId);
    // Subnet/node entries that address the old node of that subnet.
    void ReplaceNodeIDInAddressTables(int networkId, std::uint8_t newId, std::uint8_t oldId, std::uint8_t subnetId);
    // The node references that the file variables of one controller kind of the network hold.
    void ReplaceNodeIDInVN36AConfig(int networkId, std::uint8_t newId, std::uint8_t oldId);
    void ReplaceNodeIDInVN36CConfig(int networkId, std::uint8_t newId, std::uint8_t oldId);
    void ReplaceNodeIDInKP2Config(int networkId, std::uint8_t newId, std::uint8_t oldId);
    void ReplaceNodeIDInM5100Config(int networkId, std::uint8_t newId, std::uint8_t oldId);
    void ReplaceNodeIDInM5170Config(int networkId, std::uint8_t newId, std::uint8_t oldId);
    void ReplaceNodeIDInVN36BConfig(int networkId, std::uint8_t newId, std::uint8_t oldId);
    void ReplaceNodeIDInKeypaneConfig(int networkId, std::uint8_t newId, std::uint8_t oldId);
    // Fields base + first .. base + last (the base alone for -1, -1) of the holder's file variable
    // that name the old node take the new one, with the network's domain bit when withFlag. 0 when
    // the holder has no such file variable.
    int ReplaceNodeIDInFVFields(ControllerData holder, const QString& fileVariable, const QString& base, int first,
                                int last, std::uint8_t newId, int withFlag, std::uint8_t oldId);

    // Empties each network telephone number that is not a valid one. 0 when a network cannot be
    // read or rewritten.
    int ClearInvalidNetworkPhoneNumbers(QString& logFileName);
    // Mode 0 repairs the dial-out settings of every VN36A, mode 1 cuts their directory numbers of
    // 20 characters to 19. Always 1.
    int UpdateVN36ADialParameters(QString logFileName, int mode);
    int RepairVN36ADialConfig(ControllerData controller, std::uint8_t domainBit, QString& logFileName);
    int TruncateVN36ADirectoryNumbers(QString& logFileName, ControllerData controller);
    // The wireless receivers' alarm refresh rate in one byte.
    int CorrectAlarmRefreshRate(QString& logFileName);
    // 0x80 when the network runs on its second domain (domain 0 of length 0), else 0.
    void GetDomainIndexBit(int networkId, std::uint8_t& bit);
    int IsSerialAdapterNode(std::uint8_t subnetId, std::uint8_t controllerId, int networkId);

    // --- Schedule and shed assignments of a restored project (app/repair/). A schedule-assignment
    // name is a controller's name, or for a VN36C loop the controller's name, ":" and the loop's.
    // Clear the VN36A's (M5100's) assignment entries that the device's own binding does not back,
    // naming those whose binding is missing in the log; 0 on the first device that cannot be read
    // or stored.
    int CheckVN36AAssignmentTables(const QString& logFileName);
    int CheckM5100AssignFiles(const QString& logFileName);
    // Counts again how many bindings feed each controller's and VN36C loop's schedule and shed
    // inputs; 0 when a controller row cannot be read.
    int UpdateScheduledAndShedCounts();
    // which 0: Controllers.Scheduled, else Controllers.DLCShed; 0 after a database error (shown).
    int SetControllerAssignmentCount(int networkId, const QString& controllerName, int count, int which);
    int UpdateVN36CObjectNames();
    // The names that the network's VN36As (M5100s) schedule, device after device, duplicates kept;
    // 0 when a device row (for the VN36A also its file) cannot be read.
    int CollectVN36AScheduledNames(int networkId, QStringList& names);
    int CollectM5100ScheduledNames(int networkId, QStringList& names);
    // Removes from every VN36B what a VN36A or M5100 schedules too; for backups 5.0.0-5.0.4 also the
    // VN36B's schedule bindings to them.
    int RemoveDuplicateVN36BScheduleAssignments(int major, int minor, int build, const QString& logFileName);
    // Brings every VN36B's stored data up to date and has its plug-in bind its assignments; what
    // cannot be bound is taken off the VN36B. 0 when a VN36B's data cannot be brought up to date.
    int CreateVN36BScheduleAssignmentBindings(const QString& logFileName);
    // Lists in the log what the network's VN36As and M5100s schedule more than once; 1.
    int ReportDuplicateScheduleAssignments(const QString& logFileName);
    // Writes the header when headerPending and one row; false, nothing written, when the row cannot
    // be built.
    bool WriteDuplicateAssignmentRow(int networkId, const QString& networkName, const QString& name,
                                     bool headerPending, const QString& logFileName);

    // --- Set-point knob ranges and send and receive times of a restored project (app/repair/).
    // Extension record 212 of every DEZAD, VAV II, FCU, CHC and HYD from its knob setting; 1.
    int AddSetPointLimitRecords();
    // 1 when the record was stored (or, but for the DEZAD, none was due); 0 when storing failed.
    int AddRERIVSetPointLimitRecord(const ControllerData& controller);
    int AddVAV2SetPointLimitRecord(const ControllerData& controller);
    int AddFCUSetPointLimitRecord(const ControllerData& controller);
    int AddCHCSetPointLimitRecord(const ControllerData& controller);
    int AddHYDSetPointLimitRecord(const ControllerData& controller);
    // The project's refresh and failure-detect times into the VN36As' and VN36Cs' send and receive
    // NVs; 1.
    int UpdateSendAndReceiveTimes();

    // --- Binding consistency reports of a restored project (app/repair/): warnings only; 1.
    // Bindings whose selector is not the one allotted to their input NV.
    int ReportDuplicateSelectorBindings(const QString& logFileName);
    void ReportSelectorMismatches(const CNVBindDetails& binding, const std::vector<CNVBindDetails>& bindings,
                                  bool& firstReport, const QString& networkName, const QString& logFileName);
    // Input NVs that group addressing feeds from sources they are not bound to.
    int ReportImplicitGroupUpdates(const QString& logFileName);
    void ListImplicitGroupUpdates(const CNVBindDetails& binding, const std::vector<CNVBindDetails>& bindings,
                                  QString& lines);
    // The binding's output controller, then every other one on its group and selector (decimal
    // ids); 1 when there is another.
    int CollectGroupSources(const CNVBindDetails& binding, const std::vector<CNVBindDetails>& bindings,
                            QStringList& sources);
    // The output NV of the source's last binding on the group, whatever its selector; 1.
    int GetGroupOutputNVIndex(ControllerData source, int group, int selector, int& nvIndex);

    // --- Repairs handed to the models' plug-ins (app/repair/): each loads its plug-in once, from the
    // installation's plug-in folder only, and frees it on every way out. A missing plug-in or export
    // gives 0 without a word.
    // The repair export of the plug-in that serves the type (a fixed list of types), with the
    // restore log's name; what it gives, 0 for any other type.
    int CallRepairRestoredProject(int controllerType, QString logFileName);
    // Every KP2 display through its plug-in, with the open project's units; 0 at the first failure.
    int UpdateEnggUnitsInKP2Devices();
    int UpdateKP2Devices();
    // Every VAV II's flow-sensor table through its plug-in (convert handed on); a controller whose
    // pickup table changed is told in the log. 0 at the first failure.
    int UpdateFlowSensorsWithCustom(const QString& logFileName, int convert);
    // Every VN36C's attribute entries of unassociated remote I/O blanked through its plug-in, then
    // its entries pointed back at itself. 0 at the first failure.
    int BlankOutRioEntriesInVN36CDevices();

    // --- What a restored project holds beyond what the program makes (app/repair/): each change is
    // told in the restore log. 1; 0 when the database refused a change.
    // Network and controller names the name fields would refuse, renamed by their rule.
    int RenameRefusedNames(const QString& logFileName);
    // File-variable images longer than their catalogue's file variable, cut to its length.
    int CutImagesToCatalogueLength(const QString& logFileName);

    // --- Node references of a restored project (app/repair/).
    // The KP2 and VN36C node references of every network on its second domain take the domain bit;
    // 0 (told) when a network record cannot be read.
    int UpdateDomainIndices();
    // Every VN36A's attribute entries pointed back at itself; 0 at the first table that cannot be read.
    int UpdateUserAttributeAddressesInVN36A();

    // --- Point references and settings of a restored project (app/repair/): 0 at the first failure
    // (a record, a file variable or a field that cannot be read, a store that fails).
    // VN36A and VN36C point entries naming the DEZAD's NV 48, byte 16, bit 4 take attribute 396.
    int UpdateSCPTAttributeIDs();
    // Entries first to last of the holder's file variable, by their field-name bases; stored only
    // when an entry changed.
    int UpdateSCPTAttributeIDsInFV(ControllerData& holder, const QString& fileVariable, const QString& subnetField,
                                   const QString& nodeField, const QString& nvIndexField,
                                   const QString& byteOffsetField, const QString& bitOffsetField,
                                   const QString& attributeField, int first, int last);
    // Point entries naming the DEZAD's NV 15 byte 3 or the VAV II's NV 6 byte 3 and NV 42 byte 17
    // take SNVT 81, data type 0, length 0.
    int UpdateSCPTSnvtTypes();
    int UpdateSCPTSnvtTypesInFV(ControllerData& holder, const QString& fileVariable, const QString& subnetField,
                                const QString& nodeField, const QString& nvIndexField, const QString& byteOffsetField,
                                const QString& snvtField, const QString& dataTypeField, const QString& lengthField,
                                int first, int last);
    // The UnitVents' EconEnable setting 15 becomes 9 (ECON_NUL).
    int UpdateEconNulInUnitVents(const QString& logFileName);

private:
    friend class CWorkspace;
    int RebuildFileFromTemplate(const QString& templatePath);
    // Makes the recorded binding again; 0 with failed naming it when it cannot be made.
    int Rebind(const ExistingBindingRecord& binding, QString& failed);
    // Points the data source "PROJECT" at the file and opens it; 0 when it did not open.
    int OpenProjectDatabase(const QString& path);
    void DeleteNetworkObject(CNetwork* network);
    int BackupSingleSet(QFile& database, const QString& dataFilePath, const QString& headerPath, const DriveInfo& drive);
    int BackupVolumeSet(QFile& database, const QString& dataFilePath, const QString& headerPath,
                        const std::function<void()>& progressMade);
    // The parts of a restore: the name and its folder settled; the source copied into the staging
    // file; the volumes of a removable drive joined into it; the staging file opened, the chain run
    // and the project put in place.
    int SettleRestoreName(RestoreJob& job);
    int CopyRestoreSource(RestoreJob& job);
    int RestoreFromVolumes(RestoreJob& job);
    int RestoreSource(RestoreJob& job);
    int RestoreStagedDatabase(RestoreJob& job);
    int RunRestoreChain(RestoreJob& job);
    // A row's failure: its lines in the log, where the step stopped and why among them; 0.
    int FailRestoreRow(RestoreJob& job, const RestoreChainRow& row, const QString& step, const QString& reason);
    int FinishRestore(RestoreJob& job);
    int PutRestoredProjectInPlace(RestoreJob& job, const QString& replaced);
    // Takes back whatever the restore made when it did not succeed.
    void DiscardRestore(RestoreJob& job);
    // Stores a name list as mode says (1 replace, 2 merge, other nothing); what storing gave.
    int StoreNameList(const ControllerData& controller, short type, const QStringList& entries, int mode);
    // Tells the workspace's observers.
    template <class Notice> void Notify(Notice&& notice) const;

    CWorkspace* m_pWorkspace;
    std::unique_ptr<CCorvexProjectDatabase> m_pProjectDatabase;
    CCorvexProjectDatabase* m_pBorrowedDatabase = nullptr; // not owned
    CCorvexGenericDatabase* m_pGenericDatabase = nullptr;
    QString m_strName;
    int m_nProjectType = 0;
    int m_nRefreshTime = 55;
    int m_nFailureDetectTime = 300;
    int m_nLineFrequency = 0;
    int m_nEngineeringUnits = 0;
    QString m_strVersion;
    QString m_strRestoreFailure;
    std::list<CNetwork*> m_openNetworks; // owned
    CNetwork* m_pConnectedNetwork = nullptr;
    CNetwork* m_pCurrentNetwork = nullptr;
    CController* m_pCurrentController = nullptr;
};
