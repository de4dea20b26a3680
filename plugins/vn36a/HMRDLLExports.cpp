// The exports of the building manager plug-in, each through the toolkit's guarded export: a context
// of its own for the call, dropped at return, and no exception leaving. The host reports the exports
// this module does not have yet.
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "CWaitCursor.h"
#include "ConfigReport.h"
#include "NVOutputTable.h"
#include "CHmrPropSheet.h"
#include "GuardedExport.h"
#include "CHmrTestPropSheet.h"
#include "HmrCalibration.h"
#include "LogReader.h"
#include "PluginExports.h"
#include "PreCommission.h"
#include "Repair.h"
#include "UploadCheck.h"

#include <type_traits>

using pluginkit::GuardedExport;
using vn36a::CHmrContext;

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    GuardedExport<CHmrContext>(pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime,
                                                                   lineFrequency, engineeringUnits, callback),
                               [](CHmrContext& context) {
                                   vn36a::LoadNVOutputTable(context);
                                   vn36a::RunConfigurationScreen(context);
                               });
}

LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CHmrContext>({.record = record, .unitsIndex = engineeringUnits},
                               [](CHmrContext& context) { vn36a::RunCalibrationScreen(context); });
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CHmrContext>({.record = record, .unitsIndex = engineeringUnits},
                               [](CHmrContext& context) { vn36a::RunTestScreen(context); });
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    GuardedExport<CHmrContext>({.record = record, .unitsIndex = engineeringUnits}, [&](CHmrContext& context) {
        pluginkit::CWaitCursor wait;
        vn36a::DocumentController(context, report);
    });
}

// The restore's repair of every building manager of the project; failures go to the trace file.
LUMETRA_EXPORT int RepairRestoredProject(QString traceFile)
{
    return GuardedExport<CHmrContext>({}, 0, [&](CHmrContext& context) {
        return vn36a::RepairRestoredProject(context, traceFile);
    });
}

// The check before commissioning reads only the record it is given.
LUMETRA_EXPORT int PreCommission(ControllerData record, int /*engineeringUnits*/, int /*refreshTime*/,
                                 int /*failureDetectTime*/, int /*lineFrequency*/)
{
    return GuardedExport<CHmrContext>({.record = record}, 0,
                                      [](CHmrContext& context) { return vn36a::PreCommission(context.m_CurrentController); });
}

// The upload's check of what it read into the project, before the host keeps it.
LUMETRA_EXPORT int CheckUploadedConfiguration(ControllerData record, QStringList changedFileVariables,
                                              QString* unreadable)
{
    return GuardedExport<CHmrContext>({.record = record}, 0, [&](CHmrContext& context) {
        const QString why = m_pDLLProjDbsPtr ? vn36a::UnreadableUpload(*m_pDLLProjDbsPtr, context.m_CurrentController,
                                                                        changedFileVariables)
                                             : QString();
        if (unreadable)
            *unreadable = why;
        return why.isEmpty() ? 1 : 0;
    });
}

// The logs viewer's exports: each copies the record it is given into the call's controller.
LUMETRA_EXPORT int ReadLogsFromController(int logKind, ControllerData record, QString* hexText)
{
    return GuardedExport<CHmrContext>({.record = record}, 0, [&](CHmrContext& context) {
        const QString name = vn36a::CHmrLogReader::GetLogFVName(logKind);
        return name.isEmpty() ? 0 : vn36a::ReadFVValueFromController(context, name, hexText);
    });
}

// Exported as the plug-in's table of exports has it. It reads the controller of the call, and a call
// from outside begins with none: only the plug-in's own log reads have one.
LUMETRA_EXPORT int ReadFVValueFromController(QString fvName, QString* hexText)
{
    return GuardedExport<CHmrContext>({}, 0, [&](CHmrContext& context) {
        return vn36a::ReadFVValueFromController(context, fvName, hexText);
    });
}

LUMETRA_EXPORT int ReadConfiguredLogSections(int logKind, ControllerData record, QByteArray* sectionNumbers,
                                             QStringList* sectionNames)
{
    return GuardedExport<CHmrContext>({.record = record}, 0, [&](CHmrContext& context) {
        vn36a::LoadNVOutputTable(context);
        return vn36a::CHmrLogReader(context).ReadConfiguredSections(logKind, sectionNumbers, sectionNames);
    });
}

LUMETRA_EXPORT int ReadLogFieldsFromController(LogViewRequest* request, void** buffer)
{
    if (!request || !buffer)
        return 0;
    return GuardedExport<CHmrContext>({.record = request->Controller}, 0, [&](CHmrContext& context) {
        vn36a::LoadNVOutputTable(context);
        return vn36a::CHmrLogReader(context).ReadLogFields(*request, buffer) ? 1 : 0;
    });
}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
static_assert(std::is_same_v<decltype(&PreCommission), PreCommissionFn>);
static_assert(std::is_same_v<decltype(&CheckUploadedConfiguration), CheckUploadedConfigurationFn>);
static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ReadLogsFromController), ReadLogsFromControllerFn>);
static_assert(std::is_same_v<decltype(&ReadConfiguredLogSections), ReadConfiguredLogSectionsFn>);
static_assert(std::is_same_v<decltype(&ReadLogFieldsFromController), ReadLogFieldsFromControllerFn>);
static_assert(std::is_same_v<decltype(&ReadFVValueFromController), ReadFVValueFromControllerFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
static_assert(std::is_same_v<decltype(&RepairRestoredProject), RepairRestoredProjectFn>);
