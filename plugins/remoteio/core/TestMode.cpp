#include "TestMode.h"

#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CEngineeringUnit.h"
#include "CatalogueFields.h"
#include "OutputRules.h"
#include "RioKeys.h"
#include "UnitView.h"

namespace remoteio {

namespace {

// How AI5 and AI6 are read by their sensor type: the NV (%1 the input's place 0 or 1 where each has
// its own), its field, the scale and the catalogue unit of the reading (0: shown as it is).
struct VoltageReading {
    const char* nv;
    const char* field;
    float scale;
    int unit;     // converted from (0 none)
    int unitText; // the unit whose system's default names the value
};

std::optional<VoltageReading> VoltageReadingOf(const QString& type)
{
    if (type == QLatin1String("FIL_ST_PRESS_DIFF_AI"))
        return VoltageReading{"nvoRemotePres[%1]", "AI%1PInput", 0.1f, 53, 53};
    if (type == QLatin1String("OD_HUM_S4420B_AI") || type == QLatin1String("OD_HUM_S4420C_AI") ||
        type == QLatin1String("RTN_HUM_S4420B_AI") || type == QLatin1String("RTN_HUM_S4420C_AI"))
        return VoltageReading{"nvoRemoteHum[%1]", "AI%1HInput", 0.005f, 0, 98};
    if (type == QLatin1String("SPACE_CO2_AI"))
        return VoltageReading{"nvoRemoteCO2", "CO2In", 1.0f, 0, 96};
    if (type == QLatin1String("MONITOR_SENSOR1_AI"))
        return VoltageReading{"nvoRemoteVolt", "VoltageInSens", 0.1f, 5, 5};
    if (type == QLatin1String("OUTDOOR_ENTHALPY_AI") || type == QLatin1String("RETURN_ENTHALPY_AI"))
        return VoltageReading{"nvoRemoteCurrent", "CurrentInSens", 0.1f, 2, 2};
    return std::nullopt;
}

// The first two bytes, big-endian; read as signed as the calibration screen reads them, so that a
// temperature below zero shows as one.
std::optional<int> Word(const std::optional<QByteArray>& value, bool isSigned = true)
{
    if (!value || value->size() < 2)
        return std::nullopt;
    const auto raw = std::uint16_t((std::uint8_t(value->at(0)) << 8) | std::uint8_t(value->at(1)));
    return isSigned ? int(std::int16_t(raw)) : int(raw);
}

} // namespace

CRioTestModel::CRioTestModel(const ControllerData& module, int units) : m_module(module), m_units(units) {}

float CRioTestModel::ToDisplayUnit(int catalogueUnit, float value, QString* unit) const
{
    const int target = pluginkit::ProjectDisplayUnit(catalogueUnit, m_units == 1);
    if (unit)
        *unit = CEngineeringUnit().GetUnitName(target);
    return target == catalogueUnit ? value : pluginkit::Converted(value, catalogueUnit, target);
}

void CRioTestModel::LoadLabels()
{
    const pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(m_module, QStringLiteral("nciIoSelect"));
    QString temperature;
    ToDisplayUnit(kResistiveUnit, 0, &temperature);
    for (int n = 1; n <= 6; ++n) {
        TestRow& row = analog[size_t(n - 1)];
        row.label = select.EnumName(n <= 4 ? QStringLiteral("Ai%1ResistiveInput").arg(n)
                                           : QStringLiteral("Ai%1VoltageInput").arg(n));
        if (n <= 4) {
            row.unit = temperature;
        } else if (const std::optional<VoltageReading> reading = VoltageReadingOf(row.label)) {
            ToDisplayUnit(reading->unitText, 0, &row.unit);
        } else {
            row.unit = QStringLiteral(" ");
        }
    }
    for (int n = 1; n <= 4; ++n)
        digital[size_t(n - 1)].label = select.EnumName(QStringLiteral("DigitalIn%1Sel1").arg(n)) +
                                       select.EnumName(QStringLiteral("DigitalIn%1Sel2").arg(n));
    for (int k = 1; k <= 8; ++k)
        outputLabels[size_t(k - 1)] = select.EnumName(QStringLiteral("DigitalOut%1Select").arg(k));
}

std::optional<QByteArray> CRioTestModel::Fetch(pluginkit::CDeviceAccess& device, const QString& nv) const
{
    const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(m_module.Controller_Type, nv);
    if (!details)
        return std::nullopt;
    return device.FetchNV(details->NV_Index);
}

void CRioTestModel::ShowAnalog(TestRow& row, const QString& nv, const QString& field, float value, int catalogueUnit)
{
    const std::optional<NVFieldDetails> details = pluginkit::CatalogueField(m_module.Controller_Type, nv, field);
    float low = details ? details->LowLimit : 0, high = details ? details->HighLimit : 0;
    if (catalogueUnit) {
        value = ToDisplayUnit(catalogueUnit, value);
        low = ToDisplayUnit(catalogueUnit, low);
        high = ToDisplayUnit(catalogueUnit, high);
    }
    if (value >= low && value <= high) {
        row.value = QString::asprintf("%0.2f", value);
    } else {
        row.value = QStringLiteral("Invalid");
        row.unit = QStringLiteral(" ");
    }
}

void CRioTestModel::Refresh(pluginkit::CDeviceAccess& device)
{
    for (int k = 1; k <= 8; ++k) {
        const int function = FunctionNumber(outputLabels[size_t(k - 1)]);
        // An unused output has no command to show.
        if (function == 0) {
            outputs[size_t(k - 1)].reset();
            continue;
        }
        if (const std::optional<int> raw =
                Word(Fetch(device, QStringLiteral("nviRemoteCmd[%1]").arg(function - 1)), false))
            outputs[size_t(k - 1)] = *raw / 200;
    }
    LoadLabels(); // the units again: a row shown as invalid lost its unit
    for (int n = 1; n <= 4; ++n) {
        const QString nv = QStringLiteral("nvoRemoteTemp[%1]").arg(n - 1);
        if (const std::optional<int> raw = Word(Fetch(device, nv)))
            ShowAnalog(analog[size_t(n - 1)], nv, QStringLiteral("AI%1Input").arg(n), *raw * 0.01f, kResistiveUnit);
    }
    for (int n = 5; n <= 6; ++n) {
        TestRow& row = analog[size_t(n - 1)];
        const std::optional<VoltageReading> reading = VoltageReadingOf(row.label);
        if (!reading) {
            row.value = QStringLiteral("Invalid");
            row.unit = QStringLiteral(" ");
            continue;
        }
        // The NVs and fields that each voltage input has of its own carry its place in their names.
        QString nv = QString::fromLatin1(reading->nv), field = QString::fromLatin1(reading->field);
        nv.replace(QLatin1String("%1"), QString::number(n - 5));
        field.replace(QLatin1String("%1"), QString::number(n));
        if (const std::optional<int> raw = Word(Fetch(device, nv), reading->scale != 1.0f))
            ShowAnalog(row, nv, field, *raw * reading->scale, reading->unit);
    }
    for (int n = 1; n <= 4; ++n) {
        const std::optional<QByteArray> value = Fetch(device, QStringLiteral("nvoRemoteDigIn[%1]").arg(n - 1));
        if (value && value->size() >= 2)
            digital[size_t(n - 1)].value = value->at(1) != 0 ? QStringLiteral("ON ") : QStringLiteral("OFF ");
    }
}

} // namespace remoteio
