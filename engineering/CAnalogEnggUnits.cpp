#include "CAnalogEnggUnits.h"

#include "MessageBox.h"
#include "UnitStrings.h"

#include <cmath>
#include <iterator>

namespace {

enum UnitSystem : int { Metric = 1, British = 2, Both = 3 };

struct AnalogUnit {
    int16_t code;
    int16_t precision;
    int system;
    int group;
    int secondCode;
};

// Row order decides every first match and the order of every list handed out.
constexpr AnalogUnit kUnits[] = {
    {143, 2, Metric, 17, 105},  // DDK
    {144, 1, British, 17, 105}, // DDF
    {135, 0, Metric, 1, 42},    // m3/hr
    {85, 3, Metric, 1, 42},     // m3/sec
    {87, 0, Metric, 1, 42},     // L/s
    {145, 3, British, 1, 42},   // cfs
    {84, 0, British, 1, 42},    // cfm
    {136, 1, Metric, 1, 42},    // L/h
    {89, 1, British, 1, 42},    // gpm
    {74, 3, Metric, 2, 34},     // m/s
    {76, 3, British, 2, 34},    // ft/s
    {77, 0, British, 2, 13},    // ft/m
    {53, 1, Metric, 3, 30},     // Pa
    {54, 3, Metric, 3, 30},     // kPa
    {55, 3, Metric, 3, 30},     // Bar
    {56, 3, British, 3, 30},    // psi
    {58, 4, British, 3, 30},    // in. wc
    {62, 2, Metric, 4, 105},    // Deg C
    {64, 1, British, 4, 105},   // Deg F
    {16, 3, Metric, 5, 13},     // J
    {20, 0, British, 5, 13},    // BTU
    {19, 3, Metric, 5, 13},     // KWh
    {42, 3, Metric, 6, 13},     // kg/s
    {44, 1, Metric, 6, 13},     // kg/h
    {147, 3, British, 6, 13},   // lb/s
    {45, 2, British, 6, 13},    // lb/m
    {46, 1, British, 6, 13},    // lb/h
    {141, 3, Metric, 7, 13},    // cm2
    {0, 4, Metric, 7, 13},      // m2
    {142, 3, British, 7, 13},   // in2
    {1, 3, British, 7, 13},     // ft2
    {146, 3, Metric, 8, 13},    // cm
    {31, 3, Metric, 8, 13},     // m
    {32, 3, British, 8, 13},    // in
    {33, 3, British, 8, 13},    // ft
    {30, 3, Metric, 8, 13},     // mm
    {82, 3, Metric, 9, 13},     // L
    {79, 3, British, 9, 13},    // ft3
    {73, 1, Both, 10, 13},      // sec
    {72, 2, Both, 10, 13},      // min
    {80, 3, Metric, 9, 13},     // m3
    {71, 2, Both, 10, 13},      // hr
    {47, 3, Metric, 11, 13},    // W
    {50, 0, British, 11, 13},   // BTU/h
    {48, 3, Both, 11, 13},      // KW
    {5, 2, Both, 12, 13},       // V
    {124, 0, Both, 12, 13},     // mV
    {3, 4, Both, 13, 13},       // A
    {2, 1, Both, 13, 13},       // mA
    {93, 1, British, 15, 13},   // Deg F/hr
    {91, 1, Metric, 15, 13},    // Deg C/hr
    {148, 3, British, 16, 13},  // BTU/lb
    {125, 3, Metric, 16, 13},   // kJ/kg
    {96, 0, Both, 18, 13},      // ppm
    {27, 1, Both, 22, 13},      // Hz
    {130, 3, Both, 22, 13},     // MHz
    {37, 1, Metric, 23, 13},    // Lux
    {38, 1, British, 23, 13},   // fc
    {4, 0, Both, 14, 13},       // Ohm
    {123, 3, Both, 14, 13},     // MOhm
    {28, 3, Metric, 21, 0},     // G/kg
    {26, 1, Both, 20, 13},      // rpm
    {95, 4, Both, 50, 13},      // Unassigned
    {98, 3, Both, 19, 13},      // %
    {43, 2, Metric, 6, 13},     // kg/min
};

// British value = metric value x factor + offset. A unit's pair is the first row naming it on its side.
struct ConversionPair {
    int16_t metricCode;
    int16_t britishCode;
    float factor;
    float offset;
};

constexpr ConversionPair kPairs[] = {
    {62, 64, 1.8f, 32.0f},          // Deg C, Deg F
    {143, 144, 1.8f, 0.0f},         // DDK, DDF
    {91, 93, 1.8f, 0.0f},           // Deg C/hr, Deg F/hr
    {87, 84, 2.119f, 0.0f},         // L/s, cfm
    {136, 84, 0.0005886f, 0.0f},    // L/h, cfm
    {85, 84, 2118.9f, 0.0f},        // m3/sec, cfm
    {135, 84, 0.5886f, 0.0f},       // m3/hr, cfm
    {87, 145, 0.03531f, 0.0f},      // L/s, cfs
    {87, 89, 15.85f, 0.0f},         // L/s, gpm
    {74, 76, 3.281f, 0.0f},         // m/s, ft/s
    {74, 77, 196.8f, 0.0f},         // m/s, ft/m
    {44, 46, 2.2046f, 0.0f},        // kg/h, lb/h
    {42, 147, 2.2046f, 0.0f},       // kg/s, lb/s
    {43, 45, 2.2046f, 0.0f},        // kg/min, lb/m
    {80, 79, 35.31f, 0.0f},         // m3, ft3
    {82, 79, 0.03531f, 0.0f},       // L, ft3
    {47, 50, 3.4142f, 0.0f},        // W, BTU/h
    {37, 38, 0.0929f, 0.0f},        // Lux, fc
    {54, 58, 4.01f, 0.0f},          // kPa, in. wc
    {53, 56, 0.000145f, 0.0f},      // Pa, psi
    {55, 56, 14.5f, 0.0f},          // Bar, psi
    {16, 20, 0.000947f, 0.0f},      // J, BTU
    {19, 20, 3412.0f, 0.0f},        // KWh, BTU
    {0, 1, 10.764f, 0.0f},          // m2, ft2
    {141, 142, 0.155f, 0.0f},       // cm2, in2
    {31, 33, 3.281f, 0.0f},         // m, ft
    {30, 33, 0.003281f, 0.0f},      // mm, ft
    {146, 32, 0.3937f, 0.0f},       // cm, in
    {125, 148, 0.42995f, 7.6894f},  // kJ/kg, BTU/lb
};

// Within one system: to value = from value x factor. 129 (kHz) and 122 (kOhm) have no analog row.
struct ScaleRow {
    int16_t fromCode;
    int16_t toCode;
    float factor;
    bool native;
};

constexpr ScaleRow kScales[] = {
    {85, 87, 1000.0f, true},      {85, 135, 3600.0f, false},    {85, 136, 3600000.0f, false},
    {87, 135, 3.6f, true},        {87, 136, 3600.0f, true},     {135, 136, 1000.0f, false},
    {84, 89, 7.482f, false},      {145, 89, 448.92f, false},    {84, 145, 0.0167f, false},
    {76, 77, 60.0f, false},       {54, 53, 1000.0f, true},      {55, 53, 100000.0f, true},
    {55, 54, 100.0f, false},      {56, 58, 27.68f, false},      {19, 16, 3600000.0f, true},
    {42, 43, 60.0f, true},        {42, 44, 3600.0f, true},      {43, 44, 60.0f, false},
    {45, 46, 60.0f, false},       {147, 45, 60.0f, false},      {147, 46, 3600.0f, false},
    {0, 141, 10000.0f, true},     {1, 142, 144.0f, false},      {31, 146, 100.0f, true},
    {31, 30, 1000.0f, true},      {146, 30, 10.0f, false},      {33, 32, 12.0f, false},
    {80, 82, 1000.0f, true},      {71, 72, 60.0f, false},       {71, 73, 3600.0f, true},
    {72, 73, 60.0f, true},        {48, 47, 1000.0f, true},      {5, 124, 1000.0f, true},
    {3, 2, 1000.0f, true},        {129, 27, 1000.0f, true},     {130, 27, 1000000.0f, true},
    {130, 129, 1000.0f, false},   {122, 4, 1000.0f, true},      {123, 4, 1000000.0f, true},
    {123, 122, 1000.0f, false},
};
static_assert(std::size(kUnits) == 65 && std::size(kScales) == 40);

struct NvTypeUnit {
    int nvType;
    int unitCode;
};

constexpr NvTypeUnit kNvTypeUnits[] = {
    {110, 0},  {1, 3},    {48, 3},  {2, 2},    {13, 19}, {67, 20}, {15, 87}, {75, 27}, {76, 27},
    {77, 129}, {78, 27},  {79, 37}, {17, 31},  {54, 31}, {20, 30}, {30, 54}, {59, 53}, {113, 53},
    {31, 4},   {60, 4},   {32, 122}, {34, 74}, {62, 74}, {35, 74}, {63, 62}, {105, 62}, {39, 62},
    {64, 73},  {107, 73}, {41, 82}, {44, 5},   {66, 5},  {47, 124},
};
static_assert(std::size(kNvTypeUnits) == 33);

constexpr int kUnassigned = 95;
constexpr int kLastAnalogCode = 220;

QString unitName(int code)
{
    return engineering::strings().text(engineering::UnitNameId(code));
}

} // namespace

CAnalogEnggUnits::CAnalogEnggUnits() = default;

CAnalogEnggUnits::CAnalogEnggUnits(int16_t unitCode)
{
    SetEnggUnitIndex(unitCode);
}

void CAnalogEnggUnits::SetEnggUnitIndex(int16_t unitCode)
{
    m_unitCode = unitCode;
    m_tableRow = int16_t(Return_index_of_the_unit_table(unitCode));
}

void CAnalogEnggUnits::SetPrevEnggUnitIndex(int16_t unitCode)
{
    m_prevUnitCode = unitCode;
}

int CAnalogEnggUnits::Return_index_of_the_unit_table() const
{
    return Return_index_of_the_unit_table(m_unitCode);
}

int CAnalogEnggUnits::Return_index_of_the_unit_table(int unitCode) const
{
    for (size_t row = 0; row < std::size(kUnits); ++row) {
        if (kUnits[row].code == unitCode)
            return int(row);
    }
    return -1;
}

int CAnalogEnggUnits::Check_if_same_type_in_both_units() const
{
    return m_tableRow >= 0 && kUnits[m_tableRow].system == Both ? 1 : 0;
}

int CAnalogEnggUnits::Return_index_of_conv_table() const
{
    if (m_tableRow < 0)
        return -1;
    const AnalogUnit& unit = kUnits[m_tableRow];
    for (size_t row = 0; row < std::size(kPairs); ++row) {
        if ((unit.system == Metric && kPairs[row].metricCode == unit.code)
            || (unit.system == British && kPairs[row].britishCode == unit.code))
            return int(row);
    }
    return -1;
}

// Half-way cases go towards zero: 2.25 at one decimal shows 2.2. The product is exact in double for
// every float and the table's precisions, so the comparison with one half is exact too.
float CAnalogEnggUnits::RoundOffValues(float value) const
{
    int precision = m_tableRow >= 0 ? kUnits[m_tableRow].precision : 0;
    double scale = 1.0;
    for (int i = 0; i < precision; ++i)
        scale *= 10.0;
    double magnitude = std::fabs(double(value)) * scale;
    double whole = std::floor(magnitude);
    magnitude = magnitude - whole > 0.5 ? std::ceil(magnitude) : whole;
    double result = magnitude / scale;
    return float(value < 0 ? -result : result);
}

int CAnalogEnggUnits::GetEngineeringString(QString& name) const
{
    if (m_tableRow < 0)
        return 0;
    name = unitName(kUnits[m_tableRow].code);
    return 1;
}

int CAnalogEnggUnits::GetPrecision(int16_t& precision) const
{
    if (m_tableRow < 0)
        return 0;
    precision = kUnits[m_tableRow].precision;
    return 1;
}

int CAnalogEnggUnits::GetEnggStringandPrecision(QString& name, int& precision) const
{
    if (m_tableRow < 0)
        return 0;
    name = unitName(kUnits[m_tableRow].code);
    precision = kUnits[m_tableRow].precision;
    return 1;
}

int CAnalogEnggUnits::IsBritish() const
{
    return m_tableRow >= 0 && kUnits[m_tableRow].system != Metric ? 1 : 0;
}

int CAnalogEnggUnits::IsMetric() const
{
    return m_tableRow >= 0 && kUnits[m_tableRow].system != British ? 1 : 0;
}

int CAnalogEnggUnits::GetBritishfromMetric(float metricValue, float& britishValue) const
{
    if (Check_if_same_type_in_both_units()) {
        britishValue = metricValue;
        return 1;
    }
    int row = Return_index_of_conv_table();
    if (row < 0)
        return 0;
    britishValue = RoundOffValues(metricValue * kPairs[row].factor + kPairs[row].offset);
    return 1;
}

int CAnalogEnggUnits::GetMetricfromBritish(float britishValue, float& metricValue) const
{
    if (Check_if_same_type_in_both_units()) {
        metricValue = britishValue;
        return 1;
    }
    int row = Return_index_of_conv_table();
    if (row < 0 || kPairs[row].factor == 0.0f)
        return 0;
    float value = (britishValue - kPairs[row].offset) / kPairs[row].factor;
    // Small negative results show as zero, not as "-0".
    if (value > -1.0f && value < 0.0f)
        value = 0.0f;
    metricValue = value;
    return 1;
}

int CAnalogEnggUnits::GetInterceptAndSlope(float& factor, float& offset) const
{
    if (m_tableRow < 0)
        return 0;
    factor = 1.0f;
    offset = 0.0f;
    int row = Return_index_of_conv_table();
    if (row < 0)
        return 0;
    factor = kPairs[row].factor;
    offset = kPairs[row].offset;
    return 1;
}

int CAnalogEnggUnits::GetBritishString(QString& name) const
{
    int row = Return_index_of_conv_table();
    if (row < 0)
        return 0;
    QString text = unitName(kPairs[row].britishCode);
    if (text.isEmpty())
        platform::MessageBox(engineering::strings().text(engineering::IDS_UNIT_STRING_LOAD_FAILED));
    name = text;
    return 1;
}

int CAnalogEnggUnits::GetMetricString(QString& name) const
{
    int row = Return_index_of_conv_table();
    if (row < 0)
        return 0;
    name = unitName(kPairs[row].metricCode);
    return 1;
}

int CAnalogEnggUnits::GetBritishIndex(int& unitCode) const
{
    int row = Return_index_of_conv_table();
    if (row < 0)
        return 0;
    unitCode = kPairs[row].britishCode;
    return 1;
}

int CAnalogEnggUnits::GetMetricIndex(int& unitCode) const
{
    int row = Return_index_of_conv_table();
    if (row < 0)
        return 0;
    unitCode = kPairs[row].metricCode;
    return 1;
}

int CAnalogEnggUnits::GetEngineeringUnitIndexes(int16_t& metricCode, int16_t& britishCode) const
{
    if (m_tableRow < 0)
        return 0;
    const AnalogUnit& unit = kUnits[m_tableRow];
    if (unit.system == Both) {
        metricCode = unit.code;
        britishCode = unit.code;
        return 1;
    }
    if (unit.system == British)
        britishCode = unit.code;
    else
        metricCode = unit.code;
    int row = Return_index_of_conv_table();
    if (row < 0)
        return 0;
    if (unit.system == British)
        metricCode = kPairs[row].metricCode;
    else
        britishCode = kPairs[row].britishCode;
    return 1;
}

int CAnalogEnggUnits::GetListOfUnits(QStringList& names) const
{
    names.clear();
    for (const AnalogUnit& unit : kUnits)
        names.append(unitName(unit.code));
    return 1;
}

int CAnalogEnggUnits::GetStringListOfType(int group, int system, QStringList& names) const
{
    names.clear();
    for (const AnalogUnit& unit : kUnits) {
        if (group != -1 && unit.group != group)
            continue;
        if (unit.system == system || unit.system == Both)
            names.append(unitName(unit.code));
    }
    return 1;
}

int CAnalogEnggUnits::GetString(int unitCode, QString& name) const
{
    int row = Return_index_of_the_unit_table(unitCode);
    if (row < 0)
        return 0;
    name = unitName(kUnits[row].code);
    return 1;
}

int CAnalogEnggUnits::GetType(int unitCode) const
{
    int row = Return_index_of_the_unit_table(unitCode);
    return row < 0 ? -1 : kUnits[row].group;
}

int CAnalogEnggUnits::GetIndexes(const QString& name, int& secondCode) const
{
    for (const AnalogUnit& unit : kUnits) {
        if (unitName(unit.code) == name) {
            secondCode = unit.secondCode;
            return unit.code;
        }
    }
    return -1;
}

void CAnalogEnggUnits::GetConvertedSameUnitValue(float& value) const
{
    for (const ScaleRow& row : kScales) {
        if (row.toCode == m_prevUnitCode && row.fromCode == m_unitCode) {
            value = value / row.factor;
            return;
        }
        if (row.fromCode == m_prevUnitCode && row.toCode == m_unitCode) {
            value = value * row.factor;
            return;
        }
    }
}

void CAnalogEnggUnits::GetNativeValue(float& value) const
{
    for (const ScaleRow& row : kScales) {
        if (!row.native)
            continue;
        if (row.fromCode == m_unitCode) {
            value = value * row.factor;
            return;
        }
        if (row.toCode == m_unitCode) {
            value = value / row.factor;
            return;
        }
    }
}

void CAnalogEnggUnits::GetEnggUnitForSNVT(int nvType, int& unitCode) const
{
    for (const NvTypeUnit& entry : kNvTypeUnits) {
        if (entry.nvType == nvType) {
            unitCode = entry.unitCode;
            return;
        }
    }
    unitCode = kUnassigned;
}

int CAnalogEnggUnits::IsAnalogEnggUnit(int unitCode) const
{
    return unitCode <= kLastAnalogCode ? 1 : 0;
}
