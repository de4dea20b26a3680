#include "UvTest.h"

#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "CatalogueRecords.h"
#include "ManualMode.h"
#include "MessageBox.h"
#include "UnitValues.h"
#include "UvCalibration.h"

namespace ventrix {

namespace {
constexpr int kManualWaitMs = 2000;

bool Assigned(const Terminals& t, const char* key)
{
    for (const QString& terminal : t)
        if (terminal == QLatin1String(key))
            return true;
    return false;
}

int Byte(const QByteArray& b, int at)
{
    return at < b.size() ? std::uint8_t(b.at(at)) : 0;
}
} // namespace

WiringFlags FlagsOf(const Terminals& t)
{
    WiringFlags f;
    f.heatStages = Assigned(t, "HeatingStage2") ? 2 : Assigned(t, "HeatingStage1") ? 1 : 0;
    f.coolStages = Assigned(t, "CoolingStage2") ? 2 : Assigned(t, "CoolingStage1") ? 1 : 0;
    f.heatPwm = Assigned(t, "HeatPwmOut");
    f.coolPwm = Assigned(t, "CoolPwmOut");
    f.heatFloating = Assigned(t, "HeatOpen") || Assigned(t, "HeatClose");
    f.coolFloating = Assigned(t, "CoolOpen") || Assigned(t, "CoolClose");
    f.economizer = Assigned(t, "EconOpen") || Assigned(t, "EconClose") || Assigned(t, "EconPwmOut");
    f.occupancy = Assigned(t, "OccupancyStatus");
    f.free = Assigned(t, "Free1");
    f.fanSpeeds = Assigned(t, "FanSpeed3") ? 3 : Assigned(t, "FanSpeed2") ? 2 : Assigned(t, "FanSpeed1") ? 1 : 0;
    f.auxEcon = Assigned(t, "AuxEcon");
    return f;
}

TestControls ControlsOf(const WiringFlags& f)
{
    TestControls c;
    c.auxEcon = f.auxEcon;
    c.mode = f.HeatPresent() || f.CoolPresent();
    if (f.HeatPresent())
        c.modes << QStringLiteral("HEAT");
    if (f.CoolPresent())
        c.modes << QStringLiteral("COOL");
    c.position = f.heatPwm || f.coolPwm || f.heatFloating || f.coolFloating;
    c.stage1 = f.heatStages > 0 || f.coolStages > 0;
    c.stage2 = f.heatStages > 1 || f.coolStages > 1;
    c.economizer = f.economizer;
    c.occupancy = f.occupancy;
    c.free = f.free;
    c.fan = f.fanSpeeds > 0;
    c.fans << QStringLiteral("Off");
    const char* speeds[] = {"Low", "Medium", "High"};
    for (int i = 0; i < f.fanSpeeds && i < 3; ++i)
        c.fans << QLatin1String(speeds[i]);
    return c;
}

void EnableForMode(const WiringFlags& f, const QString& mode, TestControls& c)
{
    if (mode == QLatin1String("COOL")) {
        c.stage1 = f.coolStages > 0;
        c.stage2 = f.coolStages > 1;
        c.position = f.coolFloating || f.coolPwm;
    } else if (mode == QLatin1String("HEAT")) {
        c.stage1 = f.heatStages > 0;
        c.stage2 = f.heatStages > 1;
        c.position = f.heatFloating || f.heatPwm;
    } else {
        c.stage1 = c.stage2 = c.position = false;
    }
}

CUvTest::CUvTest(const ControllerData& controller, bool metric)
    : m_controller(controller), m_device(std::make_unique<pluginkit::CDeviceAccess>(controller))
{
    m_unitName = pluginkit::ProjectTemperatureUnit(metric);
    values.spaceUnit = values.dischargeUnit = m_unitName;
}

CUvTest::~CUvTest() = default;

void CUvTest::Open()
{
    ReadOutputAssignments();
    flags = FlagsOf(terminals);
    controls = ControlsOf(flags);
    values.mode = controls.modes.isEmpty() ? QString() : controls.modes.last();
    values.fan = controls.fans.last();
    Refresh();
    manualMode = pluginkit::ReadManualMode(*m_device).value_or(false);
}

bool CUvTest::ReadOutputAssignments()
{
    const std::optional<pluginkit::CConfigImage> io = m_device->ReadFileVariable(QStringLiteral("nciIoSelect"));
    if (!io)
        return false; // no output control applies
    for (int i = 0; i < 8; ++i)
        terminals[std::size_t(i)] = io->EnumName(QStringLiteral("T%1").arg(i + 1));
    return true;
}

bool CUvTest::ReadManualValues()
{
    const std::optional<pluginkit::CConfigImage> manual = m_device->FetchImage(QStringLiteral("nviManValue"));
    if (!manual)
        return false;
    UvTestValues& v = values;
    v.heatCoolPosition = manual->Byte(QStringLiteral("sbManHeatCoolPosS0"));
    v.econPosition = manual->Byte(QStringLiteral("sbManEconPosS0"));
    v.stage1 = manual->BitsEnumName(QStringLiteral("HeatCoolStage1"));
    v.stage2 = manual->BitsEnumName(QStringLiteral("HeatCoolStage2"));
    v.mode = manual->BitsEnumName(QStringLiteral("HeatCoolMode")) == QLatin1String("ON") ? QStringLiteral("HEAT")
                                                                                         : QStringLiteral("COOL");
    v.fan = manual->EnumName(QStringLiteral("FanOut"));
    v.auxEcon = manual->BitsEnumName(QStringLiteral("AuxEconOut"));
    v.occupancy = manual->BitsEnumName(QStringLiteral("OccStatusOut"));
    v.free = manual->BitsEnumName(QStringLiteral("Free1Out"));
    return true;
}

float CUvTest::FromFahrenheit(float value) const
{
    return pluginkit::FromFahrenheit(value, m_unitName);
}

void CUvTest::ShowSensorValue(float value, const char* field, QString& text, QString& unit)
{
    float low = 0, high = 0;
    // Without the catalogue's record both limits are 0.
    if (const std::optional<NVFieldDetails> f =
            pluginkit::CatalogueField(m_controller.Controller_Type, QStringLiteral("nvoData2"), QLatin1String(field))) {
        low = FromFahrenheit(f->LowLimit);
        high = FromFahrenheit(f->HighLimit);
    }
    if (value < low || value > high) {
        text = QStringLiteral("Invalid");
        unit = QStringLiteral(" ");
    } else {
        text = QString::asprintf("%0.2f", double(value));
        unit = m_unitName;
    }
}

std::optional<QByteArray> CUvTest::Fetch(const char* nv)
{
    return m_device->FetchNV(QLatin1String(nv));
}

void CUvTest::Refresh()
{
    ReadManualValues();
    if (const std::optional<QByteArray> data1 = Fetch("nvoData1")) {
        static const char* const kStatus[] = {"ST_OFF", "ST_LOW", "ST_MED", "ST_HIGH", "ST_ON"};
        const int status = Byte(*data1, 9);
        if (status <= 4)
            values.fanStatus = QLatin1String(kStatus[status]);
        else if (status == 255)
            values.fanStatus = QStringLiteral("ST_NUL");
    } else {
        values.fanStatus.clear(); // nothing stale when the device does not answer
    }
    const std::optional<QByteArray> data2 = Fetch("nvoData2");
    if (!data2) {
        values.space = values.discharge = 0;
        values.spaceText = values.dischargeText = QStringLiteral("Invalid");
        values.spaceUnit = values.dischargeUnit = QStringLiteral(" ");
        return;
    }
    // Signed, in 1/128 °F: a reading below zero is not one of 256 °F or more.
    const auto word = [&](int at) { return std::int16_t((Byte(*data2, at) << 8) | Byte(*data2, at + 1)); };
    float space = FromFahrenheit(float(word(3)) * 0.0078125f);
    float discharge = FromFahrenheit(float(word(5)) * 0.0078125f);
    space = QString::asprintf("%.2f", double(space)).toFloat();
    discharge = QString::asprintf("%.2f", double(discharge)).toFloat();
    ShowSensorValue(space, "siSpaceTempS7", values.spaceText, values.spaceUnit);
    ShowSensorValue(discharge, "siDischargeTempS7", values.dischargeText, values.dischargeUnit);
    values.space = values.spaceText == QLatin1String("Invalid") ? 0 : space;
    values.discharge = values.dischargeText == QLatin1String("Invalid") ? 0 : discharge;
}

void CUvTest::Set()
{
    if (!manualMode) {
        SetManualMode(true);
        manualMode = true;
    }
    std::optional<pluginkit::CConfigImage> manual = m_device->FetchImage(QStringLiteral("nviManValue"));
    if (!manual)
        return;
    const UvTestValues& v = values;
    manual->SetByte(QStringLiteral("sbManHeatCoolPosS0"), std::uint8_t(v.heatCoolPosition));
    manual->SetByte(QStringLiteral("sbManEconPosS0"), std::uint8_t(v.econPosition));
    // A key the field's enumeration lacks leaves that field as it was.
    manual->SetBitsEnumName(QStringLiteral("HeatCoolStage1"), v.stage1);
    manual->SetBitsEnumName(QStringLiteral("HeatCoolStage2"), v.stage2);
    if (v.mode == QLatin1String("HEAT"))
        manual->SetBitsEnumName(QStringLiteral("HeatCoolMode"), QStringLiteral("ON"));
    else if (v.mode == QLatin1String("COOL"))
        manual->SetBitsEnumName(QStringLiteral("HeatCoolMode"), QStringLiteral("OFF"));
    manual->SetEnumName(QStringLiteral("FanOut"), v.fan);
    manual->SetBitsEnumName(QStringLiteral("AuxEconOut"), v.auxEcon);
    manual->SetBitsEnumName(QStringLiteral("OccStatusOut"), v.occupancy);
    manual->SetBitsEnumName(QStringLiteral("Free1Out"), v.free);
    m_device->UpdateNVOrTell(*manual, QLatin1String(kUvFetchSelectorFailed), QLatin1String(kUvUpdateFailed));
}

void CUvTest::SetManualMode(bool on)
{
    pluginkit::WriteManualMode(*m_device, on, kManualWaitMs);
}

bool CUvTest::SetInUse(int number)
{
    const QByteArray value(1, char((number >> 8) & 0xFF));
    return m_device->UpdateNV(QStringLiteral("nviInUse"), value + QByteArray(1, char(number & 0xFF)));
}

void CUvTest::Close(const std::function<bool(const QString&)>& askYesNo)
{
    if (!manualMode || !askYesNo(QLatin1String(kUvManualQuestion)))
        return;
    SetManualMode(false);
    // Another tool's lock is left as it is.
    const std::optional<pluginkit::CConfigImage> inUse = m_device->FetchImage(QStringLiteral("nviInUse"));
    if (inUse && inUse->Word(QStringLiteral("InUseNumber")) == 0)
        SetInUse(0);
}

} // namespace ventrix
