#pragma once
// The Zone Options page without its window: the six zone set points (the page's own, hundredths of a
// degree C in nciTempSetPts) and the knob limits (SharedConfig's, degrees F, offsets for a "Relative"
// knob), in the project's unit with one decimal; their ranges, the order checks of leaving, the
// defaults of an activation out of range, and the report section.
#include "AhContext.h"
#include "AhNVs.h"
#include "AhUnits.h"
#include "KeptSteps.h"

#include <array>
#include <vector>

namespace platform {
class CReportWriter;
}

namespace airhandler {

// The slots of the eight values, in the catalogue's order of the set points, then the two limits.
enum ZoneSlot { OccCool = 0, StbyCool, UnOccCool, OccHeat, StbyHeat, UnOccHeat, MinLimit, MaxLimit };

struct ZoneValues {
    explicit ZoneValues(bool metric);

    bool metric;
    bool relative = false;
    std::array<float, 8> values{};

    Range SetpointRange() const;
    Range KnobRange() const;
    static float Default(bool metric, int slot);

    // The set points from nciTempSetPts in the project's unit.
    void Load(pluginkit::CImageSet& images);
    // Activation: the knob kind and limits from SharedConfig, all eight to one decimal.
    void Enter(const SharedConfig& shared);
    // Leaving: the limits back to SharedConfig in degrees F.
    void Leave(SharedConfig& shared) const;
    // The values pass the activation check; Fix is the answer Yes to string 61474.
    bool Passes() const;
    void Fix();
    void Save(pluginkit::CImageSet& images) const;

private:
    pluginkit::CKeptSteps m_kept;
};

// The checks of leaving the page in their order: the value of a slot against bounds; the first that
// fails refuses the page with the range message of that slot's control.
struct ZoneCheck {
    int slot;
    float minimum, maximum;
};
std::vector<ZoneCheck> ZoneChecks(const ZoneValues& values);
// The slot of the first failing check, or -1.
int FirstRefusedSlot(const ZoneValues& values);

void WriteZoneReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images);

} // namespace airhandler
