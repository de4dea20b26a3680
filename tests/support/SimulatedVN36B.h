#pragma once
// The simulated VN36B behind its loopback HTTPS server, for tests that reach it through the
// communication library's VN36B driver. Header only: tests that include it link the VN36B simulator
// and the communication library.
#include "CCommunication.h"
#include "CommState.h"
#include "ConnectionMgr.h"
#include "Settings.h"
#include "TestCertificates.h"
#include "VN36BDevice.h"
#include "VN36BHttpsServer.h"
#include "WinHttpDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// Mixed into a fixture: start() in its SetUp, stop() in its TearDown once the connection is closed.
class SimulatedVN36B {
protected:
    // The communication library's connection started afresh, certificates made for the run, the
    // server's certificate trusted, the server listening with the device attached and the driver's port on it.
    ::testing::AssertionResult start()
    {
        comm::connectionState() = comm::ConnectionState();
        certs = vn36bsim::TestCertificates::Get();
        if (!certs)
            return ::testing::AssertionFailure() << vn36bsim::TestCertificates::error().toStdString();
        platform::writeSetting(WinHttpDriver::kSettingsKey, "TrustedCertificates", certs->server().certificate,
                               platform::Hive::LocalMachine);
        server = std::make_unique<vn36bsim::VN36BHttpsServer>(certs->server());
        if (!server->isListening())
            return ::testing::AssertionFailure() << "the simulated VN36B's server does not listen";
        device.attach(*server);
        WinHttpDriver::SetPortForTests(server->port());
        return ::testing::AssertionSuccess();
    }
    // The connection opened over the VN36B as a network's Connect opens it (connection type 2 through the VN36B,
    // no proxy), logged in as the device's user, in domain 0x123456 (length 3) of the first entry.
    // Non-zero when open.
    static int openComm(CCommunication& connection)
    {
        CCommParameters* parameters = connection.get_comm_parameters();
        parameters->m_nConnectionType = 2;
        parameters->m_nNetworkInterface = 0;
        parameters->m_strProxyAddress.clear();
        return connection.OpenComm("", "localhost;admin=secret", 1, 0x123456, 3);
    }
    // The connection closed when open, then stop().
    void stop(CCommunication& connection)
    {
        if (comm::connectionState().open)
            connection.CloseComm(1);
        stop();
    }
    void stop()
    {
        ConnectionMgr::DestroyInstance();
        server.reset();
        WinHttpDriver::SetPortForTests(0);
        comm::connectionState() = comm::ConnectionState();
    }

    const vn36bsim::TestCertificates* certs = nullptr;
    vn36bsim::VN36BDevice device;
    std::unique_ptr<vn36bsim::VN36BHttpsServer> server;
};

} // namespace testsupport
