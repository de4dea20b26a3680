// A point's native and display units by its text, in British and metric projects: the fixed units,
// the inputs and functions whose unit record names the display unit, values converted and rounded,
// and the points that have no unit.
#include "CHmrPointUnit.h"
#include "HmrFixture.h"
#include "PageUtilities.h"

#include <cmath>
#include <limits>

namespace {

using vn36a::CHmrPointUnit;

constexpr int kDegC = 62, kKelvin = 63, kDegF = 64;

class PointUnitTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        Tables();
    }
    void Tables()
    {
        vn36a::CHmrContext& c = context();
        c.m_points.m_strAIName = {"Supply", "Return", "AI3", "AI4", "AI5", "AI6", "AI7", "Return"};
        c.m_points.m_byAIUnit = {kDegC, kDegC, 95, 95, 95, 95, 95, kDegF};
        c.m_points.m_strLogicName = {"Mix", "L2", "L3", "L4", "L5", "L6", "L7", "L8"};
        c.m_points.m_byAttrUnit[std::size_t(vn36a::LogicFunctionEntry(1))] = kDegF;
        c.m_names.m_strFlexLoopName[3] = "ZONE";
        for (int i = 0; i < 8; ++i) {
            c.m_units.m_AIUnits.Add({"Temperature", "Deg F", "K", "Deg C"});
            c.m_units.m_LogicUnits.Add({"Temperature", "Deg F", "Deg C", "Deg F"});
        }
    }
    void Metric(bool metric)
    {
        m_context.End();
        Begin(metric ? 1 : 0);
        Tables();
    }
};

TEST_F(PointUnitTest, NativeAndDisplayUnitsByTheText)
{
    const struct {
        bool metric;
        const char* text;
        int native, display, table;
        const char* label;
    } cases[] = {
        {false, "Network  OD Air Temp", kDegC, kDegF, -1, "Deg F"},
        {true, "Network  OD Air Temp", kDegC, kDegC, -1, "Deg C"},
        {true, "Network OD Humidity", 98, 98, -1, "%"},
        {true, "Supply", kDegC, kKelvin, 101, "K"},      // its unit record's metric unit
        {false, "Supply", kDegC, kDegF, 101, "Deg F"},
        {true, "Mix_OUT", kDegF, kDegC, 108, "Deg C"},
        {true, "ZONE_MODOUT", 98, 98, -1, "%"},
        {true, "RUNTIME_5", 73, 73, -1, nullptr},
    };
    for (const auto& c : cases) {
        Metric(c.metric);
        const CHmrPointUnit unit(0, c.text, 0, {});
        ASSERT_TRUE(unit.IsValid()) << c.text;
        EXPECT_EQ(unit.GetNativeUnit(), c.native) << c.text;
        EXPECT_EQ(unit.GetDisplayUnit(), c.display) << c.text;
        EXPECT_EQ(unit.UnitTableKind(), c.table) << c.text;
        QString label;
        EXPECT_TRUE(unit.GetUnitName(label));
        if (c.label) {
            EXPECT_EQ(label, c.label) << c.text;
        }
    }
    Metric(true);
    EXPECT_EQ(CHmrPointUnit(0, "Return", 0, {}).GetNativeUnit(), kDegC); // the first of two inputs so named
    EXPECT_EQ(CHmrPointUnit(0, "Return", 95).GetNativeUnit(), kDegF);   // the last, given a unit
    EXPECT_EQ(CHmrPointUnit(0, "Return", 95).UnitTableIndex(), 7);
}

TEST_F(PointUnitTest, APointWithoutAUnitIsInvalidAndConvertsNothing)
{
    for (const char* text : {"UNCONFIGURED", "unconfigured", "RUNTIME_16", "RUNTIME_0", "AI3", "Nothing", "mix_OUT"}) {
        const CHmrPointUnit unit(0, text, 0, {});
        EXPECT_FALSE(unit.IsValid()) << text;
        float value = 12.5f;
        QString label = "old";
        EXPECT_FALSE(unit.ConvertAndRound(value, label, 1)) << text;
        EXPECT_EQ(value, 12.5f);
        EXPECT_TRUE(label.isEmpty());
        EXPECT_FALSE(unit.ConvertValue(value, 1));
        EXPECT_FALSE(unit.GetUnitName(label));
    }
    // Given a unit, a text no rule names keeps it; a runtime's text takes the runtimes' unit.
    EXPECT_EQ(CHmrPointUnit(0, "RUNTIME_16", kDegC).GetNativeUnit(), kDegC);
    EXPECT_TRUE(CHmrPointUnit(0, "RUNTIME_16", kDegC).IsValid());
    EXPECT_EQ(CHmrPointUnit(0, "RUNTIME_15", kDegC).GetNativeUnit(), 73);
    EXPECT_FALSE(CHmrPointUnit(1, "VAV_1:Space", 95).IsValid());
    // A remote point whose text names no controller and point has no unit.
    for (const char* text : {":P", "C:", "CP", ""})
        EXPECT_FALSE(CHmrPointUnit(1, text, 3, "ALARM_ANALOG").IsValid()) << text;
}

TEST_F(PointUnitTest, ValuesConvertAndRoundToTheDisplayUnitsDecimals)
{
    Metric(true);
    const CHmrPointUnit same(0, "Network  OD Air Temp", 0, {}); // Deg C shown as Deg C, two decimals
    ASSERT_EQ(same.Decimals(), 2);
    float value = 21.456f;
    QString label;
    EXPECT_TRUE(same.ConvertAndRound(value, label, 1));
    EXPECT_FLOAT_EQ(value, 21.46f);
    EXPECT_EQ(label, "Deg C");
    for (const float odd : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        float v = odd;
        EXPECT_TRUE(same.ConvertAndRound(v, label, 1));
        EXPECT_EQ(std::isnan(v), std::isnan(odd));
        EXPECT_EQ(std::isinf(v), std::isinf(odd));
    }

    Metric(false);
    const CHmrPointUnit shown(0, "Network  OD Air Temp", 0, {}); // Deg C shown as Deg F, one decimal
    const struct {
        float native;
        int absolute;
        float display;
    } cases[] = {{20, 1, 68}, {21.12f, 1, 70}, {10, 0, 18}, {-40, 1, -40}};
    for (const auto& c : cases) {
        float v = c.native;
        EXPECT_TRUE(shown.ConvertAndRound(v, label, c.absolute));
        EXPECT_FLOAT_EQ(v, c.display) << c.native;
        EXPECT_EQ(label, "Deg F");
        EXPECT_TRUE(shown.ConvertValue(v, c.absolute));
        EXPECT_NEAR(v, c.native, 0.05) << c.native;
    }
}

TEST(UnitListTexts, RemotePointTextsWithoutBothPartsGiveNoUnit)
{
    // Needs no project: the text is refused before anything is read.
    vn36a::CHmrContext context;
    for (const char* text : {":P", "C:", "CP", ""}) {
        std::uint8_t unit = 95;
        EXPECT_EQ(vn36a::GetPointEngineeringUnit(context, text, 3, "FTLOOP_MAIN", unit), 0) << text;
        EXPECT_EQ(unit, 95);
    }
}

} // namespace
