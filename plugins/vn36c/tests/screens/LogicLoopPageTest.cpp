// The logic loops page in the configuration sheet: the blocks of a stored loop with their colours, tips
// and pin markers, the outputs a block comes into use with, names typed in the loop-name box, a remote
// output given up in the OR output box, and what OK stores.
#include "CCommandButton.h"
#include "CConfigImage.h"
#include "CFilledButton.h"
#include "CIndexData.h"
#include "CPointComboBox.h"
#include "CVN36CLogicLoopPage.h"
#include "CVN36CPropertySheet.h"
#include "Screenshot.h"
#include "SheetPages.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

using namespace vn36c;

namespace {

using Page = CVN36CLogicLoopPage;

// Fixture that runs the whole configuration sheet. A test may first edit the stored images, then
// works the page inside Run, and after OK reads the images back to see what was stored.
class LogicLoopPage : public VN36CTest {
protected:
    void Run(std::function<void(CVN36CPropertySheet&, Page&)> steps)
    {
        int sheets = 0;
        Drive([&](QDialog& shown) {
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            // The driver is called for other dialogs too. Those are passed over with the result
            // they have, and the count below makes sure the sheet itself came up exactly once.
            if (!sheet)
                return shown.result();
            ++sheets;
            auto* page = static_cast<Page*>(sheet->Page(page::LogicLoops));
            EXPECT_TRUE(sheet->SetActivePage(page));
            steps(*sheet, *page);
            // The steps end the sheet by clicking OK or Cancel, and the result that click set is
            // handed back.
            return sheet->result();
        });
        EXPECT_EQ(RunConfigurationScreen(context()), 0);
        EXPECT_EQ(sheets, 1);
        // The driver refers to sheets and steps, which are gone once this returns.
        pluginkit::SetModalDriver({});
    }
    // Stored loops count from 1: Logic_Configuration1 is m_loops[0] on the page.
    void EditLoop(int n, const std::function<void(pluginkit::CConfigImage&)>& edit)
    {
        EditStored(VN36C(), pluginkit::ImageKind::FV, QStringLiteral("Logic_Configuration%1").arg(n), edit);
    }
    QString Name(short tableId, std::uint16_t index) { return Table(tableId).GetPointName(index); }
    // Asks for the marker's own hidden flag, which does not depend on whether the window around it
    // is on screen.
    static bool Shown(Page& page, int marker) { return !page.Marker(marker)->isHidden(); }
    static QString Tip(Page& page, int id)
    {
        // Block buttons and pin markers share one range of ids here: an id with no button is taken
        // as a marker's.
        QWidget* button = page.BlockButton(id);
        return button ? button->toolTip() : page.Marker(id)->toolTip();
    }
    // White is the colour of a configured block; one that is not configured has the button face
    // colour.
    static bool White(Page& page, int id) { return page.BlockButton(id)->GetBackColor() == pluginkit::OleColour(255, 255, 255); }
    // The OR output box's item of that code chosen as the user chooses it.
    static void Choose(CPointComboBox& box, std::uint16_t code)
    {
        const int position = box.FindItem(code);
        ASSERT_GE(position, 0) << code;
        box.setCurrentIndex(position);
        box.OnSelChange();
    }
};

TEST_F(LogicLoopPage, AStoredLoopsBlocksTipsAndMarkers)
{
    // ACDO1 is complete, ACDO2 lacks its second input, AND1 leaves its first input empty and AND3
    // is not touched. No output is written, so those found later come from the blocks being in
    // use.
    EditLoop(1, [](pluginkit::CConfigImage& image) {
        image.SetWord("ACDO1_AI1", 1);
        image.SetWord("ACDO1_AI2", 2);
        image.SetByte("ACDO1_Operator", 1);
        image.SetWord("ACDO2_AI1", 3);
        image.SetWord("AND1_DI2", 1);
        image.SetWord("AND1_DI3", 2);
        image.SetByte("AND1_DI3_Neg", 1);
        image.SetWord("OR_DI1", 259);
        image.SetWord("OR_DI2", 1);
        image.SetWord("OR_DI3", 2);
        image.SetWord("DCAO_DI", 1);
        image.SetWord("DCAO_AI1", 1);
        image.SetWord("DCAO_AI2", 2);
    });
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        EXPECT_EQ(page.Control<QLabel>(Page::IDC_LOOP_NUMBER)->text(), "Loop # 1");
        EXPECT_EQ(page.Control<QComboBox>(Page::IDC_LOOP_NAMES)->lineEdit()->maxLength(), 18);
        // Names are read from the tables, so the expected tips follow whatever the points are
        // called.
        const QString a1 = Name(table::AnalogPoints, 1), a2 = Name(table::AnalogPoints, 2);
        const QString d1 = Name(table::DigitalPoints, 1), d2 = Name(table::DigitalPoints, 2);

        EXPECT_TRUE(White(page, Page::IDC_ACDO1));
        EXPECT_EQ(Tip(page, Page::IDC_ACDO1), "if " + a1 + " < " + a2);
        // Markers 1036 and 1037 are ACDO1's inputs and 1038 its output. ACDO2 has 1039 to 1041 in
        // the same order.
        EXPECT_TRUE(Shown(page, 1036) && Shown(page, 1037) && Shown(page, 1038));
        EXPECT_EQ(Tip(page, 1037), a2);
        // One analog input: one marker, no output, unconfigured.
        EXPECT_FALSE(White(page, Page::IDC_ACDO2));
        EXPECT_EQ(page.BlockButton(Page::IDC_ACDO2)->GetBackColor(), pluginkit::kButtonFaceColour);
        EXPECT_EQ(Tip(page, Page::IDC_ACDO2), "UNCONFIGURED");
        EXPECT_TRUE(Shown(page, 1039));
        EXPECT_FALSE(Shown(page, 1040));
        EXPECT_FALSE(Shown(page, 1041));
        // The empty first input is left out of the tip and has no marker (1045), while the negated
        // third one carries its "!" in both places.
        EXPECT_EQ(Tip(page, Page::IDC_AND1), "if " + d1 + " AND !" + d2);
        EXPECT_FALSE(Shown(page, 1045));
        EXPECT_EQ(Tip(page, 1047), "!" + d2);
        EXPECT_TRUE(Shown(page, 1051));
        EXPECT_EQ(Tip(page, Page::IDC_OR), "if " + Name(table::DigitalPoints, 259) + " OR " + d1 + " OR " + d2);
        EXPECT_EQ(Tip(page, Page::IDC_DCAO), "if " + d1 + " Then " + a1 + " else " + a2);
        EXPECT_TRUE(Shown(page, 1067) && Shown(page, 1065) && Shown(page, 1066));
        EXPECT_EQ(Tip(page, Page::IDC_AND3), "UNCONFIGURED");
        EXPECT_FALSE(Shown(page, 1053));

        // Both blocks are in use: each drives its loop's own point, shown in its box.
        EXPECT_EQ(page.Loop().orBlock.output, kOwnOutputIndex);
        EXPECT_EQ(page.Loop().dcao.output, kOwnOutputIndex);
        EXPECT_EQ(page.OrOutputBox()->currentText(), "Logic_Loop_1_DO");
        EXPECT_EQ(page.DcaoOutputBox()->currentText(), "Logic_Loop_1_AO");
        EXPECT_EQ(page.OrOutputBox()->FindItem(0), -1) << "no UNCONFIGURED while the block drives its point";
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-logic-loops"));

        // The last OR input gone: the loop drives nothing.
        CIndexData digital = Table(table::DigitalPoints);
        for (std::uint16_t& input : page.Loop().orBlock.inputs) {
            // The reference goes together with the input, or the table would go on counting a
            // reader that no longer exists.
            digital.RemoveReference(&input);
            input = 0;
        }
        // The inputs were changed behind the page's back, so it has to be told to work out
        // outputs, colours and boxes again.
        page.RefreshBlocks();
        EXPECT_EQ(page.Loop().orBlock.output, 0);
        EXPECT_EQ(page.OrOutputBox()->currentText(), "UNCONFIGURED");
        EXPECT_FALSE(White(page, Page::IDC_OR));
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const pluginkit::CConfigImage stored = pluginkit::CConfigImage::FV(VN36C(), "Logic_Configuration1");
    EXPECT_EQ(stored.Byte("OR_DO"), 0);
    // The loop's own output is stored as 255, and an output not in use as 0, as OR_DO shows after
    // its inputs went.
    EXPECT_EQ(stored.Byte("DCAO_AO"), 255);
    EXPECT_EQ(stored.Word("OR_DI1"), 0);
    EXPECT_EQ(stored.Word("AND1_DI3"), 2);
}

// A loop renamed in the box and left for another page at once: that page's lists show its output by
// the new name.
TEST_F(LogicLoopPage, ARenamedLoopsOutputIsListedByItsNewNameOnTheOtherPages)
{
    // One OR input puts the block in use, and with it the loop's digital output.
    EditLoop(1, [](pluginkit::CConfigImage& image) { image.SetWord("OR_DI1", 1); });
    // Start/stop loop 1 is bypassed by the logic loop's digital output.
    std::uint16_t output = 0;
    // This first run just finds the output's index, needed for the stored start/stop loop below.
    // It ends with Cancel so that nothing is stored.
    Run([&](CVN36CPropertySheet& sheet, Page&) {
        output = Table(table::DigitalPoints).GetPointIndex(category::LogicDigitalOutputs, 0);
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
    ASSERT_NE(output, 0);
    EditStored(VN36C(), pluginkit::ImageKind::FV, "Start_Stop_Config1",
               [&](pluginkit::CConfigImage& image) { image.SetWord("BypassSS", output); });
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        QLineEdit* edit = page.Control<QComboBox>(Page::IDC_LOOP_NAMES)->lineEdit();
        edit->setText("Pumps");
        // setText does not send textEdited, so the signal is sent by hand. No focus change
        // follows: leaving the page has to be enough for the new name to be taken.
        emit edit->textEdited("Pumps");
        CVN36CPage* startStop = sheet.Page(page::StartStopLoops);
        ASSERT_TRUE(sheet.SetActivePage(startStop));
        auto* bypass = startStop->Window()->findChild<QComboBox*>("1223");
        ASSERT_NE(bypass, nullptr);
        QStringList items;
        for (int i = 0; i < bypass->count(); ++i)
            items << bypass->itemText(i);
        EXPECT_TRUE(items.filter("Pumps").size() > 0) << items.join('|').toStdString();
        // The old name must be gone as well: a list that merely gained the new one would fail
        // here.
        EXPECT_TRUE(items.filter("Logic_Loop_1").isEmpty()) << items.join('|').toStdString();
        EXPECT_EQ(page.Data().m_loops[0].name, "Pumps");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    EXPECT_EQ(pluginkit::CConfigImage::FV(VN36C(), "Object_Name_Table").Text("LogicLoopName_1"), "Pumps");
}

TEST_F(LogicLoopPage, NamesTypedInTheBox)
{
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        QComboBox* names = page.Control<QComboBox>(Page::IDC_LOOP_NAMES);
        QLineEdit* edit = names->lineEdit();
        // Types a name and leaves the box, the step that makes the page act on it.
        const auto type = [&](const QString& text) {
            edit->setText(text);
            emit edit->textEdited(text);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &out);
        };
        names->setCurrentIndex(1);
        // Setting the index in code does not send activated, which a user's choice would.
        emit names->activated(1);
        EXPECT_EQ(page.CurrentLoop(), 1);
        type("Logic_Loop_7");
        EXPECT_EQ(page.CurrentLoop(), 6) << "another loop's name shows that loop";
        EXPECT_EQ(page.Control<QLabel>(Page::IDC_LOOP_NUMBER)->text(), "Loop # 7");
        // Typing loop 7's name moved to that loop and did not rename loop 2, the one shown before.
        EXPECT_EQ(page.Data().m_loops[1].name, "Logic_Loop_2");

        // A blank name is refused and the box goes back to the loop's name; blanks around a real
        // name are cut off.
        type("   ");
        EXPECT_EQ(edit->text(), "Logic_Loop_7");
        type("  Pumps  ");
        EXPECT_EQ(page.Data().m_loops[6].name, "Pumps");
        EXPECT_EQ(names->itemText(6), "Pumps");
        // Empties the record so that the check below sees just the message for this name.
        messages().clear();
        // The word the lists use for no point is refused as a name already taken, and the loop
        // stays "Pumps".
        type("UNCONFIGURED");
        EXPECT_EQ(messages().texts(), QStringList("Error: Entered name already exists in another page"));
        EXPECT_EQ(page.Data().m_loops[6].name, "Pumps");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    EXPECT_EQ(pluginkit::CConfigImage::FV(VN36C(), "Object_Name_Table").Text("LogicLoopName_7"), "Pumps");
}

TEST_F(LogicLoopPage, ARemoteOutputGivenUpIsFreeAgain)
{
    Run([&](CVN36CPropertySheet& sheet, Page& page) {
        CRemoteOutputTable& remote = sheet.RemoteDigitalOutputs();
        remote.SetEntry({8, QStringLiteral("FCU_1"), QStringLiteral("nviDlcShed"), 95});
        remote.SetConfigured(8, 1);
        // Remote outputs have codes from kFirstRemoteDigitalOutput on, so table entry 8 is that
        // code plus 8.
        page.SetOrOutput(kFirstRemoteDigitalOutput + 8);
        page.RefreshBlocks();
        EXPECT_EQ(page.OrOutputBox()->currentText(), remote.DisplayName(8));
        // Code 0 is the UNCONFIGURED item, offered here because the block drives a remote output
        // and not its own point.
        Choose(*page.OrOutputBox(), 0);
        EXPECT_EQ(page.Loop().orBlock.output, 0);
        // Giving the output up has to clear the table entry too, both its flag and its nv name, or
        // entry 8 would stay taken with no loop driving it.
        EXPECT_FALSE(remote.IsConfigured(8));
        EXPECT_EQ(remote.Entry(8).nv, "UNCONFIGURED");
        EXPECT_EQ(page.OrOutputBox()->currentText(), "UNCONFIGURED");

        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
}

} // namespace
