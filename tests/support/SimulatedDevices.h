#pragma once
// Simulated LON devices for tests that talk to them through the communication library. Header only:
// tests that include it link the kit, the simulator and the communication library.
#include "CommState.h"
#include "LonKit.h"
#include "Paths.h"
#include "Simulator.h"
#include "TestSupport.h"
#include "ZazaDariKit.h"

#include <memory>
#include <string>

// Simulated devices on the kit's in-process channel, with the communication library's connection
// started afresh, for the life of the object.
class SimulatedDevices {
public:
    SimulatedDevices()
    {
        platform::setInstallDirectory(testsupport::binDirectory());
        comm::resetZazaDariBinding();
        comm::connectionState() = comm::ConnectionState();
        lonkit::resetKit();
        lonkit::useInProcessChannel(&m_channel);
        m_simulator.setLink(std::shared_ptr<lonproto::Link>(m_channel.createPort()));
    }
    ~SimulatedDevices()
    {
        m_simulator.setLink(nullptr);
        lonkit::useInProcessChannel(nullptr);
        lonkit::resetKit();
        comm::connectionState() = comm::ConnectionState();
        comm::resetZazaDariBinding();
    }
    SimulatedDevices(const SimulatedDevices&) = delete;
    SimulatedDevices& operator=(const SimulatedDevices&) = delete;

    // The devices of the site text; false with the reason in error.
    bool Load(const char* site, std::string& error) { return m_simulator.loadSite(site, &error); }
    lonsim::Simulator& Simulator() { return m_simulator; }

private:
    lonproto::InProcessChannel m_channel;
    lonsim::Simulator m_simulator;
};
