#pragma once
// The network groups the project stores, and what the group dialogs read of the project and the
// catalogue: the unit system, the controllers and model types to choose from, a model's NVs and field
// aliases, where a VN36A's or VN36C's digital input really lies, and a written value kept in the
// project. Each gives nothing (or false, or empty) without a project or a catalogue.
#include "CatalogueRecords.h"
#include "ProjectRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace pluginkit {
class CConfigImage;
}

namespace netgroups {

// g_nUnitSystem from the open project (left as it was without one).
void ReadUnitSystem();

QStringList GroupNames(int networkId);
bool ReadGroup(int networkId, const QString& name, std::vector<CNetworkGroupController>& group);
// The rows of removed go and those of target come, "<controller>/<alias>" each, in one store: refused,
// it is told once, naming target, and what was stored stays.
bool ReplaceGroup(int networkId, const QString& removed, const QString& target, const QStringList& entries);
// The group's rows go in one store: refused, it is told once, naming the group, and they stay.
bool DeleteGroup(int networkId, const QString& name);

// The catalogue's model types and their names, in its order.
void ControllerTypes(QList<unsigned short>& ids, QStringList& names);
// The network's controllers but its VN36Bs.
QStringList NetworkControllers(int networkId);
QStringList NVsOf(int controllerType);
QStringList FieldAliasesOf(int controllerType, const QString& nvName);

// A digital input of a VN36A or a VN36C is read from the NV field that the controller's user
// attribute table names for it; nothing changes when the table does not tell.
void RedirectDigitalInput(int networkId, const CNetworkGroupController& controller, CNetworkGroupPoint& point);

// A value the device took, kept in the project when the point's NV is a configuration NV; a K2410's
// bypass time also sets the override time of its "nciConfig" (whole minutes, a half minute or less
// rounding down and one taken off). One store: false, told once naming the controller, when refused.
bool KeepWrittenValue(int networkId, const CNetworkGroupController& controller, const CNetworkGroupPoint& point,
                      const pluginkit::CConfigImage& image);

} // namespace netgroups
