/*
 * Acts on NV traffic in two ways. An update of the request input is decoded into an object and a
 * mode, and the mode is written into the bits of that loop's status NV, where loopMode reads it
 * back. A read of a control loop's status first fills in its set point and sensor value from the
 * configuration file, the set point NV and the analog points. The status NVs themselves hold the
 * modes, so no second copy has to be kept in step.
 */
#include "Vn36cDevice.h"

#include "Catalogue.h"
#include "ControllerModels.h"
#include "LiveReadings.h"

#include <cstring>
#include <string>

namespace lonsim {

using namespace lonproto;

namespace {

constexpr const char* kRequestNv = "nviRequest";
constexpr const char* kStartStopManual = "nviStStpManVal_";
// Objects are numbered through the three kinds in turn: 1 to 10 control, 11 to 18 start/stop, 19
// to 50 logic loops.
constexpr int kControlLoops = 10;
constexpr int kStartStopLoops = 8;
constexpr int kLogicLoops = 32;
constexpr int kLastObject = kControlLoops + kStartStopLoops + kLogicLoops;
constexpr const char* kLoopStatus = "nvoFTStatus_";
// Analog points of the controller's table: its inputs 1-8 and its set points 149-188.
constexpr int kFirstInputPoint = 1;
constexpr int kLastInputPoint = 8;
constexpr int kFirstSetpointPoint = 149;
constexpr int kLastSetpointPoint = 188;
// Effective occupancy states.
constexpr std::uint8_t kUnoccupied = 1;
constexpr std::uint8_t kStandby = 3;

// Floats and words travel high byte first.
float floatAt(const Bytes& bytes, std::size_t at)
{
    std::uint32_t raw = 0;
    for (std::size_t i = 0; i < 4; ++i)
        raw = (raw << 8) | bytes[at + i];
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

// 1.0 is 0x3F800000 and becomes 3F 80 00 00, whatever the byte order of the host. The caller makes
// sure that four bytes are there.
void putFloat(Bytes& bytes, std::size_t at, float value)
{
    std::uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(raw >> (8 * (3 - i)));
}

// Where the loop of an object keeps its mode: the NV, the byte and the bits of it.
struct ModePlace {
    std::string nv;
    std::size_t byte = 0;
    std::uint8_t mask = 0;
};

// Object numbers start at 1 and the NV suffixes at 0: object 11 is "nvoStStpStatus_0", object 50
// "nvoLLStatus_31". Object 0 and numbers above 50 have no place.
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

// Does not look at heldObjects, so a held loop's mode can still be set from here; onRequest makes
// that check. Bits outside the mask are kept.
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

// Bytes 00 0B 0D ask for object 11 with code 13, which puts start/stop loop 0 in mode 2. A value
// shorter than three bytes changes nothing.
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
    // Object 0 stands for all loops, but just for the return to automatic; a disable or manual
    // request to it is dropped.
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

// The pointer goes into the file's own content, so it should be used before that file can change.
// A missing variable, field or file, or a field past the file's end, gives null.
const std::uint8_t* Vn36cDevice::filePlace(const std::string& fv, const std::string& field, std::size_t bytes)
{
    const std::optional<CatalogueFileVariable> place = catalogueFileVariable(type, fv);
    const std::optional<CatalogueField> at = place ? catalogueField(type, fv, field) : std::nullopt;
    const auto file = place ? files.find(std::uint16_t(place->fileIndex)) : files.end();
    if (!at || file == files.end())
        return nullptr;
    const std::size_t offset = std::size_t(place->offset + at->byteOffset);
    return offset + bytes <= file->second.size() ? file->second.data() + offset : nullptr;
}

// Point 3 is read from "nvoAISensor_2" and point 150 from "Setpoint2" of the set point table.
// Points outside both ranges give nothing.
std::optional<float> Vn36cDevice::analogPoint(int index)
{
    if (index >= kFirstInputPoint && index <= kLastInputPoint) {
        const int input = index - kFirstInputPoint;
        NvEntry* reading = nvByName("nvoAISensor_" + std::to_string(input));
        if (!reading)
            return std::nullopt;
        // The request at hand is for the loop's status, not for this sensor, so the sensor's NV is
        // brought up to date here.
        if (readingsRun())
            applyLiveReadings(type, *reading);
        const std::optional<CatalogueField> at = catalogueField(type, reading->name, "AISensor_" + std::to_string(input));
        if (!at || std::size_t(at->byteOffset) + 4 > reading->value.size())
            return std::nullopt;
        return floatAt(reading->value, std::size_t(at->byteOffset));
    }
    if (index >= kFirstSetpointPoint && index <= kLastSetpointPoint) {
        const std::uint8_t* at = filePlace("SetPoint_Config", "Setpoint" + std::to_string(index - kFirstSetpointPoint + 1), 4);
        if (at)
            return floatAt(Bytes(at, at + 4), 0);
    }
    return std::nullopt;
}

// Leaves the status as it was when the configuration is missing, the type is neither 1 nor 2, or
// the sensor index is 0 or cannot be read.
void Vn36cDevice::updateLoopStatus(NvEntry& status, int loop)
{
    const std::string config = "Flexible_Loop_Config" + std::to_string(loop + 1);
    const std::optional<CatalogueFileVariable> place = catalogueFileVariable(type, config);
    const auto file = place ? files.find(std::uint16_t(place->fileIndex)) : files.end();
    if (!place || file == files.end() || std::size_t(place->offset) >= file->second.size())
        return;
    // The upper four bits belong to other settings: a byte of 0x21 is still type 1.
    const int loopType = file->second[std::size_t(place->offset)] & 0x0F; // "Type": bits 0-3 of byte 0
    const std::uint8_t* sensorAt = filePlace(config, "SensorIndex", 2);
    const int sensor = sensorAt ? sensorAt[0] << 8 | sensorAt[1] : 0;
    if ((loopType != 1 && loopType != 2) || sensor == 0)
        return;
    const std::string n = std::to_string(loop);
    // Status fields carry the loop number at their end, as "FlexStatEffOcc_3" does for loop 3.
    // Nothing comes back unless four bytes fit, which makes floatAt and putFloat at that place
    // stay inside the value.
    const auto offset = [&](const std::string& field) -> std::optional<std::size_t> {
        const std::optional<CatalogueField> at = catalogueField(type, status.name, field + n);
        if (!at || std::size_t(at->byteOffset) + 4 > status.value.size())
            return std::nullopt;
        return std::size_t(at->byteOffset);
    };
    // The set point of the occupancy the loop runs in: unoccupied, standby, else occupied.
    const std::optional<std::size_t> occupancyAt = offset("FlexStatEffOcc_");
    // Without an occupancy field the 0 selects the occupied set point.
    const std::uint8_t occupancy = occupancyAt ? status.value[*occupancyAt] : 0;
    const char* setpointField = occupancy == kUnoccupied ? "FlexSetPtUnOcc" : occupancy == kStandby ? "FlexSetPtStby"
                                                                                                     : "FlexSetPtOcc";
    std::optional<float> setpoint;
    if (const NvEntry* setpoints = nvByName("nciFlexSetPt_" + n)) {
        const std::optional<CatalogueField> at = catalogueField(type, setpoints->name, setpointField);
        if (at && std::size_t(at->byteOffset) + 4 <= setpoints->value.size())
            setpoint = floatAt(setpoints->value, std::size_t(at->byteOffset));
    }
    // Set point and sensor value are written independently: if one cannot be found, its old bytes
    // stay and the other is still refreshed.
    if (const std::optional<std::size_t> at = offset("FlexStatEffSetPt_"); at && setpoint)
        putFloat(status.value, *at, *setpoint);
    if (const std::optional<std::size_t> at = offset("FlexStatCntrlSensor_"))
        if (const std::optional<float> reading = analogPoint(sensor))
            putFloat(status.value, *at, *reading);
}

// Working the values out at read time means a changed set point, occupancy or configuration shows
// at the next read, with nothing to notify.
void Vn36cDevice::onNvRead(NvEntry& nv)
{
    Device::onNvRead(nv);
    if (nv.name.rfind(kLoopStatus, 0) == 0) {
        const int loop = std::stoi(nv.name.substr(std::string(kLoopStatus).size()));
        if (loop >= 0 && loop < kControlLoops)
            updateLoopStatus(nv, loop);
    }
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
        // The command shows while the loop's mode bits say manual (2); in another mode the output
        // state in byte 0 is left alone.
        if (status && status->value.size() > 2 && (status->value[2] & 0x03) == 2)
            status->value[0] = nv.value[0] & 0x01;
    }
}

} // namespace lonsim
