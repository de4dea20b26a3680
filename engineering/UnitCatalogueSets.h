#pragma once
// Record sets over the three tables of the units database, read forward once in their fixed order.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Common walk over one query; the derived set names the query and copies the columns of a row.
class CUnitsTableSet {
public:
    explicit CUnitsTableSet(const QSqlDatabase& db);
    virtual ~CUnitsTableSet() = default;

    // False when the table cannot be read.
    bool Open();
    bool IsEOF() const { return m_eof; }
    void MoveNext();

protected:
    virtual QString GetDefaultSQL() const = 0;
    virtual void DoFieldExchange(const QSqlQuery& row) = 0;

private:
    void Fetch();

    QSqlQuery m_query;
    bool m_eof = true;
};

class CConversionDataSet : public CUnitsTableSet {
public:
    using CUnitsTableSet::CUnitsTableSet;
    long m_Index = 0;
    unsigned char m_FromIndex = 0;
    unsigned char m_ToIndex = 0;
    double m_Factor = 0.0;
    double m_Offset = 0.0;

protected:
    QString GetDefaultSQL() const override;
    void DoFieldExchange(const QSqlQuery& row) override;
};

class CMeasurementTypesSet : public CUnitsTableSet {
public:
    using CUnitsTableSet::CUnitsTableSet;
    long m_Index = 0;
    QString m_Name;
    unsigned char m_VelmoraType = 0;

protected:
    QString GetDefaultSQL() const override;
    void DoFieldExchange(const QSqlQuery& row) override;
};

class CEngineeringUnitsSet : public CUnitsTableSet {
public:
    using CUnitsTableSet::CUnitsTableSet;
    long m_Index = 0;
    unsigned char m_EnggUnitIndex = 0;
    QString m_Name;
    QString m_AlternateName;
    unsigned char m_SNVT_Type = 0;
    long m_EnggUnitType = 0;
    bool m_DefaultNative = false;
    long m_Precision = 0;
    unsigned char m_VelmoraType = 0;

protected:
    QString GetDefaultSQL() const override;
    void DoFieldExchange(const QSqlQuery& row) override;
};
