// The setpoints page (its grid's name checks, Escape, Apply while invalid, a value and measure saved,
// the page on its own) and the start/stop loops page (a typed name of another loop, times out of
// range, the loop's own output saved) in the shipped sheet.
#include "CComboBox.h"
#include "CConfigImage.h"
#include "CPointComboBox.h"
#include "CRangeNumericEdit.h"
#include "CSpreadSheet.h"
#include "CVN36CPropertySheet.h"
#include "CVN36CSSLoopPpg.h"
#include "CVN36CSetPoints.h"
#include "GridInput.h"
#include "Screenshot.h"
#include "SheetPages.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vn36c;

namespace {

// Each test hands Run a function that works one page of the real property sheet and ends by
// pressing OK or Cancel. What was saved is then checked in the stored images and tables after Run
// returns, or by a second Run that shows the page again. The helpers stand in for the user: they
// send keys and signals, so the grid and the controls go through their normal event handling.
class LoopPages : public VN36CTest {
protected:
    // The shipped sheet on the page of that index; the steps work it.
    template <class PageType> void Run(int index, std::function<void(CVN36CPropertySheet&, PageType&)> steps)
    {
        // Ends the current context and begins a new one, so a test can call Run twice and the
        // second sheet starts from what the first one stored.
        m_context.End();
        Begin();
        // Counted so that a screen which shows no sheet, and so never runs the steps, fails the
        // test.
        int sheets = 0;
        Drive([&](QDialog& shown) {
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            if (!sheet)
                return shown.result();
            ++sheets;
            auto* page = static_cast<PageType*>(sheet->Page(index));
            EXPECT_TRUE(sheet->SetActivePage(page));
            // The grid's editors open only in an active window.
            Activate(*sheet);
            steps(*sheet, *page);
            // The result was set by the button the steps pressed.
            return sheet->result();
        });
        EXPECT_EQ(RunConfigurationScreen(context()), 0);
        EXPECT_EQ(sheets, 1);
        // The callback refers to locals of this call and must not stay installed after it returns.
        pluginkit::SetModalDriver({});
    }
    static void Activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        // Activation arrives from the window system some time after the request, so the keys have
        // to wait for it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static QString Cell(pluginkit::CSpreadSheet& grid, int col, int row)
    {
        // Reading a cell moves the grid's current column and row. Rows count from 1, so row 2 is
        // m_points[1].
        grid.SetCol(col);
        grid.SetRow(row);
        return grid.Text();
    }
    // Opens the cell's editor with a first key, replaces its text and ends with the key.
    static void Type(pluginkit::CSpreadSheet& grid, int col, int row, const QString& text, Qt::Key end = Qt::Key_Return)
    {
        grid.SetActiveCell(col, row);
        grid.Table()->setFocus(Qt::OtherFocusReason);
        // Any key opens the editor; the 'x' it leaves there is wiped along with the rest before
        // the wanted text is typed.
        QTest::keyClick(grid.Table(), 'x');
        auto* edit = plugintest::OpenEditor<QLineEdit>(grid);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // An empty text leaves the cell empty, which is how the empty-name case is entered.
        if (!text.isEmpty())
            QTest::keyClicks(edit, text);
        // Return commits the text, Escape drops it.
        QTest::keyClick(edit, end);
        plugintest::Settle();
    }
    static void TypeLoopName(CVN36CSSLoopPpg& page, const QString& text)
    {
        QLineEdit* name = page.Control<QComboBox>(CVN36CSSLoopPpg::IDC_NAMES)->lineEdit();
        name->setText(text);
        // QLineEdit does not emit textEdited for setText, so the signal is sent by hand. The
        // focus-out event then ends the edit as the Tab key would.
        emit name->textEdited(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(name, &out);
    }
};

constexpr int kNameCol = CVN36CSetPoints::kNameColumn;
constexpr int kValueCol = CVN36CSetPoints::kValueColumn;
constexpr int kUnitCol = CVN36CSetPoints::kUnitColumn;

// Each refused name is followed by Apply, which must be refused too, and then by a good name that
// makes the page valid again, so the next case starts clean. The accepted names come last, because
// the final one is what OK saves.
TEST_F(LoopPages, SetpointNamesAreCheckedWhenTheirCellIsLeft)
{
    Run<CVN36CSetPoints>(page::Setpoints, [&](CVN36CPropertySheet& sheet, CVN36CSetPoints& page) {
        pluginkit::CSpreadSheet& grid = *page.Grid();
        EXPECT_EQ(Cell(grid, kNameCol, 1), "Setpoint_1");
        EXPECT_EQ(Cell(grid, kUnitCol, 1), "[default] Not Assigned");
        // "Setpoint_1" typed into row 1 is the cell's own name and must not count as a duplicate,
        // whereas "Setpoint_2" belongs to another row.
        const struct {
            const char* typed;
            const char* message; // none: accepted
        } cases[] = {
            {"", "Setpoint name cannot be empty"},
            {"Setpoint_2", "Duplicate name entered for Setpoint"},
            {"Digital_Input_1", "Error: Entered name already exists in another page"},
            {"Setpoint_1", nullptr},
            {"  Supply SP ", nullptr},
        };
        for (const auto& c : cases) {
            // Cleared for each case, so the comparison below sees this case's messages alone and
            // fails on an extra one as well as on a missing one.
            messages().clear();
            Type(grid, kNameCol, 1, QLatin1String(c.typed));
            EXPECT_EQ(messages().texts(), c.message ? QStringList{QLatin1String(c.message)} : QStringList{})
                << c.typed;
            EXPECT_EQ(page.IsInvalid(), c.message != nullptr) << c.typed;
            if (c.message) {
                messages().clear();
                sheet.Button(pluginkit::ID_APPLY_NOW)->click();
                EXPECT_EQ(messages().texts(), QStringList({"Setpoints's   Data  is  Invalid"})) << c.typed;
                // The cell is open again: a good name mends it.
                QLineEdit* edit = plugintest::OpenEditor<QLineEdit>(grid);
                ASSERT_NE(edit, nullptr) << c.typed;
                messages().clear();
                edit->selectAll();
                QTest::keyClicks(edit, "Setpoint_1");
                QTest::keyClick(edit, Qt::Key_Return);
                plugintest::Settle();
                EXPECT_FALSE(page.IsInvalid()) << c.typed;
                EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
            }
        }
        EXPECT_EQ(Cell(grid, kNameCol, 1), "Supply SP") << "trimmed";
        // From here on the list holds only what OK reports, and the check after Run expects
        // nothing.
        messages().clear();
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    nametables::UserAttributeTable table(Db(), VN36C());
    // Entry 91 of the user attribute table is where the first setpoint's name is stored; the
    // measure test below finds its unit in the same entry.
    EXPECT_EQ(table.Entry(91)->name, "Supply SP");
}

// A cell edited as the user usually edits one, a double click, typing and Enter, changes the page:
// OK stores it, and the sheet opened again shows it.
TEST_F(LoopPages, ASetpointCellEditedInItsEditorIsStoredByOk)
{
    // `typed` is what the cell shows until the sheet closes, `shown` what it shows when opened
    // again: values come back with four decimals, 38.5 as 38.5000, names as they were typed.
    const struct {
        int col, row;
        const char* typed;
        const char* shown;
    } cases[] = {
        {kValueCol, 3, "38.5", "38.5000"},
        {kNameCol, 3, "Frost Limit", "Frost Limit"},
        {kValueCol, 7, "-12", "-12.0000"},
    };
    Run<CVN36CSetPoints>(page::Setpoints, [&](CVN36CPropertySheet& sheet, CVN36CSetPoints& page) {
        for (const auto& c : cases) {
            // A failed assertion leaves this lambda early, before OK is pressed, so nothing half
            // edited is stored by it.
            ASSERT_TRUE(plugintest::EditCellByDoubleClick(*page.Grid(), c.col, c.row, QLatin1String(c.typed)))
                << c.typed;
            EXPECT_EQ(Cell(*page.Grid(), c.col, c.row), c.typed);
        }
        // Apply becomes available only if the edits reached the page as changes and not just the
        // grid's cells.
        EXPECT_TRUE(sheet.IsApplyEnabled());
        messages().clear();
        QTest::mouseClick(sheet.Button(pluginkit::IDOK_BUTTON), Qt::LeftButton);
    });
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    // A second sheet in a new context, so the texts come from storage and not from the first grid.
    Run<CVN36CSetPoints>(page::Setpoints, [&](CVN36CPropertySheet& sheet, CVN36CSetPoints& page) {
        for (const auto& c : cases)
            EXPECT_EQ(Cell(*page.Grid(), c.col, c.row), c.shown) << c.typed;
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
}

// The editor already holds another text when Escape is pressed. The old name must return without a
// name check, so there is no message and the page stays valid.
TEST_F(LoopPages, EscapeInANameCellRestoresTheTextEditingBeganWith)
{
    Run<CVN36CSetPoints>(page::Setpoints, [&](CVN36CPropertySheet& sheet, CVN36CSetPoints& page) {
        pluginkit::CSpreadSheet& grid = *page.Grid();
        Type(grid, kNameCol, 3, "Changed", Qt::Key_Escape);
        EXPECT_EQ(Cell(grid, kNameCol, 3), "Setpoint_3");
        EXPECT_FALSE(page.IsInvalid());
        EXPECT_EQ(messages().count(), 0);
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
}

// The value is typed first and the measure given afterwards, so 68 counts as degrees F. It is
// stored in degrees C: (68 - 32) * 5 / 9 = 20.
TEST_F(LoopPages, AValueAndAMeasureAreSavedInTheNativeUnit)
{
    Run<CVN36CSetPoints>(page::Setpoints, [&](CVN36CPropertySheet& sheet, CVN36CSetPoints& page) {
        pluginkit::CSpreadSheet& grid = *page.Grid();
        Type(grid, kNameCol, 1, "Supply SP");
        Type(grid, kValueCol, 1, "68");
        // The measure goes to the row of the active cell, so row 1 is made active before one is
        // picked.
        grid.SetActiveCell(kNameCol, 1);
        auto* measures = page.Control<pluginkit::CComboBox>(CVN36CSetPoints::IDC_MEASURES);
        const int temperature = measures->findText("Temperature");
        ASSERT_GE(temperature, 0);
        measures->setCurrentIndex(temperature);
        // setCurrentIndex does not emit activated, the signal of a user's pick, so it is sent
        // here.
        emit measures->activated(temperature);
        EXPECT_EQ(Cell(grid, kUnitCol, 1), "[default] Deg F");
        EXPECT_TRUE(page.Control<QPushButton>(CVN36CSetPoints::IDC_ADVANCED)->isEnabled());
        EXPECT_TRUE(page.Control<QPushButton>(CVN36CSetPoints::IDC_CLOSE)->isHidden()) << "the sheet's buttons serve";
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-setpoints"));
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    // A tolerance and not equality, since the stored float has been through the unit conversion.
    EXPECT_NEAR(pluginkit::CConfigImage::FV(VN36C(), "SetPoint_Config").Float("Setpoint1"), 20.0f, 1e-4);
    nametables::UserAttributeTable table(Db(), VN36C());
    EXPECT_EQ(table.Entry(91)->unit, 62) << "degrees C, the measure's native unit";
}

// The same page can be shown in a dialog of its own, with its own buttons in place of the sheet's.
// A change made there must reach the page's data and the context, and the sheet's OK must then
// store it.
TEST_F(LoopPages, TheSetpointsPageOnItsOwnClosesWithAChange)
{
    Run<CVN36CSetPoints>(page::Setpoints, [&](CVN36CPropertySheet& sheet, CVN36CSetPoints& page) {
        // Takes the place of Run's callback, because the next modal dialog is the page's own
        // window and not a sheet. Run clears it at the end.
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            EXPECT_EQ(shown.windowTitle(), "Setpoints");
            // The grid needs an active window here too, and this dialog is a new one.
            Activate(shown);
            EXPECT_FALSE(shown.findChild<QPushButton*>("204")->isHidden());
            EXPECT_FALSE(shown.findChild<QPushButton*>("243")->isHidden());
            EXPECT_TRUE(shown.findChild<QPushButton*>("205")->isHidden());
            Type(*page.Grid(), kValueCol, 2, "12.5");
            shown.findChild<QPushButton*>("204")->click();
            return shown.result();
        });
        sheet.EditPointsModal(pointkind::Setpoint);
        EXPECT_EQ(context().m_bConfigChanged, 1);
        // Row 2 of the grid, still as the text that was typed; it becomes a number when the sheet
        // saves it.
        EXPECT_EQ(page.Data().m_points[1].value, "12.5");
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    EXPECT_FLOAT_EQ(pluginkit::CConfigImage::FV(VN36C(), "SetPoint_Config").Float("Setpoint2"), 12.5f);
}

// A typed name does one of three things: a new name renames the current loop, a name of another
// loop shows that loop, and a name used on another page is refused.
TEST_F(LoopPages, TypingAnotherLoopsNameShowsThatLoop)
{
    // Loop 3 gets its name in storage before the sheet opens, so the page knows it from the start.
    EditStored(VN36C(), pluginkit::ImageKind::FV, "Object_Name_Table",
               [](pluginkit::CConfigImage& names) { names.SetText("SSControlLoopName_3", "Return Fan"); });
    Run<CVN36CSSLoopPpg>(page::StartStopLoops, [&](CVN36CPropertySheet& sheet, CVN36CSSLoopPpg& page) {
        EXPECT_EQ(page.Control<QLabel>(CVN36CSSLoopPpg::IDC_LABEL)->text(), "Loop #1");
        TypeLoopName(page, "Supply Fan");
        EXPECT_EQ(page.Data().m_loops[0].name, "Supply Fan");
        TypeLoopName(page, "Return Fan");
        // CurrentLoop counts from 0 and the label from 1, so index 2 is "Loop #3".
        EXPECT_EQ(page.CurrentLoop(), 2);
        EXPECT_EQ(page.Control<QLabel>(CVN36CSSLoopPpg::IDC_LABEL)->text(), "Loop #3");
        EXPECT_EQ(page.Data().m_loops[0].name, "Supply Fan") << "loop 1 keeps its name";
        EXPECT_EQ(page.Data().m_loops[2].name, "Return Fan");
        messages().clear();
        TypeLoopName(page, "Digital_Output_1");
        EXPECT_EQ(messages().texts(), QStringList({"Error: Entered name already exists in another page"}));
        // The refused text must not get into the data: the loop on view keeps the name it had, and
        // loop 2, which was never shown, keeps its default.
        EXPECT_EQ(page.Data().m_loops[2].name, "Return Fan");
        EXPECT_EQ(page.Data().m_loops[1].name, "SSControlLoopName_2");
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
}

// Leaving the page runs the range checks: a bypass time of 1081 and a minimum on time of 255 hold
// the page, a minimum off time of 254 lets it go.
TEST_F(LoopPages, TimesOutOfRangeKeepTheStartStopPage)
{
    Run<CVN36CSSLoopPpg>(page::StartStopLoops, [&](CVN36CPropertySheet& sheet, CVN36CSSLoopPpg& page) {
        const struct {
            int edit;
            const char* text;
            bool leaves;
        } cases[] = {{CVN36CSSLoopPpg::IDC_BYPASS_TIME, "1081", false},
                     {CVN36CSSLoopPpg::IDC_MIN_ON, "255", false},
                     {CVN36CSSLoopPpg::IDC_MIN_OFF, "254", true}};
        for (const auto& c : cases) {
            // The three edits are set to 0 for each case, so only the one under test can be out of
            // range and one message is expected.
            for (int id : {CVN36CSSLoopPpg::IDC_BYPASS_TIME, CVN36CSSLoopPpg::IDC_MIN_ON, CVN36CSSLoopPpg::IDC_MIN_OFF})
                page.Control<QLineEdit>(id)->setText("0");
            page.Control<QLineEdit>(c.edit)->setText(QLatin1String(c.text));
            messages().clear();
            // Called directly: its result says whether the sheet may leave the page.
            EXPECT_EQ(page.OnKillActive(), c.leaves) << c.text;
            EXPECT_EQ(messages().count(), c.leaves ? 0 : 1) << c.text;
        }
        // The last case was accepted, so its value has moved from the edit into the loop's record.
        EXPECT_EQ(page.Data().m_loops[0].minOffTime, 254);
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
}

// Choices made in the controls of the start/stop page are followed through OK into the two stored
// images, one for the loop's output and one for its parameters.
TEST_F(LoopPages, TheLoopsOwnOutputAndItsTimesAreSaved)
{
    Run<CVN36CSSLoopPpg>(page::StartStopLoops, [&](CVN36CPropertySheet& sheet, CVN36CSSLoopPpg& page) {
        auto* output = page.Control<CPointComboBox>(CVN36CSSLoopPpg::IDC_OUTPUT);
        const int own = output->FindItem(kOwnStartStopOutput);
        ASSERT_GE(own, 0) << "the loop's own point is offered";
        output->setCurrentIndex(own);
        // Changing the index from code is not a user's pick, so the handler is called directly to
        // take the choice over.
        output->OnSelChange();
        page.Control<QRadioButton>(CVN36CSSLoopPpg::IDC_LAST_ONE_WINS)->click();
        page.Control<QLineEdit>(CVN36CSSLoopPpg::IDC_MIN_ON)->setText("5");
        page.Control<QLineEdit>(CVN36CSSLoopPpg::IDC_BYPASS_TIME)->setText("120");
        testsupport::screenshot(page.Window()->window(), QStringLiteral("vn36c-start-stop"));
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    // The loop's own output is stored as 255 in this byte.
    EXPECT_EQ(pluginkit::CConfigImage::FV(VN36C(), "Start_Stop_Config1").Byte("DigitalOutSS"), 255);
    const pluginkit::CConfigImage parameters = pluginkit::CConfigImage::FV(VN36C(), "Start_Stop_Parameters");
    // The names ending in _1 belong to the first loop, the one shown when the page opens.
    EXPECT_EQ(parameters.Byte("Override_Priority_1"), 1);
    EXPECT_EQ(parameters.Byte("MinOnTime_1"), 5);
    EXPECT_EQ(parameters.Word("BypassTime_1"), 120);
}

} // namespace
