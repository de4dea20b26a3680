// Test plug-in: appends one JSON line per call to the file named by LUMETRA_TESTPLUGIN_LOG, and acts
// as the JSON object in LUMETRA_TESTPLUGIN_SCRIPT says: "changed" is stored in *changed, "sql"
// statements run on the project database, "notify" pairs [name, state] go to the host callback.
#include "CCorvexProjectDatabase.h"
#include "PluginLog.h"
#include "PluginExports.h"
#include "ProjectRecords.h"

#include <QJsonArray>

namespace {

using testplugin::record;
using testplugin::script;
using testplugin::fields;

} // namespace

LUMETRA_EXPORT void RecordProbe(QString text)
{
    record({{"export", "RecordProbe"}, {"text", text}});
}

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData controller, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    record({{"export", "ShowConfigurationScreen"},
            {"record", fields(controller)},
            {"changedBefore", *changed},
            {"settings", QJsonArray{refreshTime, failureDetectTime, lineFrequency, engineeringUnits}}});
    const QJsonObject actions = script();
    if (m_pDLLProjDbsPtr)
        for (const QJsonValue statement : actions["sql"].toArray())
            try {
                m_pDLLProjDbsPtr->ExecuteSQL(statement.toString());
            } catch (...) {
                record({{"export", "sql failed"}});
            }
    for (const QJsonValue pair : actions["notify"].toArray())
        callback(pair[0].toString(), std::uint32_t(pair[1].toInt()));
    *changed = actions["changed"].toInt();
}

LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData controller, int engineeringUnits)
{
    record({{"export", "ShowCalibrationScreen"}, {"record", fields(controller)}, {"units", engineeringUnits}});
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData controller, int engineeringUnits)
{
    record({{"export", "ShowTestScreen"}, {"record", fields(controller)}, {"units", engineeringUnits}});
}

LUMETRA_EXPORT void DisplayAlarmsAndLogs(int networkId, QString controllerName, ControllerData controller)
{
    record({{"export", "DisplayAlarmsAndLogs"}, {"network", networkId}, {"name", controllerName},
            {"record", fields(controller)}});
}

LUMETRA_EXPORT void ViewVavFlowSensorValues(ControllerData controller, int engineeringUnits)
{
    record({{"export", "ViewVavFlowSensorValues"}, {"record", fields(controller)}, {"units", engineeringUnits}});
}

LUMETRA_EXPORT int InitMonitor(int networkId, std::uint8_t subnetId, std::uint8_t nodeId)
{
    record({{"export", "InitMonitor"}, {"network", networkId}, {"subnet", subnetId}, {"node", nodeId}});
    return 1;
}

LUMETRA_EXPORT int LoadNetworkGroup(NetworkGroupRequest request)
{
    record({{"export", "LoadNetworkGroup"},
            {"network", request.networkId},
            {"connected", request.connected},
            {"parent", request.parent != nullptr},
            {"name", request.pointGroupName},
            {"mode", request.mode}});
    return 1;
}

LUMETRA_EXPORT void ShowResetScreen(ControllerData controller, int engineeringUnits)
{
    record({{"export", "ShowResetScreen"}, {"record", fields(controller)}, {"units", engineeringUnits}});
}

// The operator display's refresh after a binding change: "notify" pairs go to the host callback.
LUMETRA_EXPORT int CheckIfNodeConfiguredInKP(ControllerData controller, int engineeringUnits,
                                             ControllerChangedCallback callback, int warn)
{
    record({{"export", "CheckIfNodeConfiguredInKP"}, {"record", fields(controller)}, {"units", engineeringUnits},
            {"warn", warn}});
    for (const QJsonValue pair : script()["notify"].toArray())
        callback(pair[0].toString(), std::uint32_t(pair[1].toInt()));
    return 1;
}

// Writes one marker line into the report it is handed, and leaves the stream open.
LUMETRA_EXPORT void DocumentController(ControllerData controller, int engineeringUnits, FILE* report)
{
    record({{"export", "DocumentController"}, {"record", fields(controller)}, {"units", engineeringUnits}});
    if (report)
        std::fprintf(report, "[%s section of %s]\n", TEST_PLUGIN_NAME, controller.Controller_Name.toUtf8().constData());
}

// The VN36B plug-in's repair when a controller or the VN36B itself is deleted: "notify" pairs go to
// the host callback.
LUMETRA_EXPORT void RepairConfiguration(ControllerData deleted, ControllerData vn36b, ControllerChangedCallback callback)
{
    record({{"export", "RepairConfiguration"}, {"record", fields(deleted)}, {"vn36b", fields(vn36b)}});
    for (const QJsonValue pair : script()["notify"].toArray())
        callback(pair[0].toString(), std::uint32_t(pair[1].toInt()));
}

LUMETRA_EXPORT void RemoveVN36BLoadBindings(ControllerData vn36b, ControllerChangedCallback callback)
{
    record({{"export", "RemoveVN36BLoadBindings"}, {"record", fields(vn36b)}});
    for (const QJsonValue pair : script()["notify"].toArray())
        callback(pair[0].toString(), std::uint32_t(pair[1].toInt()));
}
