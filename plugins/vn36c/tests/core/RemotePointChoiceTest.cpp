// What the remote point dialog offers without its window: the sources of each table, a source's NVs
// less those already driven (by subnet and node), the units a source keeps in an extension record,
// and the units a chosen point starts with.
#include "CCorvexProjectDatabase.h"
#include "NetworkPointTable.h"
#include "RemoteOutputTable.h"
#include "RemotePointChoice.h"
#include "VN36CFixture.h"

using namespace vn36c;

namespace {

constexpr std::uint8_t kCelsius = 62, kNoUnit = 95;

class RemotePointChoice : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        ASSERT_NE(Add("RIO1", ctype::RIO, 20), nullptr);
        ASSERT_NE(Add("KP1", ctype::Keypane, 21), nullptr);
        ASSERT_NE(Add("FCU1", ctype::FCU, 30), nullptr);
        ASSERT_NE(Add("VAV1", ctype::VAVII, 40), nullptr);
        ASSERT_NE(Add("VN36C_2", ctype::VN36C, 14), nullptr);
        Begin();
        messages().clear();
    }
    // A binding into the fan coil's occupancy schedule input (50) from a node's output.
    void BindIntoFanCoil(int outputSubnet, int outputNode, int explicitBinding)
    {
        const ControllerData fanCoil = Record("FCU1");
        ASSERT_TRUE(Db().AddtoBindingTable(fanCoil.Network_ID, std::uint8_t(outputNode), std::uint8_t(fanCoil.Controller_ID),
                                           330, 50, std::uint8_t(outputSubnet), std::uint8_t(fanCoil.Subnet_ID), 7, 0, 1,
                                           0, explicitBinding));
    }
    std::pair<int, int> Defaults(const QString& measure)
    {
        unsigned char british = 0, metric = 0;
        EXPECT_TRUE(Db().GetDefaultUnits(measure, british, metric));
        return {british, metric};
    }
};

TEST_F(RemotePointChoice, EachTableOffersItsSourcesInTheProjectsOrder)
{
    const struct {
        short table;
        bool math;
        QStringList excluded;
        QStringList sources;
    } cases[] = {
        {table::AnalogPoints, false, {}, {"RIO1", "FCU1", "VAV1", "VN36C_2", "**Network**"}},
        {table::DigitalOutputs, false, {"FCU1"}, {"RIO1", "FCU1", "VAV1", "VN36C_2", "**Network**"}},
        // Only what a remote output may command.
        {table::AnalogOutputs, false, {}, {"RIO1", "FCU1", "**Network**"}},
        {table::AnalogPoints, true, {"FCU1", "VN36C_2"}, {"RIO1", "VAV1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoteSources(context(), c.table, c.math, c.excluded), c.sources) << c.table << " " << c.math;
}

TEST_F(RemotePointChoice, AnInputAnotherNodeOrTheUserDrivesIsNotOfferedButOneWeDriveIs)
{
    const ControllerData fanCoil = Record("FCU1");
    const auto offered = [&] {
        return RemoteNVCandidates(context(), fanCoil, "DO", remotemode::DigitalOutput, nullptr)
            .contains("Occupancy Schedule");
    };
    EXPECT_TRUE(offered());
    BindIntoFanCoil(1, kNode, 0);
    EXPECT_TRUE(offered()) << "our own binding, not the user's";
    Db().ExecuteSQL("DELETE FROM \"Controller_Binding\"");
    BindIntoFanCoil(1, kNode, 1);
    EXPECT_FALSE(offered()) << "the user's binding";
    Db().ExecuteSQL("DELETE FROM \"Controller_Binding\"");
    BindIntoFanCoil(1, 14, 0);
    EXPECT_FALSE(offered()) << "another node";
    Db().ExecuteSQL("DELETE FROM \"Controller_Binding\"");
    BindIntoFanCoil(2, kNode, 0);
    EXPECT_FALSE(offered()) << "our node number on another subnet";
}

TEST_F(RemotePointChoice, TheOutputModesLeaveOutWhatTheTableAlreadyDrives)
{
    const ControllerData fanCoil = Record("FCU1");
    CRemoteOutputTable digital(context(), 0);
    digital.ReadFromBindings();
    EXPECT_EQ(RemoteNVCandidates(context(), fanCoil, "DO", remotemode::DigitalOutput, &digital),
              QStringList({"DLC Shed", "Remote Occupancy Command", "Occupancy Schedule"}));
    digital.SetEntry({3, "FCU1", "DLC Shed", 95});
    digital.SetConfigured(3, 1);
    EXPECT_EQ(RemoteNVCandidates(context(), fanCoil, "DO", remotemode::DigitalOutput, &digital),
              QStringList({"Remote Occupancy Command", "Occupancy Schedule"}));
    // Polled readings are never left out for an output.
    EXPECT_EQ(RemoteNVCandidates(context(), fanCoil, "DI", remotemode::GeneralPoll, &digital),
              QStringList({"Free Relay", "Reheat Relay"}));
}

TEST_F(RemotePointChoice, AUnitKeptInTheSourcesRecordIsReadByTheFieldsReference)
{
    const ControllerData fanCoil = Record("FCU1");
    const auto [british, metric] = Defaults("Temperature");
    const int unitForm = 1 << 16, rangeForm = 3 << 16;
    const struct {
        const char* record; // items of record 230
        int reference;
        bool metricSystem;
        std::optional<std::pair<int, int>> units; // shown, native
    } cases[] = {
        {"A~Temperature~64~62~62:", 230 | unitForm, false, std::pair{64, 62}},
        {"A~Temperature~64~62~62:", 230 | unitForm, true, std::pair{62, 62}},
        {"A:B~Temperature~-1~-1~62:", 230 | (1 << 8) | unitForm, false, std::pair{british, 62}},
        {"A:B~Temperature~-1~-1~62:", 230 | (1 << 8) | unitForm, true, std::pair{metric, 62}},
        {"Name~with~tildes~Temperature~64~62~63:", 230 | unitForm, false, std::pair{64, 63}},
        {"A~Temperature~64~62~95:", 230 | unitForm, false, std::nullopt},
        {"A~Temperature~64~62~62:", 230 | (1 << 8) | unitForm, false, std::nullopt},
        {"A~Temperature~64~62~62:", 230 | rangeForm, false, std::nullopt},
        {"A~Temperature~64~62~62:", 231 | unitForm, false, std::nullopt},
        {"A~62:", 230 | unitForm, false, std::nullopt},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Db().AddExtensionRecord(fanCoil.Network_ID, std::uint8_t(fanCoil.Subnet_ID),
                                            std::uint8_t(fanCoil.Controller_ID), 230, QString(c.record), 0, 0));
        const std::optional<ReferencedUnits> read = ReadUnitFromExtensionRecord(Db(), fanCoil, c.reference, c.metricSystem);
        ASSERT_EQ(read.has_value(), c.units.has_value()) << c.record << " " << c.reference;
        if (read) {
            EXPECT_EQ(read->unit, c.units->first) << c.record;
            EXPECT_EQ(read->native, c.units->second) << c.record;
        }
    }
}

TEST_F(RemotePointChoice, ACatalogueUnitSettlesThePointAndNoneLeavesTheQuestion)
{
    CNetworkPointTable network(context());
    network.RegisterPoints();
    network.ReadUnits();
    const auto [british, metric] = Defaults("Temperature");
    const struct {
        short table;
        const char* source;
        const char* alias;
        bool settled;
        int unit;
        int result;
        int current;
    } cases[] = {
        // An analog point shows its measure's default and keeps the catalogue's unit.
        {table::AnalogPoints, "FCU1", "Space Temperature", true, british, kCelsius, kNoUnit},
        {table::DigitalPoints, "FCU1", "Space Temperature", true, kCelsius, kCelsius, kNoUnit},
        {table::DigitalPoints, "FCU1", "Free Relay", false, kNoUnit, kNoUnit, kNoUnit},
        {table::AnalogPoints, "FCU1", "No Such Field", false, kNoUnit, kNoUnit, kNoUnit},
        {table::AnalogPoints, "**Network**", "nviOccupancy", false, kNoUnit, kNoUnit, kNoUnit},
        {table::AnalogPoints, "**Network**", "nvoOdTemp", false, british, british, british},
    };
    for (const auto& c : cases) {
        const UnitProposal proposal = ProposeUnit(context(), c.table, c.source, c.alias, 0, network);
        EXPECT_EQ(proposal.settled, c.settled) << c.alias;
        EXPECT_EQ(proposal.unit, c.unit) << c.alias;
        EXPECT_EQ(proposal.result, c.result) << c.alias;
        EXPECT_EQ(proposal.current, c.current) << c.alias;
    }
    Begin(1);
    EXPECT_EQ(ProposeUnit(context(), table::AnalogPoints, "FCU1", "Space Temperature", 0, network).unit, metric);
}

} // namespace
