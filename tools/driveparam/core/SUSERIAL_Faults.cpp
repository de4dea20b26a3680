#include "SUSERIAL.h"

#include "DriveWindows.h"
#include "SUGLOBAL.h"

namespace rotavel {

namespace {
// The text of a fault code; the code itself when the drive gives none.
QString faultText(int code)
{
    auto& s = state();
    if (SUSERIAL::ReadExchange(SUSERIAL::Payload({SUSERIAL::ClassByte(0x40), 37, 0x00, code}), 37, std::nullopt))
        return s.FaultText;
    return QString::number(code);
}
} // namespace

namespace SUSERIAL {

void ReadAndShowFaults()
{
    auto& s = state();
    if (s.FaultsShown || s.FaultReadOutRunning)
        return;
    s.FaultReadOutRunning = true;
    // Marked before the first telegram, so that data telegrams during the read-out start no second one.
    if (MonitoredValue(0x2000 + 41).value_or(0) == 1 || MonitoredValue(0x2000 + 53).value_or(0) == 1)
        s.FaultsShown = true;
    ReadActiveFaultCodes();
    SUGLOBAL::ShowActiveFaults();
    ReadFaultHistoryCodes();
    SUGLOBAL::ShowFaultHistory();
    windows().showFaultWindow();
    s.FaultReadOutRunning = false;
}

void ReadActiveFaultCodes()
{
    ReadExchange(SUSERIAL::Payload({ClassByte(0x40), 64}), 64, std::nullopt);
}

void ReadFaultHistoryCodes()
{
    ReadExchange(SUSERIAL::Payload({ClassByte(0x40), 65}), 65, std::nullopt, true);
    PauseRounded(1);
}

void ReadService19Value()
{
    state().ReadCount = 0;
    ReadExchange(SUSERIAL::Payload({ClassByte(0x40), 19, 0, 0, 0}), 19, std::nullopt);
}

} // namespace SUSERIAL

namespace SUGLOBAL {

void ShowActiveFaults()
{
    auto& s = state();
    QStringList lines;
    windows().setActiveFaultLines(lines);
    for (int i = 0; i < 3; ++i) {
        const int code = s.ActiveFaultCodes[size_t(i)];
        if (code == 0)
            continue;
        SUSERIAL::PauseRounded(0.5);
        const QString text = faultText(code);
        SUSERIAL::PauseRounded(0.2);
        lines << (s.ActiveFaultKinds[size_t(i)] == 255 ? "A " : "F ") + text;
        windows().setActiveFaultLines(lines);
    }
}

void ShowFaultHistory()
{
    auto& s = state();
    QStringList lines;
    for (int i = 0; i <= s.FaultHistoryLast && i < 11; ++i)
        if (s.FaultHistoryCodes[size_t(i)] != 0)
            lines << faultText(s.FaultHistoryCodes[size_t(i)]);
    windows().setFaultHistoryLines(lines);
    windows().enableFaultResetButtons();
}

bool ReadDriveLanguageList()
{
    auto& s = state();
    s.ReadRequest.Index = 2;
    if (!SUSERIAL::ReadExchange(SUSERIAL::Payload({SUSERIAL::ClassByte(0x40), 15, 0x00, 0x02}), 15, std::nullopt))
        return false;
    const int address = s.LanguageListAddress;
    s.ReadCount = 0;
    return SUSERIAL::ReadExchange(SUSERIAL::Payload({SUSERIAL::ClassByte(0x40), 7, address >> 8, address & 0xFF, 0}), 7,
                                  std::nullopt);
}

void ReadApplicationLanguageIndex()
{
    state().ReadCount = 1;
    SUSERIAL::ReadExchange(SUSERIAL::Payload({SUSERIAL::ClassByte(0x40), 14, 0, 2, 1}), 14, std::int16_t(2));
}

std::optional<int> ReadDriveLanguageForLoad()
{
    SUSERIAL::PauseRounded(0.5);
    ReadApplicationLanguageIndex();
    if (state().ReadRequest.ReplyStatus == kStatusNoAnswer)
        return std::nullopt;
    return state().ReadRequest.Values[0];
}

} // namespace SUGLOBAL
} // namespace rotavel
