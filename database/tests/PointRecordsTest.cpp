// The point records of the VN36A's and VN36C's file variables: one entry read and written through
// its layout, the domain bit of its node, the SNVT rule, and what a bad index or a short image gives.
#include "PointRecords.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace pointrecords;

// An image of named fields; a field it does not hold can be neither read nor written.
class NamedFields {
public:
    explicit NamedFields(std::map<QString, int> fields) : m_fields(std::move(fields)) {}
    bool Read(const QString& field, std::uint8_t& value) const { return Get(field, value); }
    bool Read(const QString& field, std::uint16_t& value) const { return Get(field, value); }
    bool SetByte(const QString& field, std::uint8_t value) { return Set(field, value); }
    bool SetWord(const QString& field, std::uint16_t value) { return Set(field, value); }
    int operator[](const QString& field) const { return m_fields.at(field); }

private:
    template <class T> bool Get(const QString& field, T& value) const
    {
        const auto found = m_fields.find(field);
        if (found == m_fields.end())
            return false;
        value = T(found->second);
        return true;
    }
    bool Set(const QString& field, int value)
    {
        const auto found = m_fields.find(field);
        if (found == m_fields.end())
            return false;
        found->second = value;
        return true;
    }
    std::map<QString, int> m_fields;
};

// Every field of the layout's entry n, all 0.
NamedFields EntryOf(const Layout& layout, int n)
{
    std::map<QString, int> fields;
    const pointrecords::Fields& f = layout.fields;
    for (const char* base : {f.subnet, f.node, f.nvIndex, f.objectId, f.attributeId, f.snvtType, f.byteOffset,
                             f.bitOffset, f.length, f.dataType, f.scale, f.unit})
        if (base)
            fields[Field(base, n)] = 0;
    return NamedFields(fields);
}

PointRecord Sample(std::uint8_t snvt)
{
    PointRecord r;
    r.subnet = 2;
    r.node = 5;
    r.nvIndex = 300;
    r.objectId = 7;
    r.attributeId = 396;
    r.snvtType = snvt;
    r.byteOffset = 16;
    r.bitOffset = 4;
    r.length = 2;
    r.dataType = 3;
    r.scale = 1;
    r.unit = 62;
    return r;
}

TEST(PointRecords, EntriesRoundTripWithTheDomainBitOnTheNodeAlone)
{
    const struct {
        const Layout* layout;
        int n;
        const char* nodeField;
        std::uint8_t domainBit;
        int storedNode;
    } cases[] = {
        {&kVN36AGeneralPoll, 1, "ControllerID_1", 0x80, 0x85},
        {&kVN36AGeneralPoll, 50, "ControllerID_50", 0, 0x05},
        {&kVN36CGeneralPoll, 20, "ControllerID_20", 0x80, 0x85},
        {&kVN36ATrend, 16, "Node_16", 0x80, 0x85},
        {&kVN36ARuntime, 15, "node_15", 0, 0x05},
        {&kVN36AAnalogAlarm, 20, "Alarm_Node_A20", 0x80, 0x85},
        {&kVN36AAttributes, 100, "Node_100", 0x80, 0x85},
        {&kVN36CAttributes, 155, "Node_155", 0, 0x05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nodeField);
        NamedFields image = EntryOf(*c.layout, c.n);
        ASSERT_TRUE(Write(image, *c.layout, c.n, Sample(0), c.domainBit));
        EXPECT_EQ(image[c.nodeField], c.storedNode);
        EXPECT_EQ(Read(image, *c.layout, c.n), Sample(0)) << "read back without the domain bit";
    }
    // A node stored with the bit reads without it; the bit alone can be set again.
    NamedFields poll = EntryOf(kVN36AGeneralPoll, 3);
    poll.SetByte("ControllerID_3", 0x85);
    EXPECT_EQ(Read(poll, kVN36AGeneralPoll, 3)->node, 5);
    ASSERT_TRUE(SetDomainBit(poll, kVN36AGeneralPoll, 3, 0));
    EXPECT_EQ(poll["ControllerID_3"], 0x05);
}

TEST(PointRecords, AnSnvtFieldClearsItsTypeAndLengthWhereTheLayoutSaysSo)
{
    const struct {
        const Layout* layout;
        SnvtFields rule;
        const char* lengthField;
        const char* typeField;
        bool cleared;
    } cases[] = {
        {&kVN36AGeneralPoll, SnvtFields::ByLayout, "BitLength_1", "DataType_1", true},
        {&kVN36AAnalogAlarm, SnvtFields::ByLayout, "Alarm_Length_A1", "Alarm_DataType_A1", true},
        {&kVN36AGeneralPoll, SnvtFields::AsGiven, "BitLength_1", "DataType_1", false},
        {&kVN36AAttributes, SnvtFields::ByLayout, "Length_1", "Datatype_1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthField);
        NamedFields image = EntryOf(*c.layout, 1);
        ASSERT_TRUE(Write(image, *c.layout, 1, Sample(105), 0, c.rule));
        EXPECT_EQ(image[c.lengthField], c.cleared ? 0 : 2);
        EXPECT_EQ(image[c.typeField], c.cleared ? 0 : 3);
    }
    NamedFields plain = EntryOf(kVN36AGeneralPoll, 1);
    ASSERT_TRUE(Write(plain, kVN36AGeneralPoll, 1, Sample(0), 0));
    EXPECT_EQ(plain["BitLength_1"], 2) << "a field without an SNVT type keeps both";
}

TEST(PointRecords, AnEntryOutOfRangeOrAShortImageGivesNothing)
{
    NamedFields image = EntryOf(kVN36AGeneralPoll, 50);
    EXPECT_FALSE(Read(image, kVN36AGeneralPoll, 51));
    EXPECT_FALSE(Read(image, kVN36AGeneralPoll, 0));
    EXPECT_FALSE(Write(image, kVN36CGeneralPoll, 21, Sample(0), 0)) << "the VN36C has 20 entries";

    // An image that ends inside the entry: nothing read; a write puts in what it can and says so.
    NamedFields shortImage({{"SubnetID_4", 0}, {"ControllerID_4", 0}, {"NVIndex_4", 0}});
    EXPECT_FALSE(Read(shortImage, kVN36AGeneralPoll, 4));
    EXPECT_FALSE(Write(shortImage, kVN36AGeneralPoll, 4, Sample(0), 0x80));
    EXPECT_EQ(shortImage["ControllerID_4"], 0x85);
    EXPECT_EQ(shortImage["NVIndex_4"], 300);
}

TEST(PointRecords, TheModelsLayoutsAndACatalogueFieldsPlace)
{
    EXPECT_EQ(Layouts(ctype::VN36A).size(), 13u);
    EXPECT_EQ(Layouts(ctype::VN36C).size(), 2u);
    EXPECT_TRUE(Layouts(ctype::FCU).empty());
    EXPECT_EQ(GeneralPollLayout(ctype::VN36C), &kVN36CGeneralPoll);
    EXPECT_EQ(AttributeLayout(ctype::VN36A), &kVN36AAttributes);
    EXPECT_EQ(AttributeLayout(ctype::RIO), nullptr);

    NVFieldDetails field;
    field.ObjectID = 7;
    field.AttributeID = 396;
    field.SNVT_Type = 105;
    field.Byte_Offset = 16;
    field.BitFieldOffset = 4;
    field.Size = 2;
    field.FieldDataType = 3;
    field.Scale2 = 1;
    PointRecord expected = Sample(105);
    expected.subnet = 0;
    expected.node = 0;
    expected.unit = kNoUnit;
    EXPECT_EQ(FromField(field, 300), expected);
}

} // namespace
