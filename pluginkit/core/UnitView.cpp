#include "UnitView.h"

#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "PrecisionRounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pluginkit {

namespace {

struct Linear {
    double factor = 1.0;
    double offset = 0.0;
};

// Native to display as one line; the identity where nothing converts.
Linear LinearOf(const UnitView& view)
{
    Linear line;
    if (view.native == UnitView::kNoUnit || view.display == UnitView::kNoUnit)
        return line;
    if (!CEngineeringUnit().GetLinearConversion(view.native, view.display, view.asDifference ? 0 : 1, line.factor,
                                                line.offset) ||
        line.factor == 0.0)
        return {};
    return line;
}

} // namespace

UnitView UnitView::Between(int native, int display, bool asDifference)
{
    const long precision = CEngineeringUnit().GetPrecision(unsigned(display));
    return UnitView{native, display, int(precision), asDifference, false};
}

UnitView UnitView::ForProject(int native, bool metric, bool asDifference)
{
    return Between(native, ProjectDisplayUnit(native, metric), asDifference);
}

double UnitView::Shown(double value) const
{
    const Linear line = LinearOf(*this);
    return value * line.factor + line.offset;
}

double UnitView::Native(double shown) const
{
    const Linear line = LinearOf(*this);
    return (shown - line.offset) / line.factor;
}

QString UnitView::Label() const
{
    if (display == kNoUnit)
        return {};
    QString name = CEngineeringUnit().GetUnitName(display);
    if (perHour) {
        int decimals = 0;
        CEngineeringUnit().GetPerHourEnggUnitAndPrecision(decimals, name);
    }
    return name;
}

QString UnitView::Text(double value) const
{
    const float shown = engineering::RoundToPrecision(float(Shown(value)), precision);
    return QString::asprintf("%.*f", precision, double(shown));
}

namespace {
double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
} // namespace

long long UnitView::StepOf(double shown, double nativeStep) const
{
    return nativeStep > 0 ? std::llround(Native(shown) / nativeStep) : 0;
}

double UnitView::ShownAtStep(double native, double nativeStep, int maxDecimals) const
{
    const Linear line = LinearOf(*this);
    StepField field{nativeStep, line.factor, line.offset, maxDecimals < 0 ? precision : maxDecimals,
                    std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
    if (nativeStep <= 0)
        return roundedTo(Shown(native), field.decimals);
    return field.Shown(std::llround(native / nativeStep));
}

StepField StepField::Of(const UnitView& view, double step, long long minimum, long long maximum, int decimals)
{
    const Linear line = LinearOf(view);
    return StepField{step, line.factor, line.offset, decimals, minimum, maximum};
}

StepField StepField::Fahrenheit(double step, bool metric, bool asDifference, long long minimum, long long maximum,
                                int decimals)
{
    constexpr int kDegC = 62, kDegF = 64, kKelvinDifference = 143, kFahrenheitDifference = 144;
    const int native = asDifference ? kFahrenheitDifference : kDegF;
    const int shown = !metric ? native : asDifference ? kKelvinDifference : kDegC;
    return Of(UnitView::Between(native, shown, asDifference), step, minimum, maximum, decimals);
}

StepField StepField::Celsius(double step, bool metric, bool asDifference, long long minimum, long long maximum,
                             int decimals)
{
    constexpr int kDegC = 62, kDegF = 64, kKelvinDifference = 143, kFahrenheitDifference = 144;
    const int native = asDifference ? kKelvinDifference : kDegC;
    const int shown = metric ? native : asDifference ? kFahrenheitDifference : kDegF;
    return Of(UnitView::Between(native, shown, asDifference), step, minimum, maximum, decimals);
}

long long StepField::Raw(double shown) const
{
    if (step <= 0 || factor == 0)
        return minimum;
    const long long nearest = std::llround((shown - offset) / factor / step);
    return std::clamp(nearest, minimum, maximum);
}

double StepField::Shown(long long raw) const
{
    const double shown = double(raw) * step * factor + offset;
    // The fewest figures that give back the same step, from whole hundreds to the page's decimals.
    for (int figures = -2; figures < decimals; ++figures) {
        const double rounded = roundedTo(shown, figures);
        if (step > 0 && factor != 0 && std::llround((rounded - offset) / factor / step) == raw)
            return rounded;
    }
    return roundedTo(shown, decimals);
}

double StepField::LowerBound(long long lowest) const
{
    return std::min(Shown(lowest), roundedTo(double(lowest) * step * factor + offset, decimals));
}

double StepField::UpperBound(long long highest) const
{
    return std::max(Shown(highest), roundedTo(double(highest) * step * factor + offset, decimals));
}

UnitView UnitView::PerHour() const
{
    UnitView view = *this;
    view.asDifference = true;
    view.perHour = true;
    if (display != kNoUnit) {
        QString name = CEngineeringUnit().GetUnitName(display);
        CEngineeringUnit().GetPerHourEnggUnitAndPrecision(view.precision, name);
    }
    return view;
}

float Converted(float value, int from, int to, bool asDifference)
{
    FromTo request;
    request.fromIndex = from;
    request.toIndex = to;
    request.value = &value;
    CEngineeringUnit().Convert(request, asDifference ? 0 : 1);
    return value;
}

int ProjectDisplayUnit(int native, bool metric)
{
    if (native == UnitView::kNoUnit || !m_pDLLProjDbsPtr)
        return native;
    CEngineeringUnit units;
    unsigned char british = 0, metricUnit = 0;
    if (!m_pDLLProjDbsPtr->GetDefaultUnits(units.GetTypeName(units.GetUnitType(static_cast<unsigned char>(native))),
                                           british, metricUnit))
        return native;
    return metric ? metricUnit : british;
}

std::optional<DefaultUnits> ProjectDefaultUnits(const QString& measure)
{
    unsigned char british = 0, metric = 0;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetDefaultUnits(measure, british, metric))
        return std::nullopt;
    return DefaultUnits{british, metric};
}

} // namespace pluginkit
