// Images and layouts from outside: a stored hex text of any length and content, read and written
// through every kind of field accessor, including fields whose layout runs past the image.
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "CNVUtility.h"
#include "MessageBox.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

namespace {
CCorvexGenericDatabase* catalogue = nullptr;

const char* const kFields[] = {"Byte0", "Word1", "Quad2", "Bits", "BitsAcross", "Text", "Hex", "Far", "Negative"};

const char* const kLayout[] = {
    "INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\", \"NV_Size\") VALUES "
    "(10, 'nvoFuzz', 90, 6), (10, 'nvoFuzzMax', 91, 32), (10, 'nvoFuzzBig', 92, 40)",
    "INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", \"Byte_Offset\", "
    "\"BitFieldOffset\", \"Size\") VALUES "
    "(10, 'nvoFuzz', 'Byte0', 0, 0, 0), (10, 'nvoFuzz', 'Word1', 1, 0, 0), (10, 'nvoFuzz', 'Quad2', 2, 0, 0),"
    "(10, 'nvoFuzz', 'Bits', 5, 2, 3), (10, 'nvoFuzz', 'BitsAcross', 5, 6, 4), (10, 'nvoFuzz', 'Text', 3, 0, 5),"
    "(10, 'nvoFuzz', 'Hex', 4, 0, 200), (10, 'nvoFuzz', 'Far', 30000, 0, 0), (10, 'nvoFuzz', 'Negative', -3, 0, 0),"
    "(10, 'nvoFuzzMax', 'Quad2', 28, 0, 0), (10, 'nvoFuzzMax', 'Text', 20, 0, 12),"
    "(10, 'nvoFuzzBig', 'Byte0', 39, 0, 0)",
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir dir;
    platform::setLogDirectory(dir.filePath("logs"));
    platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDOK); });
    catalogue = new CCorvexGenericDatabase;
    QString copy = dir.filePath("fcuGeneric.mdb");
    QFile::copy(GetGenericDatabasePath(10), copy);
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        CCorvexDatabase db;
        db.OpenFile(copy);
        for (const char* statement : kLayout)
            db.ExecuteSQL(QString::fromLatin1(statement));
    }
    if (catalogue->InstallDatabase(10, copy) != 1)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    static const char* const kNVs[] = {"nvoFuzz", "nvoFuzzMax", "nvoFuzzBig"};
    QString nv = QString::fromLatin1(kNVs[data[0] % 3]);
    std::string hex(reinterpret_cast<const char*>(data + 4), size - 4);
    CNVUtility codec;
    int loaded = (data[1] & 1) ? codec.InitFV(10, nv, hex.c_str(), int(hex.size() / 2) - data[3] % 4)
                               : codec.Init(10, nv, hex.c_str());
    if (!loaded)
        return 0;
    QString field = QString::fromLatin1(kFields[data[2] % std::size(kFields)]);
    unsigned char byte = data[3];
    unsigned short word = 0;
    unsigned int quad = 0;
    unsigned long time = 0;
    short bits = 0;
    float real = 0;
    QString text = QString::fromLatin1(hex.c_str());
    codec.GetIntFieldType(field, &byte);
    codec.SetIntFieldType(field, byte);
    codec.GetLongFieldType(field, &word);
    codec.SetLongFieldType(field, word);
    codec.GetDoubleFieldType(field, &quad);
    codec.SetDoubleFieldType(field, quad);
    codec.GetFloatFieldType(field, &real);
    codec.SetFloatFieldType(field, real);
    codec.GetTimeFieldType(field, &time);
    codec.SetTimeFieldType(field, time);
    codec.GetBitfield(field, &bits);
    codec.SetBitfield(field, bits);
    codec.GetString(field, text);
    codec.SetString(field, text);
    codec.GetHexString(field, text);
    codec.SetHexString(field, text);
    QString out;
    (data[1] & 1) ? codec.GetFVResult(out) : codec.GetResult(out);
    return 0;
}
