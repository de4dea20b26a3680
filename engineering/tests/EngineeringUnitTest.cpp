/*
 * Tests the lookups and conversions that CEngineeringUnit answers from a catalogue read out of the
 * units database, and the rounding function itself. Constructing an object loads the catalogue if
 * none is loaded yet and reports a failed load through messages; once loaded, it serves later
 * objects as well. So a test that needs another file sets the path before its first object, and
 * the fixture puts path and catalogue back around its tests. The built-in tables of
 * CAnalogEnggUnits serve as a second source to compare with.
 */
#include "CAnalogEnggUnits.h"
#include "CEngineeringUnit.h"
#include "PrecisionRounding.h"
#include "TestSupport.h"
#include "UnitCatalogue.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Every test starts with an unloaded catalogue over the units database of the build.
class EngineeringUnitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engineering::SetUnitsDatabasePath({});
        engineering::ResetUnitCatalogue();
    }
    // The path and the catalogue outlive the test's objects; without this, a later test outside
    // the fixture would still work with the file set here.
    void TearDown() override
    {
        engineering::SetUnitsDatabasePath({});
        engineering::ResetUnitCatalogue();
    }
};

struct Conversion {
    const char* from;
    const char* to;
    int withOffset;
    float in;
    int result;
    float out;
};

float convert(CEngineeringUnit& units, const Conversion& c, QString& name)
{
    float value = c.in;
    FromTo request;
    request.fromIndex = units.GetUnitIndex(c.from);
    request.toIndex = units.GetUnitIndex(c.to);
    request.value = &value;
    // Convert writes the target's name only on success, so this text must survive a failed call.
    request.unitName = "unchanged";
    EXPECT_EQ(units.Convert(request, c.withOffset), c.result) << c.from << " -> " << c.to;
    name = request.unitName;
    return value;
}

TEST_F(EngineeringUnitTest, ConvertsBothWaysThroughTheCatalogue)
{
    CEngineeringUnit units;
    ASSERT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().lastText().toStdString();
    // The result is rounded to the target unit's decimals, even when the units do not convert: 10
    // L/s x 2.119 = 21.19 gives 21 cfm. Backward, the stored pair is undone: (68 - 32) / 1.8 = 20,
    // or 36 / 1.8 = 20 for a difference.
    const Conversion cases[] = {
        {"Deg C", "Deg F", 1, 20.0f, 1, 68.0f},
        {"Deg C", "Deg F", 0, 20.0f, 1, 36.0f},   // a difference: no offset
        {"Deg F", "Deg C", 1, 68.0f, 1, 20.0f},   // only the forward pair is stored
        {"Deg F", "Deg C", 0, 36.0f, 1, 20.0f},
        {"L/s", "cfm", 1, 10.0f, 1, 21.0f},       // 21.19 at cfm's 0 decimals
        {"cfm", "L/s", 1, 21.19f, 1, 10.0f},
        {"Bar", "Pa", 1, 1.5f, 1, 150000.0f},
        {"Pa", "kPa", 1, 1234.0f, 1, 1.234f},
        {"K", "Deg C", 1, 300.0f, 1, 26.85f},
        {"KW", "KW", 1, 1.23456f, 1, 1.235f},     // same unit: rounded only
        {"Deg C", "psi", 1, 1.23456f, 0, 1.235f}, // no pair: rounded to psi's 3 decimals, result 0
    };
    for (const Conversion& c : cases) {
        QString name;
        float out = convert(units, c, name);
        EXPECT_NEAR(out, c.out, std::fabs(c.out) * 1e-6f) << c.from << " -> " << c.to;
        EXPECT_EQ(name, c.result ? QString::fromUtf8(c.to) : QString("unchanged"));
    }
}

TEST_F(EngineeringUnitTest, CatalogueAgreesWithTheBuiltInTables)
{
    CEngineeringUnit catalogue;
    QStringList names;
    CAnalogEnggUnits().GetListOfUnits(names);
    for (const QString& name : names) {
        int second = 0;
        int code = CAnalogEnggUnits().GetIndexes(name, second);
        CAnalogEnggUnits unit{int16_t(code)};
        int16_t precision = 0;
        unit.GetPrecision(precision);
        EXPECT_EQ(catalogue.GetUnitName(code), name);
        EXPECT_EQ(catalogue.GetPrecision(unsigned(code)), precision) << name.toStdString();
        EXPECT_EQ(catalogue.IsBritish(code), unit.IsBritish()) << name.toStdString();
        EXPECT_EQ(catalogue.IsMetric(code), unit.IsMetric()) << name.toStdString();

        // Each built-in pair converts the same way through the catalogue.
        int british = 0;
        float factor = 0, offset = 0;
        // The factor runs from metric to British, so only a metric unit with a partner can be
        // compared; KW belongs to both systems, has no pair and is skipped.
        if (!unit.IsMetric() || !unit.GetBritishIndex(british))
            continue;
        unit.GetInterceptAndSlope(factor, offset);
        float value = 100.0f;
        FromTo request{code, british, &value, {}};
        EXPECT_EQ(catalogue.Convert(request, 1), 1) << name.toStdString();
        // Computed from the pair, for instance 100 x 1.8 + 32 = 212 for Deg C, and not taken from
        // GetBritishfromMetric, because that takes halves toward zero while this rounding takes
        // them away from it.
        float expected = engineering::RoundToPrecision(100.0f * factor + offset, catalogue.GetPrecision(unsigned(british)));
        EXPECT_FLOAT_EQ(value, expected) << name.toStdString();
    }
}

// The not-found answers differ by lookup: code 95, an empty name, precision 4, flag 0, type 0,
// group index -1.
TEST_F(EngineeringUnitTest, LookupsAndTheirNotFoundAnswers)
{
    CEngineeringUnit units;
    EXPECT_EQ(units.GetUnitIndex("Deg C"), 62);
    EXPECT_EQ(units.GetUnitIndex("deg c"), 95);
    EXPECT_EQ(units.GetUnitIndex("no such unit"), 95);
    EXPECT_EQ(units.GetUnitName(64), "Deg F");
    EXPECT_EQ(units.GetUnitName(250), "");
    EXPECT_EQ(units.GetPrecision(250u), 4);
    EXPECT_EQ(units.GetPrecision(QString("Deg F")), 1);
    EXPECT_EQ(units.IsValidIndex(62), 1);
    EXPECT_EQ(units.IsValidIndex(250), 0);
    EXPECT_EQ(units.IsBritish(250), 0);

    // The cast picks the overload for unit codes. The type's number is read and not written down,
    // so the test holds if the database numbers its types otherwise; 0 would mean not found.
    int temperature = units.GetUnitType(static_cast<unsigned char>(62));
    EXPECT_GT(temperature, 0);
    EXPECT_EQ(units.GetUnitType(QString("Deg F")), temperature);
    EXPECT_EQ(units.GetUnitType(static_cast<unsigned char>(250)), 0);
    QString typeName = units.GetTypeName(temperature);
    EXPECT_FALSE(typeName.isEmpty());
    EXPECT_EQ(units.GetGroupName("Deg F"), typeName);
    EXPECT_EQ(units.GetGroupName("nothing"), "");
    EXPECT_EQ(units.GetGroupIndex(typeName), temperature);
    EXPECT_EQ(units.GetGroupIndex("nothing"), -1);
    EXPECT_EQ(units.GetTypeName(9999), "");

    EXPECT_EQ(units.GetCorrespondingBritish(62), "Deg F");
    EXPECT_EQ(units.GetCorrespondingMetric(64), "Deg C");
    EXPECT_EQ(units.GetCorrespondingBritish(28), ""); // G/kg has no British unit
    EXPECT_EQ(units.GetCorrespondingMetric(250), "");

    UnitInfo info;
    // Kind 2 looks up by unitIndex; byName below leaves the kind at its default and is looked up
    // by unitName.
    info.lookupKind = 2;
    info.unitIndex = 64;
    EXPECT_EQ(units.GetUnitInfo(info), 1);
    EXPECT_EQ(info.unitName, "Deg F");
    EXPECT_EQ(info.measurementTypeName, typeName);
    EXPECT_EQ(info.lookupKind, 2);
    UnitInfo byName;
    byName.unitName = "Deg C";
    EXPECT_EQ(units.GetUnitInfo(byName), 1);
    EXPECT_EQ(byName.unitIndex, 62);
    byName.unitName = "nothing";
    EXPECT_EQ(units.GetUnitInfo(byName), 0);
}

TEST_F(EngineeringUnitTest, DefaultNativeUnits)
{
    CEngineeringUnit units;
    int temperature = units.GetUnitType(QString("Deg F"));
    // A lone number is a measurement type here, but with a name and an index to fill, as below, it
    // is a unit code: 64 is Deg F.
    EXPECT_EQ(units.GetDefaultNativeUnit(temperature), "Deg C");
    EXPECT_EQ(units.GetDefaultNativeUnit(units.GetTypeName(temperature)), "Deg C");
    EXPECT_EQ(units.IsDefaultNativeUnit("Deg C"), 1);
    EXPECT_EQ(units.IsDefaultNativeUnit("Deg F"), 0);

    QString name;
    int index = 0;
    EXPECT_EQ(units.GetDefaultNativeUnit(64, name, index), 1);
    EXPECT_EQ(name, "Deg C");
    EXPECT_EQ(index, 62);
    EXPECT_EQ(units.GetDefaultNativeUnit(QString("Deg F"), name, index), 1);
    EXPECT_EQ(index, 62);
    // An unknown unit still returns 1, so only the empty name and the code 95 tell that nothing
    // was found.
    EXPECT_EQ(units.GetDefaultNativeUnit(250, name, index), 1);
    EXPECT_EQ(name, "");
    EXPECT_EQ(index, 95);

    // Every measurement type has its default native unit.
    QStringList types{"stale"};
    EXPECT_EQ(units.GetMeasurementTypes(types), 1);
    EXPECT_GT(types.size(), 20);
    for (const QString& type : types)
        EXPECT_FALSE(units.GetDefaultNativeUnit(type).isEmpty()) << type.toStdString();
}

TEST_F(EngineeringUnitTest, ListsByUnitSystemAndGroup)
{
    CEngineeringUnit units;
    std::vector<UnitInfo> all, metric;
    // In this class 1 lists the metric units with those of both systems, 6 lists all, and 0 gives
    // the British with those of both, so KW appears under 0 while W does not. GetStringListOfType
    // of CAnalogEnggUnits numbers the systems differently, with 2 for British.
    units.GetUnitsByType(6, all);
    units.GetUnitsByType(1, metric);
    size_t expected = 0;
    for (const UnitInfo& unit : all)
        expected += unit.enggUnitType == 1 || unit.enggUnitType == 2;
    EXPECT_EQ(metric.size(), expected);
    EXPECT_LT(metric.size(), all.size());
    for (const UnitInfo& unit : metric)
        EXPECT_TRUE(unit.enggUnitType == 1 || unit.enggUnitType == 2) << unit.unitName.toStdString();
    units.GetUnitsByType(1, metric); // appends
    EXPECT_EQ(metric.size(), 2 * expected);

    int power = units.GetUnitType(QString("W"));
    QStringList names{"kept"};
    units.GetUnitsByGroup(0, power, names);
    EXPECT_EQ(names, QStringList({"kept", "BTU/h", "KW"}));
    names.clear();
    units.GetUnitsByGroup(6, power, names);
    EXPECT_EQ(names, QStringList({"W", "BTU/h", "KW"}));

    std::vector<EnggUnit> groups;
    EXPECT_EQ(units.GetEngineeringUnits(groups), 1);
    QStringList types;
    units.GetMeasurementTypes(types);
    ASSERT_EQ(int(groups.size()), types.size());
    // Grouping must neither lose nor repeat a unit, which a difference in the totals would show.
    size_t total = 0;
    for (const EnggUnit& group : groups) {
        EXPECT_EQ(group.unitNames.size(), group.unitIndexes.size());
        total += size_t(group.unitNames.size());
    }
    EXPECT_EQ(total, all.size());
}

TEST_F(EngineeringUnitTest, DeltaAndPerHourUnits)
{
    CEngineeringUnit units;
    // Units without a difference unit, here 65 and the unknown-unit code 95, map to themselves; 62
    // and 63 share 143.
    const std::pair<int, int> deltas[] = {{62, 143}, {63, 143}, {64, 144}, {125, 218}, {148, 219}, {65, 65}, {95, 95}};
    for (auto [unit, delta] : deltas)
        EXPECT_EQ(units.GetDeltaUnit(unit), delta) << unit;

    struct PerHour {
        const char* unit;
        const char* name;
        int precision;
    };
    // The name goes in and comes out through the same argument. Deg C and K share K/hr; a unit
    // without an hourly form gets the bare "/hr", and an unknown one does too, still with result 1
    // and the not-found precision 4.
    const PerHour cases[] = {
        {"BTU", "BTU/h", 0}, {"KW", "KWh", 3},   {"Deg C", "K/hr", 1}, {"K", "K/hr", 1},
        {"Deg F", "Deg F/hr", 1}, {"m3", "m3/hr", 0}, {"in. wc", "/hr", 4}, {"ft/m", "/hr", 0},
        {"no unit", "/hr", 4},
    };
    for (const PerHour& c : cases) {
        QString name = QString::fromUtf8(c.unit);
        int precision = -1;
        EXPECT_EQ(units.GetPerHourEnggUnitAndPrecision(precision, name), 1);
        EXPECT_EQ(name, c.name) << c.unit;
        EXPECT_EQ(precision, c.precision) << c.unit;
    }
}

TEST_F(EngineeringUnitTest, MissingDatabaseIsReportedAndRetriedOnEveryConstruction)
{
    testsupport::TempDir dir;
    engineering::SetUnitsDatabasePath(dir.file("LumtEnginneringUnits.mdb"));
    const QStringList expected{"Opening of ConversionDataSet failed", "Unable to open Engineering Units Database"};
    {
        CEngineeringUnit units;
        EXPECT_EQ(testsupport::messages().texts(), expected);
        EXPECT_EQ(units.GetUnitIndex("Deg C"), 95);
        EXPECT_EQ(units.GetUnitName(62), "");
        EXPECT_EQ(units.GetPrecision(62u), 4);
        EXPECT_EQ(units.GetUnitType(static_cast<unsigned char>(62)), 0);
        UnitInfo info;
        info.lookupKind = 2;
        info.unitIndex = 62;
        EXPECT_EQ(units.GetUnitInfo(info), 0);
        float value = 20.0f;
        FromTo request{62, 64, &value, {}};
        EXPECT_EQ(units.Convert(request, 1), 0);
    }
    testsupport::messages().clear();
    CEngineeringUnit again;
    EXPECT_EQ(testsupport::messages().texts(), expected);

    // Once the file is there, the next construction loads it and stays quiet.
    testsupport::messages().clear();
    ASSERT_TRUE(QFile::copy(testsupport::binDirectory() + "/Database/LumtEnginneringUnits.mdb",
                            dir.file("LumtEnginneringUnits.mdb")));
    // No reset is needed after a failure; the unchanged path is simply tried again.
    CEngineeringUnit loaded;
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
    EXPECT_EQ(loaded.GetUnitIndex("Deg C"), 62);
    CEngineeringUnit later;
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST_F(EngineeringUnitTest, UnreadableTablesAreReportedOneByOne)
{
    testsupport::TempDir dir;
    QString path = dir.file("units.mdb");
    {
        // The handle and the query must be gone before removeDatabase, or Qt warns that the
        // connection is still in use; hence the inner block.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "broken-units");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // This gives a database that opens but lacks the tables the catalogue reads, so each of
        // the three reads reports for itself and no message says that the file could not be
        // opened.
        ASSERT_TRUE(query.exec(R"(CREATE TABLE "Other" ("X" INTEGER))"));
    }
    QSqlDatabase::removeDatabase("broken-units");
    engineering::SetUnitsDatabasePath(path);
    CEngineeringUnit units;
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList({"Opening of ConversionDataSet failed", "Failed to open MeasurementSet in GetTypeName",
                           "Opening of EngineeringUnitsSet failed in GetUnitsByType"}));
    EXPECT_EQ(UnloadEngineeringDLL(), 1);
}

TEST(PrecisionRounding, RoundsHalvesAwayFromZeroAndLeavesNonFiniteValues)
{
    struct Case {
        float in;
        long precision;
        float out;
    };
    // 2.25 is 22.5 tenths, which goes to 23 and gives 2.3; -2.25 gives -2.3. CAnalogEnggUnits
    // would show 2.2. The comparison is exact, so the large value must come back unchanged,
    // although a float has no room for decimals there.
    const Case cases[] = {
        {2.25f, 1, 2.3f},      // exact half
        {-2.25f, 1, -2.3f},
        {2.5f, 0, 3.0f},
        {0.125f, 2, 0.13f},
        {2.2499f, 1, 2.2f},
        {68.0f, 1, 68.0f},
        {1.23456f, 4, 1.2346f},
        {123456789.0f, 2, 123456789.0f},
        {0.3f, -1, 0.0f},      // negative precision counts as none
        {1e-7f, 4, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engineering::RoundToPrecision(c.in, c.precision), c.out) << c.in << " @" << c.precision;
    // The sign of a zero result is kept here, whereas GetMetricfromBritish turns -0.4 into a plain
    // 0.
    EXPECT_TRUE(std::signbit(engineering::RoundToPrecision(-0.04f, 1)));
    float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(engineering::RoundToPrecision(inf, 2), inf);
    EXPECT_EQ(engineering::RoundToPrecision(-inf, 2), -inf);
    // A NaN is unequal even to itself, so EXPECT_EQ could not check this one.
    EXPECT_TRUE(std::isnan(engineering::RoundToPrecision(std::nanf(""), 2)));
}

} // namespace
