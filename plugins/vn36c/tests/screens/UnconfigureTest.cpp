// Unconfiguring a point that loops use: the warning that lists what goes with it (IDD 208), and the
// points that other nodes took away while loops still use them (IDD 210), on a sheet whose test pages
// answer for the loops and functions.
#include "CExternalUnconfigDlg.h"
#include "CListCtrl.h"
#include "CPointComboBox.h"
#include "CRoleNameTable.h"
#include "CUnconfigureWarningDlg.h"
#include "Screenshot.h"
#include "TestPages.h"
#include "VN36CFixture.h"

#include <QPushButton>

using namespace vn36c;

namespace {

// Flattens the list to one string per row, cells joined by " | ", so a test can compare the whole
// list, row order included, with a QStringList. A list without rows gives an empty QStringList.
QStringList Rows(const pluginkit::CListCtrl* list)
{
    QStringList rows;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << list->GetItemText(row, column);
        rows << cells.join(" | ");
    }
    return rows;
}

// Both tests fill the tables through Point and hang references on local variables, then read the
// outcome back by table index. Such an index starts at 1 and runs on through the categories:
// analog input offset 0 is 1, remote analog input offset 0 is 9, and 0 stands for no point.
class Unconfigure : public VN36CTest {
protected:
    void Point(short table, short category, int offset, const QString& name, bool configured = true)
    {
        // SetPoint is handed a bare pointer to the name, so each string gets its own heap
        // allocation: its address stays the same when the vector grows.
        m_names.push_back(std::make_unique<QString>(name));
        // ASSERT_EQ leaves only this helper: the test is marked as failed, but its body runs on
        // after the call.
        ASSERT_EQ(Table(table).SetPoint(category, offset, m_names.back().get(), configured, nullptr, nullptr),
                  status::Success);
    }
    bool Configured(std::uint16_t index) { return Table(table::AnalogPoints).IsPointConfiguredAt(index) != 0; }
    int References(std::uint16_t index) { return Table(table::AnalogPoints).CountReferences(index); }

    std::vector<std::unique_ptr<QString>> m_names;
};

// Analog input 1 is control loop 0's main sensor; the loop's EPID output (47) is input 1 of math
// function 0, whose output (119) is input 2 of math function 1.
TEST_F(Unconfigure, TheWarningListsEveryReferenceAndNoKeepsEverything)
{
    // Pages missing from the map answer with the defaults, so these two entries are all that links
    // one point to the next: loop 0 leads to 47 and function 0 to 119. Function 1 answers 0, which
    // ends the chain there.
    std::map<int, TestPageSteps> steps;
    steps[page::ControlLoops].loopOutputs = [](int loop) {
        return loop == 0 ? std::vector<TablePoint>{{table::AnalogPoints, 47}} : std::vector<TablePoint>{};
    };
    steps[page::MathFunctions].functionOutput = [](int function) { return function == 0 ? std::uint16_t(119) : 0; };
    CVN36CPropertySheet sheet(context(), "Configuration Screen For VN36C_1", TestPages(steps));
    Point(table::AnalogPoints, category::AnalogInputs, 0, "OAT");
    Point(table::AnalogPoints, category::LoopAnalogOutputs, 0, "Boiler");
    Point(table::AnalogPoints, category::MathOutputs, 0, "Average");
    Point(table::AnalogPoints, category::MathOutputs, 1, "Total", false);
    // The references are made with the addresses of these locals, and unconfiguring writes through
    // them. They have to outlive every use of the references.
    std::uint16_t mainSensor = 1, average = 47, total = 119;
    CIndexData analog = Table(table::AnalogPoints);
    analog.AddReference(&mainSensor, 0, role::MainSensor);
    analog.AddReference(&average, 0, role::MathInput1);
    analog.AddReference(&total, 1, role::MathInput1 + 1);

    // The rows follow the chain from the point being unconfigured: input 1 is used by loop 0, the
    // loop's 47 by function 0, and that function's 119 by function 1.
    const QStringList expected = {"OAT | Boiler | Main Sensor", "Boiler_EPID | Average | Analog Input 1",
                                  "Average_Output | Total | Analog Input 2"};
    // No has to come first: it leaves points and references as they were, so the Yes pass meets
    // the same chain. After Yes there would be nothing left to warn about.
    for (const int answer : {CUnconfigureWarningDlg::IDC_NO, CUnconfigureWarningDlg::IDC_YES}) {
        SCOPED_TRACE(answer);
        QStringList rows;
        int shown = 0;
        Drive([&](QDialog& shownDialog) {
            auto* warning = dynamic_cast<CUnconfigureWarningDlg*>(&shownDialog);
            EXPECT_NE(warning, nullptr);
            // The lambda returns an int, so ASSERT_NE, which returns nothing, cannot be used in
            // it; the explicit check guards the dereferences below.
            if (!warning)
                return 0;
            ++shown;
            EXPECT_EQ(warning->windowTitle(), "Warning - Point Unconfiguration");
            EXPECT_TRUE(warning->List()->isHidden());
            EXPECT_LE(warning->height(), std::max(warning->DesignedHeight() / 3, warning->minimumSizeHint().height()));
            // The folded height is kept because opening the details is measured against it: the
            // dialog must become three times as high.
            const int small = warning->height();
            auto* details = warning->findChild<QPushButton*>(QString::number(CUnconfigureWarningDlg::IDC_DETAILS));
            details->click();
            EXPECT_FALSE(details->isEnabled());
            EXPECT_FALSE(warning->List()->isHidden());
            EXPECT_EQ(warning->height(), 3 * small);
            EXPECT_EQ(warning->List()->headerItem()->text(1), "Assigned Loop Name");
            EXPECT_EQ(warning->List()->columnWidth(2), 150);
            rows = Rows(warning->List());
            if (answer == CUnconfigureWarningDlg::IDC_NO)
                testsupport::screenshot(warning, "vn36c-unconfigure-warning");
            warning->findChild<QPushButton*>(QString::number(answer))->click();
            return warning->result();
        });
        const int result = analog.SetConfigured(category::AnalogInputs, 0, 0, 1);
        // The driver captured rows and shown by reference, and both end with this pass, so it is
        // taken out first.
        pluginkit::SetModalDriver({});
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(rows, expected);
        if (answer == CUnconfigureWarningDlg::IDC_NO) {
            EXPECT_EQ(result, status::Declined);
            EXPECT_EQ(std::vector<std::uint16_t>({mainSensor, average, total}), std::vector<std::uint16_t>({1, 47, 119}));
            for (std::uint16_t index : {1, 47, 119}) {
                EXPECT_TRUE(Configured(index)) << index;
                EXPECT_EQ(References(index), 1) << index;
            }
        } else {
            EXPECT_EQ(result, status::Success);
            EXPECT_EQ(std::vector<std::uint16_t>({mainSensor, average, total}), std::vector<std::uint16_t>({0, 0, 0}));
            for (std::uint16_t index : {1, 47, 119}) {
                EXPECT_FALSE(Configured(index)) << index;
                EXPECT_EQ(References(index), 0) << index;
            }
        }
    }
    // Help opens the dialog's own topic.
    DependentPointList none;
    // The dialog is built directly with an empty list and never run; click() works on its button
    // all the same.
    CUnconfigureWarningDlg warning(context(), none);
    warning.findChild<QPushButton*>(QString::number(CUnconfigureWarningDlg::IDC_HELP))->click();
    EXPECT_EQ(HelpKeywords(), QStringList{"Unconfigured Dialog"});
}

// A remote analog input (9) that its node took away is input 1 of math functions 0 and 1. The first
// is moved to analog input 2; the second is left, so the input goes with it when the dialog closes.
TEST_F(Unconfigure, PointsOtherNodesTookAwayAreMovedOrGoWhenTheDialogCloses)
{
    std::map<int, TestPageSteps> steps;
    // Only function 1 names an output, so losing its input takes 120 along, while 119 stays
    // configured.
    steps[page::MathFunctions].functionOutput = [](int function) { return std::uint16_t(function == 1 ? 120 : 0); };
    CVN36CPropertySheet sheet(context(), "Configuration Screen For VN36C_1", TestPages(steps));
    Point(table::AnalogPoints, category::AnalogInputs, 1, "AI_2");
    Point(table::AnalogPoints, category::RemoteAnalogInputs, 0, "RIO_1:Temp", false);
    Point(table::AnalogPoints, category::RemoteAnalogInputs, 1, "RIO_1:Humidity", false);
    Point(table::AnalogPoints, category::MathOutputs, 0, "Average");
    Point(table::AnalogPoints, category::MathOutputs, 1, "Total");
    // Index 9 is RIO_1:Temp and 10 is RIO_1:Humidity, both set up as not configured although these
    // three locations refer to them.
    std::uint16_t first = 9, second = 9, moved = 10;
    CIndexData analog = Table(table::AnalogPoints);
    analog.AddReference(&first, 0, role::MathInput1);
    analog.AddReference(&second, 1, role::MathInput1);
    analog.AddReference(&moved, 0, role::MathInput1 + 1);

    int shown = 0;
    QStringList rows, offered;
    Drive([&](QDialog& shownDialog) {
        auto* details = dynamic_cast<CExternalUnconfigDlg*>(&shownDialog);
        EXPECT_NE(details, nullptr);
        if (!details)
            return 0;
        ++shown;
        testsupport::screenshot(details, "vn36c-external-unconfigured");
        // Read before any location is moved, so the rows show the references as the dialog found
        // them.
        rows = Rows(details->List());
        CPointComboBox* location = details->Location();
        for (int i = 0; i < location->count(); ++i)
            offered << location->itemText(i);
        EXPECT_EQ(location->currentText(), "RIO_1:Temp");
        location->setCurrentIndex(location->findText("AI_2"));
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the handler is
        // called directly.
        location->OnSelChange();
        // Row 2 is the location held in moved. Row 1, held in second, is skipped on purpose so
        // that closing has something left to settle.
        details->List()->SetCurrentRow(2);
        EXPECT_EQ(location->currentText(), "RIO_1:Humidity");
        location->setCurrentIndex(location->findText("AI_2"));
        location->OnSelChange();
        details->findChild<QPushButton*>(QString::number(CExternalUnconfigDlg::IDC_CLOSE))->click();
        return details->result();
    });
    sheet.CreateSheet();
    EXPECT_TRUE(sheet.SetActivePage(page::MathFunctions));
    EXPECT_TRUE(sheet.SetActivePage(page::LogicLoops)) << "and no dialog again";
    pluginkit::SetModalDriver({});

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(rows, QStringList({"Average | Analog Input 1", "Total | Analog Input 1", "Average | Analog Input 2"}));
    // RIO_1:Temp is offered although it is not configured, being what the first location holds;
    // RIO_1:Humidity is not offered there.
    EXPECT_EQ(offered, QStringList({"**Analog Pseudo Point**", "**New Analog Input**", "**Remote**",
                                    "**Set Points**", "AI_2", "RIO_1:Temp", "UNCONFIGURED"}));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(moved, 2);
    // The two are first and moved, both now on AI_2.
    EXPECT_EQ(analog.CountReferences(2), 2);
    // The location left on the input: the input and what its function drives go.
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(Configured(9));
    EXPECT_FALSE(Configured(120));
    EXPECT_TRUE(Configured(119));
    // Nothing uses the humidity any more: it is as its node left it.
    EXPECT_FALSE(Configured(10));
    // What the dialog changed counts as an edit of the sheet, though no page was typed into.
    EXPECT_TRUE(sheet.IsApplyEnabled());
    sheet.EndDialog(2);
}

} // namespace
