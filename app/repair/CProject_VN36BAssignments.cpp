// The VN36B's schedule assignments in a restored project: a controller or VN36C loop that a VN36A
// or an M5100 schedules is taken off the VN36B, which its next commissioning then sends whole; the
// VN36B's plug-in binds the rest, and what it cannot bind is taken off too.
#include "CProject.h"

#include "AssignmentFiles.h"
#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "RestoreLogLines.h"
#include "AssignmentTargets.h"

#include <QStringList>

namespace {

constexpr short kChangeFlagsRecord = 213;
constexpr short kCommissionedDatesRecord = 214;
const QString kEverythingChanged = QStringLiteral("1~1~1");
constexpr int kVN36BScheduleBinding = -501;
constexpr unsigned char kNotCommissioned = 1;

const char* const kDuplicatesFoundLine = "Lumetra has detected that the following objects assigned to VN36A / M5100 "
                                         "have been wrongly assigned to Vireon36B also";
const char* const kDeletingDuplicatesLine = "Deleting the duplicate schedule assignments made in Vireon36B";
const char* const kAssignmentLine = "Network Name: %s  Object Name : %s";
const char* const kBindingsFailedLine =
    "Failed to add schedule bindings from Vn36B to the following controllers/objects,";
const char* const kDeletingAssignmentsLine = "Deleting the schedule assignments made in Vireon36B";
const char* const kPluginNotCalledLine = "The schedule assignment bindings of Vireon36B %s could not be created "
                                         "because its plug-in could not be called; its schedule assignments may "
                                         "have no bindings.";

const QString kAddressTable = QStringLiteral("Controller_Address");
const QString kFileVariables = QStringLiteral("Controller_File_Variable_Data");

// The schedule-assignment names of one device's assignment file; false when the file cannot be read.
bool AppendScheduledNames(CCorvexProjectDatabase& db, const repair::AssignmentFile& file, const ControllerData& device,
                          QStringList& names)
{
    QString hex;
    if (!db.GetFVDataFromProjDbs(device.Network_ID, device.Subnet_ID, device.Controller_ID, QLatin1String(file.name),
                                 hex))
        return false;
    repair::AssignmentImage image(file, hex);
    for (int n = file.firstEntry; n <= file.lastEntry; ++n) {
        const repair::AssignmentEntry entry = image.Entry(n);
        if (entry.Empty())
            continue;
        const std::optional<ControllerData> assigned =
            pluginkit::ControllerAt(db, device.Network_ID, entry.subnet, entry.node);
        if (!assigned)
            continue;
        if (assigned->Controller_Type != ctype::VN36C || entry.object <= 0) {
            names << assigned->Controller_Name;
            continue;
        }
        if (const std::optional<CObjectData> loop = pluginkit::ObjectOf(db, *assigned, entry.object))
            names << assigned->Controller_Name + QLatin1Char(':') + loop->Object_Name;
    }
    return true;
}

// A VN36A whose file cannot be read ends its collection; an M5100's only contributes nothing.
int CollectScheduledNames(CCorvexProjectDatabase* db, const repair::AssignmentFile& file, bool unreadableFileFails,
                          int networkId, QStringList& names)
{
    if (!db)
        return 0;
    QStringList devices;
    db->GetListOfControllersOfType(networkId, file.deviceType, devices);
    for (const QString& name : devices) {
        ControllerData device;
        if (!db->GetControllerDetailsFromName(networkId, name, device))
            return 0;
        if (!AppendScheduledNames(*db, file, device, names) && unreadableFileFails)
            return 0;
    }
    return 1;
}

bool FromAffectedRelease(int major, int minor, int build)
{
    return major == 5 && minor == 0 && build >= 0 && build <= 4;
}

// The VN36B's schedule bindings to what the name stands for; a name that cannot be resolved has none.
void DeleteScheduleBindingsTo(CCorvexProjectDatabase& db, CCorvexGenericDatabase& catalogue,
                              const ControllerData& vn36b, const QString& name)
{
    const std::optional<pluginkit::AssignmentTarget> target =
        pluginkit::ResolveAssignmentTarget(db, vn36b.Network_ID, name);
    const std::optional<int> inputIndex = target ? pluginkit::ScheduleInputIndexOf(catalogue, *target) : std::nullopt;
    if (!inputIndex)
        return;
    CNVBindDetails pattern = repair::BindingsFrom(vn36b, CNVBindDetails::kAny);
    pattern.Input_Controller_ID = target->controller.Controller_ID;
    pattern.Input_Subnet_ID = target->controller.Subnet_ID;
    pattern.Input_NV_Index = *inputIndex;
    pattern.Explicit_Binding = kVN36BScheduleBinding;
    for (const CNVBindDetails& row : repair::FindBindings(db, pattern, true))
        repair::DeleteBinding(db, row, row.Service_Type);
}

// The next commissioning of the VN36B sends everything.
void MarkAllChanged(CCorvexProjectDatabase& db, const ControllerData& vn36b)
{
    db.AddExtensionRecord(vn36b.Network_ID, vn36b.Subnet_ID, vn36b.Controller_ID, kChangeFlagsRecord,
                          kEverythingChanged, 0, 0);
    db.DeleteExtensionRecord(vn36b.Network_ID, vn36b.Subnet_ID, vn36b.Controller_ID, kCommissionedDatesRecord);
}

bool DeleteAssignments(CCorvexProjectDatabase& db, const ControllerData& vn36b, const QStringList& names)
{
    try {
        db.DeleteSchedAssignmentsFromVN36B(vn36b.ID, names);
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return false;
    }
    return true;
}

// Whether the controller has rows in the table (one of the fixed names above).
bool HasRows(CCorvexProjectDatabase& db, const QString& table, const ControllerData& controller)
{
    try {
        return db
            .Query("SELECT 1 FROM \"" + table
                       + "\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND \"Controller_ID\" = ? LIMIT 1",
                   {controller.Network_ID, int(controller.Subnet_ID), int(controller.Controller_ID)})
            .next();
    } catch (const CDBException&) {
        return false;
    }
}

void LogAssignments(const QString& networkName, const QStringList& names, const QString& logFileName)
{
    for (const QString& name : names)
        repair::LogLine(logFileName, kAssignmentLine, networkName, name);
}

} // namespace

int CProject::CollectVN36AScheduledNames(int networkId, QStringList& names)
{
    return CollectScheduledNames(m_pProjectDatabase.get(), repair::kVN36ASchedules, true, networkId, names);
}

int CProject::CollectM5100ScheduledNames(int networkId, QStringList& names)
{
    return CollectScheduledNames(m_pProjectDatabase.get(), repair::kM5100Schedules, false, networkId, names);
}

int CProject::RemoveDuplicateVN36BScheduleAssignments(int major, int minor, int build, const QString& logFileName)
{
    if (!m_pProjectDatabase || !m_pGenericDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    bool headerWritten = false;
    auto examine = [&](const QString& networkName, int networkId, const QString& name) {
        ControllerData vn36b;
        QStringList assigned;
        if (!db.GetControllerDetailsFromName(networkId, name, vn36b)
            || !db.GetVN36BSchedAssignedControllersInfo(networkId, vn36b.ID, assigned))
            return false;
        QStringList scheduledElsewhere;
        CollectVN36AScheduledNames(networkId, scheduledElsewhere);
        CollectM5100ScheduledNames(networkId, scheduledElsewhere);
        QStringList duplicates;
        for (const QString& text : assigned)
            if (scheduledElsewhere.contains(text, Qt::CaseSensitive))
                duplicates << text;
        if (duplicates.isEmpty())
            return true;
        if (!headerWritten) {
            repair::LogLine(logFileName, kDuplicatesFoundLine);
            repair::LogLine(logFileName, kDeletingDuplicatesLine);
            headerWritten = true;
        }
        if (!DeleteAssignments(db, vn36b, duplicates))
            return false;
        if (FromAffectedRelease(major, minor, build))
            for (const QString& text : duplicates)
                DeleteScheduleBindingsTo(db, *m_pGenericDatabase, vn36b, text);
        MarkAllChanged(db, vn36b);
        db.SetControllerConfigState(networkId, vn36b.Subnet_ID, vn36b.Controller_ID, kNotCommissioned);
        LogAssignments(networkName, duplicates, logFileName);
        return true;
    };
    return repair::ForEachControllerOfType(db, ctype::VN36B, examine) ? 1 : 0;
}

int CProject::CreateVN36BScheduleAssignmentBindings(const QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    bool headerWritten = false;
    auto create = [&](const QString& networkName, int networkId, const QString& name) {
        ControllerData vn36b;
        if (!db.GetControllerDetailsFromName(networkId, name, vn36b) || !db.AdjustVN36BGlobalScheduleKeys(vn36b))
            return false;
        if (!HasRows(db, kAddressTable, vn36b)
            && !db.Add_Default_AddrTable_Entries(networkId, vn36b.Subnet_ID, vn36b.Controller_ID))
            return false;
        if (!HasRows(db, kFileVariables, vn36b)
            && !db.CopyFileVarsFromGenToProjDbs(networkId, vn36b.Subnet_ID, vn36b.Controller_ID, ctype::VN36B))
            return false;
        CController holder;
        SetControllerFromData(holder, vn36b);
        CScheduleAssignMap assignments;
        QStringList failed;
        int called = 0;
        {
            // The plug-in binds through the library's project pointer.
            repair::LibraryDatabaseScope scope(db);
            called = holder.CreateVN36BScheduleBindings(vn36b.ID, assignments, failed, 0);
        }
        // The user was told in a message box; the log says it too, or it would read as complete.
        if (!called)
            repair::LogLine(logFileName, kPluginNotCalledLine, vn36b.Controller_Name);
        if (failed.isEmpty())
            return true;
        if (!headerWritten) {
            repair::LogLine(logFileName, kBindingsFailedLine);
            repair::LogLine(logFileName, kDeletingAssignmentsLine);
            headerWritten = true;
        }
        if (!DeleteAssignments(db, vn36b, failed))
            return false;
        MarkAllChanged(db, vn36b);
        LogAssignments(networkName, failed, logFileName);
        return true;
    };
    return repair::ForEachControllerOfType(db, ctype::VN36B, create) ? 1 : 0;
}
