// The Alarms page of the shipped module and the two dialogs it opens: the limit rules keep the user
// on the entry, a save stores "Alarm_Application" only once a kind was shown, the general alarm's
// routing, percentage and annunciator marks, and the mapping of a VN31 controller.
#include "CConfigImage.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace {

using pluginkit::PropertySheet;
// Tests address controls by page and numeric id together, because the dialogs reuse the page's
// ids: 1236 is the name box here but the add button in the mapping dialog, and 1235 is a radio
// button here but a list there.
constexpr int kPage = vn36a::page::Alarms;

// Fixture for the Alarms page. A test passes its steps to Show, which hands them the sheet; the
// steps work the controls and end with Press on OK or Cancel. What was stored is read back through
// FV or context() after Show returns, so those checks see the saved data and not the page's own
// state. An ASSERT inside a step only leaves that lambda; the rest of the test still runs.
class AlarmsPageTest : public HmrSheetTest {
protected:
    template <class T> static T* Find(PropertySheet& sheet, int id) { return On<T>(sheet, kPage, id); }
    static void Click(PropertySheet& sheet, int id) { Find<QAbstractButton>(sheet, id)->click(); }
    // setText makes Qt emit textChanged but not textEdited, and it bypasses any validator. A test
    // that depends on either has to send key clicks or emit textEdited itself.
    static void Type(PropertySheet& sheet, int id, const QString& text)
    {
        auto* edit = Find<QLineEdit>(sheet, id);
        edit->setText(text);
    }
    // Qt emits activated only when a user picks an entry, so setCurrentIndex alone would not reach
    // a handler of that signal. The emit also carries the requested index when the box already
    // stood on it.
    static void Choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // The dialog a button of the page opens, worked by the steps; the dialog's result.
    static void WithDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& steps)
    {
        // The driver stands in for the user while open() runs: it gets the dialog, works it
        // through the steps and answers with the result that the dialog's own OK or Cancel left
        // behind. The steps therefore have to press one of those buttons themselves.
        const pluginkit::ModalDriver before = pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
            steps(dialog);
            return dialog.result();
        });
        open();
        // The previous driver has to come back here, because the one installed above refers to
        // this call's steps, which no longer exist after the return.
        pluginkit::SetModalDriver(before);
    }
};

// The limits are checked when the user leaves an entry, either for another alarm name or for
// another kind of alarm. Both ways out are tried with bad limits, then the first again with equal
// ones.
TEST_F(AlarmsPageTest, LimitsOutOfOrderKeepTheEntryAndEqualOnesPass)
{
    Show([&](PropertySheet& sheet) {
        Click(sheet, 1234); // Analog Alarm
        auto* names = Find<QComboBox>(sheet, 1236);
        auto* ddc = Find<QRadioButton>(sheet, 1233);
        auto* analog = Find<QRadioButton>(sheet, 1234);
        ASSERT_FALSE(names->isHidden());
        ASSERT_EQ(names->count(), 20);
        Type(sheet, 1240, "10"); // high limit
        // A high limit of 10 under a high warning of 20 breaks the order, which is enough to hold
        // the user on this alarm.
        Type(sheet, 1242, "20"); // high warning
        messages().clear();
        Choose(names, 3);
        EXPECT_EQ(messages().texts(),
                  QStringList{"Error, Analog alarm high limit value is less than the high warning value"});
        // The choice of row 3 is undone, so the name box again matches the limits on view.
        EXPECT_EQ(names->currentIndex(), 0);
        // Leaving for the DDC alarms is refused the same way.
        messages().clear();
        ddc->click();
        EXPECT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
        // The click had already moved the radio button, so a refusal has to set the analog kind
        // back as well as leave its controls visible.
        EXPECT_TRUE(analog->isChecked());
        EXPECT_FALSE(names->isHidden());
        // With 7 in all four limits no value is less than another, so the check passes: only a
        // strict "less than" is refused.
        for (int id : {1240, 1242, 1244, 1243})
            sheet.GetPage(kPage)->Window()->findChild<QLineEdit*>(QString::number(id))->setText("7");
        messages().clear();
        Choose(names, 3);
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(names->currentIndex(), 3);
        Choose(names, 0);
        // Coming back to the first alarm shows its own 7 again, so leaving the entry had kept it.
        // Comparing as a number leaves the display format free.
        EXPECT_EQ(Find<QLineEdit>(sheet, 1240)->text().toDouble(), 7.0);
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-alarms"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

// Two saves in a row. The first changes only a field that lives in another file variable, the
// second follows a click on an alarm kind.
TEST_F(AlarmsPageTest, ASaveWritesTheApplicationOnlyAfterAKindWasShown)
{
    // The whole image is kept as text, so the comparison after the save catches a change in any of
    // its fields.
    const QString application = FV("Alarm_Application");
    Show([&](PropertySheet& sheet) {
        // This delay belongs to "Flex_ThermSt_Runtime", so it must be stored even though no alarm
        // kind is ever shown.
        Type(sheet, 1246, "45");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(FV("Alarm_Application"), application);
    EXPECT_EQ(context().FV("Flex_ThermSt_Runtime").Word("SetPtPreDelay_1"), 45);

    Show([&](PropertySheet& sheet) {
        Click(sheet, 1235); // Digital Alarm
        auto* names = Find<QComboBox>(sheet, 1236);
        // A ':' typed into a name goes nowhere.
        names->lineEdit()->selectAll();
        // Real key clicks are needed, since setText would bypass the filtering of single
        // characters. The name record checked below uses ':' as its separator, so a name
        // containing one would split in two.
        QTest::keyClicks(names->lineEdit(), "Door:1");
        EXPECT_EQ(names->lineEdit()->text(), "Door1");
        Click(sheet, 1037); // True
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const pluginkit::CConfigImage stored = context().FV("Alarm_Application");
    // Read in pairs after the section count of 3: system alarms are section 1 with 21 entries,
    // analog alarms section 3 with 20, digital alarms section 2 with 20. The 21 match the general
    // alarm in C1 plus the 20 controllers the mapping dialog allows.
    EXPECT_EQ((QList<int>{stored.Byte("NumberOfAlarmSections"), stored.Byte("System_Alarm_Section"),
                          stored.Word("Num_Of_System_Alarms"), stored.Byte("Analog_Alarm_Section"),
                          stored.Word("No_Of_Analog_Alarm"), stored.Byte("Digital_Alarm_Section"),
                          stored.Word("No_Digital_Alarm")}),
              (QList<int>{3, 1, 21, 3, 20, 2, 20}));
    EXPECT_EQ(stored.Bits("Alarm_State_D1"), 1);
    // The renamed alarm has no source point: the save gives it its default name again.
    EXPECT_TRUE(NameRecord(106).startsWith("DIGITAL_ALARM_1:")) << NameRecord(106).toStdString();
}

// The stored images are prepared before the sheet opens, so the dialog has to show them, change
// some and leave the rest as they were.
TEST_F(AlarmsPageTest, TheGeneralAlarmsRoutingPercentageAndOutput)
{
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Alarm_Application",
               [](pluginkit::CConfigImage& image) { image.SetBits("Routing_Priority_C1", 6); });
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Alarm_File",
               [](pluginkit::CConfigImage& image) { image.SetByte("AlarmPercentBufferFull", 0); });
    // Output 5 is a plain digital output; output 1 drove the annunciator, output 3 had another type.
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Digital_Output_Config", [](pluginkit::CConfigImage& image) {
        image.SetBits("Kind5", 1);
        image.SetBits("Type1", 1);
        image.SetBits("Type3", 2);
    });
    Show([&](PropertySheet& sheet) {
        WithDialog([&] { Click(sheet, 1248); },
                   [&](QDialog& dialog) {
                       testsupport::screenshot(&dialog, QStringLiteral("hmrdll-general-alarm"));
                       // The stored routing of 6 reads as this text. The box is not touched
                       // afterwards, and the 6 must come back unchanged from the save.
                       EXPECT_EQ(dialog.findChild<QComboBox*>("1367")->currentText(), "DO NOTHING");
                       auto* percent = dialog.findChild<QLineEdit*>("1008");
                       auto* spin = dialog.findChild<QWidget*>("1009");
                       QStringList steps{percent->text()};
                       // The first tool button steps up by 10. Ten clicks go from 0 to 100 and the
                       // eleventh must stay at 100, which is why the expected list ends with 100
                       // twice.
                       for (int k = 0; k < 11; ++k) {
                           spin->findChildren<QToolButton*>().front()->click();
                           steps << percent->text();
                       }
                       EXPECT_EQ(steps.join(','), "0,10,20,30,40,50,60,70,80,90,100,100");
                       auto* output = dialog.findChild<QComboBox*>("1365");
                       // The output is looked up by its text because its row depends on which
                       // outputs the box offers. findText gives -1 for an output that is not
                       // offered, and the assertion stops the steps there.
                       const int fifth = output->findText("Digital Output 5");
                       ASSERT_GE(fifth, 0) << output->count();
                       output->setCurrentIndex(fifth);
                       emit output->activated(fifth);
                       dialog.findChild<QPushButton*>("1")->click();
                   });
        // Opening and closing the dialog leaves the page on the kind it showed before.
        EXPECT_TRUE(Find<QRadioButton>(sheet, 1233)->isChecked());
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const pluginkit::CConfigImage outputs = context().FV("Digital_Output_Config");
    QString types;
    for (int n = 1; n <= 8; ++n)
        types += QString::number(outputs.Bits(QStringLiteral("Type%1").arg(n)));
    // Digit n is the type of output n. Only the chosen output 5 carries the mark; output 1 has
    // lost its 1, and the 2 of output 3 is back to 0 as well.
    EXPECT_EQ(types, "00001000");
    EXPECT_EQ(context().FV("Alarm_File").Byte("AlarmPercentBufferFull"), 100);
    EXPECT_EQ(context().FV("Alarm_Application").Bits("Routing_Priority_C1"), 6);
    // The general alarm in C1 is stored under the building manager's own node.
    EXPECT_EQ(context().FV("Alarm_Application").Byte("Node_C1"), kNode);
}

// Adds two controllers, takes both away and adds one again, so the dialog's lists and its setting
// boxes have to stay in step before anything is stored.
TEST_F(AlarmsPageTest, AMappedControllerIsWrittenOnTheDialogsOk)
{
    // Both controllers must be in the project before the dialog opens, as its list of unallocated
    // ones is expected to hold exactly these two.
    ASSERT_NE(Add("VAV_1", ctype::VAVII, 20), nullptr);
    ASSERT_NE(Add("VAV_2", ctype::VAVII, 21), nullptr);
    Show([&](PropertySheet& sheet) {
        WithDialog([&] { Click(sheet, 1251); },
                   [&](QDialog& dialog) {
                       auto* unallocated = dialog.findChild<QListWidget*>("1235");
                       auto* allocated = dialog.findChild<QListWidget*>("1362");
                       ASSERT_EQ(unallocated->count(), 2);
                       // The routing and the check box are set before the add, so the added
                       // controllers take these values with them.
                       dialog.findChild<QComboBox*>("1010")->setCurrentIndex(1);
                       dialog.findChild<QCheckBox*>("1229")->setChecked(true);
                       dialog.findChild<QPushButton*>("1236")->click();
                       // The second click works without a new selection, so the dialog has to move
                       // on to the next unallocated controller by itself.
                       dialog.findChild<QPushButton*>("1236")->click();
                       ASSERT_EQ(allocated->count(), 2);
                       testsupport::screenshot(&dialog, QStringLiteral("hmrdll-alarm-mapping"));
                       allocated->setCurrentRow(1);
                       dialog.findChild<QPushButton*>("1237")->click();
                       allocated->setCurrentRow(0);
                       // The remaining controller still carries the routing it was added with, so
                       // selecting it shows that and not the default.
                       EXPECT_EQ(dialog.findChild<QComboBox*>("1010")->currentText(), "DIALOUT & LOG");
                       dialog.findChild<QPushButton*>("1237")->click();
                       // The last one gone: the defaults show.
                       EXPECT_EQ(dialog.findChild<QComboBox*>("1010")->currentText(), "DO NOTHING");
                       EXPECT_FALSE(dialog.findChild<QCheckBox*>("1229")->isChecked());
                       // The re-added controller is picked by position, not by name, so the checks
                       // at the end do not depend on which of the two it is.
                       unallocated->setCurrentRow(unallocated->count() - 1);
                       dialog.findChild<QComboBox*>("1010")->setCurrentIndex(2);
                       dialog.findChild<QPushButton*>("1236")->click();
                       dialog.findChild<QPushButton*>("1")->click();
                   });
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const pluginkit::CConfigImage application = context().FV("Alarm_Application");
    // No alarm kind was clicked in this test, yet the section is filled in: OK in the mapping
    // dialog is enough for the save to write "Alarm_Application".
    EXPECT_EQ(application.Byte("System_Alarm_Section"), 1);
    // C1 belongs to the general alarm, so the first mapped controller lands in C2. Row 2 of the
    // routing box is stored as 3, so the stored value is not the row number.
    EXPECT_EQ(application.Bits("Routing_Priority_C2"), 3);
    EXPECT_NE(application.Byte("Node_C2"), 0);
}

// Covers both outcomes of a rename: a name already taken by another alarm, and a free one.
TEST_F(AlarmsPageTest, ARenameToANameInUseIsRefused)
{
    Show([&](PropertySheet& sheet) {
        Click(sheet, 1234);
        auto* names = Find<QComboBox>(sheet, 1236);
        const QString second = names->itemText(1);
        // The second alarm's name is padded with blanks and put in lower case, so it counts as a
        // duplicate only if the comparison trims and ignores case.
        names->lineEdit()->setText("  " + second.toLower() + " ");
        // The rename becomes pending through textEdited, which setText does not send.
        emit names->lineEdit()->textEdited(names->lineEdit()->text());
        messages().clear();
        names->showPopup(); // a pending rename is taken as the list drops down
        names->hidePopup();
        EXPECT_EQ(messages().texts(), QStringList{"Duplicate object name, Setting back to old name !"});
        EXPECT_EQ(names->itemText(0), "ANALOG_ALARM_1");
        names->lineEdit()->setText("  Boiler ");
        emit names->lineEdit()->textEdited(names->lineEdit()->text());
        names->showPopup();
        names->hidePopup();
        // The accepted name is stored without its surrounding blanks.
        EXPECT_EQ(names->itemText(0), "Boiler");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

// One limit is unreadable from the start and another is typed out of range. The first must not
// block the save or be overwritten, the second must block it.
TEST_F(AlarmsPageTest, AStoredLimitThatIsNoNumberIsShownAndKeptAndARangeIsHeld)
{
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Alarm_Application", [](pluginkit::CConfigImage& image) {
        image.SetFloat("HiAlarm_Limit_A1", std::numeric_limits<float>::infinity());
    });
    Show([&](PropertySheet& sheet) {
        Click(sheet, 1234);
        QWidget* page = sheet.GetPage(kPage)->Window();
        const auto edit = [&](int id) { return page->findChild<QLineEdit*>(QString::number(id)); };
        // Infinity has no usable number to show, so the field holds a word that is never typed or
        // changed in this test.
        EXPECT_EQ(edit(1240)->text(), "Invalid");
        edit(1243)->setText("3e32");
        messages().clear();
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_EQ(messages().texts(), QStringList{"Low Limit: Please enter a number between -2.0e32 and 2.0e32."});
        EXPECT_EQ(edit(1243)->text(), "3e32"); // still on the entry, nothing stored
        // The high limit is still infinite at this point, so the expression holds only while the
        // stored low limit is 0, meaning the refused save did not write it.
        EXPECT_FALSE(std::isinf(context().FV("Alarm_Application").Float("HiAlarm_Limit_A1")) &&
                     context().FV("Alarm_Application").Float("LoAlarm_Limit_A1") != 0.0f);
        edit(1243)->setText("-5");
        // With -5 in range, the same sheet accepts the second OK.
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const pluginkit::CConfigImage stored = context().FV("Alarm_Application");
    // The untouched "Invalid" text is not turned into a number: the infinity that was stored comes
    // back out of the save.
    EXPECT_TRUE(std::isinf(stored.Float("HiAlarm_Limit_A1")));
    EXPECT_EQ(stored.Float("LoAlarm_Limit_A1"), -5.0f);
}

// The limit is tested at its edge: twenty adds go through and the next one is refused.
TEST_F(AlarmsPageTest, ATwentyFirstControllerIsRefusedWithTheMessage)
{
    // The nodes run from 20 to 40, one for each controller.
    for (int k = 0; k < 21; ++k)
        ASSERT_NE(Add(QStringLiteral("VAV_%1").arg(k + 1), ctype::VAVII, 20 + k), nullptr);
    Show([&](PropertySheet& sheet) {
        WithDialog([&] { Click(sheet, 1251); },
                   [&](QDialog& dialog) {
                       auto* unallocated = dialog.findChild<QListWidget*>("1235");
                       auto* add = dialog.findChild<QPushButton*>("1236");
                       for (int k = 0; k < 20; ++k)
                           add->click();
                       // Cleared after the twentieth add, so the message checked next can only
                       // come from the twenty-first.
                       messages().clear();
                       add->click();
                       EXPECT_EQ(messages().texts(), QStringList{"Maximum of 20 VN31 Controllers for Alarms"});
                       // The refused controller stays in the unallocated list and is not lost
                       // between the two.
                       EXPECT_EQ(unallocated->count(), 1);
                       EXPECT_EQ(dialog.findChild<QListWidget*>("1362")->count(), 20);
                       dialog.findChild<QPushButton*>("2")->click();
                   });
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
