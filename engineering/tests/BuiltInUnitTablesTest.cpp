/*
 * Checks the built-in unit tables behind CAnalogEnggUnits and CDigitalEnggUnits against fixed
 * names, codes and numbers. An analog object holds a unit code and, for scaling inside one system,
 * a previous unit that must be set before the call. Outputs are often preset to odd values such as
 * -7 or "keep", so that a call which must leave them alone can be told from one that writes.
 */
#include "CAnalogEnggUnits.h"
#include "CDigitalEnggUnits.h"
#include "TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// An object without a unit can still look names up. The second code that GetIndexes reports is
// dropped here, so "in. wc" gives 58 and not 30; an unknown name gives -1.
int16_t code(const char* name)
{
    int second = 0;
    return int16_t(CAnalogEnggUnits().GetIndexes(QString::fromUtf8(name), second));
}

TEST(AnalogEnggUnits, ConvertsBetweenSystemsAlongTheFirstPairOfTheUnit)
{
    struct Case {
        const char* unit;
        bool toBritish;
        float in;
        int result;
        float out;
    };
    // The way back undoes the pair: 68 gives (68 - 32) / 1.8 = 20. The psi row also pins that Pa
    // values are not cut to whole numbers: 6897 would miss 6896.55 by far more than the tolerance
    // of about 0.007.
    const Case cases[] = {
        {"Deg C", true, 20.0f, 1, 68.0f},
        {"Deg F", false, 68.0f, 1, 20.0f},
        {"cfm", false, 2.119f, 1, 1.0f},       // the "L/s" row is the first naming cfm
        {"KW", true, 12.345f, 1, 12.345f},     // both systems: unchanged, no rounding
        {"KW", false, 12.345f, 1, 12.345f},
        {"G/kg", true, 5.0f, 0, -7.0f},        // metric without a pair: out untouched
        {"kJ/kg", true, 10.0f, 1, 11.989f},    // 10 x 0.42995 + 7.6894 at three decimals
        {"Deg F", false, 31.28f, 1, 0.0f},     // -0.4 shows as zero
        {"psi", false, 1.0f, 1, 1.0f / 0.000145f},
    };
    for (const Case& c : cases) {
        CAnalogEnggUnits unit(code(c.unit));
        float out = -7.0f;
        int result = c.toBritish ? unit.GetBritishfromMetric(c.in, out) : unit.GetMetricfromBritish(c.in, out);
        EXPECT_EQ(result, c.result) << c.unit;
        EXPECT_NEAR(out, c.out, std::fabs(c.out) * 1e-6f + 1e-4f) << c.unit;
        // -0.0f equals 0.0f in a comparison, so the sign needs its own check: (31.28 - 32) / 1.8 =
        // -0.4 must come out as plain 0.
        if (c.out == 0.0f) {
            EXPECT_FALSE(std::signbit(out)) << c.unit;
        }
    }
}

TEST(AnalogEnggUnits, RoundsToTheUnitPrecisionWithHalvesGoingDown)
{
    // "Deg C/hr" shows one decimal; its pair multiplies by 1.8.
    struct Case {
        float metric;
        float british;
    };
    // Halves go toward zero on both sides: 1.25 x 1.8 = 2.25 gives 2.2 and -1.25 gives -2.2.
    // engineering::RoundToPrecision turns the same 2.25 into 2.3, so the two roundings cannot be
    // swapped.
    const Case cases[] = {
        {1.25f, 2.2f},   // 2.25 exactly: half goes down
        {1.2555f, 2.3f}, // 2.2599
        {-1.2555f, -2.3f},
        {-1.25f, -2.2f},
        {0.0f, 0.0f},
    };
    CAnalogEnggUnits unit(code("Deg C/hr"));
    for (const Case& c : cases) {
        float out = 0;
        ASSERT_EQ(unit.GetBritishfromMetric(c.metric, out), 1);
        EXPECT_FLOAT_EQ(out, c.british) << c.metric;
    }
}

TEST(AnalogEnggUnits, PairQueriesNameThePartnerUnit)
{
    // psi shares a row with Pa, and the queries name both ends of that row, the unit's own end
    // included. The factor runs from metric to British.
    CAnalogEnggUnits psi(code("psi"));
    QString metric, british;
    int metricCode = 0, britishCode = 0;
    EXPECT_EQ(psi.GetMetricString(metric), 1);
    EXPECT_EQ(psi.GetBritishString(british), 1);
    EXPECT_EQ(psi.GetMetricIndex(metricCode), 1);
    EXPECT_EQ(psi.GetBritishIndex(britishCode), 1);
    EXPECT_EQ(metric, "Pa");
    EXPECT_EQ(british, "psi");
    EXPECT_EQ(metricCode, 53);
    EXPECT_EQ(britishCode, 56);
    float factor = 0, offset = 0;
    EXPECT_EQ(psi.GetInterceptAndSlope(factor, offset), 1);
    EXPECT_FLOAT_EQ(factor, 0.000145f);

    int16_t m = -5, b = -5;
    EXPECT_EQ(psi.GetEngineeringUnitIndexes(m, b), 1);
    EXPECT_EQ(m, 53);
    EXPECT_EQ(b, 56);
    EXPECT_EQ(CAnalogEnggUnits(code("Deg C")).GetEngineeringUnitIndexes(m, b), 1);
    EXPECT_EQ(m, 62);
    EXPECT_EQ(b, 64);
    EXPECT_EQ(CAnalogEnggUnits(code("mV")).GetEngineeringUnitIndexes(m, b), 1);
    EXPECT_EQ(m, 124);
    EXPECT_EQ(b, 124);

    // No pair: system both, or a metric unit on no row.
    CAnalogEnggUnits kw(code("KW"));
    int out = -9;
    EXPECT_EQ(kw.GetBritishIndex(out), 0);
    EXPECT_EQ(out, -9);
    // Unlike GetBritishIndex, which leaves -9 in place, this query writes even when it fails: the
    // neutral factor 1 and offset 0 replace the psi values from above.
    EXPECT_EQ(kw.GetInterceptAndSlope(factor, offset), 0);
    EXPECT_FLOAT_EQ(factor, 1.0f);
    EXPECT_FLOAT_EQ(offset, 0.0f);
    m = -5;
    b = -5;
    // Result 0 does not mean that nothing was written: the metric side gets the unit's own code
    // 28, and only the British side stays at -5.
    EXPECT_EQ(CAnalogEnggUnits(code("G/kg")).GetEngineeringUnitIndexes(m, b), 0);
    EXPECT_EQ(m, 28);
    EXPECT_EQ(b, -5);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST(AnalogEnggUnits, ObjectWithoutUnitAnswersZeroAndTouchesNothing)
{
    // Three ways to have no unit: none given, 129, which has a scale row but no unit row, and 221,
    // which is the code of a two-state text.
    for (CAnalogEnggUnits unit : {CAnalogEnggUnits(), CAnalogEnggUnits(129), CAnalogEnggUnits(221)}) {
        QString text = "keep";
        int16_t precision = -3;
        int number = -3;
        float value = -3.0f;
        EXPECT_EQ(unit.GetEngineeringString(text), 0);
        EXPECT_EQ(unit.GetPrecision(precision), 0);
        EXPECT_EQ(unit.GetEnggStringandPrecision(text, number), 0);
        EXPECT_EQ(unit.IsBritish(), 0);
        EXPECT_EQ(unit.IsMetric(), 0);
        EXPECT_EQ(unit.GetBritishfromMetric(1.0f, value), 0);
        EXPECT_EQ(unit.GetMetricfromBritish(1.0f, value), 0);
        EXPECT_EQ(unit.GetBritishString(text), 0);
        EXPECT_EQ(unit.GetMetricIndex(number), 0);
        EXPECT_EQ(text, "keep");
        EXPECT_EQ(precision, -3);
        EXPECT_EQ(number, -3);
        EXPECT_EQ(value, -3.0f);
    }
}

TEST(AnalogEnggUnits, ListsAndLookupsFollowTableOrder)
{
    CAnalogEnggUnits units;
    QStringList names{"stale"};
    EXPECT_EQ(units.GetListOfUnits(names), 1);
    ASSERT_EQ(names.size(), 65);
    EXPECT_EQ(names.first(), "DDK");
    EXPECT_EQ(names.last(), "kg/min");
    EXPECT_EQ(names.removeDuplicates(), 0);

    // System 1 keeps units of both systems such as KW and leaves out the British Deg F. System 2
    // works the same way for British, so sec appears although it is metric too.
    units.GetStringListOfType(-1, 1, names);
    EXPECT_EQ(names.mid(0, 3), QStringList({"DDK", "m3/hr", "m3/sec"}));
    EXPECT_TRUE(names.contains("KW"));
    EXPECT_FALSE(names.contains("Deg F"));
    units.GetStringListOfType(10, 2, names);
    EXPECT_EQ(names, QStringList({"sec", "min", "hr"}));
    units.GetStringListOfType(4, 2, names);
    EXPECT_EQ(names, QStringList({"Deg F"}));

    QString text = "keep";
    EXPECT_EQ(units.GetString(62, text), 1);
    EXPECT_EQ(text, "Deg C");
    EXPECT_EQ(units.GetString(129, text), 0);
    EXPECT_EQ(text, "Deg C");
    EXPECT_EQ(units.GetType(54), 3);
    EXPECT_EQ(units.GetType(129), -1);

    // A found name without a second code sets it to 0, while an unknown name returns -1 and leaves
    // it alone. Matching is case-sensitive.
    int second = -1;
    EXPECT_EQ(units.GetIndexes("in. wc", second), 58);
    EXPECT_EQ(second, 30);
    EXPECT_EQ(units.GetIndexes("G/kg", second), 28);
    EXPECT_EQ(second, 0);
    second = -1;
    EXPECT_EQ(units.GetIndexes("deg c", second), -1);
    EXPECT_EQ(second, -1);

    int16_t precision = 0;
    CAnalogEnggUnits inwc(58);
    EXPECT_EQ(inwc.GetPrecision(precision), 1);
    EXPECT_EQ(precision, 4);
    int p = 0;
    EXPECT_EQ(inwc.GetEnggStringandPrecision(text, p), 1);
    EXPECT_EQ(text, "in. wc");
    EXPECT_EQ(p, 4);
}

TEST(AnalogEnggUnits, ScaleWithinOneSystem)
{
    struct Case {
        int16_t previous;
        int16_t unit;
        float in;
        float out;
    };
    // Each case scales from the previous unit to the object's own, in place. Without a row the
    // value stays: 5 Deg C remains 5 and does not become 41 Deg F.
    const Case cases[] = {
        {85, 87, 2.0f, 2000.0f},   // m3/sec -> L/s
        {87, 85, 2.0f, 0.002f},    // the same row walked backwards
        {136, 135, 1000.0f, 1.0f}, // L/h -> m3/hr
        {62, 64, 5.0f, 5.0f},      // across systems: no row
        {129, 130, 1000.0f, 1.0f}, // kHz has no unit row but a scale row
    };
    for (const Case& c : cases) {
        CAnalogEnggUnits unit(c.unit);
        unit.SetPrevEnggUnitIndex(c.previous);
        float value = c.in;
        unit.GetConvertedSameUnitValue(value);
        EXPECT_FLOAT_EQ(value, c.out) << c.previous << " -> " << c.unit;
    }

    // The previous unit plays no part here; -1 only fills the field. A flagged row may be walked
    // from either end: 3600 L/h / 3600 = 1 L/s. For m3/hr, the unflagged m3/sec row would give
    // 0.001 in place of 1.
    const Case natives[] = {
        {-1, 136, 3600.0f, 1.0f},  // L/h: flagged row "L/s" -> "L/h"
        {-1, 85, 2.0f, 2000.0f},   // m3/sec: first flagged row starts at it
        {-1, 135, 3.6f, 1.0f},     // m3/hr: the unflagged m3/sec row is skipped
        {-1, 64, 7.0f, 7.0f},      // no flagged row
    };
    for (const Case& c : natives) {
        CAnalogEnggUnits unit(c.unit);
        float value = c.in;
        unit.GetNativeValue(value);
        EXPECT_FLOAT_EQ(value, c.out) << c.unit;
    }
}

TEST(AnalogEnggUnits, NetworkVariableTypesAndAnalogCodes)
{
    CAnalogEnggUnits units;
    // Types 200 and 0 end at 95, the code CEngineeringUnit gives for an unknown name. Type 77
    // yields 129, although an object on 129 answers as one without a unit.
    const std::pair<int, int> cases[] = {{105, 62}, {77, 129}, {32, 122}, {110, 0}, {47, 124}, {200, 95}, {0, 95}};
    for (auto [type, unit] : cases) {
        int out = -1;
        units.GetEnggUnitForSNVT(type, out);
        EXPECT_EQ(out, unit) << type;
    }
    // 221 is the lowest two-state code in the list, so analog codes must end before it.
    EXPECT_EQ(units.IsAnalogEnggUnit(220), 1);
    EXPECT_EQ(units.IsAnalogEnggUnit(221), 0);
    EXPECT_EQ(CAnalogEnggUnits(code("sec")).IsBritish(), 1);
    EXPECT_EQ(CAnalogEnggUnits(code("sec")).IsMetric(), 1);
    EXPECT_EQ(CAnalogEnggUnits(code("psi")).IsMetric(), 0);
}

TEST(AnalogEnggUnits, CopiesCarryUnitAndPreviousUnit)
{
    CAnalogEnggUnits original(87);
    original.SetPrevEnggUnitIndex(85);
    CAnalogEnggUnits copy(original);
    CAnalogEnggUnits assigned;
    assigned = original;
    for (const CAnalogEnggUnits& unit : {copy, assigned}) {
        float value = 2.0f;
        unit.GetConvertedSameUnitValue(value);
        EXPECT_FLOAT_EQ(value, 2000.0f);
    }
}

TEST(DigitalEnggUnits, TextsByCodeAndByExactText)
{
    CDigitalEnggUnits units;
    QStringList texts{"stale"};
    EXPECT_EQ(units.GetDigitalEUList(texts), 1);
    ASSERT_EQ(texts.size(), 17);
    EXPECT_EQ(texts.first(), "No/Yes");
    EXPECT_EQ(texts.last(), "Open/Short");

    const int codes[] = {254, 251, 249, 247, 246, 243, 242, 240, 238, 236, 234, 232, 230, 227, 225, 224, 221};
    for (int i = 0; i < 17; ++i) {
        QString text;
        EXPECT_EQ(units.GetString(codes[i], text), 1);
        EXPECT_EQ(text, texts[i]);
        EXPECT_EQ(units.GetIndex(text), codes[i]);
    }
    // 250 falls in a gap between the two-state codes and 62 is an analog code; neither yields a
    // text.
    QString text = "keep";
    EXPECT_EQ(units.GetString(250, text), 0);
    EXPECT_EQ(units.GetString(62, text), 0);
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(units.GetIndex("Open/Closed"), 249);
    EXPECT_EQ(units.GetIndex("open/closed"), -1);
}

} // namespace
