// The local point list on a page of its own, offscreen: a stored code shown and read back, whole-text
// selection, the outdoor values and their units, an output taken by one list leaving the others at
// their next drop-down, the refill on focus, the alarm silencer's question and the demand-limit page.
#include "CHmrLocalPointCombo.h"
#include "HmrFixture.h"
#include "MessageRecorder.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace {

using vn36a::CHmrLocalPointCombo;
using vn36a::LocalPointOwner;
namespace list = vn36a::list;

// The list is handed this object as its parent widget and nothing else, yet the alarm and
// demand-limit tests see the overrides take effect, so one object has to be both widget and page
// interface.
class TestPage : public QWidget, public vn36a::ILocalPointPage {
public:
    bool IsGeneralAlarmPage() const override { return generalAlarm; }
    void OnDlcPointChanged() override { ++dlcChanges; }
    bool generalAlarm = false;
    int dlcChanges = 0;
};

// Tests change context() first and build their lists afterwards, because Initialize fills the
// entries from these tables. Lists built in one test share the context, so an output taken by one
// can be missing from another.
class LocalPointComboTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        vn36a::PointTables& p = context().m_points;
        // "AHU2" stands before "AHU", so a search by prefix would stop at the wrong entry.
        p.m_strAIName = {"AHU2", "AHU", "OAT", "AI4", "AI5", "AI6", "AI7", "AI8"};
        // Three inputs are configured, so an analog input list offers AHU2, AHU and OAT after
        // "UNCONFIGURED".
        p.m_strAIKind = {"10K Thermistor", "10K Thermistor", "10K Thermistor", "Unconfigured", "Unconfigured",
                         "Unconfigured", "Unconfigured", "Unconfigured"};
        p.m_byAIUnit = {62, 64, 62, 95, 95, 95, 95, 95};
        p.m_strAOName = {"AO1", "AO2"};
        // AO2 works as an on/off output: it is offered by the on/off lists beside DO1, while AO1
        // is left to the analog and modulating lists.
        p.m_strAOKind = {"0-10V", "Digital"};
        p.m_strDOName = {"DO1", "DO2", "DO3", "DO4", "DO5", "DO6", "DO7", "DO8"};
        // The fill has to come before the single exception, or DO1 would be overwritten and no
        // digital output offered.
        p.m_strDOKind.fill("Unconfigured");
        p.m_strDOKind[0] = "Digital";
        p.m_strDIName = {"Silence", "Occupied", "DI3", "DI4"};
        p.m_strDIKind = {"Digital_Active_Short", "Digital_Active_Open", "Unconfigured", "Unconfigured"};
        p.m_nDIType = {1, 2, 0, 0};
        p.m_LoopSummary[0] = {6, 1}; // a heat pump
        context().m_names.m_strFlexLoopName[0] = "HP";
    }
    // The page owns the new list and deletes it when the fixture goes, so tests hold plain
    // pointers. Without an owner argument the list belongs to no particular loop or page kind.
    CHmrLocalPointCombo* Combo(int listType, int code, int id = 1100, LocalPointOwner owner = {})
    {
        auto* combo = new CHmrLocalPointCombo(&page);
        // The object name carries the control number, and the list acts on it: 1283 refills on
        // focus where 1284, built the same way, does not.
        combo->setObjectName(QString::number(id));
        combo->Initialize(std::uint8_t(listType), code, std::uint8_t(owner.index), owner.kind, owner.mainSensor ? 1 : -1);
        return combo;
    }
    static QStringList Items(const CHmrLocalPointCombo* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // Opening the popup is what makes a list refill; closing it again leaves the list ready for
    // another drop-down in the same test.
    static void DropDown(CHmrLocalPointCombo* combo)
    {
        combo->showPopup();
        combo->hidePopup();
    }
    TestPage page;
    platform::MessageRecorder messages;
};

TEST_F(LocalPointComboTest, AStoredCodeShowsAndReadsBack)
{
    // A code holds the point's index in the high byte and its kind in the low byte: 0x0101 is
    // index 1 of kind 1, the second analog input, "AHU". A code the list can't show reads back as
    // 0, not as the code that was passed in.
    const struct {
        int listType, code;
        const char* shown;
        int back;
    } cases[] = {
        {list::OnOffSources, 0x0509, "HP_FAN", 0x0509},
        {list::OnOffSources, 0x0009, "UNCONFIGURED", 0}, // no stage 0 on a heat pump
        {list::AnalogSources, 0x0509, "UNCONFIGURED", 0}, // an on/off output in an analog list
        {list::AnalogInputs, 0x0101, "AHU", 0x0101},
        {list::AnalogInputs, 0x0301, "UNCONFIGURED", 0}, // an input unconfigured since
        {list::AnalogInputs, 0x0003, "UNCONFIGURED", 0}, // a remote kind
        {list::OnOffOutputs, 0x0115, "UNCONFIGURED", 0},
    };
    for (const auto& c : cases) {
        CHmrLocalPointCombo* combo = Combo(c.listType, c.code);
        EXPECT_EQ(combo->currentText(), c.shown) << std::hex << c.code;
        EXPECT_EQ(combo->GetSelectedPoint(), c.back) << std::hex << c.code;
    }
    // A stored on/off output of a loop that an on/off list does not offer any longer is still shown.
    context().m_points.m_LoopSummary[0] = {1, 1};
    // The loop is no longer a heat pump, so the list has no HP_OUT1 of its own. The stored code
    // 0x0109 adds the entry, and it goes to the end, as the check on the last item shows.
    CHmrLocalPointCombo* staged = Combo(list::OnOffSources, 0x0109, 1101, {.index = 0, .kind = LocalPointOwner::ControlLoop});
    EXPECT_EQ(staged->currentText(), "HP_OUT1");
    EXPECT_EQ(staged->GetSelectedPoint(), 0x0109);
    EXPECT_EQ(Items(staged).back(), "HP_OUT1");
}

TEST_F(LocalPointComboTest, AWholeTextSelectsItsOwnEntryWhateverTheOrder)
{
    // Both orders are tried because a prefix match would pass when "AHU" happens to come first and
    // fail when "AHU2" does.
    for (const QStringList& names : {QStringList{"AHU2", "AHU"}, QStringList{"AHU", "AHU2"}}) {
        context().m_points.m_strAIName[0] = names[0];
        context().m_points.m_strAIName[1] = names[1];
        CHmrLocalPointCombo* combo = Combo(list::AnalogInputs, 0);
        EXPECT_GE(combo->SelectString(-1, "AHU"), 0);
        EXPECT_EQ(combo->currentText(), "AHU");
        // indexOf compares whole strings, so the expected code follows the order under test:
        // 0x0101 when "AHU" is second, 0x0001 when it is first.
        EXPECT_EQ(combo->GetSelectedPoint(), vn36a::PointCode(vn36a::kind::AnalogInput, int(names.indexOf("AHU"))));
        EXPECT_EQ(combo->SelectPoint(vn36a::PointCode(vn36a::kind::AnalogInput, int(names.indexOf("AHU"))), true), "AHU");
        EXPECT_EQ(combo->SelectString(-1, "AH"), -1); // no prefix choice: the selection stays
        EXPECT_EQ(combo->currentText(), "AHU");
    }
}

TEST_F(LocalPointComboTest, TheOutdoorValuesReadBackWithTheirUnits)
{
    CHmrLocalPointCombo* combo = Combo(list::AnalogSourcesWithBoth, 0);
    // The two blanks in "Network  OD Air Temp" belong to the text. Entries are matched whole, so a
    // single blank would find nothing.
    EXPECT_EQ(Items(combo), QStringList({"UNCONFIGURED", "AHU2", "AHU", "OAT", "Network  OD Air Temp", "Network OD Humidity"}));
    const struct {
        const char* text;
        int code, unit;
    } cases[] = {{"Network  OD Air Temp", 4, 62}, {"Network OD Humidity", 5, 98}, {"AHU", 0x0101, 64}};
    for (const auto& c : cases) {
        combo->SelectEntry(c.text);
        EXPECT_EQ(combo->GetSelectedPoint(), c.code) << c.text;
        EXPECT_EQ(combo->GetSelectedPointUnit(), c.unit) << c.text;
        EXPECT_EQ(combo->GetSelectedPointUnit(c.text), c.unit) << c.text;
    }
    // "AHU" is still selected here, so 95 shows that the text passed in decides the unit and not
    // the selection.
    EXPECT_EQ(combo->GetSelectedPointUnit("UNCONFIGURED"), 95);
}

// Lists tell each other about taken outputs through m_LocalInputFlags in the shared context: AO1
// and AO2 have flags 8 and 9, DO1 flag 14. A list looks at the flags when it refills, so an open
// page can show an output that has been taken since.
TEST_F(LocalPointComboTest, AnOutputOneListTakesLeavesTheOthersAtTheirNextDropDown)
{
    CHmrLocalPointCombo* first = Combo(list::AnalogOutputs, 0);
    CHmrLocalPointCombo* other = Combo(list::AnalogOutputs, 0, 1101);
    CHmrLocalPointCombo* onOff = Combo(list::OnOffOutputs, 0, 1102);
    CHmrLocalPointCombo* onOffOther = Combo(list::OnOffOutputs, 0, 1103);
    // Built before anything is taken, so its entries still include AO1.
    CHmrLocalPointCombo* modulating = Combo(list::ModulatingOutputs, 0, 1104);
    first->SelectEntry("AO1");
    onOff->SelectEntry("AO2");
    EXPECT_EQ(context().m_LocalInputFlags[8], 1);
    EXPECT_EQ(context().m_LocalInputFlags[9], 1);
    DropDown(other);
    DropDown(onOffOther);
    DropDown(modulating);
    // AO1 is taken and AO2 is of the on/off kind, so nothing but "UNCONFIGURED" is left for an
    // analog list.
    EXPECT_EQ(Items(other), QStringList({"UNCONFIGURED"}));
    EXPECT_EQ(Items(onOffOther), QStringList({"UNCONFIGURED", "DO1"}));
    EXPECT_EQ(Items(modulating), QStringList({"UNCONFIGURED", "AO1"})); // filled at set-up only

    first->SelectEntry("UNCONFIGURED");
    // One pick does two things: it frees AO2 (flag 9 back to 0) and takes DO1 (flag 14 to 1).
    onOff->SelectEntry("DO1");
    EXPECT_EQ(context().m_LocalInputFlags[8], 0);
    EXPECT_EQ(context().m_LocalInputFlags[9], 0);
    EXPECT_EQ(context().m_LocalInputFlags[14], 1);
    DropDown(other);
    DropDown(onOffOther);
    EXPECT_EQ(Items(other), QStringList({"UNCONFIGURED", "AO1"}));
    EXPECT_EQ(Items(onOffOther), QStringList({"UNCONFIGURED", "AO2"}));
    // The list that holds an output keeps it at its own drop-down.
    DropDown(onOff);
    EXPECT_EQ(onOff->currentText(), "DO1");
    EXPECT_EQ(onOff->GetSelectedPoint(), 0x0015);
}

TEST_F(LocalPointComboTest, OnlyTheNamedListsRefillOnFocus)
{
    CHmrLocalPointCombo* taker = Combo(list::AnalogOutputs, 0);
    CHmrLocalPointCombo* refilled = Combo(list::AnalogOutputs, 0, 1283);
    CHmrLocalPointCombo* kept = Combo(list::AnalogOutputs, 0, 1284);
    taker->SelectEntry("AO1");
    for (CHmrLocalPointCombo* combo : {refilled, kept}) {
        // The event is sent by hand, so the result doesn't depend on a window getting the focus.
        // sendEvent delivers at once and doesn't take ownership, which is why an event on the
        // stack will do.
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(combo, &focus);
    }
    EXPECT_EQ(Items(refilled), QStringList({"UNCONFIGURED"}));
    // AO1 is still offered although its flag is set: this list has not refilled since it was
    // built.
    EXPECT_EQ(Items(kept), QStringList({"UNCONFIGURED", "AO1"}));
}

TEST_F(LocalPointComboTest, TheAlarmSilencerListAsksBeforeItTakesAnOccupancySensor)
{
    page.generalAlarm = true;
    CHmrLocalPointCombo* silencer = Combo(list::DigitalInputs, 0x0006, CHmrLocalPointCombo::kAlarmSilencerList);
    ASSERT_EQ(silencer->currentText(), "Silence");
    // The answer has to be set before the pick, because the question comes up inside SelectEntry.
    messages.answer(platform::IDNO);
    silencer->SelectEntry("Occupied");
    EXPECT_EQ(messages.texts(), QStringList{vn36a::kOccupancySilencerQuestion});
    EXPECT_EQ(silencer->currentText(), "Silence");
    EXPECT_EQ(context().m_points.m_nDIType, (std::array<short, 4>{1, 2, 0, 0}));
    messages.answer(platform::IDYES);
    silencer->SelectEntry("Occupied");
    // After Yes, "Occupied" changes from type 2 to 1 and the former silencer from 1 to 0, so a
    // single input has type 1. The flags move the same way, from 10 to 11.
    EXPECT_EQ(context().m_points.m_nDIType, (std::array<short, 4>{0, 1, 0, 0}));
    EXPECT_EQ(context().m_LocalInputFlags[11], 1);
    EXPECT_EQ(context().m_LocalInputFlags[10], 0);
    // Elsewhere the same list asks nothing and leaves the types.
    page.generalAlarm = false;
    // Without this the count below would include the questions asked earlier.
    messages.clear();
    silencer->SelectEntry("Silence");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(context().m_points.m_nDIType, (std::array<short, 4>{0, 1, 0, 0}));
}

TEST_F(LocalPointComboTest, TheDemandLimitPageIsToldInsteadOfTheFlagsMoving)
{
    CHmrLocalPointCombo* combo = Combo(list::AnalogSourcesWithOdTemp, 0, 1100, {.kind = LocalPointOwner::DemandLimit});
    combo->SelectEntry("AHU");
    combo->SelectEntry("AHU"); // the same text again: nothing
    EXPECT_EQ(page.dlcChanges, 1);
    // "AHU" is selected, yet no flag is set: for a demand-limit owner the callback replaces the
    // flag.
    EXPECT_EQ(context().m_LocalInputFlags, (std::array<std::uint8_t, vn36a::kLocalInputFlags>{}));
    combo->SelectEntry("No such point");
    EXPECT_EQ(combo->currentText(), "AHU");
}

// A list without page or Initialize can still turn a code into its text, given the list type as
// first argument. Loop names and kinds come from the context, and the count of 0 shows that no
// entries are made on the way.
TEST_F(LocalPointComboTest, TheDocumentationsFormMakesTheTextOnly)
{
    CHmrLocalPointCombo combo;
    EXPECT_EQ(combo.SelectPoint(std::uint8_t(list::OnOffSources), 0x0509, true), "HP_FAN");
    EXPECT_EQ(combo.SelectPoint(std::uint8_t(list::OnOffSources), 0x0009, true), "UNCONFIGURED");
    EXPECT_EQ(combo.count(), 0);
}

} // namespace
