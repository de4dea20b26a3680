// What a Tidewire device sends the flasher: the line's marked input (line errors, doubled 0xFF) in
// pieces of any size, then the frames a read takes from it (a length, its complement, that many
// bytes) as the messages every answer is read from: query status, firmware version, download and
// modem responses, with the checksum check and the version check of the modem settings.
#include "CSerialDriver.h"
#include "FirmwareImage.h"
#include "TWireMessage.h"
#include "TWireMessages.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace flasher;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The pieces the reads get: the first byte gives their size.
    const int piece = 1 + data[0] % 16;
    MarkedInput marked;
    std::vector<std::uint8_t> line;
    for (size_t at = 1; at < size; at += size_t(piece)) {
        const int count = int(std::min<size_t>(size_t(piece), size - at));
        std::uint8_t out[16];
        int taken = 0;
        const bool clean = marked.Take(data + at, count, out, &taken);
        line.insert(line.end(), out, out + taken);
        if (!clean) {
            // The read fails and the next starts afresh, as the driver does.
            marked.Reset();
            line.clear();
        }
    }
    for (size_t at = 0; at + 2 <= line.size();) {
        const std::uint8_t length = line[at];
        if (line[at + 1] != std::uint8_t(length ^ 0xFF) || length < 1 || length > CSerialDriver::kMaxLength) {
            ++at;
            continue;
        }
        if (at + 2 + length > line.size())
            break;
        TWireMessage message;
        std::memcpy(message.Frame(), line.data() + at, size_t(length) + 2);
        at += size_t(length) + 2;
        ValidateChecksum(&message);
        LonMsgRespISQueryStatus(&message);
        std::string version;
        if (GetFirmwareVersionFromResp(&message, &version))
            ModemSettingsSupported(version);
        std::uint8_t code = 0;
        GetResponse(&message, &code);
        GetModemResponse(&message, &code);
    }
    return 0;
}
