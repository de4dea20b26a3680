/*
 * Telegrams reach SUSERIAL in two ways here: dispatch() hands ProcessMessage a whole telegram,
 * while feed() pushes wire characters into ReceiveCharacter, which has to find the frames itself.
 * Results come back through the shared state() object, so a test first sets the fields that say
 * which read or write is waiting and then looks at what changed. OpenRead holds the service and
 * the optional index a reply must match, and ReplyStatus stays True for as long as the wait lasts.
 */
#include "DriveTestSupport.h"
#include "SUSERIAL.h"

#include <gtest/gtest.h>

namespace rotavel {
namespace {

// Opens a read for the service, and for the index when one is given, then delivers one telegram as
// its reply. ReplyStatus has to be set to True again on each call, or the status left by the reply
// before would pass for an answer. fromHex skips the blanks that group the bytes.
std::int16_t dispatch(const QByteArray& hex, int service, std::optional<std::int16_t> index = std::nullopt)
{
    auto& s = state();
    s.ReadRequest.ReplyStatus = True;
    s.OpenRead = {true, std::int16_t(service), index};
    DriveTelegram m;
    m.Data = QByteArray::fromHex(hex);
    m.Length = std::int16_t(m.Data.size());
    return SUSERIAL::ProcessMessage(m);
}

TEST(ReplyDispatch, TextListsFaultHistoryAndApplicationReplies)
{
    auto& s = state();
    // The first byte is 0xC1 but the result is 192, 0xC0: the return value loses the low four
    // bits, while ReplyStatus keeps the whole byte.
    EXPECT_EQ(dispatch("c1 07 0002 0000 0005 0009 414200 4300", 7), 192);
    EXPECT_EQ(s.TextListReply.Count, 2);
    EXPECT_EQ(s.TextListReply.Values[1], 9);
    EXPECT_EQ(s.TextListReply.Texts[0], "AB");
    EXPECT_EQ(s.TextListReply.Texts[1], "C");
    EXPECT_EQ(s.ReadRequest.ReplyStatus, 0xC1);

    // FaultHistoryLast is the index of the last code, not a count: three codes give 2, none gives
    // -1, and thirteen are cut to eleven, which gives 10.
    EXPECT_EQ(dispatch("c2 41 070809", 65), 192);
    EXPECT_EQ(s.FaultHistoryLast, 2);
    EXPECT_EQ(s.FaultHistoryCodes[2], 9);
    EXPECT_EQ(dispatch("c2 41", 65), 192);
    EXPECT_EQ(s.FaultHistoryLast, -1) << "no codes";
    EXPECT_EQ(dispatch("c2 41 0102030405060708090a0b0c0d", 65), 192);
    EXPECT_EQ(s.FaultHistoryLast, 10) << "at most 11 codes";

    EXPECT_EQ(dispatch("c3 22 0001 5354414e44524431 000b 5374616e6461726400", 34), 192);
    EXPECT_EQ(s.ApplicationInfoReply.Name, "STANDRD1");
    EXPECT_EQ(s.ApplicationInfoReply.Number2, 11);
    EXPECT_EQ(s.ApplicationInfoReply.Text, "Standard");
    EXPECT_EQ(dispatch("c3 22 fffe", 34), 192);
    EXPECT_EQ(s.ApplicationInfoReply.Number, std::int16_t(0xFFFE));
    EXPECT_EQ(s.ApplicationInfoReply.Name, "STANDRD1") << "kept from the reply before";

    // Three records of eight bytes, the code in the first byte and the kind in the fourth: 07 00
    // 00 ff gives code 7 and kind 255.
    EXPECT_EQ(dispatch("c4 40 0500000000000000 0000000000000000 070000ff00000000", 64), 192);
    EXPECT_EQ(s.ActiveFaultCodes, (std::array<std::int16_t, 3>{5, 0, 7}));
    EXPECT_EQ(s.ActiveFaultKinds[2], 255);
}

TEST(ReplyDispatch, ValuesBySignedness)
{
    auto& s = state();
    // The same word 0xFFFF becomes -1 under services 1 and 14 but 65535 under service 0.
    EXPECT_EQ(dispatch("c0 01 0004 ffff 0002", 1, 4), 192);
    EXPECT_EQ(s.ReadRequest.Values[0], -1);
    EXPECT_EQ(s.ReadRequest.ValueCount, 2);
    EXPECT_EQ(dispatch("c0 0e 0002 ffff", 14, 2), 192);
    EXPECT_EQ(s.ReadRequest.Values[0], -1);
    EXPECT_EQ(dispatch("c0 00 0004 ffff", 0, 4), 192);
    EXPECT_EQ(s.ReadRequest.Values[0], 65535);
}

TEST(ReplyDispatch, RepliesThatAreNotTakenChangeNothing)
{
    auto& s = state();
    struct Case {
        const char* name;
        QByteArray hex;
        int service;
        std::optional<std::int16_t> index;
    };
    const std::vector<Case> cases = {
        {"another index", "c0 01 0005 0001", 1, 4},
        {"another service", "c0 03 0004 0001", 1, 4},
        {"a service the dispatcher does not know", "c0 63 0004 0001", 99, std::nullopt},
        {"shorter than its layout", "c0 02 0004 00", 2, 4},
        {"a text list that ends early", "c1 07 0003 0000 0001 0002", 7, std::nullopt},
        {"fault records cut short", "c4 40 0500000000", 64, std::nullopt},
    };
    for (const Case& c : cases) {
        // Marker values a wrongly accepted reply would overwrite; they are set again for each case
        // so that one case cannot hide another.
        s.TextListReply = {};
        s.ActiveFaultCodes = {1, 1, 1};
        s.ReadRequest.Values[0] = 42;
        dispatch(c.hex, c.service, c.index);
        EXPECT_EQ(s.ReadRequest.ReplyStatus, True) << c.name << ": the wait goes on";
        EXPECT_EQ(s.ReadRequest.Values[0], 42) << c.name;
        EXPECT_EQ(s.TextListReply.Count, 0) << c.name;
        EXPECT_EQ(s.ActiveFaultCodes[0], 1) << c.name;
    }
    // No read open: a reply that comes late is dropped.
    s.OpenRead.active = false;
    s.ReadRequest.ReplyStatus = 0xC0;
    // Built by hand because dispatch() would open a read first.
    DriveTelegram late;
    late.Data = QByteArray::fromHex("c0020004002a");
    late.Length = 6;
    EXPECT_EQ(SUSERIAL::ProcessMessage(late), -1);
    EXPECT_EQ(s.ReadRequest.Values[0], 42);
}

// The receiver fed by hand: the port is closed, so acknowledgements go nowhere.
void feed(const QByteArray& hex)
{
    for (char c : QByteArray::fromHex(hex))
        SUSERIAL::ReceiveCharacter(c);
}

TEST(Receiver, AcknowledgementsInsideAFrameAndContinuedMessages)
{
    auto& s = state();
    // A write awaits its acknowledgement; DLE ACK comes in the middle of a data frame.
    s.WriteRecord.Status = True;
    s.NakCount = 0;
    s.ReadRequest.ReplyStatus = True;
    s.OpenRead = {true, 2, std::int16_t(4)};
    // The check byte 0xF0 is the sum of the text alone, c0+02+00+04+00+2a; the DLE ACK in the
    // middle counts neither as text nor in the sum.
    feed("1002 c0 02 00 1006 04 00 2a 1003 f0");
    EXPECT_EQ(s.WriteRecord.Status, 0);
    EXPECT_EQ(s.ReadRequest.ReplyStatus, 0xC0) << "the frame went on";
    EXPECT_EQ(s.ReadRequest.Values[0], 42);

    // Three frames: the header of the second and third is dropped.
    s.ReadRequest.ReplyStatus = True;
    s.OpenRead = {true, 1, std::int16_t(0)};
    // Each frame carries its own check byte. Joined, the text is c1 01 0000 0001 0002: index 0,
    // then the values 1 and 2.
    feed("1002 c1 01 0000 1017 c2");
    feed("1002 c1 01 0001 1017 c3");
    feed("1002 c1 01 0002 1003 c4");
    EXPECT_EQ(s.ReadRequest.ValueCount, 2);
    EXPECT_EQ(s.ReadRequest.Values[0], 1);
    EXPECT_EQ(s.ReadRequest.Values[1], 2);
    EXPECT_EQ(s.ContinuationLength, 0);
}

TEST(Receiver, NegativeAcknowledgements)
{
    auto& s = state();
    s.NakCount = True;
    feed("1015");
    EXPECT_EQ(s.NakCount, True) << "no exchange open: nothing happens";
    s.NakCount = 0;
    s.WriteRecord.Status = True;
    // A frame broken off after two text bytes, with no DLE ETX, so the DLE NAK arrives while the
    // receiver is still inside it.
    feed("1002 80 1c 1015");
    EXPECT_EQ(s.NakCount, 1);
    EXPECT_EQ(s.ReceiveBuffer.Length, 0) << "the frame's length is set back";
    EXPECT_EQ(s.ReceiveBuffer.Data.left(2), QByteArray::fromHex("801c")) << "its text stays";
}

TEST(Receiver, CheckBytes)
{
    DriveTelegram t;
    // Bytes of 0xFF must count as 255, not -1, and the sum 34170 is beyond a signed 16-bit number;
    // the expected check byte is 122.
    for (int i = 0; i < 134; ++i)
        t.Data.append(char(0xFF));
    t.Length = 134;
    EXPECT_EQ(SUSERIAL::ComputeBcc(t), (134 * 255) % 256);
}

} // namespace
} // namespace rotavel
