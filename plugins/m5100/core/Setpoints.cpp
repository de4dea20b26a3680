#include "Setpoints.h"

#include "CConfigImage.h"
#include "CImageSet.h"
#include "M5100Strings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace m5100 {

namespace {

constexpr float kToCelsius = 0.5555556f;
constexpr float kToFahrenheit = 1.8f;

const QString kConfig = QStringLiteral("nciConfig");
const QString kSetpoints = QStringLiteral("nciSetpoints");

// The nine dead-band entries, shared by the TOD offset and inter-stage lists.
const std::vector<int> kMetricDeadBand{IDS_C1_1, IDS_C1_7, IDS_C2_2, IDS_C2_8, IDS_C3_3,
                                       IDS_C3_9, IDS_C4_4, IDS_C5_0, IDS_C5_6};
const std::vector<int> kBritishDeadBand{IDS_2, IDS_3, IDS_4, IDS_5, IDS_6, IDS_7, IDS_8, IDS_9, IDS_10};

std::vector<int> Joined(std::initializer_list<int> head, const std::vector<int>& middle, std::initializer_list<int> tail)
{
    std::vector<int> ids(head);
    ids.insert(ids.end(), middle.begin(), middle.end());
    ids.insert(ids.end(), tail);
    return ids;
}

std::vector<int> TodEntries(bool metric)
{
    return metric ? Joined({IDS_C0_0, IDS_C0_6}, kMetricDeadBand, {IDS_C6_1, IDS_C6_7, IDS_C7_2, IDS_C7_8, IDS_C8_3})
                  : Joined({IDS_0, IDS_1}, kBritishDeadBand, {IDS_11, IDS_12, IDS_13, IDS_14, IDS_15});
}

// The list text of an offset: within the range in the format, else empty.
QString OffsetText(float value, float low, float high, bool whole, const char* format = "%0.1f")
{
    if (value < low || value > high)
        return {};
    return whole ? QString::number(int(value)) : QString::asprintf(format, double(value));
}

float Number(const QString& text)
{
    return float(std::atof(text.toLatin1().constData()));
}

float Hundredths(std::uint16_t count)
{
    return float(count) * 0.01f;
}

// Stored to the nearest hundredth of a degree: 21.3 is 2130, not one hundredth low.
std::uint16_t ToHundredths(float value)
{
    const long count = std::lround(double(value) * 100.0);
    return std::uint16_t(std::clamp(count, 0L, 65535L));
}

} // namespace

std::vector<int> ListEntries(SetpointList list, bool metric)
{
    switch (list) {
    case SetpointList::Bypass:
        return {IDS_BYPASS_60, IDS_BYPASS_180, IDS_BYPASS_480, IDS_BYPASS_720};
    case SetpointList::DeadBand:
        return metric ? kMetricDeadBand : kBritishDeadBand;
    case SetpointList::TodOffset:
        return TodEntries(metric);
    case SetpointList::InterStage: {
        std::vector<int> ids = TodEntries(metric);
        ids.resize(13);
        return ids;
    }
    case SetpointList::SensorOffset:
        return metric ? std::vector<int>{IDS_M1_67, IDS_M1_11, IDS_M0_56, IDS_P0_00, IDS_P0_56, IDS_P1_11, IDS_P1_67}
                      : std::vector<int>{IDS_M3, IDS_M2, IDS_M1, IDS_0, IDS_1, IDS_2, IDS_3};
    case SetpointList::DlcBump:
        return metric ? std::vector<int>{IDS_0, IDS_1, IDS_2, IDS_3, IDS_4, IDS_5, IDS_6, IDS_7, IDS_8, IDS_9, IDS_10}
                      : std::vector<int>{IDS_C0_0, IDS_F1_8, IDS_F3_6, IDS_F5_4, IDS_C7_2, IDS_F9_0, IDS_F10_8,
                                         IDS_F12_6, IDS_F14_4, IDS_F16_2, IDS_F18_0};
    }
    return {};
}

SetpointRange SetpointLimits(bool metric)
{
    return metric ? SetpointRange{10, 35} : SetpointRange{50, 95};
}

float RoundToTenth(float value)
{
    int n = int(value * 100);
    const int d = n % 10;
    n = d > 5 ? n + 10 - d : n - d;
    return float(n / 10) * 0.1f;
}

int RoundOffset(float value)
{
    const float fraction = value - std::trunc(value);
    return int(fraction > 0.5f ? std::ceil(value) : std::floor(value));
}

int SensorOffsetDegrees(int code)
{
    return code >= 4 && code <= 6 ? 3 - code : code >= 0 && code <= 3 ? code : 0;
}

int SensorOffsetCode(int degrees)
{
    degrees = std::clamp(degrees, -3, 3);
    return degrees < 0 ? 3 - degrees : degrees;
}

void Setpoints::Read(pluginkit::CImageSet& images, bool metric)
{
    const pluginkit::CConfigImage& setpoints = images.Image(kSetpoints);
    heatOcc = Hundredths(setpoints.Word(QStringLiteral("occupied_heat")));
    coolOcc = Hundredths(setpoints.Word(QStringLiteral("occupied_cool")));
    heatUnocc = Hundredths(setpoints.Word(QStringLiteral("unoccupied_heat")));
    coolUnocc = Hundredths(setpoints.Word(QStringLiteral("unoccupied_cool")));
    maxHeat = Hundredths(images.Image(QStringLiteral("nciUpSPHeat")).Word(QStringLiteral("nciUpSPHeat")));
    minCool = Hundredths(images.Image(QStringLiteral("nciLrSPCool")).Word(QStringLiteral("nciLrSPCool")));
    stored.bypass = images.Image(QStringLiteral("nciBypassTime")).Word(QStringLiteral("nciBypassTime"));
    bypassTime = QString::number(stored.bypass);

    const pluginkit::CConfigImage& config = images.Image(kConfig);
    stored.dlcBump = config.Byte(QStringLiteral("sbDlcBumpTempS2"));
    stored.todOffset = config.Bits(QStringLiteral("TODOffset"));
    stored.deadBand = config.Bits(QStringLiteral("DeadBand"));
    stored.interStage = config.Bits(QStringLiteral("InterStgDeadBand"));
    stored.sensorCode = config.Bits(QStringLiteral("SensorOffsetCal"));
    minOnTime = config.Bits(QStringLiteral("MinOnTime"));
    minHeatOffTime = config.Bits(QStringLiteral("MinHeatOffTime"));
    minCompOffTime = config.Bits(QStringLiteral("MinCompOffTime"));

    float dlc = float(stored.dlcBump) * 0.25f;
    float tod = stored.todOffset, dead = stored.deadBand, inter = stored.interStage;
    float sensor = float(SensorOffsetDegrees(stored.sensorCode));
    if (metric) {
        tod *= kToCelsius;
        dead *= kToCelsius;
        inter *= kToCelsius;
        sensor *= kToCelsius;
    } else {
        for (float* value : {&heatOcc, &heatUnocc, &coolOcc, &coolUnocc, &maxHeat, &minCool})
            *value = *value * kToFahrenheit + 32;
        dlc *= kToFahrenheit;
    }
    for (float* value : {&heatOcc, &heatUnocc, &coolOcc, &coolUnocc, &maxHeat, &minCool})
        *value = RoundToTenth(*value);

    deadBand = metric ? OffsetText(dead, 1.1f, 5.6f, false) : OffsetText(dead, 2, 10, true);
    interStage = metric ? OffsetText(inter, 0, 6.7f, false) : OffsetText(inter, 0, 12, true);
    todOffset = metric ? OffsetText(tod, 0, 8.4f, false) : OffsetText(tod, 0, 15, true);
    sensorOffset = metric ? OffsetText(sensor, -3, 1.7f, false, "%0.2f") : OffsetText(sensor, -3, 3, true);
    dlcBump = metric ? OffsetText(dlc, 0, 10, true) : OffsetText(dlc, 0, 18, false);
    stored.dlcText = dlcBump;
    stored.deadBandText = deadBand;
    stored.sensorText = sensorOffset;
    stored.interStageText = interStage;
    stored.todText = todOffset;
}

bool Setpoints::Write(pluginkit::CImageSet& images, bool metric) const
{
    float heat[] = {heatOcc, heatUnocc, coolOcc, coolUnocc, maxHeat, minCool};
    float dlc = Number(dlcBump);
    float dead = Number(deadBand), inter = Number(interStage), tod = Number(todOffset), sensor = Number(sensorOffset);
    int deadF, interF, todF, sensorF;
    if (metric) {
        deadF = RoundOffset(dead * kToFahrenheit);
        interF = RoundOffset(inter * kToFahrenheit);
        todF = RoundOffset(tod * kToFahrenheit);
        const int magnitude = RoundOffset(std::fabs(sensor * kToFahrenheit));
        sensorF = sensor < 0 ? -magnitude : magnitude;
    } else {
        for (float& value : heat)
            value = (value - 32) * kToCelsius;
        dlc *= kToCelsius;
        deadF = int(dead);
        interF = int(inter);
        todF = int(tod);
        sensorF = int(sensor);
    }

    std::uint16_t bypass = stored.bypass;
    const int bypassIds[] = {IDS_BYPASS_60, IDS_BYPASS_180, IDS_BYPASS_480, IDS_BYPASS_720};
    const std::uint16_t minutes[] = {60, 180, 480, 720};
    for (int i = 0; i < 4; ++i)
        if (MatchesStringId(bypassTime, bypassIds[i]))
            bypass = minutes[i];

    bool ok = images.Image(QStringLiteral("nciBypassTime")).SetWord(QStringLiteral("nciBypassTime"), bypass);
    ok = images.Image(QStringLiteral("nciUpSPHeat")).SetWord(QStringLiteral("nciUpSPHeat"), ToHundredths(heat[4])) && ok;
    ok = images.Image(QStringLiteral("nciLrSPCool")).SetWord(QStringLiteral("nciLrSPCool"), ToHundredths(heat[5])) && ok;

    pluginkit::CConfigImage& config = images.Image(kConfig);
    const auto unchanged = [](const QString& text, const QString& shown) { return text == shown; };
    ok = config.SetByte(QStringLiteral("sbDlcBumpTempS2"),
                        unchanged(dlcBump, stored.dlcText) ? stored.dlcBump : std::uint8_t(int(dlc * 4))) &&
         ok;
    ok = config.SetBits(QStringLiteral("TODOffset"), unchanged(todOffset, stored.todText) ? stored.todOffset : short(todF)) &&
         ok;
    ok = config.SetBits(QStringLiteral("DeadBand"),
                        unchanged(deadBand, stored.deadBandText) ? stored.deadBand : short(deadF)) &&
         ok;
    ok = config.SetBits(QStringLiteral("InterStgDeadBand"),
                        unchanged(interStage, stored.interStageText) ? stored.interStage : short(interF)) &&
         ok;
    ok = config.SetBits(QStringLiteral("MinOnTime"), short(minOnTime)) && ok;
    ok = config.SetBits(QStringLiteral("MinHeatOffTime"), short(minHeatOffTime)) && ok;
    ok = config.SetBits(QStringLiteral("SensorOffsetCal"), unchanged(sensorOffset, stored.sensorText)
                                                                ? stored.sensorCode
                                                                : short(SensorOffsetCode(sensorF))) &&
         ok;
    ok = config.SetBits(QStringLiteral("MinCompOffTime"), short(minCompOffTime)) && ok;

    pluginkit::CConfigImage& setpoints = images.Image(kSetpoints);
    ok = setpoints.SetWord(QStringLiteral("occupied_heat"), ToHundredths(heat[0])) && ok;
    ok = setpoints.SetWord(QStringLiteral("occupied_cool"), ToHundredths(heat[2])) && ok;
    ok = setpoints.SetWord(QStringLiteral("unoccupied_heat"), ToHundredths(heat[1])) && ok;
    ok = setpoints.SetWord(QStringLiteral("unoccupied_cool"), ToHundredths(heat[3])) && ok;
    return ok;
}

std::optional<OrderFault> CheckOrder(const Setpoints& v)
{
    if (!(v.heatUnocc < v.heatOcc))
        return OrderFault{IDS_HEAT_UNOCC_NOT_LESS, SetpointField::HeatUnocc};
    if (!(v.heatOcc < v.coolOcc))
        return OrderFault{IDS_HEAT_OCC_NOT_LESS, SetpointField::HeatOcc};
    if (!(v.coolOcc < v.coolUnocc))
        return OrderFault{IDS_COOL_OCC_NOT_LESS, SetpointField::CoolOcc};
    return std::nullopt;
}

} // namespace m5100
