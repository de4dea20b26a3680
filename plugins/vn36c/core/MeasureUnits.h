#pragma once
// The British, metric and native units of a point that the VN36C keeps in an extension record as a
// measure item ("measure~british~metric~native", -1 for the measure's default in that system): the
// general-poll points (record 201) and the analog network points (record 206). Codes throughout;
// 95 is "Not Assigned".
#include "ExtensionLists.h"

#include <cstdint>
#include <optional>

class CCorvexProjectDatabase;

namespace vn36c {

struct MeasureUnits {
    int british = 95;
    int metric = 95;
    int native = 95;

    // The unit shown in the project's unit system.
    int Shown(bool metricSystem) const { return metricSystem ? metric : british; }

    // The units a stored item names, the defaults of its measure for -1; nothing when the item does not
    // parse or names no measure the project has defaults for.
    static std::optional<MeasureUnits> FromItem(CCorvexProjectDatabase& db, const std::optional<extlists::MeasureItem>& item);
    // Without a stored item: the stored unit in its own system, the other system's default of its
    // measure, and the measure's default native unit.
    static MeasureUnits FromStored(CCorvexProjectDatabase& db, int stored);
    // The British default of a measure, its metric default and the British default's native unit.
    static MeasureUnits OfMeasure(CCorvexProjectDatabase& db, const QString& measure);

    // Takes the shown unit into the row (an unknown unit becomes 95) and gives the item to store.
    // The other system's unit stays, but is filled with its default when "Not Assigned" (network
    // points) or replaced by it when of another measure (general-poll points).
    enum class Other { FillWhenUnassigned, FollowMeasure };
    extlists::MeasureItem Take(CCorvexProjectDatabase& db, int& shown, bool metricSystem, Other other);
};

} // namespace vn36c
