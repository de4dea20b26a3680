// A device's answers to a LON file transfer: the open and position handshakes, the status polls and
// the windows of data packets, mangled. A read ends, well or not, and writes nothing past the
// caller's buffer; a write ends too.
#include "MangledSite.h"

#include <vector>

namespace {

// The file-transfer NVs at one of the layouts the library knows: request 17, position 16, status 15,
// in-use 11.
const char* kSite = R"(
device PLANT type=5 neuron=0A0B0C0D0E01 domain=123456 subnet=1 node=20
  nv 11 nviInUse 2 0000
  nv 17 nviFileReq 12
  nv 16 nviFilePos 6
  nv 15 nvoFileStatus 22 out
  file 1 1200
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
    if (size < 2)
        return 0;
    // The first bytes choose the transfer, the rest mangle the device's answers.
    const bool write = data[0] & 1;
    const unsigned short length = static_cast<unsigned short>(1 + (data[1] % 4) * 200);
    site->begin(data + 2, size - 2);
    CEchelonBusAddress device = site->to("0A0B0C0D0E01");
    std::vector<unsigned char> buffer(length + 64, 0x5A);
    if (write)
        site->comm().Write_File_with_random_acsses(device, 17, 16, 15, 1, 0, length, buffer.data(), '.', 1, 0);
    else
        site->comm().Read_File_with_random_acsses(device, 17, 16, 15, 1, 0, length, buffer.data(), '.', 1);
    for (std::size_t i = length; i < buffer.size(); ++i)
        if (buffer[i] != 0x5A)
            std::abort();
    site->end();
    return 0;
}
