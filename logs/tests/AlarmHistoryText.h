#pragma once
// The alarm history as a building manager keeps it, built from entries: for the logs library's tests
// and for those that put the history on a simulated device.
#include "CLogFieldBuffer.h"
#include "PluginExports.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace logstest {

// One entry of the alarm history as the controller keeps it.
struct HistoryEntry {
    std::uint8_t subnet = 1;
    std::uint8_t node = 10;
    std::uint16_t objectId = 0;
    std::uint16_t attributeId = 0;
    std::uint8_t number = 1;
    std::uint8_t code = 0;
    float value1 = 0;
    std::uint32_t timeStamp = 0;
    float value2 = 0;
    std::uint8_t unit = 95;
    const char* text1 = "";
};

// The history's hexadecimal text: the count, then the entries at 59 bytes each.
inline QString HistoryText(const std::vector<HistoryEntry>& entries, int count = -1)
{
    std::vector<std::uint8_t> bytes(AlarmHistoryBytes, 0);
    qenlogs::CLogFieldBuffer b;
    b.SetData(bytes.data(), std::uint32_t(bytes.size()));
    b.SetWord(0, std::uint16_t(count < 0 ? int(entries.size()) : count));
    for (size_t i = 0; i < entries.size() && i < 50; ++i) {
        const HistoryEntry& e = entries[i];
        const std::uint32_t at = 2 + 59 * std::uint32_t(i);
        b.SetByte(at, e.subnet);
        b.SetByte(at + 1, e.node);
        b.SetWord(at + 2, e.objectId);
        b.SetString(at + 4, 18, QString::fromLatin1(e.text1));
        b.SetWord(at + 22, e.attributeId);
        b.SetByte(at + 42, e.number);
        b.SetByte(at + 43, e.code);
        b.SetFloat(at + 45, e.value1);
        b.SetDword(at + 49, e.timeStamp);
        b.SetFloat(at + 53, e.value2);
        b.SetByte(at + 58, e.unit);
    }
    b.GetData(bytes.data());
    return qenlogs::BytesToHex(bytes.data(), int(bytes.size()));
}

} // namespace logstest
