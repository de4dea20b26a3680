// The schedule and demand-limit shed assignments of a restored project: entries of the VN36A and
// M5100 assignment files without the assigning device's binding behind them are cleared, then every
// controller's and VN36C loop's schedule and shed counts are taken again from the bindings.
#include "CProject.h"

#include "AssignmentFiles.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "RestoreLogLines.h"
#include "AssignmentTargets.h"
#include "VN36C.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

// Brings stored assignment data into line with the bindings in the project database. The file
// check resolves each used entry step by step, from the assigned controller to its input's name
// and then to that input's catalogue index, and keeps the entry only if a binding from the device
// reaches that input. The count pass resolves inputs in a similar way but counts the bindings into
// them, writing to the controller's row or, for a VN36C, to the rows of its loops. Failures inside
// the walks come back as false and turn into a result of 0. A separate walk renews the VN36C loop
// names.
const char* const kNoScheduleBindingLine = "%s is removed from Schedule Assignment configuration of %s as there is "
                                           "no valid schedule binding.Please reconfigure.";
const char* const kNoShedBindingLine = "%s is removed from DLC Shed Assignment configuration of %s as there is no "
                                       "valid DLC binding.Please reconfigure.";

// Serves every assigned controller type except VN36C, which has a shed input for each loop. Both
// the file check and the count pass look it up in the catalogue, so a type without this NV yields
// no index.
const QString kShedInput = QStringLiteral("nviDlcShed");

// The input that the assignment needs on the assigned controller; none when its type's catalogue
// gives no schedule input.
std::optional<QString> AssignedInputName(CCorvexGenericDatabase& catalogue, const repair::AssignmentFile& file,
                                         const ControllerData& assigned, int object)
{
    // Tested first because only here does the input depend on the object number; for the other
    // types object is not used.
    if (assigned.Controller_Type == ctype::VN36C)
        return file.shed ? models::vn36c::ShedInputName(object) : models::vn36c::ScheduleInputName(object);
    if (file.shed)
        return kShedInput;
    return pluginkit::ScheduleInputOf(catalogue, assigned.Controller_Type);
}

// The assigned controller's name, for a VN36C with ":" and its loop's name; empty when the loop has
// no row.
QString AssignmentLabel(CCorvexProjectDatabase& db, const ControllerData& assigned, int object)
{
    if (assigned.Controller_Type != ctype::VN36C)
        return assigned.Controller_Name;
    const std::optional<CObjectData> loop = pluginkit::ObjectOf(db, assigned, object);
    return loop ? assigned.Controller_Name + QLatin1Char(':') + loop->Object_Name : QString();
}

// Builds a search pattern from the device's side and narrows it to one input of the assigned
// controller; one match is enough. The output index is the entry number shifted by the file's
// offset: with an offset of 10, entry 3 would look for output 13. The binding must also carry the
// file's marker, so one with a different marker does not back the entry.
bool HasAssigningBinding(CCorvexProjectDatabase& db, const repair::AssignmentFile& file, const ControllerData& device,
                         int entry, const ControllerData& assigned, int inputIndex)
{
    CNVBindDetails pattern = repair::BindingsFrom(device, entry + file.outputOffset);
    pattern.Input_Controller_ID = assigned.Controller_ID;
    pattern.Input_Subnet_ID = assigned.Subnet_ID;
    pattern.Input_NV_Index = inputIndex;
    pattern.Explicit_Binding = file.marker;
    return !repair::FindBindings(db, pattern, true).empty();
}

// Clears the file's entries that no binding of the device backs and stores the file once when any
// was cleared; false when the file cannot be read or stored.
bool CheckAssignmentFile(CCorvexProjectDatabase& db, CCorvexGenericDatabase& catalogue,
                         const repair::AssignmentFile& file, const ControllerData& device, const QString& logFileName)
{
    repair::AssignmentImage image(file, db, device);
    if (!image.IsStored())
        return false;
    // The file goes to the device again only when this check changes it.
    db.SetChangedOrNotStatusForFV(device.Network_ID, device.Subnet_ID, device.Controller_ID, image.Name(), 0);
    bool changed = false;
    // Both bounds are entry numbers and lastEntry is included.
    for (int n = file.firstEntry; n <= file.lastEntry; ++n) {
        const repair::AssignmentEntry entry = image.Entry(n);
        if (entry.Empty())
            continue;
        // An entry whose controller, input or catalogue NV is gone can never work: cleared quietly.
        const std::optional<ControllerData> assigned =
            pluginkit::ControllerAt(db, device.Network_ID, entry.subnet, entry.node);
        // Each look-up runs only if the one before gave a value, so a missing controller leaves
        // input and inputIndex empty as well.
        const std::optional<QString> input =
            assigned ? AssignedInputName(catalogue, file, *assigned, entry.object) : std::nullopt;
        const std::optional<int> inputIndex =
            input ? repair::CatalogueIndex(catalogue, assigned->Controller_Type, *input) : std::nullopt;
        // A set inputIndex implies that assigned is set too, which is what allows the dereferences
        // here and in the log call below.
        if (inputIndex && HasAssigningBinding(db, file, device, n, *assigned, *inputIndex))
            continue;
        // Only an entry that resolved completely and merely lacks its binding is told to the user;
        // the entry is cleared in either case.
        if (inputIndex)
            repair::LogLine(logFileName, file.shed ? kNoShedBindingLine : kNoScheduleBindingLine,
                            AssignmentLabel(db, *assigned, entry.object), device.Controller_Name);
        image.Clear(n);
        changed = true;
    }
    // Storing waits until all entries are checked, and must stay after the status reset above: a
    // reset placed behind it would wipe the changed status of a file just corrected. An unchanged
    // file counts as success without being written.
    return !changed || image.Store();
}

// Runs the same check for each controller of one device type. The result is 1 only when the walk
// reports success, and 0 at once if either database is missing.
int CheckAssignmentFiles(CCorvexProjectDatabase* db, CCorvexGenericDatabase* catalogue, int deviceType,
                         std::initializer_list<const repair::AssignmentFile*> files, const QString& logFileName)
{
    if (!db || !catalogue)
        return 0;
    return repair::ForEachControllerOfType(
               *db, deviceType,
               [&](const QString&, int networkId, const QString& name) {
                   ControllerData device;
                   if (!db->GetControllerDetailsFromName(networkId, name, device))
                       return false;
                   // Stops at the first file that fails. For a VN36A this means the load file is
                   // not looked at when the schedule file cannot be read or stored.
                   return std::all_of(files.begin(), files.end(), [&](const repair::AssignmentFile* file) {
                       return CheckAssignmentFile(*db, *catalogue, *file, device, logFileName);
                   });
               })
               ? 1
               : 0;
}

// A VN36C's loops take their counts from the loop inputs; a loop without an Objects row is left alone.
void CountVN36CObjects(CCorvexProjectDatabase& db, const ControllerData& controller)
{
    // Loop numbers start at 1 and include kSchedulableObjects.
    for (int k = 1; k <= models::vn36c::kSchedulableObjects; ++k) {
        CObjectData key;
        key.Network_ID = controller.Network_ID;
        key.Subnet_ID = controller.Subnet_ID;
        key.Controller_ID = controller.Controller_ID;
        key.Object_ID = static_cast<unsigned char>(k);
        // key keeps identifying the row while row receives its stored contents. Reading first
        // matters, because only the two counts are replaced before the row is handed back.
        CObjectData row = key;
        if (!db.GetSingleObject(row))
            continue;
        row.Scheduled = repair::CountBindingsInto(db, controller, models::vn36c::ScheduleInputIndex(k));
        row.DLCShed = repair::CountBindingsInto(db, controller, models::vn36c::ShedInputIndex(k));
        db.SetSingleObject(key, row);
    }
}

} // namespace

int CProject::CheckVN36AAssignmentTables(const QString& logFileName)
{
    return CheckAssignmentFiles(m_pProjectDatabase.get(), m_pGenericDatabase, ctype::VN36A,
                                {&repair::kVN36ASchedules, &repair::kVN36ALoads}, logFileName);
}

int CProject::CheckM5100AssignFiles(const QString& logFileName)
{
    return CheckAssignmentFiles(m_pProjectDatabase.get(), m_pGenericDatabase, ctype::M5100, {&repair::kM5100Schedules},
                                logFileName);
}

// Recounts from nothing instead of adjusting the old numbers, so it can be repeated without counts
// adding up. A controller that cannot be read makes the callback return false; one that has no
// counts to keep returns true, so that it does not look like a failure.
int CProject::UpdateScheduledAndShedCounts()
{
    if (!m_pProjectDatabase || !m_pGenericDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    CCorvexGenericDatabase& catalogue = *m_pGenericDatabase;
    auto count = [&](const QString&, int networkId, const QString& name) {
        ControllerData controller;
        if (!db.GetControllerDetailsFromName(networkId, name, controller))
            return false;
        if (models::Of(controller.Controller_Type).Is(models::NoAssignmentCounts))
            return true;
        // Must come before the general path, since a VN36C's counts belong to its loops and not to
        // the controller as a whole.
        if (controller.Controller_Type == ctype::VN36C) {
            CountVN36CObjects(db, controller);
            return true;
        }
        // A type without a schedule input keeps both its counts.
        const std::optional<QString> input = pluginkit::ScheduleInputOf(catalogue, controller.Controller_Type);
        const std::optional<int> inputIndex =
            input ? repair::CatalogueIndex(catalogue, controller.Controller_Type, *input) : std::nullopt;
        if (!inputIndex)
            return true;
        // The last argument selects the column: 0 for the schedule count, 1 for the shed count
        // further down. Two bindings into the schedule input store 2, and none stores 0, which
        // replaces an outdated count.
        SetControllerAssignmentCount(networkId, controller.Controller_Name,
                                     repair::CountBindingsInto(db, controller, *inputIndex), 0);
        // A type that has a schedule input but no shed input gets its schedule count renewed and
        // keeps its stored shed count.
        if (const std::optional<int> shedIndex =
                repair::CatalogueIndex(catalogue, controller.Controller_Type, kShedInput))
            SetControllerAssignmentCount(networkId, controller.Controller_Name,
                                         repair::CountBindingsInto(db, controller, *shedIndex), 1);
        return true;
    };
    return repair::ForEachController(db, count) ? 1 : 0;
}

// Writes one count to the controller's row; which 0 means Scheduled and any other value means
// DLCShed. A database exception is reported and turned into 0 here, so it does not break off the
// caller's walk.
int CProject::SetControllerAssignmentCount(int networkId, const QString& controllerName, int count, int which)
{
    if (!m_pProjectDatabase)
        return 0;
    try {
        // The values are bound in the order of the question marks: count, name, network. The
        // network ID is needed because the name alone would also match a controller of the same
        // name in another network.
        m_pProjectDatabase->ExecuteSQL(which == 0 ? QStringLiteral("UPDATE \"Controllers\" SET \"Scheduled\" = ? WHERE "
                                                                   "\"Controller_Name\" = ? AND \"Network_ID\" = ?")
                                                  : QStringLiteral("UPDATE \"Controllers\" SET \"DLCShed\" = ? WHERE "
                                                                   "\"Controller_Name\" = ? AND \"Network_ID\" = ?"),
                                       {count, controllerName, networkId});
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}

int CProject::UpdateVN36CObjectNames()
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    return repair::ForEachControllerOfType(db, ctype::VN36C,
                                           [&](const QString&, int networkId, const QString& name) {
                                               ControllerData controller;
                                               // The record is read first because it supplies the
                                               // subnet and controller IDs for the update; if
                                               // reading fails, the update is not tried and the
                                               // callback returns false.
                                               return db.GetControllerDetailsFromName(networkId, name, controller)
                                                      && db.UpdateVN36CObjectNamesInObjectTable(
                                                          networkId, controller.Subnet_ID, controller.Controller_ID);
                                           })
               ? 1
               : 0;
}
