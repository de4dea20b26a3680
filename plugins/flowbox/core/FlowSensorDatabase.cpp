#include "FlowSensorDatabase.h"

#include "DatabaseUtility.h"
#include "Paths.h"
#include "TextNumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace flowbox {

namespace {

const QString kConnection = QStringLiteral("flowbox-flow-sensors");
const QString kTable = QStringLiteral("\"Vav2FlowPickup\"");

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS \"Vav2FlowPickup\" (\"Sensr_ID\" INTEGER PRIMARY KEY AUTOINCREMENT, "
    "\"Sensro_Name\" TEXT COLLATE NOCASE NOT NULL DEFAULT '', "
    "\"Diff_Press_1\" TEXT NOT NULL DEFAULT '0.000000', \"Diff_Press_2\" TEXT NOT NULL DEFAULT '0.000000', "
    "\"Diff_Press_3\" TEXT NOT NULL DEFAULT '0.000000', \"Diff_Press_4\" TEXT NOT NULL DEFAULT '0.000000', "
    "\"Diff_Press_5\" TEXT NOT NULL DEFAULT '0.000000', \"Diff_Press_6\" TEXT NOT NULL DEFAULT '0.000000', "
    "\"Diff_Press_7\" TEXT NOT NULL DEFAULT '0.000000', \"Diff_Press_8\" TEXT NOT NULL DEFAULT '0.000000', "
    "\"Diff_Press_9\" TEXT NOT NULL DEFAULT '0.000000', \"Diff_Press_10\" TEXT NOT NULL DEFAULT '0.000000', "
    "\"Valocity_1\" TEXT NOT NULL DEFAULT '0.000000', \"Valocity_2\" TEXT NOT NULL DEFAULT '0.000000', "
    "\"Valocity_3\" TEXT NOT NULL DEFAULT '0.000000', \"Valocity_4\" TEXT NOT NULL DEFAULT '0.000000', "
    "\"Valocity_5\" TEXT NOT NULL DEFAULT '0.000000', \"Valocity_6\" TEXT NOT NULL DEFAULT '0.000000', "
    "\"Valocity_7\" TEXT NOT NULL DEFAULT '0.000000', \"Valocity_8\" TEXT NOT NULL DEFAULT '0.000000', "
    "\"Valocity_9\" TEXT NOT NULL DEFAULT '0.000000', \"Valocity_10\" TEXT NOT NULL DEFAULT '0.000000')",
    "CREATE UNIQUE INDEX IF NOT EXISTS \"Vav2FlowPickup_Sensro_Name\" ON \"Vav2FlowPickup\" "
    "(\"Sensro_Name\" COLLATE NOCASE)",
};

QString PointColumns()
{
    QStringList columns;
    for (int n = 1; n <= kPickupPoints; ++n)
        columns << QStringLiteral("\"Diff_Press_%1\"").arg(n);
    for (int n = 1; n <= kPickupPoints; ++n)
        columns << QStringLiteral("\"Valocity_%1\"").arg(n);
    return columns.join(QStringLiteral(", "));
}

QVariantList PointValues(const SensorTable& table)
{
    QVariantList values;
    for (float pressure : table.pressure)
        values << QString::asprintf("%f", double(pressure));
    for (float velocity : table.velocity)
        values << QString::asprintf("%f", double(velocity));
    return values;
}

// One connection for one operation, to the user's copy, which is made first when it is missing.
class Connection {
public:
    Connection()
    {
        const QString path = CFlowSensorDatabase::Path();
        const bool made = !QFileInfo(path).isFile();
        if (made) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            if (QFileInfo(CFlowSensorDatabase::ShippedPath()).isFile() &&
                QFile::copy(CFlowSensorDatabase::ShippedPath(), path))
                QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(path);
        if (!db.open()) {
            m_error = db.lastError().text();
            return;
        }
        for (const char* statement : kSchema)
            if (QSqlQuery query(db); !query.exec(QLatin1String(statement))) {
                m_error = query.lastError().text();
                return;
            }
        m_open = true;
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(kConnection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool IsOpen() const { return m_open; }
    const QString& Error() const { return m_error; }
    // The statement run with its values bound; false with the engine's text in Error().
    bool Run(QSqlQuery& query, const QString& statement, const QVariantList& binds = {})
    {
        query = QSqlQuery(QSqlDatabase::database(kConnection, false));
        if (!query.prepare(statement)) {
            m_error = query.lastError().text();
            return false;
        }
        for (const QVariant& value : binds)
            query.addBindValue(value);
        if (!query.exec()) {
            m_error = query.lastError().text();
            return false;
        }
        return true;
    }

private:
    bool m_open = false;
    QString m_error;
};

} // namespace

QString CFlowSensorDatabase::Path()
{
    return platform::dataDirectory() + QStringLiteral("/Database/") + FileName();
}

QString CFlowSensorDatabase::ShippedPath()
{
    return GetModuleDirectory() + QStringLiteral("/Database/") + FileName();
}

bool CFlowSensorDatabase::Fail(const QString& why)
{
    m_strError = why;
    return false;
}

QStringList CFlowSensorDatabase::Names()
{
    m_strError.clear();
    Connection connection;
    QStringList names;
    QSqlQuery query;
    if (!connection.IsOpen() ||
        !connection.Run(query, QStringLiteral("SELECT \"Sensro_Name\" FROM %1 ORDER BY \"Sensr_ID\"").arg(kTable))) {
        Fail(connection.Error());
        return names;
    }
    while (query.next())
        names << query.value(0).toString();
    return names;
}

std::optional<SensorTable> CFlowSensorDatabase::Find(const QString& name)
{
    m_strError.clear();
    Connection connection;
    QSqlQuery query;
    if (!connection.IsOpen() ||
        !connection.Run(query,
                        QStringLiteral("SELECT %1 FROM %2 WHERE \"Sensro_Name\" = ? ORDER BY \"Sensr_ID\" LIMIT 1")
                            .arg(PointColumns(), kTable),
                        {name})) {
        Fail(connection.Error());
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    SensorTable table;
    for (int i = 0; i < kPickupPoints; ++i) {
        table.pressure[size_t(i)] = float(pluginkit::LeadingNumber(query.value(i).toString()));
        table.velocity[size_t(i)] = float(pluginkit::LeadingNumber(query.value(kPickupPoints + i).toString()));
    }
    return table;
}

bool CFlowSensorDatabase::Add(const QString& name, const SensorTable& table)
{
    m_strError.clear();
    Connection connection;
    QSqlQuery query;
    QString places = QStringLiteral("?");
    for (int i = 0; i < 2 * kPickupPoints; ++i)
        places += QStringLiteral(", ?");
    if (!connection.IsOpen() ||
        !connection.Run(query,
                        QStringLiteral("INSERT INTO %1 (\"Sensro_Name\", %2) VALUES (%3)")
                            .arg(kTable, PointColumns(), places),
                        QVariantList{name} + PointValues(table)))
        return Fail(connection.Error());
    return true;
}

bool CFlowSensorDatabase::Store(const QString& name, const SensorTable& table)
{
    m_strError.clear();
    {
        Connection connection;
        QSqlQuery query;
        QStringList sets;
        for (const QString& column : PointColumns().split(QStringLiteral(", ")))
            sets << column + QStringLiteral(" = ?");
        if (!connection.IsOpen() ||
            !connection.Run(query,
                            QStringLiteral("UPDATE %1 SET %2 WHERE \"Sensro_Name\" = ?").arg(kTable, sets.join(", ")),
                            PointValues(table) + QVariantList{name}))
            return Fail(connection.Error());
        if (query.numRowsAffected() > 0)
            return true;
    }
    return Add(name, table);
}

bool CFlowSensorDatabase::Remove(const QString& name)
{
    m_strError.clear();
    Connection connection;
    QSqlQuery query;
    if (!connection.IsOpen() ||
        !connection.Run(query, QStringLiteral("DELETE FROM %1 WHERE \"Sensro_Name\" = ?").arg(kTable), {name}))
        return Fail(connection.Error());
    return query.numRowsAffected() > 0;
}

} // namespace flowbox
