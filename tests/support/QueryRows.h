#pragma once
// The rows of a query as text, each row's values joined by "|": how tests compare what a table holds.
#include "CCorvexDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace testsupport {

inline QStringList queryRows(CCorvexDatabase& db, const QString& sql, const QVariantList& binds = {})
{
    QStringList rows;
    QSqlQuery q = db.Query(sql, binds);
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace testsupport
