// Test plug-in standing in for the VN36A and VN36C plug-ins' log exports. It records each call in the
// file named by LUMETRA_TESTPLUGIN_LOG and answers from the JSON object in LUMETRA_TESTPLUGIN_SCRIPT:
// "sections" maps a log kind to [[number, name], ...] (a missing kind: no sections), "sectionsResult"
// overrides the result; "history" is the alarm history's text and "historyResult" the result.
#include "PluginExports.h"
#include "PluginLog.h"

#include <QJsonArray>

namespace {
using testplugin::record;
using testplugin::script;
} // namespace

LUMETRA_EXPORT int ReadConfiguredLogSections(int logKind, ControllerData controller, QByteArray* numbers,
                                             QStringList* names)
{
    record({{"export", "ReadConfiguredLogSections"},
            {"kind", logKind},
            {"controller", controller.Controller_Name},
            {"type", controller.Controller_Type}});
    const QJsonObject actions = script();
    for (const QJsonValue section : actions["sections"][QString::number(logKind)].toArray()) {
        numbers->append(char(section[0].toInt()));
        names->append(section[1].toString());
    }
    return actions.contains("sectionsResult") ? actions["sectionsResult"].toInt() : 1;
}

LUMETRA_EXPORT int ReadLogsFromController(int logKind, ControllerData controller, QString* hexText)
{
    record({{"export", "ReadLogsFromController"}, {"kind", logKind}, {"controller", controller.Controller_Name}});
    const QJsonObject actions = script();
    *hexText = actions["history"].toString();
    return actions.contains("historyResult") ? actions["historyResult"].toInt() : 1;
}
