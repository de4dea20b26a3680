#include "IsProjectDatabase.h"

#include "CCorvexDatabase.h"
#include "CDBException.h"
#include "DriveInfo.h"

#include <QFile>

int IsProjectDatabase(const QString& path, QString* reason)
{
    try {
        CCorvexDatabase database;
        database.OpenFile(path, true);
        database.Query(QStringLiteral("select * from CommSettings"));
        database.CloseConnection();
        return 1;
    } catch (const CDBException& error) {
        if (reason)
            *reason = error.m_strError;
        return 0;
    }
}

bool IsRestorableSource(const QString& path, QString* reason)
{
    return GetDriveInfo(path).kind == DriveKind::Removable || !QFile(path).open(QIODevice::ReadOnly) ||
           IsProjectDatabase(path, reason) != 0;
}
