// The Network Group dialog: making, saving, choosing and deleting groups, the controller and point
// lists, the name checks, unsaved changes, and the export.
#include "CNetworkGroupDlg.h"
#include "NetworkGroupFixture.h"
#include "NetworkGroupStrings.h"
#include "UserDefinedPoints.h"

#include "CItemTipListBox.h"
#include "ControllerModels.h"
#include "GenericPoints.h"
#include "MessageBox.h"
#include "ModalDialogs.h"
#include "NameTables.h"
#include "PluginExports.h"
#include "Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLibrary>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace netgroups {
namespace {

using netgroupstest::Find;
using netgroupstest::Items;
using netgroupstest::kNetwork;

// Counts the groups-changed events that reach a window.
class EventCounter : public QWidget {
public:
    // Runs up for the whole test and is not reset, so a check compares it with the total so far.
    int count = 0;

protected:
    bool event(QEvent* e) override
    {
        // The event number is a run-time value of the application, not a QEvent enumerator, hence
        // the cast. Returning true marks the event as handled, so it does not reach QWidget.
        if (e->type() == static_cast<QEvent::Type>(NetworkGroupsChangedEvent)) {
            ++count;
            return true;
        }
        // Other events must still reach QWidget, or this window would stop behaving like a normal
        // parent widget.
        return QWidget::event(e);
    }
};

// Fixture with seven controllers in subnet 1 and one dialog at a time. The helpers drive the
// dialog by control id and call its On... handlers directly. They work on the current dialog, so
// Open() has to run before them.
class NetworkGroupDlgTest : public netgroupstest::ProjectTest {
protected:
    // The base SetUp() comes first, as the controllers are added to the project it prepares. Node
    // numbers 5 to 11 are taken here; tests that add controllers of their own go on from 12.
    void SetUp() override
    {
        ProjectTest::SetUp();
        AddController("THERMO-1", 46, 1, 5, "04A5C1000305");
        AddController("THERMO-2", 46, 1, 6, "04A5C1000306");
        AddController("AHU1", 1, 1, 7);
        AddController("AHU2", 1, 1, 8);
        // Lower case on purpose: it shows whether sorting and the name search ignore letter case.
        AddController("ahu3", 1, 1, 9);
        // This one and TWIRE exist to be left out: the first test expects five names in the
        // controller list, not seven.
        AddController("RUDE", 201, 1, 10);
        AddController("TWIRE", 42, 1, 11);
    }
    // Replaces any earlier dialog, so control pointers taken from that one are dangling
    // afterwards. OnInitDialog() is called by hand because the dialog is not run modally here, and
    // it stays hidden until a test shows it.
    CNetworkGroupDlg& Open(int connected = 1)
    {
        dialog = std::make_unique<CNetworkGroupDlg>(kNetwork, connected, &window);
        dialog->OnInitDialog();
        return *dialog;
    }
    template <class W> W* Control(int id) { return Find<W>(dialog.get(), id); }
    pluginkit::CItemTipListBox* List(int id) { return Control<pluginkit::CItemTipListBox>(id); }
    // Replaces the selection with the given rows; an empty list just clears it. A text that is not
    // found fails the test, but the ASSERT leaves this helper alone and the caller runs on.
    void Select(pluginkit::CItemTipListBox* list, const QStringList& texts)
    {
        list->clearSelection();
        for (const QString& text : texts) {
            const int row = list->FindStringExact(-1, text);
            ASSERT_GE(row, 0) << text.toStdString();
            list->item(row)->setSelected(true);
            // The Select flag adds the row to the selection. Without a flag, making a row current
            // may deselect the rows picked in earlier passes.
            list->setCurrentRow(row, QItemSelectionModel::Select);
        }
    }
    // Picks one controller of the All Controllers list as the user does.
    void ChooseController(const QString& name)
    {
        Control<QRadioButton>(IDC_ALL)->click();
        Select(List(IDC_CONTROLLER), {name});
        // The test calls the handler itself after selecting from code. It fills the points list,
        // so AddPoints() has to choose the controller before it selects points.
        dialog->OnControllerChosen();
    }
    // Calls add up: points of several controllers gather in the same group. It leaves the dialog
    // in All Controllers mode.
    void AddPoints(const QString& controller, const QStringList& points)
    {
        ChooseController(controller);
        Select(List(IDC_POINTS), points);
        dialog->OnAdd();
    }
    // The name goes in after the button, once the dialog is in its create state. With unsaved
    // changes the button warns and keeps the old group, so call this on an unchanged dialog.
    void NewGroup(const QString& name)
    {
        dialog->ToolButton(ID_NEW_GROUP)->trigger();
        Control<QLineEdit>(IDC_NEW_NAME)->setText(name);
    }
    // A dialog on the stored group "Boiler" of two points, chosen as the user does.
    QComboBox* OpenStoredBoiler()
    {
        // Points are written as "controller/point alias". The group is stored before the dialog
        // opens, so the dialog meets it as existing data.
        db.WriteNetworkGroupDetails(kNetwork, "Boiler", {"THERMO-1/Thermostat Temp", "THERMO-2/Occupied Heating"});
        Open();
        dialog->ToolButton(ID_SELECT_GROUP)->trigger();
        auto* groups = Control<QComboBox>(IDC_GROUP);
        groups->setCurrentIndex(groups->findText("Boiler"));
        dialog->OnGroupChosen();
        // The combo box belongs to the dialog; the pointer is good until the next Open().
        return groups;
    }
    // Posted events wait in the queue until the event loop runs, so they are delivered here before
    // the count is read. The result is the total since the test began, not since the last call.
    int Posted()
    {
        QCoreApplication::processEvents();
        return window.count;
    }

    // Declared before the dialog so that it is destroyed after it. In the other order the dialog
    // would outlive the window it was given as parent.
    EventCounter window;
    std::unique_ptr<CNetworkGroupDlg> dialog;
};

TEST_F(NetworkGroupDlgTest, AGroupMadeSavedChosenAndDeleted)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Network Group");
    // With no group made or chosen there is nothing to save, monitor or delete.
    for (int id : {ID_SAVE_GROUP, ID_MONITOR_GROUP, ID_DELETE_GROUP})
        EXPECT_FALSE(dialog->ToolButton(id)->isEnabled()) << id;
    EXPECT_FALSE(List(IDC_POINTS)->isEnabled());

    NewGroup("Boiler Room_2");
    EXPECT_EQ(dialog->windowTitle(), "Create Network Group");
    EXPECT_EQ(Control<QLabel>(IDC_NAME_LABEL)->text(), "Network Group Name");
    EXPECT_TRUE(dialog->ToolButton(ID_SAVE_GROUP)->isEnabled());
    EXPECT_FALSE(dialog->ToolButton(ID_MONITOR_GROUP)->isEnabled()) << "nothing selected yet";

    AddPoints("THERMO-1", {"Thermostat Temp", "Occupied Cooling"});
    AddPoints("THERMO-2", {"Occupied Heating"});
    AddPoints("THERMO-1", {"Thermostat Temp"}); // already in the group: added once
    // The order counts too: Occupied Cooling is listed first although the call above names it
    // second.
    EXPECT_EQ(Items(List(IDC_SELECTED)), (QStringList{"THERMO-1/Occupied Cooling", "THERMO-1/Thermostat Temp",
                                                       "THERMO-2/Occupied Heating"}));
    EXPECT_TRUE(dialog->ToolButton(ID_MONITOR_GROUP)->isEnabled());
    // This global flag marks unsaved changes: adding points sets it to 1 and a successful save
    // returns it to 0.
    EXPECT_EQ(g_bGroupChanged, 1);

    dialog->ToolButton(ID_SAVE_GROUP)->trigger();
    EXPECT_EQ(g_bGroupChanged, 0);
    EXPECT_EQ(Rows("Boiler Room_2"),
              (QStringList{"THERMO-1/Occupied Cooling", "THERMO-1/Thermostat Temp", "THERMO-2/Occupied Heating"}));
    EXPECT_EQ(Posted(), 1);

    // Chosen again in a new dialog: the points come back from the project.
    Open();
    dialog->ToolButton(ID_SELECT_GROUP)->trigger();
    auto* groups = Control<QComboBox>(IDC_GROUP);
    // A child widget reports itself visible only while its window is shown, so for a hidden dialog
    // the second half of the condition decides.
    ASSERT_TRUE(groups->isVisible() || !dialog->isVisible());
    // Index 0 also shows that the list has no placeholder entry before the first group.
    ASSERT_EQ(groups->findText("Boiler Room_2"), 0);
    groups->setCurrentIndex(0);
    dialog->OnGroupChosen();
    EXPECT_EQ(Items(List(IDC_SELECTED)).size(), 3);
    EXPECT_TRUE(dialog->ToolButton(ID_MONITOR_GROUP)->isEnabled());
    // ahu3 sorts before THERMO-1 because case is ignored; by character code it would come last.
    EXPECT_EQ(Items(List(IDC_CONTROLLER)), (QStringList{"AHU1", "AHU2", "ahu3", "THERMO-1", "THERMO-2"}))
        << "the serial adapter and the Tidewire interface are never offered";

    // Remove one point and save under the loaded name again.
    Select(List(IDC_SELECTED), {"THERMO-1/Occupied Cooling"});
    dialog->OnRemove();
    dialog->ToolButton(ID_SAVE_GROUP)->trigger();
    // Saving under the name the group was loaded with must not trip the duplicate name check that
    // GroupNamesAreChecked covers.
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().lastText().toStdString();
    EXPECT_EQ(Rows("Boiler Room_2"), (QStringList{"THERMO-1/Thermostat Temp", "THERMO-2/Occupied Heating"}));
    EXPECT_EQ(Posted(), 2);

    // The reply is set before the button is triggered, since the question comes up and is answered
    // inside that call.
    testsupport::messages().answer(platform::IDNO);
    dialog->ToolButton(ID_DELETE_GROUP)->trigger();
    EXPECT_EQ(Rows("Boiler Room_2").size(), 2) << "No keeps the group";
    testsupport::messages().answer(platform::IDYES);
    dialog->ToolButton(ID_DELETE_GROUP)->trigger();
    EXPECT_EQ(testsupport::messages().lastText(), "Do You Want to Delete the Network Group Details?");
    EXPECT_TRUE(Rows("Boiler Room_2").isEmpty());
    // The total went from 2 to 3 over two delete attempts, so the one answered No sent no event.
    EXPECT_EQ(Posted(), 3);
    EXPECT_TRUE(Items(List(IDC_SELECTED)).isEmpty());
    EXPECT_EQ(groups->count(), 0);

    // Drops the delete question, so the text checked next can only come from the select button.
    testsupport::messages().clear();
    dialog->ToolButton(ID_SELECT_GROUP)->trigger();
    EXPECT_EQ(testsupport::messages().lastText(), "This Network Does not have saved groups");
}

// Each case tries one name against a project that already holds "Boiler", and checks both the
// message and the names stored afterwards.
TEST_F(NetworkGroupDlgTest, GroupNamesAreChecked)
{
    db.WriteNetworkGroupDetails(kNetwork, "Boiler", {"THERMO-1/Thermostat Temp"});
    struct Case {
        const char* name;
        const char* message; // empty: saved
        // Null means the save is refused and "Boiler" stays the sole group.
        const char* stored;
    };
    // "AHU-1" fails on its hyphen, and "boiler" clashes with "Boiler" because case is ignored. The
    // last name is stored without its outer blanks, while the inner ones stay.
    for (const Case& c : {Case{"", "Please Enter Network Group Name", nullptr},
                          Case{"AHU-1", "Name contains invalid characters. Save operation aborted.", nullptr},
                          Case{"boiler", "A point group with same name already exists.Please enter a different name.", nullptr},
                          Case{"  Plant room 3 ", "", "Plant room 3"}}) {
        // The accepted name expects an empty last message, so text from the case before must be
        // gone.
        testsupport::messages().clear();
        Open();
        NewGroup(c.name);
        // A point is added so that the name is the one thing a save could object to.
        AddPoints("THERMO-2", {"Occupied Heating"});
        dialog->ToolButton(ID_SAVE_GROUP)->trigger();
        EXPECT_EQ(testsupport::messages().lastText(), c.message) << c.name;
        QStringList names;
        db.ReadNetworkGroupNames(kNetwork, names);
        const QStringList expected = c.stored ? QStringList{"Boiler", c.stored} : QStringList{"Boiler"};
        EXPECT_EQ(names, expected) << c.name;
        // The flag is global and outlives the dialog. A refused save leaves changes behind, and
        // they must not count as unsaved in the next case.
        g_bGroupChanged = 0;
    }
    // Reads the dialog of the last case, which is still open after the loop.
    EXPECT_EQ(Control<QLineEdit>(IDC_NEW_NAME)->text(), "Plant room 3") << "the name is trimmed in the edit";
}

TEST_F(NetworkGroupDlgTest, ControllersByTypeAndByWildString)
{
    Open();
    NewGroup("G");
    Control<QRadioButton>(IDC_ON_WILD_STRING)->click();
    EXPECT_EQ(Control<QLabel>(IDC_PROMPT)->text(), "Enter Controller Name");
    auto* wild = Control<QLineEdit>(IDC_WILD);
    // Two letters are enough to match three controllers, while the full name below narrows the
    // list to one.
    wild->setText("ah");
    dialog->OnWildStringChange();
    EXPECT_EQ(Items(List(IDC_CONTROLLER)), (QStringList{"AHU1", "AHU2", "ahu3"})) << "letter case is ignored";
    wild->setText("THERMO-2");
    dialog->OnWildStringChange();
    EXPECT_EQ(Items(List(IDC_CONTROLLER)), QStringList{"THERMO-2"});
    // An empty search text lists nothing, rather than every controller.
    wild->clear();
    dialog->OnWildStringChange();
    EXPECT_TRUE(Items(List(IDC_CONTROLLER)).isEmpty());

    // By type: every controller of the type, the first selected, their shared points listed; Add adds
    // the selected points to each selected controller.
    Control<QRadioButton>(IDC_OF_TYPE)->click();
    EXPECT_EQ(Control<QLabel>(IDC_PROMPT)->text(), "Select Controller Type");
    auto* types = Control<QComboBox>(IDC_TYPE);
    EXPECT_EQ(types->findText("VN36A"), -1) << "not a type whose points a group holds";
    // K2410 is the name shown for type 46, the type both THERMO controllers were added with.
    types->setCurrentIndex(types->findText("K2410"));
    dialog->OnTypeChosen();
    // In this mode the names go into IDC_CONTROLLERS, a different list from the IDC_CONTROLLER
    // used by the other two modes.
    EXPECT_EQ(Items(List(IDC_CONTROLLERS)), (QStringList{"THERMO-1", "THERMO-2"}));
    EXPECT_TRUE(Items(List(IDC_POINTS)).contains("Bypass Time"));
    // Choosing a type has already selected the first controller, so the selection is cleared to
    // provoke the message.
    Select(List(IDC_CONTROLLERS), {});
    Select(List(IDC_POINTS), {"Bypass Time"});
    dialog->OnAdd();
    EXPECT_EQ(testsupport::messages().lastText(), "Controller/s is/are not Selected!");
    Select(List(IDC_CONTROLLERS), {"THERMO-1", "THERMO-2"});
    Select(List(IDC_POINTS), {"Bypass Time"});
    dialog->OnAdd();
    EXPECT_EQ(Items(List(IDC_SELECTED)), (QStringList{"THERMO-1/Bypass Time", "THERMO-2/Bypass Time"}));
    // The group holds one entry per controller, each with its own points: two controllers with one
    // point each give two entries.
    ASSERT_EQ(dialog->m_Group.size(), 2u);
    // A reference into the group: it must not be used after OnRemoveAll() below, which empties
    // this vector.
    const CNetworkGroupPoint& point = dialog->m_Group[0].Points.at(0);
    EXPECT_EQ(point.NV_Name, "nciBypassTime");
    // The index comes from the catalogue and is the one at which the simulated device in
    // MonitorUdpTest keeps nciBypassTime.
    EXPECT_EQ(point.NV_Index, 10);
    EXPECT_EQ(point.FieldAliasName, "Bypass Time");

    dialog->OnRemoveAll();
    EXPECT_TRUE(Items(List(IDC_SELECTED)).isEmpty());
    EXPECT_FALSE(dialog->ToolButton(ID_MONITOR_GROUP)->isEnabled());
    EXPECT_TRUE(dialog->m_Group[0].Points.empty()) << "the controller entries stay, without points";
}

TEST_F(NetworkGroupDlgTest, UnsavedChangesAreNotLostUnasked)
{
    Open();
    NewGroup("G");
    AddPoints("THERMO-1", {"Thermostat Temp"});
    // The dialog has to be on screen here, or the isVisible() checks would say nothing about
    // whether it stayed open.
    dialog->show();

    // Enter warns and stays; so does a new group or choosing another.
    dialog->accept();
    EXPECT_EQ(testsupport::messages().lastText(), "Changes are done to the Controller Group. Please Save!");
    EXPECT_TRUE(dialog->isVisible());
    testsupport::messages().clear();
    dialog->ToolButton(ID_NEW_GROUP)->trigger();
    // One warning, and the selected point is still there: New did not start an empty group over
    // the unsaved one.
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(Items(List(IDC_SELECTED)).size(), 1);

    // Close asks: Cancel keeps the dialog, OK closes it and loses the changes.
    testsupport::messages().answer(platform::IDCANCEL);
    Control<QPushButton>(IDC_CLOSE)->click();
    EXPECT_TRUE(dialog->isVisible());
    testsupport::messages().answer(platform::IDOK);
    // The close box takes the same question as the Close button above, this time answered with OK.
    dialog->close(); // the close box
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(Rows("G").isEmpty());
}

// The save has to be all or nothing: when one point cannot be written, the rows stored earlier
// must survive.
TEST_F(NetworkGroupDlgTest, AFailingWriteKeepsTheStoredGroup)
{
    OpenStoredBoiler();
    AddPoints("THERMO-2", {"Occupied Cooling"});
    // The trigger refuses one point and lets the others in. In SQLite, RAISE(ABORT) undoes just
    // the failing statement, so rows changed earlier in the save come back only if the whole
    // transaction is rolled back.
    db.ExecuteSQL("CREATE TRIGGER refuse BEFORE INSERT ON \"Network_Group_Details\" "
                  "WHEN NEW.\"FieldAliasName\" = 'Occupied Cooling' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    dialog->ToolButton(ID_SAVE_GROUP)->trigger();
    EXPECT_TRUE(testsupport::messages().lastText().contains("disk full")) << testsupport::messages().lastText().toStdString();
    EXPECT_EQ(Rows("Boiler"), (QStringList{"THERMO-1/Thermostat Temp", "THERMO-2/Occupied Heating"}));
    EXPECT_EQ(g_bGroupChanged, 1) << "the changes are still unsaved";
    // A failed save must not tell the parent window that groups changed.
    EXPECT_EQ(Posted(), 0);
}

TEST_F(NetworkGroupDlgTest, ARefusedDeleteIsToldOnceAndKeepsTheGroupAndTheDialog)
{
    QComboBox* groups = OpenStoredBoiler();
    db.ExecuteSQL("CREATE TRIGGER refuse BEFORE DELETE ON \"Network_Group_Details\" "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Starts the count at zero, so the two messages expected below are the question and a single
    // error.
    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDYES);
    dialog->ToolButton(ID_DELETE_GROUP)->trigger();
    ASSERT_EQ(testsupport::messages().count(), 2) << testsupport::messages().lastText().toStdString();
    // The error names the group first, then gives the reason from the database.
    EXPECT_TRUE(testsupport::messages().lastText().startsWith("Boiler:")) << testsupport::messages().lastText().toStdString();
    EXPECT_TRUE(testsupport::messages().lastText().contains("disk full"));
    EXPECT_EQ(Rows("Boiler").size(), 2);
    EXPECT_EQ(Items(List(IDC_SELECTED)).size(), 2) << "the dialog still shows the group";
    EXPECT_EQ(groups->findText("Boiler"), 0);
    EXPECT_EQ(Posted(), 0);

    // With the trigger gone the same dialog can repeat the delete, which shows that the failure
    // left it usable.
    db.ExecuteSQL("DROP TRIGGER refuse");
    testsupport::messages().answer(platform::IDYES);
    dialog->ToolButton(ID_DELETE_GROUP)->trigger();
    EXPECT_TRUE(Rows("Boiler").isEmpty());
    EXPECT_TRUE(Items(List(IDC_SELECTED)).isEmpty());
    // One event for two attempts: the refused delete sent none.
    EXPECT_EQ(Posted(), 1);
}

TEST_F(NetworkGroupDlgTest, ALoopsPointsCarryTheLoopsName)
{
    // Two points of the plant's first two objects, in a private copy of the catalogues.
    testsupport::TempDir catalogues;
    ASSERT_TRUE(testsupport::UseCataloguesWithGenericPoints(catalogues));
    // The plant status is one variable with two one-bit fields, at bit offsets 0 and 1, both with
    // ObjectID 1. The outside temperature has ObjectID 2. ObjectID decides which loop name goes in
    // front of a point.
    ASSERT_TRUE(testsupport::RunCatalogueSql(catalogues.file(models::Of(ctype::VN36C).catalogue), R"sql(
INSERT INTO "Controller_NV" ("Controller_TypeID", "NV_Name", "NV_Index", "NV_Size", "Direction", "SNVT_Type", "Bindable", "Config", "Default_NVData", "AliasNVName") VALUES
  (30, 'nvoPlantStatus', 7, 2, 1, 0, 1, 0, '0000', 'Plant Status'),
  (30, 'nvoOutsideTemp', 10, 2, 1, 105, 1, 0, '0000', 'Outside Temperature');
INSERT INTO "Controller_Field" ("Controller_Type_ID", "NVName", "Field_Name", "Byte_Offset", "BitFieldOffset", "Size", "SNVT_Type", "Engg_Units", "FieldDataType", "Data_Type", "FieldAliasName", "Properties", "ObjectID", "AttributeID", "LowLimit", "HighLimit") VALUES
  (30, 'nvoPlantStatus', 'Running', 0, 0, 1, 0, 95, 0, '', 'Plant Running', 8, 1, 1, 0, 1),
  (30, 'nvoPlantStatus', 'Alarm', 0, 1, 1, 0, 95, 0, '', 'Plant Alarm', 8, 1, 2, 0, 1),
  (30, 'nvoOutsideTemp', 'OutsideTemp', 0, 0, 0, 105, 62, 0, '', 'TDX Outside Temp', 8, 2, 1, -40, 60);
)sql",
                                             "SELECT COUNT(*) FROM \"Controller_NV\" WHERE \"NV_Name\" = 'nvoPlantStatus'"));
    AddController("PLANT", 30, 1, 12);
    AddController("PLANT-2", 30, 1, 13); // without its object names
    // Names sit in slots of 16 bytes: object 1 at offset 0, object 2 at offset 16. Each replace()
    // swaps as many bytes as the name has (11 and 9), so the table stays 800 bytes long and the
    // rest of each slot stays zero.
    QByteArray names(800, '\0');
    names.replace(0, 11, "Boiler Loop");
    names.replace(16, 9, "Pump Loop");
    // Subnet 1, controller 12 and type 30 are those of PLANT. PLANT-2 is controller 13 and gets no
    // row. The table is stored as hex text, two digits a byte.
    db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                  "\"Controller_Type_ID\", \"FileVarName\", \"FileVarData\") VALUES (?, 1, 12, 30, 'Object_Name_Table', ?)",
                  {kNetwork, QString::fromLatin1(names.toHex())});
    Open();
    NewGroup("Loops");
    ChooseController("PLANT");
    const QStringList points = Items(List(IDC_POINTS));
    EXPECT_TRUE(points.contains("Boiler Loop/Plant Running"));
    EXPECT_TRUE(points.contains("Pump Loop/TDX Outside Temp"));
    Select(List(IDC_POINTS), {"Boiler Loop/Plant Alarm"});
    dialog->OnAdd();
    EXPECT_EQ(Items(List(IDC_SELECTED)), QStringList{"PLANT/Boiler Loop/Plant Alarm"});
    // The loop name is for display; the point itself keeps the plain alias.
    EXPECT_EQ(dialog->m_Group.at(0).Points.at(0).FieldAliasName, "Plant Alarm");

    // Stored points carry the alias without a loop name, so the loop name has to be looked up
    // again on reading.
    db.WriteNetworkGroupDetails(kNetwork, "Stored", {"PLANT/Plant Running", "PLANT-2/Plant Running"});
    std::vector<CNetworkGroupController> group;
    ASSERT_EQ(db.ReadNetworkGroupDetails(kNetwork, "Stored", group), 1);
    ASSERT_EQ(group.size(), 2u);
    // CompleteGroupDetails() fills in the display texts and returns the controllers it could not
    // do this for. PLANT-2 is returned but stays in the group.
    EXPECT_EQ(CompleteGroupDetails(kNetwork, group), QStringList{"PLANT-2"});
    EXPECT_EQ(group[0].Points.at(0).SpareText, "Boiler Loop/Plant Running");
    EXPECT_EQ(group[1].Points.at(0).SpareText, "") << "no loop names, the alias stays";
}

TEST_F(NetworkGroupDlgTest, ABuildingManagersPointsCarryItsLoopNames)
{
    AddController("BM", ctype::VN36A, 1, 12);
    ControllerData manager;
    ASSERT_EQ(db.GetControllerDetailsFromName(kNetwork, "BM", manager), 1);
    // The blank table, 414 bytes as 828 hex digits, is stored before ObjectNameTable opens it to
    // set names. Type 5 in the row is the number of ctype::VN36A.
    db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                  "\"Controller_Type_ID\", \"FileVarName\", \"FileVarData\") VALUES (?, 1, 12, 5, ?, ?)",
                  {kNetwork, nametables::kObjectNameTable, QString(2 * 414, '0')});
    {
        nametables::ObjectNameTable names(db, manager);
        ASSERT_TRUE(names.SetName(nametables::Loop::Control, 1, "Boiler loop"));
        ASSERT_TRUE(names.SetName(nametables::Loop::StartStop, 2, "Pump"));
        // Both names must be stored before the dialog opens, since it takes the loop names from
        // the project.
        ASSERT_TRUE(names.Store());
    }
    Open();
    NewGroup("Plant room");
    ChooseController("BM");
    EXPECT_TRUE(Items(List(IDC_POINTS)).contains("Boiler loop/Outside Temp"));
    Select(List(IDC_POINTS), {"Boiler loop/Outside Temp"});
    dialog->OnAdd();
    // The group was new, so its last entry is the building manager with the one point just added.
    ASSERT_EQ(dialog->m_Group.back().Points.size(), 1u);
    EXPECT_EQ(dialog->m_Group.back().Points[0].FieldAliasName, "Outside Temp");
    dialog->ToolButton(ID_SAVE_GROUP)->trigger();

    // Read back, the point shows the loop's name again and nothing is reported unreadable.
    std::vector<CNetworkGroupController> group;
    ASSERT_EQ(db.ReadNetworkGroupDetails(kNetwork, "Plant room", group), 1);
    ASSERT_EQ(group.size(), 1u);
    EXPECT_TRUE(CompleteGroupDetails(kNetwork, group).isEmpty());
    // SpareText is the display text with the loop name, put together after reading; the alias
    // checked above has none.
    EXPECT_EQ(group[0].Points.at(0).SpareText, "Boiler loop/Outside Temp");
}

TEST_F(NetworkGroupDlgTest, ToolButtonsShowTheirPictures)
{
    Open();
    auto* bar = dialog->findChild<QToolBar*>("59392");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->iconSize(), QSize(60, 30));
    EXPECT_EQ(bar->height(), bar->sizeHint().height() + 2);
    QList<QImage> pictures;
    for (int id : {ID_NEW_GROUP, ID_SELECT_GROUP, ID_SAVE_GROUP, ID_MONITOR_GROUP, ID_DELETE_GROUP}) {
        // widgetForAction() returns a plain QWidget, and the cast gives null if the toolbar shows
        // the action as something other than a tool button.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(dialog->ToolButton(id)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // Leaves 5 pixels on each side of the 60 by 30 picture.
        EXPECT_EQ(button->size(), QSize(70, 40));
        // QIcon has no comparison, so the icon is turned into a QImage, which compares by content.
        // Each picture is checked against those of the buttons before it.
        const QImage picture = dialog->ToolButton(id)->icon().pixmap(60, 30).toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_FALSE(pictures.contains(picture)) << id << " has a picture of its own";
        pictures << picture;
    }
}

// Calls the plugin through its exported function, as a host program would, instead of linking to
// the dialog classes.
TEST_F(NetworkGroupDlgTest, TheExportOpensTheDialogOrTheMonitor)
{
    QLibrary library(testsupport::binDirectory() + "/CONTROLLERDLLS/QENNetworkGroup.so");
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    // resolve() gives an untyped function pointer, or null if the symbol is missing. The cast is
    // unchecked, so LoadNetworkGroupFn must match the exported signature.
    auto load = reinterpret_cast<LoadNetworkGroupFn>(library.resolve(pluginexports::LoadNetworkGroup));
    ASSERT_NE(load, nullptr);
    db.WriteNetworkGroupDetails(kNetwork, "Boiler", {"THERMO-1/Thermostat Temp"});

    NetworkGroupRequest request;
    request.networkId = kNetwork;
    request.connected = 1;
    request.parent = &window;
    QStringList seen;
    // Set up before the call because load() does not return until the modal window closes. The
    // callback notes the title and closes the window, and each call that opens one needs its own.
    testsupport::whenModal([&](QWidget* modal) {
        seen << modal->windowTitle();
        modal->close();
    });
    EXPECT_EQ(load(request), 1);

    request.pointGroupName = "Boiler";
    // Mode 1 with a group name opens the dialog with that group already chosen, so its point is in
    // the selected list.
    request.mode = 1;
    testsupport::whenModal([&](QWidget* modal) {
        seen << modal->windowTitle() << Items(Find<QListWidget>(modal, IDC_SELECTED));
        modal->close();
    });
    EXPECT_EQ(load(request), 1);

    // Mode 2 opens the monitor for the same group.
    request.mode = 2;
    testsupport::whenModal([&](QWidget* modal) {
        seen << modal->windowTitle();
        modal->close();
    });
    EXPECT_EQ(load(request), 1);
    // Four entries from three windows, since the second one adds its single selected point after
    // its title.
    EXPECT_EQ(seen, (QStringList{"Network Group", "Select Network Group", "THERMO-1/Thermostat Temp",
                                 "Monitor Network Group"}));

    // Nothing to monitor: 0, and no window.
    request.pointGroupName = "Nowhere";
    EXPECT_EQ(load(request), 0);
    // Mode 3 returns 1 even though no group has this name, and no message appears.
    request.mode = 3;
    EXPECT_EQ(load(request), 1);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

// Makes a picture of a filled dialog and compares it with nothing; the checks are those inside the
// helpers.
TEST_F(NetworkGroupDlgTest, Screens)
{
    Open();
    NewGroup("Boiler Room");
    AddPoints("THERMO-1", {"Thermostat Temp", "Occupied Cooling", "Bypass Time"});
    testsupport::screenshot(dialog.get(), "network-group");
}

} // namespace
} // namespace netgroups
