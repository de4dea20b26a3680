#pragma once
// The unit catalogue of the units database: unit names, measurement types, unit systems, precisions,
// default native units and conversions between units. The catalogue is read once per process into
// shared tables; CEngineeringUnit objects are stateless views of it.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// A unit of the catalogue. Looked up by unitIndex when lookupKind is 2, else by unitName.
struct UnitInfo {
    int lookupKind = 0;
    long measurementType = 0;
    QString measurementTypeName;
    QString unitName;
    unsigned char unitIndex = 0;
    long enggUnitType = 0; // 0 British, 1 metric, 2 both
    bool defaultNative = false;
    long precision = 0;
};

// The units of one measurement type.
struct EnggUnit {
    QString measurementTypeName;
    QStringList unitNames;
    QList<int> unitIndexes;
};

// A conversion request: the value is converted in place and unitName receives the to-unit's name.
struct FromTo {
    int fromIndex = 0;
    int toIndex = 0;
    float* value = nullptr;
    QString unitName;
};

class CEngineeringUnit {
public:
    // Loads the catalogue unless it is loaded already.
    CEngineeringUnit();
    virtual ~CEngineeringUnit();

    int GetEngineeringUnits(std::vector<EnggUnit>& units);
    QString GetTypeName(int type);
    int Convert(FromTo& request, int withOffset);
    // The catalogue's conversion between two units as value x factor + offset, unrounded (the reverse
    // pair inverted when only that one is stored; the offset 0 without withOffset); 0 when the
    // catalogue has neither pair. Equal units give factor 1 and offset 0.
    int GetLinearConversion(int fromIndex, int toIndex, int withOffset, double& factor, double& offset);
    int GetUnitsByType(unsigned systemType, std::vector<UnitInfo>& units);
    int GetUnitInfo(UnitInfo& info);
    int GetUnitType(const QString& unitName);
    int GetUnitType(unsigned char unitIndex);
    int GetUnitsByGroup(unsigned systemType, int type, QStringList& names);
    int GetUnitIndex(const QString& unitName);
    QString GetUnitName(int unitIndex);
    int IsBritish(int unitIndex);
    int IsMetric(int unitIndex);
    QString GetCorrespondingMetric(int unitIndex);
    QString GetCorrespondingBritish(int unitIndex);
    int GetMeasurementTypes(QStringList& names);
    QString GetDefaultNativeUnit(int type);
    QString GetDefaultNativeUnit(const QString& typeName);
    int GetDefaultNativeUnit(int unitIndex, QString& nativeName, int& nativeIndex);
    int GetDefaultNativeUnit(const QString& unitName, QString& nativeName, int& nativeIndex);
    QString GetGroupName(const QString& unitName);
    int GetGroupIndex(const QString& typeName);
    int IsDefaultNativeUnit(const QString& unitName);
    int IsValidIndex(int unitIndex);
    long GetPrecision(unsigned unitIndex);
    long GetPrecision(const QString& unitName);
    int GetDeltaUnit(int unitIndex);
    int GetPerHourEnggUnitAndPrecision(int& precision, QString& unitName);
};

// Called once by the main program at exit.
int UnloadEngineeringDLL();
