// A device's answers to a memory-file read and write: its file directory (the directory NV's
// address, the directory's entries) and the memory reads, mangled. Nothing is written past the
// caller's buffer, whatever lengths and addresses the device tells.
#include "MangledSite.h"

#include <vector>

namespace {

const char* kSite = R"(
device PLANT type=5 neuron=0A0B0C0D0E01 domain=123456 subnet=1 node=20
  nv 11 nviInUse 2 0000
  nv 9 nroFileDirectory 8 out
  memfile 0 25
  memfile 1 40
)";

fuzzsite::MangledSite* site = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    site = new fuzzsite::MangledSite(kSite);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const bool write = data[0] & 1;
    const short fileIndex = short(data[0] >> 1 & 3);
    const int offset = data[1] % 48;
    const short length = short(data[2] % 64);
    site->begin(data + 3, size - 3);
    CEchelonBusAddress device = site->to("0A0B0C0D0E01");
    std::vector<unsigned char> buffer(std::size_t(length) + 64, 0x5A);
    if (write)
        site->comm().WriteMemoryFile(device, 9, fileIndex, offset, length, 1, buffer.data());
    else
        site->comm().ReadMemoryFile(device, 9, fileIndex, offset, length, buffer.data());
    for (std::size_t i = std::size_t(length); i < buffer.size(); ++i)
        if (buffer[i] != 0x5A)
            std::abort();
    site->end();
    return 0;
}
