// Frames from the serial line: every decoder of responses and unasked messages, the checksum and the
// adapter-string parser must take any bytes without reading or writing past their buffers.
#include "CSerialDriver.h"
#include "TWireMessage.h"
#include "TWireResponses.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "Paths.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir logs;
    platform::setLogDirectory(logs.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // First byte: the request code the response answers; the rest: the received frame.
    TWireMessage request;
    request.frame[twireframe::kRequestCode] = data[0];
    auto response = std::make_unique<TWireMessage>();
    response->SetFrame(data + 1, int(size - 1));
    request.response = std::move(response);

    TWireNVValue value;
    TWireNVConfig config;
    TWireAddressEntry address;
    TWireDomainEntry domain;
    TWireStatus status;
    TWireNodeId id;
    std::uint8_t memory[64];
    std::uint8_t neuronId[6];
    int length = 0;
    TWireMsgRespIsAny(&request, &value);
    TWireMsgRespIsNVFetch(&request, &value);
    TWireMsgRespIsQueryNVConfig(&request, &config);
    TWireMsgRespIsQueryAddress(&request, &address);
    TWireMsgRespIsQueryDomain(&request, &domain);
    TWireMsgRespIsQueryStatus(&request, &status);
    TWireMsgRespIsReadMemory(&request, &length, memory, int(sizeof memory));
    TWireMsgRespIsQueryId(&request, &id);
    TWireMsgRespIsApplication(&request, &value);
    TWireMsgRespIsLocalId(&request, neuronId);

    const TWireMessage& unasked = *request.response;
    TWireMsgIsServicePin(&unasked, &id);
    TWireMsgIsApplication(&unasked, &value);
    TWireMsgIsNVUpdate(&unasked, &value);
    TWireMsgIsAny(&unasked, &value);
    TWireAddress source, destination;
    TWireMsgGetAddress(&unasked, &source, &destination);
    twireframe::HasValidChecksum(unasked.frame.data());

    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string parameters;
    ParseAdapterString(text.c_str(), &parameters);
    TWireAddress target;
    target.SetNeuronId(text.c_str());
    target.SetPortName(text);
    return 0;
}
