// A deleted controller: every binding that names it, and the plug-ins' references to it. A plug-in
// that cannot be loaded makes its call 0 and the delete goes on without it; the user is told when the
// network holds the plug-in's model (the delete tells each once).
#include "CSystemBindings.h"

#include "CBinderDLL.h"
#include "CController.h"
#include "ControllerModels.h"
#include "PluginCall.h"
#include "SystemBindingContext.h"

#include <vector>

namespace {


// The bindings of one side of a node, read afresh: each release changes the table.
std::vector<CNVBindDetails> bindingsOf(SystemBindingContext& context, int subnet, int node, bool outputSide)
{
    return bindinglookups::bindings(context.Db(),
                                    bindinglookups::sidePattern(outputSide, context.Network(), subnet, node,
                                                                CNVBindDetails::kAny));
}

std::optional<ControllerData> ownRecord(SystemBindingContext& context, const CController& controller)
{
    return context.RecordAt(controller.GetSubnetID(), controller.GetNodeID());
}

} // namespace

int CSystemBindings::DeleteControllerBindings(CSubnet& subnet, CController& deleted)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return 0;
    const int subnetId = deleted.GetSubnetID();
    const int node = deleted.GetNodeID();
    // Each end is read by its subnet and node (node numbers repeat across subnets). A turnaround
    // binding is on both sides: the input side is read after the output side is gone.
    for (bool outputSide : {true, false})
        for (const CNVBindDetails& row : bindingsOf(context, subnetId, node, outputSide)) {
            const auto source = context.RecordAt(row.Output_Subnet_ID, row.Output_Controller_ID);
            const auto destination = context.RecordAt(row.Input_Subnet_ID, row.Input_Controller_ID);
            if (source && destination) {
                // Both ends reported as changed, in the database and through the open network's objects.
                context.Helper().UnbindNVsMarkingControllers(&*source, &*destination, row.Output_NV_Index,
                                                             row.Input_NV_Index);
                continue;
            }
            // An end without a record is released all the same: no row may name a deleted controller.
            CBinderDLL binder(static_cast<short>(context.Network()), CBinderDLL::kAcknowledged, 0, 0);
            binder.DeleteaboundNV(static_cast<unsigned char>(row.Output_Controller_ID),
                                  static_cast<unsigned char>(row.Output_Subnet_ID), row.Output_NV_Index,
                                  static_cast<unsigned char>(row.Input_Controller_ID),
                                  static_cast<unsigned char>(row.Input_Subnet_ID), row.Input_NV_Index);
        }
    // A binding the engine could not find again would still name the controller.
    return bindingsOf(context, subnetId, node, true).empty() && bindingsOf(context, subnetId, node, false).empty() ? 1
                                                                                                                 : 0;
}

int CSystemBindings::RepairVN36BConfiguration(CSubnet& subnet, CController& deleted)
{
    if (bindinglookups::isBindingExempt(deleted.GetControllerType()))
        return 1;
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return 0;
    const auto record = ownRecord(context, deleted);
    if (!record)
        return 0;
    const QStringList vn36bs = context.Names(ctype::VN36B);
    if (vn36bs.isEmpty())
        return 1;
    // A network holds one VN36B; of more, the last listed.
    std::optional<ControllerData> vn36b;
    for (const QString& name : vn36bs)
        if (!(vn36b = context.Record(name)))
            return 0;
    return bindinglookups::callPluginExport<RepairConfigurationFn>(bindinglookups::MissingPlugin::Told,
                                                                   pluginkit::PluginNameForType(ctype::VN36B),
                                                                   pluginexports::RepairConfiguration, *record, *vn36b,
                                                                   &NotifyControllerChanged);
}

int CSystemBindings::RemoveVN36BLoadBindings(CSubnet& subnet, CController& vn36b)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return 0;
    const auto record = ownRecord(context, vn36b);
    if (!record)
        return 0;
    return bindinglookups::callPluginExport<RemoveVN36BLoadBindingsFn>(bindinglookups::MissingPlugin::Told,
                                                                       pluginkit::PluginNameForType(ctype::VN36B),
                                                                       pluginexports::RemoveVN36BLoadBindings, *record,
                                                                       &NotifyControllerChanged);
}

int CSystemBindings::CheckControllerInKeypane(CSubnet& subnet, ControllerData deleted)
{
    if (bindinglookups::isBindingExempt(deleted.Controller_Type))
        return 1;
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return 0;
    // The displays' plug-in is needed only while the network holds a display.
    const auto missing = context.Names(ctype::Keypane2).isEmpty() ? bindinglookups::MissingPlugin::Silent
                                                                  : bindinglookups::MissingPlugin::Told;
    return bindinglookups::checkNodeInKeypane(deleted, bindinglookups::projectEngineeringUnits(context.Db()),
                                              missing);
}
