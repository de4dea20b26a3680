#include "RioKeys.h"

namespace remoteio {

const QStringList& ResistiveTypes()
{
    static const QStringList items{"UNUSED_RAI",            "DISCHARGE_TEMP_PT3000", "OUTDOOR_TEMP_PT3000",
                                   "RETURN_TEMP_PT3000",    "DISCHARGE_TEMP_20KNTC", "RETURN_TEMP_20KNTC",
                                   "SPACE_TEMP_K2450"};
    return items;
}

const QStringList& VoltageTypes()
{
    static const QStringList items = [] {
        QStringList list{"UNUSED_VAI",           "RTN_HUM_S4420C_AI", "RETURN_ENTHALPY_AI", "OD_HUM_S4420C_AI",
                         "OUTDOOR_ENTHALPY_AI",  "FIL_ST_PRESS_DIFF_AI", "SPACE_CO2_AI",    "MONITOR_SENSOR1_AI",
                         "RTN_HUM_S4420B_AI",    "OD_HUM_S4420B_AI"};
        list.sort();
        return list;
    }();
    return items;
}

const QStringList& DigitalStates()
{
    static const QStringList items{"UNUSED_DI", "ACTIVE_SHORT", "ACTIVE_OPEN"};
    return items;
}

const QStringList& DigitalModes()
{
    static const QStringList items{"MOMENTARY", "MAINTAINED"};
    return items;
}

std::uint8_t VoltageInputUnitCode(const QString& type)
{
    static const struct {
        const char* type;
        std::uint8_t unit;
    } units[] = {
        {"RTN_HUM_S4420C_AI", 98},   {"OD_HUM_S4420C_AI", 98},     {"RTN_HUM_S4420B_AI", 98},
        {"OD_HUM_S4420B_AI", 98},    {"RETURN_ENTHALPY_AI", 2},    {"OUTDOOR_ENTHALPY_AI", 2},
        {"MONITOR_SENSOR1_AI", 5},   {"SPACE_CO2_AI", 96},         {"FIL_ST_PRESS_DIFF_AI", 53},
    };
    for (const auto& u : units)
        if (type == QLatin1String(u.type))
            return u.unit;
    return kNoUnit;
}

bool IsUnusedInput(const QString& type)
{
    return type.isEmpty() || type == QLatin1String(kUnusedRai) || type == QLatin1String(kUnusedVai) ||
           type == QLatin1String(kUnusedDi);
}

int FindByPrefix(const QStringList& items, const QString& text)
{
    // A stored value the catalogue cannot name selects nothing (and is stored again as it was).
    if (text.isEmpty())
        return -1;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].startsWith(text, Qt::CaseInsensitive))
            return int(i);
    return -1;
}

} // namespace remoteio
