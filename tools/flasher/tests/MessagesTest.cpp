/*
 * Checks the messages sent to the target byte by byte, and the reading of its answers, without a
 * port or a simulator. A request is built in steps: a Make function fills the body, FillMsgAddress
 * adds the address where one is needed, and SetFrameHeader comes last. Expected frames are written
 * as hex text, so a change in layout shows up as a differing byte. Refused input is checked by the
 * code returned and, in places, by the reporter's last error.
 */
#include "FlasherFixture.h"
#include "HexText.h"

#include <cstring>

using namespace flasher;
using namespace flashertest;

namespace {

class FlasherMessagesTest : public ::testing::Test {
protected:
    void TearDown() override { DeleteErrorReporter(); }
};

TEST_F(FlasherMessagesTest, LonTimerCodes)
{
    // A time is rounded up to the next step the code can express: 16 ms is still code 0, 17 to 24
    // ms give 1, and 25 ms gives 2. Times above the last step stay at code 15.
    const std::pair<std::uint32_t, int> cases[] = {{0, 0},    {15, 0},  {16, 0},   {17, 1},   {24, 1},
                                                   {25, 2},   {256, 8}, {257, 9},  {2048, 14}, {2049, 15},
                                                   {3072, 15}, {5000, 15}};
    for (auto [ms, code] : cases)
        EXPECT_EQ(EncodeLonTimer(ms), code) << ms;
}

TEST_F(FlasherMessagesTest, HexTextToBytesSkipsSeparatorsAndStopsAtTheCount)
{
    const std::uint8_t expected[6] = {0x05, 0x01, 0x10, 0xA2, 0xC3, 0xFF};
    for (const char* text : {"050110a2c3ff", "05 01 10 A2 C3 FF", "05,01,10,a2,c3,ff", "05-01-10-A2-C3-FF",
                             "05.01.10.a2.c3.ff", "050110a2c3ff77"}) {
        // The seventh byte is a guard: it must keep 0x99 even when the text holds a seventh pair,
        // as the last one does with 77.
        std::uint8_t out[7] = {0, 0, 0, 0, 0, 0, 0x99};
        EXPECT_TRUE(HexTextToBytes(out, text, 6)) << text;
        EXPECT_EQ(std::memcmp(out, expected, 6), 0) << text;
        EXPECT_EQ(out[6], 0x99) << text;
    }
    std::uint8_t out[6];
    EXPECT_FALSE(HexTextToBytes(out, "0501g0", 6));
    EXPECT_TRUE(HexTextToBytes(out, "", 6));
    // An odd digit at the end becomes the high half of its byte, so "abc" gives AB C0. Too short a
    // text is no error, and neither is an empty one.
    EXPECT_TRUE(HexTextToBytes(out, "abc", 6));
    EXPECT_EQ(out[0], 0xAB);
    EXPECT_EQ(out[1], 0xC0);
}

TEST_F(FlasherMessagesTest, RequestsAsSentOnTheWire)
{
    TWireMessage query;
    TWireAddress& a = query.Address();
    a.addressingMode = 1;
    a.retryCount = 3;
    a.serviceType = 3;
    a.transmitTimer = 256;
    ASSERT_EQ(MakeLonQueryStatusMsg(&query), 0u);
    ASSERT_EQ(FillMsgAddress(&query, &query.Address()), 0u);
    ASSERT_EQ(SetFrameHeader(&query, 1, 0), 0u);
    // The retry count 3 and the timer code 8 for 256 ms stand in bytes 11 and 12. Service type 3
    // sits in the top bits of byte 6 as 0x60. The first two bytes are the length 0x14 and its
    // complement 0xEB.
    EXPECT_EQ(bytesOf(query), hex("14eba14000006008017f00030800000000000000" "51dc"));

    TWireMessage version;
    ASSERT_EQ(MakeFirmwareVersionMsg(&version), 0u);
    SetFrameHeader(&version, 1, 1);
    // With 1 as its last argument SetFrameHeader makes byte 2 B1, where the query above, with 0,
    // has A1.
    EXPECT_EQ(bytesOf(version), hex("05fab14003838a"));

    TWireMessage init;
    ASSERT_EQ(MakeFWDInitMsg(&init, 1000, 0xFFFD), 0u);
    SetFrameHeader(&init, 1, 1);
    // Both numbers go out high byte first: 1000 is 03 E8.
    EXPECT_EQ(bytesOf(init).mid(2, 8), hex("b100f20003e8fffd"));
    EXPECT_TRUE(ValidateChecksum(&init));

    TWireMessage alert;
    MakeFWDAlertMsg(&alert);
    SetFrameHeader(&alert, 1, 1);
    EXPECT_EQ(bytesOf(alert).left(10), hex("09f6b100f18000000000"));
    EXPECT_TRUE(ValidateChecksum(&alert));

    const std::uint8_t data[3] = {0xB1, 0x00, 0x7F};
    TWireMessage modem;
    ASSERT_EQ(MakeModemDataMsg(&modem, data, 3, 380), 0u);
    SetFrameHeader(&modem, 1, 1);
    // The offset 380 goes out as 01 7C ahead of the data, and the length byte is the data count
    // plus six, here 9.
    EXPECT_EQ(bytesOf(modem).left(10), hex("09f6b14005017cb1007f"));

    TWireMessage close;
    MakeModemCloseMsg(&close);
    SetFrameHeader(&close, 1, 1);
    // The close has the same code as a data frame but carries AA AA where the offset would be, and
    // its length byte is 6, as for no data.
    EXPECT_EQ(bytesOf(close).left(7), hex("06f9b14005aaaa"));
}

TEST_F(FlasherMessagesTest, RawDataPacketsAndTheirLimits)
{
    std::uint8_t image[193];
    for (int i = 0; i < 193; ++i)
        image[i] = std::uint8_t(i);
    TWireMessage packet;
    ASSERT_EQ(MakeFWDDataMsg(&packet, image, 192), 0u);
    // A raw packet is the length pair and the data, nothing else: 2 + 192 = 194 bytes. 0x3F is the
    // complement of 192, and the last byte sent is image[191].
    EXPECT_EQ(packet.FrameLength(), 194);
    EXPECT_EQ(packet[0], 192);
    EXPECT_EQ(packet[1], 0x3F);
    EXPECT_EQ(packet[2], 0);
    EXPECT_EQ(packet[193], 191);
    // The counts just outside the allowed range of 1 to 192.
    for (int bad : {0, 193}) {
        EXPECT_EQ(MakeFWDDataMsg(&packet, image, bad), std::uint32_t(FL_INVALID_PARAMETER));
        EXPECT_EQ(GetErrorReporter()->GetLastErrorNumber(), std::uint32_t(FL_INVALID_PARAMETER));
    }
    EXPECT_EQ(MakeFWDInitMsg(&packet, 0, 0), std::uint32_t(FL_INVALID_PARAMETER));
    EXPECT_EQ(MakeModemDataMsg(&packet, image, 191, 0), std::uint32_t(FL_INVALID_PARAMETER));
    EXPECT_EQ(MakeFWDAlertMsg(nullptr), std::uint32_t(FL_NULL_POINTER));
}

TEST_F(FlasherMessagesTest, AddressModes)
{
    // Every mode gets the same address fields, and each row shows which of them it uses. Byte 2
    // joins repeat timer code 1 and retry count 2 to 12, and byte 3 is code 4 for 64 ms. In mode 2
    // the domain index is the top bit over node 0x25, giving A5; in mode 5 it is also the top bit
    // over group size 11, giving 8B. The unknown mode 9 is accepted and leaves the address zero.
    const struct {
        std::uint32_t mode;
        const char* bytes; // address bytes 0 to 10
    } cases[] = {
        {1, "7f0012040000000000000000"},
        {2, "01a51204070000000000000000"},
        {3, "02801204070a0b0c0d0e0f"},
        {4, "0389120407000000000000"},
        {5, "8ba5120409000000000000"},
        {9, "0000000000000000000000"},
    };
    for (const auto& c : cases) {
        TWireMessage m;
        TWireAddress a;
        a.addressingMode = c.mode;
        a.domainIndex = 1;
        a.subnet = 7;
        a.node = 0x25;
        a.neuronId = "0a0b0c0d0e0f";
        a.backlog = 9;
        a.group = 9;
        a.groupSize = 11;
        a.member = 0x25;
        a.retryCount = 2;
        a.repeatTimer = 24;
        a.transmitTimer = 64;
        a.serviceType = 2;
        a.authenticated = 1;
        a.priority = 1;
        ASSERT_EQ(FillMsgAddress(&m, &a), 0u) << c.mode;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(m.Frame() + 9), 11), hex(c.bytes).left(11)) << c.mode;
        // Service type 2 gives 0x40 and authentication adds 0x10; priority is the top bit of the
        // next byte. They do not depend on the mode.
        EXPECT_EQ(m[6], 0x50) << c.mode;
        EXPECT_EQ(m[7], 0x80) << c.mode;
    }
    TWireMessage m;
    TWireAddress bad;
    bad.addressingMode = 3;
    bad.neuronId = "0a0b0c0d0e0z";
    EXPECT_EQ(FillMsgAddress(&m, &bad), std::uint32_t(FL_INVALID_PARAMETER));
}

TEST_F(FlasherMessagesTest, AnswersAreReadOnlyWithTheirCode)
{
    TWireMessage answer;
    const QByteArray frame = hex("0af5a0400130323030303000");
    std::memcpy(answer.Frame(), frame.constData(), size_t(frame.size()));
    std::string version;
    EXPECT_TRUE(GetFirmwareVersionFromResp(&answer, &version));
    EXPECT_EQ(version, "02.00.00");
    EXPECT_FALSE(LonMsgRespISQueryStatus(&answer));
    // Byte 4 alone decides which answer this is. Changing it from 01 to 31 turns the version
    // answer into a status answer, and the version text given by the caller must then stay as it
    // was.
    answer[4] = 0x31;
    version = "kept";
    EXPECT_FALSE(GetFirmwareVersionFromResp(&answer, &version));
    EXPECT_EQ(version, "kept");
    EXPECT_TRUE(LonMsgRespISQueryStatus(&answer));
    std::uint8_t code = 9;
    EXPECT_FALSE(GetResponse(nullptr, &code));
    // A null answer still sets the code to 0, so the 9 from before cannot be taken for a response.
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(GetResponse(&answer, &code));
    EXPECT_EQ(code, 0xA0);
}

TEST_F(FlasherMessagesTest, HexTextOfBytes)
{
    EXPECT_EQ(NibbleToHexChar(9), '9');
    EXPECT_EQ(NibbleToHexChar(11), 'b');
    EXPECT_EQ(NibbleToHexChar(16), 0);
    EXPECT_EQ(NibbleToHexChar(-1), 0);
    const std::uint8_t bytes[] = {0x05, 0xFA, 0xB1};
    char text[7] = {};
    ByteArrayToHexString(text, bytes, 3);
    EXPECT_STREQ(text, "05fab1");
    // A count of zero writes nothing at all, not even an end of string.
    char untouched[3] = {'x', 0, 0};
    ByteArrayToHexString(untouched, bytes, 0);
    EXPECT_STREQ(untouched, "x");
}

} // namespace
