// The Exceptions / Holidays page through the shipped module, with its date dialogs and name list:
// what an entry stores, how it is shown again, Cancel, the names of unconfigured entries and names
// refused.
#include "CMsacal70.h"
#include "ExceptionTable.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using pluginkit::PropertySheet;
using vn36a::ExceptionEntry;
constexpr int kPage = vn36a::page::Exceptions;
// The order of the ids is the order of the bits in the stored schedules byte: 1252 is bit 1 (0x02)
// and 1253 is bit 2 (0x04).
constexpr int kChecks[8] = {1251, 1252, 1253, 1041, 1042, 1043, 1044, 1045};

// Entries count from 0 throughout, both in the name list and in the stored table. Tests that need
// existing entries store them before Show, so that the page opens with them.
class ExceptionsPageTest : public HmrSheetTest {
protected:
    // Decodes the saved hex text and not an image in memory, so it shows what the sheet has really
    // stored.
    ExceptionEntry Stored(int n)
    {
        return vn36a::ReadException(pluginkit::CConfigImage::FromHex(ctype::VN36A, pluginkit::ImageKind::FV,
                                                                     vn36a::kExceptionsFV, FV(vn36a::kExceptionsFV)),
                                    n);
    }
    // The variable holds the whole table, so all entries are read, the given ones replaced and
    // everything written back. Entries not named in the map keep their values.
    void StoreEntries(const std::map<int, ExceptionEntry>& entries)
    {
        pluginkit::CConfigImage image = context().FV(vn36a::kExceptionsFV);
        vn36a::ExceptionEntries all = vn36a::ReadExceptions(image);
        for (const auto& [n, entry] : entries)
            all[n] = entry;
        ASSERT_TRUE(vn36a::WriteExceptions(image, all));
        ASSERT_TRUE(StoreFV(vn36a::kExceptionsFV, image.Hex()));
    }
    // The module's own classes are not the test program's: reach its widgets by their Qt classes.
    static QComboBox* Names(PropertySheet& sheet) { return On<QComboBox>(sheet, kPage, 1254); }
    static void Pick(PropertySheet& sheet, int entry)
    {
        QComboBox* combo = Names(sheet);
        combo->setCurrentIndex(entry);
        // Changing the index by code does not emit activated, so it is sent by hand. It is what
        // makes the page take over the entry being left and show the new one.
        emit combo->activated(entry);
    }
    static void Click(PropertySheet& sheet, int id) { On<QAbstractButton>(sheet, kPage, id)->click(); }
    static QString Text(PropertySheet& sheet, int id) { return On<QLabel>(sheet, kPage, id)->text(); }
    static bool Checked(PropertySheet& sheet, int id) { return On<QAbstractButton>(sheet, kPage, id)->isChecked(); }
    // "Set Start/Stop Dates" with the dialog it opens worked by onDialog, then OK (or Cancel).
    static void SetDates(PropertySheet& sheet, const std::function<void(QDialog&)>& onDialog, bool ok = true)
    {
        // Replaces the driver that runs the sheet for the length of one dialog. The previous one
        // is put back after the click, which returns only when the dialog has ended.
        const pluginkit::ModalDriver sheetDriver = pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            onDialog(shown);
            shown.findChild<QPushButton*>(QString::number(ok ? 1 : 2))->click();
            return shown.result();
        });
        Click(sheet, 1241);
        pluginkit::SetModalDriver(sheetDriver);
    }
    static void Calendar(QDialog& dialog, int id, int day, int month, int year)
    {
        dialog.findChild<pluginkit::CMsacal70*>(QString::number(id))->SetDate(short(day), short(month), short(year));
    }
    static void Choose(QDialog& dialog, int id, const char* text)
    {
        dialog.findChild<QComboBox*>(QString::number(id))->setCurrentText(QString::fromLatin1(text));
    }
};

TEST_F(ExceptionsPageTest, ADateExceptionAcrossTheCenturyIsStoredWithTheHeader)
{
    QString start, stop;
    bool dateChecked = false, applyAfterRadio = false;
    Show([&](PropertySheet& sheet) {
        EXPECT_TRUE(Checked(sheet, 1057)) << "a new entry is unconfigured";
        EXPECT_FALSE(On<QWidget>(sheet, kPage, 1241)->isEnabled());
        Click(sheet, 1242);
        applyAfterRadio = sheet.IsApplyEnabled();
        EXPECT_TRUE(On<QWidget>(sheet, kPage, 1241)->isEnabled());
        SetDates(sheet, [](QDialog& dialog) {
            Calendar(dialog, 1109, 31, 12, 1999);
            Calendar(dialog, 1111, 2, 1, 2000);
        });
        // Copied out while the sheet is open, since its labels can only be read inside Show.
        start = Text(sheet, 1239);
        stop = Text(sheet, 1240);
        dateChecked = Checked(sheet, 1242);
        Click(sheet, 1252);
        On<QComboBox>(sheet, kPage, 1255)->setCurrentIndex(7);
        // The index was set by code, so the page is told of the new selection through the same
        // command handler that a choice in the list would reach.
        sheet.GetPage(kPage)->OnCommand(1255, pluginkit::SEL_CHANGE);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_TRUE(applyAfterRadio);
    EXPECT_EQ(start, "31  ,  December,  1999");
    EXPECT_EQ(stop, "2  ,  January,  2000");
    EXPECT_TRUE(dateChecked);
    // In order: start day, month and year code, stop day, month and year code, the schedules byte,
    // and the choice from list 1255. Year codes 99 and 0 are 1999 and 2000, and 0x02 is the one
    // box checked, 1252.
    EXPECT_EQ(Stored(0), (ExceptionEntry{31, 12, 99, 2, 1, 0, 0x02, 7}));
    const QString fv = FV(vn36a::kExceptionsFV).toLower();
    EXPECT_EQ(fv.left(4), "1401") << "20 exceptions, list size 1";
}

TEST_F(ExceptionsPageTest, RecurringDatesStoreEveryYearAndShowAgainByTheirDays)
{
    QStringList formatsAfterSwitching;
    Show([&](PropertySheet& sheet) {
        // Entry 0 is made as a recurring date but given weekday codes at both ends. The stored
        // entry has no field for the mode, so it must show as "Day of Week of Month" when it is
        // picked again.
        Click(sheet, 1244);
        SetDates(sheet, [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Select Start/Stop Recurring Dates");
            Choose(dialog, 1245, "LAST_TUE");
            Choose(dialog, 1246, "March");
            Choose(dialog, 1248, "LAST_TUE");
            Choose(dialog, 1249, "March");
        });
        Pick(sheet, 1);
        Click(sheet, 1244);
        SetDates(sheet, [](QDialog& dialog) {
            Choose(dialog, 1245, "24");
            Choose(dialog, 1246, "December");
            Choose(dialog, 1248, "26");
            Choose(dialog, 1249, "December");
        });
        Pick(sheet, 2);
        Click(sheet, 1243);
        SetDates(sheet, [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Select Start/Stop Day Of Week Of the Month");
            Choose(dialog, 1245, "FIRST_MON");
            Choose(dialog, 1246, "September");
            Choose(dialog, 1248, "FIRST_MON");
            Choose(dialog, 1249, "September");
        });
        // The text of each checked radio button is collected, so three texts for three entries
        // also prove that one button is checked per entry.
        for (int entry : {0, 1, 2}) {
            Pick(sheet, entry);
            for (int id : {1242, 1243, 1244, 1057})
                if (Checked(sheet, id))
                    formatsAfterSwitching << On<QAbstractButton>(sheet, kPage, id)->text();
        }
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(formatsAfterSwitching, QStringList({"Day of Week of Month", "Recurring Date", "Day of Week of Month"}));
    // 70 is LAST_TUE and 34, in entry 2, is FIRST_MON. Year code 100 means every year and is set
    // at both ends without the user choosing a year.
    EXPECT_EQ(Stored(0), (ExceptionEntry{70, 3, 100, 70, 3, 100, 0, 0}));
    EXPECT_EQ(Stored(1), (ExceptionEntry{24, 12, 100, 26, 12, 100, 0, 0}));
    EXPECT_EQ(Stored(2), (ExceptionEntry{34, 9, 100, 34, 9, 100, 0, 0}));
}

TEST_F(ExceptionsPageTest, CancelAfterSwitchingEntriesLeavesTheFileVariableAsItWas)
{
    StoreEntries({{0, {25, 12, 100, 26, 12, 100, 0x01, 0}}});
    const QString before = FV(vn36a::kExceptionsFV);
    Show([&](PropertySheet& sheet) {
        Click(sheet, 1046);
        Pick(sheet, 1);
        Pick(sheet, 0);
        EXPECT_TRUE(Checked(sheet, 1046)) << "the page keeps its edit";
        // Cancel on a changed sheet asks a question first. The answer has to be in place before
        // the button is pressed.
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
    });
    // Compares the variable's whole hex text, so a change to any entry or to the header would
    // show.
    EXPECT_EQ(FV(vn36a::kExceptionsFV), before);
}

TEST_F(ExceptionsPageTest, AnEntryMadeUnconfiguredIsClearedAndGetsItsDefaultNameBack)
{
    StoreEntries({{1, {25, 12, 100, 26, 12, 100, 0xff, 3}}, {2, {1, 1, 100, 1, 1, 100, 0x01, 0}}});
    QStringList names = models::vn36a::DefaultNames(models::vn36a::record::ExceptionNames);
    names[1] = "Christmas";
    names[2] = "NewYear";
    names[5] = "Spare"; // its default is a schedule's name
    StoreNameRecord(models::vn36a::record::ExceptionNames, Joined(names));
    pluginkit::CConfigImage objects = context().FV("Object_Name_Table");
    // Gives a schedule the default name of entry 5. That entry is unconfigured and would otherwise
    // get its default back, but the name is taken, so "Spare" has to stay.
    ASSERT_TRUE(objects.SetText("SchedName_0", "EXCEPTION6"));
    ASSERT_TRUE(StoreFV("Object_Name_Table", objects.Hex()));
    QStringList listed;
    Show([&](PropertySheet& sheet) {
        Pick(sheet, 1);
        EXPECT_TRUE(Checked(sheet, 1244));
        Click(sheet, 1057);
        EXPECT_FALSE(On<QWidget>(sheet, kPage, 1046)->isEnabled());
        // Leaves the cleared entry before Apply. Entry 2 is configured, so its own name NewYear
        // must survive.
        Pick(sheet, 2);
        Press(sheet, 12321); // Apply
        for (int i = 0; i < Names(sheet)->count(); ++i)
            listed << Names(sheet)->itemText(i);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(Stored(1), ExceptionEntry{});
    EXPECT_EQ(Stored(2), (ExceptionEntry{1, 1, 100, 1, 1, 100, 0x01, 0}));
    // Only entry 1 changes: it has just been made unconfigured and its default name is free.
    QStringList expected = names;
    expected[1] = "EXCEPTION2";
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(NameRecord(models::vn36a::record::ExceptionNames), Joined(expected));
}

TEST_F(ExceptionsPageTest, AllSchedulesChecksAllAndIsUncheckedByAnyUncheckedSchedule)
{
    StoreEntries({{0, {25, 12, 100, 26, 12, 100, 0x00, 0}}});
    Show([&](PropertySheet& sheet) {
        // Checks all eight schedules one by one, which must not check the box for all of them.
        for (int id : kChecks)
            Click(sheet, id);
        EXPECT_FALSE(Checked(sheet, 1046)) << "checking by hand never checks it";
        // The first click checks the box and with it all schedules, the second clears them again.
        // The loop below sees the state after the second.
        Click(sheet, 1046);
        Click(sheet, 1046);
        for (int id : kChecks)
            EXPECT_FALSE(Checked(sheet, id)) << id;
        Click(sheet, 1046);
        Click(sheet, 1253);
        EXPECT_FALSE(Checked(sheet, 1046));
        // Switching away and back makes the page reload the entry from its own copy, so the
        // schedules must survive this before they are stored.
        Pick(sheet, 1);
        Pick(sheet, 0);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    // All eight bits are 0xff, and unchecking 1253 takes away bit 2: 0xff - 0x04 = 0xfb.
    EXPECT_EQ(Stored(0).schedules, 0xfb);
}

TEST_F(ExceptionsPageTest, ATypedNameIsTakenWhenAnotherEntryIsPickedAndRefusedWhenInUse)
{
    pluginkit::CConfigImage objects = context().FV("Object_Name_Table");
    ASSERT_TRUE(objects.SetText("FTLoopName_0", "AHU Loop"));
    ASSERT_TRUE(StoreFV("Object_Name_Table", objects.Hex()));
    // Configured, so that OK leaves its name as typed.
    StoreEntries({{0, {25, 12, 100, 26, 12, 100, 0x01, 0}}});
    // The order matters, as each case starts with the name the one before left. The rows that
    // expect EXCEPTION1 have to come before the first accepted name.
    const struct {
        const char* typed;
        const char* named; // the entry's name afterwards
        bool refused;
    } cases[] = {
        {"exception1", "EXCEPTION1", true}, // its own name in other case is in use
        {"ahu loop", "EXCEPTION1", true},   // a loop's
        {"VN36A_1", "EXCEPTION1", true},    // the controller's
        {"   ", "EXCEPTION1", false},       // blanks: the old name
        {"  Boiler off  ", "Boiler off", false},
        {"A:B", "AB", false}, // ':' never reaches the field
    };
    Show([&](PropertySheet& sheet) {
        QComboBox* combo = Names(sheet);
        for (const auto& c : cases) {
            messages().clear();
            combo->lineEdit()->clear();
            // Sends real key events, because the field filters what is typed and setText would get
            // round a validator. That is how the ':' in "A:B" is dropped.
            QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(c.typed));
            EXPECT_TRUE(sheet.IsApplyEnabled()) << "typing is a change";
            // Picking another entry is the moment the typed name is taken over or refused; until
            // then it is only text in the field.
            Pick(sheet, 1);
            EXPECT_EQ(combo->itemText(0), c.named) << c.typed;
            EXPECT_EQ(messages().texts(), c.refused ? QStringList{"Duplicate object name, Setting back to old name !"}
                                                    : QStringList{})
                << c.typed;
            Pick(sheet, 0);
        }
        // Leaving the page with a name in use keeps the user on it.
        messages().clear();
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), "EXCEPTION2");
        // EXCEPTION2 is the name of entry 1, so the page refuses to be left, with one message.
        sheet.SetActivePage(vn36a::page::General);
        EXPECT_EQ(sheet.GetActiveIndex(), kPage);
        EXPECT_EQ(messages().count(), 1);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    // The record joins the names with ':', which is why that character may not be part of a name.
    // Entry 0 keeps AB from the last accepted case, not the refused name.
    EXPECT_TRUE(NameRecord(models::vn36a::record::ExceptionNames).startsWith("AB:EXCEPTION2:"))
        << NameRecord(models::vn36a::record::ExceptionNames).toStdString();
}

TEST_F(ExceptionsPageTest, Looks)
{
    // 31 December 1999 to 2 January 2000. 0x81 sets bits 0 and 7, so the first and the last
    // schedule box are checked in the picture.
    StoreEntries({{0, {31, 12, 99, 2, 1, 0, 0x81, 7}}});
    Show([&](PropertySheet& sheet) {
        sheet.SetActivePage(kPage);
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-exceptions"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
