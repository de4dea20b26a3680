// Faults that start in the middle of a run, as the commissioning tests need them: a device that falls
// silent, a request refused from its n-th time on (for one index only), a pulled network interface.
#include "CommFixture.h"

#include "NetworkManagement.h"

namespace {

using commtest::ConnectedTest;

class MidRunFaultsTest : public ConnectedTest {
protected:
    bool Status(CEchelonBusAddress& address)
    {
        unsigned char status[255];
        return comm.QueryStatus(address, status) != 0;
    }
    bool Fetch(short index)
    {
        unsigned char value[32];
        return comm.FetchNV(device, index, value) != 0;
    }
};

} // namespace

TEST_F(MidRunFaultsTest, ADeviceFallsSilentAtTheRequestNamed)
{
    ahu().faults.silentFrom = 3;
    EXPECT_TRUE(Status(device));
    EXPECT_TRUE(Fetch(12));
    EXPECT_FALSE(Status(device)) << "the third request goes unanswered";
    EXPECT_FALSE(Fetch(12));
    EXPECT_EQ(ahu().log.size(), 2u);
    ahu().faults.silentFrom = 0;
    EXPECT_TRUE(Status(device));
}

TEST_F(MidRunFaultsTest, ARequestIsRefusedFromItsNthTimeOnForTheIndexNamed)
{
    ahu().faults.refusals.push_back({lonproto::code::kNvFetch, 2, 12});
    EXPECT_TRUE(Fetch(12));
    EXPECT_TRUE(Fetch(5)) << "another index is not counted";
    EXPECT_FALSE(Fetch(12));
    EXPECT_FALSE(Fetch(12));
    EXPECT_TRUE(Fetch(8));

    // Without an index: every request of the code counts.
    ahu().faults.refusals = {{lonproto::code::kUpdateAddress, 1, std::nullopt}};
    const unsigned char entry[6] = {3, 0, 0, 0, 0, 0};
    EXPECT_FALSE(comm.UpdateAddressTable(device, entry));
}

TEST_F(MidRunFaultsTest, ARefusedNvUpdateIsNeitherTakenNorAcknowledged)
{
    ahu().faults.refusals.push_back({lonsim::kNvUpdateCode, 1, 0});
    short selector = 0;
    ASSERT_TRUE(comm.FetchNVSelector(device, 0, &selector));
    const unsigned char token[2] = {0x12, 0x34};
    EXPECT_FALSE(comm.NV_Update(device, selector, 0, 2, token));
    EXPECT_EQ(ahu().nvByName("nviInUse")->value, (lonproto::Bytes{0, 0}));
    ahu().faults.refusals.clear();
    EXPECT_TRUE(comm.NV_Update(device, selector, 0, 2, token));
    EXPECT_EQ(ahu().nvByName("nviInUse")->value, (lonproto::Bytes{0x12, 0x34}));
}

TEST_F(MidRunFaultsTest, APulledInterfaceFailsEveryRequestTheLocalOnesIncluded)
{
    CEchelonBusAddress local;
    local.Make_LonBus_Address(AddrTypeLocal);
    ASSERT_TRUE(Status(local));
    lonkit::pullNetworkInterface(true);
    EXPECT_FALSE(Status(local));
    EXPECT_FALSE(Status(device));
    EXPECT_FALSE(Fetch(12));
    EXPECT_TRUE(ahu().log.empty() || ahu().log.back().apdu[0] != lonproto::code::kNvFetch);
    lonkit::pullNetworkInterface(false);
    EXPECT_TRUE(Status(local));
    EXPECT_TRUE(Fetch(12));
}

TEST(SiteFaults, TheSiteNamesTheMidRunFaults)
{
    lonsim::Simulator simulator;
    std::string error;
    ASSERT_TRUE(simulator.loadSite("device A type=10 neuron=010203040506\n"
                                   "  fault silent-from 7\n"
                                   "  fault refuse 0x6B 2 12\n"
                                   "  fault refuse 128\n",
                                   &error))
        << error;
    const lonsim::Faults& f = simulator.device("A")->faults;
    EXPECT_EQ(f.silentFrom, 7);
    ASSERT_EQ(f.refusals.size(), 2u);
    EXPECT_EQ(f.refusals[0].code, 0x6B);
    EXPECT_EQ(f.refusals[0].from, 2);
    EXPECT_EQ(f.refusals[0].index, 12);
    EXPECT_EQ(f.refusals[1].code, lonsim::kNvUpdateCode);
    EXPECT_EQ(f.refusals[1].from, 1);
    EXPECT_FALSE(f.refusals[1].index.has_value());
    EXPECT_FALSE(simulator.loadSite("device B type=10 neuron=010203040507\n  fault refuse 0x6B x\n", &error));
}
