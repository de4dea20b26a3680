// The K2410's sheet against its simulated thermostat: a page per tab by its template type, the alarm
// and temperature page with the catalogue's group boxes and its red and green alarm words, the
// summary named after the thermostat's configuration with its choice kept and copied, and the set
// point page with its rules, warnings and write-back; and the M5170's wireless sensor page.
#include "CAlarmTempPage.h"
#include "CK2410SetptsPage.h"
#include "CListBox.h"
#include "CMonitorTemplatePage.h"
#include "CRFSensorInfo.h"
#include "CSpinButtonCtrl.h"
#include "CSpreadSheet.h"
#include "CSummaryTemplatePage.h"
#include "DialogUnits.h"
#include "GenericPoints.h"
#include "MonitorFixture.h"
#include "MonitorStrings.h"
#include "Screenshot.h"
#include "ShownTip.h"
#include "WireLog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QRegularExpression>
#include <QGroupBox>
#include <QTest>

#include <algorithm>

namespace {

using monitoring::CMonitorPropSheet;
using monitoring::LoadString;

// Shared ground for the thermostat tests. A step is set up by changing the simulated device or its
// faults, the device's log is cleared, and the words left in the log afterwards show what that
// step alone sent. Clearing matters, because opening a sheet already reads the device.
class K2410Pages : public MonitorTest {
protected:
    // Positions in the sheet, not tab numbers. A tab that adds no page shifts the later ones, so
    // these hold only while the catalogue keeps its order of General, set points, alarms and
    // summary.
    static constexpr int kSetpointsPage = 1, kAlarmsPage = 2, kSummaryPage = 3;

    lonsim::Device& Thermostat() { return *Devices().device(kK2410); }
    // The device's log as texts such as "fetch nvoData1" or "update nviInUse", which lets a test
    // count them, compare their order or filter for the updates.
    QStringList Words() { return plugintest::WireWords(Thermostat()); }
    // Another tool's claim stands in the in-use NV and stays whatever is written.
    void Busy()
    {
        // Both lines give the same claim, the bytes being 0xFA81 with the high byte first. A test
        // must call this before the step that would read the in-use NV.
        Thermostat().faults.busyInUse = 0xFA81;
        Thermostat().nvByName("nviInUse")->value = {0xFA, 0x81};
    }
    QString Record400(const char* name)
    {
        // The record is kept under the device's network, subnet and controller numbers, which are
        // looked up by name here. 400 is the number under which the summary's list of points is
        // kept.
        const ControllerData r = Record(QLatin1String(name));
        QString text;
        Db().GetExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 400, text, 0, 0);
        return text;
    }
};

// The catalogue copy is changed before the sheet is opened. The new tab also gets a point of its
// own, so it is its template type, not a lack of points, that keeps it out of the sheet.
TEST_F(K2410Pages, ThePagesFollowTheTabsTemplateTypesAndATabOfAnotherTypeAddsNone)
{
    // A tab 3 of template type 250 besides the catalogue's tabs of types 0, 2 (tab 1), 1 and 400.
    ASSERT_TRUE(testsupport::RunCatalogueSql(
        m_catalogueDir.file(QLatin1String(models::Of(ctype::K2410).catalogue)),
        "INSERT INTO \"Controller_TabTitle\" (\"Controller_Type\", \"Tab_no\", \"Tab_title\", \"Template_Type\") "
        "VALUES (46, 3, 'Other', 250);\n"
        "INSERT INTO \"Controller_monitoring\" (\"Controller_Type\", \"Tab_no\", \"Col_no\", \"Row_no\", \"Label\", "
        "\"NVName\", \"NVField\", \"Field_Type\", \"NVIndex\", \"GroupBoxID\") VALUES "
        "(46, 3, 0, 0, 'Space', 'nvoData1', 'spaceTemp', 1, 8, 0)",
        "SELECT COUNT(*) FROM \"Controller_TabTitle\" WHERE \"Controller_Type\" = 46 AND \"Tab_no\" = 3"));
    // Titles and dialog ids are gathered separately in tab order. A page for tab 3 would lengthen
    // the first list, and a page with the wrong dialog would change the second.
    QStringList titles, dialogs;
    MonitorShipped(kK2410, [&](QDialog& sheet) {
        auto* tabs = sheet.findChild<QTabWidget*>("12320");
        // An EXPECT with a return of its own, as an ASSERT may stand only in a function returning
        // void and this lambda has to return the sheet's result. The other sheet lambdas do the
        // same.
        EXPECT_NE(tabs, nullptr);
        if (!tabs)
            return 2;
        for (int i = 0; i < tabs->count(); ++i) {
            // The tab is brought to the front before it is searched, so a page that fills itself
            // only on being shown would be found as well.
            tabs->setCurrentIndex(i);
            titles << tabs->tabText(i);
            // One id for each kind of page, tried in a fixed order on each tab. As a tab matches
            // one of them, the collected ids come out in tab order: 145 General, 157 set points,
            // 156 alarms, 141 summary.
            for (const char* id : {"145", "156", "157", "141"})
                if (tabs->widget(i)->findChild<QWidget*>(id))
                    dialogs << id;
        }
        return 2;
    });
    EXPECT_EQ(titles, (QStringList{"General", "Setpoints/Override", "Alarms", "Summary"}));
    EXPECT_EQ(dialogs, (QStringList{"145", "157", "156", "141"}));
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(K2410Pages, TheAlarmPageBoxesItsGroupsAndShowsAlarmsInRed)
{
    // Set before the sheet opens, so the page's first read already finds the alarm. The bit lies
    // in the second of the four bytes; the filter alarm stays clear and gives the green word to
    // compare with.
    Thermostat().nvByName("nvoData2")->value = {0x00, 0x04, 0, 0}; // sensor alarm on
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        EXPECT_EQ(sheet.GetPageCount(), 4);
        EXPECT_EQ(sheet.TabControl()->tabText(kAlarmsPage), "Alarms");
        EXPECT_TRUE(sheet.SetActivePage(kAlarmsPage));
        auto* page = dynamic_cast<monitoring::CAlarmTempPage*>(sheet.GetPage(kAlarmsPage));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        QList<QRect> boxes;
        QStringList titles;
        QList<QGroupBox*> found = page->Window()->findChildren<QGroupBox*>();
        // The order in which the boxes are found says nothing of where they stand, so they are
        // sorted from top to bottom before titles and places are compared.
        std::sort(found.begin(), found.end(), [](QGroupBox* a, QGroupBox* b) { return a->y() < b->y(); });
        for (QGroupBox* box : found) {
            boxes << box->geometry();
            titles << box->title();
        }
        // Dialog units turn into pixels by the font's size, so the expected boxes are worked out
        // with the page's own font. Fixed pixel numbers would hold on one machine and fail on
        // another.
        const QFont font = page->Window()->font();
        EXPECT_EQ(titles, (QStringList{"Alarms", "Temperatures"}));
        EXPECT_EQ(boxes, (QList<QRect>{pluginkit::DialogUnitsToPixels(font, QRect(4, 6, 258, 66)),
                                       pluginkit::DialogUnitsToPixels(font, QRect(4, 75, 258, 49))}));
        // The controls follow the page's point order: 0 is the sensor alarm, 1 the filter alarm,
        // and 3 is already one of the temperatures.
        QLabel* sensor = page->Controls()[0].value;
        QLabel* filter = page->Controls()[1].value;
        EXPECT_EQ(sensor->text(), "ALARM");
        EXPECT_EQ(sensor->palette().color(QPalette::Window), QColor(251, 96, 79));
        EXPECT_EQ(sensor->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(filter->text(), "NORMAL");
        EXPECT_EQ(filter->palette().color(QPalette::Window), QColor(88, 230, 72));
        // Temperatures show in the project's units.
        EXPECT_EQ(page->Controls()[3].value->text(), "32.0"); // 0.00 degrees C in Fahrenheit
        testsupport::screenshot(&sheet, "monitor-k2410-alarms");

        // Apply writes nothing and the poll goes on; a silent device fails the values.
        page->SetModified(true);
        // The page was marked modified just before, so Apply has a reason to act. With the log
        // cleared here, an update found afterwards could come only from that click.
        Thermostat().log.clear();
        sheet.Button(12321)->click();
        EXPECT_TRUE(sheet.PollTimerRunning());
        EXPECT_TRUE(Words().filter("update").isEmpty());
        Thermostat().faults.noAnswer = true;
        m_clock.advance(31000);
        // 31 s on the test clock passes one 30 s poll, which now gets no answer. The alarm word
        // gives way to the fail text and its red ground goes too, so an old alarm is not left
        // looking current.
        EXPECT_EQ(sensor->text(), monitoring::kFail);
        EXPECT_FALSE(sensor->autoFillBackground());
        return 2;
    });
    // The sheet's clock line tells of the silent device.
    EXPECT_EQ(messages().texts(), QStringList{monitoring::kFailedFetchTime});
}

// The summary's grid: column 1's labels, or one column of every row.
QStringList Column(pluginkit::CSpreadSheet& grid, int col = 1)
{
    // The grid gives the text of its current cell only, so the cell is moved for each row and
    // stays on the last one. Code that reads a cell after this must set column and row again. Rows
    // count from 1, row 0 being the header.
    QStringList texts;
    for (int row = 1; row <= grid.RowCount(); ++row) {
        grid.SetCol(col);
        grid.SetRow(row);
        texts << grid.Text();
    }
    return texts;
}

QStringList Items(const pluginkit::CListBox* list)
{
    // A null list gives no texts, so a missing list box shows up as a failed comparison instead of
    // a crash.
    QStringList texts;
    for (int i = 0; list && i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

TEST_F(K2410Pages, TheSummaryNamesTheRelaysByTheConfigurationAndKeepsTheChosenPoints)
{
    using Page = monitoring::CSummaryTemplatePage;
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        // Cleared before the page is activated, so the words below are those of the page's first
        // showing.
        Thermostat().log.clear();
        EXPECT_TRUE(sheet.SetActivePage(kSummaryPage));
        auto* page = dynamic_cast<Page*>(sheet.GetPage(kSummaryPage));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        // nciConfig by file transfer, the claim given back, then the live sub-base type.
        const QStringList words = Words();
        EXPECT_TRUE(words.contains("update nviInUse"));
        // The last claim update must come before the last live read. A missing fetch gives index
        // -1 and fails too; a missing update would slip through here, which is why it is checked
        // on its own first.
        EXPECT_GT(words.lastIndexOf("fetch nvoData1"), words.lastIndexOf("update nviInUse"));
        EXPECT_EQ(Thermostat().nvByName("nviInUse")->value, lonproto::Bytes({0, 0}));

        pluginkit::CSpreadSheet& grid = *page->Grid();
        // Ten of the fifteen points are shown. Their labels carry the names the configuration
        // gives, such as "W3/Y4 - Cool Stage4", where the catalogue alone would say "W3".
        EXPECT_EQ(Column(grid), (QStringList{"W1-Heat Stage1", "W2-Heat Stage2", "W3/Y4 - Cool Stage4",
                                             "Y1-Cool Stage1", "Y2-Cool Stage2", "Y3-Cool Stage3", "Aux-Econ",
                                             "Dehumidification", "Space Temp", "Space Humidity"}));
        EXPECT_EQ(Column(grid, 2), (QStringList{"OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "32.0", "Invalid"}));
        // Only the last two rows are measurements with a unit, so the eight on/off rows before
        // them are skipped.
        EXPECT_EQ(Column(grid, 3).mid(8), (QStringList{"Deg F", "%"}));
        const QColor colours[3] = {{0, 255, 128}, {255, 255, 128}, {128, 255, 255}};
        // The grid's columns count from 1 and the colour table from 0, hence the col - 1.
        for (int col = 1; col <= 3; ++col) {
            grid.SetCol(col);
            grid.SetRow(1);
            EXPECT_EQ(grid.BackColor(), colours[col - 1]) << col;
        }
        testsupport::screenshot(&sheet, "monitor-k2410-summary");

        // The points the configuration leaves unused wait in the list of modify mode.
        auto* modify = sheet.findChild<QPushButton*>("1019");
        auto* copy = sheet.findChild<QPushButton*>("1020");
        auto* hidden = sheet.findChild<pluginkit::CListBox*>("1029");
        EXPECT_TRUE(hidden->isHidden());
        // The same two buttons change their meaning with the mode. The first click on Modify turns
        // it into Save List and Copy into Cancel, so a later click on the same pointer saves.
        modify->click();
        EXPECT_EQ(page->CurrentMode(), Page::Mode::Modify);
        EXPECT_EQ(modify->text(), "Save List");
        EXPECT_EQ(copy->text(), "Cancel");
        EXPECT_EQ(sheet.findChild<QLabel*>("1031")->text(), LoadString(monitoring::IDS_SELECT_POINTS));
        EXPECT_EQ(Items(hidden), (QStringList{"Occupancy Sensor(uncfgd)", "Discharge Temp(uncfgd)",
                                              "Outdoor Temp(uncfgd)", "Heating Command(uncfgd)",
                                              "Cooling Command(uncfgd)"}));
        // Rem>> on rows 2 to 4, then <<Add of one hidden point.
        grid.SetSelection(1, 2, 3, 4);
        // The selection covers columns 1 to 3 of rows 2 to 4, so three points leave the grid: W2,
        // W3/Y4 and Y1. They go to the end of the hidden list, behind the five already there,
        // which is why the check starts at 5.
        sheet.findChild<QPushButton*>("1021")->click();
        EXPECT_EQ(Column(grid), (QStringList{"W1-Heat Stage1", "Y2-Cool Stage2", "Y3-Cool Stage3", "Aux-Econ",
                                             "Dehumidification", "Space Temp", "Space Humidity"}));
        EXPECT_EQ(Items(hidden).mid(5), (QStringList{"W2-Heat Stage2", "W3/Y4 - Cool Stage4", "Y1-Cool Stage1"}));
        // List items count from 0, so item 3 is the fourth one. The removed points were added
        // behind it and did not move it.
        hidden->item(3)->setSelected(true); // Heating Command
        sheet.findChild<QPushButton*>("1010")->click();
        // An added point goes to the end of the grid, not back to its catalogue place, and that
        // order is the one kept in the project.
        EXPECT_EQ(Column(grid).last(), "Heating Command(uncfgd)");
        EXPECT_FALSE(Items(hidden).contains("Heating Command(uncfgd)"));
        // Seven rows were left after the removal and one was added, so eight entries are stored,
        // each as NV, field and label with "~" between them and ":" between entries.
        modify->click(); // Save List
        EXPECT_EQ(page->CurrentMode(), Page::Mode::Normal);
        EXPECT_TRUE(hidden->isHidden());
        return 2;
    });
    // Kept without the "(uncfgd)" ending, in the grid's order.
    EXPECT_EQ(Record400(kK2410), "nvoData2~relayHeat1~W1-Heat Stage1:"
                                 "nvoData2~relayCool2~Y2-Cool Stage2:nvoData2~relayCool3~Y3-Cool Stage3:"
                                 "nvoData2~relayAux~Aux-Econ:nvoData2~dehumidActive~Dehumidification:"
                                 "nvoData1~spaceTemp~Space Temp:nvoData1~spaceHumidity~Space Humidity:"
                                 "nvoData1~percentCmdHeat~Heating Command");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();

    // The next run shows the kept choice; the configuration still hides the heating command.
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        sheet.SetActivePage(kSummaryPage);
        auto* page = dynamic_cast<Page*>(sheet.GetPage(kSummaryPage));
        // Eight points were kept, but the heating command is still unused by the configuration and
        // goes back to the hidden list, which leaves seven rows.
        EXPECT_EQ(Column(*page->Grid()).size(), 7);
        EXPECT_FALSE(Column(*page->Grid()).contains("W2-Heat Stage2"));
        return 2;
    });
}

// Save List is one store of the thermostat: refused, it is told once, the project keeps the list it held
// and the page stays in modify mode for the list to be saved again.
TEST_F(K2410Pages, ASummaryListTheProjectRefusesStaysToBeSavedAgain)
{
    using Page = monitoring::CSummaryTemplatePage;
    // Taken before the sheet opens, as the measure for both outcomes: equal after the refused
    // save, different after the one that succeeds.
    const QString before = Record400(kK2410);
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kSummaryPage));
        auto* page = dynamic_cast<Page*>(sheet.GetPage(kSummaryPage));
        auto* modify = sheet.findChild<QPushButton*>("1019");
        EXPECT_TRUE(page && modify);
        if (!page || !modify)
            return 2;
        modify->click();
        // Only row 2 is removed. Without some change the saved list might equal the old one, and
        // the last check could not tell a store from none.
        page->Grid()->SetSelection(1, 2, 3, 2);
        sheet.findChild<QPushButton*>("1021")->click();
        messages().clear();
        // From here until AllowWrites the project turns down writes to the extension records, so
        // the click on Save List in between is the one that fails.
        RefuseWrites("ExtenRec_Data", "1");
        modify->click();
        // Writes are allowed again at once, before the checks, so that the second Save List can go
        // through and a failed check does not leave the project refusing.
        AllowWrites();
        EXPECT_EQ(page->CurrentMode(), Page::Mode::Modify);
        const QStringList texts = messages().texts();
        EXPECT_EQ(texts.size(), 1) << texts.join('\n').toStdString();
        // The message names the thermostat first. value(0) gives an empty text when there is no
        // message, so the check fails instead of reading past the end.
        EXPECT_TRUE(texts.value(0).startsWith(QLatin1String(kK2410) + ": ")) << texts.value(0).toStdString();
        EXPECT_EQ(Record400(kK2410), before);
        messages().clear();
        // The same click again with no new choice made: the page still holds the edited list and
        // can store it now that the project accepts it.
        modify->click();
        EXPECT_EQ(page->CurrentMode(), Page::Mode::Normal);
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
        return 2;
    });
    // Proves that the second save reached the project, not just that the page went back to normal
    // mode.
    EXPECT_NE(Record400(kK2410), before);
}

// Two more thermostats join the project. Only K2410_2 gets a kept list, and the monitored one must
// be missing from the devices offered.
TEST_F(K2410Pages, CopySummaryTakesAnotherK2410sChoiceButNeverOffersItself)
{
    using Page = monitoring::CSummaryTemplatePage;
    ASSERT_NE(Add("K2410_2", ctype::K2410, 10, 2, 1, "04A5C100040A"), nullptr);
    ASSERT_NE(Add("K2410_3", ctype::K2410, 11, 2, 1, "04A5C100040B"), nullptr);
    const ControllerData other = Record("K2410_2");
    // Two entries in the stored form. "Third" is deliberately not a name the page uses, so the
    // label shown after the copy proves that it is derived anew from this thermostat's
    // configuration and not taken over from the record.
    ASSERT_EQ(Db().AddExtensionRecord(other.Network_ID, std::uint8_t(other.Subnet_ID), std::uint8_t(other.Controller_ID),
                                      400, "nvoData2~relayHeat3~Third:nvoData1~percentCmdCool~Cool", 0, 0),
              1);
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        sheet.SetActivePage(kSummaryPage);
        auto* page = dynamic_cast<Page*>(sheet.GetPage(kSummaryPage));
        auto* copy = sheet.findChild<QPushButton*>("1020");
        auto* devices = sheet.findChild<pluginkit::CListBox*>("1032");
        // The first click only enters copy mode and offers the devices; a later click with a
        // device chosen does the copying.
        copy->click();
        EXPECT_EQ(page->CurrentMode(), Page::Mode::Copy);
        EXPECT_EQ(sheet.findChild<QLabel*>("1031")->text(), LoadString(monitoring::IDS_SELECT_DEVICE));
        EXPECT_EQ(Items(devices), (QStringList{"K2410_2", "K2410_3"}));
        // Copy without a choice does nothing.
        copy->click();
        EXPECT_EQ(page->CurrentMode(), Page::Mode::Copy);
        EXPECT_TRUE(messages().texts().isEmpty());

        devices->setCurrentRow(0);
        // The answer has to be laid ready before the click, because the question is asked and
        // answered inside it.
        messages().answer(platform::IDYES);
        copy->click();
        EXPECT_EQ(messages().texts(), QStringList{LoadString(monitoring::IDS_REPLACE_LIST)});
        EXPECT_EQ(page->CurrentMode(), Page::Mode::Normal);
        // The copied list counts as a change of this page.
        EXPECT_TRUE(page->IsModified());
        // K2410_2's choice, named for this thermostat's configuration (the cooling command unused).
        EXPECT_EQ(Column(*page->Grid()), QStringList{"W3/Y4 - Cool Stage4"});
        // Fifteen points in all: one is shown, so fourteen are hidden, among them the cooling
        // command that K2410_2's list named.
        EXPECT_EQ(page->Hidden().size(), 14);

        // A device gone from the project meanwhile.
        messages().clear();
        copy->click();
        // Renaming the entry to a device the project does not have stands in for one removed after
        // the list was filled. The lookup by name then fails.
        devices->item(1)->setText("K2410_9");
        devices->setCurrentRow(1);
        messages().answer(platform::IDYES);
        copy->click();
        // The question still comes first, since the failure is found only after Yes. The list
        // copied before stays in the grid.
        EXPECT_EQ(messages().texts(), (QStringList{LoadString(monitoring::IDS_REPLACE_LIST), monitoring::kCopyFailed}));
        EXPECT_EQ(messages().messages().back().type & platform::MB_ICONMASK, unsigned(platform::MB_ICONINFORMATION));
        EXPECT_EQ(Column(*page->Grid()), QStringList{"W3/Y4 - Cool Stage4"});
        return 2;
    });
}

// With another tool's claim in place the page must not take the thermostat. It tells of it, leaves
// the claim alone and shows what it can without the configuration.
TEST_F(K2410Pages, AThermostatHeldByAnotherToolIsToldOnceAndNotReadAgain)
{
    Busy();
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        Thermostat().log.clear();
        sheet.SetActivePage(kSummaryPage);
        EXPECT_EQ(messages().texts(), QStringList{LoadString(monitoring::IDS_LOGGED_ON_ELSEWHERE)});
        // Exactly one read of the claim: a second would mean that the page had tried again. The
        // two filters below keep only words that are both about this NV and an update.
        EXPECT_EQ(Words().count("fetch nviInUse"), 1);
        EXPECT_TRUE(Words().filter("nviInUse").filter("update").isEmpty());
        // The labels stay as the catalogue gives them.
        auto* page = dynamic_cast<monitoring::CSummaryTemplatePage*>(sheet.GetPage(kSummaryPage));
        EXPECT_EQ(Column(*page->Grid()).mid(0, 3), (QStringList{"W1", "W2", "W3"}));
        return 2;
    });
}

// Adds what the set point tests share: typing as a user would, opening the page, and reading
// controls by their id and the device's values as hex.
class K2410SetpointPage : public K2410Pages {
protected:
    using Page = monitoring::CK2410SetptsPage;
    static void Type(QLineEdit* edit, const QString& text)
    {
        // All of the old text is selected first so that the typed keys replace it. Without this a
        // full two-digit field would take none of them.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // A set point's rule runs when its edit is left. The event is sent directly, so the rule
        // runs whether or not the test window really has the keyboard focus.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(edit, &out);
    }
    static Page* Open(CMonitorPropSheet& sheet)
    {
        EXPECT_TRUE(sheet.SetActivePage(kSetpointsPage));
        return dynamic_cast<Page*>(sheet.GetPage(kSetpointsPage));
    }
    // The steps on the set point page of the monitored K2410, which is then closed.
    void OnPage(const std::function<void(CMonitorPropSheet&, Page&)>& steps)
    {
        // For tests that need nothing after the steps but the device's final values. When the page
        // does not open, the steps are skipped and the test has already failed.
        Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
            Page* page = Open(sheet);
            EXPECT_NE(page, nullptr);
            if (page)
                steps(sheet, *page);
            return 2;
        });
    }
    static QString Text(CMonitorPropSheet& sheet, int id)
    {
        // Edit, combo box and label are tried in turn, because the page mixes all three under its
        // ids. The id must belong to one of them.
        if (auto* edit = sheet.findChild<QLineEdit*>(QString::number(id)))
            return edit->text();
        if (auto* combo = sheet.findChild<QComboBox*>(QString::number(id)))
            return combo->currentText();
        return sheet.findChild<QLabel*>(QString::number(id))->text();
    }
    QByteArray DeviceValue(const char* nv, int bytes = -1)
    {
        // The value as lower-case hex, all of it by default. With bytes = 2 only the first set
        // point of nciSetpoints is given, for example "0954".
        const lonproto::Bytes& v = Thermostat().nvByName(nv)->value;
        return QByteArray(reinterpret_cast<const char*>(v.data()), bytes < 0 ? int(v.size()) : bytes).toHex();
    }
};

TEST_F(K2410SetpointPage, ACorrectedSetPointIsToldForThreeSecondsAndApplyWritesThePage)
{
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        Page* page = Open(sheet);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        // 22.22 C is 72 F; heat occupied 21.11 C is 70 F; range stops from nciConfigPts.
        const QStringList shown{Text(sheet, 2045), Text(sheet, 2047), Text(sheet, 2049), Text(sheet, 2051),
                                Text(sheet, 2053), Text(sheet, 2061), Text(sheet, 2071), Text(sheet, 2075)};
        EXPECT_EQ(shown, (QStringList{"82", "77", "72", "70", "66", "62", "40", "99"}));
        EXPECT_EQ(Text(sheet, 2062), "Deg F");
        EXPECT_EQ((QStringList{Text(sheet, 1016), Text(sheet, 1017), Text(sheet, 1018), Text(sheet, 1019)}),
                  (QStringList{"None", "AUTO", "ON", "Delay ON"}));
        // Filling the controls from the device must not count as a change, or merely opening the
        // page would make Apply write.
        EXPECT_FALSE(page->IsModified());

        // CO 71 against HO 70: held at HO + 2, told under CO, HO's edit highlighted.
        Thermostat().log.clear();
        QLineEdit* co = page->Edit(monitoring::kCO);
        // The lowest value allowed is HO + 2 = 70 + 2 = 72, so 71 is raised to 72 when the edit is
        // left.
        Type(co, "71");
        EXPECT_EQ(co->text(), "72");
        auto* warning = sheet.findChild<QLabel*>("2063");
        EXPECT_FALSE(warning->isHidden());
        EXPECT_EQ(warning->text(), "Limited to Heat Occ Stpt + 2");
        EXPECT_EQ(warning->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // 2051 is the id of the heat occupied edit, the one showing 70 above: the mark goes to the
        // set point that set the limit, not to the one corrected.
        EXPECT_EQ(page->HighlightedItem(), 2051);
        EXPECT_EQ(page->Edit(monitoring::kHO)->palette().color(QPalette::Base), QColor(255, 255, 0));
        EXPECT_TRUE(page->IsModified());
        testsupport::screenshot(&sheet, "monitor-k2410-setpoints");
        // The warning is still there at 2999 ms and gone at 3000 ms, which pins the three seconds
        // from both sides. The highlight ends with it.
        m_clock.advance(2999);
        EXPECT_FALSE(warning->isHidden());
        m_clock.advance(1);
        EXPECT_TRUE(warning->isHidden());
        EXPECT_NE(page->Edit(monitoring::kHO)->palette().color(QPalette::Base), QColor(255, 255, 0));

        // The spins: up raises the set point, and its rule holds it.
        page->Spin(monitoring::kCO)->Step(true);
        EXPECT_EQ(co->text(), "73");
        // Two steps down from 73: the first reaches 72, which is allowed, the second would give 71
        // and is held at 72 with the warning shown again.
        page->Spin(monitoring::kCO)->Step(false);
        page->Spin(monitoring::kCO)->Step(false);
        EXPECT_EQ(co->text(), "72");
        EXPECT_EQ(sheet.findChild<QLabel*>("2063")->text(), "Limited to Heat Occ Stpt + 2");

        // Nothing reached the device yet.
        EXPECT_TRUE(Words().filter("update").isEmpty()) << Words().join(',').toStdString();

        // 75 is above the limit of 72, so it stays as typed and is the value that Apply has to
        // send.
        Type(co, "75");
        auto* fan = sheet.findChild<QComboBox*>("1018");
        fan->setCurrentIndex(fan->findText("AUTO"));
        // Setting the index from code does not make a combo box emit activated, which Qt sends
        // only for a user's choice. It is emitted by hand so that the page takes the new fan
        // setting as chosen.
        emit fan->activated(fan->currentIndex());
        sheet.Button(12321)->click();
        return 2;
    });
    // 75 F is 23.888 C: 2388 in the device and the project; the fan AUTO at 50 %.
    EXPECT_EQ(DeviceValue("nciSetpoints", 2), "0954");
    // The project must keep the same bytes as the device. Its text is hex as well, so the first
    // two bytes are four characters.
    EXPECT_EQ(ProjectNV(kK2410, "nciSetpoints").left(4), "0954");
    EXPECT_EQ(DeviceValue("nviFanAuto"), "6401");
    // The same request as when the user agrees to put the delays back: here they are on, as the
    // "Delay ON" above showed.
    EXPECT_EQ(DeviceValue("nviRequest"), "000008");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(K2410SetpointPage, AnEntryAppliedWithoutLeavingItsEditKeepsItsRule)
{
    OnPage([&](CMonitorPropSheet& sheet, Page& page) {
        // Typed, then Apply (Enter, or a click that leaves the focus where it is).
        QLineEdit* co = page.Edit(monitoring::kCO);
        // The edit is filled without the Type helper, because that would send the focus-out event
        // and run the rule before Apply is clicked.
        co->selectAll();
        QTest::keyClicks(co, "5");
        sheet.Button(12321)->click();
        // Apply itself runs the rule on the entry still open, so 5 becomes 72 before anything is
        // sent: 22.22 C, 2222 or 0x08ae in the device.
        EXPECT_EQ(co->text(), "72");
        EXPECT_EQ(sheet.findChild<QLabel*>("2063")->text(), "Limited to Heat Occ Stpt + 2");
    });
    // 72 F, not 5 F wrapped round below 0 C.
    EXPECT_EQ(DeviceValue("nciSetpoints", 2), "08ae");
}

TEST_F(K2410SetpointPage, ASetPointTellsTheKeysItLeavesOut)
{
    OnPage([&](CMonitorPropSheet&, Page& page) {
        QLineEdit* co = page.Edit(monitoring::kCO);
        co->setFocus();
        co->selectAll();
        // The rows build on each other and must stay in this order: "7" replaces the selected
        // text, "5" makes it "75", and only then is the field full so that "1" is refused for its
        // length.
        const struct {
            const char* key;
            QString text, tip;
        } cases[] = {
            {"7", "7", {}},
            {"x", "7", "This field takes a whole number only; \"x\" was left out."},
            {"5", "75", {}},
            {"-", "75", "This field takes a whole number only; \"-\" was left out."},
            {"1", "75", "This field holds at most 2 characters; \"1\" was left out."},
        };
        for (const auto& c : cases) {
            // The last tip is taken away before each key. Otherwise an accepted key, which must
            // show none, would be judged by the tip of the refused key before it.
            plugintest::HideTip();
            QTest::keyClicks(co, c.key);
            EXPECT_EQ(co->text(), c.text) << c.key;
            EXPECT_EQ(plugintest::ShownTip(), c.tip) << c.key;
        }
        plugintest::HideTip();
    });
}

TEST_F(K2410SetpointPage, LeavingThePageWithTheDelaysOffAsksToPutThemBack)
{
    // Yes puts the delays back and ends the request in 08; No leaves them off and ends it in 06.
    const struct {
        int answer;
        const char* request;
    } cases[] = {{platform::IDYES, "000008"}, {platform::IDNO, "000006"}};
    for (const auto& c : cases) {
        // Both NVs are set anew for each answer, as the first round has already written its
        // request and would otherwise colour the second.
        Thermostat().nvByName("nvoStatus")->value = {0x04, 0, 0, 0, 0, 0}; // in override
        Thermostat().nvByName("nviRequest")->value = {0, 0, 0};
        messages().clear();
        Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
            Open(sheet);
            EXPECT_EQ(Text(sheet, 1019), "Delay OFF");
            Thermostat().log.clear();
            // Laid ready before the page change, as the question comes while the sheet is leaving
            // the set point page.
            messages().answer(c.answer);
            sheet.SetActivePage(0);
            EXPECT_EQ(messages().texts(), QStringList{LoadString(monitoring::IDS_PUT_BACK_DELAYS)});
            // The request alone, nothing else.
            EXPECT_EQ(Words().filter("update"), QStringList{"update nviRequest"});
            return 2;
        });
        EXPECT_EQ(DeviceValue("nviRequest"), c.request) << c.answer;
    }
}

TEST_F(K2410SetpointPage, ASilentThermostatDisablesTheSetPointsAndAnApplyElsewhereSendsNone)
{
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        Page* page = Open(sheet);
        Thermostat().faults.noAnswer = true;
        // Button 102 reads the page again at once, without waiting for the poll.
        sheet.findChild<QPushButton*>("102")->click();
        // Not one set point may stay open for typing, as a fail text in an edit that could be
        // applied is no value to send.
        for (int k = 0; k < monitoring::kSetpointCount; ++k) {
            EXPECT_FALSE(page->Edit(k)->isEnabled());
            EXPECT_EQ(page->Edit(k)->text(), monitoring::kFail);
        }
        auto* manual = sheet.findChild<QComboBox*>("1016");
        EXPECT_FALSE(manual->isEnabled());
        EXPECT_EQ(manual->currentText(), monitoring::kFail);
        // Answering again: the values return.
        Thermostat().faults.noAnswer = false;
        sheet.findChild<QPushButton*>("102")->click();
        EXPECT_EQ(page->Edit(monitoring::kCO)->text(), "72");
        // While the device was silent the combo showed the fail text as its current entry. After a
        // good read it must be gone from the list, or a user could choose it.
        EXPECT_EQ(manual->findText(monitoring::kFail), -1);

        // An Apply for another page leaves the thermostat's set points alone.
        sheet.SetActivePage(0);
        Thermostat().log.clear();
        // The other page is marked modified so that Apply has something to do. An update found in
        // the log would then be the set points sent along with it.
        sheet.GetPage(0)->SetModified(true);
        sheet.Button(12321)->click();
        EXPECT_TRUE(Words().filter("update").isEmpty()) << Words().join(',').toStdString();
        return 2;
    });
}

// Over UDP against lonsim: the summary's labels come by file transfer and Apply writes the set points.
using K2410OverUdp = plugintest::AtSite<K2410SetpointPage, plugintest::Site::Udp>;

// The same page code with a real exchange over the network in between, so it checks both
// directions: Apply writes a set point and the summary reads the configuration.
TEST_F(K2410OverUdp, TheSummaryAndTheSetPointsReachTheThermostat)
{
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        Page* page = Open(sheet);
        EXPECT_EQ(page->Edit(monitoring::kCO)->text(), "72");
        Type(page->Edit(monitoring::kCO), "75");
        sheet.Button(12321)->click();
        sheet.SetActivePage(kSummaryPage);
        auto* summary = dynamic_cast<monitoring::CSummaryTemplatePage*>(sheet.GetPage(kSummaryPage));
        // These names exist only once the configuration has been read; the catalogue's own would
        // be "W1", "W2" and "W3".
        EXPECT_EQ(Column(*summary->Grid()).mid(0, 3),
                  (QStringList{"W1-Heat Stage1", "W2-Heat Stage2", "W3/Y4 - Cool Stage4"}));
        return 2;
    });
    // The value is looked up in the simulator's dump. The pattern skips whatever stands for config
    // and ends after 0954, which is 75 F in hundredths of a degree C, so the set points behind the
    // first are left unchecked.
    EXPECT_TRUE(QString::fromLatin1(LonsimDump()).contains(QRegularExpression("nciSetpoints config=\\S+ value=0954")))
        << LonsimDump().toStdString();
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

} // namespace

namespace {

// The wireless receiver's sensor page: a row for each named module with an address, its values read
// from the receiver's three NVs of the module, "**FAIL**" when the receiver is silent.
class RFSensorPage : public MonitorTest {
protected:
    // Names and addresses come from the project, readings from the receiver, so both are prepared
    // here before a test opens the sheet.
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add("RF_1", ctype::M5170, 9, 2, 1, "04A5C1000409"), nullptr);
        const ControllerData rf = Record("RF_1");
        // Record 211 holds the sensors' names in module order, stored with ":" between them. The
        // second module is named too, so only its address can decide whether it gets a row.
        ASSERT_EQ(Db().AddExtensionRecord(rf.Network_ID, rf.Subnet_ID, rf.Controller_ID, 211,
                                          QStringList{"Hall", "Lobby", "Office"}, ":", 0, 0),
                  1);
        // Module 1 at 012345 serves FCU_1 (node 4), module 2 has no address, module 3 serves node 99.
        QString nodes = "012345010400" "000000000000" "0abcde016300";
        // Each module takes six bytes, twelve hex digits, and 168 digits make room for fourteen.
        // The three given take 36, so 132 zeros fill up the modules not in use. In the third, node
        // 0x63 is 99.
        nodes += QString(168 - nodes.size(), '0');
        ASSERT_EQ(Db().SetFVDataInProjDbs(rf.Network_ID, rf.Subnet_ID, rf.Controller_ID, "NciRFNode", nodes), 1);
        lonsim::Device& receiver = *Devices().device("RF_1");
        // The NVs count from 0 and the modules from 1: suffix 0 belongs to module 1 and suffix 2
        // to module 3. Nothing is set for suffix 1, whose module gets no row.
        receiver.nvByName("nvoOccManCmd0")->value = {7};
        receiver.nvByName("nvoSpaceTemp0")->value = {0x08, 0x66}; // 21.50 degrees C
        // 0x7fff marks a temperature without a value and has to show as "Invalid", not as 327.67
        // degrees.
        receiver.nvByName("nvoSetPoint0")->value = {0x7f, 0xff};
        receiver.nvByName("nvoOccManCmd2")->value = {1};
        receiver.nvByName("nvoSpaceTemp2")->value = {0x07, 0xd0}; // 20.00
        receiver.nvByName("nvoSetPoint2")->value = {0x08, 0x34};  // 21.00
    }
    // Six cells of one row, row 0 being the header. Like Column it moves the grid's current cell
    // and leaves it on the last one read.
    static QStringList Row(pluginkit::CSpreadSheet& grid, int row)
    {
        QStringList cells;
        for (int c = 1; c <= 6; ++c) {
            grid.SetCol(c);
            grid.SetRow(row);
            cells << grid.Text();
        }
        return cells;
    }
};

TEST_F(RFSensorPage, NamedModulesWithAnAddressShowTheirValuesAndASilentReceiverFails)
{
    Monitor("RF_1", [&](CMonitorPropSheet& sheet) {
        EXPECT_EQ(sheet.m_strTypeCaption, "M5170A RF Monitoring");
        EXPECT_EQ(sheet.GetPageCount(), 2);
        EXPECT_TRUE(sheet.SetActivePage(1));
        auto* page = dynamic_cast<monitoring::CRFSensorInfo*>(sheet.GetPage(1));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        pluginkit::CSpreadSheet& grid = *page->Grid();
        EXPECT_EQ(Row(grid, 0), (QStringList{"Sensor", "Address", "Space Temp\n (Deg F) ", "SetPt\n (Deg F) ",
                                             "Occ Cmd", "Assigned VN31"}));
        // 21.50 C is 21.5 * 1.8 + 32 = 70.7 F, and occupancy command 7 shows as "Null". The
        // module's node 4 is FCU_1 in the project.
        EXPECT_EQ(Row(grid, 1), (QStringList{"Hall", "1-23-45", "70.7", "Invalid", "Null", "FCU_1"}));
        // Row 2 is the third module, since Lobby has no address and leaves no gap. No device of
        // the project has node 99, hence "UnAssigned".
        EXPECT_EQ(Row(grid, 2), (QStringList{"Office", "a-bc-de", "68.0", "69.8", "Unoccupied", "UnAssigned"}));
        testsupport::screenshot(&sheet, "monitor-rf-sensors");

        // Apply writes nothing and the 30 s poll goes on.
        page->SetModified(true);
        sheet.Button(12321)->click();
        EXPECT_TRUE(sheet.PollTimerRunning());

        Devices().device("RF_1")->faults.noAnswer = true;
        sheet.findChild<QPushButton*>("102")->click();
        // Name and address stay, as they come from the project and not from the receiver. The four
        // columns after them fail together.
        EXPECT_EQ(Row(grid, 1), (QStringList{"Hall", "1-23-45", "**FAIL**", "**FAIL**", "**FAIL**", "**FAIL**"}));
        return 2;
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(RFSensorPage, TheReceiverTabShowsWhatWasReadOrWhyNothingCouldBe)
{
    Monitor("RF_1", [&](CMonitorPropSheet& sheet) {
        auto* page = dynamic_cast<monitoring::CMonitorTemplatePage*>(sheet.GetPage(0));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        // Read anew at each call, since the texts change with every refresh. A point may be shown
        // by a label or by an edit, and one with neither gives an empty text and so keeps its
        // place in the list.
        const auto values = [&] {
            QStringList texts;
            for (const auto& c : page->Controls())
                texts << (c.value ? c.value->text() : c.edit ? c.edit->text() : QString());
            return texts;
        };
        // Memory file 0 of the simulated receiver holds its offsets: 0001 and 0203, in tenths of seconds,
        // and the battery alarm's repeat in hours, shown in hours.
        EXPECT_EQ(values(), (QStringList{"51.5", "0.1", "88"})) << page->StatusLine()->text().toStdString();
        // A good read leaves the status line hidden, so its showing later is due to the silent
        // receiver alone.
        EXPECT_TRUE(page->StatusLine()->isHidden());

        Devices().device("RF_1")->faults.noAnswer = true;
        sheet.findChild<QPushButton*>("102")->click();
        EXPECT_EQ(values(), (QStringList{"**FAIL**", "**FAIL**", "**FAIL**"}));
        EXPECT_FALSE(page->StatusLine()->isHidden());
        // The line names both the device and the NV whose read failed, which tells a maintainer
        // more than the fail texts in the fields.
        EXPECT_EQ(page->StatusLine()->text(), "Not read: RF_1 did not answer the read of NciSendHrtBt.");
        testsupport::screenshot(&sheet, "monitor-receiver-not-read");

        Devices().device("RF_1")->faults.noAnswer = false;
        sheet.findChild<QPushButton*>("102")->click();
        // One good read must bring back all three values and take the status line away, with
        // nothing left over from the failure.
        EXPECT_EQ(values(), (QStringList{"51.5", "0.1", "88"}));
        EXPECT_TRUE(page->StatusLine()->isHidden());
        return 2;
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(RFSensorPage, ATemperatureBelowFreezingShowsBelowFreezing)
{
    // 0xff38 is -200 as a signed 16-bit number. Read as unsigned it would be 65336, or 653.36
    // degrees C, so the sign has to survive the whole way to the grid.
    Devices().device("RF_1")->nvByName("nvoSpaceTemp2")->value = {0xff, 0x38}; // -2.00 degrees C
    Monitor("RF_1", [&](CMonitorPropSheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(1));
        auto* page = dynamic_cast<monitoring::CRFSensorInfo*>(sheet.GetPage(1));
        EXPECT_NE(page, nullptr);
        if (page) {
            // -2.00 * 1.8 + 32 = 28.4 F. Index 2 is the third cell, the space temperature, and row
            // 2 is the third module, to which the NV with suffix 2 belongs.
            EXPECT_EQ(Row(*page->Grid(), 2)[2], "28.4");
        }
        return 2;
    });
}

} // namespace
