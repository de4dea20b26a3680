#pragma once
// The Equipment Control page without its window: per output the fan interlock (the FCU's), the valve
// direction, the minimum stage off time and the cycle time; the PWM positions and (the FCU's) the
// reheat level and hysteresis. What can be edited, the cycle times' ranges and the caption of their
// row follow the Output page's choices.
#include "EnumChoice.h"
#include "PageCore.h"

namespace fancoil {

struct EqCtrlEnabled {
    bool interlock[2] = {};
    bool valve[2] = {};
    bool minOff[2] = {};
    bool cycle[2] = {};
    bool reheat = false;
    bool pwm = false;
    bool operator==(const EqCtrlEnabled&) const = default;
};

class EqCtrlPage : public PageCore {
public:
    explicit EqCtrlPage(FamilyContext& context);

    QString fanInterlock[2];
    EnumChoice valveDirection[2];
    int minStageOff[2] = {90, 90};
    int cycleTime[2] = {150, 150};
    float reheatHysteresis = 5.0f, pwmFull = 100.0f, reheatLevel = 100.0f, pwmZero = 0.0f;
    int cycleMinimum[2] = {0, 0}, cycleMaximum[2] = {600, 600};
    EqCtrlEnabled enabled;
    QString caption; // static 1251

    QStringList InterlockEntries() const { return Texts({S::BoolNo, S::BoolYes}); }
    QStringList ValveEntries() const { return Texts({S::Direct, S::Reverse}); }

    void Load(pluginkit::CImageSet& images);
    // What OK stores (the interlocks are the sheet's to store).
    void Store(pluginkit::CImageSet& images);
    // Every showing: the interlocks from the shared texts, the enabling, the caption, the cycle-time
    // ranges (pulling a stray cycle time to its minimum) and the rounding.
    void Activate();
    // Leaving: the interlocks into the shared texts.
    void Leave();
    Refusal Validate();

    void EnableControls();
    void SetCycleTimeRanges();
    void RoundValues();
    QString CycleTimeLabel() const;

    bool Document(platform::CReportWriter* writer, pluginkit::CImageSet& images) override;

private:
    float RoundPercent(float value) const;
    std::int64_t PercentRaw(const QString& field, float percent) const;
    KeptFields m_kept;
};

} // namespace fancoil
