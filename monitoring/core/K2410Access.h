#pragma once
// What the thermostat's pages read of the K2410 beside their tab's values: one 8-bit field of a live
// NV, a configuration file read by LON file transfer with the thermostat's in-use claim released
// after it, the claim itself, and the month names of the sheet's clock line.
//
//     monitoring::ThermostatFile file = monitoring::ReadThermostatFile(record, "nciConfig");
//     if (file.outcome == monitoring::FileOutcome::Read)
//         ... file.bytes
#include "ProjectRecords.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace monitoring {

// The NV's field as an 8-bit value, the NV looked up for the type given and decoded with the
// record's; value stays as it was when the device does not answer.
void FetchNVCharField(const ControllerData& controller, int controllerType, const QString& nvName,
                      const QString& fieldName, std::uint8_t& value);

// The value to the record's "nviInUse", high byte first: 1 when the selector was fetched and the
// update taken, 0 otherwise (and when the model has no such NV).
int WriteInUseNV(const ControllerData& controller, int value);

// Months 1 to 12 by the library's texts; any other number leaves name as it was.
void GetMonthName(std::uint8_t month, QString& name);

enum class FileOutcome {
    Read,
    CatalogueFailed,   // no file-transfer NVs or no such file variable: nothing was asked of the device
    LoggedOnElsewhere, // another tool holds the thermostat: no further attempt, the claim is left
    Failed,            // three attempts failed
};

struct ThermostatFile {
    FileOutcome outcome = FileOutcome::CatalogueFailed;
    bool released = false; // the in-use claim was given back after the attempts
    QByteArray bytes;      // the file variable's length, when read
};

// Up to three reads of the file variable, then the claim released with WriteInUseNV(0) (not after
// the device said another tool holds it).
ThermostatFile ReadThermostatFile(const ControllerData& controller, const QString& fvName);

} // namespace monitoring
