// The configuration image: every kind of field read and written by its catalogue name, short and
// missing images, names the catalogue lacks, and stores in one transaction.
#include "CConfigImage.h"
#include "CEnumStringTable.h"
#include "DatabaseUtility.h"
#include "FullDisk.h"
#include "KitFixture.h"

#include <functional>

using pluginkit::CConfigImage;
using pluginkit::ImageKind;

namespace {

// The tests take an image from plain hex or from the fixture's project, read or change its fields,
// store it, and compare its hex with the text then held in the project. A setter changes only the
// image in memory, and the project sees nothing until Store or StoreImages. Failures leave a text
// in the image's Error(). This list is shared by the whole file and is filled by Report, so a test
// that reads it must clear it first.
QStringList g_reported;
void Report(QString name, std::uint32_t state)
{
    g_reported << QString("%1=%2").arg(name).arg(state);
}

class ConfigImageTest : public kittest::KitProject {
protected:
    // Reads the project again at each call, so a second image shows what is stored and not what an
    // earlier one still holds unsaved.
    CConfigImage Test() { return CConfigImage::NV(vav, "nciTest"); }
};

TEST_F(ConfigImageTest, FieldsReadByKindAndSize)
{
    struct Case {
        const char* hex;
        const char* field;
        std::function<QString(const CConfigImage&, const QString&)> read;
        QString expected;
    };
    // Turns a getter of whatever numeric type into one giving text, so that one table can hold
    // them all.
    const auto number = [](auto get) {
        return [get](const CConfigImage& image, const QString& field) { return QString::number(get(image, field)); };
    };
    // In ff80fffe2c414243, words are read high byte first: fffe is 65534 unsigned and -2 signed,
    // and "half" makes it -2 * 0.5 = -1. "tenth" is the first byte, 255 / 10 = 25.5. "bits" is
    // bits 2 to 4 of 0x2c (00101100), which gives 011 = 3. "quad" is 0x2c414243 = 742474307. Text
    // ends at the first zero byte, so 410043 reads as "A".
    const Case cases[] = {
        {"ff80fffe2c414243", "u8", number([](auto& i, auto& f) { return i.Byte(f); }), "255"},
        {"ff80fffe2c414243", "s8", number([](auto& i, auto& f) { return i.SignedByte(f); }), "-128"},
        {"ff80fffe2c414243", "u16", number([](auto& i, auto& f) { return i.Word(f); }), "65534"},
        {"ff80fffe2c414243", "u16", number([](auto& i, auto& f) { return i.SignedWord(f); }), "-2"},
        {"ff80fffe2c414243", "s16", number([](auto& i, auto& f) { return i.Number(f); }), "-2"},
        {"ff80fffe2c414243", "half", number([](auto& i, auto& f) { return i.Scaled(f); }), "-1"},
        {"ff80fffe2c414243", "tenth", number([](auto& i, auto& f) { return i.Scaled(f); }), "25.5"},
        {"ff80fffe2c414243", "bits", number([](auto& i, auto& f) { return i.Bits(f); }), "3"},
        {"ff80fffe2c414243", "bits", number([](auto& i, auto& f) { return i.Number(f); }), "3"},
        {"ff80fffe2c414243", "quad", number([](auto& i, auto& f) { return i.Quad(f); }), "742474307"},
        {"ff80fffe2c414243", "text", [](auto& i, auto& f) { return i.Text(f); }, "ABC"},
        {"ff80fffe2c410043", "text", [](auto& i, auto& f) { return i.Text(f); }, "A"},
        {"ff80fffe2c414243", "text", number([](auto& i, auto& f) { return i.ByteAt(f, 2); }), "67"},
        {"ff80fffe2c414243", "text", [](auto& i, auto& f) { return i.FieldHex(f); }, "414243"},
        {"0002000000000000", "mode", [](auto& i, auto& f) { return i.EnumName(f); }, "MODE_AUTO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " of " + c.hex);
        const CConfigImage image = CConfigImage::FromHex(kittest::kType, ImageKind::NV, "nciTest", c.hex);
        ASSERT_TRUE(image.IsKnown());
        EXPECT_EQ(c.read(image, c.field), c.expected);
        // Checked besides the value, since a getter that fails still returns something.
        EXPECT_TRUE(image.Error().isEmpty()) << image.Error().toStdString();
    }
}

TEST_F(ConfigImageTest, FieldsWrittenInPlace)
{
    // AddEntry takes the string's id before the stored value: id 1, "Not Used", stands for -1, and
    // id 2, "Cool", for 0.
    pluginkit::CEnumStringTable table(-1, [](int id) { return id == 1 ? QString("Not Used") : QString("Cool"); });
    table.AddEntry("OUTPUT_MODE", 2, 0);
    table.AddEntry("OUTPUT_MODE", 1, -1);
    struct Case {
        const char* what;
        std::function<bool(CConfigImage&)> write;
        const char* hex;
    };
    // Each case starts from 0102030405060708. Setting "bits" to 7 turns 0x05 (00000101) into 0x1d
    // (00011101), leaving bits 0 and 1 as they were. 10.6 in halves is 21.2, stored as 21 = 0x15.
    // "text" has three bytes, so "ABCDE" loses its last two letters. SetHex with too few bytes
    // fills up with zeros, whereas a short stored image is filled up from the default.
    const Case cases[] = {
        {"byte", [](CConfigImage& i) { return i.SetByte("u8", 200); }, "c802030405060708"},
        {"signed byte", [](CConfigImage& i) { return i.SetSignedByte("s8", -1); }, "01ff030405060708"},
        {"signed word", [](CConfigImage& i) { return i.SetSignedWord("s16", -2); }, "0102fffe05060708"},
        {"bits keep the rest of the byte", [](CConfigImage& i) { return i.SetBits("bits", 7); }, "010203041d060708"},
        {"text zero-filled", [](CConfigImage& i) { return i.SetText("text", "AB"); }, "0102030405414200"},
        {"text cut to the field", [](CConfigImage& i) { return i.SetText("text", "ABCDE"); }, "0102030405414243"},
        {"scaled, to the nearest", [](CConfigImage& i) { return i.SetScaled("half", 10.6); }, "0102001505060708"},
        {"catalogue key", [](CConfigImage& i) { return i.SetEnumName("mode", "MODE_ON"); }, "0101030405060708"},
        {"table text, -1 as 0xff", [&](CConfigImage& i) { return i.SetEnumText("s8", table, "OUTPUT_MODE", "Not Used"); },
         "01ff030405060708"},
        {"array element", [](CConfigImage& i) { return i.SetByteAt("text", 2, 0x7a); }, "010203040506077a"},
        {"whole image", [](CConfigImage& i) { i.SetHex("ffff"); return true; }, "ffff000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new image for each case, never stored, so no case sees another's change.
        CConfigImage image = Test();
        ASSERT_TRUE(c.write(image)) << image.Error().toStdString();
        EXPECT_EQ(image.Hex(), c.hex);
        EXPECT_TRUE(image.IsChanged());
    }
    CConfigImage image = CConfigImage::FromHex(kittest::kType, ImageKind::NV, "nciTest", "00ff000000000000");
    EXPECT_EQ(image.EnumText("s8", table, "OUTPUT_MODE"), "Not Used") << "0xff looks up as -1";
}

TEST_F(ConfigImageTest, ShortAndMissingImagesReadAsTheCatalogueDefault)
{
    StoreNV(vav, "nciTest", "0A");
    CConfigImage shortImage = Test();
    EXPECT_TRUE(shortImage.IsStored());
    EXPECT_EQ(shortImage.Byte("u8"), 10);
    EXPECT_EQ(shortImage.Byte("s8"), 2) << "the missing bytes are the default's";
    // The image is always given at full length and in lower case, whatever the project's text
    // looks like.
    EXPECT_EQ(shortImage.Hex(), "0a02030405060708");
    EXPECT_TRUE(shortImage.Store());
    // The capital A and the single byte prove it: a rewritten image would be eight bytes in lower
    // case.
    EXPECT_EQ(StoredNV("nciTest"), "0A") << "nothing changed, nothing stored";
    ASSERT_TRUE(shortImage.SetByte("u8", 11));
    EXPECT_TRUE(shortImage.Store());
    // Once one byte has changed, the whole image is written, the default's bytes included.
    EXPECT_EQ(StoredNV("nciTest"), "0b02030405060708");

    StoreFV(vav, "TestFile", "1234");
    const CConfigImage shortFile = CConfigImage::FV(vav, "TestFile");
    EXPECT_EQ(shortFile.Size(), 8);
    EXPECT_EQ(shortFile.Word("head"), 0x1234);
    // "tail" is the last two of the eight bytes, well past the two that are stored.
    EXPECT_EQ(shortFile.Word("tail"), 0x0011);

    db.ExecuteSQL("DELETE FROM \"Config_NV\" WHERE \"NVName\" = 'nciTest'");
    CConfigImage missing = Test();
    EXPECT_FALSE(missing.IsStored());
    EXPECT_EQ(missing.Word("u16"), 0x0304);
    // Setting works without a stored row, because the image holds the default's bytes; only the
    // store needs a row to write to.
    ASSERT_TRUE(missing.SetWord("u16", 1));
    EXPECT_FALSE(missing.Store());
    EXPECT_TRUE(missing.Error().contains("holds no image")) << missing.Error().toStdString();
}

TEST_F(ConfigImageTest, AFileVariableTheProjectLacksIsHeldAsTheCatalogueGivesIt)
{
    db.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'TestFile'");
    ASSERT_FALSE(CConfigImage::FV(vav, "TestFile").IsStored());
    // HeldFV itself adds the missing row with the default image; the next lines find it in the
    // project before anything has been set or stored.
    CConfigImage held = CConfigImage::HeldFV(vav, "TestFile");
    EXPECT_TRUE(held.IsStored());
    EXPECT_EQ(StoredFV("TestFile"), kittest::kDefaultFV);
    ASSERT_TRUE(held.SetWord("head", 0x1234));
    EXPECT_TRUE(held.Store()) << held.Error().toStdString();
    EXPECT_EQ(StoredFV("TestFile"), "1234ccddeeff0011");
    EXPECT_FALSE(CConfigImage::HeldFV(vav, "NoSuchFile").IsStored()) << "the catalogue gives none";
}

TEST_F(ConfigImageTest, WhatTheCatalogueLacksIsAnErrorAndStoresNothing)
{
    CConfigImage image = Test();
    // An unknown name reads as 0, which a real field may hold too; only Error() tells the two
    // apart.
    EXPECT_EQ(image.Byte("nosuch"), 0);
    EXPECT_TRUE(image.Error().contains("nosuch")) << image.Error().toStdString();
    std::uint16_t kept = 77;
    EXPECT_FALSE(image.Read("beyond", kept));
    EXPECT_EQ(kept, 77) << "a field past the image's end is not read";
    EXPECT_TRUE(image.Error().contains("does not fit")) << image.Error().toStdString();

    // This change is good by itself and would be stored, but the failed one after it makes Store
    // refuse the whole image.
    ASSERT_TRUE(image.SetByte("u8", 9));
    EXPECT_FALSE(image.SetByte("nosuch", 1));
    EXPECT_FALSE(image.Store());
    EXPECT_EQ(StoredNV("nciTest"), kittest::kDefaultNV) << "a half-made change is not stored";

    const CConfigImage unknown = CConfigImage::NV(vav, "nciNone");
    EXPECT_FALSE(unknown.IsKnown());
    EXPECT_TRUE(unknown.Error().contains("nciNone")) << unknown.Error().toStdString();
}

TEST_F(ConfigImageTest, ImagesStoreInOneTransactionWithTheirMarks)
{
    // Controller number 6 in state 0, beside the fixture's own, which is already configured.
    const ControllerData fresh = AddController("VAV_2", 6, 0);
    StoreNV(fresh, "nciTest", kittest::kDefaultNV);
    g_reported.clear();
    {
        // Two images belong to one controller and the third to another, which shows that marks and
        // reports go by controller and not by image.
        CConfigImage nv = Test(), fv = CConfigImage::FV(vav, "TestFile"), other = CConfigImage::NV(fresh, "nciTest");
        ASSERT_TRUE(nv.SetByte("u8", 0x77));
        ASSERT_TRUE(fv.SetWord("head", 0x0102));
        ASSERT_TRUE(other.SetByte("u8", 0x78));
        EXPECT_TRUE(pluginkit::StoreImages({&nv, &fv, &other}, {.markControllers = true, .callback = &Report}));
        EXPECT_EQ(StoredNV("nciTest"), "7702030405060708");
        EXPECT_EQ(ChangedMark("nciTest"), 1);
        EXPECT_EQ(StoredFV("TestFile"), "0102ccddeeff0011");
        EXPECT_EQ(StoredNV("nciTest", 6), "7802030405060708");
        EXPECT_EQ(State(), 1) << "configured: marked changed";
        EXPECT_EQ(State(6), 0) << "never commissioned: left alone";
        EXPECT_EQ(g_reported, QStringList{"VAV_1=1"}) << "once for its two images";
        EXPECT_FALSE(nv.IsChanged()) << "stored";
    }
    {
        // Inside a caller's transaction, undone with it.
        CTransaction outer(db);
        CConfigImage nv = Test();
        ASSERT_TRUE(nv.SetByte("u8", 0x66));
        // The store succeeds and can be read back at once, yet it lasts only if the outer
        // transaction is kept.
        EXPECT_TRUE(nv.Store());
        EXPECT_EQ(StoredNV("nciTest"), "6602030405060708");
        outer.Rollback();
        EXPECT_EQ(StoredNV("nciTest"), "7702030405060708");
    }
    CConfigImage nv = Test(), fv = CConfigImage::FV(vav, "TestFile");
    ASSERT_TRUE(nv.SetByte("u8", 0x55));
    // The file variable has to be read and set before its catalogue row goes, or it would already
    // fail here and not at the store.
    ASSERT_TRUE(fv.SetWord("head", 0x0304));
    // The FV can no longer be stored: the store of both is undone.
    catalogueFile.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Info\" WHERE \"Name\" = 'TestFile'");
    QString error;
    // The NV comes first and could be stored alone; finding 77 and not 55 afterwards shows that
    // its write was undone when the FV failed.
    EXPECT_FALSE(pluginkit::StoreImages({&nv, &fv}, {}, &error));
    EXPECT_TRUE(error.contains("TestFile")) << error.toStdString();
    EXPECT_EQ(StoredNV("nciTest"), "7702030405060708");
    EXPECT_EQ(StoredFV("TestFile"), "0102ccddeeff0011");
}

// The project on a disk that is full once it is open: the store says so, naming the folder, and the
// project keeps the image it had.
class FullDiskConfigImageTest : public ConfigImageTest {
protected:
    // Sets no limit until SetBudget is called, so the project is created and filled as usual. A
    // budget of 0 refuses writes and -1 lifts the limit.
    testsupport::FullDisk disk;
};

TEST_F(FullDiskConfigImageTest, AStoreOnAFullDiskSaysTheDiskIsFullAndKeepsTheStoredImage)
{
    CConfigImage nv = Test();
    ASSERT_TRUE(nv.SetByte("u8", 0x55));
    // Set only after the image was read and changed, so that the store alone meets the full disk.
    disk.SetBudget(0);
    EXPECT_FALSE(nv.Store());
    // Shows that the disk really turned a write away and the store did not fail for another
    // reason.
    EXPECT_GT(disk.Refused(), 0);
    EXPECT_EQ(nv.Error(), DiskFullText(db.GetDatabaseName()));
    disk.SetBudget(-1);
    EXPECT_EQ(StoredNV("nciTest"), kittest::kDefaultNV);
    // The changed mark goes with the image: when one is not stored, neither is the other.
    EXPECT_EQ(ChangedMark("nciTest"), 0);
    EXPECT_TRUE(nv.IsChanged()) << "kept for a store with room again";
    // No setter is called again: unlike a failed set, a failed store does not block the image.
    EXPECT_TRUE(nv.Store());
    EXPECT_EQ(StoredNV("nciTest"), "5502030405060708");
}

} // namespace
