#include "Passwords.h"

#include "CConfigImage.h"
#include "CImageSet.h"
#include "KeypaneStrings.h"

#include <QByteArray>

namespace keypane2 {

namespace {

const QString kImage = QStringLiteral("NciPassword");
constexpr int kCodeBytes = kPasswordLevels * kPasswordLength;

QString Field(int level)
{
    return QStringLiteral("Password_%1").arg(level + 1);
}

// The stored digits made characters and read as the catalogue's text fields.
PasswordCodes Decode(int type, const QByteArray& stored)
{
    QByteArray digits = stored.left(kCodeBytes);
    for (char& byte : digits)
        byte = char(std::uint8_t(byte) + std::uint8_t('0'));
    digits.append(QByteArray(kCodeBytes - digits.size(), '\0'));
    const pluginkit::CConfigImage image =
        pluginkit::CConfigImage::FromBytes(type, pluginkit::ImageKind::FV, kImage, digits);
    PasswordCodes codes;
    for (int level = 0; level < kPasswordLevels; ++level)
        codes[level] = image.Text(Field(level));
    return codes;
}

QByteArray StoredBytes(const pluginkit::CConfigImage& image)
{
    return image.Bytes().left(image.StoredSize());
}

} // namespace

PasswordCodes ReadPasswordCodes(const ControllerData& keypane)
{
    return Decode(keypane.Controller_Type, StoredBytes(pluginkit::CConfigImage::FV(keypane, kImage)));
}

bool WritePasswordCodes(const ControllerData& keypane, const PasswordCodes& codes)
{
    pluginkit::CProjectImages images(keypane);
    return WritePasswordCodes(images, keypane, codes) && images.Store();
}

bool WritePasswordCodes(pluginkit::CImageSet& images, const ControllerData& keypane, const PasswordCodes& codes)
{
    pluginkit::CConfigImage& image = images.Image(kImage);
    // A Keypane added before its catalogue had the codes gets the image first.
    if (!image.IsStored())
        image = pluginkit::CConfigImage::HeldFV(keypane, kImage);
    const QByteArray stored = StoredBytes(image);
    const PasswordCodes read = Decode(keypane.Controller_Type, stored);
    QByteArray bytes = image.Bytes();
    if (bytes.size() < kCodeBytes)
        bytes.append(QByteArray(kCodeBytes - bytes.size(), '\0'));
    for (int level = 0; level < kPasswordLevels; ++level) {
        const int at = level * kPasswordLength;
        if (codes[level] == read[level] && stored.size() >= at + kPasswordLength)
            continue;
        const QByteArray code = codes[level].left(kPasswordLength).toLatin1();
        for (int i = 0; i < kPasswordLength; ++i)
            bytes[at + i] = i < code.size() ? char(std::uint8_t(code[i]) - std::uint8_t('0')) : '\0';
    }
    image.SetBytes(bytes);
    return true;
}

QString CheckNewPassword(const QString& code, const QString& confirmation, bool& focusNew)
{
    focusNew = true;
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QStringLiteral("Please enter password with numeric characters only.");
    if (code.size() < kPasswordLength)
        return QStringLiteral("Please enter a password of length 4.");
    focusNew = false;
    if (code != confirmation)
        return LoadString(IDS_PASSWORD_MISMATCH);
    return {};
}

} // namespace keypane2
