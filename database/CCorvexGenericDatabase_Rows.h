#pragma once
// Reading catalogue rows: one query per call, conditions from numbers and bound text, rows in the
// table's stored order unless a sort is given. Column kinds follow the catalogue format: byte columns
// read as unsigned 8-bit, 16-bit columns are widened with their sign.
#include "CCorvexDatabase.h"
#include "ControllerModels.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace catalogue {

// The master catalogue ("Generic.mdb", with the list of projects) is kept under the placeholder type.
inline constexpr unsigned char kMasterCatalogue = ctype::Placeholder;

// SELECT * FROM "table" [WHERE condition] ORDER BY sort (default: stored order).
inline QSqlQuery Select(CCorvexDatabase& db, const QString& table, const QString& condition = {},
                        const QVariantList& binds = {}, const QString& sort = {})
{
    QString sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table);
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    sql += QStringLiteral(" ORDER BY ") + (sort.isEmpty() ? QStringLiteral("rowid") : sort);
    return db.Query(sql, binds);
}

inline unsigned char Byte(const QSqlQuery& q, const char* column)
{
    return static_cast<unsigned char>(q.value(QLatin1String(column)).toLongLong());
}
inline int Short(const QSqlQuery& q, const char* column)
{
    return static_cast<short>(q.value(QLatin1String(column)).toLongLong());
}
inline int Long(const QSqlQuery& q, const char* column)
{
    return static_cast<int>(q.value(QLatin1String(column)).toLongLong());
}
inline double Real(const QSqlQuery& q, const char* column)
{
    return q.value(QLatin1String(column)).toDouble();
}
inline QString Text(const QSqlQuery& q, const char* column)
{
    return q.value(QLatin1String(column)).toString();
}

} // namespace catalogue
