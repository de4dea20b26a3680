#include "SharedConfigStore.h"

#include "AhStrings.h"
#include "CCorvexProjectDatabase.h"
#include "EnumLists.h"
#include "PrecisionRounding.h"
#include "ProjectWrites.h"
#include "StoreScope.h"

#include <cmath>

namespace airhandler {

namespace {

constexpr short kKnobRecord = 212;

QString Indexed(const char* format, int n)
{
    return QString::asprintf(format, n);
}

} // namespace

double Printed(double value, int decimals)
{
    return engineering::RoundToPrecision(float(value), decimals);
}

void InitSharedDefaults(CAhContext& context)
{
    SharedConfig& s = context.Shared;
    s = SharedConfig{};
    s.ModelTypeText = LoadString(IDS_P2630A);
    const int outputs[8] = {IDS_FREE1, IDS_FAN, IDS_COOL2, IDS_COOL1, IDS_HEAT2, IDS_HEAT1, IDS_UNUSED_OUT,
                            IDS_UNUSED_OUT};
    for (int i = 0; i < 8; ++i)
        s.DigitalOutText[size_t(i)] = LoadString(outputs[i]);
    const float kp = context.Metric() ? 2.8f : 5.0f;
    s.KpCoolGain = s.KpHeatGain = kp;
    s.KiCoolGain = s.KiHeatGain = 2050;
    s.KdCoolGain = s.KdHeatGain = 0;
    s.DigitalOutCount = s.RequiredDigitalOuts = 6;
    s.AnalogOutCount = s.RequiredAnalogOuts = 0;
}

void ReadSharedConfig(CAhContext& context, pluginkit::CImageSet& images)
{
    SharedConfig& s = context.Shared;
    const ControllerData& c = context.m_CurrentController;
    unsigned char model = 0;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->ReadControllerModelTypeFromProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, model);
    s.SetModel(context.EnumTable.GetTextFromValue(model, QStringLiteral("MODEL_TYPE")));
    const bool analogModel = s.ModelTypeText == LoadString(IDS_P2630C);

    const pluginkit::CConfigImage& io = images.Image(nv::IoSelect);
    for (int n = 1; n <= 8; ++n) {
        const QString text = io.FieldText(Indexed("DigitalOut%dSelect", n), context.EnumTable,
                                          "D_OUTPUT_SEL", false);
        s.DigitalOutText[size_t(n - 1)] =
            analogModel && n >= 6 ? ToAnalogOutputName(text) : ToDigitalOutputName(text);
    }
    for (int n = 1; n <= 4; ++n)
        s.DigitalInText[size_t(n - 1)] =
            io.FieldText(Indexed("DigitalIn%dSelect", n), context.EnumTable, "D_INPUT_SEL", false);
    for (int n = 1; n <= 2; ++n)
        s.ResistiveInText[size_t(n - 1)] =
            io.FieldText(Indexed("Ai%dResistiveInput", n), context.EnumTable, "R_INPUT_SEL", false);
    for (int n = 3; n <= 4; ++n)
        s.VoltageInText[size_t(n - 3)] = io.FieldText(Indexed("Ai%dVoltageInput", n), context.EnumTable,
                                                      "V_INPUT_SEL", false);

    const pluginkit::CConfigImage& config = images.Image(nv::Config);
    s.UseWallModeStPt = config.Bits(QStringLiteral("UseWallModeStPt"));
    s.OverrideTypeText = config.FieldText(QStringLiteral("OverrideType"), context.EnumTable, "OVERRIDE_TYPE",
                                          true);
    s.SetPtKnobText = config.FieldText(QStringLiteral("SetPtKnob"), context.EnumTable, "SET_PNT_KNOB", true);
    s.EconEnableText = config.FieldText(QStringLiteral("EconEnable"), context.EnumTable, "ECON_ENABLE",
                                        false);
    s.MainSensorText = config.FieldText(QStringLiteral("UseRtnTempControl"), context.EnumTable,
                                        "EQCTRL_MAIN_SENSOR", true);

    const pluginkit::CConfigImage& aux2 = images.Image(nv::Aux2SetPt);
    s.StPtKnobLowLimit = float(aux2.SignedWord(QStringLiteral("StPtKnobLowLimit")) * 0.0078125);
    s.StPtKnobHighLimit = float(aux2.SignedWord(QStringLiteral("StPtKnobHighLimit")) * 0.0078125);
    // The throttling ranges in quarters of a DDF, shown to tenths.
    const auto kp = [&](const char* field) {
        return float(InchPoundSteps(0.25, context.Metric(), false, 0, 255, 1).Shown(aux2.Byte(QLatin1String(field))));
    };
    s.KpCoolGain = kp("KpCoolGain");
    s.KpHeatGain = kp("KpHeatGain");
    s.KiCoolGain = aux2.Word(QStringLiteral("KiCoolGain"));
    s.KdCoolGain = aux2.Word(QStringLiteral("KdCoolGain"));
    s.KiHeatGain = aux2.Word(QStringLiteral("KiHeatGain"));
    s.KdHeatGain = aux2.Word(QStringLiteral("KdHeatGain"));
}

bool WriteSharedConfig(CAhContext& context, pluginkit::CImageSet& images)
{
    const SharedConfig& s = context.Shared;
    const int model = context.EnumTable.GetValueFromText(s.ModelTypeText, QStringLiteral("MODEL_TYPE"));
    if (model >= 0 && !pluginkit::StoreModelType(context.m_CurrentController, std::uint8_t(model)))
        return false;

    pluginkit::CConfigImage& io = images.Image(nv::IoSelect);
    for (int n = 1; n <= 8; ++n)
        io.SetFieldText(Indexed("DigitalOut%dSelect", n), context.EnumTable, "D_OUTPUT_SEL",
                        s.DigitalOutText[size_t(n - 1)], false);
    for (int n = 1; n <= 4; ++n)
        io.SetFieldText(Indexed("DigitalIn%dSelect", n), context.EnumTable, "D_INPUT_SEL",
                        s.DigitalInText[size_t(n - 1)], false);
    for (int n = 1; n <= 2; ++n)
        io.SetFieldText(Indexed("Ai%dResistiveInput", n), context.EnumTable, "R_INPUT_SEL",
                        s.ResistiveInText[size_t(n - 1)], false);
    for (int n = 3; n <= 4; ++n)
        io.SetFieldText(Indexed("Ai%dVoltageInput", n), context.EnumTable, "V_INPUT_SEL",
                        s.VoltageInText[size_t(n - 3)], false);
    io.SetBits(QStringLiteral("FiftySixtyHz"), context.m_nLineFrequency == 0 ? 1 : 0);

    pluginkit::CConfigImage& config = images.Image(nv::Config);
    config.SetBits(QStringLiteral("UseWallModeStPt"), s.UseWallModeStPt);
    config.SetFieldText(QStringLiteral("OverrideType"), context.EnumTable, "OVERRIDE_TYPE",
                        s.OverrideTypeText, true);
    config.SetFieldText(QStringLiteral("SetPtKnob"), context.EnumTable, "SET_PNT_KNOB", s.SetPtKnobText,
                        true);
    config.SetFieldText(QStringLiteral("EconEnable"), context.EnumTable, "ECON_ENABLE", s.EconEnableText,
                        false);
    config.SetFieldText(QStringLiteral("UseRtnTempControl"), context.EnumTable, "EQCTRL_MAIN_SENSOR",
                        s.MainSensorText, true);

    pluginkit::CConfigImage& aux2 = images.Image(nv::Aux2SetPt);
    // The nearest 1/128 degree F.
    aux2.SetSignedWord(QStringLiteral("StPtKnobLowLimit"), std::int16_t(std::lround(double(s.StPtKnobLowLimit) * 128)));
    aux2.SetSignedWord(QStringLiteral("StPtKnobHighLimit"),
                       std::int16_t(std::lround(double(s.StPtKnobHighLimit) * 128)));
    if (!WriteKnobRangeRecord(context))
        return false;
    const auto kp = [&](float value) {
        return std::uint8_t(InchPoundSteps(0.25, context.Metric(), false, 0, 255, 1).Raw(value));
    };
    aux2.SetByte(QStringLiteral("KpCoolGain"), kp(s.KpCoolGain));
    aux2.SetWord(QStringLiteral("KiCoolGain"), s.KiCoolGain);
    aux2.SetWord(QStringLiteral("KdCoolGain"), s.KdCoolGain);
    aux2.SetByte(QStringLiteral("KpHeatGain"), kp(s.KpHeatGain));
    aux2.SetWord(QStringLiteral("KiHeatGain"), s.KiHeatGain);
    aux2.SetWord(QStringLiteral("KdHeatGain"), s.KdHeatGain);
    return true;
}

bool WriteKnobRangeRecord(const CAhContext& context)
{
    QString text;
    if (context.Shared.SetPtKnobText == LoadString(IDS_RELATIVE))
        text = QStringLiteral("TempName~Temperature - Delta~-1~-1~144~-9~9:");
    else if (context.Shared.SetPtKnobText == LoadString(IDS_ABSOLUTE_MIDDLE))
        text = QStringLiteral("TempName~Temperature~-1~-1~64~50~90:");
    else
        return true;
    return pluginkit::StoreExtensionText(context.m_CurrentController, kKnobRecord, text);
}

} // namespace airhandler
