// The restore's repair exports of the test plug-ins: each call is logged with what the host passed
// and answered from the script's "answers" by export name (1 when it names none). A controller named
// in the script's "failing" list is answered 0; one named in "changed" has its flow pickup table
// reported as updated.
#include "PluginExports.h"
#include "PluginLog.h"
#include "ProjectRecords.h"

#include <QJsonArray>

namespace {

using testplugin::answer;
using testplugin::fields;
using testplugin::record;
using testplugin::script;

bool named(const char* list, const ControllerData& controller)
{
    return script()[list].toArray().contains(controller.Controller_Name);
}

int answerFor(const char* exportName, const ControllerData& controller)
{
    return named("failing", controller) ? 0 : answer(exportName);
}

} // namespace

LUMETRA_EXPORT int RepairRestoredProject(QString restoreLogFileName)
{
    record({{"export", "RepairRestoredProject"}, {"log", restoreLogFileName}});
    return answer("RepairRestoredProject");
}

LUMETRA_EXPORT int UpdateEnggUnitsOfObjectsInKP2(ControllerData controller, int engineeringUnits)
{
    record({{"export", "UpdateEnggUnitsOfObjectsInKP2"}, {"record", fields(controller)}, {"units", engineeringUnits}});
    return answerFor("UpdateEnggUnitsOfObjectsInKP2", controller);
}

LUMETRA_EXPORT int UpdateKP2Database(ControllerData controller, int engineeringUnits)
{
    record({{"export", "UpdateKP2Database"}, {"record", fields(controller)}, {"units", engineeringUnits}});
    return answerFor("UpdateKP2Database", controller);
}

LUMETRA_EXPORT int UpdateFlowSensorsDatabaseWithCustom(ControllerData controller, int* changed, int convert)
{
    record({{"export", "UpdateFlowSensorsDatabaseWithCustom"},
            {"record", fields(controller)},
            {"changedBefore", *changed},
            {"convert", convert}});
    if (named("changed", controller))
        *changed = 1;
    return answerFor("UpdateFlowSensorsDatabaseWithCustom", controller);
}

LUMETRA_EXPORT int BlankOutRioEntriesInUATifNotAssociated(ControllerData controller)
{
    record({{"export", "BlankOutRioEntriesInUATifNotAssociated"}, {"record", fields(controller)}});
    return answerFor("BlankOutRioEntriesInUATifNotAssociated", controller);
}
