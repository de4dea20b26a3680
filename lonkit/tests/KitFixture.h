#pragma once
// The kit joined to simulated devices on an in-process channel, on virtual time.
#include "DOROZERA32.h"
#include "LonKit.h"
#include "Simulator.h"

#include "Clock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace kittest {

// Devices in domain 0x123456: an unconfigured one, a configured one with a few NVs and one that
// moves files.
inline const char* kSite = R"(
device FRESH type=10 neuron=010203040501
  nv 0 nviInUse 2 0000
device AHU-1 type=1 neuron=0A0B0C0D0E0F domain=123456 subnet=1 node=10
  nv 0 nviInUse 2 0000
  nv 5 nroPgmVer 6 000000000204
  nv 7 nciDeviceName 18
  nv 12 nvoSpaceTemp 2 0A28
device PLANT type=30 neuron=0B0B0B0B0B0B domain=123456 subnet=1 node=20
  nv 8 nviInUse 2 0000
  nv 9 nroFileDirectory 2
  nv 13 nvoFileStatus 2 0000
  nv 14 nviFilePos 6
  nv 15 nviFileReq 12
  file 1 400
  memfile 0 25
)";

class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lonkit::resetKit();
        lonkit::useInProcessChannel(&channel);
        simulator.setLink(std::shared_ptr<lonproto::Link>(channel.createPort()));
        std::string error;
        ASSERT_TRUE(simulator.loadSite(kSite, &error)) << error;
        ASSERT_EQ(LonOpenLonTalkAdapter("test", "RUDE COM1 38400 AUTOBAUD"), 1);
        // The interface joins the devices' domain as subnet 121, node 121.
        lonkit::withLocalInterface([](lonproto::Node& n) {
            const std::uint8_t entry[15] = {0x12, 0x34, 0x56, 0, 0, 0, 121, 0xF9, 3, 1, 2, 3, 4, 5, 6};
            n.domains[0] = lonproto::DomainEntry::fromBytes(entry);
            n.state = lonproto::kConfiguredOnline;
        });
    }
    void TearDown() override
    {
        simulator.setLink(nullptr);
        LonCloseLonTalkAdapter("test");
        lonkit::useInProcessChannel(nullptr);
        lonkit::resetKit();
    }

    static TLonAddress byNeuronId(const char* dotted, int service = LON_SERVICE_REQUEST)
    {
        TLonAddress a;
        LonAddressInit(&a);
        a.nMode = LON_ADDR_NEURON_ID;
        std::snprintf(a.neuronId.szId, sizeof a.neuronId.szId, "%s", dotted);
        a.nServiceType = service;
        return a;
    }
    static TLonAddress local()
    {
        TLonAddress a;
        LonAddressInit(&a);
        a.nMode = LON_ADDR_LOCAL;
        return a;
    }

    // A memory read request; mode as in TLonReadMemoryMsg.
    static TLonMessage* readMemoryMsg(unsigned char mode, unsigned short address, unsigned char count)
    {
        TLonReadMemoryMsg r;
        LonReadMemoryMsgInit(&r);
        r.nMode = mode;
        r.nAddress = address;
        r.nCount = count;
        return LonNewReadMemoryMsg(&r);
    }

    // Sends msg and returns the raw response (code 0 when none); frees msg unless kept.
    static TLonAnyMsg exchange(TLonMessage* msg, TLonAddress address, int* sent = nullptr)
    {
        TLonAnyMsg any;
        LonAnyMsgInit(&any);
        const int ok = LonMsgSend(msg, &address);
        if (sent)
            *sent = ok;
        LonMsgRespIsAny(msg, &any);
        LonMsgFree(msg);
        return any;
    }

    lonsim::Device& fresh() { return *simulator.device("FRESH"); }
    lonsim::Device& ahu() { return *simulator.device("AHU-1"); }
    lonsim::Device& plant() { return *simulator.device("PLANT"); }
    static constexpr const char* kPlant = "0B.0B.0B.0B.0B.0B";
    static constexpr const char* kFresh = "01.02.03.04.05.01";
    static constexpr const char* kAhu = "0A.0B.0C.0D.0E.0F";

    platform::VirtualClock clock;
    lonproto::InProcessChannel channel;
    lonsim::Simulator simulator;
};

} // namespace kittest
