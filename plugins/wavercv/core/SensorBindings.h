#pragma once
// Which controllers a sensor may feed, how the bindings of the receiver's sensors follow its slots,
// and the one building manager that receives the receiver's low-battery alarm.
//
// Controllers and slots are matched by subnet and node: a controller on another subnet than the
// receiver's is addressed and bound as the one it is.
#include "SensorSlot.h"

#include "ProjectRecords.h"

#include <QStringList>
#include <vector>

namespace pluginkit {
class CCallContext;
}

namespace wavercv {

struct Candidates {
    // The controllers offered, in the order of their models; one fed by another device's output is
    // left out.
    QStringList names;
    // Every controller of those models, offered or not, with its alarm manager.
    std::vector<RFControllerEntry> entries;
    // The VN36A the receiver's own alarm goes to; read only when a controller is offered.
    QString receiverAlarmManager;
};
Candidates LoadCandidateControllers(const ControllerData& receiver);
// The entries of LoadCandidateControllers at the used slots' subnets and nodes alone, as the report
// reads them: a few look-ups instead of every controller of the network.
std::vector<RFControllerEntry> CandidateEntriesAt(const ControllerData& receiver, const SensorSlots& sensors);
// The controller that the output is bound to, named; empty when it is not bound.
QString BoundInputController(const ControllerData& controller, const QString& output);

const RFControllerEntry* FirstEntryAt(const std::vector<RFControllerEntry>& entries, const SensorSlot& slot);
const RFControllerEntry* LastEntryAt(const std::vector<RFControllerEntry>& entries, const SensorSlot& slot);
const RFControllerEntry* FirstEntryNamed(const std::vector<RFControllerEntry>& entries, const QString& name,
                                         bool withAlarmManager = false);

// The alarm manager the receiver's alarm goes to after an Apply, from the slots' managers and the
// receiver's current one, with the message the engineer is shown (empty for none).
struct AlarmDecision {
    bool move = false;
    QString manager;
    QString message;
};
AlarmDecision ChooseAlarmManager(const SensorSlots& sensors, const QString& current);

// The bindings of the slots that changed controller since the last Apply: the old controller's
// three pairs unbound, the new one's bound, then the alarm moved when the decision says so. Every
// commissioned controller concerned is reported to the host. Whether a binding was made or removed.
bool ApplySensorBindings(const pluginkit::CCallContext& context, const SensorSlots& applied,
                         const SensorSlots& current, const std::vector<RFControllerEntry>& entries,
                         const QString& currentManager, const AlarmDecision& alarm);

} // namespace wavercv
