// What the pages of the shipped sheet make of what is typed into them: a name field leaves out ":"
// and what goes past its length with a tip saying so; a name no point may take is refused with its
// real reason, once; a set point's value out of range is told naming the set point and opened again;
// the start/stop times name their field when refused or emptied.
#include "CSpreadSheet.h"
#include "CVN36CPropertySheet.h"
#include "CVN36CSSLoopPpg.h"
#include "CVN36CSetPoints.h"
#include "GridInput.h"
#include "SheetPages.h"
#include "ShownTip.h"
#include "VN36CFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

using namespace vn36c;

namespace {

class TypedInput : public VN36CTest {
protected:
    // The shipped sheet on the page of that index, active and shown; the steps work it.
    void Run(int index, const std::function<void(CVN36CPropertySheet&, CVN36CPage&)>& steps)
    {
        m_context.End();
        Begin();
        Drive([&](QDialog& shown) {
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            if (!sheet)
                return shown.result();
            CVN36CPage* page = sheet->Page(index);
            EXPECT_TRUE(sheet->SetActivePage(page));
            sheet->show();
            sheet->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
            steps(*sheet, *page);
            sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
            return sheet->result();
        });
        messages().answer(platform::IDYES); // the changes thrown away
        EXPECT_EQ(RunConfigurationScreen(context()), 0);
        pluginkit::SetModalDriver({});
    }
    static QString Tip() { return plugintest::ShownTip(); }
    static QString Cell(pluginkit::CSpreadSheet& grid, int col, int row)
    {
        grid.SetCol(col);
        grid.SetRow(row);
        return grid.Text();
    }
};

TEST_F(TypedInput, ANameFieldLeavesOutAColonAndWhatGoesPastItsLengthSayingSo)
{
    const struct {
        int page;
        int list;
    } fields[] = {{page::AnalogInputs, 1003},  {page::AnalogOutputs, 1003}, {page::DigitalInputs, 1000},
                  {page::DigitalOutputs, 1003}, {page::MathFunctions, 1004}, {page::StartStopLoops, 1003},
                  {page::ControlLoops, 1016},   {page::LogicLoops, 1014}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.page);
        Run(f.page, [&](CVN36CPropertySheet&, CVN36CPage& page) {
            auto* list = page.Window()->findChild<QComboBox*>(QString::number(f.list));
            ASSERT_NE(list, nullptr);
            // Typed into the list, as the keys reach it from the keyboard.
            QLineEdit* name = list->lineEdit();
            list->setFocus();
            name->selectAll();
            QToolTip::hideText();
            QTest::keyClicks(list, "Hot:Water");
            EXPECT_EQ(name->text(), "HotWater");
            EXPECT_EQ(Tip(), "This field takes characters other than \":\" only; \":\" was left out.");
            QTest::keyClicks(list, " Supply Pump");
            EXPECT_EQ(name->text(), "HotWater Supply Pu");
            EXPECT_EQ(Tip(), "This field holds at most 18 characters; \"p\" was left out.");
        });
    }
}

TEST_F(TypedInput, ASetPointsNameOrValueRefusedIsToldOnceWithItsRealReason)
{
    Run(page::Setpoints, [&](CVN36CPropertySheet&, CVN36CPage& page) {
        pluginkit::CSpreadSheet& grid = *static_cast<CVN36CSetPoints&>(page).Grid();
        const int name = CVN36CSetPoints::kNameColumn, value = CVN36CSetPoints::kValueColumn;
        grid.SetActiveCell(name, 2);
        grid.Table()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(grid.Table(), 'H');
        auto* edit = plugintest::OpenEditor<QLineEdit>(grid);
        ASSERT_NE(edit, nullptr);
        QToolTip::hideText();
        QTest::keyClicks(edit, "ot:Water");
        EXPECT_EQ(Tip(), "This field takes characters other than \":\" only; \":\" was left out.");
        QTest::keyClick(edit, Qt::Key_Return);
        plugintest::Settle();
        EXPECT_EQ(Cell(grid, name, 2), "HotWater");

        // Refused with the reason; the cell opens again; ended again unchanged it goes back, untold.
        messages().clear();
        ASSERT_TRUE(plugintest::TypeIntoCell(grid, name, 3, "**Hot", Qt::Key_Return));
        EXPECT_EQ(messages().texts(),
                  QStringList("The name \"**Hot\" begins with \"**\", as the lists' own items do: a name cannot."));
        edit = plugintest::OpenEditor<QLineEdit>(grid);
        ASSERT_NE(edit, nullptr) << "open again to be put right";
        QTest::keyClick(edit, Qt::Key_Return);
        plugintest::Settle();
        EXPECT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(Cell(grid, name, 3), "Setpoint_3");

        messages().clear();
        ASSERT_TRUE(plugintest::TypeIntoCell(grid, value, 2, "1000000", Qt::Key_Return));
        plugintest::Settle();
        EXPECT_EQ(messages().texts(), QStringList("HotWater Value: 1000000 is out of range. Please enter a number "
                                                  "between -99999 and 99999."));
        edit = plugintest::OpenEditor<QLineEdit>(grid);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "1000000");
        QToolTip::hideText();
        QTest::keyClicks(edit, "2x5");
        EXPECT_EQ(Tip(), "This field takes a number only; \"x\" was left out.");
        QTest::keyClick(edit, Qt::Key_Return);
        plugintest::Settle();
        EXPECT_EQ(Cell(grid, value, 2), "25");
    });
}

TEST_F(TypedInput, AStartStopTimeRefusedOrEmptiedNamesItsField)
{
    Run(page::StartStopLoops, [&](CVN36CPropertySheet&, CVN36CPage& page) {
        auto* loops = static_cast<CVN36CSSLoopPpg*>(&page);
        auto* bypass = loops->Control<QLineEdit>(CVN36CSSLoopPpg::IDC_BYPASS_TIME);
        bypass->setText("1081");
        messages().clear();
        EXPECT_FALSE(loops->OnKillActive());
        EXPECT_EQ(messages().texts(), QStringList("Bypass Time: Please enter a number between 0 and 1080"));

        bypass->setText("90");
        auto* minOn = loops->Control<QLineEdit>(CVN36CSSLoopPpg::IDC_MIN_ON);
        minOn->setFocus();
        minOn->setText("5");
        QTest::keyClick(minOn, Qt::Key_Backspace);
        messages().clear();
        bypass->setFocus();
        EXPECT_EQ(messages().texts(), QStringList("Min On Time: Invalid data"));
        EXPECT_EQ(minOn->text(), "0") << "an emptied time is 0, as it is stored";
    });
}

} // namespace
