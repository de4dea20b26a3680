// The field buffer, the hexadecimal text and the decoding of the alarm history.
#include "AlarmLogRecord.h"
#include "CLogFieldBuffer.h"
#include "LogsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace qenlogs {
namespace {

TEST(LogFieldBuffer, FieldsAreBigEndianAndTextsEndAtTheirFirstZero)
{
    std::uint8_t bytes[24] = {0x01, 0x2C, 0x42, 0x48, 0x00, 0x00, 0xDE, 0xAD, 0xBE, 0xEF, 0xB5};
    CLogFieldBuffer b;
    ASSERT_EQ(b.SetData(bytes, sizeof bytes), 1);
    std::uint16_t word = 0;
    float value = 0;
    std::uint32_t dword = 0;
    b.GetWord(0, word);
    b.GetFloat(2, value);
    b.GetDword(6, dword);
    EXPECT_EQ(word, 300);
    EXPECT_EQ(value, 50.0f);
    EXPECT_EQ(dword, 0xDEADBEEFu);

    // 0xB5 = 1011 0101: bits 2 to 4 read 101.
    std::uint16_t bits = 0;
    b.GetBits(10, 2, 3, bits);
    EXPECT_EQ(bits, 5);
    b.SetBits(10, 2, 3, 2);
    std::uint8_t byte = 0;
    b.GetByte(10, byte);
    EXPECT_EQ(byte, 0xA9);

    b.SetString(11, 6, "AB");
    QString text;
    b.GetString(11, 6, text);
    EXPECT_EQ(text, "AB");
    b.SetString(11, 3, "ABCDEF");
    b.GetString(11, 6, text);
    EXPECT_EQ(text, "ABC") << "a longer text is cut to its field, the padding behind stays";

    b.SetWord(0, 0xBEEF);
    b.SetFloat(2, -2.5f);
    std::uint8_t out[24] = {};
    ASSERT_EQ(b.GetData(out), 1);
    EXPECT_EQ(out[0], 0xBE);
    EXPECT_EQ(out[2], 0xC0);
    EXPECT_EQ(b.GetData(out), 0) << "GetData releases the copy";
    EXPECT_EQ(b.SetData(nullptr, 4), 0);
}

TEST(LogFieldBuffer, AFieldPastTheEndOfAShortBlockReadsZeroAndIsNotWritten)
{
    const std::uint8_t bytes[5] = {0x11, 0x22, 0x33, 0x44, 0x55};
    CLogFieldBuffer b;
    ASSERT_EQ(b.SetData(bytes, sizeof bytes), 1);
    std::uint8_t byte = 0xEE;
    std::uint16_t word = 0xEEEE, bits = 0xEE;
    std::uint32_t dword = 0xEEEEEEEE;
    float value = 1;
    QString text = "x";
    EXPECT_EQ(b.GetByte(5, byte), 0);
    EXPECT_EQ(b.GetWord(4, word), 0);
    EXPECT_EQ(b.GetDword(2, dword), 0);
    EXPECT_EQ(b.GetFloat(0xFFFFFFFE, value), 0);
    EXPECT_EQ(b.GetBits(9, 1, 3, bits), 0);
    EXPECT_EQ(b.GetString(3, 4, text), 1);
    EXPECT_EQ(std::vector<std::uint32_t>({byte, word, dword, bits}), std::vector<std::uint32_t>(4, 0));
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(text, "DU");
    EXPECT_EQ(b.SetWord(4, 1), 0);
    EXPECT_EQ(b.SetString(2, 8, "ABCDEFGH"), 0);
    EXPECT_EQ(b.SetBits(5, 0, 1, 1), 0);
    EXPECT_EQ(b.Length(), 5u);
    // The last whole field still reads.
    EXPECT_EQ(b.GetDword(1, dword), 1);
    EXPECT_EQ(dword, 0x22334455u);
}

TEST(HexText, DigitsOfBothCasesAndTheirReverse)
{
    struct Case {
        QString text;
        std::uint8_t byte;
    };
    for (const Case& c : {Case{"1F", 31}, Case{"1f", 31}, Case{"a0", 160}, Case{"0", 0}, Case{"", 0}}) {
        std::uint8_t byte = 0xEE;
        HexToBytes(c.text, &byte, 1);
        EXPECT_EQ(byte, c.byte) << c.text.toStdString();
    }
    const std::uint8_t bytes[] = {0x1F, 0xA0};
    EXPECT_EQ(BytesToHex(bytes, 2), "1fa0");
    EXPECT_EQ(HexDigitValue('g'), 1);
    EXPECT_EQ(HexDigitChar(16), QChar(1));
    EXPECT_EQ(HexDigitChar(11), QChar('b'));
}

TEST(AlarmLog, DecodesTheCountedEntries)
{
    using logstest::HistoryEntry;
    HistoryEntry a;
    a.subnet = 3;
    a.node = 0x85;
    a.objectId = 300;
    a.attributeId = 381;
    a.number = 7;
    a.code = 12;
    a.value1 = 50;
    a.value2 = -1.5f;
    a.timeStamp = 0x40000000;
    a.unit = 64;
    a.text1 = "ABCDEFGHIJKLMNOPQR"; // 18 characters, no zero
    HistoryEntry b;
    b.text1 = "";
    std::vector<HistoryEntry> entries{a, b, b, a};

    AlarmLogRecords records{};
    ASSERT_EQ(DecodeAlarmLog(logstest::HistoryText(entries, 3), records), 3);
    EXPECT_EQ(records[0].Subnet, 3);
    EXPECT_EQ(records[0].Node, 5);
    EXPECT_EQ(records[0].ObjectId, 300);
    EXPECT_EQ(records[0].AttributeId, 381);
    EXPECT_EQ(records[0].Text1, "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(records[0].AlarmNumber, 7);
    EXPECT_EQ(records[0].AlarmCode, 12);
    EXPECT_EQ(records[0].Value1, 50.0f);
    EXPECT_EQ(records[0].Value2, -1.5f);
    EXPECT_EQ(records[0].TimeStamp, 0x40000000u);
    EXPECT_EQ(records[0].UnitCode, 64);
    EXPECT_EQ(records[1].Text1, "");
    EXPECT_EQ(records[3].Subnet, 0) << "an entry behind the count is not looked at";

    struct Case {
        const char* what;
        QString text;
        int decoded;
    };
    const QString full = logstest::HistoryText(entries, 0x100);
    for (const Case& c : {Case{"a count above 50 gives 50", full, 50},
                          Case{"a count of 0", logstest::HistoryText({}, 0), 0},
                          Case{"a short text is padded with zeros", full.left(2 + 2 + 2 * 59), 50},
                          Case{"a character that is no digit", QString(full).replace(10, 1, "x"), -1},
                          Case{"digits behind the history are not read", full + "zz", 50}}) {
        AlarmLogRecords out{};
        EXPECT_EQ(DecodeAlarmLog(c.text, out), c.decoded) << c.what;
    }
}

} // namespace
} // namespace qenlogs
