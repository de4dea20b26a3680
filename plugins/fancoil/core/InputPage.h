#pragma once
// The Inputs page without its window: the wall module (space sensor, override button, display, fan
// speed switch, set-point knob and its limits) and the inputs; the knob's ranges and units; the
// set-point extension record 212; its report section.
#include "EnumChoice.h"
#include "PageCore.h"

#include <optional>

namespace fancoil {

// Extension record 212: the unit and range of the wall module's set point.
inline constexpr short kSetpointRecord = 212;
inline constexpr const char* kRelativeRecord = "TempName~Temperature - Delta~-1~-1~143~-5~5:";
inline constexpr const char* kAbsoluteRecord = "TempName~Temperature~-1~-1~62~12~30:";

class InputPage : public PageCore {
public:
    explicit InputPage(FamilyContext& context);

    EnumChoice digitalInput1, fanSpeedSwitch, overrideButton, sensor, display, input2, input3;
    QString knob;
    float lowLimit = -5.0f, highLimit = 5.0f; // shown unit
    float limitMaximum = 5.0f, limitMinimum = -5.0f;
    QString unitText; // labels 1352 and 1351
    bool limitsEnabled = true;

    // The lists' entries in the order the page fills them.
    QStringList SensorEntries() const;
    QStringList OverrideEntries() const;
    QStringList DisplayEntries() const;
    QStringList FanSwitchEntries() const;
    QStringList KnobEntries() const;
    QStringList Input1Entries() const;
    QStringList Input2Entries() const;
    QStringList Input3Entries() const;

    // The project's fields into the members, limits in the metric unit.
    void Load(pluginkit::CImageSet& images);
    // The members into the images (limits in the metric unit), then record 212; false when the record
    // could not be stored.
    bool Save(pluginkit::CImageSet& images);
    // What OK stores: the limits into the metric unit and rounded, saved, back into the shown unit.
    bool Store(pluginkit::CImageSet& images);
    void ConvertLimitUnits(bool toShown);
    void UpdateKnobLimits();
    void RoundLimits();
    // The knob chosen in the list: oldKnob is the knob before the user's choice.
    void OnKnobChanged(const QString& oldKnob);
    // The HYD's model was chosen again on the Output page: the knob resets to "Relative".
    void OnActivate();
    void OnLeave();
    // The limits as read from their edits, checked as the data exchange checks them: nothing, or the
    // first refused edit. The limits are left as the exchange leaves them.
    Refusal Validate();

    // Writes or deletes record 212 by the knob, inside the store that runs; false when the project
    // refused it. A record that already holds the knob's text is left as it is.
    bool UpdateSetpointExtensionRecord();
    // The knob kind that use_wall_mod_st_pt and set_pnt_knob give.
    QString KnobOf(int useWallModule, int setPointKnob) const;

    bool Document(platform::CReportWriter* writer, pluginkit::CImageSet& images) override;

private:
    QString ReportUnit() const;
    std::optional<std::pair<short, short>> m_storedKnobBits;
    QString m_loadedKnob;
};

} // namespace fancoil
