/*
 * Turns the page's hex text into the bytes of a schedule or holiday file and back. For a save, a
 * caller builds the bytes with ScheduleFileBytes and hands them to WriteScheduleFile; for a load,
 * ReadScheduleFile passes what it read through PayloadOf, which takes the kind's length from
 * FormatOf. The functions keep no state between calls.
 */
#include "ScheduleFiles.h"

#include <QFile>
#include <QRegularExpression>

namespace k2410 {

namespace {

constexpr ScheduleFileFormat kSchedule = {"qss", "Schedule Files (*.qss)", 138,
                                          "Invalid File Format. Please select a proper qss file."};
constexpr ScheduleFileFormat kHoliday = {"qhs", "Holiday Files (*.qhs)", 60,
                                         "Invalid File Format. Please select a proper qhs file."};

} // namespace

const ScheduleFileFormat& FormatOf(ScheduleFileKind kind)
{
    return kind == ScheduleFileKind::Schedule ? kSchedule : kHoliday;
}

QByteArray ScheduleFileBytes(const QString& version, const QString& payload)
{
    return "Application:Lumetra||Version:" + version.toLatin1() + '\n' + payload.toLatin1();
}

bool HasScheduleFileExtension(const QString& path, ScheduleFileKind kind)
{
    return path.right(3).compare(QLatin1String(FormatOf(kind).extension), Qt::CaseInsensitive) == 0;
}

QString WriteScheduleFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    if (file.write(bytes) != bytes.size())
        return file.errorString();
    // Writes are buffered, so a full disk may show only when close flushes them; the error is
    // therefore asked for after it.
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

QString PayloadOf(const QByteArray& bytes, ScheduleFileKind kind)
{
    const qsizetype lineEnd = bytes.indexOf('\n');
    // Refuses bytes without a line break (-1) and those with an empty first line (0). The header's
    // text is not compared, so a file written under another project version loads too.
    if (lineEnd <= 0)
        return {};
    const QByteArray payload = bytes.mid(lineEnd + 1);
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    if (payload.size() != FormatOf(kind).payloadLength || !hex.match(QString::fromLatin1(payload)).hasMatch())
        return {};
    return QString::fromLatin1(payload);
}

ScheduleFileRead ReadScheduleFile(const QString& path, ScheduleFileKind kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // The largest file of the kind and one byte more is enough to tell.
    const QByteArray bytes = file.read(4096);
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    const QString payload = PayloadOf(bytes, kind);
    // An accepted payload has 138 or 60 characters, so an empty one can only mean refused.
    if (payload.isEmpty())
        return {{}, QLatin1String(kFileReadFailed)};
    return {payload, {}};
}

} // namespace k2410
