// The math functions' data in the project (the file variable, the network operators, the names, the
// records of units and network names), their points and attribute entries, the input rules per
// operator, the unit rules of Add/Subtract and of the other operators, the network sources bound by
// difference, and the report section.
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CReportWriter.h"
#include "CRoleNameTable.h"
#include "MathFunctions.h"
#include "NameTables.h"
#include "TestSupport.h"
#include "UnitNames.h"
#include "VN36C.h"
#include "VN36CFixture.h"

#include <memory>

using namespace vn36c;

namespace {

// Checks the math functions against a project database and, in plain tests without a fixture, the
// rules that need no project: input states per operator and the agreement of units. Fixture tests
// change the object that Read returns, pass it to Write and read a fresh one, or look straight at
// images, extension records and binding rows. Inputs registers analog points for tests that need
// real units. Network functions take their sources from other controllers, so those tests add
// thermostats first and begin the context again before reading.
class MathFunctionsData : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        context().m_pPropertySheet = &m_owners;
    }
    std::unique_ptr<MathFunctions> Read()
    {
        auto math = std::make_unique<MathFunctions>(context());
        pluginkit::CProjectImages images(VN36C());
        EXPECT_EQ(math->ReadFromDatabase(images), 1);
        return math;
    }
    void Write(MathFunctions& math)
    {
        pluginkit::CProjectImages images(VN36C());
        // A fatal assertion ends this helper and not the test that called it. After a failed write
        // the images are not stored, and the test goes on with the database as it was.
        ASSERT_EQ(math.WriteToDatabase(images), 1);
        ASSERT_TRUE(images.Store());
    }
    // Analog points of table 5001 with units, as the input pages register them.
    void Inputs(std::initializer_list<std::uint8_t> units)
    {
        CIndexData analog = Table(table::AnalogPoints);
        int offset = 0;
        for (std::uint8_t unit : units) {
            // The table is given the addresses of these elements, not just their values, so each
            // point needs its own place in the two arrays. Inputs({62, 64}) makes AI_1 with unit
            // 62 at offset 0 and AI_2 with unit 64 at offset 1; eight points are the limit.
            m_names[std::size_t(offset)] = QStringLiteral("AI_%1").arg(offset + 1);
            m_units[std::size_t(offset)] = unit;
            analog.SetPoint(category::AnalogInputs, offset, &m_names[std::size_t(offset)], 1,
                            &m_units[std::size_t(offset)], &m_units[std::size_t(offset)]);
            ++offset;
        }
    }
    std::uint16_t Input(int offset) { return Table(table::AnalogPoints).GetPointIndex(category::AnalogInputs, offset); }
    // Counts the bindings that end at one network input of this controller. Input 355 belongs to
    // the first network function and 358 to the fourth.
    int Bindings(int nv)
    {
        return Value("SELECT COUNT(*) FROM Controller_Binding WHERE Input_NV_Index = ? AND Input_Controller_ID = ?",
                     {nv, kNode})
            .toInt();
    }
    QString Report(const MathFunctions& math)
    {
        return QString::fromLocal8Bit(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 200, platform::ReportVariant::Plugin);
            math.WriteReport(writer);
        }));
    }
    void TwoThermostats()
    {
        ASSERT_NE(Add("TSTAT1", 46, 31), nullptr);
        ASSERT_NE(Add("TSTAT2", 46, 32), nullptr);
        Begin();
        // Begin comes after the assignment made in SetUp, so the sheet is attached to the context
        // once more. A test that begins again later does the same.
        context().m_pPropertySheet = &m_owners;
    }

    Owners m_owners;
    // Fixed arrays and not growing lists, because points hold addresses into them and the elements
    // must not move.
    std::array<QString, 8> m_names;
    std::array<std::uint8_t, 8> m_units{};
};

TEST_F(MathFunctionsData, NamesOperatorsAndInputsReadAndWrittenBack)
{
    Inputs({62, 64});
    {
        // Entries of the table start at 61 for function 1, so 72 is function 12. The inner block
        // stores the table before the read that is meant to see it.
        nametables::UserAttributeTable table(Db(), VN36C());
        ASSERT_TRUE(table.SetName(61, "Mixed Air"));
        ASSERT_TRUE(table.SetName(72, ""));
        ASSERT_TRUE(table.SetUnit(61, 62));
        ASSERT_TRUE(table.Store());
    }
    EditStored(VN36C(), pluginkit::ImageKind::FV, "Math_Configuration", [&](pluginkit::CConfigImage& config) {
        config.SetByte("Math_Operation_7", mathop::Average);
        config.SetWord("AI_Index1_7", Input(0));
        // Input 3 is bad while input 1 is good: the read drops the one index to 0 and keeps the
        // operator and the other input.
        config.SetWord("AI_Index3_7", 4000); // names no analog point
    });
    auto math = Read();
    EXPECT_EQ(math->m_functions[0].name, "Mixed Air");
    EXPECT_EQ(math->m_functions[0].nativeUnit, 62);
    EXPECT_EQ(math->m_functions[11].name, "Math_Function_12") << "an empty name reads as its field";
    EXPECT_EQ(math->m_functions[6].op, mathop::Average) << "the operator stays";
    EXPECT_EQ(math->m_functions[6].inputs[0], Input(0));
    EXPECT_EQ(math->m_functions[6].inputs[2], 0) << "an index of no point reads 0";
    EXPECT_EQ(math->m_network[3].name, "SNVT_lev_percent Math Function 1");

    math->m_functions[6].inputs[1] = Input(1);
    math->m_functions[29].op = mathop::Divide;
    math->m_network[2].op = mathop::Maximum;
    math->m_network[2].name = "Zone Max";
    Write(*math);
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), "Math_Configuration");
    EXPECT_EQ(config.Word("AI_Index2_7"), Input(1));
    // Fields of the file variable count from 1, so m_functions[29] is Math_Operation_30. Divide is
    // stored as 8.
    EXPECT_EQ(config.Byte("Math_Operation_30"), 8);
    // The fields of this network variable count from 0, unlike those of the file variable:
    // m_network[2] is Operation_2.
    EXPECT_EQ(pluginkit::CConfigImage::NV(VN36C(), "nciNvMathOp").Byte("Operation_2"), 2);
    // All six names share one record, separated by colons and with one at the end. The first three
    // belong to temperatures and the last three to percentages, so index 2 is the third
    // temperature function.
    EXPECT_EQ(ExtensionRecord(VN36C(), models::vn36c::record::NetworkMathNames),
              "SNVT_temp_p Math Function 1:SNVT_temp_p Math Function 2:Zone Max:SNVT_lev_percent Math Function "
              "1:SNVT_lev_percent Math Function 2:SNVT_lev_percent Math Function 3:");

    auto again = Read();
    EXPECT_EQ(again->m_functions[29].op, mathop::Divide);
    EXPECT_EQ(again->m_network[2].op, mathop::Maximum);
    EXPECT_EQ(again->m_network[2].name, "Zone Max");
}

TEST_F(MathFunctionsData, NetworkNamesTakeWhatTheRecordHolds)
{
    ASSERT_TRUE(Db().AddExtensionRecord(VN36C().Network_ID, VN36C().Subnet_ID, VN36C().Controller_ID,
                                        models::vn36c::record::NetworkMathNames,
                                        QStringList{"A", "B", "C", "D", "E"}, ":", 0, 0));
    MathFunctions math(context());
    // 0 reports a record that does not hold all six names, yet the five it has are taken and the
    // sixth keeps its default.
    EXPECT_EQ(math.ReadNetworkMathNames(), 0) << "five names";
    EXPECT_EQ(math.m_network[4].name, "E");
    EXPECT_EQ(math.m_network[5].name, "SNVT_lev_percent Math Function 3");
    // Writing completes the record with the default sixth name, which is why the next object's
    // read answers 1.
    ASSERT_EQ(math.WriteNetworkMathNames(), 1);
    MathFunctions six(context());
    EXPECT_EQ(six.ReadNetworkMathNames(), 1);
    EXPECT_EQ(six.m_network[0].name, "A");
}

TEST_F(MathFunctionsData, PointsEntriesAndTheOutputIndex)
{
    for (const int units : {0, 1}) {
        Begin(units);
        // Points of the previous round are removed, so what is found configured was registered
        // under this round's units.
        context().Tables().Clear();
        auto math = Read();
        math->m_functions[1].op = mathop::Add;
        math->m_functions[1].nativeUnit = 62;
        // The operator alone makes a function configured; its inputs may be empty.
        math->m_functions[1].inputs[0] = 0;
        math->m_network[4].op = mathop::Minimum;
        math->RegisterOutputPoints();
        CIndexData analog = Table(table::AnalogPoints);
        EXPECT_TRUE(analog.IsConfigured(category::MathOutputs, 1));
        EXPECT_FALSE(analog.IsConfigured(category::MathOutputs, 0));
        EXPECT_TRUE(analog.IsConfigured(category::NetworkMathOutputs, 4));
        // A temperature function's output takes its unit from the project, 62 in metric and 64 in
        // British, while a percentage is 98 in both.
        EXPECT_EQ(analog.GetNativeEngUnitIndex(analog.GetPointIndex(category::NetworkMathOutputs, 0)),
                  units ? 62 : 64);
        EXPECT_EQ(analog.GetNativeEngUnitIndex(analog.GetPointIndex(category::NetworkMathOutputs, 5)), 98);
        // As the tables ask it: a configured function answers 0.
        EXPECT_EQ(math->GetOutputPointIndex(1), 0);
        // A function without an operator answers its real point, though that point was found not
        // configured above. The cast matches the method's signed result.
        EXPECT_EQ(math->GetOutputPointIndex(0), short(analog.GetPointIndex(category::MathOutputs, 0)));
    }

    auto math = Read();
    math->m_functions[0].op = mathop::Average;
    math->m_functions[0].name = "Avg Temp";
    math->m_functions[0].nativeUnit = 62;
    // The device keeps functions 1-15 in the first NV and 16-30 in the second, 13 bytes each: every
    // entry names its own function's place, within one byte.
    const struct {
        int function;
        int nv;
        int offset;
    } places[] = {{1, 32841, 0}, {15, 32841, 182}, {16, 32842, 0}, {17, 32842, 13}, {20, 32842, 52}, {30, 32842, 182}};
    // The offset is (function - 1) * 13 within the first 15 and starts again at function 16:
    // function 20 gives 4 * 13 = 52 and function 30 gives 14 * 13 = 182. Counted on through one
    // block, function 30 would be at 29 * 13 = 377, too large for a byte.
    for (const auto& p : places) {
        math->m_functions[std::size_t(p.function - 1)].op = mathop::Multiply;
        math->m_functions[std::size_t(p.function - 1)].name = QStringLiteral("Product %1").arg(p.function);
    }
    nametables::UserAttributeTable table(Db(), VN36C());
    // Function 2 has no operator, so its old text must be wiped by the write and not merely
    // skipped.
    ASSERT_TRUE(table.SetName(62, "stale"));
    int entry = 61;
    EXPECT_EQ(math->WriteUserAttributeNames(entry, table), 1);
    // The counter moves on by 30 whether or not a function is configured, from 61 to 91, so the
    // entries that follow keep their places.
    EXPECT_EQ(entry, 91);
    const std::optional<AttributeEntry> first = table.Entry(61);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->unit, 62);
    for (const auto& p : places) {
        const std::optional<AttributeEntry> e = table.Entry(60 + p.function);
        ASSERT_TRUE(e) << p.function;
        EXPECT_EQ(e->name, QStringLiteral("Product %1").arg(p.function));
        EXPECT_EQ(e->nvIndex, p.nv) << p.function;
        EXPECT_EQ(e->byteOffset, p.offset) << p.function;
        EXPECT_EQ(e->attributeId, 501 + p.function) << p.function;
    }
    QString name;
    table.Name(62, name);
    EXPECT_EQ(name, "") << "an unconfigured function's entry is cleared";
    std::uint8_t unit = 0;
    table.Unit(62, unit);
    EXPECT_EQ(unit, 95);
}

TEST(MathInputs, WhatEachOperatorAsksOfTheInputs)
{
    struct Row {
        std::uint8_t op;
        std::array<InputState, kMathInputs> states;
    };
    using enum InputState;
    // Disabled belongs to a function with no operator. An operator that takes fewer than six
    // inputs gives Emptied for the rest: SquareRoot keeps the first and Enthalpy the first two.
    const Row rows[] = {
        {mathop::Unconfigured, {Disabled, Disabled, Disabled, Disabled, Disabled, Disabled}},
        {mathop::Minimum, {Enabled, Enabled, Enabled, Enabled, Enabled, Enabled}},
        {mathop::Divide, {Enabled, Enabled, Enabled, Enabled, Enabled, Enabled}},
        {mathop::SquareRoot, {Enabled, Emptied, Emptied, Emptied, Emptied, Emptied}},
        {mathop::Enthalpy, {Enabled, Enabled, Emptied, Emptied, Emptied, Emptied}},
    };
    for (const Row& row : rows)
        for (int i = 0; i < kMathInputs; ++i)
            EXPECT_EQ(MathInputState(row.op, i), row.states[std::size_t(i)]) << int(row.op) << " input " << i + 1;
}

TEST(MathUnits, AddAndSubtractOfAbsoluteAndDeltaUnits)
{
    struct Row {
        std::uint8_t op;
        int first, second;
        int unit;
        bool disagree;
    };
    // A clash still yields a unit, the first input's: 64 for Add of 64 and 64, 144 for 144 - 64.
    // The disagree flag is what tells such a result from a sound one, so a caller has to look at
    // both.
    const Row rows[] = {
        {mathop::Subtract, 64, 64, 144, false},  // Deg F - Deg F: delta Deg F
        {mathop::Subtract, 62, 62, 143, false},
        {mathop::Subtract, 125, 125, 218, false},
        {mathop::Add, 64, 64, 64, true},         // two absolute temperatures clash
        {mathop::Subtract, 64, 144, 64, false},  // absolute - delta stays absolute
        {mathop::Subtract, 144, 64, 144, true},  // delta - absolute clashes
        {mathop::Add, 143, 62, 62, false},       // delta + absolute: the absolute
        {mathop::Add, 143, 143, 143, false},
        {mathop::Add, 62, 143, 62, false},
        {mathop::Add, 95, 64, 64, false},        // no unit takes the other's
        {mathop::Add, 64, 95, 64, false},
        {mathop::Add, 98, 98, 98, false},        // not a temperature: nothing changes
        {mathop::Add, 64, 98, 64, true},         // different measures
    };
    for (const Row& row : rows) {
        // The four unused places hold 95, which means no unit, and are marked as having no point.
        std::array<int, kMathInputs> units{row.first, row.second, 95, 95, 95, 95};
        std::array<bool, kMathInputs> points{true, true, false, false, false, false};
        const AddSubtractUnit out = CombineAddSubtractUnits(row.op, units, points);
        EXPECT_EQ(out.unit, row.unit) << int(row.op) << ": " << row.first << ", " << row.second;
        EXPECT_EQ(out.disagree, row.disagree) << int(row.op) << ": " << row.first << ", " << row.second;
    }
    // A third input without a point is not looked at.
    const AddSubtractUnit unset =
        CombineAddSubtractUnits(mathop::Subtract, {64, 64, 98, 95, 95, 95}, {true, true, false, false, false, false});
    // The 98 in the third place would clash with the temperatures if it were looked at; the false
    // in the second list is what keeps it out.
    EXPECT_FALSE(unset.disagree);
}

TEST(MathUnits, MinimumMaximumAverageAgreement)
{
    EXPECT_TRUE(InputUnitsAgree({62, 95, 95, 95, 95, 95})) << "Deg C and no unit";
    EXPECT_TRUE(InputUnitsAgree({95, 62, 62, 95, 95, 95}));
    // Units must be the same, not just of the same measure: Deg C and Deg F are both temperatures
    // and do not agree. No conversion is tried.
    EXPECT_FALSE(InputUnitsAgree({62, 64, 95, 95, 95, 95}));
    EXPECT_FALSE(InputUnitsAgree({95, 62, 98, 95, 95, 95}));
}

TEST_F(MathFunctionsData, LeavingAFunctionAsksWhatItLacks)
{
    Inputs({64, 98, 64});
    auto math = Read();
    // Runs the check with a fixed answer to whatever is asked and returns whether the function may
    // be left, together with the questions. A result of true with the answer false means that
    // nothing was asked.
    const auto asked = [&](int function, std::uint8_t op, bool answer, bool network = false) {
        QStringList texts;
        const bool left = math->ValidateFunction(function, network, op, [&](const QString& text) {
            texts << text;
            return answer;
        });
        return std::make_pair(left, texts);
    };
    // SquareRoot without input 1.
    auto [left, texts] = asked(0, mathop::SquareRoot, false);
    EXPECT_FALSE(left);
    EXPECT_EQ(texts, QStringList({"The AI1 should be configured. Continue..?"}));

    // Enthalpy of a Deg F and a % input passes.
    math->m_functions[1].inputs = {Input(0), Input(1), 0, 0, 0, 0};
    std::tie(left, texts) = asked(1, mathop::Enthalpy, false);
    EXPECT_TRUE(left);
    EXPECT_TRUE(texts.isEmpty()) << texts.join('|').toStdString();
    // Two temperatures do not.
    math->m_functions[1].inputs = {Input(0), Input(2), 0, 0, 0, 0};
    std::tie(left, texts) = asked(1, mathop::Enthalpy, false);
    EXPECT_FALSE(left);
    EXPECT_EQ(texts.value(0), "A Temperature Input should be assigned to AI1 and a Humidity Input should be assigned "
                              "to AI2 do you want to continue ?");

    // One input of an Average; a unit clash of a Minimum, accepted.
    math->m_functions[2].inputs = {Input(0), 0, 0, 0, 0, 0};
    // The answer is yes this time: the question is still put, but the user may leave a function
    // that lacks an input.
    std::tie(left, texts) = asked(2, mathop::Average, true);
    EXPECT_TRUE(left);
    EXPECT_EQ(texts, QStringList({"A Minimum of two AIs need to be selected. Continue..?"}));
    math->m_functions[2].inputs = {Input(0), Input(1), 0, 0, 0, 0};
    // Deg F and % share no unit. The answer is no, so the function is not left.
    std::tie(left, texts) = asked(2, mathop::Minimum, false);
    EXPECT_FALSE(left);
    EXPECT_EQ(texts, QStringList({"Mismatch in Engineering Units of AIs. Do you want to continue?"}));

    // Add of two absolute temperatures asks on leaving; Subtract gives the delta unit.
    math->m_functions[3].inputs = {Input(0), Input(2), 0, 0, 0, 0};
    int unit = 0;
    QStringList addTexts;
    // Refusing the question makes the call return false and leaves the unit at 95, although the
    // combination rule has a unit for this case.
    EXPECT_FALSE(math->ResolveAddSubtractUnit(3, mathop::Add, unit, true, [&](const QString& text) {
        addTexts << text;
        return false;
    }));
    EXPECT_EQ(unit, 95);
    EXPECT_EQ(addTexts, QStringList({"Mismatch in Engineering Units of AIs. Do you want to continue?"}));
    // Deg F minus Deg F is a proper difference, 64 - 64 giving 144. The callback is empty, so the
    // call relies on no question being asked.
    EXPECT_TRUE(math->ResolveAddSubtractUnit(3, mathop::Subtract, unit, true, {}));
    EXPECT_EQ(unit, 144);

    // A network function with one source.
    math->SetNetworkSource(0, 0, "TSTAT1", "Space Temperature");
    // This test adds no thermostat: the check counts the sources that are set and does not need
    // their controllers in the project.
    std::tie(left, texts) = asked(0, mathop::Average, false, true);
    EXPECT_FALSE(left);
    EXPECT_EQ(texts, QStringList({"A Minimum of two AIs need to be selected. Continue..?"}));
}

TEST_F(MathFunctionsData, OutputUnitsRecord)
{
    auto math = Read();
    math->m_functions[0].op = mathop::Enthalpy;
    math->m_functions[1].op = mathop::Subtract;
    // The 64 given to a Subtract row turns into its delta unit: 143 at the end of the stored line,
    // which is metric, and 144 on the British side after reading.
    math->SetRowUnit(1, 64);
    math->m_functions[2].op = mathop::Average;
    // The tilde separates the fields of a line, so it is taken out of the name on writing. Left
    // in, it would shift the fields behind it.
    math->m_functions[2].name = "Odd~Name";
    math->SetRowUnit(2, 64);
    Write(*math);
    // The record ends with a separator, which would add an empty thirty-first item if empty parts
    // were kept.
    const QStringList items =
        ExtensionRecord(VN36C(), models::vn36c::record::MathFunctionUnits).split(':', Qt::SkipEmptyParts);
    ASSERT_EQ(items.size(), kMathFunctions);
    EXPECT_TRUE(items[0].endsWith("~125")) << items[0].toStdString();
    EXPECT_TRUE(items[0].contains("~148~125~") || items[0].contains("~-1~")) << items[0].toStdString();
    EXPECT_TRUE(items[1].endsWith("~143")) << "Subtract stores the delta unit: " << items[1].toStdString();
    EXPECT_TRUE(items[2].startsWith("OddName~")) << items[2].toStdString();

    auto again = Read();
    EXPECT_EQ(again->m_rows[0].metric, vn36c::ShownUnitName(125));
    EXPECT_EQ(again->m_rows[0].british, vn36c::ShownUnitName(148));
    EXPECT_EQ(again->m_rows[1].british, vn36c::ShownUnitName(144));
    EXPECT_EQ(again->m_rows[2].british, vn36c::ShownUnitName(64)) << "a default unit reads back as the default";
    EXPECT_EQ(again->m_functions[2].displayUnit, 64);
}

TEST_F(MathFunctionsData, NetworkSourcesAreBoundByDifference)
{
    TwoThermostats();
    ASSERT_NE(Add("TSTAT3", 46, 33), nullptr);
    Begin();
    context().m_pPropertySheet = &m_owners;
    auto math = Read();
    math->m_network[0].op = mathop::Average;
    math->SetNetworkSource(0, 0, "TSTAT1", "Space Temperature");
    math->SetNetworkSource(0, 1, "TSTAT2", "Space Temperature");
    EXPECT_EQ(math->m_network[0].inputs[0].unit, 64) << "British host";
    Write(*math);
    EXPECT_EQ(Bindings(355), 2);
    EXPECT_EQ(Value("SELECT MIN(Explicit_Binding) FROM Controller_Binding WHERE Input_NV_Index = 355").toInt(), -300);
    EXPECT_EQ(math->m_network[0].changed, 0);
    // The row's identity is remembered, as a count of two could not tell a kept binding from one
    // deleted and made again.
    const int kept = Value("SELECT rowid FROM Controller_Binding WHERE Input_NV_Index = 355 AND Output_Controller_ID = 31")
                         .toInt();

    // The sources are rebuilt from the stored bindings, each in its own input place and with the
    // controller's name found again.
    auto again = Read();
    EXPECT_EQ(again->m_network[0].inputs[0].Text(), "TSTAT1:Space Temperature");
    EXPECT_EQ(again->m_network[0].inputs[1].Text(), "TSTAT2:Space Temperature");
    // One source replaced, one kept: the kept binding is left as it is.
    again->SetNetworkSource(0, 1, "TSTAT3", "Space Temperature");
    Write(*again);
    EXPECT_EQ(Bindings(355), 2);
    EXPECT_EQ(Value("SELECT rowid FROM Controller_Binding WHERE Input_NV_Index = 355 AND Output_Controller_ID = 31")
                  .toInt(),
              kept);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Controller_Binding WHERE Output_Controller_ID = 32").toInt(), 0);

    // Back to UNCONFIGURED: every binding goes, changed or not.
    again->m_network[0].op = mathop::Unconfigured;
    // The sources are still set in memory, and just the operator has changed. That alone is enough
    // for the write to remove the function's bindings.
    Write(*again);
    EXPECT_EQ(Bindings(355), 0);
}

TEST_F(MathFunctionsData, AFailedBindingIsNamedAndTheFunctionKeepsItsBindings)
{
    TwoThermostats();
    auto math = Read();
    math->m_network[3].op = mathop::Maximum;
    math->m_network[0].op = mathop::Minimum;
    math->SetNetworkSource(0, 0, "TSTAT1", "Space Temperature");
    Write(*math);
    ASSERT_EQ(Bindings(355), 1);
    // Percent function 4 with two sources the thermostat does not have; function 1 loses its source for
    // one that cannot be bound.
    math->SetNetworkSource(3, 0, "TSTAT1", "No Such Output");
    math->SetNetworkSource(3, 1, "TSTAT2", "No Such Output");
    math->SetNetworkSource(0, 0, "TSTAT2", "Missing");
    messages().clear();
    // Write insists on a result of 1, so a binding that fails does not fail the save; it is told
    // through messages and BindingFailures.
    Write(*math);
    // Messages follow the order of the functions and not that in which the sources were set:
    // function 1 comes first although its source was changed last.
    EXPECT_EQ(messages().texts(),
              QStringList({"Math function binding with Missing not done, because the point is already bound",
                           "Math function binding with No Such Output not done, because the point is already bound",
                           "Math function binding with No Such Output not done, because the point is already bound"}));
    EXPECT_EQ(Bindings(355), 1) << "function 1 keeps its binding";
    // Controller 31 is TSTAT1, the old source. Its binding is not given up for a new source that
    // could not be bound, so the function does not end up with nothing.
    EXPECT_EQ(Value("SELECT Output_Controller_ID FROM Controller_Binding WHERE Input_NV_Index = 355").toInt(), 31);
    EXPECT_EQ(math->m_network[0].changed, 1) << "tried again on the next save";
    EXPECT_EQ(math->BindingFailures().size(), 3);
}

TEST_F(MathFunctionsData, ASourceFromAControllerThatIsGoneIsShownUnconfigured)
{
    TwoThermostats();
    auto math = Read();
    math->m_network[1].op = mathop::Average;
    math->SetNetworkSource(1, 0, "TSTAT1", "Space Temperature");
    math->SetNetworkSource(1, 1, "TSTAT2", "Space Temperature");
    Write(*math);
    // The second thermostat's row goes, its binding stays behind.
    Value("DELETE FROM Controllers WHERE Controller_Name = 'TSTAT2'");
    // The binding row of the missing controller is still there, so the read has to cope with an id
    // that leads to no name. It leaves that input unset and keeps the other.
    auto again = Read();
    EXPECT_EQ(again->m_network[1].inputs[0].Text(), "TSTAT1:Space Temperature");
    EXPECT_FALSE(again->m_network[1].inputs[1].IsSet());
    EXPECT_EQ(again->m_network[1].SourceCount(), 1);
}

TEST_F(MathFunctionsData, ReportSection)
{
    Inputs({62, 62});
    auto math = Read();
    EXPECT_TRUE(Report(*math).isEmpty()) << "nothing when no function is configured";
    for (int f : {1, 4, 8})
        math->m_functions[std::size_t(f)].op = mathop::Maximum;
    math->m_functions[1].name = "Hottest";
    math->m_functions[1].inputs = {Input(0), Input(1), 0, 0, 0, 0};
    math->m_network[3].op = mathop::Average;
    // The source's fields are filled by hand, as the report prints what the object holds and needs
    // no thermostat in the project.
    math->m_network[3].inputs[0].controller = "TSTAT1";
    math->m_network[3].inputs[0].alias = "Space Humidity";
    math->m_network[3].inputs[0].ownNV = 358;
    const QString report = Report(*math);
    for (const char* part : {"VN36C Math Functions", "End VN36C Math Functions", "MATHFUNCTION_2", "MATHFUNCTION_5",
                             "MATHFUNCTION_9", "NETWORK_MATHFUNCTION_4", "General Purpose", "Network Special",
                             "Hottest", "AI_1", "AI_2", "TSTAT1:Space Humidity", "Engineering Unit"})
        EXPECT_TRUE(report.contains(part)) << part << "\n" << report.toStdString();
    // The space at the end keeps numbers such as 10 or 12 from matching. Function 1 has no
    // operator and so gets no column.
    EXPECT_FALSE(report.contains("MATHFUNCTION_1 ")) << report.toStdString();
    // value(0) gives an empty string when no line matches, so the test fails at the comparison and
    // not by reading past the list. The % comes from network function 4, a percentage, which
    // stands behind the general functions.
    const QString unitLine = report.split('\n').filter("Engineering Unit").value(0);
    EXPECT_TRUE(unitLine.trimmed().endsWith("%")) << unitLine.toStdString();
}

} // namespace
