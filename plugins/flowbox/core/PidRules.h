#pragma once
// The PID page without its window: the throttling ranges (degrees F x 4 in "nciAux2SetPt", shown in
// the project's unit), the integral and derivative times, their ranges and defaults, which loops a
// box has, and the report section. A throttling range the user and the clamp left alone is written
// back as it was stored.
#include "VavContext.h"
#include "VavFVs.h"

#include <map>

namespace platform {
class CReportWriter;
}

namespace flowbox {

enum PidControl {
    IDC_PID_COOL_TR = 1016,
    IDC_PID_COOL_IT = 1017,
    IDC_PID_COOL_DT = 1018,
    IDC_PID_HEAT_TR = 1019,
    IDC_PID_HEAT_IT = 1020,
    IDC_PID_HEAT_DT = 1021,
    IDC_PID_COOL_UNIT = 1043,
    IDC_PID_HEAT_UNIT = 1044,
};

inline constexpr const char* kAux2SetPt = "nciAux2SetPt";

class CPidValues {
public:
    explicit CPidValues(bool metric);

    float m_fCoolTr = 3, m_fHeatTr = 5;
    int m_nCoolIt = 4000, m_nHeatIt = 2400;
    int m_nCoolDt = 0, m_nHeatDt = 0;
    float m_fTrMin, m_fTrMax;
    float m_fCoolTrDefault, m_fHeatTrDefault;

    QString Unit() const;
    int ReadFromDatabase(pluginkit::CImageSet& images);
    // The window's load: the ranges into the project's unit, clamped and rounded to whole numbers.
    void ToDisplay();
    int ClampValues();
    int RoundThrottlingRanges();
    int WriteToDatabase(pluginkit::CImageSet& images) const;
    // Enabled states of the six edits by the configuration summary.
    std::map<int, bool> EnableControls(const CVavContext& context) const;
    int WriteReport(platform::CReportWriter& writer, pluginkit::CImageSet& images);

private:
    float Shown(std::uint8_t raw, float fallback) const;
    bool m_bMetric;
    std::uint8_t m_rawCoolTr = 0, m_rawHeatTr = 0;
    bool m_bRead = false;
};

} // namespace flowbox
