// New, Edit and Delete Controller: the type list and name suggestion, the checks before a
// controller is added, renamed or deleted, and the Neuron ID of the controller object.
#include "CDeleteControllerDlg.h"
#include "CEditControllerDlg.h"
#include "CFilterEdit.h"
#include "CNewControllerDlg.h"
#include "DatabaseUtility.h"
#include "FullDisk.h"
#include "ObjectDialogFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QFileInfo>
#include <QPushButton>

using objdlg::Control;

namespace {

QStringList comboTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Takes the list by value, so the shared constant it is given stays as it is. Ignoring case
// matters for the expected order: "Tidewire" comes before "TK Variable Frequency Converter"
// because i precedes k, while a case-sensitive sort would put the capital K first.
QStringList sortedCopy(QStringList list)
{
    list.sort(Qt::CaseInsensitive);
    return list;
}

// The types offered while no limit is reached. Their order here is free, since the comparison
// sorts them first, but a type added to the dialog has to be added here too.
const QStringList allTypes = {
    "VN31 RIO",       "VN31 DEZAD",    "VN31 FCU2",    "VN31 CHC1",
    "VN31 HYD",       "RUDE",          "M5100",        "VN36 Keypane",
    "VN31 UnitVent",  "VN36C Plant Controller",        "VN31 VAV II",
    "VN36 Keypane2",  "Wireless Receiver",             "Variable Frequency Drive",
    "VN36B",          "K2410 thermostat",              "Tidewire",
    "VN36A Building Manager",                          "TK Variable Frequency Converter",
};

} // namespace

// Common ground for the New, Edit and Delete tests: network NORTH with two empty subnets. Tests
// call the dialogs' handlers directly instead of running them modally, then compare the loaded
// objects, the database rows, the tree and the recorded messages, because a change has to reach
// all of them.
class ControllerDialogsTest : public ObjectDialogTest {
protected:
    void SetUp() override
    {
        ObjectDialogTest::SetUp();
        m_network = AddAndOpen("NORTH");
        // Subnet 2 goes in before subnet 1, so a channel list that reads FLOOR_1, FLOOR_2 cannot
        // come from insertion order alone.
        AddSubnet(m_network, 2, "FLOOR_2");
        AddSubnet(m_network, 1, "FLOOR_1");
    }
    int Id() const { return m_network->GetNetworkID(); }
    // Controller rows in FLOOR_1 (nodes from 1) and the network loaded again with their objects.
    void AddControllers(const QList<QPair<QString, int>>& controllers, int subnetId = 1)
    {
        // Numbering goes on after the rows already in the subnet: three controllers in an empty
        // one get nodes 1, 2 and 3, and a later call starts at 4. This relies on the existing
        // nodes having no gaps.
        int node = 1 + Value("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Subnet_ID\" = ?", {subnetId}).toInt();
        for (const auto& [name, type] : controllers)
            AddControllerRow(Id(), subnetId, node++, name, type, 0);
        // The rows were written straight to the database, so the loaded objects learn of them only
        // here. m_network is replaced, so fetch subnet and controller pointers after this call,
        // not before. An empty list still reloads, which clears out objects whose rows were
        // deleted.
        m_network = Reopen("NORTH");
    }
    // Searches by exact name and gives null when no subnet matches. Callers use the result
    // unchecked, so they pass only the names created in SetUp.
    CSubnet* Subnet(const QString& name) const
    {
        for (CSubnet* subnet : m_network->Subnets())
            if (subnet->GetName() == name)
                return subnet;
        return nullptr;
    }
    // The column is an identifier and cannot be bound as a parameter, so it is put into the SQL
    // text; the network and the name are bound. A controller without a row gives an invalid
    // QVariant, which the delete test relies on.
    QVariant Row(const QString& column, const QString& name)
    {
        return Value(QStringLiteral("SELECT \"%1\" FROM \"Controllers\" WHERE \"Network_ID\" = ? AND "
                                    "\"Controller_Name\" = ?")
                         .arg(column),
                     {Id(), name});
    }
    // Control numbers have a meaning only within one dialog: 1002 is the type box here, the Neuron
    // ID field in the Edit dialog and the Delete button in the Delete dialog. Using a helper on
    // the wrong dialog asks for a control of another class.
    static QComboBox* Types(QDialog& dlg) { return Control<QComboBox>(&dlg, 1002); }
    static QComboBox* Channels(QDialog& dlg) { return Control<QComboBox>(&dlg, 1001); }
    static CFilterEdit* Name(QDialog& dlg) { return Control<CFilterEdit>(&dlg, 1000); }
    // Changing the index is what triggers the name suggestion. A type that is not offered gives
    // index -1 and an empty current text, so the check below fails. ASSERT_EQ leaves only this
    // helper; the calling test carries on.
    static void ChooseType(CNewControllerDlg& dlg, const QString& type)
    {
        Types(dlg)->setCurrentIndex(Types(dlg)->findText(type));
        ASSERT_EQ(Types(dlg)->currentText(), type);
    }

    // Reassigned at every reload, so a copy kept by a test can go stale.
    CNetwork* m_network = nullptr;
};

TEST_F(ControllerDialogsTest, TypeListHidesTypesThatReachedTheirLimit)
{
    struct Case {
        const char* what;
        QList<int> types;
        QStringList hidden;
    };
    // A type disappears once its count reaches the limit: one for VN36B, four for VN36A. Types 201
    // and 42 share a limit of six, so 2 + 3 = 5 hides neither, while 3 + 3 = 6 hides both RUDE and
    // Tidewire, although each has only three.
    const Case cases[] = {
        {"empty network", {}, {}},
        {"one VN36B", {43}, {"VN36B"}},
        {"three VN36A", {5, 5, 5}, {}},
        {"four VN36A", {5, 5, 5, 5}, {"VN36A Building Manager"}},
        {"five serial adapters", {201, 201, 42, 42, 42}, {}},
        {"six serial adapters", {201, 201, 201, 42, 42, 42}, {"RUDE", "Tidewire"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's rows. The objects follow when AddControllers reloads the
        // network, which it does for the empty case as well.
        Current()->ProjectDatabase()->ExecuteSQL("DELETE FROM \"Controllers\"");
        QList<QPair<QString, int>> controllers;
        for (int type : c.types)
            controllers << qMakePair(QStringLiteral("C_%1").arg(controllers.size() + 1), type);
        AddControllers(controllers);
        CNewControllerDlg dlg(Network(), Database());
        dlg.OnInitDialog();
        QStringList expected = allTypes;
        for (const QString& hidden : c.hidden)
            expected.removeAll(hidden);
        EXPECT_EQ(comboTexts(Types(dlg)), sortedCopy(expected));
        // Without a preset type nothing is selected, so the user has to make a choice.
        EXPECT_EQ(Types(dlg)->currentIndex(), -1);
    }
}

TEST_F(ControllerDialogsTest, TypeNamesGiveTheirNumbers)
{
    // Names are matched with their case: "VN31 RIO" gives 6, but "vn31 rio" gives 0, as does empty
    // text. KQRS1 and KQRS2 have numbers although the dialog does not offer them in its type list.
    const QPair<const char*, int> cases[] = {
        {"VN31 RIO", 6},     {"VN31 DEZAD", 1},  {"RUDE", 201},        {"VN31 VAV II", 3},   {"Tidewire", 42},
        {"VN36B", 43},       {"VN36A Building Manager", 5},            {"TK Variable Frequency Converter", 4},
        {"Wireless Receiver", 34},               {"VAV1", 0},          {"KQRS1", 18},        {"KQRS2", 21},
        {"vn31 rio", 0},     {"", 0},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(CNewControllerDlg::GetSelectedControllerType(name), type) << name;
}

TEST_F(ControllerDialogsTest, OpeningSelectsTheFirstChannelAndSuggestionFillsTheGap)
{
    // The gap at 2 is deliberate: a suggestion built from the count of controllers or from the
    // highest number would not give the lowest free one. With 1 and 3 taken the result is RERIV_2;
    // with only FCU_1 taken it is FCU_2; with no such name it starts at 1.
    AddControllers({{"RERIV_1", 1}, {"RERIV_3", 1}, {"FCU_1", 10}});
    CNewControllerDlg dlg(Network(), Database());
    dlg.OnInitDialog();
    EXPECT_EQ(comboTexts(Channels(dlg)), (QStringList{"FLOOR_1", "FLOOR_2"}));
    EXPECT_EQ(Channels(dlg)->currentText(), "FLOOR_1");
    EXPECT_TRUE(Name(dlg)->text().isEmpty());
    ChooseType(dlg, "VN31 DEZAD");
    EXPECT_EQ(Name(dlg)->text(), "RERIV_2");
    ChooseType(dlg, "VN31 FCU2");
    EXPECT_EQ(Name(dlg)->text(), "FCU_2");
    ChooseType(dlg, "VN31 VAV II");
    EXPECT_EQ(Name(dlg)->text(), "VAV II_1");
}

TEST_F(ControllerDialogsTest, NameTypedBeforeTheFirstTypeIsKept)
{
    CNewControllerDlg dlg(Network(), Database());
    dlg.OnInitDialog();
    Name(dlg)->setText("AHU EAST");
    ChooseType(dlg, "VN31 RIO");
    EXPECT_EQ(Name(dlg)->text(), "AHU EAST");
    // Only the first choice of a type spares a typed name. From the second on, the suggestion
    // replaces whatever the field holds.
    ChooseType(dlg, "M5100");
    EXPECT_EQ(Name(dlg)->text(), "M5100_1");
}

TEST_F(ControllerDialogsTest, PresetChannelAndTypeAreShownDisabled)
{
    // KP_1 sits in FLOOR_1 while the dialog is opened for FLOOR_2. The suggestion is still KP_2,
    // because names are numbered across the whole network and not per subnet.
    AddControllers({{"KP_1", 8}});
    CNewControllerDlg dlg(Network(), Database(), nullptr, "FLOOR_2", "VN36 Keypane");
    dlg.OnInitDialog();
    EXPECT_EQ(comboTexts(Channels(dlg)), QStringList{"FLOOR_2"});
    EXPECT_EQ(Channels(dlg)->currentText(), "FLOOR_2");
    EXPECT_EQ(Types(dlg)->currentText(), "VN36 Keypane");
    EXPECT_FALSE(Channels(dlg)->isEnabled());
    EXPECT_FALSE(Types(dlg)->isEnabled());
    EXPECT_EQ(Name(dlg)->text(), "KP_2");
}

TEST_F(ControllerDialogsTest, NewControllerRefusals)
{
    AddControllers({{"FCU_1", 10}});
    struct Case {
        const char* name;
        const char* type;
        int message;
    };
    // The name is trimmed before it is judged: three blanks count as no name, and " FCU_1 "
    // collides with FCU_1. The remaining rows each carry one character that a name may not
    // contain.
    const Case cases[] = {
        {"   ", "VN31 RIO", dlgstr::INCOMPLETE_CONTROLLER_INFO},
        {"RIO_9", "", dlgstr::INCOMPLETE_CONTROLLER_INFO},
        {"FCU_1", "VN31 FCU2", dlgstr::CONTROLLER_NAME_TAKEN},
        {" FCU_1 ", "VN31 FCU2", dlgstr::CONTROLLER_NAME_TAKEN},
        {"AHU.1", "VN31 RIO", dlgstr::INVALID_DEVICE_NAME},
        {"AHU-1", "VN31 RIO", dlgstr::INVALID_DEVICE_NAME},
        {"A/B", "VN31 RIO", dlgstr::INVALID_DEVICE_NAME},
        {"A\"B", "VN31 RIO", dlgstr::INVALID_DEVICE_NAME},
        {"~AB", "VN31 RIO", dlgstr::INVALID_DEVICE_NAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::messages().clear();
        CNewControllerDlg dlg(Network(), Database());
        dlg.OnInitDialog();
        // An empty type stands for leaving the box unselected. The type is chosen before the name
        // is set, so the name under test replaces the suggestion.
        if (*c.type)
            ChooseType(dlg, c.type);
        // Pasted text is not filtered by the field.
        Name(dlg)->setText(c.name);
        dlg.OnOK();
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(Messages(), QStringList{Text(c.message)});
        // After a refused name the whole field is selected, ready for retyping. Missing
        // information is left out of this check because the name may not be what is lacking.
        if (c.message != dlgstr::INCOMPLETE_CONTROLLER_INFO) {
            EXPECT_EQ(Name(dlg)->selectedText(), Name(dlg)->text());
        }
        EXPECT_EQ(Subnet("FLOOR_1")->Controllers().size(), 1u);
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\"").toInt(), 1);
}

// The limits themselves are the model's checks; here the dialog counts the network's VN36B.
TEST_F(ControllerDialogsTest, SubnetCapacityCountsTheNetworksVN36B)
{
    struct Case {
        bool vn36bInNetwork;
        int type;
        int count;
        bool passes;
        int message; // 0: none
    };
    // Without a VN36B in the network, 120 controllers already refuse another RIO, and 121 refuse a
    // VN36B with a message of its own. With one in the network, 61 passes with a repeater warning,
    // and 120 passes silently. The cases without a VN36B must stay first: they do not reload the
    // network, so after a case with one they would run against objects that still contain it.
    const Case cases[] = {
        {false, 6, 120, false, dlgstr::SUBNET_FULL},
        {false, 43, 121, false, dlgstr::SUBNET_FULL_WITH_VN36B},
        {true, 6, 61, true, dlgstr::REPEATER_NEEDED_WITH_VN36B},
        {true, 6, 120, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "VN36B " << c.vn36bInNetwork << " type " << c.type << " count " << c.count);
        Current()->ProjectDatabase()->ExecuteSQL("DELETE FROM \"Controllers\"");
        // The VN36B goes into subnet 2 while FLOOR_1 is checked, so the outcome changes only if
        // the whole network is counted.
        if (c.vn36bInNetwork)
            AddControllers({{"VN36B_1", 43}}, 2);
        testsupport::messages().clear();
        CNewControllerDlg dlg(Network(), Database());
        CSubnet* subnet = Subnet("FLOOR_1");
        // Sets the count alone, without creating that many controllers. It comes after any reload,
        // which would replace this subnet object.
        subnet->SetNoOfControllers(c.count);
        EXPECT_EQ(dlg.CheckSubnetCapacity(subnet, c.type), c.passes);
        EXPECT_EQ(Messages(), c.message ? QStringList{Text(c.message)} : QStringList{});
    }
}

TEST_F(ControllerDialogsTest, NewControllerIsAddedToTheChosenSubnet)
{
    CNewControllerDlg dlg(Network(), Database());
    dlg.OnInitDialog();
    ChooseType(dlg, "VN31 FCU2");
    // FLOOR_1 is selected on opening, so choosing the other subnet proves that the selection is
    // used and not a default.
    Channels(dlg)->setCurrentIndex(Channels(dlg)->findText("FLOOR_2"));
    Name(dlg)->setText(" FAN COIL_1 ");
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    // The network is not reloaded first, so this also shows that the new controller was added to
    // the objects in memory, under its trimmed name. Its Neuron ID is twelve zeros until one is
    // assigned.
    CController* added = m_network->FindController("FAN COIL_1");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetControllerType(), 10);
    EXPECT_EQ(added->GetNeuronID(), "000000000000");
    EXPECT_EQ(added->GetSubnetID(), 2);
    EXPECT_EQ(Row("Neuron_ID", "FAN COIL_1").toString(), "000000000000");
    EXPECT_NE(Tree()->FindControllerItem("PLANT", "NORTH", "FLOOR_2", "FAN COIL_1"), nullptr);
}

TEST_F(ControllerDialogsTest, SixtyOneControllersWarnAboutTheRepeaterAndAdd)
{
    CNewControllerDlg dlg(Network(), Database(), nullptr, "FLOOR_1", "VN31 RIO");
    dlg.OnInitDialog();
    // Set after opening the dialog and before OK, so the check must read the count at the moment
    // of adding. The subnet holds no real controllers, which is why the name is still RIO_1 and
    // the count goes from 61 to 62.
    Subnet("FLOOR_1")->SetNoOfControllers(61);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Messages(), QStringList{Text(dlgstr::REPEATER_NEEDED)});
    EXPECT_NE(m_network->FindController("RIO_1"), nullptr);
    EXPECT_EQ(Subnet("FLOOR_1")->GetNoOfControllers(), 62);
}

TEST_F(ControllerDialogsTest, FailedAddIsReportedAndTheDialogCloses)
{
    // A domain entry that cannot be stored makes the add fail.
    Current()->ProjectDatabase()->ExecuteSQL("DROP TABLE \"Controller_Domain\"");
    CNewControllerDlg dlg(Network(), Database(), nullptr, "FLOOR_1", "VN31 RIO");
    dlg.OnInitDialog();
    dlg.OnOK();
    // Accepted means only that the dialog closed, not that a controller exists. Callers can tell a
    // failed add from the message and from the missing controller.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(Messages().contains(Text(dlgstr::CONTROLLER_NOT_CREATED)));
    EXPECT_EQ(m_network->FindController("RIO_1"), nullptr);
    EXPECT_TRUE(Subnet("FLOOR_1")->Controllers().empty());
    // The failure must leave neither an object nor a row behind, or the next reload would bring up
    // a controller the user was told was not created.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\"").toInt(), 0);
}

// The project on a disk that is full once it is open.
class FullDiskControllerTest : public ControllerDialogsTest {
protected:
    // As a member it exists before SetUp creates the project and until TearDown has run. Writes go
    // through until a test sets a budget, so the project itself is created normally.
    testsupport::FullDisk m_disk;
};

TEST_F(FullDiskControllerTest, AnAddOnAFullDiskSaysTheDiskIsFullAndNamesTheFolder)
{
    m_disk.SetBudget(0);
    CNewControllerDlg dlg(Network(), Database(), nullptr, "FLOOR_1", "VN31 RIO");
    dlg.OnInitDialog();
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Proves that a write was really turned away, so the message below has the full disk as its
    // cause.
    EXPECT_GT(m_disk.Refused(), 0);
    const QString folder = QFileInfo(Database().GetDatabaseName()).absolutePath();
    // Exact equality matters here: the disk text must be the only message, with no general failure
    // message beside it.
    EXPECT_EQ(Messages(), QStringList{DiskFullText(Database().GetDatabaseName())});
    EXPECT_TRUE(Messages().value(0).contains(folder)) << "it names the folder";
    // Nothing is lost, and with room again the add goes through.
    EXPECT_EQ(m_network->FindController("RIO_1"), nullptr);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\"").toInt(), 0);
    // A negative budget lifts the limit. The same add is then repeated with a new dialog, and it
    // gets RIO_1 again because the failed attempt did not use up the name.
    m_disk.SetBudget(-1);
    testsupport::messages().clear();
    CNewControllerDlg again(Network(), Database(), nullptr, "FLOOR_1", "VN31 RIO");
    again.OnInitDialog();
    again.OnOK();
    EXPECT_EQ(Messages(), QStringList{});
    EXPECT_NE(m_network->FindController("RIO_1"), nullptr);
}

class EditControllerDlgTest : public ControllerDialogsTest {
protected:
    void SetUp() override
    {
        ControllerDialogsTest::SetUp();
        // Added out of alphabetical order, so the sorted list the dialog shows cannot come from
        // row order.
        AddControllers({{"RIO_2", 6}, {"AHU", 10}, {"RIO_1", 6}});
        Current()->ProjectDatabase()->ExecuteSQL(
            "UPDATE \"Controllers\" SET \"Neuron_ID\" = '0100AB0C0D0E' WHERE \"Controller_Name\" = 'AHU'");
        // The UPDATE changed only the row, so a second reload is needed before AHU's object
        // carries its Neuron ID. Both RIO controllers keep twelve zeros.
        m_network = Reopen("NORTH");
    }
    static CFilterEdit* NeuronID(QDialog& dlg) { return Control<CFilterEdit>(&dlg, 1002); }
    static QPushButton* Apply(QDialog& dlg) { return Control<QPushButton>(&dlg, 1003); }
    static QComboBox* List(QDialog& dlg) { return Control<QComboBox>(&dlg, 1001); }
    // Compares the object as well as the row, since a refusal that altered just one of them would
    // show up only after the next reload. A missing controller ends this helper, not the calling
    // test.
    void ExpectUnchanged(const char* name, const char* neuronId)
    {
        CController* controller = m_network->FindController(name);
        ASSERT_NE(controller, nullptr) << name;
        EXPECT_EQ(controller->GetNeuronID(), neuronId);
        EXPECT_EQ(Row("Neuron_ID", name).toString(), neuronId);
    }
};

TEST_F(EditControllerDlgTest, OpeningShowsThePresetControllerAndApplyFollowsEdits)
{
    CEditControllerDlg dlg(Network(), Database(), nullptr, "AHU");
    dlg.OnInitDialog();
    EXPECT_EQ(comboTexts(List(dlg)), (QStringList{"AHU", "RIO_1", "RIO_2"}));
    EXPECT_EQ(List(dlg)->currentText(), "AHU");
    EXPECT_EQ(Name(dlg)->text(), "AHU");
    EXPECT_EQ(NeuronID(dlg)->text(), "0100AB0C0D0E");
    EXPECT_EQ(NeuronID(dlg)->GetMode(), CFilterEdit::HexDigits);
    EXPECT_EQ(NeuronID(dlg)->maxLength(), 12);
    EXPECT_FALSE(Apply(dlg)->isEnabled());
    // The list is sorted, so index 2 is RIO_2. Both fields must follow the selection.
    List(dlg)->setCurrentIndex(2);
    EXPECT_EQ(Name(dlg)->text(), "RIO_2");
    EXPECT_EQ(NeuronID(dlg)->text(), "000000000000");
    NeuronID(dlg)->setText("00000000000A");
    // QLineEdit sends textEdited for typing but not for setText, so the signal is sent by hand to
    // stand for a user's edit.
    emit NeuronID(dlg)->textEdited(NeuronID(dlg)->text());
    EXPECT_TRUE(Apply(dlg)->isEnabled());

    // Without a preset name the first entry of the sorted list is taken.
    CEditControllerDlg first(Network(), Database());
    first.OnInitDialog();
    EXPECT_EQ(List(first)->currentText(), "AHU");
}

TEST_F(EditControllerDlgTest, ApplyRefusals)
{
    struct Case {
        const char* name;
        const char* neuronId;
        int message;
    };
    // Each row has a single reason for refusal: bad names come with a usable Neuron ID, and bad
    // IDs with a free name or the controller's own. The duplicate is written in lower case against
    // a stored 0100AB0C0D0E, so IDs are compared without regard to case. Four digits and none at
    // all are both refused.
    const Case cases[] = {
        {"  ", "000000000001", dlgstr::CONTROLLER_NAME_EMPTY},
        {"RIO.1", "000000000001", dlgstr::INVALID_DEVICE_NAME},
        {"AHU", "000000000001", dlgstr::CONTROLLER_NAME_TAKEN},
        {"RIO_1", "0100ab0c0d0e", dlgstr::DUPLICATE_NEURON_ID},
        {"NEW", "12AB", dlgstr::NEURON_ID_DIGITS},
        {"NEW", "", dlgstr::NEURON_ID_DIGITS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::messages().clear();
        CEditControllerDlg dlg(Network(), Database(), nullptr, "RIO_1");
        dlg.OnInitDialog();
        Name(dlg)->setText(c.name);
        NeuronID(dlg)->setText(c.neuronId);
        // Called directly, so the button's state plays no part and the handler's own checks are
        // what is tested.
        dlg.OnApply();
        EXPECT_EQ(Messages(), QStringList{Text(c.message)});
        ExpectUnchanged("RIO_1", "000000000000");
        ExpectUnchanged("AHU", "0100AB0C0D0E");
        EXPECT_EQ(m_network->FindController("NEW"), nullptr);
        EXPECT_EQ(m_network->FindController("RIO_1")->GetConfigState(), 0);
        EXPECT_NE(Tree()->FindControllerItem("PLANT", "NORTH", "FLOOR_1", "RIO_1"), nullptr);
        // The list must still show the old name, as the rejected text was only in the edit field.
        EXPECT_EQ(List(dlg)->currentText(), "RIO_1");
    }
}

TEST_F(EditControllerDlgTest, KeepingTheNameWithANewNeuronIDPasses)
{
    CEditControllerDlg dlg(Network(), Database(), nullptr, "RIO_1");
    dlg.OnInitDialog();
    NeuronID(dlg)->setText("0A0B0C0D0E0F");
    // Setting the text did not enable the button. It is enabled here so that finding it disabled
    // after OnApply shows that applying did it.
    Apply(dlg)->setEnabled(true);
    dlg.OnApply();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    CController* controller = m_network->FindController("RIO_1");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetNeuronID(), "0A0B0C0D0E0F");
    // A Neuron ID other than all zeros raises the state from 0 to 1, in the object and in the row.
    // Keeping the name must not be refused as a name already taken, though the controller itself
    // bears it.
    EXPECT_EQ(controller->GetConfigState(), 1);
    EXPECT_EQ(Row("Neuron_ID", "RIO_1").toString(), "0A0B0C0D0E0F");
    EXPECT_EQ(Row("Config_State", "RIO_1").toInt(), 1);
    EXPECT_EQ(Current()->CurrentController(), controller);
    EXPECT_FALSE(Apply(dlg)->isEnabled());
}

TEST_F(EditControllerDlgTest, RenameTakesTheNewNameEverywhereAndRefillsTheList)
{
    Current()->ProjectDatabase()->ExecuteSQL(
        "UPDATE \"Controllers\" SET \"Config_State\" = 1 WHERE \"Controller_Name\" = 'RIO_1'");
    // The UPDATE above reaches only the row, so the object is set as well. Starting both at 1
    // makes the 0 expected after the rename a real change and not the initial value.
    m_network->FindController("RIO_1")->StoreConfigState(1);
    CEditControllerDlg dlg(Network(), Database(), nullptr, "RIO_1");
    dlg.OnInitDialog();
    Name(dlg)->setText("BOILER ROOM");
    dlg.OnApply();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    EXPECT_EQ(m_network->FindController("RIO_1"), nullptr);
    CController* renamed = m_network->FindController("BOILER ROOM");
    ASSERT_NE(renamed, nullptr);
    // An all-zero Neuron ID means not assigned.
    EXPECT_EQ(renamed->GetConfigState(), 0);
    EXPECT_EQ(Row("Config_State", "BOILER ROOM").toInt(), 0);
    EXPECT_NE(Tree()->FindControllerItem("PLANT", "NORTH", "FLOOR_1", "BOILER ROOM"), nullptr);
    EXPECT_EQ(Tree()->FindControllerItem("PLANT", "NORTH", "FLOOR_1", "RIO_1"), nullptr)
        << TreeTexts(Tree()->FindSubnetItem("PLANT", "NORTH", "FLOOR_1")).join(',').toStdString();
    // The list is built anew in sorted order, which moves the renamed controller from the second
    // RIO group to between AHU and RIO_2, and the selection has to follow the name.
    EXPECT_EQ(comboTexts(List(dlg)), (QStringList{"AHU", "BOILER ROOM", "RIO_2"}));
    EXPECT_EQ(List(dlg)->currentText(), "BOILER ROOM");

    // Unchanged fields after the rename: nothing happens.
    dlg.OnApply();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_NE(m_network->FindController("BOILER ROOM"), nullptr);
}

TEST_F(EditControllerDlgTest, AssignNeuronIDChangesNothingWhenTheRowCannotBeRewritten)
{
    CController* controller = m_network->FindController("RIO_2");
    ASSERT_NE(controller, nullptr);
    // The row is removed behind the object's back, so the rewrite finds nothing to change.
    Current()->ProjectDatabase()->ExecuteSQL("DELETE FROM \"Controllers\" WHERE \"Controller_Name\" = 'RIO_2'");
    // Returns 0 on failure. The object must take the new name and ID only after the row has been
    // rewritten; otherwise it would show values that the next reload loses. The message names the
    // controller by its old name.
    EXPECT_EQ(controller->AssignNeuronID("RIO_2", "RIO_9", "00000000000F"), 0);
    EXPECT_EQ(Messages(), QStringList{Text(dlgstr::CONTROLLER_NOT_UPDATED).arg("RIO_2")});
    EXPECT_EQ(controller->GetName(), "RIO_2");
    EXPECT_EQ(controller->GetNeuronID(), "000000000000");
    EXPECT_EQ(controller->GetConfigState(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Controller_Name\" = 'RIO_9'").toInt(), 0);
}

TEST(ControllerNeuronIDTest, TwelveHexDigits)
{
    // Length and digits are both checked: one digit too few or too many fails, and so do twelve
    // characters that include a G or a blank. Upper and lower case may be mixed.
    const QPair<const char*, bool> cases[] = {
        {"000000000000", true}, {"0A0b0C0d0E0f", true}, {"00000000000", false},
        {"0000000000000", false}, {"00000000000G", false}, {"", false}, {"0000 0000000", false},
    };
    for (const auto& [id, valid] : cases)
        EXPECT_EQ(IsValidNeuronID(id), valid) << id;
}

class DeleteControllerDlgTest : public ControllerDialogsTest {
protected:
    static QListWidget* List(QDialog& dlg) { return Control<QListWidget>(&dlg, 1001); }
    static QPushButton* Delete(QDialog& dlg) { return Control<QPushButton>(&dlg, 1002); }
    void Select(QDialog& dlg, const QStringList& names)
    {
        // Opening the dialog selects the first row, which would otherwise be deleted along with
        // the named ones. Each name must be in the list, as value(0) of an empty result is a null
        // pointer.
        List(dlg)->clearSelection();
        for (const QString& name : names)
            List(dlg)->findItems(name, Qt::MatchExactly).value(0)->setSelected(true);
    }
};

TEST_F(DeleteControllerDlgTest, NothingToDeleteAndNothingSelected)
{
    {
        CDeleteControllerDlg dlg(Network());
        dlg.OnInitDialog();
        EXPECT_FALSE(Delete(dlg)->isEnabled());
        // The button is disabled, but the handler is called anyway: it has its own check and
        // reports an empty network differently from an empty selection.
        dlg.OnDelete();
        EXPECT_EQ(Messages(), QStringList{Text(dlgstr::NO_CONTROLLERS)});
    }
    AddControllers({{"RIO_2", 6}, {"AHU", 10}});
    testsupport::messages().clear();
    CDeleteControllerDlg dlg(Network());
    dlg.OnInitDialog();
    EXPECT_EQ(ItemTexts(List(dlg)), (QStringList{"AHU", "RIO_2"}));
    EXPECT_TRUE(List(dlg)->item(0)->isSelected());
    EXPECT_TRUE(Delete(dlg)->isEnabled());
    List(dlg)->clearSelection();
    EXPECT_FALSE(Delete(dlg)->isEnabled());
    dlg.OnDelete();
    EXPECT_EQ(Messages(), QStringList{Text(dlgstr::NO_CONTROLLER_SELECTED)});
}

TEST_F(DeleteControllerDlgTest, AnsweringNoDeletesNothing)
{
    AddControllers({{"RIO_1", 6}, {"RIO_2", 6}});
    CDeleteControllerDlg dlg(Network());
    dlg.OnInitDialog();
    Select(dlg, {"RIO_1", "RIO_2"});
    // The answer has to be in place before OnDelete, because the question is asked within that
    // call.
    testsupport::messages().answer(platform::IDNO);
    dlg.OnDelete();
    EXPECT_EQ(Messages(), QStringList{Text(dlgstr::DELETE_CONTROLLER_WARNING)});
    EXPECT_EQ(ItemTexts(List(dlg)), (QStringList{"RIO_1", "RIO_2"}));
    EXPECT_NE(m_network->FindController("RIO_1"), nullptr);
    EXPECT_NE(m_network->FindController("RIO_2"), nullptr);
}

TEST_F(DeleteControllerDlgTest, ThreeSelectedAreDeletedAfterOneQuestion)
{
    AddControllers({{"RIO_1", 6}, {"RIO_2", 6}, {"AHU", 10}, {"FCU_1", 10}});
    CDeleteControllerDlg dlg(Network());
    dlg.OnInitDialog();
    Select(dlg, {"AHU", "RIO_1", "RIO_2"});
    testsupport::messages().answer(platform::IDYES);
    dlg.OnDelete();
    // One question covers the whole selection, so a single answer is enough for three controllers.
    EXPECT_EQ(Messages(), QStringList{Text(dlgstr::DELETE_CONTROLLER_WARNING)});
    EXPECT_EQ(ItemTexts(List(dlg)), QStringList{"FCU_1"});
    for (const char* name : {"AHU", "RIO_1", "RIO_2"}) {
        EXPECT_EQ(m_network->FindController(name), nullptr) << name;
        // An invalid QVariant means that the query found no row.
        EXPECT_EQ(Row("Controller_ID", name), QVariant()) << name;
    }
    EXPECT_NE(m_network->FindController("FCU_1"), nullptr);
}

TEST_F(DeleteControllerDlgTest, FailedDeletesAreNamedAndTheOthersStillTried)
{
    AddControllers({{"RIO_1", 6}, {"RIO_2", 6}});
    // Without the table no controller row can go, so no delete can succeed.
    Current()->ProjectDatabase()->ExecuteSQL("DROP TABLE \"Controllers\"");
    // The network was loaded before the table was dropped, so the dialog still lists both
    // controllers from memory.
    CDeleteControllerDlg dlg(Network());
    dlg.OnInitDialog();
    Select(dlg, {"RIO_1", "RIO_2"});
    testsupport::messages().answer(platform::IDYES);
    dlg.OnDelete();
    const QStringList messages = Messages();
    EXPECT_EQ(messages.count(Text(dlgstr::DELETE_CONTROLLER_WARNING)), 1);
    EXPECT_TRUE(messages.contains(Text(dlgstr::CONTROLLER_NOT_DELETED).arg("RIO_1")));
    // The message for the second name shows that the loop goes on after the first failure. Both
    // stay in the list, since neither was deleted.
    EXPECT_TRUE(messages.contains(Text(dlgstr::CONTROLLER_NOT_DELETED).arg("RIO_2")));
    EXPECT_EQ(ItemTexts(List(dlg)), (QStringList{"RIO_1", "RIO_2"}));
}
