// Traffic from the channel: a CN/IP data packet and the LonTalk packet inside it, the NV and file
// transfer payloads, and the site files of the simulator. Anything decoded must encode again into
// something that decodes.
#include "Application.h"
#include "Link.h"
#include "Network.h"
#include "SiteFile.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lonproto::CnIpHeader header;
    if (auto inner = lonproto::decodeCnIp(data, size, &header))
        lonproto::decode(*inner);

    if (auto packet = lonproto::decode(data, size)) {
        if (!lonproto::decode(lonproto::encode(*packet)))
            std::abort();
        lonproto::parseNvApdu(packet->apdu);
    }
    lonproto::Bytes bytes(data, data + size);
    lonproto::parseNvApdu(bytes);
    lonproto::decodeFileRequest(bytes);
    lonproto::decodeFilePosition(bytes);

    std::string text(reinterpret_cast<const char*>(data), size);
    lonproto::parseNeuronId(text);
    lonproto::parseHex(text);
    std::string error;
    lonsim::parseSite(text, &error);
    return 0;
}
