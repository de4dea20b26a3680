/*
 * Gives every test a fresh program state, a temporary user folder and recording windows, through a
 * GoogleTest listener that is registered before main runs. The listener acts before the fixture is
 * constructed and after it is destroyed, so fixtures can rely on the folder and the windows
 * throughout. The helpers then put shipped or changed data files into that folder.
 */
#include "DriveTestSupport.h"

#include "ConfigFiles.h"
#include "SUGLOBAL.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace rotavel::test {

namespace {
// Both are null between tests, so testWindows() and userDirectory() may be called only while a
// test runs.
std::unique_ptr<TestWindows> windowsForTest;
std::unique_ptr<QTemporaryDir> userDir;

class DriveEnvironment : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        resetState();
        userDir = std::make_unique<QTemporaryDir>();
        setConfigDirectory(userDir->filePath("config"));
        setProgramDirectory({});
        windowsForTest = std::make_unique<TestWindows>();
        setWindows(windowsForTest.get());
    }
    // The program lets go of the windows and the folder before they are destroyed, so no pointer
    // or path to them is left behind.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        resetState();
        setWindows(nullptr);
        windowsForTest.reset();
        setConfigDirectory(QDir::tempPath() + "/rotavel-tests-unused");
        userDir.reset();
    }
};

struct Registrar {
    // GoogleTest takes ownership of the listener and deletes it.
    Registrar() { ::testing::UnitTest::GetInstance()->listeners().Append(new DriveEnvironment); }
} registrar;
} // namespace

TestWindows& testWindows()
{
    return *windowsForTest;
}

QString userDirectory()
{
    return userDir->path();
}

QString shippedDataDirectory()
{
    return testsupport::binDirectory() + "/RotavelData";
}

void useData(const QString& dataDirectory)
{
    QDir().mkpath(userDirectory() + "/parameters");
    // QFile::copy does not overwrite, so an earlier settings file has to go first. The copy also
    // takes over the source's permissions, and a read-only original would leave settings that
    // cannot be written.
    QFile::remove(settingsFile());
    QFile::copy(shippedDataDirectory() + "/Rotavel.ini", settingsFile());
    QFile::setPermissions(settingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::copy(shippedDataDirectory() + "/ROTV2DL.INI", languageRequestFile());
    writePathFile(dataDirectory, userDirectory() + "/parameters");
}

QString copyShippedData(const QString& dir)
{
    const QString source = shippedDataDirectory();
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The part after the source path keeps its leading slash: ".../RotavelData/DRIVE/a"
        // becomes dir + "/DRIVE/a".
        const QString target = dir + file.mid(source.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return dir;
}

void loadSettingsAndTexts()
{
    SUGLOBAL::ReadProgramSettings();
    SUGLOBAL::LoadLanguageTexts();
}

QByteArray readFile(const QString& path)
{
    // A file that cannot be opened gives the same empty result as an empty file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

} // namespace rotavel::test
