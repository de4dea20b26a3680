// The schedule assignment page: the lists of a global schedule, the moves with their limit, Save with
// its bindings, and the questions before pending changes go.
#include "CItemTipListBox.h"
#include "CScheduleAssignment.h"
#include "Help.h"
#include "SchedulesFixture.h"
#include "VN36BStrings.h"

#include <QLabel>

namespace {

using vn36b::LoadString;

class AssignmentPageTest : public SchedulesTest {
protected:
    void SetUp() override
    {
        SchedulesTest::SetUp();
        k2410 = Add("T1", ctype::K2410, 5, 2);
        Add("T2", ctype::K2410, 6);
        Add("C1", ctype::VN36C, 7, 0);
        Add("BM", ctype::VN36A, 8);
        for (int key : {0, 2, 5})
            AddGlobal(key, CGlobalScheduleConfig::Master, {});
    }
    // Opens the sheet on the assignment page.
    void OpenPage()
    {
        Open();
        sheet->SetActivePage(1);
        QCoreApplication::processEvents();
    }
    vn36b::CScheduleAssignment& Assignment() { return *sheet->AssignmentPage(); }
    pluginkit::CItemTipListBox* All() { return Assignment().AllDevices(); }
    pluginkit::CItemTipListBox* Assigned() { return Assignment().AssignedDevices(); }
    template <class T> T* PageControl(const char* id) { return Assignment().Window()->findChild<T*>(id); }
    void PagePress(const char* id) { PageControl<QPushButton>(id)->click(); }
    void ChooseSchedule(const QString& name)
    {
        auto* combo = PageControl<QComboBox>("209");
        const int index = combo->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void Select(pluginkit::CListBox* list, const QStringList& texts)
    {
        list->clearSelection();
        for (const QString& text : texts) {
            const int found = list->FindStringExact(-1, text);
            ASSERT_GE(found, 0) << text.toStdString();
            list->item(found)->setSelected(true);
        }
    }
    static QStringList Texts(const pluginkit::CListBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->GetCount(); ++i)
            texts << list->GetText(i);
        return texts;
    }
    bool SaveEnabled() { return PageControl<QPushButton>("226")->isEnabled(); }

    ControllerData k2410;
};

TEST_F(AssignmentPageTest, SavingMovesTheBinding)
{
    OpenPage();
    EXPECT_EQ(PageControl<QComboBox>("209")->currentText(), "G0");
    EXPECT_EQ(PageControl<QLabel>("238")->text(), "Master");
    // Controllers of the kinds a schedule drives, the VN36C among them (none of its objects is in
    // use without its tables).
    EXPECT_EQ(Texts(All()), QStringList({"C1", "T1", "T2"}));
    EXPECT_FALSE(SaveEnabled());

    ChooseSchedule("G2");
    Select(All(), {"T1"});
    PagePress("228");
    EXPECT_EQ(Texts(Assigned()), QStringList{"T1"});
    EXPECT_EQ(Texts(All()), QStringList({"C1", "T2"}));
    EXPECT_TRUE(SaveEnabled());
    PagePress("226");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
    EXPECT_FALSE(SaveEnabled());
    EXPECT_EQ(data->m_bSchedulesChanged, 1);
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_2_0 -> T1.nviOccSchedule 18 -501"});
    EXPECT_EQ(data->m_mapScheduleAssignments.at("G2").size(), 1u);

    // Moved to key 5: the old binding goes, the new one comes.
    Select(Assigned(), {"T1"});
    PagePress("229");
    PagePress("226");
    ChooseSchedule("G5");
    EXPECT_TRUE(Texts(All()).contains("T1"));
    Select(All(), {"T1"});
    PagePress("228");
    PagePress("226");
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_5_0 -> T1.nviOccSchedule 18 -501"});

    // Added and removed again before Save: nothing to bind or unbind.
    Select(All(), {"T2"});
    PagePress("228");
    Select(Assigned(), {"T2"});
    PagePress("229");
    PagePress("226");
    EXPECT_EQ(Bindings().size(), 1);

    // Loaded again, the page shows what was stored.
    Open();
    sheet->SetActivePage(1);
    ChooseSchedule("G5");
    EXPECT_EQ(Texts(Assigned()), QStringList{"T1"});
    EXPECT_FALSE(Texts(All()).contains("T1"));
}

TEST_F(AssignmentPageTest, AWholeVN36CIsOfferedAndAnotherControllersObjectIsNot)
{
    // An object row of the building manager: not a schedule target of its own.
    Db().ExecuteSQL("INSERT INTO \"Objects\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Object_ID\", "
                    "\"Object_Name\", \"Scheduled\") VALUES (?, ?, 8, 3, 'Loop 3', 0)",
                    {kNetwork, kSubnet});
    const auto scheduled = [&](const char* name) {
        ControllerData row;
        EXPECT_EQ(Db().GetControllerDetailsFromName(kNetwork, name, row), 1);
        return Db().IsControllerScheduled(kNetwork, row.Subnet_ID, row.Controller_ID);
    };
    OpenPage();
    EXPECT_EQ(Texts(All()), QStringList({"C1", "T1", "T2"}));

    ChooseSchedule("G2");
    Select(All(), {"C1"});
    PagePress("228");
    PagePress("226");
    EXPECT_EQ(scheduled("C1"), 1) << "the VN36C is scheduled as a whole";
    EXPECT_EQ(scheduled("BM"), 0);
    ChooseSchedule("G5");
    EXPECT_EQ(Texts(All()), QStringList({"T1", "T2"})) << "one schedule holds the VN36C";

    // Loaded again it shows as the controller, and released it is offered again.
    ChooseSchedule("G2");
    EXPECT_EQ(Texts(Assigned()), QStringList{"C1"});
    Select(Assigned(), {"C1"});
    PagePress("229");
    PagePress("226");
    EXPECT_EQ(scheduled("C1"), 0);
    ChooseSchedule("G5");
    EXPECT_EQ(Texts(All()), QStringList({"C1", "T1", "T2"}));
}

// The demo's air handler and fan-coil unit, and a VAV II, are offered by their schedulable role
// beside the thermostats; the building manager is not.
TEST_F(AssignmentPageTest, EverySchedulableModelOfTheNetworkIsOffered)
{
    Add("AHU_1", ctype::DEZAD, 9);
    Add("FCU_101", ctype::FCU, 10);
    Add("VAV_1", ctype::VAVII, 11);
    OpenPage();
    EXPECT_EQ(Texts(All()), QStringList({"AHU_1", "C1", "FCU_101", "T1", "T2", "VAV_1"}));
}

TEST_F(AssignmentPageTest, RefusedBindingsAreToldAfterSave)
{
    // A keypad has no schedule input: offered by name through the project, refused by the binder.
    Add("KP", ctype::Keypane, 9);
    OpenPage();
    Assigned()->AddString("KP");
    Select(All(), {"T2"});
    PagePress("228");
    messages().clear();
    PagePress("226");
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_SCHEDULE_BINDINGS_REFUSED).arg("KP")});
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_0_0 -> T2.nviOccSchedule 18 -501"});
    EXPECT_EQ(data->m_mapScheduleAssignments.at("G0").size(), 2u);
}

TEST_F(AssignmentPageTest, LimitOnEveryAddPath)
{
    OpenPage();
    CScheduleAssignList& other = data->m_mapScheduleAssignments["G5"];
    for (int i = 0; i < 2000; ++i)
        other.push_back(std::make_unique<CScheduleAssignInfo>());
    QStringList offered;
    for (int i = 0; i < 11; ++i)
        offered << QString("Free%1").arg(i, 2, 10, QChar('0'));
    const auto reset = [&] {
        Assigned()->clear();
        for (int i = 0; i < 150; ++i)
            Assigned()->AddString(QString("Shown%1").arg(i, 3, 10, QChar('0')));
        All()->clear();
        for (const QString& text : offered)
            All()->AddString(text);
    };
    const struct {
        const char* path;
        int count;
        bool passes;
    } cases[] = {{"add", 10, true}, {"add", 11, false}, {"all", 11, false}, {"double", 11, false}};
    for (const auto& c : cases) {
        reset();
        if (std::string(c.path) == "double") {
            // 160 shown: one more is the 2161st.
            for (int i = 0; i < 10; ++i)
                Assigned()->AddString(QString("More%1").arg(i));
            All()->setCurrentRow(0);
            Assignment().OnDblclkAllDevices();
        } else if (std::string(c.path) == "all") {
            PagePress("227");
        } else {
            Select(All(), offered.mid(0, c.count));
            messages().clear();
            PagePress("228");
        }
        const int shown = std::string(c.path) == "double" ? 160 : 150;
        EXPECT_EQ(Assigned()->GetCount(), c.passes ? shown + c.count : shown) << c.path << " " << c.count;
        EXPECT_EQ(messages().lastText() == LoadString(vn36b::IDS_ASSIGN_LIMIT), !c.passes) << c.path << " " << c.count;
        messages().clear();
    }
    // Ten through Add All are within it.
    reset();
    delete All()->takeItem(0);
    PagePress("227");
    EXPECT_EQ(Assigned()->GetCount(), 160);
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(AssignmentPageTest, PendingChangesAsk)
{
    OpenPage();
    Select(All(), {"T1"});
    PagePress("228");

    // No keeps the lists and the combo on the schedule they belong to.
    messages().answer(platform::IDNO);
    ChooseSchedule("G2");
    EXPECT_EQ(messages().lastText(), LoadString(vn36b::IDS_DISCARD_CHANGES));
    EXPECT_EQ(PageControl<QComboBox>("209")->currentText(), "G0");
    EXPECT_EQ(Texts(Assigned()), QStringList{"T1"});
    EXPECT_TRUE(SaveEnabled());

    // Leaving the page: No stays, Yes drops the changes.
    messages().answer(platform::IDNO);
    sheet->SetActivePage(0);
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    messages().answer(platform::IDYES);
    sheet->SetActivePage(0);
    EXPECT_EQ(sheet->GetActiveIndex(), 0);
    sheet->SetActivePage(1);
    EXPECT_EQ(Texts(Assigned()), QStringList{});
    EXPECT_FALSE(SaveEnabled());

    // Closing with changes offers to save them.
    Select(All(), {"T2"});
    PagePress("228");
    messages().clear();
    messages().answer(platform::IDYES);
    sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_SAVE_CHANGES)});
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_0_0 -> T2.nviOccSchedule 18 -501"});
}

TEST_F(AssignmentPageTest, WithoutGlobalSchedulesEveryMoveAsksForOne)
{
    Db().DeleteVN36BGlobalInfo(context.m_lControllerIndex, QString());
    OpenPage();
    EXPECT_EQ(PageControl<QComboBox>("209")->count(), 0);
    EXPECT_EQ(Texts(All()), QStringList({"C1", "T1", "T2"}));
    Select(All(), {"T1"});
    for (const char* button : {"228", "229", "227", "232"}) {
        messages().clear();
        PagePress(button);
        EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_ASSIGN_NO_GLOBAL)}) << button;
    }
    for (auto handler : {&vn36b::CScheduleAssignment::OnDblclkAllDevices, &vn36b::CScheduleAssignment::OnSave}) {
        messages().clear();
        (Assignment().*handler)();
        EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_ASSIGN_NO_GLOBAL)});
    }
    EXPECT_EQ(Texts(Assigned()), QStringList{});

    // Help names the page's topic.
    QStringList keywords;
    const platform::HelpHandler previous =
        platform::setHelpHandler([&](const QString&, const QString& keyword) { keywords << keyword; });
    Assignment().OnNotify(pluginkit::PSN_HELP);
    platform::setHelpHandler(previous);
    EXPECT_EQ(keywords, QStringList{LoadString(vn36b::IDS_HELP_ASSIGNMENT)});
}

} // namespace
