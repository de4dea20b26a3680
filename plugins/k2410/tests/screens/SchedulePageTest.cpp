// The Scheduling page in its sheet offscreen: the candidates' tree and its ticking rules, adding and
// removing followers, OK storing the schedule and the followers' bindings, the operator displays told
// only when the followers changed, and the schedule files saved and restored into another thermostat.
#include "CSchedulePage.h"
#include "CTreeCtrl.h"
#include "ControlRegistry.h"
#include "K2410PageTest.h"
#include "QENScheduleIds.h"
#include "Schedule.h"
#include "Screenshot.h"
#include "TestPlugins.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

using k2410::CSchedulePage;

class SchedulePageTest : public K2410PageTest<CSchedulePage> {
protected:
    void SetUp() override
    {
        K2410Test::SetUp();
        platform::loadControlLibrary(QLatin1String(pluginkit::TimegridLibraryFile));
        ASSERT_TRUE(Add("VAV II_1", ctype::VAVII, 21));
        ASSERT_TRUE(Add("VN36C_1", ctype::VN36C, 23));
        ASSERT_TRUE(Add("RTU-2", ctype::K2410, 24));
        // Monday occupied at 08:00 and unoccupied at 17:30 (the row's last cells first).
        pluginkit::CConfigImage schedule = pluginkit::CConfigImage::FV(Thermostat(), "nciDaySchedule");
        schedule.SetByte("event1TimeLow_1", 480 % 256);
        schedule.SetBits("event1TimeHigh_1", 480 / 256);
        schedule.SetBits("event1State_1", 0);
        schedule.SetByte("event2TimeLow_1", 1050 % 256);
        schedule.SetBits("event2TimeHigh_1", 1050 / 256);
        schedule.SetBits("event2State_1", 1);
        ASSERT_TRUE(schedule.Store());
        Begin();
    }
    void Open(const char* thermostat = kName)
    {
        CloseSheet();
        m_context.Begin(pluginkit::CallEntry{.record = Record(QLatin1String(thermostat))});
        OpenSheet();
    }
    QTreeWidgetItem* Root() { return m_page->Tree()->topLevelItem(0); }
    QTreeWidgetItem* NodeOf(const QString& name)
    {
        for (int i = 0; i < Root()->childCount(); ++i)
            if (Root()->child(i)->text(0) == name)
                return Root()->child(i);
        return nullptr;
    }
    QTreeWidgetItem* Leaf(const QString& node, const QString& leaf)
    {
        QTreeWidgetItem* n = NodeOf(node);
        for (int i = 0; n && i < n->childCount(); ++i)
            if (n->child(i)->text(0) == leaf)
                return n->child(i);
        return nullptr;
    }
    QList<int> States(const QString& node)
    {
        QList<int> states;
        QTreeWidgetItem* n = NodeOf(node);
        for (int i = 0; n && i < n->childCount(); ++i)
            states << CSchedulePage::StateOf(n->child(i));
        return states;
    }
    QStringList Followers()
    {
        QStringList names;
        for (int i = 0; i < m_page->Followers()->count(); ++i)
            names << m_page->Followers()->item(i)->text();
        return names;
    }
    void Select(const QString& follower)
    {
        for (int i = 0; i < m_page->Followers()->count(); ++i)
            m_page->Followers()->item(i)->setSelected(m_page->Followers()->item(i)->text() == follower);
    }
    QPushButton* Button(int id) { return Find<QPushButton>(id); }
};

TEST_F(SchedulePageTest, TickingAddingRemovingAndOk)
{
    Open();
    ASSERT_TRUE(Root());
    EXPECT_EQ(Root()->text(0), "UnScheduled Controllers");
    EXPECT_EQ(CSchedulePage::StateOf(Root()), CSchedulePage::NoBox);
    EXPECT_TRUE(Leaf("VAV II_1", "VAV II_1"));
    EXPECT_TRUE(Leaf("RTU-2", "RTU-2"));
    EXPECT_FALSE(NodeOf("RTU-1"));
    const int objects = NodeOf("VN36C_1")->childCount();
    EXPECT_EQ(objects, 18);

    // A click on an object's box ticks it and greys its siblings; a second gives them all back.
    m_sheet->show();
    QTreeWidgetItem* loop3 = Leaf("VN36C_1", "ControlLoop_3");
    m_page->Tree()->scrollToItem(loop3);
    const QRect row = m_page->Tree()->visualItemRect(loop3);
    QTest::mouseClick(m_page->Tree()->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 4, row.center().y()));
    QList<int> greyed(objects, CSchedulePage::Greyed);
    greyed[2] = CSchedulePage::Ticked;
    EXPECT_EQ(States("VN36C_1"), greyed);
    QTest::mouseClick(m_page->Tree()->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 4, row.center().y()));
    EXPECT_EQ(States("VN36C_1"), greyed) << "a click on the text ticks nothing";
    m_page->OnClickBox(Leaf("VN36C_1", "ControlLoop_5"));
    EXPECT_EQ(States("VN36C_1"), greyed) << "a greyed box takes no click";
    m_page->OnClickBox(loop3);
    EXPECT_EQ(States("VN36C_1"), QList<int>(objects, CSchedulePage::Empty));

    m_page->OnClickBox(loop3);
    m_page->OnClickBox(Leaf("VAV II_1", "VAV II_1"));
    Button(CSchedulePage::IDC_ADD)->click();
    EXPECT_EQ(Followers(), (QStringList{"VAV II_1", "VN36C_1:ControlLoop_3"}));
    EXPECT_FALSE(NodeOf("VAV II_1")) << "a whole controller takes its node with it";
    EXPECT_FALSE(Leaf("VN36C_1", "ControlLoop_3"));
    EXPECT_EQ(NodeOf("VN36C_1")->childCount(), objects - 1);

    Select("VAV II_1");
    Button(CSchedulePage::IDC_REMOVE)->click();
    EXPECT_EQ(Followers(), QStringList{"VN36C_1:ControlLoop_3"});
    EXPECT_EQ(Root()->child(Root()->childCount() - 1)->text(0), "VAV II_1") << "made again at the end";
    EXPECT_TRUE(Leaf("VAV II_1", "VAV II_1"));
    m_page->OnClickBox(Leaf("VAV II_1", "VAV II_1"));
    Button(CSchedulePage::IDC_ADD)->click();
    testsupport::screenshot(m_sheet.get(), QStringLiteral("k2410_scheduling_page"));

    const QString grid = m_page->Schedule().GetWholeSchedule(0);
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_TRUE(m_sheet->HasEnded());
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(FV("nciDaySchedule"), grid.mid(10));
    EXPECT_EQ(k2410::ReadScheduleFollowers(Thermostat()), (QStringList{"VN36C_1:ControlLoop_3", "VAV II_1"}))
        << "in the order they were bound";
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controller_Binding\" WHERE \"Explicit_Binding\" = -303 AND \"SN_or_Group\" = 16")
                  .toInt(),
              2);
    EXPECT_EQ(Value("SELECT \"Scheduled\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'VAV II_1'").toInt(), 1);
    EXPECT_EQ(Value("SELECT \"Scheduled\" FROM \"Objects\" WHERE \"Object_Name\" = 'ControlLoop_3'").toInt(), 1);

    // Opened again: the followers from the bindings, the object's siblings greyed, the same grid.
    Open();
    EXPECT_EQ(Followers(), (QStringList{"VAV II_1", "VN36C_1:ControlLoop_3"}));
    EXPECT_EQ(States("VN36C_1"), QList<int>(objects - 1, CSchedulePage::Greyed));
    EXPECT_EQ(m_page->Schedule().GetWholeSchedule(0), grid);
    Select("VN36C_1:ControlLoop_3");
    Button(CSchedulePage::IDC_REMOVE)->click();
    EXPECT_EQ(States("VN36C_1"), QList<int>(objects, CSchedulePage::Empty));
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controller_Binding\" WHERE \"Explicit_Binding\" = -303").toInt(), 1);
    EXPECT_EQ(Value("SELECT \"Scheduled\" FROM \"Objects\" WHERE \"Object_Name\" = 'ControlLoop_3'").toInt(), 0);
}

TEST_F(SchedulePageTest, TheOperatorDisplaysAreToldOnlyOfChangedFollowers)
{
    TestPlugins plugins(m_dir);
    const auto run = [&](const std::function<void(pluginkit::PropertySheet&)>& steps) {
        Drive([&](QDialog& shown) {
            auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
            sheet.SetActivePage(4);
            steps(sheet);
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
            return int(QDialog::Accepted);
        });
        Begin();
        k2410::RunConfigurationScreen(context());
        pluginkit::SetModalDriver({});
    };
    const auto page = [](pluginkit::PropertySheet& sheet) { return static_cast<CSchedulePage*>(sheet.GetPage(4)); };

    // The grid edited, the configuration stored, the followers as they were.
    run([&](pluginkit::PropertySheet& sheet) { page(sheet)->SetModified(); });
    EXPECT_TRUE(context().ConfigurationChanged());
    EXPECT_TRUE(plugins.Calls().isEmpty());
    EXPECT_TRUE(TestPlugins::LoadedPlugins().filter(TestPlugins::StandInFor(ctype::Keypane2)).isEmpty());

    run([&](pluginkit::PropertySheet& sheet) {
        CSchedulePage* scheduling = page(sheet);
        QTreeWidgetItem* root = scheduling->Tree()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->text(0) == "RTU-2")
                scheduling->OnClickBox(root->child(i)->child(0));
        scheduling->OnAdd();
        scheduling->SetModified();
    });
    const QList<QJsonObject> calls = plugins.Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["export"].toString(), "CheckIfNodeConfiguredInKP");
    EXPECT_EQ(calls[0]["record"].toObject()["Controller_Name"].toString(), "RTU-1");
    EXPECT_EQ(calls[0]["warn"].toInt(), 1);
}

TEST_F(SchedulePageTest, ASavedScheduleRestoredIntoAnotherThermostat)
{
    Open();
    const QString grid = m_page->Schedule().GetWholeSchedule(0);
    ASSERT_EQ(grid.size(), 138);
    const QString path = m_dir.file("weekly.qss");
    ChooseFile(path);
    Button(CSchedulePage::IDC_SAVE)->click();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "Application:Lumetra||Version:" + Db().GetProjectVersionInfo().toLatin1() + "\n" +
                                   grid.toLatin1());

    Open("RTU-2");
    const QString empty = m_page->Schedule().GetWholeSchedule(0);
    ASSERT_NE(empty, grid);
    messages().answer({platform::IDNO});
    Button(CSchedulePage::IDC_RESTORE)->click();
    EXPECT_EQ(messages().texts(),
              QStringList{"This will replace the currently configured schedule. Do you wish to continue?"});
    EXPECT_EQ(m_page->Schedule().GetWholeSchedule(0), empty);

    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } refused[] = {
        {"weekly.qss.bak", saved.fileName().toLatin1(), "Invalid File Format. Please select a proper qss file."},
        {"empty.QSS", "\n" + grid.toLatin1(), "Failed to read the data from the file."},
        {"short.qss", "Application:Lumetra||Version:1\n" + grid.left(137).toLatin1(),
         "Failed to read the data from the file."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        QFile file(m_dir.file(r.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(r.bytes);
        file.close();
        messages().clear();
        messages().answer({platform::IDYES});
        ChooseFile(m_dir.file(r.name));
        Button(CSchedulePage::IDC_RESTORE)->click();
        EXPECT_EQ(messages().texts().last(), r.message);
        EXPECT_EQ(m_page->Schedule().GetWholeSchedule(0), empty);
    }

    messages().answer({platform::IDYES});
    ChooseFile(path);
    Button(CSchedulePage::IDC_RESTORE)->click();
    EXPECT_EQ(m_page->Schedule().GetWholeSchedule(0), grid) << "the same grid";
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    const ControllerData other = Record("RTU-2");
    QString stored;
    Db().GetFVDataFromProjDbs(other.Network_ID, other.Subnet_ID, other.Controller_ID, "nciDaySchedule", stored);
    EXPECT_EQ(stored, FV("nciDaySchedule"));
}

} // namespace
