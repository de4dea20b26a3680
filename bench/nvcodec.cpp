// Decoding and re-encoding every field of file-variable images of growing size: reports fields per
// second and checks that the cost stays linear in the image size.
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "CNVUtility.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr unsigned char kType = 10;
constexpr int kRecord = 8; // bytes per repeated record of the bench layouts
// Each size is about twice the one before, which gives the linear fit points spread over a factor
// of eight. They need not be multiples of kRecord.
const int kSizes[] = {964, 1928, 3857, 7714};

// Selects the getter and setter pair the benchmark calls for a field. LowBits and HighBits share
// one pair and differ only in their bit offset in the catalogue.
enum class Kind { Word, Byte, LowBits, HighBits, Quad };
struct Field {
    QString name;
    Kind kind;
};

struct Image {
    QString name;
    std::string hex;
    std::vector<Field> fields;
};
// Filled by addLayout in the order of kSizes. The benchmark's second argument is an index into it,
// so it must be complete before the benchmarks run.
std::vector<Image> images;

QString fvName(int size)
{
    return QStringLiteral("Bench_%1").arg(size);
}

// Each 8-byte record: a 16-bit value, a byte, two bit fields sharing a byte, a 32-bit value.
void addLayout(CCorvexDatabase& db, int size)
{
    Image image;
    image.name = fvName(size);
    db.ExecuteSQL(QStringLiteral("INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", \"Name\", \"FileVarLen\") "
                                 "VALUES (?, ?, ?)"),
                  {kType, image.name, size});
    db.ExecuteSQL(QStringLiteral("INSERT INTO \"Controller_File_Variable_Data\" (\"FileVarName\", \"FileVarData\", "
                                 "\"Controller_Type_ID\") VALUES (?, '00', ?)"),
                  {image.name, kType});
    const QString insert = QStringLiteral(
        "INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", \"Byte_Offset\", "
        "\"BitFieldOffset\", \"Size\") VALUES (?, ?, ?, ?, ?, ?)");
    // The parts fill a record without gaps: bytes 0-1, 2, 3 and 4-7, with L and H taking the lower
    // and upper four bits of byte 3. Bit offset and width stay 0 for whole-byte fields.
    struct Part {
        const char* prefix;
        Kind kind;
        int offset, bit, bits;
    } parts[] = {{"W", Kind::Word, 0, 0, 0},
                 {"B", Kind::Byte, 2, 0, 0},
                 {"L", Kind::LowBits, 3, 0, 4},
                 {"H", Kind::HighBits, 3, 4, 4},
                 {"Q", Kind::Quad, 4, 0, 0}};
    // Only whole records get fields. Size 964 gives 120 records and 600 fields; its last 4 bytes
    // are in the image but belong to no field.
    for (int record = 0; record + kRecord <= size; record += kRecord) {
        for (const auto& p : parts) {
            QString field = QStringLiteral("%1%2").arg(QLatin1String(p.prefix)).arg(record / kRecord);
            // Offsets count from the start of the image: Q1 lies at 8 + 4 = 12.
            db.ExecuteSQL(insert, {kType, image.name, field, record + p.offset, p.bit, p.bits});
            image.fields.push_back({field, p.kind});
        }
    }
    image.hex.reserve(size_t(2 * size));
    for (int i = 0; i < size; ++i) {
        char digits[3];
        // The mask keeps every byte to two digits, so byte 256 is written as 00 again and the text
        // stays 2 * size long.
        std::snprintf(digits, sizeof digits, "%02x", i & 0xff);
        image.hex += digits;
    }
    images.push_back(std::move(image));
}

void BM_DecodeAndReencodeEveryField(benchmark::State& state)
{
    const Image& image = images[size_t(state.range(1))];
    const int size = int(state.range(0));
    CNVUtility codec;
    QString name = image.name, text;
    std::vector<QString> names;
    for (const auto& field : image.fields)
        names.push_back(field.name);
    for (auto _ : state) {
        // Every iteration starts from the same unchanged hex text, so the increments below do not
        // carry over through it.
        codec.InitFV(kType, name, image.hex.c_str(), size);
        for (size_t i = 0; i < names.size(); ++i) {
            QString& field = names[i];
            switch (image.fields[i].kind) {
            case Kind::Word: {
                unsigned short v = 0;
                codec.GetLongFieldType(field, &v);
                // The addition is done in int; the cast brings it back to 16 bits, so 65535
                // becomes 0.
                codec.SetLongFieldType(field, static_cast<unsigned short>(v + 1));
                break;
            }
            case Kind::Byte: {
                unsigned char v = 0;
                codec.GetIntFieldType(field, &v);
                codec.SetIntFieldType(field, static_cast<unsigned char>(v + 1));
                break;
            }
            case Kind::LowBits:
            case Kind::HighBits: {
                short v = 0;
                codec.GetBitfield(field, &v);
                codec.SetBitfield(field, static_cast<short>(v + 1));
                break;
            }
            case Kind::Quad: {
                unsigned int v = 0;
                codec.GetDoubleFieldType(field, &v);
                codec.SetDoubleFieldType(field, v + 1);
                break;
            }
            }
        }
        codec.GetFVResult(text);
        benchmark::DoNotOptimize(text);
    }
    // One item is one field read and written back.
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(names.size()));
    state.counters["fields"] = double(names.size());
    // The image size in bytes is the N that the linear fit in main works with.
    state.SetComplexityN(size);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString copy = dir.filePath(QStringLiteral("bench.mdb"));
    if (!QFile::copy(GetGenericDatabasePath(kType), copy)) {
        std::fprintf(stderr, "the build did not make the catalogue of type %d\n", kType);
        return 1;
    }
    // QFile::copy carries the source's permissions over, so the copy of a read-only catalogue
    // could not take the inserts below.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        CCorvexDatabase db;
        db.OpenFile(copy);
        // One transaction covers the 9,035 field rows of the four layouts, rather than a commit
        // for each insert. It is declared after db and so is destroyed before it.
        CTransaction tx(db);
        for (int size : kSizes)
            addLayout(db, size);
        tx.Commit();
    }
    CCorvexGenericDatabase catalogue;
    // Installed only after the block above has committed the layouts and destroyed its own
    // connection to the copy.
    catalogue.InstallDatabase(kType, copy);

    auto* bench = benchmark::RegisterBenchmark("DecodeAndReencodeEveryField", BM_DecodeAndReencodeEveryField);
    // Passes the size together with its index, for example {1928, 1}, so the run finds its
    // prepared image without a search.
    for (size_t i = 0; i < std::size(kSizes); ++i)
        bench->Args({kSizes[i], int64_t(i)});
    bench->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
