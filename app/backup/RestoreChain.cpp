// The chain of steps a restored project database goes through, row by row, and the reading of the
// release that saved it.
#include "RestoreChain.h"

#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CProject.h"
#include "ControllerModels.h"
#include "ProjectRecords.h"
#include "strings.h"

#include <QSqlQuery>


StoredVersion ReadStoredVersion(const QString& text)
{
    // As "%d.%d.%d" reads: blanks, an optional sign and digits per number, a "." between them;
    // reading stops at the first text that does not fit.
    int fields[3] = {0, 0, 0};
    qsizetype at = 0;
    for (int i = 0; i < 3; ++i) {
        while (at < text.size() && text[at].isSpace())
            ++at;
        const qsizetype start = at;
        if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-')))
            ++at;
        const qsizetype digits = at;
        while (at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'))
            ++at;
        if (at == digits)
            break;
        fields[i] = text.mid(start, at - start).toInt();
        if (at >= text.size() || text[at] != QLatin1Char('.'))
            break;
        ++at;
    }
    return {fields[0], fields[1], fields[2]};
}

QString ControllerKey(int networkId, int subnetId, int controllerId)
{
    return QStringLiteral("%1/%2/%3").arg(networkId).arg(subnetId).arg(controllerId);
}

QHash<QString, QSet<QString>> ChangedImageMarks(CCorvexProjectDatabase& db)
{
    QHash<QString, QSet<QString>> marks;
    // Only the rows of commissioned controllers, found from the controllers by the node indexes (a
    // cross join keeps that order): reading every image's rows after each step, large ones and
    // all, was most of a restore's time.
    const char* const statements[] = {
        "SELECT i.\"Network_ID\", i.\"Subnet_ID\", i.\"Controller_ID\", i.\"NVName\" FROM \"Controllers\" c "
        "CROSS JOIN \"Config_NV\" i ON i.\"Network_ID\" = c.\"Network_ID\" AND i.\"Subnet_ID\" = c.\"Subnet_ID\" "
        "AND i.\"Controller_ID\" = c.\"Controller_ID\" WHERE c.\"Config_State\" = 2 AND i.\"ChangedOrNot\" = 1",
        "SELECT i.\"Network_ID\", i.\"Subnet_ID\", i.\"Controller_ID\", i.\"FileVarName\" FROM \"Controllers\" c "
        "CROSS JOIN \"Controller_File_Variable_Data\" i ON i.\"Network_ID\" = c.\"Network_ID\" AND "
        "i.\"Subnet_ID\" = c.\"Subnet_ID\" AND i.\"Controller_ID\" = c.\"Controller_ID\" WHERE "
        "c.\"Config_State\" = 2 AND i.\"ChangedOrNot\" = 1",
    };
    for (const char* statement : statements) {
        try {
            QSqlQuery rows = db.Query(QString::fromLatin1(statement));
            while (rows.next())
                marks[ControllerKey(rows.value(0).toInt(), rows.value(1).toInt(), rows.value(2).toInt())].insert(
                    rows.value(3).toString());
        } catch (const CDBException&) {
            // An older project may lack the table or its column until the upgrade steps ran.
        }
    }
    return marks;
}

namespace {

constexpr StoredVersion V(int major, int minor, int build)
{
    return {major, minor, build};
}

bool always(const StoredVersion&)
{
    return true;
}

bool release1(const StoredVersion& v)
{
    return v.major == 1;
}

bool upToRelease3(const StoredVersion& v)
{
    return v.major <= 3;
}

// Rows 17 to 19.
bool dialOutRepairs(const StoredVersion& v)
{
    return v <= V(3, 0, 4) || (V(3, 1, 0) <= v && v <= V(3, 1, 4));
}

int projectDatabaseStep(CProject& project, int (CCorvexProjectDatabase::*step)())
{
    CCorvexProjectDatabase* db = project.ProjectDatabase();
    return db ? (db->*step)() : 0;
}

// A model's repair by its plug-in, which writes only what it finds: the log says that it ran.
int pluginRepair(CProject& project, RestoreJob& job, int type, const char* ran)
{
    const int result = project.CallRepairRestoredProject(type, job.log);
    if (result)
        CProject::WriteRestoreLog(QString::fromLatin1(ran), job.log);
    return result;
}

using R = RowFailure;
using B = RowBox;

// Copied row by row from the chain's definition: condition on the stored version, status text, step
// and what it is handed, what a failure logs and shows.
const RestoreChainRow kRows[] = {
    {1, always, "Updating Network Table design. Please wait...", true, false,
     [](CProject& p, RestoreJob&) { return p.UpdateNetworkTableDesign(); },
     "Adding new fields info Network table failed. Restore operation aborted.", R::Stops,
     "Unable to update Network Table. Restore operation aborted.", B::Always, nullptr},
    // The project's networks join the catalogue with the project itself once the chain has
    // succeeded: until then an existing project of the name keeps its rows.
    {2, always, nullptr, false, false, [](CProject&, RestoreJob&) { return 1; }, nullptr, R::Ignored, nullptr,
     B::None, nullptr},
    {3, always, "Updating Version information", false, false,
     [](CProject& p, RestoreJob&) { return p.UpgradeDatabase(); },
     "Adding Version field info failed.Restore operation aborted.", R::Stops,
     "Adding Version field info failed.Restore operation aborted.", B::WhenNotSilent, nullptr},
    {4, always, nullptr, false, false, [](CProject& p, RestoreJob&) { return p.UpdateProjectHistory(0); }, nullptr,
     R::BoxOnly, "Adding Project information failed.Restore operation failed.", B::Always, nullptr},
    {5, always, "Upgrading database to the current version.", false, false,
     [](CProject& p, RestoreJob&) {
         CCorvexProjectDatabase* db = p.ProjectDatabase();
         return p.UpgradeToCurrentVersion(db ? db->GetDatabaseName() : QString());
     },
     "Failed to add new tables into the database.Restore operation aborted.", R::Stops,
     "Failed to add new tables into the database.Restore operation aborted.", B::WhenNotSilent, nullptr},
    {0, always, "Updating group table size.", false, false,
     [](CProject& p, RestoreJob& job) {
         job.version = ReadStoredVersion(p.GetVersion());
         job.complete = true;
         return 1;
     },
     nullptr, R::Ignored, nullptr, B::None, nullptr},
    // What a set from outside may hold that the program never makes, brought to what it makes before
    // any step reads it.
    {0, always, "Checking the names of networks and controllers.", false, false,
     [](CProject& p, RestoreJob& job) { return p.RenameRefusedNames(job.log); },
     "Checking the names of networks and controllers failed.", R::Stops, nullptr, B::None, nullptr},
    {0, always, "Checking the length of file variable images.", false, false,
     [](CProject& p, RestoreJob& job) { return p.CutImagesToCatalogueLength(job.log); },
     "Checking the length of file variable images failed.", R::Stops, nullptr, B::None, nullptr},
    // Row 6 shows the text of the version reading above again.
    {6, release1, "Updating group table size.", false, false,
     [](CProject& p, RestoreJob&) {
         return projectDatabaseStep(p, &CCorvexProjectDatabase::UpdateGroupTableSizeFromBindTable);
     },
     "Failed to update the group table size.Restore operation aborted", R::Stops,
     "Failed to update the group table size.Restore operation aborted", B::WhenNotSilent, nullptr},
    {7, release1, "Cleaning VN36A general poll tables. ", false, false,
     [](CProject& p, RestoreJob& job) {
         CCorvexProjectDatabase* db = p.ProjectDatabase();
         return db ? db->CleanVN36aGPTables(job.log) : 0;
     },
     nullptr, R::ClearsCompletion, nullptr, B::None, nullptr},
    {8, release1, "Upgrading the RIO controller database.", false, false,
     [](CProject& p, RestoreJob& job) {
         return pluginRepair(p, job, ctype::RIO, "Upgrading the RIO controller database: done.");
     },
     nullptr, R::Ignored,
     nullptr, B::None,
     "Upgrading the RIO controller database did not complete: check the configuration of the remote I/O "
     "controllers."},
    {9, release1, "Upgrading the HMR controller database.", false, false,
     [](CProject& p, RestoreJob& job) {
         return pluginRepair(p, job, ctype::VN36A, "Upgrading the HMR controller database: done.");
     },
     nullptr, R::Ignored,
     nullptr, B::None,
     "Upgrading the HMR controller database did not complete: check the configuration of the VN36A controllers."},
    {10, release1, "Upgrading the UV controller database.", false, false,
     [](CProject& p, RestoreJob& job) {
         return pluginRepair(p, job, ctype::UnitVent, "Upgrading the UV controller database: done.");
     },
     nullptr, R::Ignored,
     nullptr, B::None,
     "Upgrading the UV controller database did not complete: check the configuration of the UnitVent "
     "controllers."},
    {11, [](const StoredVersion& v) { return v.major == 2 && v.minor <= 1 && v.build <= 12; },
     "Updating the domain index for KP2 and VN36C.", false, true,
     [](CProject& p, RestoreJob&) { return p.UpdateDomainIndices(); }, nullptr, R::Ignored, nullptr, B::None,
     nullptr},
    {12, [](const StoredVersion& v) { return v.major == 1 || (v.major == 2 && v.minor <= 1 && v.build <= 13); },
     "Correcting the FV data in the project database.", false, false,
     [](CProject& p, RestoreJob&) {
         return projectDatabaseStep(p, &CCorvexProjectDatabase::CleanFVDatasForVN36aInProjectMDB);
     },
     "Failed to correct FV data in the project database", R::Stops, nullptr, B::None, nullptr},
    {13, [](const StoredVersion& v) { return V(2, 0, 0) <= v && v <= V(3, 0, 6); },
     "Updating the Engg. Units of All KP2 devices.", false, false,
     [](CProject& p, RestoreJob&) { return p.UpdateEnggUnitsInKP2Devices(); },
     "Failed to update KP2 configuration with Engg. Units", R::Stops, nullptr, B::None, nullptr},
    {14, [](const StoredVersion& v) { return v < V(3, 1, 0); },
     "Updating the SCPT sections of All VN36A/VN36C devices.", false, false,
     [](CProject& p, RestoreJob&) { return p.UpdateSCPTAttributeIDs(); },
     "Failed to update SCPT sections with new Attr. IDs", R::Stops, nullptr, B::None, nullptr},
    {15, upToRelease3, "Updating the Controller Type for all SLTAs, if any.", false, false,
     [](CProject& p, RestoreJob&) { return p.UpdateControllerType(11, 201); }, "Failed to update RUDE Controller Type.",
     R::Stops, nullptr, B::None, nullptr},
    {16, [](const StoredVersion& v) { return v <= V(3, 0, 3) || (V(3, 1, 0) <= v && v <= V(3, 1, 3)); },
     "Correcting SNVT types in all VN36A/VN36C devices.", false, false,
     [](CProject& p, RestoreJob&) { return p.UpdateSCPTSnvtTypes(); },
     "Failed to update SCPT sections with new SNVT types", R::Stops, nullptr, B::None, nullptr},
    {17, dialOutRepairs, "Checking for invalid characters in Site phone numbers", false, false,
     [](CProject& p, RestoreJob& job) { return p.ClearInvalidNetworkPhoneNumbers(job.log); },
     "Unable to complete check for invalid characters in Site phone numbers", R::Stops, nullptr, B::None, nullptr},
    {18, dialOutRepairs, "Correcting Dial Parameters for VN36A devices", false, false,
     [](CProject& p, RestoreJob& job) { return p.UpdateVN36ADialParameters(job.log, 0); }, nullptr, R::Ignored,
     nullptr, B::None, nullptr},
    {19, dialOutRepairs, "Correcting Alarm Refresh Rate for all Wireless Receivers", false, false,
     [](CProject& p, RestoreJob& job) { return p.CorrectAlarmRefreshRate(job.log); },
     "Correcting Alarm Refresh Rate of Wireless Receivers failed", R::Stops, nullptr, B::None, nullptr},
    {20, upToRelease3, "Updating Alarm mapping status for VN31 devices in all networks", false, false,
     [](CProject& p, RestoreJob& job) { return p.ClearUnboundVN31AlarmFlags(job.log); },
     "Unable to update Alarm mapping status for VN31 devices", R::Stops, nullptr, B::None, nullptr},
    {21, upToRelease3, "Checking loop configuration of all VN36A devices", false, false,
     [](CProject& p, RestoreJob& job) { return p.CheckVN36ALoopConfigurations(job.log); },
     "Checking loop configuration of all VN36A devices", R::Stops, nullptr, B::None, nullptr},
    {22, upToRelease3, "Checking loops configuration of all VN36C devices", false, false,
     [](CProject& p, RestoreJob& job) { return p.CheckVN36CLoopConfigurations(job.log); },
     "Checking loops configuration of all VN36C devices", R::Stops, nullptr, B::None, nullptr},
    {23, always, "Checking RF configuration...", false, false,
     [](CProject& p, RestoreJob& job) { return p.CheckWirelessSensorBindings(job.version.major, job.log); },
     "Checking RF configuration", R::Stops, nullptr, B::None, nullptr},
    {24, always, "Updating Flow Sensors database", false, false,
     [](CProject& p, RestoreJob& job) {
         return p.UpdateFlowSensorsWithCustom(job.log, job.version < V(4, 5, 7) ? 1 : 0);
     },
     "Updating Flow Sensors database failed", R::Stops, nullptr, B::None, nullptr},
    {25, upToRelease3, "Updating ECON_NUL value to 9 from 15, for UV controllers...", false, false,
     [](CProject& p, RestoreJob& job) { return p.UpdateEconNulInUnitVents(job.log); },
     "Failed to change the value of ECON_NUL to 9 from 15 in the database for UV", R::Stops, nullptr, B::None,
     nullptr},
    {26, upToRelease3, "Updating Subnet/Node IDs in User Attribure Name Table of HMR...", false, false,
     [](CProject& p, RestoreJob&) { return p.UpdateUserAttributeAddressesInVN36A(); },
     "Failed to update Subnet/Node ids in User Attribute Name Table of HMR", R::Stops, nullptr, B::None, nullptr},
    {27, upToRelease3, "Updating Subnet/Node IDs in User Attribure Name Table of VN36C...", false, false,
     [](CProject& p, RestoreJob&) { return p.BlankOutRioEntriesInVN36CDevices(); },
     "Failed to update Subnet/Node ids in User Attribute Name Table of VN36C", R::Stops, nullptr, B::None, nullptr},
    {28, [](const StoredVersion& v) { return v <= V(4, 3, 0); },
     "Updating Refresh & Failure Detect Time for VN36A/VN36C...", false, false,
     [](CProject& p, RestoreJob&) { return p.UpdateSendAndReceiveTimes(); },
     "Failed to update Refresh & Failure Detect Time for VN36A/VN36C...", R::Stops, nullptr, B::None, nullptr},
    {29, [](const StoredVersion& v) { return v <= V(4, 5, 3); },
     "Adding extension records for setpoint limit engineering units...", false, false,
     [](CProject& p, RestoreJob&) { return p.AddSetPointLimitRecords(); },
     "Failed to add extension records for setpoint limits' engineering units", R::Stops, nullptr, B::None, nullptr},
    {30, [](const StoredVersion& v) { return v <= V(5, 0, 4); }, "Updating Keypane configuration...", false, false,
     [](CProject& p, RestoreJob&) { return p.UpdateKP2Devices(); }, "Failed to update KP2 configuration", R::Stops,
     nullptr, B::None, nullptr},
    {31, [](const StoredVersion& v) { return v <= V(4, 5, 5); },
     "Validating Vireon 36A control loops configuration...", false, false,
     [](CProject& p, RestoreJob& job) { return p.ReportAuxiliaryHeatLoops(job.log); }, nullptr, R::Ignored, nullptr,
     B::None, nullptr},
    {32, [](const StoredVersion& v) { return v <= V(4, 5, 6); }, "Validating the Vireon 36A Dial Parameters...",
     false, false, [](CProject& p, RestoreJob& job) { return p.UpdateVN36ADialParameters(job.log, 1); }, nullptr,
     R::Ignored, nullptr, B::None, nullptr},
    {33, [](const StoredVersion& v) { return v <= V(4, 5, 6); }, "Checking for valid bindings in all VN36A devices",
     false, false, [](CProject& p, RestoreJob& job) { return p.DeleteInvalidVN36ACommandBindings(job.log); },
     "Checking for valid binding  in all VN36A devices", R::Stops, nullptr, B::None, nullptr},
    {34,
     [](const StoredVersion& v) {
         return v <= V(4, 6, 8) || (V(4, 6, 10) <= v && v < V(4, 7, 0)) || (V(5, 0, 0) <= v && v <= V(5, 0, 3));
     },
     "Converting the database to support VN36B...", false, false,
     [](CProject& p, RestoreJob& job) {
         return p.RebuildFromTemplate(job.log, job.version.major, job.version.minor, job.version.build);
     },
     "Failed to update database to new template to support VN36B", R::Stops, nullptr, B::None, nullptr},
    {35,
     [](const StoredVersion& v) { return (V(4, 6, 0) <= v && v <= V(4, 6, 9)) || (V(5, 0, 0) <= v && v <= V(5, 0, 4)); },
     "Checking for valid controller IDs", false, false,
     [](CProject& p, RestoreJob& job) { return p.ReplaceControllerIDsGreaterThan120(job.log); }, nullptr,
     R::Ignored, nullptr, B::None, nullptr},
    {36,
     [](const StoredVersion& v) {
         return (V(4, 6, 0) <= v && v <= V(4, 6, 8)) || (V(4, 6, 10) <= v && v < V(4, 7, 0)) ||
                (V(5, 0, 0) <= v && v <= V(5, 0, 3));
     },
     "Validating the bindings information...", false, false,
     [](CProject& p, RestoreJob& job) { return p.RevalidateBindings(job.log); }, nullptr, R::Ignored, nullptr,
     B::None, nullptr},
    {37, [](const StoredVersion& v) { return v <= V(5, 0, 4); },
     "Checking for valid Schedule Assignment configuration and DLC Assignment Configuration in all VN36A devices",
     false, false, [](CProject& p, RestoreJob& job) { return p.CheckVN36AAssignmentTables(job.log); },
     "Checking for valid Schedule Assignemnt configuration and DLC Assignment Configuration in all VN36A devices",
     R::Stops, nullptr, B::None, nullptr},
    {38, [](const StoredVersion& v) { return v <= V(5, 0, 4); },
     "Checking for valid Schedule Assignment configuration in all M5100 devices", false, false,
     [](CProject& p, RestoreJob& job) { return p.CheckM5100AssignFiles(job.log); },
     "Checking for valid Schedule Assignemnt configuration in all M5100 devices", R::Stops, nullptr, B::None,
     nullptr},
    {39, [](const StoredVersion& v) { return v <= V(5, 0, 4); },
     "Checking the validity of Vireon36B schedule assignments...", false, false,
     [](CProject& p, RestoreJob& job) {
         return p.RemoveDuplicateVN36BScheduleAssignments(job.version.major, job.version.minor, job.version.build,
                                                          job.log);
     },
     "Failed to validate the Vireon36B schedule assignment bindings", R::Stops, nullptr, B::None, nullptr},
    {40, [](const StoredVersion& v) { return v <= V(4, 7, 2); }, "Creating Vireon36B schedule assignment bindings ...",
     false, false, [](CProject& p, RestoreJob& job) { return p.CreateVN36BScheduleAssignmentBindings(job.log); },
     "Failed to create Vireon36B schedule assignment bindings", R::Stops, nullptr, B::None, nullptr},
    {41, [](const StoredVersion& v) { return v <= V(5, 0, 4); }, "Updating the schedule bindings count", false, false,
     [](CProject& p, RestoreJob&) { return p.UpdateScheduledAndShedCounts(); },
     "Updating the schedule bindings count failed...", R::Stops, nullptr, B::None, nullptr},
    {42, [](const StoredVersion& v) { return v < V(4, 6, 0); }, "Updating VN36C Object Names", false, false,
     [](CProject& p, RestoreJob&) { return p.UpdateVN36CObjectNames(); }, "Updating VN36C Object Names failed...",
     R::Stops, nullptr, B::None, nullptr},
    {43, always, "Checking for invalid bindings", false, false,
     [](CProject& p, RestoreJob& job) { return p.ReportDuplicateSelectorBindings(job.log); }, nullptr, R::Ignored,
     nullptr, B::None, nullptr},
    {44,
     [](const StoredVersion& v) { return (V(4, 6, 0) <= v && v <= V(4, 6, 8)) || (V(5, 0, 0) <= v && v <= V(5, 0, 4)); },
     "Checking for duplicate bindings", false, false,
     [](CProject& p, RestoreJob& job) { return p.ReportDuplicateScheduleAssignments(job.log); },
     "Duplicate binding check failed...", R::Stops, nullptr, B::None, nullptr},
    {45, always, nullptr, false, false,
     [](CProject& p, RestoreJob& job) { return p.ReportImplicitGroupUpdates(job.log); }, nullptr, R::Ignored, nullptr,
     B::None, nullptr},
    {46, always, nullptr, false, false,
     [](CProject& p, RestoreJob&) {
         CCorvexProjectDatabase* db = p.ProjectDatabase();
         return db ? db->SetResetTimeBaseForAllControllers(1) : 0;
     },
     nullptr, R::Ignored, nullptr, B::None, nullptr},
    // A controller that was commissioned in the backup and no longer is gets a line that says which
    // step changed what it must hold.
    {47, always, nullptr, false, false,
     [](CProject& p, RestoreJob& job) {
         return p.MarkChangedControllersNotCommissioned([&job](const ControllerData& controller, const QString& network) {
             const QStringList steps =
                 job.changedBy.value(ControllerKey(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID));
             CProject::WriteRestoreLog(
                 steps.isEmpty() ? LoadString(IDS_RESTORE_UNCOMMISSIONED_AS_BACKED_UP).arg(controller.Controller_Name, network)
                                 : LoadString(IDS_RESTORE_UNCOMMISSIONED_BY)
                                       .arg(controller.Controller_Name, network, steps.join(QStringLiteral("\", \""))),
                 job.log);
         });
     },
     nullptr, R::Ignored, nullptr, B::None, nullptr},
};

} // namespace

std::span<const RestoreChainRow> RestoreChainRows()
{
    return kRows;
}
