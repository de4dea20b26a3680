#pragma once
// The building manager's network roles: time master (its "nvoTimeOut" into every clock of the
// network) and power master (its "nvoKWTotalOut" into the other VN36A's "nviKWTotalIn", and the end
// of the cascade chain VN36C ... -> other VN36A in list order -> this one). They change the project
// only; the bindings reach the devices at the next commission. Each changed peer is reported.
#include "MasterBindings.h"

#include <QString>
#include <QStringList>

namespace vn36a {

class CHmrContext;

using pluginkit::kCascadeGroup;
using pluginkit::kTimeGroup;
inline constexpr int kKWTotalGroup = pluginkit::kTotalPowerGroup;
// The rows' origin of the chain and total-power bindings; the time bindings take the table of models'.
inline constexpr int kPowerBindingOrigin = 1;

// Whether the project names this controller its network's time or power master.
bool IsTimeMaster(const CHmrContext& context);
bool IsPowerMaster(const CHmrContext& context);

// The question before taking the time role, with the hand-made bindings into the clocks it removes.
QString TimeRoleQuestion(const CHmrContext& context);

// Each gives the names of the controllers whose bind or unbind failed.
QStringList MakeTimeMasterBindings(CHmrContext& context);
QStringList RemoveTimeMasterBindings(CHmrContext& context);
// Stops with nothing changed when the network's VN36A cannot be listed.
void MakePowerMasterBindings(CHmrContext& context);
void RemovePowerMasterBindings(CHmrContext& context);
// Every binding out of the power chain's outputs of the network, whoever made it. Returns 1.
int RemoveKWTotalBindings(CHmrContext& context);
// The chain: the other VN36A in list order to this one, the VN36C among themselves, and the VN36C's
// tail into the VN36A part's head. Returns 1.
int MakeCascadeBindings(CHmrContext& context);
// Each VN36C to the next where the one's output and the other's input are both free.
void BindVN36CCascadeChain(CHmrContext& context);

} // namespace vn36a
