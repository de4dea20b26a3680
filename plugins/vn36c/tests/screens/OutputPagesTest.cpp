// The analog and digital outputs pages in the configuration sheet and on their own: the kind changes
// through the index tables (a declined unconfigure undone), currents and PWM times shown and stored,
// the float kinds offered once and paired, the refills of emptied and escaped edits, names typed in
// the list, and what OK stores.
#include "CComboBox.h"
#include "CIndexData.h"
#include "CRangeNumericEdit.h"
#include "CRoleNameTable.h"
#include "CUnconfigureWarningDlg.h"
#include "CVN36CAnalogOutputPpg.h"
#include "CVN36CDigitalOutputPage.h"
#include "CVN36CPropertySheet.h"
#include "NameTables.h"
#include "Screenshot.h"
#include "SheetIds.h"
#include "SheetPages.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vn36c;

namespace {

using AoPage = CVN36CAnalogOutputPpg;
using DoPage = CVN36CDigitalOutputPage;

QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Runs either outputs page inside the real sheet. Points are followed in the index tables while
// the sheet is open, and the stored configuration is read after Run has returned; a test that
// needs stored values must write them before Run.
class OutputPages : public VN36CTest {
protected:
    // The shipped sheet on the page of that index; the steps work it (and what it opens).
    template <class PageT>
    void Run(int pageIndex, std::function<void(CVN36CPropertySheet&, PageT&)> steps,
             std::function<int(QDialog&)> other = {})
    {
        m_context.End();
        Begin();
        int sheets = 0;
        Drive([&](QDialog& shown) {
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            // Dialogs opened by the steps, such as the unconfigure warning, go to the caller's
            // function. Without one they end with the result they already have.
            if (!sheet)
                return other ? other(shown) : shown.result();
            ++sheets;
            auto* page = dynamic_cast<PageT*>(sheet->Page(pageIndex));
            EXPECT_NE(page, nullptr);
            // A missing page is recorded as a failure above and the steps are skipped, so the
            // sheet still ends normally instead of the test using a null pointer.
            if (page) {
                EXPECT_TRUE(sheet->SetActivePage(page));
                steps(*sheet, *page);
            }
            return sheet->result();
        });
        EXPECT_EQ(RunConfigurationScreen(context()), 0);
        EXPECT_EQ(sheets, 1);
        // Removes the driver, including one that a test's steps put in its place, before the local
        // variables it refers to go out of scope.
        pluginkit::SetModalDriver({});
    }
    template <class T, class PageT> static T* On(PageT& page, int id) { return page.template Control<T>(id); }
    template <class PageT> static void Choose(PageT& page, int id, const QString& text)
    {
        QComboBox* list = On<QComboBox>(page, id);
        const int item = list->findText(text);
        ASSERT_GE(item, 0) << text.toStdString() << " in " << id;
        list->setCurrentIndex(item);
        emit list->activated(item);
    }
    template <class PageT> static QString Text(PageT& page, int id) { return On<QLineEdit>(page, id)->text(); }
    // Typed into the name list and left.
    template <class PageT> static void TypeName(PageT& page, const QString& text)
    {
        // Both pages use id 1003 for their list of names, so this helper serves either of them.
        QLineEdit* name = On<QComboBox>(page, 1003)->lineEdit();
        // setText does not emit textEdited, which Qt keeps for the user's typing, so it is emitted
        // by hand. The focus event then marks the end of the edit; depending on the text, the page
        // renames the output or moves to another one.
        name->setText(text);
        emit name->textEdited(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(name, &out);
    }
    // An edit emptied with a key and left: the page hears that it is done.
    template <class PageT> static void EmptyAndLeave(PageT& page, int id)
    {
        auto* edit = On<pluginkit::CRangeNumericEdit>(page, id);
        edit->selectAll();
        // A real key press empties the edit, so it goes through the edit's own key handling. The
        // page is then told directly that the edit is done, without moving the focus.
        QTest::keyClick(edit, Qt::Key_Backspace);
        page.OnUserMessage(pluginkit::WM_NUMERIC_EDIT_DONE, id, 0);
    }
    static void Escape(QWidget* edit)
    {
        // sendEvent delivers the key before it returns, so the caller can read the refilled text
        // on the next line.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(edit, &escape);
    }
    bool Configured(short table, short category, int offset) { return Table(table).IsConfigured(category, offset); }
    void StoreDigitalOutputs(const std::function<void(pluginkit::CConfigImage&)>& fill)
    {
        // Changes the record in the database, not the open page. Run begins the context again, and
        // the page then loads these values.
        EditStored(VN36C(), pluginkit::ImageKind::FV, "Digital_Output_Config", fill);
    }
    pluginkit::CConfigImage DigitalConfig() { return pluginkit::CConfigImage::FV(VN36C(), "Digital_Output_Config"); }
};

// --- Analog outputs ---

TEST_F(OutputPages, AnalogOutputKindsMoveThePointAndSetTheCurrents)
{
    // Takes output 1 through Analog, Digital, Unconfigured and Analog again. A kind is more than a
    // setting: the point is registered in the analog or digital outputs table, and a change must
    // remove it from the one before adding it to the other.
    Run<AoPage>(page::AnalogOutputs, [&](CVN36CPropertySheet& sheet, AoPage& page) {
        EXPECT_EQ(On<QLabel>(page, AoPage::IDC_LABEL)->text(), "AO_1");
        EXPECT_TRUE(On<QPushButton>(page, AoPage::IDC_CLOSE)->isHidden()) << "in the sheet";
        EXPECT_TRUE(On<QPushButton>(page, AoPage::IDC_HELP)->isHidden());
        EXPECT_FALSE(On<QLineEdit>(page, AoPage::IDC_ZERO)->isEnabled());
        EXPECT_TRUE(Text(page, AoPage::IDC_ZERO).isEmpty());

        Choose(page, AoPage::IDC_KIND, "Analog");
        EXPECT_TRUE(Configured(table::AnalogOutputs, category::AnalogOutputs, 0));
        EXPECT_TRUE(On<QLineEdit>(page, AoPage::IDC_HUNDRED)->isEnabled());
        EXPECT_TRUE(On<QLabel>(page, AoPage::IDC_HUNDRED_UNIT)->isEnabled());
        EXPECT_EQ(Text(page, AoPage::IDC_ZERO), "0");
        EXPECT_EQ(Text(page, AoPage::IDC_HUNDRED), "20");
        // Typed but not taken over yet. The change to Digital that follows puts the currents back
        // to 0 and 20, so this 4 is gone.
        On<QLineEdit>(page, AoPage::IDC_ZERO)->setText("4");
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-analog-outputs"));

        Choose(page, AoPage::IDC_KIND, "Digital");
        EXPECT_FALSE(Configured(table::AnalogOutputs, category::AnalogOutputs, 0));
        EXPECT_TRUE(Configured(table::DigitalOutputs, category::AnalogDigitalOutputs, 0));
        EXPECT_EQ(Text(page, AoPage::IDC_ZERO), "0");
        EXPECT_EQ(Text(page, AoPage::IDC_HUNDRED), "20");

        // Written past the edit so that the value differs from the default of 20; otherwise the
        // check that Unconfigured keeps it could not tell keeping from resetting.
        page.Data().m_outputs[0].maAtHundred = 16;
        Choose(page, AoPage::IDC_KIND, "Unconfigured");
        EXPECT_FALSE(Configured(table::DigitalOutputs, category::AnalogDigitalOutputs, 0));
        EXPECT_FLOAT_EQ(page.Data().m_outputs[0].maAtHundred, 16) << "100 % kept";
        EXPECT_TRUE(Text(page, AoPage::IDC_HUNDRED).isEmpty());
        EXPECT_FALSE(On<QLineEdit>(page, AoPage::IDC_HUNDRED)->isEnabled());
        EXPECT_FALSE(On<QLabel>(page, AoPage::IDC_ZERO_LABEL)->isEnabled());

        Choose(page, AoPage::IDC_KIND, "Analog");
        On<QLineEdit>(page, AoPage::IDC_ZERO)->setText("4");
        // Output 2 by its list: output 1 is taken over.
        Choose(page, AoPage::IDC_NAMES, "Analog_Output_2");
        EXPECT_EQ(On<QLabel>(page, AoPage::IDC_LABEL)->text(), "AO_2");
        // Choosing another output is what moves the typed text into the data of the output being
        // left, before the edits are filled for the next one.
        EXPECT_FLOAT_EQ(page.Data().m_outputs[0].maAtZero, 4);
        Choose(page, AoPage::IDC_KIND, "Digital");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), "Analog_Output_Config");
    EXPECT_EQ(config.Bits("Kind1"), aokind::Analog);
    EXPECT_FLOAT_EQ(config.Float("MA_At_Zero1"), 4);
    // 20 again and not the 16 that survived being unconfigured: choosing Analog anew set the
    // currents to their defaults.
    EXPECT_FLOAT_EQ(config.Float("MA_At_Hund1"), 20);
    EXPECT_EQ(config.Bits("Kind2"), aokind::Digital);
    EXPECT_FLOAT_EQ(config.Float("MA_At_Hund2"), 20);
}

TEST_F(OutputPages, AnAnalogOutputALoopUsesIsUnconfiguredOnlyWhenTheUserAgrees)
{
    // One full run of the sheet for each answer. The same checks serve both, with the expected
    // value turned around by declined.
    for (const int answer : {CUnconfigureWarningDlg::IDC_NO, CUnconfigureWarningDlg::IDC_YES}) {
        int warnings = 0;
        Run<AoPage>(
            page::AnalogOutputs,
            [&](CVN36CPropertySheet&, AoPage& page) {
                Choose(page, AoPage::IDC_KIND, "Analog");
                // A local variable plays the loop's field. The table gets its address and sets it
                // to 0 when the point is unconfigured, so it must live until the kind has been
                // changed.
                std::uint16_t loopOutput = Table(table::AnalogOutputs).GetPointIndex(category::AnalogOutputs, 0);
                ASSERT_EQ(Table(table::AnalogOutputs).AddReference(&loopOutput, 0, role::EpidOutput), status::Success);
                Choose(page, AoPage::IDC_KIND, "Digital");
                EXPECT_EQ(warnings, 1);
                const bool declined = answer == CUnconfigureWarningDlg::IDC_NO;
                // By the time the warning appears the list already shows Digital, so a refusal has
                // to put the text back to Analog as well as leave both tables alone.
                EXPECT_EQ(On<QComboBox>(page, AoPage::IDC_KIND)->currentText(), declined ? "Analog" : "Digital");
                EXPECT_EQ(Configured(table::AnalogOutputs, category::AnalogOutputs, 0), declined);
                EXPECT_EQ(Configured(table::DigitalOutputs, category::AnalogDigitalOutputs, 0), !declined);
                // The field is cleared exactly when the point goes. After No, the loop must still
                // hold its output.
                EXPECT_EQ(loopOutput == 0, !declined);
            },
            [&](QDialog& shown) {
                ++warnings;
                // The dialog is recognised by its object name, and the answer returned here
                // becomes its result. The count outside makes sure it is shown once.
                EXPECT_EQ(shown.objectName(), "208");
                return answer;
            });
    }
}

TEST_F(OutputPages, AnalogOutputNamesAndEmptiedCurrents)
{
    Run<AoPage>(page::AnalogOutputs, [&](CVN36CPropertySheet& sheet, AoPage& page) {
        EXPECT_EQ(On<QComboBox>(page, AoPage::IDC_NAMES)->lineEdit()->maxLength(), 18);
        Choose(page, AoPage::IDC_NAMES, "Analog_Output_2");
        Choose(page, AoPage::IDC_KIND, "Analog");
        On<QLineEdit>(page, AoPage::IDC_HUNDRED)->setText("12");
        // Output 4 by its name while output 2 is shown: output 2 is taken over.
        TypeName(page, "Analog_Output_4");
        // Typing the name of another output selects that output instead of renaming the one shown:
        // output 4 is number 3, counted from 0. The 12 typed for output 2 is taken over on the
        // way.
        EXPECT_EQ(page.CurrentOutput(), 3);
        EXPECT_EQ(On<QLabel>(page, AoPage::IDC_LABEL)->text(), "AO_4");
        EXPECT_FLOAT_EQ(page.Data().m_outputs[1].maAtHundred, 12);

        TypeName(page, "  Chilled Water  ");
        // Blanks at both ends are cut off before the name is stored, and the list shows the
        // shortened name too.
        EXPECT_EQ(page.Data().m_outputs[3].name, "Chilled Water");
        EXPECT_EQ(Items(On<QComboBox>(page, AoPage::IDC_NAMES))[3], "Chilled Water");
        messages().clear();
        TypeName(page, "Bad:Name");
        EXPECT_EQ(messages().texts(), QStringList({"The name \"Bad:Name\" holds \":\", which parts a controller's name from its points' names in every list: a name cannot hold it."}))
            << "the real reason, once";
        // A refused name changes nothing: the earlier one stays in the data.
        EXPECT_EQ(page.Data().m_outputs[3].name, "Chilled Water");

        Choose(page, AoPage::IDC_NAMES, "Analog_Output_2");
        messages().clear();
        EmptyAndLeave(page, AoPage::IDC_HUNDRED);
        // An emptied edit does not become 0; it is filled from the data, where the 12 was taken
        // over when output 2 was left.
        EXPECT_EQ(Text(page, AoPage::IDC_HUNDRED), "12") << "the stored value again";
        On<QLineEdit>(page, AoPage::IDC_ZERO)->setText("3");
        Escape(On<QLineEdit>(page, AoPage::IDC_ZERO));
        // Escape drops the typed 3 and shows the value in the data, which is still the default of
        // 0.
        EXPECT_EQ(Text(page, AoPage::IDC_ZERO), "0");
        On<QLineEdit>(page, AoPage::IDC_ZERO)->setText("25");
        messages().clear();
        // 25 lies above the limit, so the page refuses to be left and says so once. The edit must
        // be given a valid value before OK is pressed below.
        EXPECT_FALSE(page.OnKillActive()) << "above 20 mA the page stays";
        EXPECT_EQ(messages().count(), 1);
        On<QLineEdit>(page, AoPage::IDC_ZERO)->setText("2");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    nametables::UserAttributeTable table(Db(), VN36C());
    QString name;
    ASSERT_TRUE(table.Name(AnalogOutputEntry(1), name));
    EXPECT_EQ(name, "Analog_Output_2");
    // Entries count from 0, so 3 is output 4. It was renamed to "Chilled Water" but never given a
    // kind; its entry exists and its name is empty.
    ASSERT_TRUE(table.Name(AnalogOutputEntry(3), name));
    EXPECT_TRUE(name.isEmpty()) << "an unconfigured output's entry is not written";
    EXPECT_FLOAT_EQ(pluginkit::CConfigImage::FV(VN36C(), "Analog_Output_Config").Float("MA_At_Zero2"), 2);
}

TEST_F(OutputPages, AnAnalogOutputShownOnItsOwn)
{
    Run<AoPage>(page::AnalogOutputs, [&](CVN36CPropertySheet& sheet, AoPage& page) {
        // Replaces the driver set by Run, because EditPointsModal shows the same page object in a
        // dialog of its own. The steps still use the page reference, while the buttons are found
        // in the dialog by their ids.
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            EXPECT_EQ(shown.windowTitle(), "Analog Outputs");
            EXPECT_FALSE(shown.findChild<QPushButton*>("1127")->isHidden());
            EXPECT_FALSE(shown.findChild<QPushButton*>("242")->isHidden());
            // In this form the buttons 1127 and 242 are visible and 1128 is hidden; button 1127 is
            // the one that ends the dialog.
            EXPECT_TRUE(shown.findChild<QPushButton*>("1128")->isHidden());
            Choose(page, AoPage::IDC_KIND, "Analog");
            shown.findChild<QPushButton*>("1127")->click();
            return shown.result();
        });
        sheet.EditPointsModal(pointkind::AnalogOutput);
        // Changes made in the separate dialog must reach the sheet: the context is flagged as
        // changed, the page as modified, and the page's data already holds the new kind with its
        // default current.
        EXPECT_EQ(context().m_bConfigChanged, 1);
        EXPECT_TRUE(page.IsModified());
        EXPECT_EQ(page.Data().m_outputs[0].kind, aokind::Analog);
        EXPECT_FLOAT_EQ(page.Data().m_outputs[0].maAtHundred, 20);
    });
}

// --- Digital outputs ---

TEST_F(OutputPages, BooleanShowsAsDigitalAndPwmStartsFromItsDefaults)
{
    // Prepares two outputs with the stored kind "Boolean", which the page shows as "Digital". The
    // first is changed in the test, and the second proves that an untouched output is written back
    // under its stored name.
    StoreDigitalOutputs([](pluginkit::CConfigImage& c) {
        c.SetBitsEnumName("Kind1", "Boolean");
        c.SetBitsEnumName("State1", "Energized_Off");
        c.SetBitsEnumName("Kind2", "Boolean");
    });
    Run<DoPage>(page::DigitalOutputs, [&](CVN36CPropertySheet& sheet, DoPage& page) {
        EXPECT_EQ(On<QLabel>(page, DoPage::IDC_LABEL)->text(), "DO_1");
        EXPECT_EQ(On<QComboBox>(page, DoPage::IDC_KIND)->currentText(), "Digital");
        EXPECT_TRUE(On<QRadioButton>(page, DoPage::IDC_ENERGIZED_OFF)->isChecked());
        EXPECT_FALSE(On<QRadioButton>(page, DoPage::IDC_ENERGIZED_ON)->isChecked());
        EXPECT_FALSE(On<QLineEdit>(page, DoPage::IDC_PERIOD)->isEnabled());
        EXPECT_TRUE(Text(page, DoPage::IDC_PERIOD).isEmpty());
        EXPECT_FALSE(On<QLineEdit>(page, DoPage::IDC_SPEED)->isEnabled());
        // The single blank is an item of its own, offered while the kind has no synchronisation;
        // the float kinds drop it from the list.
        EXPECT_EQ(On<QComboBox>(page, DoPage::IDC_SYNC)->currentText(), " ");
        EXPECT_EQ(Items(On<QComboBox>(page, DoPage::IDC_SYNC)), QStringList({" ", "SYNC_CLOSE", "SYNC_NONE", "SYNC_OPEN"}));
        EXPECT_TRUE(On<QPushButton>(page, DoPage::IDC_CLOSE)->isHidden());
        EXPECT_TRUE(Configured(table::DigitalOutputs, category::DigitalOutputs, 0));

        Choose(page, DoPage::IDC_KIND, "Pulse_Width_Modulated");
        EXPECT_FALSE(Configured(table::DigitalOutputs, category::DigitalOutputs, 0));
        // A pulse width output is a point of the analog outputs table, so this change moves the
        // point between tables, unlike a change that merely alters the digital output's settings.
        EXPECT_TRUE(Configured(table::AnalogOutputs, category::PwmOutputs, 0));
        // Times are stored in tenths of a second in 16-bit words. The defaults are the ends of
        // that range: 1 gives 0.1 s and 65535 gives 6553.5 s.
        EXPECT_EQ(Text(page, DoPage::IDC_ZERO), "0.1");
        EXPECT_EQ(Text(page, DoPage::IDC_HUNDRED), "6553.5");
        EXPECT_EQ(Text(page, DoPage::IDC_PERIOD), "6553.5");
        EXPECT_TRUE(On<QRadioButton>(page, DoPage::IDC_ENERGIZED_ON)->isChecked());
        EXPECT_TRUE(On<QLabel>(page, DoPage::IDC_ZERO_LABEL)->isEnabled());
        On<QLineEdit>(page, DoPage::IDC_HUNDRED)->setText("10");
        On<QLineEdit>(page, DoPage::IDC_PERIOD)->setText("20");
        On<QLineEdit>(page, DoPage::IDC_ZERO)->setText("0.7");
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-digital-outputs"));
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const pluginkit::CConfigImage config = DigitalConfig();
    EXPECT_EQ(config.BitsEnumName("Kind1"), "Pulse_Width_Modulated");
    // 0.7 has no exact binary form, so a conversion that cut off instead of rounding could end at
    // 6.
    EXPECT_EQ(config.Word("PW_At_Zero1"), 7) << "0.7 s in tenths";
    EXPECT_EQ(config.Word("PW_At_Hund1"), 100);
    EXPECT_EQ(config.Word("PW_Period1"), 200);
    EXPECT_EQ(config.BitsEnumName("Kind2"), "Boolean") << "written back as stored";

    // Opens the sheet a second time to read back what was stored: 7 must show as 0.7 and 100 as
    // 10.
    Run<DoPage>(page::DigitalOutputs, [&](CVN36CPropertySheet&, DoPage& page) {
        EXPECT_EQ(Text(page, DoPage::IDC_ZERO), "0.7");
        EXPECT_EQ(Text(page, DoPage::IDC_HUNDRED), "10");
        auto* zero = On<pluginkit::CRangeNumericEdit>(page, DoPage::IDC_ZERO);
        EXPECT_FLOAT_EQ(zero->Minimum(), 0.1f);
        // The limits depend on the other times: the time at zero may not exceed the time at 100 %,
        // here 10 s, and the period may not be shorter than it.
        EXPECT_FLOAT_EQ(zero->Maximum(), 10);
        EXPECT_FLOAT_EQ(On<pluginkit::CRangeNumericEdit>(page, DoPage::IDC_PERIOD)->Minimum(), 10);
    });
}

// Follows the pairing of motor 1. Its open and close kinds can each be held by one output, and the
// motor is a point in the analog outputs table only while both are held. A half pair may exist
// while editing but blocks leaving, Apply and OK.
TEST_F(OutputPages, FloatKindsAreOfferedOnceAndPairedBeforeThePageIsLeft)
{
    Run<DoPage>(page::DigitalOutputs, [&](CVN36CPropertySheet& sheet, DoPage& page) {
        auto* kinds = On<QComboBox>(page, DoPage::IDC_KIND);
        EXPECT_EQ(Items(kinds), DigitalOutputKinds());
        Choose(page, DoPage::IDC_NAMES, "Digital_Output_2");
        Choose(page, DoPage::IDC_KIND, "Float1 Open");
        EXPECT_TRUE(On<QLineEdit>(page, DoPage::IDC_SPEED)->isEnabled());
        EXPECT_EQ(Text(page, DoPage::IDC_SPEED), "90");
        EXPECT_EQ(On<QComboBox>(page, DoPage::IDC_SYNC)->currentText(), "SYNC_CLOSE");
        EXPECT_FALSE(Items(On<QComboBox>(page, DoPage::IDC_SYNC)).contains(" "));
        EXPECT_FALSE(On<QRadioButton>(page, DoPage::IDC_ENERGIZED_ON)->isEnabled());
        // Differs from the default of 90 on purpose, so that the close output's display can be
        // traced to this output.
        On<QLineEdit>(page, DoPage::IDC_SPEED)->setText("45.5");
        Choose(page, DoPage::IDC_SYNC, "SYNC_OPEN");

        Choose(page, DoPage::IDC_NAMES, "Digital_Output_5");
        EXPECT_FALSE(Items(kinds).contains("Float1 Open")) << "held by output 2";
        Choose(page, DoPage::IDC_KIND, "Float1 Close");
        // The second half of the pair registers the motor. Floating points count motors from 0, so
        // motor 1 is offset 0, and motor 2 at offset 1 stays unconfigured.
        EXPECT_TRUE(Configured(table::AnalogOutputs, category::FloatingOutputs, 0)) << "motor 1 has both outputs";
        EXPECT_FALSE(Configured(table::AnalogOutputs, category::FloatingOutputs, 1));
        // The close output has no speed of its own to edit; it shows the speed and synchronisation
        // of the open output.
        EXPECT_FALSE(On<QLineEdit>(page, DoPage::IDC_SPEED)->isEnabled());
        EXPECT_EQ(Text(page, DoPage::IDC_SPEED), "45.5") << "its open output's";
        EXPECT_EQ(On<QComboBox>(page, DoPage::IDC_SYNC)->currentText(), "SYNC_OPEN");

        // Output 2 back to digital: the open kind is free again once output 2 is left.
        Choose(page, DoPage::IDC_NAMES, "Digital_Output_2");
        // An output's own kind stays in its list, although it is withheld from the others.
        EXPECT_TRUE(Items(kinds).contains("Float1 Open"));
        Choose(page, DoPage::IDC_KIND, "Digital");
        // Taking away one half removes the motor's point at once, while output 5 keeps its close
        // kind.
        EXPECT_FALSE(Configured(table::AnalogOutputs, category::FloatingOutputs, 0));
        Choose(page, DoPage::IDC_NAMES, "Digital_Output_3");
        EXPECT_TRUE(Items(kinds).contains("Float1 Open"));
        EXPECT_FALSE(Items(kinds).contains("Float1 Close")) << "held by output 5";

        messages().clear();
        // Output 5 now holds Float1 Close alone, so the move to another page is refused, even
        // though the output shown is number 3.
        EXPECT_FALSE(sheet.SetActivePage(sheet.Page(page::AnalogInputs)));
        EXPECT_EQ(messages().texts(), QStringList({"Each Float_Open  must be selected along with  Float_Close"}));
        messages().clear();
        sheet.Button(pluginkit::ID_APPLY_NOW)->click();
        EXPECT_EQ(messages().count(), 1) << "Apply refuses as leaving does";
        EXPECT_EQ(sheet.GetActivePage(), &page);
        // The refusal must come before anything is written; checking just the message would not
        // show that.
        EXPECT_TRUE(DigitalConfig().BitsEnumName("Kind5") != "Float1 Close") << "nothing stored";
        messages().clear();
        EXPECT_FALSE(page.OnApply()) << "the page's own apply refuses too";
        EXPECT_EQ(messages().count(), 1);

        // Completes the pair with output 3 in place of output 2. The speed starts from the default
        // of 90 again and does not inherit the 45.5 set on output 2.
        Choose(page, DoPage::IDC_KIND, "Float1 Open");
        EXPECT_EQ(Text(page, DoPage::IDC_SPEED), "90");
        messages().clear();
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    });
    const pluginkit::CConfigImage config = DigitalConfig();
    EXPECT_EQ(config.BitsEnumName("Kind2"), "Boolean");
    EXPECT_EQ(config.BitsEnumName("Kind3"), "Float1 Open");
    EXPECT_EQ(config.BitsEnumName("Kind5"), "Float1 Close");
    // 90 s in tenths. Output 5 gets the same 900, although 45.5 was the speed in force when it was
    // paired with output 2.
    EXPECT_EQ(config.Word("PW_At_Zero3"), 900);
    EXPECT_EQ(config.Word("PW_At_Zero5"), 900) << "the close output takes its open output's speed";
}

TEST_F(OutputPages, EmptiedAndEscapedTimesAndNames)
{
    // Values in tenths: 25 is 2.5 s and 100 is 10 s. The period of 0 means none is stored, and the
    // 50 of output 2 is 5 s, less than the page accepts as a speed; both test what an edit falls
    // back to.
    StoreDigitalOutputs([](pluginkit::CConfigImage& c) {
        c.SetBitsEnumName("Kind1", "Pulse_Width_Modulated");
        c.SetWord("PW_At_Zero1", 25);
        c.SetWord("PW_At_Hund1", 100);
        c.SetWord("PW_Period1", 0);
        c.SetBitsEnumName("Kind2", "Float2 Open");
        c.SetWord("PW_At_Zero2", 50);
        c.SetBitsEnumName("Kind3", "Float2 Close");
    });
    Run<DoPage>(page::DigitalOutputs, [&](CVN36CPropertySheet& sheet, DoPage& page) {
        auto* zero = On<QLineEdit>(page, DoPage::IDC_ZERO);
        zero->setText("7");
        Escape(zero);
        EXPECT_EQ(Text(page, DoPage::IDC_ZERO), "2.5");
        EmptyAndLeave(page, DoPage::IDC_PERIOD);
        // With no stored period to go back to, the edit is filled with the longest time, 65535
        // tenths.
        EXPECT_EQ(Text(page, DoPage::IDC_PERIOD), "6553.5") << "none stored";
        EmptyAndLeave(page, DoPage::IDC_HUNDRED);
        EXPECT_EQ(Text(page, DoPage::IDC_HUNDRED), "10");

        Choose(page, DoPage::IDC_NAMES, "Digital_Output_2");
        Escape(On<QLineEdit>(page, DoPage::IDC_SPEED));
        EXPECT_EQ(Text(page, DoPage::IDC_SPEED), "90") << "5 s stored, under the least speed";

        TypeName(page, "Damper");
        // Outputs are found by exact name with case respected, counted from 0; -1 means that none
        // has the name.
        EXPECT_EQ(page.FindOutputByName("Damper"), 1);
        EXPECT_EQ(page.FindOutputByName("damper"), -1);
        // The motor's point goes by the name of its open output: output 2 opens motor 2, which is
        // offset 1 of the floating points, so renaming the output must reach the table at once.
        EXPECT_EQ(Table(table::AnalogOutputs).GetPointNameAt(category::FloatingOutputs, 1), "Damper");
        TypeName(page, "Digital_Output_1");
        EXPECT_EQ(page.CurrentOutput(), 0);
        EXPECT_EQ(On<QComboBox>(page, DoPage::IDC_KIND)->currentText(), "Pulse_Width_Modulated");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    nametables::UserAttributeTable table(Db(), VN36C());
    QString name;
    ASSERT_TRUE(table.Name(DigitalOutputEntry(1), name));
    EXPECT_EQ(name, "Damper");
    // The stored 0 has been replaced by the period that the refilled edit showed: 6553.5 s is
    // 65535 tenths, which just fits the word.
    EXPECT_EQ(DigitalConfig().Word("PW_Period1"), 65535);
}

TEST_F(OutputPages, ADigitalOutputShownOnItsOwnClosesOnlyPaired)
{
    Run<DoPage>(page::DigitalOutputs, [&](CVN36CPropertySheet& sheet, DoPage& page) {
        // Takes over from the driver set by Run for the one dialog that EditPointsModal opens. The
        // steps below run while that dialog is shown.
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            EXPECT_EQ(shown.windowTitle(), "Digital Outputs");
            auto* close = shown.findChild<QPushButton*>("213");
            EXPECT_FALSE(close->isHidden());
            EXPECT_FALSE(shown.findChild<QPushButton*>("212")->isHidden());
            EXPECT_TRUE(shown.findChild<QPushButton*>("210")->isHidden());
            Choose(page, DoPage::IDC_KIND, "Float2 Open");
            messages().clear();
            // The click must be refused with one message and leave the dialog open, since the
            // steps go on to complete the pair in it and click the same button again.
            close->click();
            EXPECT_EQ(messages().count(), 1) << "unpaired";
            Choose(page, DoPage::IDC_NAMES, "Digital_Output_4");
            Choose(page, DoPage::IDC_KIND, "Float2 Close");
            testsupport::screenshot(&shown, QStringLiteral("vn36c-digital-outputs-alone"));
            close->click();
            return shown.result();
        });
        // Returns once the dialog has ended. The checks after it read the page inside the sheet,
        // which shares its data with the separate dialog, and the completed pair has registered
        // motor 2 at offset 1.
        sheet.EditPointsModal(pointkind::DigitalOutput);
        EXPECT_EQ(context().m_bConfigChanged, 1);
        EXPECT_TRUE(page.IsModified());
        EXPECT_EQ(page.Data().m_outputs[3].kind, dokind::Float2Close);
        EXPECT_TRUE(Configured(table::AnalogOutputs, category::FloatingOutputs, 1));
    });
}

} // namespace
