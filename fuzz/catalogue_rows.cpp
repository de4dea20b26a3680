// A catalogue whose rows contradict themselves or carry odd values (negative offsets, sizes past
// the NV, empty or repeated names): the look-ups, the layout cache and the codec over it must fail
// cleanly, never crash or touch memory they do not own.
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "CDBException.h"
#include "CNVUtility.h"
#include "MessageBox.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>

namespace {
QTemporaryDir* work = nullptr;

int value(const uint8_t*& p, const uint8_t* end)
{
    if (p + 2 > end)
        return 0;
    int v = int(std::int16_t(p[0] | (p[1] << 8)));
    p += 2;
    return v;
}

QString name(const uint8_t*& p, const uint8_t* end)
{
    static const char* const kNames[] = {"nvoFuzz", "nviInUse", "nciApplVer", "", "nvoFuzz ", "NVOFUZZ"};
    if (p >= end)
        return {};
    return QString::fromLatin1(kNames[*p++ % std::size(kNames)]);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // In memory-backed storage where there is one: each run rewrites a catalogue file.
    work = QFileInfo("/dev/shm").isWritable() ? new QTemporaryDir("/dev/shm/lumetra-fuzz-XXXXXX") : new QTemporaryDir;
    platform::setLogDirectory(work->filePath("logs"));
    platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDOK); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    QString copy = work->filePath("fcuGeneric.mdb");
    QFile::remove(copy);
    if (!QFile::copy(GetGenericDatabasePath(10), copy))
        std::abort();
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    try {
        CCorvexDatabase db;
        db.OpenFile(copy);
        for (int i = 0; i < 6 && p < end; ++i) {
            db.ExecuteSQL("INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\", \"NV_Size\") "
                          "VALUES (10, ?, ?, ?)",
                          {name(p, end), value(p, end), value(p, end)});
            db.ExecuteSQL("INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", "
                          "\"Byte_Offset\", \"BitFieldOffset\", \"Size\") VALUES (10, ?, 'F', ?, ?, ?)",
                          {name(p, end), value(p, end), value(p, end), value(p, end)});
        }
        db.CloseConnection();
    } catch (const CDBException&) {
        return 0;
    }

    CCorvexGenericDatabase catalogue;
    if (catalogue.InstallDatabase(10, copy) != 1)
        return 0;
    try {
        QStringList fields;
        catalogue.GetNVFields(10, "nvoFuzz", fields);
        NVFieldDetails field;
        field.Controller_Type_ID = 10;
        field.NVName = "nvoFuzz";
        field.Field_Name = "F";
        catalogue.GetNVFieldsDetails(field);
        NetworkVariableDetails nv;
        nv.Controller_TypeID = 10;
        nv.NV_Name = "nvoFuzz";
        catalogue.GetNVDetailsFromGenDBS(nv);
        catalogue.CorrectNVIndexes(10);

        CNVUtility codec;
        QString nvName = "nvoFuzz";
        if (codec.Init(10, nvName, "00112233445566778899aabbccddeeff")) {
            QString f = "F";
            unsigned int quad = 0;
            short bits = 0;
            QString text;
            codec.GetDoubleFieldType(f, &quad);
            codec.SetDoubleFieldType(f, quad + 1);
            codec.GetBitfield(f, &bits);
            codec.SetBitfield(f, bits);
            codec.GetString(f, text);
            codec.SetHexString(f, text);
            codec.GetResult(text);
        }
    } catch (const CDBException&) {
    }
    catalogue.UnInstallDatabases();
    return 0;
}
