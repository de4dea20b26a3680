#pragma once
// The driver against the simulated VN36B behind its loopback HTTPS server: certificates made for
// the run, the server's certificate trusted, the port pointed at the server.
#include "ConnectionMgr.h"
#include "ResponsePacket.h"
#include "Vireon36BErrorTable.h"
#include "WinHttpDriver.h"

#include "Settings.h"
#include "TestCertificates.h"
#include "VN36BHttpsServer.h"

#include <gtest/gtest.h>

#include <memory>

namespace vn36btest {

inline QByteArray request(std::uint8_t code, const QByteArray& payload = {})
{
    QByteArray r(10, '\0');
    r[0] = char(code);
    for (int i = 0; i < 4; ++i)
        r[6 + i] = char(std::uint32_t(payload.size()) >> (8 * i));
    return r + payload;
}

class VN36BTest : public ::testing::Test {
protected:
    static constexpr const char* kHost = "127.0.0.1";

    void SetUp() override
    {
        certs = vn36bsim::TestCertificates::Get();
        ASSERT_TRUE(certs) << vn36bsim::TestCertificates::error().toStdString();
        trust(certs->server().certificate);
    }
    void TearDown() override
    {
        ConnectionMgr::DestroyInstance();
        server.reset();
        WinHttpDriver::SetPortForTests(0);
    }
    vn36bsim::VN36BHttpsServer& serve(const vn36bsim::Identity& identity,
                                      QSsl::SslProtocol protocol = QSsl::TlsV1_2OrLater, bool demandCertificate = false)
    {
        server = std::make_unique<vn36bsim::VN36BHttpsServer>(identity, protocol, 0, demandCertificate);
        EXPECT_TRUE(server->isListening());
        WinHttpDriver::SetPortForTests(server->port());
        return *server;
    }
    static void trust(const QString& pemFile)
    {
        platform::writeSetting(WinHttpDriver::kSettingsKey, "TrustedCertificates", pemFile,
                               platform::Hive::LocalMachine);
    }
    ConnectionMgr& manager() { return *ConnectionMgr::GetCMInstance(); }
    int open(const QString& host = kHost, const QString& proxy = {})
    {
        return manager().VN36BOpenAdapter(host, proxy, {});
    }
    int send(std::uint8_t code, const QByteArray& payload, std::unique_ptr<ResponsePacket>* response,
             const QString& host = kHost)
    {
        QByteArray r = request(code, payload);
        return manager().VN36BSendMessage(host, &r, response);
    }

    const vn36bsim::TestCertificates* certs = nullptr;
    std::unique_ptr<vn36bsim::VN36BHttpsServer> server;
};

} // namespace vn36btest
