// The simulated VAV II: chosen by its type, its box data following the manual override and the
// platform clock, the start-up mode, the re-zero after a field calibration is written, and its air
// flow on a live site.
#include "Simulator.h"
#include "Vav2Device.h"

#include "Clock.h"

#include <gtest/gtest.h>

#include <set>

using namespace lonsim;
using lonproto::Bytes;

namespace {

// Both devices load through the simulator, which picks the class by type; AHU is there to show
// that another type stays a plain Device. File 0 is long enough, at 168 bytes, to hold the field
// calibration at 154 to 165, and starts out as zeros.
const char* kSite = R"(
device VAV type=3 neuron=000000000031 domain=123456 subnet=1 node=31
  memfile 0 168
device AHU type=1 neuron=000000000032 domain=123456 subnet=1 node=32
)";

// Loads the site afresh for each test and talks to the VAV through process, as the network would:
// Update, Fetch and WriteMemory build the request's APDU and read the reply directly. What the
// network cannot set, such as the damper's closing time, the tests set on the device itself. The
// members are in this order so that the clock exists before the simulator and outlives it; vav
// points to a device the simulator owns.
class Vav2DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(simulator.loadSite(kSite, &error)) << error;
        vav = dynamic_cast<Vav2Device*>(simulator.device("VAV"));
        ASSERT_NE(vav, nullptr) << "type 3 is the VAV II's model";
    }
    // An NV update as the network sends one, to the NV's own selector.
    void Update(const char* nv, const Bytes& value)
    {
        const lonproto::NvEntry* entry = vav->nvByName(nv);
        ASSERT_NE(entry, nullptr) << nv;
        lonproto::Packet in;
        // An NV update carries the selector instead of the index: the first byte is 0x80 with the
        // selector's upper six bits, the second its lower eight. An unbound NV of index 42 has
        // selector 0x3FD5 and so gets the bytes BF D5.
        in.apdu = {std::uint8_t(0x80 | (entry->selector() >> 8)), std::uint8_t(entry->selector())};
        in.apdu.insert(in.apdu.end(), value.begin(), value.end());
        vav->process(in);
    }
    Bytes Fetch(const char* nv)
    {
        lonproto::Packet in;
        in.apdu = {lonproto::code::kNvFetch, std::uint8_t(vav->nvByName(nv)->index)};
        const std::optional<Bytes> reply = vav->process(in);
        // The first two reply bytes are the code and the index. A missing or short reply gives
        // empty bytes, on which the tests' at(1) throws instead of reading past the end.
        return reply && reply->size() > 2 ? Bytes(reply->begin() + 2, reply->end()) : Bytes{};
    }
    // Bytes into memory at an address, as a memory write brings them.
    bool WriteMemory(int address, const Bytes& data)
    {
        lonproto::Packet in;
        // The address goes high byte first, and the length has a single byte, so one call can
        // carry at most 255 bytes.
        in.apdu = {lonproto::code::kWriteMemory, 0, std::uint8_t(address >> 8), std::uint8_t(address),
                   std::uint8_t(data.size()), 0};
        in.apdu.insert(in.apdu.end(), data.begin(), data.end());
        const std::optional<Bytes> reply = vav->process(in);
        return reply && !reply->empty() && (*reply)[0] == lonproto::code::success(lonproto::code::kWriteMemory);
    }
    // The correction is the upper four bits of its file word, hence the shift by 12.
    int ZeroCorrection() { return vav->fileWordOf("nciFlowVoltOffsetS12", "ZeroFlowCorrection").value_or(-1) >> 12; }

    platform::VirtualClock clock;
    Simulator simulator;
    Vav2Device* vav = nullptr;
};

TEST_F(Vav2DeviceTest, OtherTypesStayPlainDevices)
{
    EXPECT_EQ(dynamic_cast<Vav2Device*>(simulator.device("AHU")), nullptr);
    EXPECT_EQ(simulator.device("AHU")->type, 1);
    EXPECT_EQ(vav->type, 3);
    EXPECT_EQ(vav->nvByName("nvoData")->index, 42);
}

TEST_F(Vav2DeviceTest, TheOverrideDrivesModeDamperAndFlow)
{
    // The damper position counts in half percents. These two values are what automatic control
    // shows, and what must come back once an override ends.
    ASSERT_TRUE(vav->setByte("nvoData", "DamperPos", 80)); // 40 %
    ASSERT_TRUE(vav->setWord("nvoData", "BoxFlow", 150));
    vav->damperCloseMilliseconds = 4000;
    EXPECT_EQ(Fetch("nvoData").at(1), 2) << "automatic: in Cool";

    // The steps build on each other, each starting from the state and the time the one before it
    // left. The damper closes from 80 in 4000 ms: after 2000 ms it is at 40, and 3000 ms later,
    // past the end, it stays at 0. Sending the same override again does not start it over from 80,
    // which would leave 20 there. In the last step the manual flow is still 0x012C, 300, but with
    // the state back at 0 it no longer counts.
    const struct {
        const char* what;
        Bytes override;  // ManualState, ManualFlow
        int advance;     // ms before the fetch
        int mode, damper, flow;
    } steps[] = {
        {"position control", {5, 0, 0, 0, 0}, 0, 9, 80, 150},
        {"half-way closed", {5, 0, 0, 0, 0}, 2000, 9, 40, 150},
        {"closed", {5, 0, 0, 0, 0}, 3000, 9, 0, 150},
        {"automatic again", {0, 0, 0, 0, 0}, 0, 2, 80, 150},
        {"flow held", {2, 0x01, 0x2C, 0, 0}, 0, 10, 80, 300},
        {"back from the flow", {0, 0x01, 0x2C, 0, 0}, 0, 2, 80, 150},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        Update("nviManOverride", s.override);
        clock.advance(s.advance);
        const Bytes data = Fetch("nvoData");
        // Stops here on a short reply, since the checks below index into the data.
        ASSERT_EQ(data.size(), 31u);
        EXPECT_EQ(data[1], s.mode);
        EXPECT_EQ(data[8], s.damper);
        EXPECT_EQ((data[6] << 8) | data[7], s.flow);
        EXPECT_EQ(vav->manualState(), s.override[0]);
    }
}

TEST_F(Vav2DeviceTest, ItStartsUpInMode14ForTheTimeSet)
{
    vav->startUp(5000);
    EXPECT_EQ(Fetch("nvoData").at(1), 14);
    // One millisecond before the end it is still starting up; at exactly 5000 ms it is not.
    clock.advance(4999);
    EXPECT_EQ(vav->mode(), 14);
    clock.advance(1);
    EXPECT_EQ(Fetch("nvoData").at(1), 2);
}

TEST_F(Vav2DeviceTest, WritingTheFieldCalibrationReZeroesTheFlowSensor)
{
    const int start = *vav->memoryFileStart(0);
    // The calibration takes bytes 154 to 165 of the file, so the second piece is the single byte
    // at 165, and writing that one sets off the re-zero.
    const int calibration = start + 154; // nciFld3PtCal, 12 bytes in pieces of 11 and 1
    const Bytes low(11, 0), last{0x40};
    for (bool unstable : {false, true}) {
        SCOPED_TRACE(unstable ? "unstable" : "stable");
        vav->unstableZero = unstable;
        ASSERT_TRUE(WriteMemory(calibration, low));
        EXPECT_NE(ZeroCorrection(), vav->zeroCorrection) << "the first piece does not finish the write";
        // Taken after the first piece, so that the difference below counts the two writes of the
        // last byte alone.
        const int before = vav->reZeroes();
        ASSERT_TRUE(WriteMemory(calibration + 11, last));
        const int first = ZeroCorrection();
        // The same byte with the same value again: the write itself sets off the re-zero, not a
        // change of the content. A stable sensor comes to the same correction both times, an
        // unstable one to another.
        ASSERT_TRUE(WriteMemory(calibration + 11, last));
        const int second = ZeroCorrection();
        EXPECT_EQ(vav->reZeroes(), before + 2);
        if (unstable) {
            EXPECT_NE(first, second);
        } else {
            EXPECT_EQ(first, vav->zeroCorrection);
            EXPECT_EQ(second, first);
        }
        EXPECT_EQ(vav->memoryFile(0)[154 + 11], 0x40) << "the write itself is kept";
        // Another place of the file re-zeroes nothing.
        ASSERT_TRUE(WriteMemory(start, Bytes{1}));
        EXPECT_EQ(vav->reZeroes(), before + 2);
        // Clears the correction for the next round. Otherwise the word would still hold the stable
        // round's result, and the check after the first piece would fail although nothing had been
        // re-zeroed.
        vav->setFileWord("nciFlowVoltOffsetS12", "ZeroFlowCorrection", 0);
    }
}

} // namespace

// On a live site the box's air flow moves about its control point with the platform clock, and
// the manual flow override holds it where the override says; elsewhere it reads what it holds.
TEST(Vav2LiveReadings, TheFlowMovesUnderAutomaticControlAndHoldsUnderTheOverride)
{
    platform::VirtualClock clock;
    Simulator simulator;
    std::string error;
    ASSERT_TRUE(simulator.loadSite("device VAV type=3 neuron=000000000031 domain=123456 subnet=1 node=31 live=1\n"
                                   "device STILL type=3 neuron=000000000033\n",
                                   &error))
        << error;
    auto fetch = [&](const char* name, const char* nv) {
        Device& d = *simulator.device(name);
        lonproto::Packet in;
        in.apdu = {lonproto::code::kNvFetch, std::uint8_t(d.nvByName(nv)->index)};
        const std::optional<Bytes> reply = d.process(in);
        return reply && reply->size() > 2 ? Bytes(reply->begin() + 2, reply->end()) : Bytes{};
    };
    auto word = [](const Bytes& b, int at) { return std::int16_t((b[std::size_t(at)] << 8) | b[std::size_t(at) + 1]); };
    std::set<int> flows;
    // The two fetches of a round have no clock step between them, so both must show the same flow.
    // The limits are 150 give or take 12, and more than three different values among the six
    // readings allow for a repeat or two.
    for (int i = 0; i < 6; ++i) {
        const Bytes diagnostic = fetch("VAV", "nvoCtlDataG");
        const int flow = word(diagnostic, 8); // gBoxFlow, l/s
        EXPECT_GE(flow, 138);
        EXPECT_LE(flow, 162);
        EXPECT_EQ(word(fetch("VAV", "nvoData"), 6), flow) << "the box data says the same";
        flows.insert(flow);
        clock.advance(10000);
    }
    EXPECT_GT(flows.size(), 3u) << "it moves";
    EXPECT_EQ(word(fetch("STILL", "nvoCtlDataG"), 8), 0) << "a device of a site that is not live holds its value";

    auto& vav = static_cast<Vav2Device&>(*simulator.device("VAV"));
    lonproto::Packet hold;
    const lonproto::NvEntry* overrideNv = vav.nvByName("nviManOverride");
    hold.apdu = {std::uint8_t(0x80 | (overrideNv->selector() >> 8)), std::uint8_t(overrideNv->selector()), 2, 0x01,
                 0x2C, 0, 0}; // hold 300 l/s
    vav.process(hold);
    EXPECT_EQ(vav.manualState(), 2);
    // The clock goes on between these fetches just as above, but the flow no longer moves.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(word(fetch("VAV", "nvoData"), 6), 300);
        clock.advance(15000);
    }
}
