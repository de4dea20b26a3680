// The control: loading alarms, View Next and its events, the dispatch interface and the registry.
#include "AlarmIds.h"
#include "CAlarmCtrl.h"
#include "CAlarmLogsDlg.h"
#include "ControlRegistry.h"
#include "ModalDialogs.h"
#include "Paths.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace alarmctl {
namespace {

const QString limitAlarm = "2$$9-20-1997$$13:05:09$$3$$Net$$Dev$$Pt$$90$$95$$Not Assigned$$High$$";

QString deviceAlarm(int priority, const QString& time, const QString& device)
{
    return QString("3$$1-1-2001$$%1$$%2$$Net$$%3$$Lost$$").arg(time).arg(priority).arg(device);
}

QVariant list(const QStringList& texts)
{
    QVariantList elements;
    for (const QString& t : texts)
        elements << t;
    return elements;
}

// The control's events in the order they came.
struct EventLog {
    explicit EventLog(QObject* control)
    {
        auto* c = qobject_cast<CAlarmCtrl*>(control);
        QObject::connect(c, &CAlarmCtrl::AlarmAcknowledge, [this](const QVariant& id) {
            events << "AlarmAcknowledge";
            EXPECT_FALSE(id.isValid());
        });
        QObject::connect(c, &CAlarmCtrl::AllAlarmsAcnowledged, [this] { events << "AllAlarmsAcnowledged"; });
        QObject::connect(c, &CAlarmCtrl::NewAlarmAdded, [this] { events << "NewAlarmAdded"; });
        QObject::connect(c, &CAlarmCtrl::AlarmHistoryDelete, [this] { events << "AlarmHistoryDelete"; });
    }
    QStringList take() { return std::exchange(events, {}); }
    QStringList events;
};

// The devices of the pending alarms, from the current index on.
QStringList devices(const CAlarmCtrl& control)
{
    QStringList names;
    for (int i = 0; i < control.PendingCount(); ++i)
        names << control.PendingRecord(i).device;
    return names;
}

QString traced()
{
    QFile file(platform::logFilePath("database.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class AlarmCtrlTest : public ::testing::Test {
protected:
    CAlarmCtrl control;
    EventLog log{&control};
    QPushButton* viewNext() { return control.findChild<QPushButton*>(QString::number(IDC_VIEW_NEXT)); }
};

TEST_F(AlarmCtrlTest, WindowOfButtonAndLine)
{
    EXPECT_EQ(control.size(), QSize(725, 45));
    ASSERT_NE(viewNext(), nullptr);
    EXPECT_EQ(viewNext()->text(), "View Next");
    auto* line = control.findChild<QLineEdit*>(QString::number(IDC_ALARM_TEXT));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().isEmpty());
    control.show();
    control.resize(600, 30);
    EXPECT_EQ(viewNext()->geometry(), QRect(0, 0, 80, 30));
    EXPECT_EQ(line->geometry(), QRect(82, 0, 518, 30));
}

TEST_F(AlarmCtrlTest, AddAlarmDataShowsTheFirstAndFires)
{
    EXPECT_TRUE(control.AddAlarmData(list({limitAlarm})));
    EXPECT_EQ(log.take(), QStringList({"NewAlarmAdded"}));
    EXPECT_EQ(control.LineText(),
              "09/20/1997     01:05:09 pm     3     Net     Dev     Pt     90     95     No Units     High");
    EXPECT_EQ(control.PendingCount(), 1);
}

TEST_F(AlarmCtrlTest, ViewNextStepsThroughTheSortedAlarms)
{
    // Nothing pending: only AllAlarmsAcnowledged.
    viewNext()->click();
    EXPECT_EQ(log.take(), QStringList({"AllAlarmsAcnowledged"}));

    ASSERT_TRUE(control.AddAlarmData(
        list({deviceAlarm(2, "10:00:00", "Older"), deviceAlarm(1, "09:00:00", "Urgent"), deviceAlarm(2, "11:00:00", "Newer")})));
    log.take();
    EXPECT_EQ(devices(control), QStringList({"Urgent", "Newer", "Older"}));
    EXPECT_TRUE(control.LineText().contains("Urgent"));

    viewNext()->click();
    EXPECT_EQ(log.take(), QStringList({"AlarmAcknowledge"}));
    EXPECT_TRUE(control.LineText().contains("Newer"));
    viewNext()->click();
    EXPECT_TRUE(control.LineText().contains("Older"));
    log.take();
    // The last one: AllAlarmsAcnowledged, then AlarmAcknowledge, and the line is one blank.
    viewNext()->click();
    EXPECT_EQ(log.take(), QStringList({"AllAlarmsAcnowledged", "AlarmAcknowledge"}));
    EXPECT_EQ(control.LineText(), " ");
    EXPECT_EQ(control.PendingCount(), 0);
}

TEST_F(AlarmCtrlTest, SortedByPriorityThenNewestFirst)
{
    ASSERT_TRUE(control.AddAlarmData(list({"3$$1-1-2001$$10:00:00$$2$$N$$Old$$a$$", "3$$1-1-2001$$11:00:00$$2$$N$$New$$b$$",
                                           "3$$13-1-2001$$11:00:00$$2$$N$$Invalid$$c$$",
                                           "3$$1-1-2000$$09:00:00$$1$$N$$Urgent$$d$$",
                                           "3$$1-1-2001$$11:00:00$$2$$N$$Same$$e$$"})));
    // The invalid time sorts as the oldest of its priority; equal times keep their order.
    EXPECT_EQ(devices(control), QStringList({"Urgent", "New", "Same", "Old", "Invalid"}));
}

TEST_F(AlarmCtrlTest, NewAlarmsGoBehindThePendingOnes)
{
    ASSERT_TRUE(control.AddAlarmData(list({deviceAlarm(1, "09:00:00", "A"), deviceAlarm(1, "08:00:00", "B"),
                                           deviceAlarm(1, "07:00:00", "C")})));
    viewNext()->click();
    EXPECT_EQ(control.CurrentIndex(), 1);
    EXPECT_EQ(control.Record(0).acknowledged, 1);
    // Stored at positions 3 and 4, behind the pending B and C (not over C at position 2); the sort
    // takes the pending ones only, so the acknowledged A stays where it was.
    ASSERT_TRUE(control.AddAlarmData(list({deviceAlarm(1, "08:30:00", "D"), deviceAlarm(1, "06:00:00", "E")})));
    EXPECT_EQ(devices(control), QStringList({"D", "B", "C", "E"}));
    EXPECT_EQ(control.Record(0).device, "A");
    EXPECT_TRUE(control.LineText().contains("D"));
    EXPECT_EQ(control.ListedCount(), 2);

    // AddAlarm stores without sorting and leaves the line.
    const QString urgent = deviceAlarm(0, "05:00:00", "F");
    log.take();
    EXPECT_TRUE(control.AddAlarm(&urgent));
    EXPECT_EQ(log.take(), QStringList({"NewAlarmAdded"}));
    EXPECT_EQ(devices(control).back(), "F");
    EXPECT_TRUE(control.LineText().contains("D"));
    EXPECT_FALSE(control.AddAlarm(nullptr));

    // SetAlarmData makes its alarms the pending ones, unsorted; the line, the current index and the
    // listed count stay as they were.
    ASSERT_TRUE(control.SetAlarmData(list({deviceAlarm(3, "01:00:00", "X"), deviceAlarm(1, "02:00:00", "Y")})));
    EXPECT_EQ(log.take(), QStringList({"NewAlarmAdded"}));
    EXPECT_EQ(devices(control), QStringList({"X", "Y"}));
    EXPECT_TRUE(control.LineText().contains("D"));
    EXPECT_EQ(control.CurrentIndex(), 1);
    EXPECT_EQ(control.ListedCount(), 2);
    viewNext()->click();
    EXPECT_TRUE(control.LineText().contains("Y"));
}

TEST_F(AlarmCtrlTest, BadArgumentsChangeNothing)
{
    ASSERT_TRUE(control.AddAlarmData(list({limitAlarm})));
    log.take();
    const QString line = control.LineText();

    QVariantList mixed{deviceAlarm(1, "1:0:0", "A"), 42, deviceAlarm(1, "2:0:0", "B")};
    struct Case {
        const char* what;
        QVariant argument;
    };
    const Case cases[] = {{"a number among the texts", QVariant(mixed)},
                          {"an empty list", QVariant(QVariantList())},
                          {"no list", QVariant(QStringLiteral("1$$"))},
                          {"a list of texts that is no list of variants", QVariant(QStringList{limitAlarm})}};
    for (const Case& c : cases) {
        EXPECT_FALSE(control.SetAlarmData(c.argument)) << c.what;
        EXPECT_FALSE(control.AddAlarmData(c.argument)) << c.what;
        EXPECT_FALSE(control.SetAlarmHistoryData(c.argument)) << c.what;
        EXPECT_FALSE(control.AddAlarmHistoryData(c.argument)) << c.what;
        EXPECT_EQ(control.PendingCount(), 1) << c.what;
        EXPECT_EQ(control.LineText(), line) << c.what;
        EXPECT_TRUE(log.take().isEmpty()) << c.what;
    }

    // By dispatch id a list of the wrong kind is a FALSE result; no list at all fails the call.
    QVariant result;
    EXPECT_TRUE(control.Invoke(dispid::SetAlarmData, {QVariant(mixed)}, &result));
    EXPECT_EQ(result, QVariant(false));
    for (int id : {dispid::SetAlarmData, dispid::AddAlarmData, dispid::SetAlarmHistoryData, dispid::AddAlarmHistoryData}) {
        result = QVariant();
        EXPECT_FALSE(control.Invoke(id, {QVariant(7)}, &result)) << id;
        EXPECT_FALSE(control.Invoke(id, {}, &result)) << id;
        EXPECT_FALSE(result.isValid()) << id;
    }
    EXPECT_FALSE(control.Invoke(99, {}));
    EXPECT_EQ(control.PendingCount(), 1);
    EXPECT_TRUE(log.take().isEmpty());
}

TEST_F(AlarmCtrlTest, AcknowledgedPositionsAreTakenAgainAndAFullTableSaysSo)
{
    const QString full = "The alarm list is full: 60 alarms are waiting to be acknowledged. The new alarm of Dev (High) "
                         "was not taken. Acknowledge alarms with View Next to make room; the alarm is kept in the "
                         "trace file database.log.";
    QStringList sixty;
    for (int i = 0; i < 60; ++i)
        sixty << deviceAlarm(1, QString("0:0:%1").arg(i), QString("D%1").arg(i));
    // A 61st string: the sixty are taken, the one that does not fit is told and traced.
    EXPECT_FALSE(control.AddAlarmData(list(sixty + QStringList{limitAlarm})));
    EXPECT_EQ(control.PendingCount(), 60);
    EXPECT_EQ(log.take(), QStringList({"NewAlarmAdded"}));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{full});
    EXPECT_TRUE(traced().contains("the alarm list is full, not taken: " + limitAlarm));
    testsupport::messages().clear();
    EXPECT_FALSE(control.AddAlarm(&limitAlarm));
    EXPECT_FALSE(control.AddAlarmData(list({limitAlarm})));
    EXPECT_EQ(testsupport::messages().texts(), (QStringList{full, full}));
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_EQ(control.PendingCount(), 60);

    // Each alarm acknowledged frees its position for the next new one, round the table and again:
    // the position taken is always the one acknowledged longest ago.
    testsupport::messages().clear();
    for (int i = 0; i < 130; ++i) {
        SCOPED_TRACE(i);
        const int oldest = control.CurrentIndex();
        EXPECT_EQ(oldest, i % 60);
        viewNext()->click();
        const QString alarm = deviceAlarm(1, "1:0:0", QString("R%1").arg(i));
        ASSERT_TRUE(control.AddAlarm(&alarm));
        EXPECT_EQ(control.Record(oldest).device, QString("R%1").arg(i));
        EXPECT_EQ(control.Record(oldest).acknowledged, 0);
        EXPECT_EQ(control.PendingCount(), 60);
    }
    EXPECT_EQ(testsupport::messages().count(), 0);
    EXPECT_EQ(devices(control).front(), "R70") << "the oldest still pending comes next";
    EXPECT_EQ(devices(control).back(), "R129");

    // SetAlarmData replaces the pending alarms; what does not fit is refused the same way.
    EXPECT_FALSE(control.SetAlarmData(list(sixty + QStringList{limitAlarm})));
    EXPECT_EQ(devices(control).front(), "D0");
    EXPECT_EQ(testsupport::messages().texts(), QStringList{full});
    for (int i = 0; i < 60; ++i)
        viewNext()->click();
    EXPECT_EQ(control.LineText(), " ");
    log.take();
    viewNext()->click();
    EXPECT_EQ(log.take(), QStringList({"AllAlarmsAcnowledged"}));
    EXPECT_TRUE(control.AddAlarm(&limitAlarm));
}

TEST_F(AlarmCtrlTest, HistoryMethodsKeepNothing)
{
    const QString history = "1$$9-20-1997$$13:05:09$$7$$9-20-1997$$13:00:00$$2$$Net$$Dev$$App$$Obj$$T$$1$$F$$D$$A$$";
    EXPECT_TRUE(control.SetAlarmHistoryData(list({history, history})));
    EXPECT_TRUE(control.AddAlarmHistoryData(list({history})));
    EXPECT_TRUE(control.AddAlarmHistory(&history));
    EXPECT_FALSE(control.AddAlarmHistory(nullptr));
    QVariant result;
    EXPECT_TRUE(control.Invoke(dispid::AddAlarmHistory, {history}, &result));
    EXPECT_EQ(result, QVariant(true));
    EXPECT_TRUE(control.Invoke(dispid::AddAlarmHistory, {QVariant()}, &result));
    EXPECT_EQ(result, QVariant(false));
    EXPECT_EQ(control.PendingCount(), 0);
    EXPECT_TRUE(control.LineText().isEmpty());
    EXPECT_TRUE(log.take().isEmpty());
}

TEST_F(AlarmCtrlTest, AboutBoxAndPropertiesVerb)
{
    QString title, text;
    testsupport::whenModal([&](QWidget* about) {
        title = about->windowTitle();
        for (QLabel* label : about->findChildren<QLabel*>())
            text += label->text();
        about->findChild<QPushButton*>("1")->click();
    });
    EXPECT_TRUE(control.Invoke(dispid::AboutBox, {}));
    EXPECT_EQ(title, "About Alarm Control");
    EXPECT_EQ(text, "Alarm Control, Version 1.0");

    QString tab;
    testsupport::whenModal([&](QWidget* modal) {
        auto* sheet = qobject_cast<QDialog*>(modal);
        ASSERT_NE(sheet, nullptr);
        tab = sheet->findChild<QTabWidget*>() ? sheet->findChild<QTabWidget*>()->tabText(0) : QString();
        sheet->reject();
    });
    control.OnProperties();
    EXPECT_EQ(tab, "General");
}

TEST_F(AlarmCtrlTest, SavedStateIsTheVersion)
{
    const QByteArray state = control.SaveState();
    EXPECT_EQ(state, QByteArray::fromHex("01000000"));
    EXPECT_TRUE(control.LoadState(state));
    EXPECT_FALSE(control.LoadState(QByteArray::fromHex("02000000")));
    EXPECT_FALSE(control.LoadState(QByteArray::fromHex("0100")));
}

TEST(AlarmControlRegistry, CreatedByClassIdAndProgId)
{
    QDialog dialog;
    for (const char* name : {ControlClassId, ControlProgId, "{7dc43c84-3422-11d1-8c26-0000f877b800}"}) {
        QObject* object = platform::createControl(QString::fromLatin1(name), &dialog);
        ASSERT_NE(object, nullptr) << name;
        auto* widget = qobject_cast<QWidget*>(object);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), &dialog);
        // A host that knows it by id only: dispatch ids in, events by name out.
        platform::DispatchControl* dispatch = platform::dispatchOf(object);
        ASSERT_NE(dispatch, nullptr) << name;
        QSignalSpy added(object, SIGNAL(NewAlarmAdded()));
        ASSERT_TRUE(added.isValid());
        QVariant result;
        EXPECT_TRUE(dispatch->Invoke(dispid::AddAlarmData, {list({limitAlarm})}, &result));
        EXPECT_EQ(result, QVariant(true));
        EXPECT_EQ(added.count(), 1);
        delete object;
    }
    std::unique_ptr<QObject> page(platform::createControl(QString::fromLatin1(PropPageProgId)));
    EXPECT_NE(page, nullptr);
    EXPECT_EQ(platform::createControl(QString::fromLatin1(ControlClassId), new QObject(&dialog)), nullptr);
}

} // namespace
} // namespace alarmctl
