// The writers of one user attribute entry: names, units, where the value lies, the domain bit, the
// entries beyond the table's written range, and the entries of the outputs loops drive.
#include "AttributeEntries.h"
#include "CIndexData.h"
#include "NameTables.h"
#include "VN36CFixture.h"

#include <memory>

using namespace vn36c;

namespace {

// Each test works on one attribute table that is loaded in SetUp() and then changed in memory by
// the writers under test. At() and StoredNode() read that same object back, so a test needs
// Store() only when it compares the stored image.
class AttributeEntries : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        // The base set-up runs first because the table is built from Db() and VN36C(). The
        // assertion after it is fatal in SetUp(), so a table that did not load stops the test
        // before its body uses it.
        m_table = std::make_unique<nametables::UserAttributeTable>(Db(), VN36C());
        ASSERT_TRUE(m_table->Loaded());
    }
    nametables::UserAttributeTable& Attributes() { return *m_table; }
    // A missing entry counts as a failure but still yields a default AttributeEntry, so the
    // comparisons that follow run on instead of reading an empty optional.
    AttributeEntry At(int entry)
    {
        const std::optional<AttributeEntry> e = m_table->Entry(entry);
        EXPECT_TRUE(e) << entry;
        return e.value_or(AttributeEntry{});
    }
    // Reads the raw node byte, with the domain bit still in it, which is what the domain bit test
    // has to compare.
    std::uint8_t StoredNode(int entry)
    {
        std::uint8_t node = 0;
        EXPECT_TRUE(m_table->Byte("Node_", entry, node));
        return node;
    }
    // SetPoint() is handed a pointer to the name, so the string must live on after this call. Each
    // QString has its own allocation in m_names, which keeps its address the same when the vector
    // grows.
    void Point(short table, short category, int offset, const QString& name)
    {
        m_names.push_back(std::make_unique<QString>(name));
        ASSERT_EQ(Table(table).SetPoint(category, offset, m_names.back().get(), 1, nullptr, nullptr),
                  status::Success);
    }

    std::unique_ptr<nametables::UserAttributeTable> m_table;
    std::vector<std::unique_ptr<QString>> m_names;
};

TEST_F(AttributeEntries, NameFieldsByEntry)
{
    // The rows hit block borders, where a wrong offset shows first. Digital_Output_8 is entry 30
    // and Remote_Sensor_AI_1 is entry 31; Remote_Sensor_DI_12 is 60 and Math_Function_1 is 61.
    // Outside 1 to 154 the name is empty, as 0 and 155 show.
    const struct {
        int entry;
        const char* field;
    } cases[] = {{1, "Analog_Input_1"},      {8, "Analog_Input_8"},       {9, "Digital_Input_1"},
                 {17, "Analog_Output_1"},    {30, "Digital_Output_8"},    {31, "Remote_Sensor_AI_1"},
                 {60, "Remote_Sensor_DI_12"}, {61, "Math_Function_1"},    {130, "Setpoint_40"},
                 {154, "Remote_DO_24"},      {155, ""},                   {0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(GetUserAttributeNameField(c.entry), QLatin1String(c.field)) << c.entry;
}

TEST_F(AttributeEntries, UnitCodes)
{
    // Several codes fall together on one stored code: 221, 230 and 254 all become 251, while 255
    // and -1 both become 95. The stored codes 62 and 95 map to themselves, so mapping twice does
    // no harm to them.
    const struct {
        int code, stored;
    } cases[] = {{230, 251}, {221, 251}, {254, 251}, {255, 95}, {-1, 95}, {64, 62} /* Deg F: the measure's Deg C */,
                 {62, 62},   {95, 95}};
    for (const auto& c : cases)
        EXPECT_EQ(GetAttributeUnitCode(c.code), c.stored) << c.code;
}

// A point of the controller's own NV: the catalogue's place of the field, the controller's subnet
// and node, the NV index the caller gives; the input kind decides a digital input's unit.
TEST_F(AttributeEntries, AnOwnPointTakesTheCatalogueFieldAndTheController)
{
    ASSERT_EQ(SetUserAttributeEntry(context(), 3, "Supply", Attributes(), "nvoAISensor_2", "AISensor_2", 64, 20), 1);
    const AttributeEntry e = At(3);
    EXPECT_EQ(e.name, "Supply");
    // The caller passed 64; the writer maps units as GetAttributeUnitCode() does, so 62 is stored.
    EXPECT_EQ(e.unit, 62);
    EXPECT_EQ(e.subnet, VN36C().Subnet_ID);
    EXPECT_EQ(e.node, kNode);
    EXPECT_EQ(e.nvIndex, 20);
    EXPECT_EQ(e.length, 4);
    EXPECT_EQ(e.dataType, 3);

    // A counter or pulse meter kind overrides the caller's unit: 62 and 230 both end as 95 for the
    // two counter kinds, and 62 ends as 48 for a meter. Kinds 0 and 1 keep the usual mapping, so
    // 230 gives 251.
    const struct {
        short kind;
        int unit, stored;
    } kinds[] = {{attributekind::Counter, 62, 95}, {attributekind::CounterOnOff, 230, 95},
                 {attributekind::PulseMeter, 62, 48}, {0, 230, 251}, {1, 251, 251}};
    // Entry 9 is rewritten in every round, so a unit left from the row before would show: the
    // meter's 48 must give way to 251 in the next round.
    for (const auto& k : kinds) {
        ASSERT_EQ(SetUserAttributeEntry(context(), 9, "Door", Attributes(), "nvoAISensor_0", "AISensor_0", k.unit, 18,
                                        k.kind),
                  1);
        EXPECT_EQ(At(9).unit, k.stored) << k.kind;
    }

    // A field the catalogue lacks is still named, with its place fields 0.
    ASSERT_EQ(SetUserAttributeEntry(context(), 4, "Lost", Attributes(), "nvoAISensor_2", "NoSuchField", 62, 20), 1);
    EXPECT_EQ(At(4).name, "Lost");
    // The writer returns 1 for an unknown field too, so a caller cannot tell from the result that
    // the place is missing. The length of 0 shows it.
    EXPECT_EQ(At(4).length, 0);
    EXPECT_EQ(At(4).node, kNode);
}

TEST_F(AttributeEntries, TheNodeCarriesTheDomainBit)
{
    // The bit comes from the context, not from an argument, so it must be set before the entry is
    // written. Entries already in the table are not touched by this assignment.
    context().m_byDomainIndexBit = 0x80;
    ASSERT_EQ(SetUserAttributeEntry(context(), 1, "AI", Attributes(), "nvoAISensor_0", "AISensor_0", 62, 18), 1);
    EXPECT_EQ(StoredNode(1), kNode | 0x80);
    ASSERT_EQ(SetRemoteIOUserAttributeEntry(context(), 32, "RAI", Attributes(), "nvoRioAi", "AI2FLInput", 62, 26, 3, 5),
              1);
    // The module's node 5 with 0x80 added is 133: a remote module's node takes the bit just as the
    // controller's own does.
    EXPECT_EQ(StoredNode(32), 133);
    // A blank entry has no node and so no bit.
    ASSERT_EQ(ClearUserAttributeEntry(1, Attributes(), 1), 1);
    EXPECT_EQ(StoredNode(1), 0);
}

TEST_F(AttributeEntries, ARemotePointIsAtTheModule)
{
    // The last two arguments are the module's subnet and node, 3 and 9, and they stand where an
    // own point has the controller's. Unit 64 is again stored as 62.
    ASSERT_EQ(SetRemoteIOUserAttributeEntry(context(), 31, "Outside", Attributes(), "nvoRioAi", "AI2FLInput", 64, 26,
                                            3, 9),
              1);
    const AttributeEntry e = At(31);
    EXPECT_EQ(e.name, "Outside");
    EXPECT_EQ(e.unit, 62);
    EXPECT_EQ(e.subnet, 3);
    EXPECT_EQ(e.node, 9);
    EXPECT_EQ(e.nvIndex, 26);
    // AI2FLInput is four bytes long and begins at byte 4, so offset and length both come from the
    // catalogue's field while the NV index 26 is the caller's.
    EXPECT_EQ(e.byteOffset, 4);
    EXPECT_EQ(e.length, 4);
}

TEST_F(AttributeEntries, FromDetailsTheCallerHolds)
{
    // No NV or field name is passed here, so nothing is looked up: the place, type and ids are
    // copied from the structure. Its unit is still mapped, 240 becoming 251, and the node is still
    // the controller's.
    NVFieldDetails field;
    field.Byte_Offset = 7;
    field.BitFieldOffset = 2;
    field.Size = 1;
    field.FieldDataType = 1;
    field.SNVT_Type = 95;
    field.ObjectID = 11;
    field.AttributeID = 12;
    field.Engg_Units = 240;
    ASSERT_EQ(SetUserAttributeEntryFromDetails(context(), 61, "Mix", Attributes(), 300, field), 1);
    const AttributeEntry e = At(61);
    EXPECT_EQ(e.name, "Mix");
    EXPECT_EQ(e.unit, 251);
    EXPECT_EQ(e.node, kNode);
    // 300 does not fit in one byte, so this also holds the NV index to a wider field.
    EXPECT_EQ(e.nvIndex, 300);
    EXPECT_EQ(e.byteOffset, 7);
    EXPECT_EQ(e.bitOffset, 2);
    EXPECT_EQ(e.snvtType, 95);
    EXPECT_EQ(e.objectId, 11);
    EXPECT_EQ(e.attributeId, 12);
}

TEST_F(AttributeEntries, ClearingKeepsOrBlanksTheNameAndUnit)
{
    ASSERT_EQ(SetUserAttributeEntry(context(), 23, "Fan", Attributes(), "nvoAISensor_0", "AISensor_0", 230, 18), 1);
    // With 0 as the last argument only the place is cleared: subnet, node, NV index, length and
    // data type go to 0. The name stays, and so does the unit as stored, 251 for the 230 passed
    // in.
    ASSERT_EQ(ClearUserAttributeEntry(23, Attributes(), 0), 1);
    AttributeEntry e = At(23);
    EXPECT_EQ(e.name, "Fan");
    EXPECT_EQ(e.unit, 251);
    EXPECT_EQ(e.subnet, 0);
    EXPECT_EQ(e.node, 0);
    EXPECT_EQ(e.nvIndex, 0);
    EXPECT_EQ(e.length, 0);
    EXPECT_EQ(e.dataType, 0);
    ASSERT_EQ(ClearUserAttributeEntry(23, Attributes(), 1), 1);
    e = At(23);
    EXPECT_EQ(e.name, "");
    // A blanked unit is 95, not 0, so a zero filled entry is not the same as a cleared one.
    EXPECT_EQ(e.unit, 95);
}

// 155 is in the table but never written: every writer leaves the image as it was.
TEST_F(AttributeEntries, EntriesBeyondTheWrittenRangeAreRefused)
{
    ASSERT_EQ(SetUserAttributeEntry(context(), 154, "Last", Attributes(), "nvoAISensor_0", "AISensor_0", 62, 18), 1);
    QString name;
    ASSERT_TRUE(Attributes().Name(154, name));
    EXPECT_EQ(name, "Last");
    std::uint8_t unit = 0;
    ASSERT_TRUE(Attributes().Byte("EUI_", 154, unit));
    EXPECT_EQ(unit, 62);
    // Storing here makes the baseline include entry 154. The second Store() after the refused
    // calls would carry any change they made in memory into the image, where the comparison finds
    // it.
    ASSERT_TRUE(Attributes().Store());
    const QString before = FV("User_Attribute_Name_Table");
    NVFieldDetails field;
    // One number on each side of the range 1 to 154. Refusal is the result 0 from all four
    // writers, against 1 for a write that was done.
    for (int entry : {155, 0}) {
        EXPECT_EQ(SetUserAttributeEntry(context(), entry, "X", Attributes(), "nvoAISensor_0", "AISensor_0", 62, 18), 0);
        EXPECT_EQ(SetRemoteIOUserAttributeEntry(context(), entry, "X", Attributes(), "nvoRioAi", "AI1FLInput", 62, 26,
                                                1, 2),
                  0);
        EXPECT_EQ(SetUserAttributeEntryFromDetails(context(), entry, "X", Attributes(), 18, field), 0);
        EXPECT_EQ(ClearUserAttributeEntry(entry, Attributes(), 1), 0);
    }
    ASSERT_TRUE(Attributes().Store());
    EXPECT_EQ(FV("User_Attribute_Name_Table"), before);
}

TEST_F(AttributeEntries, GroupsOfTheIndexTables)
{
    // The rows sit on the borders of the ranges. For digital points 16 is still group 0, 17 opens
    // group 1, 28 is the last of group 3 and 29 has no group. 4711 is no table at all. Group 0 can
    // go with either result, so the returned value must be read first.
    const struct {
        short table, index;
        int has;
        short group;
    } cases[] = {
        {table::DigitalOutputs, 20, 1, 2}, {table::AnalogOutputs, 43, 0, 0}, {table::AnalogPoints, 10, 1, 0},
        {table::AnalogPoints, 27, 0, 0},   {table::AnalogOutputs, 15, 1, 1}, {table::AnalogOutputs, 38, 1, 3},
        {table::AnalogOutputs, 41, 1, 0},  {table::AnalogOutputs, 39, 0, 0}, {table::DigitalPoints, 16, 1, 0},
        {table::DigitalPoints, 17, 1, 1},  {table::DigitalPoints, 28, 1, 3}, {table::DigitalPoints, 29, 0, 0},
        {table::DigitalOutputs, 33, 0, 0}, {table::DigitalOutputs, 41, 1, 0}, {table::DigitalOutputs, 42, 0, 0},
        {4711, 1, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting from -1 proves that the function writes the group itself, even when it returns
        // 0.
        short group = -1;
        EXPECT_EQ(GetUserAttributeGroup(c.table, c.index, &group), c.has) << c.table << " " << c.index;
        EXPECT_EQ(group, c.group) << c.table << " " << c.index;
    }
}

// A table index is turned into an entry number by range. Digital output 3 is entry 25, its 20 is
// 131 + 11 = 142, and its 36 to 41 run on the analog output entries 17 to 22. Analog output index
// 7 is entry 23, the first digital output's.
TEST_F(AttributeEntries, TheOutputsLoopsDrive)
{
    for (int k = 0; k < 8; ++k)
        Point(table::DigitalOutputs, category::DigitalOutputs, k, QStringLiteral("DO_%1").arg(k + 1));
    // A floating output has no entry of its own; it is matched by name to a digital output. DO_4
    // leads to entry 26, while Nobody matches none, so index 42 gives no entry.
    Point(table::AnalogOutputs, category::FloatingOutputs, 0, "DO_4");
    Point(table::AnalogOutputs, category::FloatingOutputs, 1, "Nobody");
    Point(table::AnalogOutputs, category::AnalogOutputs, 0, "Valve");
    // The module prefix up to the colon is not part of the entry's name: RIO_2:Pump is expected
    // back as Pump.
    Point(table::DigitalOutputs, category::RemoteIoDigitalOutputs, 11, "RIO_2:Pump");
    Point(table::AnalogOutputs, category::RemoteIoAnalogOutputs, 0, "RIO_1:Damper");

    const struct {
        short table;
        std::uint16_t index;
        int entry; // 0: none
        const char* name;
    } cases[] = {
        {table::AnalogOutputs, 1, 17, "Valve"},       {table::AnalogOutputs, 41, 26, "DO_4"},
        {table::AnalogOutputs, 42, 0, ""},            {table::AnalogOutputs, 15, 131, "Damper"},
        {table::AnalogOutputs, 7, 23, ""},            {table::AnalogOutputs, 14, 30, ""},
        {table::AnalogOutputs, 43, 0, ""},            {table::DigitalOutputs, 3, 25, "DO_3"},
        {table::DigitalOutputs, 20, 142, "Pump"},     {table::DigitalOutputs, 32, 154, ""},
        {table::DigitalOutputs, 36, 17, ""},          {table::DigitalOutputs, 41, 22, ""},
        {table::DigitalOutputs, 33, 0, ""},           {table::AnalogPoints, 1, 0, ""},
    };
    for (const auto& c : cases) {
        const std::optional<OutputEntry> out = OutputAttributeEntry(context(), c.table, c.index);
        // This one is fatal because the lines below read the optional.
        ASSERT_EQ(out.has_value(), c.entry != 0) << c.table << " " << c.index;
        if (!out)
            continue;
        EXPECT_EQ(out->entry, c.entry) << c.table << " " << c.index;
        // An empty name in the table means that the name is not compared, only the entry number.
        if (*c.name) {
            EXPECT_EQ(out->name, QLatin1String(c.name)) << c.table << " " << c.index;
        }
    }
}

} // namespace
