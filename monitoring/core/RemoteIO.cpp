#include "RemoteIO.h"

#include "UnitView.h"

namespace monitoring {

namespace {
constexpr double kCommandStep = 0.005;
constexpr int kFirstFloatClose = 17;
} // namespace

int RioSensorUnit(const QString& sensorKind)
{
    static const struct {
        const char* kind;
        int unit;
    } kUnits[] = {{"RTN_HUM_S4420C_AI", 98}, {"OD_HUM_S4420C_AI", 98},   {"RTN_HUM_S4420B_AI", 98},
                  {"OD_HUM_S4420B_AI", 98},  {"RETURN_ENTHALPY_AI", 2}, {"OUTDOOR_ENTHALPY_AI", 2},
                  {"MONITOR_SENSOR1_AI", 5}, {"SPACE_CO2_AI", 96},      {"FIL_ST_PRESS_DIFF_AI", 53}};
    for (const auto& entry : kUnits)
        if (sensorKind == QLatin1String(entry.kind))
            return entry.unit;
    return pluginkit::UnitView::kNoUnit;
}

int RioCommandChannel(int selection)
{
    return selection <= 0 ? -1 : (selection - 1) % kRioOutputs;
}

bool RioOutputFetched(int selection)
{
    return selection != kRioUnused && RioCommandChannel(selection) >= 0;
}

RioOutputShown RioOutputText(int selection, int raw, const std::array<int, kRioOutputs>& selections,
                             const std::array<QString, kRioOutputs>& names)
{
    if (raw == kRioNoCommand)
        return {QStringLiteral("Invalid"), QString()};
    const double x = raw * kCommandStep;
    if (selection >= 1 && selection <= 8)
        return {x != 0 ? QStringLiteral("ON") : QStringLiteral("OFF"), QString()};
    if (selection >= 9 && selection <= 24)
        return {QString::asprintf("%.3f", x), QStringLiteral("%")};
    const int closing = RioCommandChannel(selection) + kFirstFloatClose;
    QString name;
    for (int j = 0; j < kRioOutputs; ++j)
        if (selections[size_t(j)] == closing) {
            name = names[size_t(j)];
            break;
        }
    return {QString::asprintf("%.3f%% (Float Close for \"%s\")", 100 - x, name.toLatin1().constData()), QString()};
}

} // namespace monitoring
