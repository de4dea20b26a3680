#include "TestSupport.h"

#include "Paths.h"
#include "SerialDevices.h"
#include "Settings.h"

#ifdef LUMETRA_TEST_GUI
#include "GuiServices.h"
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {
platform::MessageRecorder* recorder = nullptr;

// Serial ports of the process's own: a pseudo-terminal for each of the first ports, so that a test
// that opens "COM1" neither needs the machine's serial device nor meets another test program on it.
class PrivateSerialPorts {
public:
    static constexpr int kPorts = 2;

    PrivateSerialPorts()
    {
        for (int i = 0; i < kPorts; ++i) {
            const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            char name[128] = {};
            if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
                ::ptsname_r(master, name, sizeof name) != 0) {
                if (master >= 0)
                    ::close(master);
                continue;
            }
            // The terminal side stays open too, so that closing the port does not hang it up.
            m_fds.push_back(master);
            m_fds.push_back(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
            m_devices.emplace_back(QStringLiteral("COM%1").arg(i + 1), QString::fromLocal8Bit(name));
        }
    }
    ~PrivateSerialPorts()
    {
        for (int fd : m_fds)
            if (fd >= 0)
                ::close(fd);
    }
    // Into the settings of the test that starts.
    void map() const
    {
        for (const auto& [port, device] : m_devices)
            platform::writeSetting(platform::kSerialPortsKey, port, device);
    }

private:
    std::vector<int> m_fds;
    std::vector<std::pair<QString, QString>> m_devices;
};
PrivateSerialPorts* serialPorts = nullptr;

// Every test starts with no messages, fresh per-user folders and the process's own serial ports.
class FreshEnvironment : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        platform::setSettingsFilePath(m_dir->filePath("registry.ini"));
        platform::setLogDirectory(m_dir->filePath("logs"));
        platform::setDataDirectory(m_dir->filePath("data"));
        platform::setRuntimeDirectory(m_dir->filePath("run"));
        if (serialPorts)
            serialPorts->map();
        if (recorder)
            recorder->clear();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Back to the run's own folders: a write after the test must not make its folder again.
        platform::setSettingsFilePath({});
        platform::setLogDirectory({});
        platform::setDataDirectory({});
        platform::setRuntimeDirectory({});
        m_dir.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Test programs run side by side (ctest -j, other checkouts): each one points the per-user folders,
// the settings file and the temporary folder into a folder of its own, for itself and any program
// it starts, so that no test reads what another process wrote, before, between or after tests.
class PrivateRunFolders {
public:
    explicit PrivateRunFolders(const char* program)
        : m_root(QDir::tempPath() + '/' + QFileInfo(QFile::decodeName(program)).fileName() + "-XXXXXX")
    {
        const QString root = m_root.path();
        for (const char* name : {"config", "data", "state", "cache", "run", "tmp"})
            QDir(root).mkpath(QString::fromLatin1(name));
        QFile::setPermissions(root + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
        qputenv("XDG_STATE_HOME", QFile::encodeName(root + "/state"));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root + "/cache"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + "/run"));
        qputenv("TMPDIR", QFile::encodeName(root + "/tmp"));
    }

private:
    QTemporaryDir m_root;
};
} // namespace

TempDir::TempDir() = default;

WithoutRunTimeFolder::WithoutRunTimeFolder()
    : m_runtime(platform::runtimeDirectory()), m_working(QDir::currentPath())
{
    QDir().mkpath(m_dir.file("elsewhere"));
    QDir().mkpath(m_dir.file("working"));
    QFile::link(m_dir.file("elsewhere"), m_dir.file("wanted"));
    QFile state(m_dir.file("state"));
    state.open(QIODevice::WriteOnly);
    m_environment.set("XDG_STATE_HOME", m_dir.file("state"));
    platform::setRuntimeDirectory(m_dir.file("wanted"));
    QDir::setCurrent(m_dir.file("working"));
    EXPECT_EQ(platform::runtimeDirectory(), QString());
}

WithoutRunTimeFolder::~WithoutRunTimeFolder()
{
    QDir::setCurrent(m_working);
    platform::setRuntimeDirectory(m_runtime);
}

QStringList WithoutRunTimeFolder::workingFolderEntries() const
{
    return QDir(m_dir.file("working")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

platform::MessageRecorder& messages()
{
    return *recorder;
}

void answeringFirstBox(int button, const std::function<void()>& asks)
{
    std::vector<platform::MessageRequest> shown;
    {
        platform::MessageRecorder question;
        question.answer(button);
        asks();
        shown = question.messages();
    }
    for (std::size_t i = 1; i < shown.size(); ++i)
        platform::MessageBox(shown[i].text, shown[i].type);
}

QString binDirectory()
{
    QString dir = qEnvironmentVariable("LUMETRA_BIN_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath() + "/../bin";
    return QDir(dir).absolutePath();
}

QString testPluginBase()
{
    return QCoreApplication::applicationDirPath();
}

QString sourcePath(const QString& relative)
{
    // Found from the program's folder, so that no clone's own path is compiled in.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" LUMETRA_SOURCE_FROM_TESTS "/" + relative);
}

ArgumentRecorder::ArgumentRecorder(const QString& program)
    : m_program(program), m_answer(program + QStringLiteral(".args"))
{
    QFile script(program);
    if (script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1'\n").arg(m_answer).toUtf8());
    script.close();
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString ArgumentRecorder::arguments() const
{
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(m_answer) && waited.elapsed() < 10000)
        QThread::msleep(20);
    // The script writes its one line at once; a moment more lets it finish.
    QThread::msleep(50);
    QFile answer(m_answer);
    return answer.open(QIODevice::ReadOnly) ? QString::fromUtf8(answer.readAll()) : QString();
}

QString copyProjectTemplate(const QString& dir)
{
    QString target = dir + "/project.mdb";
    QFile::remove(target);
    if (!QFile::copy(binDirectory() + "/Database/project.mdb", target))
        return {};
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

QByteArray fileDigest(const QString& path)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : {path, path + "-journal", path + "-wal"}) {
        QFile file(name);
        // A journal or log that is not there counts too.
        hash.addData(name.toUtf8() + (file.open(QIODevice::ReadOnly) ? "|" + file.readAll() : QByteArray("-")));
    }
    return hash.result().toHex();
}

QByteArray written(const std::function<void(std::FILE*)>& write)
{
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    if (!file)
        return {};
    write(file);
    std::rewind(file);
    QByteArray text;
    char block[4096];
    for (std::size_t read; (read = std::fread(block, 1, sizeof block, file)) > 0;)
        text.append(block, qsizetype(read));
    std::fclose(file);
    return text;
}

} // namespace testsupport

int main(int argc, char** argv)
{
    // Before the application object, which looks for the run-time folder too.
    testsupport::PrivateRunFolders folders(argv[0]);
    // Tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef LUMETRA_TEST_GUI
    QApplication app(argc, argv);
    // As in the programs: labels show their texts as they stand.
    platform::installPlainTextLabels();
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleMock(&argc, argv);
    platform::setInstallDirectory(testsupport::binDirectory());
    platform::MessageRecorder messages;
    testsupport::recorder = &messages;
    testsupport::PrivateSerialPorts ports;
    testsupport::serialPorts = &ports;
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::FreshEnvironment);
    int result = RUN_ALL_TESTS();
    testsupport::serialPorts = nullptr;
    testsupport::recorder = nullptr;
    return result;
}
