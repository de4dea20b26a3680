#include "ConfigSummary.h"

#include "CCorvexProjectDatabase.h"
#include "EnumLists.h"
#include "ProjectWrites.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "VavStrings.h"

namespace flowbox {

namespace {

QString Indexed(const char* format, int n)
{
    return QString::asprintf(format, n);
}

} // namespace

void SetDefaultConfigTexts(CVavContext& context)
{
    ConfigSummary& s = context.Summary;
    s.ModelTypeText = LoadString(IDS_STANDARD_OEM);
    s.PressureTypeText = LoadString(IDS_PRESSURE_INDEPENDENT);
    s.ReheatTypeText = LoadString(IDS_NO_REHEAT);
    s.FlowControlTypeText = LoadString(IDS_FLOW_NORMAL);
    s.OverrideTypeText = LoadString(IDS_OVERRIDE_NORMAL);
    s.UseWallModuleSetpoint = 0;
    s.ResistiveInputText.fill(LoadString(IDS_UNUSED_AI));
    s.SpaceTempInputText = LoadString(IDS_WALL_MODULE);
    const int outputs[8] = {IDS_DAMPER_OPEN,        IDS_DAMPER_CLOSE, IDS_REHEAT_STAGE_ONE, IDS_REHEAT_STAGE_TWO,
                            IDS_REHEAT_STAGE_THREE, IDS_SERIES_FAN,   IDS_UNUSED_DO,        IDS_UNUSED_DO};
    for (int i = 0; i < 8; ++i)
        s.DigitalOutputText[size_t(i)] = LoadString(outputs[i]);
    s.DigitalInputText.fill(LoadString(IDS_UNUSED_DI));
    s.BoxTypeText = LoadString(IDS_SINGLE_DUCT);
    s.WallModuleTypeText = LoadString(IDS_SENSOR_OVERRIDE);
    s.FanTypeText = LoadString(IDS_SERIAL_FAN);
    s.AuxOutputTypeText = LoadString(IDS_UNASSIGNED);
    s.FreeOutputTypeText = LoadString(IDS_UNASSIGNED);
    s.DigitalOutputCount = 8;
    s.UsedDigitalOutputCount = 6;
}

int LoadConfiguration(CVavContext& context, pluginkit::CImageSet& images)
{
    ConfigSummary& s = context.Summary;
    const ControllerData& c = context.m_CurrentController;
    unsigned char model = 3;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->ReadControllerModelTypeFromProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, model);
    s.ModelTypeText = context.EnumTable.GetTextFromValue(model, QLatin1String(list::ModelType));

    const pluginkit::CConfigImage& config = images.Image(fv::Config);
    s.PressureTypeText = config.FieldText(QStringLiteral("PressureDependent"), context.EnumTable,
                                          list::PressureType, true);
    s.ReheatTypeText = config.FieldText(QStringLiteral("ReHeatType"), context.EnumTable, list::ReheatType,
                                        false);
    s.FlowControlTypeText = config.FieldText(QStringLiteral("FlowControlType"), context.EnumTable,
                                             list::FlowCtrlType, false);
    s.OverrideTypeText = config.FieldText(QStringLiteral("OverrideType"), context.EnumTable,
                                          list::OverrideType, true);
    s.UseWallModuleSetpoint = config.Bits(QStringLiteral("UseWallModStPt"));

    const pluginkit::CConfigImage& io = images.Image(fv::IoSelect);
    for (int n = 1; n <= 2; ++n)
        s.ResistiveInputText[size_t(n - 1)] =
            io.FieldText(Indexed("ResistiveIn%1dSelect", n), context.EnumTable, list::AiRSel, true);
    s.SpaceTempInputText = io.FieldText(QStringLiteral("SpaceInSelect"), context.EnumTable, list::SpaceTemp,
                                        true);
    for (int n = 1; n <= 8; ++n)
        s.DigitalOutputText[size_t(n - 1)] = io.FieldText(Indexed("DigitalOut%1dSelect", n),
                                                          context.EnumTable, list::DoSel, false);
    for (int n = 1; n <= 3; ++n)
        s.DigitalInputText[size_t(n - 1)] = io.FieldText(Indexed("DigitalIn%dSelect", n), context.EnumTable,
                                                         list::DiRSel, true);
    s.AsiaUnit = images.Image(fv::Misc).Byte(QStringLiteral("AsiaUnit"));
    context.Loaded = s;

    DeriveBoxType(context);
    DeriveWallModuleType(context);
    DeriveFanType(context);
    CountDigitalOutputs(context);
    DeriveAuxOutputTypes(context);
    return 1;
}

void DeriveBoxType(CVavContext& context)
{
    ConfigSummary& s = context.Summary;
    const QString& flow = s.FlowControlTypeText;
    if (Is(flow, IDS_FLOW_TRACKING))
        s.BoxTypeText = LoadString(IDS_FLOW_TRACKING);
    else if (Is(flow, IDS_SHARE_WALL_MODULE))
        s.BoxTypeText = LoadString(IDS_SINGLE_DUCT);
    else if (Is(flow, IDS_FLOW_NORMAL)) {
        if (Is(s.ReheatTypeText, IDS_FLOAT_HOTDUCT_PD))
            s.BoxTypeText = LoadString(IDS_DUAL_DUCT);
        else if (Is(s.ReheatTypeText, IDS_FLOAT_REHEAT)) {
            if (Is(s.BoxTypeText, IDS_FLOW_TRACKING))
                s.BoxTypeText = LoadString(IDS_SINGLE_DUCT);
        } else
            s.BoxTypeText = LoadString(IDS_SINGLE_DUCT);
    } else
        s.BoxTypeText = LoadString(IDS_DUAL_DUCT);
}

void DeriveWallModuleType(CVavContext& context)
{
    ConfigSummary& s = context.Summary;
    if (Is(s.SpaceTempInputText, IDS_UNUSED_SP)) {
        s.WallModuleTypeText = LoadString(IDS_NO_SENSOR);
        s.OverrideTypeText = LoadString(IDS_OVERRIDE_NONE);
        s.UseWallModuleSetpoint = 0;
    } else if (Is(s.SpaceTempInputText, IDS_WALL_MODULE)) {
        const bool none = Is(s.OverrideTypeText, IDS_OVERRIDE_NONE);
        if (s.UseWallModuleSetpoint)
            s.WallModuleTypeText = LoadString(none ? IDS_SENSOR_SETPOINT : IDS_SENSOR_SETPOINT_OVERRIDE);
        else
            s.WallModuleTypeText = LoadString(none ? IDS_SENSOR : IDS_SENSOR_OVERRIDE);
    } else if (Is(s.SpaceTempInputText, IDS_LCD_SPACE_INPUT)) {
        s.WallModuleTypeText = LoadString(IDS_LCD_WALL_MODULE);
    }
}

void DeriveFanType(CVavContext& context)
{
    ConfigSummary& s = context.Summary;
    s.FanTypeText = LoadString(IDS_NO_FAN);
    if (!Is(s.BoxTypeText, IDS_SINGLE_DUCT))
        return;
    static constexpr std::pair<int, int> kFans[] = {{IDS_SERIES_FAN, IDS_SERIAL_FAN},
                                                    {IDS_PARALLEL_FAN_TEMP, IDS_PARALLEL_TEMP},
                                                    {IDS_PARALLEL_FAN_FLOW, IDS_PARALLEL_FLOW},
                                                    {IDS_PWM_FAN, IDS_PARALLEL_PWM}};
    for (int i = 0; i < s.DigitalOutputCount && i < 8; ++i)
        for (const auto& [output, fan] : kFans)
            if (Is(s.DigitalOutputText[size_t(i)], output)) {
                s.FanTypeText = LoadString(fan);
                return;
            }
}

void CountDigitalOutputs(CVavContext& context)
{
    ConfigSummary& s = context.Summary;
    s.DigitalOutputCount = Is(s.ModelTypeText, IDS_STANDARD_OEM) ? 8 : 4;
    s.UsedDigitalOutputCount = 0;
    for (int i = 0; i < s.DigitalOutputCount; ++i)
        if (!Is(s.DigitalOutputText[size_t(i)], IDS_UNUSED_DO))
            ++s.UsedDigitalOutputCount;
}

void DeriveAuxOutputTypes(CVavContext& context)
{
    ConfigSummary& s = context.Summary;
    s.AuxOutputTypeText = s.FreeOutputTypeText = LoadString(IDS_UNASSIGNED);
    for (int i = 0; i < s.DigitalOutputCount; ++i) {
        const QString& text = s.DigitalOutputText[size_t(i)];
        if (Is(text, IDS_AUXILLARY))
            s.AuxOutputTypeText = LoadString(IDS_AUX_MAINTAIN);
        else if (Is(text, IDS_FREE_1))
            s.FreeOutputTypeText = LoadString(IDS_FREE_MAINTAIN);
        else if (Is(text, IDS_AUX_PULSE_ON))
            s.AuxOutputTypeText = LoadString(IDS_AUX_PULSE);
        else if (Is(text, IDS_FREE_PULSE_ON))
            s.FreeOutputTypeText = LoadString(IDS_FREE_PULSE);
    }
}

bool SaveConfiguration(CVavContext& context, pluginkit::CImageSet& images)
{
    const ConfigSummary& s = context.Summary;
    const ConfigSummary& was = context.Loaded;
    if (s.ModelTypeText != was.ModelTypeText) {
        const int model = context.EnumTable.FindValueFromTextInAnyList(s.ModelTypeText);
        if (model >= 0 && !pluginkit::StoreModelType(context.m_CurrentController, std::uint8_t(model)))
            return false;
    }
    // A text as it was loaded leaves its field as stored, whatever the field held.
    const auto put = [&](pluginkit::CConfigImage& image, const QString& field, const char* list, const QString& text,
                         const QString& loaded, bool bits) {
        if (text != loaded)
            image.SetFieldText(field, context.EnumTable, list, text, bits);
    };

    pluginkit::CConfigImage& config = images.Image(fv::Config);
    put(config, QStringLiteral("FlowControlType"), list::FlowCtrlType, s.FlowControlTypeText, was.FlowControlTypeText,
        false);
    put(config, QStringLiteral("ReHeatType"), list::ReheatType, s.ReheatTypeText, was.ReheatTypeText, false);
    put(config, QStringLiteral("PressureDependent"), list::PressureType, s.PressureTypeText, was.PressureTypeText, true);
    put(config, QStringLiteral("OverrideType"), list::OverrideType, s.OverrideTypeText, was.OverrideTypeText, true);
    if (s.UseWallModuleSetpoint != was.UseWallModuleSetpoint)
        config.SetBits(QStringLiteral("UseWallModStPt"), s.UseWallModuleSetpoint);
    config.SetBits(QStringLiteral("FiftySixtyHz"), context.m_nLineFrequency == 0 ? 1 : 0);

    pluginkit::CConfigImage& io = images.Image(fv::IoSelect);
    for (int n = 1; n <= 2; ++n)
        put(io, Indexed("ResistiveIn%1dSelect", n), list::AiRSel, s.ResistiveInputText[size_t(n - 1)],
            was.ResistiveInputText[size_t(n - 1)], true);
    put(io, QStringLiteral("SpaceInSelect"), list::SpaceTemp, s.SpaceTempInputText, was.SpaceTempInputText, true);
    for (int n = 1; n <= 8; ++n)
        put(io, Indexed("DigitalOut%dSelect", n), list::DoSel, s.DigitalOutputText[size_t(n - 1)],
            was.DigitalOutputText[size_t(n - 1)], false);
    for (int n = 1; n <= 3; ++n)
        put(io, Indexed("DigitalIn%dSelect", n), list::DiRSel, s.DigitalInputText[size_t(n - 1)],
            was.DigitalInputText[size_t(n - 1)], true);

    if (s.AsiaUnit != was.AsiaUnit)
        images.Image(fv::Misc).SetByte(QStringLiteral("AsiaUnit"), std::uint8_t(s.AsiaUnit));
    // What the images hold now is what the next save compares with, once the store is kept.
    pluginkit::RestoreIfRefused(context.Loaded);
    context.Loaded = s;
    return true;
}

} // namespace flowbox
