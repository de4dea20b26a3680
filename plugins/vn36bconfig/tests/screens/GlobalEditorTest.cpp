// The global schedule editor: the form of each type, the start-date checks, storing, and the
// refusals of a delete.
#include "CDlcSheetData.h"
#include "CGlobalScheduleDlg.h"
#include "CListBox.h"
#include "CSelectScheduleDlg.h"
#include "GridInput.h"
#include "SchedulesFixture.h"
#include "ShownBoxes.h"
#include "VN36BStrings.h"

#include <QCheckBox>

namespace {

using vn36b::LoadString;

// Drives the editor page "227" through its controls and then compares the shown form, the
// messages, the sheet's data and the stored records. The controls are named by number: 212 starts
// a new schedule, 216 is the name, 210 the type, 1029 Save or Update, 234 Delete, 1059 the weekly
// grid, 213 the box for several weekly schedules and 1064 the list of Masters. Create only fills
// the form; a test stores it by pressing 1029. Stored then reads the database, while data shows
// what the open sheet holds.
class GlobalEditorTest : public SchedulesTest {
protected:
    // Looked up anew at each call; findChild gives null as long as the page does not exist.
    vn36b::CGlobalScheduleDlg* Editor() { return sheet->findChild<vn36b::CGlobalScheduleDlg*>("227"); }
    pluginkit::CSpreadSheet* Grid() { return Control<pluginkit::CSpreadSheet>("227", "1059"); }
    // A choice in a drop-down cell of the weekly grid as the user makes it.
    void ChooseCell(int col, int row, const QString& text)
    {
        // SetText works on the current cell, so column and row are set first. Both signals are
        // then sent by hand, after the text is in place, so that the editor's handlers run and
        // read the new choice.
        pluginkit::CSpreadSheet* grid = Grid();
        grid->SetCol(col);
        grid->SetRow(row);
        grid->SetText(text);
        emit grid->ComboSelChange(col, row);
        emit grid->Change(col, row);
    }
    // Reading moves the grid's current cell, so a test that goes on to set a value must select its
    // own cell again.
    QString Cell(int col, int row)
    {
        Grid()->SetCol(col);
        Grid()->SetRow(row);
        return Grid()->Text();
    }
    QStringList ListTexts(const char* id)
    {
        QStringList texts;
        auto* list = Control<pluginkit::CListBox>("227", id);
        for (int i = 0; i < list->GetCount(); ++i)
            texts << list->GetText(i);
        return texts;
    }
    QStringList ComboTexts(const char* id)
    {
        QStringList texts;
        auto* combo = Control<QComboBox>("227", id);
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // A new schedule of that name and type from Create.
    void Create(const QString& name, const QString& type = "Master")
    {
        // A new form starts as Master, so the type is chosen only when it is another one. The name
        // is typed before that, and nothing is stored yet.
        Press("227", "212");
        Type("227", "216", name);
        if (type != "Master")
            Choose("227", "210", type);
    }
    // Reads the records afresh from the database and returns a copy, as the map with its entries
    // ends with this method. An unknown name gives a default record, so a test has to check a
    // value that such a record cannot have, such as the name.
    CGlobalScheduleConfig Stored(const QString& name)
    {
        CGlobalScheduleConfigMap map;
        EXPECT_EQ(Db().GetVN36BGlobalInfo(context.m_lControllerIndex, &map), 1);
        const auto found = map.find(name);
        return found == map.end() ? CGlobalScheduleConfig() : *found->second;
    }
    int AddWeekly(const QString& name)
    {
        CWeeklyConfig weekly;
        weekly.szWeeklyConfigName = name;
        return Db().AddVN36BWeeklysInfo(context.m_lControllerIndex, &weekly, 1);
    }
    // Assigns one device to a schedule. The key is given twice, in the entry and as the argument
    // of the call, and the two must agree.
    void Assign(int key, const ControllerData& target)
    {
        CScheduleAssignList list;
        auto entry = std::make_unique<CScheduleAssignInfo>();
        entry->ushDeviceID = uint16_t(target.Controller_Type);
        entry->ushNetworkID = kNetwork;
        entry->ushSubnetID = target.Subnet_ID;
        entry->ushNodeID = target.Controller_ID;
        entry->nGlobalScheduleID = key;
        list.push_back(std::move(entry));
        int flag = 0;
        ASSERT_EQ(Db().AddVN36BSchedAssignInfo(context.m_lControllerIndex, &list, uint8_t(key), flag), 1);
    }
};

TEST_F(GlobalEditorTest, NewMasterFormAndTheFirstKey)
{
    // The weekly schedule and the holiday are stored before Open, so that the sheet has them to
    // offer.
    AddWeekly("Office");
    CHolidayConfig holiday;
    holiday.szHolidayName = "Xmas";
    ASSERT_NE(Db().AddVN36BHolidaysInfo(context.m_lControllerIndex, &holiday, 1), 0);
    Open();
    Click("Global Schedules");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_TRUE(Editor()->isVisible());
    EXPECT_FALSE(Control<QLineEdit>("227", "216")->isEnabled()) << "no schedule yet: the inputs are off";
    EXPECT_EQ(Control<QPushButton>("227", "1029")->text(), "Save");

    Create("Main");
    EXPECT_EQ(Control<QComboBox>("227", "210")->currentText(), "Master");
    EXPECT_EQ(ComboTexts("210"), QStringList({"Master", "Shifted", "Follower"}));
    EXPECT_TRUE(Control<QCheckBox>("227", "213")->isChecked());
    EXPECT_EQ(Grid()->RowCount(), 20);
    EXPECT_EQ(Cell(2, 1), "");
    // Columns 2 to 4 are the weekly schedule, the month and the day; column 1 is the tick for
    // deleting. Rows count from 1.
    ChooseCell(2, 1, "Office");
    ChooseCell(3, 1, "Mar");
    ChooseCell(4, 1, "15");
    // Set up before the button is pressed, because the dialog runs inside that click and the test
    // gets control back only after it closes. 228 takes over the selected holiday and 226 closes
    // the dialog.
    Drive([](QDialog& dialog) {
        auto& select = static_cast<vn36b::CSelectScheduleDlg&>(dialog);
        select.Available()->SetCurSel(0);
        dialog.findChild<QPushButton*>("228")->click();
        dialog.findChild<QPushButton*>("226")->click();
        return dialog.result();
    });
    Press("227", "236");
    EXPECT_EQ(ListTexts("1053"), QStringList{"Xmas"});
    Press("227", "1029");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();

    // The first schedule of a controller has key 0.
    const CGlobalScheduleConfig stored = Stored("Main");
    // The name is checked before the key: a record that was not found would come back as a default
    // one without this name.
    EXPECT_EQ(stored.szGlobalScheduleName, "Main");
    EXPECT_EQ(stored.nGlobalSchedID, 0);
    // The sheet's own map must have the new key as well, not just the database, since later edits
    // work on it.
    EXPECT_EQ(data->m_mapGlobalSchedules.at("Main")->nGlobalSchedID, 0);
    EXPECT_EQ(stored.bMultipleWeeks, 1);
    // Mar and 15 are stored as the numbers 3 and 15 in the first slot. An index of -1 marks a slot
    // not in use, as in the one after it.
    EXPECT_EQ(stored.WeeklyMap[0].nStartMonth, 3);
    EXPECT_EQ(stored.WeeklyMap[0].nStartDay, 15);
    EXPECT_EQ(stored.WeeklyMap[1].nWeeklyArrayIndex, -1);
    EXPECT_GE(stored.nHolidayArrayIndex[0], 0);
    EXPECT_EQ(Children("Global Schedules"), QStringList{"Main"});
    // Once stored, the schedule is an existing one: the button now says Update and stays off until
    // something is edited.
    EXPECT_EQ(Control<QPushButton>("227", "1029")->text(), "Update");
    EXPECT_FALSE(Control<QPushButton>("227", "1029")->isEnabled());
    EXPECT_EQ(data->m_bSchedulesChanged, 1);

    // One weekly schedule: a single row, which keeps its choice; twenty again start empty.
    Control<QCheckBox>("227", "213")->click();
    EXPECT_EQ(Grid()->RowCount(), 1);
    EXPECT_EQ(Cell(2, 1), "Office");
    Control<QCheckBox>("227", "213")->click();
    EXPECT_EQ(Grid()->RowCount(), 20);
    EXPECT_EQ(Cell(2, 1), "");
}

TEST_F(GlobalEditorTest, StartDatesInTheGrid)
{
    AddWeekly("Office");
    Open();
    Click("Global Schedules");
    Create("Dates");
    // The start date has no year, so 29 February counts as possible. Both sides of the limit are
    // tried: the 30th and 31st in February and the 31st in the months with 30 days.
    const struct {
        const char* month;
        const char* day;
        bool valid;
    } dates[] = {{"Feb", "29", true},  {"Feb", "30", false}, {"Feb", "31", false}, {"Apr", "31", false},
                 {"Jun", "31", false}, {"Sep", "31", false}, {"Nov", "31", false}, {"May", "31", true},
                 {"Jul", "31", true},  {"Oct", "31", true},  {"Apr", "30", true}};
    for (const auto& d : dates) {
        // The day goes back to 1 before the month changes. Otherwise the day of the round before
        // would be checked against the new month, as 31 from February against April. Messages are
        // cleared after that, so just the last choice counts.
        ChooseCell(4, 2, "1");
        ChooseCell(3, 2, d.month);
        messages().clear();
        ChooseCell(4, 2, d.day);
        EXPECT_EQ(messages().texts(),
                  d.valid ? QStringList{} : QStringList{LoadString(vn36b::IDS_INVALID_START_DAY_MONTH)})
            << d.month << " " << d.day;
    }
    // A repeat is told for the lower row only; the grid keeps the choice.
    messages().clear();
    // Row 4 has a month but no day until the last choice, and an incomplete date is not compared.
    // Only with the day does it repeat 1 January of row 3.
    ChooseCell(3, 3, "Jan");
    ChooseCell(4, 3, "1");
    ChooseCell(3, 4, "Jan");
    EXPECT_TRUE(messages().texts().isEmpty());
    ChooseCell(4, 4, "1");
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_WEEKLY_DATE_EXISTS)});
    EXPECT_EQ(Cell(4, 4), "1");
    messages().clear();
    // The same date chosen again in row 3, while row 4 still repeats it, brings no message: the
    // upper row counts as the first one.
    ChooseCell(4, 3, "1");
    EXPECT_TRUE(messages().texts().isEmpty());

    // Stored only once every row with a weekly schedule has a possible date; rows without one are
    // neither checked nor stored.
    ChooseCell(3, 2, "Apr");
    // Makes row 2 impossible on purpose, with no weekly schedule in it. Row 5 gets a weekly
    // schedule but no date, so a refusal can only come from row 5.
    ChooseCell(4, 2, "31");
    ChooseCell(2, 5, "Office");
    messages().clear();
    Press("227", "1029");
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_INVALID_START_DAY_MONTH)}) << "no date in row 5";
    EXPECT_TRUE(data->m_mapGlobalSchedules.empty());
    ChooseCell(3, 5, "Feb");
    ChooseCell(4, 5, "29");
    messages().clear();
    Press("227", "1029");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
    // Rows 2 to 4 still hold the impossible and the repeated dates, and storing passes. Row 5
    // lands in slot 0, as rows without a weekly schedule leave no gap.
    const CGlobalScheduleConfig stored = Stored("Dates");
    EXPECT_EQ(stored.WeeklyMap[0].nStartMonth, 2) << "the one stored entry comes first";
    EXPECT_EQ(stored.WeeklyMap[0].nStartDay, 29);
    EXPECT_EQ(stored.WeeklyMap[1].nWeeklyArrayIndex, -1);

    // Delete under the grid empties the ticked rows and keeps them.
    Grid()->SetCol(1);
    Grid()->SetRow(5);
    Grid()->SetValue("1");
    Press("227", "1061");
    EXPECT_EQ(Grid()->RowCount(), 20);
    // Four cells joined into one text: the three choices must be empty and the tick back at "0".
    // Row 3, which was not ticked, keeps its month.
    EXPECT_EQ(Cell(2, 5) + Cell(3, 5) + Cell(4, 5) + Cell(1, 5), "0");
    EXPECT_EQ(Cell(3, 3), "Jan");
}

// Chosen in the lists as the user chooses, on the shown sheet: the repeat is told in the program's
// own box, answered from inside the list's choice, and the grid keeps the choice.
TEST_F(GlobalEditorTest, ARepeatChosenInTheListIsToldInARealBoxAndTheGridGoesOn)
{
    AddWeekly("Office");
    Open();
    Click("Global Schedules");
    Create("Dates");
    // The list is worked on the shown sheet, so the test waits for its window to be active before
    // it chooses anything.
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    pluginkit::CSpreadSheet& grid = *Grid();
    ChooseCell(3, 3, "Jan");
    ChooseCell(4, 3, "1");
    ChooseCell(3, 4, "Jan");
    // Made just before the choice that brings the box, which must be answered while ChooseInList
    // is still running. The steps before are made by ChooseCell and bring no message.
    testsupport::ShownBoxes boxes;
    ASSERT_TRUE(plugintest::ChooseInList(grid, 4, 4, "1"));
    EXPECT_EQ(boxes.texts(), QStringList{LoadString(vn36b::IDS_WEEKLY_DATE_EXISTS)});
    EXPECT_EQ(Cell(4, 4), "1");
    // The cell must have left editing although a box was open in the middle of the choice;
    // otherwise the next choice could not start cleanly.
    EXPECT_FALSE(grid.IsEditing());
    ASSERT_TRUE(plugintest::ChooseInList(grid, 4, 4, "2"));
    // The count stays at 1 from the first box, so the second choice has added none.
    EXPECT_EQ(boxes.texts().size(), 1) << "a date of its own is not told";
    EXPECT_EQ(Cell(4, 4), "2");
}

TEST_F(GlobalEditorTest, NamesAndTheLimit)
{
    // Twenty schedules with keys 0 to 19, named G0 to G19, fill the controller up to its limit.
    for (int key = 0; key < 20; ++key)
        AddGlobal(key, CGlobalScheduleConfig::Master, {});
    Open();
    Click("Global Schedules");
    // The limit is already reached in all four cases, yet the first three get the message about
    // the name. This fixes the order of the checks: empty, invalid, taken, and the limit last.
    const struct {
        const char* name;
        int message;
    } cases[] = {{"", vn36b::IDS_GLOBAL_NAME_EMPTY},
                 {"Bad name", vn36b::IDS_GLOBAL_NAME_INVALID},
                 {"G3", vn36b::IDS_GLOBAL_NAME_EXISTS},  // the name first, the limit after
                 {"G21", vn36b::IDS_GLOBAL_LIMIT}};
    for (const auto& c : cases) {
        messages().clear();
        Create(c.name);
        Press("227", "1029");
        EXPECT_EQ(messages().texts(), QStringList{LoadString(c.message)}) << c.name;
        // A refused schedule is still unsaved, so the button must stay on for another try.
        EXPECT_TRUE(Control<QPushButton>("227", "1029")->isEnabled()) << c.name;
    }
    EXPECT_EQ(data->m_mapGlobalSchedules.size(), 20u);

    // A rename to another schedule's name is refused; to its own in other letters it passes.
    Click("G4");
    // G5 belongs to another schedule. The name g4 differs from the schedule's own name just in
    // case, so the check must leave out the schedule being edited.
    Type("227", "216", "G5");
    messages().clear();
    Press("227", "1029");
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_GLOBAL_NAME_EXISTS)});
    Type("227", "216", "g4");
    messages().clear();
    Press("227", "1029");
    EXPECT_TRUE(messages().texts().isEmpty());
    // Followers and device assignments refer to the key, so a rename must not give the schedule a
    // new one.
    EXPECT_EQ(Stored("g4").nGlobalSchedID, 4) << "the key stays";
    EXPECT_TRUE(Children("Global Schedules").contains("g4"));
}

TEST_F(GlobalEditorTest, ShiftedAndFollowerForms)
{
    // Keys 0, 1, 2 and 5 are in use here, which leaves a gap. The new schedule below gets 3, the
    // lowest free key and not the one after the highest.
    AddGlobal(0, CGlobalScheduleConfig::Master, {});
    AddGlobal(1, CGlobalScheduleConfig::Master, {});
    AddGlobal(5, CGlobalScheduleConfig::Master, {});
    CGlobalScheduleConfig shifted;
    shifted.nGlobalSchedID = 2;
    shifted.szGlobalScheduleName = "Late";
    shifted.nGlobalSchedType = CGlobalScheduleConfig::Shifted;
    // The first value is the key of the followed Master, here G1; the others are the shifts that
    // the lists 1072, 1073 and 1074 show as -1, -5 and 10.
    shifted.Shift = {1, -1, -5, 10};
    ASSERT_EQ(Db().AddVN36BGlobalsInfo(context.m_lControllerIndex, &shifted, 0), 1);
    Open();
    Click("Late");
    EXPECT_EQ(Control<QComboBox>("227", "210")->currentText(), "Shifted");
    EXPECT_FALSE(Grid()->isVisible());
    EXPECT_EQ(Control<QComboBox>("227", "1072")->currentText(), "-1");
    EXPECT_EQ(Control<QComboBox>("227", "1073")->currentText(), "-5");
    EXPECT_EQ(Control<QComboBox>("227", "1074")->currentText(), "10");
    EXPECT_EQ(Control<QComboBox>("227", "1072")->count(), 121);
    EXPECT_EQ(Control<QComboBox>("227", "1064")->currentText(), "G1");
    EXPECT_EQ(ComboTexts("1064"), QStringList({"G0", "G1", "G5"})) << "Masters only";

    // A Follower of G0; the type of a followed Master cannot change, and the list never offers a
    // schedule itself.
    Create("Copy", "Follower");
    // A Follower takes over its Master without a shift: the shift lists are hidden, and the list
    // of Masters stays.
    EXPECT_FALSE(Control<QWidget>("227", "1072")->isVisible());
    EXPECT_TRUE(Control<QWidget>("227", "1064")->isVisible());
    messages().clear();
    Press("227", "1029");
    // A Follower needs a Master; storing is refused until one is chosen.
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_MASTER_NOT_CHOSEN)});
    Choose("227", "1064", "G0");
    messages().clear();
    Press("227", "1029");
    EXPECT_TRUE(messages().texts().isEmpty());
    // Key 0 is a real schedule, G0, and does not mean that none is followed.
    EXPECT_EQ(Stored("Copy").Shift.nMasterSchedID, 0);
    EXPECT_EQ(Stored("Copy").nGlobalSchedID, 3);

    Click("G0");
    // Copy follows G0 by now. The type is refused without a choice for the user, and the list must
    // jump back to Master.
    Choose("227", "210", "Shifted");
    EXPECT_EQ(messages().lastText(), LoadString(vn36b::IDS_MASTER_TYPE_LOCKED));
    EXPECT_EQ(Control<QComboBox>("227", "210")->currentText(), "Master");
    Click("G5");
    messages().clear();
    // The answer is set before the choice, since the question comes up while the choice is
    // handled. No one follows G5, so its type may change after a yes; a no puts the old type back.
    messages().answer(platform::IDNO);
    Choose("227", "210", "Follower");
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_CHANGE_SCHEDULE_TYPE)});
    EXPECT_EQ(Control<QComboBox>("227", "210")->currentText(), "Master");
    messages().answer(platform::IDYES);
    Choose("227", "210", "Follower");
    // G5 is being edited as a Follower, so it is missing from its own list. Late and Copy are
    // missing because they are not Masters.
    EXPECT_EQ(ComboTexts("1064"), QStringList({"G0", "G1"})) << "not itself";
    // The loaded type again: the stored record, without the edits.
    Choose("227", "210", "Master");
    EXPECT_FALSE(Control<QPushButton>("227", "1029")->isEnabled());
    EXPECT_TRUE(Grid()->isVisible());
}

TEST_F(GlobalEditorTest, DeleteRefusalsAndTheLast)
{
    const ControllerData k2410 = Add("T1", ctype::K2410, 5);
    AddGlobal(0, CGlobalScheduleConfig::Master, {});
    AddGlobal(1, CGlobalScheduleConfig::Master, {});
    AddGlobal(2, CGlobalScheduleConfig::Master, {});
    // Sets up one reason for refusing each delete: Copy follows G0, T1 is assigned to G1, and the
    // demand-limit control uses G2.
    CGlobalScheduleConfig follower;
    follower.nGlobalSchedID = 3;
    follower.szGlobalScheduleName = "Copy";
    follower.nGlobalSchedType = CGlobalScheduleConfig::Follower;
    follower.Shift = {0, 0, 0, 0};
    ASSERT_EQ(Db().AddVN36BGlobalsInfo(context.m_lControllerIndex, &follower, 0), 1);
    Assign(1, k2410);
    vn36b::CDlcSheetData dlc(context);
    // Set in memory and not saved. The editor still refuses to delete G2, and its later change
    // shows up in this same object, so both work on shared data.
    dlc.m_DlcData.m_nGlobalScheduleKey = 2;
    Open();

    const struct {
        const char* name;
        int message;
    } refusals[] = {{"G0", vn36b::IDS_GLOBAL_HAS_DEPENDANTS},
                    {"G1", vn36b::IDS_GLOBAL_ASSIGNED},
                    {"G2", vn36b::IDS_DLC_IN_USE}};
    for (const auto& r : refusals) {
        Click(r.name);
        messages().clear();
        // A yes is ready although no question should come. If the editor asked before it refused,
        // the question would be in the list of messages, and if it did not refuse, the schedule
        // would be gone.
        messages().answer(platform::IDYES);
        Press("227", "234");
        EXPECT_EQ(messages().texts(), QStringList{LoadString(r.message)}) << "before any question: " << r.name;
    }
    EXPECT_EQ(Editor()->m_bDlcRefused, 1);
    EXPECT_EQ(data->m_mapGlobalSchedules.size(), 4u);

    // A rename takes its devices along: still refused under the new name.
    Click("G1");
    // The assignment belongs to the schedule and not to its old name, so Day is refused for the
    // same reason as G1 before.
    Type("227", "216", "Day");
    Press("227", "1029");
    messages().clear();
    Press("227", "234");
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_GLOBAL_ASSIGNED)});

    // With the demand-limit control off its schedule can go, and it then follows none; deleting
    // another schedule leaves the reference alone.
    dlc.m_DlcData.m_bServiceDisable = 1;
    // Copy goes first and must leave the reference at 2; G2 then resets it to
    // kDlcNoGlobalSchedule. Without Copy, G0 has no follower left and can be deleted at the end.
    for (const char* name : {"Copy", "G2"}) {
        Click(name);
        messages().clear();
        messages().answer(platform::IDYES);
        Press("227", "234");
        EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_CONFIRM_GLOBAL_DELETE)}) << name;
        EXPECT_EQ(dlc.m_DlcData.m_nGlobalScheduleKey, std::string(name) == "G2" ? vn36b::kDlcNoGlobalSchedule : 2u);
    }
    // New data read back after the delete shows that the reference was also stored and not just
    // changed in memory.
    vn36b::CDlcSheetData reread(context);
    reread.LoadDlcData(false, false);
    EXPECT_EQ(reread.m_DlcData.m_nGlobalScheduleKey, vn36b::kDlcNoGlobalSchedule);

    // Unstored edits first; the last one leaves the form off with "Save".
    data->m_mapScheduleAssignments.clear();
    Click("G0");
    // Typing without storing leaves an open edit, and Delete then asks for it to be saved first
    // and removes nothing.
    Type("227", "216", "G0x");
    messages().clear();
    Press("227", "234");
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_GLOBAL_SAVE_FIRST)});
    messages().answer(platform::IDYES);  // the edits go
    Click("Day");
    messages().answer(platform::IDYES);
    Press("227", "234");
    Click("G0");
    messages().answer(platform::IDYES);
    Press("227", "234");
    // Copy and G2 are already gone, so Day and G0 were the last two. The tree and the sheet's map
    // must both be empty, and the form must look as it did before the first schedule.
    EXPECT_TRUE(data->m_mapGlobalSchedules.empty());
    EXPECT_EQ(Children("Global Schedules"), QStringList{});
    EXPECT_EQ(Control<QPushButton>("227", "1029")->text(), "Save");
    EXPECT_FALSE(Control<QPushButton>("227", "234")->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>("227", "216")->isEnabled());
}

} // namespace
