// The control-loops page in the configuration sheet: a loop without main sensor shown with its
// defaults, the element buttons' colours and enabling, the unconfiguration question, names typed in
// the loop list, Enter on an element button, and what OK stores.
#include "CCommandButton.h"
#include "CConfigImage.h"
#include "CExternalUnconfigDlg.h"
#include "CPointComboBox.h"
#include "CIndexData.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CPropertySheet.h"
#include "MessageBox.h"
#include "Screenshot.h"
#include "SheetPages.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace vn36c;

namespace {

using Page = CVN36CFlexLoops;

// Each test first writes the stored loops, then gives Run the steps to do while the sheet is open,
// and last reads back what was stored. Steps that need no save leave the sheet without pressing
// OK.
class ControlLoopsPage : public VN36CTest {
protected:
    // The shipped sheet on the control-loops page; the steps work it.
    void Run(std::function<void(CVN36CPropertySheet&, Page&)> steps)
    {
        // Counts the sheets seen by the handler. Without it a screen that never opened would skip
        // the steps and the test would pass with nothing checked.
        int sheets = 0;
        // Called for the sheet and again, nested, for each dialog the page opens while the steps
        // run. The type tells them apart: what is not the sheet is noted by its title and ended.
        Drive([&](QDialog& shown) {
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            if (!sheet) {
                m_dialogs << shown.windowTitle();
                // The Cancel button is looked up by its object name "2". A dialog without one is
                // ended with the result it already has.
                if (m_cancelDialogs)
                    if (auto* cancel = shown.findChild<QPushButton*>("2")) {
                        cancel->click();
                        return shown.result();
                    }
                return shown.result();
            }
            ++sheets;
            auto* page = static_cast<Page*>(sheet->Page(page::ControlLoops));
            EXPECT_TRUE(sheet->SetActivePage(page));
            steps(*sheet, *page);
            return sheet->result();
        });
        // The screen returns 0 whether the steps ended the sheet with OK, with Cancel or not at
        // all, so this says nothing about what was saved.
        EXPECT_EQ(RunConfigurationScreen(context()), 0);
        EXPECT_EQ(sheets, 1);
        // The handler refers to the local counter and to the steps, so it must not outlive this
        // call.
        pluginkit::SetModalDriver({});
    }
    // Loops count from 1 in the stored names and from 0 in the page's data: StoreLoop(1, ...) is
    // seen as m_configs[0]. A sensor of 0 means no main sensor. Call it before Run, as the sheet
    // shows what was stored when it opened.
    void StoreLoop(int n, int type, int sensor)
    {
        EditStored(VN36C(), pluginkit::ImageKind::FV, QStringLiteral("Flexible_Loop_Config%1").arg(n),
                   [&](pluginkit::CConfigImage& image) {
                       image.SetBits("Type", short(type));
                       image.SetWord("SensorIndex", std::uint16_t(sensor));
                   });
    }
    template <class T> static T* On(Page& page, int id) { return page.Control<T>(id); }
    // The element buttons have consecutive ids. They are gathered in ascending order, so a test
    // can compare the result directly with a list of ids.
    static std::vector<int> EnabledElements(Page& page)
    {
        std::vector<int> enabled;
        for (int id = Page::kFirstElement; id < Page::kFirstElement + Page::kElements; ++id)
            if (page.ElementButton(id)->GetEnabled())
                enabled.push_back(id);
        return enabled;
    }
    // click() acts as the user's click does, and it also reaches the page when the button is
    // already checked.
    static void Click(Page& page, int id) { On<QRadioButton>(page, id)->click(); }

    // Grows over the whole run, so a test empties it just before the step whose dialogs it wants
    // to see.
    QStringList m_dialogs; // the titles of the dialogs the page opened
    bool m_cancelDialogs = false; // they end with their own Cancel button
};

TEST_F(ControlLoopsPage, ALoopWithoutMainSensorShowsUnconfiguredAndTheSequencerDefaults)
{
    // A type is stored on purpose: with sensor 0 the page must show the loop as unconfigured in
    // spite of FlexPid.
    StoreLoop(1, looptype::FlexPid, 0);
    Run([&](CVN36CPropertySheet&, Page& page) {
        EXPECT_TRUE(On<QRadioButton>(page, Page::IDC_UNCONFIGURED)->isChecked());
        EXPECT_EQ(page.Data().m_configs[0].Type, looptype::Unconfigured);
        const FlexLoopParams& p = page.Data().m_params[0];
        // The defaults are in the page's data as soon as the loop is shown, with no choice made by
        // the user.
        EXPECT_EQ(p.SeqX1, (std::array<float, 3>{0, 33, 66}));
        EXPECT_EQ(p.SeqY2, (std::array<float, 3>{0, 100, 100}));
        EXPECT_EQ(p.BypassTime, 180);
        EXPECT_EQ(On<QLabel>(page, Page::IDC_LOOP_NUMBER)->text(), "Loop# 1");
        EXPECT_EQ(On<QComboBox>(page, Page::IDC_LOOPS)->lineEdit()->maxLength(), 18);
        EXPECT_TRUE(EnabledElements(page).empty());
        // A loop without main sensor needs no question to be unconfigured.
        messages().clear();
        Click(page, Page::IDC_UNCONFIGURED);
        EXPECT_TRUE(messages().texts().isEmpty());
        EXPECT_EQ(page.Data().m_configs[0].Type, looptype::Unconfigured);
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-control-loops"));
    });
}

TEST_F(ControlLoopsPage, ElementsFollowTheTypeAndTheMainSensor)
{
    // Two cases side by side: loop 1 has a main sensor but no type, loop 2 has both.
    StoreLoop(1, looptype::Unconfigured, 1);
    StoreLoop(2, looptype::FlexNonLinear, 2);
    Run([&](CVN36CPropertySheet&, Page& page) {
        EXPECT_EQ(EnabledElements(page), std::vector<int>{Page::IDC_OUTPUTS}) << "type 0 with a main sensor";
        // Colour and enabling are separate: the Inputs button is white here although Outputs is
        // the one button enabled, while Gains has the plain button face.
        EXPECT_EQ(page.ElementButton(Page::IDC_INPUTS)->GetBackColor(), pluginkit::OleColour(255, 255, 255));
        EXPECT_EQ(page.ElementButton(Page::IDC_GAINS)->GetBackColor(), pluginkit::kButtonFaceColour);

        QComboBox* loops = On<QComboBox>(page, Page::IDC_LOOPS);
        // Row 1 is loop 2. As setCurrentIndex sends no activated(), the signal is sent by hand for
        // the page to change loops.
        loops->setCurrentIndex(1);
        emit loops->activated(1);
        EXPECT_EQ(page.CurrentLoop(), 1);
        EXPECT_TRUE(On<QRadioButton>(page, Page::IDC_FLEX_NON_LINEAR)->isChecked());
        EXPECT_EQ(EnabledElements(page).size(), 8u);
        EXPECT_EQ(page.Data().m_configs[1].AO_Index[0], kOwnOutputIndex)
            << "a configured loop's unused EPID output is its own point";
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-control-loops-configured"));

        // Enter on an element button clicks it: the element's dialog opens.
        messages().clear();
        m_dialogs.clear();
        pluginkit::CCommandButton* sequencers = page.ElementButton(Page::IDC_SEQUENCERS);
        sequencers->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key at once, so the dialog has opened and ended before the next
        // line looks at its title. The event may therefore live on the stack.
        QApplication::sendEvent(sequencers, &enter);
        EXPECT_EQ(m_dialogs, QStringList("Sequencer Configuration"));
        EXPECT_TRUE(messages().texts().isEmpty());
    });
}

TEST_F(ControlLoopsPage, UnconfiguringALoopAsksAndNoChangesNothing)
{
    StoreLoop(1, looptype::FlexPid, 1);
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        // A copy, not a reference: it must keep the outputs as they were while the page works on
        // its own data.
        const FlexLoopConfig before = page.Data().m_configs[0];
        // The loop's main sensor counts as a use of analog point 1. Being exactly 1 now, the count
        // can show below that unconfiguring gives the use back.
        ASSERT_EQ(Table(table::AnalogPoints).CountReferences(1), 1);
        // The answer has to be set before the click, because the question is asked and answered
        // inside it.
        messages().answer(platform::IDNO);
        Click(page, Page::IDC_UNCONFIGURED);
        ASSERT_EQ(messages().count(), 1);
        EXPECT_EQ(messages().messages()[0].caption, "Unconfigure Control Loop");
        EXPECT_EQ(messages().lastText(), "This action will Unconfigure the Control Loop and restore all default "
                                         "settings.Do you wish to proceed?");
        // The click itself has already checked "unconfigured", so after No the page must check the
        // old type's button again.
        EXPECT_TRUE(On<QRadioButton>(page, Page::IDC_FLEX_PID)->isChecked());
        EXPECT_EQ(page.Data().m_configs[0].SensorIndex, 1);
        EXPECT_EQ(page.Data().m_configs[0].Type, looptype::FlexPid);
        EXPECT_EQ(page.Data().m_configs[0].AO_Index, before.AO_Index);
        // A declined question is no change, so there is nothing to apply.
        EXPECT_FALSE(sheet.IsApplyEnabled());

        messages().answer(platform::IDYES);
        Click(page, Page::IDC_UNCONFIGURED);
        EXPECT_EQ(page.Data().m_configs[0].SensorIndex, 0);
        EXPECT_EQ(page.Data().m_configs[0].Type, looptype::Unconfigured);
        EXPECT_EQ(page.Data().m_configs[0].AO_Index[0], 0) << "the loop's own output went with the sensor";
        // The count falls from 1 to 0: clearing the sensor field alone would leave the point
        // marked as used by a loop that no longer reads it.
        EXPECT_EQ(Table(table::AnalogPoints).CountReferences(1), 0);
        EXPECT_TRUE(EnabledElements(page).empty());
        EXPECT_TRUE(sheet.IsApplyEnabled());
        // Ends the sheet with the change unsaved, since this test looks at the page's data and not
        // at the store.
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
}

TEST_F(ControlLoopsPage, NamesTypedInTheList)
{
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        QLineEdit* name = On<QComboBox>(page, Page::IDC_LOOPS)->lineEdit();
        // Does what a user does who types a name and tabs away. setText does not send textEdited,
        // so that is sent by hand, and the focus-out event makes the page take the text.
        const auto type = [&](const QString& text) {
            name->setText(text);
            emit name->textEdited(text);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(name, &out);
        };
        QComboBox* loops = On<QComboBox>(page, Page::IDC_LOOPS);
        loops->setCurrentIndex(1);
        emit loops->activated(1);
        // Loop 2 is shown and the text is loop 4's name, so the page moves to index 3. It does not
        // rename loop 2: m_names[1] stays "Control_Loop_2" and no name counts as changed.
        type("Control_Loop_4");
        EXPECT_EQ(page.CurrentLoop(), 3) << "another loop's name shows that loop";
        EXPECT_EQ(On<QLabel>(page, Page::IDC_LOOP_NUMBER)->text(), "Loop# 4");
        EXPECT_EQ(page.Data().m_names[1], "Control_Loop_2");
        EXPECT_FALSE(page.Data().m_bNamesChanged);

        // Now loop 4 is shown and the text is no loop's name, so this one is a rename. The blanks
        // at both ends are dropped before it is stored.
        type("  BOILER  ");
        EXPECT_EQ(page.Data().m_names[3], "BOILER");
        EXPECT_TRUE(page.Data().m_bNamesChanged);

        // A name no loop may take is refused with its real reason, once, as a name in use elsewhere is
        // when the page is left.
        messages().clear();
        type("**ANY");
        EXPECT_EQ(messages().texts(),
                  QStringList("The name \"**ANY\" begins with \"**\", as the lists' own items do: a name cannot."));
        EXPECT_EQ(page.Data().m_names[3], "BOILER");
        messages().clear();
        // No focus-out is sent this time: the name is still pending when the page is left, and
        // leaving it must run the check.
        name->setText("UNCONFIGURED");
        emit name->textEdited("UNCONFIGURED");
        // The refused name does not hold the user on the page. The change of page succeeds and
        // loop 4 keeps its last good name.
        EXPECT_TRUE(sheet.SetActivePage(sheet.Page(page::AnalogInputs)));
        EXPECT_EQ(messages().texts(), QStringList("Error: Entered name already exists in another page"));
        EXPECT_EQ(page.Data().m_names[3], "BOILER");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    // Read from the database after the sheet has ended. This table counts loops from 1, so 4 is
    // the page's m_names[3].
    nametables::ObjectNameTable objects(Db(), VN36C());
    EXPECT_EQ(objects.Name(nametables::Loop::Control, 4), "BOILER");
}

// Loop 3 holds outputs but no main sensor (as a restored or uploaded project may): shown, it keeps
// them; OK names the loop and what it would lose. No keeps the sheet open on that loop with nothing
// stored or changed; Yes saves it unconfigured.
TEST_F(ControlLoopsPage, ASaveThatWouldGiveUpOutputsAsksFirstAndNoGoesBackToTheLoop)
{
    // Written field by field, since StoreLoop sets no outputs. Stored outputs count from 1:
    // AO_Index1 is AO_Index[0] in the page's data.
    EditStored(VN36C(), pluginkit::ImageKind::FV, QStringLiteral("Flexible_Loop_Config3"),
               [&](pluginkit::CConfigImage& image) {
                   image.SetBits("Type", looptype::FlexPid);
                   image.SetByte("AO_Index1", 1);
                   image.SetByte("AuxIndex", 2);
               });
    // The stored text before anything is shown. Comparing it whole after No catches a change to
    // any field, not just to the outputs.
    const QString stored = FV("Flexible_Loop_Config3");
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        QComboBox* loops = On<QComboBox>(page, Page::IDC_LOOPS);
        loops->setCurrentIndex(2);
        emit loops->activated(2);
        EXPECT_EQ(page.Data().m_configs[2].AO_Index[0], 1) << "shown, the loop keeps its outputs";
        // Leaves loop 3 again, so that OK is pressed with loop 1 shown and the return to index 2
        // after No can be seen.
        loops->setCurrentIndex(0);
        emit loops->activated(0);
        // The steps have changed no setting, so the page is marked as changed by hand before OK.
        page.SetModified(true);
        messages().clear();
        messages().answer(platform::IDNO);
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
        ASSERT_EQ(messages().count(), 1);
        EXPECT_TRUE(messages().lastText().contains(
            "Control_Loop_3 (loop 3): Loop EPID Output: Analog_Output_1, Auxiliary Out: Digital_Output_2"))
            << messages().lastText().toStdString();
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(sheet.GetActivePage(), &page);
        EXPECT_EQ(page.CurrentLoop(), 2) << "back on the loop, to choose its main sensor";
        EXPECT_EQ(page.Data().m_configs[2].AO_Index[0], 1);
        EXPECT_EQ(page.Data().m_configs[2].AuxIndex, 2);
        // The declined save must keep the mark of a change, otherwise a second OK could find
        // nothing to save.
        EXPECT_TRUE(sheet.IsApplyEnabled());
        EXPECT_EQ(FV("Flexible_Loop_Config3"), stored);

        // Emptied so that the count below covers the second OK alone.
        messages().clear();
        messages().answer(platform::IDYES);
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
        EXPECT_EQ(messages().count(), 1) << "asked once";
        EXPECT_TRUE(sheet.HasEnded());
    });
    // Yes gives up the type together with both outputs, so no half-configured loop stays in the
    // store.
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), "Flexible_Loop_Config3");
    EXPECT_EQ(config.Byte("AO_Index1"), 0);
    EXPECT_EQ(config.Byte("AuxIndex"), 0);
    EXPECT_EQ(config.Bits("Type"), looptype::Unconfigured);
}

TEST_F(ControlLoopsPage, CancellingTheOutputsDialogChangesNothing)
{
    StoreLoop(1, looptype::FlexPid, 1);
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        // Checked before the click, as a button that is not enabled would open no dialog and the
        // rest would prove nothing.
        ASSERT_TRUE(page.ElementButton(Page::IDC_OUTPUTS)->GetEnabled());
        m_dialogs.clear();
        // On for this one click, so that the dialog it opens is ended with its own Cancel button
        // instead of its present result.
        m_cancelDialogs = true;
        page.ElementButton(Page::IDC_OUTPUTS)->click();
        m_cancelDialogs = false;
        EXPECT_EQ(m_dialogs, QStringList("Configuration Of Output"));
        EXPECT_FALSE(page.Data().m_bParametersChanged);
        EXPECT_FALSE(sheet.IsApplyEnabled());
    });
}

TEST_F(ControlLoopsPage, AMainSensorTakenAwayElsewhereUnconfiguresTheLoopsOutputs)
{
    // Loop 1 reads the first input of a remote I/O slot no module holds.
    StoreLoop(1, looptype::FlexPid, 9);
    // A second edit of the same loop adds the output, which StoreLoop does not write, and leaves
    // type and sensor as they were.
    EditStored(VN36C(), pluginkit::ImageKind::FV, "Flexible_Loop_Config1",
               [](pluginkit::CConfigImage& image) { image.SetByte("AO_Index1", 255); });
    int details = 0;
    FlexLoopConfig after;
    // Run is not used here: its handler would end the dialog about the lost sensor without
    // choosing anything in it. This one chooses a location first.
    Drive([&](QDialog& shown) {
        if (auto* unconfigured = dynamic_cast<CExternalUnconfigDlg*>(&shown)) {
            ++details;
            CPointComboBox* location = unconfigured->Location();
            location->setCurrentIndex(location->findText("UNCONFIGURED"));
            // An index set in code does not count as the user's choice, so the box's own handler
            // is called to take "UNCONFIGURED".
            location->OnSelChange();
            unconfigured->findChild<QPushButton*>(QString::number(CExternalUnconfigDlg::IDC_CLOSE))->click();
            return unconfigured->result();
        }
        // Just these two kinds of dialog are expected. The cast to a reference throws if a third
        // one is shown.
        auto& sheet = dynamic_cast<CVN36CPropertySheet&>(shown);
        auto* page = static_cast<Page*>(sheet.Page(page::ControlLoops));
        EXPECT_TRUE(sheet.SetActivePage(page));
        // Copied out, because the checks at the end run after the screen has closed and must not
        // depend on the page.
        after = page->Data().m_configs[0];
        EXPECT_TRUE(On<QRadioButton>(*page, Page::IDC_UNCONFIGURED)->isChecked());
        // The loop's output point must leave the table along with the configuration, or lists
        // could still offer it. Offset 0 is loop 1.
        EXPECT_FALSE(Table(table::AnalogPoints).IsConfigured(category::LoopAnalogOutputs, 0));
        return sheet.result();
    });
    EXPECT_EQ(RunConfigurationScreen(context()), 0);
    pluginkit::SetModalDriver({});
    // Asked once: showing the control-loops page must not bring the same question up again.
    EXPECT_EQ(details, 1);
    EXPECT_EQ(after.SensorIndex, 0);
    EXPECT_EQ(after.AO_Index[0], 0) << "the loop's own output went with its sensor";
    EXPECT_EQ(after.Type, looptype::Unconfigured);
}

} // namespace
