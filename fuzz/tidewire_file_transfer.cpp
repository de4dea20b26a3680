// The Tidewire device's side of a file transfer, on a line that corrupts: the INIT's answer, the
// windows of an upload, the acknowledgements of a download and the close, each frame passed, lost,
// sent twice, cut short or changed (with its checksum made good again, or not). The engine ends every
// transfer, well or not, and writes nothing past the caller's buffer.
// Input: [direction and length][offset][what befalls each frame the device sends...]
#include "CCommunication.h"
#include "CSerialDriver.h"
#include "Clock.h"
#include "CommState.h"
#include "MessageBox.h"
#include "Paths.h"
#include "Settings.h"
#include "TWireDriver.h"
#include "TWireMessage.h"
#include "TidewireSimulator.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

tidewiresim::TidewireSimulator* device = nullptr;
CCommunication* connection = nullptr;
std::mutex inputMutex;
std::vector<std::uint8_t> input;
std::size_t at = 0;

std::uint8_t next()
{
    return at < input.size() ? input[at++] : 0;
}

QByteArray mangle(QByteArray frame)
{
    std::lock_guard lock(inputMutex);
    if (at >= input.size() || frame.size() < 3)
        return frame;
    switch (next() % 8) {
    case 1:
        return {};
    case 2:
        return frame + frame;
    case 3:
        return frame.left(next() % frame.size());
    case 4: // a byte changed on the line: the checksum no longer holds
        frame[next() % frame.size()] ^= char(next() | 1);
        return frame;
    case 5:
    case 6:
    case 7: { // a frame the device got wrong: its checksum still holds
        const int body = frame.size() - 3;
        if (body > 0)
            frame[2 + next() % body] = char(next());
        QByteArray bytes = frame;
        std::uint8_t* raw = reinterpret_cast<std::uint8_t*>(bytes.data());
        if (raw[0] + 2 <= bytes.size() && raw[0] + 1 < twireframe::kBufferSize)
            raw[raw[0] + 1] = twireframe::Checksum(raw);
        return bytes;
    }
    default:
        return frame;
    }
}

bool open()
{
    return connection->OpenComm("", "", 1, 0x123456, 3) == 1;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir work;
    platform::setInstallDirectory(QStringLiteral(LUMETRA_FUZZ_BIN_DIR));
    platform::setSettingsFilePath(work.filePath("registry.ini"));
    platform::setLogDirectory(work.filePath("logs"));
    platform::setRuntimeDirectory(work.filePath("run"));
    platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDOK); });
    static platform::VirtualClock clock;
    device = new tidewiresim::TidewireSimulator;
    clock.setQuantum(500);
    clock.setHold([] { return device->busy(); });
    platform::writeSetting(kTWirePortsKey, "COM3", device->devicePath());
    connection = new CCommunication;
    CCommParameters* p = connection->get_comm_parameters();
    p->m_nConnectionType = 0;
    p->m_nNetworkInterface = 3;
    p->m_nCommPortNo = 3;
    tidewiresim::TidewireSimulator::Node node;
    node.nvValues[11] = QByteArray(2, '\0');
    device->setNode(node);
    if (!open())
        std::abort();
    device->setLineFault(mangle);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    const bool write = data[0] & 1;
    const unsigned short length = static_cast<unsigned short>(1 + (data[0] >> 1) * 9);
    const unsigned short offset = data[1];
    device->setFile(1, QByteArray(2048, '\x11'));
    {
        std::lock_guard lock(inputMutex);
        input.assign(data + 2, data + size);
        at = 0;
    }
    if (!comm::connectionState().open && !open())
        return 0;
    CEchelonBusAddress node;
    node.Make_LonBus_Address(20, 1);
    std::vector<unsigned char> buffer(std::size_t(length) + 64, 0x5A);
    if (write)
        connection->Write_File_with_random_acsses(node, 17, 16, 15, 1, offset, length, buffer.data(), '.', 1, 0);
    else
        connection->Read_File_with_random_acsses(node, 17, 16, 15, 1, offset, length, buffer.data(), '.', 1);
    for (std::size_t i = length; i < buffer.size(); ++i)
        if (buffer[i] != 0x5A)
            std::abort();
    std::lock_guard lock(inputMutex);
    input.clear();
    at = 0;
    return 0;
}
