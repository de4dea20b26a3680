// The VN36B's commissioning and upload exports of the VN36B's test stand-in: each call is logged
// with its arguments and answered from the script: "answers" by export name (1 when it names none),
// "dlcImage" (hex, repeated over the image) for PreCommission, "dlcErrorCode" and "dlcNotify" pairs
// [name, state] for UploadDLCAndCreateBindings, "bindingFailures" for CreateScheduleBindings.
#include "PluginLog.h"
#include "ProjectRecords.h"
#include "VN36BExports.h"

#include <QJsonArray>

namespace {

int answer(const char* exportName)
{
    const QJsonObject answers = testplugin::script()["answers"].toObject();
    return answers.contains(exportName) ? answers[exportName].toInt() : 1;
}

} // namespace

LUMETRA_EXPORT int PreCommission(ControllerData controller, std::uint8_t* image, int* unused)
{
    testplugin::record({{"export", "PreCommission"},
                        {"record", testplugin::fields(controller)},
                        {"unused", unused ? *unused : -1}});
    const QByteArray pattern = QByteArray::fromHex(testplugin::script()["dlcImage"].toString().toLatin1());
    for (int i = 0; image && i < VN36BDemandLimitImageSize; ++i)
        image[i] = pattern.isEmpty() ? std::uint8_t(i % 251) : std::uint8_t(pattern[i % pattern.size()]);
    return answer("PreCommission");
}

LUMETRA_EXPORT int UploadDLCAndCreateBindings(ControllerData controller, ControllerChangedCallback callback,
                                              int* errorCode)
{
    const QJsonObject actions = testplugin::script();
    testplugin::record({{"export", "UploadDLCAndCreateBindings"},
                        {"record", testplugin::fields(controller)},
                        {"errorCodeBefore", errorCode ? *errorCode : -1}});
    for (const QJsonValue pair : actions["dlcNotify"].toArray())
        callback(pair[0].toString(), std::uint32_t(pair[1].toInt()));
    if (errorCode)
        *errorCode = actions["dlcErrorCode"].toInt();
    return answer("UploadDLCAndCreateBindings");
}

LUMETRA_EXPORT int CreateScheduleBindings(ControllerData controller, CScheduleAssignMap* before,
                                          ControllerChangedCallback, int useCallback, QStringList* failed)
{
    QJsonObject schedules;
    if (before)
        for (const auto& [name, list] : *before) {
            QJsonArray targets;
            for (const auto& entry : list)
                if (entry)
                    targets.append(QStringLiteral("%1/%2").arg(entry->ushSubnetID).arg(entry->ushNodeID));
            schedules.insert(name, targets);
        }
    testplugin::record({{"export", "CreateScheduleBindings"},
                        {"record", testplugin::fields(controller)},
                        {"before", schedules},
                        {"useCallback", useCallback}});
    if (failed)
        for (const QJsonValue target : testplugin::script()["bindingFailures"].toArray())
            failed->append(target.toString());
    return answer("CreateScheduleBindings");
}
