#include "Diagnosis.h"

#include "CatalogueFields.h"
#include "DeviceFileVariables.h"
#include "EnumLists.h"
#include "FlowCalibrationDevice.h"
#include "ManualMode.h"
#include "MessageBox.h"
#include "VavFVs.h"
#include "VavStrings.h"

namespace flowbox {

namespace {

const char* const kPositionFields[kPositions] = {"ManDamperPos", "ManReheatPos", "ManPeripHeatPos", "ManFanSpeed"};
const char* const kCommandFields[kCommands] = {"ManHeat1ON", "ManHeat2ON", "ManHeat3ON", "ManPeriphHeatOn",
                                               "ManFanOn",   "ManFreeOn",  "ManAuxOn"};
const char* const kInputFields[kInputs] = {"gSenOcc", "gWindowOpen", "gHeatCoolSwitch", "gMonSwitch"};
const char* const kReadingFields[kReadings] = {"gSpaceTemp", "gTempControlPt", "gSupplyTemp",
                                               "gDischargeTemp", "gBoxFlow", "FlowSensor"};
constexpr const char* kSelectorFailed = "Failed in Fetch NV Selector";
constexpr const char* kUpdateFailed = "Failed in Update NV";
constexpr float kToCelsius = 0.5555556f;

bool IsTemperature(int reading)
{
    return reading <= ReadDischarge;
}

} // namespace

DiagnosisEnables EnablesOf(const std::array<QString, 8>& outputs)
{
    DiagnosisEnables e;
    bool reheatPosition = false;
    for (const QString& out : outputs) {
        if (IsAny(out, {IDS_DAMPER_OPEN, IDS_DAMPER_CLOSE})) {
            e.positions[PosDamper] = true;
        } else if (IsAny(out, {IDS_REHEAT_OPEN, IDS_REHEAT_CLOSE, IDS_REHEAT_PWM, IDS_REHEAT_BINARY_ONE,
                               IDS_REHEAT_BINARY_TWO})) {
            reheatPosition = true;
        } else if (IsAny(out, {IDS_PERIPH_OPEN, IDS_PERIPH_CLOSE, IDS_PERIPH_PWM})) {
            reheatPosition = true;
            e.positions[PosPeriphHeat] = true;
        } else if (Is(out, IDS_PERIPH_STAGE_ONE)) {
            reheatPosition = false;
            e.commands[CmdPeriphHeat] = true;
        } else if (Is(out, IDS_REHEAT_STAGE_ONE)) {
            reheatPosition = false;
            e.commands[CmdHeat1] = true;
        } else if (Is(out, IDS_REHEAT_STAGE_TWO)) {
            reheatPosition = false;
            e.commands[CmdHeat2] = true;
        } else if (Is(out, IDS_REHEAT_STAGE_THREE)) {
            reheatPosition = false;
            e.commands[CmdHeat3] = true;
        } else if (IsAny(out, {IDS_SERIES_FAN, IDS_PARALLEL_FAN_TEMP, IDS_PARALLEL_FAN_FLOW, IDS_PWM_FAN})) {
            e.positions[PosFanSpeed] = true;
            e.commands[CmdFan] = true;
        } else if (IsAny(out, {IDS_FREE_1, IDS_FREE_PULSE_ON, IDS_FREE_PULSE_OFF})) {
            e.commands[CmdFree] = true;
        } else if (IsAny(out, {IDS_AUXILLARY, IDS_AUX_PULSE_ON, IDS_AUX_PULSE_OFF})) {
            e.commands[CmdAux] = true;
        }
    }
    e.positions[PosReheat] = reheatPosition;
    return e;
}

CVav2Diagnosis::CVav2Diagnosis(CVavContext& context) : m_context(context), m_device(context.m_CurrentController)
{
    InitTestEnumLists(m_context.EnumTable);
    m_litres = pluginkit::CConfigImage::FV(context.m_CurrentController, QLatin1String(fv::Misc))
                   .Byte(QStringLiteral("AsiaUnit")) != 0;
    commands.fill(LoadString(IDS_OFF));
    inputs.fill(LoadString(IDS_FALSE));
    outputs.fill(LoadString(IDS_UNUSED_DO));
}

void CVav2Diagnosis::Open()
{
    ReadManualValues();
    ReadOutputAssignments();
    enables = EnablesOf(outputs);
    Refresh();
    if (const std::optional<bool> manual = pluginkit::ReadManualMode(m_device, QLatin1String(nv::ManualMode)))
        manualMode = *manual;
}

void CVav2Diagnosis::Refresh()
{
    ReadManualValues();
    ReadDiagnosticInputs();
}

bool CVav2Diagnosis::ReadManualValues()
{
    const std::optional<pluginkit::CConfigImage> value = m_device.FetchImage(QLatin1String(nv::ManValue));
    if (!value)
        return false;
    for (int i = 0; i < kPositions; ++i)
        positions[size_t(i)] = value->Byte(QLatin1String(kPositionFields[i])) >> 1;
    for (int i = 0; i < kCommands; ++i)
        commands[size_t(i)] =
            value->BitsEnumText(QLatin1String(kCommandFields[i]), m_context.EnumTable, QLatin1String(list::OnOff));
    return true;
}

bool CVav2Diagnosis::ReadDiagnosticInputs()
{
    const std::optional<pluginkit::CConfigImage> data = m_device.FetchImage(QLatin1String(nv::CtlDataG));
    if (!data)
        return false;
    const QString boolean = QLatin1String(list::Boolean);
    inputs[InOccupancy] = data->EnumText(QLatin1String(kInputFields[InOccupancy]), m_context.EnumTable, boolean);
    for (int i = InWindow; i < kInputs; ++i)
        inputs[size_t(i)] = data->BitsEnumText(QLatin1String(kInputFields[i]), m_context.EnumTable, boolean);
    for (int i = ReadRoom; i <= ReadDischarge; ++i)
        m_readings[size_t(i)] = float(data->SignedWord(QLatin1String(kReadingFields[i]))) / 128.0f;
    m_readings[ReadFlow] = float(data->SignedWord(QLatin1String(kReadingFields[ReadFlow])));
    const std::optional<pluginkit::CConfigImage> io = m_device.FetchImage(QLatin1String(nv::Io));
    if (!io)
        return false;
    m_readings[ReadVelocity] = float(io->SignedWord(QLatin1String(kReadingFields[ReadVelocity]))) * 0.125f;
    return true;
}

void CVav2Diagnosis::ReadOutputAssignments()
{
    const pluginkit::CConfigImage io = ReadDeviceImage(m_device, QLatin1String(fv::IoSelect));
    for (int i = 0; i < 8; ++i)
        outputs[size_t(i)] = io.EnumText(QStringLiteral("DigitalOut%1Select").arg(i + 1), m_context.EnumTable,
                                         QLatin1String(list::DoSel));
}

bool CVav2Diagnosis::WriteManualValues()
{
    std::optional<pluginkit::CConfigImage> value = m_device.FetchImage(QLatin1String(nv::ManValue));
    if (!value)
        return false;
    for (int i = 0; i < kPositions; ++i)
        value->SetByte(QLatin1String(kPositionFields[i]), std::uint8_t(positions[size_t(i)] * 2));
    for (int i = 0; i < kCommands; ++i)
        value->SetBitsEnumText(QLatin1String(kCommandFields[i]), m_context.EnumTable, QLatin1String(list::OnOff),
                               commands[size_t(i)]);
    const std::optional<NetworkVariableDetails> details =
        pluginkit::CatalogueNV(m_device.ControllerType(), QLatin1String(nv::ManValue));
    const std::optional<std::uint16_t> selector = details ? m_device.FetchSelector(details->NV_Index) : std::nullopt;
    if (!selector) {
        platform::MessageBox(QLatin1String(kSelectorFailed), platform::MB_OK);
        return false;
    }
    if (!m_device.UpdateSelector(*selector, value->Bytes().left(value->Size()))) {
        platform::MessageBox(QLatin1String(kUpdateFailed), platform::MB_OK);
        return false;
    }
    return true;
}

bool CVav2Diagnosis::SendManualMode(bool manual)
{
    const bool sent = pluginkit::WriteManualMode(m_device, manual, 0, QLatin1String(nv::ManualMode));
    manualMode = manual;
    return sent;
}

float CVav2Diagnosis::Shown(int reading, float value) const
{
    if (m_context.Metric()) {
        if (IsTemperature(reading))
            return (value - 32.0f) * kToCelsius;
        if (reading == ReadFlow)
            return m_litres ? value : value * 3.6f;
        return value * 0.00508f;
    }
    return reading == ReadFlow ? value * 2.119f : value;
}

QString CVav2Diagnosis::ReadingText(int reading) const
{
    const float value = QString::asprintf("%.2f", double(Shown(reading, m_readings[size_t(reading)]))).toFloat();
    const char* nvName = reading == ReadVelocity ? nv::Io : nv::CtlDataG;
    const std::optional<NVFieldDetails> field = pluginkit::CatalogueField(
        m_device.ControllerType(), QLatin1String(nvName), QLatin1String(kReadingFields[reading]));
    const float low = Shown(reading, field ? field->LowLimit : 0.0f);
    const float high = Shown(reading, field ? field->HighLimit : 0.0f);
    if (value < low || value > high)
        return QStringLiteral("Invalid");
    return QString::asprintf("%0.2f", double(value));
}

QString CVav2Diagnosis::UnitText(int reading) const
{
    if (ReadingText(reading) == QLatin1String("Invalid"))
        return QStringLiteral(" ");
    const bool metric = m_context.Metric();
    if (IsTemperature(reading))
        return LoadString(metric ? IDS_DEG_C : IDS_DEG_F);
    if (reading == ReadFlow)
        return metric ? LoadString(m_litres ? IDS_LITRES_PER_SECOND : IDS_CUBIC_METRES_PER_HOUR) : LoadString(IDS_CFM);
    return metric ? LoadString(IDS_METRES_PER_SECOND) : QStringLiteral("fpm");
}

} // namespace flowbox
