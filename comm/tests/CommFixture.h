#pragma once
// The communication library over the kit, joined to simulated devices on an in-process channel, on
// virtual time. The kit is loaded by the library from the build's bin folder.
#include "CCommunication.h"
#include "CommState.h"
#include "ZazaDariKit.h"

#include "Clock.h"
#include "LonKit.h"
#include "Paths.h"
#include "Simulator.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace commtest {

// An unconfigured device and a configured one in domain 0x123456 with a few NVs.
inline const char* kSite = R"(
device FRESH type=10 neuron=010203040501
  nv 0 nviInUse 2 0000
device AHU-1 type=1 neuron=0A0B0C0D0E0F domain=123456 subnet=1 node=10
  nv 0 nviInUse 2 0000
  nv 5 nroPgmVer 6 000000000204
  nv 8 nvoWide 32
  nv 9 nvoTooWide 33
  nv 12 nvoSpaceTemp 2 0A28
)";

class CommTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setInstallDirectory(testsupport::binDirectory());
        comm::resetZazaDariBinding();
        comm::connectionState() = comm::ConnectionState();
        lonkit::resetKit();
        lonkit::useInProcessChannel(&channel);
        simulator.setLink(std::shared_ptr<lonproto::Link>(channel.createPort()));
        std::string error;
        ASSERT_TRUE(simulator.loadSite(site(), &error)) << error;
    }
    void TearDown() override
    {
        if (comm::connectionState().open)
            CCommunication().CloseComm(1);
        simulator.setLink(nullptr);
        lonkit::useInProcessChannel(nullptr);
        lonkit::resetKit();
        comm::connectionState() = comm::ConnectionState();
        comm::resetZazaDariBinding();
    }
    virtual const char* site() const { return kSite; }

    // Opens the connection in the devices' domain, as the network's Connect does.
    bool open(int domainIndex = 0) { return comm.OpenComm("", "", domainIndex, 0x123456, 3) != 0; }

    CEchelonBusAddress to(const char* neuronId)
    {
        CEchelonBusAddress a;
        a.Make_LonBus_Address(neuronId);
        return a;
    }
    lonsim::Device& fresh() { return *simulator.device("FRESH"); }
    lonsim::Device& ahu() { return *simulator.device("AHU-1"); }

    platform::VirtualClock clock;
    lonproto::InProcessChannel channel;
    lonsim::Simulator simulator;
    CCommunication comm;
};

// Connected, and addressed to the configured device.
class ConnectedTest : public CommTest {
protected:
    void SetUp() override
    {
        CommTest::SetUp();
        ASSERT_TRUE(open());
        device = to("0A0B0C0D0E0F");
    }
    CEchelonBusAddress device;
};

} // namespace commtest
