// The sequencer dialog of the control-loops page: the three sequences drawn only while all twelve
// values are percentages, an emptied edit showing its value again, OK and Cancel.
#include "CSequenceChart.h"
#include "CVN36CSequencerDlg.h"
#include "LoopDialogFixture.h"
#include "Screenshot.h"

#include <QFocusEvent>

using namespace vn36c;

namespace {

using loopdialogs::Page;
using D = CVN36CSequencerDlg;

// Open puts the starting values on the page, runs the steps in the dialog and then lets the last
// function check the page's fields. The steps type into an edit, leave it and read from the chart
// the line it last drew. Edits reach the page's fields through OK; Cancel leaves them as they
// were.
class SequencerDialog : public loopdialogs::LoopDialogs {
protected:
    static void SetUpSequences(Page& page)
    {
        FlexLoopParams& p = page.Data().m_params[0];
        // Each array holds one coordinate for all three sequences, so a sequence is read down the
        // columns: the first runs from (0, 100) to (40, 0), the second from (33, 0) to (66, 100),
        // the third from (66, 0) to (100, 100).
        p.SeqX1 = {0, 33, 66};
        p.SeqX2 = {40, 66, 100};
        p.SeqY1 = {100, 0, 0};
        p.SeqY2 = {0, 100, 100};
    }
    // The edit left as the user leaves it.
    static void Leave(QDialog& dialog, int id)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        // sendEvent returns after the edit has handled the event, so the chart can be checked on
        // the next line.
        QApplication::sendEvent(On(dialog, id), &out);
    }
    static QList<QPointF> Line(QPointF start, QPointF end) { return {start, end}; }
};

TEST_F(SequencerDialog, AValueOutOfRangeLeavesTheChartAndTheCorrectionRedrawsAllThree)
{
    Open(looptype::FlexPid, Page::IDC_SEQUENCERS, SetUpSequences,
         [&](CVN36CLoopDialog& dialog) {
             EXPECT_EQ(dialog.windowTitle(), "Sequencer Configuration");
             CSequenceChart* chart = static_cast<D&>(dialog).Chart();
             EXPECT_EQ(On(dialog, D::kEndX[0])->text(), "40.00");
             EXPECT_EQ(chart->Shown(0), Line({0, 100}, {40, 0}));
             EXPECT_EQ(chart->Shown(1), Line({33, 0}, {66, 100}));
             Type(dialog, D::kEndX[0], "120");
             Leave(dialog, D::kEndX[0]);
             EXPECT_EQ(chart->Shown(0), Line({0, 100}, {40, 0})) << "not drawn while a value is above 100";
             // Another sequence's valid change waits for the correction too.
             Type(dialog, D::kEndY[1], "50");
             // 50 is in range, but the first sequence's end is still 120, so the second line keeps
             // its old end of 100.
             Leave(dialog, D::kEndY[1]);
             EXPECT_EQ(chart->Shown(1), Line({33, 0}, {66, 100}));
             // 100 itself is still a percentage: the limit belongs to the range.
             Type(dialog, D::kEndX[0], "100");
             Leave(dialog, D::kEndX[0]);
             EXPECT_EQ(chart->Shown(0), Line({0, 100}, {100, 0}));
             // Only the first sequence's edit was left just now, yet the 50 typed earlier appears,
             // since one valid set of twelve redraws every line.
             EXPECT_EQ(chart->Shown(1), Line({33, 0}, {66, 50}));
             EXPECT_EQ(chart->Shown(2), Line({66, 0}, {100, 100}));
             testsupport::screenshot(&dialog, QStringLiteral("vn36c-sequencer"));
             Press(dialog, CVN36CLoopDialog::IDC_OK);
             return dialog.result();
         },
         [](Page& page) {
             const FlexLoopParams& p = page.Data().m_params[0];
             // OK carries over the corrected 100 and not the 120 typed before it.
             EXPECT_EQ(p.SeqX2, (std::array<float, 3>{100, 66, 100}));
             EXPECT_EQ(p.SeqY2, (std::array<float, 3>{0, 50, 100}));
             EXPECT_EQ(p.SeqX1, (std::array<float, 3>{0, 33, 66}));
         });
}

TEST_F(SequencerDialog, AnEmptiedEditShowsItsValueAgainAndCancelKeepsTheFields)
{
    Open(looptype::FlexPid, Page::IDC_SEQUENCERS, SetUpSequences,
         [&](CVN36CLoopDialog& dialog) {
             QLineEdit* start = On(dialog, D::kStartX[1]);
             start->setFocus();
             start->selectAll();
             QTest::keyClick(start, Qt::Key_Delete);
             EXPECT_EQ(start->text(), "");
             Leave(dialog, D::kStartX[1]);
             // Leaving the empty edit neither stores 0 nor keeps it blank; the 33 it stood for is
             // written back with two decimals.
             EXPECT_EQ(start->text(), "33.00");
             Type(dialog, D::kStartY[2], "75.5");
             Leave(dialog, D::kStartY[2]);
             EXPECT_EQ(static_cast<D&>(dialog).Chart()->Shown(2), Line({66, 75.5}, {100, 100}));
             Press(dialog, CVN36CLoopDialog::IDC_CANCEL);
             return dialog.result();
         },
         [](Page& page) {
             // The third start is still 0 although the chart had drawn 75.5, so the dialog works
             // on values of its own until OK.
             EXPECT_EQ(page.Data().m_params[0].SeqY1, (std::array<float, 3>{100, 0, 0}));
             EXPECT_EQ(page.Data().m_params[0].SeqX1, (std::array<float, 3>{0, 33, 66}));
         });
}

} // namespace
