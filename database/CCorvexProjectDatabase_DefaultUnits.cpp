// Default engineering units per measure: look-ups by measure type or name, and the whole table.
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

namespace {

const QString kTable = QStringLiteral("DefaultUnits");

// Opens the set; a table that cannot be read is shown to the user and counts as "not found".
bool OpenOrReport(CRecordSet& set)
{
    try {
        return set.Open();
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return false;
    }
}

unsigned char Byte(const CRecordSet& set, const char* column)
{
    return static_cast<unsigned char>(set.Int(QString::fromLatin1(column)));
}

void SelectType(CRecordSet& set, unsigned char type)
{
    set.SetFilter(QStringLiteral("\"Index\" = %1").arg(int(type)));
}

void SelectName(CRecordSet& set, const QString& name)
{
    set.SetFilter(QStringLiteral("\"Name\" = ?"), {name});
}

int ReadUnits(CRecordSet& set, unsigned char& english, unsigned char& metric)
{
    if (!OpenOrReport(set) || set.IsEOF())
        return 0;
    english = Byte(set, "DefaultBritishUnit");
    metric = Byte(set, "DefaultMetricUnit");
    return 1;
}

} // namespace

int CCorvexProjectDatabase::GetMeasureTypeFromName(const QString& name, unsigned char& type)
{
    CRecordSet set(*this, kTable);
    SelectName(set, name);
    if (!OpenOrReport(set) || set.IsEOF())
        return 0;
    type = Byte(set, "Index");
    return 1;
}

int CCorvexProjectDatabase::GetMeasureNameFromType(unsigned char type, QString& name)
{
    CRecordSet set(*this, kTable);
    SelectType(set, type);
    if (!OpenOrReport(set) || set.IsEOF())
        return 0;
    name = set.Text("Name");
    return 1;
}

int CCorvexProjectDatabase::GetDefaultUnits(unsigned char type, unsigned char& english, unsigned char& metric)
{
    CRecordSet set(*this, kTable);
    SelectType(set, type);
    return ReadUnits(set, english, metric);
}

int CCorvexProjectDatabase::GetDefaultUnits(const QString& name, unsigned char& english, unsigned char& metric)
{
    CRecordSet set(*this, kTable);
    SelectName(set, name);
    return ReadUnits(set, english, metric);
}

int CCorvexProjectDatabase::GetAllDefaultUnits(QStringList& names, std::vector<unsigned char>& types,
                                               std::vector<unsigned char>& english, std::vector<unsigned char>& metric)
{
    CRecordSet set(*this, kTable);
    if (!OpenOrReport(set) || set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        names.append(set.Text("Name"));
        types.push_back(Byte(set, "Index"));
        english.push_back(Byte(set, "DefaultBritishUnit"));
        metric.push_back(Byte(set, "DefaultMetricUnit"));
    }
    return 1;
}

int CCorvexProjectDatabase::SetDefaultUnits(const QStringList& names, const std::vector<unsigned char>& types,
                                            const std::vector<unsigned char>& english,
                                            const std::vector<unsigned char>& metric)
{
    size_t count = size_t(names.size());
    if (types.size() < count || english.size() < count || metric.size() < count)
        return 0;
    try {
        CTransaction transaction(*this);
        ExecuteSQL(QStringLiteral("DELETE FROM \"DefaultUnits\""));
        CRecordSet set(*this, kTable);
        set.Open();
        for (size_t i = 0; i < count; ++i) {
            set.AddNew();
            set.SetValue("Name", names[qsizetype(i)]);
            set.SetValue("Index", int(types[i]));
            set.SetValue("DefaultBritishUnit", int(english[i]));
            set.SetValue("DefaultMetricUnit", int(metric[i]));
            set.Update();
        }
        if (!transaction.Commit())
            return 0;
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}
