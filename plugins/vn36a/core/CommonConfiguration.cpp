#include "CommonConfiguration.h"

#include "AttributeBuilders.h"
#include "CHmrContext.h"
#include "DatabaseUtility.h"
#include "HmrStrings.h"
#include "PointTables.h"
#include "PointUnits.h"

#include <functional>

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

int SaveCommonConfiguration(CHmrContext& context, QString* refused)
{
    // Each in turn, named for the message of a refused store; the first one refused ends the save,
    // and the store it runs in keeps nothing of it.
    struct Part {
        int what;
        std::function<int(CHmrContext&)> write;
    };
    const Part parts[] = {
        {IDS_STORING_OBJECT_NAMES, WriteObjectNameTable},
        {IDS_STORING_POINT_NAMES, WriteAnalogInputAttributes},
        {IDS_STORING_POINT_NAMES, WriteAnalogOutputAttributes},
        {IDS_STORING_POINT_NAMES, WriteDigitalInputAttributes},
        {IDS_STORING_POINT_NAMES, WriteDigitalOutputAttributes},
        {IDS_STORING_POINT_NAMES, WriteLogicFunctionAttributes},
        // A controller without rows of them has none to store (0); a refused row throws.
        {IDS_STORING_POINTS_IN_USE, [](CHmrContext& c) {
             c.WriteLocalInputs();
             return 1;
         }},
        {IDS_STORING_CONFIGURATION_NVS, WriteConfigurationNVs},
        {IDS_STORING_REMOTE_IO_NAMES, WriteRemoteIOAttributes},
        {IDS_STORING_EXCEPTION_NAMES, WriteExceptionNames},
        {IDS_STORING_BYPASS_LOG_NAMES, WriteBypassLogNames},
        {IDS_STORING_RUNTIME_NAMES, WriteRuntimeNames},
        {IDS_STORING_TREND_NAMES, WriteTrendNames},
        {IDS_STORING_ALARM_NAMES, WriteAlarmNames},
    };
    for (const Part& part : parts) {
        const StoringScope storing(LoadString(part.what));
        if (!part.write(context)) {
            if (refused)
                *refused = LoadString(part.what);
            return 0;
        }
    }
    return 1;
}

} // namespace vn36a
