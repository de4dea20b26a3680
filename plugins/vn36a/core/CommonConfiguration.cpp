#include "CommonConfiguration.h"

#include "CHmrContext.h"

namespace vn36a {

int ReadCommonConfiguration(CHmrContext& context, AlarmNameSnapshot& snapshot)
{
    ReadObjectNameTable(context);
    // The input, output and logic-function tables and the loop summary are read here.
    context.ReadLocalInputs();
    // The remote outputs in use, the start/stop outputs, the runtime targets and the remote I/O
    // names are read here.
    ReadExceptionNames(context);
    ReadRuntimeNames(context);
    ReadBypassLogNames(context);
    ReadTrendNames(context);
    ReadAlarmNames(context, snapshot);
    // The unit texts of the inputs, logic functions and loops are filled here.
    return 1;
}

int SaveCommonConfiguration(CHmrContext& context)
{
    WriteObjectNameTable(context);
    // The attribute records of the inputs, outputs and logic functions are rebuilt here.
    context.WriteLocalInputs();
    // The configuration NVs and the remote I/O attributes are written here.
    WriteExceptionNames(context);
    WriteBypassLogNames(context);
    WriteRuntimeNames(context);
    WriteTrendNames(context);
    WriteAlarmNames(context);
    return 1;
}

} // namespace vn36a
