// The alarms sheet: the Configure page's form, checks and stores, and the Summary page.
#include "CAlarmsPropSheet.h"
#include "CEngineeringUnit.h"
#include "CItemTipListBox.h"
#include "CSpreadSheet.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "Screenshot.h"
#include "VN36BPluginFixture.h"
#include "VN36BStrings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using vn36b::LoadString;

// Drives the alarms sheet as a user would and compares the form, the messages shown and the alarms
// in the database. Store puts alarms straight into the database, Open loads them into fresh data
// and builds the sheet on it, and the helpers then press, type and click by control id. Store
// therefore has to come before Open for the sheet to show an alarm. Stored reads the database
// again, so a check on it proves that a value was really saved and not just held by the form.
class AlarmsSheetTest : public VN36BTest {
protected:
    void SetUp() override
    {
        VN36BTest::SetUp();
        Add("T1", ctype::K2410, 5);
        // The index is looked up by controller type and name, so the tests do not depend on where
        // the catalogue places the variable.
        NetworkVariableDetails nv;
        nv.Controller_TypeID = ctype::K2410;
        nv.NV_Name = "nvoSpaceTemp";
        ASSERT_TRUE(m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv));
        spaceTemp = nv.NV_Index;
    }
    void TearDown() override
    {
        // The sheet works on a reference to the data, and both were built on the context, so the
        // sheet goes first, then the data, then the base fixture.
        sheet.reset();
        data.reset();
        VN36BTest::TearDown();
    }
    // The limits are in the system unit, Deg C, while the form shows Deg F: the default 20 to 30
    // appears as 68 to 86. Node 5 is T1, added in SetUp.
    CAlarmInfo Alarm(const QString& name, float minimum = 20, float maximum = 30)
    {
        CEngineeringUnit units;
        CAlarmInfo alarm;
        alarm.szAlarmName = name;
        alarm.nSubnetID = kSubnet;
        alarm.nNodeID = 5;
        alarm.ushNvIndex = uint16_t(spaceTemp);
        alarm.uchPriority = 3;
        alarm.fMinimum = minimum;
        alarm.fMaximum = maximum;
        alarm.nNVFieldDataType = 1;
        alarm.nSysUnits = units.GetUnitIndex("Deg C");
        alarm.nDisplayUnit = units.GetUnitIndex("Deg F");
        alarm.nPreDelay = 5;
        return alarm;
    }
    void Store(CAlarmInfo alarm) { ASSERT_EQ(Db().AddVN36BAlarmsInfo(kNetwork, context.m_lControllerIndex, &alarm, 0), 1); }
    // Opens the sheet on a page.
    void Open(int page)
    {
        // The old sheet must go before its data is replaced below, or it would refer to a
        // destroyed object.
        sheet.reset();
        data = std::make_unique<vn36b::CVN36BConfigData>(context);
        // Loading from the database each time lets a second Open show what was saved, with nothing
        // left from the earlier form.
        ASSERT_TRUE(data->LoadAlarms());
        sheet = std::make_unique<vn36b::CAlarmsPropSheet>(*data, context, "Alarms Configuration", nullptr, page);
        sheet->CreateSheet();
        sheet->show();
        QCoreApplication::processEvents();
    }
    QWidget* Configure() { return sheet->ConfigPage()->Window(); }
    template <class T> T* Control(const char* id) { return Configure()->findChild<T*>(id); }
    void Press(const char* id) { Control<QPushButton>(id)->click(); }
    void Type(const char* id, const QString& text)
    {
        auto* edit = Control<QLineEdit>(id);
        edit->setText(text);
        // Qt sends textEdited for a user's typing but not for setText, so it is sent by hand for
        // the form to take the text as an edit.
        emit edit->textEdited(text);
    }
    // The source point: T1's space temperature through the point selection.
    void ChooseSource(const char* controller = "T1", const char* nv = "nvoSpaceTemp", const char* field = nullptr)
    {
        // The driver has to be in place before the button is clicked, since the dialog runs
        // modally inside that click. The cast below holds only if the dialog that appears is the
        // point selection.
        Drive([controller, nv, field](QDialog& shown) {
            auto& select = static_cast<vn36b::CSelectPointDlg&>(shown);
            // The lists depend on each other from controller to variable to field, so each choice
            // is followed by the call that fills the next list.
            select.ObjectList()->SetCurSel(select.ObjectList()->FindStringExact(-1, controller));
            select.FillNvList();
            select.NvList()->SetCurSel(select.NvList()->FindStringExact(-1, nv));
            select.FillFieldList();
            // Without a field name the first field is taken, which suits a variable such as
            // nvoSpaceTemp.
            select.FieldList()->SetCurSel(field ? select.FieldList()->FindStringExact(-1, field) : 0);
            select.OnFieldSelected();
            select.OnOK();
            return select.result();
        });
        emit Control<pluginkit::CSpreadSheet>("1018")->ButtonClicked(5, 1, 0);
        // Removes the driver, so a later dialog of another type does not end up in the cast above.
        pluginkit::SetModalDriver({});
    }
    void ClickTree(const QString& text)
    {
        auto* tree = Control<pluginkit::CTreeCtrl>("1016");
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly);
        // Exactly one match is required, since the click goes to the first one; without the
        // recursive flag findItems looks at top-level items only.
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // A real mouse click, given in viewport coordinates as visualItemRect returns them, runs
        // the tree's own selection handling, which a selection set in code could bypass.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found[0]).center());
    }
    QString Selected()
    {
        const QTreeWidgetItem* item = Control<pluginkit::CTreeCtrl>("1016")->GetSelectedItem();
        return item ? item->text(0) : QString();
    }
    CAlarmInfo Stored(const QString& name)
    {
        CAlarmInfoMap map;
        int flag = 0;
        Db().GetVN36BAlarmsInfo(context.m_lControllerIndex, &map, QString(), flag);
        // An alarm that is not found comes back as a default CAlarmInfo, so an empty name tells a
        // test that the alarm is absent.
        const auto found = map.find(name);
        return found == map.end() ? CAlarmInfo() : *found->second;
    }

    int spaceTemp = 0;
    std::unique_ptr<vn36b::CVN36BConfigData> data;
    std::unique_ptr<vn36b::CAlarmsPropSheet> sheet;
};

TEST_F(AlarmsSheetTest, CreatedAlarmAndItsChecks)
{
    Open(1);
    EXPECT_EQ(sheet->Button(pluginkit::IDOK_BUTTON), nullptr);
    EXPECT_FALSE(Control<QLineEdit>("1008")->isEnabled()) << "no alarm yet";
    EXPECT_FALSE(Control<QPushButton>("1020")->isEnabled());
    Press("1007");
    EXPECT_EQ(Control<QLineEdit>("1013")->text(), "5");
    EXPECT_EQ(Control<QLineEdit>("1014")->text(), "0");
    EXPECT_EQ(Control<QLineEdit>("1011")->text().toDouble(), 0.0);
    EXPECT_EQ(Control<QLineEdit>("1012")->text().toDouble(), 0.0);
    EXPECT_EQ(Control<QComboBox>("1015")->currentText(), "1");

    // The rows run in order and build on each other: the last "High" is refused because an earlier
    // row stored it. Message 0 means the alarm is stored. The limit values sit at the edge:
    // 1000000 is accepted and 1000000.5 refused, and equal limits pass while 11 over 10 does not.
    const struct {
        const char* name;
        const char* minimum;
        const char* maximum;
        bool source;
        int message;
    } cases[] = {
        {"", "0", "0", true, vn36b::IDS_ALARM_NAME_EMPTY},
        {"High temp", "0", "0", true, vn36b::IDS_ALARM_NAME_INVALID},
        {"High,temp", "0", "0", true, vn36b::IDS_ALARM_NAME_INVALID},
        {"High", "0", "0", false, vn36b::IDS_NO_POINT},
        {"High", "1000000.5", "1000001", true, vn36b::IDS_MIN_RANGE},
        {"High", "0", "1000000.5", true, vn36b::IDS_MAX_RANGE},
        {"High", "11", "10", true, vn36b::IDS_MAX_BELOW_MIN},
        {"High", "", "10", true, vn36b::IDS_MIN_EMPTY},
        {"High", "1000000", "1000000", true, 0},
        {"high", "10", "10", true, 0},  // another letter case: a new alarm
        {"High", "1", "2", true, vn36b::IDS_ALARM_EXISTS},
    };
    for (const auto& c : cases) {
        Press("1021");  // Create stays off until a store: Reset starts the next one
        if (c.source)
            ChooseSource();
        Type("1008", c.name);
        Type("1011", c.minimum);
        Type("1012", c.maximum);
        messages().clear();
        Press("226");
        // The whole list is compared, so a refused row must show its one message and no second
        // one, and an accepted row none.
        EXPECT_EQ(messages().texts(), c.message ? QStringList{LoadString(c.message)} : QStringList{}) << c.name;
    }
    // Only "High" and "high" got through; the refused rows must leave nothing in the map.
    EXPECT_EQ(data->m_mapAlarms.size(), 2u);
    const CAlarmInfo high = Stored("High");
    EXPECT_EQ(high.nNodeID, 5);
    EXPECT_EQ(high.ushNvIndex, spaceTemp);
    EXPECT_EQ(high.uchPriority, 1);
    EXPECT_EQ(high.nPreDelay, 5);
    EXPECT_EQ(data->m_bAlarmsChanged, 1);
}

// A state field's alarm keeps the value of the state chosen as both its limits.
TEST_F(AlarmsSheetTest, AStatePointStoresTheChosenStatesValue)
{
    Open(1);
    Press("1007");
    ChooseSource("T1", "nvoData2", "Relay W2");
    auto* states = Control<QComboBox>("1017");
    ASSERT_FALSE(states->isHidden());
    // The position is checked first because the next line selects by index; ON must then be stored
    // as 1 in both limits.
    ASSERT_EQ(states->findText("ON"), 1);
    states->setCurrentIndex(1);
    Type("1008", "Heating");
    messages().clear();
    Press("226");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    const CAlarmInfo stored = Stored("Heating");
    EXPECT_EQ(stored.fMinimum, 1.0f);
    EXPECT_EQ(stored.fMaximum, 1.0f);
}

TEST_F(AlarmsSheetTest, LimitsInTheDisplayUnitAndAPriorityOutOfRange)
{
    CAlarmInfo alarm = Alarm("Hot");
    // 12 is not among the choices of the priority box, so the box shows no selection (-1), and
    // saving must not write that back.
    alarm.uchPriority = 12;
    Store(alarm);
    Open(1);
    EXPECT_EQ(Control<QLineEdit>("1008")->text(), "Hot");
    // 20 Deg C is 20 * 9 / 5 + 32 = 68 Deg F.
    EXPECT_EQ(Control<QLineEdit>("1011")->text(), "68.0") << "shown in Deg F, with its decimals";
    EXPECT_EQ(Control<QComboBox>("1015")->currentIndex(), -1);
    Type("1011", "20");
    Type("1012", "86");
    Press("226");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
    const CAlarmInfo stored = Stored("Hot");
    // 20 typed as Deg F is -12 * 5 / 9, about -6.67 Deg C; 86 typed as the maximum is 54 * 5 / 9 =
    // 30.
    EXPECT_NEAR(stored.fMinimum, (20.0 - 32.0) * 5.0 / 9.0, 1e-2) << "stored in the system unit";
    EXPECT_NEAR(stored.fMaximum, 30.0, 1e-2);
    EXPECT_EQ(stored.uchPriority, 12) << "an unchanged priority stays";

    // Delete asks first and wants stored edits.
    Type("1013", "7");
    messages().clear();
    Press("1020");
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_ALARM_SAVE_FIRST)});
}

// Limits typed in a display unit read back as typed: stored in the point's unit as the exact inverse
// (1200 cfm once came back as 1199, 0.5 in. wc as 0.4998).
TEST_F(AlarmsSheetTest, LimitsTypedInADisplayUnitReadBackAsTyped)
{
    const struct {
        const char *system, *display, *minimum, *maximum;
    } cases[] = {
        {"L/s", "cfm", "1200", "2500"},      {"L/s", "m3/hr", "340", "1700"}, {"Pa", "in. wc", "0.5", "1.25"},
        {"Deg C", "Deg F", "41.5", "82.4"}, {"kPa", "psi", "14.7", "30"},
    };
    CEngineeringUnit units;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " shown in " + c.display);
        CAlarmInfo alarm = Alarm("Limits", 0, 1);
        alarm.nSysUnits = units.GetUnitIndex(c.system);
        alarm.nDisplayUnit = units.GetUnitIndex(c.display);
        // Guards against a unit name the table does not know, which would otherwise make the case
        // test no conversion.
        ASSERT_GT(alarm.nSysUnits, 0);
        ASSERT_GT(alarm.nDisplayUnit, 0);
        // Each case uses the same alarm name, so the row of the case before is removed first.
        Db().DeleteVN36BAlarmsInfo(context.m_lControllerIndex, "Limits");
        Store(alarm);
        Open(1);
        ASSERT_EQ(Control<QLineEdit>("1008")->text(), "Limits");
        Type("1011", c.minimum);
        Type("1012", c.maximum);
        messages().clear();
        Press("226");
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
        // Opened again so that the limits shown have gone through the database and both
        // conversions, not just stayed in the edit fields.
        Open(1);
        // The limits are single precision: 82.4 reads back as the float nearest 82.4.
        EXPECT_FLOAT_EQ(Control<QLineEdit>("1011")->text().toFloat(), QString(c.minimum).toFloat());
        EXPECT_FLOAT_EQ(Control<QLineEdit>("1012")->text().toFloat(), QString(c.maximum).toFloat());
    }
}

TEST_F(AlarmsSheetTest, FiveHundredAndFirstIsRefused)
{
    // Fills the table to its limit with A000 to A499, directly in the database to avoid 500 passes
    // through the form.
    for (int i = 0; i < 500; ++i)
        Store(Alarm(QString("A%1").arg(i, 3, 10, QChar('0'))));
    Open(1);
    Press("1007");
    // A valid source and name leave the number of alarms as the only reason to refuse.
    ChooseSource();
    Type("1008", "Extra");
    messages().clear();
    Press("226");
    EXPECT_EQ(messages().texts(), QStringList{LoadString(vn36b::IDS_ALARM_LIMIT)});
}

TEST_F(AlarmsSheetTest, SummaryListsDeletesAndOpensAnAlarm)
{
    Store(Alarm("Hot"));
    Store(Alarm("Cold", 0, 10));
    Open(0);
    pluginkit::CSpreadSheet* grid = sheet->SummaryPage()->Grid();
    ASSERT_EQ(grid->RowCount(), 2);
    // The grid reads and writes at a current cell, so column and row are set before each access;
    // rows count from 1.
    const auto cell = [&](int col, int row) {
        grid->SetCol(col);
        grid->SetRow(row);
        return grid->Text();
    };
    // The order of the rows is not assumed. With two rows, 3 - hot is the other one: 2 for 1 and 1
    // for 2.
    const int hot = cell(2, 1) == "Hot" ? 1 : 2;
    sheet->adjustSize();
    testsupport::screenshot(sheet.get(), "vn36b-alarms-summary");
    EXPECT_EQ(cell(4, hot), "68.0000");
    EXPECT_EQ(cell(5, hot), "86.0000");
    EXPECT_EQ(cell(8, hot), "Deg F");
    EXPECT_EQ(cell(9, hot), "Enabled");

    // Edit opens the alarm on the Configure page, again at every activation.
    emit grid->ButtonClicked(10, 3 - hot, 0);
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    EXPECT_EQ(Control<QLineEdit>("1008")->text(), "Cold");
    sheet->adjustSize();
    testsupport::screenshot(sheet.get(), "vn36b-alarms-configure");
    // Leaving the page and coming back must select Cold again, not fall back to another alarm.
    sheet->SetActivePage(0);
    sheet->SetActivePage(1);
    EXPECT_EQ(Control<QLineEdit>("1008")->text(), "Cold");

    // Delete asks first; No keeps everything.
    sheet->SetActivePage(0);
    // Column 1 holds the mark that chooses a row for deletion, and "1" sets it.
    grid->SetCol(1);
    grid->SetRow(hot);
    grid->SetText("1");
    // The answer is set beforehand because OnDelete asks and acts within one call.
    messages().answer(platform::IDNO);
    sheet->SummaryPage()->OnDelete();
    EXPECT_EQ(messages().lastText(), LoadString(vn36b::IDS_ALARM_CONFIRM));
    EXPECT_EQ(data->m_mapAlarms.size(), 2u);
    // The mark is set again, so the second run does not rely on the refusal having kept it.
    grid->SetCol(1);
    grid->SetRow(hot);
    grid->SetText("1");
    messages().answer(platform::IDYES);
    sheet->SummaryPage()->OnDelete();
    EXPECT_EQ(data->m_mapAlarms.size(), 1u);
    EXPECT_EQ(Stored("Hot").szAlarmName, "");
    EXPECT_EQ(Stored("Cold").szAlarmName, "Cold");
}

// The catalogue gives many analog fields no kind (0): with a unit that converts, the summary shows
// their limits in the display unit, and a field with neither kind nor unit stays "N/A".
TEST_F(AlarmsSheetTest, ASummaryShowsTheLimitsOfAFieldWithoutAKindButWithAUnit)
{
    CAlarmInfo room = Alarm("Room", 5, 28);
    room.nNVFieldDataType = 0;
    Store(room);
    CAlarmInfo plain = Alarm("Plain", 1, 2);
    plain.nNVFieldDataType = 0;
    plain.nSysUnits = plain.nDisplayUnit = 95;
    Store(plain);
    Open(0);
    pluginkit::CSpreadSheet* grid = sheet->SummaryPage()->Grid();
    ASSERT_EQ(grid->RowCount(), 2);
    const auto cell = [&](int col, int row) {
        grid->SetCol(col);
        grid->SetRow(row);
        return grid->Text();
    };
    const int first = cell(2, 1) == "Room" ? 1 : 2;
    // 5 and 28 Deg C are 41 and 82.4 Deg F, so the limits were converted although the kind is 0.
    EXPECT_EQ(cell(4, first), "41.0000");
    EXPECT_EQ(cell(5, first), "82.4000");
    EXPECT_EQ(cell(4, 3 - first), "N/A");
}

// A thermostat's space temperature: its units are temperatures, the limits typed in Deg F are kept in
// the point's own unit, and the summary shows them in the unit they were typed in.
TEST_F(AlarmsSheetTest, ATemperaturePointOffersTemperaturesAndKeepsTheTypedLimits)
{
    // A second thermostat at its own node, so the source is picked by a controller name other than
    // the default T1.
    Add("RTU_101", ctype::K2410, 6);
    Open(1);
    Press("1007");
    ChooseSource("RTU_101");
    EXPECT_EQ(Control<QLineEdit>("1009")->text(), "Deg C");
    auto* display = Control<QComboBox>("1010");
    QStringList offered;
    for (int i = 0; i < display->count(); ++i)
        offered << display->itemText(i);
    EXPECT_TRUE(offered.contains("Deg C") && offered.contains("Deg F")) << offered.join(", ").toStdString();
    // Area units stand for those that do not fit a temperature and must not be offered.
    EXPECT_FALSE(offered.contains("ft2") || offered.contains("m2")) << offered.join(", ").toStdString();
    display->setCurrentIndex(display->findText("Deg F"));
    // Qt sends activated only when a user picks an entry, so it is sent by hand. The unit is
    // chosen before the limits are typed, so 41 and 82.4 count as Deg F.
    emit display->activated(display->currentIndex());
    Type("1008", "Room");
    Type("1011", "41");
    Type("1012", "82.4");
    messages().clear();
    sheet->adjustSize();
    testsupport::screenshot(sheet.get(), "vn36b-alarm-temperature-point");
    Press("226");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
    CEngineeringUnit units;
    const CAlarmInfo room = Stored("Room");
    EXPECT_EQ(room.nSysUnits, units.GetUnitIndex("Deg C"));
    EXPECT_EQ(room.nDisplayUnit, units.GetUnitIndex("Deg F"));
    // 41 Deg F is 9 * 5 / 9 = 5 Deg C, and 82.4 is 50.4 * 5 / 9 = 28.
    EXPECT_NEAR(room.fMinimum, 5.0, 1e-2);
    EXPECT_NEAR(room.fMaximum, 28.0, 1e-2);

    // The summary is reached without opening the sheet again, so it must pick up the alarm just
    // created on the other page.
    sheet->SetActivePage(0);
    pluginkit::CSpreadSheet* grid = sheet->SummaryPage()->Grid();
    ASSERT_EQ(grid->RowCount(), 1);
    const auto cell = [&](int col) {
        grid->SetCol(col);
        grid->SetRow(1);
        return grid->Text();
    };
    EXPECT_EQ(cell(4), "41.0000");
    EXPECT_EQ(cell(5), "82.4000");
    EXPECT_EQ(cell(8), "Deg F");
}

TEST_F(AlarmsSheetTest, ATreeClickAsksBeforeUnsavedEditsGo)
{
    Store(Alarm("Cold"));
    Store(Alarm("Hot"));
    Open(1);
    auto* name = Control<QLineEdit>("1008");
    auto* update = Control<QPushButton>("226");
    // Gives the cases a known start, with Cold selected and no edits pending.
    ClickTree("Cold");
    ASSERT_EQ(name->text(), "Cold");
    EXPECT_TRUE(messages().texts().isEmpty()) << "nothing to lose yet";
    const QString discard = LoadString(vn36b::IDS_DISCARD_CHANGES);

    struct Case {
        const char* what;
        const char* clicked;
        int answer;
        const char* shown;
        const char* selected;
    };
    // The order matters: each case starts with Cold selected. The No answers keep it there with
    // its edit, and the last case ends on Hot, so a case added after it would start from Hot.
    const Case cases[] = {
        {"another alarm, No", "Hot", platform::IDNO, "Cold2", "Cold"},
        {"the same alarm, No", "Cold", platform::IDNO, "Cold2", "Cold"},
        {"the same alarm, Yes", "Cold", platform::IDYES, "Cold", "Cold"},
        {"another alarm, Yes", "Hot", platform::IDYES, "Hot", "Hot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Type("1008", "Cold2");
        ASSERT_TRUE(update->isEnabled());
        messages().clear();
        messages().answer(c.answer);
        ClickTree(c.clicked);
        // On No the selection returns to Cold, and that step back must not raise the question a
        // second time.
        EXPECT_EQ(messages().texts(), QStringList{discard}) << "asked once";
        EXPECT_EQ(name->text(), c.shown);
        // The button is enabled just as long as there are unsaved edits: No keeps them, Yes drops
        // them.
        EXPECT_EQ(update->isEnabled(), c.answer == platform::IDNO);
        EXPECT_EQ(Selected(), c.selected);
        if (c.answer == platform::IDYES)
            ClickTree(c.selected);  // back to the case's start
    }
    // Cold2 was typed in each case but never saved, so the stored alarm keeps its name.
    EXPECT_EQ(Stored("Cold").szAlarmName, "Cold");
}

} // namespace
