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

// A channel whose devices leave every request unanswered for the limit, counted from the first of
// them, is not asked again once the whole domain leaves its question unanswered too: each request
// then fails at once and a transfer's waits end, so that nothing piles up behind a site that is gone.
// The whole domain is still asked, and its answer, a stretch in which the program asks nothing, or a
// new connection ends it.
TEST_F(MidRunFaultsTest, AChannelSilentForTheLimitIsAskedNothingMoreTillItsDomainAnswers)
{
    ASSERT_TRUE(Status(device));
    lonsim::Device& fresh = *simulator.device("FRESH");
    fresh.faults.silentFrom = int(fresh.log.size()) + 1;
    ahu().faults.silentFrom = int(ahu().log.size()) + 1;
    const std::uint64_t silentFrom = clock.tickCount();
    int asked = 0;
    while (!comm::stoppedAnswering() && asked < 100) {
        EXPECT_FALSE(Fetch(12));
        ++asked;
    }
    ASSERT_TRUE(comm::stoppedAnswering());
    const std::uint64_t stopped = clock.tickCount();
    EXPECT_GE(stopped - silentFrom, std::uint64_t(comm::kAnswerLimitMs));
    EXPECT_LT(stopped - silentFrom, std::uint64_t(comm::kAnswerLimitMs + 2000)) << "one request past the limit";

    // At once, without going out, even once the device would answer again; so does a file transfer.
    ahu().faults.silentFrom = 0;
    fresh.faults.silentFrom = 0;
    const std::size_t heard = ahu().log.size();
    EXPECT_FALSE(Status(device));
    EXPECT_FALSE(Fetch(12));
    unsigned char data[8] = {};
    EXPECT_EQ(comm.Write_File_with_random_acsses(device, 0x3FFF - 5, 0x3FFF - 6, 7, 1, 0, 8, data, (unsigned char)0, 1, 1), 0);
    EXPECT_EQ(clock.tickCount(), stopped);
    EXPECT_EQ(ahu().log.size(), heard);

    // The channel's own question goes, and its answer ends the silence.
    EXPECT_EQ(comm.ChannelAnswers(), 1);
    EXPECT_FALSE(comm::stoppedAnswering());
    EXPECT_TRUE(Fetch(12));

    // A program that has asked nothing for longer than the limit starts afresh: its next request goes.
    const auto silenceSite = [&](bool silent) {
        for (lonsim::Device* d : {&fresh, &ahu()})
            d->faults.silentFrom = silent ? int(d->log.size()) + 1 : 0;
    };
    silenceSite(true);
    for (asked = 0; !comm::stoppedAnswering() && asked < 100; ++asked)
        Fetch(12);
    ASSERT_TRUE(comm::stoppedAnswering());
    clock.advance(comm::kAnswerLimitMs + 1);
    EXPECT_FALSE(comm::stoppedAnswering());
    silenceSite(false);
    EXPECT_TRUE(Fetch(12));

    // A new connection starts afresh.
    silenceSite(true);
    for (asked = 0; !comm::stoppedAnswering() && asked < 100; ++asked)
        Fetch(12);
    ASSERT_TRUE(comm::stoppedAnswering());
    comm.CloseComm(1);
    ASSERT_TRUE(open());
    EXPECT_FALSE(comm::stoppedAnswering());
    EXPECT_FALSE(comm::connectionState().requestUnanswered);
}

// One device silent past the limit while the site still answers the domain's question: a slow device,
// not a gone site. It is still asked, each time the limit passes the site is asked again, and it is
// found once it answers.
TEST_F(MidRunFaultsTest, ADeviceSilentPastTheLimitOnASiteThatAnswersIsStillAsked)
{
    ASSERT_TRUE(Status(device));
    ahu().faults.silentFrom = int(ahu().log.size()) + 1;
    ahu().faults.silentFor = 45;
    const std::uint64_t silentFrom = clock.tickCount();
    int unanswered = 0;
    while (!Fetch(12) && unanswered < 100)
        ++unanswered;
    EXPECT_GT(clock.tickCount() - silentFrom, std::uint64_t(2 * comm::kAnswerLimitMs)) << "asked past the limit twice";
    EXPECT_LT(unanswered, 45) << "the site's questions reach the device too";
    EXPECT_FALSE(comm::stoppedAnswering());
    EXPECT_FALSE(comm::connectionState().requestUnanswered);
}
