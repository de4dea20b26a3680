// A catalogue file of another release or damaged in transit: tables missing, columns missing or
// renamed. Opening it and every look-up must fail through a database error, never crash.
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "CDBException.h"
#include "MessageBox.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* work = nullptr;

const char* const kTables[] = {"Controller", "Controller_NV", "Controller_Field", "Config_NV", "Enum",
                               "Engg_Units", "ExtenRec_Type", "Controller_File_Variable_Info",
                               "Controller_monitoring", "ControllerAlarmsLog", "RemotePointSel",
                               "Logical_Object_Points", "Projects", "Networks"};

QString quoted(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// Column i of the table, empty when it has fewer.
QString column(CCorvexDatabase& db, const QString& table, int i)
{
    QSqlQuery q = db.Query("SELECT \"name\" FROM pragma_table_info(?)", {table});
    for (int n = 0; q.next(); ++n)
        if (n == i)
            return q.value(0).toString();
    return {};
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    work = QFileInfo("/dev/shm").isWritable() ? new QTemporaryDir("/dev/shm/lumetra-fuzz-XXXXXX") : new QTemporaryDir;
    platform::setLogDirectory(work->filePath("logs"));
    platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDOK); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString copy = work->filePath("fcuGeneric.mdb");
    QFile::remove(copy);
    if (!QFile::copy(GetGenericDatabasePath(10), copy))
        std::abort();
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Each pair of bytes damages one table: drop it, drop or rename one of its columns.
    try {
        CCorvexDatabase db;
        db.OpenFile(copy);
        for (size_t i = 0; i + 1 < size && i < 16; i += 2) {
            QString table = QString::fromLatin1(kTables[data[i] % std::size(kTables)]);
            int op = data[i + 1] >> 6;
            QString name = column(db, table, data[i + 1] & 0x3F);
            try {
                if (op == 0)
                    db.ExecuteSQL("DROP TABLE IF EXISTS " + quoted(table));
                else if (name.isEmpty())
                    continue;
                else if (op == 1)
                    db.ExecuteSQL("ALTER TABLE " + quoted(table) + " DROP COLUMN " + quoted(name));
                else
                    db.ExecuteSQL("ALTER TABLE " + quoted(table) + " RENAME COLUMN " + quoted(name) + " TO " +
                                  quoted(name + "_old"));
            } catch (const CDBException&) {
                // A key column cannot be dropped: the file keeps it.
            }
        }
        db.CloseConnection();
    } catch (const CDBException&) {
        return 0;
    }

    CCorvexGenericDatabase catalogue;
    try {
        if (catalogue.InstallDatabase(10, copy) != 1)
            return 0;
    } catch (const CDBException&) {
        return 0;
    }
    unsigned char type = 10;
    QString nv = "nviInUse";
    QString dataType = "Mode";
    QString text;
    QStringList names;
    QList<unsigned short> ids;
    unsigned char value = 0;
    short record = 0;
    int fileIndex = 1;
    QMap<unsigned short, QString> alarms;
    Controller_Details details;
    NetworkVariableDetails nvDetails;
    nvDetails.Controller_TypeID = 10;
    nvDetails.NV_Name = nv;
    NVFieldDetails field;
    field.Controller_Type_ID = 10;
    field.NVName = nv;
    // Each look-up on its own: one that fails must leave the others to run.
    auto run = [](auto&& f) {
        try {
            f();
        } catch (const CDBException&) {
        }
    };
    run([&] { catalogue.GetControllerTypesAndTypeNames(ids, names); });
    run([&] { catalogue.GetControllerTypeNameFromTypeID(10); });
    run([&] { catalogue.Get_controller_details(10, details); });
    run([&] { catalogue.GetExtensionRecordTypeID("ALM", record); });
    run([&] { catalogue.GetNVDetailsFromGenDBS(nvDetails); });
    run([&] { catalogue.GetNVDetailsFromGenDBSUsingIndex(nvDetails); });
    run([&] { catalogue.GetNVSize(type, nv); });
    run([&] { catalogue.GetSNVTType(10, nv); });
    run([&] { catalogue.GetControllerOutputNv(type, names); });
    run([&] { catalogue.GetControllerInputNv(type, names, 0); });
    run([&] { catalogue.GetNVFields(10, nv, names); });
    run([&] { catalogue.GetNVFieldsDetails(field); });
    run([&] { catalogue.GetEnumNamesForDataTypeFromGenDBS(type, dataType, names); });
    run([&] { catalogue.GetEnumStringFromGenDbs(type, dataType, value, text); });
    run([&] { catalogue.CheckHasFileVariables(10); });
    run([&] { catalogue.GetFVNamesFromGenDbs(type, names); });
    run([&] { catalogue.GetFVsForFileIndexXInSortedOrderOfByteOffset(type, fileIndex, names); });
    run([&] { catalogue.GetControllerAlarmStrings(type, alarms); });
    run([&] { catalogue.CorrectNVIndexes(10); });
    catalogue.UnInstallDatabases();
    return 0;
}
