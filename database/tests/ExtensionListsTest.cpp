// The codec of extension-record lists: the item forms, the two ways of reading a list, the store and
// the reference of a catalogue field to one item.
#include "ExtensionLists.h"
#include "ProjectFixture.h"

namespace {

using namespace extlists;

// The last three fields are the unit codes, the field before them is the measure, and whatever is
// left of that is the name. So "Zone~A~Temperature~64~60~9" gives 9, 60 and 64 from the end, then
// "Temperature", and the remaining "Zone~A" keeps its own "~". A split from the left would take
// "A" for the measure.
TEST(ExtensionItems, UnitItemsAreReadFromTheRight)
{
    const struct {
        const char* item;
        std::optional<UnitItem> parsed;
    } cases[] = {
        {"Supply~Temperature~-1~-1~62", UnitItem{"Supply", "Temperature", -1, -1, 62}},
        {"Zone~A~Temperature~64~60~9", UnitItem{"Zone~A", "Temperature", 64, 60, 9}}, // an old name with "~"
        {"~Not Assigned~95~95~95", UnitItem{"", "Not Assigned", 95, 95, 95}},
        {"Supply~-1~-1~62", std::nullopt},             // one field short
        {"Supply~Temperature~x~-1~62", std::nullopt},  // a code that is no number
        {"Supply~Temperature~-1~-1~", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<UnitItem> parsed = UnitItem::Parse(c.item);
        ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.item;
        // The assertion above has made both sides agree, so past this point c.parsed holds a value
        // and can be dereferenced.
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->name, c.parsed->name) << c.item;
        EXPECT_EQ(parsed->measure, c.parsed->measure) << c.item;
        EXPECT_EQ(std::tuple(parsed->british, parsed->metric, parsed->native),
                  std::tuple(c.parsed->british, c.parsed->metric, c.parsed->native))
            << c.item;
        // The round trip covers the awkward names too: an empty name must come back with its
        // leading "~", as in "~Not Assigned~95~95~95".
        EXPECT_EQ(parsed->Text(), QString(c.item)) << "written back as read";
    }
}

TEST(ExtensionItems, TheOtherFormsRoundTripAndRefuseWhatDoesNotSplit)
{
    // A state item splits at its last "~", so the name may hold the separator while the code 251
    // is still found.
    const std::optional<StateItem> state = StateItem::Parse("Fan~Status~251");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->name, "Fan~Status");
    EXPECT_EQ(state->code, 251);
    EXPECT_FALSE(StateItem::Parse("Fan"));
    EXPECT_FALSE(StateItem::Parse("Fan~on"));

    const std::optional<MeasureItem> measure = MeasureItem::Parse("Temperature~-1~60~62");
    ASSERT_TRUE(measure);
    EXPECT_EQ(measure->Text(), "Temperature~-1~60~62");
    // Three fields leave no room for the name of the measure, which this form needs in front of
    // its three codes.
    EXPECT_FALSE(MeasureItem::Parse("-1~60~62"));

    // A range item is a five-field unit item followed by the two ends of the range: 84, 87 and 5
    // are the unit codes, 10 and 90.5 the ends. Text() has to write 10 without decimals and 90.5
    // with one to match the input. With one end missing the item is refused.
    const std::optional<RangeItem> range = RangeItem::Parse("Flow~Flow~84~87~5~10~90.5");
    ASSERT_TRUE(range);
    EXPECT_EQ(range->unit.name, "Flow");
    EXPECT_EQ(range->unit.native, 5);
    EXPECT_FLOAT_EQ(range->high, 90.5f);
    EXPECT_EQ(range->Text(), "Flow~Flow~84~87~5~10~90.5");
    EXPECT_FALSE(RangeItem::Parse("Flow~Flow~84~87~5~10"));

    // Labels are split from the left, the opposite of unit items: the first two fields name the
    // variable and its field, and the rest is the label even if it holds a "~".
    const std::optional<LabelItem> label = LabelItem::Parse("nvoD~f~a~b");
    ASSERT_TRUE(label);
    EXPECT_EQ(std::tuple(label->nv, label->field, label->label), std::tuple(QString("nvoD"), QString("f"), QString("a~b")));
    EXPECT_FALSE(LabelItem::Parse("bad~item"));

    // A bad field becomes 0 but keeps its place, so the fields after it do not move up. The blank
    // before the 3 is tolerated.
    EXPECT_EQ(NumberFields("1~x~ 3"), (std::vector<int>{1, 0, 3})) << "a field that is no number reads 0";
    EXPECT_EQ(LeadingName("Zone~x~1"), "Zone");
    EXPECT_EQ(LeadingName("Supply"), "Supply");
    // The code needs both a "~" and a number after the last one; "r~" lacks the number and
    // "noTilde" lacks the separator.
    EXPECT_EQ(TrailingUnitCode("x~y~30"), std::optional<std::uint8_t>(30));
    EXPECT_EQ(TrailingUnitCode("r~"), std::nullopt);
    EXPECT_EQ(TrailingUnitCode("noTilde"), std::nullopt);
}

TEST(ExtensionItems, RecordSafeTextDropsTheSeparators)
{
    // The colon, the tilde and the comma go, the blank after the comma stays. A colon left in a
    // name would end the item early when the list is read back, and a tilde would add a field.
    EXPECT_EQ(RecordSafeText("AHU:1~Supply, Fan"), "AHU1Supply Fan");
    EXPECT_EQ(RecordSafeText("Plain_Name-2"), "Plain_Name-2");
}

TEST(ExtensionItems, AReferenceNamesRecordItemFormAndWhatIsTaken)
{
    // Each part takes one byte from the low end up: 208 is the record, 3 the item, 2 the form and
    // 1 what is taken. The shifts bind tighter than the "|", so no brackets are needed.
    const ExtensionReference ref = ExtensionReference::Decode(208 | 3 << 8 | 2 << 16 | 1 << 24);
    EXPECT_EQ(std::tuple(ref.record, ref.item, ref.form, ref.take), std::tuple(208, 3, 2, 1));
    EXPECT_FALSE(ref.TakesName());
    EXPECT_TRUE(ref.TakesUnit());
    // The top byte is read as a signed number, so 0xFF comes out as -1 and selects no unit.
    const ExtensionReference nothing = ExtensionReference::Decode(101 | 0xFF << 24);
    EXPECT_EQ(nothing.take, -1);
    EXPECT_FALSE(nothing.TakesUnit());
}

// Gives the tests one controller at 3/1/4. Store() writes to that address as literals while the
// lists are read through the controller member, so the two must be changed together.
class ExtensionListTest : public ProjectDb {
protected:
    void SetUp() override
    {
        ProjectDb::SetUp();
        controller.Network_ID = 3;
        controller.Subnet_ID = 1;
        controller.Controller_ID = 4;
    }
    // Writes through the database call and not through ExtensionList, so the reading tests do not
    // depend on the list's own Store(). A failed assertion leaves only this helper; the calling
    // test goes on with the failure recorded.
    void Store(const QStringList& items)
    {
        ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, kRecord, items, ":", 0, 0), 1);
    }
    // The names count from 1 while items count from 0, so item k holds "T" followed by k + 1.
    static QStringList Names(int count)
    {
        QStringList names;
        for (int n = 1; n <= count; ++n)
            names << QString("T%1").arg(n);
        return names;
    }

    static constexpr short kRecord = 104;
    ControllerData controller;
};

TEST_F(ExtensionListTest, AllOrNothingTakesExactlyTheExpectedCount)
{
    // Sixteen items are expected in each case. One too few and one too many both spoil an
    // all-or-nothing read, while item by item takes what is there, up to sixteen.
    const struct {
        int stored;
        bool whole;   // all or nothing: every item taken
        int taken;    // item by item
    } cases[] = {{16, true, 16}, {15, false, 15}, {17, false, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each pass replaces the record of the pass before, since a controller keeps one record of
        // a type.
        Store(Names(c.stored));
        const ExtensionList whole = ExtensionList::Read(db, controller, kRecord, 16, ReadMode::AllOrNothing);
        EXPECT_TRUE(whole.Stored());
        EXPECT_EQ(whole.StoredCount(), c.stored);
        EXPECT_EQ(whole.HasAll(), c.whole);
        // Even the first item is withheld when the count is off, although "T1" is stored;
        // StoredCount() still tells how many items the record had.
        EXPECT_EQ(whole.Item(0), c.whole ? "T1" : "");
        const ExtensionList items = ExtensionList::Read(db, controller, kRecord, 16, ReadMode::ItemByItem);
        // Count() is the number asked for, not the number found: with 15 stored it is still 16,
        // and Has(15) is false.
        EXPECT_EQ(items.Count(), 16);
        int taken = 0;
        for (int k = 0; k < items.Count(); ++k)
            taken += items.Has(k);
        EXPECT_EQ(taken, c.taken);
        // The last item taken shows that nothing shifted: 17 stored items end at index 15 with
        // "T16", and "T17" is dropped.
        EXPECT_EQ(items.Item(c.taken - 1), QString("T%1").arg(c.taken));
    }
    // An empty item keeps a list from being whole; a record that is not there is no list at all.
    QStringList withGap = Names(16);
    // Index 6 is "T7". The list still has sixteen places, so the count alone would not reveal the
    // gap.
    withGap[6].clear();
    Store(withGap);
    EXPECT_FALSE(ExtensionList::Read(db, controller, kRecord, 16, ReadMode::ItemByItem).HasAll());
    // No record of type 105 was stored, so the list keeps its twenty places but has nothing in
    // them.
    const ExtensionList missing = ExtensionList::Read(db, controller, 105, 20, ReadMode::ItemByItem);
    EXPECT_FALSE(missing.Stored());
    EXPECT_FALSE(missing.Has(0));
}

TEST_F(ExtensionListTest, ItemsAreReadInTheirFormAndStoredOnlyOnStore)
{
    Store({"Supply~Temperature~-1~-1~62", "broken", "Fan~251"});
    ExtensionList list = ExtensionList::Read(db, controller, kRecord, 3, ReadMode::ItemByItem);
    ASSERT_TRUE(list.Unit(0));
    EXPECT_EQ(list.Unit(0)->native, 62);
    EXPECT_FALSE(list.Unit(1)) << "an item that does not split";
    EXPECT_EQ(list.State(2)->code, 251);
    // An index past the three places gives no value instead of reaching outside the list.
    EXPECT_FALSE(list.Unit(5)) << "beyond the list";

    // SetItem() changes the list in memory only. The list has three places, so index 3 on the next
    // line is refused rather than appended.
    EXPECT_TRUE(list.SetItem(1, UnitItem{"Return", "Temperature", 64, -1, 62}.Text()));
    EXPECT_FALSE(list.SetItem(3, "outside"));
    QString text;
    ASSERT_EQ(db.GetExtensionRecord(3, 1, 4, kRecord, text, 0, 0), 1);
    // The stored text ends each item with the separator, the last one included.
    EXPECT_EQ(text, "Supply~Temperature~-1~-1~62:broken:Fan~251:") << "nothing stored before Store()";
    ASSERT_TRUE(list.Store());
    ASSERT_EQ(db.GetExtensionRecord(3, 1, 4, kRecord, text, 0, 0), 1);
    EXPECT_EQ(text, "Supply~Temperature~-1~-1~62:Return~Temperature~64~-1~62:Fan~251:");

    // A list can also be built without reading a record first; its size is fixed by the last
    // argument, here two places.
    ExtensionList fresh(db, controller, 105, 2);
    fresh.SetItem(0, "A");
    fresh.SetItem(1, "B");
    ASSERT_TRUE(fresh.Store());
    EXPECT_EQ(StoredItems(db, controller, 105), (QStringList{"A", "B"}));
    ControllerData nowhere;
    EXPECT_FALSE(ExtensionList(db, nowhere, 105, 1).Store()) << "a zero address is refused";
}

// Store() has to compare with what the record holds before it writes. The row ID serves as
// evidence: a rewrite deletes the rows and inserts new ones, which the text alone would not show.
TEST_F(ExtensionListTest, AStoreOfTheItemsTheRecordHoldsWritesNothing)
{
    Store({"A", "B"});
    // The smallest ID stands for the whole record. This works because a rewritten record gets new
    // IDs; if freed numbers were used again, the inequality below would fail.
    const auto firstId = [&] {
        return count("SELECT min(\"ID\") FROM \"ExtenRec_Data\" WHERE \"ExtenRec_Type_Id\" = ?", {int(kRecord)});
    };
    const int stored = firstId();
    ExtensionList list = ExtensionList::Read(db, controller, kRecord, 2, ReadMode::ItemByItem);
    ASSERT_TRUE(list.Store());
    EXPECT_EQ(firstId(), stored) << "the record as it was: not written again under new ids";
    ASSERT_TRUE(list.SetItem(1, "C"));
    ASSERT_TRUE(list.Store());
    EXPECT_NE(firstId(), stored);
    EXPECT_EQ(StoredItems(db, controller, kRecord), (QStringList{"A", "C"}));
}

TEST_F(ExtensionListTest, TheReferencedItemAndItsUnits)
{
    // Sets the defaults that an item with the code -1 falls back on: 64 for unit system 0 and 62
    // for unit system 1, as the cases below expect.
    ASSERT_EQ(db.SetDefaultUnits({"Temperature"}, {4}, {64}, {62}), 1);
    Store({"Outside~Temperature~-1~-1~3", "Door~251", "Zone~Humidity~-1~-1~9"});
    NVFieldDetails field;
    // Item numbers in the reference count from 0, so 1 selects "Door~251", the second item stored.
    field.CAREFID = kRecord | 1 << 8 | ExtensionReference::State << 16;
    EXPECT_EQ(ReferencedItem(db, controller, field), std::optional<QString>("Door~251"));
    // Only items 0 to 2 exist, so item 3 finds nothing; a reference of 0 below names no record at
    // all.
    field.CAREFID = kRecord | 3 << 8;
    EXPECT_EQ(ReferencedItem(db, controller, field), std::nullopt);
    field.CAREFID = 0;
    EXPECT_EQ(ReferencedItem(db, controller, field), std::nullopt);

    // The first number of a pair is the unit shown, the second the unit the value comes in. With
    // codes 70 and 71, system 1 shows 71; with -1 in that place the default of the measure is
    // used, so 62. The source stays 3 in both systems.
    const struct {
        const char* item;
        int form;
        int unitSystem;
        std::optional<std::pair<int, int>> shownAndSource;
    } cases[] = {
        {"Outside~Temperature~-1~-1~3", ExtensionReference::Unit, 1, std::pair{62, 3}},
        {"Outside~Temperature~-1~-1~3", ExtensionReference::Unit, 0, std::pair{64, 3}},
        {"Outside~Temperature~70~71~3", ExtensionReference::Unit, 1, std::pair{71, 3}},
        {"Zone~Humidity~-1~-1~9", ExtensionReference::Unit, 1, std::nullopt}, // no default for the measure
        {"Door~251", ExtensionReference::State, 1, std::pair{251, 251}},
        // A unit in the short form: the code after the last "~", in either system.
        {"Door~251", ExtensionReference::Unit, 1, std::pair{251, 251}},
        {"Supply Air~62", ExtensionReference::Unit, 0, std::pair{62, 62}},
        {"Zone~A~62", ExtensionReference::Unit, 1, std::nullopt}, // a five-part item that does not split
        {"Supply Air~", ExtensionReference::Unit, 1, std::nullopt},
        {"Supply Air", ExtensionReference::Unit, 1, std::nullopt},
        {"Door~251", ExtensionReference::Text, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        // The item is passed in as text, so the stored record plays no part here; the database
        // supplies just the default units.
        const std::optional<ItemUnits> units = UnitsOfItem(db, c.item, c.form, c.unitSystem);
        ASSERT_EQ(units.has_value(), c.shownAndSource.has_value()) << c.item << " " << c.unitSystem;
        if (units) {
            EXPECT_EQ(std::pair(units->shown, units->source), *c.shownAndSource) << c.item << " " << c.unitSystem;
        }
    }
}

} // namespace
