// The drive program's application definition files ("*.AP2") from a drive maker's disk or another
// machine: the header, the language table, the lists and tables of every area with their counts.
// A file is loaded whole or refused with the program's message; nothing of a refused file stays.
#include "ConfigFiles.h"
#include "DriveWindows.h"
#include "MessageBox.h"
#include "Paths.h"
#include "RotavelState.h"
#include "SUGLOBAL.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* work = nullptr;
rotavel::DriveWindows drawn;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    using namespace rotavel;
    static QCoreApplication app(*argc, *argv);
    work = new QTemporaryDir;
    platform::setLogDirectory(work->filePath("logs"));
    platform::setInstallDirectory(QStringLiteral(LUMETRA_FUZZ_BIN_DIR));
    platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDOK); });
    resetState();
    setConfigDirectory(work->filePath("config"));
    setProgramDirectory({});
    setWindows(&drawn);
    const QString shipped = QStringLiteral(LUMETRA_FUZZ_BIN_DIR "/RotavelData");
    QDir().mkpath(work->filePath("config"));
    QDir().mkpath(work->filePath("parameters"));
    if (!QFile::copy(shipped + "/Rotavel.ini", settingsFile()) ||
        !QFile::copy(shipped + "/ROTV2DL.INI", languageRequestFile()))
        std::abort();
    QFile::setPermissions(settingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    writePathFile(shipped, work->filePath("parameters"));
    SUGLOBAL::ReadProgramSettings();
    SUGLOBAL::LoadLanguageTexts();
    SUGLOBAL::LoadFirmwareTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace rotavel;
    if (size > 65536)
        return 0;
    const QString path = work->filePath("input.AP2");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    state().AppLoadFailed = false;
    state().App.AppFilePath = path;
    SUGLOBAL::LoadApplicationFile();
    return 0;
}
