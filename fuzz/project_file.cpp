// A project file from outside (a restore, a copy from another machine): opening it, walking its
// tables and closing it (stamp and compaction) must fail cleanly, never crash.
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CRecordSet.h"
#include "MessageBox.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir logs;
    platform::setLogDirectory(logs.path());
    platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDOK); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir dir;
    QString path = dir.filePath("project.mdb");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CCorvexProjectDatabase db;
    try {
        db.OpenFile(path);
        for (const char* table : {"Projects", "Networks", "Subnets", "Controllers"}) {
            CRecordSet set(db, table);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                set.RowId();
        }
        db.Close();
    } catch (const CDBException&) {
    }
    return 0;
}
