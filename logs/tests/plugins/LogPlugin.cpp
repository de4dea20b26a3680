// Test plug-in standing in for the VN36C plug-in's log exports. It records each call in the
// file named by LUMETRA_TESTPLUGIN_LOG and answers from the JSON object in LUMETRA_TESTPLUGIN_SCRIPT:
// "sections" maps a log kind to [[number, name], ...] (a missing kind: no sections), "sectionsResult"
// overrides the result; "history" is the alarm history's text and "historyResult" the result; "log" the
// entries of ReadLogFieldsFromController and GetRuntimeLogData (per kind, see WriteLog) and "logResult"
// their result.
#include "PluginExports.h"
#include "PluginLog.h"

#include <QJsonArray>
#include <limits>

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

namespace {
// The chosen sections the request names, as the plug-in logs them.
QJsonArray Chosen(const LogViewRequest* request)
{
    QJsonArray names;
    if (request && request->pSelectedNames)
        for (const QString& name : *request->pSelectedNames)
            names.append(name);
    return names;
}

// "log" in the script: per kind the entries the plug-in writes, one per chosen section (energy: the 35
// days). "logResult" overrides the result.
int WriteLog(const LogViewRequest* request, void** buffer)
{
    const QJsonObject actions = script();
    if (!request || !buffer || !*buffer)
        return 0;
    const QJsonArray entries = actions["log"].toArray();
    const int kind = request->Controller.Controller_Type == 30 ? 3 : request->LogType;
    const qsizetype chosen = request->pSelectedNames ? request->pSelectedNames->size() : 0;
    switch (kind) {
    case 1: {
        auto* out = static_cast<std::uint16_t*>(*buffer);
        for (qsizetype i = 0; i < chosen && i < entries.size(); ++i)
            for (int f = 0; f < 4; ++f)
                out[4 * i + f] = std::uint16_t(entries[i][f].toInt());
        break;
    }
    case 2: {
        auto* out = static_cast<EnergyDayRecord*>(*buffer);
        for (qsizetype i = 0; i < EnergyLogDays && i < entries.size(); ++i) {
            const QJsonArray e = entries[i].toArray();
            out[i] = EnergyDayRecord{e[0].toInt(), float(e[1].toDouble()), float(e[2].toDouble()), e[3].toInt(),
                                     e[4].isString() ? std::numeric_limits<float>::quiet_NaN() : float(e[4].toDouble())};
        }
        break;
    }
    case 3: {
        auto* out = static_cast<std::uint16_t*>(*buffer);
        for (qsizetype i = 0; i < chosen && i < entries.size(); ++i)
            out[i] = std::uint16_t(entries[i].toInt());
        break;
    }
    case 4: {
        auto* out = static_cast<TrendPointData*>(*buffer);
        for (qsizetype i = 0; i < chosen && i < entries.size(); ++i) {
            const QJsonObject point = entries[i].toObject();
            out[i].UnitText = point["unit"].toString();
            for (const QJsonValue v : point["values"].toArray())
                out[i].Values << v.toString();
            for (const QJsonValue t : point["stamps"].toArray())
                out[i].TimeStamps << t.toString();
        }
        break;
    }
    default:
        return 0;
    }
    return actions.contains("logResult") ? actions["logResult"].toInt() : 1;
}
} // namespace

LUMETRA_EXPORT int ReadLogFieldsFromController(LogViewRequest* request, void** buffer)
{
    record({{"export", "ReadLogFieldsFromController"},
            {"kind", request ? request->LogType : -1},
            {"chosen", Chosen(request)}});
    return WriteLog(request, buffer);
}

LUMETRA_EXPORT int GetRuntimeLogData(LogViewRequest* request, void** buffer)
{
    record({{"export", "GetRuntimeLogData"}, {"chosen", Chosen(request)}});
    return WriteLog(request, buffer);
}
