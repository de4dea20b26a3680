#include "SUGLOBAL.h"

namespace rotavel::SUGLOBAL {

namespace {

// Positions 0..35 hold power codes 5..40: the kW texts, the Hp texts of "DEMO", "230 V" and
// "500 V", and the Hp texts of "575 V".
constexpr const char* kKilowatt[36] = {
    "0.37 kW", "0.55 kW", "0.75 kW", "1.1 kW",  "1.5 kW",  "2.2 kW",  "3.0 kW",  "4.0 kW",  "5.5 kW",
    "7.5 kW",  "11 kW",   "15 kW",   "18.5 kW", "22 kW",   "30 kW",   "37 kW",   "45 kW",   "55 kW",
    "75 kW",   "90 kW",   "110 kW",  "132 kW",  "160 kW",  "200 kW",  "250 kW",  "315 kW",  "400 kW",
    "500 kW",  "630 kW",  "710 kW",  "800 kW",  "900 kW",  "1000 kW", "1100 kW", "1250 kW", "1500 kW"};
constexpr const char* kHorsepower[36] = {
    "0.5 Hp",  "0.75 Hp", "1.0 Hp",  "1.5 Hp",  "2.0 Hp",  "3.0 Hp",  "4.0 Hp",  "5.0 Hp",  "7.5 Hp",
    "10 Hp",   "15 Hp",   "20 Hp",   "25 Hp",   "30 Hp",   "40 Hp",   "50 Hp",   "60 Hp",   "75 Hp",
    "100 Hp",  "125 Hp",  "150 Hp",  "175 Hp",  "200 Hp",  "250 Hp",  "300 Hp",  "400 Hp",  "500 Hp",
    "600 Hp",  "700 Hp",  "800 Hp",  "900 Hp",  "1000 Hp", "1100 Hp", "1200 Hp", "1300 Hp", "1600 Hp"};
constexpr const char* kHorsepower575[36] = {
    "0.33 Hp", "0.5 Hp",  "0.75 Hp", "1.0 Hp",  "1.5 Hp",  "2.0 Hp",  "3.0 Hp",  "4.0 Hp",  "5.0 Hp",
    "7.5 Hp",  "10 Hp",   "15 Hp",   "20 Hp",   "25 Hp",   "30 Hp",   "40 Hp",   "50 Hp",   "60 Hp",
    "75 Hp",   "100 Hp",  "125 Hp",  "150 Hp",  "175 Hp",  "200 Hp",  "250 Hp",  "300 Hp",  "400 Hp",
    "500 Hp",  "600 Hp",  "700 Hp",  "800 Hp",  "850 Hp",  "900 Hp",  "1100 Hp", "1300 Hp", "1600 Hp"};

// Rating values by power code 0..44 for the voltage codes 0, 2, 4, 5 and 6.
constexpr std::int16_t kRatings[5][45] = {
    {0,    1,    1,    1,    1,    15,   20,   25,   35,   45,   65,   80,   100,  130,  180,
     240,  320,  420,  480,  600,  750,  900,  1100, 1500, 1800, 2100, 2700, 3250, 4100, 5100,
     5800, 7500, 8400, 9800, 10700, 11600, 12500, 13400, 14200, 15100, 16000, 16900, 17800, 26800, 32767},
    {0,    1,    1,    1,    1,    20,   36,   47,   56,   70,   100,  130,  160,  220,  300,
     430,  570,  700,  830,  1130, 1390, 1650, 2000, 2640, 3250, 4100, 5000, 5900, 7400, 9000,
     3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000},
    {0,    1,    1,    1,    1,    15,   20,   25,   35,   45,   65,   80,   100,  130,  180,
     240,  320,  420,  480,  600,  750,  900,  1100, 1500, 1800, 2100, 2700, 3250, 4100, 5100,
     6000, 7500, 8400, 10500, 12700, 13300, 14800, 16000, 16000, 18000, 22700, 23000, 23000, 23000, 23000},
    {0,    1,    1,    1,    1,    15,   20,   25,   30,   35,   50,   60,   80,   110,  150,
     210,  270,  340,  400,  520,  650,  770,  960,  1250, 1600, 1800, 2200, 2600, 3200, 4000,
     4800, 6000, 7000, 8800, 10200, 10700, 12000, 13000, 13000, 15300, 19500, 20000, 20000, 20000, 20000},
    {0,    1,    1,    1,    1,    15,   20,   25,   35,   45,   35,   45,   55,   75,   100,
     140,  190,  230,  260,  350,  420,  520,  620,  850,  1000, 1220, 1450, 1850, 2220, 2870,
     3250, 4000, 4900, 6200, 7000, 7800, 7800, 8800, 11000, 13000, 13000, 13000, 13000, 13000, 13000},
};
constexpr int kRatingRows[5] = {0, 2, 4, 5, 6};

} // namespace

std::array<QString, 5> VoltageEntriesFor(const QString& powerUnit)
{
    if (powerUnit == "kW")
        return {"DEMO", "230 V", "400 V", "500 V", "690 V"};
    if (powerUnit == "Hp")
        return {"DEMO", "230 V", "400 V", "500 V", "575 V"};
    return {};
}

void BuildPowerTable(ComboControl& powerCombo)
{
    auto& s = state();
    s.PowerTable = {};
    for (int p = 0; p < 36; ++p) {
        const QString code = QString::number(p + 5);
        s.PowerTable[0][size_t(p)] = {QString::fromLatin1(kHorsepower[p]), code};
        s.PowerTable[1][size_t(p)] = {QString::fromLatin1(kKilowatt[p]), code};
        s.PowerTable[2][size_t(p)] = {QString::fromLatin1(kHorsepower575[p]), code};
    }
    s.LastPowerIndex = 35;
    powerCombo.clear();
    for (int p = 0; p <= s.LastPowerIndex; ++p)
        powerCombo.addItem(s.PowerTable[1][size_t(p)][0]);
}

void BuildVoltageList(ComboControl& voltageCombo, ComboControl& powerCombo)
{
    auto& s = state();
    s.VoltageList = {};
    BuildPowerTable(powerCombo);
    s.VoltageList = VoltageEntriesFor(s.ProgramSettings.PowerUnit);
    voltageCombo.clear();
    for (const QString& entry : s.VoltageList)
        voltageCombo.addItem(entry);
}

void BuildDriveRatingTable()
{
    auto& table = state().DriveRatingTable;
    table = {};
    for (int r = 0; r < 5; ++r)
        for (int code = 0; code < 45; ++code)
            table[size_t(kRatingRows[r])][size_t(code)] = kRatings[r][code];
}

} // namespace rotavel::SUGLOBAL
