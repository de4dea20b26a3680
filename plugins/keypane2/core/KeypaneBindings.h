#pragma once
// The Keypane's bindings: its binding helper, and the local-bus alarm bindings that each save brings
// in step with the VN36As the display shows.
//
//     keypane2::CNVBindHelper helper(short(keypane.Network_ID));
//     helper.BindNVs(vn36a, keypane, "nvoLocalBusAlarm", "nviLocalBusAlarm", 0, 1, -400);
#include "ProjectRecords.h"

#include <QString>

namespace keypane2 {

class CKeypaneContext;

// One binding or unbinding through the toolkit's helper, one transaction each (a refusal rolls back
// all of it). Afterwards the source and then the target is reported to the host's callback of the
// call running, with state 1, when its state in the record passed in is 2 (commissioned), once the
// store it runs in is kept; without a callback nothing is reported.
class CNVBindHelper {
public:
    explicit CNVBindHelper(short networkId);

    // 1 bound, 0 refused. group 0: none.
    short BindNVs(const ControllerData& source, const ControllerData& target, const QString& sourceNV,
                  const QString& targetNV, int groupId, unsigned char serviceType, int bindingRowValue);
    // The network argument is not used: the helper's own is. 1 removed, 0 refused.
    short UnbindNVs(int network, const ControllerData& source, const ControllerData& target, int sourceNVIndex,
                    int targetNVIndex);
    short UnbindNVsByName(int network, const ControllerData& source, const ControllerData& target,
                          const QString& sourceNV, const QString& targetNV);

private:
    static void Report(const ControllerData& source, const ControllerData& target);

    short m_nNetworkID;
};

// For every VN36A of the Keypane's network: its "nvoLocalBusAlarm" bound to the Keypane's
// "nviLocalBusAlarm" when the Keypane shows it (it has a VN36A source), else an implicit such
// binding removed. What each binding answers does not change the result, 1.
int UpdateLocalBusAlarmBindings(CKeypaneContext& keypane);

} // namespace keypane2
