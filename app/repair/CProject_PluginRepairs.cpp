// The restore steps that hand a model's repair to its plug-in: each loads the plug-in once from the
// installation's plug-in folder (by absolute path, never from the current folder or a search path),
// calls one export once or for every controller of the model, and frees it on every way out. A
// plug-in or export that is not there gives 0: the restore chain reports the step. A missing plug-in
// of a model the project holds is told to the user besides (the chain tells each once and logs the
// step). A step whose model the project does not hold has nothing to hand over and needs no plug-in,
// so an installation without that model's plug-in still restores such projects.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "CReplicateDlg.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "RestoreLogLines.h"

#include <algorithm>

namespace {


constexpr const char* kFlowTableUpdated =
    "Flow pickup table of '%s' has been updated. Please verify the same in the configuration";

// The export of the plug-in; null when the plug-in or the export is missing. A plug-in that does not
// load is told of when the project holds its model.
template <class Function> Function FindExport(pluginkit::PluginCall& plugin, const char* exportName, bool modelHeld)
{
    const bool loaded = modelHeld ? plugin.Load() : plugin.TryLoad();
    return loaded ? reinterpret_cast<Function>(plugin.Find(exportName)) : nullptr;
}

// The units every plug-in call receives: those of the application's open project (the restored one
// during a restore).
int OpenProjectUnits(const CProject& self)
{
    const CProject* open = CurrentProject();
    return (open ? open : &self)->GetEngineeringUnits();
}

// One KP2 export called for every KP2 display of the project.
int CallForEveryKP2(CProject& project, CCorvexProjectDatabase& db, const char* exportName)
{
    if (!repair::HasControllerOfType(db, ctype::Keypane2))
        return 1;
    pluginkit::PluginCall plugin = pluginkit::PluginCall::ForControllerType(ctype::Keypane2);
    const auto update = FindExport<UpdateKP2DatabaseFn>(plugin, exportName, true);
    if (!update)
        return 0;
    repair::LibraryDatabaseScope scope(db);
    return repair::ForEachControllerOfType(db, ctype::Keypane2, [&](const QString&, int networkId, const QString& name) {
               ControllerData record;
               return db.GetControllerDetailsFromName(networkId, name, record)
                   && update(record, OpenProjectUnits(project)) != 0;
           })
        ? 1
        : 0;
}

} // namespace

int CProject::CallRepairRestoredProject(int controllerType, QString logFileName)
{
    // Only models of the role are handed a restored project.
    if (!models::Of(controllerType).Is(models::RestoreRepair))
        return 0;
    pluginkit::PluginCall call = pluginkit::PluginCall::ForControllerType(controllerType);
    const bool held = m_pProjectDatabase && repair::HasControllerOfType(*m_pProjectDatabase, controllerType);
    const auto repairProject = FindExport<RepairRestoredProjectFn>(call, pluginexports::RepairRestoredProject, held);
    if (!repairProject)
        return 0;
    // The plug-in works on the project being restored, whatever database the library last opened.
    if (!m_pProjectDatabase)
        return repairProject(logFileName);
    repair::LibraryDatabaseScope scope(*m_pProjectDatabase);
    return repairProject(logFileName);
}

int CProject::UpdateEnggUnitsInKP2Devices()
{
    return m_pProjectDatabase ? CallForEveryKP2(*this, *m_pProjectDatabase, pluginexports::UpdateEnggUnitsOfObjectsInKP2)
                              : 0;
}

int CProject::UpdateKP2Devices()
{
    return m_pProjectDatabase ? CallForEveryKP2(*this, *m_pProjectDatabase, pluginexports::UpdateKP2Database) : 0;
}

int CProject::UpdateFlowSensorsWithCustom(const QString& logFileName, int convert)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    if (!repair::HasControllerOfType(db, ctype::VAVII))
        return 1;
    pluginkit::PluginCall plugin = pluginkit::PluginCall::ForControllerType(ctype::VAVII);
    const auto update =
        FindExport<UpdateFlowSensorsDatabaseWithCustomFn>(plugin, pluginexports::UpdateFlowSensorsDatabaseWithCustom,
                                                          true);
    if (!update)
        return 0;
    repair::LibraryDatabaseScope scope(db);
    return repair::ForEachControllerOfType(db, ctype::VAVII, [&](const QString&, int networkId, const QString& name) {
               ControllerData record;
               if (!db.GetControllerDetailsFromName(networkId, name, record))
                   return false;
               int changed = 0;
               if (!update(record, &changed, convert))
                   return false;
               if (changed) {
                   repair::LogEmptyLine(logFileName);
                   repair::LogLine(logFileName, kFlowTableUpdated, name);
                   repair::LogEmptyLine(logFileName);
               }
               return true;
           })
        ? 1
        : 0;
}

int CProject::BlankOutRioEntriesInVN36CDevices()
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    if (!repair::HasControllerOfType(db, ctype::VN36C))
        return 1;
    pluginkit::PluginCall plugin = pluginkit::PluginCall::ForControllerType(ctype::VN36C);
    const auto blankOut = FindExport<BlankOutRioEntriesInUATifNotAssociatedFn>(
        plugin, pluginexports::BlankOutRioEntriesInUATifNotAssociated, true);
    if (!blankOut)
        return 0;
    repair::LibraryDatabaseScope scope(db);
    CReplicateDlg addresses;
    return repair::ForEachControllerOfType(db, ctype::VN36C, [&](const QString&, int networkId, const QString& name) {
               ControllerData record;
               if (!db.GetControllerDetailsFromName(networkId, name, record) || record.Controller_Type != ctype::VN36C)
                   return true;
               return blankOut(record) != 0
                   && addresses.UpdateUserAttributeNodeAddresses(networkId, record.Subnet_ID, record.Controller_ID,
                                                                 ctype::VN36C);
           })
        ? 1
        : 0;
}
