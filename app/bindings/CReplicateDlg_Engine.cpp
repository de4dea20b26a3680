// The replication run: the checks of the choices, the target project and network made current for
// the run, the copies with the source's configuration, and everything given back at the end.
#include "CReplicateDlg.h"

#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "NameTables.h"
#include "Paths.h"
#include "ReplicateStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <optional>

namespace {

QString Text(const char* text)
{
    return QString::fromLatin1(text);
}

void Message(const QString& text)
{
    platform::MessageBox(text);
}

constexpr int maxNameLength = 18;
constexpr int maxWildcards = 3;
// The extension record a VN36B copy is given in place of the source's.
constexpr short vn36bCopyRecord = 213;

// The record of a controller object as the database operations key it.
ControllerData KeyOf(const CController& controller)
{
    ControllerData record;
    FillControllerData(controller, record);
    record.ID = controller.GetRecordID();
    return record;
}

// Whether the controller has rows of configuration NVs (fvs false) or file variables in the database.
bool HasImages(CCorvexProjectDatabase& db, const ControllerData& c, bool fvs)
{
    QStringList names;
    QStringList values;
    if (fvs)
        db.GetConfigFVs(c.Network_ID, c.Subnet_ID, c.Controller_ID, names, values);
    else
        db.GetConfigNVs(c.Network_ID, c.Subnet_ID, c.Controller_ID, names, values);
    return !names.isEmpty();
}

// The catalogue's folder of the project holds its "project.mdb"; empty when it does not.
QString ProjectFile(const QString& projectName)
{
    if (!m_pDLLGenDbsPtr)
        return {};
    QString name = projectName;
    const QString folder = m_pDLLGenDbsPtr->Get_path_from_project_name(name);
    if (folder.isEmpty())
        return {};
    const QFileInfo file(QDir(folder), QStringLiteral("project.mdb"));
    return file.isFile() ? file.canonicalFilePath() : QString();
}

bool IsOpenOn(const CCorvexProjectDatabase& db, const QString& file)
{
    return db.IsOpen() && !file.isEmpty() && QFileInfo(db.GetDatabaseName()).canonicalFilePath() == file;
}

// The message of a run that would pass the model's limit in one network.
const char* LimitMessage(const models::ControllerModel& model)
{
    if (model.Is(models::SerialAdapter | models::TidewireDevice))
        return replstr::SERIAL_INTERFACE_LIMIT;
    if (model.Is(models::VN36BDevice))
        return replstr::VN36B_LIMIT;
    return replstr::VN36A_LIMIT;
}

// How many controllers of the network count against the type's limit.
int CountedAgainstLimit(CCorvexProjectDatabase& db, int networkId, int type)
{
    const models::ControllerModel& model = models::Of(type);
    if (model.limitShared == 0)
        return db.GetNumberOfControllersOfType(networkId, type);
    int count = 0;
    for (const models::ControllerModel& other : models::All())
        if (other.roles & model.limitShared)
            count += db.GetNumberOfControllersOfType(networkId, other.type);
    return count;
}

} // namespace

void CReplicateDlg::WriteTrace(const QString& text)
{
    QFile file(platform::logFilePath(QLatin1String(replstr::TRACE_FILE)));
    if (!file.open(QIODevice::Append))
        return;
    file.write(text.toUtf8() + '\n');
}

bool CReplicateDlg::Fail(const QString& message)
{
    Message(message);
    return false;
}

bool CReplicateDlg::HasOnlyNameCharacters(const QString& name)
{
    static const QString refused = QStringLiteral("~`!@#$%^&*()-+=\\|}{[].,/'\":;");
    for (QChar c : name)
        if (refused.contains(c))
            return false;
    return true;
}

bool CReplicateDlg::ValidateTargetName()
{
    if (m_strTargetController.trimmed().isEmpty())
        return Fail(Text(replstr::TARGET_EMPTY));
    if (!HasOnlyNameCharacters(m_strTargetController))
        return Fail(Text(replstr::INVALID_NAME));
    return true;
}

QString CReplicateDlg::CopyName(const QString& prefix, const QString& suffix, int wildcards, int number)
{
    if (wildcards == 0)
        return prefix;
    // The number is padded to the wildcards; one with more digits is written whole.
    QString digits = QString::number(number);
    if (number >= 0 && digits.size() < wildcards)
        digits = QString(wildcards - digits.size(), QLatin1Char('0')) + digits;
    return prefix + digits + suffix;
}

bool CReplicateDlg::IsControllerNameUnique(const QString& name) const
{
    CProject* project = CurrentProject();
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    if (!network)
        return false;
    for (CSubnet* subnet : network->Subnets())
        for (CController* controller : subnet->Controllers())
            if (controller->GetName() == name)
                return false;
    return true;
}

bool CReplicateDlg::CheckControllerLimits(const int* copies)
{
    CProject* project = CurrentProject();
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    CCorvexProjectDatabase* db = ProjectDb();
    if (!network || !db || !m_pSourceDb || !copies)
        return false;
    const int networkId = network->GetNetworkID();
    const int limit = CSubnet::MaxControllerID + db->GetNumberOfControllersOfType(networkId, ctype::VN36B);
    for (CSubnet* subnet : network->Subnets()) {
        const int count = subnet->GetNoOfControllers();
        if (count == limit)
            return Fail(Text(replstr::SUBNET_FULL));
        if (count + *copies > limit)
            return Fail(Text(replstr::SUBNET_WOULD_OVERFLOW));
    }
    const int type = m_pSourceDb->GetControllerType(m_strSourceNetwork, m_strSourceController);
    const models::ControllerModel& model = models::Of(type);
    if (model.networkLimit != 0 && *copies + CountedAgainstLimit(*db, networkId, type) > model.networkLimit)
        return Fail(Text(LimitMessage(model)));
    return true;
}

bool CReplicateDlg::SetProjectPointers(bool* sameProject)
{
    CWorkspace* workspace = CWorkspace::Current();
    if (!workspace || !sameProject)
        return false;
    if (m_strTargetProject == m_strCurrentProject) {
        if (!m_pSavedDb || !m_pSavedProject)
            return false;
        m_pTargetDb = m_pSavedDb;
        m_pDLLProjDbsPtr = m_pSavedDb;
        // A copy into the open project is always written into the open project's file.
        if (!IsOpenOn(*m_pSavedDb, ProjectFile(m_strCurrentProject)) &&
            !OpenProjectDatabase(m_strCurrentProject, m_pSavedDb))
            return false;
        if (m_strTargetNetwork != m_strCurrentNetwork)
            WriteTrace(Text(replstr::TRACE_DEST_POINTER));
    } else {
        WriteTrace(Text(replstr::TRACE_NEW_PROJECT));
        if (m_pSavedProject && workspace->CurrentProject() == m_pSavedProject)
            workspace->ReleaseCurrentProject();
        m_pNewProject = new CProject(workspace);
        m_pNewProject->SetName(m_strTargetProject);
        workspace->SetCurrentProject(m_pNewProject);
        // Another project is opened only in the dialog's own object, never in the open project's.
        m_pTargetDb = m_pOwnTargetDb.get();
        if (!OpenProjectDatabase(m_strTargetProject, m_pTargetDb)) {
            WriteTrace(Text(replstr::TRACE_NEW_PROJECT_FAILED));
            EndReplicate(0);
            return false;
        }
        m_pNewProject->UseProjectDatabase(m_pTargetDb);
        LoadTargetProjectSettings();
        WriteTrace(Text(replstr::TRACE_DEST_POINTER));
        m_pDLLProjDbsPtr = m_pTargetDb;
    }
    *sameProject = m_strSourceProject == m_strTargetProject;
    SelectTargetNetwork();
    return true;
}

void CReplicateDlg::LoadTargetProjectSettings()
{
    CProject* project = CurrentProject();
    if (!project || !m_pTargetDb)
        return;
    ProjectData record;
    m_pTargetDb->Get_project(record);
    project->SetName(record.Project_Name);
    project->SetLineFrequency(&record.Line_Voltage);
    project->SetRefreshTime(&record.Refresh_Time);
    project->SetFailureDetectTime(&record.Failure_Detect_Time);
    project->SetEngineeringUnits(&record.Engg_Units);
    project->SetProjectType(record.Project_Type);
}

bool CReplicateDlg::SelectTargetNetwork()
{
    WriteTrace(Text(replstr::TRACE_GETTING_NETWORK));
    CProject* project = CurrentProject();
    if (!project || !project->ProjectDatabase())
        return false;
    if (m_strTargetProject == m_strCurrentProject)
        if (CNetwork* open = project->FindOpenNetwork(m_strTargetNetwork)) {
            project->SetCurrentNetwork(open);
            WriteTrace(Text(replstr::TRACE_NETWORK_PRESENT));
            return true;
        }
    m_pNewNetwork = std::make_unique<CNetwork>(project);
    m_pNewNetwork->Load(m_strTargetNetwork, 0);
    project->SetCurrentNetwork(m_pNewNetwork.get());
    WriteTrace(Text(replstr::TRACE_NEW_NETWORK));
    return true;
}

void CReplicateDlg::SelectTargetSubnet()
{
    CProject* project = CurrentProject();
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    m_pTargetSubnet = network && !network->Subnets().empty() ? network->Subnets().front() : nullptr;
}

void CReplicateDlg::EndReplicate(int controllerType)
{
    CWorkspace* workspace = CWorkspace::Current();
    m_pTargetSubnet = nullptr;
    if (m_pNewNetwork) {
        CProject* project = CurrentProject();
        if (project && project->CurrentNetwork() == m_pNewNetwork.get())
            project->SetCurrentNetwork(m_pSavedNetwork);
        m_pNewNetwork->DeleteAllSubnets();
        m_pNewNetwork.reset();
        WriteTrace(Text(replstr::TRACE_RELEASE_NETWORK));
    }
    if (m_pNewProject) {
        if (workspace && workspace->CurrentProject() == m_pNewProject)
            workspace->ReleaseCurrentProject();
        delete m_pNewProject;
        m_pNewProject = nullptr;
        if (workspace && m_pSavedProject && !workspace->CurrentProject())
            workspace->SetCurrentProject(m_pSavedProject);
        WriteTrace(Text(replstr::TRACE_RELEASE_PROJECT));
    }
    m_pSourceDb = m_pOwnSourceDb.get();

    if (controllerType != 0 && m_pUnconfigured) {
        if (!m_pUnconfigured->objectNames.isEmpty()) {
            ReplicateReport report;
            report.sourceProject = m_strSourceProject;
            report.sourceNetwork = m_strSourceNetwork;
            report.sourceController = m_strSourceController;
            report.targetProject = m_strTargetProject;
            report.targetNetwork = m_strTargetNetwork;
            report.lists = m_pUnconfigured.get();
            report.controllerType = controllerType;
            if (controllerType == ctype::VN36A && m_bDialOut) {
                report.note = Text(replstr::NOTE_DIAL_OUT);
                m_bDialOut = false;
            }
            if (controllerType == ctype::VN36C)
                report.note = Text(replstr::NOTE_MATH_FUNCTIONS);
            ShowReport(report);
        } else if (controllerType == ctype::VN36A && m_bDialOut) {
            Message(Text(replstr::NOTE_DIAL_OUT));
        }
        m_pUnconfigured.reset();
    }
    if (controllerType != 0)
        m_bDialOut = false;
}

bool CReplicateDlg::RestoreOriginalProject()
{
    if (m_pSavedProject && CurrentProject() == m_pSavedProject)
        m_pSavedProject->SetCurrentNetwork(m_pSavedNetwork);
    m_pDLLProjDbsPtr = m_pSavedDb;
    if (!m_strCurrentProject.isEmpty() && m_pSavedDb) {
        // The open project's object is open on its file unless a run found it otherwise; either way
        // "PROJECT" names that file again.
        const QString file = ProjectFile(m_strCurrentProject);
        bool open = IsOpenOn(*m_pSavedDb, file);
        if (open)
            m_pSavedDb->UpdateProjDbNameInRegistry(file);
        else
            open = OpenProjectDatabase(m_strCurrentProject, m_pSavedDb);
        if (open)
            m_pDLLProjDbsPtr = m_pSavedDb;
        if (m_pSavedProject)
            m_pSavedProject->SetCurrentNetwork(m_pSavedNetwork);
    }
    m_pSourceDb = m_pOwnSourceDb.get();
    m_pTargetDb = m_pOwnTargetDb.get();
    WriteTrace(Text(replstr::TRACE_RESTORED));
    return true;
}

void CReplicateDlg::OnReplicate()
{
    m_bSameNetwork = false;
    if (!ValidateTargetName())
        return;
    if (m_strSourceProject.isEmpty() || m_strTargetProject.isEmpty() || m_strSourceNetwork.isEmpty() ||
        m_strTargetNetwork.isEmpty() || m_strTargetController.isEmpty() || m_strSourceController.isEmpty()) {
        Message(Text(replstr::INCOMPLETE));
        return;
    }

    WriteTrace(Text(replstr::TRACE_BEGIN));
    bool sameProject = false;
    if (!SetProjectPointers(&sameProject)) {
        WriteTrace(Text(replstr::TRACE_POINTERS_FAILED));
        return;
    }
    m_bSameProject = sameProject;
    WriteTrace(Text(replstr::TRACE_POINTERS_SET));
    m_bTargetIsOpen = m_strTargetProject == m_strCurrentProject;
    m_bSameNetwork = m_bSameProject && m_strSourceNetwork == m_strTargetNetwork;

    // The wildcards: what lies between the first and the last '?' is the number.
    const QString pattern = m_strTargetController;
    const qsizetype first = pattern.indexOf(QLatin1Char('?'));
    const qsizetype last = pattern.lastIndexOf(QLatin1Char('?'));
    const int wildcards = first < 0 ? 0 : int(last - first + 1);
    const QString prefix = first < 0 ? pattern : pattern.left(first);
    const QString suffix = first < 0 ? QString() : pattern.mid(last + 1);
    if (wildcards > maxWildcards) {
        Message(Text(replstr::TOO_MANY_WILDCARDS));
        EndReplicate(0);
        return;
    }
    if (pattern.size() == 1) {
        Message(Text(replstr::INCOMPLETE));
        EndReplicate(0);
        return;
    }

    WaitCursorScope wait;
    if (!CheckControllerLimits(&m_nNumberOfCopies)) {
        EndReplicate(0);
        return;
    }
    SelectTargetSubnet();
    if (!m_pTargetSubnet) {
        EndReplicate(0);
        Message(Text(replstr::NO_SUBNET));
        return;
    }
    WriteTrace(Text(replstr::TRACE_SUBNET));

    m_source = ControllerData();
    m_source.Controller_Name = m_strSourceController;
    if (m_pSourceDb && m_pSourceDb->IsOpen())
        m_pSourceDb->GetControllerInfo(m_strSourceNetwork, m_strSourceController, m_source);
    // The lists were read from this database: a source gone meanwhile, or a source project that
    // did not open when it was chosen, is not copied.
    if (m_source.ID == 0) {
        Message(Text(replstr::INCOMPLETE));
        EndReplicate(0);
        return;
    }
    WriteTrace(Text(replstr::TRACE_BEGIN_OF).arg(m_source.Controller_Name));

    const int type = m_source.Controller_Type;
    // What the run writes into the target's file lands whole, as far as it got: a run cut off by the
    // program's end leaves the file as it was.
    std::optional<CTransaction> writes;
    if (CCorvexProjectDatabase* target = ProjectDb(); target && target->IsOpen())
        writes.emplace(*target);
    const auto keepWrites = [&writes] {
        try {
            if (writes)
                writes->Commit();
        } catch (const CDBException& error) {
            ReportDatabaseError(error);
        }
    };
    try {
        int number = m_nStartingNumber;
        m_bFirstCopy = true;
        for (int copy = 0; copy < m_nNumberOfCopies; ++copy) {
            WriteTrace(Text(replstr::TRACE_COPY).arg(copy));
            const QString name = CopyName(prefix, suffix, wildcards, number);
            if (!CopyController(copy, name)) {
                keepWrites();
                EndReplicate(type);
                return;
            }
            number += m_nIncrement;
        }
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        keepWrites();
        EndReplicate(type);
        return;
    }
    keepWrites();
    EndReplicate(type);
    RestoreOriginalProject();
}

bool CReplicateDlg::CopyController(int copy, const QString& name)
{
    if (name.size() > maxNameLength)
        return Fail(Text(replstr::NAME_TOO_LONG));
    if (!IsControllerNameUnique(name))
        return Fail(Text(replstr::NAME_DUPLICATE).arg(name));

    auto controller = std::make_unique<CController>();
    controller->SetName(name);
    controller->SetNetworkID(m_pTargetSubnet->GetNetworkID());
    controller->SetSubnetID(m_pTargetSubnet->GetSubnetID());
    controller->SetControllerType(m_source.Controller_Type);
    controller->SetModelType(m_source.ModelType);
    controller->m_nNetworkState = m_source.Network_State;
    controller->m_nLastUpdatedTime = m_source.Last_UpdatedTime;
    controller->m_nTimeBase = 1;
    if (!m_pTargetSubnet->AddController(controller.get(), m_bTargetIsOpen ? 1 : 0, 0)) {
        WriteTrace(Text(replstr::TRACE_ADD_FAILED).arg(m_source.Controller_Name));
        return Fail(Text(replstr::ADD_FAILED).arg(m_source.Controller_Name));
    }
    // The subnet owns what it added, but a row that stands for no device.
    std::unique_ptr<CController> notListed;
    if (models::Of(m_source.Controller_Type).Is(models::NoDevice))
        notListed = std::move(controller);
    CController* added = notListed ? notListed.get() : controller.release();
    WriteTrace(Text(replstr::TRACE_ADDED));

    if (!CopyTypeSpecific(*added))
        return false;

    if (copy == 0) {
        // Every later copy is made from the first one, inside the target project.
        m_pSourceDb = ProjectDb();
        WriteTrace(Text(replstr::TRACE_SOURCE_DATABASE));
        const int recordId = m_source.ID;
        m_source = KeyOf(*added);
        m_source.ID = recordId;
        m_bSameProject = true;
        m_bFirstCopy = false;
        WriteTrace(Text(replstr::TRACE_FIRST_COPY_SOURCE));
    }
    return true;
}

bool CReplicateDlg::CopyTypeSpecific(CController& copy)
{
    const ControllerData dst = KeyOf(copy);
    const int type = m_source.Controller_Type;
    if (type == ctype::VN36C) {
        QString names[18];
        m_pSourceDb->ReadNamesFromObjectTable(m_source.Network_ID, m_source.Subnet_ID, m_source.Controller_ID, names);
        m_pTargetDb->UpdateObjectTableForReplicate(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, names);
    }
    WriteTrace(Text(replstr::TRACE_OBJECT_NAMES));
    if (type == ctype::VN36B)
        return CopyVN36B(copy);
    if (!CopyConfiguration(dst))
        return false;
    if (type == ctype::VN36A)
        return CopyVN36A(dst, m_source);
    if (type == ctype::VN36C)
        return CopyVN36C(dst, m_source);
    return true;
}

bool CReplicateDlg::CopyConfiguration(const ControllerData& dst)
{
    const ControllerData& src = m_source;
    const int type = src.Controller_Type;
    const bool hasFVs = m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->CheckHasFileVariables(type) != 0;
    const QString source = src.Controller_Name;
    if (m_bSameProject) {
        CCorvexProjectDatabase* db = ProjectDb();
        db->CopyConfigNVInfoFromSourceToTarget(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, src.Network_ID,
                                               src.Subnet_ID, src.Controller_ID);
        // A Keypane keeps its own file variables in another network: they name that network's points.
        const bool keypaneElsewhere = type == ctype::Keypane2 && !m_bSameNetwork;
        if (!keypaneElsewhere && hasFVs)
            db->CopyConfigFVInfoFromSourceToTarget(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, src.Network_ID,
                                                   src.Subnet_ID, src.Controller_ID);
        if (!keypaneElsewhere)
            WriteTrace(Text(replstr::TRACE_SAME_PROJECT_IMAGES));
        if (!db->ReplicateExtensionRecords(src.Network_ID, src.Subnet_ID, src.Controller_ID, dst.Network_ID,
                                           dst.Subnet_ID, dst.Controller_ID))
            return Fail(Text(replstr::EXTENSION_SAME_PROJECT).arg(source));
        WriteTrace(Text(replstr::TRACE_SAME_PROJECT_EXTENSIONS));
        return true;
    }

    // Into another project: read from the source's file, written into the target's. A source
    // without rows of a kind has nothing of it to copy.
    if (HasImages(*m_pSourceDb, src, false)) {
        QStringList values;
        if (!m_pSourceDb->CopyConfigNVInfoFromSource(src.Network_ID, src.Subnet_ID, src.Controller_ID, values))
            return Fail(Text(replstr::NVS_FROM_SOURCE).arg(source, dst.Controller_Name));
        if (!m_pTargetDb->CopyConfigNVInfoToDest(values, dst.Network_ID, dst.Subnet_ID, dst.Controller_ID))
            return Fail(Text(replstr::NVS_TO_DEST).arg(source, dst.Controller_Name));
    }
    WriteTrace(Text(replstr::TRACE_ACROSS_NVS));
    if (type != ctype::Keypane2) {
        if (hasFVs && HasImages(*m_pSourceDb, src, true)) {
            QStringList pieces;
            if (!m_pSourceDb->CopyConfigFVInfoFromSource(src.Network_ID, src.Subnet_ID, src.Controller_ID, pieces))
                return Fail(Text(replstr::FVS_FROM_SOURCE).arg(source, dst.Controller_Name));
            if (!m_pTargetDb->CopyConfigFVInfoToDest(pieces, dst.Network_ID, dst.Subnet_ID, dst.Controller_ID))
                return Fail(Text(replstr::FVS_TO_DEST).arg(source, dst.Controller_Name));
        }
        WriteTrace(Text(replstr::TRACE_ACROSS_FVS));
    }
    QVariant records;
    if (!m_pSourceDb->GetExtensionRecordsFromSource(src.Network_ID, src.Subnet_ID, src.Controller_ID, &records))
        return Fail(Text(replstr::EXTENSION_FROM_SOURCE).arg(source));
    if (!m_pTargetDb->CopyExtensionRecordsToDest(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, &records))
        return Fail(Text(replstr::EXTENSION_TO_DEST).arg(source));
    WriteTrace(Text(replstr::TRACE_ACROSS_EXTENSIONS));
    return true;
}

bool CReplicateDlg::CopyVN36B(CController& copy)
{
    // The schedules of the source's record, read where the source lies now.
    CCorvexProjectDatabase* from = m_bSameProject ? ProjectDb() : m_pSourceDb;
    CHolidayConfigMap holidays;
    CTemporaryConfigMap temporaries;
    CWeeklyConfigMap weeklies;
    CGlobalScheduleConfigMap globals;
    from->GetVN36BHolidayInfo(m_source.ID, &holidays);
    from->GetVN36BTemporaryInfo(m_source.ID, &temporaries);
    from->GetVN36BWeeklyInfo(m_source.ID, &weeklies);
    from->GetVN36BGlobalInfo(m_source.ID, &globals);
    copy.StoreVN36BHolidays(holidays);
    copy.StoreVN36BTemporarySchedules(temporaries);
    copy.StoreVN36BWeeklySchedules(weeklies);
    copy.StoreVN36BGlobalSchedules(globals);
    CScheduleAssignMap byName;
    CScheduleAssignKeyMap byKey;
    copy.FreeVN36BScheduleMaps(holidays, temporaries, weeklies, globals, byName, byKey);
    ProjectDb()->AddExtensionRecord(copy.GetNetworkID(), copy.GetSubnetID(), copy.GetNodeID(), vn36bCopyRecord,
                                    QStringLiteral("1~1~1"), 0, 0);
    return true;
}

bool CReplicateDlg::CopyVN36A(const ControllerData& dst, const ControllerData& src)
{
    const QString source = src.Controller_Name;
    // The sensors of the eight analog inputs, under the source's input names.
    QString inputNames[8];
    {
        ControllerData vn36a = src;
        vn36a.Controller_Type = ctype::VN36A;
        const nametables::UserAttributeTable names(*m_pSourceDb, vn36a);
        for (int n = 1; n <= 8; ++n)
            names.Name(nametables::AttributeEntry(ctype::VN36A, QStringLiteral("Analog_Input_"), n), inputNames[n - 1]);
    }
    QString sensors[8];
    m_pSourceDb->ReadHMRSensorsData(src.Network_ID, src.Subnet_ID, src.Controller_ID, sensors);
    m_pTargetDb->UpdateHMRSensorsData(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, inputNames, sensors);
    WriteTrace(Text(replstr::TRACE_SENSORS));

    if (m_bFirstCopy) {
        CreateUnconfiguredPointLists();
        if (!UnconfigureVN36ARemotePoints(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID))
            return Fail(Text(replstr::VN36A_REMOTE_POINTS).arg(source));
        WriteTrace(Text(replstr::TRACE_VN36A_REMOTE_POINTS));
        if (!ClearVN36ARioEntries(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID))
            return Fail(Text(replstr::VN36A_RIO).arg(source));
        WriteTrace(Text(replstr::TRACE_VN36A_RIO).arg(m_bFirstCopy ? 1 : 0));
    }

    unsigned char localInputs[22] = {};
    if (m_pSourceDb->ReadLocalInputFromDatabase(src.Network_ID, src.Subnet_ID, src.Controller_ID, localInputs))
        m_pTargetDb->WriteLocalInputToDatabase(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, localInputs);
    WriteTrace(Text(replstr::TRACE_LOCAL_INPUTS));

    if (m_bSameNetwork) {
        if (!ProjectDb()->ReplicateHMRGeneralPollTableEntries(src.Network_ID, src.Subnet_ID, src.Controller_ID,
                                                              dst.Network_ID, dst.Subnet_ID, dst.Controller_ID))
            return Fail(Text(replstr::VN36A_POLL_TABLE).arg(source));
        WriteTrace(Text(replstr::TRACE_POLL_TABLE));
    }
    if (!UpdateVN36AScheduleAssignment(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, m_bFirstCopy))
        return Fail(Text(replstr::VN36A_SCHEDULE).arg(source));
    if (!m_bSameNetwork && !UpdateVN36ADialOut(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID))
        return Fail(Text(replstr::VN36A_DIAL_OUT).arg(dst.Controller_Name));
    if (m_bFirstCopy && !m_bSameNetwork &&
        !ResetGeneralPollTable(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, ctype::VN36A))
        return Fail(Text(replstr::POLL_TABLE_RESET));
    if (!UpdateUserAttributeNodeAddresses(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, ctype::VN36A))
        return Fail(Text(replstr::NODE_ADDRESSES));
    WriteTrace(Text(replstr::TRACE_NODE_ADDRESSES));
    return true;
}

bool CReplicateDlg::CopyVN36C(const ControllerData& dst, const ControllerData& src)
{
    if (m_bFirstCopy) {
        CreateUnconfiguredPointLists();
        if (!UnconfigureVN36CPoints(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, src.Network_ID, src.Subnet_ID,
                                    src.Controller_ID))
            return Fail(Text(replstr::VN36C_REMOTE_POINTS));
        WriteTrace(Text(replstr::TRACE_VN36C_REMOTE_POINTS));
        if (!ClearVN36CRioEntries(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID))
            return Fail(Text(replstr::VN36C_RIO).arg(dst.Controller_Name));
        WriteTrace(Text(replstr::TRACE_VN36C_RIO));
        if (!m_bSameNetwork && !ResetGeneralPollTable(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, ctype::VN36C))
            return Fail(Text(replstr::POLL_TABLE_RESET));
    }
    if (!UpdateUserAttributeNodeAddresses(dst.Network_ID, dst.Subnet_ID, dst.Controller_ID, ctype::VN36C))
        return Fail(Text(replstr::NODE_ADDRESSES));
    WriteTrace(Text(replstr::TRACE_NODE_ADDRESSES));
    return true;
}
