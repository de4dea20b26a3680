// The demand-limit image that commissioning downloads: its bytes at their offsets.
#include "CommState.h"
#include "DlcFixture.h"
#include "DlcImage.h"

namespace {

// Stores demand-limit data through a sheet, lets PreCommission turn it into the download image and
// checks the bytes at fixed offsets. Build hands over a prefilled buffer, compares PreCommission's
// result with the expected one and returns the image. The image depends on the stored data and
// also on the shared connection state, whose domainIndex decides a bit in the device addresses. A
// configured load whose override device has no usable Neuron ID makes the build return 0.
class DlcImageTest : public DlcTest {
protected:
    void TearDown() override
    {
        // The connection state is not part of the fixture, so a domainIndex set by one test would
        // carry over into the tests that run after it.
        comm::connectionState() = comm::ConnectionState();
        DlcTest::TearDown();
    }
    std::vector<uint8_t> Build(int expected = 1)
    {
        // The 0xAA fill exposes bytes that PreCommission leaves unwritten: a check for zeros would
        // find 0xAA in them.
        std::vector<uint8_t> image(vn36b::kDlcImageSize, 0xAA);
        EXPECT_EQ(vn36b::PreCommission(context, image.data()), expected);
        return image;
    }
};

TEST_F(DlcImageTest, NeverConfiguredVN36BGivesTheDefaults)
{
    const std::vector<uint8_t> image = Build();
    EXPECT_EQ(U32(image, 0), 0xFFFFFFFFu);
    EXPECT_EQ(Bytes(image, 4, 31), QByteArray(31, '\0'));
    EXPECT_EQ(Bytes(image, 35, 13), QByteArray(13, '\0')) << "no pulse meter";
    // Bit 0 follows the connection's domain index and not the stored data, so it is masked out.
    // The upper seven bits hold the node, 0 without a pulse meter.
    EXPECT_EQ(image[48] & 0xFE, 0);
    std::vector<uint32_t> settings;
    for (int i = 0; i < 8; ++i)
        settings.push_back(U32(image, 63 + 4 * i));
    EXPECT_EQ(settings, (std::vector<uint32_t>{1000, 100, 200, 100, 10, 20, 15, 20}));
    // The byte is the inverse of the stored flag: m_bServiceDisable 0 gives 1 here, and 1 gives 0.
    EXPECT_EQ(image[4295], 1);
    for (int n = 1; n <= 50; ++n)
        ASSERT_EQ(U16(image, LoadRecord(n)), 0xFFFF) << "load " << n;
    for (int m = 1; m <= 120; ++m) {
        ASSERT_EQ(U16(image, Entry(m)), 0xFFFF) << "entry " << m;
        // An entry takes 30 bytes, the two of the load number and these 28, which must be cleared
        // even when the entry is free.
        ASSERT_EQ(Bytes(image, Entry(m) + 2, 28), QByteArray(28, '\0')) << "entry " << m;
    }
}

TEST_F(DlcImageTest, AConfiguredLoadNeedsACommissionedOverrideDevice)
{
    const ControllerData sensor = Add("S1", ctype::VAVII, 7);  // never commissioned: "000000000000"
    // The override device is set while the load number stays 0xFFFF, so the device's missing ID
    // does not matter yet.
    Store([&](vn36b::CDlcSheetData& sheet) {
        vn36b::CDlcLoadEntry& load = sheet.m_DlcData.m_aLoads[3];
        load.m_Override.m_nSubnet = sensor.Subnet_ID;
        load.m_Override.m_nNode = sensor.Controller_ID;
    });
    Build(1);  // the load is not configured
    // With its number set the load counts as configured, and the same device now stops the build.
    // Text that is not twelve hexadecimal digits stops it as well; a proper ID lets it pass.
    Store([](vn36b::CDlcSheetData& sheet) { sheet.m_DlcData.m_aLoads[3].m_nLoadNumber = 3; });
    Build(0);
    Db().Query("UPDATE \"Controllers\" SET \"Neuron_ID\" = 'bad-id' WHERE \"Controller_Name\" = 'S1'");
    Build(0);
    Db().Query("UPDATE \"Controllers\" SET \"Neuron_ID\" = '0a1b2c3d4e5f' WHERE \"Controller_Name\" = 'S1'");
    Build(1);
}

TEST_F(DlcImageTest, DevicesLoadsAndEntriesAtTheirOffsets)
{
    const ControllerData meter = AddDevice("PM", ctype::VN36C, 21, "00112233aabb");
    const ControllerData vav = AddDevice("VAV_7", ctype::VAVII, 7, "0a0b0c0d0e0f");
    const ControllerData plant = AddDevice("C1", ctype::VN36C, 8, "a1a2a3a4a5a6");
    const ControllerData thermostat = AddDevice("T1", ctype::K2410, 9, "b1b2b3b4b5b6");
    CGlobalScheduleConfig schedule;
    schedule.nGlobalSchedID = 4;
    // Forty characters overrun the 31-byte field on purpose: 30 should remain, followed by the
    // terminator.
    schedule.szGlobalScheduleName = QString(40, 'G');
    ASSERT_EQ(Db().AddVN36BGlobalsInfo(context.m_lControllerIndex, &schedule, 0), 1);
    Store([&](vn36b::CDlcSheetData& sheet) {
        vn36b::CDlcConfigData& data = sheet.m_DlcData;
        data.m_nGlobalScheduleKey = 4;
        data.m_nPulseMeterSubnet = meter.Subnet_ID;
        data.m_nPulseMeterNode = meter.Controller_ID;
        data.m_bServiceDisable = 1;
        vn36b::CDlcLoadEntry& load = data.m_aLoads[1];
        load.m_nLoadNumber = 1;
        load.m_strLoadName = "Chillers";
        load.m_nShedMethod = 1;
        load.m_nMinShedTime = 5;
        load.m_nMaxShedTime = 9;
        load.m_nMinOnTime = 3;
        load.m_Override = {1, vav.Subnet_ID, vav.Controller_ID, 0, 12, 2, 1, -2.5f, 75.25f, 62, 64, {}, {}, {}};
        sheet.m_LoadObjects[0] = {1, vav.Subnet_ID, vav.Controller_ID, 0};
        sheet.m_LoadObjects[1] = {1, plant.Subnet_ID, plant.Controller_ID, 4};
        sheet.m_LoadObjects[119] = {0, thermostat.Subnet_ID, thermostat.Controller_ID, 0};
    });
    comm::connectionState().domainIndex = 1;
    const std::vector<uint8_t> image = Build();
    EXPECT_EQ(U32(image, 0), 4u);
    EXPECT_EQ(Bytes(image, 4, 31), QByteArray(30, 'G') + '\0') << "the name is cut within its field";
    EXPECT_EQ(Bytes(image, 35, 13), QByteArray("00112233aabb") + '\0');
    // Node 21 shifted left by one is 42, and domain index 1 sets bit 0, which makes 43. The second
    // build below, with domain index 2, leaves that bit clear.
    EXPECT_EQ(image[48], (21 << 1) | 1);
    EXPECT_EQ(image[49], kSubnet);
    EXPECT_EQ(image[55], 8) << "the VN36C's device code";
    EXPECT_EQ(U16(image, 59), 290);
    EXPECT_EQ(image[4295], 0) << "the service is disabled";

    // LoadRecord counts from 1, so this is the record of m_aLoads[1], while the number stored
    // inside it counts from 0 and reads 1.
    const int load = LoadRecord(2);
    EXPECT_EQ(U16(image, load), 1);
    EXPECT_EQ(Bytes(image, load + 2, 9), QByteArray("Chillers") + '\0');
    EXPECT_EQ(U32(image, load + 33), 1u);
    EXPECT_EQ((std::vector<int>{U16(image, load + 37), U16(image, load + 39), U16(image, load + 41), image[load + 43]}),
              (std::vector<int>{5, 9, 3, 1}));
    EXPECT_EQ(Bytes(image, load + 44, 13), QByteArray("0a0b0c0d0e0f") + '\0');
    EXPECT_EQ(image[load + 57], (7 << 1) | 1);
    EXPECT_EQ(image[load + 58], kSubnet);
    EXPECT_EQ(image[load + 64], 4) << "the VAV II's device code";
    EXPECT_EQ((std::vector<int>{U16(image, load + 66), U16(image, load + 68), U16(image, load + 70)}),
              (std::vector<int>{0, 12, 2}));
    // The image carries the display unit, 64, and not the system unit, 62, yet the limits after it
    // are the stored numbers without conversion.
    EXPECT_EQ(U32(image, load + 72), 64u);
    float below = 0, above = 0;
    // The floats are copied out because their place in a byte buffer need not be aligned for a
    // float. Both values are exact in binary, so they can be compared with EXPECT_EQ.
    std::memcpy(&below, image.data() + load + 76, 4);
    std::memcpy(&above, image.data() + load + 80, 4);
    EXPECT_EQ(below, -2.5f) << "the limits pass as stored";
    EXPECT_EQ(above, 75.25f);
    EXPECT_EQ(image[LoadRecord(1) + 57], 1) << "an unconfigured load carries the domain bit and no device";

    EXPECT_EQ(Bytes(image, Entry(1) + 2, 13), QByteArray("0a0b0c0d0e0f") + '\0');
    EXPECT_EQ(image[Entry(1) + 15], (7 << 1) | 1);
    EXPECT_EQ(image[Entry(1) + 16], kSubnet);
    EXPECT_EQ(image[Entry(1) + 22], 4);
    // The index of the shed input depends on the target: the VAV II and the K2410 have one for the
    // whole controller, while a VN36C's is chosen by the object in the entry.
    EXPECT_EQ(U16(image, Entry(1) + 26), 25) << "the VAV II's shed input";
    EXPECT_EQ(U16(image, Entry(2) + 24), 4);
    EXPECT_EQ(U16(image, Entry(2) + 26), 57) << "object 4 of the VN36C";
    // Load number 0 is a real assignment to the first load; a free entry holds 0xFFFF.
    EXPECT_EQ(U16(image, Entry(120)), 0);
    EXPECT_EQ(U16(image, Entry(120) + 26), 33) << "the K2410's shed input";
    EXPECT_EQ(image[Entry(3) + 15], 0) << "a free entry stays empty";

    comm::connectionState().domainIndex = 2;
    const std::vector<uint8_t> other = Build();
    EXPECT_EQ((std::vector<int>{other[48] & 1, other[load + 57] & 1, other[Entry(1) + 15] & 1}),
              (std::vector<int>{0, 0, 0}));
}

} // namespace
