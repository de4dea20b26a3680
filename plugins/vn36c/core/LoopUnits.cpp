/*
 * Turns a control loop's unit into its delta, per-hour and native forms, and converts values
 * between a unit and its native unit. The delta codes and the delta texts come from two parallel
 * switches, so a new delta unit has to be added to both. No state is kept between calls.
 */
#include "LoopUnits.h"

#include "CEngineeringUnit.h"
#include "UnitView.h"

namespace vn36c {

namespace {
constexpr int kNoUnit = 95;
}

int LoopDeltaUnit(int unit)
{
    switch (unit) {
    case 62:
    case 63: return 143;
    case 64: return 144;
    case 125: return 218;
    case 148: return 219;
    default: return unit;
    }
}

int LoopNativeUnit(int unit)
{
    QString name;
    int native = unit;
    // The catalogue's answer counts only when it reports success; a unit without a native one
    // stands for itself, so LoopShown and LoopNative then convert between identical units.
    if (!CEngineeringUnit().GetDefaultNativeUnit(unit, name, native))
        return unit;
    return native;
}

int LoopUnitPrecision(int unit)
{
    return unit == kNoUnit ? 0 : int(CEngineeringUnit().GetPrecision(unsigned(unit)));
}

QString LoopDeltaUnitText(int unit)
{
    switch (unit) {
    case 62:
    case 63: return QStringLiteral("DDK");
    case 64: return QStringLiteral("DDF");
    case kNoUnit: return {};
    case 125: return QStringLiteral("DkJ/kg");
    case 148: return QStringLiteral("DBTU/lb");
    default: return CEngineeringUnit().GetUnitName(unit);
    }
}

QString LoopPerHourUnitText(int unit)
{
    if (unit == kNoUnit)
        return {};
    return LoopDeltaUnitText(unit) + QStringLiteral("/Hour");
}

// A difference converts between the absolute units without the offset, as between their delta units.
float LoopShown(float native, int unit, bool asDifference)
{
    return float(pluginkit::UnitView::Between(LoopNativeUnit(unit), unit, asDifference).Shown(native));
}

float LoopNative(float shown, int unit, bool asDifference)
{
    return float(pluginkit::UnitView::Between(LoopNativeUnit(unit), unit, asDifference).Native(shown));
}

} // namespace vn36c
