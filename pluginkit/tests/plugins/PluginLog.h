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

// The script's "answers" value for the export (1 when it names none).
inline int answer(const char* exportName)
{
    const QJsonObject answers = script()["answers"].toObject();
    return answers.contains(exportName) ? answers[exportName].toInt() : 1;
}

// The record's fields as the plug-ins log them.
template <class Record> QJsonObject fields(const Record& c)
{
    return {{"ID", c.ID},
            {"Controller_ID", c.Controller_ID},
            {"Network_ID", c.Network_ID},
            {"Subnet_ID", c.Subnet_ID},
            {"Controller_Name", c.Controller_Name},
            {"Neuron_ID", c.Neuron_ID},
            {"Controller_Type", c.Controller_Type},
            {"Config_State", c.Config_State},
            {"Last_UpdatedTime", c.Last_UpdatedTime},
            {"Network_State", c.Network_State},
            {"TimeBase", c.TimeBase},
            {"ModelType", c.ModelType}};
}

} // namespace testplugin
