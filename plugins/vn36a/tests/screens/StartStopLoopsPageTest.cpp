// The Start/ Stop Loops page through the shipped module: schedules and DLC loads as stored and as
// stored back, the range and remote-point checks, the loop name rules.
#include "HmrSheetFixture.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using pluginkit::PropertySheet;
constexpr int kPage = vn36a::page::StartStopLoops;

class StartStopLoopsPageTest : public HmrSheetTest {
protected:
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        EditStored(Hmr(), ImageKind::FV, "Schedule_Assignment_Table", [](CConfigImage& i) {
            i.SetWord("SSLoop_0", 0);
            i.SetWord("SSLoop_1", 15);
        });
        EditStored(Hmr(), ImageKind::FV, "Object_Name_Table", [](CConfigImage& i) {
            i.SetText("SchedName_0", "OFFICE");
            for (int n = 0; n < 8; ++n)
                i.SetText(QString("SSLoopName_%1").arg(n), QString("FAN_%1").arg(n + 1));
        });
    }
    CConfigImage Stored(const QString& name)
    {
        return CConfigImage::FromHex(ctype::VN36A, ImageKind::FV, name, FV(name));
    }
    template <class T> static T* Get(PropertySheet& sheet, int id) { return OnShown<T>(sheet, kPage, id); }
    static void SelectLoop(PropertySheet& sheet, int loop)
    {
        auto* combo = Get<QComboBox>(sheet, 1003);
        combo->setCurrentIndex(loop);
        emit combo->activated(loop);
    }
};

TEST_F(StartStopLoopsPageTest, SchedulesAndLoadsShowAsStoredAndAreStoredBack)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        EXPECT_EQ(Get<QLabel>(sheet, 1232)->text(), "Loop 1 of 8");
        EXPECT_EQ(Get<QComboBox>(sheet, 1009)->currentText(), "UNCONFIGURED");
        EXPECT_EQ(Get<QComboBox>(sheet, 1027)->currentText(), "UNCONFIGURED");
        SelectLoop(sheet, 1);
        EXPECT_EQ(Get<QLabel>(sheet, 1232)->text(), "Loop 2 of 8");
        EXPECT_EQ(Get<QComboBox>(sheet, 1009)->currentText(), "OFFICE");
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-start-stop"));
        Choose(sheet, kPage, 1027, "34");
        Choose(sheet, kPage, 1009, "UNCONFIGURED");
        Type(sheet, kPage, 1228, "1080");
        SelectLoop(sheet, 2);
        Choose(sheet, kPage, 1009, "OFFICE");
        Choose(sheet, kPage, 1007, "Last_One_Wins");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("\n").toStdString();
    const CConfigImage schedules = Stored("Schedule_Assignment_Table");
    EXPECT_EQ(schedules.Word("SSLoop_1"), 0);
    EXPECT_EQ(schedules.Word("SSLoop_2"), 15);
    EXPECT_EQ(schedules.Word("ObjectID_9"), 9);
    EXPECT_EQ(Stored("Load_Assignment_File").Byte("SSLoop_1"), 34);
    const CConfigImage runtime = Stored("Start_Stop_Runtime");
    EXPECT_EQ(runtime.Word("BypassTime_2"), 1080);
    EXPECT_EQ(runtime.Bits("Override_Priority_3"), 1);
}

TEST_F(StartStopLoopsPageTest, OutOfRangeTimesAndARemoteBoxWithoutAPointKeepTheLoop)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        Type(sheet, kPage, 1228, "1081");
        SelectLoop(sheet, 3);
        EXPECT_EQ(Get<QComboBox>(sheet, 1003)->currentIndex(), 0);
        ASSERT_EQ(messages().texts().size(), 1);
        EXPECT_TRUE(messages().texts().front().contains("1080")) << messages().texts().front().toStdString();
        messages().clear();
        Type(sheet, kPage, 1228, "1080");
        Get<QCheckBox>(sheet, 1352)->click();
        EXPECT_TRUE(Get<QLineEdit>(sheet, 1005)->isVisibleTo(sheet.GetPage(kPage)->Window()));
        SelectLoop(sheet, 3);
        EXPECT_EQ(messages().texts(), QStringList{"Remote point not selected"});
        EXPECT_EQ(Get<QComboBox>(sheet, 1003)->currentIndex(), 0);
        messages().clear();
        // Renaming: another loop's name is taken; the same name in other letters changes nothing.
        Type(sheet, kPage, 1000, "FAN_3");
        Get<QPushButton>(sheet, 1026)->click();
        EXPECT_EQ(messages().texts(), QStringList{"Duplicate name"});
        EXPECT_EQ(Get<QLineEdit>(sheet, 1000)->text(), "FAN_1");
        Type(sheet, kPage, 1000, "fan_1");
        Get<QPushButton>(sheet, 1026)->click();
        EXPECT_EQ(Get<QComboBox>(sheet, 1003)->itemText(0), "FAN_1");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
