// The General page through the shipped module: what it opens with, the offset and clock it stores,
// and the roles, which change only when the sheet accepts the page.
#include "CHmrGeneral.h"
#include "CNVBindHelper.h"
#include "HmrSheetFixture.h"
#include "MasterRoles.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using pluginkit::PropertySheet;
constexpr int kPage = vn36a::page::General;
using G = vn36a::CHmrGeneral;

// What the page stored is read back through the context, not from its widgets, so a value that
// merely shows in the sheet cannot pass. The widget helpers find a control by its id on the
// General page, and the tests must activate that page before they use them.
class GeneralPageTest : public HmrSheetTest {
protected:
    static QAbstractButton* ButtonOf(PropertySheet& sheet, int id) { return OnShown<QAbstractButton>(sheet, kPage, id); }
    static void Type(PropertySheet& sheet, int id, const QString& text)
    {
        OnShown<QLineEdit>(sheet, kPage, id)->setText(text);
    }
    // Reads one field of the clock record as stored. The start value 0xEE differs from the 1 the
    // tests expect, so a read that left the variable untouched would fail the comparison.
    std::uint8_t ClockByte(const char* field)
    {
        std::uint8_t value = 0xEE;
        context().NV("nciRTCConfig").Read(QLatin1String(field), value);
        return value;
    }
    // The offset is a signed byte, so a stored f8 reads as -8. The start value 99 is none of the
    // expected results.
    int StoredOffset()
    {
        std::int8_t value = 99;
        context().FV("Dial_mysite_Config").Read("UTC_offset", value);
        return value;
    }
    // Calls Begin() before it asks for the role, for use once the sheet has ended. While the sheet
    // is open the test calls IsTimeMaster directly.
    bool TimeMaster()
    {
        Begin();
        return vn36a::IsTimeMaster(context());
    }
};

TEST_F(GeneralPageTest, OpensWithTheIdentityTheShippedClockAndNoRole)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        EXPECT_EQ(OnShown<QLabel>(sheet, kPage, G::IDC_NAME)->text(), QLatin1String(kName));
        EXPECT_EQ(OnShown<QLabel>(sheet, kPage, G::IDC_NEURON_ID)->text(), QStringLiteral("04-A5-C1-00-0A-36"));
        // The shipped clock: daylight saving enabled (0), every year, so by the day of the week.
        EXPECT_TRUE(ButtonOf(sheet, G::IDC_DAYLIGHT_SAVING)->isChecked());
        EXPECT_TRUE(ButtonOf(sheet, G::IDC_SET_DATES)->isEnabled());
        EXPECT_TRUE(ButtonOf(sheet, G::IDC_DAY_OF_WEEK)->isChecked());
        EXPECT_TRUE(ButtonOf(sheet, G::IDC_LINE_FREQUENCY)->isChecked());
        EXPECT_EQ(OnShown<QLabel>(sheet, kPage, G::IDC_START_LINE)->text(),
                  QStringLiteral("Start Date :   SECOND_SUN  ,  March,  EVERY_YEAR"));
        EXPECT_FALSE(ButtonOf(sheet, G::IDC_TIME_MASTER)->isChecked());
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-general"));
        // The box starts checked, so this click clears it, and the button for the dates must go
        // disabled with it.
        ButtonOf(sheet, G::IDC_DAYLIGHT_SAVING)->click();
        EXPECT_FALSE(ButtonOf(sheet, G::IDC_SET_DATES)->isEnabled());
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

// The field takes minutes and the record keeps quarter hours: -15 is stored as -1, -7 is less than
// one quarter hour and gives 0, and 1905 / 15 = 127 is the largest value a signed byte holds.
TEST_F(GeneralPageTest, OkStoresTheOffsetInQuarterHoursTheClockAndTheSaveMark)
{
    for (const auto& [typed, stored] : {std::pair{"-7", 0}, std::pair{"-15", -1}, std::pair{"1905", 127}}) {
        Show([&](PropertySheet& sheet) {
            sheet.SetActivePage(kPage);
            Type(sheet, G::IDC_UTC_OFFSET, QLatin1String(typed));
            ButtonOf(sheet, G::IDC_CRYSTAL)->click();
            // Clears the box, which is checked at the start of each round. The stored byte then
            // becomes 1, because 0 is the enabled state.
            ButtonOf(sheet, G::IDC_DAYLIGHT_SAVING)->click();
            Press(sheet, pluginkit::IDOK_BUTTON);
        });
        EXPECT_EQ(StoredOffset(), stored) << typed;
        EXPECT_EQ(ClockByte("TimeBase"), 1);
        EXPECT_EQ(ClockByte("linefreq"), 1) << "the project's first line frequency is 50 Hz";
        EXPECT_EQ(ClockByte("DaylightSavings"), 1);
        // Unchecked again for the next round.
        ASSERT_TRUE(PluginTest::StoreNV(Hmr(), "nciRTCConfig", "0000000028036402210b6402"));
    }
    // The way back: the first byte f8 is -8 as a signed value, and -8 quarter hours must show as
    // -120 minutes. The other 13 bytes are zero.
    ASSERT_TRUE(StoreFV("Dial_mysite_Config", "f8" + QString(26, '0')));
    Show([&](PropertySheet& sheet) {
        EXPECT_EQ(On<QLineEdit>(sheet, kPage, G::IDC_UTC_OFFSET)->text(), QStringLiteral("-120"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

// Runs the same click twice, answered first with No and then with Yes. The thermostat is added
// beforehand so that taking the role has another controller's clock input to bind.
TEST_F(GeneralPageTest, TheTimeRoleIsAskedAndTakenOnlyWhenTheSheetAccepts)
{
    ASSERT_NE(Add("RTU_1", ctype::K2410, 40), nullptr);
    // The answer has to be queued before the click, because the question is asked while the click
    // is handled.
    messages().answer(platform::IDNO);
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        ButtonOf(sheet, G::IDC_TIME_MASTER)->click();
        EXPECT_FALSE(ButtonOf(sheet, G::IDC_TIME_MASTER)->isChecked()) << "No leaves the box cleared";
        // OK is pressed although the question was refused, to show that accepting the sheet does
        // not take the role by itself.
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    ASSERT_EQ(messages().count(), 1);
    EXPECT_TRUE(messages().texts()[0].startsWith("Do  you want to set this Vireon36A  as  the time master ?"));
    EXPECT_FALSE(TimeMaster());

    // Drops the first round's message and sets the opposite answer for the second round.
    messages().clear();
    messages().answer(platform::IDYES);
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        ButtonOf(sheet, G::IDC_TIME_MASTER)->click();
        EXPECT_TRUE(ButtonOf(sheet, G::IDC_TIME_MASTER)->isChecked());
        // The checked box is still just the page's state here; the stored role must not change
        // until OK.
        EXPECT_FALSE(vn36a::IsTimeMaster(context())) << "not before OK";
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_TRUE(TimeMaster());
    // Having the role also means a binding on the other side: the thermostat's clock input, at the
    // index its model gives, must now be bound.
    const ControllerData thermostat = Record("RTU_1");
    EXPECT_TRUE(Db().CheckNVBound(thermostat.Network_ID, thermostat.Subnet_ID, thermostat.Controller_ID, 0,
                                  models::Of(ctype::K2410).clock.inputIndex));
}

} // namespace
