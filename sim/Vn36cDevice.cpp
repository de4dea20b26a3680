#include "Vn36cDevice.h"

#include "ControllerModels.h"

#include <string>

namespace lonsim {

using namespace lonproto;

namespace {

constexpr const char* kRequestNv = "nviRequest";
constexpr const char* kStartStopManual = "nviStStpManVal_";
constexpr int kControlLoops = 10;
constexpr int kStartStopLoops = 8;
constexpr int kLogicLoops = 32;
constexpr int kLastObject = kControlLoops + kStartStopLoops + kLogicLoops;

// Where the loop of an object keeps its mode: the NV, the byte and the bits of it.
struct ModePlace {
    std::string nv;
    std::size_t byte = 0;
    std::uint8_t mask = 0;
};

std::optional<ModePlace> PlaceOf(int object)
{
    if (object >= 1 && object <= kControlLoops)
        return ModePlace{"nvoFTStatus_" + std::to_string(object - 1), 14, 0x03};
    if (object > kControlLoops && object <= kControlLoops + kStartStopLoops)
        return ModePlace{"nvoStStpStatus_" + std::to_string(object - kControlLoops - 1), 2, 0x03};
    if (object > kControlLoops + kStartStopLoops && object <= kLastObject)
        return ModePlace{"nvoLLStatus_" + std::to_string(object - kControlLoops - kStartStopLoops - 1), 0, 0xFF};
    return std::nullopt;
}

} // namespace

Vn36cDevice::Vn36cDevice()
{
    type = ctype::VN36C;
}

bool Vn36cDevice::setLoopMode(int object, int mode)
{
    const std::optional<ModePlace> place = PlaceOf(object);
    NvEntry* nv = place ? nvByName(place->nv) : nullptr;
    if (!nv || place->byte >= nv->value.size())
        return false;
    std::uint8_t& byte = nv->value[place->byte];
    byte = std::uint8_t((byte & ~place->mask) | (mode & place->mask));
    return true;
}

std::optional<int> Vn36cDevice::loopMode(int object)
{
    const std::optional<ModePlace> place = PlaceOf(object);
    NvEntry* nv = place ? nvByName(place->nv) : nullptr;
    if (!nv || place->byte >= nv->value.size())
        return std::nullopt;
    return nv->value[place->byte] & place->mask;
}

void Vn36cDevice::onRequest(const Bytes& value)
{
    if (value.size() < 3)
        return;
    const int object = (value[0] << 8) | value[1];
    int mode = 0;
    switch (value[2]) {
    case 0: mode = 0; break;
    case 1: mode = 1; break;
    case 13: mode = 2; break;
    default: return; // a request the loops do not know leaves them as they are
    }
    if (object == 0) {
        if (mode != 0)
            return;
        for (int each = 1; each <= kLastObject; ++each)
            if (!heldObjects.count(each))
                setLoopMode(each, 0);
        return;
    }
    if (!heldObjects.count(object))
        setLoopMode(object, mode);
}

void Vn36cDevice::onNvUpdate(NvEntry& nv, const Packet& in)
{
    Device::onNvUpdate(nv, in);
    if (nv.name == kRequestNv) {
        onRequest(nv.value);
        return;
    }
    if (nv.name.rfind(kStartStopManual, 0) == 0 && !nv.value.empty()) {
        const int loop = std::stoi(nv.name.substr(std::string(kStartStopManual).size()));
        NvEntry* status = nvByName("nvoStStpStatus_" + std::to_string(loop));
        if (status && status->value.size() > 2 && (status->value[2] & 0x03) == 2)
            status->value[0] = nv.value[0] & 0x01;
    }
}

} // namespace lonsim
