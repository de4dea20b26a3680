// The control loop's output dialog and the staging dialog it runs: what the lists offer, "**Staged**"
// with and without a stage, the staging times and group titles, Cancel of either dialog putting stages,
// times, references and the loop's own points back, and a remote output that the auxiliary list frees.
#include "CCommandButton.h"
#include "CConfigImage.h"
#include "CIndexData.h"
#include "CPointComboBox.h"
#include "CRangeNumericEdit.h"
#include "CUnconfigureWarningDlg.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CLoopOutputsDlg.h"
#include "CVN36CPropertySheet.h"
#include "CVN36CStagingDlg.h"
#include "LoopOutputRules.h"
#include "Screenshot.h"
#include "SheetPages.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vn36c;

namespace {

using Page = CVN36CFlexLoops;
using Outputs = CVN36CLoopOutputsDlg;
using Staging = CVN36CStagingDlg;

// The tests run the real configuration screen, and one callback answers the modal dialogs it
// shows. The calls nest: the callback for the sheet presses the Outputs button, which brings the
// callback back for the outputs dialog, whose steps may choose "**Staged**" and so bring it back
// once more for the staging dialog. By the time a test's lambda looks at Loop() or Params(), the
// inner dialog has closed and the page's live records show what it left behind. Expectations
// inside the lambdas therefore check each stage of the edit, and `after` checks the outcome.
class LoopOutputsDialog : public VN36CTest {
protected:
    // The shipped sheet on the control-loops page, loop 1 in use (or not); `setUp` works on the page's
    // records, then the Outputs button is pressed: `steps` work dialog 145, `staging` each dialog 156
    // it runs, `after` looks at the page.
    void Open(bool inUse, const std::function<void(Page&)>& setUp, const std::function<int(Outputs&)>& steps,
              const std::function<int(Staging&)>& staging = {}, const std::function<void(Page&)>& after = {})
    {
        // The stored configuration is edited before the screen starts, so the page loads loop 1 as
        // a flexible PID loop. A sensor index of 1 puts the loop in use, 0 leaves it unused.
        EditStored(VN36C(), pluginkit::ImageKind::FV, QStringLiteral("Flexible_Loop_Config1"),
                   [&](pluginkit::CConfigImage& image) {
                       image.SetBits("Type", short(looptype::FlexPid));
                       image.SetWord("SensorIndex", inUse ? 1 : 0);
                   });
        // Counts the outputs dialogs, so that a button press which opens nothing fails the test
        // instead of passing with `steps` never run.
        int shown = 0;
        Drive([&](QDialog& dialog) {
            if (auto* stagingDialog = dynamic_cast<Staging*>(&dialog)) {
                EXPECT_TRUE(staging) << "a staging dialog nobody expected";
                // Calling an empty std::function would throw, so an unexpected staging dialog is
                // reported and then cancelled, which lets the run come to its end.
                return staging ? staging(*stagingDialog) : int(Staging::IDC_CANCEL);
            }
            if (auto* outputs = dynamic_cast<Outputs*>(&dialog)) {
                ++shown;
                return steps(*outputs);
            }
            // The warning is known by its object name and answered with m_answer; the count lets a
            // test check how often it was asked.
            if (dialog.objectName() == "208") {
                ++m_warnings;
                return m_answer;
            }
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&dialog);
            // Any other dialog is left alone and keeps the result it already has.
            if (!sheet)
                return dialog.result();
            auto* page = static_cast<Page*>(sheet->Page(page::ControlLoops));
            EXPECT_TRUE(sheet->SetActivePage(page));
            // Has to be set before the button is pressed: the nested dialogs' steps reach the
            // records through Loop() and Params(), which dereference it.
            m_page = page;
            // Two of the controller's digital outputs in use, for the stages to drive.
            for (int output : {0, 1})
                Table(table::DigitalOutputs).SetConfigured(category::DigitalOutputs, output, 1, 0);
            // Works on the records the page has already loaded, not on the stored image, so it can
            // also add the references that belong to a changed index.
            if (setUp)
                setUp(*page);
            pluginkit::CCommandButton* button = page->ElementButton(Page::IDC_OUTPUTS);
            button->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // sendEvent delivers the key at once, and the outputs dialog runs inside this call.
            // When it returns, the dialog has been closed by OK or Cancel and `after` can look at
            // the outcome.
            QApplication::sendEvent(button, &enter);
            if (after)
                after(*page);
            // None of the sheet's own buttons is pressed, so the tests judge the page's records in
            // `after` and not what is stored.
            return sheet->result();
        });
        EXPECT_EQ(RunConfigurationScreen(context()), 0);
        EXPECT_EQ(shown, 1);
        // The callback holds references to this function's locals and arguments, so it is taken
        // out before they go out of scope.
        pluginkit::SetModalDriver({});
        m_page = nullptr;
    }
    // Loop 1, by reference to the live record: a second call after a dialog step sees the new
    // values, and a test that wants the old ones has to copy them. Valid only while Open has
    // m_page set.
    FlexLoopConfig& Loop() { return m_page->Data().m_configs[0]; }
    FlexLoopParams& Params() { return m_page->Data().m_params[0]; }
    static QStringList Texts(const QComboBox* box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    // The user picks the item of that code.
    static void Choose(CPointComboBox* box, std::uint16_t code)
    {
        // A code that is not in the list gives a negative index. The assertion then ends this
        // helper alone, with the list's texts in the message, and the calling test goes on.
        const int at = box->FindItem(code);
        ASSERT_GE(at, 0) << code << " in " << Texts(box).join('|').toStdString();
        box->setCurrentIndex(at);
        // QComboBox emits activated for a user's pick but not for setCurrentIndex, so it is sent
        // by hand. It also goes out when the item was already current, which is how a second pick
        // of "**Staged**" opens the staging dialog again.
        emit box->activated(at);
    }
    static void Type(QDialog& dialog, int id, const QString& text)
    {
        auto* edit = dialog.findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        edit->clear();
        // Typed key by key, so that a validator or key handler of the edit sees the input as it
        // would a user's; setText would go past a validator.
        QTest::keyClicks(edit, text);
    }
    static int Press(QDialog& dialog, int id)
    {
        auto* button = dialog.findChild<QPushButton*>(QString::number(id));
        EXPECT_NE(button, nullptr) << id;
        if (button)
            button->click();
        // The value the modal driver hands on as the dialog's outcome. It is still 0 if the click
        // did not close the dialog, which the refusal test relies on.
        return dialog.result();
    }
    // The first digital output the stage lists offer.
    static std::uint16_t FirstOutput(const CPointComboBox* list)
    {
        for (int i = 0; i < list->count(); ++i) {
            const std::uint16_t code = list->GetItemCode(i);
            // Skips the entry for none (0), the stage's own point and codes from 10000 up, which
            // leaves the digital outputs.
            if (code != 0 && code < 10000 && code != kOwnOutputIndex)
                return code;
        }
        ADD_FAILURE() << "no digital output offered: " << Texts(list).join('|').toStdString();
        return 0;
    }
    bool OwnPointConfigured(int output)
    {
        // The offset is worked out for loop index 0, so this answers for loop 1 alone, as
        // StagePointConfigured does.
        return Table(table::AnalogPoints).IsConfigured(category::LoopAnalogOutputs, LoopAnalogPointOffset(0, output));
    }
    bool StagePointConfigured(int stage)
    {
        // `stage` counts through the whole loop and not within one output: with four stages to an
        // output, stage 4 is the first one of Seq1.
        return Table(table::DigitalPoints).IsConfigured(category::LoopDigitalOutputs, LoopStagePointOffset(0, stage));
    }

    Page* m_page = nullptr;
    // Adds up over the whole test, also over several calls of Open; googletest builds a new
    // fixture for each test, so it starts at 0 there.
    int m_warnings = 0;
    // Unless a test sets another answer, the warning is refused.
    int m_answer = CUnconfigureWarningDlg::IDC_NO;
};

// "**Staged**" is picked twice. The first staging run gives the EPID output a stage, which takes
// its analog output away; the second removes the stage, and the output falls back to the loop's
// own point. The own analog point and the stage's digital point are configured in turn, never both
// at the checks.
TEST_F(LoopOutputsDialog, StagedWithAStageDrivesNoAnalogOutputAndWithoutOneTheEpidOutputsOwnPoint)
{
    std::uint16_t stageOutput = 0;
    Open(true, {},
         [&](Outputs& dialog) {
             EXPECT_EQ(dialog.windowTitle(), "Configuration Of Output");
             EXPECT_EQ(Loop().AO_Index[0], kOwnOutputIndex) << "a loop in use drives its own point";
             EXPECT_LT(dialog.OutputList(0)->FindItem(0), 0) << "no UNCONFIGURED for the EPID output";
             for (int k = 1; k < kLoopOutputs; ++k)
                 EXPECT_GE(dialog.OutputList(k)->FindItem(0), 0) << k;
             EXPECT_GE(dialog.AuxiliaryList()->FindItem(0), 0);
             EXPECT_GE(dialog.OutputList(0)->FindItem(kOwnOutputIndex), 0);
             EXPECT_GE(dialog.OutputList(2)->FindItem(pointkind::Staged), 0);
             EXPECT_LT(dialog.AuxiliaryList()->FindItem(pointkind::Staged), 0);
             EXPECT_EQ(dialog.OutputList(0)->currentText(), dialog.OutputList(0)->itemText(
                                                               dialog.OutputList(0)->FindItem(kOwnOutputIndex)));
             testsupport::screenshot(&dialog, QStringLiteral("vn36c-loop-outputs"));

             Choose(dialog.OutputList(0), pointkind::Staged);
             // The staging lambda has already run inside Choose and set stageOutput, which both
             // lambdas share by reference.
             EXPECT_EQ(Loop().DO_Index[0], stageOutput);
             EXPECT_EQ(Loop().AO_Index[0], 0) << "staged: no analog output";
             EXPECT_EQ(dialog.OutputList(0)->currentText(), "**Staged**");
             EXPECT_TRUE(StagePointConfigured(0));
             EXPECT_FALSE(OwnPointConfigured(0));

             Choose(dialog.OutputList(0), pointkind::Staged);
             EXPECT_EQ(Loop().DO_Index[0], 0);
             EXPECT_EQ(Loop().AO_Index[0], kOwnOutputIndex) << "no stage: the loop's own point again";
             EXPECT_TRUE(OwnPointConfigured(0));
             EXPECT_FALSE(StagePointConfigured(0));
             return Press(dialog, Outputs::IDC_OK);
         },
         [&](Staging& dialog) {
             auto* title = dialog.findChild<QGroupBox*>(QString::number(Staging::IDC_GROUP));
             EXPECT_EQ(title->title(), "EPID Stage Selection");
             CPointComboBox* first = dialog.StageList(0);
             EXPECT_GE(first->FindItem(kOwnOutputIndex), 0) << "a loop in use offers the stage's own point";
             // True on the first run only: on the second one the stage is set, and the other
             // branch clears it again.
             if (Loop().DO_Index[0] == 0 && stageOutput == 0) {
                 stageOutput = FirstOutput(first);
                 Choose(first, stageOutput);
                 EXPECT_EQ(Loop().DO_Index[0], stageOutput);
                 // The reference is counted as soon as the item is picked, before OK. Edits go
                 // straight into the records, so Cancel has to undo them.
                 EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(stageOutput), 1);
             } else {
                 Choose(first, 0);
             }
             return Press(dialog, CVN36CLoopDialog::IDC_OK);
         },
         [&](Page& page) {
             EXPECT_EQ(page.Data().m_configs[0].AO_Index[0], kOwnOutputIndex);
             // The page counts as modified although the output ends on the same own point it had
             // when the dialog opened.
             EXPECT_TRUE(page.IsModified());
         });
    // Without this check, a staging dialog that never ran would leave 0 on both sides of the first
    // comparison and pass it.
    EXPECT_NE(stageOutput, 0);
}

// Two levels of undo: Seq2's staging is cancelled in its own dialog, while Seq1's is confirmed
// there and has to be undone by Cancel of the outer dialog.
TEST_F(LoopOutputsDialog, CancelPutsStagesTimesReferencesAndOwnPointsBack)
{
    FlexLoopConfig opened;
    FlexLoopParams openedParams;
    std::uint16_t stageOutput = 0;
    int stagings = 0;
    Open(true, {},
         [&](Outputs& dialog) {
             // Copies taken once the dialog is open, so they include whatever opening it set in
             // the records. They are the state Cancel must bring back.
             opened = Loop();
             openedParams = Params();
             Choose(dialog.OutputList(1), pointkind::Staged); // Seq1: a stage and its times, OK
             // DO_Index holds four stages for each output, so stage s of output k is at 4 * k + s:
             // Seq1 starts at 4, Seq2 at 8. The times have one entry per output and are indexed by
             // k itself.
             EXPECT_EQ(Loop().DO_Index[4], stageOutput);
             EXPECT_EQ(Params().MinOffTime[1], 5);
             EXPECT_EQ(Params().LeadLag[1], 2);
             Choose(dialog.OutputList(2), pointkind::Staged); // Seq2: a stage, then Cancel
             EXPECT_EQ(Loop().DO_Index[8], 0) << "the staging dialog's Cancel";
             EXPECT_EQ(Params().MinOnTime[2], openedParams.MinOnTime[2]);
             return Press(dialog, CVN36CLoopDialog::IDC_CANCEL);
         },
         [&](Staging& dialog) {
             auto* title = dialog.findChild<QGroupBox*>(QString::number(Staging::IDC_GROUP));
             // The two runs follow different scripts, told apart by the count: the first sets
             // stage and times and confirms, the second changes a stage and a time and cancels.
             if (++stagings == 1) {
                 EXPECT_EQ(title->title(), "Seq1 Stage Selection");
                 stageOutput = FirstOutput(dialog.StageList(0));
                 Choose(dialog.StageList(0), stageOutput);
                 Type(dialog, Staging::IDC_MIN_OFF, "5");
                 Type(dialog, Staging::IDC_MIN_ON, "6");
                 Type(dialog, Staging::IDC_INTERSTAGE_OFF, "7");
                 Type(dialog, Staging::IDC_INTERSTAGE_ON, "254");
                 dialog.findChild<QComboBox*>(QString::number(Staging::IDC_LEAD_LAG))->setCurrentIndex(2);
                 testsupport::screenshot(&dialog, QStringLiteral("vn36c-staging"));
                 return Press(dialog, CVN36CLoopDialog::IDC_OK);
             }
             EXPECT_EQ(title->title(), "Seq2 Stage Selection");
             const std::uint16_t other = FirstOutput(dialog.StageList(1));
             Choose(dialog.StageList(1), other);
             // Output 2, second stage: 4 * 2 + 1 = 9. The record already holds the choice while
             // the dialog is still open.
             EXPECT_EQ(Loop().DO_Index[9], other);
             Type(dialog, Staging::IDC_MIN_ON, "9");
             return Press(dialog, CVN36CLoopDialog::IDC_CANCEL);
         },
         [&](Page& page) {
             const FlexLoopConfig& c = page.Data().m_configs[0];
             const FlexLoopParams& p = page.Data().m_params[0];
             EXPECT_EQ(c.DO_Index, opened.DO_Index);
             EXPECT_EQ(c.AO_Index, opened.AO_Index);
             EXPECT_EQ(c.AuxIndex, opened.AuxIndex);
             EXPECT_EQ(p.MinOffTime, openedParams.MinOffTime);
             EXPECT_EQ(p.MinISOnTime, openedParams.MinISOnTime);
             EXPECT_EQ(p.LeadLag, openedParams.LeadLag);
             // The output had been referenced by the Seq1 stage; a count above 0 would mean that
             // the index went back but its reference stayed.
             EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(stageOutput), 0);
             EXPECT_FALSE(StagePointConfigured(4));
             for (int k = 0; k < kLoopOutputs; ++k)
                 EXPECT_EQ(OwnPointConfigured(k), opened.AO_Index[std::size_t(k)] != 0) << k;
             EXPECT_FALSE(page.IsModified());
         });
    // Makes sure that both scripts ran, since the checks after Cancel would also hold if no
    // staging dialog had opened.
    EXPECT_EQ(stagings, 2);
}

// A restored stage needs more than its index: the reference to the output must come back once,
// with the owner, the role and the field it had before.
TEST_F(LoopOutputsDialog, StagingCancelPutsAStageBackUnderTheRoleOfItsGroupAndStage)
{
    std::uint16_t first = 0;
    Open(true,
         [&](Page& page) {
             // Seq3's third stage drives the first digital output.
             first = CIndexData(page.Context(), table::DigitalOutputs).GetPointIndex(category::DigitalOutputs, 0);
             // A reference into the page's record and not a copy, because AddReference is given
             // this field's address and the test later compares it.
             std::uint16_t& stage = page.Data().m_configs[0].DO_Index[14];
             stage = first;
             // The index and its reference are kept apart, so setting the field alone would leave
             // the output looking unused.
             CIndexData(page.Context(), table::DigitalOutputs).AddReference(&stage, 0, looprole::Stage + 14);
             page.Data().m_params[0].MinOffTime[3] = 255; // beyond what the box takes
         },
         [&](Outputs& dialog) {
             EXPECT_EQ(dialog.OutputList(3)->currentText(), "**Staged**");
             Choose(dialog.OutputList(3), pointkind::Staged);
             EXPECT_EQ(Loop().DO_Index[14], first);
             const IndexPoint* point = Table(table::DigitalOutputs).GetPointEntryByIndex(first);
             // Exactly one entry: a Cancel that added the old reference without removing what was
             // there would leave two.
             EXPECT_EQ(point->references.size(), 1u);
             for (const IndexReference& reference : point->references) {
                 // The role carries the stage's place in the loop: output 3, third stage, 4 * 3 +
                 // 2 = 14, the same number as the index in DO_Index.
                 EXPECT_EQ(reference.role, looprole::Stage + 4 * 3 + 2);
                 EXPECT_EQ(reference.owner, 0);
                 EXPECT_EQ(reference.field, &Loop().DO_Index[14]);
             }
             // The stored 255 survives the dialog unchanged, neither clamped nor emptied.
             EXPECT_EQ(Params().MinOffTime[3], 255);
             return Press(dialog, Outputs::IDC_OK);
         },
         [&](Staging& dialog) {
             EXPECT_EQ(dialog.findChild<QGroupBox*>(QString::number(Staging::IDC_GROUP))->title(), "Seq3 Stage Selection");
             EXPECT_EQ(dialog.StageList(2)->currentText(), dialog.StageList(2)->itemText(dialog.StageList(2)->FindItem(first)));
             EXPECT_EQ(dialog.findChild<QLineEdit*>(QString::number(Staging::IDC_MIN_OFF))->text(), "255")
                 << "shown as stored";
             const std::uint16_t second = Table(table::DigitalOutputs).GetPointIndex(category::DigitalOutputs, 1);
             // Moves the stage from the first output to the second, so Cancel has to let go of the
             // second and take up the first again.
             Choose(dialog.StageList(2), second);
             EXPECT_EQ(Loop().DO_Index[14], second);
             return Press(dialog, CVN36CLoopDialog::IDC_CANCEL);
         });
}

TEST_F(LoopOutputsDialog, TheAuxiliaryOutputLeavingARemoteOutputForNoneFreesItUnlessCancelled)
{
    // Sets up remote output 0 as configured and makes it loop 1's auxiliary output, with the
    // reference that goes with the index. Each pass below opens a new screen and so needs this
    // again.
    const auto remoteAuxiliary = [](Page& page) {
        CRemoteOutputTable& remote = page.PluginSheet().RemoteDigitalOutputs();
        remote.SetEntry({0, "FCU1", "nviFanCmd", 95});
        remote.SetConfigured(0, 1);
        FlexLoopConfig& c = page.Data().m_configs[0];
        c.AuxIndex = kFirstRemoteDigitalOutput;
        CIndexData(page.Context(), table::DigitalOutputs).AddReference(&c.AuxIndex, 0, looprole::Auxiliary);
    };
    // Both passes do the same edit and differ only in the closing button: OK must keep the remote
    // output freed, Cancel must configure it again.
    for (int button : {CVN36CLoopDialog::IDC_OK, CVN36CLoopDialog::IDC_CANCEL}) {
        SCOPED_TRACE(button == CVN36CLoopDialog::IDC_OK ? "OK" : "Cancel");
        Open(true, remoteAuxiliary,
             [&](Outputs& dialog) {
                 EXPECT_EQ(dialog.AuxiliaryList()->currentText(), "FCU1:nviFanCmd");
                 Choose(dialog.AuxiliaryList(), 0);
                 const CRemoteOutputTable& remote = m_page->PluginSheet().RemoteDigitalOutputs();
                 EXPECT_EQ(Loop().AuxIndex, 0);
                 // Freed at the moment none is picked, while the dialog is still open, so Cancel
                 // has to rebuild the entry as well as the index.
                 EXPECT_FALSE(remote.IsConfigured(0));
                 EXPECT_EQ(remote.Entry(0).nv, "UNCONFIGURED");
                 EXPECT_EQ(remote.Entry(0).controller, "");
                 return Press(dialog, button);
             },
             {},
             [&](Page& page) {
                 const CRemoteOutputTable& remote = page.PluginSheet().RemoteDigitalOutputs();
                 if (button == CVN36CLoopDialog::IDC_OK) {
                     EXPECT_EQ(page.Data().m_configs[0].AuxIndex, 0);
                     EXPECT_FALSE(remote.IsConfigured(0));
                     EXPECT_EQ(remote.Entry(0).nv, "UNCONFIGURED");
                     return;
                 }
                 EXPECT_EQ(page.Data().m_configs[0].AuxIndex, kFirstRemoteDigitalOutput);
                 EXPECT_TRUE(remote.IsConfigured(0));
                 EXPECT_EQ(remote.Entry(0).controller, "FCU1");
                 EXPECT_EQ(remote.Entry(0).nv, "nviFanCmd");
                 // The auxiliary's reference is back, and back once.
                 EXPECT_EQ(Table(table::DigitalOutputs).CountReferences(kFirstRemoteDigitalOutput), 1);
             });
    }
}

// Staging the EPID output would take away its own analog point, which another loop reads here. OK
// therefore asks first, and No must leave the dialog open and both loops as they were.
TEST_F(LoopOutputsDialog, StagingOkAsksBeforeTheGroupsOwnPointGoesAndARefusalKeepsTheDialog)
{
    // Loop 2 reads loop 1's EPID output point as its main sensor.
    const auto otherLoopReads = [](Page& page) {
        std::uint16_t& sensor = page.Data().m_configs[1].SensorIndex;
        sensor = CIndexData(page.Context(), table::AnalogPoints).GetPointIndex(category::LoopAnalogOutputs, 0);
        // The owner is 1, the zero-based index of loop 2, which is the one reading the point.
        CIndexData(page.Context(), table::AnalogPoints).AddReference(&sensor, 1, looprole::Sensor);
    };
    Open(true, otherLoopReads,
         [&](Outputs& dialog) {
             Choose(dialog.OutputList(0), pointkind::Staged);
             EXPECT_EQ(Loop().DO_Index[0], 0) << "the refused staging was cancelled";
             EXPECT_EQ(Loop().AO_Index[0], kOwnOutputIndex);
             EXPECT_TRUE(OwnPointConfigured(0));
             EXPECT_NE(m_page->Data().m_configs[1].SensorIndex, 0);
             return Press(dialog, Outputs::IDC_OK);
         },
         [&](Staging& dialog) {
             Choose(dialog.StageList(0), FirstOutput(dialog.StageList(0)));
             // The warning appears inside this click and is answered No by the driver. A result of
             // 0 shows that the staging dialog is still open, so the Cancel below has something to
             // close.
             EXPECT_EQ(Press(dialog, CVN36CLoopDialog::IDC_OK), 0) << "No keeps the dialog open";
             EXPECT_EQ(m_warnings, 1);
             return Press(dialog, CVN36CLoopDialog::IDC_CANCEL);
         });
}

} // namespace
