// The restore of a backup file set or a project database file into a project: its name settled, its
// database copied into a staging file beside the target's "project.mdb", opened, taken through the
// chain of upgrades and repairs, and only then put in place, registered and shown. A restore that
// does not succeed takes back what it made; a project of the same name loses nothing.
#include "BackupFileSet.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CLogFile.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "DriveInfo.h"
#include "IsProjectDatabase.h"
#include "MessageBox.h"
#include "ObjectChecks.h"
#include "Paths.h"
#include "PluginCall.h"
#include "ProjectRecords.h"
#include "RestoreChain.h"
#include "RestoreSteps.h"
#include "strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

using namespace restoresteps;

namespace {

const char* const SourceUnreadable = "Unable to open the file. Restore operation failed";
const char* const FolderNotMade = "Failure in Creating directory. Restore operation failed";
const char* const CopyFailed = "Unable to copy the project file, Restore operation failed";
const char* const CompletedText = "Restore operation completed succesfully.";
const char* const CorrectText = "Restore Operation is completed. Correct the configuration according to above recommendation";

// The file name of a database file as a project name: a "Project.mdb" is named after its folder.
QString nameOfDatabaseFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.fileName().compare(QLatin1String("Project.mdb"), Qt::CaseInsensitive) == 0)
        return info.absoluteDir().dirName();
    return info.fileName().chopped(4);
}

// Copies the file into the open staging file; false with the system's reason.
bool copyInto(QFile& source, QFile& staging, QString& reason)
{
    QByteArray block(1 << 16, '\0');
    for (;;) {
        const qint64 got = source.read(block.data(), block.size());
        if (got < 0) {
            reason = source.errorString();
            return false;
        }
        if (got == 0)
            return true;
        if (!backupset::WriteWhole(staging, block.constData(), got, reason))
            return false;
    }
}

} // namespace

namespace restoresteps {

void Log(const RestoreJob& job, const QString& text)
{
    CProject::WriteRestoreLog(text, job.log);
}

void OpenSetLines(RestoreJob& job, const QString& restoring)
{
    Log(job, Separator());
    Log(job, restoring);
    job.setLinesOpen = true;
}

void CloseSetLines(RestoreJob& job)
{
    if (!job.setLinesOpen)
        return;
    Log(job, Separator());
    job.setLinesOpen = false;
}

void EndFailedSet(RestoreJob& job)
{
    Log(job, QLatin1String(RestoreFailed));
    CloseSetLines(job);
}

void ShowStatus(CWorkspace* workspace, const QString& text, bool traced)
{
    if (workspace)
        workspace->NotifyProgress([&](IProgressObserver& observer) { observer.OperationText(text); });
    if (traced)
        WriteTraceLine(text);
}

// A failure before the chain: the lines into the log and the set's lines ended, the box only when not
// silent.
int Fail(RestoreJob& job, const QStringList& logged, const QString& shown)
{
    const QString first = logged.value(0);
    job.failure = shown.isEmpty() || first == shown ? first : first + QLatin1Char('\n') + shown;
    for (const QString& line : logged)
        Log(job, line);
    CloseSetLines(job);
    if (!job.silent && !shown.isEmpty())
        platform::MessageBox(shown);
    return 0;
}

std::optional<QByteArray> ReadHeaderLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

QStringList HeaderFields(const QByteArray& line)
{
    return QString::fromLocal8Bit(line).split(QLatin1Char('|'));
}

QString ExistingProjectName(CCorvexGenericDatabase* catalogue, const QString& name)
{
    QStringList projects;
    if (catalogue)
        catalogue->Get_list_of_Projects(projects);
    for (const QString& project : projects)
        if (project.compare(name, Qt::CaseInsensitive) == 0)
            return project;
    return {};
}

bool IsRestorableName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    for (QChar c : name)
        if (!objchk::IsNameCharacter(c))
            return false;
    return true;
}

bool MakeFolder(const QString& folder, QString& reason)
{
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
        return true;
    reason = qt_error_string(errno);
    return false;
}

bool CreateStagingFile(RestoreJob& job, QFile& file)
{
    // A name of its own beside "project.mdb", never the source's nor an existing file's.
    QTemporaryFile staging(QDir(job.target).filePath(QStringLiteral("project-restore-XXXXXX.mdb")));
    staging.setAutoRemove(false);
    if (!staging.open())
        return false;
    job.staging = staging.fileName();
    staging.close();
    file.setFileName(job.staging);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

} // namespace restoresteps

int CProject::Restore(QString& sourcePath, const QString& projectRoot, QString logFileName, int silent)
{
    WaitCursorScope wait;
    RestoreJob job;
    job.source = QFileInfo(sourcePath).absoluteFilePath();
    job.header = backupset::HeaderPathOf(job.source);
    job.root = QDir(projectRoot).absolutePath();
    job.log = logFileName;
    job.silent = silent;
    m_strRestoreFailure.clear();
    const auto discard = qScopeGuard([&] {
        // A set that ends without a word of its own still ends its lines.
        if (!job.done && job.setLinesOpen)
            EndFailedSet(job);
        DiscardRestore(job);
        if (!job.done)
            m_strRestoreFailure = job.failure.isEmpty() ? LoadString(IDS_RESTORE_FAILED) : job.failure;
    });
    // A damaged set may make any read of it fail: that ends this restore, never the caller's run.
    try {
        return RestoreSource(job);
    } catch (const CDBException& error) {
        job.failure = error.m_strError;
        Log(job, error.m_strError);
        EndFailedSet(job);
        return 0;
    }
}

int CProject::RestoreSource(RestoreJob& job)
{
    const DriveInfo sourceDrive = GetDriveInfo(job.source);
    QDir().mkpath(job.root);
    QDir::setCurrent(job.root);
    job.rootFreeBytes = GetDriveInfo(job.root).freeBytes;
    switch (sourceDrive.kind) {
    case DriveKind::Removable:
        job.removable = true;
        return RestoreFromVolumes(job);
    case DriveKind::Fixed:
    case DriveKind::Network:
    case DriveKind::Optical:
        break;
    default:
        return 0;
    }
    // Anything else would be copied, named and registered before its first step finds no database.
    QString notProject;
    if (QFile(job.source).open(QIODevice::ReadOnly) && !IsProjectDatabase(job.source, &notProject)) {
        const QString refused =
            LoadString(IDS_RESTORE_NOT_A_PROJECT).arg(QDir::toNativeSeparators(job.source), notProject);
        return Fail(job, {refused}, refused);
    }

    job.sourceIsDatabase = job.source.endsWith(QLatin1String(".mdb"));
    if (job.sourceIsDatabase) {
        job.name = nameOfDatabaseFile(job.source);
    } else {
        const std::optional<QByteArray> line = ReadHeaderLine(job.header);
        if (!line) {
            const QString missing = LoadString(IDS_RESTORE_HEADER_MISSING).arg(job.header);
            return Fail(job, {missing, QLatin1String(RestoreFailed)}, missing);
        }
        job.name = HeaderFields(*line).value(0);
    }
    if (!SettleRestoreName(job) || !CopyRestoreSource(job))
        return 0;
    return RestoreStagedDatabase(job);
}

int CProject::SettleRestoreName(RestoreJob& job)
{
    // The name is outside input that becomes a folder: it must be a project name and stay inside
    // the root, also after a rename.
    const auto invalid = [&job] {
        const QString text = LoadString(IDS_RESTORE_NAME_INVALID).arg(job.name, job.source);
        return Fail(job, {text, QLatin1String(RestoreFailed)}, text);
    };
    job.name = job.name.left(MaxProjectName);
    if (!IsRestorableName(job.name))
        return invalid();
    job.target = QDir(job.root).filePath(job.name);
    bool leftAlone = false;
    const QString clashing = job.name;
    const int clash =
        ResolveRestoreNameClash(job.target, job.name, job.root, job.silent, job.sourceIsDatabase, &leftAlone);
    if (leftAlone) {
        const QString said = LoadString(clash == 10 ? IDS_RESTORE_CLASH_OVERWRITTEN : IDS_RESTORE_CLASH_KEPT)
                                 .arg(clashing, QDir::toNativeSeparators(job.source));
        // Restored over it only once it is in place: a set refused after the question overwrites nothing.
        if (clash == 10)
            job.restoredOver = said;
        else
            Log(job, said);
    }
    if (clash == 12)
        return 0;
    job.clash = clash;
    job.name = job.name.left(MaxProjectName);
    if (!IsRestorableName(job.name) || (clash == 11 && !ExistingProjectName(m_pGenericDatabase, job.name).isEmpty()))
        return invalid();
    job.target = QDir(job.root).filePath(job.name);
    if (clash == 10) {
        // The project overwritten keeps its folder when it is the target under another case.
        QString existing = ExistingProjectName(m_pGenericDatabase, job.name);
        const QString location = m_pGenericDatabase->Get_path_from_project_name(existing);
        if (!location.isEmpty() && QDir::cleanPath(location).compare(QDir::cleanPath(job.target), Qt::CaseInsensitive) == 0)
            job.target = QDir::cleanPath(location);
    }
    if (!platform::isPathInside(job.target, job.root))
        return invalid();
    return 1;
}

int CProject::CopyRestoreSource(RestoreJob& job)
{
    const QString restoring = QStringLiteral("Restoring project - ") + job.name + QLatin1Char(' ');
    OpenSetLines(job, restoring);
    ShowStatus(m_pWorkspace, restoring + QLatin1String(PleaseWait), false);
    ShowStatus(m_pWorkspace, LoadString(IDS_RESTORING) + job.name + LoadString(IDS_PLEASE_WAIT), false);

    QFile source(job.source);
    if (!source.open(QIODevice::ReadOnly))
        return Fail(job, {QLatin1String(SourceUnreadable)}, QLatin1String(SourceUnreadable));
    if (job.rootFreeBytes < source.size())
        return Fail(job, {LoadString(IDS_RESTORE_NO_SPACE), QLatin1String(RestoreFailed)},
                    LoadString(IDS_RESTORE_NO_SPACE));
    if (!QFileInfo(job.target).isDir()) {
        QString reason;
        if (!MakeFolder(job.target, reason))
            return Fail(job, {QLatin1String(FolderNotMade)}, reason);
        job.madeTarget = true;
    }
    QFile staging;
    QString reason;
    if (!CreateStagingFile(job, staging)) {
        reason = staging.errorString();
    } else if (copyInto(source, staging, reason)) {
        staging.close();
        // A copy of a read-only file is an ordinary one of the user's.
        QFile::setPermissions(job.staging, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return 1;
    }
    return Fail(job, {QLatin1String(CopyFailed)},
                LoadString(IDS_RESTORE_NOT_COPIED).arg(QDir::toNativeSeparators(job.target), reason));
}

int CProject::RestoreStagedDatabase(RestoreJob& job)
{
    ShowStatus(m_pWorkspace, QStringLiteral("Adding the project to the generic database.") + QLatin1String(PleaseWait),
               false);
    auto database = std::make_unique<CCorvexProjectDatabase>();
    database->UpdateProjDbNameInRegistry(job.staging);
    // A set whose first pages read well may hold damaged ones further on: the engine's check of every
    // page, as a project's open makes it, refuses it before any step reads or changes it.
    QString damage;
    try {
        database->Open_Database("PROJECT", 0, 0, "ODBC;", 0);
        damage = database->PageFault();
    } catch (const CDBException& error) {
        damage = error.m_strError;
    }
    m_pProjectDatabase = std::move(database);
    if (!damage.isEmpty()) {
        const QString refused = LoadString(IDS_RESTORE_DAMAGED).arg(QDir::toNativeSeparators(job.source), damage);
        return Fail(job, {refused, QLatin1String(RestoreFailed)}, refused);
    }
    m_strName = job.name;
    if (m_pProjectDatabase->IsOpen()) {
        ProjectData record;
        m_pProjectDatabase->Get_project(record);
        record.Project_Name = job.name;
        m_nProjectType = record.Project_Type;
        m_nRefreshTime = record.Refresh_Time;
        m_nFailureDetectTime = record.Failure_Detect_Time;
        m_nLineFrequency = record.Line_Voltage;
        m_nEngineeringUnits = record.Engg_Units;
        m_pProjectDatabase->Update_project_details(record);
    }
    if (!RunRestoreChain(job))
        return 0;
    return FinishRestore(job);
}

int CProject::RunRestoreChain(RestoreJob& job)
{
    // A plug-in missing for a model the project holds is told once, and each step it kept from running
    // is logged.
    const pluginkit::PluginNoticeScope notices;
    QString step;
    if (m_pProjectDatabase)
        job.changedMarks = ChangedImageMarks(*m_pProjectDatabase);
    for (const RestoreChainRow& row : RestoreChainRows()) {
        if (!row.runs(job.version))
            continue;
        if (row.status) {
            const QString status = QString::fromLatin1(row.status);
            ShowStatus(m_pWorkspace, row.statusHasSuffix ? status : status + QLatin1String(PleaseWait), true);
            if (row.statusLogged)
                Log(job, status);
            step = status.trimmed();
            if (step.endsWith(QLatin1String(PleaseWait)))
                step = step.chopped(qsizetype(qstrlen(PleaseWait))).trimmed();
        }
        // Each step names the controller it works on afresh.
        if (m_pProjectDatabase)
            m_pProjectDatabase->SetWorkingOn(QString());
        const std::size_t failedBefore = notices.Failures().size();
        int done = 0;
        try {
            done = row.step(*this, job);
        } catch (const CDBException& error) {
            // The database failed under the step: whatever the row would pass over, the step is
            // incomplete and the project is not restored.
            return FailRestoreRow(job, row, step, error.m_strError);
        }
        const std::vector<pluginkit::PluginNoticeScope::Failure> failures = notices.Failures();
        QStringList logged;
        for (std::size_t i = failedBefore; i < failures.size(); ++i) {
            const QString line = LoadString(IDS_RESTORE_STEP_WITHOUT_PLUGIN)
                                     .arg(step, failures[i].deliverable, QDir::toNativeSeparators(failures[i].folder));
            if (!logged.contains(line))
                Log(job, line);
            logged << line;
        }
        if (m_pProjectDatabase) {
            // Which step marked a controller's images changed, for the log's word on its state.
            QHash<QString, QSet<QString>> marks = ChangedImageMarks(*m_pProjectDatabase);
            for (auto it = marks.cbegin(); it != marks.cend(); ++it) {
                if (job.changedMarks.value(it.key()).contains(it.value()))
                    continue;
                QStringList& by = job.changedBy[it.key()];
                if (!by.contains(step))
                    by << step;
            }
            job.changedMarks = std::move(marks);
        }
        if (done)
            continue;
        switch (row.onFailure) {
        case RowFailure::Ignored:
            if (row.incomplete)
                Log(job, QString::fromLatin1(row.incomplete));
            continue;
        case RowFailure::ClearsCompletion:
            job.complete = false;
            continue;
        case RowFailure::BoxOnly:
            job.failure = LoadString(IDS_RESTORE_STEP_FAILED).arg(step, QString::fromLatin1(row.box));
            platform::MessageBox(QString::fromLatin1(row.box));
            return 0;
        case RowFailure::Stops:
            break;
        }
        if (row.box && row.boxWhen == RowBox::Always)
            platform::MessageBox(QString::fromLatin1(row.box));
        FailRestoreRow(job, row, step, QString::fromLatin1(row.failure));
        if (row.box && row.boxWhen == RowBox::WhenNotSilent && !job.silent)
            platform::MessageBox(QString::fromLatin1(row.box));
        return 0;
    }
    return 1;
}

int CProject::FailRestoreRow(RestoreJob& job, const RestoreChainRow& row, const QString& step, const QString& reason)
{
    const QString where = m_pProjectDatabase ? m_pProjectDatabase->WorkingOn() : QString();
    job.failure = where.isEmpty() ? LoadString(IDS_RESTORE_STEP_FAILED).arg(step, reason)
                                  : LoadString(IDS_RESTORE_STEP_FAILED_AT).arg(step, where, reason);
    const QString failure = QString::fromLatin1(row.failure ? row.failure : row.incomplete ? row.incomplete : "");
    // The row's own text stays next to the closing lines; what it adds comes before it.
    if (reason != failure || !where.isEmpty())
        Log(job, job.failure);
    if (!failure.isEmpty())
        Log(job, failure);
    EndFailedSet(job);
    return 0;
}

int CProject::FinishRestore(RestoreJob& job)
{
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    QStringList networks;
    db.GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& network : networks)
        if (db.GetNumberOfControllersOfType(db.Get_NetworkID_From_Project_Database(network), ctype::RUDE) > 6)
            Log(job, QStringLiteral("Warning : More than 6 SLTAs found in the network ") + network + QLatin1Char(' '));

    const QString replaced = ExistingProjectName(m_pGenericDatabase, job.name);
    if (!PutRestoredProjectInPlace(job, replaced)) {
        Log(job, LoadString(IDS_RESTORE_NOT_IN_PLACE).arg(QDir(job.target).filePath(QStringLiteral("project.mdb"))));
        EndFailedSet(job);
        return 0;
    }
    job.done = true;
    if (!job.restoredOver.isEmpty())
        Log(job, job.restoredOver);

    if (m_pWorkspace)
        m_pWorkspace->NotifyProject([&](IProjectObserver& observer) {
            if (!replaced.isEmpty())
                observer.ProjectDeleted(replaced);
            observer.ProjectAdded(job.name);
            observer.ProjectNetworksAdded(job.name);
            observer.ProjectOpened(job.name);
        });
    if (job.madeProgress && m_pWorkspace)
        m_pWorkspace->NotifyProgress([](IProgressObserver& observer) { observer.RemoveProgress(); });
    m_strVersion = db.GetProjectVersionInfo();
    ShowStatus(m_pWorkspace, QStringLiteral("Restore Operation is completed"), true);
    Log(job, QLatin1String(job.complete ? CompletedText : CorrectText));
    CloseSetLines(job);
    Log(job, QStringLiteral(" "));
    return 1;
}

int CProject::PutRestoredProjectInPlace(RestoreJob& job, const QString& replaced)
{
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const QString finalPath = QDir(job.target).filePath(QStringLiteral("project.mdb"));
    QStringList networks;
    db.GetNetworksInProjectFromProjectDatabase(networks);
    db.CloseConnection();
    const auto reopen = [&db](const QString& path) {
        db.UpdateProjDbNameInRegistry(path);
        try {
            db.Open_Database("PROJECT", 0, 0, "ODBC;", 0);
        } catch (const CDBException& error) {
            ReportDatabaseError(error);
        }
    };
    if (!m_pGenericDatabase || !m_pGenericDatabase->GetDatabase(ctype::Placeholder) ||
        !m_pGenericDatabase->CurrentDatabase()) {
        reopen(job.staging);
        return 0;
    }
    // The catalogue's rows change with the file: both, or neither.
    CTransaction catalogue(*m_pGenericDatabase->CurrentDatabase());
    try {
        QString name = job.name;
        QString location = job.target;
        if (!replaced.isEmpty()) {
            QStringList oldNetworks;
            m_pGenericDatabase->Get_Networks_in_Project(replaced, oldNetworks);
            for (const QString& network : oldNetworks)
                m_pGenericDatabase->Remove_Network_From_Generic_Database(replaced, network);
            QString old = replaced;
            m_pGenericDatabase->Remove_project_from_generic_database(old);
        }
        bool registered = catalogue.IsActive() && m_pGenericDatabase->Add_Project_to_generic_database(name, location);
        for (const QString& network : networks)
            registered = registered && m_pGenericDatabase->Add_network_to_generic_database(name, network);
        if (registered) {
            // A journal left beside an earlier file would be played into this one.
            for (const char* suffix : {"-journal", "-wal", "-shm"})
                QFile::remove(finalPath + QLatin1String(suffix));
            registered = std::rename(QFile::encodeName(job.staging).constData(),
                                     QFile::encodeName(finalPath).constData()) == 0;
        }
        if (!registered) {
            catalogue.Rollback();
            reopen(job.staging);
            return 0;
        }
        catalogue.Commit();
    } catch (const CDBException& error) {
        WriteTraceLine(QStringLiteral("The restored project was not registered: ") + error.m_strError);
        catalogue.Rollback();
        reopen(job.staging);
        return 0;
    }
    job.staging.clear();
    reopen(finalPath);
    return 1;
}

void CProject::DiscardRestore(RestoreJob& job)
{
    if (job.done)
        return;
    // The database object of a restore that failed goes with the files it was open on.
    if (m_pProjectDatabase) {
        m_pProjectDatabase->CloseConnection();
        if (m_pDLLProjDbsPtr == m_pProjectDatabase.get())
            m_pDLLProjDbsPtr = nullptr;
        m_pProjectDatabase.reset();
    }
    if (!job.staging.isEmpty()) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(job.staging + QLatin1String(suffix));
    }
    if (job.madeTarget)
        QDir().rmdir(job.target);
    if (job.madeProgress && m_pWorkspace)
        m_pWorkspace->NotifyProgress([](IProgressObserver& observer) { observer.RemoveProgress(); });
}
