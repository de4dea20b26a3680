// The demand-limit sheet with its pages driven offscreen: Configure, Load Assignment, View and the
// select-load-object dialog.
#include "CComboBox.h"
#include "CDlcConfigDlg.h"
#include "CDlcLoadAssignment.h"
#include "CDlcPropertySheet.h"
#include "CDlcView.h"
#include "CItemTipListBox.h"
#include "CSelectLoadObjectDlg.h"
#include "CSpinButtonCtrl.h"
#include "CSpreadSheet.h"
#include "CVN36BConfigDlg.h"
#include "DlcFixture.h"
#include "GridInput.h"
#include "PropertyPage.h"
#include "Screenshot.h"
#include "VN36BStrings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>

namespace {

using pluginkit::CSpreadSheet;

// Holds one sheet at a time together with the configuration data it points to. Tests add schedules
// and controllers first, then call Open, and afterwards act through the helpers, which find a
// control by its page index and its resource id as object name.
class DlcSheetTest : public DlcTest {
protected:
    void SetUp() override
    {
        DlcTest::SetUp();
        main = std::make_unique<vn36b::CVN36BConfigData>(context);
    }
    void TearDown() override
    {
        // The sheet goes first because it was given a bare pointer to main in Open. The base
        // teardown comes last, since both objects were built on the fixture's context.
        sheet.reset();
        main.reset();
        DlcTest::TearDown();
    }
    void AddGlobal(int key, const QString& name)
    {
        CGlobalScheduleConfig schedule;
        schedule.nGlobalSchedID = key;
        schedule.szGlobalScheduleName = name;
        // An ASSERT in a helper returns from the helper alone; the calling test records the
        // failure and runs on. The same holds for Choose and OpenLoads.
        ASSERT_EQ(Db().AddVN36BGlobalsInfo(context.m_lControllerIndex, &schedule, 0), 1);
    }
    // Opens the sheet on a page (0 View, 1 Configure, 2 Load Assignment).
    void Open(int page = 1)
    {
        // The old sheet is destroyed before the schedules it may refer to are freed. Schedules are
        // read again from the database here, so a test has to call AddGlobal before Open for a
        // schedule to appear. Destroying the sheet this way also drops unstored edits without a
        // question.
        sheet.reset();
        main->FreeGlobalSchedules();
        main->LoadGlobalSchedules();
        sheet = std::make_unique<vn36b::CDlcPropertySheet>(context, "DLC Configuration", nullptr, page);
        // The configuration data is handed over before CreateSheet, so that the schedules are at
        // hand when the pages are built and shown.
        sheet->SetConfigData(main.get());
        sheet->CreateSheet();
        sheet->show();
        QCoreApplication::processEvents();
    }
    void Show(int page)
    {
        sheet->SetActivePage(page);
        QCoreApplication::processEvents();
    }
    QWidget* Page(int page) { return sheet->GetPage(page)->Window(); }
    template <class T> T* At(int page, const char* id) { return Page(page)->findChild<T*>(id); }
    // Replaces the whole text instead of sending keys. QLineEdit::setText emits textChanged but
    // not textEdited, so a page has to react to the former for this helper to work. The field
    // takes the focus first, as it would when a user types.
    void Type(int page, const char* id, const QString& text)
    {
        auto* edit = At<QLineEdit>(page, id);
        edit->setFocus();
        edit->setText(text);
    }
    // Picks an entry as a user would. Qt does not emit activated when the index is set by code, so
    // it is emitted by hand after the index has changed. The page's handler may ask a question and
    // put the old entry back, so the combo need not show the given text afterwards.
    void Choose(int page, const char* id, const QString& text)
    {
        auto* combo = At<QComboBox>(page, id);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    bool ApplyEnabled() { return sheet->IsApplyEnabled(); }
    // Reads a cell by moving the grid's current column and row, so a call changes the grid's
    // position. Note the order, column before row. Row 0 holds the headings and data starts at row
    // 1.
    QString Cell(CSpreadSheet* grid, int col, int row)
    {
        grid->SetCol(col);
        grid->SetRow(row);
        return grid->Text();
    }
    // A pulse meter, a schedule and the values the checks accept.
    void Configurable()
    {
        // Schedule key 2 and node 21 are repeated in the configuration that DlcLoadPageTest::SetUp
        // stores; change them in both places or the stored choice points at nothing.
        AddGlobal(2, "Office");
        Add("PM", ctype::VN36C, 21);
    }

    // Declared before the sheet so that it is also destroyed after it if TearDown does not run to
    // its end.
    std::unique_ptr<vn36b::CVN36BConfigData> main;
    std::unique_ptr<vn36b::CDlcPropertySheet> sheet;
};

// --- Configure ---

TEST_F(DlcSheetTest, ANeverConfiguredVN36BOpensOnTheConfigurePageWithItsDefaults)
{
    AddGlobal(2, "Office");
    Add("PM", ctype::VN36C, 21);
    Add("C2", ctype::VN36C, 22);
    Open();
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    EXPECT_EQ(sheet->TabControl()->tabText(0), "View");
    EXPECT_EQ(sheet->TabControl()->tabText(2), "Load Assignment");
    auto* schedules = At<QComboBox>(1, "1018");
    EXPECT_EQ(schedules->currentText(), "-- Select Global Schedule --");
    EXPECT_EQ(schedules->itemText(schedules->count() - 1), "-- Select Global Schedule --") << "the unsorted list's end";
    auto* meters = At<QComboBox>(1, "1001");
    EXPECT_EQ(meters->currentText(), "-- Select PulseMeter Input --");
    EXPECT_EQ(meters->itemText(0), "-- Select PulseMeter Input --") << "in its sorted place";
    EXPECT_FALSE(At<QCheckBox>(1, "1003")->isEnabled());
    QStringList shown;
    for (const char* id : {"1011", "1005", "1007", "1008", "1009", "1010", "1032", "1030"})
        shown << At<QLineEdit>(1, id)->text();
    // Other tests build on these defaults: the staging interval of 20 is where the spin test
    // starts, and a deadband of 101 fails against a default setpoint of 100.
    EXPECT_EQ(shown, QStringList({"1000", "100", "200", "100", "10", "20", "15", "20"}));
    EXPECT_FALSE(ApplyEnabled());
    testsupport::screenshot(sheet.get(), "dlc_configure");

    // Showing the page again adds no second placeholder.
    Show(0);
    Show(1);
    // One schedule plus the placeholder makes 2; the two VN36C controllers plus the placeholder
    // make 3. A placeholder added again on each showing would give 3 and 4.
    EXPECT_EQ(schedules->count(), 2);
    EXPECT_EQ(meters->count(), 3);
    EXPECT_FALSE(ApplyEnabled());
}

// The refusals are met in the order the page checks: a schedule exists, one is chosen, a pulse
// meter exists, then the numbers. Each part repairs just the cause of the last refusal, and
// reopens the sheet where the database has changed, because the lists are filled from it on
// opening.
TEST_F(DlcSheetTest, LeavingTheConfigurePageChecksItsChoicesAndDeadbands)
{
    Open();
    EXPECT_FALSE(sheet->SetActivePage(2));
    EXPECT_EQ(messages().lastText(), "There is no Global Schedule configured. Please configure a global schedule and "
                                     "then return to the Dlc configuration.");
    AddGlobal(2, "Office");
    AddGlobal(3, "Lab");
    Open();
    EXPECT_FALSE(sheet->SetActivePage(2));
    EXPECT_EQ(messages().lastText(), "Please select a global schedule.");
    Choose(1, "1018", "Office");
    EXPECT_FALSE(sheet->SetActivePage(2));
    EXPECT_EQ(messages().lastText(), "There is no pulse meter device in the network. Please add a pulse meter and then "
                                     "return to the Dlc configuration.");
    // A refused leave also clears the page's valid flag on the sheet, not just the tab change.
    EXPECT_EQ(sheet->m_bDlcPageValid, 0);

    Add("PM", ctype::VN36C, 21);
    Open();
    Choose(1, "1018", "Office");
    Choose(1, "1001", "PM");
    // One above the setpoint of 100. The later value of 100 shows that the comparison is strict:
    // equal is accepted.
    Type(1, "1009", "101");
    EXPECT_FALSE(sheet->SetActivePage(2));
    EXPECT_EQ(messages().lastText(), "DeadBand is greater than corresponding Peak Setpoint.");
    // The window's focus, whether or not a window manager made the window active.
    EXPECT_EQ(sheet->focusWidget(), At<QLineEdit>(1, "1009"));
    Type(1, "1009", "100");
    // 121 is refused and 120 accepted, which fixes the upper end of the staging interval at 120
    // inclusive.
    Type(1, "1030", "121");
    EXPECT_FALSE(sheet->SetActivePage(2)) << "out of its range";
    Type(1, "1030", "120");
    EXPECT_TRUE(sheet->SetActivePage(2)) << "a deadband equal to its setpoint passes";
    // Leaving the page is what copies its choices into the sheet's data. Office has key 2 and Lab
    // key 3, so the key also proves that the chosen entry was taken and not simply the last one.
    EXPECT_EQ(sheet->m_DlcData.m_nGlobalScheduleKey, 2u);
    EXPECT_EQ(sheet->m_DlcData.m_nPulseMeterNode, 21);
    EXPECT_EQ(sheet->m_DlcData.m_nStagingInterval, 120u);
}

TEST_F(DlcSheetTest, TheStagingSpinStepsByTwenty)
{
    Open();
    auto* spin = At<pluginkit::CSpinButtonCtrl>(1, "1031");
    // The field starts at its default of 20, so one step up gives 40. Step returns false when the
    // value cannot move any further.
    EXPECT_TRUE(spin->Step(true));
    EXPECT_EQ(At<QLineEdit>(1, "1030")->text(), "40");
    auto* window = At<pluginkit::CSpinButtonCtrl>(1, "1029");
    EXPECT_FALSE(window->Step(true)) << "the window is at its end, 15";
}

TEST_F(DlcSheetTest, ThePowerMasterBoxAsksBeforeAnythingChanges)
{
    Configurable();
    const ControllerData other = Add("C2", ctype::VN36C, 22);
    Open();
    Choose(1, "1001", "PM");
    auto* box = At<QCheckBox>(1, "1003");
    // The box is disabled while the placeholder is shown and becomes usable once a pulse meter is
    // chosen.
    ASSERT_TRUE(box->isEnabled());
    messages().answer(platform::IDNO);
    box->click();
    EXPECT_EQ(messages().lastText(), "Selecting this option shall delete all the power master bindings created through "
                                     "the configuration as well as the Refer Points Screen.Do you wish to proceed?");
    EXPECT_FALSE(box->isChecked());

    // C2 gets the role directly in the database, behind the open sheet. The next click therefore
    // ends with the question about an existing power master, which shows that the role is looked
    // up at the click and not remembered from opening.
    Db().UpdatePowerMaster(kNetwork, other.Subnet_ID, other.Controller_ID);
    messages().answer(platform::IDYES);
    box->click();
    EXPECT_EQ(messages().lastText(), "One of the controllers is already configured as Power master. Do you wish to make "
                                     "this Vireon36C as the Power master in the network?");
    EXPECT_TRUE(box->isChecked());
    messages().answer(platform::IDNO);
    // Changing the meter while the box is checked would move the role, so it asks as well. The
    // page has to remember the previous entry, since the combo already shows C2 when the question
    // comes.
    Choose(1, "1001", "C2");
    EXPECT_EQ(messages().lastText(), "One of the VN36C controllers is already configured as Power master. Selecting "
                                     "this VN36C shall delete the existing power master bindings. Do you wish to "
                                     "proceed?");
    EXPECT_EQ(At<QComboBox>(1, "1001")->currentText(), "PM") << "No keeps the previous choice";
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Bindings(), QStringList{}) << "nothing happens before the changes are stored";
}

TEST_F(DlcSheetTest, OkMakesThePowerMasterAndClearingTheBoxLaterDropsIt)
{
    Configurable();
    Add("A1", ctype::VN36A, 10);
    Open();
    // Both choices are needed, because OK runs the page's checks before anything is stored.
    Choose(1, "1018", "Office");
    Choose(1, "1001", "PM");
    messages().answer(platform::IDYES);
    At<QCheckBox>(1, "1003")->click();
    ASSERT_TRUE(ApplyEnabled());
    sheet->OnSheetOK();
    EXPECT_TRUE(sheet->HasEnded());
    // The role is bound in both directions: the pulse meter's output to the other controller, and
    // that controller's output back to the pulse meter.
    EXPECT_EQ(Bindings(), (QStringList{"PM.nvoCascadeOut -> A1.nviKWTotalIn 13 -502",
                                       "A1.nvoCascadeOut -> PM.nviCascadeIn 12 -502"}));
    EXPECT_EQ(main->m_bDlcChanged, 1);

    // A new sheet has to find the role in the database, since nothing of the first one is left.
    // Clearing the box then needs a Yes and an OK before the bindings go.
    Open();
    auto* box = At<QCheckBox>(1, "1003");
    EXPECT_TRUE(box->isChecked()) << "the page finds the pulse meter holding the role";
    EXPECT_EQ(At<QLabel>(1, "1006")->text(), "PM");
    messages().answer(platform::IDNO);
    box->click();
    EXPECT_EQ(messages().lastText(),
              "Unchecking this option shall delete all the power master bindings. Do you wish to proceed?.  ");
    EXPECT_TRUE(box->isChecked()) << "No sets it again";
    messages().answer(platform::IDYES);
    box->click();
    sheet->OnSheetOK();
    EXPECT_EQ(Bindings(), QStringList{});
    // The start value of 9 differs from the expected 0, so the check fails if GetPowerMaster
    // leaves its output arguments untouched.
    unsigned char subnet = 9, node = 9;
    Db().GetPowerMaster(kNetwork, subnet, node);
    EXPECT_EQ(node, 0);
}

TEST_F(DlcSheetTest, CancelAsksOnlyWithUnstoredChanges)
{
    Configurable();
    Open();
    sheet->OnSheetCancel();
    EXPECT_TRUE(sheet->HasEnded());
    EXPECT_EQ(messages().count(), 0);
    Open();
    // Changing a field's text is enough to enable Apply, and the enabled Apply is what makes
    // Cancel ask. With No the sheet stays open, and TearDown destroys it.
    Type(1, "1011", "900");
    ASSERT_TRUE(ApplyEnabled());
    messages().answer(platform::IDNO);
    sheet->OnSheetCancel();
    EXPECT_FALSE(sheet->HasEnded());
    EXPECT_EQ(messages().lastText(),
              "This action will cause all changes to be discarded. Do you want to proceed with this action?");
}

// --- Load Assignment ---

class DlcLoadPageTest : public DlcSheetTest {
protected:
    // Adds two controllers a load can hold: a VAV II, assigned whole, and a VN36C, assigned by its
    // single control loops. Their rows are kept because the stored loads refer to controllers by
    // subnet and controller number, not by name.
    void SetUp() override
    {
        DlcSheetTest::SetUp();
        Configurable();
        vav = Add("VAV_7", ctype::VAVII, 7, 2);
        plant = Add("C1", ctype::VN36C, 8);
        // A stored configuration lets the Configure page be left.
        Store([](vn36b::CDlcSheetData& data) {
            // These values name the schedule and the pulse meter that Configurable has just added.
            data.m_DlcData.m_nGlobalScheduleKey = 2;
            data.m_DlcData.m_nPulseMeterSubnet = kSubnet;
            data.m_DlcData.m_nPulseMeterNode = 21;
        });
    }
    vn36b::CDlcLoadAssignment& Loads() { return sheet->LoadsPage(); }
    // As the sheet opens, then on the Load Assignment tab.
    void OpenLoads()
    {
        // Going through page 1 makes the Configure page run its checks on the way out, so this
        // works only with a stored configuration that passes them.
        Open(1);
        ASSERT_TRUE(sheet->SetActivePage(2));
        QCoreApplication::processEvents();
    }

    ControllerData vav, plant;
};

// The load number is typed as shown, counting from 1, and the page changes to that load as soon as
// the text does. For the default shed method the maximum shed time has no meaning, so its field
// and label are hidden.
TEST_F(DlcLoadPageTest, AnUnconfiguredLoadShowsItsDefaultName)
{
    OpenLoads();
    Type(2, "1026", "7");
    EXPECT_EQ(At<QLineEdit>(2, "1004")->text(), "Load_7");
    EXPECT_EQ(At<QComboBox>(2, "1001")->currentText(), "Off Continous");
    EXPECT_TRUE(At<QLineEdit>(2, "1006")->isHidden());
    EXPECT_TRUE(At<QLabel>(2, "1003")->isHidden());
    EXPECT_EQ(At<QLineEdit>(2, "1005")->text(), "0");
    EXPECT_FALSE(ApplyEnabled()) << "showing another load alone is no change";
    testsupport::screenshot(sheet.get(), "dlc_load_assignment");
}

TEST_F(DlcLoadPageTest, ShedMethodsAndTheirChecks)
{
    OpenLoads();
    // With this method the maximum is not entered but follows from the minimum: 45 gives 90. The
    // field is therefore visible but disabled.
    Choose(2, "1001", "Last Resort");
    Type(2, "1005", "45");
    EXPECT_EQ(At<QLineEdit>(2, "1006")->text(), "90");
    EXPECT_FALSE(At<QLineEdit>(2, "1006")->isEnabled());
    EXPECT_FALSE(At<QLineEdit>(2, "1006")->isHidden());
    // One above the limit of 60. The value is accepted while typing and refused when the page is
    // left.
    Type(2, "1005", "61");
    EXPECT_FALSE(sheet->SetActivePage(0));
    EXPECT_EQ(messages().lastText(), "Invalid Min Shed Time. Please enter an integer between (0 - 60).");

    Choose(2, "1001", "Rotating");
    // Minimum and maximum are both 10, which fails because the maximum has to be strictly greater;
    // 11 passes later. Typing another load number checks the load shown so far in the same way as
    // leaving the page does, and on failure the number goes back to 1.
    Type(2, "1005", "10");
    Type(2, "1006", "10");
    Type(2, "1026", "2");
    EXPECT_EQ(messages().lastText(), "Max Shed Time should be greater than the Min Shed Time.");
    EXPECT_EQ(At<QLineEdit>(2, "1026")->text(), "1") << "the load that failed stays shown";
    Type(2, "1006", "11");
    Type(2, "1004", "Fan 1");
    EXPECT_FALSE(sheet->SetActivePage(0));
    EXPECT_EQ(messages().lastText(), "Invalid Load name. Only alphabets, numbers, - and _ are allowed.");
    Type(2, "1004", "Fan-1_a");
    EXPECT_TRUE(sheet->SetActivePage(0));
    const vn36b::CDlcLoadEntry& load = sheet->m_DlcData.m_aLoads[0];
    // Load numbers are stored counting from 0, so load 1 on the page is entry 0 with number 0. The
    // stored shed method 1 is Rotating.
    EXPECT_EQ(load.m_nLoadNumber, 0);
    EXPECT_EQ(load.m_strLoadName, "Fan-1_a");
    EXPECT_EQ((std::vector<int>{load.m_nShedMethod, load.m_nMinShedTime, load.m_nMaxShedTime}),
              (std::vector<int>{1, 10, 11}));
}

// An override limit edited in its grid cell as the user usually edits one (a double click, typing,
// Enter) is the load's: OK stores it and the sheet opened again shows it; a pair the point selection
// would refuse keeps the page, with its reason.
TEST_F(DlcLoadPageTest, AnOverrideLimitEditedInTheGridIsStoredByOk)
{
    constexpr int kAbove = 5, kBelow = 6;
    const struct {
        int col;
        const char* typed;
        float above, below; // stored
        const char* refusal;
    } cases[] = {
        {kAbove, "80", 80, 60, nullptr},
        {kBelow, "55.5", 75, 55.5f, nullptr},
        {kBelow, "90", 75, 60, "The upper limit to override is less than the lower limit."},
    };
    // Each case stores the pair 75 and 60 again, so an earlier case leaves nothing behind. An edit
    // changes its own limit and leaves the other: 80 typed above gives 80 and 60. In the last case
    // 90 below exceeds 75 above, so OK refuses and the stored pair stays.
    for (const auto& c : cases) {
        Store([&](vn36b::CDlcSheetData& data) {
            vn36b::CDlcLoadEntry& load = data.m_DlcData.m_aLoads[0];
            load.m_nLoadNumber = 0;
            load.m_strLoadName = "Fans";
            vn36b::CDlcOverridePoint& point = load.m_Override;
            point.m_nSubnet = vav.Subnet_ID;
            point.m_nNode = vav.Controller_ID;
            point.m_nNvIndex = 41; // nvoCtlDataG
            point.m_nFieldIndex = 0;
            // With the same unit stored and shown, the cell reads 75.00 for a stored 75, and the
            // typed numbers can be compared directly with the stored ones.
            point.m_nSysUnit = point.m_nDisplayUnit = 64;
            point.m_fAboveLimit = 75;
            point.m_fBelowLimit = 60;
            point.m_bEnabled = 1;
        });
        OpenLoads();
        // The cell editor needs keyboard focus, which Qt gives only within the active window.
        // Without the wait the typed keys could get lost.
        QApplication::setActiveWindow(sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get())) << c.typed;
        CSpreadSheet* grid = Loads().OverrideGrid();
        ASSERT_EQ(Cell(grid, kAbove, 1), "75.00");
        ASSERT_EQ(Cell(grid, kBelow, 1), "60.00");
        messages().clear();
        ASSERT_TRUE(plugintest::EditCellByDoubleClick(*grid, c.col, 1, QLatin1String(c.typed))) << c.typed;
        EXPECT_TRUE(ApplyEnabled()) << c.typed;
        // A real mouse click instead of a call to OnSheetOK, so that the focus and button events
        // arrive as they do for a user right after the edit.
        QTest::mouseClick(sheet->Button(pluginkit::IDOK_BUTTON), Qt::LeftButton);
        if (c.refusal) {
            EXPECT_EQ(messages().texts(), QStringList{c.refusal});
            EXPECT_FALSE(sheet->HasEnded());
        } else {
            EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
            EXPECT_TRUE(sheet->HasEnded()) << c.typed;
        }
        // A second data object loads from the database, so the comparison sees what was stored and
        // not what the open sheet holds in memory.
        vn36b::CDlcSheetData stored(context);
        stored.LoadDlcData(false, false);
        EXPECT_FLOAT_EQ(stored.m_DlcData.m_aLoads[0].m_Override.m_fAboveLimit, c.above) << c.typed;
        EXPECT_FLOAT_EQ(stored.m_DlcData.m_aLoads[0].m_Override.m_fBelowLimit, c.below) << c.typed;
        OpenLoads();
        EXPECT_EQ(Cell(Loads().OverrideGrid(), kAbove, 1), QString::asprintf("%.2f", double(c.above))) << c.typed;
        EXPECT_EQ(Cell(Loads().OverrideGrid(), kBelow, 1), QString::asprintf("%.2f", double(c.below))) << c.typed;
    }
}

// A limit typed on the override row of a load that has no override object would be lost at OK: OK
// refuses it in one box naming the row's cell, and keeps the sheet open with nothing stored.
TEST_F(DlcLoadPageTest, ALimitWithoutAnOverrideObjectIsRefusedNamingItsRow)
{
    constexpr int kAbove = 5, kBelow = 6;
    const struct {
        int col;
        const char* cell;
    } cases[] = {{kAbove, "Is Above"}, {kBelow, "Is Below"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        OpenLoads();
        QApplication::setActiveWindow(sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        CSpreadSheet* grid = Loads().OverrideGrid();
        // An empty first cell confirms the starting point: the load shown has no override object.
        ASSERT_EQ(Cell(grid, 1, 1), "");
        // Taken after the sheet has opened, so that a write made by opening would not be counted
        // against OK.
        const QByteArray before = ProjectDigest();
        messages().clear();
        ASSERT_TRUE(plugintest::EditCellByDoubleClick(*grid, c.col, 1, QStringLiteral("80")));
        QTest::mouseClick(sheet->Button(pluginkit::IDOK_BUTTON), Qt::LeftButton);
        EXPECT_EQ(messages().texts(),
                  QStringList{QStringLiteral("%1 of the override row: A limit is kept only with its override object. "
                                             "Please select the override object with \"...\" or clear the limit.")
                                  .arg(c.cell)});
        EXPECT_FALSE(sheet->HasEnded());
        EXPECT_EQ(ProjectDigest(), before);
        // The refused limit is still pending, so Cancel asks; the Yes lets the sheet end before
        // the next case opens a new one.
        messages().answer(platform::IDYES);
        sheet->OnSheetCancel();
    }
}

TEST_F(DlcLoadPageTest, TheOverrideNeedsAPoint)
{
    OpenLoads();
    // The box is checked by the click itself, then the page finds no point and clears it again.
    At<QCheckBox>(2, "1009")->click();
    EXPECT_EQ(messages().lastText(), "Please select an override point.");
    EXPECT_FALSE(At<QCheckBox>(2, "1009")->isChecked());
}

TEST_F(DlcLoadPageTest, AControllerAddedToLoad3IsShedOnOk)
{
    OpenLoads();
    Type(2, "1026", "3");
    // The callback has to be in place before the click, because the click opens a modal dialog and
    // returns only when that has ended. The cast to a reference throws if some other dialog
    // appears. The callback hands back the result that OnOK has set, so the page sees an accepted
    // dialog.
    Drive([](QDialog& shown) {
        auto& dialog = dynamic_cast<vn36b::CSelectLoadObjectDlg&>(shown);
        auto* available = dialog.Available();
        const int row = available->FindStringExact(-1, "VAV_7");
        EXPECT_GE(row, 0);
        EXPECT_LT(available->FindStringExact(-1, "PM"), 0) << "the pulse meter is a VN36C, offered whole";
        available->clearSelection();
        available->item(row)->setSelected(true);
        dialog.OnAddSelected();
        dialog.OnOK();
        return dialog.result();
    });
    At<QPushButton>(2, "1017")->click();
    EXPECT_EQ(Loads().ObjectList()->GetCount(), 1);
    EXPECT_EQ(ShedCount("VAV_7"), 0) << "nothing is stored before OK";
    Type(2, "1004", "Fans");
    sheet->OnSheetOK();
    ASSERT_TRUE(sheet->HasEnded());
    EXPECT_EQ(ShedCount("VAV_7"), 1);
    // Load 3 on the page is index 2 in storage, hence the 2 in the output's name, in the object's
    // load number and in the index of the entry checked below.
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoDlcShed_2_0 -> VAV_7.nviDlcShed 17 -500"});
    vn36b::CDlcSheetData stored(context);
    stored.LoadDlcData(false, false);
    EXPECT_EQ(stored.m_LoadObjects[0].m_nLoadNumber, 2);
    EXPECT_EQ(stored.m_DlcData.m_aLoads[2].m_strLoadName, "Fans");
    EXPECT_EQ(stored.m_DlcData.m_aLoads[2].m_listObjects, QStringList{"VAV_7"});
}

TEST_F(DlcLoadPageTest, DeletingAnObjectReleasesItOnOk)
{
    Store([&](vn36b::CDlcSheetData& data) {
        data.m_DlcData.m_aLoads[0].m_nLoadNumber = 0;
        data.m_DlcData.m_aLoads[0].m_strLoadName = "L1";
        // The fields are load number, subnet, controller and object. Object 4 of the VN36C appears
        // in the list as C1:ControlLoop_4; a 0 there, as the View test uses for the VAV, stands
        // for the whole controller.
        data.m_LoadObjects[0] = {0, plant.Subnet_ID, plant.Controller_ID, 4};
    });
    OpenLoads();
    auto* list = Loads().ObjectList();
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetText(0), "C1:ControlLoop_4");
    At<QPushButton>(2, "1018")->click();
    EXPECT_EQ(messages().lastText(), "No object is currently selected in the listbox.");
    list->item(0)->setSelected(true);
    At<QPushButton>(2, "1018")->click();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FALSE(At<QPushButton>(2, "1018")->isEnabled());
    // A removed object is first noted on the sheet. The stored slot is freed only when the changes
    // are applied, and until then the selection dialog can offer the object again.
    EXPECT_EQ(sheet->m_listReleasedObjects, QStringList{"C1:ControlLoop_4"});
    EXPECT_TRUE(ApplyEnabled());
    sheet->PressButton(pluginkit::SheetButton::Apply);
    vn36b::CDlcSheetData stored(context);
    stored.LoadDlcData(false, false);
    // A free slot is marked by load number 0xFFFF with node 0. Zero could not mark it in the load
    // number, since 0 is the first load.
    EXPECT_EQ(stored.m_LoadObjects[0].m_nLoadNumber, 0xFFFF);
    EXPECT_EQ(stored.m_LoadObjects[0].m_nNode, 0);
}

TEST_F(DlcLoadPageTest, ClearingALoadStoresNothingIntoIt)
{
    Store([](vn36b::CDlcSheetData& data) {
        data.m_DlcData.m_aLoads[0].m_nLoadNumber = 0;
        data.m_DlcData.m_aLoads[0].m_strLoadName = "L1";
        data.m_DlcData.m_aLoads[0].m_nMinShedTime = 5;
    });
    OpenLoads();
    EXPECT_EQ(At<QLineEdit>(2, "1004")->text(), "L1");
    At<QPushButton>(2, "1020")->click();
    EXPECT_EQ(At<QLineEdit>(2, "1004")->text(), "Load_1");
    // The page now shows the default name Load_1, yet leaving it must not turn that default into a
    // configured load: the entry keeps 0xFFFF.
    EXPECT_TRUE(sheet->SetActivePage(0));
    EXPECT_EQ(sheet->m_DlcData.m_aLoads[0].m_nLoadNumber, 0xFFFF);
}

// --- Select Load Object ---

TEST_F(DlcLoadPageTest, TheLoadObjectDialogKeepsAllLoadsAt120)
{
    // The limit counts the objects of all loads together. 118 plus three selected is 121, refused
    // as a whole with nothing added; 118 plus two is 120 and passes.
    QStringList assigned;
    for (int i = 0; i < 118; ++i)
        assigned << QString("X%1").arg(i);
    Add("T1", ctype::K2410, 9);
    Add("T2", ctype::K2410, 11);
    Add("T3", ctype::K2410, 12);
    OpenLoads();
    // Set after OpenLoads, which builds a new sheet, and before DoModal, so that the dialog counts
    // these names when it starts.
    sheet->m_listAssignedObjects = assigned;
    vn36b::CSelectLoadObjectDlg dialog(*sheet);
    // The callback returns at once, so DoModal sets up the dialog and comes back without waiting.
    // The handlers are then called directly on the dialog, which still exists as a local object.
    Drive([](QDialog&) { return 1; });
    dialog.DoModal();
    auto* available = dialog.Available();
    for (const char* name : {"T1", "T2", "T3"})
        available->item(available->FindStringExact(-1, name))->setSelected(true);
    dialog.OnAddSelected();
    EXPECT_EQ(messages().lastText(),
              "Cannot assign more than 120 objects. The current selection violates the maximum limit.");
    EXPECT_EQ(dialog.Assigned()->GetCount(), 0);
    available->item(available->FindStringExact(-1, "T3"))->setSelected(false);
    dialog.OnAddSelected();
    EXPECT_EQ(dialog.Assigned()->GetCount(), 2);
    EXPECT_EQ(dialog.m_nAssignedCount, 120);
    // A remove and an add again by double clicks keep the count.
    dialog.Assigned()->SetCurSel(0);
    // The removal has to lower the count to 119; otherwise adding the object back would be refused
    // at the limit.
    dialog.OnAssignedDblClk();
    available->SetCurSel(available->FindStringExact(-1, "T1"));
    dialog.OnAvailableDblClk();
    EXPECT_EQ(dialog.m_nAssignedCount, 120);
    messages().answer(platform::IDNO);
    dialog.reject();
    EXPECT_EQ(messages().lastText(), "Do you want to save the changes");
    EXPECT_TRUE(sheet->m_DlcData.m_aLoads[0].m_listObjects.isEmpty()) << "No leaves the load unchanged";
}

TEST_F(DlcLoadPageTest, TheDialogOffersWhatNoLoadHoldsAndWhatWasTakenOut)
{
    OpenLoads();
    // One name for each list: an assigned object must be missing from the choice, while a released
    // one must be in it even though the database still has to learn of the release.
    sheet->m_listAssignedObjects = QStringList{"VAV_7"};
    sheet->m_listReleasedObjects = QStringList{"C1:ControlLoop_9"};
    vn36b::CSelectLoadObjectDlg dialog(*sheet);
    Drive([](QDialog&) { return 1; });
    dialog.DoModal();
    auto* available = dialog.Available();
    EXPECT_LT(available->FindStringExact(-1, "VAV_7"), 0) << "held by a load";
    EXPECT_GE(available->FindStringExact(-1, "C1:ControlLoop_9"), 0) << "taken out of a load, not stored yet";
    EXPECT_LT(available->FindStringExact(-1, "C1:ControlLoop_1"), 0) << "not in use on the VN36C";
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    available->clearSelection();
    available->item(available->FindStringExact(-1, "C1:ControlLoop_9"))->setSelected(true);
    dialog.OnAddSelected();
    dialog.OnOK();
    // OK moves the object from the released list into the load shown, so storing does not release
    // something that is assigned again.
    EXPECT_TRUE(sheet->m_listReleasedObjects.isEmpty());
    EXPECT_EQ(sheet->m_DlcData.m_aLoads[0].m_listObjects, QStringList{"C1:ControlLoop_9"});
    testsupport::screenshot(&dialog, "dlc_select_load_object");
}

// --- View ---

TEST_F(DlcLoadPageTest, TheViewShowsALoadPerObjectAndSortsByAHeader)
{
    // A load gives one row per object and one row if it has none. The first load holds two objects
    // and the fifth holds none, which makes 3 rows with the load numbers 1, 1 and 5.
    Store([&](vn36b::CDlcSheetData& data) {
        vn36b::CDlcLoadEntry& a = data.m_DlcData.m_aLoads[0];
        a.m_nLoadNumber = 0;
        a.m_strLoadName = "Zeta";
        a.m_nShedMethod = 1;
        a.m_nMinShedTime = 5;
        a.m_nMaxShedTime = 9;
        a.m_Override.m_nSubnet = vav.Subnet_ID;
        a.m_Override.m_nNode = vav.Controller_ID;
        a.m_Override.m_nNvIndex = 12;
        a.m_Override.m_bEnabled = 1;
        vn36b::CDlcLoadEntry& b = data.m_DlcData.m_aLoads[4];
        b.m_nLoadNumber = 4;
        b.m_strLoadName = "Alpha";
        data.m_LoadObjects[0] = {0, vav.Subnet_ID, vav.Controller_ID, 0};
        data.m_LoadObjects[1] = {0, plant.Subnet_ID, plant.Controller_ID, 3};
    });
    Open(0);
    CSpreadSheet* table = sheet->ViewPage().Table();
    ASSERT_EQ(table->RowCount(), 3);
    EXPECT_EQ(Cell(table, 1, 1), "1");
    EXPECT_EQ(Cell(table, 1, 2), "1");
    EXPECT_EQ(Cell(table, 4, 1), "Rotating");
    EXPECT_EQ(Cell(table, 6, 1), "9 Mins");
    EXPECT_TRUE(Cell(table, 8, 1).startsWith("VAV_7 : ")) << Cell(table, 8, 1).toStdString();
    EXPECT_EQ(Cell(table, 9, 1), "Enable");
    EXPECT_EQ(Cell(table, 1, 3), "5");
    EXPECT_EQ(Cell(table, 3, 3), "");
    // The second load keeps the default shed method, which uses no maximum time, and it has no
    // override point; both cells therefore say so instead of showing a zero.
    EXPECT_EQ(Cell(table, 6, 3), "N/A");
    EXPECT_EQ(Cell(table, 8, 3), " N/A ");
    EXPECT_EQ(At<QLabel>(0, "1016")->text(), "1000");
    testsupport::screenshot(sheet.get(), "dlc_view");

    // Row 0 is the heading, so the signal stands for a click on a column's heading. Column 1
    // leaves the order alone, while column 2 sorts by name and brings Alpha to the top together
    // with its load number 5.
    emit table->Click(1, 0);
    EXPECT_EQ(Cell(table, 2, 1), "Zeta") << "the load number is no sort key";
    emit table->Click(2, 0);
    EXPECT_EQ(Cell(table, 2, 1), "Alpha");
    EXPECT_EQ(Cell(table, 1, 1), "5") << "whole rows move";

    // An edit on the Configure page shows at once.
    Show(1);
    // Nothing is stored between the two pages: the View page shows the value from the data the
    // pages share in the open sheet.
    Type(1, "1011", "4321");
    Show(0);
    EXPECT_EQ(At<QLabel>(0, "1016")->text(), "4321");
}

TEST_F(DlcLoadPageTest, HeadingsAreShownWholeAndEachNumberHasItsUnitBesideIt)
{
    // A column passes if it is at least as wide as the size its header asks for, so no heading is
    // cut off.
    auto headingsFit = [](CSpreadSheet* grid) {
        const QHeaderView* header = grid->findChild<QTableWidget*>()->horizontalHeader();
        for (int c = 0; c < header->count(); ++c)
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                << header->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    };
    Open(0);
    headingsFit(sheet->ViewPage().Table());
    // Looks for the nearest unit label to the right of the number on the same line, allowing less
    // than 4 pixels of vertical difference. The left edges of the two have to be less than 120
    // pixels apart, so a unit far across the page does not count.
    for (const char* value : {"1016", "1018", "1024", "1025"}) {
        const QLabel* number = At<QLabel>(0, value);
        const QLabel* unit = nullptr;
        for (QLabel* label : Page(0)->findChildren<QLabel*>())
            if ((label->text() == "kW" || label->text() == "min" || label->text() == "sec") &&
                std::abs(label->y() - number->y()) < 4 && label->x() > number->x() &&
                (!unit || label->x() < unit->x()))
                unit = label;
        ASSERT_NE(unit, nullptr) << value;
        EXPECT_LT(unit->x() - number->x(), 120) << value;
    }
    ASSERT_TRUE(sheet->SetActivePage(2));
    QCoreApplication::processEvents();
    headingsFit(Loads().OverrideGrid());
}

TEST_F(DlcLoadPageTest, TheMainDialogOpensTheSheet)
{
    vn36b::CVN36BConfigDlg dialog(context);
    QString title;
    int page = -1;
    // Title and page are recorded while the sheet is shown and checked after the click returns.
    // The title is taken from whatever dialog opens, so a wrong dialog shows up as a wrong title
    // and a page of -1.
    Drive([&](QDialog& shown) {
        title = shown.windowTitle();
        if (auto* opened = dynamic_cast<vn36b::CDlcPropertySheet*>(&shown)) {
            page = opened->GetActiveIndex();
            EXPECT_NE(opened->Button(pluginkit::ID_APPLY_NOW), nullptr);
        }
        return 2;
    });
    dialog.findChild<QPushButton*>("213")->click();
    EXPECT_EQ(title, "DLC Configuration Properties");
    EXPECT_EQ(page, 1);
    // The main dialog loads the schedules for the sheet and has to free them once the sheet has
    // ended.
    EXPECT_TRUE(dialog.m_mapGlobalSchedules.empty()) << "released again";
}

// The sheet loads its data when it opens.
TEST_F(VN36BTest, DlcSheetLoadsWhenItOpensAndAsksBeforeDiscarding)
{
    // Starts from a different mode, so the check after CreateSheet proves that opening the sheet
    // sets the mode.
    context.m_nDlcDataMode = vn36b::DlcUploadedImage;
    // Declared before the sheet, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the page outlives the sheet.
    pluginkit::PropertyPage page(109, "View");
    vn36b::CDlcPropertySheet sheet(context, "DLC Configuration");
    EXPECT_EQ(context.m_pCurrentDlcSheet, static_cast<vn36b::CDlcSheetData*>(&sheet));
    sheet.AddPage(&page);
    sheet.CreateSheet();
    EXPECT_EQ(context.m_nDlcDataMode, vn36b::DlcWithWindows);
    EXPECT_EQ(sheet.m_DlcData.m_nStagingInterval, 20u);
    EXPECT_FALSE(sheet.IsApplyEnabled());

    // Marking one page as modified is enough to enable Apply for the sheet, and with it the
    // question on Cancel.
    page.SetModified();
    ASSERT_TRUE(sheet.IsApplyEnabled());
    messages().answer(platform::IDNO);
    sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    EXPECT_FALSE(sheet.HasEnded()) << "No keeps the sheet";
    EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_DISCARD_CHANGES)});
    messages().answer(platform::IDYES);
    sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    EXPECT_TRUE(sheet.HasEnded());
    EXPECT_EQ(sheet.result(), pluginkit::IDCANCEL_BUTTON);
}

// The counterpart of the test above: no page is modified, so Cancel ends the sheet without a
// message. The page again comes before the sheet so that it outlives it.
TEST_F(VN36BTest, DlcSheetCancelWithoutChangesClosesAtOnce)
{
    pluginkit::PropertyPage page(109, "View");
    vn36b::CDlcPropertySheet sheet(context, "DLC Configuration");
    sheet.AddPage(&page);
    sheet.CreateSheet();
    sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
    EXPECT_TRUE(sheet.HasEnded());
    EXPECT_TRUE(messages().texts().isEmpty());
}

} // namespace
