#pragma once
// The project database: every operation on a project file. One object per open project; the most
// recently constructed one is the one every deliverable uses, through m_pDLLProjDbsPtr.
//
// Operations return 1 for success and 0 for failure or "not found"; list operations append to the
// caller's list. Sources are split by topic: CCorvexProjectDatabase_<topic>.cpp.
#include "CCommParameters.h"
#include "CCorvexDatabase.h"
#include "CatalogueRecords.h"
#include "ProjectRecords.h"
#include "VN36BRecords.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <functional>
#include <optional>
#include <vector>

class CNVUtility;

class CCorvexProjectDatabase : public CCorvexDatabase {
public:
    CCorvexProjectDatabase();
    ~CCorvexProjectDatabase() override;

    // Points the data source "PROJECT" at a project file: the setting that names the open file, and
    // the file that Open_Database("PROJECT", ...) of this object opens. Returns 0 when the setting
    // cannot be stored.
    int UpdateProjDbNameInRegistry(const QString& fullPath);

    // --- Projects, networks, subnets and routers ---
    int Add_project(ProjectData project);
    int Update_project_details(ProjectData project);
    int Get_project(ProjectData& project);
    QString GetProjectVersionInfo();

    // Adds the network row and its selector and group-id counter rows as one change.
    int Add_nw_to_database(NetworkData network);
    int Add_Network_To_Unique_Selector_Table(int networkId);
    int Add_Network_To_Unique_Group_Table(int networkId);
    int Update_nw_to_database(NetworkData network);
    // Removes the network row and its extension records; subnets, routers and controllers go first
    // through their own operations.
    int Remove_nw_from_database(int networkId);
    int Get_Network(NetworkData& network);
    int GetNetworkInfoFromName(const QString& name, NetworkData& network);
    int Get_NetworkID_From_Project_Database(const QString& name);
    int GetNetworksInProjectFromProjectDatabase(QStringList& names);
    // Network numbers: one more than the last handed out, never reused.
    int GetUniqueNetworkID(int& networkId);
    // Domain and site numbers skip those a network uses; allocation ends below 0xFFFFFF.
    int GetNewDomainID(int& domainId);
    int GetNewSiteID(int& siteId);
    int IsDuplicateDomainID(int domainId);
    int IsDuplicateSiteID(int siteId);
    // The network's SiteID, or -1 when there is no such network.
    int GetSiteID(int networkId);
    // The network's Domain_1_ID, or -1 when there is no such network.
    int GetDomainID(int networkId);

    int Add_subnet_to_database(SubnetData subnet);
    int Delete_subnet_from_database(int networkId, unsigned char subnetId);
    // Renumbers / renames the subnet that had previousSubnetId; 0 when there is none.
    int EditSubnetDetails(SubnetData subnet, unsigned char previousSubnetId);
    int Update_subnet_details(SubnetData subnet);
    int Get_subnet(SubnetData& subnet);
    unsigned char Get_SubnetID_From_Project_Database(int networkId, const QString& name);
    int LoadSubnetsFromDatabase(int networkId, std::vector<unsigned short>& subnetIds);
    int LoadControllersFromDatabase(int networkId, unsigned char subnetId, std::vector<unsigned short>& controllerIds);
    int GetControllersInNetworkFromProjectDatabase(const QString& networkName, QStringList& names);
    int GetControllersInNetworkFromProjectDatabaseExcludeVN36B(const QString& networkName, QStringList& names);
    // Subnet numbers 1..255 per network, skipping those in use; never reused.
    int GetUniqueSubnetID(unsigned char& subnetId, int networkId);
    int IsDuplicateSubnetID(int subnetId, int networkId);
    int AddUniqueSubnetIDEntryInDatabase(int networkId);

    int Add_Router_to_database(RouterData& router);
    // Renames the router that router.Old_Router_Name names.
    int Edit_Router_in_database(RouterData& router);
    int Delete_Router_from_database(int networkId, const QString& name);
    int Is_Router_Unique_in_database(int networkId, const QString& name);
    int Get_NoOfRouters_from_database(int networkId);
    // The names of the network's routers; empty (no value) when the table cannot be read.
    std::optional<QStringList> Fill_Router_List_from_database(int networkId);
    int Get_Router_Details_from_database(RouterData& router, int networkId, const QString& name);

    // --- Controller record and state ---
    // Reads the row of (Network_ID, Subnet_ID, Controller_ID) of the record into it.
    int Get_controller(ControllerData& controller);
    // state 1 or 2 is stored; any other value changes nothing.
    int SetControllerConfigState(int networkId, unsigned char subnetId, unsigned char controllerId, unsigned char state);
    unsigned char GetControllerConfigState(int networkId, unsigned char subnetId, unsigned char controllerId);
    int GetCommisionedControllers(int networkId, QStringList& names);
    int GetNonCommisionedControllers(int networkId, QStringList& names);
    int UpdateControllerModelTypeInProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                           unsigned char modelType);
    int ReadControllerModelTypeFromProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                           unsigned char& modelType);

    // --- Controller lookups and lists ---
    // By name: the first controller of the network with that name counts.
    void GetControllerInfo(const QString& networkName, const QString& controllerName, ControllerData& controller);
    int GetControllerType(const QString& networkName, const QString& controllerName);
    int GetControllerIDFromControllerName(int networkId, const QString& name, unsigned char& controllerId);
    int GetControllerTypeFromControllerName(int networkId, const QString& name, unsigned char& controllerType);
    int GetControllerDetailsFromName(int networkId, const QString& name, ControllerData& controller);
    unsigned char Get_controllerID_in_database(int networkId, int subnetId, const QString& name);
    // Sets controller.ID from name, network and subnet; 1 also when no row matched.
    int Get_Controller_Key(ControllerData& controller);

    int GetControllerNameFromID(int networkId, unsigned char subnetId, unsigned char controllerId, QString& name);
    int GetControllerIDIndexForGivenNetworkDetails(int networkId, int subnetId, unsigned char controllerId, long& key);

    // From the record's network and Neuron ID.
    int Get_controllerDetailsByNeuronID(ControllerData& controller);
    // 1 when no other controller of the project holds neuronId (any letter case); the all-zero id
    // never collides.
    int CheckDuplicateNeuronID(const QString& neuronId, const QString& controllerName, int networkId);
    // Refills NodeNeuronIDMap with the network's devices that have a Neuron ID.
    int GetSubnetNodeIdsAndNeuronIds(int networkId);

    int GetControllersInNetworkFromProjectDatabase(int networkId, QStringList& names);
    int GetControllersInNetworkFromProjectDatabaseExcludeVN36B(int networkId, QStringList& names);
    int Get_VN31_Controllers(int networkId, QStringList& names);
    // Sorted by subnet, then controller number.
    int GetListOfControllersOfType(int networkId, int type, QStringList& names);
    int GetNumberOfControllersOfType(int networkId, int type);

    // --- Adding, editing and removing controllers ---
    // The controller with every row it needs (address table, configuration NVs, bound NVs, file
    // variables, building-manager or model tables) as one change: on any failure, a database error
    // included, nothing of it stays. Type 255 gets its Controllers row only.
    int Add_controller_to_database(ControllerData controller);
    // Name, Neuron ID and state of the controller of the record's node. A new name is carried into
    // the network's general-poll entries and remote points in the same change.
    int Edit_controller_in_database(ControllerData controller);
    // The Controllers row only; the other rows go first through their own operations.
    int Delete_controller_from_database(int networkId, unsigned char subnetId, unsigned char controllerId);
    // Writes the name into "NodeObjectName_0" of the stored "Object_Name_Table"; 0 when that FV
    // cannot be read, encoded or stored.
    int UpdateDeviceNameInDatabase(ControllerData controller);
    // Controller numbers per subnet: fresh ones 1..120, then the released ones in release order.
    // "Deleted" holds one character per released number followed by "|", 124 written as 0x80.
    void AddEntryInUniqContIDTable(int networkId, unsigned char subnetId);
    // number is left alone when the subnet has none free.
    void GetUniqueControllerID(int& networkId, unsigned char& subnetId, unsigned char& number);
    // 125 (the VN36B's) is never recorded.
    void AddDeletedContIDs(int networkId, unsigned char subnetId, unsigned char number);
    // Takes the number out of the released ones: a controller was given it again.
    void RemoveDeletedContID(int networkId, unsigned char subnetId, unsigned char number);
    int GetControllersWithControllerIDGreaterThan120(int networkId, unsigned char subnetId, QStringList& names);
    // Drops the released numbers above 120 from every subnet's list.
    int RepairDeletedControllerIDInUniqueContIDTable(int unused);

    // --- Controller-id renumbering ---
    // The restore's nineteen columns in their order, then those that keep the controller's own rows
    // (images, tables, building-manager lists, masters, the VN36B's device rows).
    static const std::vector<ControllerIdColumn>& ControllerIdColumns();
    // The column's rows of (network, subnet where the table keeps one, oldId) take newId; one
    // statement of numbers only. Errors arrive as CDBException.
    void ReplaceControllerIDInColumn(const ControllerIdColumn& column, int networkId, unsigned char subnetId,
                                     unsigned char newId, unsigned char oldId);

    // --- Object table ---
    // Loop names are addressed by position in the order of addition: 1..10 control loops, 11..18
    // start/stop loops. Writes check the row count first, so names are never half written.
    int GetSingleObject(CObjectData& object);
    int GetObjectDetails(CObjectData& pattern, CObjectDataList& objects);
    // Overwrites the one row that key's network and non-zero ids select with every field of values.
    int SetSingleObject(CObjectData& key, CObjectData& values);
    // The 18 standard objects of a VN36C.
    int AddToObjectTable(int networkId, unsigned char subnetId, unsigned char controllerId);
    int DeleteObjectsFromObjectTable(int networkId, unsigned char subnetId, unsigned char controllerId);
    // group 1: 10 control-loop names; group 2: 8 start/stop-loop names; other groups change nothing.
    int UpdateNameInObjectTable(int networkId, unsigned char subnetId, unsigned char controllerId, int group,
                                const QString* names);
    // names[0..9] control loops, names[10..17] start/stop loops.
    int UpdateObjectTableForReplicate(int networkId, unsigned char subnetId, unsigned char controllerId,
                                      const QString* names);
    int ReadNamesFromObjectTable(int networkId, unsigned char subnetId, unsigned char controllerId, QString* names);
    // All 18 loop names from the VN36C's "Object_Name_Table" file variable; 0, with no name
    // written, when the FV cannot be read or decoded or the rows are too few.
    int UpdateVN36CObjectNamesInObjectTable(int networkId, unsigned char subnetId, unsigned char controllerId);

    // --- Extension records and monitoring tab information ---
    // A controller holds at most one record per type: storing replaces every record of that type.
    int AddExtensionRecord(int networkId, unsigned char subnetId, unsigned char controllerId, short type,
                           const QString& text, int objectId, int attributeId);
    // Stores the items, each followed by separator.
    int AddExtensionRecord(int networkId, unsigned char subnetId, unsigned char controllerId, short type,
                           const QStringList& items, const QString& separator, int objectId, int attributeId);
    int GetExtensionRecord(int networkId, unsigned char subnetId, unsigned char controllerId, short type, QString& text,
                           int objectId, int attributeId);
    // Splits at ":"; 0 when the last item lacks its ":" (the items before it are in the list).
    int GetExtensionRecord(int networkId, unsigned char subnetId, unsigned char controllerId, short type,
                           QStringList& items, int objectId, int attributeId);
    int DeleteExtensionRecord(int networkId, unsigned char subnetId, unsigned char controllerId, short type);
    int Remove_ExtenRecords_Of_The_Controller(int networkId, unsigned char subnetId, unsigned char controllerId);
    // Copies every record but the commissioning snapshots (types 1 and 2).
    int ReplicateExtensionRecords(int sourceNetworkId, unsigned char sourceSubnetId, unsigned char sourceControllerId,
                                  int targetNetworkId, unsigned char targetSubnetId, unsigned char targetControllerId);
    // Transfer array: a QVariantList of rows, each a QVariantList of 8 columns (Network_Id,
    // Subnet_Id, Controller_Id, Object_Id, Attribute_Id, ExtenRec_Type_Id, ExtenRec_Data, unused).
    int GetExtensionRecordsFromSource(int networkId, unsigned char subnetId, unsigned char controllerId, QVariant* out);
    // Replaces the controller's records with the array's; an empty QVariant changes nothing. The
    // array is consumed.
    int CopyExtensionRecordsToDest(int networkId, unsigned char subnetId, unsigned char controllerId, QVariant* in);
    int GetEUIndexFromExtensionRecord(ControllerData& controller, NVFieldDetails& field, unsigned char& unitIndex);
    // Each tab of template type 400 or more takes the labels saved for the controller; always 1.
    int UpdateTabInfoStruct(ControllerData controller, QList<TabInfo>& tabs);
    // The record of the tab's template type holds items "NV~field~label", each followed by ":".
    // The points it names take its label and row 0, the others row 255 (hidden); 0 without a record.
    int UpdateTabInfoFromExtRecIfAny(ControllerData controller, TabInfo* tab);

    // --- Default units and measure types ---
    // One row per measure: its type, name and default English and metric unit indexes. Look-ups take
    // the first matching row and leave the outputs alone when there is none.
    int GetMeasureTypeFromName(const QString& name, unsigned char& type);
    int GetMeasureNameFromType(unsigned char type, QString& name);
    int GetDefaultUnits(unsigned char type, unsigned char& english, unsigned char& metric);
    int GetDefaultUnits(const QString& name, unsigned char& english, unsigned char& metric);
    // Appends one element per row to each array, in table order; 0 when the table is empty.
    int GetAllDefaultUnits(QStringList& names, std::vector<unsigned char>& types, std::vector<unsigned char>& english,
                           std::vector<unsigned char>& metric);
    // Replaces the whole table in one change: on any failure the former rows stay. Element i of the
    // four arrays is one row; arrays shorter than the names are refused.
    int SetDefaultUnits(const QStringList& names, const std::vector<unsigned char>& types,
                        const std::vector<unsigned char>& english, const std::vector<unsigned char>& metric);

    // --- Network groups ---
    // A group is a named set of points of one network, one "Network_Group_Details" row per point.
    // An entry is "<controller name>/<field alias>"; rows are only added (rewriting a group deletes
    // it first). An entry whose controller, field or NV is unknown is stored with empty values.
    int WriteNetworkGroupDetails(int networkId, const QString& groupName, const QStringList& entries);
    // Appends the group's controllers, one per run of adjacent rows of the same controller.
    int ReadNetworkGroupDetails(int networkId, const QString& groupName, std::vector<CNetworkGroupController>& controllers);
    // Appends the network's group names in ascending order, each once.
    int ReadNetworkGroupNames(int networkId, QStringList& names);
    int DeleteNetworkGroupDetails(int networkId, const QString& groupName);
    int Delete_If_Present_In_NetworkGroup(int networkId, unsigned char subnetId, unsigned char controllerId);
    // Sets every row's alias to its field's alias in the catalogue; rows whose field the catalogue
    // lacks keep theirs.
    int UpdatePointGroupAliasName();

    // --- Masters, communication settings, model tables and time base ---
    // Subnet 0 with controller 0: the network has no master.
    int GetPowerMaster(int networkId, unsigned char& subnetId, unsigned char& controllerId);
    // 1 also when the stored master already is the one asked for.
    int UpdatePowerMaster(int networkId, unsigned char subnetId, unsigned char controllerId);
    int RemovePowerMaster(int networkId);
    int GetTimeMaster(int networkId, unsigned char& subnetId, unsigned char& controllerId);
    int UpdateTimeMaster(int networkId, unsigned char subnetId, unsigned char controllerId);
    int RemoveTimeMaster(int networkId);
    // Connection type, port, baud rate and network interface; the other members are not stored.
    int ReadCommunicationSettings(CCommParameters& settings);
    // Adds the row when the table has none.
    int WriteCommunicationSettings(CCommParameters& settings);
    // Note the order: subnet, network, controller.
    int GetTimeBaseFieldOfTheController(int subnetId, int networkId, int controllerId);
    int SetResetTimeBaseFieldOfTheController(int subnetId, int networkId, int controllerId, int value);
    int SetResetTimeBaseForAllControllers(int value);
    // Controllers, Config_NV and Bound_NV change together or not at all.
    int UpdateControllerTypeInDatabase(int oldType, int newType);
    // The four free schedule slots of an M5100.
    int AddM51Tables(int networkId, unsigned char subnetId, unsigned char controllerId, QString name);
    // The sensors and standard objects of a VN36C; the name is not used.
    int AddTDXTables(int networkId, unsigned char subnetId, unsigned char controllerId, QString name);

    // --- Configuration network-variable images ---
    // Names go to the first list, values to the second, entry by entry; lists are appended to.
    int AddControllerEntryToConfigNvTable(int networkId, unsigned char subnetId, unsigned char controllerId, int type);
    int GetConfigNVs(int networkId, unsigned char subnetId, unsigned char controllerId, QStringList& names,
                     QStringList& values);
    int GetOfflineConfigNVs(int networkId, unsigned char subnetId, unsigned char controllerId, QStringList& names,
                            QStringList& values);
    int GetOnlineConfigNVs(int networkId, unsigned char subnetId, unsigned char controllerId, QStringList& names,
                           QStringList& values);
    int GetChangedConfigNVs(int networkId, unsigned char subnetId, unsigned char controllerId, QStringList& names,
                            QStringList& values);
    int GetChangedOfflineConfigNVs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                   QStringList& names, QStringList& values);
    int GetChangedOnlineConfigNVs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                  QStringList& names, QStringList& values);
    int GetNVDataFromProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId, const QString& name,
                             QString& value);
    // Stores a value that differs (ignoring letter case) and marks it changed.
    int SetNVDataInProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId, const QString& name,
                           const QString& value);
    int SetNVChangedStatus(int networkId, unsigned char subnetId, unsigned char controllerId, unsigned char state);
    int SetConfigNVsState(int networkId, unsigned char subnetId, unsigned char controllerId, int state);
    int SetConfigNVState(int networkId, unsigned char subnetId, unsigned char controllerId, const QString& name,
                         int state);
    // NV values, address table and file variables back to the catalogue defaults, as one change.
    int CopyDefaultValuesOnDecommision(int networkId, unsigned char subnetId, unsigned char controllerId, int type);
    int CopyDefaultNVValuesOnDecommision(int networkId, unsigned char subnetId, unsigned char controllerId, int type);
    // Pairs rows by position: both controllers are of the same type.
    int CopyConfigNVInfoFromSourceToTarget(int targetNetworkId, unsigned char targetSubnetId,
                                           unsigned char targetControllerId, int sourceNetworkId,
                                           unsigned char sourceSubnetId, unsigned char sourceControllerId);
    int CopyConfigNVInfoFromSource(int networkId, unsigned char subnetId, unsigned char controllerId,
                                   QStringList& values);
    int CopyConfigNVInfoToDest(const QStringList& values, int networkId, unsigned char subnetId,
                               unsigned char controllerId);

    // --- File-variable images ---
    // An FV's image is the concatenation of its rows in ID order; a store gives each row of a
    // multi-row FV the next 64 hex digits.
    int CopyFileVarsFromGenToProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId, int type);
    int GetFVDataFromProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId, const QString& name,
                             QString& value);
    // Appends count pieces of 64 characters (empty past the end of value).
    int SplitFVDataStringToMany(const QString& value, int count, QStringList& pieces);
    int GetConfigFVs(int networkId, unsigned char subnetId, unsigned char controllerId, QStringList& names,
                     QStringList& values);
    // The catalogue's length counts: a longer value is stored cut to it (the caller's text stays as
    // it is), a shorter one as it is; 0 for an FV the catalogue does not describe or an image that
    // does not fit the FV's rows. Nothing is written when the image is unchanged (ignoring case).
    int SetFVDataInProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId, const QString& name,
                           const QString& value);
    // An image cut to its file variable's length: whose it is, the hex digits cut off and the
    // catalogue's length in bytes.
    struct ImageCut {
        int networkId = 0;
        int subnetId = 0;
        int controllerId = 0;
        QString name;
        int digits = 0;
        int length = 0;
    };
    // Each stored image of a controller of those networks that is longer than its file variable in
    // the catalogue of the controller's model cut to that length, its rows and changed marks as they
    // were (a download sends no more than that anyway): one pass over the images, each model's
    // lengths read once, the cuts written in one transaction. cut gets the images cut, controller by
    // controller and each controller's in the order of their first rows; false when the cuts could
    // not be written (then nothing is cut).
    bool CutFVDataToCatalogueLength(const QList<int>& networkIds, std::vector<ImageCut>& cut);
    // Appends each changed FV that the catalogue marks downloadable, once; returns the number of
    // names in the list afterwards, 0 when no row is changed.
    int GetChangedConfigFVs(int networkId, unsigned char subnetId, unsigned char controllerId, QStringList& names,
                            QStringList& values);
    // Whether the controller has a changed configuration NV or a changed FV that the catalogue marks
    // downloadable: what a download would write, without reading the images.
    bool HasChangedImages(int networkId, unsigned char subnetId, unsigned char controllerId);
    // length bytes of the device file fileIndex: its FVs joined by ascending byte offset, each at the
    // catalogue's length (an image stored shorter goes on with the catalogue's default, a longer one
    // is cut there, so no later FV moves); bytes past the joined image are 0. 0 when the controller
    // lacks one of them, which missing (when given) then names.
    int GetDataFromProjDBSForFileIndexX(int networkId, unsigned char subnetId, unsigned char controllerId,
                                        unsigned char type, int fileIndex, int length, unsigned char* buffer,
                                        QString* missing = nullptr);
    // Moves an old VAV II miscellaneous image (40 or 64 bytes) into the 70-byte layout, stores it
    // and sets value to it; 0 (value and rows untouched) when the catalogue cannot place the fields.
    int ConvertVav2MiscValueToNewFormat(int networkId, unsigned char subnetId, unsigned char controllerId,
                                        const QString& name, QString& value);
    int SetFVChangedStatus(int networkId, unsigned char subnetId, unsigned char controllerId, unsigned char state);
    int SetChangedOrNotStatusForFV(int networkId, unsigned char subnetId, unsigned char controllerId,
                                   const QString& name, unsigned char state);
    int GetChangedOrNotStatusForFV(int networkId, unsigned char subnetId, unsigned char controllerId,
                                   const QString& name, unsigned char& state);
    int CopyDefaultFVValuesOnDecommision(int networkId, unsigned char subnetId, unsigned char controllerId, int type);
    // Copies the FVs that the target's catalogue lets be copied; rows pair by position.
    int CopyConfigFVInfoFromSourceToTarget(int targetNetworkId, unsigned char targetSubnetId,
                                           unsigned char targetControllerId, int sourceNetworkId,
                                           unsigned char sourceSubnetId, unsigned char sourceControllerId);
    int CopyConfigFVInfoFromSource(int networkId, unsigned char subnetId, unsigned char controllerId,
                                   QStringList& pieces);
    int CopyConfigFVInfoToDest(const QStringList& pieces, int networkId, unsigned char subnetId,
                               unsigned char controllerId);
    // Integer part of the catalogue's copy flag; -1 when the catalogue lacks the FV (copyable), 0
    // when the type has no catalogue.
    int FileVarCanBeCopied(int type, const QString& name);
    // Adds a one-row FV that the controller lacks; an existing FV is left as it is.
    int AddNewFVDataInProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId, unsigned char type,
                              const QString& name, const QString& value);

    // --- Node tables: address, domain and selector images ---
    // 15 address entries not in use.
    int Add_Default_AddrTable_Entries(int networkId, unsigned char subnetId, unsigned char controllerId);
    // Entries 0 and 1; the authentication key is all zeros.
    int Add_Default_DomainTable_Entries(int networkId, unsigned char subnetId, unsigned char controllerId);
    int Get_Controller_Address_Record_From_Database(ControllerAddressRecord& record);
    // 0 when the entry has no row; no row is added.
    int Update_Controller_Address_Record(ControllerAddressRecord& record);
    // Adds the entry of the record's NV index, or replaces it.
    int Add_Record_in_Selector_table(NVSelectorRecord record);
    int Update_Record_in_Selector_table(NVSelectorRecord record);
    int Get_Record_in_Selector_table(NVSelectorRecord& record);
    // Adds the entry of the record's domain index, or replaces it.
    int Add_Record_in_Domain_table(DomainTableRecord record);
    int Update_Record_in_Domain_table(DomainTableRecord record);
    int Get_Record_in_Domain_table(DomainTableRecord& record);
    int GetSelectorTableData(int networkId, unsigned char subnetId, unsigned char controllerId, QStringList& entries,
                             QStringList& nvIndexes);
    int CopyDefaultAddrTableEntriesOnDecommision(int networkId, unsigned char subnetId, unsigned char controllerId);
    // domainId: 12 hex digits, domainLength: 2 hex digits. The given index becomes the network's one
    // active domain in every node; the other entry is marked not in use.
    int EditDomain(int networkId, const QString& domainId, int domainIndex, const QString& domainLength);
    int EditDomainIndexInAddressTbl(int networkId, int domainIndex);
    // Re-targets the subnet/node entries of the network that address node oldNode of subnet
    // subnetId to newNode; the owning controllers become not commissioned.
    void UpdateControllerAddressTableEntries(int networkId, unsigned char newNode, unsigned char oldNode,
                                             unsigned char subnetId);
    // image receives the current table; 1 when it differs from the snapshot of the last
    // commissioning, when there is none, or when the table cannot be read.
    int CheckIfAddrDataHasChangedAfterCommissioning(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                    QString& image);
    int CheckIfNVSelDataHasChangedAfterCommissioning(int networkId, unsigned char subnetId,
                                                     unsigned char controllerId, QString& image);

    // --- Binding records and selector allocation ---
    // These run inside the binding engine's transaction and open none of their own.
    int AddControllerEntryToBoundTable(int networkId, unsigned char subnetId, unsigned char controllerId, int type);
    int GetControllerOutputNv(int networkId, unsigned char subnetId, unsigned char controllerId, QStringList* list);
    int GetControllerInputNv(int networkId, unsigned char subnetId, unsigned char controllerId, QStringList* list);
    int Check_if_already_bound(int networkId, int outputController, int inputController, int outputNv, int inputNv,
                               unsigned char outputSubnet, unsigned char inputSubnet);
    // The selector of a binding of the output NV, else of the input NV; -1 when neither is bound.
    short Checkifselectoralloted(int networkId, int outputController, int inputController, int outputNv, int inputNv,
                                 unsigned char outputSubnet, unsigned char inputSubnet);
    int AddtoBindingTable(int networkId, unsigned char outputController, unsigned char inputController, short outputNv,
                          short inputNv, unsigned char outputSubnet, unsigned char inputSubnet, short selector,
                          short snOrGroup, short bindingType, unsigned char serviceType, int explicitBinding);
    int RemovefromBindingTable(int networkId, unsigned char outputController, unsigned char inputController,
                               short outputNv, short inputNv, unsigned char outputSubnet, unsigned char inputSubnet,
                               short selector, short unused);
    int IsBindingExplicit(int networkId, unsigned char outputController, unsigned char inputController, short outputNv,
                          short inputNv, unsigned char outputSubnet, unsigned char inputSubnet);
    int CheckNVBound(int networkId, int subnetId, int controllerId, int outputSide, int nvIndex);
    int IsNVBinded(int networkId, int subnetId, int controllerId, int nvIndex, int outputSide, NVBindDetails& details);
    int GetSrcNvBindDetails(int networkId, int subnetId, int controllerId, int nvIndex, NVBindDetails& details);
    int GetDestNvBindDetails(int networkId, int subnetId, int controllerId, int nvIndex, NVBindDetails& details);
    // Released selectors first, then fresh ones from 0 to 0x2FFE; 0 when the pool is exhausted.
    int Allocate_NewSelector(int networkId, short& selector);
    int SetSelector_AsDeleted_In_UniqueSel_Table(int networkId, int selector);
    int GetSelectorAllocated(int networkId, unsigned char subnetId, unsigned char controllerId, int nvIndex,
                             short& selector);
    // Six values per binding: output controller, subnet, NV index, input controller, subnet, NV index.
    int GetBoundNVPairs(int networkId, std::vector<unsigned short>& pairs);
    int GetBindingRecords(int networkId, unsigned char subnetId, unsigned char controllerId,
                          std::vector<unsigned char>& outputControllers, std::vector<unsigned char>& inputControllers,
                          std::vector<quint32>& outputNvs, std::vector<quint32>& inputNvs);
    // Three values per partner: controller, subnet, NV index of the other end.
    int GetBoundNVsDetailsOfNV(ControllerData node, short nvIndex, short& count, std::vector<quint32>& partners,
                               int outputSide);
    // Appends the bindings that match the pattern (see CNVBindDetails); explicitFlag non-zero also
    // compares Explicit_Binding.
    int QueryForBindingDetails(const CNVBindDetails& pattern, std::vector<CNVBindDetails>& result, int explicitFlag);
    // Names of the controllers feeding the node's input NV through bindings not marked explicit.
    int GetSourceContNamesForDuplicateBindings(ControllerData node, int nvIndex, QStringList& names);

    // --- Address-table memberships and groups ---
    // A membership row lives while its Bindings count is above 0, a GroupTable row while its Size
    // is: the Decrement operations report the new count and delete the row at 0. Increment and
    // Decrement act on the first matching row and give 0 when there is none. Pools hand out
    // released values first; fresh group ids run from 20 to 253, member ids from 0 to 253, and an
    // exhausted pool gives 0.
    int TurnaroundMembershipExists(int networkId, unsigned char subnetId, unsigned char controllerId,
                                   unsigned char& index);
    int GetTurnaroundAddressTableIndex(int networkId, unsigned char subnetId, int controllerId, unsigned char& index);
    int AddtoTurnaroundMembershipTable(int networkId, unsigned char subnetId, unsigned char controllerId, int index,
                                       int bindings);
    int IncrementTurnaroundBinding(int networkId, unsigned char subnetId, int controllerId);
    int DecrementTurnaroundBinding(int networkId, unsigned char subnetId, int controllerId, int& remaining);
    int SubnetNodeMembershipExists(int networkId, unsigned char subnetId, int controllerId, unsigned char partnerSubnet,
                                   int partnerController, unsigned char& index);
    int GetSubnetNodeAddressTableIndex(int networkId, unsigned char subnetId, int controllerId,
                                       unsigned char partnerSubnet, int partnerController, unsigned char& index);
    int AddtoSubnetNodeMembershipTable(int networkId, unsigned char subnetId, int controllerId,
                                       unsigned char partnerSubnet, int partnerController, int index, int bindings);
    int IncrementSubnetNodeBinding(int networkId, unsigned char subnetId, int controllerId, unsigned char partnerSubnet,
                                   int partnerController, unsigned char index);
    int DecrementSubnetNodeBinding(int networkId, unsigned char subnetId, int controllerId, unsigned char partnerSubnet,
                                   int partnerController, unsigned char index, int& remaining);
    int AddtoGroupMembershipTable(int networkId, unsigned char subnetId, int controllerId, int group, int index,
                                  int memberId, int bindings);
    int IncrementGroupBinding(int networkId, unsigned char subnetId, int controllerId, int group);
    int DecrementGroupBinding(int networkId, unsigned char subnetId, int controllerId, int group, int& remaining);
    int GetGroupAddressTableIndex(int networkId, unsigned char subnetId, int controllerId, int group,
                                  unsigned char& index);
    int GetGroupMemberIdFromMemberShipTable(int networkId, unsigned char subnetId, unsigned char controllerId,
                                            int group, short& memberId);
    int AddtoGroupTable(int networkId, int group, int size, unsigned char type, int domain, int selector);
    int IncrementGroupSize(int networkId, int group);
    int DecrementGroupSize(int networkId, int group, int& remaining);
    int GetGroupBindingSize(int networkId, int group, int& size);
    int GetTheGroupNvSelector(int networkId, int group, short& selector);
    // 1 also when the table cannot be read.
    int GroupIsAlreadyBound(int networkId, int group);
    // 1 when the bindings could be read; inUse tells whether a binding of the network with this
    // selector has the node on its output side / its input side / anywhere.
    int IsSelctorInUseOnSrcController(int networkId, unsigned char subnetId, int controllerId, short selector,
                                      int& inUse);
    int IsSelctorInUseOnDestController(int networkId, unsigned char subnetId, int controllerId, short selector,
                                       int& inUse);
    int IsSelectorInUse(int networkId, short selector, int& inUse);
    // 1 when the node is no member of the group, or its membership counts one binding and no binding
    // of the group has the node on the input side (Destn) / output side (Src); else 0.
    int CheckIfANvInDestnControllerIsAlreadyBoundinTheGroup(int networkId, unsigned char subnetId, int controllerId,
                                                            int group);
    int CheckIfANvInSrcControllerIsAlreadyBoundinTheGroup(int networkId, unsigned char subnetId, int controllerId,
                                                          int group);
    int AllocateNewGroupId(int networkId, short& group);
    int SetGroupId_AsDeleted_In_UniqueGroup_Table(int networkId, int group);
    int AllocateNewGroupMemberIdForAGroup(int networkId, int group, short& memberId);
    // A member id already released is not listed twice.
    int SetGroupMemberId_AsDeleted_In_UniqueGroupMember_Table(int networkId, int group, short memberId);
    // The group's member-id counter at 0; 1 also when the table cannot be read.
    int Add_NetworkAndGroupId_To_Unique_Group_Member_Table(int networkId, int group);
    // Sets the Size of groups 11 to 16 of every network to the number of nodes their bindings
    // join; groups without bindings keep theirs. Always 1.
    int UpdateGroupTableSizeFromBindTable();

    // --- Unique-identifier tables and their repair ---
    // Appends the network's bindings; 1 also when there is none.
    int ReadExistingBindings(int networkId, std::vector<ExistingBindingRecord>& list);
    // Resets the counters as one change: the network-id counter to the highest network, the site
    // counter to 1, and removes the network's subnet, selector and group-id counter rows (member-id
    // pools stay). On failure nothing changes and the result is 0.
    int CorrectUniqueTables(int networkId);
    // Rebuilds the network's subnet, selector and group-id counters from what it holds (the three
    // below, results ignored); always 1. The rebuilt pools list no released values.
    int CreateNewSelectorAndGroupIdForNetworks(int networkId);
    // Makes the counter rows that a project file lacks (an older or hand-made file) from what it
    // holds, and moves the network-number counter past the highest network: every later number is
    // one no row holds. One change; 0, with nothing changed, on a database error.
    int MakeMissingCounterRows();
    // These only add: run after CorrectUniqueTables removed the old rows.
    int AddRecordsToUniqueSubnetIdTable(int networkId);
    int AddRecords_To_UniqSelectorTable(int networkId);
    int AddRecords_To_UniqGroupTable(int networkId);

    // --- Network-variable associations ---
    // An association ties an NV of a master (subnet, controller) to an NV of a remote controller
    // of the same network. The two deletes report a database error in a message box and give 0.
    // Adds a row without looking for an equal one.
    int Add_Association_entry(int networkId, unsigned char masterSubnet, unsigned char remoteSubnet,
                              unsigned char masterController, unsigned char remoteController, const QString& masterNv,
                              const QString& remoteNv, unsigned char nvType);
    // Appends the pair's associations; 0 (list unchanged) when there is none.
    int Get_Associate_NV_List(int networkId, unsigned char masterSubnet, unsigned char remoteSubnet,
                              unsigned char masterController, unsigned char remoteController,
                              std::vector<AssociateNVEntry>& list);
    int Remove_Association(int networkId, unsigned char masterSubnet, unsigned char remoteSubnet,
                           unsigned char masterController, unsigned char remoteController);
    // Every association in which the node is the master or the remote controller.
    int Check_And_Remove_Associations(int networkId, unsigned char subnetId, unsigned char controllerId);
    int Check_if_Associated(int networkId, unsigned char masterSubnet, unsigned char masterController, int unused,
                            unsigned char remoteSubnet, unsigned char remoteController);
    int GetAssosiatedMasterNVName(int networkId, unsigned char masterSubnet, unsigned char masterController,
                                  int unused, unsigned char remoteSubnet, unsigned char remoteController,
                                  const QString& remoteNv, QString& masterNv);
    int GetAssosiatedRioSubnetNode(int networkId, unsigned char masterSubnet, unsigned char masterController,
                                   const QString& masterNv, const QString& remoteNv, unsigned char& remoteSubnet,
                                   unsigned char& remoteController);
    // The master of the first association in which the node is the remote controller.
    int FindTheControllerAssociatedTo(int networkId, unsigned char& masterSubnet, unsigned char& masterController,
                                      unsigned char remoteSubnet, unsigned char remoteController);
    // 1 when the remote controller has associations and none with this master.
    int Check_if_Associated_withAnyOtherHMR(int networkId, unsigned char masterSubnet, unsigned char masterController,
                                            unsigned char remoteSubnet, unsigned char remoteController);

    // --- Building-manager remote points ---
    // A building manager's point is the first of its HMRRemotePoints rows with the point's name.
    // Creates the building manager's points from the VN36A catalogue, all unassigned.
    int CopyRemotePtsTableFromGenDbsToProjDbs(int networkId, unsigned char subnetId, unsigned char controllerId);
    // "controller:NV" with the remote controller's current name; 1 when details is non-empty after.
    int GetRemotePointDetails(int networkId, unsigned char subnetId, unsigned char controllerId, QString pointName,
                              QString& details);
    // generalPollEntry -1: a binding serves the point.
    int WriteRemoteDetailsToRemPointsTable(int networkId, unsigned char subnetId, unsigned char controllerId,
                                           QString ownName, QString pointName, unsigned char remoteSubnetId,
                                           unsigned char remoteControllerId, QString remoteControllerName,
                                           QString remoteNV, QString remoteField, int generalPollEntry);
    int DeleteEntryFromHMRRemPoints(int networkId, unsigned char subnetId, unsigned char controllerId,
                                    QString pointName);
    // Releases every point of the network's building managers that refers to the controller.
    int Delete_If_Present_In_HMRRemotePointsTable(int networkId, unsigned char subnetId, unsigned char controllerId);
    int GetHMRNVToBoundForRemote(int networkId, unsigned char subnetId, unsigned char controllerId, int controllerType,
                                 QString pointName, QString& nvName, int& nvIndex);
    // The number of the building manager's usages that a binding serves: its rows bound to the remote
    // controller's NV with that field text and, when reservedNV is given, reserving that input of its
    // own. 1 when the rows could be read.
    int CountBoundRemotePointUsages(int networkId, unsigned char subnetId, unsigned char controllerId,
                                    unsigned char remoteSubnetId, unsigned char remoteControllerId,
                                    const QString& remoteNV, const QString& remoteField, const QString& reservedNV,
                                    int& count);
    // Appends what of the remote controller serves the building manager's points.
    int GetAssignedRemoteOutputs(int networkId, unsigned char subnetId, unsigned char controllerId,
                                 int remoteNetworkId, unsigned char remoteSubnetId, unsigned char remoteControllerId,
                                 QStringList& names);
    int EmptyGPFileVariable();

    // --- Building-manager schedule, demand-limit and alarm lists ---
    // Each building manager has 20 slots per list (alarm slots are numbered 2..21); a slot is free
    // when ContSubnetID and ContControllerID are 0. The counters Scheduled and DLCShed of a
    // controller count its slots; Alarm is 0 or 1. Every change of a slot and its counter is one
    // change of the database: on any failure, a database error included, neither stays.
    int AddHMRTables(int networkId, unsigned char subnetId, unsigned char controllerId, QString name);
    // 1 when the controller took a slot; 0 when nothing was added (no free slot, unknown building
    // manager or controller, already reporting alarms, a failed write).
    int Add_a_controller_to_HMR_schedules(QString& hmrName, int networkId, unsigned char subnetId,
                                          unsigned char controllerId, QString controllerName, unsigned char value);
    int Add_a_controller_to_HMR_DLCShed(QString& hmrName, int networkId, unsigned char subnetId,
                                        unsigned char controllerId, QString controllerName, unsigned char shedOrder);
    int Add_a_controller_to_HMR_Alarms(QString& hmrName, int networkId, unsigned char subnetId,
                                       unsigned char controllerId, QString controllerName);
    // 1 when a slot was emptied, 0 when nothing was removed. A counter already at 0 stays 0 and the
    // slot is emptied all the same.
    int Remove_a_controller_from_HMR_schedules(int networkId, QString hmrName, QString& controllerName);
    int Remove_a_controller_from_DLCShed(int networkId, QString hmrName, QString& controllerName);
    int Remove_a_controller_from_Alarm(int networkId, QString hmrName, QString& controllerName);
    // Takes the controller out of that list of every building manager of the network; 1 when it was
    // in at least one, 0 when in none or the name is unknown.
    int Delete_If_Present_In_HMR_Schedules(int networkId, QString controllerName);
    int Delete_If_Present_In_HMR_DLCShed(int networkId, QString controllerName);
    int Delete_If_Present_In_HMR_Alarms(int networkId, QString controllerName);
    // Current names of the listed controllers, in slot order.
    int Get_List_of_HMR_scheduled_controllers(int networkId, QString hmrName, QStringList& names);
    int Get_List_of_HMR_DLCShed_controllers(int networkId, QString hmrName, QStringList& names);
    int Get_List_of_HMR_Alarm_controllers(int networkId, unsigned char hmrSubnetId, unsigned char hmrControllerId,
                                          QStringList& names);
    int Get_List_of_unscheduled_controllers(int networkId, QStringList& names);
    int Get_List_of_unshed_controllers(int networkId, QStringList& names);
    int Get_list_of_non_alarm_reporting_controllers(int networkId, QStringList& names);
    int Get_HMRNode_Number(int networkId, QString hmrName, QString controllerName, unsigned char* number);
    int Get_HMR_DlcSched_Number(int networkId, QString hmrName, QString controllerName, unsigned char* number);
    int Get_Alarm_Number(int networkId, QString hmrName, QString controllerName, unsigned char* number);
    // Counts by the name the slots were created with.
    int Get_No_of_HMR_Alarm_controllers(int networkId, QString hmrName);
    int IsControllerScheduled(int networkId, unsigned char subnetId, unsigned char controllerId);
    // Set the mark to 1 for a non-zero flag, to 0 for zero.
    int MarkVN31AsScheduledOrNotScheduled(int networkId, QString controllerName, int scheduled);
    int MarkVN31AsDemandLimitControlled(int networkId, QString controllerName, int controlled);
    int Increment_DLCShed_In_Controllers_Table(int networkId, QString& controllerName);
    int Decrement_DLCShed_In_Controllers_Table(int networkId, QString& controllerName);
    // Shed controllers by name, shed objects as "controller:object".
    int Get_All_Controllers_Configured_InHMRDLC(int networkId, QStringList& names);

    // --- Building-manager general poll ---
    // 50 entries per building manager, General_Poll_Index 0..49; an entry polls one point (controller
    // name, NV name, field name) and UsedOrNot counts the references that use it (0: free).
    int AddEntriesToHMRGPTable(int networkId, unsigned char subnetId, unsigned char controllerId);
    // The entry that polls the point, else the lowest free one; one more use counted on it.
    int FetchGPIndexFromGPTable(int networkId, unsigned char subnetId, unsigned char controllerId,
                                QString controllerName, QString nvName, QString fieldName, int& index);
    // freed: 1 when the entry no longer serves any reference.
    int DecrementGPStausInGPTable(int networkId, unsigned char subnetId, unsigned char controllerId,
                                  unsigned char& index, int& freed);
    // The building manager's entries in index order; 0 when the table cannot be read.
    int GetGPTableEntries(int networkId, unsigned char subnetId, unsigned char controllerId,
                          std::vector<GeneralPollUse>& entries);
    // Frees the entries of every building manager of the network that poll a matching point; an
    // empty text matches any value, but at least one text must be given.
    int Delete_If_Present_In_HMRGeneralPoll(int networkId, QString controllerName, QString nvName, QString fieldName);
    // One new record per building manager polling the controller (any controller for an empty name).
    int GetListOfDependentVN36sFromGenPollTable(int networkId, QString controllerName, CObjectDataList& list);
    // Replaces the destination's entries and remote points by copies of the source's, as one change;
    // a node as its own source is refused.
    int ReplicateHMRGeneralPollTableEntries(int sourceNetworkId, unsigned char sourceSubnetId,
                                            unsigned char sourceControllerId, int destNetworkId,
                                            unsigned char destSubnetId, unsigned char destControllerId);

    // --- Building-manager general-poll repair ---
    // After a restore: blanks entries whose point is gone, clears (and logs to the restore log) the
    // configuration references that cannot be reconciled, recounts the uses, frees unused entries
    // and rewrites "General_Poll_Config". The log name must be a plain file name in the log folder.
    // 1 when every reference could be reconciled.
    int CleanVN36aGPTables(QString restoreLogName);
    // Stores the building managers' FVs of file index 1 and "User_Attribute_Name_Table" again (cut
    // to their catalogue lengths) and adds a zero "Counter_Config".
    int CleanFVDatasForVN36aInProjectMDB();
    // Steps of the repair; the arrays hold the 50 entries.
    int GetGPTableDetails(ControllerData& manager, int* valid, ControllerData* controllers,
                          NetworkVariableDetails* nvs, NVFieldDetails* fields);
    int UpdateTheSCPTForValidGP(int* valid, int* used, CNVUtility& codec, QString field, QString description);
    int CheckGPollUsage(int index, int* valid, int* used, QString description, CNVUtility& codec, QString field);
    int CleanUpGPTableRecord(int networkId, unsigned char subnetId, unsigned char controllerId, int* used);
    int RepairHMRGPollConfigFV(ControllerData& manager, ControllerData* controllers, NetworkVariableDetails* nvs,
                               NVFieldDetails* fields);

    // --- VN36B alarm and trend tables ---
    // Rows of every VN36B table carry nVN36BID, the Controllers.ID of their VN36B. Readers add one
    // new record per row to the caller's map under its name; the map is not cleared first.
    // Neuron-ID mode (non-zero): the device is found by the record's Neuron ID in the network.
    int AddVN36BAlarmsInfo(int networkId, long vn36bId, CAlarmInfo* alarm, int neuronIdMode);
    // flag in: non-zero fills the Neuron IDs from NodeNeuronIDMap; out: 100 when the version cannot
    // watch a device, -1 when the node map lacks one.
    int GetVN36BAlarmsInfo(long vn36bId, CAlarmInfoMap* alarms, const QString& version, int& flag);
    // An empty name deletes every alarm of the VN36B.
    int DeleteVN36BAlarmsInfo(long vn36bId, const QString& alarmName);
    // storedName: the name stored now (empty: the record's own); the record's name is written.
    int UpdateVN36BAlarmsInfo(long vn36bId, CAlarmInfo* alarm, const QString& storedName);
    int AddVN36BTrendsInfo(int networkId, long vn36bId, CTrendInfo* trend, int neuronIdMode);
    int GetVN36BTrendsInfo(long vn36bId, CTrendInfoMap* trends, const QString& version, int& flag);
    // Deletes the trends with their points; an empty name deletes every trend of the VN36B.
    int DeleteVN36BTrendsInfo(long vn36bId, const QString& trendName);
    int DeleteVN36BTrendsPointsInfo(long vn36bId, const QString& trendName, long pointIndex);
    int UpdateVN36BTrendsInfo(int networkId, long vn36bId, CTrendInfo* trend, const QString& storedName);

    // --- VN36B weekly, holiday and temporary schedule tables ---
    // Add with a non-zero assign number: the lowest free number from 1 is written and returned;
    // with 0 the record's own array index is written and 1 returned.
    int GetVN36BHolidayInfo(long vn36bId, CHolidayConfigMap* holidays);
    int DeleteVN36BHolidayInfo(long vn36bId, const QString& name);
    int UpdateVN36BHolidaysInfo(long vn36bId, CHolidayConfig* holiday, const QString& storedName);
    int AddVN36BHolidaysInfo(long vn36bId, CHolidayConfig* holiday, int assignNumber);
    int GetVN36BTemporaryInfo(long vn36bId, CTemporaryConfigMap* schedules);
    int DeleteVN36BTemporaryInfo(long vn36bId, const QString& name);
    int UpdateVN36BTemporarysInfo(long vn36bId, CTemporaryConfig* schedule, const QString& storedName);
    int AddVN36BTemporarysInfo(long vn36bId, CTemporaryConfig* schedule, int assignNumber);
    int GetVN36BWeeklyInfo(long vn36bId, CWeeklyConfigMap* schedules);
    // Deletes the weekly schedules with their day rows.
    int DeleteVN36BWeeklyInfo(long vn36bId, const QString& name);
    int UpdateVN36BWeeklysInfo(long vn36bId, CWeeklyConfig* schedule, const QString& storedName);
    int AddVN36BWeeklysInfo(long vn36bId, CWeeklyConfig* schedule, int assignNumber);

    // --- VN36B global schedules ---
    int GetVN36BGlobalInfo(long vn36bId, CGlobalScheduleConfigMap* schedules);
    // assignId non-zero: the id after the run of ids from the lowest is written and returned.
    int AddVN36BGlobalsInfo(long vn36bId, CGlobalScheduleConfig* schedule, int assignId);
    // The same, telling a failure (0) from the first key 0: 1 when stored, the id written in key.
    int AddVN36BGlobalsInfo(long vn36bId, CGlobalScheduleConfig* schedule, int assignId, int& key);
    int UpdateVN36BGlobalsInfo(long vn36bId, CGlobalScheduleConfig* schedule, const QString& storedName);
    // Deletes the schedules with their map, shifted, follower and assignment rows; empty name: all.
    int DeleteVN36BGlobalInfo(long vn36bId, const QString& name);
    int CheckIfGlobalSchedulePresent(long vn36bId, unsigned char scheduleId);
    int GetVN36BGlobalScheduleName(long vn36bId, int scheduleId, QString& name);
    int GetVN36bGlobalScheduleKey(long vn36bId, const QString& name, int& scheduleId);
    // Lowers every schedule id of the VN36B (vn36b.ID) by one when the lowest is above 0, together
    // with the map, shifted, follower and assignment rows that refer to them.
    int AdjustVN36BGlobalScheduleKeys(ControllerData& vn36b);

    // --- Building-manager local inputs and sensors ---
    // 22 local-input flags and 8 sensors per controller, exchanged in the order the rows were added.
    int AddHMRLocalInputData(int networkId, unsigned char subnetId, unsigned char nodeId);
    // Both stop at the controller's last row; 0 when it has none (the flags are then untouched).
    int ReadLocalInputFromDatabase(int networkId, unsigned char subnetId, unsigned char nodeId, unsigned char* flags);
    int WriteLocalInputToDatabase(int networkId, unsigned char subnetId, unsigned char nodeId,
                                  const unsigned char* flags);
    int AddHMRSensorsData(int networkId, unsigned char subnetId, unsigned char nodeId);
    // An empty analog input name leaves its row as it is.
    int UpdateHMRSensorsData(int networkId, unsigned char subnetId, unsigned char nodeId,
                             const QString* analogInputNames, const QString* sensorNames);
    // Elements past the controller's last row are left as they were.
    int ReadHMRSensorsData(int networkId, unsigned char subnetId, unsigned char nodeId, QString* sensorNames);

    // --- VN36B schedule assignments ---
    // Each assignment counts a scheduled mark up on its target: Controllers.Scheduled of a
    // controller, Objects.Scheduled of a VN36C's object; removing the assignment counts it down.
    int GetVN36BSchedAssignInfo(long vn36bId, CScheduleAssignMap* assignments, const QString& version, int& flag);
    // uploadMode 0: replaces the assignments of one global schedule. Non-zero: replaces every
    // assignment of the VN36B with entries named by Neuron ID; on return 1 when all were stored, 0
    // when a target already scheduled was left out.
    int AddVN36BSchedAssignInfo(long vn36bId, CScheduleAssignList* entries, unsigned char scheduleId, int& uploadMode);
    int DeleteVN36BSchedAssignInfo(long vn36bId, unsigned char scheduleId);
    int RemoveScheduleAssignmentsByVN36B(int networkId, int nodeId);
    // Target texts: controller name, and ":" and the object's name for an object.
    int GetVN36BSchedAssignedControllersInfo(int unused, long vn36bId, QStringList& texts);
    // Removes (and releases) the assignments whose target text is in the list; always 1.
    int DeleteSchedAssignmentsFromVN36B(long vn36bId, const QStringList& texts);

    // --- Catalogue files read by the operations above ---
    // A read-only connection to the type's catalogue file, opened on first use and kept while the
    // file stays the same one; null when the type has no catalogue or it cannot be opened.
    CCorvexDatabase* CatalogueFile(int type);
    // The rows that statement (a read of the catalogue with one place, for the type) gives from the
    // type's catalogue file, kept while the file stays as it was; null when the type has no
    // catalogue or it cannot be read.
    const std::vector<QVariantList>* CatalogueRows(int type, const QString& statement);

    // What a walk over the project's controllers is working on ("VN36A_1 of network North", with an
    // image when one is named): set by the restore's steps as they go, so that a step that fails can
    // name where it stopped. A walk that ends leaves what was there before it.
    void SetWorkingOn(const QString& what) { m_strWorkingOn = what; }
    void SetWorkingOn(const QString& controller, const QString& network, const QString& image = {})
    {
        m_strWorkingOn = image.isEmpty() ? QStringLiteral("%1 of network %2").arg(controller, network)
                                         : QStringLiteral("%1 of network %2, image %3").arg(controller, network, image);
    }
    QString WorkingOn() const { return m_strWorkingOn; }

private:
    struct CatalogueFiles;
    std::unique_ptr<CatalogueFiles> m_pCatalogueFiles;
    QString m_strWorkingOn;
};

extern CCorvexProjectDatabase* m_pDLLProjDbsPtr;
