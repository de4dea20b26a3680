// The commissioning and upload exports of the test plug-ins: each call is logged with its arguments
// and answered from the script's "answers" object by export name (1 when it names none); PostUpload
// first runs the script's "sql" statements on the project database, as a plug-in's stores.
#include "CCorvexProjectDatabase.h"
#include "PluginExports.h"
#include "PluginLog.h"
#include "ProjectRecords.h"

#include <QJsonArray>

namespace {
using testplugin::answer;
} // namespace

LUMETRA_EXPORT int PreCommission(ControllerData controller, int engineeringUnits, int refreshTime,
                                 int failureDetectTime, int lineFrequency)
{
    testplugin::record({{"export", "PreCommission"},
                        {"record", testplugin::fields(controller)},
                        {"settings", QJsonArray{engineeringUnits, refreshTime, failureDetectTime, lineFrequency}}});
    return answer("PreCommission");
}

LUMETRA_EXPORT int CheckForCompatibleDeviceTypes(ControllerData controller)
{
    testplugin::record({{"export", "CheckForCompatibleDeviceTypes"}, {"record", testplugin::fields(controller)}});
    return answer("CheckForCompatibleDeviceTypes");
}

LUMETRA_EXPORT int PostUpload(ControllerData controller, int engineeringUnits, int refreshTime,
                              int failureDetectTime, int lineFrequency, QString fileVariableName,
                              QString uploadedHexImage)
{
    testplugin::record({{"export", "PostUpload"},
                        {"record", testplugin::fields(controller)},
                        {"settings", QJsonArray{engineeringUnits, refreshTime, failureDetectTime, lineFrequency}},
                        {"fileVariable", fileVariableName},
                        {"image", uploadedHexImage}});
    // What the plug-in stores in the project: the script's "sql" statements.
    if (m_pDLLProjDbsPtr)
        for (const QJsonValue statement : testplugin::script()["sql"].toArray())
            try {
                m_pDLLProjDbsPtr->ExecuteSQL(statement.toString());
            } catch (...) {
                testplugin::record({{"export", "sql failed"}});
            }
    return answer("PostUpload");
}
