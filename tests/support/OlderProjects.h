#pragma once
// Project files as older releases wrote them, made from a copy of the build's template by the
// statements here (run in order on the open copy): tests of the restore's upgrades and repairs build
// their fixtures from these, never from binary files.
#include <QString>
#include <QStringList>

namespace olderprojects {

// The project record stamped with a release's version text ("04.06.10.00").
inline QStringList WithVersion(const QString& version)
{
    QString text = version;
    return {QStringLiteral("UPDATE \"Projects\" SET \"Version\" = '%1'").arg(text.replace('\'', "''"))};
}

// Release 1.5: no version or history in the project record, no host name or address of a network,
// neither default units nor extension records.
inline QStringList Release15()
{
    QStringList statements;
    for (const char* column : {"Version", "Created_Date", "Modified_Date", "Created_Version", "Application_ID",
                               "Modified_Application_Type"})
        statements << QStringLiteral("ALTER TABLE \"Projects\" DROP COLUMN \"%1\"").arg(QLatin1String(column));
    statements << QStringLiteral("ALTER TABLE \"Networks\" DROP COLUMN \"HostName\"")
               << QStringLiteral("ALTER TABLE \"Networks\" DROP COLUMN \"IPAddress\"")
               << QStringLiteral("DROP TABLE \"DefaultUnits\"") << QStringLiteral("DROP TABLE \"ExtenRec_Data\"");
    return statements;
}

// A release 3.x project: its version, a serial LON adapter still recorded as type 11 and VN31
// controllers whose alarm flags the caller sets.
inline QStringList Release3(const QString& version = QStringLiteral("03.00.04.00"))
{
    return WithVersion(version);
}

// A release before 4.6: no VN36B tables ("AlarmConfig" stands for them here) and "Controllers"
// without the later "ModelType" column.
inline QStringList Before46(const QString& version = QStringLiteral("04.05.00.00"))
{
    return WithVersion(version)
           << QStringLiteral("DROP TABLE \"AlarmConfig\"") << QStringLiteral("ALTER TABLE \"Controllers\" DROP COLUMN \"ModelType\"");
}

} // namespace olderprojects
