// A firmware file a user picks: the converter reads the ELF file (sections, segments, symbols of
// either width and byte order) to find the image's start and the two markers, and the flasher checks
// the header of the converted image for the device's identity texts.
#include "ElfReader.h"
#include "FirmwareImage.h"
#include "FlasherPaths.h"
#include "Paths.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir work;
    platform::setSettingsFilePath(work.filePath("registry.ini"));
    platform::setLogDirectory(work.filePath("logs"));
    platform::setDataDirectory(work.filePath("data"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    elf2bin::ElfReader elf(bytes);
    QByteArray error;
    if (elf.parse(&error)) {
        elf2bin::resolve(elf, "__self_program_begin_marker");
        elf2bin::resolve(elf, "__self_program_end_marker");
        elf.imageStart();
    }
    // The same bytes as the converted image whose header the flasher checks.
    const QString image = flasher::ImageFilePath();
    QDir().mkpath(QFileInfo(image).absolutePath());
    QFile file(image);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
        flasher::IsTidewireFirmwareImage();
    }
    return 0;
}
