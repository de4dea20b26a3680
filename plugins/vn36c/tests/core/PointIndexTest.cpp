// The four point index tables: their categories and indexes, the names points show, references and
// their statuses, the release of a remote output, and what unconfiguring a point takes with it.
#include "CRoleNameTable.h"
#include "VN36CFixture.h"

#include <array>

using namespace vn36c;

namespace {

class PointIndex : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        context().m_pPropertySheet = &m_owners;
    }
    // Registers a point of the table under one of the test's names.
    void Point(short table, short category, int offset, const QString& name, bool configured = true)
    {
        m_names.push_back(std::make_unique<QString>(name));
        ASSERT_EQ(Table(table).SetPoint(category, offset, m_names.back().get(), configured, nullptr, nullptr),
                  status::Success);
    }
    bool Configured(short table, std::uint16_t index) { return Table(table).IsPointConfiguredAt(index) != 0; }

    Owners m_owners;
    std::vector<std::unique_ptr<QString>> m_names;
};

TEST_F(PointIndex, IndexesCategoriesAndPlaces)
{
    const struct {
        short table;
        std::uint16_t index;
        short category; // 261: none
        int offset;     // 262: none
    } cases[] = {
        {table::AnalogPoints, 0, category::Unconfigured, 0},   {table::AnalogPoints, 204, category::NetworkAnalogPoints, 7},
        {table::AnalogPoints, 191, category::NetworkMathOutputs, 0}, {table::AnalogPoints, 205, 261, 262},
        {table::AnalogOutputs, 66, category::RemoteAnalogOutputs, 23}, {table::AnalogOutputs, 255, category::OwnAnalogOutput, 0},
        {table::AnalogOutputs, 67, 261, 262},                  {table::AnalogOutputs, 254, 261, 262},
        {table::DigitalPoints, 451, category::NetworkDigitalPoints, 0}, {table::DigitalPoints, 452, 261, 262},
        {table::DigitalOutputs, 45, category::RemoteDigitalOutputs, 3}, {table::DigitalOutputs, 66, 261, 262},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << " " << c.index);
        const CIndexData data = Table(c.table);
        EXPECT_EQ(data.IsValidIndex(c.index), c.category != 261 ? 1 : 0);
        EXPECT_EQ(data.GetCategoryOfIndex(c.index), c.category);
        EXPECT_EQ(data.GetOffsetOfIndex(c.index), c.offset);
    }
    // A place is valid only inside its category: offset 8 of the eight analog inputs is no input.
    const CIndexData analog = Table(table::AnalogPoints);
    EXPECT_TRUE(analog.IsValidPoint(category::AnalogInputs, 7));
    EXPECT_FALSE(analog.IsValidPoint(category::AnalogInputs, 8));
    EXPECT_FALSE(analog.IsValidPoint(category::AnalogOutputs, 0)) << "a category of another table";
    EXPECT_EQ(Table(table::AnalogPoints).SetPoint(category::AnalogInputs, 8, nullptr, 1, nullptr, nullptr),
              status::InvalidPlace);
    EXPECT_EQ(analog.GetPointIndex(category::Setpoints, 3), 152);
}

TEST_F(PointIndex, NamesThePointsShow)
{
    Point(table::AnalogPoints, category::AnalogInputs, 0, "OAT");
    Point(table::AnalogPoints, category::LoopAnalogOutputs, 8, "Boiler"); // control loop 2, EPID
    Point(table::AnalogPoints, category::LoopAnalogOutputs, 11, "Boiler");
    Point(table::AnalogPoints, category::LogicAnalogOutputs, 4, "Mixer");
    Point(table::AnalogPoints, category::MathOutputs, 0, "Average");
    Point(table::DigitalPoints, category::LoopDigitalOutputs, 2 * 17 + 15, "Boiler");
    Point(table::DigitalPoints, category::LoopDigitalOutputs, 16, "Chiller");
    Point(table::DigitalPoints, category::LogicDigitalOutputs, 1, "Lights");
    Point(table::DigitalPoints, category::StartStopOutputs, 0, "Pump");
    Point(table::DigitalPoints, category::LogicBlockOutputs, 6, "Lights");
    Point(table::DigitalPoints, category::LogicBlockOutputs, 11, "Lights");
    const struct {
        short table;
        std::uint16_t index;
        const char* name;
    } cases[] = {
        {table::AnalogPoints, 0, "UNCONFIGURED"},    {table::DigitalOutputs, 0, "UNCONFIGURED"},
        {table::AnalogPoints, 1, "OAT"},             {table::AnalogPoints, 2, ""},
        {table::AnalogPoints, 55, "Boiler_EPID"},    {table::AnalogPoints, 58, "Boiler_SEQ3"},
        {table::AnalogPoints, 91, "Mixer_AO"},       {table::AnalogPoints, 119, "Average_Output"},
        {table::DigitalPoints, 98, "Boiler_SEQ3_STAGE4"}, {table::DigitalPoints, 65, "Chiller_AUX"},
        {table::DigitalPoints, 220, "Lights_DO"},    {table::DigitalPoints, 251, "Pump_Output"},
        {table::DigitalPoints, 265, "ACDO1 Output"}, {table::DigitalPoints, 270, "AND3 Output"},
        {table::AnalogOutputs, 100, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Table(c.table).GetPointName(c.index), c.name) << c.table << " " << c.index;

    // The name is the page's text: a rename there shows at once, and one through the table reaches it.
    *m_names[0] = "Outdoor";
    EXPECT_EQ(Table(table::AnalogPoints).GetPointName(1), "Outdoor");
    Table(table::AnalogPoints).SetPointName(1, "OA Temp");
    EXPECT_EQ(*m_names[0], "OA Temp");
    EXPECT_TRUE(Table(table::DigitalPoints).HasPointNamed("Pump_Output"));
    EXPECT_FALSE(Table(table::DigitalPoints).HasPointNamed("Pump"));
}

TEST_F(PointIndex, ReferenceStatuses)
{
    Point(table::AnalogOutputs, category::AnalogOutputs, 0, "AO_1");
    Point(table::AnalogPoints, category::AnalogInputs, 1, "AI_2");
    std::uint16_t zero = 0, own = 255, outside = 300, output = 1, other = 1, input = 2, stranger = 2;
    CIndexData outputs = Table(table::AnalogOutputs);
    CIndexData analog = Table(table::AnalogPoints);
    EXPECT_EQ(outputs.AddReference(&zero, 0, role::EpidOutput), status::FieldIsZero);
    EXPECT_EQ(outputs.AddReference(&own, 0, role::EpidOutput), status::FieldIsOwnOutput);
    EXPECT_EQ(Table(table::DigitalOutputs).AddReference(&own, 0, role::OrOutput), status::FieldIsOwnOutput);
    EXPECT_EQ(outputs.AddReference(&outside, 0, role::EpidOutput), status::InvalidPlace);
    EXPECT_EQ(outputs.AddReference(nullptr, 0, role::EpidOutput), status::InvalidPlace);
    EXPECT_EQ(outputs.RemoveReference(&output), status::NoReferences);
    EXPECT_EQ(outputs.AddReference(&output, 0, role::EpidOutput), status::Success);
    EXPECT_EQ(outputs.RemoveReference(&other), status::NotFound) << "a field that holds the index but no reference";
    EXPECT_EQ(outputs.RemoveReference(&zero), status::FieldIsZero);
    EXPECT_EQ(outputs.RemoveReference(&own), status::FieldIsOwnOutput);
    EXPECT_EQ(outputs.CountReferences(1), 1);
    EXPECT_EQ(outputs.RemoveReference(&output), status::Success);
    EXPECT_EQ(outputs.CountReferences(1), 0);
    EXPECT_EQ(outputs.CountReferences(300), status::InvalidPlace);
    // A point that was never registered at its index refuses what it is asked to remove.
    EXPECT_EQ(analog.AddReference(&input, 2, role::MathInput1), status::Success);
    EXPECT_EQ(analog.RemoveReference(&input), status::Success);
    std::uint16_t unregistered = 3;
    EXPECT_EQ(analog.AddReference(&unregistered, 2, role::MathInput1), status::Success);
    EXPECT_EQ(analog.RemoveReference(&unregistered), status::NotFound);
    EXPECT_EQ(analog.RemoveReference(&stranger), status::NoReferences);
}

TEST_F(PointIndex, TheLastReferenceOfARemoteOutputReleasesIt)
{
    Point(table::DigitalOutputs, category::RemoteDigitalOutputs, 3, "RIO_1:Fan");
    Point(table::AnalogOutputs, category::RemoteAnalogOutputs, 5, "RIO_1:Valve");
    std::uint16_t first = 45, second = 45, valve = 48;
    CIndexData digital = Table(table::DigitalOutputs);
    ASSERT_EQ(digital.AddReference(&first, 0, role::Stage(0, 0)), status::Success);
    ASSERT_EQ(digital.AddReference(&second, 1, role::Stage(0, 1)), status::Success);
    ASSERT_EQ(Table(table::AnalogOutputs).AddReference(&valve, 0, role::EpidOutput), status::Success);
    EXPECT_EQ(digital.RemoveReference(&second), status::Success);
    EXPECT_TRUE(m_owners.released.isEmpty()) << "one of two references went";
    EXPECT_TRUE(Configured(table::DigitalOutputs, 45));
    EXPECT_EQ(digital.RemoveReference(&first), status::Success);
    EXPECT_EQ(Table(table::AnalogOutputs).RemoveReference(&valve), status::Success);
    EXPECT_EQ(m_owners.released, QStringList({"5004:3", "5002:5"}));
    EXPECT_FALSE(Configured(table::DigitalOutputs, 45));
    EXPECT_FALSE(Configured(table::AnalogOutputs, 48));
}

TEST_F(PointIndex, NamesInUse)
{
    Point(table::AnalogPoints, category::AnalogInputs, 0, "OAT");
    Point(table::AnalogPoints, category::LoopAnalogOutputs, 4, "Boiler");
    Point(table::AnalogPoints, category::MathOutputs, 29, "Average");
    Point(table::DigitalPoints, category::StartStopOutputs, 7, "Pump");
    Point(table::AnalogPoints, category::LogicAnalogOutputs, 31, "Lights");
    const struct {
        const char* name;
        int inUse;
    } cases[] = {
        {"OAT", 1},   {"oat", 0},       {"Boiler", 1},      {"Boiler_EPID", 1}, {"Boiler_SEQ1", 0},
        {"Average", 1}, {"Pump", 1},    {"Lights", 1},      {"Lights_AO", 1},   {"UNCONFIGURED", 1},
        {"**New", 1}, {"*One", 0},      {"Plant:Fan", 1},   {":", 1},           {"Chiller", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(context().IsPointNameInUse(c.name), c.inUse) << c.name;
    EXPECT_EQ(context().GetOwnerName(owner::ControlLoop, 1), "Boiler");
    EXPECT_EQ(context().GetOwnerName(owner::MathFunction, 29), "Average");
    EXPECT_EQ(context().GetOwnerName(owner::StartStopLoop, 7), "Pump");
    EXPECT_EQ(context().GetOwnerName(owner::LogicLoop, 31), "Lights");
    EXPECT_EQ(context().GetOwnerName(owner::ControlLoop, 2), "");
    EXPECT_EQ(context().GetOwnerName(7, 0), "");
    EXPECT_FALSE(context().IsLoopOrFunctionName("OAT")) << "an input is no loop";
}

TEST_F(PointIndex, UnitsInTheHostsSystem)
{
    std::array<std::uint8_t, 4> units{62, 64, 95, 62};
    std::uint8_t native = 62;
    QString name = "T";
    CIndexData analog = Table(table::AnalogPoints);
    analog.SetPoint(category::AnalogInputs, 0, &name, 1, &units[0], &native);
    analog.SetPoint(category::AnalogInputs, 1, &name, 1, &units[1], nullptr);
    analog.SetPoint(category::AnalogInputs, 2, &name, 1, nullptr, nullptr);
    analog.SetPoint(category::LoopAnalogOutputs, 0, &name, 1, &units[3], &native);
    const struct {
        std::uint16_t index;
        std::uint8_t british, metric, native;
    } cases[] = {{1, 64, 62, 62}, {2, 64, 62, 95}, {3, 95, 95, 95}, {47, 98, 98, 98}, {0, 95, 95, 95}};
    for (const auto& c : cases) {
        context().m_nUnitsIndex = 0;
        EXPECT_EQ(analog.GetEngUnitIndex(c.index), c.british) << c.index;
        EXPECT_EQ(analog.GetNativeEngUnitIndex(c.index), c.native) << c.index;
        context().m_nUnitsIndex = 2;
        EXPECT_EQ(analog.GetEngUnitIndex(c.index), c.metric) << c.index << " any index but 0 is metric";
    }
}

// What unconfiguring takes with it, the owners' answers standing in for the pages.
TEST_F(PointIndex, UnconfiguringCollectsWhatDependsOnThePoint)
{
    Point(table::AnalogPoints, category::AnalogInputs, 2, "AI_3");        // 3
    Point(table::AnalogOutputs, category::AnalogOutputs, 0, "AO_1");       // 1
    Point(table::DigitalPoints, category::DigitalInputs, 0, "DI_1");       // 1
    Point(table::DigitalPoints, category::StartStopOutputs, 0, "Pump");    // 251
    Point(table::DigitalPoints, category::LogicBlockOutputs, 0, "Logic");  // 259, ACDO1 of logic loop 0
    Point(table::AnalogPoints, category::LogicAnalogOutputs, 0, "Logic");  // 87
    Point(table::AnalogPoints, category::AnalogInputs, 3, "AI_4");         // 4
    Point(table::AnalogPoints, category::AnalogInputs, 4, "AI_5", false);  // 5
    std::uint16_t loopOutput = 1, bypass = 1, acdo = 3, dcao = 4, user = 259, lone = 5;
    CIndexData analog = Table(table::AnalogPoints), outputs = Table(table::AnalogOutputs),
               digital = Table(table::DigitalPoints);
    outputs.AddReference(&loopOutput, 0, role::EpidOutput);
    digital.AddReference(&bypass, 0, role::Bypass);
    analog.AddReference(&acdo, 0, role::AcdoInput(0, 0));
    analog.AddReference(&dcao, 0, role::DcaoAnalogInput1);
    digital.AddReference(&user, 3, role::OrInput1);
    m_owners.blockOutputs[{0, 0, 0}] = 259;
    m_owners.blockOutputs[{3, 0, 0}] = 87;

    // A point without references goes at once, without a question.
    EXPECT_EQ(analog.SetConfigured(category::AnalogInputs, 4, 1, 1), status::Success);
    EXPECT_EQ(analog.SetConfigured(category::AnalogInputs, 4, 0, 1), status::Success);
    EXPECT_TRUE(m_owners.warnings.empty());
    EXPECT_EQ(lone, 5);

    // A physical output a loop drives is collected alone; confirming clears the loop's field.
    EXPECT_EQ(outputs.SetConfigured(category::AnalogOutputs, 0, 0, 1), status::Success);
    ASSERT_EQ(m_owners.warnings.size(), 1u);
    EXPECT_EQ(m_owners.warnings[0].size(), 1u);
    EXPECT_EQ(loopOutput, 0);
    EXPECT_FALSE(Configured(table::AnalogOutputs, 1));

    // A start/stop loop's input: the input alone, the loop's own output stays.
    EXPECT_EQ(digital.SetConfigured(category::DigitalInputs, 0, 0, 1), status::Success);
    EXPECT_EQ(m_owners.warnings.back().size(), 1u);
    EXPECT_EQ(bypass, 0);
    EXPECT_TRUE(Configured(table::DigitalPoints, 251));

    // A logic block's input: the block's output in the digital points, and its user's field.
    EXPECT_EQ(analog.SetConfigured(category::AnalogInputs, 2, 0, 1), status::Success);
    ASSERT_EQ(m_owners.warnings.back().size(), 2u);
    EXPECT_EQ(m_owners.warnings.back()[1].table, table::DigitalPoints);
    EXPECT_EQ(m_owners.warnings.back()[1].point->index, 259);
    EXPECT_EQ(acdo, 0);
    EXPECT_EQ(user, 0);
    EXPECT_EQ(digital.CountReferences(259), 0);

    // A DCAO input: the loop's analog output, in the analog points; declined, nothing changes.
    m_owners.answer = 2;
    EXPECT_EQ(analog.SetConfigured(category::AnalogInputs, 3, 0, 1), status::Declined);
    ASSERT_EQ(m_owners.warnings.back().size(), 2u);
    EXPECT_EQ(m_owners.warnings.back()[1].point->index, 87);
    EXPECT_EQ(dcao, 4);
    EXPECT_TRUE(Configured(table::AnalogPoints, 4));
    EXPECT_TRUE(Configured(table::AnalogPoints, 87));
    EXPECT_EQ(analog.CountReferences(4), 1);

    // Without asking, it goes all the same; with nobody to ask, nothing does.
    EXPECT_EQ(analog.SetConfigured(category::AnalogInputs, 3, 0, 0), status::Success);
    EXPECT_EQ(dcao, 0);
    EXPECT_FALSE(Configured(table::AnalogPoints, 87));
    context().m_pPropertySheet = nullptr;
    std::uint16_t late = 1;
    Point(table::AnalogOutputs, category::AnalogOutputs, 0, "AO_1");
    outputs.AddReference(&late, 0, role::EpidOutput);
    EXPECT_EQ(outputs.SetConfigured(category::AnalogOutputs, 0, 0, 1), status::Declined);
    EXPECT_EQ(late, 1);
}

TEST_F(PointIndex, PointsTakenAwayElsewhereThatLoopsStillUse)
{
    Point(table::AnalogPoints, category::RemoteAnalogInputs, 0, "RIO:AI1", false); // 9
    Point(table::AnalogPoints, category::RemoteAnalogInputs, 1, "RIO:AI2", false); // 10, unused
    Point(table::AnalogPoints, category::PolledAnalogPoints, 0, "VAV:Temp", false); // 27
    Point(table::AnalogPoints, category::PolledAnalogPoints, 1, "VAV:Flow", true);  // 28, still there
    Point(table::DigitalOutputs, category::RemoteDigitalOutputs, 0, "RIO:DO1", false); // 42
    std::uint16_t a = 27, b = 9, c = 28, d = 42;
    CIndexData analog = Table(table::AnalogPoints);
    analog.AddReference(&a, 0, role::MathInput1);
    analog.AddReference(&b, 1, role::MainSensor);
    analog.AddReference(&c, 2, role::MathInput1);
    Table(table::DigitalOutputs).AddReference(&d, 0, role::OrOutput);
    DependentPointList points;
    analog.CollectExternallyUnconfigured(points);
    Table(table::DigitalOutputs).CollectExternallyUnconfigured(points);
    std::vector<std::uint16_t> indexes;
    for (const DependentPoint& p : points)
        indexes.push_back(p.point->index);
    EXPECT_EQ(indexes, (std::vector<std::uint16_t>{9, 27, 42})) << "remote I/O first, then the polled points";
}

TEST(PointRoles, OwnersBlocksAndNames)
{
    const CRoleNameTable roles;
    EXPECT_EQ(roles.Entries().size(), 73u);
    EXPECT_EQ(roles.Entries().back().role, role::MathOutput);
    const struct {
        short role;
        short owner, acdo, andBlock;
        bool orInput, dcao;
        const char* name;
    } cases[] = {
        {1001, owner::MathFunction, -1, -1, false, false, "Analog Input 1"},
        {1006, owner::MathFunction, -1, -1, false, false, "Analog Input 6"},
        {1007, owner::None, -1, -1, false, false, "Math Function Output"},
        {2004, owner::StartStopLoop, -1, -1, false, false, "Start/Stop Output"},
        {3001, owner::ControlLoop, -1, -1, false, false, "Main Sensor"},
        {3011, owner::ControlLoop, -1, -1, false, false, "Set point Override DI 4"},
        {3015, owner::ControlLoop, -1, -1, false, false, "Set point Override Set point 4"},
        {3022, owner::ControlLoop, -1, -1, false, false, "EDID Stage 3"},
        {3035, owner::ControlLoop, -1, -1, false, false, "Seq3 Stage 4"},
        {3036, owner::ControlLoop, -1, -1, false, false, "Auxillary Output"},
        {4002, owner::LogicLoop, 0, -1, false, false, "ACDO1 Analog Input 2"},
        {4005, owner::LogicLoop, 2, -1, false, false, "ACDO3 Analog Input 1"},
        {4009, owner::LogicLoop, -1, 0, false, false, "AND1 Digital Input 3"},
        {4013, owner::LogicLoop, -1, 2, false, false, "AND3 Digital Input 1"},
        {4021, owner::LogicLoop, -1, -1, true, false, "OR Digital Input 6"},
        {4022, owner::LogicLoop, -1, -1, false, true, "DCAO Digital Input"},
        {4024, owner::LogicLoop, -1, -1, false, true, "DCAO Analog Input 2"},
        {4026, owner::LogicLoop, -1, -1, false, false, "Analog(DCAO) Output"},
        {5000, owner::None, -1, -1, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(GetRoleOwnerKind(c.role), c.owner);
        EXPECT_EQ(GetAcdoBlockOfRole(c.role), c.acdo);
        EXPECT_EQ(GetAndBlockOfRole(c.role), c.andBlock);
        EXPECT_EQ(IsOrInputRole(c.role), c.orInput);
        EXPECT_EQ(IsDcaoInputRole(c.role), c.dcao);
        EXPECT_EQ(roles.GetRoleName(c.role), c.name);
    }
}

} // namespace
