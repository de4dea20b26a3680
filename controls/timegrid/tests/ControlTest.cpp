// The control object: its window, the schedule string in and out, properties, the property stream,
// calls by dispatch id and creation by class identifier.
#include "CSpreadSheet.h"
#include "ControlRegistry.h"
#include "DispatchControl.h"
#include "QENScheduleIds.h"
#include "TimegridFixture.h"
#include "TimegridIds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace timegrid;
using namespace tgtest;

// Five header bytes in hex: two leading bytes, then 03 special days, 02 temp days and 06 events a
// day. Seven weekdays plus three special days make ten rows, so sixty cells follow this header.
const QString DefaultHeader = QStringLiteral("0000030206");
// One cell in the general form: hour, minute and state code, a byte each. Code 00 is Occupied, 01
// is Unoccupied, and ff stands for no state.
const QString EmptyCell = QStringLiteral("0000ff");
const QString CorruptedData =
    QStringLiteral("Data passed is either invalid or corrupted, Unable to display the schedule information.");

// Reads a title through the sheet's current cell, which it moves. Row 0 holds the column titles
// and column 0 the row titles.
QString headerText(const HostedControl& host, int row, int col)
{
    pluginkit::CSpreadSheet* sheet = host.grid()->Grid();
    sheet->SetCol(col);
    sheet->SetRow(row);
    return sheet->Text();
}

// The schedule can be used only once the control has a parent. Before that the calls fail quietly,
// with an empty string, 0 or -1; setParent alone, without show, makes them work.
TEST(ScheduleControl, TheScheduleNeedsTheWindowThatAParentGives)
{
    QWidget dialog;
    CQENScheduleCtrl control;
    EXPECT_EQ(control.size(), QSize(400, 220));
    EXPECT_FALSE(control.HasWindow());
    EXPECT_EQ(control.GetWholeSchedule(0), "");
    EXPECT_EQ(control.SetState(1, 1, 1, 1, 1), 0);
    EXPECT_EQ(control.GetState(1, 1), -1);

    control.setParent(&dialog);
    ASSERT_TRUE(control.HasWindow());
    EXPECT_EQ(control.GetWholeSchedule(0), DefaultHeader + repeat(EmptyCell, 60));
    EXPECT_EQ(control.SetState(1, 1, 1, 1, 1), 1);
    EXPECT_EQ(control.GetState(1, 1), 1);

    control.show();
    dialog.show();
    control.resize(150, 60);
    EXPECT_EQ(control.GridDialog()->size(), QSize(200, 100)) << "the grid dialog keeps its least size";
    control.resize(500, 300);
    EXPECT_EQ(control.GridDialog()->size(), QSize(500, 300));
}

TEST(ScheduleControl, TheHostsSchedulesComeBackAsTheyWentIn)
{
    for (const HostSettings& settings : {VN36A, K2410, M5100}) {
        HostedControl host(settings);
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(settings.host) + " seed " + std::to_string(seed));
            const QString schedule = wellFormedSchedule(settings, seed);
            ASSERT_EQ(schedule.size(), settings.digits);
            EXPECT_EQ(host->SetWholeSchedule(schedule, 0), 1);
            EXPECT_EQ(host->GetWholeSchedule(0), schedule);
        }
    }
}

TEST(ScheduleControl, LoadedEventsShowTheirTimeOnTheStateColour)
{
    HostedControl host;
    // Hex 061e00 is hour 6, minute 30, code 0. The next two cells have valid times but the codes
    // 09 and ff, so the load drops their times too.
    const QString schedule = DefaultHeader + QStringLiteral("061e00") + QStringLiteral("0a0009") +
                             QStringLiteral("0b00ff") + repeat(EmptyCell, 57);
    ASSERT_EQ(host->SetWholeSchedule(schedule, 0), 1);
    EXPECT_EQ(host.text(1, 1), "06:30");
    EXPECT_EQ(host.cells()->BackColor(1, 1), QColor(0, 255, 0));
    EXPECT_EQ(host->GetState(1, 1), 1);
    for (int col : {2, 3}) {
        EXPECT_EQ(host.text(1, col), "") << "code 09 and ff are no states";
        EXPECT_EQ(host.cells()->BackColor(1, col), QColor(192, 192, 192));
        EXPECT_EQ(host->GetState(1, col), 0);
    }
    host->SetnTimeFormat(0);
    host->SetWholeSchedule(schedule, 0);
    EXPECT_EQ(host.text(1, 1), "06:30 am");
    EXPECT_EQ(host->GetWholeSchedule(0), DefaultHeader + QStringLiteral("061e00") + repeat(EmptyCell, 59));
}

TEST(ScheduleControl, K2410RowsHoldTheirEventsLastFirst)
{
    HostedControl host(K2410);
    // Row 1: column 4, 3, 2, 1; minute of the day and state code packed in two bytes.
    const QString row1 = QStringLiteral("0007") + QStringLiteral("0007") + QStringLiteral("0c01") + QStringLiteral("2c23");
    const QString schedule = QStringLiteral("0000010004") + row1 + repeat(QStringLiteral("0007"), 28);
    ASSERT_EQ(host->SetWholeSchedule(schedule, 0), 1);
    EXPECT_EQ(host.text(1, 1), "05:00");
    EXPECT_EQ(host->GetState(1, 1), Standby);
    EXPECT_EQ(host.text(1, 2), "00:12");
    EXPECT_EQ(host->GetState(1, 2), Unoccupied);
    EXPECT_EQ(host->GetState(1, 3), Unconfigured);
    EXPECT_EQ(host->GetWholeSchedule(0), schedule);
    // A short string: what is missing reads as no event.
    host->SetWholeSchedule(QStringLiteral("0000010004") + QStringLiteral("0007000c") + QStringLiteral("2"), 0);
    EXPECT_EQ(host->GetState(1, 3), Unconfigured);
    EXPECT_EQ(host.text(1, 3), "");
    EXPECT_EQ(host->GetState(1, 1), Unconfigured);
}

TEST(ScheduleControl, SetWholeScheduleRefusesWhatItCannotLoad)
{
    HostedControl host;
    const QString before = host->GetWholeSchedule(0);
    // With 1 as the second argument, and for an empty string, the call returns 0 without a
    // message. Four digits are too few for the ten-digit header, and that does bring the message.
    // None of the three touches the loaded schedule.
    EXPECT_EQ(host->SetWholeSchedule(DefaultHeader + QStringLiteral("061e00"), 1), 0);
    EXPECT_EQ(host->SetWholeSchedule(QString(), 0), 0);
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_EQ(host->SetWholeSchedule(QStringLiteral("0000"), 0), 0);
    EXPECT_EQ(shownMessages(), QStringList{CorruptedData});
    EXPECT_EQ(host->GetWholeSchedule(0), before);

    // Header bytes 2 to 4 give the shape, clamped; the header returned tells that shape.
    testsupport::messages().clear();
    // 05, 04 and 09 are cut to 3, 2 and 6. The two leading bytes ab12 come back as they went in,
    // and the single cell given is followed by 59 empty ones.
    EXPECT_EQ(host->SetWholeSchedule(QStringLiteral("ab12050409") + QStringLiteral("061e00"), 0), 1);
    EXPECT_EQ(host->GetnSpecDays(), 3);
    EXPECT_EQ(host->GetnTempDays(), 2);
    EXPECT_EQ(host->GetnEvents(), 6);
    EXPECT_EQ(host->GetWholeSchedule(0), QStringLiteral("ab12030206") + QStringLiteral("061e00") + repeat(EmptyCell, 59));
    EXPECT_TRUE(shownMessages().isEmpty());

    // No events: told, and loaded all the same.
    EXPECT_EQ(host->SetWholeSchedule(QStringLiteral("0000020000"), 0), 1);
    EXPECT_EQ(shownMessages(), QStringList{CorruptedData});
    EXPECT_EQ(host->GetnEvents(), 0);
    EXPECT_EQ(host->GetWholeSchedule(0), "0000020000");
}

TEST(ScheduleControl, PropertiesAreClampedAndRewriteTheHeader)
{
    HostedControl host;
    host->SetWholeSchedule(QStringLiteral("ab12030206") + QStringLiteral("061e00"), 0);
    host->SetnEvents(9);
    EXPECT_EQ(host->GetnEvents(), 6);
    host->SetnStates(-1);
    EXPECT_EQ(host->GetnStates(), 0);
    host->SetnStates(4);
    // SetNoOfStates returns the count it replaces, not the new one: 4 when 3 is set, then 3 when 8
    // is cut to 5.
    EXPECT_EQ(host->SetNoOfStates(3), 4);
    EXPECT_EQ(host->GetnStates(), 3);
    EXPECT_EQ(host->SetNoOfStates(8), 3);
    EXPECT_EQ(host->GetnStates(), 5);
    EXPECT_TRUE(host->IsModified());

    // Changing the shape writes a fresh header, so ab12 becomes 0000, while the loaded event
    // stays. Eight rows of six give 48 cells: the one loaded and 47 empty ones.
    host->SetnSpecDays(1);
    const QString schedule = host->GetWholeSchedule(0);
    EXPECT_EQ(schedule.left(10), "0000010206");
    EXPECT_EQ(schedule, QStringLiteral("0000010206") + QStringLiteral("061e00") + repeat(EmptyCell, 47));
    EXPECT_EQ(host.grid()->Grid()->RowCount(), 8);

    for (const auto& [row, col] : {std::pair{11, 1}, {1, 0}, {1, 7}, {9, 1}, {0, 1}})
        EXPECT_EQ(host->GetState(short(row), short(col)), -1) << row << "," << col;
}

// The byte form carries one character for each byte of the hex string and stops at a 00 byte, so
// it can be shorter than the stored schedule.
TEST(ScheduleControl, ByteFormEndsAtTheFirstZeroByte)
{
    HostedControl host;
    EXPECT_EQ(host->GetScheduleInByteForm(), "") << "the default string starts with a zero byte";
    EXPECT_EQ(host->SetScheduleFromByteString(QStringLiteral("AB") + QChar(0xe9)), 1);
    EXPECT_EQ(host.grid()->StoredString(), "4142e9");
    EXPECT_EQ(host->GetScheduleInByteForm(), QStringLiteral("AB") + QChar(0xe9));
    // 600 characters would need 1200 hex digits; the stored string ends at 1024, which is 512
    // characters.
    host->SetScheduleFromByteString(QString(600, QLatin1Char('A')));
    EXPECT_EQ(host.grid()->StoredString().size(), 1024);
    host.grid()->SetStoredString(QStringLiteral("414200zz43"));
    EXPECT_EQ(host->GetScheduleInByteForm(), "AB");
    // The header of such a string is completed from the shape when the schedule is read.
    host->SetScheduleFromByteString(QStringLiteral("A"));
    EXPECT_EQ(host->GetWholeSchedule(0).left(10), "4100030206");
}

// The stream is 36 bytes, low byte first: a version in bytes 0 to 3, the extent in 4 to 11, then
// twelve 16-bit values. Changing their order would put the values of stored streams into the wrong
// properties.
TEST(ScheduleControl, PropertyStreamRoundTripsExactly)
{
    CQENScheduleCtrl first;
    const QByteArray defaults = first.SaveProperties();
    ASSERT_EQ(defaults.size(), 36);
    EXPECT_EQ(defaults.left(4), QByteArray::fromHex("01000000"));
    EXPECT_EQ(defaults.mid(12), QByteArray::fromHex("0100" "0000" "0300" "0600" "0400" "0200" "0000" "0000" "0000"
                                                    "0900" "0000" "0000"));
    applySettings(first, VN36A);
    const QByteArray vn36a = first.SaveProperties();
    EXPECT_EQ(vn36a.mid(12), QByteArray::fromHex("0100" "0000" "0300" "0600" "0400" "0200" "0000" "0100" "0000"
                                                 "0800" "0300" "0b00"));

    HostedControl host;
    ASSERT_TRUE(host->LoadProperties(vn36a));
    EXPECT_EQ(host->GetColWidth(), 8);
    EXPECT_EQ(host->GetAutoOrganize(), 1);
    EXPECT_EQ(host->SaveProperties(), vn36a);
    QByteArray extent = vn36a;
    // Bytes 4 to 11 are width and height as 32-bit numbers, so a0280000 is 0x28a0.
    extent.replace(4, 8, QByteArray::fromHex("a0280000" "b4140000"));
    ASSERT_TRUE(host->LoadProperties(extent));
    EXPECT_EQ(host->SaveProperties(), extent);
    EXPECT_EQ(host->Extent(), QSize(0x28a0, 0x14b4));

    const QByteArray k2410 = [] {
        CQENScheduleCtrl control;
        applySettings(control, K2410);
        return control.SaveProperties();
    }();
    QByteArray otherVersion = k2410;
    // Byte 2 lies in the upper half of the version number, so a 1 there makes it 0x00010001. The
    // version must not be judged by its low byte alone.
    otherVersion[2] = 1;
    EXPECT_FALSE(host->LoadProperties(otherVersion));
    EXPECT_FALSE(host->LoadProperties(k2410.left(35)));
    EXPECT_EQ(host->SaveProperties(), extent) << "a refused stream changes nothing";
    ASSERT_TRUE(host->LoadProperties(k2410));
    EXPECT_EQ(host->GetScheduleType(), 2);
    EXPECT_EQ(host->GetWholeSchedule(0), QStringLiteral("0000010004") + repeat(QStringLiteral("0007"), 32));
}

TEST(ScheduleControl, HostsCallByDispatchId)
{
    namespace id = pluginkit::qenscheduledispid;
    HostedControl host;
    const QString schedule = DefaultHeader + QStringLiteral("061e00") + repeat(EmptyCell, 59);
    // Arguments come as a list; for a property id an empty list reads the value and one argument
    // writes it.
    const auto call = [&host](int dispId, const QVariantList& args) {
        QVariant result;
        EXPECT_TRUE(host->Invoke(dispId, args, &result)) << dispId;
        return result;
    };
    EXPECT_EQ(call(id::SetWholeSchedule, {schedule, 0}).toInt(), 1);
    EXPECT_EQ(call(id::GetWholeSchedule, {0}).toString(), schedule);
    EXPECT_EQ(call(id::GetState, {1, 1}).toInt(), 1);
    EXPECT_EQ(call(id::SetNoOfStates, {3}).toInt(), 4);
    EXPECT_EQ(call(id::nStates, {}).toInt(), 3);
    call(id::nEvents, {9});
    EXPECT_EQ(call(id::nEvents, {}).toInt(), 6);
    call(id::ColWidth, {12});
    EXPECT_EQ(host->GetColWidth(), 12);
    EXPECT_EQ(call(id::SetState, {-1, -1, 0, 0, 1}).toInt(), 1);
    EXPECT_EQ(host->GetState(10, 6), 1);
    EXPECT_FALSE(host->Invoke(99, {}));
    EXPECT_FALSE(host->Invoke(id::SetState, {1, 1})) << "too few arguments";
    EXPECT_EQ(platform::dispatchOf(host.control), static_cast<platform::DispatchControl*>(host.control));
    // The properties under their own names.
    EXPECT_EQ(host->property("nTimeFormat").toInt(), 1);
    host->setProperty("nTempDays", 5);
    EXPECT_EQ(host->GetnTempDays(), 2);
}

TEST(ScheduleControl, CreatedByClassIdAndProgramIdInADialog)
{
    QWidget dialog;
    // The last spelling is a class identifier in lower case without braces; it must lead to the
    // same control.
    for (const char* classId : {pluginkit::QENScheduleClassId, pluginkit::QENScheduleProgId,
                                "5d27002c-ec3c-11d3-ace2-00c04f72c07b"}) {
        SCOPED_TRACE(classId);
        QObject* made = platform::createControl(QString::fromLatin1(classId), &dialog);
        auto* control = qobject_cast<CQENScheduleCtrl*>(made);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parent(), &dialog);
        EXPECT_EQ(control->size(), QSize(400, 220));
        EXPECT_EQ(control->GetWholeSchedule(0), DefaultHeader + repeat(EmptyCell, 60));
        delete control;
    }
    // The control needs a widget as its parent; for a plain QObject the result is null.
    QObject notAWidget;
    EXPECT_EQ(platform::createControl(QString::fromLatin1(pluginkit::QENScheduleClassId), &notAWidget), nullptr);
}

// Controls may die in any order. Newest() has to fall back to an older one that still lives, and
// to null at the end, which a single pointer to the last one made could not do.
TEST(ScheduleControl, TheNewestControlIsAlwaysOneAlive)
{
    auto first = std::make_unique<CQENScheduleCtrl>();
    auto second = std::make_unique<CQENScheduleCtrl>();
    auto third = std::make_unique<CQENScheduleCtrl>();
    EXPECT_EQ(CQENScheduleCtrl::Newest(), third.get());
    third.reset();
    EXPECT_EQ(CQENScheduleCtrl::Newest(), second.get());
    first.reset();
    EXPECT_EQ(CQENScheduleCtrl::Newest(), second.get());
    second.reset();
    EXPECT_EQ(CQENScheduleCtrl::Newest(), nullptr);
}

// Row titles set through one control reach open and later controls, the K2410 one included. Column
// titles are shared too, but the K2410 type shows its own instead.
TEST(ScheduleControl, TitlesAreSharedByEveryControl)
{
    HostedControl general;
    HostedControl k2410(K2410, {540, 220});
    EXPECT_EQ(headerText(k2410, 8, 0), "Hol");
    EXPECT_EQ(headerText(k2410, 0, 1), "Occ 1");
    EXPECT_EQ(headerText(general, 0, 1), "Event1");

    general->SetRowTitle(2, QStringLiteral("Monday"));
    general->SetColTitle(1, QStringLiteral("First"));
    general->SetRowTitle(11, QStringLiteral("ignored"));
    general->SetColTitle(0, QStringLiteral("ignored"));
    general->SetTempRowTitle(1, QStringLiteral("Holiday A"));
    HostedControl later;
    for (const HostedControl* host : {&general, &later})
        EXPECT_EQ(headerText(*host, 2, 0), "Monday");
    EXPECT_EQ(headerText(k2410, 2, 0), "Monday");
    EXPECT_EQ(headerText(later, 0, 1), "First");
    EXPECT_EQ(headerText(k2410, 0, 1), "Occ 1") << "the K2410 titles stay";
    EXPECT_EQ(headerText(general, 10, 0), "Sp3");

    // The titles outlive these controls, so they are put back by hand; otherwise later tests in
    // the same process would see Monday. The checks above are EXPECT, not ASSERT, so this runs
    // even after one has failed.
    general->SetRowTitle(2, QStringLiteral("Mon"));
    general->SetColTitle(1, QStringLiteral("Event1"));
    general->SetTempRowTitle(1, QStringLiteral("Temp1"));
}

TEST(ScheduleControl, AboutBox)
{
    HostedControl host;
    QString title, text;
    // The handler has to be set before Invoke, because the click on OK that closes the modal box
    // comes from inside it.
    whenModal([&](QWidget* about) {
        title = about->windowTitle();
        text = about->findChild<QLabel*>()->text();
        child<QPushButton>(about, IDOK)->click();
    });
    EXPECT_TRUE(host->Invoke(pluginkit::qenscheduledispid::AboutBox, {}));
    EXPECT_EQ(title, "About QENSchedule Control");
    EXPECT_EQ(text, "QENSchedule Control, Version 1.0");
}

TEST(ScheduleControl, PropertyPageEditsTheProperties)
{
    HostedControl host;
    EXPECT_FALSE(host->DoVerb(1));
    QStringList shown;
    whenModal([&](QWidget* sheet) {
        for (int id : {IDC_SPEC_DAYS, IDC_TEMP_DAYS, IDC_EVENTS, IDC_STATES, IDC_COL_WIDTH, IDC_ROW_HEIGHT})
            shown << child<QLineEdit>(sheet, id)->text();
        child<QLineEdit>(sheet, IDC_COL_WIDTH)->setText(QStringLiteral("17"));
        // 17 is outside 8 to 16, so this click must bring a message and leave the page open; the
        // next lines go on with the same page.
        child<QPushButton>(sheet, 1)->click();
        shown << testsupport::messages().lastText();
        child<QLineEdit>(sheet, IDC_COL_WIDTH)->setText(QStringLiteral("12"));
        child<QLineEdit>(sheet, IDC_EVENTS)->setText(QStringLiteral("4"));
        sheet->findChild<QWidget*>(QString::number(IDC_TYPE_K2410))->setProperty("checked", true);
        child<QPushButton>(sheet, 1)->click();
    });
    EXPECT_TRUE(host->DoVerb(VerbProperties));
    EXPECT_EQ(shown, (QStringList{"3", "2", "6", "4", "9", "0", "Col Width: Please enter an integer between 8 and 16."}));
    EXPECT_EQ(host->GetColWidth(), 12);
    EXPECT_EQ(host->GetnEvents(), 4);
    EXPECT_EQ(host->GetScheduleType(), 2);
    // The page left the days at 3 and 2, so there are ten rows of four events, in the two-byte
    // cells of the chosen type.
    EXPECT_EQ(host->GetWholeSchedule(0), QStringLiteral("0000030204") + repeat(QStringLiteral("0007"), 40));
}

} // namespace
