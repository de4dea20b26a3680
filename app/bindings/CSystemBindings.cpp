#include "CSystemBindings.h"

#include "CBinderDLL.h"
#include "CController.h"
#include "ControllerModels.h"
#include "MasterBindings.h"
#include "SystemBindingContext.h"

using bindinglookups::Master;

namespace {

using pluginkit::kTimeGroup;
constexpr int kPowerGroup = pluginkit::kTotalPowerGroup;

// The clock input of a controller that the time master feeds.
QString clockInput(int type)
{
    const char* input = models::Of(type).clock.input;
    return QString::fromLatin1(input ? input : "nviTime");
}

QString powerOutput(int masterType)
{
    return masterType == ctype::VN36C ? pluginkit::kCascadeOut : pluginkit::kTotalPowerOut;
}

const QString kPowerInput = pluginkit::kTotalPowerIn;

// The removal of the master's binding into the deleted controller's input, from its records.
void unbindFromMaster(SystemBindingContext& context, const ControllerData& master, CController& deleted,
                      const QString& output, const QString& input)
{
    ControllerData record;
    FillControllerData(deleted, record);
    context.Helper().UnbindNVsByName(master, record, output, input);
}

// What a test installed in place of the binding rules.
ISystemBindings* g_installed = nullptr;

} // namespace

ISystemBindings& SystemBindings()
{
    static CSystemBindings rules;
    return g_installed ? *g_installed : rules;
}

void SetSystemBindings(ISystemBindings* bindings)
{
    g_installed = bindings;
}

void CSystemBindings::CreateTimeAndPowerMasterBindings(CSubnet& subnet, CController& added)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return;
    // The masters' objects of the open network: a master outside it gets no binding.
    if (const auto master = context.Master(Master::Time))
        if (const models::TimeMasterOutput source = models::Of(master->Controller_Type).timeMaster; source.output)
            if (CController* object = subnet.FindControllerByName(master->Controller_Name))
                context.Helper().BindNVsMarkingControllers(*object, added, QString::fromLatin1(source.output),
                                                           clockInput(added.GetControllerType()), kTimeGroup,
                                                           CBinderDLL::kUnacknowledged, source.explicitBinding);
    if (added.GetControllerType() != ctype::VN36A)
        return;
    if (const auto master = context.Master(Master::Power))
        if (CController* object = subnet.FindControllerByName(master->Controller_Name))
            context.Helper().BindNVsMarkingControllers(*object, added, powerOutput(master->Controller_Type),
                                                       kPowerInput, kPowerGroup, CBinderDLL::kUnacknowledged, 1);
}

int CSystemBindings::RemoveTimeAndPowerMasterBindings(CSubnet& subnet, CController& deleted)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return 1;
    if (const auto master = context.Master(Master::Time))
        if (const models::TimeMasterOutput source = models::Of(master->Controller_Type).timeMaster; source.output)
            unbindFromMaster(context, *master, deleted, QString::fromLatin1(source.output),
                             clockInput(deleted.GetControllerType()));
    // A VN36C power master feeds the input from its cascade output: removed under that name.
    if (const auto master = context.Master(Master::Power))
        unbindFromMaster(context, *master, deleted, powerOutput(master->Controller_Type), kPowerInput);
    return 1;
}

int CSystemBindings::RemoveTimeMasterBindings(CSubnet& subnet, CController& deleted)
{
    SystemBindingContext context(subnet);
    if (!context.Usable())
        return 1;
    if (const auto master = context.Master(Master::Time))
        if (const models::TimeMasterOutput source = models::Of(master->Controller_Type).timeMaster; source.output)
            unbindFromMaster(context, *master, deleted, QString::fromLatin1(source.output),
                             clockInput(deleted.GetControllerType()));
    return 1;
}
