#pragma once
// The 40 set points of a VN36C as the setpoints page owns them: named analog constants with a unit
// that loops, logic and math select as analog points. Their records, where they lie in the project
// (the user attribute entries 91-130 for name, native unit and SNVT type; "SetPoint_Config" for the
// values in native units; extension record 202 for the units), their places in the analog index
// table (5001 category 1007), their attribute entries and their report section. Headless: the page
// edits the records in place; the documentation reads them without a window.
//
//     Setpoints points(context);
//     points.ReadFromDatabase(images);   // values shown in the display units, at their decimals
//     points.RegisterPoints();
//     ... the page's grid into the records ...
//     points.WriteToDatabase(images);    // values back in native units, record 202
#include "NameTables.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace pluginkit {
class CImageSet;
}
namespace platform {
class CReportWriter;
}

namespace vn36c {

class CVN36CContext;

inline constexpr int kSetpointCount = 40;
inline constexpr int kFirstSetpointEntry = 91;
inline constexpr int kSetpointNameLength = 18;
// The place the controller keeps its set points at, as the user attribute table names it.
inline constexpr int kSetpointNvIndex = 0x804C;
inline constexpr int kFirstSetpointAttribute = 532;

struct SetpointRecord {
    QString name;
    // As typed, or the stored value in the display unit at that unit's decimals.
    QString value;
    std::uint8_t nativeUnit = 95;
    std::uint8_t snvtType = 0;
    std::uint8_t displayUnit = 95;
    // The project held no finite number: it reads 0 and the page marks the cell.
    bool unreadableValue = false;
    // What was read, for the write: a value that still reads as it was shown, in the units it was
    // shown in, goes back as the project held it (showing it rounded changes nothing stored).
    struct Read {
        float stored = 0;
        QString shown;
        int native = 95, display = 95;
    };
    std::optional<Read> read;
};

// Shown names ("Not Assigned" for none) of the set point's measure and units.
struct SetpointUnitNames {
    QString group;
    QString british;
    QString metric;
    QString native;
};

// "Setpoint_7" for index 6.
QString DefaultSetpointName(int index);
// The number a value text stands for: blanks skipped, the longest decimal prefix, 0 for none.
double SetpointNumber(const QString& text);

class Setpoints {
public:
    explicit Setpoints(CVN36CContext& context);

    std::array<SetpointRecord, kSetpointCount> m_points;
    std::array<SetpointUnitNames, kSetpointCount> m_units;
    bool m_bModified = false;

    bool IsMetric() const { return m_metric; }
    // The name of the unit the set point is shown and typed in (metric or British by the project).
    const QString& DisplayUnitName(int index) const;
    QString& DisplayUnitName(int index);
    bool IsConfigured(int index) const;
    // Reported when it has a value, a name of its own or a unit.
    bool IsReported(int index) const;

    // Always 1: what the project lacks reads as empty (default names, 0, "Not Assigned").
    int ReadFromDatabase(pluginkit::CImageSet& images);
    void ReadUserAttributes();
    void ReadUnitNames();
    void ReadValues(pluginkit::CImageSet& images);
    // The values in native units into the images (stored by the caller), record 202; 0 when the
    // record could not be stored.
    int WriteToDatabase(pluginkit::CImageSet& images);
    bool WriteUnitNames();

    // The measure's default British and metric units and its default native unit into the names of
    // set point index; "Not Assigned" in all four for that measure.
    void SetDefaultUnitsOfMeasure(int index, const QString& shownMeasure);

    void RegisterPoints();
    // Entries next, next + 1, ... for the 40 set points; next moved past them.
    int WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) const;
    void WriteReport(platform::CReportWriter& writer) const;

private:
    void DeriveUnitNames(int index);

    CVN36CContext& m_context;
    bool m_metric = false;
};

} // namespace vn36c
