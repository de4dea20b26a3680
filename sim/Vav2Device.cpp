/*
 * Recomputes a box controller's data on demand from three things: the last override state, the
 * time that state began and the platform clock. No timer runs: mode, byteOf, wordOf and an NV
 * fetch each call update before they look at the data. An override update records what automatic
 * control had and where the damper stood, so that update can work out the run and state 0 can
 * restore the old values. A memory write that completes the field calibration changes the zero
 * correction in the same memory. makeDevice picks the class for a device type.
 */
#include "Vav2Device.h"

#include "Vn36aDevice.h"
#include "Vn36cDevice.h"

#include "Clock.h"
#include "ControllerModels.h"

#include <algorithm>

namespace lonsim {

using namespace lonproto;

namespace {

constexpr const char* kData = "nvoData";
constexpr const char* kOverride = "nviManOverride";
constexpr const char* kFieldCalibration = "nciFld3PtCal";
constexpr const char* kZeroOffset = "nciFlowVoltOffsetS12";
constexpr std::size_t kModeByte = 1;

// The first three are values of the mode byte in the box data; the two kState values arrive in
// byte 0 of the override.
constexpr std::uint8_t kStartingUp = 14;
constexpr std::uint8_t kManualPosition = 9;
constexpr std::uint8_t kManualFlow = 10;
constexpr int kStatePosition = 5;
constexpr int kStateFlow = 2;

std::uint64_t now()
{
    return platform::clock().tickCount();
}

} // namespace

// The lookups cache by name without the type, so the type has to be settled before the first of
// them.
Vav2Device::Vav2Device()
{
    type = ctype::VAVII;
}

// A negative time counts as 0, which ends start-up at once; a later call replaces the earlier end.
void Vav2Device::startUp(int milliseconds)
{
    m_startUpUntil = now() + std::uint64_t(std::max(0, milliseconds));
}

int Vav2Device::mode()
{
    update();
    const NvEntry* data = nvByName(kData);
    return data && data->value.size() > kModeByte ? data->value[kModeByte] : -1;
}

// A field that is not found is cached as nothing too, so the catalogue is asked once for each
// "nv.field" key.
std::optional<CatalogueField> Vav2Device::layout(const std::string& nv, const std::string& field)
{
    const std::string key = nv + "." + field;
    auto it = m_layouts.find(key);
    if (it == m_layouts.end())
        it = m_layouts.emplace(key, catalogueField(type, nv, field)).first;
    return it->second;
}

// The pointer goes straight into the NV's value, so it holds until that value is resized. Null
// also covers a field that would run past the end: a word at offset 9 needs a value of at least 11
// bytes.
std::uint8_t* Vav2Device::place(const std::string& nvName, const std::string& field, int bytes)
{
    NvEntry* nv = nvByName(nvName);
    const std::optional<CatalogueField> at = layout(nvName, field);
    if (!nv || !at || at->byteOffset + bytes > int(nv->value.size()))
        return nullptr;
    return nv->value.data() + at->byteOffset;
}

// A file variable lies in the device's memory, at file start + variable offset + field offset:
// 0x4000, 10 and 2 give 0x400C.
std::uint8_t* Vav2Device::filePlace(const std::string& fv, const std::string& field, int bytes)
{
    auto it = m_fileVariables.find(fv);
    if (it == m_fileVariables.end())
        it = m_fileVariables.emplace(fv, catalogueFileVariable(type, fv)).first;
    const std::optional<CatalogueField> at = layout(fv, field);
    if (!it->second || !at || at->byteOffset + bytes > it->second->length)
        return nullptr;
    const std::optional<std::uint16_t> start = memoryFileStart(std::uint16_t(it->second->fileIndex));
    const std::size_t address = std::size_t(start.value_or(0)) + std::size_t(it->second->offset + at->byteOffset);
    // The 0 that stands in for a missing start is rejected here, before the address is used. The
    // field must end inside memory and the whole variable inside its file.
    if (!start || address + std::size_t(bytes) > memory.size() ||
        it->second->offset + it->second->length > int(memoryFile(std::uint16_t(it->second->fileIndex)).size()))
        return nullptr;
    return memory.data() + address;
}

bool Vav2Device::setByte(const std::string& nv, const std::string& field, int value)
{
    std::uint8_t* at = place(nv, field, 1);
    if (!at)
        return false;
    at[0] = std::uint8_t(value);
    return true;
}

// High byte first: 300 is stored as 1, 44. No update runs here, but the next one overwrites
// "BoxFlow" in state 2, just as it overwrites a "DamperPos" set in state 5.
bool Vav2Device::setWord(const std::string& nv, const std::string& field, int value)
{
    std::uint8_t* at = place(nv, field, 2);
    if (!at)
        return false;
    at[0] = std::uint8_t(value >> 8);
    at[1] = std::uint8_t(value);
    return true;
}

std::optional<int> Vav2Device::byteOf(const std::string& nv, const std::string& field)
{
    update();
    const std::uint8_t* at = place(nv, field, 1);
    return at ? std::optional<int>(at[0]) : std::nullopt;
}

std::optional<int> Vav2Device::wordOf(const std::string& nv, const std::string& field)
{
    update();
    const std::uint8_t* at = place(nv, field, 2);
    return at ? std::optional<int>((at[0] << 8) | at[1]) : std::nullopt;
}

bool Vav2Device::setFileWord(const std::string& fv, const std::string& field, int value)
{
    std::uint8_t* at = filePlace(fv, field, 2);
    if (!at)
        return false;
    at[0] = std::uint8_t(value >> 8);
    at[1] = std::uint8_t(value);
    return true;
}

std::optional<int> Vav2Device::fileWordOf(const std::string& fv, const std::string& field)
{
    const std::uint8_t* at = filePlace(fv, field, 2);
    return at ? std::optional<int>((at[0] << 8) | at[1]) : std::nullopt;
}

// Works from the recorded start and the present time and not from the last result, so extra calls
// do no harm.
void Vav2Device::update()
{
    NvEntry* data = nvByName(kData);
    if (!data || data->value.size() <= kModeByte)
        return;
    const std::uint64_t t = now();
    std::uint8_t mode = automaticMode;
    if (m_manualState == kStatePosition) {
        mode = kManualPosition;
        // The damper runs closed at an even pace from where it stood.
        int damper = 0;
        // From 80 with 10000 ms to close, 2500 ms give 80 * 0.75 = 60. Once the time is up, or
        // with a closing time of 0, the damper is at 0.
        if (damperCloseMilliseconds > 0 && t - m_overrideAt < std::uint64_t(damperCloseMilliseconds))
            damper = int(m_damperAtOverride * (1.0 - double(t - m_overrideAt) / damperCloseMilliseconds));
        setByte(kData, "DamperPos", damper);
    } else if (m_manualState == kStateFlow) {
        mode = kManualFlow;
        if (const std::uint8_t* flow = place(kOverride, "ManualFlow", 2))
            setWord(kData, "BoxFlow", (flow[0] << 8) | flow[1]);
    }
    // Tested last so that start-up hides a manual mode, while damper and flow still follow the
    // override beneath it.
    if (t < m_startUpUntil)
        mode = kStartingUp;
    data->value[kModeByte] = mode;
}

void Vav2Device::onManualOverride(const NvEntry& nv)
{
    if (nv.value.empty())
        return;
    // Settles the box under the old state first, so that a damper still running closed is caught
    // where it stands now.
    update();
    const int state = nv.value[0];
    // The same state sent again must not restart the damper's run. A new "ManualFlow" still takes
    // effect, because update reads it from the override each time.
    if (state == m_manualState)
        return;
    const std::uint8_t* damper = place(kData, "DamperPos", 1);
    const std::uint8_t* flow = place(kData, "BoxFlow", 2);
    // A change from 5 to 2 skips this: the present values are manual ones by then and would
    // replace what automatic control had.
    if (m_manualState == 0) {
        // What automatic control had, for when it has the box again.
        m_automaticDamper = damper ? std::optional<int>(damper[0]) : std::nullopt;
        m_automaticFlow = flow ? std::optional<int>((flow[0] << 8) | flow[1]) : std::nullopt;
    }
    if (state == kStatePosition) {
        m_overrideAt = now();
        m_damperAtOverride = damper ? damper[0] : 0;
    }
    if (state == 0) {
        if (m_automaticDamper)
            setByte(kData, "DamperPos", *m_automaticDamper);
        if (m_automaticFlow)
            setWord(kData, "BoxFlow", *m_automaticFlow);
    }
    m_manualState = state;
    update();
}

void Vav2Device::onNvUpdate(NvEntry& nv, const Packet& in)
{
    Device::onNvUpdate(nv, in);
    if (nv.name == kOverride)
        onManualOverride(nv);
}

// With the calibration in bytes 100 to 111, a write of 4 bytes at 110 completes it, and one of 11
// bytes at 100 stops short.
void Vav2Device::afterMemoryWrite(int address, int count)
{
    const std::optional<CatalogueFileVariable> calibration = catalogueFileVariable(type, kFieldCalibration);
    if (!calibration)
        return;
    const std::optional<std::uint16_t> start = memoryFileStart(std::uint16_t(calibration->fileIndex));
    if (!start)
        return;
    // The write that completes the calibration ends on or past its last byte.
    const int last = *start + calibration->offset + calibration->length - 1;
    if (address > last || address + count <= last)
        return;
    // The count goes up after its use, so the first re-zero gives zeroCorrection itself. With
    // unstableZero, 5 is followed by 6, 7 and so on to 15, then 0.
    const int correction = (zeroCorrection + (unstableZero ? m_reZeroes : 0)) & 0x0F;
    ++m_reZeroes;
    // The low twelve bits stay: correction 5 turns a held 0x1234 into 0x5234.
    if (const std::optional<int> held = fileWordOf(kZeroOffset, "ZeroFlowCorrection"))
        setFileWord(kZeroOffset, "ZeroFlowCorrection", (correction << 12) | (*held & 0x0FFF));
}

// The box data is refreshed before the base class builds its reply, or a fetch would carry the
// values of the last update.
std::optional<Bytes> Vav2Device::handleManagement(const Packet& in)
{
    const std::uint8_t c = in.apdu[0];
    if (c == code::kNvFetch)
        update();
    // The base class goes first because its reply shows whether the write succeeded; a refused one
    // must not re-zero the sensor.
    std::optional<Bytes> reply = Device::handleManagement(in);
    // A write of memory: mode, address (two bytes), count, form, data.
    if (c == code::kWriteMemory && reply && !reply->empty() && (*reply)[0] == code::success(c) &&
        in.apdu.size() >= 5 && in.apdu[1] == 0)
        afterMemoryWrite((in.apdu[2] << 8) | in.apdu[3], in.apdu[4]);
    return reply;
}

// The models set their type in their constructors; a plain device gets it here.
std::unique_ptr<Device> makeDevice(int type)
{
    if (type == ctype::VAVII)
        return std::make_unique<Vav2Device>();
    if (type == ctype::VN36A)
        return std::make_unique<Vn36aDevice>();
    if (type == ctype::VN36C)
        return std::make_unique<Vn36cDevice>();
    auto device = std::make_unique<Device>();
    device->type = type;
    return device;
}

} // namespace lonsim
