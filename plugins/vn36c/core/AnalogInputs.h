#pragma once
// The eight analog inputs of a VN36C as the analog inputs page owns them: their records, the built-in
// sensors, and how they are read from and written to the project ("Analog_Input_Config" in native
// units, the unit names of extension record 200, the sensor table, the user attribute entries 1-8),
// entered in the point index tables and written into the configuration report. Headless: the page
// (CVN36CAnalogInputs) edits the records in place; the documentation reads them without a window.
//
//     AnalogInputs inputs(context);
//     inputs.ReadFromDatabase(images);        // user attributes, configuration, sensor names
//     inputs.RegisterOutputPoints();          // table 5001 category 1001, 5003 category 3002
//     ...
//     inputs.m_bConfigChanged = true;         // the page changed a kind, sensor or value
//     inputs.WriteToDatabase(images);         // record 200 always, the file variable when changed
#include "NameTables.h"
#include "VN36C.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace pluginkit {
class CConfigImage;
class CImageSet;
}
namespace platform {
class CReportWriter;
}

namespace vn36c {

class CVN36CContext;

namespace aikind {
inline constexpr short Unconfigured = 0;
inline constexpr short Resistive = 1;
inline constexpr short Voltage = 2;
inline constexpr short Ntc20K = 3;
inline constexpr short DigitalActiveShort = 4;
inline constexpr short DigitalActiveOpen = 5;
inline constexpr bool IsAnalog(short kind) { return kind >= Resistive && kind <= Ntc20K; }
inline constexpr bool IsDigital(short kind) { return kind == DigitalActiveShort || kind == DigitalActiveOpen; }
} // namespace aikind

namespace aitype {
inline constexpr short Other = 0;
inline constexpr short OdTemp = 1;
inline constexpr short OdHum = 2;
inline constexpr short DischargeTemp = 3;
} // namespace aitype

inline constexpr int kAnalogInputCount = models::vn36c::kAnalogInputs;
inline const QString kCustomSensor = QStringLiteral("CUSTOM");
inline const QString kUnconfiguredSensor = QStringLiteral("Unconfigured");
inline const QString kDigitalMeasure = QStringLiteral("DIGITAL_MEASURE");

struct AnalogInputRecord {
    QString name;
    short type = aitype::Other;
    short kind = aikind::Unconfigured;
    std::uint8_t nativeUnit = 95;
    std::uint8_t snvtType = 0;
    float inputLow = 0;
    float inputHigh = 0;
    // In the display unit while the page holds them, in the native unit in the file variable.
    float outputLow = 0;
    float outputHigh = 0;
    QString sensorName;
    std::uint8_t displayUnit = 95;
};

// Each "Not Assigned" until filled; a digital input's British and metric names are its state unit's.
struct AnalogInputUnitNames {
    QString british;
    QString metric;
    QString native;
};

struct AnalogSensor {
    const char* name;   // empty for the two digital rows
    float inputLow;
    float inputHigh;
    float outputLow;
    float outputHigh;
    int outputUnit;     // the catalogue unit of the outputs; 0 when they need no conversion
};
namespace sensorrow {
inline constexpr int Pt3000 = 0;
inline constexpr int HumS4420B = 1;
inline constexpr int HumS4420C = 2;
inline constexpr int Enthalpy = 3;
inline constexpr int Ntc20K = 4;
inline constexpr int DigitalActiveOpen = 5;
inline constexpr int DigitalActiveShort = 6;
} // namespace sensorrow
std::span<const AnalogSensor> AnalogSensorTable();
// The row the kind and sensor name choose; -1 for none (a custom or unconfigured input, kind 0).
int SensorRowOf(short kind, const QString& sensorName);

// "Unconfigured", "Resistive", "Voltage", "20KNTC", "Digital Active Short", "Digital Active Open".
QString KindListText(short kind);
// "Other", "ODTemp", "ODHum", "Discharge Temp"; -1 for any other text.
QString TypeText(short type);
short TypeOfText(const QString& text);
// Whether input n (from 1) of the configuration image has a kind and an input type the page knows.
bool IsKnownAnalogInput(const pluginkit::CConfigImage& config, int n);
// "AI_3" for index 2.
QString InputLabel(int index);
QString DefaultInputName(int index);

class AnalogInputs {
public:
    explicit AnalogInputs(CVN36CContext& context);

    std::array<AnalogInputRecord, kAnalogInputCount> m_inputs;
    std::array<AnalogInputUnitNames, kAnalogInputCount> m_units;
    bool m_bNamesChanged = false;
    bool m_bConfigChanged = false;

    bool IsModified() const { return m_bNamesChanged || m_bConfigChanged; }
    bool IsMetric() const;
    // The unit name the input is shown and entered in (metric or British by the project).
    const QString& DisplayUnitName(int index) const;

    // The user attributes (names, units, SNVT types) and record 200, the file variable, the sensor
    // names; always 1 (what is missing reads as the codec gives it).
    int ReadFromDatabase(pluginkit::CImageSet& images);
    void ReadUserAttributes();
    void LoadUnitSettings();
    void ReadConfiguration(pluginkit::CImageSet& images);
    void ReadSensorNames();

    // Record 200 always; the file variable and the sensor names only when the configuration changed
    // (the mark then cleared). Always 1. The images are stored by the caller.
    int WriteToDatabase(pluginkit::CImageSet& images);
    // The inputs' unit record; false when the project refused it.
    bool SaveUnitSettings();
    void WriteConfiguration(pluginkit::CImageSet& images);
    void WriteSensorNames();

    void ConvertToDisplayUnits();
    void ConvertToNativeUnits();
    // Each native unit code to its counterpart in the project's unit system, where it has one.
    void ConvertUnitCodesToProjectSystem();

    void RegisterOutputPoints();
    void RegisterPointReferences();
    // Entries next, next + 1, ... for the eight inputs; next moved past them.
    int WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table);
    void WriteReport(platform::CReportWriter& writer) const;

    // The names of the measure's default British and metric units and its default native unit.
    void SetDefaultUnitsOfMeasure(int index, const QString& measure);

private:
    CVN36CContext& m_context;
};

} // namespace vn36c
