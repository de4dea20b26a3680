#include "UnitNames.h"

#include "CEngineeringUnit.h"
#include "UnitView.h"
#include "VN36CStrings.h"

namespace vn36c {

namespace {
constexpr int kUnassignedMeasure = 50;
constexpr unsigned kAllUnitSystems = 6;
constexpr int kNoUnitFallback = 95;

QString UnassignedMeasureName()
{
    CEngineeringUnit units;
    QStringList measures;
    units.GetMeasurementTypes(measures);
    for (const QString& measure : measures)
        if (units.GetGroupIndex(measure) == kUnassignedMeasure)
            return measure;
    return {};
}

QString WithoutMark(const QString& text)
{
    return text.startsWith(kDefaultMark) ? text.mid(kDefaultMark.size()) : text;
}
} // namespace

int NoUnitCode()
{
    CEngineeringUnit units;
    QStringList names;
    units.GetUnitsByGroup(kAllUnitSystems, kUnassignedMeasure, names);
    const int code = names.isEmpty() ? -1 : units.GetUnitIndex(names.front());
    return code >= 0 ? code : kNoUnitFallback;
}

QString NotAssigned()
{
    return LoadString(IDS_NOT_ASSIGNED);
}

QString ShownUnitName(int unitCode)
{
    if (unitCode == NoUnitCode())
        return NotAssigned();
    return CEngineeringUnit().GetUnitName(unitCode);
}

int UnitCodeOfShownName(const QString& text)
{
    const QString name = WithoutMark(text);
    if (name == NotAssigned())
        return NoUnitCode();
    const int code = CEngineeringUnit().GetUnitIndex(name);
    return code >= 0 ? code : NoUnitCode();
}

QStringList ShownMeasures()
{
    QStringList measures;
    CEngineeringUnit().GetMeasurementTypes(measures);
    const QString unassigned = UnassignedMeasureName();
    for (QString& measure : measures)
        if (measure == unassigned)
            measure = NotAssigned();
    return measures;
}

QString CatalogueMeasure(const QString& shown)
{
    return shown == NotAssigned() ? UnassignedMeasureName() : shown;
}

QString MarkedDefaultUnit(const QString& shownMeasure, bool metric)
{
    const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(CatalogueMeasure(shownMeasure));
    const int code = defaults ? (metric ? defaults->metric : defaults->british) : -1;
    if (shownMeasure == NotAssigned())
        return code == NoUnitCode() ? kDefaultMark + NotAssigned() : NotAssigned();
    if (code < 0)
        return {};
    const QString name = CEngineeringUnit().GetUnitName(code);
    return name.isEmpty() ? QString() : kDefaultMark + name;
}

int UnitCount(const QString& shownMeasure)
{
    CEngineeringUnit units;
    QStringList names;
    units.GetUnitsByGroup(kAllUnitSystems, units.GetGroupIndex(CatalogueMeasure(shownMeasure)), names);
    return int(names.size());
}

} // namespace vn36c
