// The digital inputs page in the configuration sheet and on its own: what each kind shows and locks,
// the counter, pulse-meter and occupancy limits, an unconfigure the user declines, names typed in the
// list, the names of record 208 taking effect with the window, a pulse meter unconfigured and stored,
// a stored input the page cannot take, and the scale factor's range.
#include "CComboBox.h"
#include "CConfigImage.h"
#include "CIndexData.h"
#include "CRangeNumericEdit.h"
#include "CRoleNameTable.h"
#include "CUnconfigureWarningDlg.h"
#include "CVN36CDigitalInputPage.h"
#include "CVN36CPropertySheet.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "Screenshot.h"
#include "SheetPages.h"
#include "VN36C.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace vn36c;

namespace {

using Page = CVN36CDigitalInputPage;
// One stored record holds all digital inputs. An input's fields are told apart by the number at
// the end, so input 2 has Kind2, Type2 and State2.
const QString kConfig = QStringLiteral("Digital_Input_Config");

QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Tests store inputs first, work the sheet through Run, then look at two places: Stored() for
// kind, type, state and scale, and Record() for names and units. The page's data counts inputs
// from 0, the stored fields from 1.
class DigitalInputsPage : public VN36CTest {
protected:
    // The shipped sheet on the digital inputs page (unless told to stay on the first); the steps work
    // it, other answers the dialogs it opens.
    void Run(std::function<void(CVN36CPropertySheet&, Page&)> steps, std::function<int(QDialog&)> other = {},
             bool showPage = true)
    {
        // Starts the context anew, so one test can call Run several times with stored edits
        // between. Whatever a test put into the context's tables before this is not to be relied
        // on inside the steps.
        m_context.End();
        Begin();
        int sheets = 0;
        Drive([&](QDialog& shown) {
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            // Without an answer function a dialog the page opens is ended with the result it
            // already has.
            if (!sheet)
                return other ? other(shown) : shown.result();
            ++sheets;
            auto* page = static_cast<Page*>(sheet->Page(page::DigitalInputs));
            // With showPage false the digital inputs page has its data but is never made active,
            // which is how a save without its window is tested.
            if (showPage) {
                EXPECT_TRUE(sheet->SetActivePage(page));
            }
            steps(*sheet, *page);
            return sheet->result();
        });
        EXPECT_EQ(RunConfigurationScreen(context()), 0);
        EXPECT_EQ(sheets, 1);
        pluginkit::SetModalDriver({});
    }
    template <class T> static T* On(Page& page, int id) { return page.Control<T>(id); }
    static pluginkit::CComboBox* List(Page& page, int id) { return On<pluginkit::CComboBox>(page, id); }
    static void Choose(Page& page, int id, const QString& text)
    {
        QComboBox* list = On<QComboBox>(page, id);
        const int item = list->findText(text);
        // A failed ASSERT leaves this function and not the calling test: the steps go on, with the
        // list unchanged. The message therefore names the text and the list.
        ASSERT_GE(item, 0) << text.toStdString() << " in " << id;
        list->setCurrentIndex(item);
        // Qt sends activated() for a user's choice and not for setCurrentIndex, and the page
        // reacts to the choice.
        emit list->activated(item);
    }
    static void TypeName(Page& page, const QString& text)
    {
        QLineEdit* name = On<QComboBox>(page, Page::IDC_NAMES)->lineEdit();
        name->setText(text);
        emit name->textEdited(text);
        // Typing alone changes nothing yet: the page takes or refuses the name when the field
        // loses the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(name, &out);
    }
    static QRadioButton* Radio(Page& page, int id) { return On<QRadioButton>(page, id); }
    // Input n (from 1) as an earlier save or another program left it.
    void StoreInput(int n, short kind, short type = 0, float scale = 0.05f)
    {
        // Sets kind, type and scale and leaves the state alone. The default scale of 0.05 is also
        // what the page stores for an input it unconfigures.
        EditStored(VN36C(), pluginkit::ImageKind::FV, kConfig, [&](pluginkit::CConfigImage& image) {
            image.SetBits(QStringLiteral("Kind%1").arg(n), kind);
            image.SetBits(QStringLiteral("Type%1").arg(n), type);
            image.SetFloat(QStringLiteral("KwScaleFactor%1").arg(n), scale);
        });
    }
    // Reads the store anew at each call, so fetch it after the sheet has ended to see what OK
    // wrote.
    pluginkit::CConfigImage Stored() { return pluginkit::CConfigImage::FV(VN36C(), kConfig); }
    // Items are parted by ":" and each holds a name, "~" and a unit number. Item 0 is input 1, as
    // in "Digital_Input_1~48".
    QStringList Record() { return ExtensionRecord(VN36C(), models::vn36c::record::DigitalInputNames).split(':'); }
};

TEST_F(DigitalInputsPage, EachKindShowsWhatItTakes)
{
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        EXPECT_EQ(On<QLabel>(page, Page::IDC_LABEL)->text(), "DI_1");
        EXPECT_TRUE(On<QPushButton>(page, Page::IDC_CLOSE)->isHidden()) << "in the sheet";
        EXPECT_EQ(Items(List(page, Page::IDC_KIND)), QStringList({"Unconfigured", "Maintained", "Momentary",
                                                                  "Counter Slow", "Counter Fast", "Pulse Meter"}));
        EXPECT_FALSE(List(page, Page::IDC_UNITS)->isEnabled());
        EXPECT_FALSE(Radio(page, Page::IDC_NORMALLY_OPEN)->isEnabled());
        EXPECT_FALSE(Radio(page, Page::IDC_NORMALLY_OPEN)->isChecked());
        EXPECT_FALSE(On<QLineEdit>(page, Page::IDC_SCALE)->isEnabled());
        EXPECT_FALSE(sheet.IsApplyEnabled()) << "showing the page is no change";

        Choose(page, Page::IDC_KIND, "Maintained");
        EXPECT_TRUE(List(page, Page::IDC_UNITS)->isEnabled());
        // With no unit chosen before, the page picks "Off/On" and the list offers others beside
        // it.
        EXPECT_EQ(List(page, Page::IDC_UNITS)->currentText(), "Off/On") << "no digital unit yet";
        EXPECT_GT(List(page, Page::IDC_UNITS)->count(), 1);
        EXPECT_TRUE(Radio(page, Page::IDC_NORMALLY_OPEN)->isChecked());
        EXPECT_TRUE(Radio(page, Page::IDC_PLAIN)->isChecked());
        EXPECT_TRUE(Radio(page, Page::IDC_OCCUPANCY)->isEnabled());
        // The table of points follows the choice at once, before any save, so other pages see the
        // input as configured straight away.
        EXPECT_EQ(Table(table::DigitalPoints).IsConfigured(category::DigitalInputs, 0), 1);

        Choose(page, Page::IDC_KIND, "Counter Fast");
        EXPECT_EQ(Items(List(page, Page::IDC_UNITS)), QStringList({"Not Assigned"}));
        EXPECT_FALSE(List(page, Page::IDC_UNITS)->isEnabled());
        // A counter has no unit to choose, so the list is locked at its single item, while the
        // label stays enabled: an unconfigured input is told from a counter by this.
        EXPECT_TRUE(On<QLabel>(page, Page::IDC_UNITS_LABEL)->isEnabled());
        EXPECT_FALSE(Radio(page, Page::IDC_OCCUPANCY)->isEnabled());
        EXPECT_FALSE(Radio(page, Page::IDC_PLAIN)->isChecked());

        Choose(page, Page::IDC_KIND, "Pulse Meter");
        EXPECT_EQ(Items(List(page, Page::IDC_UNITS)), QStringList({"kW"}));
        auto* scale = On<pluginkit::CRangeNumericEdit>(page, Page::IDC_SCALE);
        EXPECT_TRUE(scale->isEnabled());
        EXPECT_EQ(scale->text(), "0") << "a new controller's image is zeros";
        EXPECT_EQ(scale->maxLength(), 7);
        // The new factor stays in the field for now. The page's data gets it when another input is
        // chosen, as the next step does.
        scale->setText("12.5");
        Choose(page, Page::IDC_NAMES, "Digital_Input_2");
        EXPECT_EQ(On<QLabel>(page, Page::IDC_LABEL)->text(), "DI_2");
        EXPECT_EQ(page.Data().m_inputs[0].kind, dikind::PulseMeter) << "taken over on leaving the input";
        EXPECT_FLOAT_EQ(page.Data().m_inputs[0].kwScaleFactor, 12.5f);
        EXPECT_EQ(page.Data().m_inputs[0].displayUnit, 48);
        Choose(page, Page::IDC_KIND, "Momentary");
        Choose(page, Page::IDC_UNITS, "Open/Closed");
        Radio(page, Page::IDC_NORMALLY_CLOSED)->click();
        Radio(page, Page::IDC_OCCUPANCY)->click();
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-digital-inputs"));
        // Input 2 is still shown with its choices not yet left, so OK itself has to take them
        // over.
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    const pluginkit::CConfigImage config = Stored();
    EXPECT_EQ(config.Bits("Kind1"), dikind::PulseMeter);
    EXPECT_FLOAT_EQ(config.Float("KwScaleFactor1"), 12.5f);
    EXPECT_EQ(config.Bits("Kind2"), dikind::Momentary);
    EXPECT_EQ(config.Bits("State2"), 1);
    EXPECT_EQ(config.Bits("Type2"), ditype::Occupancy);
    // A meter is stored with 48, the unit "Open/Closed" with 249, and input 3, never configured,
    // with its default name and 95.
    EXPECT_EQ(Record().mid(0, 3), QStringList({"Digital_Input_1~48", "Digital_Input_2~249", "Digital_Input_3~95"}));
    nametables::UserAttributeTable table(Db(), VN36C());
    // Inputs start at entry 9 of this table: input 1 is entry 9 and input 2 is entry 10. The
    // nvIndex follows the kind, 290 for the meter and 34 for the momentary contact.
    EXPECT_EQ(table.Entry(9)->nvIndex, 290);
    EXPECT_EQ(table.Entry(10)->nvIndex, 34);
    EXPECT_EQ(table.Entry(10)->name, "Digital_Input_2");
}

TEST_F(DigitalInputsPage, TwoCountersMetersAndOccupancySensorsAtMost)
{
    // One counter more than the page lets a user choose. The limit governs new choices, so stored
    // inputs over it are still shown as they are.
    for (int n : {1, 2, 3})
        StoreInput(n, dikind::CounterSlow);
    StoreInput(5, dikind::Maintained, ditype::Occupancy);
    StoreInput(6, dikind::Momentary, ditype::Occupancy);
    StoreInput(7, dikind::PulseMeter);
    StoreInput(8, dikind::PulseMeter);
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        EXPECT_EQ(messages().count(), 0) << "three stored counters read without error";
        EXPECT_EQ(List(page, Page::IDC_KIND)->currentText(), "Counter Slow");
        // Input 1 is a counter itself, so it may keep its kind or change between slow and fast.
        // "Pulse Meter" is left out because inputs 7 and 8 hold both meters.
        EXPECT_EQ(Items(List(page, Page::IDC_KIND)),
                  QStringList({"Unconfigured", "Maintained", "Momentary", "Counter Slow", "Counter Fast"}));
        Choose(page, Page::IDC_NAMES, "Digital_Input_4");
        // Input 4 holds neither a counter nor a meter, and both limits are reached, so three kinds
        // remain.
        EXPECT_EQ(Items(List(page, Page::IDC_KIND)), QStringList({"Unconfigured", "Maintained", "Momentary"}));
        Choose(page, Page::IDC_KIND, "Maintained");
        EXPECT_FALSE(Radio(page, Page::IDC_OCCUPANCY)->isEnabled()) << "two occupancy sensors already";
        EXPECT_TRUE(Radio(page, Page::IDC_PLAIN)->isEnabled());
        Choose(page, Page::IDC_NAMES, "Digital_Input_5");
        // Input 5 is one of the two occupancy sensors and does not count against itself.
        EXPECT_TRUE(Radio(page, Page::IDC_OCCUPANCY)->isEnabled());
        EXPECT_TRUE(Radio(page, Page::IDC_OCCUPANCY)->isChecked());
        Choose(page, Page::IDC_NAMES, "Digital_Input_8");
        EXPECT_EQ(List(page, Page::IDC_KIND)->currentText(), "Pulse Meter");
        // The four are "Unconfigured", "Maintained", "Momentary" and its own "Pulse Meter"; the
        // counters are used up by inputs 1 to 3.
        EXPECT_EQ(Items(List(page, Page::IDC_KIND)).size(), 4) << "a meter keeps its kind, no counters";
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    },
        [](QDialog&) { return int(platform::IDYES); });
}

TEST_F(DigitalInputsPage, AUsedInputGoesOnlyAfterTheWarning)
{
    StoreInput(2, dikind::Maintained);
    // Stands for a loop's field that uses digital input 2. The table is given its address and
    // writes to it, so it is declared outside the steps and outlives both runs.
    std::uint16_t occupancy = 2;
    // Neither run presses OK, so the second finds input 2 stored as Maintained just like the
    // first.
    for (const int answer : {CUnconfigureWarningDlg::IDC_NO, CUnconfigureWarningDlg::IDC_YES}) {
        SCOPED_TRACE(answer);
        int warnings = 0;
        Run(
            [&](CVN36CPropertySheet&, Page& page) {
                occupancy = 2;
                // Added inside the steps because Run begins a new context: a use registered before
                // it would not count on the new table.
                Table(table::DigitalPoints).AddReference(&occupancy, 0, role::LoopOccupancy);
                Choose(page, Page::IDC_NAMES, "Digital_Input_2");
                // Going from one configured kind to another leaves the point in place, so its
                // users are not affected and no warning is due.
                Choose(page, Page::IDC_KIND, "Momentary");
                EXPECT_EQ(warnings, 0) << "still configured";
                Choose(page, Page::IDC_KIND, "Unconfigured");
                EXPECT_EQ(warnings, 1);
                const bool declined = answer == CUnconfigureWarningDlg::IDC_NO;
                // After No the list must return to "Momentary", the kind chosen last, and not to
                // the stored "Maintained".
                EXPECT_EQ(List(page, Page::IDC_KIND)->currentText(), declined ? "Momentary" : "Unconfigured");
                EXPECT_EQ(Radio(page, Page::IDC_NORMALLY_OPEN)->isEnabled(), declined);
                EXPECT_EQ(Table(table::DigitalPoints).IsConfigured(category::DigitalInputs, 1), declined ? 1 : 0);
                // After Yes the table sets the user's field to 0 through the address it was given,
                // so nothing goes on pointing to the lost input.
                EXPECT_EQ(occupancy, declined ? 2 : 0);
            },
            [&](QDialog& shown) {
                ++warnings;
                EXPECT_EQ(shown.objectName(), "208");
                return answer;
            });
    }
}

TEST_F(DigitalInputsPage, NamesTypedInTheList)
{
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        QLineEdit* name = On<QComboBox>(page, Page::IDC_NAMES)->lineEdit();
        EXPECT_EQ(name->maxLength(), 18);
        // Gives input 1 a change that is not yet in the page's data, to show that moving away by
        // typing a name takes it over just as a choice in the list does.
        Choose(page, Page::IDC_KIND, "Maintained");
        // Another input's name moves to that input, and both names stay as they were.
        TypeName(page, "Digital_Input_3");
        EXPECT_EQ(page.CurrentInput(), 2);
        EXPECT_EQ(On<QLabel>(page, Page::IDC_LABEL)->text(), "DI_3");
        EXPECT_EQ(page.Data().m_inputs[0].name, "Digital_Input_1");
        EXPECT_EQ(page.Data().m_inputs[2].name, "Digital_Input_3");
        EXPECT_EQ(page.Data().m_inputs[0].kind, dikind::Maintained) << "DI_1 taken over as it was left";

        // This is no input's name, so input 3 is renamed. The blanks at the ends go, the one
        // inside stays, and list, data and table of points all get the new name.
        TypeName(page, "  Door Contact ");
        EXPECT_EQ(page.Data().m_inputs[2].name, "Door Contact");
        EXPECT_EQ(Items(List(page, Page::IDC_NAMES))[2], "Door Contact");
        EXPECT_EQ(Table(table::DigitalPoints).GetPointNameAt(category::DigitalInputs, 2), "Door Contact");
        messages().clear();
        TypeName(page, "Bad:Name");
        EXPECT_EQ(messages().texts(), QStringList({"The name \"Bad:Name\" holds \":\", which parts a controller's name from its points' names in every list: a name cannot hold it."}))
            << "the real reason, once";
        EXPECT_EQ(page.Data().m_inputs[2].name, "Door Contact");
        // An empty field is not taken as a name: the present one is put back.
        TypeName(page, "");
        EXPECT_EQ(name->text(), "Door Contact");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    // The name is saved although input 3 was never configured, which is why its unit number is 95.
    // Input 1 has 251, stored for "Off/On".
    EXPECT_EQ(Record().value(2), "Door Contact~95");
    EXPECT_EQ(Record().value(0), "Digital_Input_1~251");
}

TEST_F(DigitalInputsPage, TheRecordsNamesTakeEffectWithTheWindow)
{
    StoreInput(1, dikind::Maintained);
    {
        nametables::UserAttributeTable table(Db(), VN36C());
        // Input 1 now has two names, this one in the attribute table and another in the record
        // written next. The test shows which of them counts, and when.
        ASSERT_TRUE(table.SetName(9, "Attribute Name"));
        ASSERT_TRUE(table.Store());
    }
    ASSERT_EQ(extlists::StoreItems(Db(), VN36C(), models::vn36c::record::DigitalInputNames,
                                   {"Record~Name~249", "Two~251"}),
              1);
    Run(
        [&](CVN36CPropertySheet& sheet, Page& page) {
            // The page's window has not been made, so the record's name has not replaced the
            // attribute name yet.
            EXPECT_EQ(page.Data().m_inputs[0].name, "Attribute Name");
            // The digital inputs page is not the active one here. Marking whichever page is active
            // gives OK a change to save.
            sheet.GetActivePage()->SetModified();
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        },
        {}, false);
    // The save joins both sources: the name from the attribute table and the unit 249 from the
    // record.
    EXPECT_EQ(Record().value(0), "Attribute Name~249") << "a save without the page's window";
    // The save above replaced the record's first item, so the record is written again for the
    // second run.
    ASSERT_EQ(extlists::StoreItems(Db(), VN36C(), models::vn36c::record::DigitalInputNames,
                                   {"Record~Name~249", "Two~251"}),
              1);
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        EXPECT_EQ(List(page, Page::IDC_NAMES)->currentText(), "Record~Name");
        EXPECT_EQ(List(page, Page::IDC_UNITS)->currentText(), "Open/Closed");
        EXPECT_EQ(Items(List(page, Page::IDC_NAMES))[1], "Two") << "an unconfigured input's name too";
        // The page shown on its own makes a second window: the names typed since stay.
        TypeName(page, "Typed");
        // Run's handler knows the sheet and would not work this window, so the next dialog goes to
        // a driver of its own. Run empties it again at the end.
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            EXPECT_EQ(shown.windowTitle(), "Digital Inputs");
            EXPECT_FALSE(shown.findChild<QPushButton*>("1127")->isHidden());
            EXPECT_FALSE(shown.findChild<QPushButton*>("1129")->isHidden());
            EXPECT_TRUE(shown.findChild<QPushButton*>("1128")->isHidden());
            EXPECT_EQ(List(page, Page::IDC_NAMES)->currentText(), "Typed");
            // The choice is made through the same page object the sheet uses, so it must still be
            // there when this window has closed.
            Choose(page, Page::IDC_KIND, "Counter Slow");
            shown.findChild<QPushButton*>("1127")->click();
            return shown.result();
        });
        // Returns after the window has been ended by the driver, so the lines below see the
        // finished change.
        sheet.EditPointsModal(pointkind::DigitalInput);
        EXPECT_EQ(context().m_bConfigChanged, 1);
        EXPECT_TRUE(page.IsModified());
        EXPECT_EQ(page.Data().m_inputs[0].kind, dikind::CounterSlow);
        EXPECT_EQ(page.Data().m_inputs[0].name, "Typed");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    // The unit changes from 249 to 95 as the input becomes a counter. Input 2 keeps the name and
    // unit from the record though it is unconfigured.
    EXPECT_EQ(Record().mid(0, 2), QStringList({"Typed~95", "Two~251"}));
    EXPECT_EQ(Stored().Bits("Kind1"), dikind::CounterSlow);
}

TEST_F(DigitalInputsPage, APulseMeterUnconfiguredIsStoredAtTheDefaults)
{
    // State and scale are given values other than the defaults, so that their return to the
    // defaults can be seen.
    EditStored(VN36C(), pluginkit::ImageKind::FV, kConfig, [&](pluginkit::CConfigImage& image) {
        image.SetBits("Kind1", dikind::PulseMeter);
        image.SetBits("State1", 1);
        image.SetFloat("KwScaleFactor1", 3.25f);
    });
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        EXPECT_EQ(On<QLineEdit>(page, Page::IDC_SCALE)->text(), "3.25");
        EXPECT_TRUE(Radio(page, Page::IDC_NORMALLY_CLOSED)->isChecked());
        Choose(page, Page::IDC_KIND, "Unconfigured");
        // The field is emptied and not set to 0.05: that default goes into the store, while the
        // screen shows no factor for an unconfigured input.
        EXPECT_TRUE(On<QLineEdit>(page, Page::IDC_SCALE)->text().isEmpty());
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const pluginkit::CConfigImage config = Stored();
    EXPECT_EQ(config.Bits("Kind1"), dikind::Unconfigured);
    EXPECT_EQ(config.Bits("State1"), 0);
    EXPECT_EQ(config.Bits("Type1"), 0);
    // Neither the old 3.25 nor the 0 of a new controller: unconfiguring writes the default factor.
    EXPECT_FLOAT_EQ(config.Float("KwScaleFactor1"), 0.05f);
    EXPECT_EQ(Record().value(0), "Digital_Input_1~95");
}

TEST_F(DigitalInputsPage, AStoredScaleOutOfRangeNoLongerKeepsTheScreenShut)
{
    // Two meters, one factor beyond the range and one within it, to show that the bad input is
    // picked out and the good one left alone.
    StoreInput(3, dikind::PulseMeter, 0, 1000.5f);
    StoreInput(4, dikind::PulseMeter, 0, 7);
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        // The complaint came while the sheet was opening, before any step. There is one, for input
        // 3, and none for input 4.
        ASSERT_EQ(messages().count(), 1);
        EXPECT_TRUE(messages().texts()[0].contains("DI_3")) << messages().texts()[0].toStdString();
        Choose(page, Page::IDC_NAMES, "Digital_Input_3");
        EXPECT_EQ(List(page, Page::IDC_KIND)->currentText(), "Unconfigured");
        Choose(page, Page::IDC_NAMES, "Digital_Input_4");
        auto* scale = On<pluginkit::CRangeNumericEdit>(page, Page::IDC_SCALE);
        // The field takes the text without complaint. The range is checked when the page is left,
        // and then the page refuses to go.
        scale->setText("1500");
        messages().clear();
        EXPECT_FALSE(sheet.SetActivePage(sheet.Page(page::AnalogInputs))) << "out of range: the page stays";
        EXPECT_EQ(messages().count(), 1);
        // Within the range again, and OK now goes through. The stored 1000.5 was refused and 999.5
        // is accepted.
        scale->setText("999.5");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const pluginkit::CConfigImage config = Stored();
    // What the page did on reading input 3 is saved too, so the next opening finds an unconfigured
    // input with factor 0.05 and has nothing to complain about.
    EXPECT_EQ(config.Bits("Kind3"), dikind::Unconfigured);
    EXPECT_FLOAT_EQ(config.Float("KwScaleFactor3"), 0.05f);
    EXPECT_FLOAT_EQ(config.Float("KwScaleFactor4"), 999.5f);
}

} // namespace
