#include "InputRules.h"

#include "AhStrings.h"
#include "CReportWriter.h"
#include "SharedConfigStore.h"

namespace airhandler {

namespace {

bool IsExtendedModel(const QString& model)
{
    return model == LoadString(IDS_P2630B_ENHANCED) || model == LoadString(IDS_P2630C);
}

QString UnusedOf(int index)
{
    return LoadString(index <= DI4 ? IDS_UNUSED_DI : index <= AI2 ? IDS_UNUSED_RAI : IDS_UNUSED_VAI);
}

int PartnerOf(int index)
{
    return index == AI1 ? AI2 : index == AI2 ? AI1 : index == AI3 ? AI4 : AI3;
}

template <size_t N> bool AnyIs(const std::array<QString, N>& inputs, std::initializer_list<const char*> names)
{
    for (const QString& input : inputs)
        for (const char* name : names)
            if (input == QLatin1String(name))
                return true;
    return false;
}

} // namespace

InputTexts InputsOf(const SharedConfig& s)
{
    return {s.DigitalInText[0], s.DigitalInText[1], s.DigitalInText[2], s.DigitalInText[3],
            s.ResistiveInText[0], s.ResistiveInText[1], s.VoltageInText[0], s.VoltageInText[1]};
}

void SetInputs(SharedConfig& s, const InputTexts& inputs)
{
    for (int i = 0; i < 4; ++i)
        s.DigitalInText[size_t(i)] = inputs[size_t(i)];
    s.ResistiveInText = {inputs[AI1], inputs[AI2]};
    s.VoltageInText = {inputs[AI3], inputs[AI4]};
}

InputLists InputListsFor(const QString& modelText)
{
    const bool extended = IsExtendedModel(modelText);
    InputLists lists;
    lists.digital = QStringList{"OccSensor", "OccTimeClock", "ProofAirFlow", "EconEnable", "IaqOverRide",
                                "SmokeMonitor", "DirtyFilter", "ShutDown", "WindowOpen", "MonitorSw",
                                "ScheduleMaster"};
    lists.resistive = QStringList{"DschgTempPT3000", "OutdoorTempPT3000", "RtnTempPT3000", "DschgTemp20KNTC",
                                  "RtnTemp20KNTC"};
    lists.voltage = QStringList{"RtnHumidityS4420C", "RtnEnthalpyS4410", "OdHumidityS4420C", "OdEnthalpyS4410",
                                "FilterPress",       "SpaceCo2",         "MonitorSensor",    "RtnHumidityS4420B",
                                "OdHumidityS4420B"};
    if (extended) {
        lists.digital << "CoilFreezeStat";
        lists.resistive << "OutdoorTemp20KNTC";
        lists.voltage << "RtnHumidityS4431/32" << "OdHumidityS4431/32";
    }
    lists.digital << LoadString(IDS_UNUSED_DI);
    lists.resistive << LoadString(IDS_UNUSED_RAI);
    lists.voltage << LoadString(IDS_UNUSED_VAI);
    return lists;
}

QStringList SpaceSensorTexts()
{
    return {LoadString(IDS_WALL_MODULE), LoadString(IDS_LCD_WALL_MODULE), LoadString(IDS_NETWORK_ONLY)};
}

std::array<bool, 8> UpdateControlStates(const QString& modelText, InputTexts& inputs)
{
    std::array<bool, 8> enabled;
    enabled.fill(true);
    const auto clearAfter = [&](int index, int next) {
        if (inputs[size_t(index)] == UnusedOf(index)) {
            inputs[size_t(next)] = UnusedOf(next);
            enabled[size_t(next)] = false;
        }
    };
    if (modelText == LoadString(IDS_P2630A)) {
        for (int index : {DI3, DI4, AI2, AI3, AI4}) {
            inputs[size_t(index)] = UnusedOf(index);
            enabled[size_t(index)] = false;
        }
        clearAfter(DI1, DI2);
        return enabled;
    }
    clearAfter(DI1, DI2);
    clearAfter(DI2, DI3);
    clearAfter(DI3, DI4);
    clearAfter(AI1, AI2);
    clearAfter(AI3, AI4);
    return enabled;
}

QString CheckInputChoice(const InputTexts& inputs, int index, const QString& text)
{
    const QString duplicate = QLatin1Char('\'') + text + QStringLiteral("' is Duplicate");
    if (text == UnusedOf(index))
        return {};
    if (index <= DI4) {
        for (int other = DI1; other <= DI4; ++other)
            if (other != index && inputs[size_t(other)] == text)
                return duplicate;
        return {};
    }
    const QString& partner = inputs[size_t(PartnerOf(index))];
    if (partner == text)
        return duplicate;
    const int prefix = index <= AI2 ? 7 : 8;
    if (text.left(prefix) == partner.left(prefix))
        return QLatin1Char('\'') + text + QStringLiteral("' and '") + partner +
               QStringLiteral("' cannot be selected at same time");
    return {};
}

QString EconomizerSensorWarnings(const SharedConfig& s)
{
    const QString& type = s.EconEnableText;
    QString text;
    const auto warn = [&](int id) { text += QLatin1Char('\n') + LoadString(id); };
    const bool discharge = AnyIs(s.ResistiveInText, {"DschgTempPT3000", "DschgTemp20KNTC"});
    const bool odEnthalpy = AnyIs(s.VoltageInText, {"OdEnthalpyS4410"});
    if (type == QLatin1String("Digital")) {
        if (!AnyIs(s.DigitalInText, {"EconEnable"}))
            warn(IDS_NO_ECON_ENABLE_INPUT);
    } else if (type == QLatin1String("OutdoorTemp")) {
        if (!discharge)
            warn(IDS_MISSING_DISCHARGE);
    } else if (type == QLatin1String("DiffTemp")) {
        if (!discharge)
            warn(IDS_MISSING_DISCHARGE);
        if (!AnyIs(s.ResistiveInText, {"RtnTempPT3000", "RtnTemp20KNTC"}))
            warn(IDS_NO_RETURN_SENSOR);
    } else if (type == QLatin1String("SingleEnthalpy") || type.startsWith(QLatin1String("OdEnthType"))) {
        if (!odEnthalpy)
            warn(IDS_NO_OD_ENTHALPY);
    } else if (type == QLatin1String("DiffEnthalpy")) {
        if (!odEnthalpy)
            warn(IDS_NO_OD_ENTHALPY);
        if (!AnyIs(s.VoltageInText, {"RtnEnthalpyS4410"}))
            warn(IDS_NO_RTN_ENTHALPY);
    }
    return text;
}

QString LeaveInputsPage(CAhContext& context)
{
    SharedConfig& s = context.Shared;
    if (!AnyIs(s.ResistiveInText, {"RtnTempPT3000", "RtnTemp20KNTC"}))
        s.MainSensorText = LoadString(IDS_SPACE_TEMPERATURE);
    if (s.EconEnableText == LoadString(IDS_NO_LOCAL_ECON))
        return {};
    return EconomizerSensorWarnings(s);
}

QString LoadSpaceSensor(const CAhContext& context, pluginkit::CImageSet& images)
{
    return images.Image(nv::IoSelect).FieldText(QStringLiteral("SpaceSensorType"), context.EnumTable,
                                                "SPACE_SENSOR", true);
}

void SaveSpaceSensor(const CAhContext& context, pluginkit::CImageSet& images, const QString& text)
{
    images.Image(nv::IoSelect).SetFieldText(QStringLiteral("SpaceSensorType"), context.EnumTable,
                                            "SPACE_SENSOR", text, true);
}

void WriteInputsReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images)
{
    const QString sensor = LoadSpaceSensor(context, images);
    const InputTexts inputs = InputsOf(context.Shared);
    writer.WriteTitle(LoadString(IDS_INPUTS_TITLE), 70);
    writer.WriteResLabelColonValue(IDS_SPACE_TEMPERATURE, sensor, 1);
    writer.WriteLine(QStringLiteral("Optional Digital Inputs"), 1);
    for (int n = 1; n <= 4; ++n)
        writer.WriteLabelColonValue(LoadString(IDS_DIGITAL_INPUT) + QStringLiteral(" %1").arg(n),
                                    inputs[size_t(n - 1)], 1);
    writer.WriteLine(QStringLiteral("Optional Analog Inputs"), 1);
    for (int n = 1; n <= 4; ++n)
        writer.WriteLabelColonValue(LoadString(IDS_ANALOG_INPUT) + QStringLiteral(" %1").arg(n),
                                    inputs[size_t(AI1 + n - 1)], 1);
    writer.WriteBanner(LoadString(IDS_INPUTS_END), 70);
}

} // namespace airhandler
