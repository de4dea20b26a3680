// Test plug-in: appends one JSON line per call to the file named by LUMETRA_TESTPLUGIN_LOG, and acts
// as the JSON object in LUMETRA_TESTPLUGIN_SCRIPT says ("changed": value for *changed, "notify":
// [[name, state], ...] through the host callback).
#include "PluginExports.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void record(QJsonObject call)
{
    call.insert("module", TEST_PLUGIN_NAME);
    QFile log(qEnvironmentVariable("LUMETRA_TESTPLUGIN_LOG"));
    if (log.fileName().isEmpty() || !log.open(QIODevice::Append))
        return;
    log.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace

LUMETRA_EXPORT void RecordProbe(QString text)
{
    record({{"export", "RecordProbe"}, {"text", text}});
}
