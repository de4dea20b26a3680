// The receiver's sensor table without its window: what loading makes of the stored images, the slots
// new sensors take, the checks of the grid's rows, and what Apply stores.
#include "CWirelessReceiver.h"
#include "WavercvFixture.h"

namespace {

using wavercv::CWirelessReceiver;
using wavercv::GridRow;

// A slot is six bytes, so twelve hex digits, all zero when the slot is free. Fourteen of them make
// the 168 digits of the whole table.
const QString kFreeSlot = QStringLiteral("000000000000");

// Keeps the receiver and the used slots that loading leaves in the fixture, so a test can load,
// turn the result into grid rows and hand these back to Apply without opening a window.
class SensorTable : public WavercvTest {
protected:
    CWirelessReceiver& Load() { return LoadReceiver(); }
    // The grid's rows as loaded.
    std::vector<GridRow> Rows() const
    {
        std::vector<GridRow> rows;
        // The slot number travels in the row, because a row's place in the grid and its slot
        // differ as soon as a slot in between is free.
        for (int slot : m_used)
            rows.push_back({slot, m_receiver->Slot(slot).name, m_receiver->Slot(slot).address});
        return rows;
    }
    void ApplyOrFail(const std::vector<GridRow>& rows, int rate = 24)
    {
        const wavercv::ApplyOutcome outcome = m_receiver->Apply(rows, rate);
        // A fatal assertion in a helper leaves only the helper. The calling test runs on, and its
        // own expectations then fail as well.
        ASSERT_TRUE(outcome.applied) << outcome.error.toStdString();
    }
};

TEST_F(SensorTable, AnEmptyReceiverOpensWithNoRowsAndApplyWritesFourteenFreeSlots)
{
    // Both stored images must start empty, or the zeros expected after Apply would prove nothing
    // about what Apply writes.
    ASSERT_EQ(FV("NciRFNode"), QString(168, QLatin1Char('0')));
    ASSERT_TRUE(Names().isEmpty());
    CWirelessReceiver& receiver = Load();
    EXPECT_TRUE(m_used.empty());
    EXPECT_EQ(receiver.UsedAtLoad(), 0);
    EXPECT_EQ(receiver.RefreshRate(), 24);

    const wavercv::ApplyOutcome outcome = receiver.Apply({}, 24);
    ASSERT_TRUE(outcome.applied) << outcome.error.toStdString();
    // Fourteen free slots have the same digits the table held before, so this line shows only that
    // Apply kept the length and set no byte.
    EXPECT_EQ(FV("NciRFNode"), kFreeSlot.repeated(14));
    // Each name ends with a colon, even an empty one, so fourteen empty names are stored as
    // fourteen colons.
    EXPECT_EQ(Names(), QString(14, QLatin1Char(':')));
    // The name at the image's size, then zero bytes; the project's times in tenths of a second.
    EXPECT_EQ(NV("nciDeviceName"), QByteArray("RF_1").toHex() + QString(28, QLatin1Char('0')));
    // The stored values are hex: 18 is 24 for the rate, 0258 is 600 tenths or 60 seconds, and 04b0
    // is 1200 tenths or 120 seconds.
    EXPECT_EQ(FV("nciAlarmRefreshRate"), "18");
    EXPECT_EQ(FV("NciSendHrtBt"), "0258");
    EXPECT_EQ(FV("NciRFNodeTimeout"), "04b0");
    EXPECT_TRUE(outcome.stored);
    EXPECT_TRUE(context().ConfigChanged());
    EXPECT_EQ(BindingCount(), 0);
}

TEST_F(SensorTable, LoadingMakesSlotsOfTheStoredAddressesNodesAndNamesAndApplyWritesThemBack)
{
    // Slot 0 named, 1 with an address but no name, 2 named without an address, 3 with only the node of
    // UV_A, 5 with an address again, 6 with the node of a controller the project no longer holds.
    StoreSlots({{0, "012345", 0, 0}, {1, "0abcde", 0, 0}, {3, "000000", 1, 5}, {5, "0fffff", 0, 0}, {6, "011111", 1, 99}});
    StoreNames({"Lobby", "", "Office 2", "", "", "", "", "", "", "", "", "", "", ""});
    CWirelessReceiver& receiver = Load();
    // A name, an address or a node is each enough to make a slot used. Slot 4 has none of them and
    // is left out.
    ASSERT_EQ(m_used, (std::vector<int>{0, 1, 2, 3, 5, 6}));
    EXPECT_EQ(receiver.UsedAtLoad(), 6);
    // The stored digits read as three address bytes, one byte each for the two node numbers, and a
    // last byte that is 48 in a used slot and 00 in a free one. Slot 3 with node 1, 5 gives 000000
    // 01 05 48. The address loses its leading zero digit on screen, so 012345 shows as 1-23-45.
    // Default names count the unnamed sensors and not the slots, which gives slot 3 the number 2.
    const struct {
        int slot;
        const char* name;
        const char* address;
        const char* assigned;
        const char* stored; // the slot's six bytes after Apply
    } expected[] = {
        {0, "Lobby", "1-23-45", "UnAssigned", "012345000048"},
        {1, "K2470CWallModule1", "a-bc-de", "UnAssigned", "0abcde000048"},
        {2, "Office 2", "0-00-00", "UnAssigned", "000000000048"},
        {3, "K2470CWallModule2", "0-00-00", "UV_A", "000000010548"},
        {4, "", "0-00-00", "UnAssigned", "000000000000"},
        {5, "K2470CWallModule3", "f-ff-ff", "UnAssigned", "0fffff000048"},
        {6, "K2470CWallModule4", "1-11-11", "UnAssigned", "011111000048"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.slot);
        EXPECT_EQ(receiver.Slot(e.slot).name, e.name);
        EXPECT_EQ(receiver.Slot(e.slot).address, e.address);
        EXPECT_EQ(receiver.Slot(e.slot).assigned, e.assigned);
    }
    // Slot 6 points to node 1, 99, which matches no controller, so it counts as unassigned here
    // and Apply stores its node as 0000.
    EXPECT_EQ(receiver.InUse(), QStringList{"UV_A"});

    ApplyOrFail(Rows());
    for (const auto& e : expected)
        EXPECT_EQ(SlotImage(e.slot), e.stored) << e.slot;
    // Slot 4 leaves an empty name between two colons, which keeps every later name at its slot's
    // position.
    EXPECT_EQ(Names(), "Lobby:K2470CWallModule1:Office 2:K2470CWallModule2::K2470CWallModule3:K2470CWallModule4:"
                       ":::::::");
    // The project's images reload as they were applied.
    Begin();
    Load();
    EXPECT_EQ(m_used, (std::vector<int>{0, 1, 2, 3, 5, 6}));
    EXPECT_EQ(m_receiver->Slot(1).name, "K2470CWallModule1");
    EXPECT_EQ(m_receiver->Slot(3).assigned, "UV_A");
}

TEST_F(SensorTable, AnApplyThatChangesNothingStoresNothingAndRaisesNoFlag)
{
    StoreSlots({{0, "012345", 0, 0}});
    StoreNames({"Lobby", "", "", "", "", "", "", "", "", "", "", "", "", ""});
    Load();
    ApplyOrFail(Rows());
    ASSERT_TRUE(context().ConfigChanged()) << "the first Apply wrote the name and times";

    // The flag was raised just above, so the check that it stays down needs the fresh start made
    // here.
    Begin();
    Load();
    const wavercv::ApplyOutcome again = m_receiver->Apply(Rows(), 24);
    ASSERT_TRUE(again.applied);
    EXPECT_FALSE(again.stored);
    EXPECT_FALSE(context().ConfigChanged());
    // A new refresh rate is a change.
    const wavercv::ApplyOutcome rate = m_receiver->Apply(Rows(), 48);
    EXPECT_TRUE(rate.stored);
    // Hex 30 is 48, the rate passed to the second Apply.
    EXPECT_EQ(FV("nciAlarmRefreshRate"), "30");
}

TEST_F(SensorTable, AReceiverAddedBeforeItsCatalogueHadItsTableAndRateIsAppliedAllTheSame)
{
    const ControllerData r = Receiver();
    // The values follow the order of the question marks in both statements: network, subnet,
    // controller.
    const QVariantList node{r.Network_ID, int(r.Subnet_ID), int(r.Controller_ID)};
    Value("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND "
          "\"Controller_ID\" = ? AND \"FileVarName\" IN ('NciRFNode', 'nciAlarmRefreshRate')",
          node);
    Value("DELETE FROM \"Config_NV\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND \"Controller_ID\" = ?", node);
    ASSERT_TRUE(FV("nciAlarmRefreshRate").isEmpty());
    CWirelessReceiver& receiver = Load();
    EXPECT_EQ(receiver.RefreshRate(), 24) << "the catalogue's";
    QString refusal;
    ASSERT_EQ(receiver.AddSensors(1, 0, &refusal), std::vector<int>{0});
    ApplyOrFail({{0, "Lobby", "1-23-45"}}, 12);
    // Apply has to create this value, since its row was deleted above. Hex 0c is 12.
    EXPECT_EQ(FV("nciAlarmRefreshRate"), "0c");
    EXPECT_EQ(SlotImage(0), "012345000048");
    // The device name is treated differently from the file variables: Apply does not create its
    // missing row.
    EXPECT_TRUE(NV("nciDeviceName").isEmpty()) << "commissioning names the device";
}

TEST_F(SensorTable, NewSensorsTakeTheFirstFreeSlotsWithDefaultNamesUpToFourteen)
{
    std::vector<StoredSlot> twelve;
    QStringList names;
    for (int i = 0; i < 12; ++i) {
        // All twelve share one address, which loading accepts. The names are not of the default
        // form, so default numbering still starts at 1 below.
        twelve.push_back({i, "012345", 0, 0});
        names << QStringLiteral("Sensor %1").arg(i + 1);
    }
    StoreSlots(twelve);
    StoreNames(names + QStringList{"", ""});
    CWirelessReceiver& receiver = Load();
    ASSERT_EQ(m_used.size(), 12u);

    QString refusal;
    // The second argument is the number of sensors already in the grid. 12 + 3 is 15 and over the
    // limit, so the result is empty and the text says why, while 12 + 2 below reaches 14 exactly
    // and passes.
    EXPECT_FALSE(receiver.AddSensors(3, 12, &refusal));
    EXPECT_EQ(refusal, "Maximum of only 14 K2470C RF wall Modules will be supported by a wireless receiver");
    EXPECT_FALSE(receiver.Slot(12).Used()) << "none was added";
    EXPECT_EQ(receiver.AddSensors(2, 12, &refusal), (std::vector<int>{12, 13}));
    EXPECT_EQ(receiver.Slot(12).name, "K2470CWallModule1");
    EXPECT_EQ(receiver.Slot(13).name, "K2470CWallModule2");
}

TEST_F(SensorTable, ASensorAddedAfterTheFirstOfThreeWasDeletedTakesItsSlot)
{
    StoreSlots({{0, "000001", 0, 0}, {1, "000002", 0, 0}, {2, "000003", 0, 0}});
    StoreNames({"One", "Two", "Three", "", "", "", "", "", "", "", "", "", "", ""});
    CWirelessReceiver& receiver = Load();
    receiver.DeleteSensors({0});
    QString refusal;
    // Two sensors remain after the deletion, yet the new one gets slot 0 and not slot 2: the
    // search takes the lowest free slot.
    ASSERT_EQ(receiver.AddSensors(1, 2, &refusal), std::vector<int>{0});
    // The new sensor is the last row but carries slot 0. Apply must store by the slot in the row,
    // or Four would land behind Three.
    ApplyOrFail({{1, "Two", "0-00-02"}, {2, "Three", "0-00-03"}, {0, "Four", "a-bc-de"}});
    EXPECT_EQ(SlotImage(0), "0abcde000048") << "fields numbered 1";
    EXPECT_TRUE(Names().startsWith("Four:Two:Three:"));
}

TEST_F(SensorTable, RowsThatCannotBeAppliedAreRefusedAtTheirCell)
{
    // Rows count from 0 here, column 1 is the name and column 2 the address. Three blanks count as
    // invalid characters and not as an empty name. " x" and "x " are equal once trimmed, and the
    // earlier of the two rows is reported. "Bad!" stands before an empty name, yet the empty name
    // is reported, so that check covers all rows before the characters are looked at. The passing
    // case shows that names differ by case and that a blank address mask is accepted.
    const struct {
        std::vector<GridRow> rows;
        int row, column; // -1: every row passes
        QString text;
        bool stop;
    } cases[] = {
        {{{0, "a-b", ""}}, 0, 1, "'a-b' contains invalid characters. Aborting save operation.", true},
        {{{0, "Café", ""}}, 0, 1, "'Café' contains invalid characters. Aborting save operation.", true},
        {{{0, "   ", ""}}, 0, 1, "'   ' contains invalid characters. Aborting save operation.", true},
        {{{0, "ok", ""}, {1, " x", ""}, {2, "x ", ""}}, 1, 1, "Sensor name must be unique", true},
        {{{0, "Bad!", ""}, {1, "", ""}}, 1, 1, "Sensor name cannot be empty", false},
        {{{0, "Desk", "1-2 -  "}}, 0, 2, "Sensor ID of 'Desk' must have five hexadecimal digits, or none.", true},
        {{{0, "Inner blank", " -  -  "}, {1, "under_score", "a-bC-9f"}, {2, "A", ""}, {3, "a", "0-00-00"}}, -1, 0, {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.front().name.toStdString());
        const std::optional<wavercv::Refusal> refusal = CWirelessReceiver::Check(c.rows);
        if (c.row < 0) {
            // The streamed text is evaluated only when the expectation fails, which is when there
            // is a refusal to read from.
            EXPECT_FALSE(refusal) << refusal->text.toStdString();
            continue;
        }
        // This must be the fatal form, because the lines after it read through the optional.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->row, c.row);
        EXPECT_EQ(refusal->column, c.column);
        EXPECT_EQ(refusal->text, c.text);
        EXPECT_EQ(refusal->stop, c.stop);
    }
}

} // namespace
