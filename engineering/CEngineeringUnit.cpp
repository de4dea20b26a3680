#include "CEngineeringUnit.h"

#include "PrecisionRounding.h"
#include "UnitCatalogue.h"
#include "UnitStrings.h"

using engineering::catalogue;
using engineering::kPrecisionNotFound;
using engineering::kUnitNotFound;

namespace {

constexpr unsigned kAllSystems = 6;
constexpr long kBritish = 0;
constexpr long kMetric = 1;
constexpr long kBothSystems = 2;
constexpr int kLookupByIndex = 2;

const UnitInfo* unitByIndex(long index)
{
    for (const UnitInfo& unit : catalogue().units) {
        if (unit.unitIndex == index)
            return &unit;
    }
    return nullptr;
}

const UnitInfo* unitByName(const QString& name)
{
    for (const UnitInfo& unit : catalogue().units) {
        if (unit.unitName == name)
            return &unit;
    }
    return nullptr;
}

bool inSystem(const UnitInfo& unit, long system)
{
    return unit.enggUnitType == system || unit.enggUnitType == kBothSystems;
}

// The first unit of the same measurement type that belongs to the given system.
QString correspondingUnit(int unitIndex, long system)
{
    const UnitInfo* unit = unitByIndex(unitIndex);
    if (!unit)
        return {};
    for (const UnitInfo& other : catalogue().units) {
        if (other.measurementType == unit->measurementType && inSystem(other, system))
            return other.unitName;
    }
    return {};
}

struct DeltaUnit {
    int unitIndex;
    int deltaIndex;
};
constexpr DeltaUnit kDeltaUnits[] = {{62, 143}, {63, 143}, {64, 144}, {125, 218}, {148, 219}};

// Per-hour units by the unit index of the given name; names are the library's own strings.
struct PerHourUnit {
    int unitIndex;
    int nameId;
    int precision;
};
constexpr PerHourUnit kPerHourUnits[] = {
    {20, engineering::UnitNameId(50), 0},  // BTU/h
    {48, engineering::UnitNameId(19), 3},  // KWh
    {62, engineering::IDS_PER_HOUR_KELVIN, 1},
    {63, engineering::IDS_PER_HOUR_KELVIN, 1},
    {64, engineering::UnitNameId(93), 1},  // Deg F/hr
    {80, engineering::UnitNameId(135), 0}, // m3/hr
};

} // namespace

CEngineeringUnit::CEngineeringUnit()
{
    engineering::LoadUnitCatalogue();
}

CEngineeringUnit::~CEngineeringUnit() = default;

int CEngineeringUnit::GetEngineeringUnits(std::vector<EnggUnit>& units)
{
    units.clear();
    const auto& cat = catalogue();
    for (qsizetype i = 0; i < cat.typeNames.size(); ++i) {
        EnggUnit group;
        group.measurementTypeName = cat.typeNames.at(i);
        for (const UnitInfo& unit : cat.units) {
            if (unit.measurementType == cat.typeNumbers.at(i)) {
                group.unitNames.append(unit.unitName);
                group.unitIndexes.append(unit.unitIndex);
            }
        }
        units.push_back(group);
    }
    return 1;
}

QString CEngineeringUnit::GetTypeName(int type)
{
    qsizetype i = catalogue().typeNumbers.indexOf(long(type));
    return i < 0 ? QString() : catalogue().typeNames.at(i);
}

int CEngineeringUnit::Convert(FromTo& request, int withOffset)
{
    float& value = *request.value;
    if (request.fromIndex != request.toIndex) {
        const auto& conversions = catalogue().conversions;
        auto forward = conversions.constFind(engineering::ConversionKey(request.fromIndex, request.toIndex));
        auto reverse = conversions.constFind(engineering::ConversionKey(request.toIndex, request.fromIndex));
        if (forward != conversions.constEnd()) {
            value = value * float(forward->factor);
            if (withOffset)
                value = value + float(forward->offset);
        } else if (reverse != conversions.constEnd() && float(reverse->factor) != 0.0f) {
            if (withOffset)
                value = value - float(reverse->offset);
            value = value / float(reverse->factor);
        } else {
            value = engineering::RoundToPrecision(value, GetPrecision(unsigned(request.toIndex)));
            return 0;
        }
    }
    request.unitName = GetUnitName(request.toIndex);
    value = engineering::RoundToPrecision(value, GetPrecision(unsigned(request.toIndex)));
    return 1;
}

int CEngineeringUnit::GetLinearConversion(int fromIndex, int toIndex, int withOffset, double& factor, double& offset)
{
    factor = 1.0;
    offset = 0.0;
    if (fromIndex == toIndex)
        return 1;
    const auto& conversions = catalogue().conversions;
    auto forward = conversions.constFind(engineering::ConversionKey(fromIndex, toIndex));
    auto reverse = conversions.constFind(engineering::ConversionKey(toIndex, fromIndex));
    if (forward != conversions.constEnd()) {
        factor = forward->factor;
        offset = withOffset ? forward->offset : 0.0;
        return 1;
    }
    if (reverse != conversions.constEnd() && reverse->factor != 0.0) {
        factor = 1.0 / reverse->factor;
        offset = withOffset ? -reverse->offset / reverse->factor : 0.0;
        return 1;
    }
    return 0;
}

int CEngineeringUnit::GetUnitsByType(unsigned systemType, std::vector<UnitInfo>& units)
{
    if (systemType == kAllSystems) {
        units = catalogue().units;
        return 1;
    }
    for (const UnitInfo& unit : catalogue().units) {
        if (inSystem(unit, long(systemType)))
            units.push_back(unit);
    }
    return 1;
}

int CEngineeringUnit::GetUnitInfo(UnitInfo& info)
{
    const UnitInfo* unit = info.lookupKind == kLookupByIndex ? unitByIndex(info.unitIndex) : unitByName(info.unitName);
    if (!unit)
        return 0;
    int lookupKind = info.lookupKind;
    info = *unit;
    info.lookupKind = lookupKind;
    return 1;
}

int CEngineeringUnit::GetUnitType(const QString& unitName)
{
    const UnitInfo* unit = unitByName(unitName);
    return unit ? int(unit->measurementType) : 0;
}

int CEngineeringUnit::GetUnitType(unsigned char unitIndex)
{
    const UnitInfo* unit = unitByIndex(unitIndex);
    return unit ? int(unit->measurementType) : 0;
}

int CEngineeringUnit::GetUnitsByGroup(unsigned systemType, int type, QStringList& names)
{
    for (const UnitInfo& unit : catalogue().units) {
        if (unit.measurementType == type && (systemType == kAllSystems || inSystem(unit, long(systemType))))
            names.append(unit.unitName);
    }
    return 1;
}

int CEngineeringUnit::GetUnitIndex(const QString& unitName)
{
    const UnitInfo* unit = unitByName(unitName);
    return unit ? unit->unitIndex : kUnitNotFound;
}

QString CEngineeringUnit::GetUnitName(int unitIndex)
{
    const UnitInfo* unit = unitByIndex(unitIndex);
    return unit ? unit->unitName : QString();
}

int CEngineeringUnit::IsBritish(int unitIndex)
{
    const UnitInfo* unit = unitByIndex(unitIndex);
    return unit && inSystem(*unit, kBritish) ? 1 : 0;
}

int CEngineeringUnit::IsMetric(int unitIndex)
{
    const UnitInfo* unit = unitByIndex(unitIndex);
    return unit && inSystem(*unit, kMetric) ? 1 : 0;
}

QString CEngineeringUnit::GetCorrespondingMetric(int unitIndex)
{
    return correspondingUnit(unitIndex, kMetric);
}

QString CEngineeringUnit::GetCorrespondingBritish(int unitIndex)
{
    return correspondingUnit(unitIndex, kBritish);
}

int CEngineeringUnit::GetMeasurementTypes(QStringList& names)
{
    names = catalogue().typeNames;
    return 1;
}

QString CEngineeringUnit::GetDefaultNativeUnit(int type)
{
    for (const UnitInfo& unit : catalogue().units) {
        if (unit.measurementType == type && unit.defaultNative)
            return unit.unitName;
    }
    return {};
}

QString CEngineeringUnit::GetDefaultNativeUnit(const QString& typeName)
{
    for (const UnitInfo& unit : catalogue().units) {
        if (unit.measurementTypeName == typeName && unit.defaultNative)
            return unit.unitName;
    }
    return {};
}

int CEngineeringUnit::GetDefaultNativeUnit(int unitIndex, QString& nativeName, int& nativeIndex)
{
    nativeName = GetDefaultNativeUnit(GetUnitType(static_cast<unsigned char>(unitIndex)));
    if (!IsValidIndex(unitIndex))
        nativeName.clear();
    nativeIndex = GetUnitIndex(nativeName);
    return 1;
}

int CEngineeringUnit::GetDefaultNativeUnit(const QString& unitName, QString& nativeName, int& nativeIndex)
{
    nativeName = GetDefaultNativeUnit(GetUnitType(unitName));
    if (!unitByName(unitName))
        nativeName.clear();
    nativeIndex = GetUnitIndex(nativeName);
    return 1;
}

QString CEngineeringUnit::GetGroupName(const QString& unitName)
{
    const UnitInfo* unit = unitByName(unitName);
    return unit ? unit->measurementTypeName : QString();
}

int CEngineeringUnit::GetGroupIndex(const QString& typeName)
{
    qsizetype i = catalogue().typeNames.indexOf(typeName);
    return i < 0 ? -1 : int(catalogue().typeNumbers.at(i));
}

int CEngineeringUnit::IsDefaultNativeUnit(const QString& unitName)
{
    const UnitInfo* unit = unitByName(unitName);
    return unit && unit->defaultNative ? 1 : 0;
}

int CEngineeringUnit::IsValidIndex(int unitIndex)
{
    return unitByIndex(unitIndex) ? 1 : 0;
}

long CEngineeringUnit::GetPrecision(unsigned unitIndex)
{
    const UnitInfo* unit = unitIndex <= 0xFF ? unitByIndex(long(unitIndex)) : nullptr;
    return unit ? unit->precision : kPrecisionNotFound;
}

long CEngineeringUnit::GetPrecision(const QString& unitName)
{
    return GetPrecision(unsigned(GetUnitIndex(unitName)));
}

int CEngineeringUnit::GetDeltaUnit(int unitIndex)
{
    for (const DeltaUnit& entry : kDeltaUnits) {
        if (entry.unitIndex == unitIndex)
            return entry.deltaIndex;
    }
    return unitIndex;
}

int CEngineeringUnit::GetPerHourEnggUnitAndPrecision(int& precision, QString& unitName)
{
    int unitIndex = GetUnitIndex(unitName);
    for (const PerHourUnit& entry : kPerHourUnits) {
        if (entry.unitIndex == unitIndex) {
            unitName = engineering::strings().text(entry.nameId);
            precision = entry.precision;
            return 1;
        }
    }
    precision = int(GetPrecision(unsigned(unitIndex)));
    unitName = engineering::strings().text(engineering::IDS_PER_HOUR_OTHER);
    return 1;
}

// The database connection is closed after each load, so there is no engine left to end.
int UnloadEngineeringDLL()
{
    return 1;
}
