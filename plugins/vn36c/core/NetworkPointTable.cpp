/*
 * Publishes the controller's sixteen network variables as index points and keeps the units of the
 * ten analog ones. The constructor sets names and initial units, and RegisterPoints passes
 * pointers into those same arrays to the index. ReadUnits replaces the units with the stored ones
 * and fills the rows; WriteUnits folds the shown units back into the rows and stores them.
 * ReadUnits has to come before WriteUnits, because Take keeps the other system's unit from the row
 * and the rows start at 95.
 */
#include "NetworkPointTable.h"

#include "CIndexData.h"
#include "CVN36CContext.h"
#include "CCorvexProjectDatabase.h"
#include "ExtensionLists.h"
#include "VN36C.h"

namespace vn36c {

namespace {

constexpr std::uint8_t kNoUnit = 95;
// The catalogue has no humidity measure: relative humidity is a percentage.
constexpr const char* kTemperature = "Temperature";
constexpr const char* kHumidity = "Percentage";
constexpr const char* kPressure = "Pressure";

// The order is part of the stored format: the first ten entries use their position as the index
// into m_native, m_shown and m_rows and as the item number in the extension record. Moving one
// would give its stored unit to another point. Entries from 10 on use m_units instead, so
// nviEconEnable at position 10 has m_units[0].
constexpr std::array<NetworkPoint, CNetworkPointTable::kPoints> kPointList{{
    {"nvoOdTemp", table::AnalogPoints, category::OutdoorPoints, 0, kTemperature},
    {"nvoOdHum", table::AnalogPoints, category::OutdoorPoints, 1, kHumidity},
    {"nviApplMode", table::AnalogPoints, category::NetworkAnalogPoints, 0, nullptr},
    {"nvoDATemp", table::AnalogPoints, category::NetworkAnalogPoints, 1, kTemperature},
    {"nviOccupancy", table::AnalogPoints, category::NetworkAnalogPoints, 2, nullptr},
    {"nviEmergOverride", table::AnalogPoints, category::NetworkAnalogPoints, 3, nullptr},
    {"nviBldgStatPress", table::AnalogPoints, category::NetworkAnalogPoints, 4, kPressure},
    {"nviDuctStatPress", table::AnalogPoints, category::NetworkAnalogPoints, 5, kPressure},
    {"nviRATemp", table::AnalogPoints, category::NetworkAnalogPoints, 6, kTemperature},
    {"nviRARH", table::AnalogPoints, category::NetworkAnalogPoints, 7, kHumidity},
    {"nviEconEnable", table::DigitalPoints, category::NetworkDigitalPoints, 0, nullptr},
    {"nvoApplMode", table::AnalogOutputs, category::NetworkAnalogOutputs, 0, nullptr},
    {"nvoOccupancy", table::AnalogOutputs, category::NetworkAnalogOutputs, 1, nullptr},
    {"nvoEconEnable", table::DigitalOutputs, category::NetworkDigitalOutputs, 0, nullptr},
    {"nvoCoolUTML", table::DigitalOutputs, category::NetworkDigitalOutputs, 1, nullptr},
    {"nvoHeatUTML", table::DigitalOutputs, category::NetworkDigitalOutputs, 2, nullptr},
}};

// These names all stand among the first ten entries. SetUnit relies on that, as it uses the result
// of AnalogPointOf as an index without testing for -1.
bool Selectable(const QString& nv)
{
    return nv == QLatin1String("nviApplMode") || nv == QLatin1String("nviOccupancy") ||
           nv == QLatin1String("nviEmergOverride");
}

} // namespace

std::span<const NetworkPoint> CNetworkPointTable::Points()
{
    return kPointList;
}

CNetworkPointTable::CNetworkPointTable(CVN36CContext& context) : m_context(context)
{
    // The members start at zero, which is not the code for no unit. Points without a measure, and
    // all points when there is no project database, keep the 95 set here.
    m_native.fill(kNoUnit);
    m_shown.fill(kNoUnit);
    m_units.fill(kNoUnit);
    for (int k = 0; k < kPoints; ++k)
        m_names[std::size_t(k)] = QLatin1String(kPointList[std::size_t(k)].nv);
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    for (int k = 0; k < kAnalogPoints && db; ++k) {
        if (!kPointList[std::size_t(k)].measure)
            continue;
        const MeasureUnits defaults =
            MeasureUnits::OfMeasure(*db, QLatin1String(kPointList[std::size_t(k)].measure));
        m_native[std::size_t(k)] = std::uint8_t(defaults.native);
        // Uses the unit system in force at construction; ReadUnits asks for it again.
        m_shown[std::size_t(k)] = std::uint8_t(defaults.Shown(m_context.IsMetric()));
    }
}

void CNetworkPointTable::RegisterPoints()
{
    for (int k = 0; k < kPoints; ++k) {
        const NetworkPoint& point = kPointList[std::size_t(k)];
        // The index is opened per point because the list spans four tables.
        CIndexData points(m_context, point.table);
        if (k < kAnalogPoints)
            points.SetPoint(point.category, point.offset, &m_names[std::size_t(k)], 1, &m_shown[std::size_t(k)],
                            &m_native[std::size_t(k)]);
        else {
            // These points have a single byte each, which serves as both shown and native unit.
            std::uint8_t* unit = &m_units[std::size_t(k - kAnalogPoints)];
            points.SetPoint(point.category, point.offset, &m_names[std::size_t(k)], 1, unit, unit);
        }
    }
}

int CNetworkPointTable::AnalogPointOf(const QString& nv) const
{
    for (int k = 0; k < kAnalogPoints; ++k)
        if (m_names[std::size_t(k)] == nv)
            return k;
    return -1;
}

std::uint8_t CNetworkPointTable::GetUnit(const QString& nv) const
{
    const int k = AnalogPointOf(nv);
    // An analog point without a unit answers 95, unlike the 0 for an unknown name.
    return k < 0 ? 0 : m_shown[std::size_t(k)];
}

int CNetworkPointTable::HasSelectableUnit(const QString& nv) const
{
    return Selectable(nv) ? 1 : 0;
}

void CNetworkPointTable::SetUnit(std::uint8_t unit, const QString& nv)
{
    if (Selectable(nv))
        m_shown[std::size_t(AnalogPointOf(nv))] = unit;
}

int CNetworkPointTable::ReadUnits()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    // Without a database the constructor's units stand and the result is 1, as after a full read.
    if (!db)
        return 1;
    const bool metric = m_context.IsMetric() != 0;
    const extlists::ExtensionList record =
        extlists::ExtensionList::Read(*db, *m_context.GetControllerData(), models::vn36c::record::NetworkPointUnits,
                                      kAnalogPoints, extlists::ReadMode::ItemByItem);
    for (int k = 0; k < kAnalogPoints; ++k) {
        const std::size_t i = std::size_t(k);
        // This is the final row for a point with neither a stored record nor a native unit: 95 in
        // all three.
        m_rows[i] = MeasureUnits{kNoUnit, kNoUnit, m_native[i]};
        if (record.Stored()) {
            // An item that does not parse leaves the point without a unit.
            const std::optional<MeasureUnits> stored = MeasureUnits::FromItem(*db, record.Measure(k));
            // Only the British and metric units come from the item. Its native unit is passed over
            // in favour of the one the constructor found for the point's measure.
            m_rows[i] = stored ? MeasureUnits{stored->british, stored->metric, m_native[i]}
                               : MeasureUnits{kNoUnit, kNoUnit, m_native[i]};
            m_shown[i] = std::uint8_t(m_rows[i].Shown(metric));
        } else if (m_native[i] != kNoUnit) {
            // With no record, the row is derived from the native unit, which fills its own system,
            // and the project's default fills the other. m_shown is left alone here and keeps what
            // it held before the read.
            m_rows[i] = MeasureUnits::FromStored(*db, m_native[i]);
        }
    }
    return 1;
}

int CNetworkPointTable::WriteUnits()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return 0;
    const bool metric = m_context.IsMetric() != 0;
    extlists::ExtensionList record(*db, *m_context.GetControllerData(), models::vn36c::record::NetworkPointUnits,
                                   kAnalogPoints);
    for (int k = 0; k < kAnalogPoints; ++k) {
        // Take needs an int it can change, so the byte is copied out and back; an unknown unit
        // thereby ends up as 95 in m_shown as well.
        int shown = m_shown[std::size_t(k)];
        // Take also updates the row in place, so Units() gives the new units before Store has
        // reported its result.
        const extlists::MeasureItem item =
            m_rows[std::size_t(k)].Take(*db, shown, metric, MeasureUnits::Other::FillWhenUnassigned);
        m_shown[std::size_t(k)] = std::uint8_t(shown);
        record.SetItem(k, item.Text());
    }
    // All ten items are set before this single store. A result of 0 does not restore the earlier
    // values of m_shown and m_rows.
    return record.Store() ? 1 : 0;
}

} // namespace vn36c
