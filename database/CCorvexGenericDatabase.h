#pragma once
// The catalogue manager: one catalogue file per controller type in the "Database" folder beside the
// library, and the master catalogue "Generic.mdb" (type 255). One object for the whole run, reached
// through m_pDLLGenDbsPtr.
//
// Every query first makes the catalogue of its type current (GetDatabase: opened on first use and
// kept open) and returns 0, an empty string or nothing, touching no output, when that fails.
// Operations return 1 for success and 0 for failure or "not found"; lists are appended to.
// Sources are split by topic: CCorvexGenericDatabase_<topic>.cpp.
#include "CCorvexDatabase.h"
#include "CRecordSet.h"
#include "CatalogueRecords.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// The fields of one NV (or file variable) in the field-layout cache, by ascending byte offset and
// bit offset.
struct NVFieldCacheEntry {
    QString NVName;
    std::vector<CCorvexNVFields> Fields;
    unsigned char ControllerType = 0;
};

// A name as the field-layout index keys it: compared as QString::toCaseFolded() makes it (without a
// copy for plain ASCII), its hash made once.
struct NVFoldedName {
    explicit NVFoldedName(QStringView name);
    QStringView text;
    size_t hash;

    struct Hash {
        size_t operator()(const NVFoldedName& name) const noexcept { return name.hash; }
    };
    struct Equal {
        bool operator()(const NVFoldedName& a, const NVFoldedName& b) const noexcept;
    };
};

// The fields of every cache entry of one NV name (without regard to case): field name -> the first
// such field in cache order.
class NVFieldIndex {
public:
    const CCorvexNVFields* Find(const QString& fieldName) const;

private:
    friend class CGenericDaoDatabase;
    std::unordered_map<NVFoldedName, const CCorvexNVFields*, NVFoldedName::Hash, NVFoldedName::Equal> m_Fields;
};

struct CatalogueNVRows;
struct CatalogueFVNames;

// One open catalogue file with its "Controller_Field" record set and field-layout cache.
class CGenericDaoDatabase : public CCorvexDatabase {
public:
    // Opens the file; errors arrive as CDBException and leave nothing open.
    CGenericDaoDatabase(const QString& path, int type);
    ~CGenericDaoDatabase() override;

    int m_nControllerType;
    QString m_strPath;
    std::unique_ptr<CRecordSet> m_pFieldSet;
    std::vector<NVFieldCacheEntry> m_FieldCache; // empty for the master file

    const NVFieldCacheEntry* FindCacheEntry(const QString& nvName) const;
    // The first field of that name in cache order, names compared without regard to case.
    const CCorvexNVFields* FindCachedField(const QString& nvName, const QString& fieldName) const;
    const NVFieldIndex* FindFieldIndex(const QString& nvName) const;
    // The file's "Controller_NV" rows of a type, read again whenever the file may have changed
    // since they were read; null when they cannot be read.
    const CatalogueNVRows* NVRowsOf(int type);
    // The names of the file variables with default contents of a type, kept as the NV rows are.
    const CatalogueFVNames* FVNamesOf(int type);

private:
    std::map<int, std::unique_ptr<CatalogueNVRows>> m_NVRows;
    std::map<int, std::unique_ptr<CatalogueFVNames>> m_FVNames;
    void BuildFieldCache();
    static void BumpLayoutGeneration();

    // NV name -> the index of its fields, so that the codec's one look-up per field access does not
    // walk the whole layout. The keys view the cache's own names.
    std::unordered_map<NVFoldedName, NVFieldIndex, NVFoldedName::Hash, NVFoldedName::Equal> m_FieldIndex;
};

class CCorvexGenericDatabase {
public:
    CCorvexGenericDatabase();
    virtual ~CCorvexGenericDatabase();
    CCorvexGenericDatabase(const CCorvexGenericDatabase&) = delete;
    CCorvexGenericDatabase& operator=(const CCorvexGenericDatabase&) = delete;

    // --- Catalogue files ---

    // Closes every catalogue at the end of the run; later queries open them again.
    int ReleaseDAOEngine();
    // Opens the catalogue of the type (path empty: the shipped file of the type). 1 when the type has
    // an open catalogue afterwards, 0 when no file is known. An open error arrives as CDBException.
    int InstallDatabase(unsigned char type, QString path);
    int UnInstallDatabase(unsigned char type);
    int UnInstallDatabases();
    // Makes the catalogue of the type current, opening it when needed. An open error is shown once
    // per type (not on every query of a long run) and gives 0.
    int GetDatabase(unsigned char type);
    CGenericDaoDatabase* CurrentDatabase() const { return m_pCurrentDatabase; }

    // --- Master list of projects and networks ---

    int Get_list_of_Projects(QStringList& names);
    QString Get_path_from_project_name(QString& name);
    // 0 when the row could not be stored.
    int Add_Project_to_generic_database(QString& name, QString& location);
    // Also removes the project's networks once no project of that name is left.
    void Remove_project_from_generic_database(QString& name);
    // Also renames the project's networks once no project keeps the old name.
    void Update_project_in_generic_database(QString& oldName, QString& newName, QString& newLocation);
    int Get_Networks_in_Project(QString project, QStringList& names);
    int Add_network_to_generic_database(QString project, QString network);
    void Remove_Network_From_Generic_Database(QString project, QString network);
    void Update_network_in_project(QString oldNetwork, QString project, QString newNetwork);

    // --- Controller types and extension-record types ---

    int GetControllerTypesAndTypeNames(QList<unsigned short>& ids, QStringList& names);
    int GetControllerTypeIDFromTypeName(QString name);
    QString GetControllerTypeNameFromTypeID(int type);
    void Get_controller_details(int type, Controller_Details& details);
    int GetExtensionRecordTypeID(QString acronym, short& id);
    int GetExtensionRecordAcronym(short id, QString& acronym);

    // --- Network-variable descriptions ---

    int GetNVDetailsFromGenDBS(NetworkVariableDetails& details);
    int GetNVDetailsFromGenDBSUsingIndex(NetworkVariableDetails& details);
    int GetNVDetailsFromGenDBSUsingAlias(NetworkVariableDetails& details);
    unsigned char GetNVSize(unsigned char type, QString& nv);
    short GetSNVTType(int type, QString& nv);
    int CheckForNvRecordsInGenDbs(unsigned char& type, QString& nv);
    int GetControllerOutputNv(unsigned char type, QStringList& aliases);
    int GetControllerOutputNvForVN36B(unsigned char type, QStringList& names);
    int GetControllerInputNv(unsigned char type, QStringList& aliases, unsigned int snvt);
    int GetSNVT_NVAliaslist(unsigned char type, unsigned char direction, short snvt, QStringList& aliases);
    int Compare_nv(int, QString&, int, QString&);
    int GetNVListForGivenLogicalObject(int type, int objectType, QStringList& names, QList<unsigned short>& indexes);

    // --- Enumerations ---

    // 1 when at least one name was found.
    int GetEnumNamesForDataTypeFromGenDBS(unsigned char& type, QString& dataType, QStringList& names);
    int GetEnumValueFromGenDbs(unsigned char& type, QString& dataType, QString& name, unsigned char& value);
    int GetEnumStringFromGenDbs(unsigned char& type, QString& dataType, unsigned char& value, QString& name);

    // --- File variables ---

    int CheckHasFileVariables(int type);
    int HasDownLoadableFileVars(int type);
    int CheckForFVRecordsInGenDbs(unsigned char& type, QString& fv);
    int FileVarCanBeCopied(int type, QString fv);
    int GetFVNamesFromGenDbs(unsigned char type, QStringList& names);
    int CheckFileVarForClassType(int classType, unsigned char type, QString fv);
    int GetFVsForFileIndexXInSortedOrderOfByteOffset(unsigned char type, int& fileIndex, QStringList& names);

    // --- Alarm texts and remote points ---

    // Empties the map, then fills it: alarm number -> text.
    int GetControllerAlarmStrings(unsigned char type, QMap<unsigned short, QString>& alarms);
    int GetAlarmString(unsigned char type, unsigned char number, QString& text);
    int IsAPollPoint(QString pointType, unsigned char type, unsigned char remoteType, QString friendlyName);

    // --- Catalogue maintenance ---

    // Brings the NV indexes of the monitoring layout into line with "Controller_NV"; rows whose NV
    // the catalogue does not have are left as they are.
    int CorrectNVIndexes(int type);
    // Trims the NV and field names of "Controller_Field"; the cache sees them on the next open.
    int RemoveEmptySpaces(int type);

    // --- Field layouts ---

    int GetNVFieldsDetailsFromGenDBS(NVFieldDetails& field);
    // The cached layout behind GetNVFieldsDetailsFromGenDBS, without copying it: null when the
    // catalogue or the field is not there; valid while the type's catalogue stays open.
    const CCorvexNVFields* FindNVField(unsigned char type, const QString& nvName, const QString& fieldName);
    // The index of one NV's (or FV's) fields, for a caller that looks many of them up; null as above.
    // It stays valid while LayoutGeneration() gives the same number.
    const NVFieldIndex* FindNVFieldIndex(unsigned char type, const QString& nvName);
    // Changes whenever a field-layout cache of any catalogue is made or freed.
    static quint64 LayoutGeneration();
    int GetNVFieldsDetails(NVFieldDetails& field);
    int GetNVField(QString nv, unsigned char byteOffset, unsigned char bitOffset, unsigned char type, QString& field);
    int GetNVFields(unsigned char type, QString nv, QStringList& fields);
    int GetNVFieldAliasNames(unsigned char type, QString nv, QStringList& aliases);
    int GetAllFieldAliasNamesforGivenNV(unsigned char type, QString nv, QStringList& aliases);
    int GetAllFieldAliasNamesForADevice(unsigned char type, QStringList& aliases);
    int GetNVFieldDetailsFromAliasName(unsigned char type, QString alias, NVFieldDetails& field);
    int GetFieldDetailsFromObjectAttributeIDs(unsigned char type, int& object, int& attribute, NVFieldDetails& field);
    int GetFieldAliasName(int object, int attribute, unsigned char type, QString& alias);
    int GetControllerOutputNvsFromObjectID(unsigned char type, int object, QStringList& nvs);
    int GetContNV_FieldNames(int object, int attribute, unsigned char type, QString& nv, QString& field);
    // The (n+1)-th field of the NV by byte and bit offset; 1 when there is one, 0 (record untouched)
    // when n is out of range.
    int GetNVFieldsDetailsFromGenDBSUsingFieldIndex(NVFieldDetails& field, int n);

    // --- Engineering units (master file; unit numbers 1-20) ---

    QString Get_metric_unit(int unit);
    QString Get_british_unit(int unit);
    void Get_metric_to_british_conversion_details(int unit, float& factor, float& offset);
    int GetEngineeringUnitsNames(unsigned char metric, QStringList& names);

    // --- Remote points, NV lists, file variables, configuration NVs, sensors, logs ---

    int GetRemoteNVList(unsigned char type, unsigned char remoteType, short unused, QString pointType,
                        QStringList& names);
    int GetRemoteUserFriendlyName(unsigned char type, unsigned char remoteType, QString pointType, QString nvName,
                                  QString fieldName, QString& friendlyName);
    int GetRemotePointDetails(unsigned char type, unsigned char remoteType, QString pointType, QString friendlyName,
                              QString& nvReference, int& fetchedPointType);
    int GetSNVT_nvlist(unsigned char type, unsigned char direction, short snvt, QStringList& names);
    int GetControllerNVs(unsigned char type, QStringList& names);
    int GetNVNameByTarnMechIDFromGenDBS(unsigned char type, unsigned char mechanismType, QStringList& names);
    int GetAllNVIndexesFromGenDbs(unsigned char type, QList<unsigned short>& indexes);
    int GetFVInfoFromGenDbs(unsigned char& type, QString& name, int& fileIndex, int& offset, int& length,
                            unsigned char& fvClass, QString version);
    int GetFVInfoFromGenDbs(unsigned char& type, QString& name, int& downloadable);
    // The program versions the type's file-variable rows are kept for, in ascending order; empty when
    // its rows hold for every version.
    QStringList GetFVLayoutVersions(unsigned char type);
    int GetFVDataFromGenDbs(unsigned char type, QString& name, QString& data);
    int GetConfigFVsFromGenDbs(unsigned char type, QStringList& names, QStringList& data);
    int GetOnlineConfigNVsFromGenDbs(unsigned char type, QStringList& names, QStringList& data);
    int GetOfflineConfigNVsFromGenDbs(unsigned char type, QStringList& names, QStringList& data);
    int GetNciConfigDataFromGenDbs(unsigned char type, QString nvName, QString& data);
    int GetProductIDFromGenDbs(unsigned char type, QString& productString);
    int GetMemoryFileTransferIndices(short type, short& index);
    int GetFileTransferIndices(short type, short& requestIndex, short& positionIndex, short& statusIndex);
    int GetFileDirectoryIndices(short type, QString& nvName, short unused);
    int GetSensorNames(unsigned char type, QString sensorType, QStringList& names);
    int GetSensorDataForHmrAI(unsigned char type, QString sensorType, QString sensorName, float& inputLow,
                              float& inputHigh, float& outputLow, float& outputHigh);
    int GetLogTypeForControllerName(int type, QStringList& logKinds);
    int Get_Associate_List(short masterType, short remoteType, QList<AssociateInfo>& entries);
    // entries must be given (0 otherwise).
    int ReadEnumDataFromGenDbs(unsigned char type, QList<EnumInfo>* entries);
    int WriteFieldDetails(CCorvexNVFields* field, CRecordSet& set);

    // --- Monitoring layouts ---

    // One TabInfo per page (0-13) that has points, in page order.
    int FillControllerPropSheetInfo(unsigned char type, QList<TabInfo>& tabs);
    // The page's file variables, then each NV index once in ascending order; 0 for a page without rows.
    int GetAndFillNvIndexesForTab(unsigned char type, unsigned char tab, TabInfo* tabInfo);
    // templateTypes must be given (0 otherwise).
    int GetTabTitlesForMonitoring(unsigned char type, QStringList& titles, QList<unsigned int>* templateTypes);
    int GetListOfMonitorPointsFromGenericDatabase(unsigned char type, TabInfo* tabInfo);
    int GetGroupBoxNames(int type, QList<unsigned int>& ids, QStringList& names);

private:
    CCorvexDatabase& Current() { return *m_pCurrentDatabase; }
    // The first "Controller_NV" row of the type by name (key 0), index (1) or alias (2) in the
    // current catalogue.
    std::optional<NetworkVariableDetails> NVRow(int type, int key, const QString& text, int index);
    int FindNVDetails(NetworkVariableDetails& details);

    CGenericDaoDatabase* m_pCurrentDatabase = nullptr;
    std::map<unsigned short, std::unique_ptr<CGenericDaoDatabase>> m_Databases;
    QSet<int> m_ReportedOpenFailures; // types whose open error was shown already
};

extern CCorvexGenericDatabase* m_pDLLGenDbsPtr;

// Full path of the type's catalogue file when it exists, else empty.
QString GetGenericDatabasePath(unsigned char type);
// The user's copy of a shipped catalogue (the master one): made when missing; when the shipped file
// differs from the one the copy was made from (a stamp beside the copy says which), made afresh from
// it with the copy's list of projects and their networks carried over. A refresh that fails keeps the
// copy as it was. Empty when there is neither.
QString RefreshUserCatalogueCopy(const QString& shipped, const QString& copy);
// Folder that holds the catalogue files; empty restores the "Database" folder beside the library.
void SetGenericDatabaseFolder(const QString& folder);
QString GenericDatabaseFolder();
