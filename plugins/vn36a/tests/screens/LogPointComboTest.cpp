// The log point list offscreen: stored records shown by their NV index, another controller's record
// shown as "UNCONFIGURED" and kept until the user picks a point, a pick filling the page's record from
// the catalogue, and the trend and alarm pages told of a pick with its unit.
#include "CHmrLogPointCombo.h"
#include "CatalogueFields.h"
#include "HmrFixture.h"

#include <QWidget>

namespace {

using vn36a::CHmrLogPointCombo;
using vn36a::LogPointRecord;
namespace loglist = vn36a::loglist;

// The address each list is told is its own. A record with another node is foreign to it, even when
// its NV index is one the list knows.
constexpr std::uint8_t kSubnet = 1, kNode = 10;

// Calls are logged by name in order of arrival, so a test can check which list told the page and
// also that a list stayed silent.
class TestPage : public QWidget, public vn36a::ILogPointPage {
public:
    void OnTrendPointChanged() override { told << "trend"; }
    void OnAlarmPointChanged() override { told << "alarm"; }
    QStringList told;
};

class LogPointComboTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        vn36a::PointTables& p = context().m_points;
        p.m_strAIName = {"Temp", "AI2", "AI3", "AI4", "AI5", "AI6", "AI7", "AI8"};
        // As with any fill, the exception for input 1 has to follow it.
        p.m_strAIKind.fill("Unconfigured");
        p.m_strAIKind[0] = "10K Thermistor";
        p.m_byAIUnit[0] = 62;
        p.m_strDIName = {"Fan", "DI2", "Slow Count", "DI4"};
        p.m_strDIKind = {"Digital_Active_Short", "Unconfigured", "Counter_Slow", "Unconfigured"};
        p.m_LoopSummary[2] = {1, 0};
        context().m_names.m_strFlexLoopName[2] = "AHU";
        // Runtime 5 watches something, so it is listed; the runtimes left without an address are
        // not.
        p.m_byRuntimeSubnet[4] = 1;
        p.m_byRuntimeNode[4] = 12;
    }
    // Initialize is given the record's address, so the caller's record has to be modifiable and
    // must stay alive while the list is in use.
    CHmrLogPointCombo* Combo(int listType, LogPointRecord& record)
    {
        auto* combo = new CHmrLogPointCombo(&page);
        combo->Initialize(std::uint8_t(listType), &record, kSubnet, kNode);
        return combo;
    }
    static LogPointRecord Stored(int nv, int byteOffset, std::uint8_t node = kNode)
    {
        LogPointRecord record;
        record.subnet = kSubnet;
        record.node = node;
        record.nvIndex = std::uint16_t(nv);
        record.byteOffset = std::uint8_t(byteOffset);
        // Unit 98 differs from the 62 of "Temp", so a test can tell a unit taken from the point
        // tables from one copied out of the record.
        record.unit = 98;
        return record;
    }
    TestPage page;
};

TEST_F(LogPointComboTest, AStoredRecordShowsItsPoint)
{
    const struct {
        int listType;
        LogPointRecord record;
        const char* shown;
    } cases[] = {
        {loglist::AnalogAlarm, Stored(236, 0), "AHU_MODOUT"},
        {loglist::AnalogAlarm, Stored(203, 0), "RUNTIME_5"},
        {loglist::AnalogAlarm, Stored(204, 0), "UNCONFIGURED"}, // runtime 6 watches nothing: not listed
        {loglist::AnalogAlarm, Stored(203, 0, 11), "UNCONFIGURED"}, // another controller's
        {loglist::DigitalAlarm, Stored(236, 0), "UNCONFIGURED"},    // a modulating output in a digital list
        {loglist::Trend, Stored(218, 0), "Slow Count"},
        {loglist::Trend, Stored(240, 0), "Temp"},
    };
    // Copied and not referenced: the cases are const, and Combo needs a record it may hand over
    // for writing.
    for (auto c : cases) {
        CHmrLogPointCombo* combo = Combo(c.listType, c.record);
        EXPECT_EQ(combo->currentText(), c.shown) << c.record.nvIndex;
    }
    LogPointRecord input = Stored(240, 0);
    // The record says 98, but the list reports the unit of the input it found.
    EXPECT_EQ(Combo(loglist::Trend, input)->Unit(), 62);
}

TEST_F(LogPointComboTest, AnotherControllersRecordIsKeptUntilAPointIsPicked)
{
    const LogPointRecord stored = Stored(203, 0, 77); // a node the project lacks
    LogPointRecord record = stored;
    CHmrLogPointCombo* combo = Combo(loglist::AnalogAlarm, record);
    EXPECT_EQ(combo->currentText(), "UNCONFIGURED");
    // Asking for the record before any pick has to leave every field as it was, since
    // "UNCONFIGURED" here means "not ours" and not "empty".
    combo->GetSelectedPointRecord(record);
    EXPECT_EQ(record, stored);
    // The text is already showing, but choosing it still counts as a pick, and from then on the
    // record is cleared.
    combo->SelectEntry("UNCONFIGURED");
    combo->GetSelectedPointRecord(record);
    EXPECT_EQ(record, LogPointRecord{});
}

TEST_F(LogPointComboTest, APickFillsTheRecordAndTellsThePage)
{
    LogPointRecord record;
    CHmrLogPointCombo* trend = Combo(loglist::Trend, record);
    trend->SelectEntry("Slow Count");
    EXPECT_EQ(page.told, QStringList{"trend"});
    trend->GetSelectedPointRecord(record);
    const std::optional<NVFieldDetails> counter = pluginkit::CatalogueField(ctype::VN36A, "nvoCounter_0", "Counter_Out1");
    // The value is dereferenced next, so a missing catalogue field has to end the test here.
    ASSERT_TRUE(counter);
    // FromField supplies what the catalogue knows about the field; the address and the unit belong
    // to this controller and are set on top. 218 is the NV index that "Slow Count" has in the
    // stored cases above.
    LogPointRecord expected = pointrecords::FromField(*counter, 218);
    expected.subnet = kSubnet;
    expected.node = kNode;
    expected.unit = std::uint8_t(counter->Engg_Units);
    EXPECT_EQ(record, expected);
    EXPECT_EQ(trend->ShowPoint(), "Slow Count");

    LogPointRecord alarm;
    CHmrLogPointCombo* analog = Combo(loglist::AnalogAlarm, alarm);
    analog->SelectEntry("Temp");
    EXPECT_EQ(analog->Unit(), 62);
    // The page has been told twice by now, once by each list, in the order of the picks.
    EXPECT_EQ(page.told, QStringList({"trend", "alarm"}));
    EXPECT_EQ(alarm, LogPointRecord{}); // the page's record is written only when it asks
    // A text that isn't in the list changes nothing, so "Temp" stays selected.
    analog->SelectEntry("No such point");
    EXPECT_EQ(analog->currentText(), "Temp");

    LogPointRecord runtime;
    CHmrLogPointCombo* digital = Combo(loglist::Runtime, runtime);
    digital->SelectEntry("Fan");
    EXPECT_EQ(page.told.size(), 2); // only the trend and alarm lists tell
}

} // namespace
