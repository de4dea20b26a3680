#include "AhTest.h"

#include "AhNVs.h"
#include "AhStrings.h"
#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "CatalogueRecords.h"
#include "EnumLists.h"
#include "ManualMode.h"
#include "MessageBox.h"
#include "SharedConfigStore.h"
#include "UnitValues.h"

namespace airhandler {

namespace {

constexpr int kManualWaitMs = 2000;
constexpr int kManualValueBytes = 5;

bool Present(const Terminals& t, std::initializer_list<const char*> keys)
{
    for (const QString& terminal : t)
        for (const char* key : keys)
            if (terminal == QLatin1String(key))
                return true;
    return false;
}

bool Present(const Terminals& t, const QString& key)
{
    return std::find(t.begin(), t.end(), key) != t.end();
}

int Byte(const QByteArray& b, int at)
{
    return at < b.size() ? std::uint8_t(b.at(at)) : 0;
}

QString Numbered(const char* format, int n)
{
    return QString::asprintf(format, n);
}

} // namespace

TestOutputEnables OutputEnablesOf(const Terminals& t)
{
    TestOutputEnables e;
    const bool heating = Present(t, {"Heat1", "Heat2", "Heat3", "Heat4", "HeatOpen", "HeatCool1", "HeatCool2",
                                     "HeatCool3", "HeatCool4", "HeatPwm", "HeatAO", "HeatPwmRev", "HeatAORev"});
    const bool cooling = Present(t, {"Cool1", "Cool2", "Cool3", "Cool4", "CoolOpen", "HeatCool1", "HeatCool2",
                                     "HeatCool3", "HeatCool4", "CoolPwm", "CoolAO", "CoolPwmRev", "CoolAORev",
                                     "EconPackaged"});
    if (heating)
        e.modes << LoadString(IDS_MODE_HEAT);
    if (cooling)
        e.modes << LoadString(IDS_MODE_COOL);
    e.econPosition = Present(t, {"EconPwm", "EconAO", "EconOpen", "EconPwmRev", "EconAORev"});
    e.auxEcon = Present(t, {"AuxEcon"});
    e.occupancy = Present(t, {"OccStatus"});
    e.free1 = Present(t, {"Free1", "Free1Dehumidify", "Free1Rev"});
    e.free2 = Present(t, {"Free2", "Free2Rev"});
    return e;
}

TestStageEnables StageEnablesOf(const Terminals& t, bool heatPump, const QString& mode)
{
    TestStageEnables e;
    if (mode == LoadString(IDS_MODE_HEAT)) {
        for (int n = 1; n <= 4; ++n) {
            const bool heatCool = Present(t, Numbered("HeatCool%d", n));
            const bool heat = Present(t, Numbered("Heat%d", n));
            e.stage[size_t(n - 1)] = heatPump ? heatCool : heat || heatCool;
            e.auxHeat[size_t(n - 1)] = heatPump && heat;
        }
        e.position = Present(t, {"HeatPwm", "HeatOpen", "HeatAO", "HeatPwmRev", "HeatAORev"});
    } else if (mode == LoadString(IDS_MODE_COOL)) {
        for (int n = 1; n <= 4; ++n)
            e.stage[size_t(n - 1)] = Present(t, Numbered("Cool%d", n)) || Present(t, Numbered("HeatCool%d", n));
        e.position = Present(t, {"CoolPwm", "CoolOpen", "CoolAO", "CoolPwmRev", "CoolAORev"});
    }
    return e;
}

CAhTest::CAhTest(CAhContext& context)
    : m_context(context), m_device(std::make_unique<pluginkit::CDeviceAccess>(context.m_CurrentController))
{
    m_unitName = pluginkit::ProjectTemperatureUnit(context.Metric());
    values.spaceUnit = values.dischargeUnit = m_unitName;
}

CAhTest::~CAhTest() = default;

void CAhTest::Open()
{
    BuildOutputEnumLists(m_context.EnumTable);
    ReadOutputAssignment();
    UpdateOutputEnables();
    UpdateStageEnables();
    ReadValues();
    const std::optional<bool> manual = pluginkit::ReadManualMode(*m_device);
    if (!manual)
        platform::MessageBox(QLatin1String(kManualModeUnread), platform::MB_OK);
    manualMode = manual.value_or(false);
}

void CAhTest::ReadOutputAssignment()
{
    const ControllerData& c = m_context.m_CurrentController;
    unsigned char model = 0;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->ReadControllerModelTypeFromProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, model);
    const bool analogModel = model == 3;
    const pluginkit::CConfigImage io = pluginkit::CConfigImage::NV(c, QLatin1String(nv::IoSelect));
    for (int n = 1; n <= 8; ++n) {
        const QString text = io.FieldText(Numbered("DigitalOut%dSelect", n), m_context.EnumTable,
                                          "D_OUTPUT_SEL", false);
        terminals[size_t(n - 1)] = analogModel && n >= 6 ? ToAnalogOutputName(text) : ToDigitalOutputName(text);
    }
    m_context.Shared.DigitalOutText = terminals;
    heatPump = io.FieldText(QStringLiteral("HeatPump"), m_context.EnumTable, "HT_PUMP",
                            true) == LoadString(IDS_HEAT_PUMP);
}

void CAhTest::UpdateOutputEnables()
{
    outputs = OutputEnablesOf(terminals);
    values.mode = outputs.modes.isEmpty() ? QString() : outputs.modes.first();
}

void CAhTest::UpdateStageEnables()
{
    stages = StageEnablesOf(terminals, heatPump, values.mode);
}

std::optional<QByteArray> CAhTest::Fetch(const char* nv)
{
    return m_device->FetchNV(QLatin1String(nv));
}

float CAhTest::FromFahrenheit(float value) const
{
    return pluginkit::FromFahrenheit(value, m_unitName);
}

void CAhTest::ShowTemperature(float value, const char* field, float& shown, QString& text, QString& unit)
{
    float low = 0, high = 0;
    if (const std::optional<NVFieldDetails> f = pluginkit::CatalogueField(
            m_context.m_CurrentController.Controller_Type, QStringLiteral("nvoData2"), QLatin1String(field))) {
        low = FromFahrenheit(f->LowLimit);
        high = FromFahrenheit(f->HighLimit);
    }
    if (value < low || value > high) {
        shown = 0;
        text = QStringLiteral("Invalid");
        unit.clear();
    } else {
        shown = value;
        text = QString::asprintf("%0.2f", double(value));
        unit = m_unitName;
    }
}

void CAhTest::ReadValues()
{
    const std::optional<QByteArray> manual = Fetch("nviManValue");
    if (!manual) {
        platform::MessageBox(QLatin1String(kFetchDataFailed), platform::MB_OK);
        return;
    }
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
        m_context.m_CurrentController.Controller_Type, pluginkit::ImageKind::NV, QStringLiteral("nviManValue"), *manual);
    TestValues& v = values;
    v.heatCoolPosition = image.Byte(QStringLiteral("ManHeatCoolPosition"));
    v.econPosition = image.Byte(QStringLiteral("ManEconPos"));
    for (int n = 1; n <= 4; ++n) {
        v.stage[size_t(n - 1)] = image.BitsEnumName(Numbered("ManStage%dOn", n));
        v.auxHeat[size_t(n - 1)] = image.BitsEnumName(Numbered("ManAuxHeat%dOn", n));
    }
    v.fan = image.BitsEnumName(QStringLiteral("ManFanOut"));
    v.auxEcon = image.BitsEnumName(QStringLiteral("ManAuxEconOut"));
    v.occupancy = image.BitsEnumName(QStringLiteral("ManOccStatusOut"));
    v.free1 = image.BitsEnumName(QStringLiteral("ManFree1Out"));
    v.free2 = image.BitsEnumName(QStringLiteral("ManFree2Out"));

    if (const std::optional<QByteArray> data1 = Fetch("nvoData1")) {
        static const char* const kStatus[] = {"ST_OFF", "ST_LOW", "ST_MED", "ST_HIGH", "ST_ON"};
        const int status = Byte(*data1, 1);
        if (status <= 4)
            v.fanStatus = QLatin1String(kStatus[status]);
        else if (status == 255)
            v.fanStatus = QStringLiteral("ST_NUL");
    }
    const std::optional<QByteArray> fetched = Fetch("nvoData2");
    if (!fetched) {
        // Nothing stale or made up when the node does not report its temperatures.
        v.space = v.discharge = 0;
        v.spaceText = v.dischargeText = QStringLiteral("Invalid");
        v.spaceUnit.clear();
        v.dischargeUnit.clear();
        return;
    }
    const QByteArray& data2 = *fetched;
    const auto word = [&](int at) { return (Byte(data2, at) << 8) | Byte(data2, at + 1); };
    const float space = QString::asprintf("%.2f", double(FromFahrenheit(float(word(5)) / 128.0f))).toFloat();
    const float discharge = QString::asprintf("%.2f", double(FromFahrenheit(float(word(7)) / 128.0f))).toFloat();
    ShowTemperature(space, "SpaceTemp", v.space, v.spaceText, v.spaceUnit);
    ShowTemperature(discharge, "DischargeTemp", v.discharge, v.dischargeText, v.dischargeUnit);
}

void CAhTest::WriteManualValues()
{
    if (!manualMode)
        SetManualMode(true);
    const ControllerData& c = m_context.m_CurrentController;
    // A fresh image: nothing the node or the project held is sent back.
    pluginkit::CConfigImage image =
        pluginkit::CConfigImage::FromHex(c.Controller_Type, pluginkit::ImageKind::NV, QStringLiteral("nviManValue"), {});
    const TestValues& v = values;
    image.SetEnumName(QStringLiteral("FactoryTestOutput"), QStringLiteral("NormalOp"));
    image.SetByte(QStringLiteral("ManHeatCoolPosition"), std::uint8_t(v.heatCoolPosition));
    image.SetByte(QStringLiteral("ManEconPos"), std::uint8_t(v.econPosition));
    for (int n = 1; n <= 4; ++n) {
        image.SetBitsEnumName(Numbered("ManStage%dOn", n), v.stage[size_t(n - 1)]);
        image.SetBitsEnumName(Numbered("ManAuxHeat%dOn", n), v.auxHeat[size_t(n - 1)]);
    }
    image.SetBitsEnumName(QStringLiteral("ManFanOut"), v.fan);
    image.SetBitsEnumName(QStringLiteral("ManAuxEconOut"), v.auxEcon);
    image.SetBitsEnumName(QStringLiteral("ManOccStatusOut"), v.occupancy);
    image.SetBitsEnumName(QStringLiteral("ManFree1Out"), v.free1);
    image.SetBitsEnumName(QStringLiteral("ManFree2Out"), v.free2);
    image.SetBitsEnumName(QStringLiteral("ManHeat"),
                          v.mode == LoadString(IDS_MODE_HEAT) ? QStringLiteral("ON") : QStringLiteral("OFF"));
    m_device->UpdateNVOrTell(QStringLiteral("nviManValue"), image.Bytes().left(kManualValueBytes),
                             QStringLiteral("Failed in Fetch NV Selector"), QStringLiteral("Failed in Update NV"));
}

void CAhTest::SetManualMode(bool on)
{
    pluginkit::WriteManualMode(*m_device, on, kManualWaitMs);
    if (on)
        manualMode = true;
}

void CAhTest::Close(const std::function<bool(const QString&)>& askYesNo)
{
    if (manualMode && askYesNo(LoadString(IDS_MANUAL_TO_AUTO)))
        SetManualMode(false);
}

} // namespace airhandler
