#pragma once
// The Flow Pickup Table page's values without its window: the controller's pickup table of ten points
// (differential pressure "Vav2MiscVolts" "Volts%d" in inches of water, velocity "Vav2MiscVelocity"
// "Velocity%d" in 1/8 ft/min) and its sensor type ("Vav2Miscellaneous" "FlowPickupName", "Custom
// Sensor" for a table of its own), shown in kPa and m/s in a metric project; the sensor types of the
// shared flow-sensor database; the page's range and order checks and its report section; and the
// restore's step that brings a controller's table and the database in step. A point the user left
// alone is written back exactly as it was stored.
#include "FlowSensorDatabase.h"
#include "VavContext.h"
#include "VavFVs.h"

#include <QString>

#include <optional>

namespace platform {
class CReportWriter;
}

namespace flowbox {

namespace pickup {
inline constexpr const char* Volts = "Vav2MiscVolts";
inline constexpr const char* Velocity = "Vav2MiscVelocity";
} // namespace pickup

// The controls of the Flow Pickup Table page (dialog 333).
enum FlowPickupIds {
    IDD_FLOW_PICKUP = 333,
    IDC_FP_SENSOR_TYPE = 1005,
    IDC_FP_SENSOR_BUTTON = 1022,
    IDC_FP_PRESSURE_UNIT = 1047, // 1047 to 1056
    IDC_FP_VELOCITY_UNIT = 1057, // 1057 to 1066
};
// The edits of points 1 to 10 (rows 7 and 8 take their ids in this order).
inline constexpr int kPressureEdits[kPickupPoints] = {1026, 1072, 1073, 1074, 1075, 1076, 1078, 1077, 1079, 1080};
inline constexpr int kVelocityEdits[kPickupPoints] = {1081, 1082, 1083, 1084, 1085, 1086, 1088, 1087, 1089, 1090};

class CFlowPickupValues {
public:
    explicit CFlowPickupValues(CVavContext& context);

    std::array<float, kPickupPoints> m_pressure{};
    std::array<float, kPickupPoints> m_velocity{};
    QString m_strSensorName;
    // The page's limits in display units, fixed by the unit system at construction.
    float m_fPressureMin = 0, m_fPressureMax = 2.0f;
    float m_fVelocityMin = 0, m_fVelocityMax = 3500;

    bool IsCustom() const;
    SensorTable Table() const { return {m_pressure, m_velocity}; }
    QString PressureUnit() const;
    QString VelocityUnit() const;

    // The project's table in inches of water and ft/min.
    int ReadFromDatabase(pluginkit::CImageSet& images);
    // The table (inches of water, ft/min) into the images.
    int WriteToDatabase(pluginkit::CImageSet& images);
    // The named sensor type's table from the database; the table stays when it has none. 1 when taken.
    int LoadSensorFromDatabase(CFlowSensorDatabase& sensors);
    // The named sensor type with the table added to the database when it has none of that name; 1
    // when a row was added.
    int AddSensorToDatabase(CFlowSensorDatabase& sensors);
    // Inches of water and ft/min to kPa and m/s and back in a metric project; a point the user left as
    // shown goes back to exactly what was read.
    void ConvertUnits(bool toDisplay);
    void LimitDecimals();
    // What the page shows of the table now counts as the table as loaded.
    void KeepShown();
    // The table as shown, in inches of water and ft/min (the members stay as they are).
    SensorTable InchPoundTable() const;
    // The controller counts as not commissioned once its table changed: its state, in the store that
    // runs; false when the project refused it.
    bool MarkNotCommissioned() const;

    // The list of sensor types: "Custom Sensor", then the database's; a name the list lacks becomes
    // "Custom Sensor".
    QStringList FillSensorList(CFlowSensorDatabase& sensors);

    struct TableError {
        bool pressure = true;
        int point = 0; // 1 to 10
        QString text;
    };
    // The first point out of range or below its predecessor, pressures first.
    std::optional<TableError> ValidateTable() const;

    int WriteReport(platform::CReportWriter& writer, pluginkit::CImageSet& images);

private:
    bool Metric() const { return m_context.Metric(); }

    CVavContext& m_context;
    std::array<float, kPickupPoints> m_readPressure{};
    std::array<std::uint16_t, kPickupPoints> m_readVelocity{};
    std::optional<std::array<float, 2 * kPickupPoints>> m_shown;
};

// The stored velocities of an old project, whole ft/min, into eighths.
int ConvertOldVelocityFormat(pluginkit::CImageSet& images);

// After a restore, for one VAV II: a named sensor type the database lacks is added with the
// controller's table, and the database's table of its sensor type replaces the controller's; changed
// says whether the table's images changed. Each row added and each table replaced is traced with the
// controller's name. 0 when the images could not be stored.
int UpdateFlowSensorsDatabaseWithCustom(CVavContext& context, int* changed, bool convert);

} // namespace flowbox
