#pragma once
// A simulated site behind the communication library and the kit on in-process channels, whose
// devices' answers pass through a mangler driven by the fuzz input: each packet a device sends is
// passed, dropped, sent twice, cut short, has a byte changed or its APDU replaced by the input's
// bytes. What the library makes of such answers is what a real device's faults or a hostile one
// could make it do. The input runs out into answers passed as they are, so that exchanges end.
#include "CCommunication.h"
#include "CommState.h"
#include "ZazaDariKit.h"

#include "Clock.h"
#include "LonKit.h"
#include "MessageBox.h"
#include "Network.h"
#include "Paths.h"
#include "Simulator.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace fuzzsite {

class MangledSite {
public:
    explicit MangledSite(const char* site) : m_site(site)
    {
        static QTemporaryDir logs;
        platform::setLogDirectory(logs.path());
        platform::setInstallDirectory(QStringLiteral(LUMETRA_FUZZ_BIN_DIR));
        platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDOK); });
        // Waits end at once: every answer is there before anyone waits for it.
        m_clock.setQuantum(1000000);
        comm::resetZazaDariBinding();
        comm::connectionState() = comm::ConnectionState();
        lonkit::resetKit();
        lonkit::useInProcessChannel(&m_kitSide);
        m_toKit = m_kitSide.createPort();
        m_toDevices = m_deviceSide.createPort();
        m_toKit->setReceiver([this](const lonproto::Bytes& packet) { m_toDevices->send(packet); });
        m_toDevices->setReceiver([this](const lonproto::Bytes& packet) { mangle(packet); });
        freshDevices();
        if (!m_comm.OpenComm("", "", 0, 0x123456, 3) || !m_comm.CreateLonChildWindow(nullptr))
            std::abort();
    }

    // The devices as the site file makes them, and the input that mangles what they send.
    void begin(const std::uint8_t* data, std::size_t size)
    {
        freshDevices();
        m_input = data;
        m_left = size;
    }
    void end() { m_left = 0; }

    CCommunication& comm() { return m_comm; }
    // The devices of this run (made afresh by begin), to give them what a hostile device holds.
    lonsim::Simulator& simulator() { return *m_simulator; }
    CEchelonBusAddress to(const char* neuronId)
    {
        CEchelonBusAddress a;
        a.Make_LonBus_Address(neuronId);
        return a;
    }

private:
    void freshDevices()
    {
        if (m_simulator)
            m_simulator->setLink(nullptr);
        m_simulator = std::make_unique<lonsim::Simulator>();
        m_simulator->setLink(std::shared_ptr<lonproto::Link>(m_deviceSide.createPort()));
        if (!m_simulator->loadSite(m_site))
            std::abort();
    }

    std::uint8_t next()
    {
        if (!m_left)
            return 0;
        --m_left;
        return *m_input++;
    }

    void mangle(lonproto::Bytes packet)
    {
        switch (m_left ? next() % 8 : 0) {
        case 1: // lost
            return;
        case 2:
            m_toKit->send(packet);
            break;
        case 3:
            packet.resize(packet.empty() ? 0 : next() % packet.size());
            break;
        case 4:
        case 5:
            if (!packet.empty())
                packet[next() % packet.size()] ^= std::uint8_t(next() | 1);
            break;
        case 6:
        case 7:
            if (std::optional<lonproto::Packet> decoded = lonproto::decode(packet)) {
                decoded->apdu.assign(next() % 48, 0);
                for (std::uint8_t& b : decoded->apdu)
                    b = next();
                packet = lonproto::encode(*decoded);
            }
            break;
        default:
            break;
        }
        m_toKit->send(packet);
    }

    const char* m_site;
    platform::VirtualClock m_clock;
    lonproto::InProcessChannel m_kitSide, m_deviceSide;
    std::unique_ptr<lonproto::Link> m_toKit, m_toDevices;
    std::unique_ptr<lonsim::Simulator> m_simulator;
    CCommunication m_comm;
    const std::uint8_t* m_input = nullptr;
    std::size_t m_left = 0;
};

} // namespace fuzzsite
