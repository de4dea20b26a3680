// The logic loops' block dialogs on the loops of the call's point tables: a point picked and then
// cancelled, an OR block emptied while another loop uses its output, negations and delays stored on OK,
// the keys, the ACDO comparison items and unit question, and the DCAO output's unit on Cancel.
#include "CIndexData.h"
#include "CPointComboBox.h"
#include "CRangeNumericEdit.h"
#include "CVN36CLogicBlockDialogs.h"
#include "LogicLoops.h"
#include "LoopUnits.h"
#include "MessageBox.h"
#include "Screenshot.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vn36c;

namespace {

// Fixture that fills the point tables and builds the loops afresh for a test. A test sets up a
// block of m_loops, works its dialog through Run, then checks the block and the tables together,
// because a point picked in a dialog changes both.
class LogicBlockDialogs : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        context().m_pPropertySheet = &m_owners;
        // Two digital inputs and two analog inputs, a temperature and a percentage.
        CIndexData digital = Table(table::DigitalPoints);
        CIndexData analog = Table(table::AnalogPoints);
        for (int k = 0; k < 2; ++k) {
            // The tables get pointers into m_names and m_units, and units are read through them
            // later: a test that changes m_units[0] changes the unit of the first analog input.
            // Names 0 and 1 go to the digital inputs, 2 and 3 to the analog ones.
            digital.SetPoint(category::DigitalInputs, k, &m_names[k], 1, nullptr, nullptr);
            analog.SetPoint(category::AnalogInputs, k, &m_names[2 + k], 1, &m_units[k], &m_units[k]);
        }
        m_loops = std::make_unique<LogicLoops>(context());
        m_loops->RegisterOutputPoints();
        m_loops->RegisterPointReferences();
    }
    // Counts from 0, so Loop(4) is the loop the comments call loop 5.
    LogicLoop& Loop(int i) { return m_loops->m_loops[std::size_t(i)]; }
    // The dialog run modally, worked by steps; what it ended with.
    int Run(CLogicBlockDialog& dialog, const std::function<void(QDialog&)>& steps)
    {
        // Counts the dialogs shown, so a dialog that never opened, and whose steps and checks
        // never ran, fails the test instead of passing unnoticed.
        int shown = 0;
        Drive([&](QDialog& d) {
            ++shown;
            steps(d);
            return d.result();
        });
        const int result = dialog.DoModal();
        // The driver holds references to shown and steps, which end with this call, so it has to
        // be taken out before returning.
        pluginkit::SetModalDriver({});
        EXPECT_EQ(shown, 1);
        return result;
    }
    template <class T> static T* On(QDialog& dialog, int id)
    {
        // Controls carry their decimal id as object name.
        T* control = dialog.findChild<T*>(QString::number(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    static void Choose(QDialog& dialog, int id, std::uint16_t code)
    {
        auto* box = On<CPointComboBox>(dialog, id);
        // The code is a point's index in its table, not its place in the list, so it is looked up
        // first. A failed ASSERT leaves this helper but not the steps that called it.
        const int position = box->FindItem(code);
        ASSERT_GE(position, 0) << code;
        box->setCurrentIndex(position);
        box->OnSelChange();
    }
    static void Press(QDialog& dialog, int id) { On<QPushButton>(dialog, id)->click(); }

    Owners m_owners;
    std::unique_ptr<LogicLoops> m_loops;
    QString m_names[4] = {"Door", "Fan", "Supply", "Valve"};
    // The units differ on purpose: Supply and Valve as the two inputs of one comparison bring up
    // the unit question.
    std::uint8_t m_units[2] = {62, 98};
};

TEST_F(LogicBlockDialogs, OrInputsPickedThenCancelledAreAsTheyWere)
{
    OrBlock& block = Loop(2).orBlock;
    block.inputs[3] = 1;
    CIndexData digital = Table(table::DigitalPoints);
    // Entered by hand to match the input set above, so point 1 starts with one reader. Role and
    // address both name the fourth input, the one list 1035 changes.
    digital.AddReference(&block.inputs[3], 2, short(role::OrInput1 + 3));
    COrBlockDlg dialog(context());
    dialog.SetLoopIndex(2);
    dialog.SetBlock(&block);
    const int result = Run(dialog, [&](QDialog& d) {
        Choose(d, 1035, 2);
        EXPECT_EQ(block.inputs[3], 2) << "stored at once";
        EXPECT_EQ(digital.CountReferences(2), 1);
        Press(d, COrBlockDlg::IDC_CANCEL);
    });
    EXPECT_EQ(result, pluginkit::IDCANCEL_BUTTON);
    // The pick had already moved input and reference to point 2, so Cancel has to undo both. An
    // input put back without its reference would leave point 1 looking unused.
    EXPECT_EQ(block.inputs[3], 1);
    EXPECT_EQ(digital.CountReferences(2), 0);
    ASSERT_EQ(digital.CountReferences(1), 1);
    EXPECT_EQ(digital.GetPointEntryByIndex(1)->references.front().role, role::OrInput1 + 3);
}

TEST_F(LogicBlockDialogs, OrOkStoresNegationsAndDelaysAndAsksBeforeItsOutputGoes)
{
    OrBlock& block = Loop(0).orBlock;
    CIndexData digital = Table(table::DigitalPoints);
    block.inputs[0] = 1;
    // Only a byte of 1 shows as negated. The 2 shows unchecked and is stored as 0 on OK, while the
    // 1 comes back as 1.
    block.negated = {2, 1, 0, 0, 0, 0};
    digital.AddReference(&block.inputs[0], 0, role::OrInput1);
    digital.SetConfigured(category::LogicDigitalOutputs, 0, 1, 0);
    // Loop 5's OR block reads loop 1's digital output.
    const std::uint16_t own = digital.GetPointIndex(category::LogicDigitalOutputs, 0);
    Loop(4).orBlock.inputs[0] = own;
    digital.AddReference(&Loop(4).orBlock.inputs[0], 4, role::OrInput1);

    COrBlockDlg dialog(context());
    dialog.SetLoopIndex(0);
    dialog.SetBlock(&block);
    // An answer of 2 declines the warning about the output and 1 accepts it.
    m_owners.answer = 2;
    int result = Run(dialog, [&](QDialog& d) {
        EXPECT_FALSE(On<QCheckBox>(d, 1079)->isChecked()) << "a negation byte of 2";
        EXPECT_TRUE(On<QCheckBox>(d, 1066)->isChecked());
        testsupport::screenshot(&d, QStringLiteral("vn36c-logic-or"));
        // Enter in the on delay moves on.
        auto* on = On<pluginkit::CRangeNumericEdit>(d, COrBlockDlg::IDC_ON_DELAY);
        on->setText("12");
        on->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(on, &enter);
        EXPECT_EQ(d.result(), 0) << "Enter in a delay box does not end the dialog";

        // Takes away the block's one input, so OK would put its output out of use while loop 5
        // still reads it.
        Choose(d, 1083, 0);
        Press(d, COrBlockDlg::IDC_OK);
        EXPECT_EQ(m_owners.warnings.size(), 1u) << "loop 5 uses the output";
        EXPECT_EQ(block.inputs[0], 1) << "declined: the inputs as they were";
        EXPECT_EQ(d.result(), 0) << "and the dialog open";
        On<pluginkit::CRangeNumericEdit>(d, COrBlockDlg::IDC_OFF_DELAY)->setText("65530");
        m_owners.answer = 1;
        // The declined OK put input 1 back, so the block is in use again and its output stays
        // configured, although the answer is now 1. The off delay of 65530 is above the signed
        // 16-bit range and has to come through whole.
        Press(d, COrBlockDlg::IDC_OK);
    });
    EXPECT_EQ(result, pluginkit::IDOK_BUTTON);
    EXPECT_EQ(block.negated[0], 0);
    EXPECT_EQ(block.negated[1], 1);
    EXPECT_EQ(block.onDelay, 12);
    EXPECT_EQ(block.offDelay, 65530);
    EXPECT_TRUE(digital.IsConfigured(category::LogicDigitalOutputs, 0));
}

TEST_F(LogicBlockDialogs, AcdoComparisonItemsUnitsAndItsOutput)
{
    AcdoBlock& block = Loop(1).acdo[2];
    const std::uint16_t supply = Table(table::AnalogPoints).GetPointIndex(category::AnalogInputs, 0);
    const std::uint16_t valve = supply + 1;
    block.deadBand = 2;
    CVN36CACDODlg dialog(context());
    dialog.SetLoopIndex(1);
    // Blocks are numbered from 1 here, so number 3 goes with acdo[2] and shows as ACDO3.
    dialog.SetBlock(3, &block);
    // Replies are used in order: the first OK gets No and the dialog stays, the second gets Yes
    // and it closes.
    messages().answer(platform::IDNO);
    messages().answer(platform::IDYES);
    const int result = Run(dialog, [&](QDialog& d) {
        EXPECT_EQ(On<QLabel>(d, CVN36CACDODlg::IDC_BLOCK_NAME)->text(), "ACDO3");
        Choose(d, CVN36CACDODlg::IDC_INPUT1, supply);
        QComboBox* compare = On<QComboBox>(d, CVN36CACDODlg::IDC_COMPARE);
        QStringList items;
        for (int i = 0; i < compare->count(); ++i)
            items << compare->itemText(i);
        EXPECT_EQ(items, QStringList({">", "<", "="})) << "one input";
        Choose(d, CVN36CACDODlg::IDC_INPUT2, valve);
        // With both inputs set the items spell out the comparison, but their order stays >, <, =,
        // so position 2 below is still "equal".
        EXPECT_EQ(compare->itemText(1), "Supply < Valve");
        testsupport::screenshot(&d, QStringLiteral("vn36c-logic-acdo"));
        compare->setCurrentIndex(2);
        Press(d, CVN36CACDODlg::IDC_OK);
        EXPECT_EQ(messages().texts(), QStringList{"Mismatch in Analog Engineering Units . Do you wish to continue?"});
        EXPECT_EQ(d.result(), 0) << "No keeps the dialog open";
        Press(d, CVN36CACDODlg::IDC_OK);
    });
    EXPECT_EQ(result, pluginkit::IDOK_BUTTON);
    EXPECT_EQ(block.op, acdoop::Equal);
    EXPECT_NEAR(block.deadBand, 2, 1e-4) << "a dead band left alone keeps its stored value";

    // A dead band typed in the box is taken in the difference of the block's unit.
    CVN36CACDODlg typed(context());
    typed.SetLoopIndex(1);
    typed.SetBlock(3, &block);
    messages().answer(platform::IDYES);
    EXPECT_EQ(Run(typed, [&](QDialog& d) {
                  auto* deadBand = On<pluginkit::CRangeNumericEdit>(d, CVN36CACDODlg::IDC_DEADBAND);
                  deadBand->setFocus();
                  deadBand->selectAll();
                  // Real key strokes make this an edit by the user, unlike the run above, where
                  // the box was not touched. The text is selected first so that the 3 replaces it.
                  QTest::keyClicks(deadBand, "3");
                  Press(d, CVN36CACDODlg::IDC_OK);
              }),
              pluginkit::IDOK_BUTTON);
    // The block's unit is input 1's, so the 3 is converted with unit 62 and not Valve's 98.
    EXPECT_NEAR(block.deadBand, LoopNative(3, 62, true), 1e-4);
    // Block outputs are numbered six to a loop: loop index 1 and ACDO3 give 1 * 6 + 2 = 8.
    EXPECT_TRUE(Table(table::DigitalPoints).IsConfigured(category::LogicBlockOutputs, 6 + 2));

    // Input 1 without a unit: the block's unit is input 2's.
    m_units[0] = 95;
    CVN36CACDODlg again(context());
    again.SetLoopIndex(1);
    again.SetBlock(3, &block);
    EXPECT_EQ(again.BlockUnit(), 98);
}

TEST_F(LogicBlockDialogs, AndOutputFollowsItsInputs)
{
    AndBlock& block = Loop(3).gates[0];
    const std::uint16_t fan = Table(table::DigitalPoints).GetPointIndex(category::DigitalInputs, 1);
    CVN36CANDDlg dialog(context());
    dialog.SetLoopIndex(3);
    dialog.SetBlock(1, &block);
    const int result = Run(dialog, [&](QDialog& d) {
        Choose(d, CVN36CANDDlg::IDC_INPUT3, fan);
        On<QCheckBox>(d, CVN36CANDDlg::IDC_NOT3)->setChecked(true);
        testsupport::screenshot(&d, QStringLiteral("vn36c-logic-and"));
        Press(d, CVN36CANDDlg::IDC_OK);
    });
    EXPECT_EQ(result, pluginkit::IDOK_BUTTON);
    EXPECT_EQ(block.inputs[2], fan);
    EXPECT_EQ(block.negated[2], 1);
    // One input is enough to bring an AND gate's output into use. The gates follow the three ACDO
    // blocks, so loop index 3 gives 3 * 6 + 3 = 21.
    EXPECT_TRUE(Table(table::DigitalPoints).IsConfigured(category::LogicBlockOutputs, 18 + 3));
}

TEST_F(LogicBlockDialogs, DcaoCancelTakesTheOutputUnitFromTheRestoredInput)
{
    DcaoBlock& block = Loop(6).dcao;
    const std::uint16_t supply = Table(table::AnalogPoints).GetPointIndex(category::AnalogInputs, 0);
    block.analogInputs[0] = supply;
    Table(table::AnalogPoints).AddReference(&block.analogInputs[0], 6, role::DcaoAnalogInput1);
    CVN36CDCAODlg dialog(context());
    // Gives the dialog the loop records, where the output unit checked at the end is kept, outside
    // the block itself.
    dialog.SetLogicRecords(&m_loops->m_loops);
    dialog.SetLoopIndex(6);
    dialog.SetBlock(&block);
    const int result = Run(dialog, [&](QDialog& d) {
        Choose(d, CVN36CDCAODlg::IDC_ANALOG_INPUT1, supply + 1);
        testsupport::screenshot(&d, QStringLiteral("vn36c-logic-dcao"));
        Press(d, CVN36CDCAODlg::IDC_CANCEL);
    });
    EXPECT_EQ(result, pluginkit::IDCANCEL_BUTTON);
    EXPECT_EQ(block.analogInputs[0], supply);
    // Picking Valve would make the unit 98. After Cancel it has to be Supply's 62 again, or the
    // output would be left in the unit of an input the block does not have.
    EXPECT_EQ(Loop(6).outputUnit, 62);
}

} // namespace
