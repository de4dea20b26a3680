#include "TWireMessage.h"

#include "TWireRecords.h"

#include <algorithm>
#include <cstring>

bool TWireAddress::SetPortName(const std::string& name)
{
    if (name.size() >= sizeof portName)
        return false;
    std::memset(portName, 0, sizeof portName);
    std::memcpy(portName, name.data(), name.size());
    return true;
}

bool TWireAddress::SetNeuronId(const char* text)
{
    return NeuronIdToText(text, neuronId);
}

namespace twireframe {

std::uint8_t Checksum(const std::uint8_t* frame)
{
    int length = frame[kLength];
    if (length < 3)
        return 0;
    unsigned sum = 0;
    for (int i = 0; i <= length; ++i)
        sum += frame[i];
    return std::uint8_t(-sum);
}

bool HasValidChecksum(const std::uint8_t* frame)
{
    int length = frame[kLength];
    if (length > kMaxLength)
        return false;
    return frame[length + 1] == Checksum(frame);
}

} // namespace twireframe

TWireMessage::TWireMessage()
{
    frame[twireframe::kNotLength] = 0xFF;
}

TWireMessage::TWireMessage(const TWireMessage& other)
    : word(other.word), address(other.address), frame(other.frame),
      response(other.response ? std::make_unique<TWireMessage>(*other.response) : nullptr)
{
}

TWireMessage& TWireMessage::operator=(const TWireMessage& other)
{
    if (this != &other) {
        word = other.word;
        address = other.address;
        frame = other.frame;
        response = other.response ? std::make_unique<TWireMessage>(*other.response) : nullptr;
    }
    return *this;
}

void TWireMessage::SetFrame(const std::uint8_t* bytes, int count)
{
    frame.fill(0);
    count = std::clamp(count, 0, int(frame.size()));
    std::memcpy(frame.data(), bytes, size_t(count));
}
