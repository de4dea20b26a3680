#include "InputPage.h"

#include "CCorvexProjectDatabase.h"
#include "EnumLists.h"
#include "FamilyMath.h"
#include "ProjectWrites.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "UnitView.h"

namespace fancoil {

namespace {

const QString kWallMod = QStringLiteral("nciWallMod");

} // namespace

InputPage::InputPage(FamilyContext& context)
    : PageCore(context), digitalInput1(T(S::DiNotUsed)), fanSpeedSwitch(T(S::FivePositionSwitch)),
      overrideButton(T(S::BypassUnoccupied)), sensor(T(S::SensorYes)), display(T(S::LedOverride)),
      input2(T(S::Ai2NotUsed)), input3(T(S::Ai3NotUsed)), knob(T(S::Relative))
{
}

QStringList InputPage::SensorEntries() const
{
    return Texts({S::SensorNo, S::SensorYes});
}

QStringList InputPage::OverrideEntries() const
{
    return Texts({S::NoButton, S::Bypass, S::BypassUnoccupied});
}

QStringList InputPage::DisplayEntries() const
{
    return Texts({S::LedOverride, S::LedOccupancy, S::LcdDisplay});
}

QStringList InputPage::FanSwitchEntries() const
{
    if (!V().hasFan)
        return {};
    return Texts({S::NoFanSwitch, S::ThreePositionSwitch, S::FourPositionSwitch, S::FivePositionSwitch});
}

QStringList InputPage::KnobEntries() const
{
    return Texts({S::NoKnob, S::Relative, S::AbsoluteMiddle});
}

QStringList InputPage::Input1Entries() const
{
    QStringList entries = Texts({S::DiNotUsed, S::WindowClosed, S::WindowOpen, S::OccupiedSensor, S::UnoccupiedSensor,
                                 S::Movement, S::NoMovement, S::ChangeoverCool, S::ChangeoverHeat});
    if (V().hasFan)
        entries << Texts({S::Airflow, S::NoAirflow});
    if (V().hasSafety)
        entries << Texts({S::Condensation, S::NoCondensation, S::ColdWater});
    return entries;
}

QStringList InputPage::Input2Entries() const
{
    if (!V().hasSafety)
        return {};
    return Texts({S::ColdWater, S::WindowClosed, S::WindowOpen, S::OccupiedSensor, S::UnoccupiedSensor, S::Movement,
                  S::NoMovement, S::ChangeoverCool, S::ChangeoverHeat, S::Condensation, S::NoCondensation,
                  S::Ai2NotUsed});
}

QStringList InputPage::Input3Entries() const
{
    if (!V().hasSafety)
        return {};
    return Texts({S::Humidity, S::Ai3NotUsed});
}

QString InputPage::KnobOf(int useWallModule, int setPointKnob) const
{
    if (useWallModule != 1)
        return T(S::NoKnob);
    if (setPointKnob == 2)
        return T(S::AbsoluteMiddle);
    if (setPointKnob == 0)
        return T(S::Relative);
    return T(S::NoKnob);
}

void InputPage::Load(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(QLatin1String(V().configNv));
    const pluginkit::CEnumStringTable& table = Enum();
    const auto byteChoice = [&](EnumChoice& choice, const char* field, const char* list) {
        std::int8_t value = 0;
        if (config.Read(QLatin1String(field), value))
            choice.Load(value, table, list);
    };
    byteChoice(sensor, "room_temp_sensor", lists::TempSensorType);
    if (V().hasFan)
        byteChoice(fanSpeedSwitch, "fan_speed_switch", lists::FanSwitchConfig);
    byteChoice(digitalInput1, "DI1_config", lists::DiInput);
    if (V().hasSafety) {
        byteChoice(input2, "AI2_config", lists::Ai2Input);
        byteChoice(input3, "AI3_config", lists::Ai3Input);
    }

    const pluginkit::CConfigImage& wall = images.Image(kWallMod);
    short bits = 0;
    if (wall.ReadBits(QStringLiteral("override_type"), bits))
        overrideButton.Load(bits, table, lists::OverrideType);
    if (wall.ReadBits(QStringLiteral("display_type"), bits))
        display.Load(bits, table, lists::DisplayType);
    // A wall module that cannot be read has no knob.
    short useWallModule = 0, setPointKnob = 0;
    const bool knobRead = wall.ReadBits(QStringLiteral("use_wall_mod_st_pt"), useWallModule) &&
                          wall.ReadBits(QStringLiteral("set_pnt_knob"), setPointKnob);
    if (!knobRead)
        useWallModule = setPointKnob = 0;
    knob = KnobOf(useWallModule, setPointKnob);
    m_loadedKnob = knob;
    m_storedKnobBits.reset();
    if (knobRead)
        m_storedKnobBits = std::make_pair(useWallModule, setPointKnob);

    std::int16_t high = 0, low = 0;
    if (wall.Read(QStringLiteral("si_high_setpt"), high))
        highLimit = float(high) * 0.01f;
    if (wall.Read(QStringLiteral("si_low_setpt"), low))
        lowLimit = float(low) * 0.01f;
}

bool InputPage::Save(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& config = images.Image(QLatin1String(V().configNv));
    const pluginkit::CEnumStringTable& table = Enum();
    const auto byteChoice = [&](const EnumChoice& choice, const char* field, const char* list) {
        config.SetSignedByte(QLatin1String(field), std::int8_t(choice.Value(table, list)));
    };
    byteChoice(sensor, "room_temp_sensor", lists::TempSensorType);
    if (V().hasFan)
        byteChoice(fanSpeedSwitch, "fan_speed_switch", lists::FanSwitchConfig);
    byteChoice(digitalInput1, "DI1_config", lists::DiInput);
    if (V().hasSafety) {
        byteChoice(input2, "AI2_config", lists::Ai2Input);
        byteChoice(input3, "AI3_config", lists::Ai3Input);
    }

    pluginkit::CConfigImage& wall = images.Image(kWallMod);
    wall.SetBits(QStringLiteral("override_type"), short(overrideButton.Value(table, lists::OverrideType)));
    wall.SetBits(QStringLiteral("display_type"), short(display.Value(table, lists::DisplayType)));
    std::pair<short, short> knobBits{0, short(V().noKnobSetPntKnob)};
    if (Is(knob, S::AbsoluteMiddle))
        knobBits = {1, 2};
    else if (Is(knob, S::Relative))
        knobBits = {1, 0};
    // An unchanged knob keeps the bits it was read from (a knob value the page does not know stays).
    if (m_storedKnobBits && knob == m_loadedKnob)
        knobBits = *m_storedKnobBits;
    wall.SetBits(QStringLiteral("use_wall_mod_st_pt"), knobBits.first);
    wall.SetBits(QStringLiteral("set_pnt_knob"), knobBits.second);
    wall.SetSignedWord(QStringLiteral("si_high_setpt"), std::int16_t(NearestInteger(double(highLimit * 100.0f))));
    wall.SetSignedWord(QStringLiteral("si_low_setpt"), std::int16_t(NearestInteger(double(lowLimit * 100.0f))));
    pluginkit::RestoreIfRefused(m_storedKnobBits);
    pluginkit::RestoreIfRefused(m_loadedKnob);
    m_storedKnobBits = knobBits;
    m_loadedKnob = knob;

    return UpdateSetpointExtensionRecord();
}

void InputPage::ConvertLimitUnits(bool toShown)
{
    if (!British())
        return;
    const bool relative = Is(knob, S::Relative);
    if (!relative && !Is(knob, S::AbsoluteMiddle))
        return;
    // The limits are held in 0.01 degrees C (or K): shown at the figures that tell the step apart,
    // so that 85 F typed reads back as 85, not 84.99.
    const pluginkit::StepField steps = pluginkit::StepField::Celsius(0.01, false, relative, -32768, 32767, 2);
    const auto convert = [&](float& x) {
        if (toShown)
            x = float(steps.Shown(NearestInteger(double(x) * 100)));
        else
            x = relative ? x * kFromFahrenheit : (x - kFahrenheitZero) * kFromFahrenheit;
    };
    convert(lowLimit);
    convert(highLimit);
}

void InputPage::UpdateKnobLimits()
{
    const int units = Context().UnitsIndex();
    const bool relative = Is(knob, S::Relative);
    const bool absolute = Is(knob, S::AbsoluteMiddle);
    unitText.clear();
    if ((relative || absolute) && (units == 0 || units == 1)) {
        if (relative) {
            limitMinimum = units == 1 ? -5.0f : -9.0f;
            limitMaximum = units == 1 ? 5.0f : 9.0f;
            unitText = T(units == 1 ? S::UnitDDC : S::UnitDDF);
        } else {
            limitMinimum = units == 1 ? 12.0f : 53.6f;
            limitMaximum = units == 1 ? 30.0f : 86.0f;
            unitText = T(units == 1 ? S::UnitDegC : S::UnitDegF);
        }
    }
    if (lowLimit > limitMaximum || lowLimit < limitMinimum)
        lowLimit = limitMinimum;
    if (highLimit > limitMaximum || highLimit < limitMinimum)
        highLimit = limitMaximum;
    limitsEnabled = relative || absolute;
}

void InputPage::RoundLimits()
{
    lowLimit = RoundThroughText(lowLimit, "%.2f");
    highLimit = RoundThroughText(highLimit, "%.2f");
}

void InputPage::OnKnobChanged(const QString& oldKnob)
{
    UpdateKnobLimits();
    if (Is(oldKnob, S::NoKnob)) {
        lowLimit = limitMinimum;
        highLimit = limitMaximum;
    }
    if (Is(knob, S::NoKnob))
        lowLimit = highLimit = limitMinimum = limitMaximum = 0.0f;
}

void InputPage::OnActivate()
{
    if (!Context().m_ModelChanged)
        return;
    const bool wasNoKnob = Is(knob, S::NoKnob);
    knob = T(S::Relative);
    UpdateKnobLimits();
    if (wasNoKnob) {
        lowLimit = limitMinimum;
        highLimit = limitMaximum;
    }
}

void InputPage::OnLeave()
{
    Context().m_ModelChanged = 0;
}

Refusal InputPage::Validate()
{
    if (!limitsEnabled)
        return std::nullopt;
    if (lowLimit > limitMaximum)
        lowLimit = limitMaximum;
    if (Refusal r = CheckFloat(1286, highLimit, lowLimit, limitMaximum))
        return r;
    if (highLimit < limitMinimum)
        highLimit = limitMinimum;
    return CheckFloat(1285, lowLimit, limitMinimum, highLimit);
}

bool InputPage::Store(pluginkit::CImageSet& images)
{
    // The limits as shown come back with a refused store: the next OK converts them again.
    pluginkit::RestoreIfRefused(lowLimit);
    pluginkit::RestoreIfRefused(highLimit);
    ConvertLimitUnits(false);
    RoundLimits();
    const bool saved = Save(images);
    ConvertLimitUnits(true);
    return saved;
}

bool InputPage::UpdateSetpointExtensionRecord()
{
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return false;
    const ControllerData& c = Controller();
    if (!Is(knob, S::Relative) && !Is(knob, S::AbsoluteMiddle))
        return db->DeleteExtensionRecord(c.Network_ID, c.Subnet_ID, c.Controller_ID, kSetpointRecord) != 0 ||
               pluginkit::RefuseStore(T(S::StoreSetpointRecord), QString());
    return pluginkit::StoreExtensionText(c, kSetpointRecord,
                                         QLatin1String(Is(knob, S::Relative) ? kRelativeRecord : kAbsoluteRecord));
}

QString InputPage::ReportUnit() const
{
    const int units = Context().UnitsIndex();
    const bool relative = Is(knob, S::Relative);
    switch (V().model) {
    case Model::Fcu:
        if (relative)
            return QLatin1String(units == 1 ? "DDC" : "DDF");
        if (Is(knob, S::AbsoluteMiddle))
            return QLatin1String(units == 1 ? "Deg C" : "Deg F");
        return {};
    case Model::Chc:
        if (relative)
            return QLatin1String(units == 0 ? "DDF" : "DDC");
        return QLatin1String(units == 0 ? "Deg F" : "Deg C");
    case Model::Hyd:
        if (relative)
            return QLatin1String(units == 0 ? "DDF" : "DDC");
        if (Is(knob, S::AbsoluteMiddle))
            return QLatin1String(units == 0 ? "Deg F" : "Deg C");
        return {};
    }
    return {};
}

bool InputPage::Document(platform::CReportWriter* writer, pluginkit::CImageSet& images)
{
    if (!writer)
        return false;
    Load(images);
    ConvertLimitUnits(true);
    platform::CReportWriter& w = *writer;
    const Model model = V().model;
    Title(w, S::InputsTitle);
    w.WriteHeading(QLatin1String(model == Model::Chc ? "Controller/Wall Module" : "Wall Module"), 0);
    w.WriteLabelColonValue(QStringLiteral("Space Temperature Sensor"), sensor.text, 1);
    w.WriteLabelColonValue(QStringLiteral("Override Button"), overrideButton.text, 1);
    w.WriteLabelColonValue(QLatin1String(model == Model::Fcu ? "LED/LCD display" : "LED/LCD Display"), display.text, 1);
    if (V().hasFan)
        w.WriteLabelColonValue(QStringLiteral("Fan Speed Switch"), fanSpeedSwitch.text, 1);
    w.WriteLabelColonValue(QStringLiteral("Setpoint Knob"), knob, 1);
    if (model == Model::Hyd)
        w.WriteHeading(QString(), 0);
    w.WriteHeading(QStringLiteral("Setpoint Limits"), 1);
    const QString unit = ReportUnit();
    const auto limit = [&](float value) {
        if (model == Model::Chc && Is(knob, S::NoKnob))
            return QString::asprintf("%0.2f", double(value));
        return QString::asprintf("%0.2f %s", double(value), unit.toLatin1().constData());
    };
    w.WriteLabelColonValue(QStringLiteral("Setpoint High Limit"), limit(highLimit), 1);
    w.WriteLabelColonValue(QStringLiteral("Setpoint Low Limit"), limit(lowLimit), 1);
    if (model == Model::Chc) {
        w.WriteHeading(QStringLiteral("Input Points"), 0);
        w.WriteLabelColonValue(QStringLiteral("Input 1"), digitalInput1.text, 1);
        w.WriteLabelColonValue(QStringLiteral("Input 2"), input2.text, 1);
        w.WriteLabelColonValue(QStringLiteral("Input 3"), input3.text, 1);
    } else {
        w.WriteHeading(QStringLiteral("Digital Input Points"), 0);
        w.WriteLabelColonValue(QLatin1String(model == Model::Fcu ? "Digital Input1" : "Digital Input 1"),
                               digitalInput1.text, 1);
    }
    Banner(w, S::InputsBanner);
    return true;
}

} // namespace fancoil
