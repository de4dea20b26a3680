#pragma once
// What a new binding does beyond what was asked, in the words the binding screens show: bindings
// whose input no longer holds the selector they were made with, and group members that now hear
// sources never bound to them. A plug-in that binds NVs itself shows the same warnings.
//
//     QStringList seenGroups;
//     const QString text = pluginkit::BindingEffects(db, sourceNV, destinationNV, from, to, seenGroups);
//     if (!text.isEmpty())
//         ... show text + "\r\nPlease refer to help for more details."
#include "CatalogueRecords.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <vector>

class CCorvexProjectDatabase;

namespace pluginkit {

// Everything the binding of source's output NV to destination's input NV did besides itself (empty
// when nothing): the selector the input was given differs from its binding's, the bindings that stop
// working, and the implicit receivers. seenGroups keeps groups already told of across several
// destinations of one binding.
QString BindingEffects(CCorvexProjectDatabase& db, const NetworkVariableDetails& source,
                       const NetworkVariableDetails& destination, const ControllerData& sourceController,
                       const ControllerData& destinationController, QStringList& seenGroups);

// The bindings out of the source's NV into other controllers whose input is fed by an output under
// another selector than the one the input holds; empty when none.
QString FindBindingsThatStopWorking(CCorvexProjectDatabase& db, const NetworkVariableDetails& source,
                                    const ControllerData& sourceController, const ControllerData& destinationController);

// The members of the group the destination's NV is bound in that hear a source of the group they are
// not bound to; empty when none or when the group is in seenGroups (it is added).
QString FindImplicitReceivers(CCorvexProjectDatabase& db, const NetworkVariableDetails& destination,
                              const ControllerData& destinationController, QStringList& seenGroups);

// The project's bindings out of the controller's output NV (outputSide) or into its input NV.
std::vector<CNVBindDetails> NVBindings(CCorvexProjectDatabase& db, const ControllerData& controller, bool outputSide,
                                       int nvIndex);
// The project's controller at that node of the network, its record filled; false when there is none.
bool ControllerByNode(CCorvexProjectDatabase& db, int network, int subnet, int node, ControllerData& record);
// The point text (alias) of an NV of the model by index; empty when the catalogue does not know it.
QString NVPointText(int type, int nvIndex);

// The node numbers of the controllers sending into the group of first under its selector, first's own
// first.
QStringList CollectGroupSourceControllers(const CNVBindDetails& first, const std::vector<CNVBindDetails>& rows);

// The output NV index the controller sends into the group with (its last binding there); 0 when none.
int GroupOutputNVIndex(CCorvexProjectDatabase& db, const ControllerData& controller, int groupId);

} // namespace pluginkit
