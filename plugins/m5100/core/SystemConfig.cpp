#include "SystemConfig.h"

#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CatalogueFields.h"
#include "M5100Strings.h"

namespace m5100 {

namespace {

struct SensorEntry {
    int stringId;
    int value;
    const char* name;
};
constexpr SensorEntry kSensors[] = {{IDS_LOCAL_SENSOR, 0, "SEN_LOCAL"},
                                    {IDS_REMOTE_SENSOR, 1, "SEN_REMOTE"},
                                    {IDS_AVERAGING_SENSOR, 2, "SEN_AVERAGE"},
                                    {IDS_NETWORK_SENSOR, 15, "SEN_UNUSED"}};

const QString kHeatCph[] = {QStringLiteral("HeatCph1"), QStringLiteral("HeatCph2"), QStringLiteral("HeatCph3")};
const QString kCoolCph[] = {QStringLiteral("CoolCph1"), QStringLiteral("CoolCph2"), QStringLiteral("CoolCph3")};

int Choice(const pluginkit::CConfigImage& config, const char* field, int buttons)
{
    const int value = config.Bits(QLatin1String(field));
    return value >= 0 && value < buttons ? value : -1;
}

bool WriteChoice(pluginkit::CConfigImage& config, const char* field, int index)
{
    return index < 0 || config.SetBits(QLatin1String(field), short(index));
}

bool WriteCheck(pluginkit::CConfigImage& config, const char* field, int checked)
{
    return config.SetBits(QLatin1String(field), checked ? 1 : 0);
}

} // namespace

std::vector<int> SensorEntries()
{
    return {IDS_LOCAL_SENSOR, IDS_REMOTE_SENSOR, IDS_AVERAGING_SENSOR, IDS_NETWORK_SENSOR};
}
std::vector<int> HeatStageEntries()
{
    return {IDS_NO_HEATING, IDS_ONE_STAGE, IDS_TWO_STAGE, IDS_THREE_STAGE};
}
std::vector<int> CoolStageEntries()
{
    return {IDS_NO_COOLING, IDS_ONE_STAGE, IDS_TWO_STAGE, IDS_THREE_STAGE};
}
std::vector<int> HeatCycleEntries()
{
    return {IDS_3, IDS_4, IDS_6, IDS_8, IDS_9};
}
std::vector<int> CoolCycleEntries()
{
    return {IDS_3, IDS_4};
}

QString SensorText(int value)
{
    for (const SensorEntry& entry : kSensors)
        if (entry.value == value)
            return LoadString(entry.stringId);
    return {};
}

QString SensorEnumName(const QString& text)
{
    for (const SensorEntry& entry : kSensors)
        if (MatchesStringId(text, entry.stringId))
            return QLatin1String(entry.name);
    return {};
}

bool IsNetworkSensor(const QString& text)
{
    return MatchesStringId(text, IDS_NETWORK_SENSOR);
}

int StageCount(const QString& text, bool heat)
{
    const std::vector<int> entries = heat ? HeatStageEntries() : CoolStageEntries();
    for (int i = 0; i < int(entries.size()); ++i)
        if (MatchesStringId(text, entries[std::size_t(i)]))
            return i;
    return -1;
}

void SystemConfig::Read(const pluginkit::CConfigImage& config)
{
    sensorMode = SensorText(config.Bits(QStringLiteral("TempSensor")));
    heatStages = config.Bits(QStringLiteral("NrHeatStages"));
    coolStages = config.Bits(QStringLiteral("NrCoolStages"));
    for (int i = 0; i < 3; ++i) {
        heatCph[std::size_t(i)] = QString::number(config.Bits(kHeatCph[i]));
        coolCph[std::size_t(i)] = QString::number(config.Bits(kCoolCph[i]));
    }
    obMode = Choice(config, "OBMode", 2);
    factoryDefaults = config.Bits(QStringLiteral("SetFactDefault")) ? 1 : 0;
    ductTemp = config.Bits(QStringLiteral("DuctTempEnable")) ? 1 : 0;
    overridePriority = Choice(config, "OverridePriority", 2);
    fanOnHeat = config.Bits(QStringLiteral("FanOnHeat")) ? 1 : 0;
    fanRunOnHeat = config.Bits(QStringLiteral("FanRunonHeat")) ? 1 : 0;
    fanRunOnCool = config.Bits(QStringLiteral("FanRunonCool")) ? 1 : 0;
    auxContactor = Choice(config, "AuxContactorMode", 2);
    fanMode = Choice(config, "FanMode", 3);
}

bool SystemConfig::Write(pluginkit::CConfigImage& config) const
{
    bool ok = true;
    const QString sensor = SensorEnumName(sensorMode);
    if (!sensor.isEmpty())
        ok = config.SetBitsEnumName(QStringLiteral("TempSensor"), sensor);
    ok = WriteChoice(config, "FanMode", fanMode) && ok;
    ok = WriteCheck(config, "FanOnHeat", fanOnHeat) && ok;
    ok = WriteCheck(config, "FanRunonHeat", fanRunOnHeat) && ok;
    ok = WriteCheck(config, "FanRunonCool", fanRunOnCool) && ok;
    ok = config.SetBits(QStringLiteral("NrHeatStages"), short(heatStages)) && ok;
    ok = config.SetBits(QStringLiteral("NrCoolStages"), short(coolStages)) && ok;
    for (int i = 0; i < 3; ++i) {
        ok = config.SetBits(kHeatCph[i], short(heatCph[std::size_t(i)].toInt())) && ok;
        ok = config.SetBits(kCoolCph[i], short(coolCph[std::size_t(i)].toInt())) && ok;
    }
    ok = WriteChoice(config, "AuxContactorMode", auxContactor) && ok;
    ok = WriteChoice(config, "OBMode", obMode) && ok;
    ok = WriteCheck(config, "SetFactDefault", factoryDefaults) && ok;
    ok = WriteCheck(config, "DuctTempEnable", ductTemp) && ok;
    ok = WriteChoice(config, "OverridePriority", overridePriority) && ok;
    return ok;
}

void SystemConfig::ApplyStageRule(bool heat)
{
    const int stages = heat ? heatStages : coolStages;
    std::array<QString, 3>& cph = heat ? heatCph : coolCph;
    for (int stage = 0; stage < 3; ++stage)
        if (!StageEnabled(stages, stage))
            cph[std::size_t(stage)] = LoadString(IDS_4);
}

bool IsSpaceTempBound(const ControllerData& controller)
{
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(controller.Controller_Type,
                                                                            QStringLiteral("nviSpaceTemp"));
    if (!nv || !m_pDLLProjDbsPtr)
        return false;
    NVBindDetails details{};
    return m_pDLLProjDbsPtr->IsNVBinded(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                        nv->NV_Index, 0, details) != 0;
}

} // namespace m5100
