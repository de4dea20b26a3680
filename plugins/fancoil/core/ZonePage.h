#pragma once
// The Zone Control page without its window: the six room set points (hundredths of a degree Celsius,
// shown in the project's unit), their band and order, the offer to reset bad ones; the CHC's dew-point
// set point and safety margin.
#include "PageCore.h"

#include <functional>
#include <vector>

namespace fancoil {

struct ZoneEnabled {
    bool cooling = false; // 1327, 1329, 1331
    bool heating = false; // 1326, 1328, 1330
    bool dewPoint = false; // 1065, 1068 (the CHC's)
    bool operator==(const ZoneEnabled&) const = default;
};

class ZonePage : public PageCore {
public:
    explicit ZonePage(FamilyContext& context);

    // Shown unit.
    float heatStandby = 19.0f, coolStandby = 25.0f, heatUnoccupied = 16.0f, coolUnoccupied = 28.0f;
    float heatOccupied = 21.0f, coolOccupied = 23.0f;
    float dewPoint = 0.0f, dewSafety = 0.0f;
    float maximum = 35.0f, minimum = 10.0f;
    float safetyMaximum = 4.0f, safetyMinimum = 1.0f;
    ZoneEnabled enabled;
    QString unitText;   // labels 1332, 1333 (and the CHC's 1069)
    QString safetyUnit; // the CHC's label 1070

    // Load, the shown unit and, on the CHC and the HYD, the check once; then the rounding. ask puts
    // the question of the check and says whether the user answered Yes.
    void Open(pluginkit::CImageSet& images, const std::function<bool(const QString&)>& ask);
    // Every showing: the enabling and, on the FCU, the check.
    void Activate(const std::function<bool(const QString&)>& ask);

    void Load(pluginkit::CImageSet& images); // members in °C
    void ConvertUnits(bool toShown);
    void RoundValues();
    void SetUnitLabels();
    // The limits, and the question when a set point is out of its band or order; true when the set
    // points passed.
    bool CheckSetpoints(const std::function<bool(const QString&)>& ask);
    void EnableControls();
    Refusal Validate() const;
    // What OK stores, from the shown members.
    void Store(pluginkit::CImageSet& images);

    bool Document(platform::CReportWriter* writer, pluginkit::CImageSet& images) override;

private:
    struct Point {
        float ZonePage::*member;
        const char* field;
        bool absolute;  // a temperature, else a difference
        bool dew;       // in the CHC's configuration NV
    };
    std::vector<Point> Points() const;
    KeptFields m_kept;
};

} // namespace fancoil
