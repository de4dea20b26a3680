#include "TidewireFixture.h"

#include "TWireFilePackets.h"

namespace {

TWireMessage toNode()
{
    TWireMessage m;
    m.address.addressingMode = 2;
    m.address.domainIndex = 1;
    m.address.subnet = 9;
    m.address.node = 5;
    m.address.retryCount = 3;
    m.address.transmitTimer = 256;
    m.address.serviceType = 0;
    m.address.priority = 1;
    m.address.SetPortName("COM3");
    return m;
}

class FilePacketsTest : public TidewireTest {};

TEST_F(FilePacketsTest, InitiationFrame)
{
    TWireFileRequest request;
    request.requestNV = 0x21;
    request.positionNV = 0x22;
    request.statusNV = 0x23;
    request.inUseNV = 0x24;
    request.fileIndex = 2;
    request.offset = 0x01020304;
    request.length = 0x0506;
    request.timeValue = 30000;
    request.bytes[0] = 0xAA;
    request.bytes[1] = 0xBB;
    request.requestCode = 6;
    TWireFileTiming timing;
    timing.useDefaults = 1;

    TWireMessage m = toNode();
    ASSERT_EQ(BuildFileInit(&m, twirefile::Download, 4, timing, request), 0);
    const QByteArray address = QByteArray::fromHex("0185" "0308" "09" "000000000000");
    const QByteArray expected = QByteArray::fromHex("42bda0c4" "1180" "21" "0000" "0088" "0d") + address +
                                QByteArray::fromHex("0000" "06" "00" "02" "7530" "0000000000" "aabb" "22" "0000" "0088"
                                                    "08") +
                                address + QByteArray::fromHex("0000" "01020304" "0506" "23" "24" "1de2" "03");
    EXPECT_EQ(wire(m).left(67).toHex(), expected.toHex());
    EXPECT_EQ(m.FrameSize(), 68);
    EXPECT_TRUE(sumsToZero(m));

    for (int kind : {twirefile::FileUpload, twirefile::AlarmUpload}) {
        ASSERT_EQ(BuildFileInit(&m, kind, 0, timing, request), 0);
        EXPECT_EQ(m.frame[4], kind * 16 + 1);
    }
    for (int mode : {1, 4}) {
        TWireMessage other = toNode();
        other.address.addressingMode = mode;
        EXPECT_EQ(BuildFileInit(&other, twirefile::Download, 0, timing, request), TWIRE_INVALID_PARAMETERS);
    }
    EXPECT_EQ(BuildFileInit(&m, 4, 0, timing, request), TWIRE_INVALID_PARAMETERS);
}

TEST_F(FilePacketsTest, WindowPackets)
{
    TWireMessage m = toNode();
    ASSERT_EQ(BuildFileInit(&m, twirefile::Download, 7, TWireFileTiming(), TWireFileRequest()), 0);
    std::uint8_t data[192];
    for (int i = 0; i < 192; ++i)
        data[i] = std::uint8_t(i);
    ASSERT_EQ(BuildFileDataPacket(&m, 3, 1, true, data, 8), 0);
    EXPECT_EQ(wire(m).left(14).toHex(), "0df2a0c7" "10" "99" "0001020304050607");
    EXPECT_TRUE(sumsToZero(m));
    ASSERT_EQ(BuildFileDataPacket(&m, 0, 0, false, data, 192), 0);
    EXPECT_EQ(m.Length(), 197);
    EXPECT_EQ(m.frame[5], 0x00);
    EXPECT_TRUE(sumsToZero(m));
    EXPECT_EQ(BuildFileDataPacket(&m, 0, 0, false, data, 193), TWIRE_INVALID_PARAMETERS);

    ASSERT_EQ(BuildFileAcknowledgement(&m, twirefile::FileUpload, 2), 0);
    EXPECT_EQ(wire(m).toHex(), "06f9a0c7" "20c002" + QByteArray::number(std::uint8_t(-(0x06 + 0xF9 + 0xA0 + 0xC7 + 0x20 + 0xC0 + 0x02)), 16));

    // The 3073rd byte opens block 1.
    EXPECT_EQ(twirefile::PacketOffset(1, 0, 0), 3072);
    EXPECT_EQ(twirefile::PacketOffset(0, 7, 1), 7 * 384 + 192);
}

TEST_F(FilePacketsTest, ClearSelectorsRequest)
{
    TWireMessage m = toNode();
    ASSERT_EQ(BuildClearSelectors(&m, 3, 0x0010, 0x0120), 0);
    EXPECT_EQ(wire(m).left(28).toHex(), "1be4a0c3" "4180" "0000" "0088" "00" "0185030809000000000000" "0010" "0120"
                                        "0000");
    EXPECT_TRUE(sumsToZero(m));
    EXPECT_EQ(BuildClearSelectors(&m, 3, 10, 10), TWIRE_INVALID_PARAMETERS);
    m.address.addressingMode = 5;
    EXPECT_EQ(BuildClearSelectors(&m, 3, 1, 2), TWIRE_INVALID_PARAMETERS);
}

TEST_F(FilePacketsTest, TimingDefaults)
{
    TWireFileTiming fresh;
    EXPECT_EQ(EffectiveFileTiming(fresh), fresh);
    EXPECT_EQ(fresh.retryCount, 3);
    EXPECT_EQ(fresh.transmitTimer, 8);
    fresh.useDefaults = 1;
    TWireFileTiming used = EffectiveFileTiming(fresh);
    EXPECT_EQ(used.transmitTimer, 256);
    EXPECT_EQ(used.repeatTimer, 256);
    EXPECT_EQ(used.transferTimeValue, 7650);
    EXPECT_EQ(TWireFileRequest().requestCode, 7);
}

} // namespace
