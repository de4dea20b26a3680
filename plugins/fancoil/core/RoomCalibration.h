#pragma once
// The room-temperature calibration of a fan-coil, chilled-ceiling or hydronic controller, without its
// window: the sensor check, the reading of the space temperature from the device and of the offset
// from the project, and the offset stored in the project's nciWallMod and then written, whole, to the
// device's. Values are in the units the call shows (°F and DDF in British units, °C and K else).
// Failures are told in message boxes, as the screen shows them.
#include "CConfigImage.h"
#include "FamilyContext.h"

#include <optional>

namespace fancoil {

inline constexpr const char* kFetchSelectorFailed = "Failed in Fetch NV Selector";
inline constexpr const char* kUpdateFailed = "Failed in Update NV";
inline constexpr const char* kFetchFailed = "Failed in Fetch NV";
inline constexpr const char* kNoRoomSensor = "No Room Temp. Sensor Connected";
inline constexpr const char* kOffsetRange = "OffSet Value(%.2f) should be within %.2f and %.2f Range";
inline constexpr const char* kWallModNv = "nciWallMod";
inline constexpr const char* kOffsetField = "si_space_temp_zero_cal";

class CRoomCalibration {
public:
    explicit CRoomCalibration(FamilyContext& context);

    bool British() const { return m_context.British(); }
    float MinOffset() const { return British() ? -9.0f : -5.0f; }
    float MaxOffset() const { return British() ? 9.0f : 5.0f; }

    // The device's configuration says a room sensor is connected (false, after its message, when
    // the device does not answer).
    bool IsSensorConfigured();
    // Reads the space temperature from the device and the offset from the project (after a fetch
    // that checks the device answers). A value that could not be read is not shown (its valid flag).
    void RefreshValues();
    // offset = measured - reading + last offset, of the two-decimal values shown; inside the range
    // it goes to the project and the device, then 2000 ms, then a refresh. Outside it the range
    // message, and the offset shown returns to the last one. False when nothing was written.
    bool Calibrate(float measured);
    // A zero offset written, 2000 ms, a refresh; the measured value becomes the new reading.
    void Clear();

    float sensorValue = 0;
    float offset = 0;
    float lastOffset = 0;
    float measured = 0;
    bool sensorValid = false;
    bool offsetValid = false;

private:
    std::optional<short> ReadSpaceTemp();
    std::optional<short> ReadOffset();
    bool WriteOffset(short raw);
    // The offset into the project's image and its changed mark, inside the store that runs.
    bool StoreOffset(pluginkit::CConfigImage& image, short raw, int mark) const;

    FamilyContext& m_context;
};

} // namespace fancoil
