#include "LiveReadings.h"

#include "Catalogue.h"
#include "Clock.h"
#include "ControllerModels.h"

#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>

namespace lonsim {

namespace {

enum class Form { Signed16, Unsigned16, Float32 };

// A reading in the raw counts of its field: centre + swing * sin(2 pi t / period).
struct LiveReading {
    int type;
    const char* nv;
    const char* field;
    Form form;
    double centre;
    double swing;
    int periodSeconds;
};

constexpr double kF = 128; // 1/128 degree F
constexpr LiveReading kReadings[] = {
    // Room temperatures in hundredths of a degree C or 1/128 degree F, discharge air warmer or cooler.
    {ctype::DEZAD, "nvoData2", "SpaceTemp", Form::Unsigned16, 72 * kF, kF, 600},
    {ctype::DEZAD, "nvoData2", "DischargeTemp", Form::Unsigned16, 58 * kF, 2 * kF, 420},
    {ctype::VAVII, "nvoCtlDataG", "gSpaceTemp", Form::Signed16, 72.5 * kF, kF, 600},
    {ctype::VAVII, "nvoCtlDataG", "gTempControlPt", Form::Signed16, 72 * kF, 0, 600},
    {ctype::VAVII, "nvoCtlDataG", "gSupplyTemp", Form::Signed16, 55 * kF, kF, 420},
    {ctype::VAVII, "nvoCtlDataG", "gDischargeTemp", Form::Signed16, 57 * kF, kF, 420},
    // The box's air flow (l/s) about its control point, and the velocity at its sensor (1/8 ft/min).
    {ctype::VAVII, "nvoCtlDataG", "gBoxFlow", Form::Signed16, 150, 12, 90},
    {ctype::VAVII, "nvoData", "BoxFlow", Form::Unsigned16, 150, 12, 90},
    {ctype::VAVII, "nvoData", "BoxFlowControlPt", Form::Unsigned16, 150, 0, 90},
    {ctype::VAVII, "nvoIO", "FlowSensor", Form::Signed16, 600 * 8, 48 * 8, 90},
    {ctype::RIO, "nvoRemoteTemp[0]", "AI1Input", Form::Signed16, 2150, 50, 600},
    {ctype::FCU, "nvoSensor", "space_temp", Form::Signed16, 2150, 40, 600},
    {ctype::FCU, "nvoFcuStatusP", "output_1_posn", Form::Unsigned16, 8000, 3000, 300},
    {ctype::HYD, "nvoSensor", "space_temp", Form::Signed16, 2100, 40, 600},
    {ctype::HYD, "nvoHydStatusP", "output_1_posn", Form::Unsigned16, 8000, 3000, 300},
    {ctype::UnitVent, "nvoData2", "siSpaceTempS7", Form::Signed16, 72 * kF, kF, 600},
    {ctype::UnitVent, "nvoData2", "siDischargeTempS7", Form::Signed16, 58 * kF, 2 * kF, 420},
    {ctype::UnitVent, "nvoIO", "RmTempSensr", Form::Signed16, 72 * kF, kF, 600},
    {ctype::CHC, "nvoSensor", "Sensor_space_temp", Form::Signed16, 2400, 40, 600},
    {ctype::CHC, "nvoSensor", "cold_water_temp", Form::Signed16, 1650, 30, 420},
    {ctype::CHC, "nvoSpaceDewPt", "dew_point", Form::Signed16, 1450, 20, 900},
    {ctype::CHC, "nvoChcStatusP", "output_1_posn", Form::Unsigned16, 8000, 3000, 300},
    {ctype::M5100, "nvoData", "SpaceTemp", Form::Unsigned16, 2150, 40, 600},
    {ctype::K2410, "nvoData1", "spaceTemp", Form::Signed16, 2200, 60, 600},
    {ctype::K2410, "nvoData1", "dischTemp", Form::Signed16, 3200, 150, 420},
    {ctype::M5170, "nvoSpaceTemp0", "MonSpaceTemp", Form::Signed16, 2150, 40, 600},
    // Outside air over the day's swing. A building manager's supply and return air (degrees C), the
    // supply also as its first loop's control sensor; a plant's hot water supply, also its first
    // loop's, and the outside air at its second input.
    {ctype::VN36A, "nvoOutsideTemp", "OutsideTemp", Form::Signed16, 1200, 300, 1800},
    {ctype::VN36A, "nvoAISensor_0", "AISensor_0", Form::Float32, 13.1, 0.3, 600},
    {ctype::VN36A, "nvoFTStatusP_0", "FTStatCntrlSensor0", Form::Float32, 13.1, 0.3, 600},
    {ctype::VN36A, "nvoAISensor_1", "AISensor_1", Form::Float32, 21.8, 0.4, 900},
    {ctype::VN36C, "nvoAISensor_0", "AISensor_0", Form::Float32, 70.6, 0.8, 600},
    {ctype::VN36C, "nvoFTStatus_0", "FlexStatCntrlSensor_0", Form::Float32, 70.6, 0.8, 600},
    {ctype::VN36C, "nvoAISensor_1", "AISensor_1", Form::Float32, 4.5, 1.5, 1800},
    // A drive running at about half speed (0.005 %) and its current (0.1 A).
    {ctype::VFD, "nvoDrvSpeed", "Speed", Form::Signed16, 10000, 1000, 120},
    {ctype::VFD, "nvoDrvCurnt", "Current", Form::Signed16, 45, 5, 120},
};

// Where the field lies in the NV, from the catalogue once per field.
std::optional<int> offsetOf(const LiveReading& r)
{
    static std::mutex guard;
    static std::map<std::tuple<int, std::string, std::string>, std::optional<int>> offsets;
    const std::lock_guard<std::mutex> lock(guard);
    const auto key = std::make_tuple(r.type, std::string(r.nv), std::string(r.field));
    auto it = offsets.find(key);
    if (it == offsets.end()) {
        const std::optional<CatalogueField> field = catalogueField(r.type, r.nv, r.field);
        it = offsets.emplace(key, field ? std::optional<int>(field->byteOffset) : std::nullopt).first;
    }
    return it->second;
}

void put(lonproto::Bytes& value, int at, Form form, double reading)
{
    const std::size_t bytes = form == Form::Float32 ? 4 : 2;
    if (at < 0 || std::size_t(at) + bytes > value.size())
        return;
    std::uint32_t raw = 0;
    if (form == Form::Float32) {
        const float f = float(reading);
        std::memcpy(&raw, &f, sizeof raw);
    } else {
        raw = std::uint16_t(std::lround(reading));
    }
    for (std::size_t i = 0; i < bytes; ++i)
        value[std::size_t(at) + i] = std::uint8_t(raw >> (8 * (bytes - 1 - i)));
}

} // namespace

void applyLiveReadings(int type, lonproto::NvEntry& nv)
{
    const double seconds = double(platform::clock().tickCount()) / 1000.0;
    for (const LiveReading& r : kReadings) {
        if (r.type != type || nv.name != r.nv)
            continue;
        const std::optional<int> at = offsetOf(r);
        if (!at)
            continue;
        const double phase = 2 * std::numbers::pi * seconds / r.periodSeconds;
        put(nv.value, *at, r.form, r.centre + r.swing * std::sin(phase));
    }
}

} // namespace lonsim
