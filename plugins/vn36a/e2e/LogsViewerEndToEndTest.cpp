// The logs viewer's own behaviour over the shipped module and the simulated building manager, each log
// and set-up as the device's files hold them: the Read Alarms & Logs dialog's points, its failures and
// the alarm history in the alarm window; the log view's tables, charts, files, printing and refresh.
#include "AlarmHistoryText.h"
#include "CAlarmListBuilder.h"
#include "CAlarmMessageDlg.h"
#include "CDeviceAccess.h"
#include "CLogChart.h"
#include "CLogViewDlg.h"
#include "CReadAlarmsLogsDlg.h"
#include "CSpreadSheet.h"
#include "ControlRegistry.h"
#include "Screenshot.h"
#include "DialogKeyHook.h"
#include "HmrFixture.h"
#include "LogReader.h"
#include "PointRecords.h"
#include "PointTexts.h"
#include "TestPlugins.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <cstring>

namespace qenlogs {
extern ControllerData g_CallerControllerData;
}

namespace {

using qenlogs::CLogViewDlg;
using qenlogs::CReadAlarmsLogsDlg;

// High byte first, as the device's files hold a word; bits above the lowest 16 are dropped. 366
// becomes 01 6E.
QByteArray Word(unsigned v) { return QByteArray(1, char(v >> 8)) + char(v & 0xFF); }
QByteArray Long(std::uint32_t v) { return Word(v >> 16) + Word(v & 0xFFFF); }
QByteArray Float(float f)
{
    // The float's bit pattern is copied rather than converted: 1.5f becomes 3F C0 00 00. memcpy is
    // the defined way to read those bits, where a pointer cast would break the aliasing rules.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return Long(bits);
}

// The device's bypass log: the four words of each entry (day, time, this month's and last month's
// minutes).
QByteArray BypassLog(const QList<std::array<unsigned, 4>>& entries)
{
    // An entry takes 8 bytes, and its place in the list is its entry number. An entry of zeros
    // therefore still has to be written, or the later ones would move up.
    QByteArray log;
    for (const auto& e : entries)
        for (const unsigned w : e)
            log += Word(w);
    return log;
}
// One day of the energy log, 16 bytes on the device. Day 1 is shown as 3/7/1988, so day 10 is
// 3/16/1988, and day 0 marks an entry with nothing logged. peakTime is in minutes after midnight:
// 90 is shown as 01:30:00.
struct Day {
    unsigned day;
    float energy, peak;
    unsigned peakTime;
    float degreeDay;
};
QByteArray EnergyLog(const QList<Day>& days)
{
    QByteArray log;
    for (const Day& d : days)
        log += Word(d.day) + Float(d.energy) + Float(d.peak) + Word(d.peakTime) + Float(d.degreeDay);
    return log;
}
// One word per runtime entry, in entry order, so the hours of entry 8 stand at bytes 14 and 15.
QByteArray RuntimeLog(const QList<unsigned>& hours)
{
    QByteArray log;
    for (const unsigned h : hours)
        log += Word(h);
    return log;
}
// A trend block whose samples carry their own times; the trend log is its blocks one after another.
struct Sample {
    float value;
    std::uint32_t time;
};
// Builds a 25-byte head followed by 8 bytes per sample, so a block of two samples takes 41 bytes.
// As blocks follow each other without a separator, the count in the head has to match the samples
// written.
QByteArray StampedBlock(const QList<Sample>& samples)
{
    // The head carries the earliest and the latest time, whatever order the samples come in. With
    // no samples both stay 0, and the test on isEmpty() keeps front() from being called on an
    // empty list.
    std::uint32_t first = samples.isEmpty() ? 0 : samples.front().time, last = first;
    for (const Sample& s : samples) {
        first = std::min(first, s.time);
        last = std::max(last, s.time);
    }
    QByteArray block = QByteArray(8, '\0') + char(2) + Word(unsigned(samples.size())) + Long(first) + Long(0) +
                       Long(last) + Word(0);
    for (const Sample& s : samples)
        block += Float(s.value) + Long(s.time);
    return block;
}

// 15 March 2004, 10:<minute>:05, as seconds and as the view shows it.
std::uint32_t At(int minute)
{
    // UTC keeps the number the same in whichever time zone the test runs; At(1) is 1079344865. The
    // minute has to be within 0 .. 59 for QTime to be valid.
    return std::uint32_t(QDateTime(QDate(2004, 3, 15), QTime(10, minute, 5), Qt::UTC).toSecsSinceEpoch());
}
QString Stamp(int minute)
{
    // The view breaks the stamp between date and time, so Stamp(1) is "03/15/2004", a line break
    // and "10:01:05". The saved files put the two on one line instead.
    return QString::asprintf("%.2d/%.2d/%4d\r\n%.2d:%.2d:%.2d", 3, 15, 2004, 10, minute, 5);
}

template <class W> W* Find(QWidget* dialog, int id)
{
    // Controls carry their number as object name. The result is null when there is no dialog, no
    // child of that name, or a child of another type, so callers that dereference it rely on the
    // dialog being open.
    return dialog ? dialog->findChild<W*>(QString::number(id)) : nullptr;
}
QStringList Items(const QListWidget* list)
{
    QStringList items;
    // A null list gives no items, so a missing control shows up as a failed comparison and not as
    // a crash.
    for (int i = 0; list && i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The building manager on line, commissioned, with every configuration file as a new device holds it:
// no loop, schedule or input named, no log set up.
class LogsViewerTest : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        // These are text replacements too: each marker has to occur in DeviceSiteText() exactly as
        // spelt here, or the device silently keeps its plain set-up.
        return DeviceSiteText()
            .replace("neuron=", "state=4 domain=123456 subnet=1 node=10 neuron=")
            .replace("file 1 7935", "file 1 7935 defaults")
            .replace("file 8 3303", "file 8 3303 defaults");
    }
    void SetUp() override
    {
        HmrTest::SetUp();
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 2 WHERE \"Controller_Name\" = ?",
                        {QString::fromLatin1(kName)});
        // The global outlives a single test, so it is assigned for each one instead of keeping
        // what an earlier test left in it.
        qenlogs::g_CallerControllerData = Hmr();
        // A new device's logs hold nothing.
        for (const char* log : {"AlarmHistoryLog", "BypassHistoryLog", "EnergyHistoryLog", "RuntimeHistoryLog",
                                "TrendHistoryLog"})
            PutOnDevice(QLatin1String(log), {});
        messages().clear();
    }
    // The windows go before the plug-in set-up and the base fixture they were opened on. The view
    // must also go before m_names and m_numbers, because its request points at both.
    void TearDown() override
    {
        m_view.reset();
        m_dialog.reset();
        m_plugins.reset();
        HmrTest::TearDown();
    }
    lonsim::Device& Device() { return *Devices().device(kName); }

    // The file variable's bytes at the catalogue's place in the device's file, the rest of it zero.
    void PutOnDevice(const QString& fv, const QByteArray& bytes)
    {
        // The place is looked up through the same catalogue for each variable, so tests name a
        // file variable and never an offset. A failed ASSERT leaves this helper only; the calling
        // test carries on.
        pluginkit::CDeviceAccess access(Hmr());
        const auto place = access.PlaceOf(fv, QStringLiteral("2.4"));
        ASSERT_TRUE(place) << fv.toStdString();
        // Shorter content is fine and is padded with zeros, while longer content would run into
        // whatever follows the variable in the file.
        ASSERT_LE(bytes.size(), place->length);
        lonproto::Bytes& file = Device().files[std::uint16_t(place->fileIndex)];
        ASSERT_GE(int(file.size()), place->offset + place->length);
        // Zeroing the whole variable first removes what an earlier call put there. Without it, a
        // one-entry log written after a longer one would still show the old tail.
        std::fill(file.begin() + place->offset, file.begin() + place->offset + place->length, 0);
        std::copy(bytes.begin(), bytes.end(), file.begin() + place->offset);
    }
    // Entries of the device's runtime or trend set-up (1-based), each on an analog input of its own.
    void SetUpLogPoints(const pointrecords::Layout& layout, const QList<std::pair<int, int>>& entryInputs)
    {
        // The image starts empty, so each call replaces the whole set-up: entries that are not
        // listed are cleared, even if an earlier call set them.
        pluginkit::CConfigImage setup = pluginkit::CConfigImage::FromBytes(
            ctype::VN36A, pluginkit::ImageKind::FV, QLatin1String(layout.fileVariable), QByteArray());
        for (const auto& [entry, input] : entryInputs) {
            pointrecords::PointRecord record;
            record.subnet = 1;
            record.node = kNode;
            // Input 1 is network variable 240 and input 4 is 243.
            record.nvIndex = std::uint16_t(239 + input);
            ASSERT_TRUE(pointrecords::Write(setup, layout, entry, record, pointrecords::kDomainBit)) << entry;
        }
        PutOnDevice(QLatin1String(layout.fileVariable), setup.Bytes());
    }
    // The project's names of the analog inputs (1-based) and their unit codes.
    void NameInputs(const QList<std::pair<int, QString>>& names, int unit = pointrecords::kNoUnit)
    {
        // This edits the project's stored table, not the device's file. Inputs that are not listed
        // keep their names, which lets a test rename one point and leave the others.
        EditStored(Hmr(), pluginkit::ImageKind::FV, QStringLiteral("User_Attribute_Name_Table"),
                   [&](pluginkit::CConfigImage& table) {
                       for (const auto& [input, name] : names) {
                           ASSERT_TRUE(table.SetText(QStringLiteral("Analog_Input_%1").arg(input), name));
                           ASSERT_TRUE(table.SetByte(QStringLiteral("EUI_%1").arg(input), std::uint8_t(unit)));
                       }
                   });
    }
    // From the next request on the device answers nothing.
    void SilentFromNow() { Device().faults.silentFrom = int(Device().log.size()) + 1; }

    // --- the Read Alarms & Logs dialog

    CReadAlarmsLogsDlg& Open()
    {
        // A second Open() replaces the dialog, with its lists and any alarm window it holds. The
        // network and the controller have to be set before OnInitDialog(), which is run by hand
        // here in place of a modal start.
        m_dialog = std::make_unique<CReadAlarmsLogsDlg>();
        m_dialog->m_nNetworkId = Hmr().Network_ID;
        m_dialog->m_strController = QLatin1String(kName);
        m_dialog->OnInitDialog();
        return *m_dialog;
    }
    // These finders look the control up on every call and give null while no dialog is open.
    QComboBox* Kinds() { return Find<QComboBox>(m_dialog.get(), qenlogs::IDC_LOG_TYPE); }
    QListWidget* Configured() { return Find<QListWidget>(m_dialog.get(), qenlogs::IDC_CONFIGURED_POINTS); }
    QListWidget* Selected() { return Find<QListWidget>(m_dialog.get(), qenlogs::IDC_SELECTED_POINTS); }
    QPushButton* Button(int id) { return Find<QPushButton>(m_dialog.get(), id); }
    void ChooseKind(const QString& name)
    {
        // An unknown name gives index -1 and so no selection at all. The handler is called
        // directly after the index is set, since it has to find the new kind already current.
        Kinds()->setCurrentIndex(Kinds()->findText(name));
        m_dialog->OnSelchangeLogType();
    }

    // --- the log view, opened on its own as the dialog opens it

    // A view of the kind with those points chosen, by their entry numbers (0, 1, ... unless given).
    CLogViewDlg* View(int kind, const QStringList& points, int display = 0, QByteArray entries = {})
    {
        // The request stores pointers, so the names and numbers are kept in members that outlive
        // this call. A view opened earlier points at the same members, so it should not be used
        // once the next one is being built.
        m_names = points;
        // With no entries given, three points become the numbers 0, 1 and 2. Tests pass their own
        // when a point's entry differs from its place in the list.
        if (entries.isEmpty())
            for (qsizetype i = 0; i < points.size(); ++i)
                entries.append(char(i));
        m_numbers = entries;
        auto request = std::make_unique<LogViewRequest>();
        request->DisplayType = display;
        request->Controller = Hmr();
        request->LogType = std::int16_t(kind);
        request->pSelectedNames = &m_names;
        // Sections and selection share the same lists, as if the user had chosen every configured
        // point.
        request->pSectionNames = &m_names;
        request->pSelectedNumbers = &m_numbers;
        request->pSectionNumbers = &m_numbers;
        m_view = std::make_unique<CLogViewDlg>(std::move(request));
        // The view is returned even when it failed to open, so m_opened is what tells a test
        // whether there is a table to look at.
        m_opened = m_view->OnInitDialog();
        return m_view.get();
    }
    // Reads one row as text. Row 0 is the heading and columns count from 1. The sheet hands out
    // the text of its current cell, so column and row are set first, and the last cell read stays
    // current afterwards.
    static QStringList Row(CLogViewDlg* view, int row)
    {
        QStringList cells;
        if (!view)
            return cells;
        pluginkit::CSpreadSheet* sheet = view->Sheet();
        for (int c = 1; c <= sheet->ColumnCount(); ++c) {
            sheet->SetCol(c);
            sheet->SetRow(row);
            cells << sheet->Text();
        }
        return cells;
    }
    QStringList Row(int row) { return Row(m_view.get(), row); }
    QString Read(const QString& path)
    {
        QFile file(path);
        // Opened without text mode, so the line ends are compared exactly as they were written.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll());
    }
    QString Title(const char* kind) const { return QLatin1String(kind) + " History Log For - " + kName; }

    std::unique_ptr<TestPlugins> m_plugins;
    std::unique_ptr<CReadAlarmsLogsDlg> m_dialog;
    std::unique_ptr<CLogViewDlg> m_view;
    // Declared after m_view and so destroyed before it; this is why TearDown() releases the view
    // itself.
    QStringList m_names;
    QByteArray m_numbers;
    bool m_opened = false;
};

// --- The Read Alarms & Logs dialog

TEST_F(LogsViewerTest, PointsInTheDevicesOrderChosenOnce)
{
    // Runtime entries 2, 4 and 9 on inputs named out of alphabetical order.
    ASSERT_NE(Add("VN36A_2", ctype::VN36A, 11, 2), nullptr);
    // The names are out of alphabetical order on purpose: a sorted list would put "Boiler" first
    // and fail the comparison below.
    NameInputs({{1, "Fan 7"}, {2, "Pump 2"}, {3, "Boiler"}, {4, "Chiller"}});
    SetUpLogPoints(pointrecords::kVN36ARuntime, {{2, 1}, {4, 2}, {9, 3}});
    SetUpLogPoints(pointrecords::kVN36ATrend, {{2, 1}, {4, 2}});
    Open();
    ChooseKind("Runtime");
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(Items(Configured()), (QStringList{"Fan 7", "Pump 2", "Boiler"}));
    // Entries 2, 4 and 9 are held as the zero-based numbers 1, 3 and 8. No length is needed for
    // these literals as they contain no zero byte.
    EXPECT_EQ(m_dialog->SectionNumbers(), QByteArray("\x01\x03\x08"));
    EXPECT_TRUE(Configured()->isEnabled());
    EXPECT_EQ(Configured()->currentRow(), 0);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();

    // Row 2 is "Boiler". The second click on Add must not list it twice, and the selection keeps
    // the order of choosing: entry 9 comes before entry 2.
    Configured()->setCurrentRow(2);
    Button(qenlogs::IDC_ADD)->click();
    Button(qenlogs::IDC_ADD)->click();
    Configured()->setCurrentRow(0);
    Button(qenlogs::IDC_ADD)->click();
    EXPECT_EQ(Items(Selected()), (QStringList{"Boiler", "Fan 7"}));
    EXPECT_EQ(m_dialog->SelectedNumbers(), QByteArray("\x08\x01"));
    EXPECT_TRUE(Button(qenlogs::IDC_SHOW_LOG)->isEnabled());
    testsupport::screenshot(m_dialog.get(), "read-alarms-logs");

    // Display Points again keeps the choice the device still reports, under its name now.
    NameInputs({{3, "BOILER"}});
    // Entry 2 is gone from the device, so "Fan 7" leaves the selection. Entry 9 remains, and it is
    // recognised by its number, since its name has just changed.
    SetUpLogPoints(pointrecords::kVN36ARuntime, {{6, 4}, {9, 3}});
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(Items(Configured()), (QStringList{"Chiller", "BOILER"}));
    EXPECT_EQ(Items(Selected()), (QStringList{"BOILER"}));
    EXPECT_EQ(m_dialog->SelectedNumbers(), QByteArray("\x08"));

    // Add All takes the listed points in the device's order.
    Button(qenlogs::IDC_ADD_ALL)->click();
    // "BOILER" was chosen first, yet Add All puts "Chiller" ahead of it, because entry 6 comes
    // before entry 9.
    EXPECT_EQ(Items(Selected()), (QStringList{"Chiller", "BOILER"}));
    Selected()->setCurrentRow(1);
    Button(qenlogs::IDC_REMOVE)->click();
    EXPECT_EQ(m_dialog->SelectedNames(), (QStringList{"Chiller"}));
    // "Chiller" is entry 6 and so number 5; names and numbers have to shrink together, as the log
    // is read by number.
    EXPECT_EQ(m_dialog->SelectedNumbers(), QByteArray("\x05"));
    Button(qenlogs::IDC_REMOVE_ALL)->click();
    EXPECT_EQ(Selected()->count(), 0);
    EXPECT_FALSE(Button(qenlogs::IDC_SHOW_LOG)->isEnabled());

    // Trend points go by the numbers listed too, not by their place in the list.
    ChooseKind("Trend");
    EXPECT_EQ(Configured()->count(), 0) << "a kind change empties the lists";
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(Items(Configured()), (QStringList{"Fan 7", "Pump 2"}));
    // Row 1 is "Pump 2" on entry 4, so the number is 3. Taking the row as the number would give 1.
    Configured()->setCurrentRow(1);
    Button(qenlogs::IDC_ADD)->click();
    Button(qenlogs::IDC_ADD)->click();
    EXPECT_EQ(m_dialog->SelectedNumbers(), QByteArray("\x03"));
    Button(qenlogs::IDC_ADD_ALL)->click();
    EXPECT_EQ(m_dialog->SelectedNumbers(), QByteArray("\x01\x03"));

    // A controller change resets the kind and the lists.
    auto* controllers = Find<QComboBox>(m_dialog.get(), qenlogs::IDC_CONTROLLER);
    controllers->setCurrentIndex(controllers->findText("VN36A_2"));
    // Guards the step before: if the second controller were not listed, the box would show no text
    // and the reset would prove nothing.
    ASSERT_EQ(controllers->currentText(), "VN36A_2");
    m_dialog->OnSelchangeController();
    EXPECT_EQ(Kinds()->currentIndex(), 0);
    EXPECT_EQ(Configured()->count(), 0);
    EXPECT_EQ(Selected()->count(), 0);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(LogsViewerTest, EveryFailureShowsItsMessage)
{
    Open();
    ChooseKind("Bypass");

    // The device goes silent during the read.
    SilentFromNow();
    // The silence starts after the dialog has opened, so the read of the sections is what fails.
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(messages().lastText(),
              "Unable to read the configured Log Sections from the controller. Node may be offline or not responding.");
    // A failed read has to take the status line away again, not leave it standing beside the
    // message.
    EXPECT_TRUE(Find<QLabel>(m_dialog.get(), qenlogs::IDC_STATUS)->isHidden());

    // Nothing set up on the device.
    Device().faults = {};
    // Messages are counted from here: nothing configured, service not supported and DLL not loaded
    // make the 3 checked at the end.
    messages().clear();
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    // The device answers again, and its set-up is still that of a new device, so the read succeeds
    // with an empty result. That gets its own message, apart from a failed read.
    EXPECT_EQ(messages().texts(), QStringList{"No Configured Log points are available for this log type on the Controller."});

    // A plug-in file without the export, then none at all, in an install tree of the test's own.
    m_plugins = std::make_unique<TestPlugins>(m_dir);
    TestPlugins::Answer(ctype::VN36A, "standin_no_exports");
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(messages().lastText(), "Requested Service is not supported for this controller type");
    const QString install = m_dir.file("install");
    ASSERT_TRUE(QDir().mkpath(install + "/CONTROLLERDLLS"));
    // The folder exists but is empty, so the library itself cannot be loaded, unlike the step
    // before, where it loads and lacks the export.
    TestPlugins::UseInstallation(install);
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(messages().lastText(),
              "Unable To Load the specified Controller's DLL From  " + install + "/CONTROLLERDLLS/HMRDLL.so");
    EXPECT_EQ(messages().count(), 3);
}

// Adds an alarm history of five entries to the fixture: three that are shown and two that are
// counted but give no text.
class AlarmHistoryTest : public LogsViewerTest {
protected:
    void SetUp() override
    {
        LogsViewerTest::SetUp();
        // The alarm window's control registers itself from the program's folder.
        ASSERT_TRUE(platform::loadControlLibrary(QStringLiteral("alarm.so")));
        Db().ExecuteSQL("UPDATE \"Projects\" SET \"Engg_Units\" = 1");
        logstest::HistoryEntry point;
        point.node = kNode;
        point.objectId = 1;
        point.attributeId = 1;
        point.number = 2;
        // 365 days and one more after the start of 1970 give midnight on 2 January 1971, the
        // "1-2-1971" and "0:0:0" of m_head.
        point.timeStamp = 31536000u + 86400u;
        // The entries start as copies of point, so each differs just in the fields set after it.
        // In the shown text value2 comes before value1: 25.00, then 30.00.
        logstest::HistoryEntry limit = point;
        limit.code = 12;
        limit.unit = 62;
        limit.value1 = 30;
        limit.value2 = 25;
        logstest::HistoryEntry device = point;
        device.attributeId = 0;
        device.objectId = 0;
        // Code 56 with the top bit set is shown as "Clock not set NORMAL". With attribute and
        // object 0 the entry names no point, so its text has none.
        device.code = 0x80 | 56;
        logstest::HistoryEntry never = point;
        // A time of 0 stands for an entry never filled in, and node 77 is no controller of the
        // project; neither may appear among the texts.
        never.timeStamp = 0;
        logstest::HistoryEntry stranger = point;
        stranger.node = 77;
        PutHistory(logstest::HistoryText({point, limit, device, never, stranger}));
        // The part the expected texts share, from the date up to the controller's name. A running
        // number goes before it and the alarm's own words after it.
        m_head = QStringLiteral("$$1-2-1971$$0:0:0$$2$$North$$") + kName + "$$";
    }
    void PutHistory(const QString& hex) { PutOnDevice(QStringLiteral("AlarmHistoryLog"), QByteArray::fromHex(hex.toLatin1())); }
    // Null before the first alarm read and again once the window has closed. Control() goes
    // through it unchecked, so tests make sure of the window first.
    qenlogs::CAlarmMessageDlg* Window() { return m_dialog->AlarmWindow(); }
    QWidget* Control() { return Window()->findChild<QWidget*>(QString::number(qenlogs::IDC_ALARM_CONTROL)); }
    QString m_head;
};

TEST_F(AlarmHistoryTest, OneReadWithEveryShownAlarm)
{
    Open();
    // The size of the device's request log is the measure here: growth means the device was asked,
    // and no growth means the window worked from what it had.
    const std::size_t before = Device().log.size();
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    EXPECT_GT(Device().log.size(), before) << "the history is read from the device";
    ASSERT_NE(Window(), nullptr) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(Window()->windowTitle(), "Alarm Message");
    // Five entries were read but three have texts: the one without a time and the one from node 77
    // drop out in the list builder.
    EXPECT_EQ(m_dialog->AlarmCount(), 5);

    const platform::CVariantArray& texts = Window()->ListBuilder()->AlarmStrings();
    ASSERT_EQ(texts.GetCount(), 3);
    EXPECT_EQ(texts.GetAt(0, 1).toString(), "1" + m_head + "Outside Temp$$NORMAL$$");
    EXPECT_EQ(texts.GetAt(1, 1).toString(), "2" + m_head + "Outside Temp$$25.00$$30.00$$$$HIGH LIMIT ALARM$$");
    EXPECT_EQ(texts.GetAt(2, 1).toString(), "3" + m_head + "Clock not set NORMAL$$");

    // The control took them in one call: three pending, the newest-first order of their priority.
    ASSERT_NE(Control(), nullptr);
    EXPECT_TRUE(Control()->findChild<QLineEdit*>("10002")->text().startsWith("01/02/1971     00:00:00 am     2"));
    EXPECT_FALSE(Window()->isMinimized()) << "NewAlarmAdded restores the window";
    testsupport::screenshot(Window(), "alarm-message");

    // Display Alarms while the window is open reads nothing.
    const std::size_t shown = Device().log.size();
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    EXPECT_EQ(Device().log.size(), shown);

    // Acknowledging all of them minimises it.
    QPushButton* viewNext = Control()->findChild<QPushButton*>("10000");
    // One click acknowledges one alarm, so three are needed before the window minimises and its
    // flag returns to 0.
    for (int i = 0; i < 3; ++i)
        viewNext->click();
    EXPECT_TRUE(Window()->isMinimized());
    EXPECT_EQ(Window()->NewAlarmFlag(), 0);

    // All Alarms opens the control's own list.
    Window()->findChild<QPushButton*>(QString::number(qenlogs::IDC_ALL_ALARMS))->click();
    EXPECT_NE(Control()->findChild<QDialog*>("203"), nullptr);

    // Closed: the dialog lets it go, and Display Alarms reads the log anew.
    Window()->close();
    // The dialog may let the window go through posted events, so they are run before the pointer
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Window(), nullptr);
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    EXPECT_GT(Device().log.size(), shown);
    EXPECT_NE(Window(), nullptr);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

// Shows that the hook belongs to the open window: installed with it, acting on its keys, and
// removed when it closes.
TEST_F(AlarmHistoryTest, TheWindowsKeysGoThroughItsHook)
{
    pluginkit::CDialogKeyHook& hook = qenlogs::CAlarmMessageDlg::KeyHook();
    Open();
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(hook.IsInstalled());
    EXPECT_EQ(hook.Dialog(), Window());
    Window()->activateWindow();
    // Focus changes take effect only in an active window, and activation is up to the window
    // system, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    auto press = [](QWidget* to, int key) {
        // The event can live on the stack because sendEvent() delivers it at once and does not
        // take it over.
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(to, &down);
    };
    auto* line = Control()->findChild<QLineEdit*>("10002");
    line->setFocus();
    press(line, Qt::Key_Tab);
    // The key was sent to a line inside the alarm control, yet focus lands on a button of the
    // window outside it.
    EXPECT_TRUE(Window()->findChild<QPushButton*>(QString::number(qenlogs::IDC_ALL_ALARMS))->hasFocus());
    // Enter is the window's OK, which closes it as its close box does: the dialog lets it go.
    press(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    // processEvents() does not by itself carry out deleteLater() here; the deferred deletes are
    // asked for by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(hook.IsInstalled());
}

TEST_F(AlarmHistoryTest, AHistoryThatCannotBeReadOpensNothing)
{
    // Both cases put the same empty history on the device and differ only in whether it answers: a
    // failed read gives a message and no window, an empty one a window and no message.
    const struct {
        const char* what;
        bool silent;
        QString history;
        bool window;
    } cases[] = {
        {"the device goes silent", true, logstest::HistoryText({}), false},
        {"an empty history", false, logstest::HistoryText({}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().clear();
        Device().faults = {};
        PutHistory(c.history);
        Open();
        // The device falls silent only after Open(), and the faults are cleared at the top of the
        // loop so that one case cannot affect the next.
        if (c.silent)
            SilentFromNow();
        Button(qenlogs::IDC_DISPLAY_POINTS)->click();
        EXPECT_EQ(m_dialog->AlarmWindow() != nullptr, c.window);
        EXPECT_EQ(messages().texts().isEmpty(), c.window) << messages().texts().join('\n').toStdString();
        if (c.window) {
            EXPECT_TRUE(m_dialog->AlarmWindow()->isMinimized());
        }
    }
}

// --- The log view

TEST_F(LogsViewerTest, EachKindInItsTable)
{
    // Day 366 is shown as 3/7/1989, 365 days after day 1. Minute 1500 lies past midnight and
    // wraps: 1500 - 1440 = 60, shown as 01:00:00. The entry of zeros was never initiated.
    PutOnDevice("BypassHistoryLog", BypassLog({{366, 90, 15, 40}, {0, 0, 0, 0}, {1, 1500, 7, 8}}));
    View(qenlogs::BypassLog, {"Fan", "Never", "Pump"});
    ASSERT_TRUE(m_opened) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(m_view->windowTitle(), Title("Bypass"));
    EXPECT_EQ(Row(0), (QStringList{"Bypass Point Name", "Last initiated Date/Time", "Current Month's Time(min)",
                                   "Last Month's Time(min)"}));
    ASSERT_EQ(m_view->Sheet()->RowCount(), 2) << "a point never initiated has no row";
    EXPECT_EQ(Row(1), (QStringList{"Fan", "3/7/1989 01:30:00", "15", "40"}));
    EXPECT_EQ(Row(2), (QStringList{"Pump", "3/7/1988 01:00:00", "7", "8"}));
    // The action for the view on show is disabled and the other one enabled, so the pair also
    // tells which view is up.
    EXPECT_TRUE(m_view->Action(qenlogs::ID_GRAPH_VIEW)->isEnabled());
    EXPECT_FALSE(m_view->Action(qenlogs::ID_TABLE_VIEW)->isEnabled());
    EXPECT_FALSE(m_view->Chart()->isVisible());
    testsupport::screenshot(m_view.get(), "log-view-bypass");

    // The device keeps 15 runtime entries; twenty points chosen among them give twenty rows.
    QList<unsigned> hours;
    for (int e = 1; e <= 15; ++e)
        hours << unsigned(e * 10);
    PutOnDevice("RuntimeHistoryLog", RuntimeLog(hours));
    QStringList twenty;
    QByteArray entries;
    for (int i = 1; i <= 20; ++i) {
        twenty << QString("P%1").arg(i);
        // P16 starts again at entry 0, so P20 reads entry 4 and shows 50, while P15 reads the last
        // entry and shows 150.
        entries.append(char((i - 1) % 15));
    }
    View(qenlogs::RuntimeLog, twenty, 0, entries);
    EXPECT_EQ(m_view->windowTitle(), Title("Run Time"));
    EXPECT_EQ(Row(0), (QStringList{"Runtime Point Name", "Time (Hrs)"}));
    EXPECT_EQ(m_view->Sheet()->RowCount(), 20) << "as many rows as chosen points";
    EXPECT_EQ(Row(15), (QStringList{"P15", "150"}));
    EXPECT_EQ(Row(20), (QStringList{"P20", "50"}));

    // The middle entry has values but day 0, and the day alone decides that it gets no row. A
    // degree day that is not a number is shown as NO DATA without losing the rest of its row.
    PutOnDevice("EnergyHistoryLog", EnergyLog({{10, 1.5f, 2.5f, 90, 3.25f}, {0, 9, 9, 9, 9}, {12, 4, 5, 600, NAN}}));
    View(qenlogs::EnergyLog, {});
    EXPECT_EQ(m_view->windowTitle(), Title("Energy"));
    ASSERT_EQ(m_view->Sheet()->RowCount(), 2);
    EXPECT_EQ(Row(1), (QStringList{"3/16/1988", "1.500000", "2.500000", "01:30:00", "3.250000"}));
    EXPECT_EQ(Row(2), (QStringList{"3/18/1988", "4.000000", "5.000000", "10:00:00", "NO DATA"}));

    // Infinite and undefined samples: INVALID, but a sample at negative infinity has no row. The
    // module gives the outdoor temperature in Deg F.
    PutOnDevice("TrendHistoryLog", StampedBlock({{12.5f, At(1)}, {-INFINITY, At(2)}, {13.5f, At(3)},
                                                 {INFINITY, At(4)}, {-INFINITY, At(5)}, {NAN, At(6)}}));
    View(qenlogs::TrendLog, {vn36a::kNetworkOdAirTemp});
    EXPECT_EQ(m_view->windowTitle(), Title("Trend"));
    EXPECT_EQ(Row(0), (QStringList{"Time Stamp", QString(vn36a::kNetworkOdAirTemp) + "\r\n(Deg F)"}));
    // Six samples give four rows: the two at negative infinity vanish. 12.5 Deg C is shown as 12.5
    // * 1.8 + 32 = 54.5, and 13.5 as 56.3.
    ASSERT_EQ(m_view->Sheet()->RowCount(), 4);
    EXPECT_EQ(Row(1), (QStringList{Stamp(1), "54.5"}));
    EXPECT_EQ(Row(2), (QStringList{Stamp(3), "56.3"}));
    EXPECT_EQ(Row(3), (QStringList{Stamp(4), "INVALID"}));
    EXPECT_EQ(Row(4), (QStringList{Stamp(6), "INVALID"}));
    EXPECT_EQ(m_view->Sheet()->Table()->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
    // The viewer's call names no unit system: a metric project's samples stay in Deg C.
    Db().ExecuteSQL("UPDATE \"Projects\" SET \"Engg_Units\" = 1");
    View(qenlogs::TrendLog, {vn36a::kNetworkOdAirTemp});
    EXPECT_EQ(Row(0), (QStringList{"Time Stamp", QString(vn36a::kNetworkOdAirTemp) + "\r\n(Deg C)"}));
    EXPECT_EQ(Row(1), (QStringList{Stamp(1), "12.5"}));
    // The project goes back to its former units, so the check that follows does not run on the
    // metric setting.
    Db().ExecuteSQL("UPDATE \"Projects\" SET \"Engg_Units\" = 0");
    // A remote point's name breaks at its colon.
    PutOnDevice("TrendHistoryLog", StampedBlock({{1, At(1)}}));
    View(qenlogs::TrendLog, {"CTRL1:Zone Temp"});
    EXPECT_TRUE(Row(0).value(1).startsWith("CTRL1\r\nZone Temp")) << Row(0).join('|').toStdString();
}

TEST_F(LogsViewerTest, DigitalSwitchesOfAVN36CShowTheirStates)
{
    // The VN36C's catalogue names the switch's entry of extension record 208, and that entry the
    // Off/On unit: 0 is Off, 1 On, anything else INVALID.
    ASSERT_NE(Add("TDX-1", ctype::VN36C, 3), nullptr);
    const ControllerData tdx = Record("TDX-1");
    // The record holds one "name~unit" text per switch. Only the third carries unit 251, so switch
    // 1 serves as the comparison.
    QStringList entries;
    for (int n = 1; n <= 8; ++n)
        entries << QString("Input %1~95").arg(n);
    entries[2] = "Door~251";
    ASSERT_EQ(Db().AddExtensionRecord(tdx.Network_ID, tdx.Subnet_ID, tdx.Controller_ID, 208, entries, ":", 0, 0), 1);
    const QByteArray door = StampedBlock({{0, At(1)}, {1, At(2)}, {2, At(3)}});
    // Two equal blocks, one for each chosen point: any difference between the two columns comes
    // from the unit and not from the samples.
    PutOnDevice("TrendHistoryLog", door + door);
    View(qenlogs::TrendLog, {"TDX-1:DISwitch3_LogicalState", "TDX-1:DISwitch1_LogicalState"});
    // A trend row holds a stamp and a value for each point. The same samples read Off, On and
    // INVALID for switch 3 but 0, 1 and 2 for switch 1.
    EXPECT_EQ(Row(1), (QStringList{Stamp(1), "Off", Stamp(1), "0"}));
    EXPECT_EQ(Row(2), (QStringList{Stamp(2), "On", Stamp(2), "1"}));
    EXPECT_EQ(Row(3), (QStringList{Stamp(3), "INVALID", Stamp(3), "2"}));
}

TEST_F(LogsViewerTest, FailuresCloseTheView)
{
    PutOnDevice("RuntimeHistoryLog", RuntimeLog({7}));
    SilentFromNow();
    View(qenlogs::RuntimeLog, {"A"});
    EXPECT_FALSE(m_opened);
    Device().faults = {};
    // The device answers again, but its bypass log still holds zeros from SetUp(), so there is
    // nothing to show and the view does not open.
    View(qenlogs::BypassLog, {"Never"});
    EXPECT_FALSE(m_opened);
    EXPECT_EQ(messages().lastText(), "No Data Logged");
    View(qenlogs::EnergyLog, {});
    EXPECT_FALSE(m_opened) << "no day logged";

    // A failed Refresh says so and keeps what the table shows.
    View(qenlogs::RuntimeLog, {"A"});
    ASSERT_TRUE(m_opened);
    // The view is already open, so this failure strikes the refresh. It must not empty the table
    // or the data behind it before the new read has succeeded.
    SilentFromNow();
    m_view->OnRefresh();
    EXPECT_EQ(messages().lastText(), "Unable to display log data");
    EXPECT_EQ(Row(1), (QStringList{"A", "7"}));
    EXPECT_EQ(m_view->RuntimeData(), std::vector<std::uint16_t>{7});
}

// The number of visible rows depends on the kind of log and not on the rows present: 25 bypass
// rows show 20, 35 energy days show 17, and two runtime rows still get room for 15.
TEST_F(LogsViewerTest, TheTableShowsAsManyRowsAsItsKindWants)
{
    QStringList points;
    QList<std::array<unsigned, 4>> entries;
    for (unsigned i = 1; i <= 25; ++i) {
        points << QString("B%1").arg(i);
        entries << std::array<unsigned, 4>{i, 60, i, i};
    }
    PutOnDevice("BypassHistoryLog", BypassLog(entries));
    View(qenlogs::BypassLog, points);
    ASSERT_TRUE(m_opened);
    EXPECT_EQ(m_view->Sheet()->VisibleRows(), 20);
    // The window is as high as those rows want, within the screen.
    EXPECT_GE(m_view->height(),
              std::min(m_view->Sheet()->sizeHint().height(), m_view->screen()->availableGeometry().height()));

    QList<Day> days;
    for (unsigned d = 1; d <= 35; ++d)
        days << Day{d, 1.0f, 2.0f, 60, 1};
    PutOnDevice("EnergyHistoryLog", EnergyLog(days));
    View(qenlogs::EnergyLog, {});
    EXPECT_EQ(m_view->Sheet()->VisibleRows(), 17);
    PutOnDevice("RuntimeHistoryLog", RuntimeLog({1, 2}));
    View(qenlogs::RuntimeLog, {"A", "B"});
    EXPECT_EQ(m_view->Sheet()->VisibleRows(), 15);
}

TEST_F(LogsViewerTest, TextAndCommaSeparatedFiles)
{
    PutOnDevice("BypassHistoryLog", BypassLog({{366, 90, 15, 40}, {0, 0, 0, 0}, {1, 1500, 7, 8}}));
    View(qenlogs::BypassLog, {"Fan", "Never", "Pump"});
    ASSERT_TRUE(m_view->SaveTo(m_dir.file("bypass.txt")));
    // The rule is 90 dashes, one more than the columns' 20 + 30 + 22 + 17 = 89 characters, and it
    // stands twice under the heading.
    const QString rule = QString(90, '-') + "\r\n";
    EXPECT_EQ(Read(m_dir.file("bypass.txt")),
              "\r\n\r\n" +
                  QString::asprintf("%20s%30s%22s%17s\r\n", "Point Name", "Last Initiated Date & Time",
                                    "Current Months Time", "Last Months Time") +
                  rule + rule + QString::asprintf("%20s%30s%22s%17s\r\n", "Fan", "3/7/1989 01:30:00", "15", "40") +
                  QString::asprintf("%20s%30s%22s%17s\r\n", "Pump", "3/7/1988 01:00:00", "7", "8"));

    // The capital extension is deliberate: the format follows the extension whatever its case.
    ASSERT_TRUE(m_view->SaveTo(m_dir.file("bypass.CSV")));
    QStringList lines = Read(m_dir.file("bypass.CSV")).split("\r\n");
    EXPECT_EQ(lines.front(), "Point Name, Last Initiated Date & Time, Current Months Time, Last Months Time");
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(lines[r].split(','), Row(r)) << r;

    // Any other extension still counts as saved, but the file is left empty.
    ASSERT_TRUE(m_view->SaveTo(m_dir.file("bypass.log")));
    EXPECT_TRUE(Read(m_dir.file("bypass.log")).isEmpty());

    // A file that cannot be made: a message naming it, and nothing written.
    const QString blocked = m_dir.file("no/such/folder/log.txt");
    EXPECT_FALSE(m_view->SaveTo(blocked));
    EXPECT_TRUE(messages().lastText().endsWith(blocked));

    PutOnDevice("RuntimeHistoryLog", RuntimeLog({12}));
    View(qenlogs::RuntimeLog, {"Fan"});
    ASSERT_TRUE(m_view->SaveTo(m_dir.file("runtime.csv")));
    // The runtime file differs from the bypass one: two empty lines come first, and a space
    // follows the comma in its rows.
    EXPECT_EQ(Read(m_dir.file("runtime.csv")), "\r\n\r\nPoint Name, Time(Hrs)\r\nFan, 12\r\n");

    // The points have two samples and one, so the table has a second row that is empty for "C:B".
    // The file must not carry that empty row over.
    PutOnDevice("TrendHistoryLog", StampedBlock({{1, At(1)}, {2, At(2)}}) + StampedBlock({{5, At(9)}}));
    View(qenlogs::TrendLog, {"C:A", "C:B"});
    ASSERT_TRUE(m_view->SaveTo(m_dir.file("trend.txt")));
    const QString text = Read(m_dir.file("trend.txt"));
    EXPECT_EQ(text.count("Point Name:- "), 2);
    // The heading in the file shows the point's colon as a space. The point chosen first is also
    // written first.
    EXPECT_LT(text.indexOf(QString::asprintf("%20s", "C A")), text.indexOf(QString::asprintf("%20s", "C B")));
    EXPECT_TRUE(text.contains(QString::asprintf("%20s%20s\r\n", "03/15/2004 10:01:05", "1")));
    EXPECT_FALSE(text.contains(QString::asprintf("%20s%20s\r\n", "", ""))) << "a point's rows end at its first empty cell";
    ASSERT_TRUE(m_view->SaveTo(m_dir.file("trend.csv")));
    EXPECT_TRUE(Read(m_dir.file("trend.csv")).contains("Time Stamp, Value\r\n03/15/2004 10:09:05, 5\r\n"));
}

TEST_F(LogsViewerTest, PrintingTheTableGivesItsTitleAndPage)
{
    const QString pdf = m_dir.file("log.pdf");
    // The dialog the user gets offers all pages only: no page numbers, no selection, no file.
    QAbstractPrintDialog::PrintDialogOptions offered;
    // Starts as something other than the expected AllPages, so the check below can pass only if
    // the provider really ran.
    QAbstractPrintDialog::PrintRange range = QAbstractPrintDialog::Selection;
    // The provider stands in for the user's print dialog, which is set up and questioned but never
    // shown. It refers to this test's locals, so the previous one has to be put back before they
    // go out of scope.
    const auto previous = pluginkit::SetSpreadPrinterProvider([&](QWidget* grid, const QString&) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(printer.get());
        pluginkit::ConfigurePrintDialog(dialog, grid);
        offered = dialog.options();
        range = dialog.printRange();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    PutOnDevice("RuntimeHistoryLog", RuntimeLog({12}));
    View(qenlogs::RuntimeLog, {"Fan"});
    ASSERT_TRUE(m_opened);
    m_view->OnPrint();
    pluginkit::SetSpreadPrinterProvider(previous);
    EXPECT_EQ(m_view->Sheet()->PrintJobName(), "LOGS");
    EXPECT_EQ(range, QAbstractPrintDialog::AllPages);
    for (auto option : {QAbstractPrintDialog::PrintToFile, QAbstractPrintDialog::PrintSelection,
                        QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintCurrentPage})
        EXPECT_FALSE(offered.testFlag(option)) << option;
    // The PDF is turned back into text by the pdftotext program, which has to be installed; "-"
    // sends the text to standard output. If it does not start, or takes over ten seconds, the test
    // stops here.
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(Title("Run Time"))) << out.toStdString();
    EXPECT_TRUE(out.contains("Page #1")) << out.toStdString();

    // The chart view prints the chart.
    const QString chartPdf = m_dir.file("chart.pdf");
    const auto before = qenlogs::SetChartPrinterProvider([&](QWidget*) {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(chartPdf);
        return printer;
    });
    // Printing follows the view on show, so the same OnPrint() call now goes to the chart's own
    // printer provider.
    m_view->OnToggleView();
    m_view->OnPrint();
    qenlogs::SetChartPrinterProvider(before);
    // The chart's PDF is checked only for having content; what is drawn in it is not compared.
    EXPECT_GT(QFileInfo(chartPdf).size(), 0);
}

// Nine points are one more than a bypass chart shows at a time, the smallest number that brings in
// the scroll bar.
TEST_F(LogsViewerTest, ViewsSwitchBackAndForthAndBarsPage)
{
    QStringList nine;
    QList<std::array<unsigned, 4>> entries;
    for (unsigned i = 1; i <= 9; ++i) {
        nine << QString("B%1").arg(i);
        entries << std::array<unsigned, 4>{i, 60, i * 10, i * 20};
    }
    PutOnDevice("BypassHistoryLog", BypassLog(entries));
    View(qenlogs::BypassLog, nine);
    ASSERT_TRUE(m_opened);
    m_view->OnToggleView();
    EXPECT_EQ(m_view->Request().DisplayType, 1);
    EXPECT_TRUE(m_view->Chart()->isVisibleTo(m_view.get()));
    EXPECT_FALSE(m_view->Sheet()->isVisibleTo(m_view.get()));
    EXPECT_FALSE(m_view->Action(qenlogs::ID_GRAPH_VIEW)->isEnabled());
    EXPECT_TRUE(m_view->Action(qenlogs::ID_TABLE_VIEW)->isEnabled());
    EXPECT_FALSE(m_view->Action(qenlogs::ID_ZOOM_IN)->isEnabled());
    qenlogs::CLogChart* chart = m_view->Chart();
    testsupport::screenshot(m_view.get(), "log-view-bypass-chart");
    EXPECT_EQ(chart->XTitle(), "Point Name");
    EXPECT_EQ(chart->YAxis()->titleText(), "Minutes in Bypass");
    EXPECT_EQ(chart->Caption(), "DAY:Last Initiated Day\nTIME:Last Initiated Time ");
    EXPECT_EQ(chart->PointLabels().front(), "DAY:3/7/1988\nTIME:01:00:00");
    // The labels stand on the chart over the bars shown, the ninth point's off it.
    const QList<QGraphicsSimpleTextItem*> labels = chart->PointLabelItems();
    ASSERT_EQ(labels.size(), 9);
    for (int k = 0; k < 9; ++k) {
        // Labels exist for all nine points and are merely hidden outside the window, so scrolling
        // changes which are visible and not how many there are.
        EXPECT_EQ(labels[k]->isVisible(), k < 8) << k;
        EXPECT_EQ(labels[k]->text(), chart->PointLabels()[k]);
    }
    // The window has to be shown and its events run before the plot area and label positions have
    // their real geometry.
    m_view->show();
    QCoreApplication::processEvents();
    const QRectF plot = chart->Chart()->plotArea();
    EXPECT_TRUE(plot.contains(labels[0]->mapRectToScene(labels[0]->boundingRect()).center()));
    EXPECT_LT(labels[0]->mapRectToScene(labels[0]->boundingRect()).left(),
              labels[7]->mapRectToScene(labels[7]->boundingRect()).left());
    // The tallest bar is last month's time of the ninth point, 9 * 20 = 180 minutes, and the axis
    // leaves 20 above it.
    EXPECT_DOUBLE_EQ(chart->YAxis()->max(), 180 + 20);
    EXPECT_TRUE(chart->VScroll()->isVisibleTo(chart)) << "9 points page 8 at a time";
    EXPECT_EQ(chart->WindowFirst(), 1);
    EXPECT_EQ(chart->WindowLast(), 8);
    // The vertical bar runs against its values: its minimum brings up the last points, 2 to 9.
    chart->OnVerticalScroll(chart->VScroll()->minimum());
    EXPECT_EQ(chart->WindowFirst(), 2);
    EXPECT_EQ(chart->WindowLast(), 9);
    EXPECT_FALSE(labels[0]->isVisible());
    EXPECT_TRUE(labels[8]->isVisible());
    m_view->OnToggleView();
    EXPECT_EQ(m_view->Request().DisplayType, 0);
    EXPECT_TRUE(m_view->Sheet()->isVisibleTo(m_view.get()));

    // With the ninth point removed everything fits one page, which fixes the limit at exactly 8.
    nine.removeLast();
    View(qenlogs::BypassLog, nine, 1);
    EXPECT_FALSE(m_view->Chart()->VScroll()->isVisibleTo(m_view->Chart())) << "8 points fit";

    QList<Day> days;
    for (unsigned d = 1; d <= 9; ++d)
        days << Day{d, float(d) * 2.0f, float(d) * 3.0f, 60, 1};
    PutOnDevice("EnergyHistoryLog", EnergyLog(days));
    View(qenlogs::EnergyLog, {}, 1);
    // The pointer has to be fetched again: View() replaced the earlier view and destroyed its
    // chart with it.
    chart = m_view->Chart();
    EXPECT_EQ(messages().lastText(),
              "All the selected points data could not be displayed as some of them have invalid data.  ");
    EXPECT_EQ(chart->ChartPoints(), 9);
    // An energy chart shows 6 days at a time where the bypass chart shows 8 points, and it scrolls
    // by the horizontal bar.
    EXPECT_EQ(chart->WindowLast(), 6);
    EXPECT_TRUE(chart->HScroll()->isVisibleTo(chart));
    EXPECT_EQ(chart->Y2Axis()->titleText(), "Peak Power(KW)");
    EXPECT_EQ(chart->PointLabels().front(), "PT:01:00:00 \nDD:1.000000");
    testsupport::screenshot(m_view.get(), "log-view-energy-chart");
    ASSERT_EQ(chart->PointLabelItems().size(), 9);
    EXPECT_TRUE(chart->PointLabelItems()[5]->isVisible());
    EXPECT_FALSE(chart->PointLabelItems()[6]->isVisible());
    // The position is the first point shown, so 4 gives points 4 to 9, the last full window of
    // nine.
    chart->OnHorizontalScroll(4);
    EXPECT_EQ(chart->WindowFirst(), 4);
    EXPECT_EQ(chart->WindowLast(), 9);
    EXPECT_FALSE(chart->PointLabelItems()[2]->isVisible());
    EXPECT_TRUE(chart->PointLabelItems()[8]->isVisible());
    EXPECT_EQ(chart->PointLabelItems()[8]->text(), "PT:01:00:00 \nDD:1.000000");
}

TEST_F(LogsViewerTest, TrendZoomsAndLabelsItsLeadingSeries)
{
    QByteArray log;
    QStringList chosen;
    for (int k = 1; k <= 5; ++k) {
        QList<Sample> samples;
        for (int i = 0; i < 40; ++i)
            samples << Sample{float(k + i % 3), At(i % 60)};
        log += StampedBlock(samples);
        chosen << QString("C:P%1").arg(k);
    }
    PutOnDevice("TrendHistoryLog", log);
    View(qenlogs::TrendLog, chosen, 1);
    ASSERT_TRUE(m_opened) << messages().texts().join('\n').toStdString();
    qenlogs::CLogChart* chart = m_view->Chart();
    testsupport::screenshot(m_view.get(), "log-view-trend-chart");
    EXPECT_TRUE(chart->ShowTips()->isVisibleTo(chart));
    EXPECT_EQ(chart->Hint()->text(),
              "1.Double click to see the legend. 2.Click on Zoom-out and Zoom-in to zoom the graph.    ");
    EXPECT_FALSE(chart->LegendShown());
    QAction* in = m_view->Action(qenlogs::ID_ZOOM_IN);
    QAction* out = m_view->Action(qenlogs::ID_ZOOM_OUT);
    EXPECT_TRUE(in->isEnabled());
    EXPECT_FALSE(out->isEnabled());
    // The x axis is time: from the first sample's stamp to the last one's, a zoomed window from the
    // first sample to the last one shown.
    auto at = [](int minute) { return QDateTime(QDate(2004, 3, 15), QTime(10, minute, 5)); };
    ASSERT_NE(chart->TimeAxis(), nullptr);
    EXPECT_EQ(chart->TimeAxis()->titleText(), "Time Stamp");
    // The expected value is built as local time with the clock reading of the stamp, so it is the
    // displayed digits that have to agree.
    EXPECT_EQ(chart->TimeAxis()->min(), at(0));
    EXPECT_EQ(chart->TimeAxis()->max(), at(39));
    // Each step in halves the window and drops the remainder: 40, 20, 10, 5, 2, 1. At one sample
    // there is nothing left to halve, and the action goes off.
    for (int window : {20, 10, 5, 2, 1}) {
        in->trigger();
        EXPECT_EQ(chart->ZoomWindow(), window);
        EXPECT_EQ(chart->WindowLast(), window);
        // A window of one sample has the same first and last time, so the axis end is not checked
        // for it.
        if (window > 1) {
            EXPECT_EQ(chart->TimeAxis()->max(), at(window - 1)) << window;
        }
    }
    EXPECT_FALSE(in->isEnabled());
    EXPECT_TRUE(out->isEnabled());
    // Zooming out doubles from 1 and so passes through other sizes than zooming in did. After 32
    // the next step would be 64, which is more than the 40 samples, so the window returns to all
    // of them at level 1.
    for (int window : {2, 4, 8, 16, 32}) {
        out->trigger();
        EXPECT_EQ(chart->ZoomWindow(), window);
    }
    out->trigger();
    EXPECT_EQ(chart->ZoomLevel(), 1);
    EXPECT_EQ(chart->ZoomWindow(), 40);
    EXPECT_FALSE(out->isEnabled());
    EXPECT_TRUE(in->isEnabled());

    chart->ShowTips()->setChecked(true);
    // The arguments are the series and the sample, both counted from 0, and whether the pointer is
    // over it. The label appears only with the tips box checked first.
    chart->OnHover(0, 1, true);
    EXPECT_TRUE(chart->HoverShown());
    EXPECT_EQ(chart->HoverText(), "PointName: C:P1\nTimeStamp: " + Stamp(1) + "\nValue: 2.00");
    chart->OnHover(4, 1, true);
    EXPECT_FALSE(chart->HoverShown()) << "the fifth series has no label";
    chart->ToggleLegend();
    EXPECT_TRUE(chart->LegendShown());
}

TEST_F(LogsViewerTest, TrendScales)
{
    const struct {
        QList<float> values;
        double min, max, step;
    } cases[] = {{{5, 5, 5}, 4.4, 5.6, 0.1}, {{0.05f, 2.05f}, 0, 2.25, 0.2}};
    for (const auto& c : cases) {
        QList<Sample> samples;
        for (const float v : c.values)
            samples << Sample{v, At(1)};
        PutOnDevice("TrendHistoryLog", StampedBlock(samples));
        View(qenlogs::TrendLog, {"C:P"});
        ASSERT_TRUE(m_opened);
        QValueAxis* y = m_view->Chart()->YAxis();
        ASSERT_NE(y, nullptr);
        // The samples pass through 32-bit floats, so the limits are compared with a tolerance. The
        // number of values, 3 or 2, tells in a failure which case it was.
        EXPECT_NEAR(y->min(), c.min, 1e-6) << c.values.size();
        EXPECT_NEAR(y->max(), c.max, 1e-6) << c.values.size();
        EXPECT_NEAR(y->tickInterval(), c.step, 1e-6) << c.values.size();
    }
}

// Through the Read Alarms & Logs dialog: Show Log opens one view, and its end gives the button back.
TEST_F(LogsViewerTest, ShowLogOpensOneViewAtATime)
{
    NameInputs({{1, "Fan 7"}});
    // Entry 8 is the only one set up, and its hours are the eighth word, hours[7]. The 42 found
    // below shows that the entry number survived the way from the dialog into the view.
    SetUpLogPoints(pointrecords::kVN36ARuntime, {{8, 1}});
    QList<unsigned> hours(15, 0);
    hours[7] = 42;
    PutOnDevice("RuntimeHistoryLog", RuntimeLog(hours));
    Open();
    ChooseKind("Runtime");
    Button(qenlogs::IDC_DISPLAY_POINTS)->click();
    Button(qenlogs::IDC_ADD_ALL)->click();
    QPushButton* show = Button(qenlogs::IDC_SHOW_LOG);
    show->click();
    CLogViewDlg* opened = m_dialog->LogView();
    ASSERT_NE(opened, nullptr) << messages().texts().join('\n').toStdString();
    // The button stays off while the view is open, which is what keeps a second view from being
    // started.
    EXPECT_FALSE(show->isEnabled());
    EXPECT_EQ(opened->RuntimeData(), std::vector<std::uint16_t>{42});

    // Escape closes the view only; the dialog releases it once.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Closing is spread over posted events and a deferred delete, so both are run before the
    // dialog is asked. The second processEvents() lets it react to the view's end.
    QCoreApplication::sendEvent(opened, &escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_dialog->LogView(), nullptr);
    EXPECT_TRUE(show->isEnabled());
}

} // namespace
