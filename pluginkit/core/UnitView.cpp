#include "UnitView.h"

#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "PrecisionRounding.h"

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

} // namespace pluginkit
