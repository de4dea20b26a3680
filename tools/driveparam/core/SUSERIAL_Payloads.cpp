#include "SUSERIAL.h"

#include "TextNumbers.h"

namespace rotavel::SUSERIAL {

namespace {

// The bytes of a received message; reading past its end throws, so a short message changes nothing.
class MessageBytes {
public:
    explicit MessageBytes(const DriveTelegram& m) : m_data(m.Data.left(std::max<int>(0, m.Length))) {}
    int size() const { return int(m_data.size()); }
    int byte(int n) const
    {
        if (n < 0 || n >= size())
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return std::uint8_t(m_data[n]);
    }
    int word(int n) const { return byte(n) * 256 + byte(n + 1); }
    std::int16_t signedWord(int n) const { return toInt16(word(n)); }
    QString text(int from, int length = -1) const
    {
        if (from > size())
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return QString::fromLatin1(m_data.mid(from, length));
    }

private:
    QByteArray m_data;
};

QString withoutTrailingZeros(QString text)
{
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

// A read reply is taken only for the open request: its service, and its index where the reply
// carries one (services 0 to 3 and 14).
bool replyIsAwaited(const MessageBytes& m)
{
    const auto& s = state();
    if (!s.OpenRead.active || s.ReadRequest.ReplyStatus != True)
        return false;
    const int service = m.byte(1);
    if (service != s.OpenRead.service)
        return false;
    const bool carriesIndex = service <= 3 || service == 14;
    return !carriesIndex || !s.OpenRead.index || m.signedWord(2) == *s.OpenRead.index;
}

std::int16_t takeReadReply(const MessageBytes& m)
{
    auto& s = state();
    if (!replyIsAwaited(m))
        return -1;
    auto& read = s.ReadRequest;
    const int service = m.byte(1);
    const std::int16_t status = std::int16_t(m.byte(0));
    switch (service) {
    case 0:
    case 2: {
        const std::int16_t index = m.signedWord(2);
        const int value = m.word(4);
        read.ReplyIndex = index;
        read.Values[0] = value;
        break;
    }
    case 1:
    case 3:
    case 14: {
        const std::int16_t index = m.signedWord(2);
        std::array<std::int32_t, 65> values = read.Values;
        int count = 0;
        for (int p = 4; p + 1 < m.size() && count < 65; p += 2)
            values[size_t(count++)] = m.signedWord(p);
        read.ReplyIndex = index;
        read.Values = values;
        read.ValueCount = std::int16_t(count);
        break;
    }
    case 7: {
        const int count = m.word(2);
        TextListRecord list;
        list.Count = std::int16_t(std::min(count, 51));
        for (int i = 0; i < count; ++i) {
            const std::int16_t value = m.signedWord(6 + 2 * i);
            if (i < 51)
                list.Values[size_t(i)] = value;
        }
        int p = 6 + 2 * count;
        for (int i = 0; i < count; ++i) {
            QString text;
            while (m.byte(p) != 0)
                text += QChar(m.byte(p++));
            ++p;
            if (i < 51)
                list.Texts[size_t(i)] = text;
        }
        s.TextListReply = list;
        break;
    }
    case 15:
        s.LanguageListAddress = std::int16_t(m.word(10) & 0x0FFF);
        break;
    case 19:
        s.Service19Value = std::int16_t(m.word(6) & 0x0FFF);
        break;
    case 30: {
        DriveTypeRecord type = s.DriveTypeReply;
        type.SubCode = m.signedWord(2);
        if (type.SubCode == 2) {
            type.PowerCode = m.signedWord(4);
            type.VoltageCode = m.signedWord(6);
        }
        s.DriveTypeReply = type;
        break;
    }
    case 34: {
        ApplicationInfoRecord info = s.ApplicationInfoReply;
        if (m.byte(2) == 0xFF && m.byte(3) == 0xFE) {
            info.Number = toInt16(0xFFFE);
        } else {
            info.Number = m.signedWord(2);
            info.Name = m.text(4, 8);
            info.Number2 = m.signedWord(12);
            m.byte(m.size() - 1);
            info.Text = withoutTrailingZeros(m.text(14, std::max(0, m.size() - 15)));
            if (info.Name.size() < 8)
                throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        }
        s.ApplicationInfoReply = info;
        break;
    }
    case 37:
        s.FaultText = withoutTrailingZeros(m.text(2));
        break;
    case 43:
        s.DriveFileReply = m.size() > 3 ? withoutTrailingZeros(m.text(3, 8)).trimmed() : QString();
        break;
    case 44:
        s.TypeCodeReply = withoutTrailingZeros(m.text(2));
        break;
    case 64: {
        std::array<std::int16_t, 3> codes{}, kinds{};
        for (int r = 0; r < 3; ++r) {
            codes[size_t(r)] = std::int16_t(m.byte(2 + 8 * r));
            kinds[size_t(r)] = std::int16_t(m.byte(5 + 8 * r));
        }
        s.ActiveFaultCodes = codes;
        s.ActiveFaultKinds = kinds;
        break;
    }
    case 65: {
        const int last = std::min(m.size() - 3, 10);
        std::array<std::int16_t, 11> codes = s.FaultHistoryCodes;
        for (int i = 0; i <= last; ++i)
            codes[size_t(i)] = std::int16_t(m.byte(2 + i));
        s.FaultHistoryCodes = codes;
        s.FaultHistoryLast = std::int16_t(last);
        break;
    }
    default:
        return -1;
    }
    read.ReplyService = std::int16_t(service);
    read.ReplyStatus = status;
    return 192;
}

} // namespace

// Monitoring data, in the monitoring module.
void HandleDataTelegram(const DriveTelegram& message);

char ClassByte(int telegramClass)
{
    auto& s = state();
    if (s.SequenceNumber >= 16)
        s.SequenceNumber = 0;
    const char value = char(telegramClass + s.SequenceNumber);
    s.SequenceNumber = std::int16_t(s.SequenceNumber + 1);
    return value;
}

void BuildReadTelegram()
{
    auto& s = state();
    QByteArray payload;
    payload.append(ClassByte(s.ReadRequest.Class & 0xC0));
    payload.append(char(s.ReadRequest.Service));
    payload.append(char((s.ReadRequest.Index >> 8) & 0xFF));
    payload.append(char(s.ReadRequest.Index & 0xFF));
    payload.append(char(s.ReadCount));
    s.SendBuffer.Data = payload;
    s.SendBuffer.Length = 5;
}

void BuildBlockWriteTelegram()
{
    auto& s = state();
    const auto& w = s.WriteRecord;
    QByteArray payload;
    payload.append(ClassByte(0x80));
    payload.append(char(w.Service));
    payload.append(char((w.Index >> 8) & 0xFF));
    payload.append(char(w.Index & 0xFF));
    const int count = std::clamp<int>(w.Count, 0, 65);
    for (int i = 0; i < count; ++i) {
        const int value = std::uint16_t(w.Values[size_t(i)]);
        payload.append(char(value >> 8));
        payload.append(char(value & 0xFF));
    }
    s.SendBuffer.Data = payload;
    s.SendBuffer.Length = std::int16_t(payload.size());
}

void SendReadRequest()
{
    auto& s = state();
    if (s.ReadRequest.Class != 0x40)
        return;
    BuildReadTelegram();
    ReadExchange(s.SendBuffer.Data, s.ReadRequest.Service, s.ReadRequest.Index);
}

std::optional<std::int32_t> ReadDriveValue(std::int16_t service, std::int16_t index)
{
    auto& s = state();
    s.ReadRequest.Index = index;
    s.ReadRequest.Class = 0x40;
    s.ReadRequest.Service = service;
    s.ReadCount = 1;
    BuildReadTelegram();
    if (!ReadExchange(s.SendBuffer.Data, service, index))
        return std::nullopt;
    return s.ReadRequest.Values[0];
}

void WriteValueBlock()
{
    auto& s = state();
    auto& w = s.WriteRecord;
    const int count = std::clamp<int>(s.TransferCount, 1, 65);
    for (int area : {1, 3}) {
        if (w.Service != area)
            continue;
        const List16& table = area == 1 ? s.App.Area1Values : s.App.Area3Values;
        w.Index = s.TransferValue;
        w.Count = std::int16_t(count);
        for (int i = 0; i < count; ++i)
            w.Values[size_t(i)] = valueOr(table, s.TransferValue + i);
        w.Status = 0x80;
    }
    BuildBlockWriteTelegram();
    WriteExchange(s.SendBuffer.Data, w.Service);
}

std::int16_t ProcessMessage(const DriveTelegram& message)
{
    const MessageBytes m(message);
    try {
        switch (m.byte(0) & 0xC0) {
        case 0x40: {
            auto& read = state().ReadRequest;
            const int service = m.byte(1), index = m.signedWord(2), count = m.byte(4);
            read.Class = std::int16_t(m.byte(0));
            read.Service = std::int16_t(service);
            read.Index = std::int16_t(index);
            read.Count = std::int16_t(count);
            return 64;
        }
        case 0x80:
            HandleDataTelegram(message);
            return 128;
        case 0xC0:
            return takeReadReply(m);
        default:
            return 0;
        }
    } catch (const RuntimeError&) {
        // A message shorter than its layout is dropped; it was acknowledged already.
        return 0;
    }
}

} // namespace rotavel::SUSERIAL
