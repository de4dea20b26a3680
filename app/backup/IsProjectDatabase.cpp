#include "IsProjectDatabase.h"

#include "CCorvexDatabase.h"
#include "CDBException.h"
#include "DriveInfo.h"

#include <QFile>

int IsProjectDatabase(const QString& path)
{
    try {
        CCorvexDatabase database;
        database.OpenFile(path, true);
        database.Query(QStringLiteral("select * from CommSettings"));
        database.CloseConnection();
        return 1;
    } catch (const CDBException&) {
        return 0;
    }
}

bool IsRestorableSource(const QString& path)
{
    return GetDriveInfo(path).kind == DriveKind::Removable || !QFile(path).open(QIODevice::ReadOnly) ||
           IsProjectDatabase(path) != 0;
}
