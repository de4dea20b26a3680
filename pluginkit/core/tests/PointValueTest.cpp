// A field of an image as the monitoring screens show it and take it back, kind by kind.
#include "CatalogueFields.h"
#include "KitFixture.h"
#include "PointValue.h"

namespace {

using pluginkit::UnitView;
constexpr int kDegC = 62, kDegF = 64, kNone = UnitView::kNoUnit, kPercent = 98;

// The test NV's fields: u8 at byte 0, mode (TEST_MODE) at byte 1, u16 at bytes 2-3, quad at 4-7, bits
// 2-4 of byte 4, text at bytes 5-7.
NVFieldDetails Described(const char* name, int kind, int size, int unit = kNone, float scaling = 0, int scale2 = 0)
{
    NVFieldDetails field;
    field.Field_Name = name;
    field.FieldDataType = static_cast<unsigned char>(kind);
    field.Size = static_cast<unsigned char>(size);
    field.Engg_Units = unit;
    field.Scaling = scaling;
    field.Scale2 = static_cast<unsigned char>(scale2);
    return field;
}

class PointValues : public kittest::KitProject {
protected:
    static pluginkit::CConfigImage Image(const QString& hex)
    {
        return pluginkit::CConfigImage::FromHex(kittest::kType, pluginkit::ImageKind::NV, "nciTest",
                                                hex.leftJustified(16, '0'));
    }
};

TEST_F(PointValues, EachKindReadsItsNumberItsMarkerForNoValueOrItsName)
{
    using namespace pluginkit;
    const struct {
        const char* what;
        const char* hex;
        NVFieldDetails field;
        UnitView view;
        const char* text;
        bool invalid;
    } cases[] = {
        {"signed byte", "00fe", Described("s8", FieldSigned, 1), {}, "-2.0000", false},
        {"signed byte marker", "007f", Described("s8", FieldSigned, 1), {}, "Invalid", true},
        {"signed word marker", "00007fff", Described("s16", FieldSigned, 2), {}, "Invalid", true},
        {"scaled signed word", "00000960", Described("s16", FieldSigned, 2, kDegC, 0.01f),
         UnitView::Between(kDegC, kDegF), "75.2", false},
        {"exponent", "00000960", Described("s16", FieldSigned, 2, kNone, 1, 2), {}, "600.0000", false},
        {"a difference", "000000c8", Described("s16", FieldSigned, 2, kDegC, 0.01f),
         UnitView::Between(kDegC, kDegF, true), "3.6", false},
        {"unsigned byte", "c8", Described("u8", FieldUnsigned, 1, kDegC), UnitView::Between(kDegC, kDegC), "200.00", false},
        {"unsigned byte marker", "ff", Described("u8", FieldUnsigned, 1), {}, "Invalid", true},
        {"unsigned word marker", "0000ffff", Described("u16", FieldUnsigned, 2), {}, "Invalid", true},
        {"unsigned count", "0000fffe", Described("u16", FieldUnsigned, 2), {}, "65534.0000", false},
        {"unsigned percentage", "0000fffe", Described("u16", FieldUnsigned, 2, kPercent),
         UnitView::Between(kPercent, kPercent), "65534.000", false},
        {"unsigned word with a unit is signed", "0000fffe", Described("u16", FieldUnsigned, 2, kDegF),
         UnitView::Between(kDegF, kDegF), "-2.0", false},
        {"unsigned long", "0000000000010000", Described("quad", FieldUnsigned, 4), {}, "65536.0000", false},
        {"unsigned long marker", "00000000ffffffff", Described("quad", FieldUnsigned, 4), {}, "Invalid", true},
        {"float", "0000000041c80000", Described("quad", FieldFloat, 4, kDegC), UnitView::Between(kDegC, kDegF), "77.0",
         false},
        {"infinite float", "000000007f800000", Described("quad", FieldFloat, 4), {}, "Invalid", true},
        {"not a number", "000000007fc00000", Described("quad", FieldFloat, 4), {}, "Invalid", true},
        {"bit field", "000000000c", Described("bits", FieldBits, 3), {}, "3.0000", false},
        {"state", "0001", Described("mode", FieldEnum, 1), {}, "MODE_ON", false},
        {"state marker", "00ff", Described("mode", FieldEnum, 1), {}, "Invalid", true},
        {"a state without name", "0007", Described("mode", FieldEnum, 1), {}, "", false},
        {"text: its printable characters", "00000000004107420", Described("text", FieldText, 3), {}, "AB", false},
    };
    for (const auto& c : cases) {
        const PointValue value = ReadPointValue(Image(c.hex), c.field, c.view);
        EXPECT_TRUE(value.read) << c.what;
        EXPECT_EQ(value.text, c.text) << c.what;
        EXPECT_EQ(value.invalid, c.invalid) << c.what;
        const bool number = !c.invalid && !IsStateField(c.field.FieldDataType) && c.field.FieldDataType != FieldText;
        EXPECT_EQ(value.number.has_value(), number) << c.what;
    }
    const PointValue scaled = ReadPointValue(Image("00000960"), Described("s16", FieldSigned, 2, kDegC, 0.01f),
                                             UnitView::Between(kDegC, kDegF));
    EXPECT_TRUE(scaled.scaled);
    EXPECT_DOUBLE_EQ(scaled.raw, 2400);
    EXPECT_NEAR(*scaled.number, 75.2, 1e-4);

    EXPECT_FALSE(ReadPointValue(Image("00"), Described("absent", FieldSigned, 1), {}).read);
    EXPECT_EQ(ReadPointValue(Image("00"), Described("absent", FieldSigned, 1), {}).text, "");
}

TEST_F(PointValues, AShownValueGoesBackAsTheNearestStoredStep)
{
    using namespace pluginkit;
    const struct {
        const char* what;
        NVFieldDetails field;
        UnitView view;
        double shown;
        const char* hex;
        const char* back; // as it shows again
    } cases[] = {
        {"a word of hundredths of a degree C shown in F", Described("s16", FieldSigned, 2, kDegC, 0.01f),
         UnitView::Between(kDegC, kDegF), 75.2, "00000960", "75.2"},
        {"a negative byte", Described("s8", FieldSigned, 1), {}, -2, "00fe", "-2.0000"},
        {"the nearest step", Described("u16", FieldUnsigned, 2, kNone, 1, 7), {}, 1.0 / 3, "0000002b", "0.3359"},
        {"a long", Described("quad", FieldUnsigned, 4), {}, 65536, "0000000000010000", "65536.0000"},
        {"a float", Described("quad", FieldFloat, 4, kDegC), UnitView::Between(kDegC, kDegF), 77, "0000000041c80000", "77.0"},
    };
    for (const auto& c : cases) {
        CConfigImage image = Image("");
        ASSERT_TRUE(WritePointValue(image, c.field, c.shown, c.view)) << c.what;
        EXPECT_EQ(image.Hex(), QString(c.hex).leftJustified(16, '0')) << c.what;
        EXPECT_EQ(ReadPointValue(image, c.field, c.view).text, c.back) << c.what;
    }
    CConfigImage image = Image("");
    EXPECT_FALSE(WritePointValue(image, Described("mode", FieldEnum, 1), 1, {})) << "a state is written by its name";
    EXPECT_FALSE(WritePointValue(image, Described("s16", FieldSigned, 4), 1, {}));
    EXPECT_EQ(image.Hex(), QString(16, '0'));
}

} // namespace
