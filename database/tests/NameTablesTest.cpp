// The readers of the loop and point name tables: names of 18 characters in the shipped layouts, an
// older image of 16 characters a name read without running past its end and stored in the new layout.
#include "CCorvexGenericDatabase.h"
#include "ControllerModels.h"
#include "NameTables.h"
#include "OpenProjectFixture.h"

namespace {

using nametables::Loop;

// Works on an open project with network 1. Add creates a controller, Store plants a raw table
// image in the database, and Stored fetches the image back as bytes, so tests can compare what the
// table classes write with exact offsets. The three helpers agree on network 1 and subnet 2.
class NameTables : public OpenProject {
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        AddNetwork(1);
    }
    // The node number doubles as controller number and as part of the name, so it must differ
    // between controllers of one test and fit in an unsigned char. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    ControllerData Add(int node, int type)
    {
        ControllerData c;
        c.Network_ID = 1;
        c.Subnet_ID = 2;
        c.Controller_ID = static_cast<unsigned char>(node);
        c.Controller_Name = QString("C%1").arg(node);
        c.Neuron_ID = "000000000000";
        c.Controller_Type = type;
        EXPECT_EQ(db.Add_controller_to_database(c), 1);
        return c;
    }
    // The database keeps the image as hex text, which is decoded here. If no text is delivered the
    // array is empty, and the size and content comparisons fail.
    QByteArray Stored(const ControllerData& c, const QString& name)
    {
        QString image;
        db.GetFVDataFromProjDbs(1, 2, c.Controller_ID, name, image);
        return QByteArray::fromHex(image.toLatin1());
    }
    void Store(const ControllerData& c, const QString& name, const QByteArray& bytes)
    {
        // Deleting first leaves one row for this table name, whether or not the controller already
        // had one. The condition uses the controller number without network or subnet, so numbers
        // should be unique within a test.
        db.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = ? AND \"FileVarName\" = ?",
                      {c.Controller_ID, name});
        db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                      "\"Controller_Type_ID\", \"FileVarName\", \"FileVarData\") VALUES (1, 2, ?, ?, ?, ?)",
                      {c.Controller_ID, c.Controller_Type, name, QString::fromLatin1(bytes.toHex())});
    }
    // Constructed before SetUp runs and alive through the whole test, though no test calls it by
    // name.
    CCorvexGenericDatabase catalogues;
};

// Names lie one after another, 18 bytes each, with the kinds of loop in a fixed order. On the
// VN36C ten control loops come first, so start/stop loop 1 is at 10 * 18 = 180, and logic loop 32
// is the fiftieth name at 49 * 18 = 882. The VN36A has six control loops, which puts its
// start/stop loop 1 at 108.
TEST_F(NameTables, EighteenCharacterNamesInTheShippedLayouts)
{
    const struct {
        int type;
        Loop kind;
        int loop;
        int offset;
    } cases[] = {
        {ctype::VN36C, Loop::Control, 1, 0},     {ctype::VN36C, Loop::Control, 10, 162},
        {ctype::VN36C, Loop::StartStop, 1, 180}, {ctype::VN36C, Loop::Logic, 32, 882},
        {ctype::VN36A, Loop::Control, 6, 90},    {ctype::VN36A, Loop::StartStop, 1, 108},
        {ctype::VN36A, Loop::Schedule, 8, 378},
    };
    int node = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(node);
        // A new controller for each case keeps a name stored by one case from being found by
        // another.
        const ControllerData controller = Add(node++, c.type);
        // Exactly 18 characters, so the name fills its slot with no terminating zero and the
        // reader has to stop at the slot's width.
        const QString name = "Eighteen-char-name";
        {
            // This table object is gone before the check below builds a second one, so the name
            // read there has come through the database and not from memory.
            nametables::ObjectNameTable table(db, controller);
            ASSERT_TRUE(table.Loaded());
            ASSERT_TRUE(table.SetName(c.kind, c.loop, name));
            ASSERT_TRUE(table.Store());
        }
        EXPECT_EQ(Stored(controller, nametables::kObjectNameTable).mid(c.offset, 18), name.toLatin1());
        EXPECT_EQ(nametables::ObjectNameTable(db, controller).Name(c.kind, c.loop), name);
    }
}

TEST_F(NameTables, SixteenCharacterImageReadsEveryNameAndIsStoredInTheNewLayout)
{
    const ControllerData plant = Add(20, ctype::VN36C);
    // Fifty names of 16 bytes make 800 bytes. The reader has to recognise the narrower slots; with
    // steps of 18 it would look for the last name at byte 882, past the end.
    QByteArray old(50 * 16, '\0');
    old.replace(0, 7, "HEATING");
    // Sixteen characters from byte 784 to 799 leave no zero after the name, so a reader searching
    // for one would leave the image.
    old.replace(49 * 16, 16, "LAST-LOGIC-LOOP!");
    Store(plant, nametables::kObjectNameTable, old);

    nametables::ObjectNameTable table(db, plant);
    ASSERT_TRUE(table.Loaded());
    QStringList names;
    ASSERT_TRUE(table.Names(names));
    ASSERT_EQ(names.size(), 50);
    EXPECT_EQ(names.front(), "HEATING");
    EXPECT_EQ(names.back(), "LAST-LOGIC-LOOP!") << "the last name ends at the image's end";
    EXPECT_FALSE(table.SetName(Loop::Logic, 33, "X")) << "no loop past the last";

    // Start/stop loop 2 is the twelfth name. In the new layout it belongs at 11 * 18 = 198, where
    // the old layout would have 11 * 16 = 176.
    ASSERT_TRUE(table.SetName(Loop::StartStop, 2, "CHILLER"));
    ASSERT_TRUE(table.Store());
    const QByteArray stored = Stored(plant, nametables::kObjectNameTable);
    // Storing rewrites the complete table, not just the changed name. Fifty names of 18 bytes take
    // 900 of the 918 bytes, and the last logic name moves from byte 784 to 882.
    EXPECT_EQ(stored.size(), 918);
    EXPECT_EQ(stored.left(7), "HEATING");
    EXPECT_EQ(stored.mid(198, 7), "CHILLER");
    EXPECT_EQ(stored.mid(882, 16), "LAST-LOGIC-LOOP!");
}

// Entries are numbered from 1 through the whole table, and the lookup turns a kind and its number
// into that index: the VN36A's second digital input is entry 10. A result of 0 means the
// controller type has no such entry, as for the FCU.
TEST_F(NameTables, AttributeEntriesByNumberAndKind)
{
    const ControllerData manager = Add(30, ctype::VN36A);
    EXPECT_EQ(nametables::AttributeEntry(ctype::VN36A, "Digital_Input_", 2), 10);
    EXPECT_EQ(nametables::AttributeNameField(ctype::VN36A, 40), "Attribute_Name_40");
    EXPECT_EQ(nametables::AttributeNameField(ctype::VN36C, 31), "Remote_Sensor_AI_1");
    EXPECT_EQ(nametables::AttributeEntry(ctype::FCU, "Digital_Input_", 1), 0);
    {
        nametables::UserAttributeTable table(db, manager);
        ASSERT_TRUE(table.Loaded());
        ASSERT_TRUE(table.SetName(10, "Boiler trip"));
        ASSERT_TRUE(table.SetWord("Nvindex_", 10, 0x0123));
        ASSERT_TRUE(table.Store());
    }
    const QByteArray stored = Stored(manager, nametables::kUserAttributeTable);
    // A header of 3 bytes is followed by entries of 33, so entry n starts at 3 + 33 * (n - 1),
    // which is byte 300 for entry 10. The name opens the entry, and the NV index sits 25 bytes in,
    // high byte first.
    EXPECT_EQ(stored.mid(3 + 33 * 9, 11), "Boiler trip");
    EXPECT_EQ(stored.mid(3 + 33 * 9 + 25, 2), QByteArray::fromHex("0123"));
    QString name;
    EXPECT_TRUE(nametables::UserAttributeTable(db, manager).Name(10, name));
    EXPECT_EQ(name, "Boiler trip");
}

// Follows one point through writing, the stored bytes, reading, and both ways of clearing. The
// second half covers the limits of the VN36C.
TEST_F(NameTables, WholeAttributeEntriesAreWrittenReadAndCleared)
{
    const ControllerData manager = Add(31, ctype::VN36A);
    AttributeEntry point;
    point.name = "Supply Temp";
    point.unit = 62;
    point.subnet = 2;
    point.node = 31;
    point.objectId = 7;
    point.attributeId = 396;
    point.nvIndex = 242;
    point.snvtType = 105;
    point.length = 2;
    point.dataType = 3;
    {
        nametables::UserAttributeTable table(db, manager);
        // The last argument is merged into the node byte: 0x80 with node 31 gives 0x9f. Entries 3
        // and 4 get the same content so that each can be cleared in a different way later.
        ASSERT_TRUE(table.SetEntry(3, point, 0x80));
        ASSERT_TRUE(table.SetEntry(4, point, 0x80));
        EXPECT_FALSE(table.SetEntry(101, point, 0)) << "the VN36A writes 100 entries";
        // The header is the version byte 01 followed by the count in two bytes, high byte first:
        // 100 is 0064.
        ASSERT_TRUE(table.SetHeader(1, 100));
        ASSERT_TRUE(table.Store());
    }
    const QByteArray stored = Stored(manager, nametables::kUserAttributeTable);
    const int at = 3 + 33 * 2;
    EXPECT_EQ(stored.mid(at, 11), "Supply Temp");
    // A plain char may be signed, and 0x9f would then compare as a negative number, hence the
    // cast.
    EXPECT_EQ(std::uint8_t(stored[at + 20]), 0x80 | 31) << "the node with the domain bit";
    EXPECT_EQ(std::uint8_t(stored[at + 30]), 2) << "an SNVT field's length as given";
    EXPECT_EQ(stored.left(3), QByteArray::fromHex("010064"));

    nametables::UserAttributeTable table(db, manager);
    std::optional<AttributeEntry> read = table.Entry(3);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Supply Temp");
    // The casts pick the comparison of the base class, which does not cover the name, so the name
    // is checked separately above.
    EXPECT_EQ(static_cast<const pointrecords::PointRecord&>(*read), static_cast<const pointrecords::PointRecord&>(point));

    // Cleared whole, or with its name and unit kept.
    ASSERT_TRUE(table.ClearEntry(3, false));
    // With true the name and unit stay while the address and type numbers become zero; with false
    // the entry ends up equal to a default record. Entry 0 does not exist and is refused. The
    // results are read from the same table object, without a Store in between.
    ASSERT_TRUE(table.ClearEntry(4, true));
    EXPECT_FALSE(table.ClearEntry(0, false));
    read = table.Entry(3);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "");
    EXPECT_EQ(static_cast<const pointrecords::PointRecord&>(*read), pointrecords::PointRecord{});
    read = table.Entry(4);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Supply Temp");
    EXPECT_EQ(read->unit, 62);
    EXPECT_EQ(std::tuple(read->subnet, read->node, read->nvIndex, read->snvtType), std::tuple(0, 0, 0, 0));

    // The VN36C's header, and its last written entry.
    const ControllerData plant = Add(32, ctype::VN36C);
    nametables::UserAttributeTable plantTable(db, plant);
    // The header says 155, or 009b, and the image has room for that many: 3 + 33 * 155 = 5118
    // bytes. The last entry that can be written is nevertheless 154.
    ASSERT_TRUE(plantTable.SetHeader(1, 155));
    ASSERT_TRUE(plantTable.SetEntry(154, point, 0));
    EXPECT_FALSE(plantTable.SetEntry(155, point, 0));
    EXPECT_EQ(plantTable.Entry(154)->node, 31);
    ASSERT_TRUE(plantTable.Store());
    const QByteArray plantImage = Stored(plant, nametables::kUserAttributeTable);
    EXPECT_EQ(plantImage.size(), 5118);
    EXPECT_EQ(plantImage.left(3), QByteArray::fromHex("01009b"));
}

} // namespace
