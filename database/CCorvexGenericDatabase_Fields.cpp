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

char16_t foldAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Hashes the name's UTF-16 units as QString::toCaseFolded() folds them, into hash.
void addFolded(QStringView name, size_t& hash)
{
    auto add = [&hash](char16_t unit) { hash = (hash ^ unit) * 1099511628211ull; };
    const size_t start = hash;
    for (QChar c : name) {
        if (c.unicode() >= 0x80) {
            hash = start;
            for (QChar folded : name.toString().toCaseFolded())
                add(folded.unicode());
            return;
        }
        add(foldAscii(c.unicode()));
    }
}

bool sameFolded(QStringView a, QStringView b)
{
    if (a == b)
        return true;
    if (a.size() == b.size()) {
        qsizetype i = 0;
        for (; i < a.size(); ++i) {
            char16_t x = a[i].unicode(), y = b[i].unicode();
            if (x >= 0x80 || y >= 0x80)
                break;
            if (foldAscii(x) != foldAscii(y))
                return false;
        }
        if (i == a.size())
            return true;
    }
    // Beyond ASCII a fold may change a name's length, so only the folded copies can tell.
    return a.toString().toCaseFolded() == b.toString().toCaseFolded();
}

} // namespace

// --- The cache ---

void CGenericDaoDatabase::BuildFieldCache()
{
    m_pFieldSet->SetSort(
        QStringLiteral("\"Controller_Type_ID\" ASC, \"NVName\" ASC, \"Byte_Offset\" ASC, \"BitFieldOffset\" ASC, rowid"));
    m_pFieldSet->SetFilter(QStringLiteral("\"Controller_Type_ID\" = ?"), {m_nControllerType});
    m_pFieldSet->Requery();
    m_FieldIndex.clear();
    m_FieldCache.clear();
    BumpLayoutGeneration();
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
        // The cache is complete: the keys may now view its names. Walking it in order keeps the
        // first of equal names.
        for (const NVFieldCacheEntry& entry : m_FieldCache) {
            NVFieldIndex& fields = m_FieldIndex[NVFoldedName(entry.NVName)];
            for (const CCorvexNVFields& field : entry.Fields)
                fields.m_Fields.emplace(NVFoldedName(field.Field_Name), &field);
        }
    } catch (const std::bad_alloc&) {
        m_FieldIndex.clear();
        m_FieldCache.clear();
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

const NVFieldIndex* CGenericDaoDatabase::FindFieldIndex(const QString& nvName) const
{
    auto it = m_FieldIndex.find(NVFoldedName(nvName));
    return it == m_FieldIndex.end() ? nullptr : &it->second;
}

const CCorvexNVFields* CGenericDaoDatabase::FindCachedField(const QString& nvName, const QString& fieldName) const
{
    const NVFieldIndex* fields = FindFieldIndex(nvName);
    return fields ? fields->Find(fieldName) : nullptr;
}

NVFoldedName::NVFoldedName(QStringView name) : text(name), hash(1469598103934665603ull)
{
    addFolded(text, hash);
}

bool NVFoldedName::Equal::operator()(const NVFoldedName& a, const NVFoldedName& b) const noexcept
{
    return a.hash == b.hash && sameFolded(a.text, b.text);
}

const CCorvexNVFields* NVFieldIndex::Find(const QString& fieldName) const
{
    auto it = m_Fields.find(NVFoldedName(fieldName));
    return it == m_Fields.end() ? nullptr : it->second;
}

// --- Look-ups in the cache ---

const CCorvexNVFields* CCorvexGenericDatabase::FindNVField(unsigned char type, const QString& nvName,
                                                           const QString& fieldName)
{
    if (!GetDatabase(type))
        return nullptr;
    return m_pCurrentDatabase->FindCachedField(nvName, fieldName);
}

const NVFieldIndex* CCorvexGenericDatabase::FindNVFieldIndex(unsigned char type, const QString& nvName)
{
    if (!GetDatabase(type))
        return nullptr;
    return m_pCurrentDatabase->FindFieldIndex(nvName);
}

int CCorvexGenericDatabase::GetNVFieldsDetailsFromGenDBS(NVFieldDetails& f)
{
    const CCorvexNVFields* field = FindNVField(f.Controller_Type_ID, f.NVName, f.Field_Name);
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
