// The outputs' take and release rules, the floating pairs and what the Outputs page's OK stores and
// writes at the master; the deltas' load and save in both unit systems.
#include "Deltas.h"
#include "OutputRules.h"
#include "RioFixture.h"
#include "RioOutputs.h"

#include <vector>

namespace {

using remoteio::OutputLists;

// The state before any row has taken a function: every row offers the full type list and has
// UNUSED_OUT selected. The rules only take types out of the lists or put them back, so a case has
// to begin from complete ones.
OutputLists Fresh()
{
    OutputLists lists;
    lists.items.fill(remoteio::OutputTypes());
    lists.selected.fill("UNUSED_OUT");
    return lists;
}

// Row a changes to type as the page's selection change does.
void Select(OutputLists& lists, int a, const QString& type)
{
    // The old type has to be read before the row is overwritten. OnTypeChanged gets both, the old
    // one to release and the new one to take, and finds the new selection already in place.
    const QString old = lists.selected[size_t(a)];
    lists.selected[size_t(a)] = type;
    remoteio::OnTypeChanged(lists, a, old, type);
}

// Each case replays its steps in order through Select and then looks at one row's list, which may
// be the row that changed or another one.
TEST(OutputRules, TakeAndRelease)
{
    // Eight functions in four forms each (DISCRETE, MODULATE, FLOAT OPEN and FLOAT CLOSE) make 32,
    // and UNUSED_OUT is the 33rd.
    ASSERT_EQ(remoteio::OutputTypes().size(), 33);
    EXPECT_EQ(remoteio::OutputTypes().first(), "DISCRETE1") << "alphabetical";
    const struct {
        const char* what;
        std::vector<std::pair<int, const char*>> steps; // row, type
        int row;                                         // the list looked at
        std::vector<const char*> offered;                // in it
        std::vector<const char*> notOffered;
        // Tells a list that only lost items from one that got some back. In the sorted list
        // UNUSED_OUT is last and stays so when items are removed, but released types are appended,
        // so after DISCRETE3 is released MODULATE3 ends the list.
        const char* tail;                                // its last item
        // A row can lose its selection through another row's choice: with FLOAT3_OPEN in row 0,
        // taking DISCRETE3 in row 1 sets row 0 back to UNUSED_OUT.
        const char* selected;                            // its selection
    } cases[] = {
        {"a discrete function leaves no other row",
         {{0, "DISCRETE3"}}, 1, {"DISCRETE1"}, {"DISCRETE3", "MODULATE3", "FLOAT3_OPEN", "FLOAT3_CLOSE"}, "UNUSED_OUT",
         "UNUSED_OUT"},
        {"the row itself keeps all", {{0, "DISCRETE3"}}, 0, {"DISCRETE3", "MODULATE3", "FLOAT3_OPEN"}, {}, "UNUSED_OUT",
         "DISCRETE3"},
        {"released, the four come back at the end",
         {{0, "DISCRETE3"}, {0, "UNUSED_OUT"}}, 1, {"DISCRETE3", "MODULATE3", "FLOAT3_OPEN", "FLOAT3_CLOSE"}, {},
         "MODULATE3", "UNUSED_OUT"},
        {"both halves of a float pair taken: no other row drives the function",
         {{0, "FLOAT4_OPEN"}, {1, "FLOAT4_CLOSE"}}, 2, {},
         {"DISCRETE4", "MODULATE4", "FLOAT4_OPEN", "FLOAT4_CLOSE"}, "UNUSED_OUT", "UNUSED_OUT"},
        {"the rows of the halves still offer the discrete and modulating forms",
         {{0, "FLOAT4_OPEN"}, {1, "FLOAT4_CLOSE"}}, 0, {"DISCRETE4", "MODULATE4", "FLOAT4_OPEN"}, {"FLOAT4_CLOSE"},
         "UNUSED_OUT", "FLOAT4_OPEN"},
        {"one half taken leaves the other and the discrete form",
         {{0, "FLOAT4_OPEN"}}, 2, {"FLOAT4_CLOSE", "DISCRETE4"}, {"FLOAT4_OPEN"}, "UNUSED_OUT", "UNUSED_OUT"},
        {"a discrete choice throws out a floating half held elsewhere",
         {{0, "FLOAT3_OPEN"}, {1, "DISCRETE3"}}, 0, {}, {"DISCRETE3", "FLOAT3_OPEN"}, "UNUSED_OUT", "UNUSED_OUT"},
    };
    for (const auto& c : cases) {
        // New lists for each case, since types taken in one would otherwise be missing in the
        // next.
        OutputLists lists = Fresh();
        for (const auto& [row, type] : c.steps)
            Select(lists, row, type);
        const QStringList& list = lists.items[size_t(c.row)];
        for (const char* text : c.offered)
            EXPECT_TRUE(list.contains(text)) << c.what << ": " << text;
        for (const char* text : c.notOffered)
            EXPECT_FALSE(list.contains(text)) << c.what << ": " << text;
        EXPECT_EQ(list.last(), c.tail) << c.what;
        EXPECT_EQ(lists.selected[size_t(c.row)], c.selected) << c.what;
        // UNUSED_OUT is never taken by a row. Without it in the list a row could not give its
        // function back.
        EXPECT_TRUE(list.contains("UNUSED_OUT")) << c.what;
    }
}

// Here the selections are filled in directly, without OnTypeChanged, so RefreshTypeLists has to
// work out all the lists from the selections alone.
TEST(OutputRules, TheSetUpTakesEveryRowsTypeAndFloatPairsAreCounted)
{
    OutputLists lists = Fresh();
    lists.selected = {"DISCRETE1", "FLOAT2_OPEN", "FLOAT2_CLOSE", "MODULATE5", "UNUSED_OUT",
                      "UNUSED_OUT", "UNUSED_OUT", "UNUSED_OUT"};
    remoteio::RefreshTypeLists(lists);
    // Row 4 holds nothing and loses what the others hold. DISCRETE2 goes although no row selected
    // it, because rows 1 and 2 together hold both halves of function 2.
    EXPECT_FALSE(lists.items[4].contains("DISCRETE1"));
    EXPECT_FALSE(lists.items[4].contains("DISCRETE2"));
    EXPECT_FALSE(lists.items[4].contains("MODULATE5"));
    // Row 1 holds one of those halves itself, so it may still change to the discrete form of its
    // own function.
    EXPECT_TRUE(lists.items[1].contains("DISCRETE2"));
    EXPECT_TRUE(lists.items[0].contains("DISCRETE1"));
    EXPECT_EQ(lists.selected[1], "FLOAT2_OPEN");
    // Function 2 has its open and its close half, so the pairs are complete. FLOAT5_OPEN alone,
    // below, is refused.
    EXPECT_TRUE(remoteio::CheckFloatPairs(lists.selected));
    EXPECT_FALSE(remoteio::CheckFloatPairs({"FLOAT5_OPEN", "UNUSED_OUT", "UNUSED_OUT", "UNUSED_OUT", "UNUSED_OUT",
                                            "UNUSED_OUT", "UNUSED_OUT", "UNUSED_OUT"}));
    // The number is the digit inside the name, whatever the form. 0 is no function's number and so
    // stands for a row without one.
    EXPECT_EQ(remoteio::FunctionNumber("FLOAT7_CLOSE"), 7);
    EXPECT_EQ(remoteio::FunctionNumber("UNUSED_OUT"), 0);
}

class Outputs : public RioTest {};

// One save is followed to the places it reaches: the types, times and names in the module's stored
// configuration, and the names in the table of its master.
TEST_F(Outputs, TheSaveStoresTypesNamesTimesAndTheNamesAtTheMaster)
{
    remoteio::CRioOutputs outputs;
    outputs.Load(Record(kModule));
    EXPECT_EQ(outputs.names[0], "DigitalOutput1") << "an unnamed output reads as its default";
    // The page holds the PWM times in seconds while the image holds tenths, so a stored 256 reads
    // as 25.6. The floating period is in whole seconds on both sides.
    EXPECT_DOUBLE_EQ(outputs.pwmPeriod[0], 25.6);
    EXPECT_DOUBLE_EQ(outputs.pwmFull[0], 25.5);
    EXPECT_DOUBLE_EQ(outputs.pwmZero[0], 0.1);
    EXPECT_EQ(outputs.floatPeriod[0], 90u);
    // Output 1 is unused but gets a name below, and output 5 is used but gets an empty one. These
    // are the two cases in which the typed name is not what is stored.
    outputs.types = {"UNUSED_OUT", "MODULATE2", "FLOAT3_OPEN", "FLOAT3_CLOSE", "DISCRETE5", "DISCRETE6",
                     "DISCRETE7", "DISCRETE8"};
    outputs.names = {"Fan", "Valve", "Open", "Close", "", "Light", "Door", "Siren"};
    outputs.pwmFull[1] = 0.7;
    outputs.pwmPeriod[1] = 3000.0;
    outputs.floatPeriod[2] = 120;
    // The result reports two things separately: stored for the project's images and entriesWritten
    // for the entries at the master.
    const remoteio::SaveResult saved = remoteio::SaveOutputs(context(), outputs);
    ASSERT_TRUE(saved.stored) << saved.error.toStdString();
    EXPECT_TRUE(saved.entriesWritten);
    EXPECT_EQ(NV("nciIoSelect").EnumName("DigitalOut2Select"), "MODULATE2");
    // Times go out as tenths of a second: 0.7 becomes 7 and 3000.0 becomes 30000. The full time is
    // kept in delta_time. Array index 1 is output 2, as the field names count from 1.
    EXPECT_EQ(NV("nciPWMConfig1").Word("DO2.PWM.delta_time"), 7);
    EXPECT_EQ(NV("nciPWMConfig1").Word("DO2.PWM.period"), 30000);
    EXPECT_EQ(NV("nciFloatConfig").Word("DO3.floatPeriod"), 120);
    EXPECT_EQ(FV("InputNameInfo").Text("Do1Name"), "DigitalOutput1") << "an unused output keeps no name";
    EXPECT_EQ(FV("InputNameInfo").Text("Do5Name"), "DigitalOutput5");
    EXPECT_EQ(FV("InputNameInfo").Text("Do2Name"), "Valve");
    // Slot 1 of the manager through "nvoRemoteCmd_8": entries 69 to 76.
    auto table = Table();
    // The first entry differs from the module's own image: for the unused output the image holds
    // the default "DigitalOutput1", while the master's entry is empty. The used output without a
    // name has its default in both.
    const char* expected[] = {"", "Valve", "Open", "Close", "DigitalOutput5", "Light", "Door", "Siren"};
    for (int k = 1; k <= 8; ++k) {
        QString name;
        ASSERT_TRUE(table->Name(68 + k, name));
        EXPECT_EQ(name, expected[k - 1]) << k;
    }
}

class DeltasTest : public RioTest {
protected:
    // Sets one raw 16-bit word of "nciDelta". The stored image is loaded anew on each call, so
    // fields set by earlier calls are kept. A negative step is passed as its two's complement,
    // -128 as 65408.
    void Store(const char* field, std::uint16_t raw)
    {
        pluginkit::CConfigImage image = NV("nciDelta");
        ASSERT_TRUE(image.SetWord(field, raw));
        ASSERT_TRUE(image.Store());
    }
};

// The raw steps are 1/128 delta F, 1/200 % and 1/1024 in. wc. So 256 is 2.0 delta F, or 1.11 delta
// C, which metric units show as 1.1.
TEST_F(DeltasTest, LoadAndSaveInEachUnitSystem)
{
    Store("deltatemp[0]", 256);
    Store("deltatemp[1]", std::uint16_t(-128));
    Store("deltahum", 1999);
    Store("deltapres", 1024);
    remoteio::CRioDeltas inchPound, metric;
    inchPound.Load(Record(kModule), 0);
    metric.Load(Record(kModule), 1);
    EXPECT_DOUBLE_EQ(inchPound.temperature[0], 2.0);
    EXPECT_DOUBLE_EQ(metric.temperature[0], 1.1);
    EXPECT_DOUBLE_EQ(inchPound.temperature[1], -1.0);
    // 1999 / 200 would be 9.995, and the fraction is dropped rather than rounded up to 10.
    EXPECT_EQ(inchPound.humidity, 9) << "integer division";
    EXPECT_DOUBLE_EQ(metric.pressure, 0.249);

    // 0.5 kPa is about 2.007 in. wc, and 1024 times that is a little over 2055. The other page was
    // loaded before this save and still holds 1.000 in. wc, so the word is checked before that
    // page is saved too.
    metric.pressure = 0.5;
    ASSERT_TRUE(metric.Save(Record(kModule), 1));
    EXPECT_EQ(NV("nciDelta").Word("deltapres"), 2055);
    // 100 delta F is the top of the range and gives 100 x 128 = 12800, well inside a signed word.
    // CO2 is stored in ppm without scaling.
    inchPound.temperature[0] = 100;
    inchPound.co2 = 5000;
    ASSERT_TRUE(inchPound.Save(Record(kModule), 0));
    EXPECT_EQ(NV("nciDelta").Word("deltatemp[0]"), 12800);
    EXPECT_EQ(NV("nciDelta").Word("deltaCO2"), 5000);
    // Not touched on the page, so it must come back as it was. SignedWord is needed here, as Word
    // would give 65408.
    EXPECT_EQ(NV("nciDelta").SignedWord("deltatemp[1]"), -128);
    EXPECT_EQ(remoteio::DeltaRanges(0).temperature, 100);
    EXPECT_EQ(remoteio::DeltaRanges(1).pressure, 1.245);
    // 32767 is the largest value a signed 16-bit word can hold.
    EXPECT_EQ(remoteio::DeltaRanges(2).co2, 32767);
}

// Typical deltas typed read back as typed in both unit systems, and a page opened and applied with
// metric units leaves every stored step it shows as it was (1 delta F shown as 0.6 delta C stays 128).
TEST_F(DeltasTest, TypedDeltasReadBackAsTypedAndUntouchedOnesKeepTheirSteps)
{
    using Deltas = remoteio::CRioDeltas;
    const struct {
        const char* what;
        // A pointer to member cannot name one element of an array, so the temperature, which is an
        // array, is marked by nullptr and picked out in the loop.
        double Deltas::*value; // nullptr: the first temperature
        int units;
        std::vector<double> typed;
    } cases[] = {
        {"temperature", nullptr, 0, {0.5, 1, 2.5, 10}},
        {"temperature", nullptr, 1, {0.3, 0.5, 1, 1.5, 5}},
        {"pressure", &Deltas::pressure, 0, {0.01, 0.05, 0.125, 1}},
        {"pressure", &Deltas::pressure, 1, {0.005, 0.01, 0.025, 0.25, 1.2}},
        {"voltage", &Deltas::voltage, 1, {0.1, 0.3, 1.5}},
        {"current", &Deltas::current, 0, {0.1, 0.5, 2.2}},
    };
    for (const auto& c : cases)
        for (const double typed : c.typed) {
            // The page is loaded before the value is typed, so the save writes the stored values
            // for all the other fields.
            Deltas page;
            page.Load(Record(kModule), c.units);
            (c.value ? page.*c.value : page.temperature[0]) = typed;
            ASSERT_TRUE(page.Save(Record(kModule), c.units));
            // A second object, so that the value compared comes from the stored image and not from
            // the page's memory.
            Deltas again;
            again.Load(Record(kModule), c.units);
            // Needs the load to round to the decimals shown: 0.3 delta C is 69.12 steps, stored as
            // 69, which is 0.2995 delta C and must read as 0.3 again.
            EXPECT_DOUBLE_EQ(c.value ? again.*c.value : again.temperature[0], typed)
                << c.what << " " << typed << " units " << c.units;
        }

    // Steps whose metric display does not convert back to them: -128 shows as -0.6 delta C, and
    // -0.6 x 1.8 x 128 would give -138. A save that simply converted the shown values would shift
    // the stored deltas each time the page was applied.
    const std::pair<const char*, std::uint16_t> steps[] = {
        {"deltatemp[0]", 256}, {"deltatemp[1]", std::uint16_t(-128)}, {"deltatemp[2]", 131},
        {"deltapres", 1031},   {"deltavolt", 307},                   {"deltacurrent", 13}};
    for (const auto& [field, raw] : steps)
        Store(field, raw);
    Deltas metric;
    metric.Load(Record(kModule), 1);
    ASSERT_TRUE(metric.Save(Record(kModule), 1));
    for (const auto& [field, raw] : steps)
        EXPECT_EQ(NV("nciDelta").Word(field), raw) << field;
}

} // namespace
