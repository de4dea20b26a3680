// The analog inputs page in the configuration sheet and on its own, British and metric: what each
// sensor shows and locks, the digital kinds' units, the index tables asked before a loop's sensor goes
// (IDD 208), the input types one input at a time, the sensor/type check, names typed in the list, and
// what Apply stores.
#include "CComboBox.h"
#include "CExactMatchComboBox.h"
#include "CIndexData.h"
#include "CRangeNumericEdit.h"
#include "CRoleNameTable.h"
#include "CUnconfigureWarningDlg.h"
#include "CVN36CAnalogInputs.h"
#include "CVN36CPropertySheet.h"
#include "Screenshot.h"
#include "SheetPages.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vn36c;

namespace {

using Page = CVN36CAnalogInputs;

QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// The page is tested inside the real sheet. Run() opens the sheet, and the steps choose, type and
// click in it while it is open. What a sheet stored stays in the project, so a second Run() in the
// same test shows the page as read back.
class AnalogInputsPage : public VN36CTest {
protected:
    // The sheet of the test program with its shipped pages; the steps work it (and what it opens).
    void Run(std::function<void(CVN36CPropertySheet&, Page&)> steps, int units = 0,
             std::function<int(QDialog&)> other = {})
    {
        // The context is ended and begun again with the wanted units, 0 for British and 1 for
        // metric, so that each sheet starts from the project and not from the point tables of the
        // one before.
        m_context.End();
        Begin(units);
        int sheets = 0;
        Drive([&](QDialog& shown) {
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            // The driver gets each dialog that opens, also those the page opens itself. What is
            // not the sheet goes to the test's own handler if it gave one, and otherwise ends with
            // the result it already has.
            if (!sheet)
                return other ? other(shown) : shown.result();
            ++sheets;
            steps(*sheet, *static_cast<Page*>(sheet->Page(page::AnalogInputs)));
            return sheet->result();
        });
        EXPECT_EQ(RunConfigurationScreen(context()), 0);
        // The expectations of a test lie inside its steps. Without this count a sheet that did not
        // open would let the test pass with nothing checked.
        EXPECT_EQ(sheets, 1);
        // The drivers hold references to locals of this function and of the steps, also one that a
        // step has set in place of the first, so none may stay behind for a later dialog.
        pluginkit::SetModalDriver({});
    }
    template <class T> static T* On(Page& page, int id) { return page.Control<T>(id); }
    static pluginkit::CComboBox* List(Page& page, int id) { return On<pluginkit::CComboBox>(page, id); }
    // A choice as the user makes it.
    static void Choose(Page& page, int id, const QString& text)
    {
        QComboBox* list = On<QComboBox>(page, id);
        const int item = list->findText(text);
        // A failed assertion leaves this function, not the test: the steps go on with the former
        // choice, so the first failure reported is the one to look at.
        ASSERT_GE(item, 0) << text.toStdString() << " in " << id;
        list->setCurrentIndex(item);
        // Qt sends activated for a choice made by the user and not for an index set by code, so it
        // is sent by hand, after the index, which the page may read.
        emit list->activated(item);
    }
    // The four values in the order of kValueEdits: input low, input high, output low, output high.
    // "Low" is the end of the line it belongs to, not the smaller number: the 20KNTC starts at
    // 836581.
    static QStringList Values(Page& page)
    {
        QStringList values;
        for (int id : Page::kValueEdits)
            values << On<QLineEdit>(page, id)->text();
        return values;
    }
    static bool AnyValueEnabled(Page& page)
    {
        for (int id : Page::kValueEdits)
            if (On<QLineEdit>(page, id)->isEnabled())
                return true;
        return false;
    }
    // Input n (from 1) stored as that kind, as an earlier save left it.
    void StoreKind(int n, short kind)
    {
        // The bits are named by the input's number from 1, while the page's m_inputs count from 0.
        // The kind is stored before Run(), as the sheet shows what it reads on opening.
        EditStored(VN36C(), pluginkit::ImageKind::FV, "Analog_Input_Config",
                   [&](pluginkit::CConfigImage& image) { image.SetBits(QStringLiteral("Kind%1").arg(n), kind); });
    }
};

TEST_F(AnalogInputsPage, EachSensorShowsItsScalingLocked)
{
    Run([&](CVN36CPropertySheet&, Page& page) {
        EXPECT_EQ(On<QLabel>(page, Page::IDC_LABEL)->text(), "AI_1");
        EXPECT_TRUE(On<QPushButton>(page, Page::IDC_CLOSE)->isHidden()) << "in the sheet";
        Choose(page, Page::IDC_KIND, "Resistive");
        EXPECT_EQ(Items(List(page, Page::IDC_SENSORS)), QStringList({"Unconfigured", "CUSTOM", "Temp_PT3000"}));
        Choose(page, Page::IDC_SENSORS, "Temp_PT3000");
        // The sensor's range is -40 to 125 Deg C; the high output is shown as 125 * 1.8 + 32 =
        // 257, and -40 is the same in both units.
        EXPECT_EQ(Values(page), QStringList({"2922", "4348", "-40", "257"})) << "outputs in Deg F";
        EXPECT_FALSE(AnyValueEnabled(page));
        EXPECT_EQ(On<QLineEdit>(page, Page::IDC_UNIT)->text(), "[default] Deg F");
        // Label 1011 gives the unit of the input values, 1013 and 1014 that of the output values.
        // The first follows the kind, the others the measure.
        EXPECT_EQ(On<QLabel>(page, 1011)->text(), "Ohms");
        EXPECT_EQ(On<QLabel>(page, 1013)->text(), "Deg F");
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-analog-inputs"));

        // The next input: a custom voltage input can be typed into.
        Choose(page, Page::IDC_NAMES, "Analog_Input_2");
        EXPECT_EQ(On<QLabel>(page, Page::IDC_LABEL)->text(), "AI_2");
        Choose(page, Page::IDC_KIND, "Voltage");
        // Voltage comes up with the custom sensor already chosen, which is what unlocks the values
        // and the measure.
        EXPECT_EQ(List(page, Page::IDC_SENSORS)->currentText(), "CUSTOM");
        EXPECT_TRUE(AnyValueEnabled(page));
        EXPECT_TRUE(List(page, Page::IDC_MEASURES)->isEnabled()) << "a custom input's measure is the user's";
        Choose(page, Page::IDC_MEASURES, "Pressure");
        EXPECT_EQ(On<QLineEdit>(page, Page::IDC_UNIT)->text(), "[default] psi");
        EXPECT_EQ(On<QLabel>(page, 1014)->text(), "psi");
        EXPECT_TRUE(On<QPushButton>(page, Page::IDC_ADVANCED)->isEnabled());
        EXPECT_EQ(On<QLabel>(page, 1011)->text(), "Volts");
        // Going from the custom sensor to a fixed one replaces the values and leaves no input type
        // to choose.
        Choose(page, Page::IDC_SENSORS, "Enthalpy_S4410");
        EXPECT_EQ(Values(page), QStringList({"2", "10", "0.004", "0.02"}));
        EXPECT_FALSE(List(page, Page::IDC_TYPES)->isEnabled());
        EXPECT_EQ(List(page, Page::IDC_TYPES)->count(), 0);

        Choose(page, Page::IDC_NAMES, "Analog_Input_3");
        Choose(page, Page::IDC_KIND, "Digital Active Short");
        // The line runs from 8000 in, 0 out to 0 in, 1 out: a shorted input reads as 1. The values
        // are fixed, and the states take the place of sensor and measure.
        EXPECT_EQ(Values(page), QStringList({"8000", "0", "0", "1"}));
        EXPECT_FALSE(AnyValueEnabled(page));
        const QStringList states = Items(List(page, Page::IDC_STATES));
        EXPECT_EQ(states.size(), 17);
        // The expected order is made from the page's own items, so the check holds for the sorting
        // whatever the states are called.
        QStringList sorted = states;
        sorted.sort(Qt::CaseInsensitive);
        EXPECT_EQ(states, sorted);
        EXPECT_EQ(List(page, Page::IDC_STATES)->currentText(), "Off/On");
        EXPECT_TRUE(List(page, Page::IDC_MEASURES)->isHidden());
        EXPECT_EQ(Items(List(page, Page::IDC_SENSORS)), QStringList());
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-analog-inputs-digital"));
    });
}

TEST_F(AnalogInputsPage, The20KNtcHasOneSensorAndTwoDecimals)
{
    for (int units : {1, 0}) {
        SCOPED_TRACE(units);
        Run(
            [&](CVN36CPropertySheet&, Page& page) {
                Choose(page, Page::IDC_KIND, "20KNTC");
                EXPECT_EQ(Items(List(page, Page::IDC_SENSORS)), QStringList({"Temp_20KNTC"}));
                EXPECT_FALSE(List(page, Page::IDC_SENSORS)->isEnabled());
                EXPECT_FALSE(List(page, Page::IDC_MEASURES)->isEnabled());
                EXPECT_FALSE(AnyValueEnabled(page));
                const QStringList values = Values(page);
                EXPECT_EQ(values[0], "836581");
                // -40 is the one temperature that reads the same in Deg C and Deg F, so it needs
                // no case for the units.
                EXPECT_EQ(values[2], "-40");
                // Metric: 115.56 Deg C; British: Deg F, whose one decimal the conversion keeps.
                EXPECT_EQ(values[3], units == 1 ? "115.56" : "240");
                EXPECT_EQ(On<QLabel>(page, 1014)->text(), units == 1 ? "Deg C" : "Deg F");
            },
            units);
    }
}

TEST_F(AnalogInputsPage, ALoopsSensorGoesOnlyAfterTheWarning)
{
    StoreKind(1, aikind::Voltage);
    // Stands for a loop's main sensor field, holding point index 1. The table is given its address
    // and writes to it later, so it has to outlive the sheet and is declared outside the steps.
    std::uint16_t mainSensor = 1;
    int warnings = 0;
    for (const int answer : {CUnconfigureWarningDlg::IDC_NO, CUnconfigureWarningDlg::IDC_YES}) {
        SCOPED_TRACE(answer);
        Run(
            [&](CVN36CPropertySheet&, Page& page) {
                // Set again for each pass, as the table writes 0 here when the point goes.
                mainSensor = 1;
                Table(table::AnalogPoints).AddReference(&mainSensor, 0, role::MainSensor);
                // Within the analog kinds the tables are not asked.
                Choose(page, Page::IDC_KIND, "Resistive");
                Choose(page, Page::IDC_KIND, "Voltage");
                EXPECT_EQ(warnings, 0);
                // From an analog to a digital kind the input changes tables: its analog point goes
                // and a digital one comes, so whatever refers to the analog point would be left
                // without it. That is when the warning is due.
                Choose(page, Page::IDC_KIND, "Digital Active Open");
                EXPECT_EQ(warnings, 1);
                const bool declined = answer == CUnconfigureWarningDlg::IDC_NO;
                EXPECT_EQ(List(page, Page::IDC_KIND)->currentText(), declined ? "Voltage" : "Digital Active Open");
                EXPECT_EQ(page.Data().m_inputs[0].kind, declined ? aikind::Voltage : aikind::DigitalActiveOpen);
                // No leaves everything as it was. Yes moves the point from the analog to the
                // digital table and clears the loop's reference.
                EXPECT_EQ(Table(table::AnalogPoints).IsConfigured(category::AnalogInputs, 0), declined ? 1 : 0);
                EXPECT_EQ(Table(table::DigitalPoints).IsConfigured(category::AnalogDigitalInputs, 0), declined ? 0 : 1);
                EXPECT_EQ(mainSensor, declined ? 1 : 0);
            },
            0,
            [&](QDialog& shown) {
                ++warnings;
                EXPECT_EQ(shown.objectName(), "208");
                return answer;
            });
        // Each pass expects no warning before the digital kind and one after it, so the count
        // starts again.
        warnings = 0;
    }
}

TEST_F(AnalogInputsPage, AnOutdoorTypeIsOfferedToOneInputAtATime)
{
    StoreKind(1, aikind::Resistive);
    StoreKind(2, aikind::Resistive);
    Run([&](CVN36CPropertySheet&, Page& page) {
        EXPECT_EQ(Items(List(page, Page::IDC_TYPES)), QStringList({"Other", "ODTemp", "ODHum", "Discharge Temp"}));
        // Choosing the type makes an outdoor point at once, before anything is stored.
        Choose(page, Page::IDC_TYPES, "ODTemp");
        EXPECT_EQ(Table(table::AnalogPoints).IsConfigured(category::OutdoorPoints, 0), 1);
        Choose(page, Page::IDC_NAMES, "Analog_Input_2");
        EXPECT_EQ(Items(List(page, Page::IDC_TYPES)), QStringList({"Other", "ODHum", "Discharge Temp"}));
        Choose(page, Page::IDC_NAMES, "Analog_Input_1");
        // The type is held back from the other inputs, but the input that has it still finds it in
        // its own list; otherwise its own choice could not be shown.
        EXPECT_EQ(Items(List(page, Page::IDC_TYPES)), QStringList({"Other", "ODTemp", "ODHum", "Discharge Temp"}));
        // Giving the type up removes the outdoor point and frees the type for the other input.
        Choose(page, Page::IDC_TYPES, "Other");
        EXPECT_EQ(Table(table::AnalogPoints).IsConfigured(category::OutdoorPoints, 0), 0);
        Choose(page, Page::IDC_NAMES, "Analog_Input_2");
        EXPECT_TRUE(Items(List(page, Page::IDC_TYPES)).contains("ODTemp"));

        // A temperature sensor cannot be the outdoor humidity.
        Choose(page, Page::IDC_SENSORS, "Temp_PT3000");
        messages().clear();
        Choose(page, Page::IDC_TYPES, "ODHum");
        EXPECT_EQ(messages().texts(), QStringList({"Selected Sensor and Input Type don't match"}));
        // The refused choice is undone on both sides: the list goes back to the former type, and
        // the data did not take the new one.
        EXPECT_EQ(List(page, Page::IDC_TYPES)->currentText(), "Other");
        EXPECT_EQ(page.Data().m_inputs[1].type, aitype::Other);
    });
}

TEST_F(AnalogInputsPage, NamesTypedInTheList)
{
    StoreKind(1, aikind::Voltage);
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        QLineEdit* name = On<QComboBox>(page, Page::IDC_NAMES)->lineEdit();
        EXPECT_EQ(name->maxLength(), 18);
        const auto type = [&](const QString& text) {
            name->setText(text);
            // Qt sends textEdited for typing and not for setText(), so it is sent by hand.
            emit name->textEdited(text);
            // The name is handled as the list loses the focus.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(name, &out);
        };
        // Input 1's custom value is typed but not taken over when input 3 is named.
        On<QLineEdit>(page, 1219)->setText("4");
        type("Analog_Input_3");
        // Typing the exact name of another input goes to that input and renames nothing.
        // CurrentInput() counts from 0, so 2 is Analog_Input_3.
        EXPECT_EQ(page.CurrentInput(), 2);
        EXPECT_EQ(On<QLabel>(page, Page::IDC_LABEL)->text(), "AI_3");
        EXPECT_EQ(page.Data().m_inputs[0].inputLow, 0);

        // A text that is no input's name renames the current input, without the spaces around it.
        // The list, the data and the point table take the name at once, before OK.
        type("  Supply Air  ");
        EXPECT_EQ(page.Data().m_inputs[2].name, "Supply Air");
        EXPECT_EQ(Items(List(page, Page::IDC_NAMES))[2], "Supply Air");
        EXPECT_TRUE(page.Data().m_bNamesChanged);
        EXPECT_EQ(Table(table::AnalogPoints).GetPointNameAt(category::AnalogInputs, 2), "Supply Air");

        messages().clear();
        type("Bad:Name");
        EXPECT_EQ(messages().texts(), QStringList({"The name \"Bad:Name\" holds \":\", which parts a controller's name from its points' names in every list: a name cannot hold it."}))
            << "the real reason, once";
        EXPECT_EQ(page.Data().m_inputs[2].name, "Supply Air");
        // An empty name is not taken: the field shows the former one again.
        type("");
        EXPECT_EQ(name->text(), "Supply Air");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    nametables::UserAttributeTable table(Db(), VN36C());
    QString stored;
    ASSERT_TRUE(table.Name(1, stored));
    EXPECT_EQ(stored, "Analog_Input_1");
    // The record has one part per input between colons, so part 2 is input 3. Its name stands
    // first, and the -1 fields are units that were not chosen.
    EXPECT_EQ(ExtensionRecord(VN36C(), 200).split(':').value(2), "Supply Air~Unassigned~-1~-1~95");
}

// A custom input's own scaling: typed values, another unit of the measure through "Advanced..." (the
// outputs converted), Escape putting an input value back, and what is stored in the native unit.
// Values typed into a custom scaling stay as typed when the input is then renamed and a measure chosen:
// nothing the page shows again puts them back to what the input held before.
TEST_F(AnalogInputsPage, TypedValuesStayWhenTheInputIsRenamedOrItsMeasureChosen)
{
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        Choose(page, Page::IDC_KIND, "Voltage");
        const char* typed[] = {"1", "9", "5", "95"};
        // Typed into the fields and not yet confirmed by leaving them, so a page that fills its
        // fields again from its data would lose the values.
        for (int i = 0; i < 4; ++i)
            On<QLineEdit>(page, Page::kValueEdits[i])->setText(typed[i]);
        QLineEdit* name = On<QComboBox>(page, Page::IDC_NAMES)->lineEdit();
        name->setText("Mixed Air");
        emit name->textEdited("Mixed Air");
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        // Losing the focus renames this same input. Naming another input, as in the test before,
        // drops what was typed; a rename has to keep it.
        QApplication::sendEvent(name, &out);
        EXPECT_EQ(page.Data().m_inputs[0].name, "Mixed Air");
        EXPECT_EQ(Values(page), QStringList({"1", "9", "5", "95"})) << "renamed";
        // A custom input's first measure gives the numbers a meaning and converts nothing: 5 and
        // 95 stay, now as percentages.
        Choose(page, Page::IDC_MEASURES, "Percentage");
        EXPECT_EQ(Values(page), QStringList({"1", "9", "5", "95"})) << "a measure chosen";
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), "Analog_Input_Config");
    EXPECT_FLOAT_EQ(config.Float("atod_input_low1"), 1);
    EXPECT_FLOAT_EQ(config.Float("atod_output_high1"), 95);
}

// The input's own name typed again (as the engineer leaves the list) changes nothing: the values typed
// stay, no input is shown again.
TEST_F(AnalogInputsPage, ItsOwnNameTypedAgainKeepsTypedValues)
{
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        Choose(page, Page::IDC_KIND, "Voltage");
        const QString own = page.Data().m_inputs[0].name;
        const char* typed[] = {"1", "9", "5", "95"};
        for (int i = 0; i < 4; ++i)
            On<QLineEdit>(page, Page::kValueEdits[i])->setText(typed[i]);
        QLineEdit* name = On<QComboBox>(page, Page::IDC_NAMES)->lineEdit();
        // The space at the end makes the text differ from the name until it is trimmed; after that
        // it is the input's own name, and so neither a rename nor a move to another input.
        name->setText(own + " ");
        emit name->textEdited(own + " ");
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(name, &out);
        EXPECT_EQ(name->text(), own);
        EXPECT_EQ(Values(page), QStringList({"1", "9", "5", "95"}));
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
}

TEST_F(AnalogInputsPage, ACustomScalingInAnotherUnitOfItsMeasure)
{
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        Choose(page, Page::IDC_KIND, "Resistive");
        Choose(page, Page::IDC_MEASURES, "Temperature");
        EXPECT_EQ(On<QLineEdit>(page, Page::IDC_UNIT)->text(), "[default] Deg F");
        const char* typed[] = {"1000", "2000", "32", "212"};
        for (int i = 0; i < 4; ++i)
            On<QLineEdit>(page, Page::kValueEdits[i])->setText(typed[i]);
        // Set before the button is clicked, because the click does not return until the units
        // dialog has ended. In that dialog controls are found by their number as object name: 1074
        // is the list of units, 1 the button that accepts it.
        pluginkit::SetModalDriver([&](QDialog& units) -> std::optional<int> {
            auto* list = units.findChild<QComboBox*>("1074");
            list->setCurrentIndex(list->findText("Deg C"));
            units.findChild<QPushButton*>("1")->click();
            return units.result();
        });
        On<QPushButton>(page, Page::IDC_ADVANCED)->click();
        EXPECT_EQ(On<QLineEdit>(page, Page::IDC_UNIT)->text(), "Deg C");
        EXPECT_EQ(On<QLabel>(page, 1014)->text(), "Deg C");
        // The outputs are converted, (32 - 32) / 1.8 = 0 and (212 - 32) / 1.8 = 100; the inputs
        // are in Ohms and stay.
        EXPECT_EQ(Values(page), QStringList({"1000", "2000", "0", "100"}));
        // The choice is kept as the unit for British display, since the sheet runs in British
        // units, even though the unit itself is a metric one.
        EXPECT_EQ(page.Data().m_units[0].british, "Deg C");

        // Escape in an input field puts its value back.
        QLineEdit* low = On<QLineEdit>(page, 1219);
        // The value to return to is the 1000 typed earlier, which the page had taken over by the
        // time the units were changed.
        low->setText("5");
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(low, &escape);
        EXPECT_EQ(low->text(), "1000");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), "Analog_Input_Config");
    EXPECT_EQ(config.Float("atod_input_high1"), 2000);
    EXPECT_FLOAT_EQ(config.Float("atod_output_high1"), 100) << "Deg C is the native unit";
    // Here the measure is named, and the unit chosen for British display is stored as 62, Deg C;
    // the -1 after it shows that the other unit was left at its default.
    EXPECT_EQ(ExtensionRecord(VN36C(), 200).split(':').value(0), "Analog_Input_1~Temperature~62~-1~62");
}

TEST_F(AnalogInputsPage, ApplyStoresTheInputAndItIsShownAgainAsStored)
{
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        Choose(page, Page::IDC_KIND, "Resistive");
        Choose(page, Page::IDC_SENSORS, "Temp_PT3000");
        Choose(page, Page::IDC_TYPES, "ODTemp");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), "Analog_Input_Config");
    EXPECT_EQ(config.Bits("Kind1"), aikind::Resistive);
    EXPECT_EQ(config.Bits("Type1"), aitype::OdTemp);
    // The page showed 257 Deg F, and (257 - 32) / 1.8 = 125 is stored, so the stored value does
    // not depend on the units the sheet was opened in.
    EXPECT_FLOAT_EQ(config.Float("atod_output_high1"), 125) << "stored in Deg C";
    nametables::UserAttributeTable table(Db(), VN36C());
    EXPECT_EQ(table.Entry(1)->nvIndex, 18);
    EXPECT_EQ(table.Entry(1)->unit, 62);

    // The same stored input is opened in British and in metric units: the sensor has to be
    // recognised in both, with its values locked, and not come up as a custom one.
    for (int units : {0, 1})
        Run(
            [&](CVN36CPropertySheet&, Page& page) {
                EXPECT_EQ(List(page, Page::IDC_KIND)->currentText(), "Resistive");
                EXPECT_EQ(List(page, Page::IDC_SENSORS)->currentText(), "Temp_PT3000");
                EXPECT_EQ(List(page, Page::IDC_TYPES)->currentText(), "ODTemp");
                EXPECT_EQ(Values(page)[3], units ? "125" : "257");
                EXPECT_FALSE(AnyValueEnabled(page));
            },
            units);
}

TEST_F(AnalogInputsPage, ShownOnItsOwnFromAPointList)
{
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        // The sheet's own driver is replaced while the sheet is open, so that the dialog with the
        // lone page gets here.
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            EXPECT_EQ(shown.windowTitle(), "Analog Inputs");
            auto* close = shown.findChild<QPushButton*>("1145");
            // The Close button, hidden in the sheet, is the way out when the page stands alone.
            EXPECT_FALSE(close->isHidden());
            EXPECT_FALSE(shown.findChild<QPushButton*>("241")->isHidden());
            EXPECT_TRUE(shown.findChild<QPushButton*>("203")->isHidden());
            // The page captured from the sheet is used here too: it is one object, shown for a
            // while in a dialog of its own.
            Choose(page, Page::IDC_KIND, "Voltage");
            testsupport::screenshot(&shown, QStringLiteral("vn36c-analog-inputs-alone"));
            close->click();
            return shown.result();
        });
        sheet.EditPointsModal(pointkind::AnalogInput);
        // Closing the lone page does not undo its changes: they are in the data the sheet works
        // on, the point table has the new input, and both context and page are marked as changed.
        EXPECT_EQ(context().m_bConfigChanged, 1);
        EXPECT_TRUE(page.IsModified());
        EXPECT_EQ(page.Data().m_inputs[0].kind, aikind::Voltage);
        EXPECT_EQ(Table(table::AnalogPoints).IsConfigured(category::AnalogInputs, 0), 1);
    });
}

} // namespace
