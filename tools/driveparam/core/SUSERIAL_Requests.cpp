#include "SUSERIAL.h"

#include "DriveWindows.h"
#include "SUGLOBAL.h"

namespace rotavel {

namespace {

// A read of one item of an area with a 5-byte request.
bool readOne(int service, int index)
{
    auto& s = state();
    s.ReadCount = 1;
    return SUSERIAL::ReadExchange(
        SUSERIAL::Payload({SUSERIAL::ClassByte(0x40), service, (index >> 8) & 0xFF, index & 0xFF, 1}), std::int16_t(service),
        std::int16_t(index));
}

bool readService34(int number)
{
    return SUSERIAL::ReadExchange(SUSERIAL::Payload({SUSERIAL::ClassByte(0x40), 34, (number >> 8) & 0xFF, number & 0xFF}), 34,
                                  std::nullopt);
}

bool readApplicationList()
{
    return SUSERIAL::ReadExchange(SUSERIAL::Payload({SUSERIAL::ClassByte(0x40), 7, 0x0F, 0xFF, 0}), 7, std::nullopt);
}

bool noAnswer()
{
    return state().ReadRequest.ReplyStatus == kStatusNoAnswer;
}

} // namespace

namespace SUSERIAL {

bool CommandTelegram(int service, int item, int value)
{
    return WriteExchange(Payload({ClassByte(0x80), service, (item >> 8) & 0x0F, item & 0xFF, (value >> 8) & 0xFF, value & 0xFF}),
                         std::int16_t(service));
}

} // namespace SUSERIAL

namespace SUGLOBAL {

std::optional<std::int32_t> ReadItemByArea(int areaBase, int index)
{
    int service;
    switch (areaBase) {
    case 0x1000: service = 1; break;
    case 0x3000: service = 3; break;
    case 0x0000: service = 0; break;
    case 0x2000: service = 2; break;
    default: return std::nullopt;
    }
    if (!readOne(service, index))
        return std::nullopt;
    return state().ReadRequest.Values[0];
}

void ClearCommandItem51()
{
    SUSERIAL::CommandTelegram(13, 51, 0);
}

void ClearCommandItem52()
{
    SUSERIAL::CommandTelegram(13, 52, 0);
}

void WriteParameterValue(int firstSelector, int secondSelector)
{
    auto& s = state();
    SUSERIAL::PauseRounded(0.2);
    const int index = s.TransferValue;
    SUSERIAL::WriteExchange(SUSERIAL::Payload({SUSERIAL::ClassByte(0x80), 29, secondSelector, firstSelector, (index >> 8) & 0xFF,
                                   index & 0xFF}),
                            29);
}

void WriteSelectorAndUploadValues(std::int16_t selector)
{
    auto& s = state();
    windows().setParameterWindowEnabled(false);
    SUSERIAL::WriteExchange(SUSERIAL::Payload({SUSERIAL::ClassByte(0x80), 38, (selector >> 8) & 0xFF, selector & 0xFF}), 38);
    SUSERIAL::PauseMilliseconds(int((std::nearbyint(SUSERIAL::SecondsOfDay()) + 1 - SUSERIAL::SecondsOfDay()) * 1000));
    if (s.SkipReadBack) {
        windows().setParameterWindowEnabled(true);
        return;
    }
    if (SUSERIAL::UploadArea(1, s.App.Area1Last, s.App.Area1Values))
        SUSERIAL::UploadArea(3, s.App.Area3Last, s.App.Area3Values);
}

void ReportConnectionLost()
{
    ShowMessage(Text(52), OkOnly, Text(54));
    state().TIM_Connection.setEnabled(false);
}

} // namespace SUGLOBAL

namespace SUSERIAL {

QByteArray Payload(std::initializer_list<int> bytes)
{
    QByteArray payload;
    for (int v : bytes)
        payload.append(char(v & 0xFF));
    return payload;
}

bool UploadArea(int service, int last, List16& table)
{
    auto& s = state();
    auto block = [&](int first, int count) {
        s.ReadRequest.Class = 0x40;
        s.ReadRequest.Service = std::int16_t(service);
        s.ReadRequest.Index = std::int16_t(first);
        s.ReadCount = std::int16_t(count);
        s.CurrentService = std::int16_t(service);
        SendReadRequest();
        if (s.ReadRequest.ReplyStatus == kStatusNoAnswer)
            return false;
        for (int i = 0; i < count; ++i)
            if (first + i < int(table.size()))
                table[size_t(first + i)] = std::int16_t(s.ReadRequest.Values[size_t(i)]);
        return true;
    };
    for (int b = 0; b < last / 15; ++b)
        if (!block(15 * b, 15))
            return false;
    return block(15 * (last / 15), last % 15 + 1);
}

std::int16_t ReadDriveStateItem()
{
    auto& s = state();
    if (readOne(2, 1))
        s.DriveStateItem = std::int16_t(s.ReadRequest.Values[0]);
    return s.DriveStateItem;
}

void ReadVersionItems()
{
    auto& s = state();
    if (!readOne(2, 77))
        return;
    s.VersionText = QString::number(s.ReadRequest.Values[0]);
    if (readOne(2, 78))
        s.RevisionText = QString::number(s.ReadRequest.Values[0]);
}

void ReadDriveType()
{
    ReadExchange(SUSERIAL::Payload({ClassByte(0x40), 30, 0x00, 0x02}), 30, std::nullopt);
}

void ReadApplicationInfo()
{
    auto& s = state();
    s.ReadCount = 1;
    if (!ReadExchange(SUSERIAL::Payload({ClassByte(0x40), 14, 0, 0, 1}), 14, std::int16_t(0)))
        return;
    const int number = s.ReadRequest.Values[0];
    PauseRounded(0.5);
    if (!readService34(number))
        return;
    const auto& info = s.ApplicationInfoReply;
    if (info.Number != std::int16_t(0xFFFE) && info.Number == number) {
        s.DriveApplicationName = info.Name;
        s.DriveApplicationNumber2 = info.Number2;
        s.DriveApplicationText = info.Text;
    }
}

void WriteActiveApplication(std::int16_t number)
{
    auto& s = state();
    auto& w = s.WriteRecord;
    w.Status = 0x80;
    w.Service = 14;
    w.Index = 0;
    w.Values[0] = number;
    w.Count = 1;
    BuildBlockWriteTelegram();
    WriteExchange(s.SendBuffer.Data, 14);
    PauseRounded(3);
}

bool PrepareDriveForParameterWrite()
{
    auto& s = state();
    s.NakCount = True;
    s.TimeoutCount = True;
    if (!s.SkipRunCheck) {
        const std::int16_t value = ReadDriveStateItem();
        if (noAnswer())
            return false;
        if (value == 1) {
            SUGLOBAL::ShowMessage(SUGLOBAL::Text(46) + "\n", OkOnly, SUGLOBAL::Text(53));
            return false;
        }
    }
    s.SkipRunCheck = false;
    ReadApplicationList();
    const bool numberedFromZero = s.TextListReply.Count > 0 && s.TextListReply.Values[0] == 0;
    s.ReadCount = 1;
    if (!ReadExchange(SUSERIAL::Payload({ClassByte(0x40), 14, 0, 0, 1}), 14, std::int16_t(0)))
        return false;
    const int active = s.ReadRequest.Values[0];

    // The drive's 8-character names are compared with the application's identity on their first
    // 7 characters only: the 8th is the drive's own revision letter.
    auto sameApplication = [&] {
        return s.ApplicationInfoReply.Number != std::int16_t(0xFFFE)
            && s.ApplicationInfoReply.Name.left(7) == s.App.AppIdentity.left(7);
    };
    std::optional<int> candidate;
    // The drive ends its list with 0xFFFE; a drive that never does is asked for 256 numbers at most.
    for (int n = numberedFromZero ? 0 : 1; n < 256; ++n) {
        if (!readService34(n) || noAnswer())
            return false;
        if (s.ApplicationInfoReply.Number == std::int16_t(0xFFFE))
            break;
        if (sameApplication()) {
            if (n == active)
                return true;
            candidate = n;
        }
    }
    if (candidate) {
        if (SUGLOBAL::ShowMessage(SUGLOBAL::Text(47) + "\n", YesNo, SUGLOBAL::Text(53)) != AnswerYes)
            return false;
        WriteActiveApplication(std::int16_t(*candidate));
        return true;
    }
    SUGLOBAL::ShowMessage("\n" + SUGLOBAL::Text(58) + "\n", OkOnly, SUGLOBAL::Text(53));
    return false;
}

bool ReadApplicationList()
{
    return readApplicationList();
}

bool ReadApplicationByNumber(int number)
{
    return readService34(number);
}

} // namespace SUSERIAL
} // namespace rotavel
