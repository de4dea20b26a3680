// The Schedules page through the shipped module: what the control is given and what OK stores, a
// schedule that cannot be read, switching, and renaming.
#include "CQENSchedule.h"
#include "HmrSheetFixture.h"
#include "NameTables.h"
#include "ScheduleImages.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using pluginkit::PropertySheet;
using vn36a::kScheduleImageDigits;
constexpr int kPage = vn36a::page::Schedules;

// Schedule k's own image: leading byte k, Sunday occupied at k:00 and unoccupied at 18:30, the rest
// of the week unconfigured.
QString Image(int k, const QString& header = QStringLiteral("030206"))
{
    // Two hex digits with a leading zero, so the digits after it keep their places: 1 becomes
    // "01".
    const QString hour = QStringLiteral("%1").arg(k, 2, 16, QLatin1Char('0'));
    // The first 370 digits are written here: ten for the two leading bytes and the header, then
    // sixty entries of six, two for Sunday and 58 unconfigured. The default image supplies the
    // rest from digit 370 on. A header of other than six digits would shift everything behind it.
    // 18:30 is hex 12 and 1e.
    return hour + QStringLiteral("00") + header + hour + "0000" + "121e01" + QStringLiteral("0000ff").repeated(58) +
           vn36a::DefaultScheduleImage().mid(370);
}

// k counts from 1, so schedule 2 starts one image length into the text. Lower case makes the
// comparison one of values, not of how hex digits are written. A text that ends too early gives a
// short or empty string, which then fails to match.
QString ImageOf(const QString& text, int k)
{
    return text.mid((k - 1) * kScheduleImageDigits, kScheduleImageDigits).toLower();
}

class SchedulesPageTest : public HmrSheetTest {
protected:
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        pluginkit::CConfigImage names = context().FV("Object_Name_Table");
        // The fields count from 0 and the names from 1: SchedName_0 holds SCHEDULE_1. The rename
        // test relies on all eight being known and different.
        for (int k = 0; k < 8; ++k)
            ASSERT_TRUE(names.SetText(QStringLiteral("SchedName_%1").arg(k), QStringLiteral("SCHEDULE_%1").arg(k + 1)));
        ASSERT_TRUE(StoreFV("Object_Name_Table", names.Hex()));
    }
    // Attaches a wrapper of its own to the control on the page and asks that for its text. The
    // result is what the control holds now, which can differ from what the project has stored.
    static QString ControlText(PropertySheet& sheet)
    {
        pluginkit::CQENSchedule schedule;
        schedule.Attach(On<QWidget>(sheet, kPage, 1051));
        return schedule.GetWholeSchedule(0);
    }
    // The index counts from 0, so 2 selects schedule 3. After the selector is set, the page is
    // handed the selection change directly, and only then is the control read.
    static void Select(PropertySheet& sheet, int index)
    {
        auto* selector = On<QComboBox>(sheet, kPage, 1137);
        selector->setCurrentIndex(index);
        sheet.GetPage(kPage)->OnCommand(1137, pluginkit::SEL_CHANGE);
    }
    QString SchedName(int k)
    {
        return pluginkit::CConfigImage::FromHex(ctype::VN36A, pluginkit::ImageKind::FV, "Object_Name_Table",
                                                FV("Object_Name_Table"))
            .Text(QStringLiteral("SchedName_%1").arg(k));
    }
};

TEST_F(SchedulesPageTest, TheControlGetsTheHeaderAndOkStoresItLeavingTheOtherSchedulesAsStored)
{
    // Schedule 1 is stored with a header other than the one the control is expected to get. A page
    // that passed the stored header through, or stored it back, would be seen.
    QString stored = Image(1, QStringLiteral("010101"));
    for (int k = 2; k <= 8; ++k)
        stored += Image(k);
    ASSERT_TRUE(StoreFV("Time_Of_Day_Schedule", stored));
    QString shown, caption;
    Show([&](PropertySheet& sheet) {
        shown = ControlText(sheet);
        caption = On<QLabel>(sheet, kPage, 1024)->text();
        EXPECT_FALSE(sheet.IsApplyEnabled()) << "showing the page is no change";
        // Nothing was edited on the page. The flag makes the OK below one with a change to store.
        sheet.GetPage(kPage)->SetModified(true);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    // The bytes 01 and 00, then the header 030206 in place of the stored 010101.
    EXPECT_EQ(shown.left(10), "0100030206");
    // The two Sunday entries, 010000 and 121e01. The literals are joined by the language, so where
    // they are split means nothing.
    EXPECT_EQ(shown.mid(10, 12), "0100001" "21e01" "");
    EXPECT_EQ(caption, "Schedule 1");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
    const QString after = FV("Time_Of_Day_Schedule").toLower();
    EXPECT_EQ(ImageOf(after, 1), vn36a::ShownImage(Image(1)).toLower());
    for (int k = 2; k <= 8; ++k)
        EXPECT_EQ(ImageOf(after, k), Image(k)) << "schedule " << k;
}

TEST_F(SchedulesPageTest, AMissingScheduleIsShownAndStoredAsANewOneNeverAsTheOneBefore)
{
    // Two schedules stored, the first with another header, so that OK stores the whole text.
    const QString stored = Image(1, QStringLiteral("010101")) + Image(2);
    ASSERT_TRUE(StoreFV("Time_Of_Day_Schedule", stored));
    QString second, third;
    bool modifiedBySwitching = true;
    Show([&](PropertySheet& sheet) {
        Select(sheet, 1);
        second = ControlText(sheet);
        Select(sheet, 2);
        third = ControlText(sheet);
        EXPECT_EQ(On<QLabel>(sheet, kPage, 1024)->text(), "Schedule 3");
        EXPECT_EQ(On<QLineEdit>(sheet, kPage, 1235)->text(), "SCHEDULE_3");
        // Taken before the flag is set by hand below; afterwards it would say nothing about the
        // switching.
        modifiedBySwitching = sheet.IsApplyEnabled();
        sheet.GetPage(kPage)->SetModified(true);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(messages().texts(),
              QStringList{"The stored schedules end inside schedule 3; what is missing of schedules 3 to 8 is shown as in "
                          "a new schedule."});
    EXPECT_FALSE(modifiedBySwitching);
    // Schedule 2 is whole in the stored text and shows its own hour 02. Schedule 3 must then be
    // the default image and not these digits once more.
    EXPECT_EQ(second.mid(10, 12), "0200001" "21e01");
    EXPECT_EQ(third, vn36a::DefaultScheduleImage());
    const QString after = FV("Time_Of_Day_Schedule").toLower();
    EXPECT_EQ(ImageOf(after, 2), Image(2));
    EXPECT_EQ(ImageOf(after, 3), vn36a::DefaultScheduleImage());
    for (int k = 4; k <= 8; ++k)
        EXPECT_EQ(ImageOf(after, k), vn36a::DefaultScheduleImage()) << "schedule " << k;
    // Two images went in and the full text comes out: OK fills up the schedules that were missing.
    EXPECT_EQ(after.size(), vn36a::kScheduleTextDigits);
}

TEST_F(SchedulesPageTest, ARenameIsRefusedWhenTheNameIsTakenAndStoredWithTheNameTable)
{
    const struct {
        const char* typed;
        const char* shownAfter;
        bool duplicate;
    } steps[] = {
        {"  ", "SCHEDULE_1", false},        // empty: the name comes back
        {"schedule_1", "schedule_1", false}, // the same name in other case: nothing changes
        {"schedule_2", "SCHEDULE_1", true},  // another schedule's
        {"VN36A_1", "SCHEDULE_1", true},     // the controller's own
        {" Office hours ", "Office hours", false},
    };
    QStringList items;
    Show([&](PropertySheet& sheet) {
        auto* name = On<QLineEdit>(sheet, kPage, 1235);
        auto* change = On<QPushButton>(sheet, kPage, 1233);
        // The steps build on each other in one sheet. The second leaves "schedule_1" in the field,
        // and the refused third brings back "SCHEDULE_1", which shows that the change of case was
        // never taken over.
        for (const auto& step : steps) {
            messages().clear();
            name->setText(QString::fromLatin1(step.typed));
            change->click();
            EXPECT_EQ(name->text(), step.shownAfter) << step.typed;
            EXPECT_EQ(messages().texts(), step.duplicate ? QStringList{"Duplicate name"} : QStringList{})
                << step.typed;
        }
        EXPECT_TRUE(sheet.IsApplyEnabled()) << "the button's click is a change";
        auto* selector = On<QComboBox>(sheet, kPage, 1137);
        // Read while the sheet is open, so the new name must be in the selector before anything is
        // stored.
        for (int i = 0; i < selector->count(); ++i)
            items << selector->itemText(i);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(items.value(0), "Office hours");
    EXPECT_EQ(items.value(1), "SCHEDULE_2");
    // Schedule 1 is field 0. The name is stored without the blanks typed around it.
    EXPECT_EQ(SchedName(0), "Office hours");
}

TEST_F(SchedulesPageTest, TheNameFieldTakesNoSeparatorsAndEighteenCharacters)
{
    Show([&](PropertySheet& sheet) {
        auto* name = On<QLineEdit>(sheet, kPage, 1235);
        name->clear();
        name->setFocus();
        // Typed key by key, because setText would pass by the checks a line edit makes on input.
        // The three separators are dropped and the four letters stay.
        QTest::keyClicks(name, "A:B~C,D");
        EXPECT_EQ(name->text(), "ABCD");
        // Twenty-two more letters would make 26; the field stops at 18.
        QTest::keyClicks(name, "EFGHIJKLMNOPQRSTUVWXYZ");
        EXPECT_EQ(name->text().size(), 18);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        messages().clear();
    });
}

TEST_F(SchedulesPageTest, TheTemporarySchedulesHelp)
{
    Show([&](PropertySheet& sheet) {
        // Calls the control's member by name, as if its own help button had been clicked. The
        // keyword for temporary schedules must therefore come first in the list below, before that
        // of the page's Help button.
        QMetaObject::invokeMethod(On<QWidget>(sheet, kPage, 1051), "TempSchedHelpButtonClicked");
        Press(sheet, pluginkit::IDHELP_BUTTON);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    EXPECT_EQ(HelpKeywords(), QStringList({"Configuring Vireon 36A Building Manager Temporary Schedules",
                                           "Configuring Vireon 36A Schedules"}));
}

TEST_F(SchedulesPageTest, Looks)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-schedules"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
