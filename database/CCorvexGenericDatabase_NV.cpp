// Controller types, network-variable descriptions, enumerations, file variables and alarm texts.
#include "CCorvexGenericDatabase.h"
#include "CCorvexGenericDatabase_Rows.h"

#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"

#include <cmath>

using namespace catalogue;

namespace {
const char* const kInvalidDatabasePath = "Invalid database path";

// Appends one text column of every row the query gives; 1 when there was a row.
int appendColumn(Rows query, const char* column, QStringList& list)
{
    // The list is appended to, not cleared, so callers can collect several queries in one list.
    int found = 0;
    while (query.next()) {
        list << Text(query, column);
        found = 1;
    }
    return found;
}

int anyRow(Rows query)
{
    return query.next() ? 1 : 0;
}
} // namespace

// --- Controller types and extension-record types ---

int CCorvexGenericDatabase::GetControllerTypesAndTypeNames(QList<unsigned short>& ids, QStringList& names)
{
    // The list of types comes from the master catalogue, not from the catalogue of one type. An
    // empty table still gives 1; only a catalogue that cannot be had gives 0.
    if (!GetDatabase(kMasterCatalogue))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Controller"));
    while (q.next()) {
        ids << static_cast<unsigned short>(Short(q, "Type_ID"));
        names << Text(q, "Type_Name");
    }
    return 1;
}

// A result of 0 stands for both an unknown name and a missing catalogue.
int CCorvexGenericDatabase::GetControllerTypeIDFromTypeName(QString name)
{
    if (!GetDatabase(kMasterCatalogue))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Controller"), QStringLiteral("\"Type_Name\" = ?"), {name});
    return q.next() ? Short(q, "Type_ID") : 0;
}

// The two failures differ here: an empty string means the catalogue could not be had, "UNKNOWN"
// means it has no row for the type.
QString CCorvexGenericDatabase::GetControllerTypeNameFromTypeID(int type)
{
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return {};
    Rows q = Select(Current(), QStringLiteral("Controller"), QStringLiteral("\"Type_ID\" = ?"), {type});
    return q.next() ? Text(q, "Type_Name") : QStringLiteral("UNKNOWN");
}

// Nothing is returned, and d keeps its previous contents when the catalogue or the row is missing.
// A caller that must notice this has to preset a field, such as Type_ID, and look at it
// afterwards.
void CCorvexGenericDatabase::Get_controller_details(int type, Controller_Details& d)
{
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return;
    Rows q = Select(Current(), QStringLiteral("Controller"), QStringLiteral("\"Type_ID\" = ?"), {type});
    if (!q.next())
        return;
    d.Type_ID = Short(q, "Type_ID");
    d.Type_Name = Text(q, "Type_Name");
    d.Exten_Type = Text(q, "Exten_Type");
    d.Product_String = Text(q, "Product_String");
    d.No_Of_NVs = Short(q, "No_Of_NVs");
    d.Bitmap_File_Name = Text(q, "Bitmap_File_Name");
    d.HasFileVariables = Byte(q, "HasFileVariables");
    d.ChannelType = Byte(q, "ChannelType");
    d.MajorVersion = Byte(q, "MajorVersion");
    d.MinorVersion = Byte(q, "MinorVersion");
    d.AddrTableEntries = Byte(q, "AddrTableEntries");
    d.MessageTags = Byte(q, "MessageTags");
    d.FirmwareFileName = Text(q, "FirmwareFileName");
}

// An empty acronym is turned away before a catalogue is asked for. On a result of 0 the id is left
// untouched.
int CCorvexGenericDatabase::GetExtensionRecordTypeID(QString acronym, short& id)
{
    if (acronym.isEmpty() || !GetDatabase(kMasterCatalogue))
        return 0;
    Rows q =
        Select(Current(), QStringLiteral("ExtenRec_Type"), QStringLiteral("\"ExtenRec_Acronym\" = ?"), {acronym});
    if (!q.next())
        return 0;
    id = static_cast<short>(Long(q, "ExtenRec_Type_Id"));
    return 1;
}

// The reverse look-up; id 0 counts as no type and is refused without a query.
int CCorvexGenericDatabase::GetExtensionRecordAcronym(short id, QString& acronym)
{
    if (id == 0 || !GetDatabase(kMasterCatalogue))
        return 0;
    Rows q = Select(Current(), QStringLiteral("ExtenRec_Type"), QStringLiteral("\"ExtenRec_Type_Id\" = ?"), {id});
    if (!q.next())
        return 0;
    acronym = Text(q, "ExtenRec_Acronym");
    return 1;
}

// --- Network-variable descriptions ---

namespace {
// The flags from Array_Size to Config, in column order.
void readFlags(const Rows& q, NetworkVariableDetails& d)
{
    d.Array_Size = Byte(q, "Array_Size");
    d.Offline = Byte(q, "Offline");
    d.Bindable = Byte(q, "Bindable");
    d.Direction = Byte(q, "Direction");
    d.Service_Type = Byte(q, "Service_Type");
    d.Authenticated = Byte(q, "Authenticated");
    d.Priority = Byte(q, "Priority");
    d.SNVT_Type = Byte(q, "SNVT_Type");
    d.Elements = Byte(q, "Elements");
    d.Polled = Byte(q, "Polled");
    d.Config = Byte(q, "Config");
}
// A "Controller_NV" row as the look-ups of one NV read it.
NetworkVariableDetails readNVRow(const Rows& q)
{
    // Controller_TypeID is not filled in here, so rows from this function carry only its default
    // value. The look-ups therefore copy single fields into the caller's record, which keeps its
    // own type.
    NetworkVariableDetails d;
    d.NV_Name = Text(q, "NV_Name");
    d.AliasNVName = Text(q, "AliasNVName");
    d.NV_Index = Short(q, "NV_Index");
    d.NV_Size = Byte(q, "NV_Size");
    readFlags(q, d);
    d.Default_NVData = Text(q, "Default_NVData");
    d.TarnMechType = Byte(q, "TarnMechType");
    return d;
}
} // namespace

namespace {
// What is kept of one type of a catalogue file, read again whenever the file may have changed since.
template <class Kept, class Read>
const Kept* keptOf(const CCorvexDatabase& db, std::map<int, std::unique_ptr<Kept>>& all, int type, const Read& read)
{
    // The stamp is taken before the rows are read. If the file changes during the reading, the
    // kept stamp is already out of date and the next call reads again; a stamp taken afterwards
    // would hide that change.
    const CCorvexDatabase::ContentStamp now = db.ContentStampNow();
    // A negative count means that changes cannot be followed, so nothing is kept and the caller
    // has to query the file itself.
    if (now.ownChanges < 0)
        return nullptr;
    // The map owns the kept data. A returned pointer holds until the same type is read again, so
    // callers use it at once or copy what they need.
    std::unique_ptr<Kept>& kept = all[type];
    if (kept && kept->stamp == now)
        return kept.get();
    // The new data is built apart and swapped in when complete. Should the reading throw, the
    // earlier entry stays with its old stamp and is not taken for current.
    auto fresh = std::make_unique<Kept>();
    read(*fresh);
    fresh->stamp = now;
    kept = std::move(fresh);
    return kept.get();
}
} // namespace

// The NVs of a download are looked up one by one, a hundred or so a commission: their rows are read
// once a type and looked up in memory while the catalogue stays as it was.
const CatalogueNVRows* CGenericDaoDatabase::NVRowsOf(int type)
{
    return keptOf(*this, m_NVRows, type, [&](CatalogueNVRows& read) {
        Rows q = Select(*this, QStringLiteral("Controller_NV"), QStringLiteral("\"Controller_TypeID\" = ?"), {type});
        while (q.next()) {
            NetworkVariableDetails d = readNVRow(q);
            // The maps store positions in the vector, not pointers, because the vector may move
            // its elements as it grows. The position is taken before push_back, so it is the one
            // this row will get.
            const int at = int(read.rows.size());
            // The first row by stored order, as the queries' ORDER BY rowid gave it.
            const QString name = FoldedName(d.NV_Name), alias = FoldedName(d.AliasNVName);
            // Only the first row of a name is entered: with the same name at positions 4 and 9,
            // byName keeps 4. QHash::insert would otherwise replace it with 9.
            if (!read.byName.contains(name))
                read.byName.insert(name, at);
            if (!read.byAlias.contains(alias))
                read.byAlias.insert(alias, at);
            // The key is read from the column value itself rather than from d.NV_Index, which came
            // through Short.
            const int index = int(q.value(QLatin1String("NV_Index")).toLongLong());
            if (!read.byIndex.contains(index))
                read.byIndex.insert(index, at);
            read.rows.push_back(std::move(d));
        }
    });
}

// The value codec checks the name of every file-variable image it loads: the names are read once a
// type, without the contents, which run to many pages for the larger models.
const CatalogueFVNames* CGenericDaoDatabase::FVNamesOf(int type)
{
    // Only a set of names is kept, so several rows of the same name count once and the set can
    // answer nothing but whether a name exists.
    return keptOf(*this, m_FVNames, type, [&](CatalogueFVNames& read) {
        Run(QStringLiteral("SELECT \"FileVarName\" FROM \"Controller_File_Variable_Data\" WHERE \"Controller_Type_ID\" = ?"),
            {type}, [&read](CStatementRows& q) {
                while (q.next())
                    read.names.insert(FoldedName(q.value(0).toString()));
            });
    });
}

namespace {
// The order is fixed: NVRow uses these values as positions in its table of conditions, so Name,
// Index and Alias must stay 0, 1 and 2 or both must change together.
enum class NVKey { Name, Index, Alias };

// The NV's kept row; null when there is none.
const NetworkVariableDetails* keptRow(const CatalogueNVRows& rows, NVKey key, const QString& text, int index)
{
    // -1 marks a key that was not found, as positions in the vector start at 0.
    int at = -1;
    if (key == NVKey::Index) {
        at = rows.byIndex.value(index, -1);
    } else {
        // The text is folded in the same way as the keys were when the maps were filled; an
        // unfolded text could miss a row that is there.
        const QHash<QString, int>& byText = key == NVKey::Name ? rows.byName : rows.byAlias;
        at = byText.value(FoldedName(text), -1);
    }
    return at < 0 ? nullptr : &rows.rows[size_t(at)];
}

// Copies the same eleven fields that readFlags reads. A flag added there reaches the callers'
// records only if it is added here too.
void copyFlags(const NetworkVariableDetails& from, NetworkVariableDetails& d)
{
    d.Array_Size = from.Array_Size;
    d.Offline = from.Offline;
    d.Bindable = from.Bindable;
    d.Direction = from.Direction;
    d.Service_Type = from.Service_Type;
    d.Authenticated = from.Authenticated;
    d.Priority = from.Priority;
    d.SNVT_Type = from.SNVT_Type;
    d.Elements = from.Elements;
    d.Polled = from.Polled;
    d.Config = from.Config;
}

// What a look-up by index or alias fills in: the NV's names, index, flags and default data.
void copyNamedRow(const NetworkVariableDetails& from, NetworkVariableDetails& d)
{
    d.NV_Name = from.NV_Name;
    d.AliasNVName = from.AliasNVName;
    d.NV_Index = from.NV_Index;
    copyFlags(from, d);
    d.Default_NVData = from.Default_NVData;
}
} // namespace

// The row of the NV of that type in the current catalogue, from its kept rows or, when they cannot
// be kept, from the file; an empty result when there is none.
std::optional<NetworkVariableDetails> CCorvexGenericDatabase::NVRow(int type, int key, const QString& text, int index)
{
    // The caller must have chosen the catalogue with GetDatabase, as m_pCurrentDatabase is used
    // directly. The kept rows settle the matter when they exist: a key not found there is not
    // searched for in the file again.
    if (const CatalogueNVRows* rows = m_pCurrentDatabase->NVRowsOf(type)) {
        // The row is returned as a copy, so the result stays valid when the kept rows are replaced
        // later.
        const NetworkVariableDetails* row = keptRow(*rows, NVKey(key), text, index);
        return row ? std::optional<NetworkVariableDetails>(*row) : std::nullopt;
    }
    static const QString conditions[] = {QStringLiteral("\"Controller_TypeID\" = ? AND \"NV_Name\" = ?"),
                                         QStringLiteral("\"Controller_TypeID\" = ? AND \"NV_Index\" = ?"),
                                         QStringLiteral("\"Controller_TypeID\" = ? AND \"AliasNVName\" = ?")};
    // The second value has to suit the condition chosen: key 1 binds the number to NV_Index, keys
    // 0 and 2 bind the text to NV_Name or AliasNVName.
    Rows q = Select(Current(), QStringLiteral("Controller_NV"), conditions[key],
                    {type, NVKey(key) == NVKey::Index ? QVariant(index) : QVariant(text)});
    if (!q.next())
        return std::nullopt;
    return readNVRow(q);
}

// Takes Controller_TypeID and NV_Name from d and fills in the rest; on 0, d is unchanged. It does
// not call GetDatabase, so the catalogue of that type must already be current, as it is in
// GetNVDetailsFromGenDBS and CorrectNVIndexes.
int CCorvexGenericDatabase::FindNVDetails(NetworkVariableDetails& d)
{
    const auto row = NVRow(d.Controller_TypeID, int(NVKey::Name), d.NV_Name, 0);
    if (!row)
        return 0;
    d.AliasNVName = row->AliasNVName;
    d.NV_Index = row->NV_Index;
    d.NV_Size = row->NV_Size;
    copyFlags(*row, d);
    d.Default_NVData = row->Default_NVData;
    d.TarnMechType = row->TarnMechType;
    return 1;
}

int CCorvexGenericDatabase::GetNVDetailsFromGenDBS(NetworkVariableDetails& d)
{
    if (!GetDatabase(d.Controller_TypeID))
        return 0;
    // A catalogue without a path is reported to the user in a message box, and d is left as it
    // was.
    if (m_pCurrentDatabase->m_strPath.isEmpty()) {
        platform::MessageBox(QString::fromLatin1(kInvalidDatabasePath), platform::MB_OK);
        return 0;
    }
    return FindNVDetails(d);
}

// Here NV_Index in d is the key and the names are results, the other way round from the look-up by
// name.
int CCorvexGenericDatabase::GetNVDetailsFromGenDBSUsingIndex(NetworkVariableDetails& d)
{
    if (!GetDatabase(d.Controller_TypeID))
        return 0;
    const auto row = NVRow(d.Controller_TypeID, int(NVKey::Index), {}, d.NV_Index);
    if (!row)
        return 0;
    copyNamedRow(*row, d);
    return 1;
}

// AliasNVName in d is the key. Unlike the look-up by index, this one also fills in TarnMechType.
int CCorvexGenericDatabase::GetNVDetailsFromGenDBSUsingAlias(NetworkVariableDetails& d)
{
    if (!GetDatabase(d.Controller_TypeID))
        return 0;
    const auto row = NVRow(d.Controller_TypeID, int(NVKey::Alias), d.AliasNVName, 0);
    if (!row)
        return 0;
    copyNamedRow(*row, d);
    d.TarnMechType = row->TarnMechType;
    return 1;
}

// A size of 0 can mean a missing catalogue, an unknown NV or a stored 0; CheckForNvRecordsInGenDbs
// tells whether the NV exists.
unsigned char CCorvexGenericDatabase::GetNVSize(unsigned char type, QString& nv)
{
    if (!GetDatabase(type))
        return 0;
    const auto row = NVRow(type, int(NVKey::Name), nv, 0);
    return row ? row->NV_Size : 0;
}

short CCorvexGenericDatabase::GetSNVTType(int type, QString& nv)
{
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return 0;
    // The mask gives the look-up the same type number that the cast gave GetDatabase: 300 becomes
    // 44 in both.
    const auto row = NVRow(type & 0xff, int(NVKey::Name), nv, 0);
    return row ? row->SNVT_Type : 0;
}

int CCorvexGenericDatabase::CheckForNvRecordsInGenDbs(unsigned char& type, QString& nv)
{
    if (!GetDatabase(type))
        return 0;
    return NVRow(type, int(NVKey::Name), nv, 0) ? 1 : 0;
}

int CCorvexGenericDatabase::GetControllerOutputNv(unsigned char type, QStringList& aliases)
{
    if (!GetDatabase(type))
        return 0;
    // Direction 1 selects outputs and 0 inputs. The result is 0 both without a catalogue and
    // without a matching row, and in either case the list is unchanged.
    return appendColumn(Select(Current(), QStringLiteral("Controller_NV"),
                               QStringLiteral("\"Controller_TypeID\" = ? AND \"Bindable\" = 1 AND \"Direction\" = 1"),
                               {type}),
                        "AliasNVName", aliases);
}

// Differs from GetControllerOutputNv in two ways: it takes every NV of the type, whatever its
// direction or bindability, and it gives NV_Name instead of the alias.
int CCorvexGenericDatabase::GetControllerOutputNvForVN36B(unsigned char type, QStringList& names)
{
    if (!GetDatabase(type))
        return 0;
    return appendColumn(
        Select(Current(), QStringLiteral("Controller_NV"), QStringLiteral("\"Controller_TypeID\" = ?"), {type}),
        "NV_Name", names);
}

int CCorvexGenericDatabase::GetControllerInputNv(unsigned char type, QStringList& aliases, unsigned int snvt)
{
    if (!GetDatabase(type))
        return 0;
    return appendColumn(
        Select(Current(), QStringLiteral("Controller_NV"),
               QStringLiteral("\"Controller_TypeID\" = ? AND \"Bindable\" = 1 AND \"Direction\" = 0 AND \"SNVT_Type\" = ?"),
               {type, static_cast<int>(snvt)}),
        "AliasNVName", aliases);
}

// Leaves Bindable out of the condition, so it can list NVs that GetControllerInputNv passes over
// for the same SNVT type.
int CCorvexGenericDatabase::GetSNVT_NVAliaslist(unsigned char type, unsigned char direction, short snvt,
                                                QStringList& aliases)
{
    if (!GetDatabase(type))
        return 0;
    return appendColumn(
        Select(Current(), QStringLiteral("Controller_NV"),
               QStringLiteral("\"Controller_TypeID\" = ? AND \"Direction\" = ? AND \"SNVT_Type\" = ?"),
               {type, direction, snvt}),
        "AliasNVName", aliases);
}

int CCorvexGenericDatabase::Compare_nv(int, QString&, int, QString&)
{
    return 1;
}

int CCorvexGenericDatabase::GetNVListForGivenLogicalObject(int type, int objectType, QStringList& names,
                                                           QList<unsigned short>& indexes)
{
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Logical_Object_Points"),
                         QStringLiteral("\"Controller_TypeID\" = ? AND \"Logical_Object_Type_ID\" = ?"), {type, objectType});
    int found = 0;
    // Names and indexes grow together, one of each per row. The cast to unsigned short turns a
    // stored -1 into 65535.
    while (q.next()) {
        names << Text(q, "NV_Name");
        indexes << static_cast<unsigned short>(Short(q, "NV_Index"));
        found = 1;
    }
    return found;
}

// --- Enumerations ---

int CCorvexGenericDatabase::GetEnumNamesForDataTypeFromGenDBS(unsigned char& type, QString& dataType,
                                                              QStringList& names)
{
    if (!GetDatabase(type))
        return 0;
    // No order is asked for, so callers should not read an enumeration value from a name's
    // position; GetEnumValueFromGenDbs gives the value.
    return appendColumn(Select(Current(), QStringLiteral("Enum"),
                               QStringLiteral("\"Controller_Type\" = ? AND \"DataType\" = ?"), {type, dataType}),
                        "EnumName", names);
}

int CCorvexGenericDatabase::GetEnumValueFromGenDbs(unsigned char& type, QString& dataType, QString& name,
                                                   unsigned char& value)
{
    if (!GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Enum"),
                         QStringLiteral("\"Controller_Type\" = ? AND \"DataType\" = ? AND \"EnumName\" = ?"),
                         {type, dataType, name});
    if (!q.next())
        return 0;
    // Only the low byte of the stored value is kept: 300 would come out as 44. On a result of 0,
    // value is untouched, so the result has to be checked first.
    value = static_cast<unsigned char>(Short(q, "EnumValue"));
    return 1;
}

// The inverse of GetEnumValueFromGenDbs. The type and data type are part of the key because the
// same number can stand for different names in different enumerations.
int CCorvexGenericDatabase::GetEnumStringFromGenDbs(unsigned char& type, QString& dataType, unsigned char& value,
                                                    QString& name)
{
    if (!GetDatabase(type))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Enum"),
                         QStringLiteral("\"Controller_Type\" = ? AND \"DataType\" = ? AND \"EnumValue\" = ?"),
                         {type, dataType, value});
    if (!q.next())
        return 0;
    name = Text(q, "EnumName");
    return 1;
}

// --- File variables ---

int CCorvexGenericDatabase::CheckHasFileVariables(int type)
{
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Controller"), QStringLiteral("\"Type_ID\" = ?"), {type});
    // Gives the stored byte itself, so test it for non-zero rather than for 1.
    return q.next() ? Byte(q, "HasFileVariables") : 0;
}

int CCorvexGenericDatabase::HasDownLoadableFileVars(int type)
{
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return 0;
    return anyRow(Select(Current(), QStringLiteral("Controller_File_Variable_Info"),
                         QStringLiteral("\"Type_ID\" = ? AND \"Downloadable\" = 1"), {type}));
}

int CCorvexGenericDatabase::CheckForFVRecordsInGenDbs(unsigned char& type, QString& fv)
{
    if (!GetDatabase(type))
        return 0;
    // A null pointer means that the names cannot be kept, and only then is the file queried. An
    // empty set is a real answer: the type has no file variables.
    if (const CatalogueFVNames* kept = m_pCurrentDatabase->FVNamesOf(type))
        return kept->names.contains(FoldedName(fv)) ? 1 : 0;
    return anyRow(Select(Current(), QStringLiteral("Controller_File_Variable_Data"),
                         QStringLiteral("\"Controller_Type_ID\" = ? AND \"FileVarName\" = ?"), {type, fv}));
}

int CCorvexGenericDatabase::FileVarCanBeCopied(int type, QString fv)
{
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return 0;
    Rows q = Select(Current(), QStringLiteral("Controller_File_Variable_Info"),
                         QStringLiteral("\"Name\" = ? AND \"Type_ID\" = ?"), {fv, type});
    // The column is read as a real number and cut towards zero: 1.0 gives 1, 0.9 gives 0. An
    // unknown variable also gives 0.
    return q.next() ? static_cast<int>(std::trunc(Real(q, "CopyOrNotCopy"))) : 0;
}

int CCorvexGenericDatabase::GetFVNamesFromGenDbs(unsigned char type, QStringList& names)
{
    if (!GetDatabase(type))
        return 0;
    // The result of appendColumn is dropped on purpose of the return value: 1 says that the
    // catalogue was read, even if it has no downloadable variables. HasDownLoadableFileVars
    // answers that question.
    appendColumn(Select(Current(), QStringLiteral("Controller_File_Variable_Info"),
                        QStringLiteral("\"Type_ID\" = ? AND \"Downloadable\" = 1"), {type}, QStringLiteral("\"ID\" ASC")),
                 "Name", names);
    return 1;
}

// All three of type, name and class must match; 0 does not tell whether the variable is unknown or
// belongs to another class.
int CCorvexGenericDatabase::CheckFileVarForClassType(int classType, unsigned char type, QString fv)
{
    if (!GetDatabase(type))
        return 0;
    return anyRow(Select(Current(), QStringLiteral("Controller_File_Variable_Info"),
                         QStringLiteral("\"Type_ID\" = ? AND \"Name\" = ? AND \"Class\" = ?"), {type, fv, classType}));
}

int CCorvexGenericDatabase::GetFVsForFileIndexXInSortedOrderOfByteOffset(unsigned char type, int& fileIndex,
                                                                         QStringList& names)
{
    if (!GetDatabase(type))
        return 0;
    // The building manager's catalogue holds rows of several application versions.
    QString condition = type == ctype::VN36A ? QStringLiteral("\"FileIndex\" = ? AND \"Version\" = '2.4'")
                                              : QStringLiteral("\"FileIndex\" = ?");
    // The type picks the catalogue and the condition but is not itself compared with a column.
    // Variables at the same offset follow in stored order through rowid, which keeps the result
    // repeatable.
    return appendColumn(Select(Current(), QStringLiteral("Controller_File_Variable_Info"), condition, {fileIndex},
                               QStringLiteral("\"FileVarOffset\" ASC, rowid")),
                        "Name", names);
}

// --- Alarm texts and remote points ---

int CCorvexGenericDatabase::GetControllerAlarmStrings(unsigned char type, QMap<unsigned short, QString>& alarms)
{
    if (!GetDatabase(type))
        return 0;
    // Cleared only once the catalogue is there, so a failed GetDatabase leaves the caller's map
    // alone.
    alarms.clear();
    Rows q = Select(Current(), QStringLiteral("ControllerAlarmsLog"), QStringLiteral("\"Controller_Type_ID\" = ?"),
                         {type}, QStringLiteral("\"ID\" ASC"));
    int found = 0;
    while (q.next()) {
        // QMap::insert replaces an existing key. With the rows read by rising ID, the text with
        // the highest ID stays when an alarm number occurs twice.
        alarms.insert(Byte(q, "Alarm_Log_Number"), Text(q, "Alarm_String"));
        found = 1;
    }
    return found;
}

// Takes the first row by ID when a number occurs more than once. The text is emptied before the
// query, so an unknown number gives 0 and an empty text.
int CCorvexGenericDatabase::GetAlarmString(unsigned char type, unsigned char number, QString& text)
{
    if (!GetDatabase(type))
        return 0;
    text.clear();
    Rows q = Select(Current(), QStringLiteral("ControllerAlarmsLog"),
                         QStringLiteral("\"Controller_Type_ID\" = ? AND \"Alarm_Log_Number\" = ?"), {type, number},
                         QStringLiteral("\"ID\" ASC"));
    if (!q.next())
        return 0;
    text = Text(q, "Alarm_String");
    return 1;
}

int CCorvexGenericDatabase::IsAPollPoint(QString pointType, unsigned char type, unsigned char remoteType,
                                         QString friendlyName)
{
    if (!GetDatabase(type))
        return 0;
    return anyRow(Select(Current(), QStringLiteral("RemotePointSel"),
                         QStringLiteral("\"Point_type\" = ? AND \"Controller_type\" = ? AND "
                                        "\"Remote_controller_type\" = ? AND \"UserFriendly\" = ?"),
                         {pointType, type, remoteType, friendlyName}));
}

// --- Catalogue maintenance ---

int CCorvexGenericDatabase::CorrectNVIndexes(int type)
{
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return 0;
    // Sets the NVIndex of each monitored point from the NV of the same name: a point stored with
    // index 7 whose NV is now described with index 12 gets 12. The page fetch lists are built from
    // these indexes.
    CRecordSet set(Current(), QStringLiteral("Controller_monitoring"));
    set.SetFilter(QStringLiteral("\"Controller_Type\" = ?"), {type});
    set.Open();
    if (set.IsEOF())
        return 0;
    // The transaction starts only when there are rows, and all updates of the type are committed
    // together after the last one.
    CTransaction tx(Current());
    for (; !set.IsEOF(); set.MoveNext()) {
        // A fresh record per row: a row whose NV is missing must not get the previous row's index.
        NetworkVariableDetails details;
        details.Controller_TypeID = static_cast<unsigned char>(type);
        details.NV_Name = set.Text(QStringLiteral("NVName"));
        if (!FindNVDetails(details)) {
            WriteDatabaseTrace(QStringLiteral("Monitored NV not in the catalogue, index kept: ") + details.NV_Name);
            // The for statement still moves to the next row after this. A missing NV is only
            // traced and does not change the final result of 1.
            continue;
        }
        // Edit has to come before SetValue, and Update writes the row before the loop moves on.
        set.Edit();
        set.SetValue(QStringLiteral("NVIndex"), static_cast<short>(details.NV_Index));
        set.Update();
    }
    tx.Commit();
    return 1;
}
