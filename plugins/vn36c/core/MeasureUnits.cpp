/*
 * Converts between a stored measure item, where -1 stands for a measure's project default, and the
 * concrete British, metric and native codes of a point. Both DefaultsOf overloads turn a failed
 * lookup into an empty optional, so each builder decides whether to refuse the row or leave units
 * at 95. FromItem, FromStored and OfMeasure build a row; Take puts a newly shown unit into an
 * existing row and gives the item that FromItem can read back.
 */
#include "MeasureUnits.h"

#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"

namespace vn36c {

namespace {

constexpr int kNoUnit = 95;

struct Defaults {
    int british = kNoUnit;
    int metric = kNoUnit;
};

std::optional<Defaults> DefaultsOf(CCorvexProjectDatabase& db, const QString& measure)
{
    unsigned char british = 0, metric = 0;
    if (measure.isEmpty() || !db.GetDefaultUnits(measure, british, metric))
        return std::nullopt;
    return Defaults{british, metric};
}

std::optional<Defaults> DefaultsOf(CCorvexProjectDatabase& db, int type)
{
    unsigned char british = 0, metric = 0;
    // The range is tested before the cast: 256 would otherwise wrap to 0 and ask for another type.
    if (type <= 0 || type > 0xFF || !db.GetDefaultUnits(static_cast<unsigned char>(type), british, metric))
        return std::nullopt;
    return Defaults{british, metric};
}

int NativeOf(int unit)
{
    CEngineeringUnit units;
    QString name;
    int native = kNoUnit;
    units.GetDefaultNativeUnit(unit, name, native);
    return units.IsValidIndex(native) ? native : kNoUnit;
}

// The group lookup is keyed by unit name, so the code is turned into its name first.
QString MeasureOf(int unit)
{
    CEngineeringUnit units;
    return units.GetGroupName(units.GetUnitName(unit));
}

} // namespace

std::optional<MeasureUnits> MeasureUnits::FromItem(CCorvexProjectDatabase& db,
                                                   const std::optional<extlists::MeasureItem>& item)
{
    if (!item)
        return std::nullopt;
    const std::optional<Defaults> defaults = DefaultsOf(db, item->measure);
    if (!defaults)
        return std::nullopt;
    CEngineeringUnit units;
    MeasureUnits row;
    row.british = item->british == -1 ? defaults->british : item->british;
    row.metric = item->metric == -1 ? defaults->metric : item->metric;
    row.native = item->native;
    // A bad British or metric code refuses the whole row, while a bad native code alone only
    // becomes 95.
    if (!units.IsValidIndex(row.british) || !units.IsValidIndex(row.metric))
        return std::nullopt;
    if (!units.IsValidIndex(row.native))
        row.native = kNoUnit;
    return row;
}

MeasureUnits MeasureUnits::FromStored(CCorvexProjectDatabase& db, int stored)
{
    CEngineeringUnit units;
    MeasureUnits row;
    if (stored == kNoUnit || !units.IsValidIndex(stored))
        return row;
    const int type = units.GetUnitType(static_cast<unsigned char>(stored));
    // A type without project defaults gives 95 for the other system; the stored unit is kept all
    // the same.
    const Defaults defaults = DefaultsOf(db, type).value_or(Defaults{});
    if (units.IsBritish(stored)) {
        row.british = stored;
        row.metric = defaults.metric;
    } else {
        row.metric = stored;
        row.british = defaults.british;
    }
    row.native = units.GetUnitIndex(units.GetDefaultNativeUnit(type));
    if (!units.IsValidIndex(row.native))
        row.native = kNoUnit;
    return row;
}

MeasureUnits MeasureUnits::OfMeasure(CCorvexProjectDatabase& db, const QString& measure)
{
    const std::optional<Defaults> defaults = DefaultsOf(db, measure);
    if (!defaults)
        return {};
    return MeasureUnits{defaults->british, defaults->metric, NativeOf(defaults->british)};
}

extlists::MeasureItem MeasureUnits::Take(CCorvexProjectDatabase& db, int& shown, bool metricSystem, Other other)
{
    CEngineeringUnit units;
    // shown is the caller's variable, so the caller sees the 95 too.
    if (!units.IsValidIndex(shown))
        shown = kNoUnit;
    native = NativeOf(shown);
    // Both names refer to the row's own members, so assigning through them changes the row that
    // the item is built from below.
    int& mine = metricSystem ? metric : british;
    int& theirs = metricSystem ? british : metric;
    mine = shown;
    const std::optional<Defaults> shownDefaults = DefaultsOf(db, MeasureOf(shown));
    const int theirDefault = shownDefaults ? (metricSystem ? shownDefaults->british : shownDefaults->metric) : kNoUnit;
    if (other == Other::FillWhenUnassigned) {
        if (!metricSystem && shown != kNoUnit && theirs == kNoUnit)
            theirs = theirDefault;
    } else if (MeasureOf(theirs) != MeasureOf(shown)) {
        theirs = theirDefault;
    }
    extlists::MeasureItem item;
    item.measure = MeasureOf(british);
    const std::optional<Defaults> defaults = DefaultsOf(db, item.measure);
    // With defaults 10 and 20, a row of 10 and 25 is stored as -1 and 25. FromItem resolves -1 on
    // reading, so such a point follows a later change of the project's default. Without defaults
    // the codes are stored as they are.
    item.british = defaults && british == defaults->british ? -1 : british;
    item.metric = defaults && metric == defaults->metric ? -1 : metric;
    item.native = native;
    return item;
}

} // namespace vn36c
