#pragma once
// The Control Parameters page's values without its window: the six set points of "nciSetpoints"
// (degrees C x 100), the knob limits (degrees F x 128, absolute or relative by Analog 1) and flow
// offset of "nciAux1SetPt", the four flows (l/s) and the duct area (m2 x 5000) of their memory-file
// images and the duct size name of "Vav2Miscellaneous", shown in the project's unit system (metric with
// l/s or m3/h by the metric flow unit, or English), with the unit system's limits and defaults, the
// clean-up rules, the knob's unit record and the report section. A value neither the user nor the
// clean-up changed is written back exactly as read; a typed one goes to the nearest stored step.
#include "VavContext.h"
#include "VavFVs.h"
#include "UnitView.h"

#include <array>
#include <utility>
#include <vector>

namespace platform {
class CReportWriter;
}

namespace flowbox {

namespace cp {
inline constexpr const char* Setpoints = "nciSetpoints";
inline constexpr const char* Aux1 = "nciAux1SetPt";
inline constexpr const char* MaxFlow = "nciMaxFlow";
inline constexpr const char* MinFlow = "nciMinFlow";
inline constexpr const char* MaxFlowHeat = "nciMaxFlowHeat";
inline constexpr const char* MinFlowStdby = "nciMinFlowStdby";
inline constexpr const char* DuctArea = "nciDuctArea";
} // namespace cp

// The controls of the Control Parameters page (dialog 133).
enum ControlParaIds {
    IDD_CONTROL_PARA = 133,
    IDC_CP_SETPOINT_UNIT = 1000, // 1000 to 1005: the six set points' units, in their order
    IDC_CP_FLOW_UNIT = 1006,     // 1006 to 1009: the four flows' units
    IDC_CP_KNOB_LOW_UNIT = 1010,
    IDC_CP_KNOB_HIGH_UNIT = 1011,
    IDC_CP_AREA_UNIT = 1012,
    IDC_CP_ASIA_UNITS = 1017,
    IDC_CP_OCC_COOL = 1018,
    IDC_CP_STBY_COOL = 1019,
    IDC_CP_UNOCC_COOL = 1020,
    IDC_CP_OCC_HEAT = 1021,
    IDC_CP_STBY_HEAT = 1022,
    IDC_CP_UNOCC_HEAT = 1023,
    IDC_CP_KNOB_LOW = 1024,
    IDC_CP_KNOB_HIGH = 1025,
    IDC_CP_MAX_FLOW = 1026,
    IDC_CP_MIN_FLOW = 1027,
    IDC_CP_REHEAT_FLOW = 1028,
    IDC_CP_STANDBY_FLOW = 1029,
    IDC_CP_AREA = 1030,
    IDC_CP_DUCT_SIZE = 1031,
    IDC_CP_FLOW_OFFSET = 1071,
    IDC_CP_REHEAT_LABEL = 1086,
};

class CControlParaValues {
public:
    enum SetPoint { OccCool, StbyCool, UnOccCool, OccHeat, StbyHeat, UnOccHeat, kSetPoints };
    enum Flow { Maximum, Minimum, MaxReheat, Standby, kFlows };

    explicit CControlParaValues(CVavContext& context);

    // Display units from ToDisplay on.
    std::array<float, kSetPoints> m_setPoints{23, 25, 28, 21, 19, 16};
    float m_fKnobLow = 55, m_fKnobHigh = 85;
    std::array<float, kFlows> m_flows{472, 94, 142, 47};
    int m_nFlowOffset = 0;
    float m_fDuctArea = 0.0506f;
    QString m_strDuctName;
    int m_nAsiaUnit = 0;

    // Limits and defaults of the unit system, in display units.
    float m_fSetPointMin = 10, m_fSetPointMax = 35;
    float m_fKnobMin = -22.78f, m_fKnobMax = 32.22f;
    float m_fAreaMax = 0.372f, m_fAreaDefault = 0.0506f;
    double m_fFlowLimit = 65534;
    std::array<float, kFlows> m_flowDefaults{472, 94, 142, 47};
    float m_fOffsetMin = -1000, m_fOffsetMax = 1000;

    bool Relative() const;
    bool FlowTracking() const;
    QString TemperatureUnit() const;
    QString KnobUnit() const;
    QString FlowUnit() const;
    QString AreaUnit() const;

    int ReadFromDatabase(pluginkit::CImageSet& images);
    // The window's load: the stored values into the display units, the limits, the clean-up, rounding.
    void ToDisplay();
    void UpdateFlowLimits();
    void UpdateKnobLimits();
    int ApplyLimits();
    void RoundValues();
    void RoundFlows();
    // The metric flow unit changed to flag: the flows and the offset follow (once per change).
    void SetAsiaUnit(int flag);
    // The display values into the images; false when the set points could not be written.
    bool WriteToDatabase(pluginkit::CImageSet& images);
    // Record 212, the knob's unit and range, in the store that runs (a record that holds the text
    // already is left as it is); false when the project refused it.
    bool WriteKnobUnitRecord() const;

    // The page's show and enable rules from the configuration the other pages chose: the offset edit
    // in place of the maximum reheat flow for a Flow Tracking box, the set points, the knob limits
    // and the flow and duct controls (by id).
    QString ReheatLabel() const;
    bool TemperatureSetpointsEnabled() const;
    bool KnobEditsEnabled() const;
    std::vector<std::pair<int, bool>> FlowControlsEnabled() const;
    bool FlowControlEnabled(int id) const;
    int WriteReport(platform::CReportWriter& writer, pluginkit::CImageSet& images);

private:
    bool Metric() const { return m_context.Metric(); }
    bool CubicMetres() const { return Metric() && !m_nAsiaUnit; }
    float SetPointShown(std::int16_t stored) const;
    float KnobShown(std::int16_t stored) const;
    pluginkit::StepField FlowField() const;
    pluginkit::StepField OffsetField() const;
    float FlowShown(std::uint16_t stored) const;
    int OffsetShown(std::int16_t stored) const;
    float AreaShown(std::uint16_t stored) const;
    void SetDefaults();

    CVavContext& m_context;
    // What was read, and what the window showed of it after the load: a value still shown so is
    // written back as it was read.
    struct Read {
        std::array<std::int16_t, kSetPoints> setPoints{};
        std::int16_t knobLow = 0, knobHigh = 0, offset = 0;
        std::array<std::uint16_t, kFlows> flows{};
        std::uint16_t area = 0;
        bool setPointsValid = false, aux1Valid = false, areaValid = false;
        std::array<bool, kFlows> flowsValid{};
    } m_read;
    struct Shown {
        std::array<float, kSetPoints> setPoints{};
        float knobLow = 0, knobHigh = 0, area = 0;
        std::array<float, kFlows> flows{};
        int offset = 0;
        int asia = 0;
        bool valid = false;
    } m_shown;
};

} // namespace flowbox
