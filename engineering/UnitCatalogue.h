#pragma once
// The process-wide tables behind CEngineeringUnit, filled from the units database and never written
// back. Filled during the first construction, read afterwards without locks.
#include "CEngineeringUnit.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <vector>

namespace engineering {

constexpr int kUnitNotFound = 95;
constexpr long kPrecisionNotFound = 4;

// The factor and offset as the file holds them; Convert works in single precision on them, as it
// always has, GetLinearConversion gives them whole.
struct ConversionData {
    long index = 0;
    unsigned char fromIndex = 0;
    unsigned char toIndex = 0;
    double factor = 1.0;
    double offset = 0.0;
};

// Conversions are keyed by from index x 256 + to index.
inline unsigned ConversionKey(int fromIndex, int toIndex)
{
    return (unsigned(fromIndex) * 256u + unsigned(toIndex)) & 0xFFFFu;
}

struct UnitCatalogue {
    QStringList typeNames;
    QList<long> typeNumbers; // parallel to typeNames
    std::vector<UnitInfo> units;
    QHash<unsigned, ConversionData> conversions;
};

const UnitCatalogue& catalogue();

// Reads the units database when the conversion map is still empty; reports failures in message boxes.
void LoadUnitCatalogue();

// The units database: "Database/LumtEnginneringUnits.mdb" beside the library unless tests point
// elsewhere (an empty path restores the default).
QString UnitsDatabasePath();
void SetUnitsDatabasePath(const QString& path);

// Empties the tables, so that the next construction loads again (tests).
void ResetUnitCatalogue();

} // namespace engineering
