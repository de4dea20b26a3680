// The simulated VN36C: chosen by its type, its loops' modes set through its request input, the
// whole-controller request, a held loop, a start/stop loop's manual command as its output state, and a
// control loop's status reporting its set point and sensor as its configuration gives them.
#include "Catalogue.h"
#include "Simulator.h"
#include "Vn36cDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace lonsim;
using lonproto::Bytes;

namespace {

// A single device is enough: type 30 makes the simulator build a Vn36cDevice, and its NVs come
// from the model, since the text declares none.
const char* kSite = R"(
device PLANT type=30 neuron=000000000041 domain=123456 subnet=1 node=41
)";

// Loads the site afresh for each test and drives the controller by NV updates, as the network
// would. The results are read from the NV's stored value or from loopMode, without a fetch, so a
// test sees what the update itself changed. The simulator owns the device that plant points to.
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
        // The update is addressed by selector, its upper six bits beside 0x80 and its lower eight
        // in the next byte; the device finds the NV from that.
        in.apdu = {std::uint8_t(0x80 | (entry->selector() >> 8)), std::uint8_t(entry->selector())};
        in.apdu.insert(in.apdu.end(), value.begin(), value.end());
        plant->process(in);
    }
    void Request(int object, int code)
    {
        // The object number takes two bytes, high byte first, and the request code follows it.
        Update("nviRequest", {std::uint8_t(object >> 8), std::uint8_t(object), std::uint8_t(code)});
    }
    Bytes Value(const std::string& nv) { return plant->nvByName(nv)->value; }

    Simulator simulator;
    Vn36cDevice* plant = nullptr;
};

TEST_F(Vn36cDeviceTest, ARequestSetsTheModeWhereTheLoopsStatusCarriesIt)
{
    // The cases are the first and last object of each kind of loop: 1 to 10 have their mode in
    // byte 14 of nvoFTStatus, 11 to 18 in byte 2 of nvoStStpStatus, 19 to 50 in byte 0 of
    // nvoLLStatus. Code 13 sets mode 2 and code 1 sets mode 1. An NV's suffix counts from 0 within
    // its kind, so object 18 is nvoStStpStatus_7.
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
        // In the first two kinds the mode is the two lowest bits, so 0xFC with mode 2 becomes
        // 0xFE. In nvoLLStatus the mode takes the whole byte, and nothing of the 0xFC is left.
        const int kept = c.byte == 0 ? 0 : 0xFC;
        EXPECT_EQ(Value(c.status)[c.byte], kept | c.mode) << c.object;
        EXPECT_EQ(plant->loopMode(c.object), c.mode) << c.object;
    }
}

TEST_F(Vn36cDeviceTest, ObjectZeroPutsEveryLoopButAHeldOneIntoAutomatic)
{
    for (int object = 1; object <= 50; ++object)
        ASSERT_TRUE(plant->setLoopMode(object, 1)) << object;
    // Loop 12 is held after it was put into mode 1, so a request it ignores shows as that mode
    // staying.
    plant->heldObjects.insert(12);
    Request(0, 1);
    EXPECT_EQ(plant->loopMode(5), 1) << "object 0 only resets";
    Request(0, 0);
    for (int object = 1; object <= 50; ++object)
        EXPECT_EQ(plant->loopMode(object), object == 12 ? 1 : 0) << object;
    // A held loop ignores a request to itself as well, not only the one to object 0.
    Request(12, 0);
    EXPECT_EQ(plant->loopMode(12), 1);
    // Object 50 is the last loop. Setting a mode past it is refused, and object 0, the controller
    // as a whole, has no mode to read.
    EXPECT_FALSE(plant->setLoopMode(51, 1));
    EXPECT_EQ(plant->loopMode(0), std::nullopt);
}

TEST_F(Vn36cDeviceTest, AStartStopLoopInManualShowsItsCommandAsItsOutput)
{
    Update("nviStStpManVal_2", {1});
    EXPECT_EQ(Value("nvoStStpStatus_2")[0], 0) << "in automatic the loop decides";
    // Object 13 is the third start/stop loop, 13 - 11 = 2, hence the suffix _2. Code 13 puts it
    // into manual; the command is then sent once more, so that it arrives in that mode.
    Request(13, 13);
    Update("nviStStpManVal_2", {1});
    EXPECT_EQ(Value("nvoStStpStatus_2")[0], 1);
    EXPECT_EQ(Value("nviStStpManVal_2"), Bytes{1}) << "the manual value keeps what was written";
    Update("nviStStpManVal_2", {0});
    EXPECT_EQ(Value("nvoStStpStatus_2")[0], 0);
}

// Control loop 1 configured in the device's file 1 (its type and main sensor) with its three set
// points: a read of its status gives the set point of the loop's effective occupancy and the reading
// of its main sensor, each in its native unit; a loop without type or main sensor keeps what it holds.
TEST(Vn36cLoopStatus, AConfiguredLoopReportsTheSetPointOfItsOccupancyAndItsSensor)
{
    Simulator simulator;
    std::string error;
    ASSERT_TRUE(simulator.loadSite("device PLANT type=30 neuron=000000000041 domain=123456 subnet=1 node=41\n"
                                   "  file 1 7734 defaults\n",
                                   &error))
        << error;
    auto* plant = dynamic_cast<Vn36cDevice*>(simulator.device("PLANT"));
    ASSERT_NE(plant, nullptr);
    // Floats are stored high byte first. Copying to an integer and shifting gives that order
    // whatever the byte order of the machine running the test.
    const auto floatBytes = [](float value) {
        std::uint32_t raw;
        std::memcpy(&raw, &value, 4);
        return Bytes{std::uint8_t(raw >> 24), std::uint8_t(raw >> 16), std::uint8_t(raw >> 8), std::uint8_t(raw)};
    };
    const auto floatOf = [](const Bytes& bytes, std::size_t at) {
        const std::uint32_t raw = std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
                                  std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
        float value;
        std::memcpy(&value, &raw, 4);
        return value;
    };
    const std::optional<CatalogueFileVariable> config = catalogueFileVariable(30, "Flexible_Loop_Config1");
    const std::optional<CatalogueField> sensor = catalogueField(30, "Flexible_Loop_Config1", "SensorIndex");
    ASSERT_TRUE(config && sensor);
    Bytes& file = plant->files[1];
    // Writes the loop's configuration straight into file 1, at the places the catalogue gives: the
    // type in the variable's first byte, the sensor index in two bytes, high byte first. 151 is
    // stored as 00 97.
    const auto configure = [&](int type, int sensorIndex) {
        file[std::size_t(config->offset)] = std::uint8_t(type);
        file[std::size_t(config->offset + sensor->byteOffset)] = std::uint8_t(sensorIndex >> 8);
        file[std::size_t(config->offset + sensor->byteOffset) + 1] = std::uint8_t(sensorIndex);
    };
    Bytes setpoints = floatBytes(16.0f); // unoccupied, standby, occupied
    for (float v : {19.0f, 21.5f})
        for (std::uint8_t b : floatBytes(v))
            setpoints.push_back(b);
    plant->nvByName("nciFlexSetPt_0")->value = setpoints;
    plant->nvByName("nvoAISensor_0")->value = floatBytes(20.25f);
    lonproto::NvEntry& status = *plant->nvByName("nvoFTStatus_0");
    // The fetch is made for its effect: the device works out the set point and the reading when
    // the status is read and stores them in the NV, bytes 0 to 3 and 4 to 7. The values used here
    // are exact in binary, so comparing for equality works.
    const auto read = [&] {
        lonproto::Packet in;
        in.apdu = {lonproto::code::kNvFetch, std::uint8_t(status.index)};
        plant->process(in);
        return std::pair{floatOf(status.value, 0), floatOf(status.value, 4)};
    };

    configure(1, 1); // on analog input 1
    EXPECT_EQ(read(), std::pair(21.5f, 20.25f)) << "occupied";
    // Byte 15 of the status is the effective occupancy, and it picks among the three set points: 0
    // takes the third, 3 the second and 1 the first.
    status.value[15] = 3;
    EXPECT_EQ(read(), std::pair(19.0f, 20.25f)) << "standby";
    status.value[15] = 1;
    EXPECT_EQ(read(), std::pair(16.0f, 20.25f)) << "unoccupied";

    // On set point 3 (point 151) of the set points' file variable.
    const std::optional<CatalogueFileVariable> table = catalogueFileVariable(30, "SetPoint_Config");
    ASSERT_TRUE(table);
    const Bytes third = floatBytes(6.5f);
    // Each set point takes four bytes, so the third starts at 2 * 4 = 8 in the table.
    std::copy(third.begin(), third.end(), file.begin() + table->offset + 8);
    configure(2, 151);
    EXPECT_EQ(read().second, 6.5f);

    // One case has a type that gives no reading, the other no sensor. The status is zeroed first
    // while the set points and the analog input keep their values, so a status that was worked out
    // after all would show as something other than zero.
    for (const auto& [type, sensorIndex] : {std::pair{3, 1}, {1, 0}}) {
        configure(type, sensorIndex);
        status.value.assign(status.value.size(), 0);
        EXPECT_EQ(read(), std::pair(0.0f, 0.0f)) << type << " " << sensorIndex;
    }
}

} // namespace
