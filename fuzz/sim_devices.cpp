// What the simulated devices hear on the channel: any run of packets, addressed to them or not,
// through every layer of each device of the demo site; whatever they send back must decode.
#include "Link.h"
#include "Network.h"
#include "SiteFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {
std::string site;

class CheckingLink : public lonproto::Link {
public:
    void send(const lonproto::Bytes& packet) override
    {
        if (!lonproto::decode(packet))
            std::abort();
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    std::ifstream in(LUMETRA_DEMO_SITE);
    std::stringstream text;
    text << in.rdbuf();
    site = text.str();
    if (site.empty())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto devices = lonsim::parseSite(site, &error);
    if (!devices)
        std::abort();
    CheckingLink link;
    for (auto& device : *devices)
        device->attach(&link);
    // Packets one after another, each behind its length byte; the high bit of the length byte hands
    // the packet to the application layer without the addressing checks.
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    while (p < end) {
        bool direct = *p & 0x80;
        size_t length = *p++ & 0x7F;
        length = std::min(length, size_t(end - p));
        lonproto::Bytes packet(p, p + length);
        p += length;
        for (auto& device : *devices) {
            if (!direct) {
                device->receive(packet);
            } else if (auto decoded = lonproto::decode(packet)) {
                device->process(*decoded);
            }
        }
    }
    return 0;
}
