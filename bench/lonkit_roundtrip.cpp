// Request/response round trips through the kit to simulated devices: in-process, and over loopback
// UDP to a simulator on its own UDP port (the lonsim path), beside the floor of that path: a bare
// loopback UDP echo between two threads, a datagram of the kit's request size each way. The kit's
// UDP round trip should stay within 1.5 times the bare echo of the same run.
#include "DOROZERA32.h"
#include "LonKit.h"
#include "Settings.h"
#include "Simulator.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <thread>

namespace {

const char* kSite = "device AHU-1 type=1 neuron=0A0B0C0D0E0F domain=123456 subnet=1 node=10\n"
                    "  nv 12 nvoSpaceTemp 2 0A28\n";

void joinDomain()
{
    lonkit::withLocalInterface([](lonproto::Node& n) {
        const std::uint8_t entry[15] = {0x12, 0x34, 0x56, 0, 0, 0, 121, 0xF9, 3, 1, 2, 3, 4, 5, 6};
        n.domains[0] = lonproto::DomainEntry::fromBytes(entry);
    });
}

void roundTrips(benchmark::State& state)
{
    TLonAddress a;
    LonAddressInit(&a);
    std::snprintf(a.neuronId.szId, sizeof a.neuronId.szId, "0A.0B.0C.0D.0E.0F");
    a.nTxTimer = 1000;
    for (auto _ : state) {
        TLonMessage* m = LonNewNVFetchMsg(12);
        TLonNVFetchResp v;
        if (!LonMsgSend(m, &a) || !LonMsgRespIsNVFetch(m, &v))
            state.SkipWithError("no response");
        LonMsgFree(m);
    }
    state.counters["round_trips_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                                  benchmark::Counter::kIsRate);
}

void BM_InProcessRoundTrip(benchmark::State& state)
{
    lonkit::resetKit();
    lonproto::InProcessChannel channel;
    lonsim::Simulator sim(std::shared_ptr<lonproto::Link>(channel.createPort()));
    sim.loadSite(kSite);
    lonkit::useInProcessChannel(&channel);
    LonOpenLonTalkAdapter("test", "LON 1");
    joinDomain();
    roundTrips(state);
    LonCloseLonTalkAdapter("test");
    lonkit::useInProcessChannel(nullptr);
}
BENCHMARK(BM_InProcessRoundTrip);

void BM_UdpRoundTrip(benchmark::State& state)
{
    lonkit::resetKit();
    auto link = std::make_shared<lonproto::UdpLink>(lonproto::UdpEndpoint{"127.0.0.1", 0},
                                                    std::vector<lonproto::UdpEndpoint>{}, true);
    if (!link->open()) {
        state.SkipWithError("cannot bind");
        return;
    }
    lonsim::Simulator sim(link);
    sim.loadSite(kSite);
    QTemporaryDir settings; // the channel members go to a private settings file
    platform::setSettingsFilePath(settings.filePath("settings.ini"));
    platform::writeSetting(lonkit::kLinkSettingsKey, "Members", QString("127.0.0.1:%1").arg(link->localPort()),
                           platform::Hive::LocalMachine);
    LonOpenLonTalkAdapter("test", "RUDE COM1 38400 AUTOBAUD");
    joinDomain();
    roundTrips(state);
    LonCloseLonTalkAdapter("test");
    sim.setLink(nullptr);
    link->close();
    platform::setSettingsFilePath({});
}
BENCHMARK(BM_UdpRoundTrip)->UseRealTime();

// Two loopback UDP sockets: one thread sends and waits for the answer, the other sends back what
// it receives. What is left of a round trip once nothing but the two hand-overs remains.
void BM_BareUdpEcho(benchmark::State& state)
{
    auto bound = [](sockaddr_in& address) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return -1;
        return fd;
    };
    sockaddr_in clientAddress{}, echoAddress{};
    const int client = bound(clientAddress), echo = bound(echoAddress);
    if (client < 0 || echo < 0) {
        state.SkipWithError("cannot bind");
        return;
    }
    std::thread echoer([echo] {
        std::uint8_t buffer[2048];
        for (;;) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t n = ::recvfrom(echo, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (n <= 0)
                return; // the empty datagram that ends the run
            ::sendto(echo, buffer, size_t(n), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    });
    std::uint8_t request[40] = {1}, answer[2048];
    for (auto _ : state) {
        if (::sendto(client, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&echoAddress), sizeof echoAddress)
                != ssize_t(sizeof request)
            || ::recv(client, answer, sizeof answer, 0) != ssize_t(sizeof request))
            state.SkipWithError("no echo");
    }
    ::sendto(client, request, 0, 0, reinterpret_cast<sockaddr*>(&echoAddress), sizeof echoAddress);
    echoer.join();
    ::close(client);
    ::close(echo);
    state.counters["round_trips_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareUdpEcho)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
