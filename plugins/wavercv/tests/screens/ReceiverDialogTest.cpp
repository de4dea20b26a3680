// The receiver's configuration screen through the shipped module, as the host loads it and driven
// offscreen: what it shows, Add and Delete Sensors, choosing a controller, the checks that keep the
// dialog open with nothing stored, the changed flag and the host callback, and the documentation
// export.
#include "CDialog.h"
#include "CSpreadSheet.h"
#include "CSpinButtonCtrl.h"
#include "GridInput.h"
#include "Screenshot.h"
#include "ShownBoxes.h"
#include "WavercvFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using pluginkit::CSpreadSheet;

// Control numbers are unique only within one dialog: 1004 is Cancel on the receiver's screen and
// the spin button on the Add dialog. The tests look controls up by these numbers written in
// decimal as object names.
enum : int {
    kReceiverDialog = 130,
    kAddDialog = 133,
    kGrid = 1001,
    kAdd = 1002,
    kApply = 1003,
    kCancel = 1004,
    kRate = 1006,
    kDelete = 1007,
    kOk = 1008,
    kHelp = 1009,
    kCount = 1005,
    kCountSpin = 1004,
};

// Cyan marks the cells of the selected row. In other rows the alarm controller column is grey and
// the name column white.
const QColor kCyan(0, 255, 255), kGrey(225, 225, 225), kWhite(255, 255, 255);

// The helpers work a dialog from outside, through its child widgets and the grid's signals, so the
// tests need no access to the dialog's own members. Grid rows count from 1, with the headings in
// row 0.
class ReceiverDialog : public WavercvTest {
protected:
    // The configuration screen through the module; steps work each dialog it runs. The changed flag
    // starts at -5.
    int Show(std::function<int(QDialog&)> steps)
    {
        // The steps run once for each dialog that opens, so a test that presses Add gets its own
        // steps called again for the Add dialog and must tell the two apart by Id. The returned
        // value is the changed flag, not the dialog's result.
        return ShowConfigurationThroughModule(
            "Wavercv", {.record = Receiver(), .refreshTime = 60, .failureDetectTime = 120, .callback = &Notify},
            std::move(steps));
    }
    static int Id(QDialog& dialog)
    {
        auto* shown = qobject_cast<pluginkit::CDialog*>(&dialog);
        // A dialog of another kind gives 0, which matches none of the dialog numbers above.
        return shown ? shown->DialogId() : 0;
    }
    static CSpreadSheet& Grid(QDialog& dialog) { return *dialog.findChild<CSpreadSheet*>(QString::number(kGrid)); }
    static QString Cell(QDialog& dialog, int col, int row)
    {
        // The grid reads and writes at its current cell, so column and row must be set first.
        // Reading a cell therefore also moves the current cell, which matters to helpers that go
        // on using it.
        Grid(dialog).SetCol(col);
        Grid(dialog).SetRow(row);
        return Grid(dialog).Text();
    }
    static QColor Colour(QDialog& dialog, int col, int row)
    {
        Grid(dialog).SetCol(col);
        Grid(dialog).SetRow(row);
        return Grid(dialog).BackColor();
    }
    // The row as the user sees it: name, address, assigned controller, alarm manager.
    static QStringList Row(QDialog& dialog, int row)
    {
        return {Cell(dialog, 1, row), Cell(dialog, 2, row), Cell(dialog, 3, row), Cell(dialog, 4, row)};
    }
    // The user types into a cell.
    static void Type(QDialog& dialog, int col, int row, const QString& text)
    {
        CSpreadSheet& grid = Grid(dialog);
        grid.SetCol(col);
        grid.SetRow(row);
        grid.SetText(text);
        // The signal comes after the text is in place, so a handler that reads the cell finds the
        // new value.
        emit grid.Change(col, row);
    }
    // The user clicks a row's name, then picks an item of its assigned column and leaves the cell.
    static void Choose(QDialog& dialog, int row, const QString& item)
    {
        CSpreadSheet& grid = Grid(dialog);
        // The click comes before the cell is set, so whatever its handler does to the current cell
        // is undone by the two lines after it.
        emit grid.Click(1, row);
        grid.SetCol(3);
        grid.SetRow(row);
        const QStringList items = Items(dialog, row);
        // Without this check a missing item would give index -1 and the test would go on with no
        // real choice made.
        ASSERT_TRUE(items.contains(item)) << items.join(", ").toStdString();
        // The index applies to the current cell, which Items has left on column 3 of this row.
        grid.SetListIndex(int(items.indexOf(item)));
        // The three signals follow the order of a real choice: the list's selection changes, then
        // the cell, and then the cell is left for column 1 of the same row. A handler may set
        // cancel, but this helper does not look at it.
        emit grid.ComboSelChange(3, row);
        emit grid.Change(3, row);
        bool cancel = false;
        emit grid.LeaveCell(3, row, 1, row, &cancel);
    }
    static QStringList Items(QDialog& dialog, int row)
    {
        CSpreadSheet& grid = Grid(dialog);
        grid.SetCol(3);
        grid.SetRow(row);
        QStringList items;
        for (int i = 0; i < grid.ListCount(); ++i)
            items << grid.ListItem(i);
        return items;
    }
    static void Press(QDialog& dialog, int id)
    {
        auto* button = dialog.findChild<QPushButton*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        // Qt ignores click() on a disabled button. Without this check such a press would do
        // nothing and the failure would show up somewhere else.
        ASSERT_TRUE(button->isEnabled()) << id;
        button->click();
    }
    static bool Enabled(QDialog& dialog, int id) { return dialog.findChild<QWidget*>(QString::number(id))->isEnabled(); }
    static QLineEdit& Edit(QDialog& dialog, int id) { return *dialog.findChild<QLineEdit*>(QString::number(id)); }
    // Sensors named S<slot> in the slots, with addresses 0-00-0<slot>.
    void StoreSensors(int count)
    {
        std::vector<StoredSlot> stored;
        // Fourteen empty names, one for each slot, so that the slots from count onwards stay
        // unnamed.
        QStringList names(14);
        // One address for each of the fourteen slots, so count must be from 0 to 14. Slot 0 has
        // the zero address and is in use only through its name.
        static const char* const addresses[] = {"000000", "000001", "000002", "000003", "000004", "000005", "000006",
                                                "000007", "000008", "000009", "00000a", "00000b", "00000c", "00000d"};
        for (int slot = 0; slot < count; ++slot) {
            stored.push_back({slot, addresses[slot], 0, 0});
            names[slot] = QStringLiteral("S%1").arg(slot);
        }
        StoreSlots(stored);
        StoreNames(names);
    }
    // Whether the dialog has closed since the steps began watching it.
    struct Watch {
        // The connection keeps this object's address, so a watch must stay in place for as long as
        // its dialog can still finish. It starts with ended false and sees only a close that comes
        // after it was made.
        explicit Watch(QDialog& dialog) { QObject::connect(&dialog, &QDialog::finished, [this] { ended = true; }); }
        bool ended = false;
    };
};

TEST_F(ReceiverDialog, OpeningShowsTheStoredSensorsTheirControllersAndTheRefreshRate)
{
    Bind("UV_A", "nvoAlarm", "HMR_X", "nviAlarm");
    // Slot 1 is left free on purpose: the sensor of slot 2 then appears in grid row 2, and only
    // the Sensor Index column tells which slot it came from.
    StoreSlots({{0, "0abcde", 0, 0}, {2, "012345", 1, 5}});
    StoreNames({"Lobby", "", "Office", "", "", "", "", "", "", "", "", "", "", ""});
    StoreFV("nciAlarmRefreshRate", "30");
    const int changed = Show([this](QDialog& dialog) {
        Watch watch(dialog);
        EXPECT_EQ(Id(dialog), kReceiverDialog);
        EXPECT_EQ(dialog.windowTitle(), "Configuration Screen For RF_1");
        CSpreadSheet& grid = Grid(dialog);
        EXPECT_EQ(grid.RowCount(), 2);
        QStringList headings;
        for (int c = 1; c <= 5; ++c)
            headings << Cell(dialog, c, 0);
        EXPECT_EQ(headings,
                  (QStringList{"Sensor Name", "Sensor ID", "Assigned VN31", "Alarm Controller", "Sensor Index"}));
        EXPECT_EQ(Row(dialog, 1), (QStringList{"Lobby", "a-bc-de", "UnAssigned", "UnAssigned"}));
        // The sensor stores only node 1, 5, which is UV_A. HMR_X comes from the alarm binding made
        // at the top of the test.
        EXPECT_EQ(Row(dialog, 2), (QStringList{"Office", "1-23-45", "UV_A", "HMR_X"}));
        EXPECT_EQ(Cell(dialog, 5, 2), "2");
        EXPECT_EQ(grid.RowHeight(1), 15);
        EXPECT_EQ(Colour(dialog, 4, 1), kGrey);
        EXPECT_EQ(Colour(dialog, 1, 1), kWhite);
        // The controller another sensor feeds is offered to no other row.
        EXPECT_EQ(Items(dialog, 1), (QStringList{"UnAssigned", "DEZAD_1", "VAV_1", "CHC_1", "HYD_2", "FCU_B"}));
        // A row does keep its own controller in its list, here at the end. Without it the present
        // choice could not be shown.
        EXPECT_EQ(Items(dialog, 2), (QStringList{"UnAssigned", "DEZAD_1", "VAV_1", "CHC_1", "HYD_2", "FCU_B", "UV_A"}));
        // The stored hex 30 shows as 48.
        EXPECT_EQ(Edit(dialog, kRate).text(), "48");
        // OK and Apply wait for a change and Delete waits for a selected row, and a freshly opened
        // screen has neither.
        for (int id : {kOk, kApply, kDelete})
            EXPECT_FALSE(Enabled(dialog, id)) << id;
        EXPECT_TRUE(Enabled(dialog, kAdd));
        Press(dialog, kHelp);
        Press(dialog, kCancel);
        EXPECT_TRUE(watch.ended) << "nothing to discard: no question";
        return dialog.result();
    });
    // The flag starts at -5, so a 0 shows that it was written, where an untouched flag would still
    // hold -5.
    EXPECT_EQ(changed, 0) << "the flag is written whatever closed the dialog";
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(HelpCalls().size(), 1);
    EXPECT_TRUE(HelpCalls().value(0).endsWith("Lumetra.hlp|Configuring Wireless Receiver")) << HelpCalls().value(0).toStdString();
}

TEST_F(ReceiverDialog, AddingMoreSensorsThanFitAddsNoneAndTwoFillTheGrid)
{
    StoreSensors(12);
    const QString table = FV("NciRFNode");
    int addRuns = 0;
    const int changed = Show([&](QDialog& dialog) {
        // The same steps serve both dialogs. This branch is entered while the press on Add in the
        // outer steps is still waiting for the Add dialog to end.
        if (Id(dialog) == kAddDialog) {
            auto* spin = dialog.findChild<pluginkit::CSpinButtonCtrl*>(QString::number(kCountSpin));
            EXPECT_EQ(spin->Lower(), 1);
            // 14 slots less 12 used leaves 2 as the spin button's upper limit.
            EXPECT_EQ(spin->Upper(), 2);
            EXPECT_EQ(Edit(dialog, kCount).text(), "1");
            // Text set in the field is not held to the spin button's range, so 3 gets through to
            // the check of the maximum. The first run asks for 3 and is refused, the second asks
            // for 2.
            Edit(dialog, kCount).setText(++addRuns == 1 ? "3" : "2");
            Press(dialog, 1);
            return dialog.result();
        }
        // The press returns only after the Add dialog has been worked, so the lines below see its
        // outcome.
        Press(dialog, kAdd);
        EXPECT_EQ(messages().texts(),
                  QStringList{"Maximum of only 14 K2470C RF wall Modules will be supported by a wireless receiver"});
        // The mask leaves only the icon bits, so the buttons of the box do not matter to the
        // comparison.
        EXPECT_EQ(messages().messages().back().type & platform::MB_ICONMASK, platform::MB_ICONERROR);
        EXPECT_EQ(Grid(dialog).RowCount(), 12);
        Press(dialog, kAdd);
        EXPECT_EQ(Grid(dialog).RowCount(), 14);
        EXPECT_EQ(Row(dialog, 13), (QStringList{"K2470CWallModule1", "0-00-00", "UnAssigned", "UnAssigned"}));
        EXPECT_EQ(Row(dialog, 14), (QStringList{"K2470CWallModule2", "0-00-00", "UnAssigned", "UnAssigned"}));
        // Rows count from 1 and slots from 0, so row 14 holds slot 13.
        EXPECT_EQ(Cell(dialog, 5, 14), "13");
        // With all fourteen slots taken there is nothing left to add.
        EXPECT_FALSE(Enabled(dialog, kAdd));
        EXPECT_TRUE(Enabled(dialog, kApply));
        EXPECT_EQ(FV("NciRFNode"), table) << "nothing is stored before Apply";
        Press(dialog, kOk);
        return dialog.result();
    });
    EXPECT_EQ(changed, 1);
    // A sensor with neither address nor node still differs from a free slot by its last byte, 48
    // against 00.
    EXPECT_EQ(SlotImage(13), "000000000048");
    EXPECT_TRUE(Names().endsWith("S11:K2470CWallModule1:K2470CWallModule2:"));
}

TEST_F(ReceiverDialog, EveryRefusalKeepsTheDialogOpenWithNothingStored)
{
    StoreSensors(2);
    const QString table = FV("NciRFNode"), names = Names();
    // Row 1 holds S0 and row 2 holds S1. An icon of 0 means that the icon is not checked. The rate
    // case emits textEdited itself, because Qt sends that signal for typing and not for setText.
    const struct {
        const char* what;
        std::function<void(QDialog&)> edit;
        const char* message;
        unsigned icon;
    } cases[] = {
        {"a hyphen", [](QDialog& d) { Type(d, 1, 1, "a-b"); },
         "'a-b' contains invalid characters. Aborting save operation.", platform::MB_ICONERROR},
        {"blanks around a name", [](QDialog& d) { Type(d, 1, 1, " x"); Type(d, 1, 2, "x "); },
         "Sensor name must be unique", platform::MB_ICONERROR},
        {"an empty name", [](QDialog& d) { Type(d, 1, 2, ""); }, "Sensor name cannot be empty", platform::MB_ICONWARNING},
        {"a half-typed address", [](QDialog& d) { Type(d, 2, 1, "1-2 -  "); },
         "Sensor ID of 'S0' must have five hexadecimal digits, or none.", platform::MB_ICONERROR},
        {"a rate above 72", [](QDialog& d) { Edit(d, kRate).setText("73"); emit Edit(d, kRate).textEdited("73"); },
         "Low battery alarm refresh rate: Please enter an integer between 0 and 72.", 0},
    };
    // Each case opens a new dialog on the same stored sensors. As no case may store anything, the
    // order of the cases does not matter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().clear();
        const int changed = Show([&](QDialog& dialog) {
            Watch watch(dialog);
            c.edit(dialog);
            // OK is pressed after Apply was refused, so this also shows that a refusal leaves the
            // edit pending and both buttons enabled.
            for (int id : {kApply, kOk}) {
                // Clearing before each press lets the comparison see the message of that press
                // alone.
                messages().clear();
                Press(dialog, id);
                EXPECT_EQ(messages().texts(), QStringList{c.message}) << id;
                if (c.icon) {
                    EXPECT_EQ(messages().messages().back().type & platform::MB_ICONMASK, c.icon);
                }
                EXPECT_FALSE(watch.ended) << id;
            }
            // The refused edit is still unsaved, so Cancel asks about discarding it and needs a
            // Yes before the dialog closes.
            messages().answer(platform::IDYES);
            Press(dialog, kCancel);
            EXPECT_TRUE(watch.ended);
            return dialog.result();
        });
        // Neither refused button counts as a change, so the flag is written as 0.
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(FV("NciRFNode"), table);
        EXPECT_EQ(Names(), names);
        // Hex 18 is 24, the rate from before the cases, so the 73 never reached the project.
        EXPECT_EQ(FV("nciAlarmRefreshRate"), "18");
    }
}

TEST_F(ReceiverDialog, OnlyAnApplyThatStoredRaisesTheFlagAndACommissionedReceiverIsReported)
{
    StoreSensors(1);
    // A grid edit then Cancel, answered No first: the question keeps the dialog; Yes closes it.
    int changed = Show([this](QDialog& dialog) {
        Watch watch(dialog);
        Type(dialog, 1, 1, "Renamed");
        EXPECT_TRUE(Enabled(dialog, kApply));
        // The answers are used up in order: the first Cancel gets No, the second gets Yes.
        messages().answer({platform::IDNO, platform::IDYES});
        Press(dialog, kCancel);
        EXPECT_FALSE(watch.ended);
        Press(dialog, kCancel);
        EXPECT_TRUE(watch.ended);
        return dialog.result();
    });
    EXPECT_EQ(changed, 0);
    // The list must hold the question exactly twice, once for each Cancel.
    EXPECT_EQ(messages().texts(),
              QStringList(2, "Closing the dialog will cause all the changes to be discarded.Do you want to proceed with "
                             "this action?"));
    EXPECT_TRUE(Names().startsWith("S0:"));
    EXPECT_TRUE(Reports().isEmpty());

    // Apply, then Cancel: what was applied stays; the commissioned receiver is reported once closed.
    const ControllerData r = Receiver();
    // The state must be set before the dialog is shown again, as the report expected at the end is
    // for a commissioned receiver. The assertion on 1 makes sure that the update took effect.
    ASSERT_EQ(Db().SetControllerConfigState(r.Network_ID, r.Subnet_ID, r.Controller_ID, 2), 1);
    messages().clear();
    changed = Show([this](QDialog& dialog) {
        Type(dialog, 1, 1, "Renamed");
        Press(dialog, kApply);
        // Apply switches itself off once everything is stored. This is why the Cancel after it
        // closes without a question and the message count below is 0.
        EXPECT_FALSE(Enabled(dialog, kApply));
        EXPECT_TRUE(Reports().isEmpty()) << "not before the dialog closes";
        Press(dialog, kCancel);
        return dialog.result();
    });
    // The flag follows what was stored and not the button that closed the dialog, so it is 1 after
    // Cancel.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_TRUE(Names().startsWith("Renamed:"));
    EXPECT_EQ(Reports(), QStringList{"RF_1|1"});
}

TEST_F(ReceiverDialog, AChosenControllerShowsItsAlarmManagerAndOkBindsIt)
{
    // With this binding in place, choosing UV_A brings up HMR_X and no warning. FCU_B has no such
    // binding and takes the other path below.
    Bind("UV_A", "nvoAlarm", "HMR_X", "nviAlarm");
    StoreSensors(2);
    const int changed = Show([this](QDialog& dialog) {
        Choose(dialog, 1, "UV_A");
        EXPECT_EQ(Row(dialog, 1), (QStringList{"S0", "0-00-00", "UV_A", "HMR_X"}));
        // The selection colours the four visible columns, including the alarm controller's, which
        // is otherwise grey.
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(Colour(dialog, col, 1), kCyan) << col;
        EXPECT_TRUE(Enabled(dialog, kDelete));
        EXPECT_EQ(messages().count(), 0);

        // The warning only informs: the choice of FCU_B stays in the row and OK stores it later.
        Choose(dialog, 2, "FCU_B");
        EXPECT_EQ(messages().texts(), QStringList{"FCU_B is not bound to any VN36A for alarm.Low battery alarm for the "
                                                  "sensor will not be generated."});
        EXPECT_EQ(messages().messages().back().type & platform::MB_ICONMASK, platform::MB_ICONWARNING);
        EXPECT_EQ(Row(dialog, 2), (QStringList{"S1", "0-00-01", "FCU_B", "UnAssigned"}));
        EXPECT_EQ(Colour(dialog, 1, 1), kWhite) << "the row left";
        EXPECT_EQ(Colour(dialog, 4, 1), kGrey);
        // The lists follow the choices on screen. Nothing has been stored yet, but UV_A is already
        // gone from the second row's list.
        EXPECT_FALSE(Items(dialog, 2).contains("UV_A")) << "fed by the first sensor";
        // Drops the warning of FCU_B, so the count of 0 after the dialog covers the OK alone.
        messages().clear();
        Press(dialog, kOk);
        return dialog.result();
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    // One digit for each pair that links a sensor to its controller: 111 when all three are bound,
    // 000 when none is.
    EXPECT_EQ(SensorPairs(0, "UV_A"), "111");
    EXPECT_EQ(SensorPairs(1, "FCU_B"), "111");
    // OK also binds the receiver's own alarm output to the alarm manager of the chosen controller.
    EXPECT_TRUE(Bound(kReceiver, "nvoAlarm", "HMR_X", "nviAlarm"));
    // The node follows the address: 01 05 is UV_A here, and 01 06 in the next slot is FCU_B.
    EXPECT_EQ(SlotImage(0), "000000010548");
    EXPECT_EQ(SlotImage(1), "000001010648");
    // UV_A and FCU_B are commissioned; the receiver is not.
    EXPECT_EQ(Reports().count("UV_A|1"), 4);
    EXPECT_EQ(Reports().count("FCU_B|1"), 4);
}

// A store the project refuses after the bindings were made keeps none of them and tells the host of
// no controller; the OK after it binds and tells.
TEST_F(ReceiverDialog, ARefusedOkTellsTheHostOfNoController)
{
    StoreSensors(1);
    // Only writes of the sensor table are refused. The bindings themselves can be made, so the
    // test reaches the point where they have to be taken back.
    RefuseWrites("Controller_File_Variable_Data", "NEW.\"FileVarName\" = 'NciRFNode'");
    const int changed = Show([this](QDialog& dialog) {
        Choose(dialog, 1, "UV_A");
        messages().clear();
        Press(dialog, kOk);
        EXPECT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
        // The binding steps had no refusal of their own, so 000 shows that the failed store undid
        // them.
        EXPECT_EQ(SensorPairs(0, "UV_A"), "000");
        EXPECT_EQ(Reports(), QStringList{}) << "nothing was kept";
        // The dialog is still open with the choice in its row, so the same OK can be pressed again
        // without choosing anew.
        AllowWrites();
        messages().clear();
        Press(dialog, kOk);
        EXPECT_EQ(messages().texts(), QStringList{}) << "the OK after it";
        return dialog.result();
    });
    EXPECT_EQ(changed, 1);
    // Four is the count for a single successful OK. A report left over from the refused one would
    // make it higher.
    EXPECT_EQ(Reports().count("UV_A|1"), 4);
    EXPECT_EQ(SensorPairs(0, "UV_A"), "111");
}

// As the user does it, on the shown dialog: a click on the assigned cell opens its list, a click on a
// controller without an alarm manager chooses it, and the warning is the program's own box, answered
// from inside the list's choice; the dialog goes on and OK stores the choice.
TEST_F(ReceiverDialog, TheWarningOfAChoiceMadeInTheListIsAnsweredAndTheDialogGoesOn)
{
    StoreSensors(1);
    const int changed = Show([this](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Must exist before the clicks: the box opens while the click on the list is still being
        // handled, and no line after that click runs until the box has been answered.
        testsupport::ShownBoxes boxes;
        QTableWidget* table = Grid(dialog).Table();
        // The table's model counts from 0, so index 0, 2 is row 1 and column 3 of the grid.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 2)).center());
        QCoreApplication::processEvents();
        QComboBox* list = nullptr;
        // Takes the last visible combo box in the table. Hidden ones are passed over, and the
        // pointer stays null if none is visible.
        for (QComboBox* combo : table->viewport()->findChildren<QComboBox*>())
            list = combo->isVisible() ? combo : list;
        EXPECT_NE(list, nullptr);
        // The fatal assertions return without a value and cannot be used in these steps, which
        // return an int. The check is therefore made by hand before the pointer is used.
        if (!list)
            return 0;
        const int item = list->findText("FCU_B");
        EXPECT_GE(item, 0);
        QAbstractItemView* items = list->view();
        // The click goes to the popup list's viewport, at the middle of the item's rectangle,
        // which takes the same path as a user's choice.
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(items->model()->index(item, 0)).center());
        // Several rounds, because handling one event can queue others, and the checks below need
        // the choice to be finished.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts(), QStringList{"FCU_B is not bound to any VN36A for alarm.Low battery alarm for the "
                                             "sensor will not be generated."});
        EXPECT_EQ(Row(dialog, 1), (QStringList{"S0", "0-00-00", "FCU_B", "UnAssigned"}));
        Press(dialog, kOk);
        return dialog.result();
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(SensorPairs(0, "FCU_B"), "111");
}

// A cell edited as the user usually edits one (a double click, typing, Enter) enables OK, which
// stores it; the screen opened again shows it.
TEST_F(ReceiverDialog, ACellEditedInItsEditorIsStoredByOk)
{
    const struct {
        int col;
        const char* typed;
        const char* shown;
    } cases[] = {{1, "Lobby", "Lobby"}, {2, "12345", "1-23-45"}};
    // Each case stores S0 afresh, so the second does not start from the first one's Lobby. Typing
    // 12345 without hyphens must come out grouped as 1-23-45.
    for (const auto& c : cases) {
        StoreSensors(1);
        Show([&](QDialog& dialog) {
            // The grid's editors open only in an active window.
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            EXPECT_TRUE(plugintest::EditCellByDoubleClick(Grid(dialog), c.col, 1, QLatin1String(c.typed))) << c.typed;
            EXPECT_EQ(Cell(dialog, c.col, 1), c.shown);
            EXPECT_TRUE(Enabled(dialog, kOk)) << c.typed;
            // A mouse click instead of Press, to stay with what a user does. Whether OK is enabled
            // was checked just above.
            QTest::mouseClick(dialog.findChild<QPushButton*>(QString::number(kOk)), Qt::LeftButton);
            return dialog.result();
        });
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
        // A second dialog reads the project anew, so the value seen here was stored and not just
        // left in the first grid.
        Show([&](QDialog& dialog) {
            EXPECT_EQ(Cell(dialog, c.col, 1), c.shown) << c.typed;
            Press(dialog, kCancel);
            return dialog.result();
        });
    }
}

TEST_F(ReceiverDialog, DeleteSensorsAsksAndFreesTheRowsSlots)
{
    StoreSensors(3);
    const int changed = Show([this](QDialog& dialog) {
        // Row 2 is the sensor S1 in slot 1. The click selects it, and a press on Delete acts on
        // the selected row.
        emit Grid(dialog).Click(1, 2);
        EXPECT_TRUE(Enabled(dialog, kDelete));
        messages().answer(platform::IDNO);
        Press(dialog, kDelete);
        EXPECT_EQ(messages().texts(), QStringList{"Do you wish to delete the selected sensor(s)?"});
        EXPECT_EQ(Grid(dialog).RowCount(), 3);
        messages().answer(platform::IDYES);
        // No new click is needed: answering No left the row selected.
        Press(dialog, kDelete);
        EXPECT_EQ(Grid(dialog).RowCount(), 2);
        // S2 moves up to row 2 of the grid but keeps slot 2, as the stored names S0::S2: show
        // below.
        EXPECT_EQ(Cell(dialog, 1, 2), "S2");
        // The deleted row took the selection with it, so Delete is off until another row is
        // clicked.
        EXPECT_FALSE(Enabled(dialog, kDelete));
        EXPECT_TRUE(Enabled(dialog, kApply));
        Press(dialog, kOk);
        return dialog.result();
    });
    EXPECT_EQ(changed, 1);
    // All six bytes are cleared, the last one too, so the slot loads as free the next time.
    EXPECT_EQ(SlotImage(1), "000000000000");
    EXPECT_TRUE(Names().startsWith("S0::S2:"));
}

TEST_F(ReceiverDialog, TheDocumentationExportWritesTheReceiversSection)
{
    StoreSensors(1);
    const QByteArray text = DocumentThroughModule("Wavercv", Receiver());
    EXPECT_TRUE(text.contains("Wireless Receiver Configuration Summary -- RF_1"));
    // The test stores no rate of its own, so this is the 24 the receiver already has.
    EXPECT_TRUE(text.contains("Low battery alarm refresh rate        : 24 hrs."));
    EXPECT_TRUE(text.contains("Name            | S0"));
    EXPECT_TRUE(text.endsWith(QByteArray(70, '*') + "\n\n"));
}

// Draws both dialogs for the screenshots and checks nothing. The stored sensors cover the cases
// that look different: a controller with an alarm manager, none at all, and a controller without
// one.
TEST_F(ReceiverDialog, Looks)
{
    Bind("UV_A", "nvoAlarm", "HMR_X", "nviAlarm");
    StoreSlots({{0, "0abcde", 1, 5}, {1, "012345", 0, 0}, {2, "0f00d1", 1, 6}});
    StoreNames({"Lobby", "Meeting Room 2", "Office_3", "", "", "", "", "", "", "", "", "", "", ""});
    Show([this](QDialog& dialog) {
        if (Id(dialog) == kAddDialog) {
            dialog.adjustSize();
            testsupport::screenshot(&dialog, "wavercv-add-sensors");
            return 0;
        }
        // Selects the first row, so that the picture shows the selected row's colour and an
        // enabled Delete button.
        emit Grid(dialog).Click(1, 1);
        dialog.adjustSize();
        testsupport::screenshot(&dialog, "wavercv-sensors");
        // Comes after the screen's own picture, since it opens the Add dialog and runs these steps
        // again for the second one.
        Press(dialog, kAdd);
        return 0;
    });
}

} // namespace
