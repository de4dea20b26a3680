#include "AlarmLogRecord.h"

#include "CLogFieldBuffer.h"
#include "PluginExports.h"

#include <algorithm>
#include <vector>

namespace qenlogs {

namespace {
// Widths of the history's fields in the order read: the count, then an entry's fields; the last
// width is the step to the next entry. 2 + 50 x 59 = 2,952 bytes.
constexpr int countWidth = 2;
constexpr int entryWidths[] = {1, 1, 2, 18, 2, 18, 1, 1, 1, 4, 4, 4, 1, 1};
} // namespace

int DecodeAlarmLog(const QString& hexText, AlarmLogRecords& records)
{
    const QString digits = hexText.left(2 * AlarmHistoryBytes);
    if (!std::all_of(digits.begin(), digits.end(), IsHexDigit))
        return -1;
    // One spare byte behind the history.
    std::vector<std::uint8_t> block(AlarmHistoryBytes + 1, 0);
    HexToBytes(digits, block.data(), AlarmHistoryBytes);

    CLogFieldBuffer buffer;
    buffer.SetData(block.data(), std::uint32_t(block.size()));
    std::uint16_t count = 0;
    buffer.GetWord(0, count);
    const int entries = std::min<int>(count, MaxAlarmLogRecords);

    std::uint32_t offset = countWidth;
    for (int i = 0; i < entries; ++i) {
        AlarmLogRecord& r = records[size_t(i)];
        const int* width = entryWidths;
        auto next = [&] { const std::uint32_t at = offset; offset += std::uint32_t(*width++); return at; };
        buffer.GetByte(next(), r.Subnet);
        buffer.GetByte(next(), r.Node);
        r.Node &= 0x7F;
        buffer.GetWord(next(), r.ObjectId);
        buffer.GetString(next(), 18, r.Text1);
        buffer.GetWord(next(), r.AttributeId);
        buffer.GetString(next(), 18, r.Text2);
        buffer.GetByte(next(), r.AlarmNumber);
        buffer.GetByte(next(), r.AlarmCode);
        buffer.GetByte(next(), r.Byte44);
        buffer.GetFloat(next(), r.Value1);
        buffer.GetDword(next(), r.TimeStamp);
        buffer.GetFloat(next(), r.Value2);
        buffer.GetByte(next(), r.Byte57);
        buffer.GetByte(next(), r.UnitCode);
    }
    buffer.Free();
    return entries;
}

} // namespace qenlogs
