#pragma once
// The replacement of a serial LON adapter by a Tidewire interface in the adapter's subnet, at its node
// number: the adapter's delete and the Tidewire's add are one project-database transaction, so a
// failed add leaves the adapter as it was.
#include <QString>

class CController;
class CSubnet;

namespace tidewire {

enum class Replacement { Replaced, DeleteFailed, AddFailed };

// Deletes the adapter (with everything that refers to it) and adds a Tidewire controller named name
// with the Neuron ID (state 1, or 0 for "000000000000"). Replaced: the adapter object is gone and
// replacement is the subnet's new controller. AddFailed: the adapter's rows are back, and a new object
// of it stands in the subnet's list and the tree in place of the deleted one (returned in
// replacement); DeleteFailed: nothing changed.
Replacement ReplaceWithTidewire(CSubnet& subnet, CController* adapter, const QString& name, const QString& neuronId,
                                CController** replacement = nullptr);

} // namespace tidewire
