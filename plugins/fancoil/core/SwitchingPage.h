#pragma once
// The Switching Levels page without its window: the cooling and heating demand at which each stage
// (and on the FCU each fan speed) switches on, and the staged outputs' hysteresis.
#include "PageCore.h"

namespace fancoil {

struct SwitchingEnabled {
    bool cool[3] = {};
    bool heat[3] = {};
    bool coolHysteresis = false;
    bool heatHysteresis = false;
    bool operator==(const SwitchingEnabled&) const = default;
};

class SwitchingPage : public PageCore {
public:
    explicit SwitchingPage(FamilyContext& context);

    int heat[3] = {5, 50, 75};
    int cool[3] = {5, 50, 75};
    int heatHysteresis = 10, coolHysteresis = 10;
    SwitchingEnabled enabled;

    void Load(pluginkit::CImageSet& images);
    void Store(pluginkit::CImageSet& images);
    void EnableControls();
    Refusal Validate() const;

    bool Document(platform::CReportWriter* writer, pluginkit::CImageSet& images) override;

private:
    struct Level {
        bool cooling;
        int stage; // 0..2; -1 for the hysteresis
        const char* field;
    };
    int& Value(const Level& level);
    static const Level kLevels[8];
    KeptFields m_kept;
};

} // namespace fancoil
