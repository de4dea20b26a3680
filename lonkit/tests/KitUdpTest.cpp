// The kit and the lonsim program on a CN/IP channel over loopback UDP, and what a protocol analyser
// makes of that traffic.
#include "DOROZERA32.h"
#include "KitReply.h"
#include "LonKit.h"
#include "Simulator.h"

#include "Clock.h"
#include "LonsimProcess.h"
#include "PatientClock.h"
#include "Settings.h"
#include "TestSupport.h"
#include "UdpPort.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <signal.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <fstream>
#include <string>
#include <future>
#include <optional>
#include <thread>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// Waits until the process has stopped (a stop signal takes effect some time after it was sent).
// Waits until the process printed text on either stream.
bool waitForOutput(QProcess& p, const QString& text, int ms, QString* seen)
{
    if (!p.waitForStarted(5000))
        return false;
    p.setProcessChannelMode(QProcess::MergedChannels);
    for (int waited = 0; waited < ms; waited += 50) {
        *seen += QString::fromLocal8Bit(p.readAll());
        if (seen->contains(text))
            return true;
        if (p.state() != QProcess::Running)
            return false;
        p.waitForReadyRead(50);
    }
    return false;
}

// The last packet count the capture engine reported ("Packets: N"), 0 before any.
int capturedCount(const QString& output)
{
    const int at = output.lastIndexOf("Packets: ");
    if (at < 0)
        return 0;
    int n = 0;
    for (int i = at + 9; i < output.size() && output[i].isDigit(); ++i)
        n = n * 10 + output[i].digitValue();
    return n;
}

// Sends probes to port until the capture counts one; false when it never does.
bool probeCapture(QProcess& capture, int port, QString* seen)
{
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    bool counted = false;
    for (int attempt = 0; attempt < 100 && !counted && capture.state() == QProcess::Running; ++attempt) {
        const char probe[] = "probe";
        ::sendto(s, probe, sizeof probe, 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
        capture.waitForReadyRead(100);
        *seen += QString::fromLocal8Bit(capture.readAll());
        counted = capturedCount(*seen) > 0;
    }
    ::close(s);
    return counted;
}

// A capture file (raw IPv4 link type) of CN/IP frames from 127.0.0.1:40000 to :1628 and back.
void writeCapture(const std::string& path, const std::vector<std::pair<bool, lonproto::Bytes>>& packets)
{
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    u32(0xA1B2C3D4);
    u16(2);
    u16(4);
    u32(0);
    u32(0);
    u32(65535);
    u32(101);
    std::uint32_t seq = 0;
    for (const auto& [toDevice, lon] : packets) {
        ++seq;
        const lonproto::Bytes frame = lonproto::encodeCnIp(lon, 1, seq, seq);
        const std::uint16_t udpLength = static_cast<std::uint16_t>(8 + frame.size());
        const std::uint16_t ipLength = static_cast<std::uint16_t>(20 + udpLength);
        lonproto::Bytes ip{0x45, 0, static_cast<std::uint8_t>(ipLength >> 8), static_cast<std::uint8_t>(ipLength), 0, 0, 0x40, 0,
                           64, 17, 0, 0, 127, 0, 0, 1, 127, 0, 0, 1};
        const std::uint16_t from = toDevice ? 40000 : 1628, to = toDevice ? 1628 : 40000;
        lonproto::Bytes udp{static_cast<std::uint8_t>(from >> 8), static_cast<std::uint8_t>(from),
                            static_cast<std::uint8_t>(to >> 8), static_cast<std::uint8_t>(to),
                            static_cast<std::uint8_t>(udpLength >> 8), static_cast<std::uint8_t>(udpLength), 0, 0};
        u32(seq);
        u32(0);
        u32(ipLength);
        u32(ipLength);
        out.write(reinterpret_cast<const char*>(ip.data()), 20);
        out.write(reinterpret_cast<const char*>(udp.data()), 8);
        out.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
    }
}

class UdpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lonkit::resetKit();
        const QString site = dir.file("site.site");
        std::ofstream(site.toStdString()) << siteText();
        QString seen;
        ASSERT_TRUE(simulator.Start(site, dir.path(), &seen)) << seen.toStdString();
        port = simulator.Port();
        platform::writeSetting(lonkit::kLinkSettingsKey, "Members", QString("127.0.0.1:%1").arg(port),
                               platform::Hive::LocalMachine);
        ASSERT_EQ(LonOpenLonTalkAdapter("test", "RUDE COM1 38400 AUTOBAUD"), 1);
        lonkit::withLocalInterface([](lonproto::Node& n) {
            const std::uint8_t entry[15] = {0x12, 0x34, 0x56, 0, 0, 0, 121, 0xF9, 3, 1, 2, 3, 4, 5, 6};
            n.domains[0] = lonproto::DomainEntry::fromBytes(entry);
        });
    }
    void TearDown() override
    {
        LonCloseLonTalkAdapter("test");
        lonkit::resetKit();
        simulator.Stop();
    }

    virtual std::string siteText() const
    {
        return "device AHU-1 type=1 neuron=0A0B0C0D0E0F domain=123456 subnet=1 node=10\n"
               "  nv 12 nvoSpaceTemp 2 0A28\n";
    }

    // Real time, but not while the simulator, left unscheduled by a loaded machine, may still answer:
    // for the cases that count on its answers.
    testsupport::PatientClock patientClock()
    {
        return testsupport::PatientClock(
            [this] { return lonkit::answerAwaited() && simulator.Behind(); });
    }

    // A short exchange: query status, update then query domain, NV fetch; each request once.
    void exchange()
    {
        const testsupport::PatientClock patient = patientClock();
        TLonAddress a;
        LonAddressInit(&a);
        std::snprintf(a.neuronId.szId, sizeof a.neuronId.szId, "0A.0B.0C.0D.0E.0F");
        a.nRetry = 3;
        a.nTxTimer = 500;

        TLonMessage* q = LonNewQueryStatusMsg();
        ASSERT_EQ(LonMsgSend(q, &a), 1);
        TLonStatus s;
        ASSERT_EQ(LonMsgRespIsQueryStatus(q, &s), 1);
        EXPECT_EQ(s.nNodeState, 4);
        LonMsgFree(q);

        TLonUpdateDomainMsg u;
        LonUpdateDomainMsgInit(&u);
        u.nIndex = 1;
        u.abId[0] = 0x2C;
        u.nLength = 1;
        u.nSubnet = 7;
        u.nNode = 0x80 | 33;
        TLonMessage* m = LonNewUpdateDomainMsg(&u);
        ASSERT_EQ(LonMsgSend(m, &a), 1);
        LonMsgFree(m);
        m = LonNewQueryDomainMsg(1);
        ASSERT_EQ(LonMsgSend(m, &a), 1);
        TLonDomainEntry e;
        ASSERT_EQ(LonMsgRespIsQueryDomain(m, &e), 1);
        EXPECT_EQ(e.abEntry[0], 0x2C);
        EXPECT_EQ(e.abEntry[6], 7);
        LonMsgFree(m);

        m = LonNewNVFetchMsg(12);
        ASSERT_EQ(LonMsgSend(m, &a), 1);
        TLonNVFetchResp v;
        ASSERT_EQ(LonMsgRespIsNVFetch(m, &v), 1);
        EXPECT_EQ(v.nLength, 2);
        EXPECT_EQ(v.abValue[1], 0x28);
        LonMsgFree(m);
    }

    testsupport::TempDir dir;
    testsupport::LonsimProcess simulator;
    int port = 0;
};

// An unconfigured node and one whose NV table ends at 1, so that its first alias is index 2.
class UdpNodeTest : public UdpTest {
protected:
    std::string siteText() const override
    {
        return "device FRESH type=0 neuron=010203040501\n"
               "device NVS type=0 neuron=0D0D0D0D0D0D domain=123456 subnet=1 node=40\n"
               "  nv 0 nviInUse 2\n  nv 1 nvoAlarm 1 5A\n";
    }
};

} // namespace

TEST_F(UdpTest, RequestsReachTheSimulatorProgram) { exchange(); }

TEST_F(UdpNodeTest, NodeModesWinkAndNvIndexesAreAnsweredAsOnTheInProcessChannel)
{
    const testsupport::PatientClock patient = patientClock();
    constexpr const char* kFresh = "01.02.03.04.05.01";
    constexpr const char* kNvs = "0D.0D.0D.0D.0D.0D";
    struct Case {
        const char* node;
        const char* request;
        const char* answer;
        int stateAfter; // -1: not asked
    };
    const Case cases[] = {
        {kNvs, "6C00", "", 0x0C},   {kNvs, "6C01", "", 0x04}, {kFresh, "6C0304", "2C", 0x0C},
        {kNvs, "70", "10", -1},     {kNvs, "6802", "283FFF0FFFFFFF", -1},
        {kNvs, "73FF0001", "33FF00015A", -1},
    };
    for (const Case& c : cases) {
        TLonAddress a = kittest::neuronIdAddress(c.node);
        a.nRetry = 1;
        a.nTxTimer = 200; // real time: what goes unanswered costs two of these
        EXPECT_EQ(kittest::reply(c.request, a), c.answer) << c.request;
        if (c.stateAfter >= 0) {
            a.nTxTimer = 2000;
            const std::string status = kittest::reply("51", a);
            ASSERT_EQ(status.size(), 32u) << c.request;
            const lonproto::Bytes state{std::uint8_t(c.stateAfter)};
            EXPECT_EQ(status.substr(2 + 2 * 11, 2), lonproto::hex(state)) << "node state after " << c.request;
        }
    }
}

// The device's program left unscheduled (stopped) while a request waits for it, as a loaded machine
// may leave it for longer than the request's timers: on real time the caller gives up and the answer
// comes to nobody; on the patient clock the caller waits for it, no longer than the clock's limit. The
// open's status question to the channel is owed an answer as a request to a node is.
TEST_F(UdpTest, AnAnswerLaterThanTheTimersIsLostOnRealTimeAndTakenOnThePatientClock)
{
    const struct {
        const char* clock;
        int limitMs;           // of the patient clock; 0: real time
        bool resumeWhileAsked; // the device resumes while the caller still waits, long after its timers
        bool answered;
    } cases[] = {
        {"real time", 0, false, false},
        {"patient clock", 60000, true, true},
        {"patient clock past its limit", 50, false, false},
    };
    const struct {
        const char* question;
        std::function<bool()> ask; // whether its answer was taken
    } questions[] = {
        {"NV fetch",
         [] {
             TLonAddress a = kittest::neuronIdAddress("0A.0B.0C.0D.0E.0F");
             a.nRetry = 1;
             a.nTxTimer = 100;
             TLonMessage* m = LonNewNVFetchMsg(12);
             const bool sent = LonMsgSend(m, &a) == 1;
             TLonNVFetchResp v{};
             const bool answered = sent && LonMsgRespIsNVFetch(m, &v) == 1 && v.abValue[1] == 0x28;
             LonMsgFree(m);
             return answered;
         }},
        {"status question of the open",
         [] {
             LonCloseLonTalkAdapter("test");
             platform::writeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", "100", platform::Hive::LocalMachine);
             const bool opened = LonOpenLonTalkAdapter("test", "RUDE COM1 38400 AUTOBAUD") == 1;
             platform::removeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", platform::Hive::LocalMachine);
             return opened;
         }},
    };
    const auto device = pid_t(simulator.ProcessId());
    for (const auto& q : questions) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(q.question) + " on " + c.clock);
            std::optional<testsupport::PatientClock> clock;
            if (c.limitMs)
                clock.emplace([] { return lonkit::answerAwaited(); }, c.limitMs);
            ASSERT_TRUE(testsupport::stopProcess(device));
            std::thread resume([&] {
                using namespace std::chrono;
                for (const auto until = steady_clock::now() + 10s; !lonkit::answerAwaited() && steady_clock::now() < until;)
                    std::this_thread::sleep_for(1ms);
                const auto asked = steady_clock::now();
                while (lonkit::answerAwaited() && (!c.resumeWhileAsked || steady_clock::now() - asked < 500ms))
                    std::this_thread::sleep_for(1ms);
                ::kill(device, SIGCONT);
            });
            EXPECT_EQ(q.ask(), c.answered);
            resume.join();
            EXPECT_FALSE(lonkit::answerAwaited());
        }
    }
}

TEST_F(UdpTest, CapturedTrafficDecodesAsCnIpCarryingLon)
{
    const QString tshark = QStandardPaths::findExecutable("tshark");
    if (tshark.isEmpty())
        GTEST_SKIP() << "tshark is not installed";
    const QString capture = dir.file("exchange.pcap");
    // The analyser's capture engine starts in a moment, where tshark itself takes many seconds and
    // reports "Capturing on" before its capture really runs. Probes to a port nobody listens on show
    // when packets are being taken; only the exchange's port is decoded afterwards.
    const QString dumpcap = QStandardPaths::findExecutable("dumpcap");
    const testsupport::SilentUdpPort silent;
    const int probePort = silent.port();
    QProcess analyser;
    bool live = false;
    QString seen;
    if (!dumpcap.isEmpty()) {
        analyser.setProcessChannelMode(QProcess::MergedChannels);
        analyser.start(dumpcap, {"-i", "lo", "-f", QString("udp port %1 or udp port %2").arg(port).arg(probePort), "-w",
                                 capture});
        live = waitForOutput(analyser, "File:", 10000, &seen) && probeCapture(analyser, probePort, &seen);
    }
    if (live) {
        const int probes = capturedCount(seen);
        exchange();
        // Eight packets of the exchange on top of the probes.
        for (int waited = 0; waited < 5000 && capturedCount(seen) < probes + 8; waited += 50) {
            analyser.waitForReadyRead(50);
            seen += QString::fromLocal8Bit(analyser.readAll());
        }
        EXPECT_GE(capturedCount(seen), probes + 8) << seen.toStdString();
    }
    if (analyser.state() != QProcess::NotRunning) {
        analyser.terminate();
        analyser.waitForFinished(10000);
    }

    // The fields of every packet to or from the channel's port, decoded as CN/IP.
    auto decodeCapture = [&](int channelPort) {
        QProcess reader;
        reader.start(tshark, {"-r", capture, "-Y", QString("udp.port == %1").arg(channelPort), "-d",
                              QString("udp.port==%1,cnip").arg(channelPort), "-T", "fields", "-E", "separator=,",
                              "-e", "cnip.type", "-e", "cnip.pf", "-e", "lon.srcnet", "-e", "lon.srcnode", "-e",
                              "lon.dstnet", "-e", "lon.dstnode", "-e", "lon.uid", "-e", "lon.nd", "-e", "lon.nm", "-e",
                              "lon.code", "-e", "_ws.malformed"});
        EXPECT_TRUE(reader.waitForFinished(60000));
        return QString::fromLocal8Bit(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    };
    QStringList lines;
    if (live)
        lines = decodeCapture(port);
    // CN/IP data packets carrying ISO/IEC 14908-1; requests go from 121/121 to the Neuron ID, responses
    // come back from 1/10 to 121/121; nothing malformed (the last column).
    const QStringList expected = {
        "0x01,0,0x79,0x79,0x00,,0a0b0c0d0e0f,0x51,,0x51,",
        "0x01,0,0x01,0x0a,0x79,0x79,,,,0x31,",
        "0x01,0,0x79,0x79,0x00,,0a0b0c0d0e0f,,0x63,0x63,",
        "0x01,0,0x01,0x0a,0x79,0x79,,,,0x23,",
        "0x01,0,0x79,0x79,0x00,,0a0b0c0d0e0f,,0x6a,0x6a,",
        "0x01,0,0x01,0x0a,0x79,0x79,,,,0x2a,",
        "0x01,0,0x79,0x79,0x00,,0a0b0c0d0e0f,,0x73,0x73,",
        "0x01,0,0x01,0x0a,0x79,0x79,,,,0x33,",
    };
    if (!live) {
        // No capture on loopback here (no capture engine or no permission): check the decoding on
        // the same exchange carried in-process and written as a capture file instead.
        LonCloseLonTalkAdapter("test");
        lonproto::InProcessChannel channel;
        auto tap = channel.createPort(); // first port: hears each packet before anyone answers it
        lonsim::Simulator sim(std::shared_ptr<lonproto::Link>(channel.createPort()));
        ASSERT_TRUE(sim.loadSite("device AHU-1 type=1 neuron=0A0B0C0D0E0F domain=123456 subnet=1 node=10\n"
                                 "  nv 12 nvoSpaceTemp 2 0A28\n"));
        std::vector<std::pair<bool, lonproto::Bytes>> packets;
        tap->setReceiver([&](const lonproto::Bytes& b) {
            auto p = lonproto::decode(b);
            packets.emplace_back(p && p->srcSubnet == 121, b);
        });
        lonkit::useInProcessChannel(&channel);
        ASSERT_EQ(LonOpenLonTalkAdapter("test", "RUDE COM1 38400 AUTOBAUD"), 1);
        exchange();
        LonCloseLonTalkAdapter("test");
        lonkit::useInProcessChannel(nullptr);
        writeCapture(capture.toStdString(), packets);
        if (::getenv("LONKIT_REQUIRE_CAPTURE"))
            ADD_FAILURE() << "no live capture on loopback: " << seen.toStdString();
        lines = decodeCapture(1628);
    }
    EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());
}

// The open asks the channel's members for their status first: nobody on the port, no link.
TEST(KitUdpOpen, AChannelThatDoesNotAnswerIsNotOpened)
{
    lonkit::resetKit();
    const testsupport::SilentUdpPort silent;
    const int port = silent.port();
    const QString members = QString("127.0.0.1:%1").arg(port);
    platform::writeSetting(lonkit::kLinkSettingsKey, "Members", members, platform::Hive::LocalMachine);
    // Nor is a default channel taken for an adapter nobody named.
    EXPECT_EQ(LonOpenLonTalkAdapter("test", ""), 0);
    char unnamed[256] = {};
    LonGetLastErrorString(unnamed, sizeof unnamed);
    EXPECT_STREQ(unnamed, "No adapter was named to open");
    const struct {
        const char* probe;
        int opened;
    } cases[] = {{"300", 0}, {"0", 1}};
    for (const auto& c : cases) {
        platform::writeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", c.probe, platform::Hive::LocalMachine);
        EXPECT_EQ(LonOpenLonTalkAdapter("test", "LON 1"), c.opened) << c.probe;
        char error[256] = {};
        LonGetLastErrorString(error, sizeof error);
        if (!c.opened) {
            EXPECT_EQ(std::string(error),
                      "No answer from the LON channel at " + members.toStdString() +
                          " within 300 ms; for a router that does not answer the status question, set the LON "
                          "link's probe time-out (\"ProbeTimeout\") to 0");
        }
        LonCloseLonTalkAdapter("test");
    }
    platform::removeSetting(lonkit::kLinkSettingsKey, "ProbeTimeout", platform::Hive::LocalMachine);
    lonkit::resetKit();
}

// Callers on two threads at once: whichever of them reads the socket while it waits, every answer
// reaches the request it answers, and none is left for the time-out.
TEST(KitUdpCallers, RequestsOfTwoThreadsAtOnceEachGetTheirAnswer)
{
    lonkit::resetKit();
    auto link = std::make_shared<lonproto::UdpLink>(lonproto::UdpEndpoint{"127.0.0.1", 0},
                                                    std::vector<lonproto::UdpEndpoint>{}, true);
    ASSERT_TRUE(link->open());
    lonsim::Simulator sim(link);
    ASSERT_TRUE(sim.loadSite("device AHU-1 type=1 neuron=0A0B0C0D0E0F domain=123456 subnet=1 node=10\n"
                             "  nv 12 nvoSpaceTemp 2 0A28\n"
                             "device AHU-2 type=1 neuron=0A0B0C0D0E10 domain=123456 subnet=1 node=11\n"
                             "  nv 12 nvoSpaceTemp 2 0B29\n"));
    platform::writeSetting(lonkit::kLinkSettingsKey, "Members", QString("127.0.0.1:%1").arg(link->localPort()),
                           platform::Hive::LocalMachine);
    ASSERT_EQ(LonOpenLonTalkAdapter("test", "RUDE COM1 38400 AUTOBAUD"), 1);
    lonkit::withLocalInterface([](lonproto::Node& n) {
        const std::uint8_t entry[15] = {0x12, 0x34, 0x56, 0, 0, 0, 121, 0xF9, 3, 1, 2, 3, 4, 5, 6};
        n.domains[0] = lonproto::DomainEntry::fromBytes(entry);
    });
    constexpr int kRequests = 200;
    const auto fetches = [](const char* neuronId, std::uint8_t expected, int* answered) {
        TLonAddress a;
        LonAddressInit(&a);
        std::snprintf(a.neuronId.szId, sizeof a.neuronId.szId, "%s", neuronId);
        a.nRetry = 0; // an answer left unread would end the request, not a retry
        a.nTxTimer = 5000;
        for (int i = 0; i < kRequests; ++i) {
            TLonMessage* m = LonNewNVFetchMsg(12);
            TLonNVFetchResp v;
            if (LonMsgSend(m, &a) == 1 && LonMsgRespIsNVFetch(m, &v) == 1 && v.abValue[1] == expected)
                ++*answered;
            LonMsgFree(m);
        }
    };
    int first = 0, second = 0;
    std::thread other(fetches, "0A.0B.0C.0D.0E.10", std::uint8_t(0x29), &second);
    fetches("0A.0B.0C.0D.0E.0F", 0x28, &first);
    other.join();
    EXPECT_EQ(first, kRequests);
    EXPECT_EQ(second, kRequests);
    LonCloseLonTalkAdapter("test");
    sim.setLink(nullptr);
    link->close();
    lonkit::resetKit();
}

// The link of a caller who reads its own answers: what comes when nobody waits, or after a caller
// stopped reading, still reaches the receiver through the link's own thread.
TEST(KitUdpCallers, WhatArrivesWhileNoCallerReadsReachesTheReceiver)
{
    lonproto::UdpLink peer(lonproto::UdpEndpoint{"127.0.0.1", 0}, {}, true);
    ASSERT_TRUE(peer.open());
    lonproto::UdpLink link(lonproto::UdpEndpoint{"127.0.0.1", 0},
                           {lonproto::UdpEndpoint{"127.0.0.1", peer.localPort()}}, false, true);
    ASSERT_TRUE(link.open());
    // The peer answers every packet with the same bytes.
    peer.setReceiver([&peer](const lonproto::Bytes& packet) { peer.send(packet); });
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<lonproto::Bytes> heard;
    link.setReceiver([&](const lonproto::Bytes& packet) {
        std::lock_guard lock(mutex);
        heard.push_back(packet);
        arrived.notify_all();
    });
    const auto hears = [&](std::size_t count) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(10), [&] { return heard.size() >= count; });
    };
    // Sent on its own: the answer comes to the link's thread.
    link.send({1});
    ASSERT_TRUE(hears(1));
    // A caller that waits for its answer ...
    link.sendAndAwait({2}, std::chrono::milliseconds(3), [&] {
        std::lock_guard lock(mutex);
        return heard.size() >= 2;
    });
    ASSERT_TRUE(hears(2));
    // ... and one that stops reading at once: its answer comes after, to the link's thread.
    link.sendAndAwait({3}, std::chrono::milliseconds(3), [] { return true; });
    ASSERT_TRUE(hears(3));
    EXPECT_EQ(heard, (std::vector<lonproto::Bytes>{{1}, {2}, {3}}));
    link.setReceiver(nullptr);
    peer.setReceiver(nullptr);
}

namespace {

// A bare loopback socket: what a stranger on the network, or a member answering by hand, sends.
class RawUdp {
public:
    RawUdp()
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            m_port = ntohs(a.sin_port);
    }
    ~RawUdp() { ::close(m_socket); }
    std::uint16_t port() const { return m_port; }
    void sendTo(std::uint16_t port, const lonproto::Bytes& frame) const
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        ::sendto(m_socket, frame.data(), frame.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    // The next datagram, waiting for it.
    lonproto::Bytes receive() const
    {
        std::uint8_t buffer[2048];
        const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        return n > 0 ? lonproto::Bytes(buffer, buffer + n) : lonproto::Bytes{};
    }
    bool hasWaiting() const
    {
        std::uint8_t byte;
        return ::recv(m_socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) >= 0;
    }

private:
    int m_socket = -1;
    std::uint16_t m_port = 0;
};

} // namespace

// The kit's link hears its channel's members only: a stranger's data packet reaches no receiver,
// its status question goes unanswered, and its status answer does not pass for the channel's.
TEST(KitUdpMembers, AStrangersDatagramsAreDroppedUnread)
{
    RawUdp member, stranger;
    lonproto::UdpLink link(lonproto::UdpEndpoint{"127.0.0.1", 0}, {lonproto::UdpEndpoint{"127.0.0.1", member.port()}},
                           false, true);
    ASSERT_TRUE(link.open());
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<lonproto::Bytes> heard;
    link.setReceiver([&](const lonproto::Bytes& packet) {
        std::lock_guard lock(mutex);
        heard.push_back(packet);
        arrived.notify_all();
    });

    // Data: the stranger's comes first, the member's after it; only the member's is heard.
    stranger.sendTo(link.localPort(), lonproto::encodeCnIp({0x66}, 1, 1, 0));
    member.sendTo(link.localPort(), lonproto::encodeCnIp({0x11}, 1, 1, 0));
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(10), [&] { return !heard.empty(); }));
        EXPECT_EQ(heard, (std::vector<lonproto::Bytes>{{0x11}}));
    }

    // The status question: the link answers the member, never the stranger. The member asks after
    // the stranger, so once the member has its answer, one to the stranger would be there already.
    stranger.sendTo(link.localPort(), lonproto::encodeCnIpControl(lonproto::kCnIpStatusRequest, 1, 7, 0));
    member.sendTo(link.localPort(), lonproto::encodeCnIpControl(lonproto::kCnIpStatusRequest, 1, 8, 0));
    const lonproto::Bytes answer = member.receive();
    ASSERT_EQ(answer.size(), lonproto::kCnIpHeaderSize);
    EXPECT_EQ(answer[3], lonproto::kCnIpStatusResponse);
    EXPECT_FALSE(stranger.hasWaiting());

    // The status answer: the link asks; a stranger answers at once, the member does not.
    auto probed = std::async(std::launch::async, [&] { return link.probe(300); });
    ASSERT_EQ(member.receive()[3], lonproto::kCnIpStatusRequest);
    stranger.sendTo(link.localPort(), lonproto::encodeCnIpControl(lonproto::kCnIpStatusResponse, 1, 9, 0));
    EXPECT_FALSE(probed.get());
    EXPECT_EQ(link.strangerPackets(), 3u);
    link.setReceiver(nullptr);
}
