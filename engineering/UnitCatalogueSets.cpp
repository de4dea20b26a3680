#include "UnitCatalogueSets.h"

#include <QVariant>

CUnitsTableSet::CUnitsTableSet(const QSqlDatabase& db)
    : m_query(db)
{
    m_query.setForwardOnly(true);
}

bool CUnitsTableSet::Open()
{
    if (!m_query.prepare(GetDefaultSQL()) || !m_query.exec())
        return false;
    Fetch();
    return true;
}

void CUnitsTableSet::MoveNext()
{
    if (!m_eof)
        Fetch();
}

void CUnitsTableSet::Fetch()
{
    m_eof = !m_query.next();
    if (!m_eof)
        DoFieldExchange(m_query);
}

// Rows of equal "Index" keep the order in which the catalogue lists them.
QString CConversionDataSet::GetDefaultSQL() const
{
    return QStringLiteral(R"(SELECT "Index", "FromIndex", "ToIndex", "Factor", "Offset")"
                          R"( FROM "EnggUnitsConversion" ORDER BY "Index", "ID")");
}

void CConversionDataSet::DoFieldExchange(const QSqlQuery& row)
{
    m_Index = long(row.value(0).toLongLong());
    m_FromIndex = static_cast<unsigned char>(row.value(1).toInt());
    m_ToIndex = static_cast<unsigned char>(row.value(2).toInt());
    m_Factor = row.value(3).toDouble();
    m_Offset = row.value(4).toDouble();
}

QString CMeasurementTypesSet::GetDefaultSQL() const
{
    return QStringLiteral(R"(SELECT "Index", "Name", "VelmoraType" FROM "MeasurementTypes")"
                          R"( WHERE "VelmoraType" = 1 ORDER BY "Index", "ID")");
}

void CMeasurementTypesSet::DoFieldExchange(const QSqlQuery& row)
{
    m_Index = long(row.value(0).toLongLong());
    m_Name = row.value(1).toString();
    m_VelmoraType = static_cast<unsigned char>(row.value(2).toInt());
}

QString CEngineeringUnitsSet::GetDefaultSQL() const
{
    return QStringLiteral(R"(SELECT "Index", "EnggUnitIndex", "Name", "AlternateName", "SNVT_Type",)"
                          R"( "EnggUnitType", "DefaultNative", "Precision", "VelmoraType")"
                          R"( FROM "EngineeringUnits" WHERE "VelmoraType" = 1 ORDER BY "Index", "ID")");
}

void CEngineeringUnitsSet::DoFieldExchange(const QSqlQuery& row)
{
    m_Index = long(row.value(0).toLongLong());
    m_EnggUnitIndex = static_cast<unsigned char>(row.value(1).toInt());
    m_Name = row.value(2).toString();
    m_AlternateName = row.value(3).toString();
    m_SNVT_Type = static_cast<unsigned char>(row.value(4).toInt());
    m_EnggUnitType = long(row.value(5).toLongLong());
    m_DefaultNative = row.value(6).toInt() != 0;
    m_Precision = long(row.value(7).toLongLong());
    m_VelmoraType = static_cast<unsigned char>(row.value(8).toInt());
}
