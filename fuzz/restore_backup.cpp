// A backup file set from outside (a diskette, another machine): its header (".hdr"), its data file
// (".ntb") and a restore log that a batch restore already wrote to, restored into a folder of projects
// with the whole chain of upgrades and repairs. A set the restore refuses leaves nothing behind; one
// it takes is a project the program opens.
// Input: [header length, 2 bytes][header][log length, 2 bytes][log][data file].
// LUMETRA_FUZZ_WRITE_SEED=<file> writes a seed of a set the program backed up, and exits.
#include "CCorvexGenericDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "DriveInfo.h"
#include "MessageBox.h"
#include "Paths.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* work = nullptr;
CWorkspace* workspace = nullptr;

QString folder(const char* name)
{
    const QString path = work->filePath(QString::fromLatin1(name));
    QDir().mkpath(path);
    return path;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray sized(const QByteArray& bytes)
{
    QByteArray out;
    out.append(char(bytes.size() & 0xFF)).append(char(bytes.size() >> 8 & 0xFF));
    return out + bytes;
}

// A project the program makes, backed up: the seed.
void writeSeed(const char* path)
{
    auto* project = new CProject(workspace);
    project->SetName("Plant1");
    int refresh = 55;
    project->SetRefreshTime(&refresh);
    if (!workspace->CreateProject(project, folder("made/Plant1")))
        std::exit(1);
    auto* network = new CNetwork(project);
    network->SetName("North");
    project->AddNetwork(network);
    QString data = folder("made") + "/Plant1.ntb";
    if (project->Backup(data) != 1)
        std::exit(1);
    const QByteArray seed = sized(readFile(folder("made") + "/Plant1.hdr")) + sized("first line\r\n") + readFile(data);
    std::exit(writeFile(QString::fromLocal8Bit(path), seed) ? 0 : 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    work = new QTemporaryDir;
    platform::setInstallDirectory(QStringLiteral(LUMETRA_FUZZ_BIN_DIR));
    platform::setSettingsFilePath(work->filePath("registry.ini"));
    platform::setLogDirectory(folder("logs"));
    platform::setDataDirectory(folder("data"));
    platform::setRuntimeDirectory(folder("run"));
    platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDNO); });
    // The catalogues of the build, copied: the restore registers its projects in the master one.
    const QDir shipped(QStringLiteral(LUMETRA_FUZZ_BIN_DIR "/Database"));
    for (const QString& name : shipped.entryList({"*.mdb"}, QDir::Files))
        if (name != QLatin1String("project.mdb"))
            QFile::copy(shipped.filePath(name), folder("catalogues") + '/' + name);
    for (const QString& name : QDir(folder("catalogues")).entryList(QDir::Files))
        QFile::setPermissions(folder("catalogues") + '/' + name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SetGenericDatabaseFolder(folder("catalogues"));
    SetDriveProbe([](const QString& path) { return DriveInfo{DriveKind::Fixed, qint64(1) << 40, path}; });
    workspace = new CWorkspace;
    if (const char* seed = std::getenv("LUMETRA_FUZZ_WRITE_SEED"))
        writeSeed(seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype at = 0;
    const auto part = [&]() {
        if (at + 2 > input.size())
            return QByteArray();
        const qsizetype length = std::min<qsizetype>(input.size() - at - 2,
                                                     std::uint8_t(input[at]) | std::uint8_t(input[at + 1]) << 8);
        const QByteArray bytes = input.mid(at + 2, length);
        at += 2 + length;
        return bytes;
    };
    const QByteArray header = part();
    const QByteArray log = part();
    const QByteArray set = input.mid(at);

    const QString sets = folder("sets");
    writeFile(sets + "/Set.hdr", header);
    writeFile(sets + "/Set.ntb", set);
    writeFile(platform::logFilePath("Fuzz_Restore.log"), log);
    const QString root = folder("root");

    auto* project = new CProject(workspace);
    workspace->SetCurrentProject(project);
    QString source = sets + "/Set.ntb";
    if (project->Restore(source, root, QStringLiteral("Fuzz_Restore.log"), 1)) {
        const QString name = project->GetName();
        project->Close();
        workspace->DeleteProjectFiles(name);
    } else {
        workspace->DeleteCurrentProject();
    }
    // Whatever it did, the root holds nothing of it now.
    if (!QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()) {
        std::fprintf(stderr, "the restore left files behind\n");
        std::abort();
    }
    return 0;
}
