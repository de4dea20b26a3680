// The Read Alarms & Logs dialog: its controller list (a VN36C only while its device answers on the
// simulated channel), log kinds, points, the alarm history in the alarm window, and the export.
#include "CAlarmCtl.h"
#include "CAlarmListBuilder.h"
#include "CAlarmMessageDlg.h"
#include "CReadAlarmsLogsDlg.h"
#include "LogsFixture.h"

#include "CCommunication.h"
#include "Clock.h"
#include "DialogKeyHook.h"
#include "Help.h"
#include "Screenshot.h"
#include "SimulatedDevices.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace qenlogs {
namespace {

using logstest::HistoryEntry;
using logstest::kNetwork;

const char* kSite = R"(
device TDX-1 type=30 neuron=0A0B0C0D0E20 domain=123456 subnet=2 node=3
  nv 5 nroPgmVer 6 000000000300
)";

template <class W> W* Find(QWidget* dialog, int id)
{
    return dialog->findChild<W*>(QString::number(id));
}

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

class ReadAlarmsLogsTest : public logstest::LogsTest {
protected:
    void SetUp() override
    {
        LogsTest::SetUp();
        std::string error;
        ASSERT_TRUE(devices.Load(kSite, error)) << error;
        ASSERT_NE(CCommunication().OpenComm("", "", 0, 0x123456, 3), 0);
        AddController("hmr-b", 5, 1, 10);
        AddController("HMR-A", 5, 1, 11);
        AddController("HMR-new", 5, 1, 12, 1); // not commissioned
        AddController("TDX-1", 30, 2, 3, 2, "0A0B0C0D0E20");
        AddController("TDX-gone", 30, 2, 4, 2, "0A0B0C0D0E21");
        AddController("AHU-1", 10, 1, 20);
        plugins = std::make_unique<TestPlugins>(dir);
    }
    void TearDown() override
    {
        dialog.reset();
        plugins.reset();
        if (comm::connectionState().open)
            CCommunication().CloseComm(1);
        LogsTest::TearDown();
    }
    CReadAlarmsLogsDlg& Open(const QString& controller)
    {
        dialog = std::make_unique<CReadAlarmsLogsDlg>();
        dialog->m_nNetworkId = kNetwork;
        dialog->m_strController = controller;
        dialog->OnInitDialog();
        return *dialog;
    }
    QComboBox* Controllers() { return Find<QComboBox>(dialog.get(), IDC_CONTROLLER); }
    QComboBox* Kinds() { return Find<QComboBox>(dialog.get(), IDC_LOG_TYPE); }
    QListWidget* Configured() { return Find<QListWidget>(dialog.get(), IDC_CONFIGURED_POINTS); }
    QListWidget* Selected() { return Find<QListWidget>(dialog.get(), IDC_SELECTED_POINTS); }
    QPushButton* Button(int id) { return Find<QPushButton>(dialog.get(), id); }
    void ChooseKind(const QString& name)
    {
        Kinds()->setCurrentIndex(Kinds()->findText(name));
        dialog->OnSelchangeLogType();
    }
    void ChooseController(const QString& name)
    {
        Controllers()->setCurrentIndex(Controllers()->findText(name));
        dialog->OnSelchangeController();
    }
    int CallsOf(const char* name)
    {
        int n = 0;
        for (const QJsonObject& call : plugins->Calls())
            n += call["export"].toString() == name;
        return n;
    }

    platform::VirtualClock clock;
    SimulatedDevices devices;
    std::unique_ptr<TestPlugins> plugins;
    std::unique_ptr<CReadAlarmsLogsDlg> dialog;
};

TEST_F(ReadAlarmsLogsTest, ListsCommissionedControllersThatAnswer)
{
    CReadAlarmsLogsDlg& d = Open("");
    EXPECT_EQ(d.windowTitle(), "Read Alarms & Logs");
    EXPECT_EQ(Items(Controllers()), (QStringList{"HMR-A", "hmr-b", "TDX-1"}));
    EXPECT_EQ(Controllers()->currentText(), "HMR-A") << "nothing preselected: the first";

    struct Case {
        const char* given;
        const char* selected;
    };
    for (const Case& c : {Case{"HMR-B", "hmr-b"}, Case{"HMR", ""}, Case{"TDX-gone", ""}}) {
        Open(c.given);
        EXPECT_EQ(Controllers()->currentText(), c.selected) << c.given;
        EXPECT_EQ(dialog->m_strController, c.selected) << c.given;
        if (!*c.selected) {
            EXPECT_EQ(Kinds()->count(), 0) << c.given;
        }
    }

    // The device goes silent: it is no longer listed.
    devices.Simulator().setLink(nullptr);
    Open("");
    EXPECT_EQ(Items(Controllers()), (QStringList{"HMR-A", "hmr-b"}));
}

TEST_F(ReadAlarmsLogsTest, KindsAndTheDisplayButton)
{
    Open("hmr-b");
    EXPECT_EQ(Items(Kinds()), (QStringList{"Alarm", "Bypass", "Energy", "Runtime", "Trend"}));
    EXPECT_EQ(Kinds()->currentIndex(), 0);
    EXPECT_EQ(Button(IDC_DISPLAY_POINTS)->text(), "Display Alarms");
    EXPECT_TRUE(Button(IDC_DISPLAY_POINTS)->isEnabled());
    EXPECT_FALSE(Find<QGroupBox>(dialog.get(), IDC_DISPLAY_TYPE)->isEnabled());
    EXPECT_FALSE(Configured()->isEnabled());
    EXPECT_FALSE(Button(IDC_SHOW_LOG)->isEnabled());

    ChooseKind("Runtime");
    EXPECT_EQ(Button(IDC_DISPLAY_POINTS)->text(), "Display Points");
    EXPECT_TRUE(Find<QGroupBox>(dialog.get(), IDC_DISPLAY_TYPE)->isEnabled());
    EXPECT_EQ(dialog->CurrentLogKind(), RuntimeLog);

    ChooseController("TDX-1");
    EXPECT_EQ(Items(Kinds()), (QStringList{"Runtime"}));
    EXPECT_FALSE(Kinds()->isEnabled());
    EXPECT_EQ(Button(IDC_DISPLAY_POINTS)->text(), "Display Points");
    EXPECT_TRUE(Button(IDC_DISPLAY_POINTS)->isEnabled());
}

TEST_F(ReadAlarmsLogsTest, KindsAreKnownByName)
{
    struct Case {
        const char* name;
        int kind;
    };
    for (const Case& c : {Case{"Alarm", 0}, Case{"bypass", 1}, Case{"ENERGY", 2}, Case{"Runtime", 3}, Case{"Trend ", 4},
                          Case{"Trends", -1}, Case{"", -1}})
        EXPECT_EQ(LogKindOfName(c.name), c.kind) << c.name;
}

TEST_F(ReadAlarmsLogsTest, PointsInThePluginsOrderChosenOnce)
{
    plugins->Script({{"sections",
                      QJsonObject{{"3", QJsonArray{QJsonArray{7, "Fan 7"}, QJsonArray{2, "Pump 2"}, QJsonArray{9, "Boiler"}}},
                                  {"4", QJsonArray{QJsonArray{40, "Temp"}, QJsonArray{41, "Humidity"}}}}}});
    Open("HMR-A");
    ChooseKind("Runtime");
    Button(IDC_DISPLAY_POINTS)->click();
    const QList<QJsonObject> calls = plugins->Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["kind"].toInt(), RuntimeLog);
    EXPECT_EQ(calls[0]["controller"].toString(), "HMR-A");
    EXPECT_EQ(Items(Configured()), (QStringList{"Fan 7", "Pump 2", "Boiler"}));
    EXPECT_TRUE(Configured()->isEnabled());
    EXPECT_EQ(Configured()->currentRow(), 0);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());

    Configured()->setCurrentRow(2);
    Button(IDC_ADD)->click();
    Button(IDC_ADD)->click();
    Configured()->setCurrentRow(0);
    Button(IDC_ADD)->click();
    EXPECT_EQ(Items(Selected()), (QStringList{"Boiler", "Fan 7"}));
    EXPECT_EQ(dialog->SelectedNumbers(), QByteArray("\x09\x07"));
    EXPECT_TRUE(Button(IDC_SHOW_LOG)->isEnabled());
    testsupport::screenshot(dialog.get(), "read-alarms-logs");

    // Display Points again keeps the choice the controller still reports, in its order.
    plugins->Script({{"sections", QJsonObject{{"3", QJsonArray{QJsonArray{9, "BOILER"}, QJsonArray{5, "Chiller"}}},
                                              {"4", QJsonArray{QJsonArray{40, "Temp"}, QJsonArray{41, "Humidity"}}}}}});
    Button(IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(Items(Selected()), (QStringList{"BOILER"}));
    EXPECT_EQ(dialog->SelectedNumbers(), QByteArray("\x09"));

    Button(IDC_ADD_ALL)->click();
    EXPECT_EQ(Items(Selected()), (QStringList{"BOILER", "Chiller"}));
    Selected()->setCurrentRow(0);
    Button(IDC_REMOVE)->click();
    EXPECT_EQ(dialog->SelectedNames(), (QStringList{"Chiller"}));
    EXPECT_EQ(dialog->SelectedNumbers(), QByteArray("\x05"));
    Button(IDC_REMOVE_ALL)->click();
    EXPECT_EQ(Selected()->count(), 0);
    EXPECT_FALSE(Button(IDC_SHOW_LOG)->isEnabled());

    // Trend points go by the numbers listed too, not by their place in the list.
    ChooseKind("Trend");
    EXPECT_EQ(Configured()->count(), 0) << "a kind change empties the lists";
    Button(IDC_DISPLAY_POINTS)->click();
    Configured()->setCurrentRow(1);
    Button(IDC_ADD)->click();
    Button(IDC_ADD)->click();
    EXPECT_EQ(dialog->SelectedNumbers(), QByteArray("\x29"));
    Button(IDC_ADD_ALL)->click();
    EXPECT_EQ(dialog->SelectedNumbers(), QByteArray("\x28\x29"));

    // A controller change resets the kind and the lists.
    ChooseController("hmr-b");
    EXPECT_EQ(Kinds()->currentIndex(), 0);
    EXPECT_EQ(Configured()->count(), 0);
    EXPECT_EQ(Selected()->count(), 0);
}

TEST_F(ReadAlarmsLogsTest, EveryFailureShowsItsMessage)
{
    Open("HMR-A");
    ChooseKind("Bypass");

    plugins->Script({{"sectionsResult", 0}});
    Button(IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(testsupport::messages().lastText(),
              "Unable to read the configured Log Sections from the controller. Node may be offline or not responding.");
    EXPECT_TRUE(Find<QLabel>(dialog.get(), IDC_STATUS)->isHidden());

    plugins->Script({});
    Button(IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(testsupport::messages().lastText(),
              "No Configured Log points are available for this log type on the Controller.");

    // A plug-in file without the export, then none at all, in an install tree of the test's own.
    const QString install = dir.file("install");
    ASSERT_TRUE(QDir().mkpath(install + "/CONTROLLERDLLS"));
    ASSERT_TRUE(QFile::copy(testsupport::testPluginBase() + "/CONTROLLERDLLS/standin_no_exports.so",
                            install + "/CONTROLLERDLLS/HMRDLL.so"));
    TestPlugins::UseInstallation(install);
    Button(IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(testsupport::messages().lastText(), "Requested Service is not supported for this controller type");
    ASSERT_TRUE(QFile::remove(install + "/CONTROLLERDLLS/HMRDLL.so"));
    Button(IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(testsupport::messages().lastText(),
              "Unable To Load the specified Controller's DLL From  " + install + "/CONTROLLERDLLS/HMRDLL.so");
    EXPECT_EQ(testsupport::messages().count(), 4);
}

TEST_F(ReadAlarmsLogsTest, HelpOpensTheTopic)
{
    QStringList calls;
    const platform::HelpHandler previous =
        platform::setHelpHandler([&](const QString& file, const QString& keyword) { calls << file << keyword; });
    Open("HMR-A");
    Find<QPushButton>(dialog.get(), IDC_HELP)->click();
    platform::setHelpHandler(previous);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls[0].endsWith("/Lumetra.hlp"));
    EXPECT_EQ(calls[1], "Reading Alarms and Logs");
}

class AlarmHistoryTest : public ReadAlarmsLogsTest {
protected:
    void SetUp() override
    {
        ReadAlarmsLogsTest::SetUp();
        db.ExecuteSQL("INSERT INTO \"Projects\" (\"Project_Name\", \"Engg_Units\") VALUES ('P', 1)");
        HistoryEntry point;
        point.node = 10;
        point.objectId = 1;
        point.attributeId = 1;
        point.number = 2;
        point.timeStamp = 31536000u + 86400u;
        HistoryEntry limit = point;
        limit.code = 12;
        limit.unit = 62;
        limit.value1 = 30;
        limit.value2 = 25;
        HistoryEntry device = point;
        device.attributeId = 0;
        device.objectId = 0;
        device.code = 0x80 | 56;
        HistoryEntry never = point;
        never.timeStamp = 0;
        HistoryEntry stranger = point;
        stranger.node = 77;
        plugins->Script({{"history", logstest::HistoryText({point, limit, device, never, stranger})}});
    }
    CAlarmMessageDlg* Window() { return dialog->AlarmWindow(); }
    QWidget* Control() { return Window()->findChild<QWidget*>(QString::number(IDC_ALARM_CONTROL)); }
};

TEST_F(AlarmHistoryTest, OneCallWithEveryShownAlarm)
{
    Open("hmr-b");
    Button(IDC_DISPLAY_POINTS)->click();
    ASSERT_EQ(CallsOf("ReadLogsFromController"), 1);
    EXPECT_EQ(plugins->Calls()[0]["kind"].toInt(), 0);
    EXPECT_EQ(plugins->Calls()[0]["controller"].toString(), "hmr-b");
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->windowTitle(), "Alarm Message");
    EXPECT_EQ(dialog->AlarmCount(), 5);

    const platform::CVariantArray& texts = Window()->ListBuilder()->AlarmStrings();
    ASSERT_EQ(texts.GetCount(), 3);
    EXPECT_EQ(texts.GetAt(0, 1).toString(), "1$$1-2-1971$$0:0:0$$2$$Plant$$hmr-b$$Outside Temp$$NORMAL$$");
    EXPECT_EQ(texts.GetAt(1, 1).toString(),
              "2$$1-2-1971$$0:0:0$$2$$Plant$$hmr-b$$Outside Temp$$25.00$$30.00$$$$HIGH LIMIT ALARM$$");
    EXPECT_EQ(texts.GetAt(2, 1).toString(), "3$$1-2-1971$$0:0:0$$2$$Plant$$hmr-b$$Clock not set NORMAL$$");

    // The control took them in one call: three pending, the newest-first order of their priority.
    ASSERT_NE(Control(), nullptr);
    EXPECT_TRUE(Control()->findChild<QLineEdit*>("10002")->text().startsWith("01/02/1971     00:00:00 am     2"));
    EXPECT_FALSE(Window()->isMinimized()) << "NewAlarmAdded restores the window";
    testsupport::screenshot(Window(), "alarm-message");

    // Display Alarms while the window is open reads nothing.
    Button(IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(CallsOf("ReadLogsFromController"), 1);

    // Acknowledging all of them minimises it.
    QPushButton* viewNext = Control()->findChild<QPushButton*>("10000");
    for (int i = 0; i < 3; ++i)
        viewNext->click();
    EXPECT_TRUE(Window()->isMinimized());
    EXPECT_EQ(Window()->NewAlarmFlag(), 0);

    // All Alarms opens the control's own list.
    Window()->findChild<QPushButton*>(QString::number(IDC_ALL_ALARMS))->click();
    EXPECT_NE(Control()->findChild<QDialog*>("203"), nullptr);

    // Closed: the dialog lets it go, and Display Alarms reads the log anew.
    Window()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Window(), nullptr);
    Button(IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(CallsOf("ReadLogsFromController"), 2);
    EXPECT_NE(Window(), nullptr);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST_F(AlarmHistoryTest, TheWindowsKeysGoThroughItsHook)
{
    pluginkit::CDialogKeyHook& hook = CAlarmMessageDlg::KeyHook();
    Open("hmr-b");
    Button(IDC_DISPLAY_POINTS)->click();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(hook.IsInstalled());
    EXPECT_EQ(hook.Dialog(), Window());
    Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    auto press = [](QWidget* to, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(to, &down);
    };
    auto* line = Control()->findChild<QLineEdit*>("10002");
    line->setFocus();
    press(line, Qt::Key_Tab);
    EXPECT_TRUE(Window()->findChild<QPushButton*>(QString::number(IDC_ALL_ALARMS))->hasFocus());
    // Enter is the window's OK, which closes it as its close box does: the dialog lets it go.
    press(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(hook.IsInstalled());
}

TEST_F(AlarmHistoryTest, ATextThatIsNoHistoryOpensNothing)
{
    struct Case {
        const char* what;
        QJsonObject script;
        QString message;
        bool window;
    };
    for (const Case& c : {Case{"the read fails", {{"historyResult", 0}}, "", false},
                          Case{"a character that is no digit", {{"history", "0003zz"}}, "Unable to display log data", false},
                          Case{"an empty history", {{"history", "0000"}}, "", true}}) {
        testsupport::messages().clear();
        plugins->Script(c.script);
        Open("HMR-A");
        Button(IDC_DISPLAY_POINTS)->click();
        EXPECT_EQ(testsupport::messages().lastText(), c.message) << c.what;
        EXPECT_EQ(dialog->AlarmWindow() != nullptr, c.window) << c.what;
        if (c.window) {
            EXPECT_TRUE(dialog->AlarmWindow()->isMinimized()) << c.what;
        }
    }
}

TEST(AlarmWrappers, TheSecondWrapperDrivesTheSameControl)
{
    QWidget host;
    CAlarmCtl alarm;
    ASSERT_TRUE(alarm.Create(&host));
    EXPECT_EQ(alarm.Widget()->metaObject()->className(), std::string("alarmctl::CAlarmCtrl"));
    EXPECT_EQ(CAlarmCtl::ClassId(), "{7DC43C84-3422-11D1-8C26-0000F877B800}");
    const QString text = "3$$1-2-2001$$0:0:5$$1$$N$$D$$Lost$$";
    EXPECT_TRUE(alarm.AddAlarmData(QVariantList{text}));
    EXPECT_TRUE(alarm.SetAlarmData(QVariantList{text}));
    EXPECT_TRUE(alarm.AddAlarm(&text));
    EXPECT_FALSE(alarm.AddAlarm(nullptr));
    EXPECT_TRUE(alarm.SetAlarmHistoryData(QVariantList{text}));
    EXPECT_TRUE(alarm.AddAlarmHistoryData(QVariantList{text}));
    EXPECT_TRUE(alarm.AddAlarmHistory(&text));
    EXPECT_FALSE(alarm.AddAlarmData(QVariantList{}));
    EXPECT_TRUE(alarm.Widget()->findChild<QLineEdit*>("10002")->text().contains("Lost"));
    alarm.MultipleAlarms();
    EXPECT_NE(alarm.Widget()->findChild<QDialog*>("203"), nullptr);
}

TEST_F(ReadAlarmsLogsTest, TheExportRunsTheDialogOverTheHost)
{
    QLibrary library(testsupport::binDirectory() + "/CONTROLLERDLLS/QENLOGS.so");
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    auto display = reinterpret_cast<DisplayAlarmsAndLogsFn>(library.resolve(pluginexports::DisplayAlarmsAndLogs));
    ASSERT_NE(display, nullptr);
    QStringList seen;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        seen << modal->windowTitle() << Items(Find<QComboBox>(modal, IDC_CONTROLLER))
             << Find<QComboBox>(modal, IDC_CONTROLLER)->currentText();
        modal->close();
    });
    ControllerData record;
    record.Controller_Name = "TDX-1";
    record.Controller_Type = 30;
    display(kNetwork, "tdx-1", record);
    EXPECT_EQ(seen, (QStringList{"Read Alarms & Logs", "HMR-A", "hmr-b", "TDX-1", "TDX-1"}));
}

} // namespace
} // namespace qenlogs
