// The math functions page in the configuration sheet: the inputs each operator enables, the questions
// on leaving a function, the unit shown for the output, the network functions' sources, and OK kept
// back by a refused function.
#include "CIndexData.h"
#include "CNetworkPointDlg.h"
#include "CPointListBox.h"
#include "CPointComboBox.h"
#include "CRoleNameTable.h"
#include "CVN36CMathFunPpg.h"
#include "CVN36CPropertySheet.h"
#include "MessageBox.h"
#include "Screenshot.h"
#include "SheetIds.h"
#include "SheetPages.h"
#include "VN36C.h"
#include "VN36CFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace vn36c;

namespace {

using Page = CVN36CMathFunPpg;

// Opens the configuration sheet through RunConfigurationScreen, as the host would, and works its
// math page from within the modal driver. Run must finish before stored results are read, since
// storing happens when the sheet is closed with OK.
class MathPage : public VN36CTest {
protected:
    void Run(std::function<void(CVN36CPropertySheet&, Page&)> steps)
    {
        // Tests add controllers before calling Run, so the context is ended and begun again to
        // start from the data as it is now.
        m_context.End();
        Begin();
        int sheets = 0;
        // Called for each modal dialog that opens; the value returned becomes that dialog's
        // result. The steps run inside this call, and a dialog they open comes back through the
        // same driver.
        Drive([&](QDialog& shown) {
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            if (!sheet) {
                // A dialog that is not the sheet goes to m_remoteSteps if it is the remote point
                // dialog and steps are set. Otherwise it ends with the result it already has.
                auto* remote = dynamic_cast<CNetworkPointDlg*>(&shown);
                return remote && m_remoteSteps ? m_remoteSteps(*remote) : shown.result();
            }
            // Counted so that a screen that never shows the sheet fails the test; without this the
            // steps would be skipped and nothing would be noticed.
            ++sheets;
            auto* page = dynamic_cast<Page*>(sheet->Page(page::MathFunctions));
            EXPECT_NE(page, nullptr);
            if (page) {
                EXPECT_TRUE(sheet->SetActivePage(page));
                steps(*sheet, *page);
            }
            return sheet->result();
        });
        EXPECT_EQ(RunConfigurationScreen(context()), 0);
        EXPECT_EQ(sheets, 1);
        // The driver refers to this call's local variables, so it has to be removed before Run
        // returns.
        pluginkit::SetModalDriver({});
    }
    template <class T> static T* On(Page& page, int id) { return page.template Control<T>(id); }
    // The list item is set and activated is then emitted by hand, since Qt does not send it for a
    // change made by code. The page may answer by changing the list again, so tests read the text
    // back afterwards.
    static void Choose(Page& page, int id, const QString& text)
    {
        QComboBox* list = On<QComboBox>(page, id);
        const int item = list->findText(text);
        ASSERT_GE(item, 0) << text.toStdString() << " in " << id;
        list->setCurrentIndex(item);
        emit list->activated(item);
    }
    // Analog inputs 1 to n of the sheet configured with those units.
    void Inputs(std::initializer_list<std::uint8_t> units)
    {
        // Works on the index table directly, without the analog inputs page. It must be called
        // inside the steps, because Run begins the context anew.
        CIndexData analog(context(), table::AnalogPoints);
        int offset = 0;
        for (std::uint8_t unit : units) {
            analog.SetConfigured(category::AnalogInputs, offset, 1, 0);
            // Units are set by point index while configuring goes by category and offset, hence
            // the conversion. Offsets start at 0 and names at 1: for {64, 98, 64}, Analog_Input_2
            // has offset 1 and unit 98.
            analog.SetNativeEngUnitIndex(analog.GetPointIndex(category::AnalogInputs, offset), unit);
            ++offset;
        }
    }
    static QString InputName(int n) { return QStringLiteral("Analog_Input_%1").arg(n); }
    static QStringList Texts(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Reports a missing text by false instead of asserting, because the steps for the remote point
    // dialog return an int and a fatal assertion needs a function returning void.
    static bool Pick(QListWidget* list, const QString& text)
    {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        list->setCurrentItem(found.front());
        return true;
    }

    // Stays set for each later remote dialog until it is replaced, and must be set before the
    // choice of "**Remote**" that opens the dialog.
    std::function<int(CNetworkPointDlg&)> m_remoteSteps;
};

// Follows function 1 through three operators. The operator decides how many inputs are enabled:
// none while unconfigured, one for SquareRoot, two for Enthalpy. Inputs that fall away are
// emptied, and leaving the function checks what is left.
TEST_F(MathPage, SquareRootAndEnthalpyInputsAndTheirQuestions)
{
    Run([&](CVN36CPropertySheet&, Page& page) {
        Inputs({64, 98, 64});
        EXPECT_EQ(On<QLabel>(page, Page::IDC_NUMBER)->text(), "Function #1");
        for (int i = 0; i < kMathInputs; ++i)
            EXPECT_FALSE(On<QComboBox>(page, Page::IDC_INPUT1 + i)->isEnabled()) << "UNCONFIGURED: input " << i + 1;

        Choose(page, Page::IDC_OPERATOR, "Average");
        // Gives input 2 a point while Average still allows it, so that the change to SquareRoot
        // has something to empty.
        Choose(page, Page::IDC_INPUT1 + 1, InputName(2));
        EXPECT_NE(page.Data().m_functions[0].inputs[1], 0);
        Choose(page, Page::IDC_OPERATOR, "SquareRoot");
        EXPECT_TRUE(On<QComboBox>(page, Page::IDC_INPUT1)->isEnabled());
        for (int i = 1; i < kMathInputs; ++i) {
            EXPECT_FALSE(On<QComboBox>(page, Page::IDC_INPUT1 + i)->isEnabled()) << "input " << i + 1;
            EXPECT_EQ(On<QComboBox>(page, Page::IDC_INPUT1 + i)->currentText(), "UNCONFIGURED") << "input " << i + 1;
        }
        // The list reading UNCONFIGURED is not enough; the stored index must be 0 as well, or the
        // function would keep a hidden input.
        EXPECT_EQ(page.Data().m_functions[0].inputs[1], 0) << "emptied";

        // Leaving with input 1 empty asks; No keeps function 1.
        messages().clear();
        messages().answer(platform::IDNO);
        Choose(page, Page::IDC_NAMES, "Math_Function_2");
        EXPECT_EQ(messages().texts(), QStringList({"The AI1 should be configured. Continue..?"}));
        // No must undo the move in two places: the current function stays 0, and the name list,
        // which already showed the second function, goes back to its first item.
        EXPECT_EQ(page.CurrentFunction(), 0);
        EXPECT_EQ(On<QComboBox>(page, Page::IDC_NAMES)->currentIndex(), 0);

        // Enthalpy of a Deg F and a % input passes.
        Choose(page, Page::IDC_OPERATOR, "Enthalpy");
        EXPECT_TRUE(On<QComboBox>(page, Page::IDC_INPUT1 + 1)->isEnabled());
        EXPECT_FALSE(On<QComboBox>(page, Page::IDC_INPUT1 + 2)->isEnabled());
        // The order matters for the units shown: input 1 has unit 64, shown as Deg F, and input 2
        // has unit 98, shown as %.
        Choose(page, Page::IDC_INPUT1, InputName(1));
        Choose(page, Page::IDC_INPUT1 + 1, InputName(2));
        EXPECT_EQ(On<QLabel>(page, Page::IDC_UNIT1)->text(), "Deg F");
        EXPECT_EQ(On<QLabel>(page, Page::IDC_UNIT1 + 1)->text(), "%");
        EXPECT_FALSE(On<QComboBox>(page, Page::IDC_MEASURE)->isEnabled()) << "Enthalpy's unit is fixed";
        EXPECT_TRUE(On<QLabel>(page, Page::IDC_UNIT)->text().endsWith("BTU/lb"))
            << On<QLabel>(page, Page::IDC_UNIT)->text().toStdString();
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-math-functions"));
        messages().clear();
        Choose(page, Page::IDC_NAMES, "Math_Function_2");
        // No answer is prepared here, because a complete function is left without a question. The
        // joined texts name the message if one appears after all.
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('|').toStdString();
        EXPECT_EQ(page.CurrentFunction(), 1);
        EXPECT_EQ(page.Data().m_functions[0].op, mathop::Enthalpy);
        EXPECT_EQ(On<QLabel>(page, Page::IDC_NUMBER)->text(), "Function #2");
    });
}

// Keeps the same two inputs and changes the operator alone. Both have unit 64, so the question
// that Add raises comes from what is added, not from differing units; Subtract turns the same pair
// into a temperature difference.
TEST_F(MathPage, AddOfTwoTemperaturesAsksOnLeavingAndSubtractGivesTheDelta)
{
    Run([&](CVN36CPropertySheet&, Page& page) {
        Inputs({64, 64});
        Choose(page, Page::IDC_OPERATOR, "Subtract");
        Choose(page, Page::IDC_INPUT1, InputName(1));
        Choose(page, Page::IDC_INPUT1 + 1, InputName(2));
        EXPECT_TRUE(On<QLabel>(page, Page::IDC_UNIT)->text().endsWith("DDF"))
            << On<QLabel>(page, Page::IDC_UNIT)->text().toStdString();
        Choose(page, Page::IDC_OPERATOR, "Add");
        messages().clear();
        messages().answer(platform::IDNO);
        Choose(page, Page::IDC_NAMES, "Math_Function_3");
        EXPECT_EQ(messages().texts(), QStringList({"Mismatch in Engineering Units of AIs. Do you want to continue?"}));
        EXPECT_EQ(page.CurrentFunction(), 0);
    });
}

TEST_F(MathPage, NetworkFunctionSourcesAndARefusedOk)
{
    ASSERT_NE(Add("TSTAT1", 46, 31), nullptr);
    ASSERT_NE(Add("TSTAT2", 46, 32), nullptr);
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        QStringList kinds, exclusions;
        // Stands in for the remote point dialog: it receives the kind and the controllers not to
        // be offered, fills in controller and alias by reference, and returns true for a source
        // chosen.
        page.SetSourceChooser([&](const QString& kind, const QStringList& excluded, QString& controller,
                                  QString& alias) {
            kinds << kind;
            exclusions << excluded.join(',');
            // With nothing excluded it gives TSTAT1, and with TSTAT1 excluded TSTAT2. Function 1
            // thus gets both in turn; function 2 starts with an empty exclusion and gets TSTAT1
            // again, which causes the refusal tested below.
            controller = excluded.contains("TSTAT1") ? "TSTAT2" : "TSTAT1";
            alias = "Space Temperature";
            return true;
        });
        On<QRadioButton>(page, Page::IDC_NETWORK)->click();
        EXPECT_EQ(page.Mode(), 1);
        EXPECT_TRUE(On<QComboBox>(page, Page::IDC_NAMES)->isHidden());
        EXPECT_EQ(On<QComboBox>(page, Page::IDC_NETWORK_NAMES)->currentText(), "SNVT_temp_p Math Function 1");
        EXPECT_EQ(On<QComboBox>(page, Page::IDC_OPERATOR)->count(), 4);
        Choose(page, Page::IDC_OPERATOR, "Average");
        // Choosing this item calls the chooser; the item then gives way to the source, shown as
        // controller and point with a colon between them.
        Choose(page, Page::IDC_NET_INPUT1, "**Remote**");
        EXPECT_EQ(On<QComboBox>(page, Page::IDC_NET_INPUT1)->currentText(), "TSTAT1:Space Temperature");
        EXPECT_EQ(On<QLabel>(page, Page::IDC_UNIT1)->text(), "Deg F");
        EXPECT_EQ(On<QLabel>(page, Page::IDC_UNIT1 + 1)->text(), "Not Assigned");

        // One source: leaving asks.
        messages().clear();
        messages().answer(platform::IDNO);
        Choose(page, Page::IDC_NETWORK_NAMES, "SNVT_temp_p Math Function 2");
        // Average needs two sources and has one, so No keeps function 1, where the second source
        // can then be added.
        EXPECT_EQ(messages().texts(), QStringList({"A Minimum of two AIs need to be selected. Continue..?"}));
        EXPECT_EQ(page.CurrentNetworkFunction(), 0);

        Choose(page, Page::IDC_NET_INPUT1 + 1, "**Remote**");
        EXPECT_EQ(kinds, QStringList({"NET_MATH_105", "NET_MATH_105"}));
        EXPECT_EQ(exclusions.last(), "TSTAT1") << "the function's other sources are not offered";
        EXPECT_EQ(On<QComboBox>(page, Page::IDC_NET_INPUT1 + 1)->currentText(), "TSTAT2:Space Temperature");
        EXPECT_EQ(page.Data().m_network[0].changed, 1);

        // The same output for another configured function is refused.
        Choose(page, Page::IDC_NETWORK_NAMES, "SNVT_temp_p Math Function 2");
        // With two sources the function is left without a question. The assertion is fatal since
        // the following steps would otherwise change function 1.
        ASSERT_EQ(page.CurrentNetworkFunction(), 1);
        Choose(page, Page::IDC_OPERATOR, "Minimum");
        messages().clear();
        Choose(page, Page::IDC_NET_INPUT1, "**Remote**");
        EXPECT_EQ(messages().texts(),
                  QStringList({"The point \"TSTAT1:Space Temperature\" is already selected in the Network Math "
                               "function \"SNVT_temp_p Math Function 1\".\nThis point cannot be used for this math "
                               "function"}));
        // A refused source leaves the input empty, so function 2 now has an operator and no
        // source. This is the state in which OK asks.
        EXPECT_EQ(On<QComboBox>(page, Page::IDC_NET_INPUT1)->currentText(), "UNCONFIGURED");

        // OK with the refused function keeps the sheet open; Yes lets it close.
        messages().clear();
        messages().answer(platform::IDNO);
        // The sheet's buttons carry their ids as object names, so OK is found by the number
        // written as text. The first click is answered No and must leave the sheet running; the
        // second, with Yes, ends it.
        sheet.findChild<QPushButton*>(QString::number(pluginkit::IDOK_BUTTON))->click();
        EXPECT_FALSE(sheet.HasEnded());
        messages().answer(platform::IDYES);
        sheet.findChild<QPushButton*>(QString::number(pluginkit::IDOK_BUTTON))->click();
        EXPECT_TRUE(sheet.HasEnded());
    });
    // Read after Run, when the sheet has been closed with OK: the two sources of function 1 gave a
    // row each, and the refused one gave none.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Controller_Binding WHERE Input_NV_Index = 355 AND Explicit_Binding = -300")
                  .toInt(),
              2);
    EXPECT_EQ(ExtensionRecord(VN36C(), models::vn36c::record::NetworkMathNames).count(':'), 6);
}

// Sets no source chooser, so the page opens the real remote point dialog, which the driver hands
// to m_remoteSteps.
TEST_F(MathPage, ANetworkInputTakesItsSourceInTheRemotePointDialog)
{
    ASSERT_NE(Add("TSTAT1", 46, 31), nullptr);
    ASSERT_NE(Add("TSTAT2", 46, 32), nullptr);
    Run([&](CVN36CPropertySheet&, Page& page) {
        On<QRadioButton>(page, Page::IDC_NETWORK)->click();
        Choose(page, Page::IDC_OPERATOR, "Maximum");
        QStringList sources;
        m_remoteSteps = [&](CNetworkPointDlg& dialog) {
            sources << Texts(dialog.Sources()).join(',');
            // The source must be picked before the points are read, as the list of points belongs
            // to the selected source.
            EXPECT_TRUE(Pick(dialog.Sources(), "TSTAT2"));
            EXPECT_EQ(Texts(dialog.Points()), QStringList{"Space Temperature"});
            EXPECT_TRUE(Pick(dialog.Points(), "Space Temperature"));
            dialog.findChild<QPushButton*>(QString::number(CNetworkPointDlg::IDC_OK))->click();
            return dialog.result();
        };
        Choose(page, Page::IDC_NET_INPUT1 + 2, "**Remote**");
        EXPECT_EQ(On<QComboBox>(page, Page::IDC_NET_INPUT1 + 2)->currentText(), "TSTAT2:Space Temperature");
        // The next input's dialog does not offer the controller the function takes already.
        m_remoteSteps = [&](CNetworkPointDlg& dialog) {
            sources << Texts(dialog.Sources()).join(',');
            return int(CNetworkPointDlg::IDC_CANCEL);
        };
        Choose(page, Page::IDC_NET_INPUT1 + 3, "**Remote**");
        // Cancelling the dialog must not leave "**Remote**" standing in the list: the input is
        // shown as unconfigured.
        EXPECT_EQ(On<QComboBox>(page, Page::IDC_NET_INPUT1 + 3)->currentText(), "UNCONFIGURED");
        // Two entries prove that both dialogs were really shown. TSTAT2 was taken by input 3, so
        // the second list lacks it but still has TSTAT1, which this function does not use.
        EXPECT_EQ(sources.size(), 2);
        EXPECT_TRUE(sources.value(0).contains("TSTAT1")) << sources.value(0).toStdString();
        EXPECT_FALSE(sources.value(1).contains("TSTAT2")) << sources.value(1).toStdString();
        EXPECT_TRUE(sources.value(1).contains("TSTAT1")) << sources.value(1).toStdString();
    });
}

} // namespace
