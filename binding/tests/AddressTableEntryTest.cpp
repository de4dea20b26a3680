/*
 * Checks the five-byte address-table entries and the three-byte NV entries against exact hex
 * images. The address tests put images into a controller's table through the fixture, act through
 * CAddressTableEntry, then compare the object with the stored row. An entry object works on an
 * image it has loaded, so a test stores its images before it constructs or selects the entry. The
 * searches run over a table of 15 entries.
 */
#include "BindingFixture.h"

#include "CAddressTableEntry.h"
#include "CNVConfigEntry.h"

namespace {

using AddressTable = BindingDb;

QByteArray bytesOf(const unsigned char* bytes, int size)
{
    return QByteArray(reinterpret_cast<const char*>(bytes), size).toHex().toUpper();
}

TEST_F(AddressTable, EncodingsWriteTheEntryImagesAndReadBackAsTheirKinds)
{
    addController(2, 12, "A");
    struct Case {
        const char* what;
        std::function<int(CAddressTableEntry&)> encode;
        const char* image;
        int kind;
    };
    // In a group image the first byte is 0x80 plus the size, the second the domain bit plus the
    // member id, the last the group: domain 1, group 7, member 3 gives 80 83 .. 07. In a
    // subnet/node image the second byte is the domain bit plus the node, so node 120 in domain 1
    // is 0x80|0x78 = F8, and the last is the subnet.
    const Case cases[] = {
        {"group", [](CAddressTableEntry& e) { return e.EncodeGroup(1, 7, 3, 0); }, "8083505507", CAddressTableEntry::kGroup},
        {"group of 5 members", [](CAddressTableEntry& e) { return e.EncodeGroup(0, 20, 2, 5); }, "8502505514",
         CAddressTableEntry::kGroup},
        {"subnet/node", [](CAddressTableEntry& e) { return e.EncodeSubnetNode(0, 12, 2); }, "010C505502",
         CAddressTableEntry::kSubnetNode},
        {"subnet/node, domain 1", [](CAddressTableEntry& e) { return e.EncodeSubnetNode(1, 120, 255); }, "01F85055FF",
         CAddressTableEntry::kSubnetNode},
        {"cleared", [](CAddressTableEntry& e) { return e.ClearEntry(); }, "0000000000", CAddressTableEntry::kFree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAddressTableEntry entry(kNetwork, 2, 12, 6, 15);
        ASSERT_EQ(c.encode(entry), 1);
        EXPECT_EQ(addressImage(2, 12, 6), QString(c.image));
        EXPECT_EQ(bytesOf(entry.GetEntry(), 5), QByteArray(c.image)) << "object and database agree";
        EXPECT_EQ(entry.GetEntryKind(), c.kind);
        // A second object has only the database to read from, so it shows that the kind follows
        // from the stored bytes and not from the encoding call.
        CAddressTableEntry reread(kNetwork, 2, 12, 6, 15);
        EXPECT_EQ(reread.GetEntryKind(), c.kind);
        unsigned char buffer[5] = {};
        ASSERT_EQ(reread.ReadEntry(buffer), 1);
        EXPECT_EQ(bytesOf(buffer, 5), QByteArray(c.image));
    }
    // 0080000000 is the image a new controller's entries start with; a cleared entry is all zeros
    // instead. Both count as free.
    EXPECT_EQ(addressImage(2, 12, 5), "0080000000") << "neighbours untouched";
    EXPECT_EQ(addressImage(2, 12, 7), "0080000000");
}

TEST_F(AddressTable, TurnaroundMarkerKeepsTheLoadedLastByte)
{
    addController(1, 3, "A");
    // The last byte AB is there to be recognised: the turnaround marker replaces the first four
    // bytes and leaves the fifth as loaded. The image must be stored before the entry is
    // constructed.
    setAddressImage(1, 3, 4, "80835055AB");
    CAddressTableEntry entry(kNetwork, 1, 3, 4, 15);
    ASSERT_EQ(entry.EncodeTurnaround(), 1);
    EXPECT_EQ(addressImage(1, 3, 4), "00015005AB");
    EXPECT_EQ(entry.GetEntryKind(), CAddressTableEntry::kTurnaround);
}

TEST_F(AddressTable, KindsOfStoredImages)
{
    addController(1, 3, "A");
    // The top bit of the first byte alone makes a group, hence FF and 80 on one side and 7F on the
    // other. With a first byte of 0 the second byte decides: 01 is a turnaround, 00 and 80 are
    // free.
    const std::pair<const char*, int> cases[] = {
        {"0080000000", CAddressTableEntry::kFree},       {"0000000000", CAddressTableEntry::kFree},
        {"0001500500", CAddressTableEntry::kTurnaround}, {"010C505502", CAddressTableEntry::kSubnetNode},
        {"0300000000", CAddressTableEntry::kBroadcast},  {"FF00000000", CAddressTableEntry::kGroup},
        {"8000000000", CAddressTableEntry::kGroup},      {"0200000000", CAddressTableEntry::kOther},
        {"7F00000000", CAddressTableEntry::kOther},
    };
    for (const auto& [image, kind] : cases) {
        setAddressImage(1, 3, 9, image);
        CAddressTableEntry entry(kNetwork, 1, 3, 15);
        ASSERT_EQ(entry.SelectEntry(9), 1);
        EXPECT_EQ(entry.GetEntryKind(), kind) << image;
    }
}

TEST_F(AddressTable, SearchesWalkTheWholeTableFromTheCurrentIndex)
{
    addController(1, 3, "A");
    for (int index = 0; index < 15; ++index)
        setAddressImage(1, 3, index, "010C505502");
    CAddressTableEntry full(kNetwork, 1, 3, 15);
    EXPECT_EQ(full.FindFreeEntry(), CAddressTableEntry::kNoEntry);
    // A search that finds nothing ends on the index it began with.
    EXPECT_EQ(full.GetCurrentIndex(), 0);
    EXPECT_EQ(full.FindGroupEntry(7), CAddressTableEntry::kNoEntry);
    EXPECT_EQ(full.CountFreeEntries(), 0);

    setAddressImage(1, 3, 2, "0080000000");
    setAddressImage(1, 3, 11, "0080000000");
    setAddressImage(1, 3, 5, "8000505507");
    setAddressImage(1, 3, 13, "8000505507");
    CAddressTableEntry fromStart(kNetwork, 1, 3, 15);
    EXPECT_EQ(fromStart.FindFreeEntry(), 2);
    EXPECT_EQ(fromStart.GetCurrentIndex(), 2) << "left on the entry found";
    EXPECT_EQ(fromStart.GetEntryKind(), CAddressTableEntry::kFree);
    CAddressTableEntry fromSix(kNetwork, 1, 3, 6, 15);
    EXPECT_EQ(fromSix.FindFreeEntry(), 11);
    CAddressTableEntry fromTwelve(kNetwork, 1, 3, 12, 15);
    // From 12 the walk passes 12, 13 and 14, goes on at 0 and stops at 2; entry 11, just behind
    // the start, would come last.
    EXPECT_EQ(fromTwelve.FindFreeEntry(), 2) << "wraps from the last index to 0";
    CAddressTableEntry groups(kNetwork, 1, 3, 15);
    EXPECT_EQ(groups.FindGroupEntry(7), 5);
    EXPECT_EQ(groups.FindGroupEntry(8), CAddressTableEntry::kNoEntry);
    CAddressTableEntry groupsFromSix(kNetwork, 1, 3, 6, 15);
    // Entry 5 holds the same group, but a start at 6 meets 13 first.
    EXPECT_EQ(groupsFromSix.FindGroupEntry(7), 13);
    CAddressTableEntry subnetNodeIsNoGroup(kNetwork, 1, 3, 15);
    EXPECT_EQ(subnetNodeIsNoGroup.FindGroupEntry(2), CAddressTableEntry::kNoEntry)
        << "byte 4 of a subnet/node entry is a subnet, not a group";
}

TEST_F(AddressTable, GroupsElevenToSeventeenCountAsFree)
{
    addController(1, 3, "A");
    CAddressTableEntry fresh(kNetwork, 1, 3, 15);
    EXPECT_EQ(fresh.CountFreeEntries(), 15);
    // The last byte is the group id: 0A and 12 (10 and 18) lie just outside the counted range, 0B
    // and 11 (11 and 17) are its ends. The other 14 entries stay free, so the total is 14 or 15.
    const std::pair<const char*, int> groups[] = {{"800050550A", 0}, {"800050550B", 1}, {"800050550C", 1},
                                                  {"8000505511", 1}, {"8000505512", 0}, {"0001500500", 0}};
    for (const auto& [image, counted] : groups) {
        setAddressImage(1, 3, 8, image);
        CAddressTableEntry entry(kNetwork, 1, 3, 15);
        EXPECT_EQ(entry.CountFreeEntries(), 14 + counted) << image;
    }
}

TEST_F(AddressTable, EntriesWithoutAStoredImageAreNeverFree)
{
    addController(1, 3, "A");
    // Only the row of index 14 is left. An index without a row is neither counted nor found, and
    // clearing it fails.
    db.ExecuteSQL("DELETE FROM \"Controller_Address\" WHERE \"Address_ID_In_Controller\" < 14");
    CAddressTableEntry entry(kNetwork, 1, 3, 15);
    EXPECT_EQ(entry.CountFreeEntries(), 1);
    EXPECT_EQ(entry.FindFreeEntry(), 14);
    CAddressTableEntry missing(kNetwork, 1, 3, 3, 15);
    EXPECT_EQ(missing.ClearEntry(), 0) << "no row is added";
    CAddressTableEntry unknown(kNetwork, 9, 9, 15);
    EXPECT_EQ(unknown.FindFreeEntry(), CAddressTableEntry::kNoEntry);
    EXPECT_EQ(unknown.CountFreeEntries(), 0);
}

TEST_F(AddressTable, NVConfigEntryBytes)
{
    struct Case {
        unsigned char priority, direction;
        unsigned short selector;
        unsigned char turnaround, service, authenticated, address;
        const char* bytes;
    };
    // The second case sets every bit but direction: 0x80|0x3F, FF, then 0x80|0x60|0x10|0x0F. In
    // the last, selector 0xFFFF is cut to 0x3FFF and address 0x1F to 0x0F, so neither spills into
    // the flag bits.
    const Case cases[] = {
        {0, 1, 0x1234, 0, 2, 0, 3, "523443"},
        {1, 0, 0x3FFF, 1, 3, 1, 15, "BFFFFF"},
        {0, 0, 0x3FF9, 0, 0, 0, 15, "3FF90F"},
        {0, 1, 0xFFFF, 0, 0, 0, 0x1F, "7FFF0F"},  // out-of-range values are masked to their fields
    };
    for (const Case& c : cases) {
        CNVConfigEntry entry(kNetwork, 1, 3, 0, 6);
        ASSERT_EQ(entry.Encode(c.priority, c.direction, c.selector, c.turnaround, c.service, c.authenticated, c.address), 1);
        EXPECT_EQ(bytesOf(entry.GetEntry(), 3), QByteArray(c.bytes));
        NVEntry stored = nvEntry(1, 3, 6);
        EXPECT_EQ(stored.bytes, QString(c.bytes));
        EXPECT_EQ(stored.selector, c.selector & 0x3FFF);
    }
    // The four cases all write NV index 6 of the same controller.
    EXPECT_EQ(count("SELECT count(*) FROM \"Controller_Network_Selector\""), 1) << "one record per NV, replaced";
}

} // namespace
