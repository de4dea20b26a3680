#include "CommonConfiguration.h"

#include "AttributeBuilders.h"
#include "CHmrContext.h"
#include "PointTables.h"
#include "PointUnits.h"

namespace vn36a {

int ReadCommonConfiguration(CHmrContext& context, AlarmNameSnapshot& snapshot)
{
    ReadObjectNameTable(context);
    // The kinds before the names, the unit codes and the loops before the unit texts.
    ReadAnalogInputConfig(context);
    ReadAnalogOutputConfig(context);
    ReadDigitalInputConfig(context);
    ReadDigitalOutputConfig(context);
    ReadLogicFunctionKinds(context);
    ReadAnalogInputNames(context);
    ReadAnalogOutputNames(context);
    ReadDigitalInputNames(context);
    ReadDigitalOutputNames(context);
    ReadLogicFunctionNames(context);
    ReadControlLoopSummary(context);
    context.ReadLocalInputs();
    BuildAssignedRemoteOutputs(context);
    ReadStartStopOutputs(context);
    ReadRuntimeLogTargets(context);
    ReadRemoteIONames(context);
    ReadExceptionNames(context);
    ReadRuntimeNames(context);
    ReadBypassLogNames(context);
    ReadTrendNames(context);
    ReadAlarmNames(context, snapshot);
    FillAnalogInputUnits(context);
    FillLogicFunctionUnits(context);
    FillControlLoopUnits(context);
    return 1;
}

int SaveCommonConfiguration(CHmrContext& context)
{
    WriteObjectNameTable(context);
    WriteAnalogInputAttributes(context);
    WriteAnalogOutputAttributes(context);
    WriteDigitalInputAttributes(context);
    WriteDigitalOutputAttributes(context);
    WriteLogicFunctionAttributes(context);
    context.WriteLocalInputs();
    WriteConfigurationNVs(context);
    WriteRemoteIOAttributes(context);
    WriteExceptionNames(context);
    WriteBypassLogNames(context);
    WriteRuntimeNames(context);
    WriteTrendNames(context);
    WriteAlarmNames(context);
    return 1;
}

} // namespace vn36a
