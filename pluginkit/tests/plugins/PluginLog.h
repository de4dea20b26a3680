#pragma once
// What the test plug-ins share: one JSON line per call or step appended to the file named by
// LUMETRA_TESTPLUGIN_LOG, and the JSON object in LUMETRA_TESTPLUGIN_SCRIPT that tells them what to do.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace testplugin {

inline void record(QJsonObject call)
{
    call.insert("module", TEST_PLUGIN_NAME);
    QFile log(qEnvironmentVariable("LUMETRA_TESTPLUGIN_LOG"));
    if (log.fileName().isEmpty() || !log.open(QIODevice::Append))
        return;
    log.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
}

inline QJsonObject script()
{
    QFile file(qEnvironmentVariable("LUMETRA_TESTPLUGIN_SCRIPT"));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace testplugin
