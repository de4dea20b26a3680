// Engineering units, remote points, NV lists, file variables, configuration NVs, sensors, logs,
// associations and enumeration rows.
#include "CCorvexGenericDatabase.h"
#include "CCorvexGenericDatabase_Rows.h"

#include "CDBException.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"

#include <algorithm>

using namespace catalogue;

namespace {

// Takes the rows by value because walking moves their cursor. The result is a flag, not a count: 1
// once a row was seen, 0 for none. The list is never cleared, and a NULL or unknown column still
// adds an empty text, so it grows by one entry per row.
int appendColumn(Rows query, const char* column, QStringList& list)
{
    int found = 0;
    while (query.next()) {
        list << Text(query, column);
        found = 1;
    }
    return found;
}

// The NV lists that absorb an error while reading: 0 without a message.
template <typename Run>
int absorbingErrors(Run run)
{
    // Select reads the complete result before appendColumn adds its first name, so a query that
    // throws leaves the caller's list as it was. GetDatabase runs before this helper is entered;
    // an exception from there is not absorbed.
    try {
        return run();
    } catch (const CDBException& e) {
        WriteDatabaseTrace(QStringLiteral("Catalogue NV list not read: ") + e.m_strError);
        return 0;
    }
}

// Keeps numbers outside 1..20 away from the catalogue: 0 and 21 are answered like a unit with no
// row, without a query.
bool isUnitNumber(int unit)
{
    return unit >= 1 && unit <= 20;
}

// The online and offline lists below divide a DEZAD's rows by this one name, ignoring letter case.
// Both must test the same text, or an NV would land in both lists or in neither.
const QString kOfflineConfigNV = QStringLiteral("nciIoSelect");

} // namespace

// --- Engineering units ---

QString CCorvexGenericDatabase::Get_metric_unit(int unit)
{
    // The range test stands first, so a bad number never reaches GetDatabase. GetDatabase has to
    // succeed before Current() is used, the connection that Select runs on; the queries below keep
    // the same order.
    if (!isUnitNumber(unit) || !GetDatabase(kMasterCatalogue))
        return {};
    Rows q = Select(Current(), QStringLiteral("Engg_Units"), QStringLiteral("\"Engg_Units_ID\" = ?"), {unit});
    return q.next() ? Text(q, "MUnitEUnit") : QString();
}

QString CCorvexGenericDatabase::Get_british_unit(int unit)
{
    if (!isUnitNumber(unit) || !GetDatabase(kMasterCatalogue))
        return {};
    Rows q = Select(Current(), QStringLiteral("Engg_Units"), QStringLiteral("\"Engg_Units_ID\" = ?"), {unit});
    return q.next() ? Text(q, "BUnitEUnit") : QString();
}

// There is no result to test: on a bad number, an unopened catalogue or a missing row, factor and
// offset keep what the caller put in them, so both need a usable value beforehand.
void CCorvexGenericDatabase::Get_metric_to_british_conversion_details(int unit, float& factor, float& offset)
{
    if (!isUnitNumber(unit) || !GetDatabase(kMasterCatalogue))
        return;
    Rows q = Select(Current(), QStringLiteral("Engg_Units"), QStringLiteral("\"Engg_Units_ID\" = ?"), {unit});
    if (!q.next())
        return;
    factor = static_cast<float>(Real(q, "FromMToB"));
    offset = static_cast<float>(Real(q, "OffsetFromMToB"));
}

int CCorvexGenericDatabase::GetEngineeringUnitsNames(unsigned char metric, QStringList& names)
{
    if (!GetDatabase(kMasterCatalogue))
        return 0;
    // Each row of the table gives a name, in stored order. The flag from appendColumn is dropped,
    // so an empty table still gives 1 here, unlike the readers that pass the flag on.
    appendColumn(Select(Current(), QStringLiteral("Engg_Units")), metric ? "MUnitEUnit" : "BUnitEUnit", names);
    return 1;
}

// --- Remote points ---

int CCorvexGenericDatabase::GetRemoteNVList(unsigned char type, unsigned char remoteType, short /*unused*/,
                                            QString pointType, QStringList& names)
{
    if (!GetDatabase(type))
        return 0;
    // type is used twice: it picks the catalogue and must match the row's Controller_type. What is
    // appended is the friendly name, which GetRemotePointDetails turns back into an NV reference.
    return appendColumn(
        Select(Current(), QStringLiteral("RemotePointSel"),
               QStringLiteral("\"Point_type\" = ? AND \"Controller_type\" = ? AND \"Remote_controller_type\" = ?"),
               {pointType, type, remoteType}),
        "UserFriendly", names);
}

int CCorvexGenericDatabase::GetRemoteUserFriendlyName(unsigned char type, unsigned char remoteType, QString pointType,
                                                      QString nvName, QString fieldName, QString& friendlyName)
{
    if (!GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("RemotePointSel"),
                         QStringLiteral("\"Point_type\" = ? AND \"Controller_type\" = ? AND \"Remote_controller_type\" = ? "
                                        "AND \"NV_name\" = ? AND \"Field_name\" = ?"),
                         {pointType, type, remoteType, nvName, fieldName});
    if (!q.next())
        return 0;
    friendlyName = Text(q, "UserFriendly");
    return 1;
}

int CCorvexGenericDatabase::GetRemotePointDetails(unsigned char type, unsigned char remoteType, QString pointType,
                                                  QString friendlyName, QString& nvReference, int& fetchedPointType)
{
    if (!GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("RemotePointSel"),
                         QStringLiteral("\"Point_type\" = ? AND \"Controller_type\" = ? AND \"Remote_controller_type\" = ? "
                                        "AND \"UserFriendly\" = ?"),
                         {pointType, type, remoteType, friendlyName});
    if (!q.next())
        return 0;
    // For a row with NV nvoA and field fieldB, kind 3 yields nvoA:fieldB and other kinds yield
    // nvoA, so a caller must look at fetchedPointType before splitting at the colon. A NULL kind
    // reads as 0.
    fetchedPointType = Byte(q, "Fetched_pt_type");
    // Kind 3 fetches one field of the NV.
    nvReference = fetchedPointType == 3 ? Text(q, "NV_name") + QLatin1Char(':') + Text(q, "Field_name")
                                        : Text(q, "NV_name");
    return 1;
}

// --- NV lists ---

int CCorvexGenericDatabase::GetSNVT_nvlist(unsigned char type, unsigned char direction, short snvt, QStringList& names)
{
    if (!GetDatabase(type))
        return 0;
    // 0 covers no catalogue, no matching row and an error while reading, so it does not prove that
    // the controller has no such NV.
    return absorbingErrors([&] {
        return appendColumn(
            Select(Current(), QStringLiteral("Controller_NV"),
                   QStringLiteral("\"Controller_TypeID\" = ? AND \"Direction\" = ? AND \"SNVT_Type\" = ?"),
                   {type, direction, snvt}),
            "NV_Name", names);
    });
}

int CCorvexGenericDatabase::GetControllerNVs(unsigned char type, QStringList& names)
{
    if (!GetDatabase(type))
        return 0;
    // Names come in stored order, while GetAllNVIndexesFromGenDbs sorts by index: the two lists
    // must not be paired position by position.
    return absorbingErrors([&] {
        return appendColumn(
            Select(Current(), QStringLiteral("Controller_NV"), QStringLiteral("\"Controller_TypeID\" = ?"), {type}),
            "NV_Name", names);
    });
}

int CCorvexGenericDatabase::GetNVNameByTarnMechIDFromGenDBS(unsigned char type, unsigned char mechanismType,
                                                            QStringList& names)
{
    if (!GetDatabase(type))
        return 0;
    return absorbingErrors([&] {
        return appendColumn(Select(Current(), QStringLiteral("Controller_NV"),
                                   QStringLiteral("\"Controller_TypeID\" = ? AND \"TarnMechType\" = ?"),
                                   {type, mechanismType}),
                            "NV_Name", names);
    });
}

int CCorvexGenericDatabase::GetAllNVIndexesFromGenDbs(unsigned char type, QList<unsigned short>& indexes)
{
    if (!GetDatabase(type))
        return 0;
    // Not wrapped in absorbingErrors: a CDBException from this read goes on to the caller, unlike
    // in the name lists above.
    Rows q = Select(Current(), QStringLiteral("Controller_NV"), QStringLiteral("\"Controller_TypeID\" = ?"), {type},
                         QStringLiteral("\"Controller_TypeID\" ASC, \"NV_Index\" ASC"));
    int found = 0;
    while (q.next()) {
        // Short widens with the sign and the cast takes that back: a stored 40000 is read as
        // -25536 and becomes 40000 again.
        indexes << static_cast<unsigned short>(Short(q, "NV_Index"));
        found = 1;
    }
    return found;
}

// --- File variables ---

int CCorvexGenericDatabase::GetFVInfoFromGenDbs(unsigned char& type, QString& name, int& fileIndex, int& offset,
                                                int& length, unsigned char& fvClass, QString version)
{
    if (!GetDatabase(type))
        return 0;
    // The building manager keeps one row per application version.
    Rows q = type == ctype::VN36A
                      ? Select(Current(), QStringLiteral("Controller_File_Variable_Info"),
                               QStringLiteral("\"Type_ID\" = ? AND \"Name\" = ? AND \"Version\" = ?"),
                               {type, name, version})
                      : Select(Current(), QStringLiteral("Controller_File_Variable_Info"),
                               QStringLiteral("\"Type_ID\" = ? AND \"Name\" = ?"), {type, name});
    // A VN36A version without a row of its own ends here with 0; there is no fallback to another
    // version, and the outputs stay untouched. Other types ignore the version.
    if (!q.next())
        return 0;
    fileIndex = Short(q, "FileIndex");
    offset = Short(q, "FileVarOffset");
    length = Short(q, "FileVarLen");
    fvClass = Byte(q, "Class");
    return 1;
}

QStringList CCorvexGenericDatabase::GetFVLayoutVersions(unsigned char type)
{
    QStringList versions;
    // As GetFVInfoFromGenDbs: only the building manager's rows are kept per version.
    if (type != ctype::VN36A || !GetDatabase(type))
        return versions;
    Rows q = Select(Current(), QStringLiteral("Controller_File_Variable_Info"),
                    QStringLiteral("\"Type_ID\" = ? AND \"Version\" <> ''"), {type});
    // A version comes up once for each variable described for it, so repeats are dropped while
    // walking.
    while (q.next()) {
        const QString version = Text(q, "Version");
        if (!versions.contains(version))
            versions << version;
    }
    // As numbers: "2.10" comes after "2.9".
    std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) {
        // value(i) past the end gives an empty text, and toInt turns that, or a non-number, into
        // 0. So "2.1" and "2.1.0" compare as equal; being different texts, both stay in the list,
        // in no fixed order between them.
        const QStringList x = a.split(QLatin1Char('.')), y = b.split(QLatin1Char('.'));
        for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
            const int p = x.value(i).toInt(), r = y.value(i).toInt();
            if (p != r)
                return p < r;
        }
        // std::sort needs a strict order, so equal versions must answer false.
        return false;
    });
    return versions;
}

int CCorvexGenericDatabase::GetFVInfoFromGenDbs(unsigned char& type, QString& name, int& downloadable)
{
    if (!GetDatabase(type))
        return 0;
    // The version is not part of this condition. For a VN36A with several rows of one name, the
    // first in stored order gives the flag.
    Rows q = Select(Current(), QStringLiteral("Controller_File_Variable_Info"),
                         QStringLiteral("\"Type_ID\" = ? AND \"Name\" = ?"), {type, name});
    if (!q.next())
        return 0;
    downloadable = Byte(q, "Downloadable");
    return 1;
}

int CCorvexGenericDatabase::GetFVDataFromGenDbs(unsigned char type, QString& name, QString& data)
{
    if (!GetDatabase(type))
        return 0;
    // Cleared only after the catalogue opened: if that fails, the caller's text survives, while a
    // variable without data rows leaves it empty. Both give 0.
    data.clear();
    Rows q = Select(Current(), QStringLiteral("Controller_File_Variable_Data"),
                         QStringLiteral("\"Controller_Type_ID\" = ? AND \"FileVarName\" = ?"), {type, name});
    int found = 0;
    while (q.next()) {
        data += Text(q, "FileVarData"); // pieces of one text, in table order
        found = 1;
    }
    return found;
}

int CCorvexGenericDatabase::GetConfigFVsFromGenDbs(unsigned char type, QStringList& names, QStringList& data)
{
    if (!GetDatabase(type))
        return 0;
    int found = appendColumn(Select(Current(), QStringLiteral("Controller_File_Variable_Info"),
                                    QStringLiteral("\"Type_ID\" = ? AND \"Downloadable\" = 1"), {type}),
                             "Name", names);
    if (!found)
        return 0;
    // One data entry per name, the names the caller passed in included.
    for (QString name : names) {
        // The result of the read is not looked at: a variable without data rows contributes an
        // empty entry, which keeps data in step with names. Pairing by position holds when data
        // arrives empty.
        QString piece;
        GetFVDataFromGenDbs(type, name, piece);
        data << piece;
    }
    return 1;
}

int CCorvexGenericDatabase::GetOnlineConfigNVsFromGenDbs(unsigned char type, QStringList& names, QStringList& data)
{
    if (!GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Config_NV"), QStringLiteral("\"Controller_Type\" = ?"), {type});
    int found = 0;
    while (q.next()) {
        // Set before the skip below, so 1 says that the type has Config_NV rows, not that a name
        // was added. The lists are appended to, whereas the offline reader clears them first.
        found = 1;
        QString name = Text(q, "NVName");
        // The DEZAD's I/O selection is sent only while the node is off line.
        if (type == ctype::DEZAD && name.compare(kOfflineConfigNV, Qt::CaseInsensitive) == 0)
            continue;
        names << name;
        data << Text(q, "NVValue");
    }
    return found;
}

int CCorvexGenericDatabase::GetOfflineConfigNVsFromGenDbs(unsigned char type, QStringList& names, QStringList& data)
{
    // Cleared before any test, so for types other than DEZAD the caller gets two empty lists and
    // 0.
    names.clear();
    data.clear();
    if (type != ctype::DEZAD || !GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Config_NV"), QStringLiteral("\"Controller_Type\" = ?"), {type});
    int found = 0;
    while (q.next()) {
        // Set for any configuration row: a DEZAD whose rows lack nciIoSelect gives 1 with empty
        // lists. Only the lists tell whether there is something to send.
        found = 1;
        QString name = Text(q, "NVName");
        if (name.compare(kOfflineConfigNV, Qt::CaseInsensitive) != 0)
            continue;
        names << name;
        data << Text(q, "NVValue");
    }
    return found;
}

int CCorvexGenericDatabase::GetNciConfigDataFromGenDbs(unsigned char type, QString nvName, QString& data)
{
    if (!GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Config_NV"),
                         QStringLiteral("\"Controller_Type\" = ? AND \"NVName\" = ?"), {type, nvName});
    if (!q.next())
        return 0;
    data = Text(q, "NVValue");
    return 1;
}

int CCorvexGenericDatabase::GetProductIDFromGenDbs(unsigned char type, QString& productString)
{
    if (!GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Controller"), QStringLiteral("\"Type_ID\" = ?"), {type});
    if (!q.next())
        return 0;
    productString = Text(q, "Product_String");
    return 1;
}

// --- File-transfer NVs ---

int CCorvexGenericDatabase::GetMemoryFileTransferIndices(short type, short& index)
{
    // The record drives the look-up: type and name go in, and NV_Index is read from it once
    // GetNVDetailsFromGenDBS reports success.
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(type);
    nv.NV_Name = QStringLiteral("nroFileDirectory");
    if (!GetNVDetailsFromGenDBS(nv))
        return 0;
    index = static_cast<short>(nv.NV_Index);
    return 1;
}

int CCorvexGenericDatabase::GetFileTransferIndices(short type, short& requestIndex, short& positionIndex,
                                                   short& statusIndex)
{
    // The status NV's name is looked up per model, while the request and position names are fixed.
    const QString status = QString::fromLatin1(models::Of(type).fileStatusNv);
    // Ties each name to the output it fills, so one loop serves all three. The order shows on
    // failure: if the position NV is missing, requestIndex is already written and the other two
    // are not.
    const std::pair<QString, short*> wanted[] = {
        {QStringLiteral("nviFileReq"), &requestIndex},
        {QStringLiteral("nviFilePos"), &positionIndex},
        {status, &statusIndex},
    };
    for (const auto& [name, index] : wanted) {
        NetworkVariableDetails nv;
        nv.Controller_TypeID = static_cast<unsigned char>(type);
        nv.NV_Name = name;
        if (!GetNVDetailsFromGenDBS(nv))
            return 0;
        *index = static_cast<short>(nv.NV_Index);
    }
    return 1;
}

int CCorvexGenericDatabase::GetFileDirectoryIndices(short type, QString& nvName, short /*unused*/)
{
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(type);
    nv.NV_Name = nvName;
    // Only whether the NV was found comes back; the index is dropped with the local record, and
    // nvName is not written.
    return GetNVDetailsFromGenDBS(nv);
}

// --- Sensors, logs, associations, enumerations ---

int CCorvexGenericDatabase::GetSensorNames(unsigned char type, QString sensorType, QStringList& names)
{
    if (!GetDatabase(type))
        return 0;
    return appendColumn(Select(Current(), QStringLiteral("Sensors"),
                               QStringLiteral("\"Controller_Type\" = ? AND \"SensorType\" = ?"), {type, sensorType}),
                        "Sensor_Name", names);
}

int CCorvexGenericDatabase::GetSensorDataForHmrAI(unsigned char type, QString sensorType, QString sensorName,
                                                  float& inputLow, float& inputHigh, float& outputLow,
                                                  float& outputHigh)
{
    if (!GetDatabase(type))
        return 0;
    // The ends of both ranges come from one row, so they are replaced together or, with no row,
    // not at all.
    Rows q = Select(Current(), QStringLiteral("Sensors"),
                         QStringLiteral("\"Controller_Type\" = ? AND \"SensorType\" = ? AND \"Sensor_Name\" = ?"),
                         {type, sensorType, sensorName});
    if (!q.next())
        return 0;
    inputLow = static_cast<float>(Real(q, "Sensor_In_Low"));
    inputHigh = static_cast<float>(Real(q, "Sensor_In_High"));
    outputLow = static_cast<float>(Real(q, "Output_Low"));
    outputHigh = static_cast<float>(Real(q, "Output_High"));
    return 1;
}

int CCorvexGenericDatabase::GetLogTypeForControllerName(int type, QStringList& logKinds)
{
    // The catalogue is chosen by the low eight bits but the rows by the whole number: 300 would
    // select type 44 and then look for 300. The two agree for 0..255 only.
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return 0;
    return appendColumn(Select(Current(), QStringLiteral("Controller_Log_Type_Info"),
                               QStringLiteral("\"Controller_Type\" = ?"), {type}),
                        "Log_Type", logKinds);
}

int CCorvexGenericDatabase::Get_Associate_List(short masterType, short remoteType, QList<AssociateInfo>& entries)
{
    if (!GetDatabase(static_cast<unsigned char>(masterType)))
        return 0;
    // The pair has a direction: rows in which remoteType is the master of masterType are not
    // matched.
    Rows q = Select(Current(), QStringLiteral("Associate"),
                         QStringLiteral("\"Master_Controller_type\" = ? AND \"Remote_Controller_Type\" = ?"),
                         {masterType, remoteType});
    int found = 0;
    while (q.next()) {
        AssociateInfo info;
        info.MasterNV = Text(q, "Master_nv");
        info.RemoteNV = Text(q, "Remote_nv");
        info.MasterNVType = Byte(q, "Master_nv_type");
        info.RemoteIO = Byte(q, "Remote_IO");
        entries << info;
        found = 1;
    }
    return found;
}

int CCorvexGenericDatabase::ReadEnumDataFromGenDbs(unsigned char type, QList<EnumInfo>* entries)
{
    // The null test runs before GetDatabase, so a call without a list opens nothing. 1 only says
    // the catalogue was there; no entry may have been added.
    if (!entries || !GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Enum"), QStringLiteral("\"Controller_Type\" = ?"), {type});
    while (q.next()) {
        EnumInfo info;
        info.DataType = Text(q, "DataType");
        info.EnumName = Text(q, "EnumName");
        // Read with its sign, so a stored -1 stays -1 rather than becoming 65535.
        info.EnumValue = Short(q, "EnumValue");
        *entries << info;
    }
    return 1;
}

int CCorvexGenericDatabase::WriteFieldDetails(CCorvexNVFields*, CRecordSet&)
{
    return 0;
}
