// Field layouts of network variables and file variables, and their cache per catalogue file.
#include "CCorvexGenericDatabase.h"

#include "CDBException.h"
#include "DatabaseUtility.h"

namespace {

unsigned char byteOf(const CRecordSet& set, const char* column)
{
    return static_cast<unsigned char>(set.Long(QLatin1String(column)));
}
int shortOf(const CRecordSet& set, const char* column)
{
    return static_cast<short>(set.Long(QLatin1String(column)));
}
int longOf(const CRecordSet& set, const char* column)
{
    return static_cast<int>(set.Long(QLatin1String(column)));
}
float singleOf(const CRecordSet& set, const char* column)
{
    return static_cast<float>(set.Double(QLatin1String(column)));
}

CCorvexNVFields fieldFromRow(const CRecordSet& set)
{
    CCorvexNVFields f;
    f.Field_Name = set.Text(QStringLiteral("Field_Name"));
    f.Data_Type = set.Text(QStringLiteral("Data_Type"));
    f.Byte_Offset = shortOf(set, "Byte_Offset");
    f.BitFieldOffset = byteOf(set, "BitFieldOffset");
    f.Size = byteOf(set, "Size");
    f.SNVT_Type = shortOf(set, "SNVT_Type");
    f.Scale2 = byteOf(set, "Scale2");
    f.Engg_Units = shortOf(set, "Engg_Units");
    f.FieldDataType = byteOf(set, "FieldDataType");
    f.FieldAliasName = set.Text(QStringLiteral("FieldAliasName"));
    f.CAREFID = longOf(set, "CAREFID");
    f.ChangeType = byteOf(set, "ChangeType");
    f.Properties = longOf(set, "Properties");
    f.LowLimit = singleOf(set, "LowLimit");
    f.HighLimit = singleOf(set, "HighLimit");
    f.Scaling = singleOf(set, "Scaling");
    f.ObjectID = shortOf(set, "ObjectID");
    f.AttributeID = shortOf(set, "AttributeID");
    return f;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString fieldKey(const QString& nvName, const QString& fieldName)
{
    return nvName.toCaseFolded() + QChar(0) + fieldName.toCaseFolded();
}

} // namespace

// --- The cache ---

void CGenericDaoDatabase::BuildFieldCache()
{
    m_pFieldSet->SetSort(
        QStringLiteral("\"Controller_Type_ID\" ASC, \"NVName\" ASC, \"Byte_Offset\" ASC, \"BitFieldOffset\" ASC, rowid"));
    m_pFieldSet->SetFilter(QStringLiteral("\"Controller_Type_ID\" = ?"), {m_nControllerType});
    m_pFieldSet->Requery();
    m_FieldCache.clear();
    m_FieldIndex.clear();
    try {
        for (m_pFieldSet->MoveFirst(); !m_pFieldSet->IsEOF(); m_pFieldSet->MoveNext()) {
            QString nvName = m_pFieldSet->Text(QStringLiteral("NVName"));
            // A new entry starts wherever the name changes, letter case included.
            if (m_FieldCache.empty() || m_FieldCache.back().NVName != nvName) {
                NVFieldCacheEntry entry;
                entry.NVName = nvName;
                entry.ControllerType = byteOf(*m_pFieldSet, "Controller_Type_ID");
                m_FieldCache.push_back(std::move(entry));
            }
            m_FieldCache.back().Fields.push_back(fieldFromRow(*m_pFieldSet));
        }
        for (int e = 0; e < int(m_FieldCache.size()); ++e) {
            const NVFieldCacheEntry& entry = m_FieldCache[size_t(e)];
            for (int f = 0; f < int(entry.Fields.size()); ++f) {
                QString key = fieldKey(entry.NVName, entry.Fields[size_t(f)].Field_Name);
                if (!m_FieldIndex.contains(key))
                    m_FieldIndex.insert(key, {e, f});
            }
        }
    } catch (const std::bad_alloc&) {
        m_FieldCache.clear();
        m_FieldIndex.clear();
        WriteDatabaseTrace(QStringLiteral("Field layouts of the catalogue could not be cached: ") + m_strPath);
    }
}

const NVFieldCacheEntry* CGenericDaoDatabase::FindCacheEntry(const QString& nvName) const
{
    for (const auto& entry : m_FieldCache)
        if (sameName(entry.NVName, nvName))
            return &entry;
    return nullptr;
}

const CCorvexNVFields* CGenericDaoDatabase::FindCachedField(const QString& nvName, const QString& fieldName) const
{
    auto it = m_FieldIndex.constFind(fieldKey(nvName, fieldName));
    if (it == m_FieldIndex.constEnd())
        return nullptr;
    return &m_FieldCache[size_t(it->first)].Fields[size_t(it->second)];
}

// --- Look-ups in the cache ---

int CCorvexGenericDatabase::GetNVFieldsDetailsFromGenDBS(NVFieldDetails& f)
{
    if (!GetDatabase(f.Controller_Type_ID))
        return 0;
    const CCorvexNVFields* field = m_pCurrentDatabase->FindCachedField(f.NVName, f.Field_Name);
    if (!field)
        return 0;
    QString name = f.Field_Name;
    CopyFieldDetails(*field, f);
    f.Field_Name = name; // the caller's spelling stays
    return 1;
}

int CCorvexGenericDatabase::GetNVFieldsDetails(NVFieldDetails& f)
{
    if (!GetDatabase(f.Controller_Type_ID))
        return 0;
    const NVFieldCacheEntry* entry = m_pCurrentDatabase->FindCacheEntry(f.NVName);
    if (!entry)
        return 0;
    for (const auto& field : entry->Fields) {
        if (field.Byte_Offset == f.Byte_Offset && field.BitFieldOffset == f.BitFieldOffset) {
            CopyFieldDetails(field, f);
            return 1;
        }
    }
    return 0;
}

int CCorvexGenericDatabase::GetNVField(QString nv, unsigned char byteOffset, unsigned char bitOffset,
                                       unsigned char type, QString& fieldName)
{
    if (!GetDatabase(type))
        return 0;
    const NVFieldCacheEntry* entry = m_pCurrentDatabase->FindCacheEntry(nv);
    if (!entry)
        return 0;
    for (const auto& field : entry->Fields) {
        if (field.Byte_Offset == byteOffset && field.BitFieldOffset == bitOffset) {
            fieldName = field.Field_Name;
            return 1;
        }
    }
    return 0;
}

int CCorvexGenericDatabase::GetNVFields(unsigned char type, QString nv, QStringList& fields)
{
    if (!GetDatabase(type))
        return 0;
    const NVFieldCacheEntry* entry = m_pCurrentDatabase->FindCacheEntry(nv);
    if (!entry)
        return 0;
    for (const auto& field : entry->Fields)
        fields << field.Field_Name;
    return 1;
}

int CCorvexGenericDatabase::GetNVFieldAliasNames(unsigned char type, QString nv, QStringList& aliases)
{
    if (!GetDatabase(type))
        return 0;
    const NVFieldCacheEntry* entry = m_pCurrentDatabase->FindCacheEntry(nv);
    if (!entry)
        return 0;
    for (const auto& field : entry->Fields)
        if (field.Properties != 0)
            aliases << field.FieldAliasName;
    return 1;
}

int CCorvexGenericDatabase::GetAllFieldAliasNamesforGivenNV(unsigned char type, QString nv, QStringList& aliases)
{
    try {
        if (!GetDatabase(type))
            return 0;
        const NVFieldCacheEntry* entry = m_pCurrentDatabase->FindCacheEntry(nv);
        if (!entry)
            return 0;
        for (const auto& field : entry->Fields)
            aliases << field.FieldAliasName;
        return 1;
    } catch (...) {
        return 0;
    }
}

int CCorvexGenericDatabase::GetAllFieldAliasNamesForADevice(unsigned char type, QStringList& aliases)
{
    if (!GetDatabase(type))
        return 0;
    for (const auto& entry : m_pCurrentDatabase->m_FieldCache) {
        if (entry.ControllerType != type)
            break;
        for (const auto& field : entry.Fields)
            if (field.Properties != 0)
                aliases << field.FieldAliasName;
    }
    return 1;
}

int CCorvexGenericDatabase::GetNVFieldDetailsFromAliasName(unsigned char type, QString alias, NVFieldDetails& f)
{
    if (!GetDatabase(type))
        return 0;
    for (const auto& entry : m_pCurrentDatabase->m_FieldCache) {
        for (const auto& field : entry.Fields) {
            if (sameName(field.FieldAliasName, alias)) {
                f.NVName = entry.NVName;
                CopyFieldDetails(field, f);
                return 1;
            }
        }
    }
    return 0;
}

int CCorvexGenericDatabase::GetFieldDetailsFromObjectAttributeIDs(unsigned char type, int& object, int& attribute,
                                                                  NVFieldDetails& f)
{
    if (!GetDatabase(type))
        return 0;
    for (const auto& entry : m_pCurrentDatabase->m_FieldCache) {
        for (const auto& field : entry.Fields) {
            if (field.ObjectID == object && field.AttributeID == attribute) {
                f.NVName = entry.NVName;
                CopyFieldDetails(field, f);
                return 1;
            }
        }
    }
    return 0;
}

int CCorvexGenericDatabase::GetFieldAliasName(int object, int attribute, unsigned char type, QString& alias)
{
    if (!GetDatabase(type))
        return 0;
    for (const auto& entry : m_pCurrentDatabase->m_FieldCache) {
        for (const auto& field : entry.Fields) {
            if (field.ObjectID == object && field.AttributeID == attribute) {
                alias = field.FieldAliasName;
                return 1;
            }
        }
    }
    return 0;
}

int CCorvexGenericDatabase::GetControllerOutputNvsFromObjectID(unsigned char type, int object, QStringList& nvs)
{
    if (!GetDatabase(type))
        return 0;
    for (const auto& entry : m_pCurrentDatabase->m_FieldCache)
        if (!entry.Fields.empty() && entry.Fields.front().ObjectID == object)
            nvs << entry.NVName;
    return 1;
}

// --- Look-ups in the field table ---

int CCorvexGenericDatabase::GetContNV_FieldNames(int object, int attribute, unsigned char type, QString& nv,
                                                 QString& field)
{
    if (!GetDatabase(type))
        return 0;
    CRecordSet& set = *m_pCurrentDatabase->m_pFieldSet;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        if (shortOf(set, "AttributeID") == attribute && shortOf(set, "ObjectID") == object
            && byteOf(set, "Controller_Type_ID") == type) {
            nv = set.Text(QStringLiteral("NVName"));
            field = set.Text(QStringLiteral("Field_Name"));
            return 1;
        }
    }
    return 0;
}

int CCorvexGenericDatabase::GetNVFieldsDetailsFromGenDBSUsingFieldIndex(NVFieldDetails& f, int n)
{
    if (!GetDatabase(f.Controller_Type_ID))
        return 0;
    if (n < 0)
        return 0;
    CRecordSet set(Current(), QStringLiteral("Controller_Field"));
    set.SetFilter(QStringLiteral("\"Controller_Type_ID\" = ? AND \"NVName\" = ?"), {f.Controller_Type_ID, f.NVName});
    set.SetSort(QStringLiteral("\"Byte_Offset\", \"BitFieldOffset\", rowid"));
    set.Open();
    if (n >= set.GetRecordCount())
        return 0;
    set.SetPosition(n);
    CopyFieldDetails(fieldFromRow(set), f);
    return 1;
}

int CCorvexGenericDatabase::RemoveEmptySpaces(int type)
{
    if (!GetDatabase(static_cast<unsigned char>(type)))
        return 0;
    CTransaction tx(Current());
    CRecordSet set(Current(), QStringLiteral("Controller_Field"));
    set.SetFilter(QStringLiteral("\"Controller_Type_ID\" = ?"), {type});
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        set.Edit();
        set.SetValue(QStringLiteral("NVName"), set.Text(QStringLiteral("NVName")).trimmed());
        set.SetValue(QStringLiteral("Field_Name"), set.Text(QStringLiteral("Field_Name")).trimmed());
        set.Update();
    }
    tx.Commit();
    return 1;
}
