// The Commission Controllers dialog: the lists and texts of each mode, moving names between the
// lists, and batch runs over simulated devices on virtual time with a device that falls silent, a
// pulled network interface and a selector-table error.
#include "CCommissionControllersDlg.h"
#include "tests/CommissioningFixture.h"

#include "CTestApp.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "IProgressObserver.h"
#include "LonKit.h"
#include "LonsimProgram.h"
#include "Screenshot.h"
#include "TestPlugins.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

using commissioningtest::CommissioningTest;
using Dlg = CCommissionControllersDlg;

namespace {

// Three fan-coil units and the other kinds the modes tell apart.
const char* const kSite = R"(
device A type=10 neuron=04A5C1000901
  file 0 8
device B type=10 neuron=04A5C1000902
  file 0 8
device C type=10 neuron=04A5C1000903
  file 0 8
device RUDE type=201 neuron=04A5C1000601 domain=123456 subnet=1 node=10 state=2
device TW type=42 neuron=04A5C1000602 domain=123456 subnet=1 node=11
)";

// Returns the texts row by row, duplicates included, so comparisons also check the order in which
// names were moved.
QStringList Items(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// Clicks the button of the modal dialog of that name once it shows.
void AnswerWhenShown(const QString& name, const char* button, int tries = 2000)
{
    // Each try queues the next through the event loop, so the tries go on inside the loop of a
    // modal dialog. Call this before the code that opens the box, as that code blocks. After the
    // last try it gives up quietly; tries count passes of the loop, not time.
    QTimer::singleShot(0, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name && modal->isVisible()) {
            modal->findChild<QPushButton*>(button)->click();
            return;
        }
        if (tries > 0)
            AnswerWhenShown(name, button, tries - 1);
    });
}

} // namespace

// What the run shows on the status bar, and the batch flag as each operation text shows.
struct CommissionRunRecorder : IProgressObserver {
    // Entry i of batchFlags is the value of the global flag at the moment operations[i] was
    // reported, which is how a test sees the flag during a run that has ended by the time it can
    // check.
    QStringList operations;
    QList<int> batchFlags;
    bool progressMade = false, progressRemoved = false;
    // -1 means that BeginProgress was never called, which differs from a run of 0 steps.
    int progressSteps = -1;
    void OperationText(const QString& text) override
    {
        operations << text;
        batchFlags << g_nBatchRunActive;
    }
    void CreateProgress() override { progressMade = true; }
    void BeginProgress(int steps) override { progressSteps = steps; }
    void RemoveProgress() override { progressRemoved = true; }
};

// Fixture for runs over the simulated devices. It listens to the workspace through m_run and keeps
// the process-wide settings, the batch flag and the pulled interface, from leaking into the next
// test.
class CommissionControllersDlgTest : public CommissioningTest {
protected:
    const char* Site() const override { return kSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        m_plugins = std::make_unique<TestPlugins>(m_dir);
        // Registered and removed through the same base-class pointer. The observer is a member of
        // the fixture, so TearDown has to remove it before the fixture is destroyed.
        Workspace().AddObserver(static_cast<IProgressObserver*>(&m_run));
        g_nBatchRunActive = 0;
    }
    void TearDown() override
    {
        // A test may end with the interface still pulled, as the one that runs without it does; it
        // is put back here whatever the test did.
        lonkit::pullNetworkInterface(false);
        Workspace().RemoveObserver(static_cast<IProgressObserver*>(&m_run));
        m_plugins.reset();
        CommissioningTest::TearDown();
    }
    // Adds a controller and brings it to the given state, writing the state only when it differs
    // from what adding gave it. Returns null if the controller could not be added, so callers that
    // go on to use the pointer check it.
    CController* Add(const QString& name, int type, const QString& neuronId, int state)
    {
        CController* c = AddController(name, type, neuronId);
        if (c && c->GetConfigState() != state) {
            EXPECT_EQ(c->SetConfigState(std::uint32_t(state)), 1) << name.toStdString();
        }
        return c;
    }
    // The neuron IDs are those of devices A, B and C in kSite, and the names match too, so
    // Device(c->GetName()) finds the device of a controller. State 1 puts all three into the
    // Commission list.
    void AddFanCoils()
    {
        m_a = Add("A", ctype::FCU, "04A5C1000901", 1);
        m_b = Add("B", ctype::FCU, "04A5C1000902", 1);
        m_c = Add("C", ctype::FCU, "04A5C1000903", 1);
        ASSERT_TRUE(m_a && m_b && m_c);
        // Tests compare the complete list of messages after a run, so whatever adding the
        // controllers said is dropped first.
        testsupport::messages().clear();
    }
    CCorvexProjectDatabase& Db() { return *Current()->ProjectDatabase(); }
    // The model's catalogue (the test's own copy) without file variables: the first Keypane lists
    // none yet, and a controller of such a model cannot be added.
    void WithoutFileVariables(const char* catalogue, int type)
    {
        {
            // The database and the query live in this inner block because Qt requires them to be
            // gone before removeDatabase is called for their connection.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "catalogue-edit");
            db.setDatabaseName(m_catalogueDir.file(catalogue));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(
                QStringLiteral("UPDATE \"Controller\" SET \"HasFileVariables\" = 0 WHERE \"Type_ID\" = %1").arg(type)));
        }
        QSqlDatabase::removeDatabase("catalogue-edit");
    }
    // Finds a control by its object name, which is the numeric ID as text. A wrong ID or type
    // gives null, and the callers dereference without a check.
    template <class T> static T* Control(Dlg& dialog, const char* id) { return dialog.findChild<T*>(id); }
    static QListWidget* Available(Dlg& d) { return Control<QListWidget>(d, "1009"); }
    static QListWidget* Selected(Dlg& d) { return Control<QListWidget>(d, "1071"); }
    static QPushButton* Button(Dlg& d, const char* id) { return Control<QPushButton>(d, id); }
    // Every button that moves names or runs, enabled or not, in the order Start, Add, Add All,
    // Remove, Remove All, Close.
    static QList<bool> ButtonStates(Dlg& d)
    {
        QList<bool> states;
        for (const char* id : {"1073", "1026", "1027", "1072", "1078", "2"})
            states << Button(d, id)->isEnabled();
        return states;
    }
    // Sets the selection to exactly these names: rows not named are deselected, a name that occurs
    // twice is selected in both rows, and an unknown name is ignored.
    static void Select(QListWidget* list, const QStringList& names)
    {
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSelected(names.contains(list->item(row)->text()));
    }

    std::unique_ptr<TestPlugins> m_plugins;
    CommissionRunRecorder m_run;
    CController* m_a = nullptr;
    CController* m_b = nullptr;
    CController* m_c = nullptr;
};

TEST_F(CommissionControllersDlgTest, EachModeListsItsControllersUnderItsTexts)
{
    // Has to come before KP_2 is added, since the model's catalogue entry decides whether a
    // controller of that model can be added at all.
    WithoutFileVariables("KPGeneric.mdb", ctype::Keypane);
    // In state 0, so no mode lists it, not even UnAssign.
    Add("FCU_0", ctype::FCU, "000000000000", 0);
    Add("FCU_1", ctype::FCU, "04A5C1000911", 1);
    Add("FCU_2", ctype::FCU, "04A5C1000912", 2);
    Add("KP_2", ctype::Keypane, "04A5C1000913", 2);
    Add("KP2_1", ctype::Keypane2, "04A5C1000914", 1);
    Add("RUDE_1", ctype::RUDE, "04A5C1000915", 1);
    Add("TIDEWIRE_2", ctype::Tidewire, "04A5C1000916", 2);
    Add("VN36B_1", ctype::VN36B, "04A5C1000917", 1);
    // For fan-coils and displays, Commission takes state 1, Re-commission state 2 and UnAssign
    // both; Upload leaves the displays out. The RUDE, Tidewire and VN36B controllers appear in
    // their own modes and in none of the general ones.
    const struct {
        std::uint8_t mode;
        const char* caption;
        const char* label;
        QStringList available;
        bool fullyShown, fullyChecked, sequentialShown;
        const char* help;
    } cases[] = {
        {Dlg::UnAssignMode, "UnAssign Controllers", "Commissioned Controllers", {"FCU_1", "FCU_2", "KP_2", "KP2_1"},
         false, false, false, "Unassigning Controller"},
        {Dlg::CommissionMode, "Commission Controllers", "Available Controllers", {"FCU_1", "KP2_1"}, true, false, true,
         "Commission Controllers Dialog Box"},
        {Dlg::UploadMode, "Upload Controllers", "Available Controllers", {"FCU_1", "FCU_2"}, false, false, false,
         "Upload Controllers Dialog Box"},
        {Dlg::CommissionRudeMode, "Commission SLTAs", "Available RUDE", {"RUDE_1"}, false, false, false,
         "Commission RUDE"},
        {Dlg::RecommissionMode, "Re-commission Controllers", "Available Controllers", {"FCU_2", "KP_2"}, true, true,
         true, "Re-commission a Controller"},
        {Dlg::CommissionTidewireMode, "Commission Tidewires", "Available Tidewire", {"TIDEWIRE_2"}, false, false,
         false, "Commission Tidewire"},
        {Dlg::CommissionVN36BMode, "Commission Controllers", "Available Controllers", {"VN36B_1"}, true, false, false,
         "Commission Vireon36B"},
        {Dlg::UploadVN36BMode, "Upload Controllers", "Available Controllers", {"VN36B_1"}, false, false, false,
         "Upload Vireon36B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        Dlg dialog(c.mode);
        // The dialog is not executed, so the step that fills the lists and sets the texts is
        // called by hand.
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_EQ(Control<QLabel>(dialog, "1075")->text(), c.label);
        EXPECT_EQ(Items(Available(dialog)), c.available);
        EXPECT_FALSE(Button(dialog, "1073")->isEnabled()) << "nothing selected yet";
        auto* fully = Control<QCheckBox>(dialog, "1032");
        // Asks for the explicit hidden flag, because isVisible() would be false for each control
        // of a dialog that is not on screen.
        EXPECT_EQ(!fully->isHidden(), c.fullyShown);
        EXPECT_EQ(fully->isChecked(), c.fullyChecked);
        // Checked goes together with disabled: in Re-commission mode the box shows its check mark
        // but cannot be cleared, and in the other modes it starts clear and can be changed.
        EXPECT_EQ(fully->isEnabled(), !c.fullyChecked) << "re-commissioning is always full";
        EXPECT_EQ(!Control<QCheckBox>(dialog, "1038")->isHidden(), c.sequentialShown);
        EXPECT_EQ(Dlg::HelpKeyword(c.mode), c.help);
        if (c.mode == Dlg::CommissionMode)
            testsupport::screenshot(&dialog, QStringLiteral("commission-controllers"));
    }

    // Blue on pale yellow in the lists and the status window.
    Dlg dialog(Dlg::CommissionMode);
    for (const char* id : {"1009", "1071", "1077"}) {
        const QPalette palette = dialog.findChild<QWidget*>(id)->palette();
        EXPECT_EQ(palette.color(QPalette::Base), QColor(255, 255, 145)) << id;
        EXPECT_EQ(palette.color(QPalette::Text), QColor(0, 0, 255)) << id;
    }
}

TEST_F(CommissionControllersDlgTest, NamesMoveBetweenTheListsAndStartFollowsTheSelectedList)
{
    AddFanCoils();
    Dlg dialog(Dlg::CommissionMode);
    dialog.OnInitDialog();
    QListWidget* available = Available(dialog);
    QListWidget* selected = Selected(dialog);
    ASSERT_EQ(Items(available), (QStringList{"A", "B", "C"}));

    // A name already selected is neither added twice nor taken from the Available list.
    Select(available, {"A", "C"});
    dialog.OnAdd();
    EXPECT_EQ(Items(selected), (QStringList{"A", "C"}));
    EXPECT_EQ(Items(available), QStringList{"B"});
    // Puts a second A into Available by hand, a state that moving names alone does not produce, to
    // reach the duplicate case of OnAdd.
    available->addItem("A");
    Select(available, {"A", "B"});
    dialog.OnAdd();
    // B moves to the end of Selected. A is already there, so OnAdd skips it and leaves its row in
    // Available.
    EXPECT_EQ(Items(selected), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(Items(available), QStringList{"A"});
    EXPECT_TRUE(Button(dialog, "1073")->isEnabled());

    // Selected holds A, C, B, so the two rows are not adjacent: removing the first must not shift
    // the dialog past the second.
    Select(selected, {"A", "B"});
    dialog.OnRemove();
    EXPECT_EQ(Items(selected), QStringList{"C"});
    EXPECT_EQ(Items(available), (QStringList{"A", "A", "B"})) << "removed names go to the end, unchecked";
    ASSERT_EQ(Items(selected), QStringList{"C"});
    EXPECT_TRUE(Button(dialog, "1073")->isEnabled());
    Select(selected, {"C"});
    dialog.OnRemove();
    EXPECT_FALSE(Button(dialog, "1073")->isEnabled()) << "the Selected list is empty";

    // Unlike OnAdd, Add All takes each row as it is, so both A rows end up in Selected.
    dialog.OnAddAll();
    EXPECT_EQ(Items(selected), (QStringList{"A", "A", "B", "C"}));
    EXPECT_TRUE(Items(available).isEmpty());
    EXPECT_TRUE(Button(dialog, "1073")->isEnabled());
    dialog.OnRemoveAll();
    EXPECT_EQ(Items(available), (QStringList{"A", "A", "B", "C"}));
    EXPECT_TRUE(Items(selected).isEmpty());
    EXPECT_FALSE(Button(dialog, "1073")->isEnabled());
    dialog.OnAddAll();
    EXPECT_TRUE(Button(dialog, "1073")->isEnabled());

    // Double-clicks move a name too; Add All of an empty list leaves Start off.
    Dlg other(Dlg::CommissionMode);
    other.OnInitDialog();
    Select(Available(other), {"B"});
    // Row 1 of A, B, C is B. A real double-click also selects its row, so the selection is made
    // first and the signal then sent by hand.
    emit Available(other)->itemDoubleClicked(Available(other)->item(1));
    EXPECT_EQ(Items(Selected(other)), QStringList{"B"});
    Select(Selected(other), {"B"});
    emit Selected(other)->itemDoubleClicked(Selected(other)->item(0));
    EXPECT_EQ(Items(Available(other)), (QStringList{"A", "C", "B"}));
    // The project has no RUDE controller, so this mode starts with an empty Available list.
    Dlg empty(Dlg::CommissionRudeMode);
    empty.OnInitDialog();
    empty.OnAddAll();
    EXPECT_FALSE(Button(empty, "1073")->isEnabled());
}

TEST_F(CommissionControllersDlgTest, ABatchGoesOnPastASilentDeviceAndGivesItBack)
{
    AddFanCoils();
    // Counted from what B has logged so far: it still answers for a few entries and then falls
    // silent, so the failure comes in the middle of commissioning and not at first contact.
    Device("B").faults.silentFrom = int(Device("B").log.size()) + 10;
    Dlg dialog(Dlg::CommissionMode);
    dialog.OnInitDialog();
    dialog.OnAddAll();
    Control<QCheckBox>(dialog, "1032")->setChecked(true);
    // Deliberately not the default, so that the check for 0 after the run proves that the run
    // itself resets it.
    g_nCommissionOptionDefault = 1;
    // Taken from the virtual clock, which the run's waits move forward, so the test can measure
    // them without really waiting.
    const auto before = m_clock.now();
    // Returns when the whole batch is through, so the results can be checked straight away.
    dialog.OnStart();

    // No box stops the batch: B's line says why it failed.
    const QStringList lines = dialog.StatusWindowText().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << dialog.StatusWindowText().toStdString();
    EXPECT_EQ(lines[0], " A Commissioned");
    // The prefix " B Not Commissioned: " is 21 characters long, so a longer line proves that a
    // reason follows it.
    EXPECT_TRUE(lines[1].startsWith(" B Not Commissioned: ") && lines[1].size() > 21) << lines[1].toStdString();
    EXPECT_EQ(lines[2], " C Commissioned");
    EXPECT_EQ(m_run.operations, (QStringList{"Commissioning A", "Commissioned A", "Commissioning B",
                                             "Not Commissioned B", "Commissioning C", "Commissioned C"}));
    // Two texts for each of three controllers give six flags; each must be 1, also the one
    // reported with B's failure.
    EXPECT_EQ(m_run.batchFlags, (QList<int>{1, 1, 1, 1, 1, 1})) << "set while each controller runs";
    EXPECT_EQ(g_nBatchRunActive, 0);
    EXPECT_EQ(g_nCommissionOptionDefault, 0) << "a run starts from Quick";
    // At least 1500 ms in all: the failed controller gets its pause as well.
    EXPECT_GE(before.msecsTo(m_clock.now()), 3 * 500) << "500 ms after each controller";
    EXPECT_TRUE(m_run.progressMade && m_run.progressRemoved);
    EXPECT_EQ(m_run.progressSteps, 3);

    testsupport::screenshot(&dialog, QStringLiteral("commission-controllers-run"));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{}) << "told in the list, not in boxes";
    // A and C were commissioned and are in neither list any more; the one that failed can be
    // chosen again.
    EXPECT_EQ(Items(Available(dialog)), QStringList{"B"}) << "the failed one back at the end";
    EXPECT_TRUE(Items(Selected(dialog)).isEmpty());
    // Start is the first entry and off, since Selected is empty; the other buttons are usable
    // again after the run.
    EXPECT_EQ(ButtonStates(dialog), (QList<bool>{false, true, true, true, true, true}));
    EXPECT_EQ(m_b->GetConfigState(), 1);
    // Compares the devices themselves with the database, as the status lines alone would not show
    // that the download arrived.
    for (CController* c : {m_a, m_c})
        commissioningtest::ExpectDeviceHoldsTheProject(Db(), *c, Device(c->GetName().toLatin1().constData()));
}

// The model's plug-in missing: no box waits for the operator; its notice is each controller's line
// of the list, once, and the batch goes on.
TEST_F(CommissionControllersDlgTest, AMissingPluginIsToldOnceInEachControllersLineAndTheBatchGoesOn)
{
    AddFanCoils();
    // Redirects the plug-in search from the test plug-ins to a directory with nothing in it. The
    // object has to live until the end of the test, as its path is also part of the expected
    // notice.
    testsupport::TempDir empty;
    pluginkit::SetPluginBaseDirectory(empty.path());
    Dlg dialog(Dlg::CommissionMode);
    dialog.OnInitDialog();
    dialog.OnAddAll();
    g_nCommissionOptionDefault = 1;
    dialog.OnStart();
    // The kept texts have their white space collapsed, so the expected notice is put into the same
    // form before comparing.
    const QString notice = pluginkit::PluginNotLoadedText(empty.path() + "/CONTROLLERDLLS").simplified();
    // One arg() call fills all three %1 markers. Each line says Commissioned: without the plug-in
    // there is a notice, but the controller is still commissioned, as the stored state 2 confirms.
    EXPECT_EQ(dialog.StatusWindowText(), QStringLiteral(" A Commissioned: %1\r\n B Commissioned: %1\r\n C Commissioned: %1\r\n")
                                             .arg(notice));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{});
    for (CController* c : {m_a, m_b, m_c})
        EXPECT_EQ(commissioningtest::StoredState(Db(), *c), 2);
}

// Every member of the channel falls silent while B runs: the interface itself still answers, but
// the next controller finds nobody on the channel and the run stops as without the interface. B,
// which failed, goes back to Available; C, which the lost channel left undone, stays selected.
TEST_F(CommissionControllersDlgTest, WhenNoMemberOfTheChannelAnswersTheRunStopsAtTheNextController)
{
    AddFanCoils();
    // These stop answering almost at once, B only after about ten entries. B's own failure thus
    // comes first, and by the time C has its turn nobody is left to answer.
    for (const char* name : {"A", "C", "RUDE", "TW"})
        Device(name).faults.silentFrom = int(Device(name).log.size()) + 1;
    Device("B").faults.silentFrom = int(Device("B").log.size()) + 10;
    Dlg dialog(Dlg::CommissionMode);
    dialog.OnInitDialog();
    // A is left out of the run but has to be silent too: a single member that still answered would
    // show that the channel is alive.
    Select(Available(dialog), {"B", "C"});
    dialog.OnAdd();
    g_nCommissionOptionDefault = 1;
    dialog.OnStart();

    const QStringList lines = dialog.StatusWindowText().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << dialog.StatusWindowText().toStdString();
    EXPECT_TRUE(lines[0].startsWith(" B Not Commissioned: ")) << lines[0].toStdString();
    // This reason differs from B's: it speaks of the interface, not of C, and it ends the run.
    EXPECT_EQ(lines[1], " C Not Commissioned: Network interface connection is not available, Aborting the operation");
    EXPECT_EQ(testsupport::messages().texts(), QStringList{});
    EXPECT_EQ(Items(Selected(dialog)), QStringList{"C"});
    // A was never moved, and B is added after it.
    EXPECT_EQ(Items(Available(dialog)), (QStringList{"A", "B"}));
    // Start stays enabled because C is still in Selected.
    EXPECT_EQ(ButtonStates(dialog), (QList<bool>{true, true, true, true, true, true}));
    EXPECT_EQ(commissioningtest::StoredState(Db(), *m_c), 1);
}

// What the lost interface left undone stays selected, to be run again once it is back.
TEST_F(CommissionControllersDlgTest, WithoutTheInterfaceTheRunStopsAtTheFirstControllerAndLeavesTheRestSelected)
{
    AddFanCoils();
    Dlg dialog(Dlg::CommissionMode);
    dialog.OnInitDialog();
    dialog.OnAddAll();
    // Pulled only after the lists are built, so it is the run that meets the loss. TearDown puts
    // the interface back.
    lonkit::pullNetworkInterface(true);
    dialog.OnStart();

    // One line for three selected controllers: B and C are not tried, so nothing is said of them.
    EXPECT_EQ(dialog.StatusWindowText(),
              " A Not Commissioned: Network interface connection is not available, Aborting the operation\r\n");
    EXPECT_EQ(Items(Selected(dialog)), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(Items(Available(dialog)).isEmpty());
    EXPECT_EQ(ButtonStates(dialog), (QList<bool>{true, true, true, true, true, true}));
    EXPECT_EQ(g_nBatchRunActive, 0);
    EXPECT_TRUE(m_run.progressRemoved);
    // The empty logs show that no request reached these two devices, not merely that no line was
    // written.
    EXPECT_TRUE(Device("B").log.empty() && Device("C").log.empty());
    for (CController* c : {m_a, m_b, m_c})
        EXPECT_EQ(commissioningtest::StoredState(Db(), *c), 1);
}

TEST_F(CommissionControllersDlgTest, ASelectorTableErrorInReCommissioningGivesItsLineAndTheControllerBack)
{
    AddFanCoils();
    // Re-commission lists controllers in state 2, and AddFanCoils leaves them in state 1, so two
    // of the three are commissioned directly first. C stays in state 1 and must not be listed.
    for (CController* c : {m_a, m_b})
        ASSERT_EQ(c->Commission(1, 0), 1) << testsupport::messages().texts().join('\n').toStdString();
    // Every attempt at an unbound NV's default entry refused; the operator goes on.
    Device("A").faults.refusals = {{lonproto::code::kUpdateNvConfig, 1, std::uint16_t(10)}};
    Dlg dialog(Dlg::RecommissionMode);
    dialog.OnInitDialog();
    ASSERT_EQ(Items(Available(dialog)), (QStringList{"A", "B"}));
    dialog.OnAddAll();
    // Set up before OnStart, which does not return while the box waits for its button. The answer
    // lets the run go on to the error line.
    AnswerWhenShown("341", "1");
    dialog.OnStart();

    EXPECT_EQ(dialog.StatusWindowText(),
              " Error in Re-commissioning A during selector download\r\n B Re-commissioned\r\n");
    EXPECT_TRUE(m_run.operations.contains("Error in selector download during Re-commissioning A"));
    // B succeeded and leaves both lists; A comes back although the operator chose to go on.
    EXPECT_EQ(Items(Available(dialog)), QStringList{"A"});
}

TEST_F(CommissionControllersDlgTest, UnAssignAndUploadListsAreBuiltAgainAfterTheRun)
{
    AddFanCoils();
    // Takes A to state 2 while B and C stay in state 1, so the UnAssign list below has to hold
    // both states.
    ASSERT_EQ(m_a->Commission(1, 0), 1);
    // B is held by another tool.
    Device("B").nvByName("nviInUse")->value = {0x12, 0x34};
    // The same value as the two bytes 0x12, 0x34 put into nviInUse, high byte first.
    Device("B").faults.busyInUse = 0x1234;
    Dlg dialog(Dlg::UnAssignMode);
    dialog.OnInitDialog();
    ASSERT_EQ(Items(Available(dialog)), (QStringList{"A", "B", "C"}));
    Select(Available(dialog), {"A", "B"});
    dialog.OnAdd();
    dialog.OnStart();
    EXPECT_EQ(dialog.StatusWindowText(),
              " A UnAssigned\r\n B Not UnAssigned: Attempting to commission a controller logged in (nviInUse) with "
              "another tool or workstation. Aborting operation.\r\n");
    // A is now in state 0 and drops out. Appending the failed B, as a commissioning run does,
    // would have given C, B; the order B, C shows that the list was built anew.
    EXPECT_EQ(Items(Available(dialog)), (QStringList{"B", "C"})) << "built again from the controller objects";
    EXPECT_EQ(m_a->GetConfigState(), 0);
}

TEST_F(CommissionControllersDlgTest, SerialAdaptersAndTidewireDevicesAreCommissionedInTheirOwnModes)
{
    CController* rude = Add("RUDE_1", ctype::RUDE, "04A5C1000601", 1);
    CController* tidewire = Add("TW_1", ctype::Tidewire, "04A5C1000602", 1);
    ASSERT_TRUE(rude && tidewire);
    // Two different values, 9 and 21, so that neither a default nor the other device's setting
    // could satisfy the check at the end of the loop.
    commissioningtest::StoreOtherInfo(Db(), *rude, 9);
    commissioningtest::StoreOtherInfo(Db(), *tidewire, 21);
    // A Tidewire device takes its command only when configured.
    Device("TW").state = lonproto::kConfiguredOnline;
    const struct {
        std::uint8_t mode;
        CController* controller;
        const char* device;
        const char* line;
        int hangupTimer;
    } cases[] = {
        {Dlg::CommissionRudeMode, rude, "RUDE", " RUDE_1 Commissioned\r\n", 9},
        {Dlg::CommissionTidewireMode, tidewire, "TW", " TW_1 Commissioned\r\n", 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Done before the answer is queued, so that nothing from the previous mode is left over
        // and the failure text shows this mode's messages alone.
        testsupport::messages().clear();
        // Not connected directly to the serial adapter: it is reached over the network.
        if (c.mode == Dlg::CommissionRudeMode)
            testsupport::messages().answer(platform::IDNO);
        Dlg dialog(c.mode);
        dialog.OnInitDialog();
        ASSERT_EQ(Items(Available(dialog)), QStringList{c.controller->GetName()});
        dialog.OnAddAll();
        dialog.OnStart();
        EXPECT_EQ(dialog.StatusWindowText(), c.line) << testsupport::messages().texts().join('\n').toStdString();
        EXPECT_TRUE(Items(Available(dialog)).isEmpty());
        EXPECT_EQ(c.controller->GetConfigState(), 2);
        // The modem settings are optional on a simulated device, so their presence is asserted
        // before the next line dereferences them.
        ASSERT_TRUE(Device(c.device).modem);
        EXPECT_EQ(Device(c.device).modem->hangupTimer, c.hangupTimer) << "the project's modem settings reached it";
    }
}

TEST_F(CommissionControllersDlgTest, TheStatusLineHoldsANameOfAnyLength)
{
    // Longer than any buffer of one line.
    const QString name = QString(90, 'N');
    CController* c = Add(name, ctype::FCU, "04A5C1000901", 1);
    ASSERT_NE(c, nullptr);
    // In each text %1 stands for the controller's name; the two modes differ in their wording but
    // give the same reason.
    for (const auto& [mode, line] :
         {std::pair{Dlg::UploadMode, " %1 Not Uploaded: Network interface connection is not available, Aborting the "
                                     "operation\r\n"},
          std::pair{Dlg::RecommissionMode, " %1 Not Re-commissioned: Network interface connection is not available, "
                                           "Aborting the operation\r\n"}}) {
        Dlg dialog(mode);
        lonkit::pullNetworkInterface(true);
        // Called directly, without filling the lists or starting a run: the name alone leads to
        // the controller, and the status line is written here.
        dialog.ProcessController(name);
        // Put back in each pass, so that the second mode is tested against its own loss of the
        // interface.
        lonkit::pullNetworkInterface(false);
        EXPECT_EQ(dialog.StatusWindowText(), QString::fromLatin1(line).arg(name));
    }
    Dlg dialog(Dlg::CommissionMode);
    // An unknown name returns 0 and writes nothing, not even a line saying that it failed.
    EXPECT_EQ(dialog.ProcessController("NO_SUCH_CONTROLLER"), 0);
    EXPECT_EQ(dialog.StatusWindowText(), QString()) << "nothing is run for a name without a controller";
}

// A batch over the kit's UDP link against the lonsim program: the device that is there ends holding
// the project, the one that is not is given back.
TEST_F(ModelTest, ACommissionBatchOverUdpLeavesTheLonsimDeviceHoldingTheProject)
{
    // The lonsim program knows the shipped catalogue: the generic points the project's catalogue adds
    // are the site's.
    ASSERT_TRUE(StartLonsimPlant("device A type=10 neuron=04A5C1000801\n"
                                 "  nv 6 nvoSpaceTemp 2 0bb8\n  nv 7 nviSpaceTemp 2 7fff\n"
                                 "  nv 8 nciSetpoints 12 0960096008fc07d007d00708\n"
                                 "  nv 9 nvoUnitStatus 10 00000000000000000000\n  nv 10 nciFanConfig 1 10\n"
                                 "  file 0 8\n"));
    // StartLonsimPlant has set up both of these, so they can be used only after it has succeeded.
    CNetwork* network = m_lonsimNetwork;
    CSubnet* subnet = m_lonsimSubnet;
    // The second neuron ID belongs to no device of the plant, so GONE exists in the project but
    // never answers.
    for (const auto& [name, neuronId] : {std::pair{"A", "04A5C1000801"}, std::pair{"GONE", "04A5C1000802"}}) {
        CController* c = plugintest::AddController(*subnet, name, ctype::FCU, neuronId);
        ASSERT_NE(c, nullptr);
        c->SetConfigState(1);
    }
    ASSERT_EQ(network->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    {
        // The plug-ins are created before the dialog and so outlive it; both are gone before the
        // plant is stopped.
        TestPlugins plugins(m_dir);
        Dlg dialog(Dlg::CommissionMode);
        dialog.OnInitDialog();
        dialog.OnAddAll();
        dialog.OnStart();
        EXPECT_EQ(dialog.StatusWindowText(),
                  " A Commissioned\r\n GONE Not Commissioned: Node is either offline or not responding , Aborting the "
                  "operation\r\n");
        EXPECT_EQ(Items(dialog.findChild<QListWidget*>("1009")), QStringList{"GONE"});
    }
    CController* a = network->FindController("A");
    // The device lives in the lonsim program, so its contents come back as a text dump and are
    // parsed into a device that can be compared like a simulated one.
    const auto device = plugintest::DeviceFromDump(LonsimDump().toStdString(), "A");
    commissioningtest::ExpectDeviceHoldsTheProject(*Current()->ProjectDatabase(), *a, *device);

    StopLonsimPlant();
}

// Over UDP: a device that restarts as it comes on line leaves the polls of the application-online
// wait unanswered while the site's other device still answers. One that answers again after some 22 s,
// past the channel's limit, is found by the wait: it is commissioned and its lock released. One that
// stays silent past its 25 polls fails with a line naming it, and the batch goes on with the next.
TEST_F(ModelTest, ACommissionBatchOverUdpWaitsForASlowDeviceAndGoesOnPastASilentOne)
{
    // Both devices get the same points, so the silence ordered for A is the one thing that sets
    // them apart.
    const QByteArray fanCoil = "  nv 6 nvoSpaceTemp 2 0bb8\n  nv 7 nviSpaceTemp 2 7fff\n"
                               "  nv 8 nciSetpoints 12 0960096008fc07d007d00708\n"
                               "  nv 9 nvoUnitStatus 10 00000000000000000000\n  nv 10 nciFanConfig 1 10\n  file 0 8\n";
    ASSERT_TRUE(StartLonsimPlant("device A type=10 neuron=04A5C1000801\n" + fanCoil +
                                 "device B type=10 neuron=04A5C1000802\n" + fanCoil));
    for (const auto& [name, neuronId] : {std::pair{"A", "04A5C1000801"}, std::pair{"B", "04A5C1000802"}})
        ASSERT_NE(plugintest::AddController(*m_lonsimSubnet, name, ctype::FCU, neuronId), nullptr);
    ASSERT_EQ(m_lonsimNetwork->Connect(), 1) << testsupport::messages().texts().join('\n').toStdString();
    const QString silentLine = QStringLiteral(" A Not Commissioned: Unable to put the controller into Online Mode: A does "
                                              "not answer (the controller or the network interface stopped answering)");
    const struct Case {
        const char* what;
        // Against the wait's 25 polls, 12 unanswered ones leave room for A to answer again, while
        // 40 outlast the wait and make it fail.
        int silentPolls; // requests A leaves unanswered once it has acknowledged the application-online command
        QString firstLine;
        bool released; // A's lock released at the end
    } cases[] = {
        {"answers again after 22 s", 12, QStringLiteral(" A Commissioned"), true},
        {"silent past its 25 polls", 40, silentLine, false},
    };
    struct Steps : IProgressObserver {
        std::function<void()> onAppOnline;
        void StepText(const QString& step) override
        {
            // The exchange empties the function before it runs, so it fires once, for A, the first
            // of the batch. B's own step then finds it empty and B is not silenced.
            if (step == QLatin1String(commstr::STEP_APP_ONLINE) && onAppOnline)
                std::exchange(onAppOnline, {})();
        }
    } steps;
    // Steps is a local object, so it is removed again at the end of the test, before it goes out
    // of scope.
    Workspace().AddObserver(static_cast<IProgressObserver*>(&steps));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves both controllers commissioned; back in state 1 they appear in the
        // Commission list again.
        for (const char* name : {"A", "B"})
            m_lonsimNetwork->FindController(name)->SetConfigState(1);
        // Stays 0 unless the application-online step is reached, which the assertion after the run
        // checks before the time is used.
        std::uint64_t silentAt = 0;
        steps.onAppOnline = [&] {
            silentAt = m_clock.tickCount();
            ASSERT_TRUE(LonsimSilence("A", c.silentPolls, 1));
        };
        testsupport::messages().clear();
        TestPlugins plugins(m_dir);
        Dlg dialog(Dlg::CommissionMode);
        dialog.OnInitDialog();
        dialog.findChild<QCheckBox*>("1032")->setChecked(true);
        dialog.OnAddAll();
        dialog.OnStart();
        ASSERT_GT(silentAt, 0u) << "A's application came on line: " << dialog.StatusWindowText().toStdString();
        // Measured from the start of A's silence to the end of the batch: a run that gave up at
        // the channel's limit would fall short of it.
        EXPECT_GT(m_clock.tickCount() - silentAt, std::uint64_t(comm::kAnswerLimitMs) + 2000) << "waited past the limit";
        EXPECT_EQ(dialog.StatusWindowText().split("\r\n", Qt::SkipEmptyParts),
                  (QStringList{c.firstLine, " B Commissioned"}));
        // With B still answering, A's silence must not be taken for the loss of the whole network.
        EXPECT_EQ(testsupport::messages().texts(), QStringList{}) << "no box of a lost network";
        for (const char* name : {"A", "B"}) {
            // An A that fell silent for good could not be told to release its lock, so it is not
            // checked; B is checked in both cases.
            if (name[0] == 'A' && !c.released)
                continue;
            const auto device = plugintest::DeviceFromDump(LonsimDump().toStdString(), name);
            ASSERT_TRUE(device) << name;
            // Two zero bytes in nviInUse mean that no tool holds the device.
            EXPECT_EQ(device->nvByName("nviInUse")->value, (lonproto::Bytes{0, 0})) << name << "'s lock released";
        }
    }
    Workspace().RemoveObserver(static_cast<IProgressObserver*>(&steps));
    StopLonsimPlant();
}
