#include "CRecordSet.h"

#include "CCorvexDatabase.h"
#include "CDBException.h"

#include <QSqlField>
#include <QSqlQuery>

namespace {
const QString kRowId = QStringLiteral("__rowid__");

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace('"', QLatin1String("\"\""));
    return '"' + s + '"';
}

// Two stored values are the same when both are null, or numerically equal, or equal as text
// (case counts: a change of case is a change).
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() || a.toString() == b.toString();
    bool okA = false, okB = false;
    double da = a.toDouble(&okA), db = b.toDouble(&okB);
    bool numericA = a.typeId() != QMetaType::QString, numericB = b.typeId() != QMetaType::QString;
    if (okA && okB && (numericA || numericB))
        return da == db;
    return a.toString() == b.toString();
}
} // namespace

CRecordSet::CRecordSet(CCorvexDatabase& db, QString table) : m_db(db), m_table(std::move(table)) {}

void CRecordSet::SetFilter(const QString& filter, const QVariantList& binds)
{
    m_filter = filter;
    m_binds = binds;
}

bool CRecordSet::Open()
{
    QString sql = QStringLiteral("SELECT rowid AS \"%1\", * FROM %2").arg(kRowId, quoted(m_table));
    if (!m_filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_filter;
    sql += QStringLiteral(" ORDER BY ") + (m_sort.isEmpty() ? QStringLiteral("rowid") : m_sort);
    QSqlQuery query = m_db.Query(sql, m_binds);
    m_shape = query.record();
    m_rows.clear();
    while (query.next())
        m_rows.push_back(query.record());
    query.finish();
    m_current = 0;
    m_open = true;
    m_mode = Mode::None;
    return true;
}

void CRecordSet::Close()
{
    m_rows.clear();
    m_open = false;
    m_mode = Mode::None;
}

void CRecordSet::MoveNext()
{
    if (m_current < int(m_rows.size()))
        ++m_current;
}

void CRecordSet::MovePrev()
{
    if (m_current >= 0)
        --m_current;
}

const QSqlRecord& CRecordSet::CurrentRecord() const
{
    if (m_mode != Mode::None)
        return m_pending;
    if (m_current < 0 || m_current >= int(m_rows.size()))
        throw CDBException(QStringLiteral("No current record."));
    return m_rows[size_t(m_current)];
}

QVariant CRecordSet::Value(const QString& column) const
{
    const QSqlRecord& record = CurrentRecord();
    int index = record.indexOf(column);
    if (index < 0)
        throw CDBException(QStringLiteral("Column '%1' is not in table '%2'.").arg(column, m_table));
    return record.value(index);
}

qint64 CRecordSet::RowId() const
{
    if (m_current < 0 || m_current >= int(m_rows.size()))
        return -1;
    return m_rows[size_t(m_current)].value(kRowId).toLongLong();
}

void CRecordSet::AddNew()
{
    if (!m_open)
        Open();
    m_pending = m_shape;
    for (int i = 0; i < m_pending.count(); ++i)
        m_pending.setNull(i);
    m_changed.clear();
    m_mode = Mode::Adding;
}

void CRecordSet::Edit()
{
    m_mode = Mode::None;
    m_pending = CurrentRecord();
    m_changed.clear();
    m_mode = Mode::Editing;
}

void CRecordSet::SetValue(const QString& column, const QVariant& value)
{
    if (m_mode == Mode::None)
        throw CDBException(QStringLiteral("SetValue outside AddNew or Edit."));
    int index = m_pending.indexOf(column);
    if (index < 0 || column == kRowId)
        throw CDBException(QStringLiteral("Column '%1' is not in table '%2'.").arg(column, m_table));
    QString name = m_pending.fieldName(index);
    if (m_mode == Mode::Editing && sameValue(m_rows[size_t(m_current)].value(index), value)) {
        m_pending.setValue(index, m_rows[size_t(m_current)].value(index));
        std::erase(m_changed, name);
        return;
    }
    m_pending.setValue(index, value);
    if (std::find(m_changed.begin(), m_changed.end(), name) == m_changed.end())
        m_changed.push_back(name);
}

QSqlRecord CRecordSet::ReadRow(qint64 rowId)
{
    QSqlQuery query = m_db.Query(
        QStringLiteral("SELECT rowid AS \"%1\", * FROM %2 WHERE rowid = ?").arg(kRowId, quoted(m_table)), {rowId});
    QSqlRecord record = query.next() ? query.record() : QSqlRecord();
    query.finish();
    return record;
}

bool CRecordSet::Update()
{
    if (m_mode == Mode::None)
        return false;
    Mode mode = m_mode;
    m_mode = Mode::None;
    if (mode == Mode::Editing && m_changed.empty())
        return false;

    QVariantList binds;
    for (const QString& column : m_changed)
        binds << m_pending.value(column);

    if (mode == Mode::Adding) {
        QString sql;
        if (m_changed.empty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_table));
        } else {
            QStringList columns, marks;
            for (const QString& column : m_changed) {
                columns << quoted(column);
                marks << QStringLiteral("?");
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(m_table), columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        }
        QSqlQuery query = m_db.Query(sql, binds);
        qint64 rowId = query.lastInsertId().toLongLong();
        query.finish();
        m_rows.push_back(ReadRow(rowId));
        m_current = int(m_rows.size()) - 1;
        return true;
    }

    QStringList sets;
    for (const QString& column : m_changed)
        sets << quoted(column) + QStringLiteral(" = ?");
    binds << RowId();
    m_db.ExecuteSQL(
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoted(m_table), sets.join(QLatin1String(", "))), binds);
    m_rows[size_t(m_current)] = ReadRow(RowId());
    return true;
}

void CRecordSet::CancelUpdate()
{
    m_mode = Mode::None;
    m_changed.clear();
}

void CRecordSet::Delete()
{
    qint64 rowId = RowId();
    if (rowId < 0)
        throw CDBException(QStringLiteral("No current record."));
    m_db.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(m_table)), {rowId});
    m_rows.erase(m_rows.begin() + m_current);
}
