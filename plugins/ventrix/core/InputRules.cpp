#include "InputRules.h"

#include "CReportWriter.h"
#include "UvKeys.h"
#include "UvStrings.h"

namespace ventrix {

namespace {

const char* const kFields[CInputSelections::kInputCount] = {"Digital1",   "Digital2",   "Digital3", "Digital4",
                                                           "Resistive1", "Resistive2", "Voltage1", "Voltage2"};

bool IsDischargeSensor(const QString& key)
{
    return key == QLatin1String("DischargeTempPt3000") || key == QLatin1String("DischargeTemp20kntc");
}

QString Numbered(int id, int n)
{
    return LoadString(id).replace(QLatin1String("%d"), QString::number(n));
}

} // namespace

void CInputSelections::Load(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& io = images.Image(QLatin1String(fv::IoSelect));
    const auto take = [&io](const char* field, QString& member) {
        const QString key = io.BitsEnumName(QLatin1String(field));
        if (!key.isEmpty())
            member = key;
    };
    take("SpaceSensor", spaceSensor);
    for (int i = 0; i < kInputCount; ++i)
        take(kFields[i], inputs[size_t(i)]);
}

void CInputSelections::Save(pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& io = images.Image(QLatin1String(fv::IoSelect));
    io.SetBitsEnumName(QStringLiteral("SpaceSensor"), spaceSensor);
    for (int i = 0; i < kInputCount; ++i)
        io.SetBitsEnumName(QLatin1String(kFields[i]), inputs[size_t(i)]);
}

QString UnusedKey(int input)
{
    if (input <= CInputSelections::D4)
        return QStringLiteral("UnusedDi");
    return input <= CInputSelections::Resistive2 ? QStringLiteral("UnusedRai") : QStringLiteral("UnusedVai");
}

bool IsUnusedKey(const QString& key)
{
    return key == QLatin1String("UnusedDi") || key == QLatin1String("UnusedRai") || key == QLatin1String("UnusedVai");
}

bool IsDuplicateInput(const CInputSelections& s, int input, const QString& key)
{
    if (IsUnusedKey(key))
        return false;
    for (int i = 0; i < CInputSelections::kInputCount; ++i)
        if (i != input && s.inputs[size_t(i)] == key)
            return true;
    return false;
}

std::array<bool, CInputSelections::kInputCount> EnableDependentInputs(CInputSelections& s)
{
    std::array<bool, CInputSelections::kInputCount> enabled;
    enabled.fill(true);
    // Each input usable only when the one before it in its group is used.
    for (int i : {int(CInputSelections::D2), int(CInputSelections::D3), int(CInputSelections::D4),
                  int(CInputSelections::Resistive2), int(CInputSelections::Voltage2)}) {
        const bool used = s.inputs[size_t(i - 1)] != UnusedKey(i - 1);
        enabled[size_t(i)] = used;
        if (!used)
            s.inputs[size_t(i)] = UnusedKey(i);
    }
    return enabled;
}

InputChoice ChooseInput(CInputSelections& s, int input, const QString& key)
{
    InputChoice choice;
    if (IsDuplicateInput(s, input, key))
        choice.message = QStringLiteral("'") + key + QStringLiteral("' is Duplicate");
    else
        s.inputs[size_t(input)] = key;
    choice.enabled = EnableDependentInputs(s);
    return choice;
}

QString LeaveInputPage(CUvContext& context, const CInputSelections& s)
{
    const auto& in = s.inputs;
    const bool discharge = IsDischargeSensor(in[CInputSelections::Resistive1]) ||
                           IsDischargeSensor(in[CInputSelections::Resistive2]);
    QString warning;
    if (context.g_EconEnableType == QLatin1String("OdTemp") && !discharge)
        warning = LoadString(IDS_MISSING_DISCHARGE_SENSOR);
    context.g_DischargeTempSensor = discharge ? 1 : 0;
    bool proof = false;
    for (int i = CInputSelections::D1; i <= CInputSelections::D4; ++i)
        proof = proof || in[size_t(i)] == QLatin1String("ProofAirFlow");
    context.g_ProofAirFlowInput = proof ? 1 : 0;
    context.g_FilterPressureSensor = in[CInputSelections::Voltage1] == QLatin1String("FilterStaticPressDiff") ||
                                             in[CInputSelections::Voltage2] == QLatin1String("FilterStaticPressDiff")
                                         ? 1
                                         : 0;
    context.g_Voltage1Kind = in[CInputSelections::Voltage1];
    context.g_Voltage2Kind = in[CInputSelections::Voltage2];
    return warning;
}

void DocumentInputPage(platform::CReportWriter& report, CUvContext&, pluginkit::CImageSet& images)
{
    CInputSelections s;
    s.Load(images);
    report.WriteTitle(LoadString(IDS_INPUT_TITLE), 70);
    report.WriteLabelColonValue(LoadString(IDS_SPACE_TEMP), s.spaceSensor, 1);
    report.WriteLine(LoadString(IDS_OPTIONAL_DIGITAL_POINTS), 0);
    for (int n = 1; n <= 4; ++n)
        report.WriteLabelColonValue(Numbered(IDS_DIGITAL_POINT_N, n), s.inputs[size_t(n - 1)], 1);
    report.WriteLine(LoadString(IDS_OPTIONAL_ANALOG_POINTS), 0);
    for (int n = 1; n <= 2; ++n)
        report.WriteLabelColonValue(Numbered(IDS_RESISTIVE_N, n), s.inputs[size_t(CInputSelections::Resistive1 + n - 1)],
                                    1);
    for (int n = 1; n <= 2; ++n)
        report.WriteLabelColonValue(Numbered(IDS_VOLTAGE_N, n), s.inputs[size_t(CInputSelections::Voltage1 + n - 1)], 1);
    report.WriteBanner(LoadString(IDS_INPUT_END), 70);
}

} // namespace ventrix
