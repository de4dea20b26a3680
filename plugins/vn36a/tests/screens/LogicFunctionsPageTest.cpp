// The Logic Functions page through the shipped module: operation codes stored by kind, the operation
// rules (refused without inputs, switched by the first input, NOT takes input 1 only), the unit
// record of an analog function and functions never shown left as stored.
#include "HmrSheetFixture.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using pluginkit::PropertySheet;
constexpr int kPage = vn36a::page::LogicFunctions;
constexpr const char* kInvalid = "Invalid operation. Configure inputs and select this operation.";

// Each test edits the page inside Show and reads the stored images after it returns, because the
// page's work reaches the store when the sheet is closed with OK. An ASSERT inside one of the
// lambdas leaves that lambda only, not the test.
class LogicFunctionsPageTest : public HmrSheetTest {
protected:
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        // Two digital inputs and an analog input to pick from.
        EditStored(Hmr(), ImageKind::FV, "Digital_Input_Config", [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits("Kind1", 1));
            ASSERT_TRUE(i.SetBits("Kind2", 1));
        });
        EditStored(Hmr(), ImageKind::FV, "Analog_Input_Config", [](CConfigImage& i) { ASSERT_TRUE(i.SetBits("Kind1", 3)); });
    }
    // Reads the image anew from the store on each call, so it has to be called after the sheet has
    // closed.
    CConfigImage Stored(const QString& name)
    {
        return CConfigImage::FromHex(ctype::VN36A, ImageKind::FV, name, FV(name));
    }
    template <class T> static T* Get(PropertySheet& sheet, int id) { return OnShown<T>(sheet, kPage, id); }
    // A click as the user makes it: the radio checked, then the page told.
    static void Click(PropertySheet& sheet, int id) { Get<QAbstractButton>(sheet, id)->click(); }
    static bool Checked(PropertySheet& sheet, int id) { return Get<QRadioButton>(sheet, id)->isChecked(); }
    // setCurrentIndex doesn't emit activated, which Qt keeps for choices made by the user, so the
    // signal is sent by hand to make the page switch. The index counts from 0: 1 is "Function 2".
    static void SelectFunction(PropertySheet& sheet, int i)
    {
        auto* combo = Get<QComboBox>(sheet, 1003);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    // The first entry of input k's list that names a point.
    static QString FirstPoint(PropertySheet& sheet, int combo)
    {
        auto* list = Get<QComboBox>(sheet, combo);
        return list->count() > 1 ? list->itemText(1) : QString();
    }
};

TEST_F(LogicFunctionsPageTest, OperationsAreStoredByKindAndRefusedWithoutInputs)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        EXPECT_EQ(Get<QLabel>(sheet, 1232)->text(), "Function 1 of 8");
        EXPECT_TRUE(Checked(sheet, 1303));
        // Digital, no input: NAND is refused and the operation stays.
        Click(sheet, 1288);
        EXPECT_TRUE(Checked(sheet, 1304));
        Click(sheet, 1342);
        EXPECT_EQ(messages().texts(), QStringList{kInvalid});
        EXPECT_TRUE(Checked(sheet, 1304));
        // Cleared so that the check further down, that no message came up, covers the accepted
        // steps only.
        messages().clear();
        // An input switches "Unconfigured" to the second radio; XNOR is then taken.
        const QString point = FirstPoint(sheet, 1292);
        // Guards the setup: without a digital input to pick, the following checks would fail for a
        // reason that has nothing to do with the operations.
        ASSERT_FALSE(point.isEmpty());
        Choose(sheet, kPage, 1292, point);
        EXPECT_TRUE(Checked(sheet, 1290));
        Click(sheet, 1344);
        EXPECT_TRUE(Checked(sheet, 1344));
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-logic"));
        // Function 2 analog, Average.
        SelectFunction(sheet, 1);
        Click(sheet, 1287);
        // The input comes before the operation here, since Average without an input would be
        // refused like NAND above.
        Choose(sheet, kPage, 1292, FirstPoint(sheet, 1292));
        Click(sheet, 1291);
        EXPECT_TRUE(Checked(sheet, 1291));
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("\n").toStdString();
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const CConfigImage first = Stored("Logic_Configuration1");
    // Kind 2 is digital and 1 analog. The operation codes follow the kind: 10 is XNOR of a digital
    // function, 3 is Average of an analog one.
    EXPECT_EQ(first.Bits("LogicFunction"), 2);
    EXPECT_EQ(first.Bits("LogicOperation"), 10);
    EXPECT_NE(first.Word("LogicInput1"), 0);
    const CConfigImage second = Stored("Logic_Configuration2");
    EXPECT_EQ(second.Bits("LogicFunction"), 1);
    EXPECT_EQ(second.Bits("LogicOperation"), 3);
}

TEST_F(LogicFunctionsPageTest, NotClearsInputsTwoToFiveAndUnshownFunctionsKeepTheirImages)
{
    // Function 5 is stored with recognisable words and not visited, so the same text has to come
    // back after OK.
    StoreFV("Logic_Configuration5", "0b00010002000300040005");
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        Click(sheet, 1288);
        Choose(sheet, kPage, 1292, FirstPoint(sheet, 1292));
        Choose(sheet, kPage, 1293, FirstPoint(sheet, 1293));
        // Input 2 must really hold a point first, or the clearing by NOT would prove nothing.
        ASSERT_NE(Get<QComboBox>(sheet, 1293)->currentIndex(), 0);
        Click(sheet, 1341);
        EXPECT_TRUE(Checked(sheet, 1341));
        EXPECT_EQ(Get<QComboBox>(sheet, 1293)->currentText(), "UNCONFIGURED");
        EXPECT_FALSE(Get<QComboBox>(sheet, 1293)->isEnabled());
        EXPECT_FALSE(Get<QCheckBox>(sheet, 1039)->isEnabled());
        EXPECT_TRUE(Get<QComboBox>(sheet, 1292)->isEnabled());
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const CConfigImage first = Stored("Logic_Configuration1");
    EXPECT_EQ(first.Bits("LogicOperation"), 7);
    // The cleared second input is stored as 0 too, not just shown as "UNCONFIGURED".
    EXPECT_EQ(first.Word("LogicInput2"), 0);
    EXPECT_EQ(FV("Logic_Configuration5"), "0b00010002000300040005");
}

TEST_F(LogicFunctionsPageTest, AnAnalogFunctionsMetricDefaultUnitIsStoredAsMinusOne)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        Click(sheet, 1287);
        Choose(sheet, kPage, 1069, "Temperature");
        auto* measures = Get<QComboBox>(sheet, 1069);
        // Sent by hand as for a user's choice, so that the page takes up the measure and fills in
        // its default unit.
        emit measures->activated(measures->currentIndex());
        EXPECT_TRUE(Get<QLineEdit>(sheet, 1072)->text().startsWith("[default] "))
            << Get<QLineEdit>(sheet, 1072)->text().toStdString();
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    // The record is a text with items parted by ':' and, within an item, five fields parted by
    // '~'. Item 0 belongs to function 1, the one shown when the page opens.
    const QString record = ExtensionRecord(Hmr(), 108);
    const QStringList items = record.split(':');
    ASSERT_GE(items.size(), 8) << record.toStdString();
    const QStringList fields = items[0].split('~');
    ASSERT_EQ(fields.size(), 5) << items[0].toStdString();
    EXPECT_EQ(fields[1], "Temperature");
    EXPECT_EQ(fields[3], "-1") << "the project's metric default";
}

TEST_F(LogicFunctionsPageTest, ChangingTheKindClearsTheInputsAndTheLastInputGoneUnconfiguresTheOperation)
{
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        Click(sheet, 1288);
        Choose(sheet, kPage, 1292, FirstPoint(sheet, 1292));
        EXPECT_TRUE(Checked(sheet, 1290));
        Choose(sheet, kPage, 1292, "UNCONFIGURED");
        // Taking the last input away undoes the automatic switch: the operation falls back from
        // the second radio to "Unconfigured".
        EXPECT_TRUE(Checked(sheet, 1304)) << "no input left";
        Choose(sheet, kPage, 1292, FirstPoint(sheet, 1292));
        Click(sheet, 1287);
        EXPECT_EQ(Get<QComboBox>(sheet, 1292)->currentText(), "UNCONFIGURED");
        // The same radio serves both kinds and changes its caption with them, so a control number
        // alone does not tell the operation.
        EXPECT_EQ(Get<QRadioButton>(sheet, 1289)->text(), "Minimum");
        // isVisibleTo asks about the control's own state below the page window, whether or not
        // that window is on screen.
        EXPECT_FALSE(Get<QRadioButton>(sheet, 1341)->isVisibleTo(sheet.GetPage(kPage)->Window()));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
