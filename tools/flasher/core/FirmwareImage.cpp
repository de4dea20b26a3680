#include "FirmwareImage.h"

#include "CErrorReporter.h"
#include "FlasherPaths.h"
#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace flasher {

namespace {

constexpr const char* kSettingsKey = "SOFTWARE\\Velmora Inc\\TWireFlasher";

// Found at a position whose byte equals the text's first character exactly, compared from there
// without regard to case, up to and including the zero that ends it.
bool carries(const QByteArray& header, const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (qsizetype at = 0; at + text.size() < header.size(); ++at)
        if (header[at] == text[0] && header[at + text.size()] == '\0'
            && qstrnicmp(header.constData() + at, text.constData(), text.size()) == 0)
            return true;
    return false;
}

} // namespace

QString ConverterPath()
{
    return GetProgramDirectory() + "/elf2bin";
}

QStringList ConverterArguments(int mode, const QString& elfPath)
{
    QStringList range;
    if (mode == kImageHeader)
        range = {"-b", "0x02020000", "-e", "0x02020080"};
    else if (mode == kWholeImage)
        range = {"-b", "__self_program_begin_marker", "-e", "__self_program_end_marker"};
    else
        return {};
    return range + QStringList{elfPath, "-o", ImageFilePath()};
}

bool ConvertElfToBinary(int mode, const QString& elfPath)
{
    Trace(TRACE_DETAIL, "Converting from ELF format to Binary format\n");
    const QStringList arguments = ConverterArguments(mode, elfPath);
    if (arguments.isEmpty())
        return false;
    const QByteArray elf = elfPath.toLocal8Bit();
    if (!QFileInfo(elfPath).isFile()) {
        Trace(TRACE_ERROR, "The ELF file (%s) does not exist...\n", elf.constData());
        return false;
    }
    // The image of an earlier conversion must never pass for this one's.
    QFile::remove(ImageFilePath());
    if (QFileInfo::exists(ImageFilePath())) {
        Trace(TRACE_ERROR, "Unable to remove the earlier binary file...\n");
        return false;
    }
    // By absolute path with an argument list: nothing of the file name reaches a shell.
    QProcess converter;
    converter.setProcessChannelMode(QProcess::MergedChannels);
    converter.start(ConverterPath(), arguments);
    if (!converter.waitForStarted(kConverterWaitMs)) {
        Trace(TRACE_ERROR, "Convertion failed...Please ensure that elf2bin utility is present in the program directory...\n");
        return false;
    }
    if (!converter.waitForFinished(kConverterWaitMs)) {
        converter.kill();
        converter.waitForFinished(1000);
        Trace(TRACE_ERROR, "Conversion failed...the converter did not end within %d ms\n", kConverterWaitMs);
        return false;
    }
    const QByteArray output = converter.readAll().trimmed();
    if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0) {
        Trace(TRACE_ERROR, "Conversion failed...exit code %d: %s\n", converter.exitCode(), output.constData());
        return false;
    }
    if (QFileInfo(ImageFilePath()).size() <= 0) {
        Trace(TRACE_ERROR, "Conversion failed...no binary file was written: %s\n", output.constData());
        return false;
    }
    Trace(TRACE_DETAIL, "Convertion Success.\n");
    return true;
}

QString MakerIdentity()
{
    return platform::readSetting(kSettingsKey, "MakerIdentity", "Velmora Inc").toString();
}

QString DeviceIdentity()
{
    return platform::readSetting(kSettingsKey, "DeviceIdentity", "Tidewire").toString();
}

bool IsTidewireFirmwareImage()
{
    QFile image(ImageFilePath());
    if (!image.open(QIODevice::ReadOnly))
        return false;
    QByteArray header = image.read(kHeaderLength);
    if (header.size() < kHeaderLength && !image.atEnd())
        return false;
    header.append('\0');
    return carries(header, MakerIdentity().toLatin1()) && carries(header, DeviceIdentity().toLatin1());
}

bool ModemSettingsSupported(const std::string& version)
{
    static const QRegularExpression pattern("^(\\d+)\\.(\\d+)\\.(\\d+)$");
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(version.c_str()));
    if (!match.hasMatch())
        return false;
    const int major = match.captured(1).toInt(), minor = match.captured(2).toInt();
    return major > 1 || (major == 1 && minor > 4);
}

} // namespace flasher
