/*
 * Copies the low two bits of a manual-mode input into the status NVs of the loop it belongs to,
 * after the base class has handled the update.
 */
#include "Vn36aDevice.h"

#include "Catalogue.h"
#include "ControllerModels.h"

#include <string>

namespace lonsim {

using namespace lonproto;

namespace {

constexpr const char* kModeInput = "nviManualMode_";
constexpr int kControlLoops = 6;

} // namespace

Vn36aDevice::Vn36aDevice()
{
    type = ctype::VN36A;
}

// Changes the field's own bits and keeps its neighbours: width 2 at bit 4 gives mask 0x30, and a
// value too wide is cut to it. A size of 0 means a whole byte.
bool Vn36aDevice::setBits(const std::string& nvName, const std::string& fieldName, int value)
{
    NvEntry* nv = nvByName(nvName);
    const std::optional<CatalogueField> field = catalogueField(type, nvName, fieldName);
    if (!nv || !field || field->byteOffset >= int(nv->value.size()))
        return false;
    const int width = field->size > 0 ? field->size : 8;
    const unsigned mask = ((1u << width) - 1u) << field->bitOffset;
    std::uint8_t& byte = nv->value[std::size_t(field->byteOffset)];
    byte = std::uint8_t((byte & ~mask) | ((unsigned(value) << field->bitOffset) & mask));
    return true;
}

void Vn36aDevice::onNvUpdate(NvEntry& nv, const Packet& in)
{
    Device::onNvUpdate(nv, in);
    if (nv.name.rfind(kModeInput, 0) != 0 || nv.value.empty())
        return;
    const int k = std::stoi(nv.name.substr(std::string(kModeInput).size()));
    const int mode = nv.value[0] & 0x03;
    if (k < kControlLoops) {
        setBits("nvoFTStatusP_" + std::to_string(k), "FTStatManualMode" + std::to_string(k), mode);
        return;
    }
    // Start/stop NVs count from 0 but their fields from 1: input 7 gives i = 1, "nvoSSStatus_1"
    // and "SSModeManualMode2".
    const int i = k - kControlLoops;
    setBits("nvoSSStatus_" + std::to_string(i), "SSModeManualMode" + std::to_string(i + 1), mode);
    setBits("nvoSSStatusP_" + std::to_string(i), "SSStatManualMode" + std::to_string(i + 1), mode);
}

} // namespace lonsim
