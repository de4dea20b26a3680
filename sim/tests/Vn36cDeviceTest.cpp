// The simulated VN36C: chosen by its type, its loops' modes set through its request input, the
// whole-controller request, a held loop, and a start/stop loop's manual command as its output state.
#include "Simulator.h"
#include "Vn36cDevice.h"

#include <gtest/gtest.h>

using namespace lonsim;
using lonproto::Bytes;

namespace {

const char* kSite = R"(
device PLANT type=30 neuron=000000000041 domain=123456 subnet=1 node=41
)";

class Vn36cDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(simulator.loadSite(kSite, &error)) << error;
        plant = dynamic_cast<Vn36cDevice*>(simulator.device("PLANT"));
        ASSERT_NE(plant, nullptr) << "type 30 is the VN36C's model";
    }
    void Update(const std::string& nv, const Bytes& value)
    {
        const lonproto::NvEntry* entry = plant->nvByName(nv);
        ASSERT_NE(entry, nullptr) << nv;
        lonproto::Packet in;
        in.apdu = {std::uint8_t(0x80 | (entry->selector() >> 8)), std::uint8_t(entry->selector())};
        in.apdu.insert(in.apdu.end(), value.begin(), value.end());
        plant->process(in);
    }
    void Request(int object, int code)
    {
        Update("nviRequest", {std::uint8_t(object >> 8), std::uint8_t(object), std::uint8_t(code)});
    }
    Bytes Value(const std::string& nv) { return plant->nvByName(nv)->value; }

    Simulator simulator;
    Vn36cDevice* plant = nullptr;
};

TEST_F(Vn36cDeviceTest, ARequestSetsTheModeWhereTheLoopsStatusCarriesIt)
{
    const struct {
        int object, code;
        const char* status;
        std::size_t byte;
        int mode;
    } cases[] = {
        {1, 13, "nvoFTStatus_0", 14, 2},  {10, 1, "nvoFTStatus_9", 14, 1},   {11, 13, "nvoStStpStatus_0", 2, 2},
        {18, 1, "nvoStStpStatus_7", 2, 1}, {19, 13, "nvoLLStatus_0", 0, 2},   {50, 1, "nvoLLStatus_31", 0, 1},
    };
    for (const auto& c : cases) {
        plant->nvByName(c.status)->value[c.byte] = 0xFC; // the bits beside the mode stay
        Request(c.object, c.code);
        const int kept = c.byte == 0 ? 0 : 0xFC;
        EXPECT_EQ(Value(c.status)[c.byte], kept | c.mode) << c.object;
        EXPECT_EQ(plant->loopMode(c.object), c.mode) << c.object;
    }
}

TEST_F(Vn36cDeviceTest, ObjectZeroPutsEveryLoopButAHeldOneIntoAutomatic)
{
    for (int object = 1; object <= 50; ++object)
        ASSERT_TRUE(plant->setLoopMode(object, 1)) << object;
    plant->heldObjects.insert(12);
    Request(0, 1);
    EXPECT_EQ(plant->loopMode(5), 1) << "object 0 only resets";
    Request(0, 0);
    for (int object = 1; object <= 50; ++object)
        EXPECT_EQ(plant->loopMode(object), object == 12 ? 1 : 0) << object;
    Request(12, 0);
    EXPECT_EQ(plant->loopMode(12), 1);
    EXPECT_FALSE(plant->setLoopMode(51, 1));
    EXPECT_EQ(plant->loopMode(0), std::nullopt);
}

TEST_F(Vn36cDeviceTest, AStartStopLoopInManualShowsItsCommandAsItsOutput)
{
    Update("nviStStpManVal_2", {1});
    EXPECT_EQ(Value("nvoStStpStatus_2")[0], 0) << "in automatic the loop decides";
    Request(13, 13);
    Update("nviStStpManVal_2", {1});
    EXPECT_EQ(Value("nvoStStpStatus_2")[0], 1);
    EXPECT_EQ(Value("nviStStpManVal_2"), Bytes{1}) << "the manual value keeps what was written";
    Update("nviStStpManVal_2", {0});
    EXPECT_EQ(Value("nvoStStpStatus_2")[0], 0);
}

} // namespace
