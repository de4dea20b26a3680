// Demand-limit control without the page: time codes, the shed method a stored maximum shows, the two
// images read and written by name, and the report section.
#include "CReportWriter.h"
#include "DemandLimit.h"
#include "CImageSet.h"
#include "HmrFixture.h"
#include "TestSupport.h"

namespace {

namespace dlc = vn36a::dlc;

// A code is the minute of the day less one: 08:30 is 8 * 60 + 30 - 1 = 509, and 0 is one minute
// past midnight. For 00:00 this gives -1, which as an unsigned 16-bit number is 65535.
TEST(TimeCodes, ShowAsTwelveHourTextsAndReadBackToTheSameCode)
{
    const struct {
        std::uint16_t code;
        const char* text;
    } cases[] = {
        {65535, "00:00 am"}, {509, "08:30 am"}, {719, "12:00 am"}, {1439, "12:00 pm"},
        {779, "01:00 pm"},   {0, "00:01 am"},   {1438, "11:59 pm"},
    };
    // The pairs are checked in both directions, since a text that reads back to a neighbouring
    // code would shift a stored time at each save.
    for (const auto& c : cases) {
        EXPECT_EQ(dlc::TimeCodeText(c.code), c.text) << c.code;
        EXPECT_EQ(dlc::TimeCodeFromText(c.text), c.code) << c.text;
    }
}

TEST(TimeCodes, CodesBeyondTheDayAndTextsOfAnotherFormHaveNone)
{
    // 1439 is the last code of the day, so 1440 is the first without a text. 65534 sits next to
    // the valid 65535 and must not be taken for it.
    for (const std::uint16_t code : {std::uint16_t(1440), std::uint16_t(2000), std::uint16_t(65534)})
        EXPECT_EQ(dlc::TimeCodeText(code), "") << code;
    // A text of the right form is refused as well when its numbers are out of range, as with hour
    // 13 or minute 75. The caller gets an empty optional and not a code.
    for (const char* text : {"", "08:30", "08:30 xm", "8 30 am", "ab:cd am", "13:00 pm", "08:75 am"})
        EXPECT_FALSE(dlc::TimeCodeFromText(text).has_value()) << text;
}

// The method has no field of its own: a stored maximum of 100 means Off Continuous, 101 Last
// Resort, and other values Rotating.
TEST(ShedMethods, TheStoredMaximumGivesTheMethodAndWhatTheEditsShow)
{
    // For Rotating, a maximum of 0 or 150 is shown as 99 and a minimum of 0 or 120 as 1, while 99
    // itself is kept. For the two fixed methods the maximum is shown as stored and cannot be
    // edited, because changing it would change the method.
    const struct {
        int maxShed, minShed;
        int method, shownMax, shownMin;
        bool editable;
        const char* report;
    } cases[] = {
        {0, 0, dlc::Rotating, 99, 1, true, "Rotating"},
        {150, 5, dlc::Rotating, 99, 5, true, "Rotating"},
        {30, 120, dlc::Rotating, 30, 1, true, "Rotating"},
        {99, 99, dlc::Rotating, 99, 99, true, "Rotating"},
        {100, 7, dlc::OffContinuous, 100, 7, false, "Off Continuous"},
        {101, 7, dlc::LastResort, 101, 7, false, "Last Resort"},
    };
    for (const auto& c : cases) {
        const dlc::ShownShed shown = dlc::ShowShed(c.maxShed, c.minShed);
        EXPECT_EQ(shown.method, c.method) << c.maxShed;
        EXPECT_EQ(shown.maxShed, c.shownMax) << c.maxShed;
        EXPECT_EQ(shown.minShed, c.shownMin) << c.maxShed;
        EXPECT_EQ(shown.maxEditable, c.editable) << c.maxShed;
        EXPECT_EQ(dlc::ShedMethodText(c.maxShed), c.report) << c.maxShed;
    }
}

class DemandLimitTest : public HmrTest {
protected:
    // Runs the section through a report writer and returns its text, which the tests search for
    // single words and not for the layout.
    QString Report()
    {
        return QString::fromUtf8(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program);
            dlc::PrintSection(context(), writer);
        }));
    }
};

TEST_F(DemandLimitTest, TheFieldsGoWhereTheCatalogueNamesThemAndNothingElseChanges)
{
    pluginkit::CProjectImages images(Hmr());
    dlc::DemandLimit model;
    dlc::ReadDemandLimit(images, model);
    // The values are given in the order of the fields and are mostly different, so that two
    // swapped fields would show in the bytes.
    model.runtime = {15, 120, 509, 1079, 65535, 719, 1439, 0, 2000, 150, 255, 3};
    // The last of the 34 loads, which also checks the end of the image.
    dlc::DlcLoad& last = model.loads[33];
    last.minShed = 5;
    last.maxShed = 101;
    last.minOn = 255;
    last.hi = 28.5f;
    last.lo = -4.0f;
    last.override.code = 0x0105;
    dlc::WriteDemandLimit(images, model);
    ASSERT_TRUE(images.Store());

    pluginkit::CConfigImage runtime = context().FV("Demand_Limit_Control_Runtime");
    // Words are stored high byte first: 509 is 01fd and 1079 is 0437. The window, the interval and
    // the last two values take one byte each.
    EXPECT_EQ(runtime.Hex(), "0f7801fd0437ffff02cf059f000007d00096ff03");
    pluginkit::CConfigImage config = context().FV("Demand_Limit_Control_Config");
    // A load takes 13 bytes, or 26 hex digits, so the 33 loads before the last one fill the part
    // that must still be zero.
    EXPECT_EQ(config.Hex().left(33 * 26), QString(33 * 26, QLatin1Char('0')));
    // In order: minimum 5, maximum 101 as 65, minimum on time 255, the floats 28.5 and -4.0 as
    // 41e40000 and c0800000, and the code 0105.
    EXPECT_EQ(config.Hex().mid(33 * 26), "0565ff41e40000c08000000105");

    pluginkit::CProjectImages again(Hmr());
    dlc::DemandLimit read;
    dlc::ReadDemandLimit(again, read);
    EXPECT_EQ(read.runtime.startMf, 509);
    EXPECT_EQ(read.runtime.stopSun, 0);
    // Reading also fills the loaded code, which is later used to tell an unchanged override from
    // an edited one.
    EXPECT_EQ(read.loads[33].override.loadedCode, 0x0105);
    EXPECT_FLOAT_EQ(read.loads[33].lo, -4.0f);
}

// The peak times are stored as codes: 1079 is minute 1080, that is 18:00, and has to appear as
// "06:00 pm".
TEST_F(DemandLimitTest, TheReportShowsTheScheduleAndSetPointsAndNoShedTableWithoutOverrides)
{
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Demand_Limit_Control_Runtime", [](pluginkit::CConfigImage& image) {
        image.SetByte("Demand_Window_Period", 15);
        image.SetByte("Staging_Interval", 40);
        image.SetWord("Start_Mf", 509);
        image.SetWord("Stop_Mf", 1079);
        image.SetWord("Peak_Spt", 1200);
    });
    const QString report = Report();
    for (const char* line : {"VN36A Demand Limit Control", "Peak Time Schedule", "MON - FRI", "08:30 am", "06:00 pm",
                             "15 min", "40 sec", "Setpoints", "1200 KW", "End of VN36A  Demand Limit Control"})
        EXPECT_TRUE(report.contains(line)) << line << "\n" << report.toStdString();
    EXPECT_FALSE(report.contains("Shed Order Details"));
    EXPECT_FALSE(report.contains("Assigned Controllers"));
}

TEST_F(DemandLimitTest, ALoadWithAnOverridePointHasItsColumnInTheShedTable)
{
    // Index 0 is analog input 1, the point that the code 0x0001 below refers to with number 0 in
    // its high byte.
    context().m_points.m_strAIName[0] = "Space Temp";
    context().m_points.m_strAIKind[0] = "20KNTC";
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Demand_Limit_Control_Config", [](pluginkit::CConfigImage& image) {
        // The maximum of 100 is used twice in the report, as the method "Off Continuous" and as
        // "100 Min".
        image.SetByte("Min_Sched_Time_3", 4);
        image.SetByte("Max_Sched_Time_3", 100);
        image.SetByte("Min_On_Time_3", 6);
        image.SetWord("IoType_In_Fetched_3", 0x0001); // analog input 1
    });
    const QString report = Report();
    for (const char* text : {"Shed Order Details", "Shed No :3", "Is Below", "Off Continuous", "6 Min", "4 Min",
                             "100 Min"})
        EXPECT_TRUE(report.contains(text)) << text << "\n" << report.toStdString();
    // The blank after the number keeps the search from matching a two-digit shed number such as
    // 10.
    EXPECT_FALSE(report.contains("Shed No :1 ")) << report.toStdString();
}

// The two loads differ in one thing: the text of the first is not the one that was loaded, so its
// point has to be assigned, which fails. The second is unchanged and is not tried at all.
TEST_F(DemandLimitTest, ARefusedRemoteOverrideIsNamedAndLeftWithoutAPointTheOthersKept)
{
    dlc::DemandLimit model;
    dlc::DlcLoad& refused = model.loads[0];
    refused.override.remote = 1;
    refused.override.code = 0x0203;
    refused.override.text = "GONE_1:Space Temp";
    dlc::DlcLoad& kept = model.loads[1];
    kept.override.remote = 1;
    kept.override.text = kept.override.loadedText = "VAV_9:Space Temp";
    // The current code is left at its default on purpose; the store has to fetch it from the
    // loaded one.
    kept.override.loadedCode = 0x0103;
    EXPECT_EQ(dlc::StoreRemoteOverrides(model), QStringList{"GONE_1:Space Temp"});
    // The code of a refused point must go, or the load would keep pointing at something that was
    // never assigned.
    EXPECT_EQ(refused.override.code, 0);
    EXPECT_EQ(refused.override.loadedText, "");
    EXPECT_EQ(kept.override.code, 0x0103) << "an unchanged point keeps its stored code";
    EXPECT_EQ(vn36a::RefusedMessage(dlc::kOverridesNotWritten, {"GONE_1:Space Temp"}),
              "Some remote point selections made in DLC-Override Configuration not written to database\n"
              "GONE_1:Space Temp");
}

} // namespace
