#pragma once
// The K2410 summary's relay and sensor points named after what the thermostat's configuration puts
// on them: each relay gets its terminal and stage, and a point the configuration leaves unused gets
// "(uncfgd)" and row 255, which the summary page hides.
//
//     monitoring::UpdateK2410SummaryLabels(record, &tab);   // reads nciConfig and nvoData1 live
#include "CatalogueRecords.h"
#include "ProjectRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace monitoring {

// What the labels depend on.
struct K2410Equipment {
    int subBaseType = 0;  // "nvoData1"."subBaseType" live; 0 when the device did not answer
    QString systemKind;   // the text of "heatPump": "Standard", "HeatPump" or another
    int heatStages = 0;   // "maxHeatStgs" for a standard system, else "auxHeatStgs"
    int coolStages = 0;   // "maxCoolStgs"
    int auxMode = 0;      // "auxOpMode"
    bool dischargeSensor = false, humiditySensor = false, outdoorSensor = false, occupancySensor = false;
};

// The configuration image's part of it (the sub-base type left 0); nothing when it cannot be decoded.
std::optional<K2410Equipment> DecodeK2410Config(const QByteArray& nciConfig, int controllerType);

// Renames and marks the points in list order; points of no rule are left as they are.
void ApplyK2410Labels(const K2410Equipment& equipment, QList<MonitorPointInfo>& points);

// Reads the configuration from the thermostat and relabels the tab's points; nothing for a model
// other than the K2410. Failures are told in a message box and leave the labels as they were.
void UpdateK2410SummaryLabels(ControllerData controller, TabInfo* tab);

} // namespace monitoring
