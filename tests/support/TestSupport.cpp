#include "TestSupport.h"

#include "Paths.h"
#include "Settings.h"

#ifdef LUMETRA_TEST_GUI
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace testsupport {

namespace {
platform::MessageRecorder* recorder = nullptr;

// Every test starts with no messages and fresh per-user folders.
class FreshEnvironment : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        platform::setSettingsFilePath(m_dir->filePath("registry.ini"));
        platform::setLogDirectory(m_dir->filePath("logs"));
        platform::setDataDirectory(m_dir->filePath("data"));
        platform::setRuntimeDirectory(m_dir->filePath("run"));
        if (recorder)
            recorder->clear();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_dir.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
} // namespace

TempDir::TempDir() = default;

platform::MessageRecorder& messages()
{
    return *recorder;
}

QString binDirectory()
{
    QString dir = qEnvironmentVariable("LUMETRA_BIN_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath() + "/../bin";
    return QDir(dir).absolutePath();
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

} // namespace testsupport

int main(int argc, char** argv)
{
    // Tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef LUMETRA_TEST_GUI
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleMock(&argc, argv);
    platform::setInstallDirectory(testsupport::binDirectory());
    platform::MessageRecorder messages;
    testsupport::recorder = &messages;
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::FreshEnvironment);
    int result = RUN_ALL_TESTS();
    testsupport::recorder = nullptr;
    return result;
}
