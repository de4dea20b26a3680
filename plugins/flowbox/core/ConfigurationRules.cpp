#include "ConfigurationRules.h"

#include "CReportWriter.h"
#include "EnumLists.h"
#include "MessageBox.h"
#include "VavStrings.h"

#include <cmath>

namespace flowbox {

namespace {

enum KeptField { kMornWarm = 1, kModulate = 2, kDamper = 4, kReheatMotor = 8, kFull = 16, kZero = 32, kPeriod = 64 };

std::int16_t SixteenthsOf(float seconds)
{
    return std::int16_t(std::trunc(double(seconds) * 16));
}

} // namespace

float RoundToTenth(float value)
{
    return QString::asprintf("%.1f", double(value)).toFloat();
}

CConfigurationRules::CConfigurationRules(CVavContext& context)
    : m_strBoxType(LoadString(IDS_SINGLE_DUCT)), m_strFanType(LoadString(IDS_NO_FAN)),
      m_strFlowType(LoadString(IDS_FLOW_NORMAL)), m_strPressureType(LoadString(IDS_PRESSURE_INDEPENDENT)),
      m_strReheatType(LoadString(IDS_NO_REHEAT)), m_strModelType(LoadString(IDS_STANDARD_OEM)),
      m_strWallModuleType(LoadString(IDS_SENSOR_OVERRIDE)), m_strMornWarmType(LoadString(IDS_FIXED_FLOW)),
      m_strAuxOutput(LoadString(IDS_UNASSIGNED)), m_strFreeOutput(LoadString(IDS_UNASSIGNED)), m_context(context)
{
}

bool CConfigurationRules::PD() const
{
    return Is(m_strPressureType, IDS_PRESSURE_DEPENDENT);
}

// --- The page's own fields ---

int CConfigurationRules::ReadFromDatabase(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(fv::Config);
    m_read.mornWarm = config.Byte(QStringLiteral("MornWarmType"));
    m_read.modulate = config.Bits(QStringLiteral("ReheatPropControl"));
    m_read.damper = config.Word(QStringLiteral("uiDamperMtrTimeS0"));
    m_read.reheat = config.Word(QStringLiteral("uiHeatMtrTimeS0"));
    m_read.full = float(config.SignedWord(QStringLiteral("siPwm100pcntS4")) * 0.0625);
    m_read.zero = float(config.SignedWord(QStringLiteral("siPwm0pcntS4")) * 0.0625);
    m_read.period = float(config.SignedWord(QStringLiteral("siPwmPeriodS4")) * 0.0625);
    m_read.valid = config.IsStored();
    m_strMornWarmType = m_context.EnumTable.GetTextFromValue(m_read.mornWarm, QLatin1String(list::MornWarmType));
    m_nModulateReheat = m_read.modulate;
    m_nDamperMotorTime = m_read.damper;
    m_nReheatMotorTime = m_read.reheat;
    m_fPwmFull = m_read.full;
    m_fPwmZero = m_read.zero;
    m_fPwmPeriod = m_read.period;
    m_nRangeChanged = 0;
    m_nKeep = 0;
    return 1;
}

void CConfigurationRules::RoundPwmValues()
{
    m_fPwmPeriod = RoundToTenth(m_fPwmPeriod);
    m_fPwmZero = RoundToTenth(m_fPwmZero);
    m_fPwmFull = RoundToTenth(m_fPwmFull);
}

int CConfigurationRules::ValidateRanges()
{
    const auto motor = [&](unsigned& time, int field) {
        if (time < kMotorTimeMin || time > kMotorTimeMax) {
            time = 90;
            m_nRangeChanged |= field;
        }
    };
    motor(m_nDamperMotorTime, kDamper);
    motor(m_nReheatMotorTime, kReheatMotor);
    if (m_fPwmPeriod < 0.1f || m_fPwmPeriod > 600.0f) {
        m_fPwmPeriod = 25.6f;
        m_nRangeChanged |= kPeriod;
    }
    if (m_fPwmZero < 0.1f || m_fPwmZero > m_fPwmFull || m_fPwmZero > m_fPwmPeriod) {
        m_fPwmZero = 0.1f;
        m_nRangeChanged |= kZero;
    }
    if (m_fPwmFull < m_fPwmZero || m_fPwmFull > m_fPwmPeriod) {
        m_fPwmFull = m_fPwmPeriod;
        m_nRangeChanged |= kFull;
    }
    return 1;
}

void CConfigurationRules::KeepLoadedValues()
{
    m_shown = Kept{0, short(m_nModulateReheat), m_nDamperMotorTime, m_nReheatMotorTime, m_fPwmFull, m_fPwmZero,
                   m_fPwmPeriod, true};
    m_shownMornWarm = m_strMornWarmType;
    // Only what was stored, and what no range rule replaced, is kept as stored.
    m_nKeep = m_read.valid ? ~m_nRangeChanged : 0;
}

int CConfigurationRules::WriteToDatabase(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& config = images.Image(fv::Config);
    const auto kept = [&](int field, bool same) { return (m_nKeep & field) && same; };
    if (!kept(kMornWarm, m_strMornWarmType == m_shownMornWarm)) {
        const int value = m_context.EnumTable.GetValueFromText(m_strMornWarmType, QLatin1String(list::MornWarmType));
        config.SetByte(QStringLiteral("MornWarmType"), std::uint8_t(value < 0 ? 0 : value));
    }
    if (!kept(kModulate, m_nModulateReheat == m_shown.modulate))
        config.SetBits(QStringLiteral("ReheatPropControl"), short(m_nModulateReheat));
    if (!kept(kDamper, m_nDamperMotorTime == m_shown.damper))
        config.SetWord(QStringLiteral("uiDamperMtrTimeS0"), std::uint16_t(m_nDamperMotorTime));
    if (!kept(kReheatMotor, m_nReheatMotorTime == m_shown.reheat))
        config.SetWord(QStringLiteral("uiHeatMtrTimeS0"), std::uint16_t(m_nReheatMotorTime));
    if (!kept(kFull, m_fPwmFull == m_shown.full))
        config.SetSignedWord(QStringLiteral("siPwm100pcntS4"), SixteenthsOf(m_fPwmFull));
    if (!kept(kZero, m_fPwmZero == m_shown.zero))
        config.SetSignedWord(QStringLiteral("siPwm0pcntS4"), SixteenthsOf(m_fPwmZero));
    if (!kept(kPeriod, m_fPwmPeriod == m_shown.period))
        config.SetSignedWord(QStringLiteral("siPwmPeriodS4"), SixteenthsOf(m_fPwmPeriod));
    return 1;
}

// --- Shared selections ---

void CConfigurationRules::TakeShared()
{
    const ConfigSummary& s = m_context.Summary;
    m_strBoxType = s.BoxTypeText;
    m_strFanType = s.FanTypeText;
    m_strFlowType = s.FlowControlTypeText;
    m_strPressureType = s.PressureTypeText;
    m_strReheatType = s.ReheatTypeText;
    m_strModelType = s.ModelTypeText;
    m_strWallModuleType = s.WallModuleTypeText;
    m_strAuxOutput = s.AuxOutputTypeText;
    m_strFreeOutput = s.FreeOutputTypeText;
}

void CConfigurationRules::GiveShared()
{
    ConfigSummary& s = m_context.Summary;
    s.BoxTypeText = m_strBoxType;
    s.FanTypeText = m_strFanType;
    s.FlowControlTypeText = m_strFlowType;
    s.PressureTypeText = m_strPressureType;
    s.ReheatTypeText = m_strReheatType;
    s.ModelTypeText = m_strModelType;
    s.WallModuleTypeText = m_strWallModuleType;
    s.AuxOutputTypeText = m_strAuxOutput;
    s.FreeOutputTypeText = m_strFreeOutput;
}

// --- Lists ---

void CConfigurationRules::Fill(int id, std::initializer_list<int> ids)
{
    QStringList& items = m_combos[id].items;
    items.clear();
    for (int stringId : ids) {
        const QString text = LoadString(stringId);
        if (!items.contains(text))
            items << text;
    }
}

void CConfigurationRules::FillModelList()
{
    Fill(IDC_MODEL, {IDS_SMART_ACTUATOR, IDS_STANDARD_OEM});
}

void CConfigurationRules::FillPressureTypeList()
{
    Fill(IDC_PRESSURE, {IDS_PRESSURE_DEPENDENT, IDS_PRESSURE_INDEPENDENT});
}

void CConfigurationRules::FillOptionalOutputLists()
{
    Fill(IDC_AUX, {IDS_UNASSIGNED, IDS_AUX_MAINTAIN, IDS_AUX_PULSE});
    Fill(IDC_FREE, {IDS_UNASSIGNED, IDS_FREE_MAINTAIN, IDS_FREE_PULSE});
}

void CConfigurationRules::FillBoxTypeList()
{
    if (PD())
        Fill(IDC_BOX, {IDS_SINGLE_DUCT, IDS_DUAL_DUCT});
    else
        Fill(IDC_BOX, {IDS_SINGLE_DUCT, IDS_DUAL_DUCT, IDS_FLOW_TRACKING});
}

void CConfigurationRules::FillReheatTypeList()
{
    if (PD() || Is(m_strBoxType, IDS_SINGLE_DUCT)) {
        Fill(IDC_REHEAT, {IDS_NO_REHEAT, IDS_ONE_STAGE_REHEAT, IDS_TWO_STAGE_REHEAT, IDS_THREE_STAGE_REHEAT,
                          IDS_THREE_STAGE_BIN_REHEAT, IDS_ONE_STAGE_PERIPH, IDS_FLOAT_REHEAT, IDS_FLOAT_PERIPH_REHEAT,
                          IDS_FLOAT_REHEAT_THEN_PERIPH, IDS_FLOAT_PERIPH_THEN_REHEAT, IDS_PWM_REHEAT, IDS_PWM_PERIPH,
                          IDS_PWM_PERIPH_THEN_REHEAT, IDS_PWM_REHEAT_THEN_PERIPH});
        Enable(IDC_REHEAT, true);
    }
    if (Is(m_strBoxType, IDS_DUAL_DUCT)) {
        if (PD()) {
            Fill(IDC_REHEAT, {IDS_FLOAT_HOTDUCT_PD});
            Enable(IDC_REHEAT, false);
        } else if (Is(m_strFlowType, IDS_FLOW_NORMAL)) {
            Fill(IDC_REHEAT, {IDS_FLOAT_HOTDUCT_PD, IDS_FLOAT_REHEAT});
            Enable(IDC_REHEAT, true);
        } else if (IsAny(m_strFlowType, {IDS_DD_DISCHARGE, IDS_DD_DISCHARGE_CONSTANT})) {
            Fill(IDC_REHEAT, {IDS_FLOAT_REHEAT});
            Enable(IDC_REHEAT, false);
        } else {
            Fill(IDC_REHEAT, {IDS_DUAL_DUCT_REHEAT});
            Enable(IDC_REHEAT, false);
        }
    }
    if (Is(m_strBoxType, IDS_FLOW_TRACKING)) {
        Fill(IDC_REHEAT, {IDS_NO_REHEAT});
        Enable(IDC_REHEAT, false);
    }
}

void CConfigurationRules::UpdateFanType()
{
    if (PD()) {
        Fill(IDC_FAN, {IDS_NO_FAN, IDS_SERIAL_FAN, IDS_PARALLEL_TEMP, IDS_PARALLEL_PWM});
        if (Is(m_strFanType, IDS_PARALLEL_FLOW))
            m_strFanType = LoadString(IDS_NO_FAN);
    } else {
        Fill(IDC_FAN, {IDS_NO_FAN, IDS_SERIAL_FAN, IDS_PARALLEL_TEMP, IDS_PARALLEL_FLOW, IDS_PARALLEL_PWM});
    }
    if (!Is(m_strBoxType, IDS_SINGLE_DUCT)) {
        m_strFanType = LoadString(IDS_NO_FAN);
        Enable(IDC_FAN, false);
    } else {
        Enable(IDC_FAN, true);
    }
}

namespace {
bool SharedModuleFlow(const QString& flow)
{
    return IsAny(flow, {IDS_SHARE_WALL_MODULE, IDS_FLOW_TRACKING, IDS_DD_SATEL_NO_MIX, IDS_DD_SATEL_MIX,
                        IDS_DD_SATEL_CONSTANT});
}
} // namespace

void CConfigurationRules::FillWallModuleList()
{
    if (SharedModuleFlow(m_strFlowType)) {
        Fill(IDC_WALL_MODULE, {IDS_NO_SENSOR});
        Enable(IDC_WALL_MODULE, false);
    } else {
        Fill(IDC_WALL_MODULE, {IDS_NO_SENSOR, IDS_SENSOR, IDS_SENSOR_OVERRIDE, IDS_SENSOR_SETPOINT,
                               IDS_SENSOR_SETPOINT_OVERRIDE, IDS_LCD_WALL_MODULE});
        Enable(IDC_WALL_MODULE, true);
    }
}

void CConfigurationRules::FillFlowTypeList()
{
    if (Is(m_strBoxType, IDS_SINGLE_DUCT)) {
        Fill(IDC_FLOW, {IDS_FLOW_NORMAL, IDS_SHARE_WALL_MODULE});
        Enable(IDC_FLOW, true);
    } else if (Is(m_strBoxType, IDS_DUAL_DUCT)) {
        if (PD()) {
            Fill(IDC_FLOW, {IDS_FLOW_NORMAL});
            Enable(IDC_FLOW, false);
        } else {
            Fill(IDC_FLOW, {IDS_FLOW_NORMAL, IDS_DD_SATEL_NO_MIX, IDS_DD_SATEL_MIX, IDS_DD_SATEL_CONSTANT,
                            IDS_DD_MASTER_NO_MIX, IDS_DD_MASTER_MIX, IDS_DD_MASTER_CONSTANT, IDS_DD_DISCHARGE,
                            IDS_DD_DISCHARGE_CONSTANT});
            Enable(IDC_FLOW, true);
        }
    } else if (Is(m_strBoxType, IDS_FLOW_TRACKING)) {
        Fill(IDC_FLOW, {IDS_FLOW_TRACKING});
        Enable(IDC_FLOW, false);
    } else {
        Enable(IDC_FLOW, true);
    }
}

void CConfigurationRules::FillMorningWarmupList()
{
    if (Is(m_strBoxType, IDS_SINGLE_DUCT))
        Fill(IDC_MORNING_WARMUP,
             {IDS_FIXED_FLOW, IDS_MODULATING_WITH_REHEAT, IDS_MODULATING_WITHOUT_REHEAT, IDS_CZS_TERMINAL_LOAD});
    else
        Fill(IDC_MORNING_WARMUP, {IDS_FIXED_FLOW, IDS_CZS_TERMINAL_LOAD});
    Enable(IDC_MORNING_WARMUP, true);
}

// --- Corrections ---

void CConfigurationRules::CorrectBoxType()
{
    int box = IDS_SINGLE_DUCT;
    if (PD())
        box = IsAny(m_strReheatType, {IDS_DUAL_DUCT_REHEAT, IDS_FLOAT_HOTDUCT_PD}) ? IDS_DUAL_DUCT : IDS_SINGLE_DUCT;
    else if (Is(m_strFlowType, IDS_FLOW_TRACKING))
        box = IDS_FLOW_TRACKING;
    else if (Is(m_strFlowType, IDS_SHARE_WALL_MODULE))
        box = IDS_SINGLE_DUCT;
    else if (Is(m_strFlowType, IDS_FLOW_NORMAL))
        box = Is(m_strReheatType, IDS_FLOAT_HOTDUCT_PD) ? IDS_DUAL_DUCT : IDS_SINGLE_DUCT;
    else
        box = IDS_DUAL_DUCT;
    m_strBoxType = LoadString(box);
}

void CConfigurationRules::CorrectReheatType()
{
    if (Is(m_strBoxType, IDS_SINGLE_DUCT)) {
        if (IsAny(m_strReheatType, {IDS_DUAL_DUCT_REHEAT, IDS_FLOAT_HOTDUCT_PD}))
            m_strReheatType = LoadString(IDS_NO_REHEAT);
    } else if (Is(m_strBoxType, IDS_DUAL_DUCT)) {
        if (PD())
            m_strReheatType = LoadString(IDS_FLOAT_HOTDUCT_PD);
        else if (Is(m_strFlowType, IDS_FLOW_NORMAL)) {
            if (!IsAny(m_strReheatType, {IDS_FLOAT_HOTDUCT_PD, IDS_FLOAT_REHEAT}))
                m_strReheatType = LoadString(IDS_FLOAT_HOTDUCT_PD);
        } else if (IsAny(m_strFlowType, {IDS_DD_DISCHARGE, IDS_DD_DISCHARGE_CONSTANT}))
            m_strReheatType = LoadString(IDS_FLOAT_REHEAT);
        else
            m_strReheatType = LoadString(IDS_DUAL_DUCT_REHEAT);
    } else {
        m_strReheatType = LoadString(IDS_NO_REHEAT);
    }
}

void CConfigurationRules::CorrectFlowType()
{
    if (Is(m_strBoxType, IDS_SINGLE_DUCT)) {
        if (!IsAny(m_strFlowType, {IDS_FLOW_NORMAL, IDS_SHARE_WALL_MODULE}))
            m_strFlowType = LoadString(IDS_FLOW_NORMAL);
    } else if (Is(m_strBoxType, IDS_DUAL_DUCT)) {
        if (PD())
            m_strFlowType = LoadString(IDS_FLOW_NORMAL);
        else if (IsAny(m_strFlowType, {IDS_FLOW_TRACKING, IDS_SHARE_WALL_MODULE}))
            m_strFlowType = LoadString(IDS_DD_MASTER_NO_MIX);
    } else if (Is(m_strBoxType, IDS_FLOW_TRACKING)) {
        m_strFlowType = LoadString(IDS_FLOW_TRACKING);
    }
}

void CConfigurationRules::CorrectWallModuleType()
{
    if (SharedModuleFlow(m_strFlowType)) {
        m_strWallModuleType = LoadString(IDS_NO_SENSOR);
        m_context.Summary.UseWallModuleSetpoint = 0;
    }
}

void CConfigurationRules::CorrectMorningWarmup()
{
    if (!Is(m_strBoxType, IDS_SINGLE_DUCT) && !IsAny(m_strMornWarmType, {IDS_FIXED_FLOW, IDS_CZS_TERMINAL_LOAD}))
        m_strMornWarmType = LoadString(IDS_FIXED_FLOW);
}

// --- Enabling ---

void CConfigurationRules::EnableWallModuleType()
{
    Enable(IDC_WALL_MODULE, !SharedModuleFlow(m_strFlowType));
}

void CConfigurationRules::EnableMotorAndPwmEdits()
{
    m_bReheatMotorEnabled = IsAny(m_strReheatType, {IDS_FLOAT_REHEAT, IDS_FLOAT_PERIPH_REHEAT,
                                                    IDS_FLOAT_REHEAT_THEN_PERIPH, IDS_FLOAT_PERIPH_THEN_REHEAT,
                                                    IDS_FLOAT_HOTDUCT_PD}) ||
                            IsAny(m_strFlowType, {IDS_DD_DISCHARGE, IDS_DD_DISCHARGE_CONSTANT});
    m_bPwmEnabled = Is(m_strFanType, IDS_PARALLEL_PWM) ||
                    IsAny(m_strReheatType, {IDS_PWM_REHEAT, IDS_PWM_PERIPH, IDS_PWM_REHEAT_THEN_PERIPH,
                                            IDS_PWM_PERIPH_THEN_REHEAT});
}

void CConfigurationRules::UpdateModulateReheat()
{
    if (IsAny(m_strFlowType, {IDS_DD_SATEL_NO_MIX, IDS_DD_SATEL_MIX, IDS_DD_SATEL_CONSTANT, IDS_DD_MASTER_NO_MIX,
                              IDS_DD_MASTER_MIX, IDS_DD_MASTER_CONSTANT})) {
        m_nModulateReheat = 0;
        m_bModulateReheatEnabled = false;
    } else {
        m_bModulateReheatEnabled = true;
    }
}

void CConfigurationRules::ApplyWallModuleType()
{
    ConfigSummary& s = m_context.Summary;
    const auto set = [&](int space, bool normalForNone, short setpoint) {
        s.SpaceTempInputText = LoadString(space);
        if (normalForNone) {
            if (Is(s.OverrideTypeText, IDS_OVERRIDE_NONE))
                s.OverrideTypeText = LoadString(IDS_OVERRIDE_NORMAL);
        } else {
            s.OverrideTypeText = LoadString(IDS_OVERRIDE_NONE);
        }
        s.UseWallModuleSetpoint = setpoint;
    };
    const QString& wall = m_strWallModuleType;
    if (Is(wall, IDS_NO_SENSOR))
        set(IDS_UNUSED_SP, false, 0);
    else if (Is(wall, IDS_SENSOR))
        set(IDS_WALL_MODULE, false, 0);
    else if (Is(wall, IDS_SENSOR_OVERRIDE))
        set(IDS_WALL_MODULE, true, 0);
    else if (Is(wall, IDS_SENSOR_SETPOINT))
        set(IDS_WALL_MODULE, false, 1);
    else if (Is(wall, IDS_SENSOR_SETPOINT_OVERRIDE))
        set(IDS_WALL_MODULE, true, 1);
    else if (Is(wall, IDS_LCD_WALL_MODULE))
        set(IDS_LCD_SPACE_INPUT, true, 1);
    QString& analog1 = s.ResistiveInputText[0];
    const bool knob = IsAny(analog1, {IDS_ABSOLUTE, IDS_RELATIVE});
    if (s.UseWallModuleSetpoint && !knob)
        analog1 = LoadString(IDS_ABSOLUTE);
    else if (!s.UseWallModuleSetpoint && knob)
        analog1 = LoadString(IDS_UNUSED_AI);
}

// --- Sequences ---

void CConfigurationRules::OnSetActive()
{
    TakeShared();
    FillBoxTypeList();
    CorrectBoxType();
    FillFlowTypeList();
    CorrectFlowType();
    FillReheatTypeList();
    CorrectReheatType();
    UpdateFanType();
    FillWallModuleList();
    CorrectWallModuleType();
    FillMorningWarmupList();
    CorrectMorningWarmup();
    EnableWallModuleType();
    EnableMotorAndPwmEdits();
    UpdateModulateReheat();
}

std::optional<Notice> CConfigurationRules::PinCheck(QString& member, const QString& old)
{
    ConfigSummary& s = m_context.Summary;
    const int oldCount = s.UsedDigitalOutputCount;
    AssignOutputs();
    if (s.DigitalOutputCount >= s.UsedDigitalOutputCount)
        return std::nullopt;
    member = old;
    s.UsedDigitalOutputCount = oldCount;
    return Notice{LoadString(IDS_NO_PINS), {}, platform::MB_OK};
}

void CConfigurationRules::OnSelchangeModel()
{
    ConfigSummary& s = m_context.Summary;
    s.DigitalOutputCount = Is(m_strModelType, IDS_STANDARD_OEM) ? 8 : 4;
    for (int step = 0; step < 4 && s.UsedDigitalOutputCount > s.DigitalOutputCount; ++step) {
        switch (step) {
        case 0:
            m_strFreeOutput = LoadString(IDS_UNASSIGNED);
            break;
        case 1:
            m_strAuxOutput = LoadString(IDS_UNASSIGNED);
            break;
        case 2:
            m_strFanType = LoadString(IDS_NO_FAN);
            break;
        default:
            if (!IsAny(m_strReheatType, {IDS_DUAL_DUCT_REHEAT, IDS_FLOAT_HOTDUCT_PD}))
                m_strReheatType = LoadString(IDS_NO_REHEAT);
            break;
        }
        AssignOutputs();
    }
    FillReheatTypeList();
    CorrectReheatType();
    EnableMotorAndPwmEdits();
}

void CConfigurationRules::OnSelchangePressureType()
{
    FillBoxTypeList();
    CorrectBoxType();
    FillFlowTypeList();
    CorrectFlowType();
    FillReheatTypeList();
    CorrectReheatType();
    UpdateFanType();
    FillWallModuleList();
    CorrectWallModuleType();
    FillMorningWarmupList();
    CorrectMorningWarmup();
    EnableWallModuleType();
    EnableMotorAndPwmEdits();
}

void CConfigurationRules::OnSelchangeBoxType()
{
    FillFlowTypeList();
    CorrectFlowType();
    FillReheatTypeList();
    CorrectReheatType();
    UpdateFanType();
    FillWallModuleList();
    CorrectWallModuleType();
    FillMorningWarmupList();
    CorrectMorningWarmup();
    EnableWallModuleType();
    EnableMotorAndPwmEdits();
    UpdateModulateReheat();
}

std::optional<Notice> CConfigurationRules::OnSelchangeFlowType(const QString& old)
{
    std::optional<Notice> refused = PinCheck(m_strFlowType, old);
    if (!refused) {
        FillReheatTypeList();
        CorrectReheatType();
        FillWallModuleList();
        CorrectWallModuleType();
        EnableMotorAndPwmEdits();
    }
    UpdateModulateReheat();
    return refused;
}

std::optional<Notice> CConfigurationRules::OnSelchangeReheatType(const QString& old)
{
    std::optional<Notice> refused = PinCheck(m_strReheatType, old);
    EnableMotorAndPwmEdits();
    return refused;
}

std::optional<Notice> CConfigurationRules::OnSelchangeFanType(const QString& old)
{
    std::optional<Notice> refused = PinCheck(m_strFanType, old);
    EnableMotorAndPwmEdits();
    return refused;
}

std::optional<Notice> CConfigurationRules::OptionalChanged(QString& changed, QString& other,
                                                           const QString& oldChanged, const QString& oldOther)
{
    if (changed == other && !Is(changed, IDS_UNASSIGNED)) {
        Notice duplicate{QLatin1Char('\'') + changed + QStringLiteral("' is Duplicate"), QStringLiteral("Error"),
                         platform::MB_OK | platform::MB_ICONERROR};
        changed = oldChanged;
        return duplicate;
    }
    for (const auto& pair : {std::pair{IDS_AUX_MAINTAIN, IDS_AUX_PULSE}, {IDS_FREE_MAINTAIN, IDS_FREE_PULSE}})
        if (IsAny(changed, {pair.first, pair.second}) && IsAny(other, {pair.first, pair.second}))
            other = LoadString(IDS_UNASSIGNED);
    ConfigSummary& s = m_context.Summary;
    const int oldCount = s.UsedDigitalOutputCount;
    AssignOutputs();
    if (s.DigitalOutputCount < s.UsedDigitalOutputCount) {
        changed = oldChanged;
        other = oldOther;
        s.UsedDigitalOutputCount = oldCount;
        return Notice{LoadString(IDS_NO_PINS), {}, platform::MB_OK};
    }
    return std::nullopt;
}

std::optional<Notice> CConfigurationRules::OnSelchangeAux(const QString& oldAux, const QString& oldFree)
{
    return OptionalChanged(m_strAuxOutput, m_strFreeOutput, oldAux, oldFree);
}

std::optional<Notice> CConfigurationRules::OnSelchangeFree(const QString& oldAux, const QString& oldFree)
{
    return OptionalChanged(m_strFreeOutput, m_strAuxOutput, oldFree, oldAux);
}

bool CConfigurationRules::OnKillActive(std::optional<Notice>& notice)
{
    ApplyWallModuleType();
    GiveShared();
    AssignOutputs();
    ConfigSummary& s = m_context.Summary;
    if (Is(s.ModelTypeText, IDS_SMART_ACTUATOR)) {
        s.ResistiveInputText[1] = LoadString(IDS_UNUSED_AI);
        s.DigitalInputText.fill(LoadString(IDS_UNUSED_DI));
    }
    if (Is(s.ModelTypeText, IDS_STANDARD_OEM) && Is(s.WallModuleTypeText, IDS_LCD_WALL_MODULE)) {
        notice = Notice{LoadString(IDS_LCD_NEEDS_SMART_ACTUATOR), {}, platform::MB_OK};
        return false;
    }
    return true;
}

// --- Outputs on the pins ---

int CConfigurationRules::FindOutput(const QString& text, const std::array<QString, 8>& list) const
{
    const int count = std::min(m_context.Summary.DigitalOutputCount, 8);
    for (int i = 0; i < count; ++i)
        if (list[size_t(i)] == text)
            return i + 1;
    return 0;
}

int CConfigurationRules::FindFreeOutput() const
{
    const ConfigSummary& s = m_context.Summary;
    const int count = std::min(s.DigitalOutputCount, 8);
    for (int i = 0; i < count; ++i)
        if (s.DigitalOutputText[size_t(i)].isEmpty() || Is(s.DigitalOutputText[size_t(i)], IDS_UNUSED_DO))
            return i;
    return s.DigitalOutputCount;
}

int CConfigurationRules::RemoveDuplicateOutputs()
{
    std::array<QString, 8>& pins = m_context.Summary.DigitalOutputText;
    for (size_t i = 0; i < pins.size(); ++i)
        for (size_t j = i + 1; j < pins.size(); ++j)
            if (pins[j] == pins[i])
                pins[j] = LoadString(IDS_UNUSED_DO);
    return 1;
}

int CConfigurationRules::AssignOutputs()
{
    QList<int> required;
    if (Is(m_strFanType, IDS_SERIAL_FAN))
        required << IDS_SERIES_FAN;
    else if (Is(m_strFanType, IDS_PARALLEL_TEMP))
        required << IDS_PARALLEL_FAN_TEMP;
    else if (Is(m_strFanType, IDS_PARALLEL_FLOW))
        required << IDS_PARALLEL_FAN_FLOW;
    else if (Is(m_strFanType, IDS_PARALLEL_PWM))
        required << IDS_PWM_FAN;

    static const std::pair<int, QList<int>> kReheat[] = {
        {IDS_ONE_STAGE_REHEAT, {IDS_REHEAT_STAGE_ONE}},
        {IDS_TWO_STAGE_REHEAT, {IDS_REHEAT_STAGE_ONE, IDS_REHEAT_STAGE_TWO}},
        {IDS_THREE_STAGE_REHEAT, {IDS_REHEAT_STAGE_ONE, IDS_REHEAT_STAGE_TWO, IDS_REHEAT_STAGE_THREE}},
        {IDS_THREE_STAGE_BIN_REHEAT, {IDS_REHEAT_BINARY_ONE, IDS_REHEAT_BINARY_TWO}},
        {IDS_ONE_STAGE_PERIPH, {IDS_PERIPH_STAGE_ONE}},
        {IDS_FLOAT_REHEAT, {IDS_REHEAT_OPEN, IDS_REHEAT_CLOSE}},
        {IDS_FLOAT_HOTDUCT_PD, {IDS_REHEAT_OPEN, IDS_REHEAT_CLOSE}},
        {IDS_FLOAT_PERIPH_REHEAT, {IDS_PERIPH_OPEN, IDS_PERIPH_CLOSE}},
        {IDS_FLOAT_REHEAT_THEN_PERIPH, {IDS_REHEAT_OPEN, IDS_REHEAT_CLOSE, IDS_PERIPH_OPEN, IDS_PERIPH_CLOSE}},
        {IDS_FLOAT_PERIPH_THEN_REHEAT, {IDS_REHEAT_OPEN, IDS_REHEAT_CLOSE, IDS_PERIPH_OPEN, IDS_PERIPH_CLOSE}},
        {IDS_PWM_REHEAT, {IDS_REHEAT_PWM}},
        {IDS_PWM_PERIPH, {IDS_PERIPH_PWM}},
        {IDS_PWM_REHEAT_THEN_PERIPH, {IDS_REHEAT_PWM, IDS_PERIPH_PWM}},
        {IDS_PWM_PERIPH_THEN_REHEAT, {IDS_REHEAT_PWM, IDS_PERIPH_PWM}},
    };
    for (const auto& [reheat, outputs] : kReheat)
        if (Is(m_strReheatType, reheat))
            required << outputs;
    if (IsAny(m_strFlowType, {IDS_DD_DISCHARGE, IDS_DD_DISCHARGE_CONSTANT}) && !required.contains(IDS_REHEAT_OPEN))
        required << IDS_REHEAT_OPEN << IDS_REHEAT_CLOSE;
    required << IDS_DAMPER_OPEN << IDS_DAMPER_CLOSE;
    const auto either = [&](int id) { return Is(m_strAuxOutput, id) || Is(m_strFreeOutput, id); };
    if (either(IDS_AUX_MAINTAIN))
        required << IDS_AUXILLARY;
    if (either(IDS_FREE_MAINTAIN))
        required << IDS_FREE_1;
    if (either(IDS_AUX_PULSE))
        required << IDS_AUX_PULSE_ON << IDS_AUX_PULSE_OFF;
    if (either(IDS_FREE_PULSE))
        required << IDS_FREE_PULSE_ON << IDS_FREE_PULSE_OFF;
    const int count = int(required.size());
    while (required.size() < 8)
        required << IDS_UNUSED_DO;

    std::array<QString, 8> wanted; // the first eight required texts
    for (size_t i = 0; i < wanted.size(); ++i)
        wanted[i] = LoadString(required[qsizetype(i)]);

    RemoveDuplicateOutputs();
    ConfigSummary& s = m_context.Summary;
    for (QString& pin : s.DigitalOutputText)
        if (!FindOutput(pin, wanted))
            pin = LoadString(IDS_UNUSED_DO);
    for (const QString& entry : wanted) {
        if (FindOutput(entry, s.DigitalOutputText))
            continue;
        const int free = FindFreeOutput();
        // No free pin among the model's pins: the output stays unplaced.
        if (free < count && free < 8 && free < s.DigitalOutputCount)
            s.DigitalOutputText[size_t(free)] = entry;
    }
    s.UsedDigitalOutputCount = count;
    return count;
}

// --- Report ---

int CConfigurationRules::WriteReport(platform::CReportWriter& writer, pluginkit::CImageSet& images)
{
    ReadFromDatabase(images);
    ValidateRanges();
    const ConfigSummary& s = m_context.Summary;
    writer.WriteTitle(LoadString(IDS_CONFIG_TITLE), 70);
    writer.WriteHeading(LoadString(IDS_GENERAL_CONFIGURATION), 0);
    writer.WriteLabelColonValue(LoadString(IDS_CONTROLLER_TYPE), s.ModelTypeText, 1);
    writer.WriteLabelColonValue(LoadString(IDS_PRESSURE_TYPE), s.PressureTypeText, 1);
    writer.WriteLabelColonValue(LoadString(IDS_BOX_TYPE), s.BoxTypeText, 1);
    writer.WriteLabelColonValue(LoadString(IDS_WALL_MODULE_TYPE), s.WallModuleTypeText, 1);
    writer.WriteLabelColonValue(LoadString(IDS_MORNING_WARMUP_TYPE), m_strMornWarmType, 1);
    writer.WriteLabelColonValue(LoadString(IDS_MODULATED_REHEAT),
                                m_context.EnumTable.GetTextFromValue(m_nModulateReheat, QLatin1String(list::Boolean)),
                                1);
    writer.WriteHeading(LoadString(IDS_OUTPUT_SETTINGS), 0);
    writer.WriteLabelColonValue(LoadString(IDS_FLOW_CONTROL_TYPE), s.FlowControlTypeText, 1);
    writer.WriteLabelColonValue(LoadString(IDS_REHEAT_TYPE), s.ReheatTypeText, 1);
    writer.WriteLabelColonValue(LoadString(IDS_FAN_TYPE), s.FanTypeText, 1);
    writer.WriteHeading(LoadString(IDS_OPTIONAL_OUTPUTS), 0);
    writer.WriteLabelColonValue(LoadString(IDS_AUX_LABEL), s.AuxOutputTypeText, 1);
    writer.WriteLabelColonValue(LoadString(IDS_FREE_LABEL), s.FreeOutputTypeText, 1);
    const QString sec = LoadString(IDS_SEC);
    writer.WriteHeading(LoadString(IDS_MOTOR_SPEED), 0);
    writer.WriteRow3(LoadString(IDS_DAMPER_MOTOR_SPEED), QString::number(m_nDamperMotorTime), sec, 1);
    writer.WriteRow3(LoadString(IDS_REHEAT_MOTOR_SPEED), QString::number(m_nReheatMotorTime), sec, 1);
    writer.WriteHeading(LoadString(IDS_PWM_SETTINGS), 0);
    writer.WriteRow3(LoadString(IDS_PWM_PERIOD), QString::asprintf("%.1f", double(m_fPwmPeriod)), sec, 1);
    writer.WriteRow3(LoadString(IDS_PWM_ZERO), QString::asprintf("%.1f", double(m_fPwmZero)), sec, 1);
    writer.WriteRow3(LoadString(IDS_PWM_FULL), QString::asprintf("%.1f", double(m_fPwmFull)), sec, 1);
    writer.WriteBanner(LoadString(IDS_CONFIG_END), 70);
    return 1;
}

} // namespace flowbox
