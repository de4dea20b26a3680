#pragma once
// The ELF firmware file turned into the raw image "TWireBin.bin" by the converter "elf2bin" beside
// the program, and the check that the image is one of the device's firmware images.
#include <QString>
#include <QStringList>
#include <string>

namespace flasher {

enum ConvertMode { kWholeImage = 0, kImageHeader = 1 };

constexpr int kConverterWaitMs = 10000;
constexpr int kHeaderLength = 128;

QString ConverterPath();
// The converter's arguments for a mode; empty for another mode.
QStringList ConverterArguments(int mode, const QString& elfPath);
// True when the converter ended in time with exit code 0 and left a non-empty image.
bool ConvertElfToBinary(int mode, const QString& elfPath);

// The two zero-ended identity texts the header must carry (settings, with defaults).
QString MakerIdentity();
QString DeviceIdentity();
bool IsTidewireFirmwareImage();

// Modem settings need a firmware above 01.04: "%d.%d.%d" read whole, and more than 1.4.
bool ModemSettingsSupported(const std::string& version);

} // namespace flasher
