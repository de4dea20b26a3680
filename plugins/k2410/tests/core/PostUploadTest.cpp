// The correction of an uploaded configuration: the limits and enumerations of the catalogue, the
// sensor and stage rules, the store over the upload and the one message.
#include "K2410Fixture.h"
#include "PostUpload.h"

#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<const char*, int>>;

// The one message for a corrected upload, compared in full. It is the same whatever was corrected
// and however many fields were changed.
const QString kCorrected = "Some invalid configuration has been detected and hence been corrected. You need to "
                           "commission the device for the changes to take effect.";

// Fixture for the upload correction. Uploaded() builds the hex image of a device and the tests
// pass it to PostUpload(), then compare the stored "nciConfig" and the messages with the expected
// ones.
class PostUploadTest : public K2410Test {
protected:
    // The shipped default with the fields set, as the device would have sent it.
    QString Uploaded(const Fields& fields)
    {
        // Starts from a fixed image and not from the stored one, so a case does not depend on what
        // the case before it left in the database.
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromHex(
            ctype::K2410, pluginkit::ImageKind::FV, "nciConfig", QStringLiteral("831b01000100100200"));
        // A field name that the catalogue does not know makes SetBits() fail, so a misspelled case
        // is reported instead of testing nothing.
        for (const auto& [field, value] : fields)
            EXPECT_TRUE(image.SetBits(field, short(value))) << field;
        return image.Hex();
    }
};

TEST_F(PostUploadTest, InvalidValuesAndBrokenRulesAreCorrected)
{
    // Model 3 is the H1009 and model 4 the H1017. The stage rules depend on the model and on the
    // heat pump flag: a standard H1009 with 3 heat and 4 cool stages drops to 3 cool, while 2 and
    // 4 stay. A heat pump with a bad combination gets 0 heat, 1 auxiliary and 2 cool stages, and
    // an H1017 gets 0 and 0. The catalogue's limits are applied before the sensor rules: outdoor
    // sensor 3 first becomes None, and only then is the cooling lockout cleared.
    const struct {
        const char* what;
        Fields uploaded;
        Fields expected; // fields after the correction; the rest as uploaded
        bool corrected;
    } cases[] = {
        {"all valid", {}, {}, false},
        {"numeric at its high limit", {{"dLCBump", 10}, {"anticAuthority", 100}}, {{"dLCBump", 10}, {"anticAuthority", 100}}, false},
        {"one beyond takes the default", {{"dLCBump", 11}}, {{"dLCBump", 2}}, true},
        {"anticipator beyond", {{"anticAuthority", 101}}, {{"anticAuthority", 0}}, true},
        {"model no list holds", {{"subBaseType", 5}}, {{"subBaseType", 3}}, true},
        {"occupancy source no list holds", {{"occSensor", 3}}, {{"occSensor", 0}}, true},
        {"outdoor None with lockouts", {{"heatLockout", 1}, {"coolLockout", 1}}, {{"heatLockout", 0}, {"coolLockout", 0}}, true},
        {"outdoor Remote keeps lockouts", {{"oDAirSensor", 1}, {"heatLockout", 1}}, {{"heatLockout", 1}}, false},
        {"invalid outdoor becomes None, then clears", {{"oDAirSensor", 3}, {"coolLockout", 1}}, {{"oDAirSensor", 0}, {"coolLockout", 0}}, true},
        {"discharge None with limits", {{"enableDAHiLimit", 1}, {"enableDALoLimit", 1}}, {{"enableDAHiLimit", 0}, {"enableDALoLimit", 0}}, true},
        {"discharge Remote keeps limits", {{"dischAirSensor", 1}, {"enableDALoLimit", 1}}, {{"enableDALoLimit", 1}}, false},
        {"no humidity sensor, simple dehumid", {{"humiditySensor", 0}, {"auxOpMode", 3}}, {{"auxOpMode", 0}}, true},
        {"no humidity sensor, hot gas bypass", {{"humiditySensor", 0}, {"auxOpMode", 2}}, {{"auxOpMode", 0}}, true},
        {"no humidity sensor, economizer", {{"humiditySensor", 0}, {"auxOpMode", 1}}, {{"auxOpMode", 1}}, false},
        {"local humidity, dehumid", {{"auxOpMode", 3}}, {{"auxOpMode", 3}}, false},
        {"H1009 standard 3 heat 4 cool", {{"maxHeatStgs", 3}, {"maxCoolStgs", 4}}, {{"maxHeatStgs", 3}, {"maxCoolStgs", 3}}, true},
        {"H1009 standard 2 heat 4 cool", {{"maxHeatStgs", 2}, {"maxCoolStgs", 4}}, {{"maxHeatStgs", 2}, {"maxCoolStgs", 4}}, false},
        {"H1009 heat pump 3 compressor stages", {{"heatPump", 1}, {"maxHeatStgs", 2}, {"maxCoolStgs", 3}},
         {{"maxHeatStgs", 0}, {"auxHeatStgs", 1}, {"maxCoolStgs", 2}}, true},
        {"H1009 heat pump 3 aux stages", {{"heatPump", 1}, {"maxHeatStgs", 0}, {"auxHeatStgs", 3}, {"maxCoolStgs", 1}},
         {{"maxHeatStgs", 0}, {"auxHeatStgs", 1}, {"maxCoolStgs", 2}}, true},
        {"H1009 heat pump 2 and 2", {{"heatPump", 1}, {"maxHeatStgs", 0}, {"auxHeatStgs", 2}, {"maxCoolStgs", 2}},
         {{"auxHeatStgs", 2}, {"maxCoolStgs", 2}}, false},
        {"H1017 2 heat 0 cool", {{"subBaseType", 4}, {"maxHeatStgs", 2}, {"maxCoolStgs", 0}}, {{"maxHeatStgs", 0}, {"maxCoolStgs", 0}}, true},
        {"H1017 1 heat 2 cool", {{"subBaseType", 4}, {"maxHeatStgs", 1}, {"maxCoolStgs", 2}}, {{"maxHeatStgs", 1}, {"maxCoolStgs", 2}}, false},
        {"H1017 3 cool", {{"subBaseType", 4}, {"maxHeatStgs", 0}, {"maxCoolStgs", 3}}, {{"maxHeatStgs", 0}, {"maxCoolStgs", 0}}, true},
        {"many at once, told once", {{"dLCBump", 12}, {"occSensor", 3}, {"heatLockout", 1}, {"maxCoolStgs", 4}},
         {{"dLCBump", 2}, {"occSensor", 0}, {"heatLockout", 0}, {"maxCoolStgs", 3}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages gather across the cases, so they are dropped here to count those of one case
        // only.
        messages().clear();
        const QString uploaded = Uploaded(c.uploaded);
        // Builds the fields expected after the correction: those uploaded, with each expected one
        // replacing the field of the same name or added when it was not uploaded. An untouched
        // field therefore keeps its uploaded value.
        Fields after = c.uploaded;
        for (const auto& expected : c.expected) {
            bool found = false;
            for (auto& field : after)
                if (qstrcmp(field.first, expected.first) == 0)
                    field.second = expected.second, found = true;
            if (!found)
                after.push_back(expected);
        }
        Begin();
        // The result is 1 whether or not something was corrected; only the message tells the two
        // apart.
        ASSERT_EQ(k2410::PostUpload(context(), "nciConfig", uploaded), 1);
        // PostUpload() stores the image itself. Comparing the whole hex also proves that no field
        // outside the case was changed.
        EXPECT_EQ(FV("nciConfig"), Uploaded(after));
        // Four corrections in the last case still give a list of one text, and a valid upload
        // gives an empty list.
        EXPECT_EQ(messages().texts(), c.corrected ? QStringList{kCorrected} : QStringList{});
        // Without a correction there is no message, and back() must not be called on an empty
        // list.
        if (c.corrected) {
            EXPECT_EQ(messages().messages().back().type, unsigned(platform::MB_OK | platform::MB_ICONINFORMATION));
        }
    }
}

TEST_F(PostUploadTest, AnImageTheCatalogueCannotDecodeIsRefused)
{
    // Kept to show that a refused upload leaves the stored configuration as it was.
    const QString before = FV("nciConfig");
    // A file name without a layout gives 0 and no message, so the caller learns of the refusal
    // from the result alone.
    EXPECT_EQ(k2410::PostUpload(context(), "noSuchFile", "0011"), 0);
    EXPECT_EQ(FV("nciConfig"), before);
    EXPECT_EQ(messages().count(), 0);
}

} // namespace
