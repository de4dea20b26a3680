#include "IsProjectDatabase.h"

#include "CCorvexDatabase.h"
#include "CDBException.h"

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
