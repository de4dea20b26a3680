// The first steps of the restore chain: they bring the tables of a project database written by an
// older release up to the current design, then give every VN36A the name lists its screens expect.
// Whatever changes a file's schema or copies tables between files is the database library's.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CLogFile.h"
#include "CNetwork.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "ControllerFileVariable.h"
#include "ControllerModels.h"
#include "DatabaseSchema.h"
#include "DatabaseUtility.h"
#include "ExtensionLists.h"
#include "MessageBox.h"
#include "ProjectRecords.h"
#include "VN36A.h"
#include "WholeFile.h"
#include "strings.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <utility>

namespace {

// The tables of a file before 4.6 that a rebuild carries into the template, in the order copied.
const QStringList kRebuiltTables{
    "Projects",      "Networks",          "Subnets",           "Controllers",
    "AlarmHistory",  "AlarmTable",        "Associate",         "Bound_NV",
    "CommSettings",  "Config_NV",         "Controller_Address", "Controller_Binding",
    "Controller_Domain", "Controller_File_Variable_Data", "Controller_Network_Selector", "Controller_Points",
    "Custom_Sensors", "DefaultUnits",     "ExtenRec_Data",     "GroupMembership",
    "GroupTable",    "Network_Group_Details", "Objects",       "Router",
    "HMRAlarms",     "HMRDlc",            "HMRGeneralPoll",    "HMRLocalPoints",
    "HMRRemotePoints", "HMRSchedule",     "Hmrs_In_Network",   "Sensors",
    "SubnetNodeMembership", "TurnaroundMembership", "UniqueContrID", "UniqueDomainID",
    "UniqueGroupId", "UniqueGroupMember", "UniqueNetworkID",   "UniqueSelector",
    "UniqueSiteID",  "UniqueSubnetID"};
// Tables of fixed content that releases 4.6 and 5.0 before 5.0.4 take afresh from the template.
const QStringList kRefreshedTables{"DefaultUnits", "CommSettings", "UniqueDomainID"};
// Tables older releases did not have, in the order they are copied.
const QStringList kCurrentTables{"DefaultUnits", "ExtenRec_Data"};

// The VN36A's input and output names once stood in another order: field written, field read.
constexpr std::array<std::pair<const char*, const char*>, 6> kVN36ANameMoves{{
    {"Analog_Output_1", "Digital_Input_1"},
    {"Analog_Output_2", "Digital_Input_2"},
    {"Digital_Input_1", "Digital_Input_3"},
    {"Digital_Input_2", "Digital_Input_4"},
    {"Digital_Input_3", "Analog_Output_1"},
    {"Digital_Input_4", "Analog_Output_2"},
}};

// The VN36A's default name lists: names prefix + 1 to prefix + count.
enum class TemplateForm { None, Rebuild, Refresh };

TemplateForm FormFor(int major, int minor, int build)
{
    if (major < 4 || (major == 4 && minor < 6))
        return TemplateForm::Rebuild;
    if ((major == 4 && minor == 6 && build != 9) || (major == 5 && minor == 0 && build < 4))
        return TemplateForm::Refresh;
    return TemplateForm::None;
}

// The main window's operation text, also into the trace log.
void ShowOperationText(const QString& text)
{
    NotifyProgressObservers([&](IProgressObserver& observer) { observer.SetPaneText(0, text); });
    WriteTraceLine(text);
}

// Opens the file again on the object; an error is shown.
void Reopen(CCorvexProjectDatabase& db, const QString& path)
{
    db.UpdateProjDbNameInRegistry(path);
    try {
        db.Open_Database("PROJECT", 0, 0, "ODBC;", 0);
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
    }
}

} // namespace

int CProject::UpdateNetworkTableDesign()
{
    if (!m_pProjectDatabase)
        return 0;
    WaitCursorScope wait;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    try {
        if (!ColumnExists(db, QStringLiteral("Networks"), QStringLiteral("HostName"))) {
            db.ExecuteSQL("ALTER TABLE Networks ADD HostName char(255) NULL");
            db.ExecuteSQL("ALTER TABLE Networks ADD IPAddress char(50) NULL");
        }
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}

int CProject::UpgradeDatabase()
{
    if (!m_pProjectDatabase)
        return 0;
    WaitCursorScope wait;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    bool versionMissing = false;
    try {
        versionMissing = !ColumnExists(db, QStringLiteral("Projects"), QStringLiteral("Version"));
        if (versionMissing) {
            m_strVersion = QStringLiteral("1.5.x");
            db.ExecuteSQL("ALTER TABLE Projects ADD Version char(20) NULL");
        } else {
            m_strVersion = db.GetProjectVersionInfo();
        }
        if (m_strVersion.startsWith(QLatin1String("1.")))
            ShowOperationText(LoadString(IDS_UPGRADING_OLD_DATABASE));
        db.ExecuteSQL(QStringLiteral("UPDATE \"Projects\" SET \"Version\" = ?"), {CWorkspace::ApplicationVersion()});
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    if (!versionMissing)
        return 1;

    // A release without versions knew one domain: every network gets its second entry.
    QStringList networks;
    db.GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& networkName : networks) {
        int networkId = db.Get_NetworkID_From_Project_Database(networkName);
        db.EditDomain(networkId, QStringLiteral("2c0000000000"), 1, QStringLiteral("01"));
        db.EditDomainIndexInAddressTbl(networkId, 1);
        NetworkData record;
        record.Network_ID = networkId;
        db.Get_Network(record);
        record.Domain_1_ID = 0x2C;
        record.Domain_1_Length = 1;
        if (!db.Update_nw_to_database(record))
            return 0;
        CNetwork network(this);
        network.SetNetworkID(&networkId);
        network.UpdateDomainIndexInVN36AConfig(1);
        ReorderVN36AUserAttributeNames(network);

        QStringList controllers;
        db.GetControllersInNetworkFromProjectDatabase(networkId, controllers);
        for (const QString& name : controllers) {
            ControllerData controller;
            if (!db.GetControllerDetailsFromName(networkId, name, controller))
                continue;
            db.SetNVChangedStatus(networkId, controller.Subnet_ID, controller.Controller_ID, 1);
            db.SetFVChangedStatus(networkId, controller.Subnet_ID, controller.Controller_ID, 1);
            if (controller.Config_State == 2)
                db.SetControllerConfigState(networkId, controller.Subnet_ID, controller.Controller_ID, 1);
        }
    }
    return 1;
}

int CProject::ReorderVN36AUserAttributeNames(CNetwork& network)
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const int networkId = network.GetNetworkID();
    QStringList names;
    db.GetListOfControllersOfType(networkId, ctype::VN36A, names);
    for (const QString& name : names) {
        ControllerData controller;
        if (!db.GetControllerDetailsFromName(networkId, name, controller))
            continue;
        ControllerFileVariable table(db, controller, QStringLiteral("User_Attribute_Name_Table"));
        if (!table.Loaded())
            continue;
        // All six are read before the first is written.
        std::array<QString, kVN36ANameMoves.size()> values;
        for (size_t i = 0; i < values.size(); ++i)
            table.GetText(QLatin1String(kVN36ANameMoves[i].second), values[i]);
        for (size_t i = 0; i < values.size(); ++i)
            table.SetText(QLatin1String(kVN36ANameMoves[i].first), values[i]);
        table.Store();
        if (controller.Config_State == 2)
            db.SetControllerConfigState(networkId, controller.Subnet_ID, controller.Controller_ID, 1);
    }
    return 1;
}

int CProject::UpdateControllerType(int oldType, int newType)
{
    return m_pProjectDatabase && m_pProjectDatabase->UpdateControllerTypeInDatabase(oldType, newType) ? 1 : 0;
}

int CProject::ClearUnboundVN31AlarmFlags(QString& /*logFileName*/)
{
    if (!m_pProjectDatabase)
        return 0;
    try {
        // The engine takes no table name on the column set; the rest stands as it always did.
        m_pProjectDatabase->ExecuteSQL(
            "UPDATE Controllers SET Alarm = 0 WHERE VN31 = 1 AND Alarm = 1 AND Controllers.ID NOT IN (SELECT  "
            "DISTINCT Controllers.ID FROM Controllers, Controller_Binding WHERE Controllers.Network_ID = "
            "Controller_Binding.Network_ID AND  Controllers.Controller_ID = Controller_Binding.Output_Controller_ID AND "
            "Controllers.Subnet_ID = Controller_Binding.Output_Subnet_ID AND Controller_Binding.Explicit_Binding = -106)");
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}

int CProject::RebuildFromTemplate(QString& /*logFileName*/, int major, int minor, int build)
{
    WaitCursorScope wait;
    const QString templatePath = CWorkspace::TemplateDatabasePath();
    const TemplateForm form = FormFor(major, minor, build);
    if (form == TemplateForm::None)
        return 1;
    if (!m_pProjectDatabase)
        return 0;
    if (form == TemplateForm::Rebuild)
        return RebuildFileFromTemplate(templatePath);
    try {
        ReplaceTableRowsFromFile(*m_pProjectDatabase, templatePath, kRefreshedTables);
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}

int CProject::RebuildFileFromTemplate(const QString& templatePath)
{
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const QString projectPath = db.GetDatabaseName();
    // The old file stays in its place, closed as it is (without a new modification stamp), until the
    // new one, made from the template under a name of its own beside it and filled from it, takes
    // that place in one step: a failure or a kill at any moment leaves the old file as it was.
    db.CloseConnection();
    platform::WholeFile rebuilt(projectPath);
    const auto giveBack = [&](const QString& reason) {
        db.CloseConnection();
        Reopen(db, projectPath);
        if (!reason.isEmpty())
            platform::MessageBox(reason);
        return 0;
    };
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        return giveBack(source.errorString());
    if (!rebuilt.open())
        return giveBack(rebuilt.errorString());
    const QByteArray bytes = source.readAll();
    if (rebuilt.file().write(bytes) != bytes.size())
        return giveBack(rebuilt.file().errorString());
    if (!rebuilt.finish())
        return giveBack(rebuilt.errorString());
    try {
        db.UpdateProjDbNameInRegistry(rebuilt.temporaryPath());
        db.Open_Database("PROJECT", 0, 0, "ODBC;", 0);
        ReplaceTableRowsFromFile(db, projectPath, kRebuiltTables);
        db.CloseConnection();
    } catch (const CDBException& error) {
        giveBack({});
        ReportDatabaseError(error);
        return 0;
    }
    if (!rebuilt.commit())
        return giveBack(rebuilt.errorString());
    Reopen(db, projectPath);
    return db.IsOpen() ? 1 : 0;
}

int CProject::UpgradeToCurrentVersion(QString /*databasePath*/)
{
    // The restored file is this project's open database: the tables go straight into it.
    if (!m_pProjectDatabase)
        return 0;
    WaitCursorScope wait;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    QStringList missing;
    try {
        for (const QString& table : kCurrentTables)
            if (!TableExists(db, table))
                missing << table;
        if (missing.isEmpty())
            return 1;
        CopyTablesFromFile(db, CWorkspace::TemplateDatabasePath(), missing);
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    // The library's pointer stays with the current project.
    if (CProject* current = m_pWorkspace ? m_pWorkspace->CurrentProject() : nullptr)
        if (current->ProjectDatabase())
            m_pDLLProjDbsPtr = current->ProjectDatabase();
    platform::clock().sleep(5000);
    if (!db.IsOpen())
        return 1;

    QStringList networks;
    db.GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& networkName : networks) {
        const int networkId = db.Get_NetworkID_From_Project_Database(networkName);
        QStringList names;
        db.GetListOfControllersOfType(networkId, ctype::VN36A, names);
        for (const QString& name : names) {
            ControllerData controller;
            if (!db.GetControllerDetailsFromName(networkId, name, controller) || !AddDefaultVN36AExtensionRecords(controller)
                || !RebuildVN36AExtensionRecords(controller, 1))
                return 0;
        }
    }
    return 1;
}

int CProject::AddDefaultVN36AExtensionRecords(const ControllerData& controller)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    CTransaction tx(db);
    if (!tx.IsActive())
        return 0;
    for (const models::vn36a::NameList& list : models::vn36a::NameLists()) {
        // A list the controller holds already stays as it is: its names are the user's.
        QString stored;
        if (db.GetExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, list.record,
                                  stored, 0, 0))
            continue;
        // A failed insert was shown by the library; the transaction takes every default row back.
        if (!extlists::StoreItems(db, controller, list.record, models::vn36a::DefaultNames(list.record)))
            return 0;
    }
    return tx.Commit() ? 1 : 0;
}
