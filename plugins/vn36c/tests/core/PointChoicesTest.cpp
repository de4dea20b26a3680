// What the point boxes offer: the combo box's special items and own I/O points, the sorted item list
// with its codes, and the groups the point list boxes list.
#include "CRoleNameTable.h"
#include "PointChoices.h"
#include "SheetPages.h"
#include "VN36CFixture.h"

using namespace vn36c;

namespace {

QStringList Texts(const std::vector<PointItem>& items)
{
    QStringList texts;
    for (const PointItem& item : items)
        texts << item.text;
    return texts;
}

std::vector<std::uint16_t> Codes(const std::vector<PointItem>& items)
{
    std::vector<std::uint16_t> codes;
    for (const PointItem& item : items)
        codes.push_back(item.code);
    return codes;
}

// Fills the index tables directly, so each list can be checked against exactly the points a case
// has set.
class PointChoices : public VN36CTest {
protected:
    void Point(short table, short category, int offset, const QString& name, bool configured = true)
    {
        // SetPoint takes a bare pointer to the name, so the fixture owns the string. Each one is
        // allocated separately because growing the vector would otherwise move the strings and
        // leave the tables with dangling pointers.
        m_names.push_back(std::make_unique<QString>(name));
        ASSERT_EQ(Table(table).SetPoint(category, offset, m_names.back().get(), configured, nullptr, nullptr),
                  status::Success);
    }
    // The defaults of -1 mean no selector and no slot; only the remote lists pass others.
    std::vector<PointItem> List(short table, std::uint16_t kind, int owner, short ownerKind, int level = 0,
                                int selector = -1, int slot = -1)
    {
        return ListPoints(context(), {table, kind, owner, ownerKind, level, selector, slot});
    }
    std::vector<std::unique_ptr<QString>> m_names;
};

// Each AddItem returns the position taken at that moment: "beta" goes in at 0, then "Alpha" also
// at 0, which moves "beta" to 1.
TEST(PointItems, SortedWithoutLetterCaseTheirCodesBesideThem)
{
    CPointItemList items;
    items.SetCapacity(4);
    EXPECT_EQ(items.AddItem(3, "beta"), 0);
    EXPECT_EQ(items.AddItem(1, "Alpha"), 0);
    EXPECT_EQ(items.AddItem(9, "BETA"), 2) << "after the text it equals";
    EXPECT_EQ(items.AddItem(0, "UNCONFIGURED"), 3);
    EXPECT_EQ(items.AddItem(7, "gamma"), -1) << "full";
    EXPECT_EQ(Codes(items.Items()), (std::vector<std::uint16_t>{1, 3, 9, 0}));
    // 0 is a real code, that of UNCONFIGURED, so a position outside the list needs a value of its
    // own.
    EXPECT_EQ(items.GetItemCode(4), kNoItemCode);
    EXPECT_EQ(items.GetItemCode(-1), kNoItemCode);
    EXPECT_EQ(items.FindText("beta"), 1);
    EXPECT_EQ(items.FindText("Beta"), -1) << "found exactly";
    // The argument is a code, not a position: "beta" goes, and code 9 moves up from position 2 to
    // 1.
    EXPECT_EQ(items.RemoveItem(3), 1);
    EXPECT_EQ(items.RemoveItem(3), -1);
    EXPECT_EQ(items.FindItem(9), 1);
}

TEST_F(PointChoices, SpecialItemsByTableAndMode)
{
    // Staging adds 10009 to the analog outputs only. UNCONFIGURED (0) is left out when a logic or
    // start/stop loop picks its own output, but a control loop keeps it, and so do the digital
    // points read by a logic loop.
    const struct {
        short table;
        bool staged, ownOutput;
        short owner;
        std::vector<std::uint16_t> codes;
    } cases[] = {
        {table::AnalogPoints, false, false, owner::ControlLoop, {10001, 10005, 10007, 10008, 0}},
        {table::AnalogOutputs, false, false, owner::ControlLoop, {10003, 10007, 0}},
        {table::AnalogOutputs, true, false, owner::ControlLoop, {10003, 10007, 10009, 0}},
        {table::AnalogOutputs, false, true, owner::ControlLoop, {10003, 10007, 0}},
        {table::AnalogOutputs, false, true, owner::LogicLoop, {10003, 10007}},
        {table::DigitalPoints, false, true, owner::LogicLoop, {10002, 10006, 10007, 0}},
        {table::DigitalOutputs, false, true, owner::StartStopLoop, {10004, 10007}},
        {table::DigitalOutputs, true, false, owner::LogicLoop, {10004, 10007, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Codes(SpecialItems(c.table, c.staged, c.ownOutput, c.owner)), c.codes) << c.table;
    // The same five items as in the first case, here as texts: 10001 is the new input, 10005 the
    // pseudo point, 10007 remote, 10008 the set points.
    EXPECT_EQ(Texts(SpecialItems(table::AnalogPoints, false, false, owner::None)),
              QStringList({"**New Analog Input**", "**Analog Pseudo Point**", "**Remote**", "**Set Points**",
                           "UNCONFIGURED"}));
    EXPECT_EQ(ComboCapacityOf(table::DigitalOutputs).Total(), 20);
}

TEST_F(PointChoices, AnOutputInUseIsOfferedOnlyToTheFieldThatDrivesIt)
{
    Point(table::AnalogOutputs, category::AnalogOutputs, 0, "AO_1");
    Point(table::AnalogOutputs, category::AnalogOutputs, 1, "AO_2");
    Point(table::AnalogOutputs, category::AnalogOutputs, 2, "AO_3", false);
    Point(table::AnalogOutputs, category::PwmOutputs, 0, "DO_1 PWM");
    Point(table::AnalogOutputs, category::FloatingOutputs, 1, "Float2 Open");
    Point(table::AnalogOutputs, category::RemoteAnalogOutputs, 0, "Remote AO");
    // Fields hold table indexes from 1, with 0 for unconfigured, so loop1 drives AO_1, which has
    // offset 0.
    std::uint16_t loop1 = 1, loop2 = 0;
    Table(table::AnalogOutputs).AddReference(&loop1, 1, role::EpidOutput);
    const CIndexData outputs = Table(table::AnalogOutputs);
    // The field's address tells whose box is filled: loop1 still sees the output it drives, while
    // loop2 does not. AO_3 is missing as unconfigured, and the remote output because it is not one
    // of the controller's own.
    EXPECT_EQ(Texts(FixedPoints(outputs, &loop1)), QStringList({"AO_1", "AO_2", "DO_1 PWM", "Float2 Open"}));
    EXPECT_EQ(Texts(FixedPoints(outputs, &loop2)), QStringList({"AO_2", "DO_1 PWM", "Float2 Open"}));
    // Codes are indexes in the whole table, so the PWM and floating outputs continue in their own
    // ranges after the analog ones.
    EXPECT_EQ(Codes(FixedPoints(outputs, &loop2)), (std::vector<std::uint16_t>{2, 7, 42}));
    // In the points read (not driven) every configured one is offered, whoever uses it.
    Point(table::AnalogPoints, category::AnalogInputs, 0, "AI_1");
    std::uint16_t sensor = 1;
    Table(table::AnalogPoints).AddReference(&sensor, 1, role::MainSensor);
    EXPECT_EQ(Texts(FixedPoints(Table(table::AnalogPoints), &loop2)), QStringList{"AI_1"});
}

TEST_F(PointChoices, PseudoPointsLeaveOutTheOwnersOwnOutputs)
{
    for (int loop = 0; loop < 10; ++loop) {
        // One name serves all 21 outputs of a loop, so the checks below go by code, not by text.
        m_names.push_back(std::make_unique<QString>(QStringLiteral("Loop%1").arg(loop)));
        for (int k = 0; k < 4; ++k)
            Table(table::AnalogPoints).SetPoint(category::LoopAnalogOutputs, 4 * loop + k, m_names.back().get(), 1,
                                               nullptr, nullptr);
        for (int k = 0; k < 17; ++k)
            Table(table::DigitalPoints).SetPoint(category::LoopDigitalOutputs, 17 * loop + k, m_names.back().get(), 1,
                                                nullptr, nullptr);
    }
    Point(table::AnalogPoints, category::MathOutputs, 0, "Average");
    Point(table::AnalogPoints, category::NetworkMathOutputs, 0, "NetMath");
    Point(table::AnalogPoints, category::AnalogInputs, 0, "AI_1");
    const std::vector<std::uint16_t> analog = Codes(List(table::AnalogPoints, pointkind::AnalogPseudoPoint, 3,
                                                         owner::ControlLoop));
    // Forty loop outputs less the four of loop 3, plus the two math outputs, give 38.
    EXPECT_EQ(analog.size(), 40u - 4 + 2);
    // Loop 3 has offsets 12 to 15; the category begins at index 47, so its own codes are 59 to 62.
    for (std::uint16_t own = 59; own <= 62; ++own)
        EXPECT_EQ(std::count(analog.begin(), analog.end(), own), 0) << own;
    EXPECT_EQ(std::count(analog.begin(), analog.end(), 1), 0) << "an input is no pseudo point";
    const std::vector<std::uint16_t> digital = Codes(List(table::DigitalPoints, pointkind::DigitalPseudoPoint, 3,
                                                          owner::ControlLoop));
    EXPECT_EQ(digital.size(), 170u - 17);
    // Likewise 17 outputs a loop: offsets 51 to 67 from index 49 give 100 to 116.
    for (std::uint16_t own = 100; own <= 116; ++own)
        EXPECT_EQ(std::count(digital.begin(), digital.end(), own), 0) << own;
    // A math function's list leaves out its own output alone.
    EXPECT_EQ(List(table::AnalogPoints, pointkind::AnalogPseudoPoint, 0, owner::MathFunction).size(), 40u + 1);
}

TEST_F(PointChoices, ALogicBlockIsOfferedItsLoopsBlockOutputsByLevel)
{
    // Six block outputs a loop, so loop 2 (Logic3) has offsets 12 to 17: first the three ACDO
    // outputs, then the three AND outputs. Their texts come from that position, not from the
    // stored name.
    for (int k = 0; k < 6; ++k)
        Point(table::DigitalPoints, category::LogicBlockOutputs, 6 * 2 + k, "Logic3");
    Point(table::DigitalPoints, category::LogicBlockOutputs, 6 * 3, "Logic4"); // another loop's
    Point(table::DigitalPoints, category::LogicDigitalOutputs, 2, "Logic3");
    Point(table::DigitalPoints, category::LogicDigitalOutputs, 3, "Logic4");
    // The loop's own digital output comes last, and only from level 3 on; another loop's is any point.
    const struct {
        int level;
        QStringList texts;
    } cases[] = {
        {0, {"Logic4_DO"}},
        {1, {"Logic4_DO", "ACDO1 Output", "ACDO2 Output", "ACDO3 Output"}},
        {2, {"Logic4_DO", "ACDO1 Output", "ACDO2 Output", "ACDO3 Output", "AND1 Output", "AND2 Output", "AND3 Output"}},
        {3, {"Logic4_DO", "ACDO1 Output", "ACDO2 Output", "ACDO3 Output", "AND1 Output", "AND2 Output", "AND3 Output",
             "Logic3_DO"}},
    };
    for (const auto& c : cases) {
        QStringList texts = Texts(List(table::DigitalPoints, pointkind::DigitalPseudoPoint, 2, owner::LogicLoop, c.level));
        EXPECT_EQ(texts, c.texts) << c.level;
    }
}

TEST_F(PointChoices, RemoteNetworkAndSetpointLists)
{
    // Set out of order on purpose: the list has to follow the offsets. Offsets 6 and 7 belong to
    // slot 1, offset 0 to slot 0.
    Point(table::AnalogPoints, category::RemoteAnalogInputs, 6, "RIO_2:Temp");
    Point(table::AnalogPoints, category::RemoteAnalogInputs, 7, "Humidity");
    Point(table::AnalogPoints, category::RemoteAnalogInputs, 0, "RIO_1:Temp");
    Point(table::AnalogPoints, category::OutdoorPoints, 0, "nvoOdTemp");
    Point(table::AnalogPoints, category::NetworkAnalogPoints, 2, "nviOccupancy");
    Point(table::AnalogPoints, category::Setpoints, 4, "Setpoint_5");
    Point(table::AnalogPoints, category::Setpoints, 5, "Setpoint_6", false);
    Point(table::DigitalOutputs, category::RemoteIoDigitalOutputs, 8, "RIO_2:Fan");
    Point(table::DigitalOutputs, category::RemoteIoDigitalOutputs, 9, "RIO_2:Pump");
    // Index 18 is offset 9, "RIO_2:Pump"; the fan at offset 8 is index 17 and stays free.
    std::uint16_t driven = 18;
    Table(table::DigitalOutputs).AddReference(&driven, 0, role::Stage(0, 0));
    // The part before ':' is cut from the text, as the module is already chosen by the slot; a
    // name without one, such as "Humidity", is shown whole.
    EXPECT_EQ(Texts(List(table::AnalogPoints, pointkind::Remote, -1, owner::None, 0, 6, 1)),
              QStringList({"Temp", "Humidity"})) << "in offset order; the list box sorts";
    // With neither selector nor slot, the list holds the controller's own network points instead
    // of those of a remote module.
    EXPECT_EQ(Texts(List(table::AnalogPoints, pointkind::Remote, -1, owner::None, 0, -1, -1)),
              QStringList({"nvoOdTemp", "nviOccupancy"}));
    EXPECT_TRUE(List(table::AnalogPoints, pointkind::Remote, -1, owner::None, 0, 3, 1).empty());
    EXPECT_EQ(Texts(List(table::DigitalOutputs, pointkind::Remote, -1, owner::None, 0, 6, 1)), QStringList{"Fan"})
        << "an output another field drives is not offered";
    // Offset 4 gives code 153, so set points begin at index 149; Setpoint_6 is left out as
    // unconfigured.
    EXPECT_EQ(Codes(List(table::AnalogPoints, pointkind::Setpoint, 0, owner::ControlLoop)),
              (std::vector<std::uint16_t>{153}));
    EXPECT_EQ(ListCapacityOf(pointkind::DigitalPseudoPoint), 210);
}

} // namespace
