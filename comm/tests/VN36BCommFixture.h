#pragma once
// The communication object over a VN36B connection: the simulated controller behind its loopback
// HTTPS server, opened through OpenComm as the network's Connect does.
#include "CCommunication.h"
#include "CommState.h"

#include "Paths.h"
#include "SimulatedVN36B.h"
#include "Vireon36BErrorTable.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vn36bcommtest {

inline constexpr const char* kNode = "0a0b0c0d0e0f";
inline constexpr const char* kLogin = "localhost;admin=secret";

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

class VN36BCommTest : public ::testing::Test, protected testsupport::SimulatedVN36B {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        CCommParameters* p = comm.get_comm_parameters();
        p->m_nConnectionType = 2;
        p->m_nNetworkInterface = 0;
        p->m_strProxyAddress.clear();
        SetLastDriverError(0);
    }
    void TearDown() override
    {
        stop(comm);
    }

    // Opens in the network's domain 0x123456 of the given entry.
    int open(int domainIndex = 1, const QString& login = kLogin)
    {
        return comm.OpenComm("", login, domainIndex, 0x123456, 3);
    }
    CEchelonBusAddress to(const char* neuronId = kNode)
    {
        CEchelonBusAddress a;
        a.Make_LonBus_Address(neuronId);
        return a;
    }
    std::vector<QByteArray> bodies()
    {
        std::vector<QByteArray> all;
        device.inspect([&](vn36bsim::SimController& c) { all = c.bodies; });
        return all;
    }
    // The payload of the last request of that code the controller got; empty when none came.
    QByteArray lastPayload(int code)
    {
        const std::vector<QByteArray> all = bodies();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (std::uint8_t(it->at(0)) == code)
                return it->mid(10);
        return {};
    }
    std::size_t received() { return bodies().size(); }
    // The call fails with that driver error, and nothing of it reaches the controller.
    template <typename Call>
    ::testing::AssertionResult refusedBeforeSending(Call call, const char* error)
    {
        const std::size_t before = received();
        const int result = call();
        const QString last = comm.GetLastError_VN36B();
        const std::size_t sent = received() - before;
        if (result == 0 && last == QLatin1String(error) && sent == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "result " << result << ", error \"" << last.toStdString() << "\", "
                                             << sent << " request(s) sent";
    }
    static QString fileText(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    static QString trace() { return fileText(platform::logFilePath("LumetraTraceDump.txt")); }

    CCommunication comm;
};

} // namespace vn36bcommtest
