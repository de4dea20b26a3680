// The Keypane's local-input and point-alarm records, built from a VN36C's and a VN36A's own
// configuration: the point fields and names, the unit rules of each model, the alarm texts and ids.
#include "KeypaneFixture.h"

#include "ExtensionLists.h"
#include "NameTables.h"
#include "VN36A.h"
#include "VN36C.h"

using namespace keypane2;

namespace {

// Stores configuration in a VN36A at node 5 and a VN36C at node 6, builds a source object over one
// of them, lets it write one of the Keypane's records, and compares that record field by field.
// The edits come before the source is built, because a source already takes names from the
// configuration in its constructor. Names, units and attribute data come from the controller,
// while the address in the record comes from the device passed to the write call.
class SourceRecords : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // both controllers.
        ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
        ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
    }
    ControllerData VN36A() { return Record("VN36A_1"); }
    ControllerData VN36C() { return Record("VN36C_1"); }
    void Edit(const ControllerData& controller, const QString& image,
              const std::function<void(pluginkit::CConfigImage&)>& edit)
    {
        EditStored(controller, pluginkit::ImageKind::FV, image, edit);
    }
    // Input entries of the user attribute table named and configured: analog inputs first.
    void Configure(const ControllerData& controller, std::initializer_list<std::pair<int, const char*>> entries)
    {
        // A name and a kind are stored in different images, and a configured input needs both.
        // Entries 1 to 8 are analog inputs and the digital ones follow, so entry 10 sets Kind2 of
        // Digital_Input_Config. A failed ASSERT returns from this helper only; the calling test
        // goes on.
        nametables::UserAttributeTable table(Db(), controller);
        for (const auto& [entry, name] : entries)
            ASSERT_TRUE(table.SetName(entry, name)) << entry;
        ASSERT_TRUE(table.Store());
        for (const auto& [entry, name] : entries) {
            const bool analog = entry <= 8;
            // The init capture copies entry, since capturing a structured binding by its plain
            // name is not portable between compilers.
            Edit(controller, analog ? "Analog_Input_Config" : "Digital_Input_Config",
                 [&, entry = entry](auto& image) { image.SetBits(QString("Kind%1").arg(analog ? entry : entry - 8), 1); });
        }
    }
    void Units(const ControllerData& controller, short record, const QStringList& items)
    {
        // The position of an item in the list is the number of the input it belongs to, so an
        // input is skipped by giving it an item and not by leaving one out.
        ASSERT_EQ(extlists::StoreItems(Db(), controller, record, items), 1);
    }
    // "native/English/metric/user" of input i.
    QString UnitsOf(const pluginkit::CConfigImage& record, int i)
    {
        // Joining the four bytes lets one comparison cover an input, and a mismatch prints all
        // four units. Digital input n is input 8 + n here, as in the attribute table.
        return QString("%1/%2/%3/%4")
            .arg(record.Byte(QString("Native_Unit_%1").arg(i)))
            .arg(record.Byte(QString("English_Unit_%1").arg(i)))
            .arg(record.Byte(QString("Metric_Unit_%1").arg(i)))
            .arg(record.Byte(QString("User_Unit_%1").arg(i)));
    }
};

struct UnitCase {
    int input;
    const char* expected; // native/English/metric/user
    const char* why;
};

TEST_F(SourceRecords, AVN36CObjectsInputsTakeTheirPlacesNamesAndUnits)
{
    Configure(VN36C(), {{1, "OAT"}, {2, "RAT"}, {3, "MAT"}, {4, "DAT"}, {9, "Fan"}, {10, "Pump"}, {11, "Door"}});
    // The five bytes from ByteOffset to Scale get the different values 2 to 6, so two fields
    // swapped on the way into the record would show.
    Edit(VN36C(), "User_Attribute_Name_Table", [](auto& image) {
        image.SetWord("Nvindex_1", 300);
        image.SetByte("ByteOffset_1", 2);
        image.SetByte("BitOffset_1", 3);
        image.SetByte("Datatype_1", 4);
        image.SetByte("Length_1", 5);
        image.SetByte("Scale_1", 6);
        image.SetByte("EUI_9", 251);
        image.SetByte("EUI_10", 251);
        image.SetByte("EUI_11", 17);
    });
    // Part two is the measure, part three the English unit, part four the metric unit, and part
    // five serves as both native and user unit. Item 1 has -1 twice and so takes Temperature's
    // defaults 64 and 62, giving 7/64/62/7. In item 3 the 200 reads as -56 in a signed byte, which
    // again means the default 64, while 63 is kept.
    Units(VN36C(), models::vn36c::record::AnalogInputUnits,
          {"a~Temperature~-1~-1~7", "a~Temperature~-1~62", "a~Temperature~200~63~7", "a~Nonesuch~-1~3~9"});
    // One item serves digital input 1, whose unit index is 251, and its 12 becomes the English and
    // metric unit. Input 10 also has 251 but finds no second item, so 251 stays in all four
    // places.
    Units(VN36C(), models::vn36c::record::DigitalInputNames, {"x~12"});
    // An input without a name keeps what the record held.
    Edit(Keypane(), "_nciTdxLocalInputsInfo2", [](auto& image) {
        image.SetText("Name_5", "OLD");
        image.SetWord("NvIndex_5", 77);
    });

    LogicalObject node;
    node.SetKind("VN36C_1", kind::TdxNode, 0);
    const CTdxNodePoints source(kp(), VN36C(), &node);
    PhysicalDevice* device = Device("VN36C_1");
    // The second argument picks the record: 2 writes _nciTdxLocalInputsInfo2, the one prepared
    // with the old name above.
    EXPECT_EQ(source.WriteLocalInputsRecord(device, 2), 1);

    const pluginkit::CConfigImage record = Stored("_nciTdxLocalInputsInfo2");
    EXPECT_EQ(record.Byte("SubentID"), 1);
    EXPECT_EQ(record.Byte("NodeID"), 6) << "the plant's domain 0 is in use: no domain bit";
    EXPECT_EQ(record.Word("NvIndex_1"), 300);
    EXPECT_EQ(QString("%1 %2 %3 %4 %5")
                  .arg(record.Byte("ByteOffset_1"))
                  .arg(record.Byte("BitOffset_1"))
                  .arg(record.Byte("DataType_1"))
                  .arg(record.Byte("Length_1"))
                  .arg(record.Byte("Scale_1")),
              "2 3 4 5 6");
    EXPECT_EQ(record.Text("Name_1"), "OAT");
    EXPECT_EQ(record.Text("Name_9"), "Fan");
    EXPECT_EQ(record.Text("Name_5"), "OLD");
    EXPECT_EQ(record.Word("NvIndex_5"), 77);

    const UnitCase cases[] = {
        {1, "7/64/62/7", "-1 takes the defaults of the measure"},
        {2, "95/95/95/95", "four parts only"},
        {3, "7/64/63/7", "a byte of 128 or more counts as the default"},
        {4, "9/95/3/9", "a measure without defaults gives 95"},
        {9, "251/12/12/251", "251: English and metric from the digital units item"},
        {10, "251/251/251/251", "251 without an item"},
        {11, "17/17/17/17", "a digital input's unit index"},
    };
    for (const UnitCase& c : cases)
        EXPECT_EQ(UnitsOf(record, c.input), c.expected) << c.input << ": " << c.why;
}

// The same item format as for the VN36C, but with wider numbers: 200 stays 200 as the English
// unit, and it takes 65535 to mean -1 and so the default 64.
TEST_F(SourceRecords, AVN36AsUnitsAreSixteenBitsAndAMissingUnitsItemGives95)
{
    Configure(VN36A(), {{1, "OAT"}, {2, "RAT"}, {3, "MAT"}, {9, "Alarm"}});
    Edit(VN36A(), "User_Attribute_Name_Table", [](auto& image) { image.SetByte("EUI_9", 251); });
    // Two items for three analog inputs: the third input is configured but has no item, and all
    // four of its units become 95.
    Units(VN36A(), models::vn36a::record::AnalogInputUnits, {"a~Temperature~200~-1~7", "b~Temperature~65535~63~8"});
    const CHmrNodeData source(kp(), VN36A());
    EXPECT_EQ(source.WriteLocalInputsRecord(Device("VN36A_1"), 1), 1);

    const pluginkit::CConfigImage record = Stored("_nciHmrLocalInputsInfo1");
    EXPECT_EQ(record.Byte("NodeID"), 5);
    const UnitCase cases[] = {
        {1, "7/200/62/7", "200 is no negative 16-bit number"},
        {2, "8/64/63/8", "65535 is -1 in 16 bits"},
        {3, "95/95/95/95", "the record holds no item for it"},
        {9, "251/251/251/251", "a VN36A's digital input takes no units item"},
    };
    for (const UnitCase& c : cases)
        EXPECT_EQ(UnitsOf(record, c.input), c.expected) << c.input << ": " << c.why;
    EXPECT_EQ(record.Text("Name_9"), "Alarm");
}

TEST_F(SourceRecords, AnUnreadableSourceStillStoresTheRecord)
{
    // Nothing named: only the address is written.
    Edit(Keypane(), "_nciHmrLocalInputsInfo3", [](auto& image) { image.SetText("Name_1", "KEPT"); });
    const CHmrNodeData source(kp(), VN36A());
    // A device at node 77, where the project has no controller. The source is still built over the
    // VN36A at node 5, so the 77 expected below shows that the address is taken from the device.
    PhysicalDevice* gone = Device(1, 77, ctype::VN36A);
    EXPECT_EQ(source.WriteLocalInputsRecord(gone, 3), 1);
    EXPECT_EQ(StoredByte("_nciHmrLocalInputsInfo3", "NodeID"), 77);
    EXPECT_EQ(Stored("_nciHmrLocalInputsInfo3").Text("Name_1"), "KEPT");
}

TEST_F(SourceRecords, PointAlarmsTakeTheirTextsAndIdsFromTheirPoints)
{
    // The VN36A's own analog input 1 and the VN36C's digital sensor 2.
    Configure(VN36A(), {{1, "OAT"}});
    Edit(VN36A(), "User_Attribute_Name_Table", [](auto& image) { image.SetWord("AttributeID_1", 1); });
    // Item k names analog alarm k. A default name such as ANALOG_ALARM_1 is replaced by the name
    // of the point it watches, whatever its case, while "Boiler fault" is kept. Where no point is
    // found, as for slots 4 and 6, a default name ends as an empty text.
    ASSERT_EQ(extlists::StoreItems(Db(), VN36A(), models::vn36a::record::AnalogAlarmNames,
                                   {"ANALOG_ALARM_1", "Boiler fault", "analog_alarm_3", "ANALOG_ALARM_4", "",
                                    "ANALOG_ALARM_6"}),
              1);
    // A1 to A20 become slots 1 to 20 of the record and the D slots follow, so D2 is slot 22. A5
    // and D1 are missing on purpose; they are the slots 5 and 21 checked for clearing.
    const struct {
        const char* slot;
        int subnet, node, nvIndex, byteOffset, bitOffset;
    } alarms[] = {
        {"A1", 1, 5, 240, 0, 0},  // nvoAISensor_0 of the VN36A itself
        {"A2", 1, 6, 34, 1, 0},   // the VN36C's on_off[2], with a name of its own
        {"A3", 1, 6, 34, 1, 0},   // its default name in other letters
        {"A4", 1, 99, 34, 1, 0},  // no controller at that node
        {"A6", 1, 6, 999, 0, 0},  // no NV at that index
        {"D2", 1, 6, 34, 2, 0},   // on_off[3]
    };
    Edit(VN36A(), "Alarm_Application", [&](auto& image) {
        for (const auto& a : alarms) {
            image.SetByte(QString("Alarm_Subnet_%1").arg(a.slot), std::uint8_t(a.subnet));
            // The node is stored with the high bit set and must come back without it: 5 | 0x80 is
            // 133, and the record is expected to hold 5.
            image.SetByte(QString("Alarm_Node_%1").arg(a.slot), std::uint8_t(a.node | 0x80));
            image.SetWord(QString("Alarm_NVIndex_%1").arg(a.slot), std::uint16_t(a.nvIndex));
            image.SetByte(QString("Alarm_ByteOffset_%1").arg(a.slot), std::uint8_t(a.byteOffset));
            image.SetByte(QString("Alarm_BitOffset_%1").arg(a.slot), std::uint8_t(a.bitOffset));
        }
    });
    // What an earlier save stored in the slots that are not configured now.
    Edit(Keypane(), "_nciPointAlarmsInfoHmr2", [](auto& image) {
        // Unlike the names of unconfigured local inputs, which the write leaves as they were,
        // unconfigured alarm slots must be reset to zero ids and an empty text.
        for (const char* s : {"5", "21"}) {
            image.SetWord(QString("ObjectID_%1").arg(s), 9);
            image.SetWord(QString("AttributeID_%1").arg(s), 9);
            image.SetText(QString("AlarmText_%1").arg(s), "OLD");
        }
    });
    const CHmrNodeData source(kp(), VN36A());
    EXPECT_EQ(source.WritePointAlarmsRecord(Device("VN36A_1"), 2), 1);

    const pluginkit::CConfigImage record = Stored("_nciPointAlarmsInfoHmr2");
    EXPECT_EQ(record.Byte("HMR_NodeID"), 5);
    EXPECT_EQ(record.Byte("HMR_SubentID"), 1);
    const struct {
        int slot;
        int node, objectId, attributeId;
        const char* text;
    } cases[] = {
        {1, 5, 3, 1, "OAT"},            // the VN36A's local point with the field's attribute
        {2, 6, 100, 18, "Boiler fault"}, // its own name stays
        {3, 6, 100, 18, "on_off[2]"},    // a default name gives way to the field's
        {4, 99, 0, 0, ""},
        {5, 0, 0, 0, ""},                // not configured, whatever it held
        {6, 6, 0, 0, ""},
        {21, 0, 0, 0, ""},
        {22, 6, 100, 19, "on_off[3]"},
    };
    // An alarm that leads to no point still keeps its address: slots 4 and 6 hold nodes 99 and 6
    // with ids of 0. The configured alarms all lie in subnet 1, so the expected subnet follows
    // from whether a node is expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(record.Byte(QString("NodeID_%1").arg(c.slot)), c.node);
        EXPECT_EQ(record.Byte(QString("SubentID_%1").arg(c.slot)), c.node ? 1 : 0);
        EXPECT_EQ(record.Word(QString("ObjectID_%1").arg(c.slot)), c.objectId);
        EXPECT_EQ(record.Word(QString("AttributeID_%1").arg(c.slot)), c.attributeId);
        EXPECT_EQ(record.Text(QString("AlarmText_%1").arg(c.slot)), c.text);
    }
}

} // namespace
