#pragma once
// What the Remote Point dialog offers, read from the project for the building manager of the current
// call: a controller's catalogue points less the outputs in use, an associated remote I/O module's
// points by the kind's groups, how a module stands to this building manager, and the shared list of
// remote outputs in use.
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vn36a {

std::optional<ControllerData> RemoteController(const QString& name);

enum class ModuleStanding { Ours, OtherManager, Free };
// How the module stands; slot is its association slot when it is ours (-1 when its slot is unknown).
ModuleStanding StandingOf(const ControllerData& module, int& slot);

// The catalogue's points of the kind for the controller's type; for an output kind without the ones
// the controller's entry of the outputs in use holds.
QStringList CataloguePoints(const QString& pointKind, int remoteType, const QString& controller);
// The points of the module in the slot that the kind takes and the module uses; an output only when
// it is not in use, its select type suits the kind and its command input is fed by this building
// manager.
QStringList ModulePoints(const QString& pointKind, int slot, const ControllerData& module);
// After an association: the module's names (the ones it does not use empty) into the slot's row and
// into the building manager's attribute records, with the analog inputs' units. False when the
// records could not be stored.
bool LoadModuleNames(int slot, const ControllerData& module);

bool IsOutputKind(const QString& pointKind);
bool IsCatalogueOnlyKind(const QString& pointKind);
// The name the outputs in use keep for a point: a module's output by the command input that drives it.
QString OutputKey(const QString& controller, const QString& point);
// Moves "controller:point" from one selection to the other in the outputs in use (either may be empty).
void MoveAssignedRemoteOutput(const QString& from, const QString& to);

} // namespace vn36a
