#pragma once
// Reading catalogue rows: one query per call, conditions from numbers and bound text, rows in the
// table's stored order unless a sort is given. Column kinds follow the catalogue format: byte columns
// read as unsigned 8-bit, 16-bit columns are widened with their sign.
#include "CCorvexDatabase.h"
#include "CatalogueRecords.h"
#include "ControllerModels.h"

#include "CStatementRows.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <vector>

namespace catalogue {

// The master catalogue ("Generic.mdb", with the list of projects) is kept under the placeholder type.
inline constexpr unsigned char kMasterCatalogue = ctype::Placeholder;

// The rows of one catalogue query, read at once through the database's prepared statements (a
// catalogue is read for every NV of every download: parsing its SQL each time cost more than the LON
// request it served). Walked as a query is: next() before the first row.
class Rows {
public:
    bool next() { return ++m_current < int(m_rows.size()); }
    // The column's value in the current row; an unknown column or no current row gives an invalid value.
    QVariant value(QLatin1StringView column) const { return find(column); }
    QVariant value(const QString& column) const { return find(column); }

private:
    template <typename Name>
    QVariant find(const Name& column) const
    {
        if (m_current < 0 || m_current >= int(m_rows.size()))
            return {};
        const QVariantList& row = m_rows[size_t(m_current)];
        // Callers name columns as the catalogue spells them; other letter cases still match.
        for (size_t i = 0; i < m_names.size(); ++i) {
            if (m_names[i] == column)
                return row.value(qsizetype(i));
        }
        for (size_t i = 0; i < m_names.size(); ++i) {
            if (m_names[i].compare(column, Qt::CaseInsensitive) == 0)
                return row.value(qsizetype(i));
        }
        return {};
    }

    friend Rows Select(CCorvexDatabase&, const QString&, const QString&, const QVariantList&, const QString&);
    std::vector<QString> m_names;
    std::vector<QVariantList> m_rows;
    int m_current = -1;
};

// SELECT * FROM "table" [WHERE condition] ORDER BY sort (default: stored order).
inline Rows Select(CCorvexDatabase& db, const QString& table, const QString& condition = {},
                   const QVariantList& binds = {}, const QString& sort = {})
{
    QString sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table);
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    sql += QStringLiteral(" ORDER BY ") + (sort.isEmpty() ? QStringLiteral("rowid") : sort);
    Rows rows;
    db.Run(sql, binds, [&rows](CStatementRows& query) {
        const int count = query.columnCount();
        for (int i = 0; i < count; ++i)
            rows.m_names.push_back(query.columnName(i));
        while (query.next()) {
            QVariantList row;
            row.reserve(count);
            for (int i = 0; i < count; ++i)
                row.append(query.value(i));
            rows.m_rows.push_back(std::move(row));
        }
    });
    return rows;
}

// The text as a NOCASE column compares it: ASCII letters in either case are the same.
inline QString FoldedName(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    return folded;
}

inline unsigned char Byte(const Rows& q, const char* column)
{
    return static_cast<unsigned char>(q.value(QLatin1String(column)).toLongLong());
}
inline int Short(const Rows& q, const char* column)
{
    return static_cast<short>(q.value(QLatin1String(column)).toLongLong());
}
inline int Long(const Rows& q, const char* column)
{
    return static_cast<int>(q.value(QLatin1String(column)).toLongLong());
}
inline double Real(const Rows& q, const char* column)
{
    return q.value(QLatin1String(column)).toDouble();
}
inline QString Text(const Rows& q, const char* column)
{
    return q.value(QLatin1String(column)).toString();
}

} // namespace catalogue

// The "Controller_NV" rows of one type as the look-ups of one NV read them, in stored order, and the
// first row of each name, alias (as their NOCASE columns compare) and index.
struct CatalogueNVRows {
    CCorvexDatabase::ContentStamp stamp;
    std::vector<NetworkVariableDetails> rows;
    QHash<QString, int> byName, byAlias;
    QHash<int, int> byIndex;
};

// The names of one type's default file-variable contents ("Controller_File_Variable_Data"), folded as
// their NOCASE column compares.
struct CatalogueFVNames {
    CCorvexDatabase::ContentStamp stamp;
    QSet<QString> names;
};

