// The restore of a volume set from a removable drive: volume after volume asked for, its header
// checked, its data appended to the staging file; the name is settled on the first volume. Asked
// and told in boxes whether the restore is silent or not.
#include "BackupFileSet.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "MessageBox.h"
#include "RestoreChain.h"
#include "RestoreSteps.h"
#include "strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace restoresteps;

namespace {

// What a volume's header says; nothing when it is not the header of volume k.
struct VolumeHeader {
    QString name;
    qint64 size = 0;
    bool last = false;
};

std::optional<VolumeHeader> readVolumeHeader(const QByteArray& line, int k)
{
    const QStringList fields = HeaderFields(line);
    VolumeHeader header;
    if (k == 1) {
        // Five fields ending in LAST, or four when more volumes follow: the text after the last
        // "|" is empty.
        if (fields.size() == 6 && fields[4] == QLatin1String("LAST") && fields[5].isEmpty())
            header.last = true;
        else if (!(fields.size() == 5 && fields[4].isEmpty()))
            return std::nullopt;
        bool number = false;
        header.size = fields[1].toLongLong(&number);
        if (!number || header.size < 0)
            return std::nullopt;
        header.name = fields[0];
        return header;
    }
    bool number = false;
    if (fields[0].toInt(&number) != k || !number)
        return std::nullopt;
    header.last = fields.size() == 3 && fields[1] == QLatin1String("LAST");
    return header;
}

QString insertText(int k)
{
    return QStringLiteral("Please insert Floppy No : %1").arg(k);
}

} // namespace

int CProject::RestoreFromVolumes(RestoreJob& job)
{
    using namespace backupset;
    QFile database;
    qint64 size = 0;
    qint64 total = 0;
    QByteArray block(BlockSize, '\0');
    const auto progress = [this](const std::function<void(IProgressObserver&)>& notice) {
        if (m_pWorkspace)
            m_pWorkspace->NotifyProgress(notice);
    };
    for (int k = 1;;) {
        platform::MessageBox(insertText(k));
        const std::optional<QByteArray> line = ReadHeaderLine(job.header);
        if (!line) {
            platform::MessageBox(LoadString(IDS_FILE_OPEN_FAILED));
            return 0;
        }
        const std::optional<VolumeHeader> header = readVolumeHeader(*line, k);
        if (!header) {
            if (platform::MessageBox(LoadString(IDS_INCORRECT_DISKETTE), platform::MB_YESNO) == platform::IDYES)
                continue;
            return 0;
        }
        if (k == 1) {
            size = header->size;
            if (job.rootFreeBytes < size) {
                platform::MessageBox(LoadString(IDS_RESTORE_NO_SPACE));
                return 0;
            }
            job.name = header->name;
            if (!SettleRestoreName(job))
                return 0;
            const QString restoring = QStringLiteral("Restoring project -  ") + job.name + QLatin1Char(' ');
            OpenSetLines(job, restoring);
            ShowStatus(m_pWorkspace, restoring + QLatin1String(PleaseWait), false);
            if (!QFileInfo(job.target).isDir()) {
                ShowStatus(m_pWorkspace,
                           QStringLiteral("Creating a directory for the restored project.") + QLatin1String(PleaseWait),
                           false);
                QString reason;
                if (!MakeFolder(job.target, reason)) {
                    platform::MessageBox(reason);
                    return 0;
                }
                job.madeTarget = true;
            }
            ShowStatus(m_pWorkspace,
                       QStringLiteral("Creating the database for the project %1 in the target directory").arg(job.name) +
                           QLatin1String(PleaseWait),
                       false);
            if (!CreateStagingFile(job, database)) {
                platform::MessageBox(database.errorString());
                return 0;
            }
            job.madeProgress = true;
            const QString status = LoadString(IDS_RESTORING) + job.name;
            progress([&](IProgressObserver& o) {
                o.CreateProgress();
                o.BeginProgress(int(size / ProgressStep));
                o.OperationText(status);
            });
        }

        ShowStatus(m_pWorkspace, QStringLiteral("Transferring data.") + QLatin1String(PleaseWait), false);
        QFile data(job.source);
        if (!data.open(QIODevice::ReadOnly)) {
            platform::MessageBox(data.errorString());
            return 0;
        }
        for (;;) {
            const qint64 got = data.read(block.data(), BlockSize);
            if (got < 0) {
                platform::MessageBox(data.errorString());
                return 0;
            }
            if (got == 0)
                break;
            if (database.write(block.constData(), got) != got) {
                platform::MessageBox(database.errorString());
                return 0;
            }
            total += got;
            const int percent = size > 0 ? int(std::min<qint64>(100, total * 100 / size)) : 100;
            const int position = int(total / ProgressStep);
            progress([&](IProgressObserver& o) {
                o.StepText(QString::asprintf("%d %% Completed", percent));
                o.SetProgressPos(position);
            });
        }
        if (header->last)
            break;
        ++k;
    }
    if (!database.flush()) {
        platform::MessageBox(database.errorString());
        return 0;
    }
    database.close();
    // A volume missing or cut short would give a database that is not whole.
    if (total != size) {
        const QString text = LoadString(IDS_RESTORE_VOLUMES_SHORT).arg(total).arg(size);
        Log(job, text);
        EndFailedSet(job);
        platform::MessageBox(text);
        return 0;
    }
    QFile::setPermissions(job.staging, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return RestoreStagedDatabase(job);
}
