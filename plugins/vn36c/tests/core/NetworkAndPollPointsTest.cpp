// The plant controller's own network points with their units in record 206, and its general-poll
// points: what a stored "General_Poll_Config" reads as (the domain bit, analog or digital by the
// stored unit, slots whose source is gone), what a save writes, once until the next change, and an
// edit kept or undone.
#include "ExtensionLists.h"
#include "GeneralPollTable.h"
#include "NetworkPointTable.h"
#include "VN36C.h"
#include "VN36CFixture.h"

using namespace vn36c;

namespace {

// The stored image is hex text with two digits a byte, so an entry takes 30 digits and entry n
// starts at byte (n - 1) * 15.
constexpr int kEntryBytes = 15;
// 95 stands for "no unit chosen" on a point whose unit can be selected; GetUnit returns 0, not 95,
// for points such as nvoApplMode.
constexpr std::uint8_t kCelsius = 62, kFahrenheit = 64, kNoUnit = 95, kOnOff = 251;

class NetworkPoints : public VN36CTest {};

TEST_F(NetworkPoints, ANewControllerStartsAtTheMeasuresDefaultsAndTheEnumeratedInputsWithoutUnit)
{
    struct Case {
        int units;
        const char* nv;
        int shown;
        int selectable;
    };
    // The measures follow the project's unit system, so nvoOdTemp is expected as 64 in British and
    // 62 in metric; the three enumerated inputs are the rows whose unit can be selected.
    const Case cases[] = {
        {0, "nvoOdTemp", kFahrenheit, 0}, {1, "nvoOdTemp", kCelsius, 0},  {0, "nvoOdHum", 98, 0},
        {0, "nviBldgStatPress", 56, 0},   {1, "nviDuctStatPress", 54, 0}, {0, "nviRATemp", kFahrenheit, 0},
        {0, "nviApplMode", kNoUnit, 1},   {1, "nviOccupancy", kNoUnit, 1}, {0, "nviEmergOverride", kNoUnit, 1},
        {0, "nvoApplMode", 0, 0},         {0, "nviEconEnable", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nv + std::string(c.units ? " metric" : " British"));
        Begin(c.units);
        CNetworkPointTable network(context());
        network.RegisterPoints();
        network.ReadUnits();
        EXPECT_EQ(network.GetUnit(c.nv), c.shown);
        EXPECT_EQ(network.HasSelectableUnit(c.nv), c.selectable);
    }
}

TEST_F(NetworkPoints, TheSixteenPointsAreConfiguredAtTheirIndexes)
{
    CNetworkPointTable network(context());
    network.RegisterPoints();
    // Read in parallel with the names below, so a place added here needs its name at the same
    // position: the loop is bounded by the size of this array only.
    const std::pair<short, std::uint16_t> places[] = {
        {table::AnalogPoints, 189}, {table::AnalogPoints, 190}, {table::AnalogPoints, 197}, {table::AnalogPoints, 204},
        {table::DigitalPoints, 451}, {table::AnalogOutputs, 39}, {table::AnalogOutputs, 40},
        {table::DigitalOutputs, 33}, {table::DigitalOutputs, 35}};
    const char* names[] = {"nvoOdTemp", "nvoOdHum", "nviApplMode", "nviRARH", "nviEconEnable",
                           "nvoApplMode", "nvoOccupancy", "nvoEconEnable", "nvoHeatUTML"};
    for (std::size_t k = 0; k < std::size(places); ++k) {
        const CIndexData points = Table(places[k].first);
        EXPECT_EQ(points.GetPointName(places[k].second), names[k]);
        EXPECT_EQ(points.IsPointConfiguredAt(places[k].second), 1) << names[k];
    }
}

// The inner block ends the first table before the sheet is opened again, so the later tables can
// take their units only from the record.
TEST_F(NetworkPoints, UnitsGoToRecord206AndComeBackInTheNextSheet)
{
    Begin(1);
    {
        CNetworkPointTable network(context());
        network.ReadUnits();
        network.SetUnit(kOnOff, "nviOccupancy");
        network.SetUnit(200, "nviApplMode"); // no unit of the catalogue: stored as none
        network.SetUnit(kCelsius, "nvoOdTemp"); // not one of the three
        ASSERT_EQ(network.WriteUnits(), 1);
    }
    // Splitting after the closing ':' yields an empty last string, which is why ten items count as
    // eleven.
    const QStringList items = ExtensionRecord(VN36C(), models::vn36c::record::NetworkPointUnits).split(':');
    ASSERT_EQ(items.size(), 11) << "ten items, each followed by ':'";
    EXPECT_EQ(items[0], "Temperature~-1~-1~62") << "the metric default of temperature";
    EXPECT_TRUE(items[2].endsWith("~95")) << items[2].toStdString();

    Begin(1);
    CNetworkPointTable network(context());
    network.ReadUnits();
    EXPECT_EQ(network.GetUnit("nvoOdTemp"), kCelsius);
    EXPECT_EQ(network.GetUnit("nviApplMode"), kNoUnit);
    // The record holds the metric unit 62 and no chosen display unit (-1), so the same text shows
    // as 64 once the project is British.
    Begin(0);
    CNetworkPointTable british(context());
    british.ReadUnits();
    EXPECT_EQ(british.GetUnit("nvoOdTemp"), kFahrenheit);
}

TEST_F(NetworkPoints, ARecordOfTwelveItemsFillsTenAndAnItemThatDoesNotSplitHasNoUnit)
{
    QStringList items;
    // Items are matched to points by position, not by their text: k == 1 is nvoOdHum's item, and
    // nviRARH reads k == 9. The items at k == 10 and 11 have no point to fill.
    for (int k = 0; k < 12; ++k)
        items << (k == 1 ? QStringLiteral("garbage") : QStringLiteral("Temperature~-1~-1~62"));
    ASSERT_EQ(extlists::StoreItems(Db(), VN36C(), models::vn36c::record::NetworkPointUnits, items), 1);
    CNetworkPointTable network(context());
    network.ReadUnits();
    EXPECT_EQ(network.GetUnit("nvoOdTemp"), kFahrenheit);
    EXPECT_EQ(network.GetUnit("nvoOdHum"), kNoUnit);
    EXPECT_EQ(network.GetUnit("nviRARH"), kFahrenheit) << "item 10 is the last one read";
}

// Puts one VAV II at node 30 as the source of polled fields. The helpers build and read the stored
// image byte by byte, without the poll table, so its reading and its writing are each checked
// against raw data.
class GeneralPoll : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        ASSERT_NE(Add("VAV1", ctype::VAVII, 30), nullptr);
        Begin();
        // Whatever adding the controller and opening the sheet reported is dropped, so a later
        // count covers only what follows.
        messages().clear();
    }
    // Entry n (from 1) of the stored image.
    QByteArray StoredEntry(int n) { return QByteArray::fromHex(FV("General_Poll_Config").toLatin1()).mid((n - 1) * kEntryBytes, kEntryBytes); }
    // One entry: subnet, node byte, object, attribute, unit; the rest as a catalogue would leave it.
    static QByteArray Entry(int subnet, int node, int object, int attribute, int unit)
    {
        // Bytes 2, 3 and 8 to 13 stay 0 here; reading an entry must not depend on them.
        QByteArray e(kEntryBytes, '\0');
        e[0] = char(subnet);
        // 0x80 | 30 is 158, which a signed char holds as a negative number, so checks on stored
        // bytes go through std::uint8_t.
        e[1] = char(node);
        // High byte first: object 3 is stored as 00 03.
        e[4] = char(object >> 8), e[5] = char(object);
        e[6] = char(attribute >> 8), e[7] = char(attribute);
        e[14] = char(unit);
        return e;
    }
    void StorePoll(const std::vector<QByteArray>& entries)
    {
        QByteArray image;
        for (const QByteArray& e : entries)
            image += e;
        // Pads to all 20 slots, 300 bytes; an entry of zeros is a free slot.
        image.resize(20 * kEntryBytes, '\0');
        ASSERT_TRUE(StoreFV(VN36C(), "General_Poll_Config", QString::fromLatin1(image.toHex())));
    }
    void SetDomainLength(int length)
    {
        // Without a WHERE this changes every network. The sheet has to be opened again afterwards,
        // because the domain bit is derived at that moment.
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"Domain_0_Length\" = ?", {length});
        Begin();
    }
    // Works only after CountPollStores, which creates the table.
    int PollStores()
    {
        return Value("SELECT COUNT(*) FROM \"PollStores\"").toInt();
    }
    void CountPollStores()
    {
        // The trigger adds a row for each update of the variable, even one that writes the same
        // text, so a needless save shows up where comparing the contents would not. Call this
        // before the first save to be counted.
        Db().ExecuteSQL("CREATE TABLE \"PollStores\" (\"n\" INTEGER)");
        Db().ExecuteSQL("CREATE TRIGGER \"CountPollStores\" AFTER UPDATE ON \"Controller_File_Variable_Data\" "
                        "WHEN NEW.\"FileVarName\" = 'General_Poll_Config' BEGIN INSERT INTO \"PollStores\" VALUES (1); END");
    }
};

// The node is written with the plug-in's domain bit (what the sheet derived when it opened), not one
// the writer derives again: a 0x80 kept on a network of domain length 1 stays in the entry.
TEST_F(GeneralPoll, AStoredEntryReadsByItsSourceAndIsWrittenWithThePlugInsDomainBit)
{
    const int subnet = Record("VAV1").Subnet_ID;
    // Slots count from 0 in the poll table's calls but from 1 in StoredEntry and in the message,
    // so the lost entries 3 and 4 are slots 2 and 3.
    StorePoll({Entry(subnet, 0x80 | 30, 3, 1, kCelsius),   // "Occupied Cooling", analog
               Entry(subnet, 30, 3, 4, kOnOff),            // "Occupied Heating" with a state unit: digital
               Entry(subnet, 0x80 | 77, 3, 1, kCelsius),   // no controller at node 77
               Entry(subnet, 30, 9, 9, kCelsius)});        // a field VAV II's catalogue lacks
    struct Case {
        int domainLength;
        std::uint8_t domainBit;
        std::uint8_t node;
    };
    // The first two cases pair each domain length with its own bit; the third sets 0x80 against
    // length 1, so a writer that derived the bit from the length would store 30 instead of 158.
    for (const Case c : {Case{0, 0x80, 0x80 | 30}, Case{1, 0, 30}, Case{1, 0x80, 0x80 | 30}}) {
        SCOPED_TRACE(testing::Message() << c.domainLength << " " << int(c.domainBit));
        SetDomainLength(c.domainLength);
        // Has to follow SetDomainLength, whose Begin sets up the context again.
        context().m_byDomainIndexBit = c.domainBit;
        messages().clear();
        CGeneralPollTable poll(context());
        poll.ReadFromDatabase();
        EXPECT_EQ(poll.DisplayName(0), "VAV1:Occupied Cooling");
        // A polled point's offset in its category is its slot number: slot 1 is digital offset 1
        // although slot 0 is analog, and analog offset 1 stays unconfigured.
        EXPECT_EQ(poll.Point(0).kind, 1);
        EXPECT_EQ(Table(table::AnalogPoints).IsConfigured(category::PolledAnalogPoints, 0), 1);
        EXPECT_EQ(poll.Point(1).kind, 2);
        EXPECT_EQ(Table(table::DigitalPoints).IsConfigured(category::PolledDigitalPoints, 1), 1);
        EXPECT_EQ(Table(table::AnalogPoints).IsConfigured(category::PolledAnalogPoints, 1), 0);
        for (int s : {2, 3}) {
            EXPECT_EQ(poll.DisplayName(s), "**Unconfigured Remote Point**") << s;
            EXPECT_EQ(poll.IsPointUsed(s), 0) << s;
        }
        // Both lost slots share one message. Node 77 is named without its domain bit, and entry 4
        // by its controller, since there only the field is missing.
        ASSERT_EQ(messages().count(), 1);
        EXPECT_TRUE(messages().lastText().contains("3: 1/77")) << messages().lastText().toStdString();
        EXPECT_TRUE(messages().lastText().contains("4: VAV1"));

        ASSERT_EQ(poll.WriteToDatabase(), 1);
        const QByteArray first = StoredEntry(1);
        EXPECT_EQ(std::uint8_t(first[1]), c.node);
        EXPECT_EQ(std::uint8_t(first[8]), 105) << "the field's SNVT type";
        EXPECT_EQ(first[11], 0) << "no bit length for a field with an SNVT type";
        EXPECT_EQ(first[12], 0) << "nor a data type";
        EXPECT_EQ(std::uint8_t(first[14]), kCelsius);
        EXPECT_EQ(StoredEntry(3), QByteArray(kEntryBytes, '\0')) << "a lost slot is written free";
        EXPECT_EQ(StoredEntry(4), QByteArray(kEntryBytes, '\0'));
        // The save above cleared entries 3 and 4, so the next case needs the full image back to
        // find its lost slots.
        StorePoll({Entry(subnet, 0x80 | 30, 3, 1, kCelsius), Entry(subnet, 30, 3, 4, kOnOff),
                   Entry(subnet, 0x80 | 77, 3, 1, kCelsius), Entry(subnet, 30, 9, 9, kCelsius)});
    }
}

TEST_F(GeneralPoll, TwoSavesWithoutAChangeStoreTheImageOnceAndAChangeStoresItAgain)
{
    CountPollStores();
    CGeneralPollTable poll(context());
    poll.ReadFromDatabase();
    poll.SetEntry({0, "VAV1", "Occupied Cooling", 1, kCelsius, kCelsius});
    poll.SetPointUsed(0, 1);
    CIndexData analog = Table(table::AnalogPoints);
    // AddReference keeps the address of this variable, not just its value; that is how releasing
    // the slot later can set it to 0. It must therefore outlive the reference.
    std::uint16_t field = analog.GetPointIndex(category::PolledAnalogPoints, 0); // a loop's sensor
    ASSERT_EQ(analog.AddReference(&field, 0, 0), 0);
    poll.RefreshAll(1);
    ASSERT_EQ(poll.WriteToDatabase(), 1);
    // Also returns 1: having nothing to store counts as success, and only the trigger's count
    // tells the two saves apart.
    ASSERT_EQ(poll.WriteToDatabase(), 1);
    EXPECT_EQ(PollStores(), 1);
    EXPECT_EQ(std::uint8_t(StoredEntry(1)[14]), kCelsius);

    poll.SetPointUsed(0, 0); // the last user let it go: its field is emptied
    EXPECT_EQ(field, 0);
    poll.RefreshAll(1);
    ASSERT_EQ(poll.WriteToDatabase(), 1);
    EXPECT_EQ(PollStores(), 2);
    EXPECT_EQ(StoredEntry(1), QByteArray(kEntryBytes, '\0')) << "a released slot: every field 0";
}

TEST_F(GeneralPoll, AnEditUndoneBringsTheAssignmentBackAndOneKeptDropsTheBackup)
{
    const int subnet = Record("VAV1").Subnet_ID;
    StorePoll({Entry(subnet, 0x80 | 30, 3, 1, kCelsius)});
    // Nothing is saved in either pass, so the second reads the same stored assignment as the
    // first.
    for (int keep : {0, 1}) {
        SCOPED_TRACE(keep);
        CGeneralPollTable poll(context());
        poll.ReadFromDatabase();
        ASSERT_EQ(poll.FindPoint("VAV1:Occupied Cooling"), 0);
        EXPECT_EQ(poll.FindPoint("vav1:Occupied Cooling"), -1) << "names are compared exactly";
        // Nothing refers to slot 0, so it is free for another field.
        ASSERT_EQ(poll.FindFreePoint(), 0);
        // Taking the slot into use is what makes the backup, so it must come before SetEntry
        // overwrites the assignment.
        poll.SetPointUsed(0, 1);
        EXPECT_TRUE(poll.HoldsBackup(0));
        poll.SetEntry({0, "VAV1", "Occupied Heating", 2, kOnOff, kOnOff});
        poll.RefreshPoint(0, keep);
        EXPECT_EQ(poll.DisplayName(0), keep ? "VAV1:Occupied Heating" : "VAV1:Occupied Cooling");
        EXPECT_FALSE(poll.HoldsBackup(0));
        // The edit made slot 0 digital, so undoing it must also restore the point in the analog
        // table, not just its name.
        if (!keep) {
            EXPECT_EQ(Table(table::AnalogPoints).IsConfigured(category::PolledAnalogPoints, 0), 1);
        }
    }
}

TEST_F(GeneralPoll, EverySlotReferencedLeavesNoFreePoint)
{
    CGeneralPollTable poll(context());
    poll.ReadFromDatabase();
    // Each reference needs an address of its own that stays valid for the whole loop, hence a
    // fixed array and not one reused variable.
    std::array<std::uint16_t, CGeneralPollTable::kSlots> fields{};
    CIndexData analog = Table(table::AnalogPoints);
    for (int s = 0; s < CGeneralPollTable::kSlots; ++s) {
        // The lowest free slot is returned: with slots 0 to s - 1 referenced, that is s.
        ASSERT_EQ(poll.FindFreePoint(), s);
        poll.SetEntry({short(s), "VAV1", "Occupied Cooling", 1, kCelsius, kCelsius});
        poll.SetPointUsed(s, 1);
        fields[std::size_t(s)] = analog.GetPointIndex(category::PolledAnalogPoints, s);
        ASSERT_EQ(analog.AddReference(&fields[std::size_t(s)], 0, 0), 0);
    }
    EXPECT_EQ(poll.FindFreePoint(), -1);
}

TEST_F(GeneralPoll, UnitsComeFromRecord201OrWithoutItFromTheStoredUnit)
{
    const int subnet = Record("VAV1").Subnet_ID;
    StorePoll({Entry(subnet, 30, 3, 1, kCelsius)});
    {
        CGeneralPollTable poll(context()); // British project, no record 201
        poll.ReadFromDatabase();
        EXPECT_EQ(poll.Point(0).displayUnit, kFahrenheit) << "the British default of the stored metric unit";
        EXPECT_EQ(poll.Units(0).metric, kCelsius);
    }
    QStringList items(25, QStringLiteral("Temperature~-1~-1~62"));
    // The first number is the unit shown in a British project, the last the stored metric unit.
    // Slot 0 therefore shows 63, not the 64 that 62 gave without the record.
    items[0] = QStringLiteral("Temperature~63~-1~62"); // K shown in a British project
    ASSERT_EQ(extlists::StoreItems(Db(), VN36C(), models::vn36c::record::GeneralPollUnits, items), 1);
    CGeneralPollTable poll(context());
    poll.ReadFromDatabase();
    EXPECT_EQ(poll.Point(0).displayUnit, 63);
}

} // namespace
