#include "ScheduleImages.h"

#include <QStringList>

namespace vn36a {

namespace {

bool AllHex(const QString& text)
{
    for (QChar c : text)
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    return true;
}

} // namespace

QString DefaultScheduleImage()
{
    // Temporary schedule: six events of no time, then its start and stop dates, none set.
    const QString temporary = QStringLiteral("0000ff").repeated(6) + QStringLiteral("000000000000");
    return QStringLiteral("0000") + QLatin1String(kScheduleHeader) + QStringLiteral("0000ff").repeated(60) +
           temporary.repeated(2);
}

bool IsScheduleImage(const QString& image)
{
    return image.size() == kScheduleImageDigits && AllHex(image);
}

ScheduleImages ReadScheduleImages(const QString& stored, QString* problem)
{
    ScheduleImages images;
    QStringList replaced;
    for (int k = 0; k < models::vn36a::kSchedules; ++k) {
        const QString image = stored.mid(k * kScheduleImageDigits, kScheduleImageDigits);
        if (IsScheduleImage(image)) {
            images[k] = image;
        } else {
            images[k] = DefaultScheduleImage();
            replaced << QString::number(k + 1);
        }
    }
    if (problem) {
        problem->clear();
        if (!replaced.isEmpty())
            *problem = replaced.size() == 1
                           ? QStringLiteral("The stored schedule %1 could not be read; it is shown as a new schedule.")
                                 .arg(replaced.first())
                           : QStringLiteral("The stored schedules %1 could not be read; they are shown as new "
                                            "schedules.")
                                 .arg(replaced.join(QStringLiteral(", ")));
        else if (stored.size() > kScheduleTextDigits)
            *problem = QStringLiteral("The stored schedules were longer than eight schedules; the rest is dropped.");
    }
    return images;
}

QString ShortScheduleText(int storedDigits)
{
    if (storedDigits >= kScheduleTextDigits)
        return {};
    const int first = storedDigits / kScheduleImageDigits + 1;
    return QStringLiteral("The stored schedules end inside schedule %1; what is missing of schedules %1 to 8 is "
                          "shown as in a new schedule.")
        .arg(first);
}

QString ShownImage(const QString& image)
{
    return image.left(4) + QLatin1String(kScheduleHeader) + image.mid(10);
}

QString JoinScheduleImages(const ScheduleImages& images)
{
    QString text;
    for (const QString& image : images)
        text += IsScheduleImage(image) ? image : DefaultScheduleImage();
    return text;
}

} // namespace vn36a
