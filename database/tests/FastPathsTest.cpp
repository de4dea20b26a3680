// The quick paths of the library against the straightforward ones on tables of cases: look-ups of
// controllers by name, the field-layout index and the codec that keeps it per value, the template
// rows a new controller gets, and the catalogue files kept open.
#include "CNVUtility.h"
#include "ProjectFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>

namespace {

// Names that break a statement built by pasting text together: single and double quotes, a whole
// SQL command and letters beyond ASCII. The last one really holds two apostrophes, so the "it's"
// asked for later must not be turned into it by escaping.
const QStringList kStoredNames = {"O'Brien's AHU", "Plant \"A\"", "mixedCase", QString::fromUtf8("Ölkessel"),
                                  "'; DROP TABLE \"Controllers\"; --", "it''s"};

class NameLookups : public ProjectDb {
protected:
    // The controllers alternate between subnets 1 and 2. Their IDs run from 10 to 15 and their
    // types from 20 to 25, so an ID returned in place of a type shows at once.
    void SetUp() override
    {
        ProjectDb::SetUp();
        for (int i = 0; i < kStoredNames.size(); ++i)
            addController(3, 1 + i % 2, 10 + i, kStoredNames[i], QString("00000000000%1").arg(i), 20 + i, 1);
        addController(4, 1, 1, "mixedcase"); // the same name in another network
    }

    // The straightforward look-up: a one-off query with the name as a bound value, so that the
    // column's own collation decides.
    std::optional<std::pair<int, int>> plain(int network, const QString& name, int subnet = -1)
    {
        // Builds the reference answer. A subnet below 0 means any subnet, and the row order
        // settles which controller is taken if several match.
        QString sql = "SELECT \"Controller_ID\", \"Controller_Type\" FROM \"Controllers\" WHERE \"Network_ID\" = ? "
                      "AND \"Controller_Name\" = ?";
        QVariantList binds{network, name};
        if (subnet >= 0) {
            sql += " AND \"Subnet_ID\" = ?";
            binds << subnet;
        }
        // A new query object for each call keeps this path free of any statement that the library
        // holds prepared.
        QSqlQuery query(db.Connection());
        query.prepare(sql + " ORDER BY rowid");
        for (int i = 0; i < binds.size(); ++i)
            query.bindValue(i, binds[i]);
        if (!query.exec() || !query.next())
            return std::nullopt;
        return std::pair{query.value(0).toInt(), query.value(1).toInt()};
    }
};

TEST_F(NameLookups, EveryLookUpByNameFindsWhatAPlainQueryFinds)
{
    QStringList asked = kStoredNames;
    // Adds other letter cases, a name with a single apostrophe, a mere beginning of a name, the
    // empty name and one with backslashes. Which of them match is not written down here; the plain
    // query decides.
    asked << "o'brien's ahu" << "PLANT \"a\"" << "MIXEDCASE" << QString::fromUtf8("ölkessel") << "it's"
          << "O'Brien" << "" << "Plant \\\"A\\\"";
    // Network 3 holds the six names, network 4 only "mixedcase", and network 5 has no controller,
    // so a look-up that ignored the network would be noticed.
    for (int network : {3, 4, 5}) {
        for (const QString& name : asked) {
            SCOPED_TRACE(QString("%1 / %2").arg(network).arg(name).toStdString());
            const auto expected = plain(network, name);
            ControllerData details;
            // The three calls answer the same question through different outputs, so they must
            // agree on found or not found before their values are compared.
            EXPECT_EQ(db.GetControllerDetailsFromName(network, name, details), expected ? 1 : 0);
            unsigned char id = 0, type = 0;
            EXPECT_EQ(db.GetControllerIDFromControllerName(network, name, id), expected ? 1 : 0);
            EXPECT_EQ(db.GetControllerTypeFromControllerName(network, name, type), expected ? 1 : 0);
            if (expected) {
                EXPECT_EQ(details.Controller_ID, expected->first);
                EXPECT_EQ(id, expected->first);
                EXPECT_EQ(type, expected->second);
            }
            for (int subnet : {1, 2}) {
                const auto inSubnet = plain(network, name, subnet);
                // This call returns the ID itself, so 0 takes the place of the separate found flag
                // used above.
                EXPECT_EQ(db.Get_controllerID_in_database(network, subnet, name), inSubnet ? inSubnet->first : 0);
            }
        }
    }
}

// The field layouts of one catalogue: NV names and field names that differ only in letter case,
// beyond ASCII and with quotes.
const char* const kLayouts =
    "INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", \"Byte_Offset\", "
    "\"BitFieldOffset\", \"Size\", \"Data_Type\") VALUES "
    "(10, 'nvoMix', 'Low', 1, 0, 0, ''), (10, 'nvoMix', 'LOW', 3, 0, 0, ''), (10, 'NVOMIX', 'Other', 2, 0, 0, ''),"
    "(10, 'nvoMix', 'Bits', 0, 4, 3, ''), (10, 'nvoMix', 'Word', 2, 0, 0, ''), (10, 'nvoMix', 'Quad', 0, 0, 0, ''),"
    "(10, 'nvoMix', 'Text3', 1, 0, 3, ''), (10, 'nvoMix', 'Hex2', 2, 0, 2, ''), (10, 'nvoMix', 'Mode', 3, 0, 0, 'ModeT'),"
    "(10, 'nvoMix', 'ModeBits', 0, 0, 2, 'ModeT'),"
    "(10, 'nvo''Quote', 'It''s', 0, 0, 0, ''), (10, 'nvoÄrger', 'Größe', 1, 0, 0, ''),"
    "(10, 'nvoKelvin', 'k', 0, 0, 0, ''), (10, 'nvoSharp', 'SS', 0, 0, 0, '')";
// Named values for the data type that Mode and ModeBits share. The tests write "COOL" and "Heat"
// by name and expect 3 and 2 in the bytes.
const char* const kEnums = "INSERT INTO \"Enum\" (\"Controller_Type\", \"DataType\", \"EnumName\", \"EnumValue\") VALUES "
                           "(10, 'ModeT', 'Auto', 1), (10, 'ModeT', 'Heat', 2), (10, 'ModeT', 'COOL', 3)";

// Works on a private copy of the generic catalogue, extended with the layouts and enum values
// above. The copy is edited first and installed afterwards, so the catalogue object sees the added
// rows from its first look-up on.
class FieldIndex : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.file("fcuGeneric.mdb");
        ASSERT_TRUE(QFile::copy(GetGenericDatabasePath(10), path));
        // A copied file takes over the permissions of its source, so a read-only catalogue would
        // make the inserts below fail.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            // The block ends this connection before the catalogue is installed, so the edits and
            // the look-ups do not share an open file handle.
            CCorvexDatabase cat;
            cat.OpenFile(path);
            cat.ExecuteSQL(QString::fromUtf8(kLayouts));
            cat.ExecuteSQL(QString::fromLatin1(kEnums));
            cat.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Controller_Type_ID\", \"FileVarName\", "
                           "\"FileVarData\") VALUES (10, 'nvoMix', '')");
        }
        ASSERT_EQ(gen.InstallDatabase(10, path), 1);
    }

    // The straightforward look-up: the cache walked in its order, names compared as folded text.
    const CCorvexNVFields* walk(const QString& nv, const QString& field)
    {
        // Selecting the type comes first because CurrentDatabase() below refers to whichever
        // catalogue was selected last.
        if (!gen.GetDatabase(10))
            return nullptr;
        // A matching variable without the field does not end the walk. "Other" is stored under
        // "NVOMIX", so asking for it under "nvoMix" may need a later entry.
        for (const NVFieldCacheEntry& entry : gen.CurrentDatabase()->m_FieldCache) {
            if (entry.NVName.toCaseFolded() != nv.toCaseFolded())
                continue;
            // "Low" and "LOW" fold to the same text, so the first one in the cache's order is the
            // answer, and the index has to prefer the same one.
            for (const CCorvexNVFields& f : entry.Fields)
                if (f.Field_Name.toCaseFolded() == field.toCaseFolded())
                    return &f;
        }
        return nullptr;
    }

    testsupport::TempDir dir;
    QString path;
    CCorvexGenericDatabase gen;
};

TEST_F(FieldIndex, TheIndexFindsWhatAWalkOfTheCacheFinds)
{
    // The pairs cover another case, missing names, quotes, umlauts and empty text. U+212A is the
    // Kelvin sign, which case folding turns into an ordinary k; a comparison of ASCII letters only
    // would miss it. Whether the sharp s equals "ss" is left to the folding in walk().
    const std::pair<const char*, const char*> asked[] = {
        {"nvoMix", "Low"},      {"NVOMIX", "low"},        {"nvomix", "LOW"},      {"nvoMix", "Other"},
        {"nvoMix", "Missing"},  {"nvoMissing", "Low"},    {"nvo'Quote", "IT'S"},  {"NVO'QUOTE", "it's"},
        {"NVOÄRGER", "GRÖSSE"}, {"nvoärger", "größe"},    {"nvoÄrger", "GRÖßE"},  {"nvoKelvin", "\u212A"},
        {"nvoKelvin", "K"},     {"nvoSharp", "ß"},        {"nvoSharp", "ss"},     {"", ""},
        {"nvoMix", ""},         {"nvo\u212Aelvin", "k"},
    };
    for (const auto& [nv, field] : asked) {
        SCOPED_TRACE(std::string(nv) + " / " + field);
        QString nvName = QString::fromUtf8(nv), fieldName = QString::fromUtf8(field);
        const CCorvexNVFields* expected = walk(nvName, fieldName);
        // The pointers are compared, not the contents: both paths must end at the very same cached
        // field, which also settles the choice between "Low" and "LOW".
        EXPECT_EQ(gen.FindNVField(10, nvName, fieldName), expected);
        NVFieldDetails details;
        // The type and the two names are the key that the call reads; the rest of the record is
        // filled in from the catalogue.
        details.Controller_Type_ID = 10;
        details.NVName = nvName;
        details.Field_Name = fieldName;
        ASSERT_EQ(gen.GetNVFieldsDetailsFromGenDBS(details), expected ? 1 : 0);
        if (expected) {
            EXPECT_EQ(details.Byte_Offset, expected->Byte_Offset);
            EXPECT_EQ(details.Field_Name, fieldName); // the caller's spelling stays
        }
    }
}

// A codec that looks every field up again through the catalogue's record, one call per access, and
// applies the byte layout by hand: what the codec with its kept index must give.
struct Straightforward {
    // Held by reference, so this helper sees the catalogue as it is at each call and must not
    // outlive it.
    CCorvexGenericDatabase& gen;
    QString nv;
    std::vector<unsigned char> image;

    // Starts from an empty record at each call, so nothing from an earlier look-up can leak into
    // the next. No value means that the catalogue does not know the field.
    std::optional<NVFieldDetails> field(const QString& name)
    {
        NVFieldDetails f;
        f.Controller_Type_ID = 10;
        f.NVName = nv;
        f.Field_Name = name;
        if (!gen.GetNVFieldsDetailsFromGenDBS(f))
            return std::nullopt;
        return f;
    }
};

// For each kind the codec writes one field into a six-byte value, the same bytes are placed by
// hand, and the two images must match in full. That catches a wrong offset, a wrong byte order and
// a write that spills into a neighbour.
TEST_F(FieldIndex, EveryFieldKindWritesAndReadsWhereTheCatalogueRecordSays)
{
    enum Kind { Int, Char, SignedChar, Long, SignedLong, Double, Float, Time, SetTime, ApplTime, Bits, EnumName,
                EnumValue, BitsEnum, Text, Hex };
    // The field is spelled in a different letter case from the catalogue in several cases, so the
    // kept index has to fold names as well. Only Time and ApplTime are written low byte first. The
    // width is not used where the image is built from the record's own size or from fixed bytes.
    struct Case {
        Kind kind;
        const char* field; // as the caller spells it
        unsigned width;    // bytes written, or bit width for bit fields
        bool bigEndian;
    } cases[] = {
        {Int, "low", 1, true},     {Char, "OTHER", 1, true},    {SignedChar, "Low", 1, true},
        {Long, "word", 2, true},   {SignedLong, "WORD", 2, true}, {Double, "quad", 4, true},
        {Float, "Quad", 4, true},  {Time, "QUAD", 4, false},    {SetTime, "quad", 4, true},
        {ApplTime, "Quad", 4, false}, {Bits, "BITS", 3, true},  {EnumName, "mode", 1, true},
        {EnumValue, "Mode", 1, true}, {BitsEnum, "modebits", 2, true}, {Text, "text3", 3, true},
        {Hex, "HEX2", 2, true},
    };
    QString fv = "nvoMix";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Straightforward plain{gen, fv, std::vector<unsigned char>(6, 0)};
        const auto f = plain.field(QString::fromLatin1(c.field));
        ASSERT_TRUE(f.has_value());
        CNVUtility codec;
        // 0xa5 is 10100101 in bits, so both set and cleared bits surround the field and a stray
        // write changes something visible. The expected image below starts from the same bytes.
        codec.InitFV(10, fv, "a5a5a5a5a5a5", 6);
        plain.image.assign(6, 0xa5);
        QString field = QString::fromLatin1(c.field), text, out;
        // The four bytes differ and each has its top bit set, so swapped bytes and mistakes with
        // the sign show up. Narrow kinds take the low end: 0xf4 for one byte, 0xe3f4 for two, and
        // 4 for the three-bit field.
        const unsigned value = 0x81c2e3f4;
        int written = 0;
        switch (c.kind) {
        case Int: written = codec.SetIntFieldType(field, value & 0xff); break;
        case Char: written = codec.SetCharFieldType(field, value & 0xff); break;
        case SignedChar: written = codec.SetSignedCharFieldType(field, char(value & 0xff)); break;
        case Long: written = codec.SetLongFieldType(field, value & 0xffff); break;
        case SignedLong: written = codec.SetSignedLongFieldType(field, short(value & 0xffff)); break;
        case Double: written = codec.SetDoubleFieldType(field, value); break;
        // The bits are copied, not converted, so the float has exactly this byte pattern. Its
        // exponent bits are not all ones, so it is an ordinary number and not a NaN that could
        // change on the way.
        case Float: {
            float real = 0;
            std::memcpy(&real, &value, 4);
            written = codec.SetFloatFieldType(field, real);
            break;
        }
        case Time:
        case ApplTime: written = codec.SetTimeFieldTypeInApplVer(field, value); break;
        case SetTime: written = codec.SetTimeFieldType(field, value); break;
        case Bits: written = codec.SetBitfield(field, short(value & 0x7)); break;
        // The value goes in by name here and by number in the next case; both must store 3.
        case EnumName: text = "COOL"; written = codec.SetEnumfield(field, text); break;
        // The cast selects the overload that takes the value as a number.
        case EnumValue: written = codec.SetEnumfield(field, static_cast<unsigned char>(3)); break;
        case BitsEnum: text = "Heat"; written = codec.SetBitfieldEnum(field, text); break;
        // Four letters for a field of three: the last one must be cut off and not written into the
        // byte behind the field.
        case Text: text = "XYZW"; written = codec.SetString(field, text); break;
        // Three bytes of hex for a field of two, so only c0 and ff are stored.
        case Hex: text = "c0ffee"; written = codec.SetHexString(field, text); break;
        }
        ASSERT_EQ(written, 1);
        // The straightforward image: the bytes placed by hand where the record says.
        const int at = f->Byte_Offset;
        switch (c.kind) {
        case Bits:
        case BitsEnum: {
            // The three-bit field at bit 4 has the mask 0x70: 0xa5 without it is 0x85, and 4
            // shifted by 4 is 0x40, which gives 0xc5. The two-bit enum at bit 0 has the mask 0x03,
            // so 0xa5 becomes 0xa4 and then 0xa6 with the value 2. The other bits of the byte must
            // survive.
            const unsigned bits = c.kind == Bits ? (value & 0x7) : 2, mask = ((1u << f->Size) - 1u) << f->BitFieldOffset;
            plain.image[size_t(at)] = static_cast<unsigned char>((plain.image[size_t(at)] & ~mask) | ((bits << f->BitFieldOffset) & mask));
            break;
        }
        case EnumName:
        case EnumValue: plain.image[size_t(at)] = 3; break;
        // Three letters without a closing zero; text that fills its field has no terminator.
        case Text: std::memcpy(plain.image.data() + at, "XYZ", 3); break;
        case Hex: plain.image[size_t(at)] = 0xc0; plain.image[size_t(at) + 1] = 0xff; break;
        default:
            for (unsigned i = 0; i < c.width; ++i) {
                // High byte first with width 2, the shifts are 8 and 0, so 0xe3 and 0xf4 land at
                // offset 2 and the image is a5a5e3f4a5a5. Low byte first with width 4 they are 0,
                // 8, 16 and 24, which gives f4e3c281a5a5.
                const unsigned shift = 8 * (c.bigEndian ? c.width - 1 - i : i);
                plain.image[size_t(at) + i] = static_cast<unsigned char>(value >> shift);
            }
        }
        codec.GetFVResult(out);
        // The whole value is compared as lower-case hex, including the bytes that the write had no
        // business with.
        EXPECT_EQ(out.toStdString(),
                  QByteArray(reinterpret_cast<const char*>(plain.image.data()), 6).toHex().toStdString());
        // Reading back through the codec gives what was written.
        unsigned char byte = 0;
        unsigned short word = 0;
        unsigned int quad = 0;
        unsigned long time = 0;
        short bits = 0;
        // Kinds without a case here are covered by the comparison of the bytes alone.
        switch (c.kind) {
        case Int: EXPECT_EQ(codec.GetIntFieldType(field, &byte), 1); EXPECT_EQ(byte, value & 0xff); break;
        case Long: EXPECT_EQ(codec.GetLongFieldType(field, &word), 1); EXPECT_EQ(word, value & 0xffff); break;
        case Double: EXPECT_EQ(codec.GetDoubleFieldType(field, &quad), 1); EXPECT_EQ(quad, value); break;
        case Time: EXPECT_EQ(codec.GetTimeFieldType(field, &time), 1); EXPECT_EQ(time, value); break;
        case Bits: EXPECT_EQ(codec.GetBitfield(field, &bits), 1); EXPECT_EQ(bits, short(value & 0x7)); break;
        // Reading gives the name in the catalogue's spelling, found from the stored 3.
        case EnumName: EXPECT_EQ(codec.GetEnumfield(field, out, &byte), 1); EXPECT_EQ(out, QString("COOL")); break;
        case BitsEnum: EXPECT_EQ(codec.GetBitfieldEnum(field, out, &bits), 1); EXPECT_EQ(out, QString("Heat")); break;
        // What comes back is the cut text, which confirms that the fourth letter was not kept
        // anywhere.
        case Text: EXPECT_EQ(codec.GetString(field, out), 1); EXPECT_EQ(out, QString("XYZ")); break;
        case Hex: EXPECT_EQ(codec.GetHexString(field, out), 1); EXPECT_EQ(out, QString("c0ff")); break;
        default: break;
        }
        // A field the record does not know is refused by both.
        QString missing = field + "x";
        EXPECT_FALSE(plain.field(missing).has_value());
        EXPECT_EQ(codec.SetIntFieldType(missing, 1), 0);
    }
}

// One codec object lives through a catalogue that is edited, installed again and finally taken
// away. It may keep an index for speed, but each access has to notice that the index no longer
// belongs to the catalogue in use.
TEST_F(FieldIndex, ACodecFollowsALayoutThatChangesWhileItHoldsAValue)
{
    QString fv = "nvoMix", field = "Low";
    CNVUtility codec;
    codec.InitFV(10, fv, "000000000000", 6);
    // Low is at offset 1 at this point, so the value becomes 001100000000.
    ASSERT_EQ(codec.SetIntFieldType(field, 0x11), 1);
    // The catalogue opened again with the field moved: the next access uses the new place.
    {
        CCorvexDatabase cat;
        cat.OpenFile(path);
        cat.ExecuteSQL("UPDATE \"Controller_Field\" SET \"Byte_Offset\" = 5 WHERE \"Field_Name\" = 'Low'");
    }
    // Taking the catalogue out and installing it again makes it read the file anew; the codec
    // itself is told nothing.
    ASSERT_EQ(gen.UnInstallDatabase(10), 1);
    ASSERT_EQ(gen.InstallDatabase(10, path), 1);
    // The new place is byte 5. The 0x11 written before stays at byte 1, because a changed layout
    // does not move bytes that are already in the value.
    ASSERT_EQ(codec.SetIntFieldType(field, 0x22), 1);
    // Without a catalogue every access fails, as the record look-up does.
    gen.UnInstallDatabases();
    // Points to a folder that does not exist, so that the catalogue cannot be found and opened
    // again on demand.
    SetGenericDatabaseFolder(dir.path() + "/none");
    EXPECT_EQ(codec.SetIntFieldType(field, 0x33), 0);
    // The folder is a setting of the whole process, so it is put back for the tests that follow.
    SetGenericDatabaseFolder({});
    QString out;
    // Reading the result works without a catalogue. Bytes 1 and 5 hold the two successful writes,
    // and the refused 0x33 left no trace.
    codec.GetFVResult(out);
    EXPECT_EQ(out, QString("001100000022"));
}

// Whether the catalogue holds default contents of a file variable: what a plain query of the table
// finds, as the catalogue is now (another program may have edited it since the last look-up).
TEST_F(FieldIndex, FileVariableChecksFindWhatAPlainQueryFinds)
{
    const QStringList asked = {"nvoMix", "NVOMIX", "nvoAdded", QString::fromUtf8("nvoÄrger"),
                               QString::fromUtf8("NVOäRGER"), "nvoMissing", ""};
    // Asks the same names before and after an edit and compares each answer with a query made at
    // that moment. An answer remembered from the first round would be wrong in the second.
    const auto check = [&](const char* when) {
        // The handle is local to the lambda, because Qt requires that no handle is left when the
        // connection is removed at the end of the test.
        QSqlDatabase plain = QSqlDatabase::database("catalogue-plain");
        ASSERT_TRUE(plain.open());
        for (const QString& name : asked) {
            SCOPED_TRACE(std::string(when) + " / " + name.toStdString());
            QSqlQuery query(plain);
            // The name is bound and compared under the column's own collation, so the test takes
            // no stand on whether "NVOäRGER" equals "nvoÄrger".
            query.prepare("SELECT 1 FROM \"Controller_File_Variable_Data\" WHERE \"Controller_Type_ID\" = 10 "
                          "AND \"FileVarName\" = ?");
            query.bindValue(0, name);
            ASSERT_TRUE(query.exec());
            const int expected = query.next() ? 1 : 0;
            unsigned char type = 10;
            QString fv = name;
            EXPECT_EQ(gen.CheckForFVRecordsInGenDbs(type, fv), expected);
        }
        // Closed after each round, so this connection holds nothing open while the file is edited.
        plain.close();
    };
    // The connection must be registered before the first check, which looks it up by its name.
    QSqlDatabase::addDatabase("QSQLITE", "catalogue-plain").setDatabaseName(path);
    {
        CCorvexDatabase cat;
        cat.OpenFile(path);
        cat.ExecuteSQL(QString::fromUtf8("INSERT INTO \"Controller_File_Variable_Data\" (\"Controller_Type_ID\", "
                                         "\"FileVarName\", \"FileVarData\") VALUES (10, 'nvoÄrger', '00')"));
    }
    check("as installed");
    {
        // A second connection edits the file while the installed catalogue stays in use and gets
        // no notice of it.
        CCorvexDatabase cat;
        cat.OpenFile(path);
        // "nvoMissing" is added for type 11 only, so it must still be reported as missing for type
        // 10. "NVOADDED" is new for type 10.
        cat.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Controller_Type_ID\", \"FileVarName\", "
                       "\"FileVarData\") VALUES (10, 'NVOADDED', '00'), (11, 'nvoMissing', '00')");
        // Turns an answer that was yes in the first round into no, so both directions of change
        // are covered.
        cat.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'nvoMix'");
    }
    check("edited by another program");
    QSqlDatabase::removeDatabase("catalogue-plain");
}

// The template rows of a new controller, copied with one kept insert, against a copy through
// record sets row by row (the way every other table is written).
class TemplateRows : public ProjectWithCatalogue {};

// The library fills controller 3, the record sets fill controller 4 from the same templates, and
// the two sets of rows must be equal down to the storage type of each cell.
TEST_F(TemplateRows, CopiesAreThoseOfRecordSetsColumnByColumn)
{
    // Mixes missing values, empty text, numbers in a text column, text in a number column and a
    // quoted name, because a prepared insert and a record set could store these differently. The
    // last row carries another controller type than the rest.
    catalogue.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Controller_Type\", \"NVName\", \"NVValue\", \"ChangedOrNot\", "
                         "\"Array_Index\") VALUES "
                         "(1, 'nciIoSelect', 'ab', 1, 0), (1, 'nci''Quoted', NULL, NULL, '3'), "
                         "(1, 'nciÄ', '', 2.0, 7), (1, 'nciNumber', 12, 1, 0), (2, 'nciOtherType', 'ff', 1, 0)");
    // The columns hold text, fractions and missing values on purpose: these rows are copied as
    // they are, so any conversion on the way would show.
    catalogue.ExecuteSQL("INSERT INTO \"Bound_NV\" (\"Controller_Type\", \"NVName\", \"Direction\", \"Bound_Unbound\", "
                         "\"NVSelector\", \"Bound_Type\", \"Bound_Details\") VALUES "
                         "(1, 'nvoA', 1, 0, 12288, 0, 0), (1, 'nvi''B', '0', NULL, 1.5, 'x', -1)");
    // Two rows share a name and "A_First" is added last, so the copy must sort by name and then by
    // ID to agree with the reference.
    templateFV("Object_Name_Table", "00112233");
    templateFV("Object_Name_Table", "44");
    templateFV("A_First", "");

    ASSERT_EQ(db.AddControllerEntryToConfigNvTable(1, 2, 3, kType), 1);
    ASSERT_EQ(db.AddControllerEntryToBoundTable(1, 2, 3, kType), 1);
    ASSERT_EQ(db.CopyFileVarsFromGenToProjDbs(1, 2, 3, kType), 1);

    // The same copies through record sets, row by row, as controller 4.
    auto templateOf = [&](const char* table, const char* typeColumn, const QString& sort = {}) {
        auto templ = std::make_unique<CRecordSet>(catalogue, table);
        templ->SetFilter(QString("\"%1\" = %2").arg(typeColumn).arg(kType));
        templ->SetSort(sort);
        templ->Open();
        return templ;
    };
    // The filter "0" is false for each row, so the set opens empty and serves only for adding.
    auto target = [&](const char* table) {
        auto set = std::make_unique<CRecordSet>(db, table);
        set->SetFilter("0");
        set->Open();
        return set;
    };
    // Begins a new row and fills in the address. Controller 4 in place of 3 is the one intended
    // difference from the library's copy.
    auto node = [](CRecordSet& set) {
        set.AddNew();
        set.SetValue(QString("Network_ID"), 1);
        set.SetValue(QString("Subnet_ID"), 2);
        set.SetValue(QString("Controller_ID"), 4);
    };
    // Text() and Int() convert while copying: the number 12 goes in as text and the '3' as an
    // integer. The library's insert has to make the same conversions.
    for (auto t = templateOf("Config_NV", "Controller_Type"), set = target("Config_NV"); !t->IsEOF(); t->MoveNext()) {
        QString name = t->Text(QString("NVName"));
        node(*set);
        set->SetValue(QString("Controller_Type"), kType & 0xFF);
        set->SetValue(QString("NVName"), name);
        // One name alone is marked offline; the other rows get an explicit 0 rather than no value.
        set->SetValue(QString("Offline"), name == "nciIoSelect" ? 1 : 0);
        set->SetValue(QString("NVValue"), t->Text(QString("NVValue")));
        set->SetValue(QString("Array_Index"), t->Int(QString("Array_Index")));
        set->SetValue(QString("ChangedOrNot"), t->Int(QString("ChangedOrNot")));
        set->Update();
    }
    for (auto t = templateOf("Bound_NV", "Controller_Type"), set = target("Bound_NV"); !t->IsEOF(); t->MoveNext()) {
        node(*set);
        set->SetValue(QString("Controller_Type"), kType);
        // Value() hands the cell over as it is, so 1.5, 'x' and a missing value keep their type,
        // unlike in the loop above.
        for (const char* column : {"NVName", "Direction", "Bound_Unbound", "NVSelector", "Bound_Type", "Bound_Details"})
            set->SetValue(QString(column), t->Value(QString(column)));
        set->Update();
    }
    // Sorted by name and then by ID, so the row IDs of the copy follow that order, and the
    // comparison below reads the rows by ID.
    for (auto t = templateOf("Controller_File_Variable_Data", "Controller_Type_ID", "\"FileVarName\" ASC, \"ID\" ASC"),
              set = target("Controller_File_Variable_Data");
         !t->IsEOF(); t->MoveNext()) {
        node(*set);
        set->SetValue(QString("Controller_Type_ID"), kType & 0xFF);
        set->SetValue(QString("FileVarName"), t->Text(QString("FileVarName")));
        set->SetValue(QString("FileVarData"), t->Text(QString("FileVarData")));
        // Copied file variables start out marked as changed, whatever the template says.
        set->SetValue(QString("ChangedOrNot"), 1);
        set->Update();
    }

    // Every column of every row, with the type the engine holds it in.
    for (const char* table : {"Config_NV", "Bound_NV", "Controller_File_Variable_Data"}) {
        SCOPED_TRACE(table);
        // Turns each row into one line of text. Including the type name keeps the number 12 apart
        // from the text "12", which would print alike.
        auto rows = [&](int nodeId) {
            QSqlQuery q(db.Connection());
            q.exec(QString("SELECT * FROM \"%1\" WHERE \"Controller_ID\" = %2 ORDER BY \"ID\"").arg(table).arg(nodeId));
            QStringList out;
            while (q.next()) {
                QStringList cells;
                // The row ID and the controller must differ between the two copies, so they are
                // left out of the comparison.
                for (int i = 0; i < q.record().count(); ++i)
                    if (q.record().fieldName(i) != "ID" && q.record().fieldName(i) != "Controller_ID")
                        cells << QString("%1=%2:%3").arg(q.record().fieldName(i), q.value(i).typeName(), q.value(i).toString());
                out << cells.join(", ");
            }
            return out;
        };
        const QStringList quick = rows(3), plain = rows(4);
        // Without this, two copies that both produced nothing would count as equal.
        EXPECT_FALSE(quick.isEmpty());
        EXPECT_EQ(quick, plain) << quick.join("\n").toStdString() << "\n--\n" << plain.join("\n").toStdString();
    }
}

// The library may keep the catalogue file open between calls. When another file takes its name,
// the open one still shows the old rows, so the change has to be noticed at the next call.
TEST_F(TemplateRows, ACatalogueReplacedUnderItsNameIsReadAnew)
{
    templateNV("nciFirst", "01");
    ASSERT_EQ(db.AddControllerEntryToConfigNvTable(1, 2, 3, kType), 1);
    // Another file under the same name (as a new installation leaves it).
    catalogue.CloseConnection();
    // The new content is prepared under another name and then moved into place, so the path ends
    // up with a different file and not with an edited one.
    const QString next = catalogueDir.file("next.mdb");
    ASSERT_TRUE(QFile::copy(cataloguePath, next));
    {
        CCorvexDatabase other;
        other.OpenFile(next);
        other.ExecuteSQL("UPDATE \"Config_NV\" SET \"NVName\" = 'nciSecond', \"NVValue\" = '02'");
    }
    // QFile::rename does not overwrite, so the old file has to go first.
    ASSERT_TRUE(QFile::remove(cataloguePath));
    ASSERT_TRUE(QFile::rename(next, cataloguePath));
    // Controller 4 must get the row of the new file; "nciFirst" here would mean that the old one
    // was still being read.
    ASSERT_EQ(db.AddControllerEntryToConfigNvTable(1, 2, 4, kType), 1);
    QStringList names, values;
    db.GetConfigNVs(1, 2, 4, names, values);
    EXPECT_EQ(names, QStringList({"nciSecond"}));
    EXPECT_EQ(values, QStringList({"02"}));
    // A catalogue that is gone gives no rows, as before.
    ASSERT_TRUE(QFile::remove(cataloguePath));
    // An open handle on the deleted file must not supply rows either, so the result is 0.
    EXPECT_EQ(db.AddControllerEntryToConfigNvTable(1, 2, 5, kType), 0);
}

// Many rows go in several to a statement: every row once, in the template's order, with its IDs
// one after another as one insert a row gave them.
TEST_F(TemplateRows, ManyRowsAreCopiedInOrderWithIdsInTurn)
{
    // The number appears in the name and, as two hex digits, in the value: row 10 is "nci10" with
    // "0a". A name paired with the value of another row is therefore noticed.
    for (int i = 0; i < 70; ++i)
        templateNV(QString("nci%1").arg(i), QString("%1").arg(i, 2, 16, QChar('0')));
    ASSERT_EQ(db.AddControllerEntryToConfigNvTable(1, 2, 3, kType), 1);
    // A second table that gets a fixed number of rows, checked at the end of the test.
    ASSERT_EQ(db.Add_Default_AddrTable_Entries(1, 2, 3), 1);
    QStringList expected;
    for (int i = 0; i < 70; ++i)
        expected << QString("nci%1 %2").arg(i).arg(i, 2, 16, QChar('0'));
    QStringList names, values;
    // Names and values come back as two parallel lists, which are joined pair by pair below.
    db.GetConfigNVs(1, 2, 3, names, values);
    ASSERT_EQ(names.size(), 70);
    QStringList seen;
    for (qsizetype i = 0; i < names.size(); ++i)
        seen << names[i] + " " + values[i];
    EXPECT_EQ(seen, expected);
    // With the 70 rows counted above and IDs that are unique, a span of exactly 70 leaves no room
    // for a gap.
    EXPECT_EQ(count("SELECT max(\"ID\") - min(\"ID\") + 1 FROM \"Config_NV\""), 70);
    // Fifteen different numbers between 0 and 14 mean that each of them is present; a lost row
    // would lower the count.
    EXPECT_EQ(count("SELECT count(DISTINCT \"Address_ID_In_Controller\") FROM \"Controller_Address\" WHERE "
                    "\"Controller_ID\" = 3 AND \"Address_ID_In_Controller\" BETWEEN 0 AND 14"),
              15);
}

} // namespace
