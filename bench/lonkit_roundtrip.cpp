// Request/response round trips through the kit to simulated devices: in-process, and over loopback
// UDP to a simulator on its own UDP port (the lonsim path).
#include "DOROZERA32.h"
#include "LonKit.h"
#include "Settings.h"
#include "Simulator.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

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

} // namespace

BENCHMARK_MAIN();
