// The exports of the plant controller plug-in, each through the toolkit's guarded export: a context
// of its own for the call (the plug-in's state, its sheet and its point tables), dropped at return,
// and no exception leaving. The host reports the exports this module does not have yet.
#include "CCorvexProjectDatabase.h"
#include "CVN36CContext.h"
#include "ControllerModels.h"
#include "CVN36CPropertySheet.h"
#include "CVN36CSensorCalibrationDlg.h"
#include "CVN36CTestPropertySheet.h"
#include "CWaitCursor.h"
#include "DocumentController.h"
#include "GuardedExport.h"
#include "PluginExports.h"
#include "RemotePointUnconfigurer.h"
#include "Replication.h"
#include "RuntimeLogReader.h"
#include "UploadCheck.h"

#include <algorithm>
#include <type_traits>

using pluginkit::GuardedExport;
using vn36c::CVN36CContext;

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    GuardedExport<CVN36CContext>(pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime,
                                                                     lineFrequency, engineeringUnits, callback),
                                 [](CVN36CContext& context) { vn36c::RunConfigurationScreen(context); });
}

// The configuration report into the host's open file; no window is shown.
LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    GuardedExport<CVN36CContext>({.record = record, .unitsIndex = engineeringUnits}, [&](CVN36CContext& context) {
        pluginkit::CWaitCursor wait;
        vn36c::DocumentController(context, report);
    });
}

LUMETRA_EXPORT void ShowCalibrationScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CVN36CContext>({.record = record, .unitsIndex = engineeringUnits},
                                 [](CVN36CContext& context) { vn36c::RunCalibrationScreen(context); });
}

LUMETRA_EXPORT void ShowTestScreen(ControllerData record, int engineeringUnits)
{
    GuardedExport<CVN36CContext>({.record = record, .unitsIndex = engineeringUnits},
                                 [](CVN36CContext& context) { vn36c::RunTestScreen(context); });
}

// The logs viewer's exports: the configured loop stages, and the hours of the chosen ones.
LUMETRA_EXPORT int ReadConfiguredLogSections(int /*logKind*/, ControllerData record, QByteArray* sectionNumbers,
                                             QStringList* sectionNames)
{
    GuardedExport<CVN36CContext>({.record = record}, [&](CVN36CContext& context) {
        vn36c::CRuntimeLogReader().ReadConfiguredLogSections(context.m_CurrentController, sectionNumbers,
                                                             sectionNames);
    });
    return 1;
}

// One hour count per selected stage into the caller's buffer, which the viewer sized by the selected
// names: no more than the smaller of the two counts.
LUMETRA_EXPORT int GetRuntimeLogData(LogViewRequest* request, void** buffer)
{
    if (!request || !buffer || !*buffer || !request->pSelectedNumbers)
        return 0;
    const int entries = request->pSelectedNames
                            ? int(std::min<qsizetype>(request->pSelectedNames->size(), request->pSelectedNumbers->size()))
                            : 0;
    return GuardedExport<CVN36CContext>({.record = request->Controller}, 0, [&](CVN36CContext& context) {
        return vn36c::CRuntimeLogReader().ReadRuntimeData(context.m_CurrentController,
                                                          request->pSelectedNumbers->left(entries),
                                                          static_cast<unsigned short*>(*buffer));
    });
}

// The upload's check of what it read into the project, before the host keeps it.
LUMETRA_EXPORT int CheckUploadedConfiguration(ControllerData record, QStringList changedFileVariables,
                                              QString* unreadable)
{
    return GuardedExport<CVN36CContext>({.record = record}, 0, [&](CVN36CContext& context) {
        CCorvexProjectDatabase* db = context.GetProjectDatabase();
        const QString why =
            db ? vn36c::UnreadableUpload(*db, context.m_CurrentController, changedFileVariables) : QString();
        if (unreadable)
            *unreadable = why;
        return why.isEmpty() ? 1 : 0;
    });
}

// The replication's point usage walk on a copied controller; the call's context is not used.
LUMETRA_EXPORT int UnConfigureVN36CRemotePoints(CCorvexProjectDatabase* projectDatabase, int networkId, int subnetId,
                                                int nodeId, UnconfiguredPointLists* lists, int sameNetwork)
{
    return GuardedExport({}, 0, [&](pluginkit::CCallContext&) {
        return vn36c::CRemotePointUnconfigurer(networkId, std::uint8_t(subnetId), std::uint8_t(nodeId), sameNetwork)
            .Run(projectDatabase, lists);
    });
}

// The network math functions' named inputs of a controller of the given project database, which is the
// process's for the length of the call (and given back on every way out).
LUMETRA_EXPORT int GetNetworkSpecialMathFnCnfg(CCorvexProjectDatabase* projectDatabase, int networkId, int subnetId,
                                               int nodeId, UnconfiguredPointLists* lists)
{
    if (!lists)
        return 0;
    struct KeptDatabase {
        CCorvexProjectDatabase* previous = m_pDLLProjDbsPtr;
        ~KeptDatabase() { m_pDLLProjDbsPtr = previous; }
    } kept;
    m_pDLLProjDbsPtr = projectDatabase;
    ControllerData record;
    record.Network_ID = networkId;
    record.Subnet_ID = std::uint8_t(subnetId);
    record.Controller_ID = std::uint8_t(nodeId);
    record.Controller_Type = ctype::VN36C;
    GuardedExport<CVN36CContext>({.record = record},
                                 [&](CVN36CContext& context) { vn36c::AppendNetworkMathSources(context, *lists); });
    return 1;
}

// After a restore: the remote I/O entries of slots whose module is no longer associated, blanked.
LUMETRA_EXPORT int BlankOutRioEntriesInUATifNotAssociated(ControllerData record)
{
    return GuardedExport<CVN36CContext>({.record = record}, 0, [](CVN36CContext& context) {
        pluginkit::CWaitCursor wait;
        return vn36c::BlankOutUnassociatedRioEntries(context);
    });
}

// The in-process server entries: no class of the plug-in is creatable, nothing keeps it loaded,
// nothing is registered.
LUMETRA_EXPORT long DllGetClassObject(const void*, const void*, void** object)
{
    return GuardedExport({}, long(kClassNotAvailable), [&](pluginkit::CCallContext&) {
        if (object)
            *object = nullptr;
        return long(kClassNotAvailable);
    });
}

LUMETRA_EXPORT long DllCanUnloadNow()
{
    return GuardedExport({}, 0L, [](pluginkit::CCallContext&) { return 0L; });
}

LUMETRA_EXPORT long DllRegisterServer()
{
    return GuardedExport({}, 0L, [](pluginkit::CCallContext&) { return 0L; });
}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
static_assert(std::is_same_v<decltype(&ShowCalibrationScreen), ShowCalibrationScreenFn>);
static_assert(std::is_same_v<decltype(&ShowTestScreen), ShowTestScreenFn>);
static_assert(std::is_same_v<decltype(&ReadConfiguredLogSections), ReadConfiguredLogSectionsFn>);
static_assert(std::is_same_v<decltype(&GetRuntimeLogData), GetRuntimeLogDataFn>);
static_assert(std::is_same_v<decltype(&CheckUploadedConfiguration), CheckUploadedConfigurationFn>);
static_assert(std::is_same_v<decltype(&UnConfigureVN36CRemotePoints), UnConfigureVN36CRemotePointsFn>);
static_assert(std::is_same_v<decltype(&GetNetworkSpecialMathFnCnfg), GetNetworkSpecialMathFnCnfgFn>);
static_assert(std::is_same_v<decltype(&BlankOutRioEntriesInUATifNotAssociated), BlankOutRioEntriesInUATifNotAssociatedFn>);
static_assert(std::is_same_v<decltype(&DllGetClassObject), DllGetClassObjectFn>);
static_assert(std::is_same_v<decltype(&DllCanUnloadNow), DllCanUnloadNowFn>);
static_assert(std::is_same_v<decltype(&DllRegisterServer), DllRegisterServerFn>);
