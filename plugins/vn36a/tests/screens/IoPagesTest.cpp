// The four input and output pages through the shipped module: what leaving and OK refuse with their
// messages, what OK stores, the limits and pairs of kinds, the typed and pasted characters refused,
// and their report sections from page objects without windows.
#include "CHmrAnalogInputs.h"
#include "CHmrAnalogOutputs.h"
#include "CHmrDigitalInputs.h"
#include "CHmrDigitalOutputs.h"
#include "CHmrPropSheet.h"
#include "CReportWriter.h"
#include "CommonConfiguration.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "Screenshot.h"
#include "SheetPages.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

namespace {

namespace vn = models::vn36a;
using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using pluginkit::PropertySheet;
using vn36a::page::AnalogInputs;
using vn36a::page::AnalogOutputs;
using vn36a::page::DigitalInputs;
using vn36a::page::DigitalOutputs;

// Tests prepare a stored configuration with Edit, drive the pages by control id inside Show, and
// compare the stored fields after the sheet has ended. Messages gather over the whole test, so
// their counts include refusals from earlier steps.
class IoPagesTest : public HmrSheetTest {
protected:
    // Changes the stored record directly, without the pages. It has to run before Show, so that
    // the sheet opens with the prepared values.
    void Edit(const char* fv, const std::function<void(CConfigImage&)>& edit)
    {
        EditStored(Hmr(), ImageKind::FV, QLatin1String(fv), edit);
    }
    double Stored(const char* fv, const char* field)
    {
        return StoredNumber(Hmr(), ImageKind::FV, QLatin1String(fv), QLatin1String(field));
    }
    // Decodes the stored bytes and gives the field's enum name, so the tests compare kinds by name
    // and not by number.
    QString StoredKind(const char* fv, const char* field)
    {
        return CConfigImage::FromHex(ctype::VN36A, ImageKind::FV, QLatin1String(fv), FV(QLatin1String(fv)))
            .BitsEnumName(QLatin1String(field));
    }
    std::string Told() { return messages().texts().join(" | ").toStdString(); }
    // The cast is unchecked: the sheet passed in must be a CHmrPropSheet.
    static bool PagesValid(PropertySheet& sheet) { return static_cast<vn36a::CHmrPropSheet&>(sheet).PageValid(); }
};

// The stored low of 0 is under the 683.23 that the 20KNTC kind allows, so OK must be refused with
// no field touched by the user.
TEST_F(IoPagesTest, AnInputLowBelowTheKindsLimitKeepsThePageAndTheSheet)
{
    Edit("Analog_Input_Config", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBitsEnumName("Kind1", "20KNTC"));
        ASSERT_TRUE(i.SetFloat("atod_input_low1", 0));
        ASSERT_TRUE(i.SetFloat("atod_input_high1", 900));
    });
    // Taken after the edit above, so the comparison at the end shows that neither the refused OK
    // nor Cancel wrote anything.
    const QString stored = FV("Analog_Input_Config");
    Show([&](PropertySheet& sheet) {
        OnShown<QWidget>(sheet, AnalogInputs, 1003);
        // Nothing is typed in this test, so the page is marked as changed by hand before OK.
        sheet.GetPage(AnalogInputs)->SetModified(true);
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_EQ(messages().texts(),
                  QStringList{"\"Input Low value should be between 683.23 and 836581.00.\"\n"});
        EXPECT_FALSE(PagesValid(sheet));
        EXPECT_FALSE(sheet.HasEnded()) << "OK keeps the sheet";
        EXPECT_EQ(sheet.GetActivePage(), sheet.GetPage(AnalogInputs));
        // The refused OK left the sheet open, so it takes Cancel to end it.
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    EXPECT_EQ(FV("Analog_Input_Config"), stored);
}

// Two rules in one run: a voltage above 10 blocks both OK and the change to another input, and
// while two inputs are Fast the choice is disabled on the others but stays open on those two.
TEST_F(IoPagesTest, AVoltageInputTakesUpToTenVoltsAndAThirdFastInputIsRefused)
{
    Edit("Analog_Input_Config", [](CConfigImage& i) {
        // Inputs 2 to 4 get a kind so that they count as configured; 2 and 3 are then set Fast,
        // and 4 gets another speed.
        for (const char* n : {"2", "3", "4"})
            ASSERT_TRUE(i.SetBitsEnumName(QStringLiteral("Kind") + n, "Resistive"));
        ASSERT_TRUE(i.SetBits("Speed2", 2));
        ASSERT_TRUE(i.SetBits("Speed3", 2));
        ASSERT_TRUE(i.SetBits("Speed4", 1));
    });
    Show([&](PropertySheet& sheet) {
        Choose(sheet, AnalogInputs, 1094, "Voltage");
        Choose(sheet, AnalogInputs, 1363, "CUSTOM");
        EXPECT_TRUE(OnShown<QLineEdit>(sheet, AnalogInputs, 1221)->isEnabled());
        EXPECT_FALSE(OnShown<QRadioButton>(sheet, AnalogInputs, 1025)->isEnabled()) << "inputs 2 and 3 are Fast";
        // 10.5 is just above the limit, and the 10 typed further down is the limit itself, which
        // must be accepted.
        Type(sheet, AnalogInputs, 1221, "10.5");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_EQ(messages().texts(), QStringList{"\"Input High value should be between 0.00 and 10.00.\"\n"});
        EXPECT_FALSE(sheet.HasEnded());

        // Another input cannot be shown while the shown one is out of range.
        Choose(sheet, AnalogInputs, 1003, OnShown<QComboBox>(sheet, AnalogInputs, 1003)->itemText(3));
        EXPECT_EQ(OnShown<QLabel>(sheet, AnalogInputs, 1114)->text(), "AI1");
        // One message came from OK and the second from the attempt to show input 4.
        EXPECT_EQ(messages().texts().size(), 2) << Told();
        Type(sheet, AnalogInputs, 1221, "10");
        Choose(sheet, AnalogInputs, 1003, OnShown<QComboBox>(sheet, AnalogInputs, 1003)->itemText(3));
        EXPECT_EQ(OnShown<QLabel>(sheet, AnalogInputs, 1114)->text(), "AI4");
        // Input 4 is not one of the two Fast inputs, so the choice is closed here as it was on
        // input 1.
        EXPECT_FALSE(OnShown<QRadioButton>(sheet, AnalogInputs, 1025)->isEnabled());
        Choose(sheet, AnalogInputs, 1003, OnShown<QComboBox>(sheet, AnalogInputs, 1003)->itemText(1));
        EXPECT_TRUE(OnShown<QRadioButton>(sheet, AnalogInputs, 1025)->isEnabled()) << "input 2 is one of the two";
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    // The count has not grown, so with 10 in the field the later input changes and the final OK
    // went through without a message.
    EXPECT_EQ(messages().texts().size(), 2) << Told();
    EXPECT_EQ(StoredKind("Analog_Input_Config", "Kind1"), "Voltage");
    EXPECT_EQ(Stored("Analog_Input_Config", "atod_input_high1"), 10);
}

// Even with nothing configured, OK writes the whole units record, with one entry for each of the
// eight inputs, numbered from 1.
TEST_F(IoPagesTest, UnconfiguredInputsStoreTheUnitsRecordOfUnassignedInputs)
{
    Show([&](PropertySheet& sheet) {
        OnShown<QWidget>(sheet, AnalogInputs, 1003);
        // No control is changed, so this mark stands in for a user's edit before OK.
        sheet.GetPage(AnalogInputs)->SetModified(true);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    QStringList items;
    for (int n = 1; n <= 8; ++n)
        items << QStringLiteral("Analog Input %1~Not Assigned~95~95~95").arg(n);
    EXPECT_EQ(NameRecord(vn::record::AnalogInputUnits), Joined(items));
}

// The chosen unit affects what is shown, not what is stored: 150 Deg C opens as 150 * 9 / 5 + 32 =
// 302 Deg F, shows as 150 after the change, and is stored as 150.
TEST_F(IoPagesTest, AnotherUnitConvertsTheShownOutputsAndTheNativeUnitIsStored)
{
    Show([&](PropertySheet& sheet) {
        Choose(sheet, AnalogInputs, 1094, "20KNTC");
        EXPECT_EQ(OnShown<QComboBox>(sheet, AnalogInputs, 1363)->currentText(), "Temp_20KNTC");
        EXPECT_EQ(OnShown<QLabel>(sheet, AnalogInputs, 1014)->text(), "Deg F");
        EXPECT_DOUBLE_EQ(OnShown<QLineEdit>(sheet, AnalogInputs, 1222)->text().toDouble(), 302) << "150 Deg C";
        // The units dialog opens while the sheet is itself being driven, so it needs a driver of
        // its own. The call returns the sheet's driver, which is kept to be put back.
        const pluginkit::ModalDriver sheetDriver = pluginkit::SetModalDriver([](QDialog& units) -> std::optional<int> {
            auto* list = units.findChild<QComboBox*>("1074");
            list->setCurrentIndex(list->findText("Deg C"));
            // The click ends the dialog, so its result can be read afterwards and handed back as
            // the answer.
            units.findChild<QPushButton*>("1")->click();
            return units.result();
        });
        // The new driver must be in place before this click, because the dialog runs inside it.
        OnShown<QPushButton>(sheet, AnalogInputs, 1070)->click();
        // Puts the sheet's driver back as soon as the dialog is done, so the units driver does not
        // meet another dialog.
        pluginkit::SetModalDriver(sheetDriver);
        EXPECT_DOUBLE_EQ(OnShown<QLineEdit>(sheet, AnalogInputs, 1222)->text().toDouble(), 150);
        EXPECT_EQ(OnShown<QLabel>(sheet, AnalogInputs, 1014)->text(), "Deg C");
        EXPECT_EQ(OnShown<QLineEdit>(sheet, AnalogInputs, 1072)->text(), "Deg C");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << Told();
    EXPECT_FLOAT_EQ(Stored("Analog_Input_Config", "atod_output_high1"), 150) << "in the native unit";
    // 683.23 has no exact float value, so the stored number is compared as a float and not as a
    // double.
    EXPECT_FLOAT_EQ(Stored("Analog_Input_Config", "atod_input_low1"), 683.23f);
    // The colon ends the first input's entry, so the check covers that entry whole and leaves the
    // other seven open.
    EXPECT_TRUE(NameRecord(vn::record::AnalogInputUnits).startsWith("Analog Input 1~Temperature~62~-1~62:"))
        << NameRecord(vn::record::AnalogInputUnits).toStdString();
}

// The keywords are recorded in the order of the loop and compared as a list, so an extra, missing
// or swapped help call fails as well.
TEST_F(IoPagesTest, EachPageOpensItsOwnHelpKeyword)
{
    Show([&](PropertySheet& sheet) {
        for (const int page : {AnalogInputs, AnalogOutputs, DigitalInputs, DigitalOutputs}) {
            sheet.SetActivePage(page);
            Press(sheet, pluginkit::IDHELP_BUTTON);
        }
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    EXPECT_EQ(HelpKeywords(), (QStringList{"Configuring Vireon 36A Analog Inputs", "Analog Outputs",
                                           "Configuring Vireon 36A Building Manager Digital Inputs",
                                           "Configuring Vireon 36A Digital Outpus"}));
}

// Choosing Digital overrides the typed currents with 4 and 20 and locks the field. On the second
// output, a current of 25 must stop the user from showing another one.
TEST_F(IoPagesTest, ADigitalOutputStoresFourAndTwentyAndACurrentOutOfRangeKeepsTheOutputShown)
{
    Show([&](PropertySheet& sheet) {
        Choose(sheet, AnalogOutputs, 1118, "Modulated");
        // 5 and 19 are valid but differ from 4 and 20, so the values stored at the end can come
        // only from the change to Digital.
        Type(sheet, AnalogOutputs, 1218, "5");
        Type(sheet, AnalogOutputs, 1219, "19");
        Choose(sheet, AnalogOutputs, 1118, "Digital");
        EXPECT_FALSE(OnShown<QLineEdit>(sheet, AnalogOutputs, 1218)->isEnabled());
        EXPECT_EQ(OnShown<QLineEdit>(sheet, AnalogOutputs, 1218)->text().toDouble(), 4);

        Choose(sheet, AnalogOutputs, 1003, OnShown<QComboBox>(sheet, AnalogOutputs, 1003)->itemText(1));
        Choose(sheet, AnalogOutputs, 1118, "Modulated");
        // Typing the value tells nothing yet; the message comes when the next line tries to leave
        // this output.
        Type(sheet, AnalogOutputs, 1218, "25");
        Choose(sheet, AnalogOutputs, 1003, OnShown<QComboBox>(sheet, AnalogOutputs, 1003)->itemText(0));
        EXPECT_EQ(messages().texts().size(), 1) << Told();
        EXPECT_EQ(OnShown<QLabel>(sheet, AnalogOutputs, 1115)->text(), "AO2");
        // The selector must return to the second output too, or it would name one output while the
        // fields show the other.
        EXPECT_EQ(OnShown<QComboBox>(sheet, AnalogOutputs, 1003)->currentIndex(), 1);
        // A valid current lets OK through, and this is the value stored for the second output.
        Type(sheet, AnalogOutputs, 1218, "4");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(StoredKind("Analog_Output_Config", "Kind1"), "Digital");
    EXPECT_FLOAT_EQ(Stored("Analog_Output_Config", "MA_At_Zero1"), 4);
    EXPECT_FLOAT_EQ(Stored("Analog_Output_Config", "MA_At_Hund1"), 20);
    EXPECT_EQ(StoredKind("Analog_Output_Config", "Kind2"), "Modulated");
    EXPECT_FLOAT_EQ(Stored("Analog_Output_Config", "MA_At_Zero2"), 4);
}

// The stored counters on inputs 1 and 2 already fill the limit of two, and input 4 is prepared as
// the alarm silencer. The steps then meet the two refusals one at a time, so each message has a
// single cause.
TEST_F(IoPagesTest, TwoCountersAtMostAFastCounterAndTheAlarmSilencerKeepsItsKind)
{
    Edit("Digital_Input_Config", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Counter_Slow"));
        ASSERT_TRUE(i.SetBitsEnumName("Kind2", "Counter_Slow"));
        ASSERT_TRUE(i.SetBitsEnumName("Kind4", "BooleanSwitch"));
        ASSERT_TRUE(i.SetBits("Type4", 1));
    });
    Show([&](PropertySheet& sheet) {
        EXPECT_EQ(OnShown<QLabel>(sheet, DigitalInputs, 1072)->text(), "DI4 is configured as Alarm Silencer");
        // The sheet shows input 1 here; this button makes its slow counter a fast one, which
        // leaves the number of counters at two.
        OnShown<QRadioButton>(sheet, DigitalInputs, 1122)->click();
        Choose(sheet, DigitalInputs, 1003, OnShown<QComboBox>(sheet, DigitalInputs, 1003)->itemText(2));
        // This would be the third counter, so the kind must fall back to what it was.
        Choose(sheet, DigitalInputs, 1116, "Counter");
        EXPECT_EQ(OnShown<QComboBox>(sheet, DigitalInputs, 1116)->currentText(), "UnConfigured");
        Choose(sheet, DigitalInputs, 1003, OnShown<QComboBox>(sheet, DigitalInputs, 1003)->itemText(1));
        // Frees one of the two counters. Without this step the refusal on input 4 could come from
        // the limit and not from the alarm silencer.
        Choose(sheet, DigitalInputs, 1116, "Maintained");
        Choose(sheet, DigitalInputs, 1003, OnShown<QComboBox>(sheet, DigitalInputs, 1003)->itemText(3));
        Choose(sheet, DigitalInputs, 1116, "Counter");
        EXPECT_EQ(OnShown<QComboBox>(sheet, DigitalInputs, 1116)->currentText(), "Maintained") << "the alarm silencer";
        // The alarm silencer may still change between the switch kinds: Momentary is taken and
        // stored as BooleanToggle.
        Choose(sheet, DigitalInputs, 1116, "Momentary");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    // Exactly these two, in this order; the permitted changes must not tell anything.
    EXPECT_EQ(messages().texts(),
              (QStringList{"VN36A cannot have more than 2 counters",
                           "The selected input is configured as an Alarm Silencer.\nTo change the input state, "
                           "unconfigure alarm and proceed"}));
    EXPECT_EQ(StoredKind("Digital_Input_Config", "Kind1"), "Counter_Fast");
    EXPECT_EQ(StoredKind("Digital_Input_Config", "Kind2"), "BooleanSwitch");
    EXPECT_EQ(StoredKind("Digital_Input_Config", "Kind3"), "Unconfigured");
    EXPECT_EQ(StoredKind("Digital_Input_Config", "Kind4"), "BooleanToggle");
    EXPECT_EQ(CConfigImage::FromHex(ctype::VN36A, ImageKind::FV, "Digital_Input_Config", FV("Digital_Input_Config"))
                  .Bits("Type4"),
              1)
        << "still the alarm silencer";
}

TEST_F(IoPagesTest, PulseWidthsInTenthsAndFloatingOutputsInPairsWithTheOpenOutputsSpeed)
{
    Show([&](PropertySheet& sheet) {
        Choose(sheet, DigitalOutputs, 1117, "Pulse_Width_Modulated");
        Type(sheet, DigitalOutputs, 1107, "25.6");
        Type(sheet, DigitalOutputs, 1221, "0.7");
        Type(sheet, DigitalOutputs, 1220, "25.6");
        auto* selector = OnShown<QComboBox>(sheet, DigitalOutputs, 1003);
        Choose(sheet, DigitalOutputs, 1003, selector->itemText(1));
        Choose(sheet, DigitalOutputs, 1117, "Float1 Open");
        // Open was chosen with no Close on any output, so the page tells it at once.
        EXPECT_EQ(messages().texts(), QStringList{"Each Float_Open must be selected along with Float_Close"});
        Type(sheet, DigitalOutputs, 1108, "12.5");
        Press(sheet, pluginkit::IDOK_BUTTON);
        // The missing partner also stops OK, which keeps the sheet open.
        EXPECT_EQ(messages().texts().size(), 2) << "leaving tells it again";
        EXPECT_FALSE(PagesValid(sheet));
        EXPECT_FALSE(sheet.HasEnded());

        // Unlike an analog value out of range, a missing partner must not block the selector,
        // since the Close has to be chosen on another output.
        Choose(sheet, DigitalOutputs, 1003, selector->itemText(2));
        Choose(sheet, DigitalOutputs, 1117, "Float1 Close");
        EXPECT_FALSE(OnShown<QLineEdit>(sheet, DigitalOutputs, 1108)->isEnabled());
        EXPECT_EQ(OnShown<QLineEdit>(sheet, DigitalOutputs, 1108)->text().toDouble(), 12.5) << "the Open output's speed";
        Choose(sheet, DigitalOutputs, 1003, selector->itemText(3));
        // Output 2 already has this kind, so a second one is refused; the output then gets Digital
        // and OK succeeds.
        Choose(sheet, DigitalOutputs, 1117, "Float1 Open");
        EXPECT_EQ(messages().texts().last(), "Float_Open/Close cannot be used more than once");
        Choose(sheet, DigitalOutputs, 1117, "Digital");
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(Stored("Digital_Output_Config", "PW_Period1"), 256);
    EXPECT_EQ(Stored("Digital_Output_Config", "PW_At_Zero1"), 7);
    EXPECT_EQ(StoredKind("Digital_Output_Config", "State1"), "Energized_On");
    EXPECT_EQ(StoredKind("Digital_Output_Config", "Kind2"), "Float1 Open");
    // 12.5 becomes 125, and the third output below must store the same number although its own
    // field was disabled.
    EXPECT_EQ(Stored("Digital_Output_Config", "PW_At_Zero2"), 125);
    EXPECT_EQ(StoredKind("Digital_Output_Config", "Kind3"), "Float1 Close");
    EXPECT_EQ(Stored("Digital_Output_Config", "PW_At_Zero3"), 125);
    EXPECT_EQ(StoredKind("Digital_Output_Config", "Kind4"), "Digital");
}

// Covers both ways characters arrive. Typed separators are dropped one by one and the rest is
// kept, while a paste with a wrong character is refused whole.
TEST_F(IoPagesTest, TypedSeparatorsAndPastedLettersAreLeftOutAndTold)
{
    Show([&](PropertySheet& sheet) {
        Choose(sheet, DigitalOutputs, 1003, OnShown<QComboBox>(sheet, DigitalOutputs, 1003)->itemText(4));
        // Checked before any field is edited, because a real change would enable Apply and hide
        // the difference.
        EXPECT_FALSE(sheet.IsApplyEnabled()) << "showing another output is no change";
        auto* name = OnShown<QLineEdit>(sheet, DigitalInputs, 1217);
        name->clear();
        name->setFocus();
        // Real key events are needed, since setText would bypass what filters the typing. The
        // stored name records use ':' and '~' between their entries and fields, so a name must not
        // contain them.
        QTest::keyClicks(name, "A:B~C,D");
        EXPECT_EQ(name->text(), "ABCD");
        auto* scale = OnShown<QLineEdit>(sheet, DigitalInputs, 1120);
        // A disabled field gets no key events, so it is enabled by hand for the paste.
        scale->setEnabled(true);
        scale->setText("1");
        scale->setFocus();
        // Puts the cursor behind the "1" with nothing selected, so a paste adds to the text and
        // does not replace it.
        scale->end(false);
        // Gives an empty string when no tip is visible, so a tip that never appeared fails the
        // comparison.
        const auto tip = [] { return QToolTip::isVisible() ? QToolTip::text() : QString(); };
        // A paste the typed keys would refuse goes in not at all, told; a "," is no point of a number.
        for (const char* pasted : {"2x", "2,5"}) {
            // Hides the previous round's tip before the next paste.
            QToolTip::hideText();
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(scale, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(scale->text(), "1") << pasted;
            EXPECT_EQ(tip(), QStringLiteral("This field takes a number only; \"%1\" was left out.").arg(pasted));
        }
        QApplication::clipboard()->setText("2.5");
        QTest::keyClick(scale, Qt::Key_V, Qt::ControlModifier);
        // The valid text goes in at the cursor: "1" followed by "2.5" reads 12.5.
        EXPECT_EQ(scale->text(), "12.5");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

// The report must work from the configuration alone. Each record gets one configured point, on
// differing numbers, so that its section has something to print.
TEST_F(IoPagesTest, PageObjectsWithoutWindowsWriteTheirSections)
{
    Edit("Analog_Input_Config", [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Voltage")); });
    Edit("Analog_Output_Config", [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind2", "Modulated")); });
    Edit("Digital_Input_Config", [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Counter_Fast")); });
    Edit("Digital_Output_Config", [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind8", "Digital")); });
    // This sheet is built directly and never shown; it gives the page objects the context they
    // read from.
    vn36a::CHmrPropSheet sheet(context(), QStringLiteral("report"));
    vn36a::AlarmNameSnapshot snapshot;
    // The common configuration is read before the page objects are built and print.
    vn36a::ReadCommonConfiguration(context(), snapshot);
    vn36a::CHmrAnalogInputs inputs(sheet);
    vn36a::CHmrAnalogOutputs outputs(sheet);
    vn36a::CHmrDigitalInputs digitalInputs(sheet);
    vn36a::CHmrDigitalOutputs digitalOutputs(sheet);
    // The pages write to a C file one after another through the same writer, and the bytes that
    // come back are read as UTF-8.
    const QString report = QString::fromUtf8(testsupport::written([&](std::FILE* file) {
        platform::CReportWriter writer(file, 8, 80);
        inputs.PrintConfiguration(writer);
        outputs.PrintConfiguration(writer);
        digitalInputs.PrintConfiguration(writer);
        digitalOutputs.PrintConfiguration(writer);
    }));
    // At least one text comes from each of the four sections. The last is the closing line of the
    // final section, so the report ran to its end.
    for (const char* text : {"INPUT_1", "OUTPUT_2", "20 mA", "Input_1", "Counter_Fast", "Output_8", "End Digital Output"})
        EXPECT_TRUE(report.contains(QLatin1String(text))) << text;
    // Printing must not have created a window as a side effect.
    EXPECT_FALSE(inputs.HasWindow());
}

// Takes a picture of the four pages with their first point configured, so that the fields
// belonging to a kind are in use. Nothing here compares the pictures.
TEST_F(IoPagesTest, Looks)
{
    Edit("Analog_Input_Config", [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Voltage")); });
    Edit("Analog_Output_Config", [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Modulated")); });
    Edit("Digital_Input_Config", [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind1", "PulseMeter_Slow")); });
    Edit("Digital_Output_Config",
         [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Pulse_Width_Modulated")); });
    Show([&](PropertySheet& sheet) {
        // Picks a sensor for the voltage input so that the first picture shows one chosen. The
        // sheet ends with Cancel, so the choice is not kept.
        Choose(sheet, AnalogInputs, 1363, "Hum_S4420B");
        for (const auto& [page, name] : {std::pair{AnalogInputs, "hmrdll-analog-inputs"},
                                         {AnalogOutputs, "hmrdll-analog-outputs"},
                                         {DigitalInputs, "hmrdll-digital-inputs"},
                                         {DigitalOutputs, "hmrdll-digital-outputs"}}) {
            sheet.SetActivePage(page);
            testsupport::screenshot(&sheet, QLatin1String(name));
        }
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
