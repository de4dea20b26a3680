#pragma once
// What the math functions' files share: the images' names, the attribute entries' layout and the
// unit measures the rules compare (MathFunctions.cpp, MathFunctionUnits.cpp).
#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "MathFunctions.h"
#include "UnitNames.h"

#include <QString>

namespace vn36c::mathfields {

inline const QString kConfig = QStringLiteral("Math_Configuration");
inline const QString kNetworkOperators = QStringLiteral("nciNvMathOp");
// The device keeps the functions' records in two NVs of fifteen each (13 bytes a function): the
// attribute entries name the NV and the record's offset in it.
inline constexpr int kFirstAttributeNV = 32841;
inline constexpr int kFunctionsPerNV = 15;
inline constexpr int kFunctionRecordBytes = 13;
inline constexpr int kFirstAttributeId = 502;
inline constexpr int kMathBindingExplicit = -300;
inline constexpr unsigned char kServiceType = 2;
inline constexpr int kNoUnit = 95;
inline constexpr int kPercent = 98;

inline constexpr const char* kOperators[mathop::Count] = {"UNCONFIGURED", "Minimum",  "Maximum",
                                                          "Average",      "SquareRoot", "Add",
                                                          "Subtract",     "Multiply", "Divide",
                                                          "Enthalpy"};
inline constexpr const char* kNetworkNames[kNetworkMathFunctions] = {
    "SNVT_temp_p Math Function 1",      "SNVT_temp_p Math Function 2",      "SNVT_temp_p Math Function 3",
    "SNVT_lev_percent Math Function 1", "SNVT_lev_percent Math Function 2", "SNVT_lev_percent Math Function 3"};

inline bool IsAbsoluteTemperature(int unit)
{
    return unit == 62 || unit == 63 || unit == 64;
}
inline bool IsDelta(int unit)
{
    return unit == 143 || unit == 144 || unit == 218 || unit == 219;
}
inline bool IsTemperatureOrEnthalpy(int unit)
{
    return IsAbsoluteTemperature(unit) || unit == 125 || unit == 148 || IsDelta(unit);
}

// A delta unit is compared as the absolute measure it is the difference of, so that absolute and
// delta temperatures (or enthalpies) add up.
inline int ComparedType(int unit)
{
    CEngineeringUnit units;
    if (unit == 143 || unit == 144)
        unit = 62;
    else if (unit == 218 || unit == 219)
        unit = 125;
    return units.GetUnitType(static_cast<unsigned char>(unit));
}

// The measure without a unit.
inline int NoUnitType()
{
    return CEngineeringUnit().GetUnitType(static_cast<unsigned char>(kNoUnit));
}

inline QString UnitName(int unit)
{
    return ShownUnitName(unit);
}

inline int UnitOfName(const QString& name)
{
    return UnitCodeOfShownName(name);
}

inline QString FieldName(const char* base, int n)
{
    return pluginkit::CConfigImage::Indexed(QLatin1String(base), n);
}

inline QString InputField(int input, int function)
{
    return QStringLiteral("AI_Index%1_%2").arg(input).arg(function);
}

} // namespace vn36c::mathfields
