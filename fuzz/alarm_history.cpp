// The alarm history a VN36A gives the logs viewer, as the hexadecimal text of its file: decoded into
// its records whatever its length and digits, and the field buffer the log readers take their
// fields from read at every offset the input names.
#include "AlarmLogRecord.h"
#include "CLogFieldBuffer.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    qenlogs::AlarmLogRecords records;
    qenlogs::DecodeAlarmLog(text, records);

    qenlogs::CLogFieldBuffer buffer;
    buffer.SetData(data, std::uint32_t(size));
    for (size_t i = 0; i + 4 <= size; i += 4) {
        const std::uint32_t offset = data[i] | std::uint32_t(data[i + 1]) << 8;
        std::uint8_t b;
        std::uint16_t w;
        std::uint32_t d;
        float f;
        QString s;
        buffer.GetByte(offset, b);
        buffer.GetWord(offset, w);
        buffer.GetDword(offset, d);
        buffer.GetFloat(offset, f);
        buffer.GetBits(offset, data[i + 2] % 8, 1 + data[i + 3] % 8, w);
        buffer.GetString(offset, data[i + 3], s);
    }
    return 0;
}
