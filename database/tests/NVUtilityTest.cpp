// The value codec: worked conversions as a table of vectors, loading rules, and bounds checks
// under hostile field layouts.
#include "CCorvexGenericDatabase.h"
#include "CNVUtility.h"
#include "Paths.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include "GenericPoints.h"

namespace {

// NVs of a test catalogue (type 10) with the layouts the vectors need.
const char* const kTestLayouts[] = {
    "INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\", \"NV_Size\") VALUES "
    "(10, 'nvoTwo', 40, 2), (10, 'nvoFour', 41, 4), (10, 'nvoSix', 42, 6), (10, 'nvoBig', 43, 33), "
    "(10, 'nvoMax', 44, 32), (10, 'nvoEmpty', 45, 0), (10, 'nciPassCode', 46, 2), (10, 'nvoHostile', 47, 4)",
    "INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", \"Byte_Offset\", "
    "\"BitFieldOffset\", \"Size\") VALUES "
    "(10, 'nvoTwo', 'Low', 1, 0, 0), (10, 'nvoTwo', 'High', 0, 0, 0), (10, 'nvoTwo', 'Whole', 0, 0, 0),"
    "(10, 'nvoTwo', 'AllBits', 0, 0, 8),"
    "(10, 'nvoFour', 'Word2', 2, 0, 0), (10, 'nvoFour', 'Quad', 0, 0, 0), (10, 'nvoFour', 'Nibble', 0, 4, 3),"
    "(10, 'nvoFour', 'Hex3', 0, 0, 3), (10, 'nvoFour', 'Text4', 0, 0, 4),"
    "(10, 'nvoSix', 'Text6', 0, 0, 6), (10, 'nvoEmpty', 'Any', 0, 0, 0), (10, 'nciPassCode', 'Code', 0, 0, 0),"
    "(10, 'nvoHostile', 'ByteAt4', 4, 0, 0), (10, 'nvoHostile', 'WordAt3', 3, 0, 0),"
    "(10, 'nvoHostile', 'QuadAt1', 1, 0, 0), (10, 'nvoHostile', 'Negative', -1, 0, 0),"
    "(10, 'nvoHostile', 'Far', 30000, 0, 0), (10, 'nvoHostile', 'BitsAcross', 0, 6, 3),"
    "(10, 'nvoHostile', 'NoBits', 0, 0, 0), (10, 'nvoHostile', 'BitAt9', 0, 9, 1),"
    "(10, 'nvoHostile', 'Text5', 0, 0, 5), (10, 'nvoHostile', 'Hex200', 2, 0, 200),"
    "(10, 'nvoHostile', 'TextAt3', 3, 0, 2),"
    "(10, 'FCU_Parameters', 'Tail', 7, 0, 0), (10, 'FCU_Parameters', 'Beyond', 8, 0, 0)",
};

// Gives each test its own copy of the type 10 catalogue, extended with kTestLayouts and installed
// into gen, so a test can alter layouts without touching the shipped file. A test then loads a hex
// image with load, works on codec, and compares the whole image through result. Since dir is
// declared first it is destroyed last, after gen, which was given a file inside it.
class Codec : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString copy = dir.file("fcuGeneric.mdb");
        // QFile::copy carries the source's permissions over, so a read-only catalogue gives a
        // read-only copy. The owner's write permission has to be set before the inserts below can
        // work.
        ASSERT_TRUE(QFile::copy(GetGenericDatabasePath(10), copy));
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(testsupport::AddGenericPoints(copy));
        {
            // The block ends the life of db before InstallDatabase runs, so gen is handed a file
            // whose inserts are finished and which this object no longer holds.
            CCorvexDatabase db;
            db.OpenFile(copy);
            for (const char* statement : kTestLayouts)
                db.ExecuteSQL(QString::fromLatin1(statement));
        }
        // The type number must agree with the 10 in the kTestLayouts rows and with the 10 that
        // load passes to Init, or the test NVs would not be found.
        ASSERT_EQ(gen.InstallDatabase(10, copy), 1);
    }

    // Returns Init's own result: 1 when the image was loaded, 0 when the NV was refused. A null
    // hex pointer is allowed and is used by one of the tests.
    int load(const char* nv, const char* hex)
    {
        QString name = QString::fromLatin1(nv);
        return codec.Init(10, name, hex);
    }
    // GetResult leaves its argument alone when it fails, so the start value comes back as "unset".
    // That matches none of the expected hex images, and a failed read therefore shows up as a
    // mismatch.
    QString result()
    {
        QString text = "unset";
        codec.GetResult(text);
        return text;
    }

    testsupport::TempDir dir;
    CCorvexGenericDatabase gen;
    CNVUtility codec;
};

using Step = std::function<int(CNVUtility&)>;

QString f(const char* name)
{
    return QString::fromLatin1(name);
}

// For each vector the starting image is loaded, one step runs, and the complete NV is compared
// afterwards. Comparing the complete NV also catches a setter that spills into bytes beside its
// field.
TEST_F(Codec, WorkedConversions)
{
    // The step yields nonzero for success. Steps that set and read back join their checks with &&,
    // so one failed part turns the result into 0. The expected text is lower-case hex, two digits
    // a byte.
    struct Vector {
        const char* what;
        const char* nv;
        const char* image;
        Step step;
        const char* expected;
    } vectors[] = {
        {"8-bit set", "nvoTwo", "0000", [](CNVUtility& c) { QString n = f("Low"); return c.SetIntFieldType(n, 200); },
         "00c8"},
        {"8-bit signed read", "nvoTwo", "00c8",
         [](CNVUtility& c) {
             // The byte c8 is 200 unsigned; read as a signed 8-bit number it is 200 - 256 = -56.
             // Reading must leave the image as it was.
             QString n = f("Low");
             char v = 0;
             return c.GetSignedCharFieldType(n, &v) && v == -56;
         },
         "00c8"},
        {"16-bit set", "nvoFour", "00000000",
         [](CNVUtility& c) { QString n = f("Word2"); return c.SetLongFieldType(n, 300); }, "0000012c"},
        {"16-bit signed set, unsigned read", "nvoFour", "00000000",
         [](CNVUtility& c) {
             // -2 is stored as the 16-bit pattern fffe, which the unsigned getter reads as 65536 -
             // 2 = 65534. The two setters thus share one byte layout.
             QString n = f("Word2");
             unsigned short v = 0;
             return c.SetSignedLongFieldType(n, -2) && c.GetLongFieldType(n, &v) && v == 65534;
         },
         "0000fffe"},
        {"32-bit integer", "nvoFour", "00000000",
         [](CNVUtility& c) { QString n = f("Quad"); return c.SetDoubleFieldType(n, 70000); }, "00011170"},
        {"float 1.5", "nvoFour", "00000000",
         [](CNVUtility& c) { QString n = f("Quad"); return c.SetFloatFieldType(n, 1.5f); }, "3fc00000"},
        {"float -2", "nvoFour", "00000000",
         [](CNVUtility& c) {
             // -2 has an exact binary representation, so the value read back can be compared with
             // == and needs no tolerance.
             QString n = f("Quad");
             float v = 0;
             return c.SetFloatFieldType(n, -2.0f) && c.GetFloatFieldType(n, &v) && v == -2.0f;
         },
         "c0000000"},
        {"time big-endian", "nvoFour", "00000000",
         [](CNVUtility& c) { QString n = f("Quad"); return c.SetTimeFieldType(n, 16909060); }, "01020304"},
        {"time stamp little-endian", "nvoFour", "00000000",
         [](CNVUtility& c) { QString n = f("Quad"); return c.SetTimeFieldTypeInApplVer(n, 16909060); }, "04030201"},
        {"time read little-endian", "nvoFour", "01020304",
         [](CNVUtility& c) {
             // The getter takes the first byte as the lowest: 01020304 becomes 0x04030201 =
             // 67305985. It therefore pairs with SetTimeFieldTypeInApplVer; a value written by
             // SetTimeFieldType would come back with its bytes reversed.
             QString n = f("Quad");
             unsigned long v = 0;
             return c.GetTimeFieldType(n, &v) && v == 67305985;
         },
         "01020304"},
        {"bit field set and read", "nvoFour", "0f000000",
         [](CNVUtility& c) {
             // Nibble has bit offset 4 and size 3, counted from the lowest bit, so it covers mask
             // 0x70. Setting 5 adds 5 << 4 = 0x50 to the 0x0f already there and gives 5f; the low
             // four bits must survive.
             QString n = f("Nibble");
             short v = 0;
             return c.SetBitfield(n, 5) && c.GetBitfield(n, &v) && v == 5;
         },
         "5f000000"},
        {"bit field drops bits that do not fit", "nvoFour", "0f000000",
         [](CNVUtility& c) { QString n = f("Nibble"); return c.SetBitfield(n, 13); }, "5f000000"},
        {"text", "nvoSix", "ffffffffffff",
         [](CNVUtility& c) {
             // Two characters go into a six-byte field, and the other four bytes become zero.
             // Starting from ff shows that the old content is really cleared, so reading back
             // gives "AB" with no leftovers.
             QString n = f("Text6"), t = f("AB"), back;
             return c.SetString(n, t) && c.GetString(n, back) && back == "AB";
         },
         "414200000000"},
        {"hex string cut to its size", "nvoFour", "00000000",
         [](CNVUtility& c) { QString n = f("Hex3"), h = f("0a0b0c0d"); return c.SetHexString(n, h); }, "0a0b0c00"},
        {"hex string with an odd digit", "nvoFour", "ffffffff",
         [](CNVUtility& c) { QString n = f("Hex3"), h = f("0a0"); return c.SetHexString(n, h); }, "0a0000ff"},
        {"hex string read", "nvoFour", "0A0B0C0D",
         [](CNVUtility& c) {
             // The image is given in upper case, yet both the field's hex text and the whole
             // result come back in lower case.
             QString n = f("Hex3"), h;
             return c.GetHexString(n, h) && h == "0a0b0c";
         },
         "0a0b0c0d"},
        {"whole byte as bit field", "nvoTwo", "5a00",
         [](CNVUtility& c) { QString n = f("AllBits"); return c.SetBitfield(n, 0xa5); }, "a500"},
        {"16-bit value read as its high byte", "nvoTwo", "0000",
         [](CNVUtility& c) {
             // Whole and High both start at byte 0, so the high byte of 0x1234 is read as 0x12.
             // Asking for "HIGH" where the catalogue has "High" shows that case does not matter in
             // field names.
             QString w = f("Whole"), h = f("HIGH");
             unsigned char v = 0;
             return c.SetLongFieldType(w, 0x1234) && c.GetIntFieldType(h, &v) && v == 0x12;
         },
         "1234"},
        {"text longer than its field", "nvoFour", "00000000",
         [](CNVUtility& c) {
             // Ten characters are cut to the field's four, which fill the NV to its last byte with
             // no room for a terminating zero. The reader has to stop at the field size, not at a
             // zero.
             QString n = f("text4"), t = f("ABCDEFGHIJ"), back;
             return c.SetString(n, t) && c.GetString(n, back) && back == "ABCD";
         },
         "41424344"},
    };
    for (const auto& v : vectors) {
        // Loading anew makes the vectors independent although they share one codec. A failed load
        // ends the test, since a step would then say nothing about its conversion.
        ASSERT_EQ(load(v.nv, v.image), 1) << v.what;
        EXPECT_TRUE(v.step(codec)) << v.what;
        EXPECT_EQ(result(), QString(v.expected)) << v.what;
    }
}

TEST_F(Codec, HexTextConversions)
{
    unsigned char bytes[3] = {0, 0, 0};
    // The last argument counts bytes, not digits: 3 for six characters. Digits of mixed case are
    // accepted.
    CNVUtility::convert_hex_to_byte("aBcD0f", bytes, 3);
    EXPECT_EQ(bytes[0], 0xab);
    EXPECT_EQ(bytes[1], 0xcd);
    EXPECT_EQ(bytes[2], 0x0f);
    // The seventh character is the zero of the literal. It lies beyond the four characters written
    // for two bytes, and it keeps the buffer a proper string for the comparison below.
    char text[7] = "xxxxxx";
    CNVUtility::convert_byte_to_hex(text, bytes, 2);
    EXPECT_STREQ(text, "abcdxx"); // no terminating zero written
    CNVUtility::convert_byte_to_hex(text, bytes, 0);
    EXPECT_STREQ(text, "abcdxx");
}

// The NV's size comes from the catalogue and not from the length of the hex text. Short text is
// filled with zeros, long text is cut, and a refused load leaves no earlier image behind.
TEST_F(Codec, InitTakesTheCatalogueSize)
{
    struct Case {
        const char* text;
        // For the two-byte nvoTwo, 0a is padded to 0a00 and 0a0b0c loses its third byte.
        // Characters that are not hex digits, as in zz, count as zero and do not make the load
        // fail.
        const char* image;
    } cases[] = {{"0a", "0a00"}, {"0a0b0c", "0a0b"}, {"zz", "0000"}, {"0A0B", "0a0b"}, {"", "0000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(load("nvoTwo", c.text), 1) << c.text;
        EXPECT_EQ(result(), QString(c.image)) << c.text;
    }
    EXPECT_EQ(load("nvoTwo", nullptr), 1);
    EXPECT_EQ(result(), "0000");

    // nvoBig has 33 bytes and is refused, while nvoMax below has 32 and is accepted, so 32 is the
    // largest NV image. After the refusal GetResult fails too, though nvoTwo was loaded just
    // before.
    EXPECT_EQ(load("nvoBig", "00"), 0);
    QString text = "kept";
    EXPECT_EQ(codec.GetResult(text), 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(load("nvoMax", "ff"), 1);
    EXPECT_EQ(result().size(), 64);
    // An unknown name also resets the size to 0, so the 32 bytes of nvoMax are no longer
    // reachable.
    EXPECT_EQ(load("nvoMissing", "00"), 0);
    EXPECT_EQ(codec.ImageSize(), 0);

    // A size of 0 loads successfully but holds no byte, so even a field at offset 0 is out of
    // range and GetResult has nothing to return.
    EXPECT_EQ(load("nvoEmpty", ""), 1);
    QString any = "Any";
    unsigned char v = 0;
    EXPECT_EQ(codec.SetIntFieldType(any, 1), 0);
    EXPECT_EQ(codec.GetIntFieldType(any, &v), 0);
    EXPECT_EQ(codec.GetResult(text), 0);
}

// For file variables the caller gives the size in bytes, and the 32-byte limit of NVs does not
// apply: 100 bytes load here.
TEST_F(Codec, FileVariableImages)
{
    QString fv = "FCU_Parameters", text;
    std::string hundred(200, 'f');
    EXPECT_EQ(codec.InitFV(10, fv, hundred.c_str(), 100), 1);
    EXPECT_EQ(codec.GetFVResult(text), 1);
    EXPECT_EQ(text.size(), 200);

    QString unknown = "NotInCatalogue";
    // The 0 reports the unknown name and does not mean the image is empty. Callers must not take
    // it as proof that nothing changed.
    EXPECT_EQ(codec.InitFV(10, unknown, "0102", 2), 0);
    EXPECT_EQ(codec.GetFVResult(text), 1);
    EXPECT_EQ(text, "0102"); // loaded although the name check failed

    // An empty file variable is valid: GetFVResult succeeds with empty text, whereas GetResult
    // fails for an NV of size 0. A negative size is refused.
    EXPECT_EQ(codec.InitFV(10, fv, "", 0), 1);
    EXPECT_EQ(codec.GetFVResult(text), 1);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(codec.InitFV(10, fv, "", -5), 0);

    // Fields of a file variable sit at their offsets in the whole image, inside it only.
    EXPECT_EQ(codec.InitFV(10, fv, "0000000000000000", 8), 1);
    QString tail = "Tail", beyond = "Beyond", stroke = "valvestroke";
    // With eight bytes loaded, offset 7 is the last valid byte and offset 8 the first one past the
    // end. The refused write leaves no mark in the image compared below.
    EXPECT_EQ(codec.SetIntFieldType(tail, 0x7e), 1);
    EXPECT_EQ(codec.SetIntFieldType(beyond, 0x7e), 0);
    // 600 is 0x0258, which fills the first two bytes of the image with 02 and 58.
    EXPECT_EQ(codec.SetLongFieldType(stroke, 600), 1);
    codec.GetFVResult(text);
    EXPECT_EQ(text, "025800000000007e");
}

// Covers enumerations held in a whole byte and in a few bits. Names are checked against the
// catalogue in both directions, but a plain number is written without that check.
TEST_F(Codec, Enumerations)
{
    ASSERT_EQ(load("nvoUnitStatus", "03000000000000000000"), 1);
    QString mode = "mode", name;
    unsigned char value = 0;
    EXPECT_EQ(codec.GetEnumfield(mode, name, &value), 1);
    EXPECT_EQ(name, "HVAC_COOL");
    QString off = "HVAC_OFF", bogus = "HVAC_WARP";
    EXPECT_EQ(codec.SetEnumfield(mode, off), 1);
    // The unknown name is refused after HVAC_OFF has been stored, so the 06 in the next comparison
    // shows that the refusal changed nothing.
    EXPECT_EQ(codec.SetEnumfield(mode, bogus), 0);
    EXPECT_EQ(result(), "06000000000000000000");
    // 77 has no name in this enumeration but is stored all the same. Reading it returns 0, still
    // delivers the raw value, and leaves the name untouched, so a caller can show the number
    // instead.
    EXPECT_EQ(codec.SetEnumfield(mode, static_cast<unsigned char>(77)), 1);
    name = "kept";
    EXPECT_EQ(codec.GetEnumfield(mode, name, &value), 0);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(name, "kept");

    // The low bits of fc are zero, which reads as FAN_AUTO. FAN_ON turns fc into fd, so the upper
    // bits, which belong to other settings, must be kept.
    ASSERT_EQ(load("nciFanConfig", "fc"), 1);
    QString fan = "FanMode", on = "FAN_ON";
    short bits = -1;
    EXPECT_EQ(codec.GetBitfieldEnum(fan, name, &bits), 1);
    EXPECT_EQ(name, "FAN_AUTO");
    EXPECT_EQ(codec.SetBitfieldEnum(fan, on), 1);
    EXPECT_EQ(codec.SetBitfieldEnum(fan, bogus), 0);
    EXPECT_EQ(result(), "fd");
}

// A field layout comes from the database and may not fit the NV. Each access must then return 0
// and leave all four bytes as loaded, for reads as well as for writes.
TEST_F(Codec, HostileLayoutsTouchNothing)
{
    const char* image = "11223344";
    // The image has bytes 0 to 3. ByteAt4 starts past the end; WordAt3 and QuadAt1 start inside
    // but would need byte 4. BitsAcross needs bits 6 to 8 of one byte, and NoBits has no width.
    // For text and hex, offset plus size counts: TextAt3 gives 3 + 2 = 5, more than 4.
    struct Case {
        const char* field;
        Step step;
    } cases[] = {
        {"ByteAt4", [](CNVUtility& c) { QString n = f("ByteAt4"); return c.SetIntFieldType(n, 1); }},
        {"ByteAt4 read", [](CNVUtility& c) { QString n = f("ByteAt4"); unsigned char v; return c.GetIntFieldType(n, &v); }},
        {"WordAt3", [](CNVUtility& c) { QString n = f("WordAt3"); return c.SetLongFieldType(n, 1); }},
        {"QuadAt1", [](CNVUtility& c) { QString n = f("QuadAt1"); return c.SetDoubleFieldType(n, 1); }},
        {"QuadAt1 time", [](CNVUtility& c) { QString n = f("QuadAt1"); return c.SetTimeFieldTypeInApplVer(n, 1); }},
        {"QuadAt1 float", [](CNVUtility& c) { QString n = f("QuadAt1"); float v; return c.GetFloatFieldType(n, &v); }},
        {"Negative", [](CNVUtility& c) { QString n = f("Negative"); return c.SetSignedCharFieldType(n, 1); }},
        {"Far", [](CNVUtility& c) { QString n = f("Far"); return c.SetIntFieldType(n, 1); }},
        {"BitsAcross", [](CNVUtility& c) { QString n = f("BitsAcross"); return c.SetBitfield(n, 7); }},
        {"BitsAcross read", [](CNVUtility& c) { QString n = f("BitsAcross"); short v; return c.GetBitfield(n, &v); }},
        {"NoBits", [](CNVUtility& c) { QString n = f("NoBits"); return c.SetBitfield(n, 1); }},
        {"BitAt9", [](CNVUtility& c) { QString n = f("BitAt9"); return c.SetBitfield(n, 1); }},
        {"Text5", [](CNVUtility& c) { QString n = f("Text5"), t = f("abcdefgh"); return c.SetString(n, t); }},
        {"Text5 read", [](CNVUtility& c) { QString n = f("Text5"), t; return c.GetString(n, t); }},
        {"TextAt3", [](CNVUtility& c) { QString n = f("TextAt3"), t = f("xy"); return c.SetString(n, t); }},
        {"Hex200", [](CNVUtility& c) { QString n = f("Hex200"), h = f("ffff"); return c.SetHexString(n, h); }},
        {"Hex200 read", [](CNVUtility& c) { QString n = f("Hex200"), h; return c.GetHexString(n, h); }},
        {"missing field", [](CNVUtility& c) { QString n = f("Nothing"); return c.SetIntFieldType(n, 1); }},
    };
    for (const auto& c : cases) {
        // The image is loaded again for each case, so a byte damaged by one layout is reported
        // under that field's name and does not spoil the next case.
        ASSERT_EQ(load("nvoHostile", image), 1);
        EXPECT_EQ(c.step(codec), 0) << c.field;
        EXPECT_EQ(result(), QString(image)) << c.field;
    }
}

// nciPassCode is loaded with a value that is easy to search for. The whole log file is read, so
// the value must not appear in lines written by other operations either.
TEST_F(Codec, TraceNamesTheNVButNeverItsValue)
{
    ASSERT_EQ(load("nciPassCode", "beef"), 1);
    // The log is opened a second time for reading, so the trace line must already have reached the
    // file when Init returns.
    QFile log(platform::logFilePath("database.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QByteArray trace = log.readAll();
    EXPECT_TRUE(trace.contains("Inside Init: NVName = nciPassCode"));
    EXPECT_FALSE(trace.contains("beef"));
}

// Uses no fixture, so no catalogue is installed. Reads on a codec that was never loaded must fail
// and leave the caller's text alone.
TEST(CodecWithoutCatalogue, EveryOperationFails)
{
    CNVUtility codec;
    QString name = "nviInUse", field = "InUse", text = "kept";
    unsigned char v = 0;
    EXPECT_EQ(codec.GetIntFieldType(field, &v), 0);
    EXPECT_EQ(codec.GetResult(text), 0);
    EXPECT_EQ(text, "kept");
    // Init's failure says something about a lacking catalogue only while this global pointer is
    // null, so the test stops here if it is set.
    ASSERT_EQ(m_pDLLGenDbsPtr, nullptr);
    EXPECT_EQ(codec.Init(10, name, "0000"), 0);
}

} // namespace
