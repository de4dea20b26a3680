#pragma once
// The PID page without its window: per loop (cooling, heating) the proportional band, the reset and
// derivative times and the boost temperature; bands and boosts in hundredths of a kelvin shown in
// the project's unit, times in tenths of a second shown in seconds.
#include "PageCore.h"

namespace fancoil {

class PidPage : public PageCore {
public:
    explicit PidPage(FamilyContext& context);

    // Index 0 cooling, 1 heating.
    float band[2] = {20.0f, 20.0f};
    int resetTime[2] = {250, 250};
    int derivativeTime[2] = {0, 0};
    float boost[2] = {0.0f, 0.0f};
    float bandMinimum = 4.0f, bandMaximum = 100.0f, boostMinimum = 0.0f, boostMaximum = 0.0f;
    QString unitText; // labels 1334-1337
    bool enabled[2] = {}; // the cooling and the heating column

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
