// Document Project through the program with the shipped module: a building manager whose pages were
// all set through the shipped sheet is documented by the host's controller sections and matches the
// stored summary section by section.
#include "CHmrDialGenInfo.h"
#include "CHmrGeneral.h"
#include "CQENSchedule.h"
#include "HmrSheetFixture.h"
#include "PointTexts.h"
#include "ProjectReport.h"
#include "SheetPages.h"
#include "TestSupport.h"

#include "CMsacal70.h"
#include "CSpreadSheet.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

using pluginkit::ImageKind;
using pluginkit::PropertySheet;
namespace page = vn36a::page;
// Drives the property sheet of one building manager page by page, has the host write that
// controller's documentation to a text file, and compares the result with a stored summary. The
// fixture adds two further controllers first, because several pages can only choose them by name.
// SetThroughTheSheet makes all the edits in one showing of the sheet and ends with its OK button;
// DocumentProject then reads what was stored through the host's controller. Dialogs opened on the
// way are served by a replaceable modal driver, so each step that installs its own puts the
// earlier one back. Sections cuts both texts alike, which ties a difference to one section.
constexpr const char* kMappedVav = "VAV_1";
constexpr const char* kBypassedFcu = "FCU_1";

// The summary cut before each title, so that a difference names its section.
QList<QByteArray> Sections(const QByteArray& text)
{
    // A title starts with two newlines, 70 equals signs and a newline, 73 bytes in all.
    const QByteArray title = "\n\n" + QByteArray(70, '=') + "\n";
    QList<QByteArray> sections;
    qsizetype from = 0;
    // The search starts at 1, so a title at the very beginning does not produce an empty first
    // section. It resumes 146 bytes after a hit, twice the pattern's length, so a second rule
    // closer than that stays inside the same section.
    for (qsizetype at = text.indexOf(title, 1); at >= 0; at = text.indexOf(title, at + title.size() * 2)) {
        sections << text.mid(from, at - from);
        // The next piece starts where this one ended, title included, so the pieces joined
        // together give back the whole text. A text without any title comes back as one section.
        from = at;
    }
    sections << text.mid(from);
    return sections;
}

class DocumentEndToEnd : public HmrSheetTest {
protected:
    // The base fixture goes first, since Add works on what it has set up. A fatal failure here
    // keeps the test body from running, so the pages can rely on both names being in their lists.
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        ASSERT_NE(Add(QLatin1String(kMappedVav), ctype::VAVII, 20, 0, 1, QStringLiteral("04A5C100070B")), nullptr);
        ASSERT_NE(Add(QLatin1String(kBypassedFcu), ctype::FCU, 21), nullptr);
    }
    // A page's dialog: the steps run on it, then OK.
    static void WithDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& steps)
    {
        int runs = 0;
        // The lambda holds references to this call's locals. That works because the dialog runs
        // inside open() and the earlier driver is back before the function returns.
        const pluginkit::ModalDriver before = pluginkit::SetModalDriver([&](QDialog& d) -> std::optional<int> {
            ++runs;
            steps(d);
            // Object name "1" is the OK button. Its click ends the dialog, and the result it
            // leaves is handed back as the outcome of the modal run.
            d.findChild<QPushButton*>("1")->click();
            return d.result();
        });
        open();
        pluginkit::SetModalDriver(before);
        // Catches a button that opened no dialog, in which case the steps never ran, as well as
        // one that opened several.
        EXPECT_EQ(runs, 1);
    }
    // Controls carry their numeric id as object name, so 1245 is looked up as "1245". The type
    // must fit too: findChild gives null for a widget of another class.
    template <class T> static T* In(QDialog& d, int id) { return d.findChild<T*>(QString::number(id)); }
    // The name goes to whichever item the page has selected at that moment, so callers select the
    // schedule or loop first. Typing comes before the click because the button takes the text
    // over.
    static void Rename(PropertySheet& sheet, int page, int edit, int button, const char* name)
    {
        Type(sheet, page, edit, QLatin1String(name));
        OnShown<QAbstractButton>(sheet, page, button)->click();
    }
    static void SetGeneral(PropertySheet& sheet)
    {
        using G = vn36a::CHmrGeneral;
        constexpr int general = page::General;
        OnShown<QAbstractButton>(sheet, general, G::IDC_GMT_REFERENCE)->click();
        // Taking this role is what raises the single message box the test allows;
        // SetThroughTheSheet has the answer ready before the sheet opens.
        OnShown<QAbstractButton>(sheet, general, G::IDC_POWER_MASTER)->click();
        OnShown<QAbstractButton>(sheet, general, G::IDC_CRYSTAL)->click();
        Type(sheet, general, G::IDC_UTC_OFFSET, "-300");
        Type(sheet, general, G::IDC_START_HOUR, "3");
        Type(sheet, general, G::IDC_STOP_HOUR, "1");
        OnShown<QAbstractButton>(sheet, general, G::IDC_DAY_OF_WEEK)->click();
        WithDialog([&] { OnShown<QAbstractButton>(sheet, general, G::IDC_SET_DATES)->click(); },
                   [](QDialog& dates) {
                       // On a list that is not editable, setCurrentText changes nothing when the
                       // text is missing. A renamed entry would therefore show up in the report
                       // comparison and not here.
                       In<QComboBox>(dates, 1245)->setCurrentText("LAST_SUN");
                       In<QComboBox>(dates, 1246)->setCurrentText("March");
                       In<QComboBox>(dates, 1248)->setCurrentText("FIRST_SUN");
                       In<QComboBox>(dates, 1249)->setCurrentText("October");
                   });
    }
    // Control loop 1: a named flexible PID loop on schedule 1 holding the humidity of analog input 1,
    // set through its dialogs.
    static void SetControlLoop(PropertySheet& sheet)
    {
        constexpr int loops = page::ControlLoops;
        auto* loop = On<QComboBox>(sheet, loops, 1003);
        loop->setCurrentIndex(0);
        // Qt emits activated() only for a user's choice, not for setCurrentIndex, so it is emitted
        // by hand to make the page react. The same pair of calls recurs for other lists below.
        emit loop->activated(0);
        OnShown<QAbstractButton>(sheet, loops, 1139)->click();
        Rename(sheet, loops, 1000, 1233, "Humidifier");
        OnShown<QComboBox>(sheet, loops, 1004)->setCurrentIndex(0);
        // Presses a button of the loops page, fills the edits of the dialog it opens from pairs of
        // id and text, and leaves the OK to WithDialog.
        const auto dialog = [&](int button, const std::vector<std::pair<int, const char*>>& typed) {
            WithDialog([&] { OnShown<QPushButton>(sheet, loops, button)->click(); },
                       [&](QDialog& d) {
                           for (const auto& [id, text] : typed)
                               In<QLineEdit>(d, id)->setText(QLatin1String(text));
                       });
        };
        // The main sensor first: the set points are typed in its unit.
        WithDialog([&] { OnShown<QPushButton>(sheet, loops, 1143)->click(); },
                   [](QDialog& io) {
                       auto* main = In<QComboBox>(io, 1126);
                       const int humidity = main->findText("Analog Input 1");
                       // Rejects both -1 for a missing entry and row 0. A failure leaves only this
                       // lambda; WithDialog still presses OK and the loop goes on with its sensor
                       // unchanged.
                       ASSERT_GT(humidity, 0);
                       main->setCurrentIndex(humidity);
                       emit main->activated(humidity);
                   });
        dialog(1173, {{1253, "3.5"}, {1254, "240"}, {1255, "1.5"}, {1256, "4"}, {1257, "6"}});
        dialog(1026, {{1235, "72"}, {1236, "70"}, {1237, "60"}, {1238, "45"}});
        dialog(1036, {{1076, "2"}, {1078, "6"}, {1079, "4"}});
        WithDialog([&] { OnShown<QPushButton>(sheet, loops, 1037)->click(); },
                   [](QDialog& dlc) {
                       In<QLineEdit>(dlc, 1300)->setText("2.5");
                       // Indexes count from 0, so this is the twelfth entry of the list.
                       In<QComboBox>(dlc, 1020)->setCurrentIndex(11);
                   });
    }
    // Peak times and set point, the VAV as a shed load; a digital XNOR logic function.
    static void SetDemandLimitAndLogic(PropertySheet& sheet)
    {
        constexpr int dlc = page::DLC;
        sheet.SetActivePage(dlc);
        auto* grid = OnShown<pluginkit::CSpreadSheet>(sheet, dlc, 1227);
        // Cells to fill, given as column and row: rows 1 and 3 each get a time in columns 1 and 2,
        // and row 2 stays as it was. The last entry, for example, puts "02:15 pm" in column 2 of
        // row 3.
        const struct {
            int col, row;
            const char* time;
        } times[] = {{1, 1, "08:30 am"}, {2, 1, "05:00 pm"}, {1, 3, "10:00 am"}, {2, 3, "02:15 pm"}};
        for (const auto& t : times) {
            // The grid writes to its current cell, so column and row have to be set before the
            // text.
            grid->SetCol(t.col);
            grid->SetRow(t.row);
            grid->SetText(QLatin1String(t.time));
        }
        OnShown<QLineEdit>(sheet, dlc, 1000)->setText("1200");
        auto* load = OnShown<QComboBox>(sheet, dlc, 1020);
        load->setCurrentIndex(1);
        emit load->activated(1);
        OnShown<QAbstractButton>(sheet, dlc, 1070)->click();
        // WithDialog does not fit here, as it runs the same steps on every dialog and expects
        // exactly one. This driver tells the priority dialog by its window title and treats any
        // other as the list of loads.
        const pluginkit::ModalDriver before = pluginkit::SetModalDriver([](QDialog& dialog) -> std::optional<int> {
            if (dialog.windowTitle() == "Select DLC Shed Priority") {
                dialog.findChild<QListWidget*>("1260")->setCurrentRow(4);
            } else {
                auto* available = dialog.findChild<QListWidget*>("1013");
                // value(0) gives null for an empty search result where indexing would be invalid,
                // so a missing name selects nothing.
                available->setCurrentItem(available->findItems(kMappedVav, Qt::MatchExactly).value(0));
                dialog.findChild<QPushButton*>("1026")->click();
            }
            dialog.findChild<QPushButton*>("1")->click();
            return dialog.result();
        });
        OnShown<QPushButton>(sheet, dlc, 1127)->click();
        pluginkit::SetModalDriver(before);

        constexpr int logic = page::LogicFunctions;
        OnShown<QAbstractButton>(sheet, logic, 1288)->click();
        auto* input = OnShown<QComboBox>(sheet, logic, 1292);
        // Picks the second entry by whatever text it shows, which keeps the test independent of
        // that wording.
        Choose(sheet, logic, 1292, input->itemText(1));
        OnShown<QAbstractButton>(sheet, logic, 1344)->click();
    }
    // Analog alarm 1 on the outdoor humidity, routed to the log at priority 2; the general alarm; the
    // VAV mapped.
    static void SetAlarms(PropertySheet& sheet)
    {
        constexpr int alarms = page::Alarms;
        On<QRadioButton>(sheet, alarms, 1234)->click();
        auto* point = OnShown<QComboBox>(sheet, alarms, 1249);
        const int humidity = point->findText("Network OD Humidity");
        // Unlike the sensor list of the control loop, row 0 is a valid place here; only -1, not
        // found, fails. The assertion leaves this function alone, and the caller continues with
        // the pages after it.
        ASSERT_GE(humidity, 0);
        point->setCurrentIndex(humidity);
        emit point->activated(humidity);
        // The limits fall from 80 over 70 and 30 to 20, but the ids do not follow that order: 1244
        // takes 30 and 1243 takes 20.
        const std::pair<int, const char*> limits[] = {{1240, "80"}, {1242, "70"}, {1244, "30"}, {1243, "20"}};
        for (const auto& [id, text] : limits)
            OnShown<QLineEdit>(sheet, alarms, id)->setText(QLatin1String(text));
        OnShown<QComboBox>(sheet, alarms, 1252)->setCurrentIndex(3);
        OnShown<QLineEdit>(sheet, alarms, 1250)->setText("2");
        WithDialog([&] { OnShown<QRadioButton>(sheet, alarms, 1248)->click(); },
                   [](QDialog& general) {
                       In<QLineEdit>(general, 1008)->setText("25");
                       In<QComboBox>(general, 1367)->setCurrentIndex(2);
                       In<QLineEdit>(general, 1251)->setText("4");
                   });
        WithDialog([&] { OnShown<QRadioButton>(sheet, alarms, 1251)->click(); },
                   [](QDialog& mapping) {
                       auto* unallocated = In<QListWidget>(mapping, 1235);
                       unallocated->setCurrentItem(unallocated->findItems(kMappedVav, Qt::MatchExactly).value(0));
                       In<QComboBox>(mapping, 1010)->setCurrentIndex(2);
                       In<QLineEdit>(mapping, 1250)->setText("3");
                       In<QPushButton>(mapping, 1236)->click();
                   });
    }
    void SetThroughTheSheet()
    {
        // The answer must be set before Show, because the question comes up while the sheet is
        // running.
        messages().answer(platform::IDYES);
        Show([](PropertySheet& sheet) {
            SetGeneral(sheet);
            Rename(sheet, page::Schedules, 1235, 1233, "Office");
            // Schedule 2: Monday's first event 07:30 occupied.
            auto* selector = On<QComboBox>(sheet, page::Schedules, 1137);
            selector->setCurrentIndex(1);
            // The page is told of the new selection through its command handler. Without this the
            // next Rename could still act on schedule 1 and overwrite "Office".
            sheet.GetPage(page::Schedules)->OnCommand(1137, pluginkit::SEL_CHANGE);
            // The start/stop loop further down chooses its schedule by this name, so the renaming
            // has to come first.
            Rename(sheet, page::Schedules, 1235, 1233, "Night");
            pluginkit::CQENSchedule schedule;
            schedule.Attach(On<QWidget>(sheet, page::Schedules, 1051));
            QString image = schedule.GetWholeSchedule(0);
            // The image is hex text. Position 46 lies past 10 leading digits and the 36 of the day
            // before Monday. Six digits are three bytes: 07 is the hour, 1e is 30 minutes and 00
            // is occupied. Replacing six by six keeps the image's length.
            image.replace(10 + 36, 6, "071e00");
            schedule.SetWholeSchedule(image, 0);
            // The image was written by code and not by a user's edit, so the page is marked as
            // changed explicitly.
            sheet.GetPage(page::Schedules)->SetModified(true);

            Choose(sheet, page::AnalogInputs, 1094, "Voltage");
            Choose(sheet, page::AnalogInputs, 1363, "Hum_S4420C");
            OnShown<QRadioButton>(sheet, page::AnalogInputs, 1025)->click();
            Choose(sheet, page::AnalogOutputs, 1118, "Modulated");
            Type(sheet, page::AnalogOutputs, 1218, "5.5");
            auto* inputs = OnShown<QComboBox>(sheet, page::DigitalInputs, 1003);
            Choose(sheet, page::DigitalInputs, 1003, inputs->itemText(1));
            Choose(sheet, page::DigitalInputs, 1116, "Counter");
            OnShown<QRadioButton>(sheet, page::DigitalInputs, 1122)->click();
            auto* outputs = OnShown<QComboBox>(sheet, page::DigitalOutputs, 1003);
            Choose(sheet, page::DigitalOutputs, 1003, outputs->itemText(1));
            // Set before the start/stop loop, which takes Digital Output 2 as its output.
            Choose(sheet, page::DigitalOutputs, 1117, "Digital");
            Choose(sheet, page::DigitalOutputs, 1003, outputs->itemText(2));
            Choose(sheet, page::DigitalOutputs, 1117, "Pulse_Width_Modulated");
            Type(sheet, page::DigitalOutputs, 1107, "25.6");
            Type(sheet, page::DigitalOutputs, 1221, "0.7");

            // Start/stop loop 1, named: times, override priority, schedule, demand-limit load and output.
            sheet.SetActivePage(page::StartStopLoops);
            Rename(sheet, page::StartStopLoops, 1000, 1026, "Exhaust fan");
            Type(sheet, page::StartStopLoops, 1228, "120");
            Type(sheet, page::StartStopLoops, 1226, "3");
            Choose(sheet, page::StartStopLoops, 1007, "Last_One_Wins");
            Choose(sheet, page::StartStopLoops, 1027, "4");
            Choose(sheet, page::StartStopLoops, 1009, "Night");
            Choose(sheet, page::StartStopLoops, 1006, "Digital Output 2");

            // Trend 1: a delta trend of 200 samples on the outdoor temperature.
            auto* trendPoint = OnShown<QComboBox>(sheet, page::Trends, 1339);
            const int outdoor = trendPoint->findText(vn36a::kNetworkOdAirTemp);
            trendPoint->setCurrentIndex(outdoor);
            emit trendPoint->activated(outdoor);
            OnShown<QAbstractButton>(sheet, page::Trends, 1041)->click();
            OnShown<QLineEdit>(sheet, page::Trends, 1342)->setText("200");
            OnShown<QLineEdit>(sheet, page::Trends, 1343)->setText("0.5");

            // Run time 1 on the first point its list offers.
            for (const int id : {1356, 1364}) {
                auto* runtime = OnShown<QComboBox>(sheet, page::RunTimes, id);
                // List 1356 chooses the run time and 1364 its point, so the order of the ids
                // matters. Index 0 is run time 1; in the point list the first point stands at
                // index 1.
                const int index = id == 1356 ? 0 : 1;
                runtime->setCurrentIndex(index);
                emit runtime->activated(index);
            }

            // Exception 1: 24 to 26 December 2030, for schedules 1 and 2.
            On<QAbstractButton>(sheet, page::Exceptions, 1242)->click();
            // Keeps the driver the sheet was running with. It must return after the dates are set,
            // or later dialogs would meet steps that look for calendars they do not have.
            const pluginkit::ModalDriver sheetDriver = pluginkit::SetModalDriver([](QDialog& dates) -> std::optional<int> {
                dates.findChild<pluginkit::CMsacal70*>("1109")->SetDate(24, 12, 2030);
                dates.findChild<pluginkit::CMsacal70*>("1111")->SetDate(26, 12, 2030);
                dates.findChild<QPushButton*>("1")->click();
                return dates.result();
            });
            On<QAbstractButton>(sheet, page::Exceptions, 1241)->click();
            pluginkit::SetModalDriver(sheetDriver);
            On<QAbstractButton>(sheet, page::Exceptions, 1251)->click();
            On<QAbstractButton>(sheet, page::Exceptions, 1252)->click();

            // The VAV driven by schedule 2.
            auto* unscheduled = On<QListWidget>(sheet, page::ScheduleAssign, 1013);
            // The list is searched for the exact name, and the dialog opened next applies to the
            // item selected here. Its row 1 is schedule 2.
            unscheduled->setCurrentItem(unscheduled->findItems(kMappedVav, Qt::MatchExactly).value(0));
            WithDialog([&] { OnShown<QPushButton>(sheet, page::ScheduleAssign, 1026)->click(); },
                       [](QDialog& pick) { In<QListWidget>(pick, 1260)->setCurrentRow(1); });

            // Follows the analog input page, since the loop's main sensor is the humidity input
            // configured there.
            SetControlLoop(sheet);
            SetDemandLimitAndLogic(sheet);
            SetAlarms(sheet);
            // Bypass log 2 on the fan coil unit.
            auto* bypassLogs = OnShown<QComboBox>(sheet, page::BypassLog, 1025);
            // Index 1 is log 2; it has to be current before the controller is chosen for it.
            bypassLogs->setCurrentIndex(1);
            emit bypassLogs->activated(1);
            Choose(sheet, page::BypassLog, 1027, QLatin1String(kBypassedFcu));
            // Dial out to a local workstation.
            OnShown<QAbstractButton>(sheet, page::Dialing, vn36a::CHmrDialGenInfo::IDC_NONE)->click();
            OnShown<QAbstractButton>(sheet, page::Dialing, vn36a::CHmrDialGenInfo::IDC_LOCAL)->click();
            // Ends the modal run of the sheet, so it stays the last step in this lambda.
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        // The one question: taking the power master role, answered yes.
        ASSERT_EQ(messages().texts().size(), 1) << messages().texts().join('\n').toStdString();
        ASSERT_TRUE(messages().texts().front().startsWith("Selecting this option shall delete all the power master"));
    }
    // Returns a value, so it cannot use the ASSERT macros, which need a void function. It records
    // failures with EXPECT and returns an empty array when the file cannot be opened.
    QByteArray DocumentProject()
    {
        const QString network = m_network->GetName();
        // The building manager alone: the VAV its alarms map documents itself.
        DocumentSelection selection{{network, QStringList{QLatin1String(kName)}}};
        const QString path = m_dir.file(QStringLiteral("report.txt"));
        FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
        EXPECT_NE(file, nullptr);
        if (!file)
            return {};
        EXPECT_EQ(Current()->WriteControllerSections(file, selection), 1);
        // Closing flushes the buffered output; reading before it could miss the end of the report.
        std::fclose(file);
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
};

TEST_F(DocumentEndToEnd, DocumentProjectWritesTheStoredSummary)
{
    // A fatal failure inside this call does not stop the test body, so the report may then differ
    // as a consequence.
    SetThroughTheSheet();
    // The host loads the shipped module for the documentation, not the sheet's stand-ins.
    m_plugins.reset();
    // Drops the power master question, so the count below covers the documentation run alone.
    messages().clear();
    const QByteArray report = DocumentProject();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();

    QFile stored(testsupport::sourcePath(QStringLiteral("plugins/vn36a/e2e/expected/DocumentedVN36A.txt")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The stored summary does not contain the heading with the network's name, so it is put in
    // front from the fixture's network.
    const QByteArray expected = "\n\n " + m_network->GetName().toUtf8() + "\n" + stored.readAll();
    const QList<QByteArray> got = Sections(report), want = Sections(expected);
    // Only indexes present in both lists are compared. A missing or extra section is caught by the
    // size check after the loop.
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "section " << i;
    EXPECT_EQ(got.size(), want.size());
}

} // namespace
