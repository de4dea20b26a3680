// The Neuron ID dialog and field, the device status grid with Create Network and the offline list
// with its printed report, against simulated devices on virtual time.
#include "../../tests/CommissioningFixture.h"

#include "CAssignIDDlg.h"
#include "CListCtrl.h"
#include "CNeuronIDEdit.h"
#include "COfflineDeviceStatusDlg.h"
#include "COnlineDeviceStatusDlg.h"
#include "CProgressBox.h"
#include "CSpreadSheet.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "DeviceStatusStrings.h"
#include "IProgressObserver.h"
#include "MessageBox.h"
#include "Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using commissioningtest::CommissioningTest;

namespace {

// Drives the Neuron ID field, the assign dialog, the status grid and the offline report through
// their widgets, mostly looked up by object name. The fixtures describe simulated devices in a
// site text; the pin tests advance m_clock instead of waiting, so ticks and service pins come in a
// fixed order. Results are read from the widgets, the Controllers table and the recorded messages.
// Printed output goes to a recording canvas or through pdfText, which runs pdftotext and returns
// an empty string if that fails to start or takes over 30 seconds.
QString pdfText(const QString& pdf)
{
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    if (!text.waitForFinished(30000))
        return {};
    return QString::fromUtf8(text.readAllStandardOutput());
}

// ---------------------------------------------------------------------------------------------
// The Neuron ID field

TEST(NeuronIDEdit, DigitsTypeOverInPlaceAndTheCaretStepsOverTheDashes)
{
    CNeuronIDEdit field;
    EXPECT_EQ(field.text(), "00-00-00-00-00-00");
    // Twelve digits and five dashes.
    EXPECT_EQ(field.maxLength(), 17);
    field.SetNeuronID("4a5");
    EXPECT_EQ(field.text(), "4A-50-00-00-00-00") << "missing digits show as 0, letters in upper case";
    EXPECT_EQ(field.GetNeuronIDDigits(), "4A5000000000");

    field.SetNeuronID({});
    // The digits sit at positions 0, 1, 3, 4, 6 and 7 of the text. After the sixth the caret would
    // stand at 8, a dash, and so moves on to 9.
    QTest::keyClicks(&field, "04a5c1");
    EXPECT_EQ(field.text(), "04-A5-C1-00-00-00");
    EXPECT_EQ(field.CaretPosition(), 9) << "the dash after the third pair is stepped over";
    EXPECT_EQ(field.selectedText(), "0") << "the character at the caret is selected";

    // The caret starts at 9. Going left it skips the dashes at 8 and 5, and going right it skips
    // them again, which brings it back to 9, where the next checks expect it.
    const struct {
        Qt::Key key;
        int caretAfter;
    } steps[] = {{Qt::Key_Left, 7}, {Qt::Key_Left, 6}, {Qt::Key_Left, 4}, {Qt::Key_Right, 6}, {Qt::Key_Right, 7},
                 {Qt::Key_Right, 9}};
    for (const auto& step : steps) {
        QTest::keyClick(&field, step.key);
        EXPECT_EQ(field.CaretPosition(), step.caretAfter) << step.key;
    }
    // G is the first letter that is not a hexadecimal digit. Neither the text nor the caret may
    // react to these keys.
    for (Qt::Key ignored : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_G}) {
        QTest::keyClick(&field, ignored);
        EXPECT_EQ(field.text(), "04-A5-C1-00-00-00") << ignored;
        EXPECT_EQ(field.CaretPosition(), 9) << ignored;
    }
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "04-A5-C1-00-00-00") << "no pasting, no cutting";

    // From position 9 there is room for six digits, so 000501 fills the last three pairs and FFFF
    // is dropped. The caret rests at 17, behind the last digit.
    QTest::keyClicks(&field, "000501FFFF");
    EXPECT_EQ(field.text(), "04-A5-C1-00-05-01") << "typing stops at the end of the field";
    EXPECT_EQ(field.CaretPosition(), 17);
    QTest::keyClick(&field, Qt::Key_Right);
    EXPECT_EQ(field.CaretPosition(), 17);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1), field.mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(&field, &menu);
    EXPECT_TRUE(menu.isAccepted()) << "the field swallows the context menu";
}

// ---------------------------------------------------------------------------------------------
// The Neuron ID dialog

const char* const kAssignSite = R"(
device FCU type=10 neuron=04A5C1000501
device TW type=42 neuron=04A5C1000503 program=90000c010203042a
device OTHER type=42 neuron=04A5C1000506 program=90000c0102030499
)";

// Both controllers start with an ID of zeros, so any other stored value comes from the dialog. The
// devices TW and OTHER have the same type number and differ in program and Neuron ID, which lets a
// test press a pin that a Tidewire row must refuse.
class AssignIDDlgTest : public CommissioningTest {
protected:
    const char* Site() const override { return kAssignSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        AddController("FCU_1", ctype::FCU, "000000000000");
        AddController("TIDEWIRE_1", ctype::Tidewire, "000000000000");
        // The tests count messages, so the count has to start at zero.
        testsupport::messages().clear();
    }
    // Finds the row by name, so the tests don't depend on the list's order; -1 if the name is not
    // there.
    static int RowOf(pluginkit::CListCtrl* list, const QString& name)
    {
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItemText(i, 0) == name)
                return i;
        return -1;
    }
    // Starts the service-pin wait for the named row.
    static pluginkit::CListCtrl* StartWait(CAssignIDDlg& dialog, const QString& name)
    {
        auto* list = dialog.findChild<pluginkit::CListCtrl*>("1013");
        // The row must be selected before the button is clicked, since the selection decides which
        // controller gets the ID.
        list->SetCurrentRow(RowOf(list, name));
        // Switches from the typed ID, which is the choice at the start, to waiting for the service
        // pin.
        dialog.findChild<QRadioButton*>("1075")->click();
        dialog.findChild<QPushButton*>("1026")->click();
        return list;
    }
    // Reads the database, not the list, so a test also notices an ID that was shown but not saved.
    QString StoredNeuronID(const char* name)
    {
        return Value("SELECT \"Neuron_ID\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toString();
    }
};

TEST_F(AssignIDDlgTest, ThePinPressedWithinTheWaitAssignsTheNodesID)
{
    CAssignIDDlg dialog(2);
    auto* list = dialog.findChild<pluginkit::CListCtrl*>("1013");
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->columnCount(), 4);
    EXPECT_EQ(dialog.windowTitle(), "Controller AssignID");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("1074")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("1075")->isEnabled());
    auto* progress = dialog.findChild<QProgressBar*>("1073");
    // One step for each second of the wait.
    EXPECT_EQ(progress->maximum(), 200);

    StartWait(dialog, "FCU_1");
    EXPECT_TRUE(dialog.TimerRunning());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("1026")->isEnabled());
    // One tick: 199 of the 200 seconds are left and the bar stands at 1.
    m_clock.advance(1000);
    EXPECT_EQ(dialog.findChild<QLabel*>("1340")->text(), "Time Left - 199 Secs");
    EXPECT_EQ(progress->value(), 1);
    EXPECT_FALSE(dialog.findChild<CNeuronIDEdit*>("1000")->isEnabled());
    testsupport::screenshot(&dialog, "AssignIDDlg");

    // Together with the first second this is 121 seconds into the wait, so a late press has to
    // count as well.
    m_clock.advance(120 * 1000);
    Device("FCU").sendServicePin();
    // Gives the dialog another tick in which to take up the pin.
    m_clock.advance(1000);
    EXPECT_FALSE(dialog.TimerRunning());
    // With the ID assigned, no timer may stay behind on the virtual clock.
    EXPECT_EQ(m_clock.pendingTimers(), 0);
    const int row = RowOf(list, "FCU_1");
    EXPECT_EQ(list->GetItemText(row, 1), "Not Commissioned");
    EXPECT_EQ(list->GetItemText(row, 2), "04A5C1000501");
    EXPECT_EQ(dialog.findChild<CNeuronIDEdit*>("1000")->text(), "04-A5-C1-00-05-01");
    EXPECT_EQ(StoredNeuronID("FCU_1"), "04A5C1000501");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("1026")->isEnabled());
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().lastText().toStdString();
}

TEST_F(AssignIDDlgTest, ATidewireRowTakesOnlyATidewiresPin)
{
    CAssignIDDlg dialog(2);
    StartWait(dialog, "TIDEWIRE_1");
    m_clock.advance(1000);
    // A node that does answer, but with another program. The message must come and the stored ID
    // must stay at zeros.
    Device("OTHER").sendServicePin();
    m_clock.advance(1000);
    EXPECT_EQ(testsupport::messages().lastText(), devstr::NOT_A_TIDEWIRE);
    EXPECT_EQ(StoredNeuronID("TIDEWIRE_1"), "000000000000");

    testsupport::messages().clear();
    // Starts the wait anew after the refusal, now with a pin that fits the row.
    StartWait(dialog, "TIDEWIRE_1");
    Device("TW").sendServicePin();
    m_clock.advance(1000);
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().lastText().toStdString();
    EXPECT_EQ(StoredNeuronID("TIDEWIRE_1"), "04A5C1000503");
}

TEST_F(AssignIDDlgTest, NoPressWithin200SecondsIsReportedAndTheWaitEnds)
{
    CAssignIDDlg dialog(2);
    StartWait(dialog, "FCU_1");
    // The last second before the end: still no message, and one second on the label.
    m_clock.advance(199 * 1000);
    EXPECT_EQ(testsupport::messages().count(), 0);
    EXPECT_EQ(dialog.findChild<QLabel*>("1340")->text(), "Time Left - 1 Secs");
    // The 200th second ends the wait, with exactly one message.
    m_clock.advance(1000);
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(testsupport::messages().lastText(), devstr::PIN_NOT_PRESSED);
    // The mask 0xF0 keeps the icon bits of the message box type and drops the button bits below
    // them.
    EXPECT_EQ(testsupport::messages().messages().back().type & 0xF0, unsigned(platform::MB_ICONWARNING));
    EXPECT_FALSE(dialog.TimerRunning());
    EXPECT_EQ(m_clock.pendingTimers(), 0);
    // Bar, button and field are back as before the wait, so the user can try again at once.
    EXPECT_EQ(dialog.findChild<QProgressBar*>("1073")->value(), 0);
    EXPECT_TRUE(dialog.findChild<QPushButton*>("1026")->isEnabled());
    EXPECT_TRUE(dialog.findChild<CNeuronIDEdit*>("1000")->isEnabled());
}

TEST_F(AssignIDDlgTest, ATypedIDIsAssignedAndCloseStopsTheWait)
{
    CAssignIDDlg dialog(2);
    auto* list = dialog.findChild<pluginkit::CListCtrl*>("1013");
    list->SetCurrentRow(RowOf(list, "FCU_1"));
    auto* field = dialog.findChild<CNeuronIDEdit*>("1000");
    // Sets the field to zeros with the caret at the start, so the twelve digits typed next fill it
    // exactly.
    field->SetNeuronID({});
    QTest::keyClicks(field, "04a5c1000501");
    // The typed ID is stored during the click itself; the clock is not advanced.
    dialog.findChild<QPushButton*>("1026")->click();
    EXPECT_EQ(StoredNeuronID("FCU_1"), "04A5C1000501");
    EXPECT_EQ(list->GetItemText(RowOf(list, "FCU_1"), 2), "04A5C1000501");

    StartWait(dialog, "TIDEWIRE_1");
    EXPECT_EQ(m_clock.pendingTimers(), 1);
    // Closing in the middle of a wait must stop its timer, which would otherwise go on ticking for
    // a closed dialog.
    dialog.findChild<QPushButton*>("1")->click();
    EXPECT_EQ(m_clock.pendingTimers(), 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// ---------------------------------------------------------------------------------------------
// The device status grid

const char* const kStatusSite = R"(
device FCU-A type=10 neuron=04A5C1000601 domain=123456 subnet=1 node=1 counters=1,2,3,4,65535 resetcause=0x14 errorlog=147
device FCU-C type=10 neuron=04A5C1000603 domain=123456 subnet=1 node=3 devicename=AHU_NORTH
  fault duplicate-discovery
device HMR-D type=5 neuron=04A5C1000604 domain=123456 subnet=1 node=4 state=12
device X1 type=10 neuron=04A5C1000701 domain=123456 subnet=1 node=7
device X2 type=10 neuron=04A5C1000702 domain=123456 subnet=1 node=7
)";

// FCU_A has a device in the site and FCU_B has none, so one project row answers and the other does
// not. The four devices left over appear as found nodes. FCU-C answers the search twice, and X1
// and X2 share the address 1/7, which gives the duplicate and the clash that the tests look for.
class DeviceStatusDlgTest : public CommissioningTest {
protected:
    const char* Site() const override { return kStatusSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        AddController("FCU_A", ctype::FCU, "04A5C1000601");
        AddController("FCU_B", ctype::FCU, "04A5C1000602");
        testsupport::messages().clear();
    }
    // Reading a cell makes it the grid's active cell. Calls that work on the active cell, such as
    // SetText and Lock, therefore depend on the last Cell call before them.
    static QString Cell(const COnlineDeviceStatusDlg& dialog, int col, int row)
    {
        pluginkit::CSpreadSheet* grid = dialog.Grid();
        grid->SetCol(col);
        grid->SetRow(row);
        return grid->Text();
    }
    static int GridRowOf(const COnlineDeviceStatusDlg& dialog, const QString& name)
    {
        // Row 0 holds the headings, so the search runs from 1 up to and including RowCount.
        for (int r = 1; r <= dialog.Grid()->RowCount(); ++r)
            if (Cell(dialog, COnlineDeviceStatusDlg::ColDevice, r) == name)
                return r;
        return -1;
    }
    // The grid counts columns and rows from 1, with the headings in row 0, while the table inside
    // counts from 0.
    static QTableWidgetItem* Item(const COnlineDeviceStatusDlg& dialog, int col, int row)
    {
        return dialog.Grid()->Table()->item(row - 1, col - 1);
    }
    int StoredState(const QString& name)
    {
        return Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toInt();
    }
};

TEST_F(DeviceStatusDlgTest, TheGridShowsTheControllersThenTheFoundNodes)
{
    COnlineDeviceStatusDlg dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    pluginkit::CSpreadSheet* grid = dialog.Grid();
    QTableWidget* table = grid->Table();
    EXPECT_EQ(dialog.objectName(), "1561");
    EXPECT_EQ(m_notices.panes[0], "Ready");
    // Finding the nodes, then each row read, under the reading text on the bar's progress control.
    const QString reading = devstr::READING_STATUS;
    QStringList progress{"create", "begin 1", "begin 8"}; // 1 + 2 controllers + 5 nodes found, at most
    for (int step = 1; step <= 7; ++step)
        progress << QString::number(step) + ": " + reading;
    progress << "8: " + reading << "remove";
    EXPECT_EQ(m_notices.progress, progress);
    ASSERT_EQ(grid->ColumnCount(), 17);
    // Two controllers and four found nodes. FCU-A is found too, but shares the row of the
    // controller with its Neuron ID.
    ASSERT_EQ(grid->RowCount(), 6) << "the node that answered twice has one row";
    // The table counts from 0: 16 is the grid's column 17, and 1 is its column 2.
    EXPECT_TRUE(table->isColumnHidden(16)) << "the index column";
    EXPECT_TRUE(table->isColumnHidden(1)) << "Add belongs to Create Network";
    EXPECT_EQ(table->rowHeight(0) > 0, true);

    // Index order: the project's controllers first.
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(Cell(dialog, COnlineDeviceStatusDlg::ColNumber, r), QString::number(r));
        // The index counts from 0 and the shown number from 1.
        EXPECT_EQ(dialog.IndexOfRow(r), r - 1);
    }
    EXPECT_EQ(Cell(dialog, COnlineDeviceStatusDlg::ColDevice, 1), "FCU_A");
    EXPECT_EQ(Cell(dialog, COnlineDeviceStatusDlg::ColDevice, 2), "FCU_B");
    // The texts follow from the site's line for FCU-A: domain 123456 is filled up to twelve
    // digits, and the first and last of its counters, 1 and 65535, appear as transmission errors
    // and missed messages. Blanks around a text belong to it.
    const struct {
        int col;
        const char* a;
    } answering[] = {
        {COnlineDeviceStatusDlg::ColType, "VN31 FCU2"},
        {COnlineDeviceStatusDlg::ColStatus, "Not Assigned"},
        {COnlineDeviceStatusDlg::ColDomain, "123456000000"},
        {COnlineDeviceStatusDlg::ColSubnetNode, "1/1"},
        {COnlineDeviceStatusDlg::ColNodeState, "Configured/On-line"},
        {COnlineDeviceStatusDlg::ColResetCause, " Software Reset "},
        {COnlineDeviceStatusDlg::ColErrorLog, "Invalid NV Index "},
        {COnlineDeviceStatusDlg::ColTransmissionErrors, "1"},
        {COnlineDeviceStatusDlg::ColMissedMessages, "65535"},
    };
    for (const auto& c : answering)
        EXPECT_EQ(Cell(dialog, c.col, 1), c.a) << c.col;
    // FCU_B has no device, so nothing can be read for it. The Neuron ID is the exception, as the
    // project itself knows it.
    for (int col = COnlineDeviceStatusDlg::ColDomain; col <= COnlineDeviceStatusDlg::ColMissedMessages; ++col) {
        if (col != COnlineDeviceStatusDlg::ColNeuronID) {
            EXPECT_EQ(Cell(dialog, col, 2), devstr::UNAVAILABLE) << col;
        }
    }
    // The order among the found nodes is left open; they just have to follow the two project rows.
    EXPECT_GT(GridRowOf(dialog, "AHU_NORTH"), 2) << "named after its nciDeviceName";
    EXPECT_GT(GridRowOf(dialog, "VN36A_1"), 2);

    // Bold project rows, bands of three, clashing addresses in red.
    EXPECT_TRUE(Item(dialog, COnlineDeviceStatusDlg::ColDevice, 1)->font().bold());
    EXPECT_FALSE(Item(dialog, COnlineDeviceStatusDlg::ColDevice, GridRowOf(dialog, "VN36A_1"))->font().bold());
    const auto colour = [&](int row) { return Item(dialog, COnlineDeviceStatusDlg::ColType, row)->background().color(); };
    EXPECT_EQ(colour(1), QColor(250, 250, 250));
    EXPECT_EQ(colour(2), QColor(250, 250, 250));
    // Red wins over the bands: a row at 1/7 is red wherever it stands, and the others are light in
    // rows 1 to 3 and darker in rows 4 to 6.
    for (int r = 1; r <= 6; ++r) {
        const bool clash = Cell(dialog, COnlineDeviceStatusDlg::ColSubnetNode, r) == "1/7";
        const QColor expected = clash ? QColor(250, 100, 100) : r <= 3 ? QColor(250, 250, 250) : QColor(200, 200, 200);
        EXPECT_EQ(colour(r), expected) << r;
    }
    // A device row has a tip of seven lines, the heading row none.
    EXPECT_EQ(dialog.OnGridTextTipFetch(COnlineDeviceStatusDlg::ColType, 1).split('\n').size(), 7);
    EXPECT_TRUE(dialog.OnGridTextTipFetch(COnlineDeviceStatusDlg::ColType, 0).isEmpty());

    // A click on a heading sorts by that column, turning the order each time: first descending.
    dialog.OnGridClick(COnlineDeviceStatusDlg::ColNumber, 0);
    EXPECT_EQ(Cell(dialog, COnlineDeviceStatusDlg::ColNumber, 1), "6");
    // The last of the six rows is now on top, and its index, 5, has come with it.
    EXPECT_EQ(dialog.IndexOfRow(1), 5);
    EXPECT_FALSE(Item(dialog, COnlineDeviceStatusDlg::ColDevice, 1)->font().bold()) << "the marks move with the rows";
    // FCU_A has moved from row 1 to row 6 and is still bold there.
    EXPECT_TRUE(Item(dialog, COnlineDeviceStatusDlg::ColDevice, 6)->font().bold());
    // The second click turns the order back to ascending.
    dialog.OnGridClick(COnlineDeviceStatusDlg::ColNumber, 0);
    EXPECT_EQ(Cell(dialog, COnlineDeviceStatusDlg::ColNumber, 1), "1");

    dialog.resize(1200, 420);
    testsupport::screenshot(&dialog, "OnlineDeviceStatusDlg");
}

// The reading takes seconds: a box in front of the window shows it, its bar following the rows read,
// and goes when the grid is filled.
TEST_F(DeviceStatusDlgTest, ABoxShowsTheReadingWhileItRuns)
{
    // Looks for the box at the moment a step is reported, because it exists just while
    // OnInitDialog runs and could not be examined afterwards.
    struct BoxWatch : IProgressObserver {
        QStringList seen; // "<text>|<position>/<steps>" of the box shown at each step
        void SetProgressPos(int) override
        {
            // The box is found by object name among the top-level windows, as the test has no
            // pointer to it. A step without a visible box adds nothing and so makes the list too
            // short.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(pluginkit::CProgressBox::kObjectName) && w->isVisible()) {
                    QStringList lines;
                    for (const QLabel* label : w->findChildren<QLabel*>())
                        if (label->isVisible())
                            lines << label->text();
                    const QProgressBar* bar = w->findChild<QProgressBar*>();
                    seen << QStringLiteral("%1|%2/%3").arg(lines.join('\n')).arg(bar->value()).arg(bar->maximum());
                }
        }
    } watch;
    // Added before the dialog is made, so that the first step is heard too.
    CWorkspace::Current()->AddObserver(&watch);
    {
        COnlineDeviceStatusDlg dialog;
        ASSERT_TRUE(dialog.OnInitDialog());
        EXPECT_EQ(Cell(dialog, COnlineDeviceStatusDlg::ColReceiveFull, 0), "Receive transaction full errors");
    }
    // The watch is a local variable, so it must be taken off the workspace before the test
    // returns.
    CWorkspace::Current()->RemoveObserver(&watch);
    const QString reading = devstr::READING_STATUS;
    // The watch hears each of the eight steps just before the box, which shows the one before it.
    QStringList expected;
    // Step 1 finds the bar at 0 and step 8 finds it at 7, so the list runs from "0/8" to "7/8".
    for (int shown = 0; shown < 8; ++shown)
        expected << QStringLiteral("%1|%2/8").arg(reading).arg(shown);
    EXPECT_EQ(watch.seen, expected);
    // Hidden windows are checked as well, so it is not enough to hide the box.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QLatin1String(pluginkit::CProgressBox::kObjectName)) << "gone with the reading";
}

TEST_F(DeviceStatusDlgTest, TheMenusFollowTheRowAndTheColumns)
{
    COnlineDeviceStatusDlg dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    // The menu is built anew for the row and deleted when the lambda returns; the states are
    // copied out before that.
    const auto enabled = [&](int row) {
        std::vector<bool> states;
        const std::unique_ptr<QMenu> menu = dialog.NodeMenu(row);
        for (QAction* action : menu->actions())
            states.push_back(action->isEnabled());
        return states;
    };
    EXPECT_EQ(enabled(GridRowOf(dialog, "FCU_A")), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(enabled(GridRowOf(dialog, "FCU_B")), (std::vector<bool>{false, false, false})) << "no node answers";

    // The same menu is kept over both toggles, so its check mark has to follow the column.
    QMenu* columns = dialog.ColumnMenu();
    QStringList ids;
    for (QAction* action : columns->actions())
        ids << action->objectName();
    // The entries' object names are command numbers, checked in menu order. OnToggleColumn takes
    // the same numbers: 116 stands for the domain column.
    EXPECT_EQ(ids, (QStringList{"114", "117", "116", "118", "119", "120", "5000", "5001", "5002", "5003", "5004"}));
    QTableWidget* table = dialog.Grid()->Table();
    dialog.OnToggleColumn(116);
    EXPECT_TRUE(table->isColumnHidden(COnlineDeviceStatusDlg::ColDomain - 1));
    EXPECT_FALSE(columns->findChild<QAction*>("116")->isChecked());
    dialog.OnToggleColumn(116);
    EXPECT_FALSE(table->isColumnHidden(COnlineDeviceStatusDlg::ColDomain - 1));
    EXPECT_TRUE(columns->findChild<QAction*>("116")->isChecked());
}

TEST_F(DeviceStatusDlgTest, SetConfigOnlineActsOnTheSelectedRows)
{
    COnlineDeviceStatusDlg dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    // This is the site's HMR-D, the one device given a state of its own, which the grid shows as
    // soft off-line.
    const int row = GridRowOf(dialog, "VN36A_1");
    EXPECT_EQ(Cell(dialog, COnlineDeviceStatusDlg::ColNodeState, row), "Configured/ Soft Off-line ");
    // Selects columns 1 to 17 of this one row; the button works on the selection, not on the
    // active cell.
    dialog.Grid()->SetSelection(1, row, 17, row);
    dialog.findChild<QPushButton*>("1006")->click();
    EXPECT_EQ(Cell(dialog, COnlineDeviceStatusDlg::ColNodeState, row), "Configured/On-line");
    // Asks the simulated device, so a change made just in the grid would not pass.
    EXPECT_EQ(Device("HMR-D").state, lonproto::kConfiguredOnline);
}

TEST_F(DeviceStatusDlgTest, PrintGivesThePartsHeaderAndTheRows)
{
    COnlineDeviceStatusDlg dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    testsupport::TempDir dir;
    const QString pdf = dir.file("devices.pdf");
    QString job;
    // Replaces the grid's way of getting a printer with one that writes a PDF file and notes the
    // job's name.
    pluginkit::SpreadPrinterProvider previous = pluginkit::SetSpreadPrinterProvider([&](QWidget*, const QString& name) {
        job = name;
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    dialog.findChild<QPushButton*>("1031")->click();
    // Must be put back before the test ends, because the lambda refers to the local variables job
    // and pdf.
    pluginkit::SetSpreadPrinterProvider(previous);
    EXPECT_EQ(job, "DEVICE LIST");
    const QString printed = pdfText(pdf);
    EXPECT_TRUE(printed.contains("Device List Report")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Project Name : Plant, Network Name : North"));
    EXPECT_TRUE(printed.contains("FCU_A"));
    EXPECT_TRUE(printed.contains("AHU_NORTH"));
}

TEST_F(DeviceStatusDlgTest, CreateNetworkAddsTheTickedFoundNodes)
{
    COnlineDeviceStatusDlg dialog;
    // Set before OnInitDialog, which chooses the columns, the buttons and the ticks by this mode.
    dialog.SetCreateNetworkMode(1);
    ASSERT_TRUE(dialog.OnInitDialog());
    QTableWidget* table = dialog.Grid()->Table();
    EXPECT_EQ(dialog.objectName(), "1562");
    EXPECT_EQ(dialog.windowTitle(), "Create Network");
    EXPECT_FALSE(table->isColumnHidden(COnlineDeviceStatusDlg::ColAdd - 1));
    EXPECT_TRUE(table->isColumnHidden(COnlineDeviceStatusDlg::ColStatus - 1));
    EXPECT_TRUE(table->isColumnHidden(COnlineDeviceStatusDlg::ColIndex - 1));
    // The dialog is not open yet, so isVisible would be false for both buttons. isVisibleTo tells
    // whether they would show along with it.
    EXPECT_FALSE(dialog.findChild<QPushButton*>("1367")->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.findChild<QPushButton*>("1032")->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.findChild<QPushButton*>("1032")->isEnabled());

    const int north = GridRowOf(dialog, "AHU_NORTH");
    // X2 is looked up by its Neuron ID, since it shares its address with X1 and has no device name
    // in the site. The name the grid gave it is kept for the check after the adding.
    int x2 = -1;
    for (int r = 1; r <= dialog.Grid()->RowCount(); ++r)
        if (Cell(dialog, COnlineDeviceStatusDlg::ColNeuronID, r) == "04A5C1000702")
            x2 = r;
    const QString x2Name = Cell(dialog, COnlineDeviceStatusDlg::ColDevice, x2);
    ASSERT_GT(north, 0);
    EXPECT_EQ(Cell(dialog, COnlineDeviceStatusDlg::ColAdd, north), "1") << "found nodes come ticked";
    EXPECT_EQ(Cell(dialog, COnlineDeviceStatusDlg::ColAdd, 1), "1") << "the project's are in already";
    // Lock speaks for the active cell, which the Cell call just before has put on row 1, a project
    // row.
    EXPECT_TRUE(dialog.Grid()->Lock()) << "and keep their box";
    // Moves the active cell to a found node, whose box may be changed.
    dialog.Grid()->SetRow(north);
    EXPECT_FALSE(dialog.Grid()->Lock());
    dialog.resize(900, 360);
    testsupport::screenshot(&dialog, "CreateNetworkDlg");

    // Untick one found node; it stays out.
    ASSERT_GT(x2, 0);
    // SetText writes to the active cell, so column and row have to be set first. The handler is
    // then called by hand, as setting the text stands in for the user's click on the box.
    dialog.Grid()->SetCol(COnlineDeviceStatusDlg::ColAdd);
    dialog.Grid()->SetRow(x2);
    dialog.Grid()->SetText("0");
    dialog.OnGridButtonClicked(COnlineDeviceStatusDlg::ColAdd, x2);
    dialog.findChild<QPushButton*>("1032")->click();
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().texts().join('\n').toStdString();
    CController* added = m_network->FindController("AHU_NORTH");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetNeuronID(), "04A5C1000603");
    // The new controller must be in the database with its state, not just in the network object.
    EXPECT_EQ(StoredState("AHU_NORTH"), 1);
    EXPECT_NE(m_network->FindController("VN36A_1"), nullptr);
    // The unticked node must not have been added under the name shown in its row.
    EXPECT_EQ(m_network->FindController(x2Name), nullptr) << x2Name.toStdString();
    // The row now belongs to the project and is marked like one. The button is off, although one
    // found node was left out.
    EXPECT_TRUE(Item(dialog, COnlineDeviceStatusDlg::ColDevice, north)->font().bold());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("1032")->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// The offline list and its report

struct RecordingCanvas : OfflineReportCanvas {
    struct Entry {
        int x, y;
        QString text;
    };
    // The 1 is a count: the recording starts with one empty page, since the report asks for a new
    // page just for those after the first.
    std::vector<std::vector<Entry>> pages{1};
    std::vector<std::vector<int>> lines{1};
    void Text(int x, int y, const QString& t) override { pages.back().push_back({x, y, t}); }
    void Line(int x1, int x2, int y) override
    {
        // A line must run from left to right, and its y alone is kept.
        EXPECT_LT(x1, x2);
        lines.back().push_back(y);
    }
    // Texts and lines get their new page together, so back() means the same page in both.
    void NewPage() override
    {
        pages.emplace_back();
        lines.emplace_back();
    }
};

TEST(OfflineReport, PagesCarryTheHeaderTheRowsAndFromPage2TheirNumber)
{
    // Serves as the device for the font metrics; nothing is drawn on it.
    QPdfWriter writer(QStringLiteral("/dev/null"));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(40);
    const QFontMetrics metrics(font, &writer);
    const int h = metrics.height() + metrics.leading();
    const int c = metrics.horizontalAdvance(QLatin1Char('0'));
    // Positions are checked as multiples of c below, which holds only if blanks and digits are
    // equally wide.
    ASSERT_EQ(metrics.horizontalAdvance(QLatin1Char(' ')), c) << "a fixed pitch font";

    // 33 lines of height: fewer than 40 left after 29, so L counts after 23 of them.
    const OfflineReportLayout l = OfflineReportLayout::Compute(metrics, 100 * c, 33 * h);
    EXPECT_EQ(l.h, h);
    EXPECT_EQ(l.step, 3 * h / 2);
    EXPECT_EQ(l.W, 81 * c);
    // Centres the 81 characters: 9.5 character widths stay free on either side.
    EXPECT_EQ(l.X, (100 * c - 81 * c) / 2);
    EXPECT_EQ(l.s, c);
    EXPECT_EQ(l.L, 10);
    // This 13 is added to the positions as it stands, not multiplied by the character width:
    // column 1 starts at X + 21 * c + 13.
    EXPECT_EQ(l.g, 13) << "the spare characters of the line, as a count";
    EXPECT_EQ(l.x[1], l.X + 21 * c + 13);
    EXPECT_EQ(l.x[2], l.x[1] + 12 * c + 13);
    EXPECT_EQ(l.x[3], l.x[2] + 16 * c + 13);
    EXPECT_EQ(l.x[4], l.x[3] + 11 * c + 13);
    EXPECT_EQ(OfflineReportLayout::Compute(metrics, 100 * c, 100 * h).L, 71);

    std::vector<OfflineDeviceRow> rows;
    // The fields are name, type, status, address and Neuron ID. The report prints them in another
    // order, with the ID second and the status last. The names have more than 18 characters so
    // that the cut is seen.
    for (int i = 1; i <= 4; ++i)
        rows.push_back({QStringLiteral("DEVICE_NAME_LONGER_THAN_18_%1").arg(i), "VN31 FCU2", "Commissioned", "1/" + QString::number(i),
                        "04A5C100060" + QString::number(i)});
    RecordingCanvas canvas;
    // A fixed date and time with one-digit parts shows that no leading zeros are printed: 3/7/2024
    // and 9:5:2.
    WriteOfflineReport(canvas, l, metrics, rows, "Plant", "North", QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2)));
    ASSERT_EQ(canvas.pages.size(), 2u) << "lines 9 and 10 on the first page, then 3 and 4 on the second";

    const auto& first = canvas.pages[0];
    ASSERT_GE(first.size(), 9u);
    const int y0 = 2 * h;
    const int step = l.step;
    EXPECT_EQ(first[0].y, y0);
    EXPECT_EQ(first[0].text.trimmed(), "Lumetra 05.01.00.00");
    // The title is centred with leading blanks: 81 less its 19 characters leaves 62, half of which
    // puts the L at index 31.
    EXPECT_EQ(first[0].text.indexOf('L'), ((81 - 19) * c / 2) / c);
    EXPECT_EQ(first[1].y, y0 + step);
    EXPECT_EQ(first[1].text.trimmed(), "Offline Device Status Report");
    EXPECT_EQ(first[2].y, y0 + 3 * step);
    EXPECT_TRUE(first[2].text.startsWith("Project Name: Plant "));
    EXPECT_TRUE(first[2].text.endsWith("Date: 3/7/2024"));
    EXPECT_EQ(first[2].text.size(), 81) << "the date ends at the end of the line";
    EXPECT_EQ(first[3].y, y0 + 4 * step);
    EXPECT_TRUE(first[3].text.startsWith("Network Name: North "));
    EXPECT_TRUE(first[3].text.endsWith("Time: 9:5:2"));
    // One line above the headings and one below; the headings stand on step 6 between them.
    EXPECT_EQ(canvas.lines[0], (std::vector<int>{y0 + 5 * step, y0 + 7 * step}));
    const QStringList headings = {"Device Name", "Neuron ID", "Type", "Subnet/Node", "Status"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(first[4 + i].text, headings[i]);
        EXPECT_EQ(first[4 + i].x, l.x[i]);
        EXPECT_EQ(first[4 + i].y, y0 + 6 * step);
    }
    // The first row at the second line's y; the texts in the columns' order.
    EXPECT_EQ(first[9].y, y0 + 7 * step);
    // Cut to 18 characters, so a long name does not run into the next column.
    EXPECT_EQ(first[9].text, "DEVICE_NAME_LONGER");
    EXPECT_EQ(first[10].text, "04A5C1000601");
    EXPECT_EQ(first[11].text, "VN31 FCU2");
    EXPECT_EQ(first[12].text, "    1/1");
    // The address is moved in by four blanks under its wider heading.
    EXPECT_EQ(first[13].text, "Commissioned");
    EXPECT_EQ(first[14].y, y0 + 8 * step);
    // Nine texts of header and headings, then five for each of the two rows.
    EXPECT_EQ(first.size(), 9u + 10u);
    for (const auto& entry : first)
        EXPECT_FALSE(entry.text.contains("Page No.")) << "the first page carries no number";

    const auto& second = canvas.pages[1];
    // There is no title here, so the lines start at the top of the page.
    EXPECT_EQ(canvas.lines[1], (std::vector<int>{y0, y0 + step}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(second[i].y, y0);
    // On this page entries 0 to 4 share the top line, entry 5 is the page number, entries 6 to 10
    // are the third device, and entry 11 begins the fourth.
    EXPECT_EQ(second[5].text, QString(40 - 5, ' ') + "Page No. 2");
    EXPECT_EQ(second[5].x, l.X);
    // With L at 10 this is 12 steps of one and a half text heights, or 18 * h, two steps further
    // down than L.
    EXPECT_EQ(second[5].y, ((l.L + 2) * h * 3) / 2);
    EXPECT_EQ(second[6].y, y0 + step);
    EXPECT_EQ(second[6].text, "DEVICE_NAME_LONGER");
    EXPECT_EQ(second[10 + 1].y, y0 + 2 * step);
}

const char* const kOfflineSite = R"(
device FCU-A type=10 neuron=04A5C1000601
)";

class OfflineDeviceStatusDlgTest : public CommissioningTest {
protected:
    const char* Site() const override { return kOfflineSite; }
};

TEST_F(OfflineDeviceStatusDlgTest, TheReportPrintsTheHeaderAndTheListsRowsToPdf)
{
    AddController("FCU_A", ctype::FCU, "04A5C1000601");
    // No device in the site belongs to this controller, and it must be listed all the same.
    AddController("HMR_1", ctype::VN36A, "000000000000");
    COfflineDeviceStatusDlg dialog;
    auto* list = dialog.findChild<pluginkit::CListCtrl*>("1013");
    ASSERT_EQ(list->columnCount(), 5);
    const std::vector<OfflineDeviceRow> rows = dialog.ListRows();
    ASSERT_EQ(rows.size(), 2u);
    // The order of ListRows, with the Neuron ID last; the report moves it to its second column.
    EXPECT_EQ(rows[0], (QStringList{"FCU_A", "VN31 FCU2", "Not Assigned", "1/1", "04A5C1000601"}));
    EXPECT_EQ(rows[1].value(0), "HMR_1");
    EXPECT_EQ(rows[1].value(1), "VN36A Building Manager");
    dialog.resize(560, 300);
    testsupport::screenshot(&dialog, "OfflineDeviceStatusDlg");

    testsupport::TempDir dir;
    const QString pdf = dir.file("offline.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    EXPECT_EQ(dialog.PrintReport(printer), 1);
    const QString printed = pdfText(pdf);
    // pdftotext keeps the layout, so these are short pieces that can be found whatever the spacing
    // between columns.
    for (const char* line : {"Lumetra 05.01.00.00", "Offline Device Status Report", "Project Name: Plant",
                             "Network Name: North", "Device Name", "Subnet/Node", "04A5C1000601", "HMR_1",
                             "VN36A Building"})
        EXPECT_TRUE(printed.contains(line)) << line << "\n" << printed.toStdString();
    // Two devices fit on one page, and numbers start with page 2.
    EXPECT_FALSE(printed.contains("Page No."));
}

} // namespace
