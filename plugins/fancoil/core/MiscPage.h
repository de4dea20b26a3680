#pragma once
// The Miscellaneous page without its window: the override bypass time and priority of the wall
// module, the demand-limit set-point bump and the two recovery ramps of the optimum start
// (hundredths of a kelvin, shown in the project's unit).
#include "EnumChoice.h"
#include "PageCore.h"

namespace fancoil {

struct MiscEnabled {
    bool coolRamp = false; // 1316
    bool heatRamp = false; // 1317
    bool operator==(const MiscEnabled&) const = default;
};

class MiscPage : public PageCore {
public:
    explicit MiscPage(FamilyContext& context);

    int bypassTime = 180;
    EnumChoice overridePriority;
    float dlcBump = 2.0f, coolRamp = 0.0f, heatRamp = 0.0f; // shown unit
    float bumpMinimum = 0.0f, bumpMaximum = 10.0f, coolMinimum = 0.0f, coolMaximum = 0.0f, heatMinimum = 0.0f,
          heatMaximum = 0.0f;
    QString bumpUnit, rampUnit; // labels 1338, and 1339 and 1340
    MiscEnabled enabled;

    QStringList PriorityEntries() const { return Texts({S::LastWins, S::NetworkWins}); }

    // Load, the shown unit, the ranges (pulling stray values to their minimum), the rounding.
    void Open(pluginkit::CImageSet& images);
    void Load(pluginkit::CImageSet& images);
    void ConvertUnits(bool toShown);
    void SetRanges();
    void RoundValues();
    void EnableControls();
    Refusal Validate() const;
    void Store(pluginkit::CImageSet& images);

    bool Document(platform::CReportWriter* writer, pluginkit::CImageSet& images) override;

private:
    KeptFields m_kept;
};

} // namespace fancoil
