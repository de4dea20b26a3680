// VN36B driver: NV fetches per second through the loopback HTTPS simulator on 1 and 8 threads,
// encoding and decoding a full schedule set, and the same set from the tool's maps to the wire and
// back into the tool's maps.
#include "CCommunication.h"
#include "ConnectionMgr.h"
#include "Settings.h"
#include "TestCertificates.h"
#include "VN36BDevice.h"
#include "VN36BHttpsServer.h"
#include "Vireon36BEntryPoints.h"
#include "Vireon36BRequests.h"
#include "WinHttpDriver.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

const char* const kNode = "0a0b0c0d0e0f";

struct Site {
    Site()
    {
        platform::setSettingsFilePath(settings.filePath("registry.ini"));
        const vn36bsim::TestCertificates* certs = vn36bsim::TestCertificates::Get();
        if (!certs)
            return;
        platform::writeSetting(WinHttpDriver::kSettingsKey, "TrustedCertificates", certs->server().certificate,
                               platform::Hive::LocalMachine);
        server = std::make_unique<vn36bsim::VN36BHttpsServer>(certs->server());
        device.addNode(kNode, 1, 10).nvs[12] = QByteArray::fromHex("0a28");
        device.attach(*server);
        WinHttpDriver::SetPortForTests(server->port());
        open = Vireon36BOpenAdapter("127.0.0.1", "", "", "admin=secret");
        vn36b::SetText(address.szNeuronId, kNode);
        vn36b::SetText(address.szHost, "127.0.0.1");
    }
    ~Site()
    {
        ConnectionMgr::DestroyInstance();
        server.reset();
    }
    QTemporaryDir settings;
    vn36bsim::VN36BDevice device;
    std::unique_ptr<vn36bsim::VN36BHttpsServer> server;
    Vireon36BAddress address;
    bool open = false;
};

Site* site = nullptr;

void BM_NVFetchOverHttps(benchmark::State& state)
{
    if (!site || !site->open) {
        state.SkipWithError("no simulated VN36B");
        return;
    }
    for (auto _ : state) {
        Vireon36BNVFetchResp value;
        Vireon36BAnyMsg raw;
        if (!Vireon36BMsgNVFetch(12, site->address, &value, &raw))
            state.SkipWithError("fetch failed");
    }
    state.counters["requests_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NVFetchOverHttps)->Threads(1)->Threads(8)->UseRealTime();

Vireon36BScheduleConfig fullSet()
{
    Vireon36BScheduleConfig s;
    for (int i = 0; i < 16; ++i)
        s.globals.push_back(std::make_unique<Vireon36BGlobalSchedule>());
    for (int i = 0; i < 20; ++i)
        s.weeklies.push_back(std::make_unique<Vireon36BWeeklyConfig>());
    for (int i = 0; i < 50; ++i)
        s.holidays.push_back(std::make_unique<Vireon36BHolidayConfig>());
    for (int i = 0; i < 50; ++i)
        s.temporaries.push_back(std::make_unique<Vireon36BTemporaryConfig>());
    for (int i = 0; i < 500; ++i) {
        auto a = std::make_unique<Vireon36BSchedDeviceAssign>();
        vn36b::SetText(a->address.szNeuronId, kNode);
        s.assignments.push_back(std::move(a));
    }
    return s;
}

void BM_ScheduleSetEncodeDecode(benchmark::State& state)
{
    const Vireon36BScheduleConfig set = fullSet();
    for (auto _ : state) {
        int error = 0;
        const QByteArray wire = vn36b::EncodeScheduleSet(set, &error);
        Vireon36BScheduleConfig back;
        if (error || vn36b::DecodeScheduleSet(wire, &back) != 0)
            state.SkipWithError("schedule set did not round-trip");
        benchmark::DoNotOptimize(back.assignments.size());
    }
}
BENCHMARK(BM_ScheduleSetEncodeDecode);

struct ToolSchedules {
    CHolidayConfigMap holidays;
    CTemporaryConfigMap temporaries;
    CWeeklyConfigMap weeklies;
    CGlobalScheduleConfigMap globals;
    CScheduleAssignMap byName;
    CScheduleAssignKeyMap byKey;
};

ToolSchedules fullToolSet()
{
    ToolSchedules t;
    for (int i = 0; i < 50; ++i) {
        auto h = std::make_unique<CHolidayConfig>();
        h->nHolidayArrayIndex = i;
        h->szHolidayName = QStringLiteral("Holiday %1").arg(i);
        t.holidays[h->szHolidayName] = std::move(h);
        auto temporary = std::make_unique<CTemporaryConfig>();
        temporary->nTempArrayIndex = i;
        temporary->szTemporaryName = QStringLiteral("Temporary %1").arg(i);
        t.temporaries[temporary->szTemporaryName] = std::move(temporary);
    }
    for (int i = 0; i < 20; ++i) {
        auto w = std::make_unique<CWeeklyConfig>();
        w->WeeklyConfigArrayIndex = i;
        w->szWeeklyConfigName = QStringLiteral("Week %1").arg(i);
        w->Days[1].Events[0].nMode = 1;
        t.weeklies[w->szWeeklyConfigName] = std::move(w);
    }
    for (int i = 0; i < 16; ++i) {
        auto g = std::make_unique<CGlobalScheduleConfig>();
        g->nGlobalSchedID = i;
        g->szGlobalScheduleName = QStringLiteral("Global %1").arg(i);
        g->nGlobalSchedType = i % 3;
        g->WeeklyMap[0].nWeeklyArrayIndex = i % 20;
        CScheduleAssignList& entries = t.byName[g->szGlobalScheduleName];
        for (int a = i * 500 / 16; a < (i + 1) * 500 / 16; ++a) {
            auto entry = std::make_unique<CScheduleAssignInfo>();
            entry->ushDeviceID = 5;
            entry->ushSubnetID = 1;
            entry->ushNodeID = uint16_t(a % 127);
            entry->strNeuronID = kNode;
            entry->nGlobalScheduleID = i;
            entries.push_back(std::move(entry));
        }
        t.globals[g->szGlobalScheduleName] = std::move(g);
    }
    return t;
}

void BM_ScheduleSetFromToolMapsAndBack(benchmark::State& state)
{
    CCommunication comm;
    ToolSchedules tool = fullToolSet();
    for (auto _ : state) {
        Vireon36BScheduleConfig set;
        comm.FillHolidaySchedulesVector(tool.holidays, set.holidays, 1);
        comm.FillTemporarySchedulesVector(tool.temporaries, set.temporaries, 1);
        comm.FillWeeklySchedulesVector(tool.weeklies, set.weeklies, 1);
        comm.FillGlobalSchedulesVector(tool.globals, set.globals, 1);
        comm.FillSchedDeviceAssignVector(tool.byName, set.assignments, tool.byKey, 1);
        int error = 0;
        const QByteArray wire = vn36b::EncodeScheduleSet(set, &error);
        Vireon36BScheduleConfig back;
        if (error || vn36b::DecodeScheduleSet(wire, &back) != 0) {
            state.SkipWithError("schedule set did not round-trip");
            break;
        }
        ToolSchedules again;
        comm.FillHolidaySchedulesVector(again.holidays, back.holidays, 0);
        comm.FillTemporarySchedulesVector(again.temporaries, back.temporaries, 0);
        comm.FillWeeklySchedulesVector(again.weeklies, back.weeklies, 0);
        comm.FillGlobalSchedulesVector(again.globals, back.globals, 0);
        comm.FillSchedDeviceAssignVector(again.byName, back.assignments, again.byKey, 0);
        benchmark::DoNotOptimize(again.byKey.size());
    }
}
BENCHMARK(BM_ScheduleSetFromToolMapsAndBack);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Site s;
    site = &s;
    benchmark::RunSpecifiedBenchmarks();
    site = nullptr;
    benchmark::Shutdown();
    return 0;
}
