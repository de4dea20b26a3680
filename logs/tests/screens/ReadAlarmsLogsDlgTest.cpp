// The Read Alarms & Logs dialog: its controller list (a VN36C only while its device answers on the
// simulated channel), log kinds, the alarm control, help and the export. Its points, failures and the
// alarm history are read from the building manager's shipped module (vn36a_e2e_tests' LogsViewerTest).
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

// The alarm window's bar shows an alarm from its start: a line longer than the bar keeps its date
// whole and loses its end.
TEST(AlarmWindow, TheBarShowsTheAlarmFromItsDate)
{
    CAlarmMessageDlg window;
    ASSERT_TRUE(window.HasControl());
    window.show();
    // A limit alarm as the building manager gives it on the demo.
    const QString text = "2$$2-27-2026$$14:47:31$$2$$BUILDING_A$$VN36A_MAIN$$Supply Air Temp$$85.0$$86.2$$Deg F$$"
                         "HIGH LIMIT ALARM$$";
    ASSERT_TRUE(window.Alarm().AddAlarmData(QVariantList{text}));
    auto* line = window.findChild<QLineEdit*>("10002");
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->text().startsWith("02/27/2026     02:47:31 pm")) << line->text().toStdString();
    ASSERT_GT(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
        << "longer than the bar";
    line->grab(); // painted, as shown
    EXPECT_EQ(line->cursorPositionAt(QPoint(line->contentsRect().left() + 3, line->height() / 2)), 0)
        << "the bar begins with the line's first character";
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
