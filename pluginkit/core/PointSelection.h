#pragma once
// The rules of choosing a point of another controller of the network (for an alarm, a trend, a load
// override, a monitored value), without the window: which controllers offer points, which of their
// network variables, the unit a controller keeps for one of its points, the names of a stored point,
// and the check of two override limits.
#include "CatalogueRecords.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

namespace pluginkit {

inline constexpr double kOverrideLimit = 1000000.0;

// The controller kinds whose points may be chosen.
bool IsPointSourceType(int type);
// The controller kinds a global schedule may drive.
bool IsSchedulableType(int type);
// The controllers of the network that may be a remote point's source for self (a controller's name):
// every one but self, the interfaces and the operator displays, in the project's order. False (names as
// far as read) when a record cannot be read or no project is open.
bool RemoteSourceControllers(int networkId, const QString& self, QStringList& names);
// The output variables worth offering, in the given order: "nvo..." less the status and file ones,
// and less "nvoAlarmNotifyS" for a VN36C; a VN36C itself (object 0) adds its twelve sensor inputs.
QStringList OfferedPointNVs(const QStringList& catalogueNames, int type, int objectNumber);

// The unit the point's controller keeps for a field whose unit-record code is above 0: 1 and the
// unit in pointUnit (and the field's default unit as the record says), or 0 when the record is
// missing or does not parse. The record is read at the point controller's own address.
int GetPointUnit(const ControllerData& pointController, NVFieldDetails& field, int unitsIndex, int& pointUnit);

// Names of a point of another controller of the network, by its controller's address, the NV's index
// in the controller type's catalogue and the field's index within the NV; empty where the project or
// the catalogue has none.
struct PointNames {
    QString controller;
    int type = 0;
    QString nv;
    QString field;       // the field's name
    QString fieldAlias;  // its alias, as the point selection lists fields
};
PointNames ResolvePointNames(int networkId, int subnet, int node, int nvIndex, int fieldIndex);

// The override limits, each within plus or minus kOverrideLimit and the first not below the second;
// the first fault found.
enum class OverrideLimitFault { None, AboveOutOfRange, BelowOutOfRange, AboveBelowBelow };
OverrideLimitFault CheckOverrideLimits(double above, double below);

} // namespace pluginkit
