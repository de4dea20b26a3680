#pragma once
// The Misc Parameters page without its window: the ten damper positions (% x 2 in "nciAux1SetPt"),
// the demand-limit offset and ramp rate (degrees F), the fan enable and fresh-air flows (l/s, shown in
// the project's flow unit), the bypass time (minutes / 5), the override type of the summary and the
// override priority of "nciConfig", with their clamps, the enabling by the summary and the report
// section. A flow, offset or ramp rate the user and the clamps left alone is written back as stored.
#include "ConfigurationRules.h"

#include <array>
#include <map>

namespace flowbox {

enum MiscControl {
    IDC_MISC_PRIORITY = 1011,
    IDC_MISC_FAN_FLOW = 1016,
    IDC_MISC_FRESH_AIR = 1017,
    IDC_MISC_BYPASS_TIME = 1018,
    IDC_MISC_WINDOW = 1028,
    IDC_MISC_REHEAT = 1029,
    IDC_MISC_MINIMUM = 1030,
    IDC_MISC_MAXIMUM = 1031,
    IDC_MISC_STANDBY = 1032,
    IDC_MISC_PRESS = 1033,
    IDC_MISC_DEPRESS = 1034,
    IDC_MISC_PURGE = 1035,
    IDC_MISC_WARMUP = 1036,
    IDC_MISC_PERIPH = 1037,
    IDC_MISC_DLC = 1038,
    IDC_MISC_RAMP = 1039,
    IDC_MISC_OVERRIDE = 1044,
    IDC_MISC_DLC_UNIT = 1045,
    IDC_MISC_RAMP_UNIT = 1046,
    IDC_MISC_FAN_UNIT = 1067,
    IDC_MISC_FRESH_UNIT = 1068,
    IDC_MISC_POSITION_GROUP = 1203,
};

inline constexpr const char* kAux1SetPt = "nciAux1SetPt";

class CMiscValues {
public:
    enum Position { Window, Reheat, Minimum, Maximum, Standby, Press, Depress, Purge, Warmup, Periph, kPositions };

    CMiscValues(CVavContext& context);

    std::array<int, kPositions> m_positions{0, 50, 0, 100, 50, 100, 0, 50, 50, 0};
    float m_fDlcOffset = 3;
    float m_fRampRate = 4;
    int m_nFanFlow = 0;
    int m_nFreshAir = 0;
    int m_nBypassTime = 180;
    QString m_strOverrideType;
    QString m_strPriority;
    float m_fDlcMin = 0, m_fDlcMax, m_fRampMin = 0, m_fRampMax;
    double m_fFlowLimit = 138840;
    // 1: the flows are held in l/s, 0: in m3/h (metric); -1 before the window's load.
    int m_nFlowUnit = -1;

    int ReadFromDatabase(pluginkit::CImageSet& images);
    // The window's load: the values into the project's units, rounded, clamped.
    void ToDisplay();
    void ClampDamperPositions();
    void ClampValues();
    void UpdateFlowLimit();
    QString DlcUnit() const;
    QString RampUnit() const;
    QString FlowUnit() const;
    // Each activation: the flows follow the metric flow unit once per change, the positions are
    // clamped, the override type from the summary with its list and enabling.
    void OnSetActive();
    int WriteToDatabase(pluginkit::CImageSet& images) const;

    // The override type list of the wall module (nothing when the list keeps its items).
    std::optional<QStringList> OverrideTypes() const;
    bool BypassEnabled() const;
    // Enabled states of the edits by the summary, and the position group's caption.
    std::map<int, bool> EnableDamperControls() const;
    QString PositionGroupCaption() const;

    int WriteReport(platform::CReportWriter& writer, pluginkit::CImageSet& images);

private:
    bool Metric() const { return m_context.Metric(); }
    // The display value of a stored flow in the unit held now.
    int FlowShown(int stored) const;
    float DlcShown(int stored) const;  // half degrees F
    float RampShown(int stored) const; // whole degrees F an hour

    CVavContext& m_context;
    struct Raw {
        std::uint8_t dlc = 0, ramp = 0;
        std::uint16_t fan = 0, fresh = 0;
        bool valid = false;
    } m_raw;
};

} // namespace flowbox
