// Devices on one simulator: NV tables from the catalogue of their type, and what they send each other.
#include "Simulator.h"

#include "Clock.h"

#include <gtest/gtest.h>

using namespace lonsim;
using lonproto::Bytes;

namespace {

// Selector of a binding, in the two config bytes that carry it.
void bind(lonproto::NvEntry& nv, std::uint16_t selector, std::uint8_t serviceAndAddress)
{
    nv.config[0] = static_cast<std::uint8_t>((nv.config[0] & 0xC0) | (selector >> 8));
    nv.config[1] = static_cast<std::uint8_t>(selector);
    nv.config[2] = serviceAndAddress;
}

const char* kTwoDevices = R"(
device AHU-1 type=1 neuron=000000000011 domain=123456 subnet=1 node=10
  nv 7 nvoSpaceTemp 2 0BB8
  nv 10 nviSpaceTemp 2 7FFF
device FCU-1 type=10 neuron=000000000022 domain=123456 subnet=1 node=20
  nv 30 nviSpaceTemp 2 7FFF
device FCU-2 type=10 neuron=000000000033 domain=123456 subnet=2 node=30
  nv 30 nviSpaceTemp 2 7FFF
)";

class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(simulator.loadSite(kTwoDevices, &error)) << error;
        ahu = simulator.device("AHU-1");
        fcu1 = simulator.device("FCU-1");
        fcu2 = simulator.device("FCU-2");
    }
    platform::VirtualClock clock;
    Simulator simulator; // no link: the devices only have each other
    Device* ahu = nullptr;
    Device* fcu1 = nullptr;
    Device* fcu2 = nullptr;
};

} // namespace

TEST(Catalogue, ADeviceStartsFromTheNvTableOfItsTypeAndItsLinesWin)
{
    Simulator simulator;
    std::string error;
    ASSERT_TRUE(simulator.loadSite("device A type=1 neuron=000000000001\n"
                                   "device B type=1 neuron=000000000002\n"
                                   "  nv 5 nroPgmVer 6 000000020165\n"
                                   "  nv 11 nviInUse 2 0001\n"
                                   "device C type=99 neuron=000000000003\n",
                                   &error))
        << error;
    Device& a = *simulator.device("A");
    // With the schedule input nviTodEvent, nvoIO, the shed input nviDlcShed, the three time NVs, the
    // five configuration NVs, the output setup and the mode, the manual value and mode, the two data NVs,
    // the three inputs a wireless sensor feeds with the alarm output, and the status a building
    // manager's alarm mapping binds.
    ASSERT_EQ(a.nvs.size(), 29u) << a.dump();
    const lonproto::NvEntry* version = a.nvByName("nroPgmVer");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->index, 5);
    EXPECT_EQ(lonproto::hex(version->value), "000000000100") << "the catalogue's default value";
    EXPECT_TRUE(version->isOutput());
    EXPECT_FALSE(a.nvByName("nviInUse")->isOutput());
    EXPECT_EQ(version->selector(), 0x3FFF - 5);
    EXPECT_EQ(lonproto::hex(version->config.data(), 3), "7FFA0F");
    EXPECT_EQ(a.nvByName("nciIoSelect")->size, 18);

    Device& b = *simulator.device("B");
    EXPECT_EQ(lonproto::hex(b.nvByIndex(5)->value), "000000020165");
    EXPECT_EQ(b.nvByIndex(8), nullptr) << "the site line moved nviInUse from index 8 to 11";
    EXPECT_EQ(b.nvByName("nviInUse")->index, 11);

    EXPECT_TRUE(simulator.device("C")->nvs.empty()) << "a type without a catalogue file has its lines only";

    Simulator bare;
    bare.setCatalogue({});
    ASSERT_TRUE(bare.loadSite("device A type=1 neuron=000000000001\n", &error));
    EXPECT_TRUE(bare.device("A")->nvs.empty());
}

TEST_F(ChannelTest, ABoundOutputReachesTheInputsOfItsGroupAndTurnaround)
{
    // Group 7 of two members on AHU-1 (member 0) and FCU-1 (member 1); FCU-2 is not in it.
    ahu->addressTable[0] = {0x82, 0x00, 0x00, 0x00, 7};
    fcu1->addressTable[0] = {0x82, 0x01, 0x00, 0x00, 7};
    bind(*ahu->nvByName("nvoSpaceTemp"), 0x0100, 0x00); // acknowledged, address entry 0
    bind(*fcu1->nvByName("nviSpaceTemp"), 0x0100, 0x00);
    bind(*fcu2->nvByName("nviSpaceTemp"), 0x0100, 0x0F);
    // Turnaround onto AHU-1's own input.
    bind(*ahu->nvByName("nviSpaceTemp"), 0x0100, 0x8F);

    ASSERT_TRUE(ahu->setOutput("nvoSpaceTemp", Bytes{0x09, 0xC4}));
    EXPECT_EQ(lonproto::hex(fcu1->nvByName("nviSpaceTemp")->value), "09C4");
    ASSERT_FALSE(fcu1->log.empty());
    EXPECT_EQ(fcu1->log.back().service, "ackd");
    EXPECT_EQ(fcu1->log.back().source, "1/10 [123456]");
    EXPECT_EQ(lonproto::hex(fcu2->nvByName("nviSpaceTemp")->value), "7FFF") << "not a member of the group";
    EXPECT_EQ(lonproto::hex(ahu->nvByName("nviSpaceTemp")->value), "09C4");

    EXPECT_FALSE(ahu->setOutput("nvoSpaceTemp", Bytes{0x01})) << "wrong size";
    EXPECT_FALSE(ahu->setOutput("nvoMissing", Bytes{0x01}));
}

TEST_F(ChannelTest, ASubnetNodeBindingReachesOneDeviceOnly)
{
    // AHU-1 entry 3 points at subnet 2 node 30 (FCU-2), unacknowledged.
    ahu->addressTable[3] = {0x01, 30, 0x00, 0x00, 2};
    bind(*ahu->nvByName("nvoSpaceTemp"), 0x0200, 0x43);
    bind(*fcu1->nvByName("nviSpaceTemp"), 0x0200, 0x0F);
    bind(*fcu2->nvByName("nviSpaceTemp"), 0x0200, 0x0F);

    ASSERT_TRUE(ahu->setOutput("nvoSpaceTemp", Bytes{0x0A, 0x00}));
    EXPECT_EQ(lonproto::hex(fcu2->nvByName("nviSpaceTemp")->value), "0A00");
    EXPECT_EQ(fcu2->log.back().service, "unackd");
    EXPECT_EQ(lonproto::hex(fcu1->nvByName("nviSpaceTemp")->value), "7FFF");
}

// A K2410 keeps the network's time: set through nviTimeSet (3), read from nvoTime (12), running on
// from the time set; before any is set it shows what it holds.
TEST(DeviceClock, TheTimeOutputRunsOnFromTheTimeSet)
{
    platform::VirtualClock clock;
    Simulator simulator;
    std::string error;
    ASSERT_TRUE(simulator.loadSite("device THERMO type=46 neuron=000000000046 domain=123456 subnet=1 node=5\n"
                                   "  nv 12 nvoTime 7 07E9071F000102\n",
                                   &error))
        << error;
    Device& thermo = *simulator.device("THERMO");
    auto ask = [&](const Bytes& apdu) {
        lonproto::Packet p;
        p.format = lonproto::AddressFormat::NeuronId;
        p.neuronId = thermo.neuronId();
        p.apdu = apdu;
        return lonproto::hex(thermo.process(p).value_or(Bytes{}));
    };
    const Bytes fetchTime{0x73, 12};
    EXPECT_EQ(ask(fetchTime), "330C07E9071F000102");
    clock.advance(5000);
    EXPECT_EQ(ask(fetchTime), "330C07E9071F000102") << "no time set yet";

    ask(lonproto::nvApdu({lonproto::defaultSelector(3), false, *lonproto::parseHex("07EA0C1F173B3A")}));
    EXPECT_EQ(ask(fetchTime), "330C07EA0C1F173B3A");
    clock.advance(2500); // past midnight into a new year
    EXPECT_EQ(ask(fetchTime), "330C07EB0101000000");
}
