// A backup file set from outside (a diskette, another machine): its header (".hdr"), its data file
// (".ntb") and a restore log that a batch restore already wrote to, restored into a folder of projects
// with the whole chain of upgrades and repairs, the shipped plug-ins' included. A set the restore
// refuses leaves nothing behind; one it takes is a project the program opens.
// Input: [header length, 2 bytes][header][log length, 2 bytes][log][data file].
// LUMETRA_FUZZ_VERBOSE=1 tells of each input whether it was restored, and the restore log's last line.
// LUMETRA_FUZZ_WRITE_SEED=<folder> writes seeds of sets the program backed up into the folder, and
// exits: a project of one network, one with a controller of every model, and that one as release 1
// saved it (so that the plug-ins' repairs of release 1 run).
#include "GuiApplication.h"

#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "DriveInfo.h"
#include "MessageBox.h"
#include "Paths.h"
#include "Settings.h"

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

[[noreturn]] void seedFailed(const char* why)
{
    std::fprintf(stderr, "no seed: %s\n", why);
    std::exit(1);
}

// A project the program makes: one network, and with everyModel a controller of every model the
// table knows in it; release, when given, stamped as the release that saved it.
void writeSeed(const QString& seeds, const QString& name, bool everyModel, const char* release)
{
    auto* project = new CProject(workspace);
    project->SetName(name);
    int refresh = 55;
    project->SetRefreshTime(&refresh);
    // The project's folder is the workspace's to make.
    if (!workspace->CreateProject(project, folder("made") + '/' + name))
        seedFailed("the project is not made");
    {
        CNetwork added(project);
        added.SetName(QStringLiteral("North"));
        added.SetDomain0ID(1193046);
        added.SetDomain0Length(3);
        if (project->AddNetwork(&added) != 1)
            seedFailed("the network is not added");
        added.AddUniqueSubnetIDEntry();
    }
    if (everyModel) {
        project->OpenNetwork(QStringLiteral("North"));
        CNetwork* north = project->CurrentNetwork();
        if (!north)
            seedFailed("the network does not open");
        auto* subnet = new CSubnet;
        subnet->SetSubnetID(1);
        subnet->SetName(QStringLiteral("FLOOR 1"));
        if (north->AddSubnet(subnet) != 1)
            seedFailed("the subnet is not added");
        int made = 0;
        for (const models::ControllerModel& model : models::All()) {
            if (!model.namePrefix || !model.catalogue)
                continue;
            auto* controller = new CController;
            controller->SetName(QLatin1String(model.namePrefix) + QString::number(++made));
            controller->SetControllerType(model.type);
            controller->SetNeuronID(QStringLiteral("000000000000"));
            // A model this network cannot hold beside the others is left out.
            if (subnet->AddController(controller, 1, 0) != 1)
                delete controller;
        }
    }
    if (release)
        project->ProjectDatabase()->ExecuteSQL(QStringLiteral("UPDATE \"Projects\" SET \"Version\" = ?"),
                                               {QString::fromLatin1(release)});
    QString data = folder("made") + '/' + name + ".ntb";
    if (project->Backup(data) != 1)
        seedFailed("the backup is not made");
    const QByteArray seed =
        sized(readFile(folder("made") + '/' + name + ".hdr")) + sized("first line\r\n") + readFile(data);
    if (!writeFile(seeds + '/' + name.toLower() + ".bin", seed))
        seedFailed("the seed is not written");
    project->Close();
    workspace->DeleteProjectFiles(name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Plug-ins' exports may make widgets and wait cursors: an application as the program's, offscreen.
    fuzzing::StartGuiApplication(argc, argv);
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
    if (const char* seeds = std::getenv("LUMETRA_FUZZ_WRITE_SEED")) {
        const QString to = QString::fromLocal8Bit(seeds);
        QDir().mkpath(to);
        writeSeed(to, QStringLiteral("Plant1"), false, nullptr);
        writeSeed(to, QStringLiteral("EveryModel"), true, nullptr);
        writeSeed(to, QStringLiteral("EveryModelRelease1"), true, "01.00.00.00");
        std::exit(0);
    }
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
    const int restored = project->Restore(source, root, QStringLiteral("Fuzz_Restore.log"), 1);
    if (std::getenv("LUMETRA_FUZZ_VERBOSE")) {
        const QStringList lines = QString::fromUtf8(readFile(platform::logFilePath("Fuzz_Restore.log")))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        const QStringList told = lines.filter(QStringLiteral("completed")) + lines.filter(QStringLiteral("failed"));
        std::fprintf(stderr, "restored %d: %s\n", restored, qPrintable(told.join(QStringLiteral(" | ")).left(400)));
    }
    if (restored) {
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
